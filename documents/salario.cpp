/*
 * Edits one employee's payroll receipt, and in a second, smaller window the three employer lines
 * printed above it. Leaving the code or name box copies the registry row into the form and then
 * loads the receipt stored for that employee. Leaving the deduction box turns the entry boxes into
 * a line, which goes to the grid, to m_lines and into the totals. Saving gathers the boxes and
 * m_lines into one Receipt for PayrollReceipts. Grid1 and m_lines must hold the same lines in the
 * same order, because a line is removed from both by its row number.
 */
#include "documents/salario.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/Forms.h"
#include "core/Screens.h"
#include "data/Keys.h"
#include "data/ReportRun.h"
#include "documents/DocumentStore.h"
#include "ledgers/LedgerWidgets.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace LedgerWidgets;

namespace {
// The employer header as stored; empty lines when it cannot be read.
QStringList employerHeader()
{
    // Three entries exist from the start, because both constructors index 0 to 2 without checking.
    // The assignment takes place only after the read has returned, so a failed read leaves the
    // empty ones.
    QStringList lines{QString(), QString(), QString()};
    attempt([&] { lines = PayrollHeader::read(Db::main()); });
    return lines;
}
} // namespace

salario::salario(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("salario"));
    setWindowTitle(QStringLiteral("Recibo de Pagamento de Salário"));
    M1 = control<QLineEdit>(this, QStringLiteral("M1"));
    // Restricts typing to digits, since chooseByCode converts the text to a number. The validator
    // is a child of M1 and is deleted with it.
    M1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), M1));
    M2 = comboBox(this, QStringLiteral("M2"));
    QLineEdit **employee[] = {&M3, &M4, &M5, &M6, &M7, &M8, &M9, &M10};
    // The object name follows the index: i = 0 gives M3 and i = 7 gives M10, so the array order
    // must match the numbering.
    for (int i = 0; i < 8; ++i) *employee[i] = control<QLineEdit>(this, QStringLiteral("M%1").arg(3 + i));
    M11 = comboBox(this, QStringLiteral("M11"));
    M12 = control<QLineEdit>(this, QStringLiteral("M12"));
    MoneyEdit **amounts[] = {&M13, &M14, &M15, &M16, &M17, &M18, &M19, &M20, &M21, &M22, &M23};
    for (int i = 0; i < 11; ++i) *amounts[i] = moneyBox(this, QStringLiteral("M%1").arg(13 + i));
    A1 = control<QLineEdit>(this, QStringLiteral("A1"));
    A2 = control<QLineEdit>(this, QStringLiteral("A2"));
    A3 = control<QLineEdit>(this, QStringLiteral("A3"));
    Grid1 = grid(this, QStringLiteral("Grid1"),
                 {QStringLiteral("CÓD"), QStringLiteral("DESCRIÇÃO"), QStringLiteral("REF."),
                  QStringLiteral("VENCIMENTOS"), QStringLiteral("DESCONTOS")},
                 {800, 5000, 900, 1300, 1300});
    Command16 = control<QPushButton>(this, QStringLiteral("Command16"), QStringLiteral("Grava "));
    Command8 = control<QPushButton>(this, QStringLiteral("Command8"), QStringLiteral("Novo  "));
    Command11 = control<QPushButton>(this, QStringLiteral("Command11"), QStringLiteral("Apaga  "));
    Command5 = control<QPushButton>(this, QStringLiteral("Command5"), QStringLiteral("Imprimir"));
    Command37 = control<QPushButton>(this, QStringLiteral("Command37"), QStringLiteral("Empresa"));
    Command7 = control<QPushButton>(this, QStringLiteral("Command7"), QStringLiteral("Volta"));
    Command4 = control<QPushButton>(this, QStringLiteral("Command4"), QStringLiteral("&Vale"));
    Command4->hide();
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("..."));
    Command2 = control<QPushButton>(this, QStringLiteral("Command2"), QStringLiteral("..."));

    auto *form = new QGridLayout;
    const QList<QPair<QString, QWidget *>> fields{
        {QStringLiteral("CÓDIGO:"), M1},          {QStringLiteral("NOME DO FUNCIONÁRIO:"), M2},
        {QStringLiteral("FUNÇÃO:"), M3},          {QStringLiteral("CBO:"), M4},
        {QStringLiteral("EMP:"), M5},             {QStringLiteral("LOCAL:"), M6},
        {QStringLiteral("DEPTO.:"), M7},          {QStringLiteral("SETOR:"), M8},
        {QStringLiteral("SEÇÃO:"), M9},           {QStringLiteral("CÓD.:"), M10},
        {QStringLiteral("DESCRIÇÃO:"), M11},      {QStringLiteral("REF.:"), M12},
        {QStringLiteral("VENCIMENTOS:"), M13},    {QStringLiteral("DESCONTOS:"), M14},
        {QStringLiteral("TL.VENCIMENTOS:"), M15}, {QStringLiteral("TL.DESCONTOS:"), M16},
        {QStringLiteral("VLR.LÍQUIDO:"), M17},    {QStringLiteral("SALÁRIO BASE:"), M18},
        {QStringLiteral("SALÁRIO INSS:"), M19},   {QStringLiteral("SALÁRIO FGTS:"), M20},
        {QStringLiteral("FGTS MÊS:"), M21},       {QStringLiteral("BASE IRRF:"), M22},
        {QStringLiteral("FAIXA IRRF:"), M23}};
    int row = 0;
    for (const auto &[caption, widget] : fields) {
        // Captions and boxes fill twelve rows, then continue in the next block of three columns.
        // Rows 0 to 2 stay free for the employer lines, hence the + 3. M14 has index 13: 13 % 12 +
        // 3 is row 4, 13 / 12 * 3 is column 3 for its caption, and the box goes in column 4.
        form->addWidget(new QLabel(caption, this), row % 12 + 3, row / 12 * 3);
        form->addWidget(widget, row % 12 + 3, row / 12 * 3 + 1);
        ++row;
    }
    form->addWidget(A1, 0, 0, 1, 6);
    form->addWidget(A2, 1, 0, 1, 6);
    form->addWidget(A3, 2, 0, 1, 6);
    // Column 2 is the one the loop leaves free. Row 4 is beside M2 (index 1) and row 13 beside M11
    // (index 10), so a change in the order of the fields means moving these buttons too.
    form->addWidget(Command1, 4, 2);
    form->addWidget(Command2, 13, 2);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {Command16, Command8, Command11, Command5, Command37, Command4, Command7}) buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(Grid1);
    layout->addLayout(buttons);

    EntryBehaviour::apply(this);
    for (QWidget *text : {M2, M11}) WideForNames(text);
    onLeave(M1, [this] { chooseByCode(); });
    onLeave(M2, [this] { chooseByName(); });
    // The deduction is the last box of a line, so leaving it is what commits the line; there is no
    // separate add button.
    onLeave(M14, [this] { addLine(); });
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { removeLine(r); });
    connect(Command16, &QPushButton::clicked, this, &salario::saveClicked);
    connect(Command8, &QPushButton::clicked, this, &salario::limpa);
    connect(Command11, &QPushButton::clicked, this, &salario::deleteClicked);
    connect(Command5, &QPushButton::clicked, this, [this] { print(QStringLiteral("sala")); });
    connect(Command4, &QPushButton::clicked, this, [this] { print(QStringLiteral("sala1")); });
    connect(Command37, &QPushButton::clicked, this, [] { Modal::exec(*Forms::get<SALAEM>()); });
    connect(Command7, &QPushButton::clicked, this, &QWidget::close);
    connect(Command1, &QPushButton::clicked, this, [] {
        // Permission is asked before the window is fetched. The cast gives null for a window that
        // is not a dialog, and then nothing opens.
        if (!Screens::allowed(QStringLiteral("SALACAD"))) return;
        if (auto *registry = qobject_cast<QDialog *>(Screens::get(QStringLiteral("SALACAD")))) Modal::exec(*registry);
    });
    connect(Command2, &QPushButton::clicked, this, &salario::descriptionClicked);

    CenterForm(this);
    fillDescriptions();
    const QStringList header = employerHeader();
    A1->setText(header[0]);
    A2->setText(header[1]);
    A3->setText(header[2]);
    for (MoneyEdit *box : amountBoxes()) box->setValue(Money());
    attempt([&] {
        for (RecordSet rs = Db::main().table(QStringLiteral("SALA_SALA"), {}, {}, QStringLiteral("\"X2\"")); !rs.eof();
             rs.moveNext())
            M2->addItem(rs.text(QStringLiteral("X2")));
    });
    // A combo box selects its first item when it is filled from empty; this leaves the name blank
    // until one is chosen.
    M2->setCurrentIndex(-1);
}

