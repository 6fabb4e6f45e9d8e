/*
 * Edits one contract as a set of header boxes and a grid of item lines, and writes both back
 * together. Leaving C2 goes through eventFilter and left to loadContract, which fills the boxes
 * and the grid from the stored contract. The item boxes are a work line: addLineClicked moves
 * their texts into the grid and takeLineBack moves a grid line out again. Nothing of this is
 * stored until saveClicked collects it with header and gridItems. An index into items, L and the
 * grid columns means the same item field everywhere, so their order must stay the same.
 */
#include "customers/contr.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/Forms.h"
#include "core/Grids.h"
#include "core/ShopSettings.h"
#include "core/Texts.h"
#include "core/configura.h"
#include "customers/CustomerRecord.h"
#include "customers/RegisterParts.h"
#include "customers/busc.h"
#include "data/Values.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Pads to three digits and never cuts: 7 gives "007", 1000 stays "1000".
QString counterText(int n) { return QString::number(n).rightJustified(3, QLatin1Char('0')); }
} // namespace

contr::contr(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("contr"));
    setWindowTitle(QStringLiteral("Cadastro de Contrato"));
    // Comes first because the rest of the constructor fills the boxes, labels and grid that build
    // creates.
    build();

    // Load: the captions the shop chose, a new contract.
    QStringList captions(Contracts::ItemFieldCount);
    attempt([&] { captions = ContractCaptions::read(Db::main()); });
    for (int i = 0; i < Contracts::ItemFieldCount; ++i) L[i]->setText(captions.value(i));
    RegisterParts::setUpGrid(Grid1, captions, QList<int>(Contracts::ItemFieldCount, 1500));
    NR->setText(QStringLiteral("000"));
    C6->setValue(Money());
    TypeAhead::attach(C1, CustomerRecord::names());
    // The stored contract numbers (each once) that begin with what the user types.
    TypeAhead::attach(C2, TypeAhead::values(Contracts::table, QStringLiteral("C2")));
    // Both boxes start with no entry selected, so no customer or number is taken as chosen.
    C1->setCurrentIndex(-1);
    C2->setCurrentIndex(-1);
    CenterForm(this);
}

