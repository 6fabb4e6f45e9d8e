/*
 * Builds the employee form and moves one employee between its boxes and an EmployeeRow. Column n
 * of the row belongs to the control named Xn, which lets loading and saving loop over the numbers;
 * columns 9 to 11 are handled apart, as typed values. A record comes in by name, when the name box
 * is left, by the search button or from the list, and m_loadedCode then remembers which employee
 * it is. save passes that code on, and newEmployee clears it.
 */
#include "core/SALACAD.h"

#include "core/Controls.h"

#include "core/Employees.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "core/Forms.h"
#include "core/Permissions.h"
#include "core/Screens.h"
#include "core/Texts.h"
#include "core/PictureButton.h"
#include "core/uso.h"
#include "data/Db.h"
#include "data/Values.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
template <typename T> T *field(const QString &name, QWidget *parent) { return control<T>(parent, name); }

// The boxes whose content the employee row holds as a value: commission,
// admission date and salary.
bool isValueBox(int column) { return column >= 9 && column <= 11; }
} // namespace

SALACAD::SALACAD() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("SALACAD"));
    setWindowTitle(QStringLiteral("Cadastro - Funcionários / Usuários"));
    auto *layout = new QVBoxLayout(this);

    using ThemePictures::Button;
    auto *top = new QGridLayout;
    auto *buttons = new QHBoxLayout;
    using PictureButtons::button;
    using PictureButtons::captioned;
    Command16 = captioned(this, QStringLiteral("Command16"), Button::Save, QStringLiteral("Grava"));
    Command8 = captioned(this, QStringLiteral("Command8"), Button::New, QStringLiteral("Novo"));
    Command11 = captioned(this, QStringLiteral("Command11"), Button::Delete, QStringLiteral("Apaga"));
    Command7 = captioned(this, QStringLiteral("Command7"), Button::Back, QStringLiteral("Volta"));
    // Save, new, delete and back stand in this order from the left.
    for (QPushButton *b : {Command16, Command8, Command11, Command7}) buttons->addWidget(b);
    buttons->addStretch();
    top->addLayout(buttons, 0, 0, 2, 1);
    top->addWidget(new QLabel(QStringLiteral("STATUS:"), this), 0, 1, Qt::AlignRight);
    X4 = field<QComboBox>(QStringLiteral("X4"), this);
    X4->setEditable(true);
    X4->addItems({Employees::active, Employees::blocked});
    top->addWidget(X4, 0, 2);
    Command1 = new QPushButton(QStringLiteral("Permissões"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    top->addWidget(Command1, 1, 2);
    layout->addLayout(top);

    SSTab1 = field<QTabWidget>(QStringLiteral("SSTab1"), this);
    layout->addWidget(SSTab1);
    auto *record = new QWidget(SSTab1);
    auto *form = new FormGrid(record);
    X1 = field<QLineEdit>(QStringLiteral("X1"), record);
    // The user can't type a code: it is the one proposed by nextCode, loaded with an employee or
    // returned by a save.
    X1->setEnabled(false);
    X2 = field<QComboBox>(QStringLiteral("X2"), record);
    X2->setEditable(true);
    // A typed name is not added to the drop-down; fillList alone puts names there.
    X2->setInsertPolicy(QComboBox::NoInsert);
    Command17 = button(record, QStringLiteral("Command17"), Button::Search, QStringLiteral("Busca registro pelo campo ao lado."), 30);
    X19 = field<QComboBox>(QStringLiteral("X19"), record);
    X19->setEditable(true);
    // The two arrays run in step: the third entry is X6 in one and 6 in the other. A new box must
    // be added at the same place in both, since text() and setText() find it by its object name.
    QLineEdit **boxes[] = {&X3, &X5, &X6, &X7, &X8, &X10, &X12, &X13, &X14, &X15, &X16, &X17, &X18, &X20, &X21};
    const int numbers[] = {3, 5, 6, 7, 8, 10, 12, 13, 14, 15, 16, 17, 18, 20, 21};
    for (size_t i = 0; i < std::size(boxes); ++i)
        *boxes[i] = field<QLineEdit>(QStringLiteral("X%1").arg(numbers[i]), record);
    X9 = field<MoneyEdit>(QStringLiteral("X9"), record);
    X9->keepDecimals();  // a percentage
    X11 = field<MoneyEdit>(QStringLiteral("X11"), record);
    // The space after the semicolon is the blank character: an empty box displays two slashes
    // among spaces, while text() gives just "//".
    X10->setInputMask(QStringLiteral("99/99/9999; "));
    // X5 and X6 are hidden but still loaded, cleared and saved with the other columns, so their
    // stored texts survive a save.
    X5->hide();
    X6->hide();

    // The boxes in the order of the form, each with its label.
    const struct {
        const char *label;
        QWidget *box;
    } rows[] = {{"CÓDIGO:", X1},        {"NOME DO FUNCIONÁRIO:", X2},   {"FUNÇÃO:", X3},
                {"DEPARTAMENTO:", X7},  {"SETOR:", X8},                 {"COMISSÃO:", X9},
                {"DATA ADMISSÃO:", X10}, {"SALÁRIO:", X11},              {"CARTEIRA DE TRABALHO:", X12},
                {"CARTEIRA DE MOTORISTA:", X13}, {"R.G.:", X14},         {"CPF:", X15},
                {"ENDEREÇO:", X16},     {"BAIRRO:", X17},               {"CIDADE:", X18},
                {"UF:", X19},           {"FONE 1:", X20},               {"FONE 2:", X21}};
    for (const auto &row : rows) {
        const QString caption = QString::fromUtf8(row.label);
        if (row.box == X2) form->addRow(caption, FormGrid::beside({X2, Command17}));
        else if (row.box == X9) form->addRow(caption, FormGrid::beside({X9, new QLabel(QStringLiteral("(%)"), record)}));
        else form->addRow(caption, row.box);
    }
    form->addRow(QString(), X5);
    form->addRow(QString(), X6);
    SSTab1->addTab(record, QStringLiteral("Cadastro"));

    Grid1 = field<QTableWidget>(QStringLiteral("Grid1"), SSTab1);
    Grid1->setColumnCount(3);
    Grid1->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Status")});
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid1->verticalHeader()->setMinimumSectionSize(33);
    Grid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    SSTab1->addTab(Grid1, QStringLiteral("Pesquisa"));

    WideForNames(X2);
    EntryBehaviour::apply(this);
    // These are the boxes leftField has a rule for. X2 is an editable combo whose inner edit
    // passes the focus to it, so watching the combo is enough.
    for (QObject *box : std::initializer_list<QObject *>{X2, X9, X10, X11}) box->installEventFilter(this);
    connect(Command16, &QPushButton::clicked, this, &SALACAD::save);
    connect(Command8, &QPushButton::clicked, this, &SALACAD::newEmployee);
    connect(Command11, &QPushButton::clicked, this, &SALACAD::remove);
    connect(Command7, &QPushButton::clicked, this, &QWidget::close);
    connect(Command1, &QPushButton::clicked, this, &SALACAD::openPermissions);
    connect(Command17, &QPushButton::clicked, this, &SALACAD::loadByName);
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        // loadByName reads the name from X2, so the name goes there first. fillList gives each row
        // an item in column 1, so the item exists.
        X2->setEditText(Grid1->item(row, 1)->text());
        loadByName();
        SSTab1->setCurrentIndex(0);
        X3->setFocus();
    });

    X11->setValue(Money());
    X9->setValue(Money());
    X4->setCurrentText(Employees::active);
    // The form starts as a new employee: a proposed code is shown while m_loadedCode is still
    // empty.
    X1->setText(Employees::nextCode(Db::main()));
    fillList(false);
    // Adding names to an empty combo selects the first; this leaves the name box blank at the
    // start.
    X2->setCurrentIndex(-1);
    CenterForm(this);
}