QList<MoneyEdit *> salario::amountBoxes() const { return {M13, M14, M15, M16, M17, M18, M19, M20, M21, M22, M23}; }

// Adds to the grid and to m_lines together, which keeps their rows aligned. The totals are left to
// the caller: addLine moves them itself, while loadStored takes them from the stored receipt.
void salario::appendLine(const PayrollReceipts::Line &line)
{
    appendRow(Grid1, {line.code, line.description, line.reference, line.earning.format(), line.deduction.format()});
    m_lines.append(line);
}

// The total boxes are themselves the running state: they are read, passed through withLine and
// written back. Removal uses the same path as adding, with the sign reversed.
void salario::addToTotals(const PayrollReceipts::Line &line, int sign)
{
    const PayrollReceipts::Totals totals =
        PayrollReceipts::withLine({M15->value(), M16->value(), M17->value()}, line, sign);
    M15->setValue(totals.earnings);
    M16->setValue(totals.deductions);
    M17->setValue(totals.net);
}

void salario::fillDescriptions()
{
    QStringList items;
    attempt([&] {
        for (RecordSet rs = Db::main().table(QStringLiteral("SALA1_A1"), {}, {}, QStringLiteral("rowid")); !rs.eof();
             rs.moveNext())
            items.append(rs.text(QStringLiteral("A1")));
    });
    // The choices are collected first and handed over together, so this can run again after each
    // change to the registry.
    refill(M11, items);
}