void contr::build()
{
    auto *outer = new QVBoxLayout(this);
    using ThemePictures::Button;

    auto *top = new QGridLayout;
    auto *buttons = new QHBoxLayout;
    Command16 = RegisterParts::pictureButton(QStringLiteral("Command16"), Button::Save, this, QStringLiteral("Grava"));
    Command3 = RegisterParts::pictureButton(QStringLiteral("Command3"), Button::New, this, QStringLiteral("Novo"));
    Command2 = RegisterParts::pictureButton(QStringLiteral("Command2"), Button::Delete, this, QStringLiteral("Apaga"));
    Command23 = RegisterParts::pictureButton(QStringLiteral("Command23"), Button::Search, this, QStringLiteral("Pesquisa"));
    Command7 = RegisterParts::pictureButton(QStringLiteral("Command7"), Button::Back, this, QStringLiteral("Volta"));
    for (QPushButton *b : {Command16, Command3, Command2, Command23, Command7}) buttons->addWidget(b);
    buttons->addStretch();
    top->addLayout(buttons, 0, 0);
    top->addWidget(new QLabel(QStringLiteral("Grava         Novo          Apaga     Pesquisa         Volta"), this), 1, 0);
    NR = control<QLineEdit>(this, QStringLiteral("NR"));
    NR->setReadOnly(true);
    NR->setFocusPolicy(Qt::NoFocus);
    NR->setFixedWidth(48);
    NR->setStyleSheet(QStringLiteral("color: red;"));
    top->addWidget(NR, 0, 1, Qt::AlignRight | Qt::AlignTop);
    top->setColumnStretch(0, 1);
    outer->addLayout(top);

    // The header row, each box under its label.
    auto *head = new QGridLayout;
    auto place = [this, head](int column, const QString &caption, QWidget *box) {
        head->addWidget(new QLabel(caption, this), 0, column);
        head->addWidget(box, 1, column);
    };
    C2 = RegisterParts::comboBox(QStringLiteral("C2"), this);
    C1 = RegisterParts::comboBox(QStringLiteral("C1"), this);
    C1->setMinimumWidth(280);
    // As the mask keeps its slashes in an empty box, header tests for a blank date with
    // isBlankDate and does not look for an empty text.
    auto dateBox = [this](const QString &name) {
        auto *box = control<QLineEdit>(this, name);
        box->setInputMask(QStringLiteral("99/99/9999; "));
        return box;
    };
    C3 = dateBox(QStringLiteral("C3"));
    C4 = dateBox(QStringLiteral("C4"));
    C5 = control<QLineEdit>(this, QStringLiteral("C5"));
    C5->setMaxLength(2);
    C6 = control<MoneyEdit>(this, QStringLiteral("C6"));
    C7 = control<QLineEdit>(this, QStringLiteral("C7"));
    // The pattern also accepts an empty text, so the number of instalments may be left out; signs
    // and decimal points cannot be typed. C7 is the parent of the validator and deletes it.
    C7->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), C7));
    place(0, QStringLiteral("NR.CONTRATO (+):"), C2);
    place(1, QStringLiteral("NOME / RAZÃO SOCIAL (+) :"), C1);
    place(2, QStringLiteral("DATA INICIAL:"), C3);
    place(3, QStringLiteral("DATA FINAL:"), C4);
    place(4, QStringLiteral("DIA VENC.:"), C5);
    place(5, QStringLiteral("VLR.MENSAL:"), C6);
    place(6, QStringLiteral("NR.PARCELAS:"), C7);
    head->setColumnStretch(1, 1);
    outer->addLayout(head);

    // The 18 item boxes in three rows of six, each under its caption.
    outer->addWidget(new QLabel(QStringLiteral("DADOS:"), this));
    auto *data = new QGridLayout;
    // Pointers to the members let one loop create every box and still set its own name. The
    // position decides which item column a box stands for, so C9 has to stay between G15 and G16:
    // it is field 15, counted from 0.
    QLineEdit **boxes[] = {&G1, &G2, &G3, &G4, &G5, &G6, &G7, &G8, &G9, &G10, &G11, &G12, &G13, &G14, &G15, &C9, &G16, &G17};
    for (int i = 0; i < Contracts::ItemFieldCount; ++i) {
        auto *caption = control<QLabel>(this, QStringLiteral("L%1").arg(i + 1));
        L << caption;
        auto *box = control<QLineEdit>(this, Contracts::itemColumns()[i]);
        *boxes[i] = box;
        items << box;
        // Each row of six takes two grid rows, the caption above the box. For i = 15, i / 6 is 2
        // and i % 6 is 3, so the caption goes to row 4 and the box to row 5, both in column 3.
        data->addWidget(caption, (i / 6) * 2, i % 6);
        data->addWidget(box, (i / 6) * 2 + 1, i % 6);
    }
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral(" Lança"));
    Command1->setAutoDefault(false);
    // Row 5 is the last row of boxes, which ends at column 5, so the button stands right after it.
    data->addWidget(Command1, 5, 6);
    outer->addLayout(data);

    Grid1 = control<QTableWidget>(this, QStringLiteral("Grid1"));
    outer->addWidget(Grid1, 1);

    Command4 = control<QPushButton>(this, QStringLiteral("Command4"), QStringLiteral("Configura"));
    Command4->setAutoDefault(false);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(Command4);
    bottom->addStretch();
    outer->addLayout(bottom);

    EntryBehaviour::apply(this);
    WideForNames(C1);
    RegisterParts::withoutCompletion(C1);
    // The element type is spelled out because the list mixes combo boxes and line edits. Only C2,
    // C3 and C4 do something when left; the others are watched for the text selection on entry.
    for (QWidget *box : std::initializer_list<QWidget *>{C2, C1, C3, C4, C5, C6, C7}) box->installEventFilter(this);
    for (QLineEdit *box : std::as_const(items)) box->installEventFilter(this);

    connect(Command16, &QPushButton::clicked, this, &contr::saveClicked);
    connect(Command3, &QPushButton::clicked, this, &contr::newClicked);
    connect(Command2, &QPushButton::clicked, this, &contr::deleteClicked);
    connect(Command23, &QPushButton::clicked, this, &contr::searchClicked);
    connect(Command7, &QPushButton::clicked, this, &QWidget::close);
    connect(Command1, &QPushButton::clicked, this, &contr::addLineClicked);
    connect(Command4, &QPushButton::clicked, this, &contr::configureClicked);
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { takeLineBack(row); });
    resize(1000, 640);
}

// ------------------------------------------------------------------ the boxes