QString SALACAD::text(int column) const
{
    if (column == 1) return X1->text();
    // Columns 2, 4 and 19 are combo boxes, which the search for a QLineEdit below would not find,
    // giving a null pointer. The column must have a control on the form.
    if (column == 2) return X2->currentText();
    if (column == 4) return X4->currentText();
    if (column == 19) return X19->currentText();
    return findChild<QLineEdit *>(QStringLiteral("X%1").arg(column))->text();
}

void SALACAD::setText(int column, const QString &value)
{
    if (column == 2) X2->setEditText(value);
    else if (column == 4) X4->setCurrentText(value);
    else if (column == 19) X19->setEditText(value);
    else findChild<QLineEdit *>(QStringLiteral("X%1").arg(column))->setText(value);
}

void SALACAD::fillList(bool byCode)
{
    // Clearing and refilling the combo overwrites its edit text, so what the user typed is kept
    // here and put back after the loop.
    const QString typed = X2->currentText();
    X2->clear();
    Grid1->setRowCount(0);
    for (const Employees::Listed &employee : Employees::list(Db::main(), byCode)) {
        X2->addItem(employee.name);
        const int row = Grid1->rowCount();
        Grid1->insertRow(row);
        // The table takes ownership of the items, and setRowCount(0) deletes those of the previous
        // filling.
        Grid1->setItem(row, 0, new QTableWidgetItem(employee.code));
        Grid1->setItem(row, 1, new QTableWidgetItem(employee.name));
        Grid1->setItem(row, 2, new QTableWidgetItem(employee.status));
    }
    X2->setCurrentIndex(-1);
    X2->setEditText(typed);
    StripeGrid(Grid1);
}

void SALACAD::loadByName()
{
    EmployeeRow row;
    // An unknown name changes nothing: the boxes and m_loadedCode stay, so a new name can be typed
    // over a loaded employee and saved under the same loaded code.
    if (!Employees::findByName(Db::main(), X2->currentText(), row)) return;
    for (int column = 1; column <= 21; ++column)
        if (column != 2 && !isValueBox(column)) setText(column, row[column]);
    X9->setNumber(row.commission);
    X10->setText(Values::dateText(row.admitted));
    X11->setValue(row.salary);
    // From here a save concerns this employee, whatever name the box holds by then.
    m_loadedCode = row[1];
}

