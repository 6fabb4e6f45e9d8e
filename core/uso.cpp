#include "core/uso.h"

#include "core/EntryBehaviour.h"
#include "core/PictureButton.h"
#include "data/Db.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {
constexpr int rowHeight = 33;  // at least 500 twips
} // namespace

uso::uso()
{
    setObjectName(QStringLiteral("uso"));
    setWindowTitle(QStringLiteral("Cadastro de Permissões"));
    auto *layout = new QGridLayout(this);

    auto *buttons = new QHBoxLayout;
    using ThemePictures::Button;
    using PictureButtons::button;
    using PictureButtons::captioned;
    Command16 = captioned(this, QStringLiteral("Command16"), Button::Save, QStringLiteral("Grava"));
    Command8 = captioned(this, QStringLiteral("Command8"), Button::New, QStringLiteral("Novo"));
    Command27 = captioned(this, QStringLiteral("Command27"), Button::Alter, QStringLiteral("Altera"));
    Command11 = captioned(this, QStringLiteral("Command11"), Button::Delete, QStringLiteral("Apaga"));
    Command7 = captioned(this, QStringLiteral("Command7"), Button::Back, QStringLiteral("Volta"));
    for (QPushButton *b : {Command16, Command8, Command27, Command11, Command7}) buttons->addWidget(b);
    buttons->addStretch();
    layout->addLayout(buttons, 0, 0, 2, 3);

    layout->addWidget(new QLabel(QStringLiteral("Nome do usuário:"), this), 2, 0);
    A1 = new QComboBox(this);
    A1->setObjectName(QStringLiteral("A1"));
    A1->setEditable(true);
    // Typed names stay out of the list; the box is editable so that a user can be named without
    // being listed.
    A1->setInsertPolicy(QComboBox::NoInsert);
    layout->addWidget(A1, 2, 1);
    Command6 = button(this, QStringLiteral("Command6"), Button::Search, QStringLiteral("Busca registro pelo campo ao lado."), 32);
    layout->addWidget(Command6, 2, 2);

    layout->addWidget(new QLabel(QStringLiteral("Senha:"), this), 3, 0);
    A2 = new QLineEdit(this);
    A2->setObjectName(QStringLiteral("A2"));
    // Typed, never filled from storage: an empty box keeps the stored password.
    A2->setEchoMode(QLineEdit::Password);
    layout->addWidget(A2, 3, 1);

    Grid1 = new QTableWidget(0, 2, this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->setHorizontalHeaderLabels({QStringLiteral("Módulo"), QStringLiteral("Acesso")});
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Setting the minimum as well keeps rows from being made lower than the default height.
    Grid1->verticalHeader()->setMinimumSectionSize(rowHeight);
    Grid1->verticalHeader()->setDefaultSectionSize(rowHeight);
    Grid1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    layout->addWidget(Grid1, 4, 0, 1, 3);

    Command1 = new QPushButton(QStringLiteral("Não todos"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    layout->addWidget(Command1, 5, 0);
    layout->addWidget(new QLabel(QStringLiteral("Para liberar o acesso de um duplo clique sobre o módulo."), this), 5, 1,
                      1, 2);

    EntryBehaviour::apply(this);
    WideForNames(A1);
    connect(Command6, &QPushButton::clicked, this, &uso::search);
    // The column is ignored, so a double click on the module name works as well as one on its
    // flag.
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { toggle(row); });
    // Refuses every permission in the grid alone; the stored rights stay as they are until a save.
    connect(Command1, &QPushButton::clicked, this,
            [this] { fillGrid(Permissions::allRows(Permissions::refused)); });
    // "Grava" and "Altera" run the same save and differ just in the message for an empty user
    // name.
    connect(Command16, &QPushButton::clicked, this,
            [this] { save(QStringLiteral("O campo [Evento], não pode ficar em branco.")); });
    connect(Command27, &QPushButton::clicked, this,
            [this] { save(QStringLiteral("Consulte o usuário para depois alterar.")); });
    connect(Command8, &QPushButton::clicked, this, &uso::newUser);
    connect(Command11, &QPushButton::clicked, this, &uso::remove);
    connect(Command7, &QPushButton::clicked, this, &QDialog::close);

    RecordSet employees = Db::main().query(QStringLiteral("SELECT \"X2\" FROM \"SALA_SALA\" ORDER BY \"X2\""));
    for (; !employees.eof(); employees.moveNext()) A1->addItem(employees.text(0));
    A1->setCurrentIndex(-1);
    // The form opens with every permission granted, as newUser also leaves it, so a new user
    // starts with full rights unless rows are toggled.
    fillGrid(Permissions::allRows(Permissions::granted));
    resize(520, 640);
    CenterForm(this);
}

// Sets the name alone. The grid keeps its rows until search is run for that user.
void uso::fillUser(const QString &name) { A1->setEditText(name); }

// Reads the text of both cells without a null check, so it depends on fillGrid having put an item
// into both columns of each row.
QList<Permissions::Row> uso::rows() const
{
    QList<Permissions::Row> result;
    for (int r = 0; r < Grid1->rowCount(); ++r)
        result.append({Grid1->item(r, 0)->text(), Grid1->item(r, 1)->text()});
    return result;
}

void uso::fillGrid(const QList<Permissions::Row> &rows)
{
    // Going through 0 rows deletes the old items first, so nothing of the previous user remains.
    // The grid owns the items set below.
    Grid1->setRowCount(0);
    Grid1->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        Grid1->setItem(r, 0, new QTableWidgetItem(rows[r].name));
        Grid1->setItem(r, 1, new QTableWidgetItem(rows[r].flag));
    }
    StripeGrid(Grid1);
}

void uso::search()
{
    // With no name the grid is left untouched, including changes not yet saved.
    if (A1->currentText().isEmpty()) return;
    fillGrid(Permissions::rowsOf(Db::main(), A1->currentText()));
}

// Flips one flag in the grid: granted becomes refused, and refused or empty becomes granted. A
// flag with another text is left alone, and a row without a flag item is ignored.
void uso::toggle(int row)
{
    QTableWidgetItem *flag = Grid1->item(row, 1);
    if (!flag) return;
    if (flag->text() == Permissions::granted) flag->setText(Permissions::refused);
    else if (flag->text() == Permissions::refused || flag->text().isEmpty()) flag->setText(Permissions::granted);
}

// Checks the name, completes the grid, then hands everything to Permissions::save and turns its
// outcome into a message. On each refusal or error the typed password and the grid stay, so the
// user can correct and repeat.
void uso::save(const QString &noUserMessage)
{
    if (A1->currentText().isEmpty()) {
        Dialogs::show(noUserMessage);
        A1->setFocus();
        return;
    }
    // A grid emptied by a search is refilled, so every user keeps a full list.
    if (Grid1->rowCount() == 0) fillGrid(Permissions::allRows(Permissions::refused));
    Permissions::Outcome outcome;
    try {
        outcome = Permissions::save(Db::main(), A1->currentText(), A2->text(), rows());
    } catch (const DbError &e) {
        Dialogs::error(QStringLiteral("Operação não realizada.\n") + e.message());
        return;
    }
    switch (outcome) {
    case Permissions::Outcome::PasswordMissing:
        Dialogs::show(QStringLiteral("O campo [Senha], não pode ficar em branco."));
        A2->setFocus();
        return;
    case Permissions::Outcome::LastAdministrator:
        Dialogs::warn(Permissions::lastAdministratorMessage());
        return;
    case Permissions::Outcome::Done:
        // Emptied after a successful save, so this password is not stored for the next user edited
        // in the same form.
        A2->clear();
        Dialogs::show(QStringLiteral("Operação realizada."));
        return;
    }
}

// Resets the form for another user. The name list is rebuilt from Permissions::users, while the
// constructor filled it from the employee table, so the list can differ after this step.
void uso::newUser()
{
    A1->clear();
    A1->addItems(Permissions::users(Db::main()));
    // addItems selects the first name in the emptied box; this and the next line take that
    // selection and its text away again.
    A1->setCurrentIndex(-1);
    A1->setEditText({});
    A2->clear();
    fillGrid(Permissions::allRows(Permissions::granted));
    A1->setFocus();
}

void uso::remove()
{
    if (!Dialogs::yes(QStringLiteral("Confirma exclusão?"))) return;
    try {
        if (Permissions::remove(Db::main(), A1->currentText()) == Permissions::Outcome::LastAdministrator) {
            Dialogs::warn(Permissions::lastAdministratorMessage());
            // A refusal or an error returns before newUser, which keeps the chosen user and the
            // grid on the form.
            return;
        }
    } catch (const DbError &e) {
        Dialogs::error(QStringLiteral("Operação não realizada.\n") + e.message());
        return;
    }
    // After a removal the reset also reloads the name list, so it reflects the change.
    newUser();
}