bool contr::eventFilter(QObject *watched, QEvent *event)
{
    // The selection waits for a zero timer: a mouse click gives the focus first and places the
    // cursor afterwards, which would undo a selection made at once. The line edit is the timer's
    // context, so nothing runs if it is destroyed before then.
    if (event->type() == QEvent::FocusIn) {
        // Every box offers its whole text to be typed over.
        if (auto *combo = qobject_cast<QComboBox *>(watched); combo && combo->lineEdit())
            QTimer::singleShot(0, combo->lineEdit(), &QLineEdit::selectAll);
        else if (auto *line = qobject_cast<QLineEdit *>(watched); line && !qobject_cast<MoneyEdit *>(line))
            QTimer::singleShot(0, line, &QLineEdit::selectAll);  // a money box selects its amount itself
    } else if (RegisterParts::leftBox(event)) {
        left(watched);
    }
    return QWidget::eventFilter(watched, event);
}

void contr::left(QObject *box)
{
    // The contract is read again even if the number did not change, so going through C2 replaces
    // unsaved changes to a stored contract with what is stored.
    if (box == C2) {
        loadContract();
    } else if (box == C3 || box == C4) {
        // The cast holds because both date boxes are created as QLineEdit.
        auto *date = static_cast<QLineEdit *>(box);
        if (!Values::parseDate(date->displayText())) date->setText(Values::dateText(Clock::today()));
    }
}

void contr::clearGrid() { Grid1->setRowCount(0); }

// The count lives only in the text of NR and is read back from it: "009" stepped by 1 becomes
// "010".
void contr::stepCounter(int by) { NR->setText(counterText(NR->text().toInt() + by)); }

void contr::showItems(const QList<Contracts::Item> &lines)
{
    // The counter is only added to here, so the caller must set it to "000" first, as loadContract
    // does; three lines then give "003".
    clearGrid();
    for (const Contracts::Item &line : lines) {
        RegisterParts::appendLine(Grid1, line);
        stepCounter(1);
    }
    StripeGrid(Grid1);
}

Contracts::Header contr::header() const
{
    auto date = [](const QLineEdit *box, const QString &field) {
        // A blank date becomes a null QDate and is accepted. Other text has to convert, and the
        // error for a bad date leaves through header to its caller.
        if (Values::isBlankDate(box->displayText())) return QDate();
        return Values::dateFromText(box->displayText(), field).toDate();
    };
    // The values go in by position, the customer before the number, although the window shows the
    // number first.
    return {C1->currentText(),
            C2->currentText(),
            date(C3, QStringLiteral("DATA INICIAL")),
            date(C4, QStringLiteral("DATA FINAL")),
            C5->text(),
            C6->optionalValue(),
            C7->text()};
}

// Only lines in the grid count: text still standing in the item boxes is not part of what is
// saved.
QList<Contracts::Item> contr::gridItems() const
{
    QList<Contracts::Item> lines;
    for (int row = 0; row < Grid1->rowCount(); ++row) lines << Grids::row(Grid1, row);
    return lines;
}

// ------------------------------------------------------------------ actions

void contr::showContractNumber(const QString &number)
{
    C2->setEditText(number);
    C2->setFocus(Qt::OtherFocusReason);
}

void contr::loadContract()
{
    const QString number = C2->currentText();
    // With no number the window stays untouched, so leaving the empty C2 after newClicked changes
    // nothing.
    if (number.isEmpty()) return;
    NR->setText(QStringLiteral("000"));
    std::optional<Contracts::Contract> contract;
    if (!attempt([&] { contract = Contracts::load(Db::main(), number); })) return;
    // A number that is not stored keeps the texts in the boxes and the lines in the grid, so it
    // can be given to a contract that is being typed in.
    if (contract) {
        const Contracts::Header &h = contract->header;
        C1->setEditText(h.customer);
        C2->setEditText(h.number);
        C3->setText(Values::dateText(h.start));
        C4->setText(Values::dateText(h.end));
        C5->setText(h.dueDay);
        C6->setValue(h.monthly);
        C7->setText(h.instalments);
        // The item boxes show the first line; the serial-number box keeps what it held.
        const Contracts::Item &first = contract->items.first();
        for (int i = 0; i < Contracts::ItemFieldCount; ++i)
            if (items[i] != C9) items[i]->setText(first.value(i));
        showItems(contract->items);
    }
    StripeGrid(Grid1);
}