bool salario::showEmployee(const QString &column, const QString &value)
{
    bool found = false;
    attempt([&] {
        // The column is quoted as an identifier because a name cannot be a bound parameter; the
        // value is bound. COLLATE BINARY makes the match exact, including upper and lower case.
        RecordSet rs = Db::main().table(QStringLiteral("SALA_SALA"), Db::quote(column) + QStringLiteral(" = ? COLLATE BINARY"),
                                        {value});
        // No match leaves the employee boxes as they were, so data typed for someone outside the
        // registry is kept.
        if (rs.eof()) return;
        found = true;
        M1->setText(rs.text(QStringLiteral("X1")));
        M2->setCurrentText(rs.text(QStringLiteral("X2")));
        QLineEdit *fields[] = {M3, M4, M5, M6, M7, M8, M9};
        // Boxes and columns share their numbers: X3 goes to M3, up to X9 in M9. M10 is left out
        // because it holds the code of the line being entered.
        for (int i = 0; i < 7; ++i) fields[i]->setText(rs.text(QStringLiteral("X%1").arg(3 + i)));
        const Money salary = rs.money(QStringLiteral("X11"));
        for (MoneyEdit *base : {M18, M19, M20, M22}) base->setValue(salary);
        // Eight per cent of the salary, rounded to cents: 1234.56 * 8 / 100 is 98.7648, shown as
        // 98.76.
        M21->setValue((salary * 8 / 100).roundedToCents());
    });
    return found;
}