void SALACAD::save()
{
    // A blank commission becomes zero before number() reads it. The salary is read with
    // optionalValue() and gets no such step here.
    if (X9->isBlank()) X9->setValue(Money());
    if (X2->currentText().isEmpty()) {
        Dialogs::show(QStringLiteral("O campo [Nome], não pode ficar em branco."));
        X2->setFocus();
        return;
    }
    EmployeeRow row;
    // The texts are gathered first; commission, admission date and salary follow as values.
    for (int column = 1; column <= 21; ++column)
        if (!isValueBox(column)) row[column] = text(column);
    row.commission = X9->number();
    row.salary = X11->optionalValue();
    try {
        // The test uses the displayed text, with the mask's spaces. A blank date leaves
        // row.admitted as it was created; a date that can't be read ends in the ValueError message
        // below, before anything is stored.
        if (!Values::isBlankDate(X10->displayText()))
            row.admitted = Values::dateFromText(X10->text(), QStringLiteral("X10")).toDate();
        const std::optional<QString> code = Employees::save(Db::main(), row, m_loadedCode);
        // No code back means the save was refused; the form keeps what was typed.
        if (!code) {
            Dialogs::warn(Permissions::lastAdministratorMessage());
            return;
        }
        X1->setText(*code);
        X4->setCurrentText(Employees::listedStatus(row[4]));  // as stored
        // A second save right after adding passes the stored code instead of an empty one, so it
        // is about the same employee.
        m_loadedCode = *code;
    } catch (const ValueError &e) {
        Dialogs::show(e.message());
        return;
    } catch (const DbError &e) {
        Dialogs::error(QStringLiteral("Operação não realizada.\n") + e.message());
        return;
    }
    Dialogs::show(QStringLiteral("Operação realizada com sucesso."));
}

void SALACAD::newEmployee()
{
    // Columns 4, 9 and 11 are left out because they get defaults below: active, and zero for both
    // amounts.
    for (int column : {1, 2, 3, 5, 6, 7, 8, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}) setText(column, {});
    X9->setValue(Money());
    X11->setValue(Money());
    X4->setCurrentText(Employees::active);
    X1->setText(Employees::nextCode(Db::main()));
    // Without this the next save would still carry the code of the employee shown before.
    m_loadedCode.clear();
    // The name box is already empty, so fillList restores an empty text. The refill also brings in
    // names saved or deleted since the last one.
    fillList(true);
    X2->setFocus();
}

void SALACAD::remove()
{
    // The name is read once, so the check for a shared name, the question and the deletion all
    // concern the same text.
    const QString name = X2->currentText();
    if (name.isEmpty()) {
        Dialogs::show(QStringLiteral("Faça a busca do cadastro para depois excluir."));
        X2->setFocus();
        return;
    }
    QString question = QStringLiteral("Confirma exclusão?");
    // The permission rows belong to a name: another employee of that name loses them too.
    if (Employees::nameShared(Db::main(), X1->text(), name))
        question += QStringLiteral("\n\nAtenção: outro funcionário tem o mesmo nome; as permissões de acesso "
                                   "deste nome também serão apagadas.");
    if (!Dialogs::yes(question)) return;
    try {
        // False means the deletion was refused, and the employee stays on the form.
        if (!Employees::remove(Db::main(), X1->text(), name)) {
            Dialogs::warn(Permissions::lastAdministratorMessage());
            return;
        }
    } catch (const DbError &e) {
        Dialogs::error(QStringLiteral("Operação não realizada.\n") + e.message());
        return;
    }
    // The deleted employee leaves the form, the list and m_loadedCode together.
    newEmployee();
}

void SALACAD::openPermissions()
{
    if (X2->currentText().isEmpty()) {
        Dialogs::show(QStringLiteral("O campo [Nome], não pode ficar em branco."));
        X2->setFocus();
        return;
    }
    // The screen is filled and shown directly, not through Screens::open, so the permission is
    // asked here, before the form is fetched. A refusal shows no message.
    if (!Screens::allowed(QStringLiteral("uso"))) return;
    uso *permissions = Forms::get<uso>();
    // The user is filled in before the modal loop starts, since exec shows the form.
    permissions->fillUser(X2->currentText());
    Modal::exec(*permissions);
}

void SALACAD::leftField(QObject *box)
{
    if (box == X2) {
        loadByName();
    } else if (box == X9 || box == X11) {
        // The cast holds because just X9 and X11, both MoneyEdit, reach this branch.
        auto *amount = static_cast<MoneyEdit *>(box);
        if (amount->isBlank()) amount->setValue(Money());
    } else if (box == X10) {
        // A date that can't be parsed is emptied on leaving the box, so save then takes it as no
        // date.
        if (!Values::parseDate(X10->text())) X10->clear();
    }
}

bool SALACAD::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Switching to another window or opening a popup, such as the name drop-down, takes the
        // focus without the user leaving the box. Acting then would reload the employee or wipe a
        // half-typed date.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) leftField(watched);
    }
    // The event is passed on, so the box still does its own focus handling.
    return QWidget::eventFilter(watched, event);
}