void contr::addLineClicked()
{
    Contracts::Item line;
    // The texts are taken in the order of items, which puts each one under its own caption in the
    // grid.
    for (QLineEdit *box : std::as_const(items)) line << box->text();
    RegisterParts::appendLine(Grid1, line);
    stepCounter(1);
    StripeGrid(Grid1);
    for (QLineEdit *box : std::as_const(items)) box->clear();
    G1->setFocus();
}

void contr::takeLineBack(int row)
{
    if (row < 0 || row >= Grid1->rowCount()) return;
    // The texts are copied before the row goes, and they replace whatever the item boxes held.
    // From then on the line exists only in those boxes, until addLineClicked puts it back.
    const QStringList texts = Grids::row(Grid1, row);
    for (int i = 0; i < Contracts::ItemFieldCount; ++i) items[i]->setText(texts.value(i));
    // The only line goes through clearGrid and leaves the focus where it was; with more lines the
    // row is removed, the stripes are redrawn and G1 gets the focus.
    if (Grid1->rowCount() == 1) {
        clearGrid();
        return;
    }
    Grid1->removeRow(row);
    StripeGrid(Grid1);
    G1->setFocus();
}

void contr::saveClicked()
{
    // The checks stop at the first box that fails and move the focus there, so one problem is
    // dealt with at a time.
    if (C1->currentText().isEmpty()) {
        C1->setFocus();
        return;
    }
    if (C2->currentText().isEmpty()) {
        C2->setFocus();
        return;
    }
    if (C5->text().isEmpty()) {
        Dialogs::show(QStringLiteral("O dia de vencimento não pode ficar em branco."));
        C5->setFocus();
        return;
    }
    // Saving replaces every stored line of the number: with no line in the grid it
    // would store nothing (and drop a stored contract) while reporting success.
    if (Grid1->rowCount() == 0) {
        Dialogs::show(QStringLiteral("Lance ao menos um item no contrato (botão Lança) antes de gravar."));
        G1->setFocus();
        return;
    }
    // header and gridItems are evaluated before Contracts::save is entered, so a bad date ends the
    // attempt with nothing written. After a successful save the boxes and the grid stay filled for
    // further changes.
    if (!attempt([&] { Contracts::save(Db::main(), header(), gridItems()); })) return;
    Dialogs::show(QStringLiteral("Operação realizada com sucesso."));
}

void contr::newClicked()
{
    NR->setText(QStringLiteral("000"));
    C1->setEditText(QString());
    C2->setEditText(QString());
    for (QLineEdit *box : {C3, C4, C5, C7}) box->clear();
    for (QLineEdit *box : std::as_const(items)) box->clear();
    // C6 is set to a zero amount here, while deleteClicked clears it along with the text boxes.
    C6->setValue(Money());
    clearGrid();
    C2->setFocus();
}

void contr::deleteClicked()
{
    if (!Dialogs::yes(QStringLiteral("Deseja realmente apagar este cadastro?"))) return;
    // The removal itself goes by the number alone, but the customer must be filled in too.
    if (C1->currentText().isEmpty()) {
        C1->setFocus();
        return;
    }
    // Without a number nothing is removed and the boxes keep their texts. They are cleared only
    // after the removal succeeded, so a failure leaves the contract on the screen.
    if (!C2->currentText().isEmpty()) {
        if (!attempt([&] { Contracts::remove(Db::main(), C2->currentText()); })) return;
        C1->setEditText(QString());
        C2->setEditText(QString());
        // The type is spelled out because C6 is a MoneyEdit among plain line edits, and a bare
        // list would not compile.
        for (QLineEdit *box : std::initializer_list<QLineEdit *>{C3, C4, C5, C6, C7}) box->clear();
        for (QLineEdit *box : std::as_const(items)) box->clear();
        NR->setText(QStringLiteral("000"));
        clearGrid();
    }
    C2->setFocus();
}

void contr::searchClicked()
{
    // The search is shown beside this window and not waited for. Its result comes back later, when
    // busc::chooseLine calls showContractNumber.
    busc *search = Forms::get<busc>();
    search->show();
    search->raise();
    search->activateWindow();
}

void contr::configureClicked()
{
    // The editor lives on the stack and is destroyed on return, so this window, its parent, does
    // not delete it a second time. The captions are read in the constructor and not again here.
    configura editor(this);
    Modal::exec(editor);
}