void salario::loadStored(const QString &column, const QString &value)
{
    clearRows(Grid1);
    m_lines.clear();
    attempt([&] {
        // Only the exact text m1 searches by code; another column name searches by name.
        const auto stored = column == QStringLiteral("m1") ? PayrollReceipts::findByCode(Db::main(), value)
                                                           : PayrollReceipts::findByName(Db::main(), value);
        if (!stored) return;
        // The positions are those saveClicked writes: 0 earnings, 1 deductions, 2 net. value()
        // returns a default instead of failing when the stored list is shorter.
        M15->setValue(stored->totals.value(0));
        M16->setValue(stored->totals.value(1));
        M17->setValue(stored->totals.value(2));
        // The stored totals already include these lines, so they are appended without addToTotals,
        // which would count them twice.
        for (const PayrollReceipts::Line &line : stored->lines) appendLine(line);
    });
}

void salario::chooseByCode()
{
    // Leaving the code box empty changes nothing, so the user can pass through it to choose by
    // name.
    if (M1->text().trimmed().isEmpty()) return;
    // The box is rewritten with the padded code first, so the registry and the stored receipts are
    // both searched with the key the user then sees.
    M1->setText(Keys::pad(M1->text().toULongLong(), 4));
    showEmployee(QStringLiteral("X1"), M1->text());
    loadStored(QStringLiteral("m1"), M1->text());
}

void salario::chooseByName()
{
    // An empty name skips the registry, but loadStored still runs and clears the lines on screen.
    if (!M2->currentText().isEmpty()) showEmployee(QStringLiteral("X2"), M2->currentText());
    loadStored(QStringLiteral("m2"), M2->currentText());
}

void salario::addLine()
{
    // A line needs a code. Without one, leaving the deduction box only moves the focus back to
    // M10.
    if (!M10->text().isEmpty()) {
        const PayrollReceipts::Line line =
            PayrollReceipts::written({M10->text(), M11->currentText(), M12->text(), M13->value(), M14->value()});
        // The grid, m_lines and the totals all take the same line as returned by written, so a
        // later removal subtracts the very amounts that were added.
        appendLine(line);
        addToTotals(line, 1);
        // Emptying the code also keeps the next leave of M14 from adding the same line again.
        M10->clear();
        M11->setCurrentText(QString());
        M12->clear();
        M13->setValue(Money());
        M14->setValue(Money());
    }
    M10->setFocus();
}

void salario::removeLine(int row)
{
    // The row is checked against both the grid and m_lines, since it indexes both.
    if (row < 0 || row >= Grid1->rowCount() || row >= m_lines.size()) return;
    // takeAt removes the line and returns it for the subtraction; dropping the grid row next
    // shifts the later rows by one in both places.
    addToTotals(m_lines.takeAt(row), -1);
    Grid1->removeRow(row);
}

void salario::saveClicked()
{
    if (m_lines.isEmpty()) {
        Dialogs::show(QStringLiteral("Não há item no recibo."));
        return;
    }
    if (M1->text().isEmpty()) {
        Dialogs::show(QStringLiteral("Preencha o recibo antes."));
        M1->setFocus();
        return;
    }
    PayrollReceipts::Receipt receipt;
    // Receipt values are stored by position: code, name, then M3 to M9.
    receipt.header << M1->text() << M2->currentText();
    for (QLineEdit *box : {M3, M4, M5, M6, M7, M8, M9}) receipt.header << box->text();
    receipt.lines = m_lines;
    // M15, M16 and M17 must stay first, because loadStored reads them back from positions 0 to 2.
    for (MoneyEdit *box : {M15, M16, M17, M18, M19, M20, M21, M22, M23}) receipt.totals << box->optionalValue();
    receipt.employer << A1->text() << A2->text() << A3->text();
    if (!attempt([&] { PayrollReceipts::save(Db::main(), receipt); })) return;
    Dialogs::show(QStringLiteral("Recibo confirmado com sucesso."));
}

void salario::deleteClicked()
{
    if (!Dialogs::yes(QStringLiteral("Deseja realmente apagar este RECIBO?"))) return;
    // A failed deletion returns with the receipt still on screen; the form is cleared only after
    // success.
    if (!attempt([&] { PayrollReceipts::remove(Db::main(), M1->text()); })) return;
    Dialogs::show(QStringLiteral("Exclusão realizada com sucesso."));
    limpa();
}

void salario::limpa()
{
    for (MoneyEdit *box : amountBoxes()) box->setValue(Money());
    clearRows(Grid1);
    m_lines.clear();
    for (QLineEdit *box : {M1, M3, M4, M5, M6, M7, M8, M9, M10, M12}) box->clear();
    for (QComboBox *box : {M2, M11}) box->setCurrentText(QString());
    // Leaving this box again while it is empty does nothing, as chooseByCode returns at once.
    M1->setFocus();
}

// The report reads the table and not the boxes, so it shows the receipt as last saved under the
// code in M1. Ordering by rowid fixes the order of the printed rows.
void salario::print(const QString &templateName)
{
    Dialogs::service().choosePrinter();
    ReportRun(templateName)
        .fromTable(QString::fromLatin1(PayrollReceipts::Table))
        .where(QStringLiteral("m1"), ReportRun::Op::Equal, M1->text())
        .orderBy({QStringLiteral("rowid")})
        .to(ReportDestination::Preview)
        .exec();
}

// One prompt serves for both adding and removing: a description already registered is offered for
// deletion, another is added. Cancelling or an empty text ends it without a change.
void salario::descriptionClicked()
{
    const auto typed = Dialogs::input(QStringLiteral("Digite a nova descrição e clique no botão OK "),
                                      QStringLiteral("Cadastro"), M11->currentText());
    if (!typed || typed->isEmpty()) return;
    const QString text = *typed;
    bool exists = false;
    // A failed count stops here, so the false that exists starts with is not mistaken for a new
    // description.
    if (!attempt([&] {
            exists = Db::main().scalar(QStringLiteral("SELECT count(*) FROM \"SALA1_A1\" WHERE \"A1\" = ?"), {text}).toInt() > 0;
        }))
        return;
    if (exists) {
        if (!Dialogs::yes(QStringLiteral("Confirma exclusão: ") + text + QStringLiteral("?"), QStringLiteral("Cadastro")))
            return;
        if (!attempt([&] { Db::main().execute(QStringLiteral("DELETE FROM \"SALA1_A1\" WHERE \"A1\" = ?"), {text}); }))
            return;
        Dialogs::info(QStringLiteral("Operação realizada com sucesso."));
    } else {
        attempt([&] { Db::main().insert(QStringLiteral("SALA1_A1"), {{QStringLiteral("A1"), text.toUpper()}}); });
    }
    // Reached after a deletion or an attempt to add, so that M11 offers the registry as it now
    // stands.
    fillDescriptions();
}

// Edits the three employer lines. They are loaded through employerHeader, so a failed read opens
// the window with empty boxes, and they are saved in the same order as they are shown.
SALAEM::SALAEM(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SALAEM"));
    setWindowTitle(QStringLiteral("Cadastro da Empresa - > Recibo de Pagamento"));
    A1 = control<QLineEdit>(this, QStringLiteral("A1"));
    A2 = control<QLineEdit>(this, QStringLiteral("A2"));
    A3 = control<QLineEdit>(this, QStringLiteral("A3"));
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("&CONFIRMA"));
    Command2 = control<QPushButton>(this, QStringLiteral("Command2"), QStringLiteral("&VOLTA"));
    auto *layout = new QVBoxLayout(this);
    for (QWidget *w : {static_cast<QWidget *>(A1), static_cast<QWidget *>(A2), static_cast<QWidget *>(A3),
                       static_cast<QWidget *>(Command1), static_cast<QWidget *>(Command2)})
        layout->addWidget(w);
    EntryBehaviour::apply(this);
    connect(Command1, &QPushButton::clicked, this, [this] {
        // Confirmed only once stored; a failed write keeps the window and what was typed.
        if (!attempt([&] { PayrollHeader::save(Db::main(), {A1->text(), A2->text(), A3->text()}); })) return;
        Dialogs::show(QStringLiteral("Operação confirmada"));
        close();
    });
    connect(Command2, &QPushButton::clicked, this, &QDialog::close);
    CenterForm(this);
    const QStringList header = employerHeader();
    A1->setText(header[0]);
    A2->setText(header[1]);
    A3->setText(header[2]);
}
