/*
 * Fills in one promissory note on a dialog and prints its front and back through a one-row staging
 * table. Leaving a name box looks the party up in the customer table and fills in its document,
 * and for the issuer its address too, while a change of the amount rewrites the hidden words in
 * A9. Command3 replaces the staged row with what the boxes hold and previews the front. Command1
 * previews the back from the row staged last, so the front has to be run first for the back to
 * match the screen.
 */
#include "documents/NP.h"

#include "core/AmountInWords.h"
#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/TaxNumbers.h"
#include "data/ReportRun.h"
#include "documents/DocumentWidgets.h"
#include "documents/Receipts.h"
#include "ledgers/LedgerWidgets.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace LedgerWidgets;

namespace {
// Index 0 is January, so a QDate month is looked up with one subtracted. A2 is filled from the
// same list, which lets the constructor select its entry by that same index.
const QStringList kMonths{QStringLiteral("JANEIRO"),  QStringLiteral("FEVEREIRO"), QStringLiteral("MARÇO"),
                          QStringLiteral("ABRIL"),    QStringLiteral("MAIO"),      QStringLiteral("JUNHO"),
                          QStringLiteral("JULHO"),    QStringLiteral("AGOSTO"),    QStringLiteral("SETEMBRO"),
                          QStringLiteral("OUTUBRO"),  QStringLiteral("NOVEMBRO"),  QStringLiteral("DEZEMBRO")};

const char *kStaging = "P1IMP_P1IMP";

// The customer's CNPJ, or CPF when it has none; an 11-character one laid out as a CPF.
QString documentOf(RecordSet &rs)
{
    QString doc = rs.text(QStringLiteral("A23"));
    if (doc.isEmpty()) doc = rs.text(QStringLiteral("A24"));
    // The test counts characters: a CNPJ, or a CPF stored with its punctuation, is not 11 long and
    // is returned as stored. With both columns empty the result is empty.
    return doc.size() == 11 ? FormatCpf(doc) : doc;
}

void fillDocument(QComboBox *name, QLineEdit *document)
{
    // A name without a record leaves the document box as it is, so a document typed by hand for an
    // unregistered party stays. The binary collation makes the match case-sensitive.
    attempt([&] {
        RecordSet rs = Db::main().table(QStringLiteral("Cada_CADA"), QStringLiteral("\"A1\" = ? COLLATE BINARY"),
                                        {name->currentText()});
        if (!rs.eof()) document->setText(documentOf(rs));
    });
}
} // namespace

QString NP::issueDateText(const QDate &date)
{
    // March has month() 3 and so takes index 2, MARÇO. An invalid date has month() 0, and
    // value(-1) then gives an empty name instead of reading outside the list.
    return QStringLiteral(", %1 DE %2 DE %3.").arg(date.day()).arg(kMonths.value(date.month() - 1)).arg(date.year());
}

NP::NP(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NP"));
    setWindowTitle(QStringLiteral("Promissória"));
    CODi = control<QLineEdit>(this, QStringLiteral("CODi"));
    CODi->setInputMask(QStringLiteral("9999"));
    QStringList days;
    // Days are padded to two digits, "01" to "31", and lie in order, so the index of a day is the
    // day minus one.
    for (int d = 1; d <= 31; ++d) days << QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0'));
    A1 = control<QComboBox>(this, QStringLiteral("A1"));
    A1->addItems(days);
    A2 = control<QComboBox>(this, QStringLiteral("A2"));
    A2->addItems(kMonths);
    A3 = comboBox(this, QStringLiteral("A3"));
    A4 = moneyBox(this, QStringLiteral("A4"));
    A5 = control<QLineEdit>(this, QStringLiteral("A5"));
    // Hidden, but still staged under its own name with the other boxes.
    A5->hide();
    A6 = control<QLineEdit>(this, QStringLiteral("A6"));
    A7 = comboBox(this, QStringLiteral("A7"));
    A8 = control<QLineEdit>(this, QStringLiteral("A8"));
    A9 = control<QLineEdit>(this, QStringLiteral("A9"));
    // Holds the amount in words. It is not shown, but frontClicked stages it, so it must stay in
    // step with A4.
    A9->hide();
    A10 = control<QLineEdit>(this, QStringLiteral("A10"));
    A11 = comboBox(this, QStringLiteral("A11"));
    A12 = control<QLineEdit>(this, QStringLiteral("A12"));
    A14 = control<QLineEdit>(this, QStringLiteral("A14"));
    A15 = control<QLineEdit>(this, QStringLiteral("A15"));
    A16 = comboBox(this, QStringLiteral("A16"));
    A17 = control<QLineEdit>(this, QStringLiteral("A17"));
    A18 = comboBox(this, QStringLiteral("A18"));
    A19 = control<QLineEdit>(this, QStringLiteral("A19"));
    Command5 = control<QPushButton>(this, QStringLiteral("Command5"), QStringLiteral("Novo "));
    Command3 = control<QPushButton>(this, QStringLiteral("Command3"), QStringLiteral("Frente   "));
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("Verso   "));
    Command7 = control<QPushButton>(this, QStringLiteral("Command7"), QStringLiteral("Volta"));

    auto *grid = new QGridLayout;
    // An empty caption continues the entry above it: A2 and A3 are the month and year of the due
    // date that A1 begins. The hidden A5 and A9 have no row here.
    const QList<QPair<QString, QWidget *>> fields{
        {QStringLiteral("NÚMERO:"), CODi},        {QStringLiteral("VENCIMENTO:"), A1},  {QString(), A2},
        {QString(), A3},                          {QStringLiteral("VALOR:"), A4},       {QStringLiteral("PAGAR:"), A6},
        {QStringLiteral("A:"), A7},               {QStringLiteral("CPF / CNPJ.:"), A8}, {QStringLiteral("PAGÁVEL EM:"), A10},
        {QStringLiteral("EMITENTE:"), A11},       {QStringLiteral("C.P.F.: / CNPJ.:"), A12},
        {QStringLiteral("ENDEREÇO"), A14},        {QStringLiteral("DATA DA EMISSÃO:"), A15},
        {QStringLiteral("AVALISTA(S):  NOME:"), A16}, {QStringLiteral("C.P.F.: / CNPJ.:"), A17},
        {QStringLiteral("NOME:"), A18},           {QStringLiteral("C.P.F.: / CNPJ.:"), A19}};
    int row = 0;
    for (const auto &[caption, widget] : fields) {
        grid->addWidget(new QLabel(caption, this), row, 0);
        grid->addWidget(widget, row++, 1);
    }
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {Command5, Command3, Command1, Command7}) buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    EntryBehaviour::apply(this);
    for (QWidget *name : std::initializer_list<QWidget *>{A11, A16, A18}) WideForNames(name);
    // Tied to the value and not to leaving the box, so the words follow the amount however it is
    // changed, and frontClicked can stage A9 without computing it again.
    connect(A4, &MoneyEdit::valueChanged, this, [this] {
        A9->setText(QStringLiteral("( ") + AmountInWords(Receipts::wordsInput(A4->value())) + QStringLiteral("' ) "));
    });
    onLeave(A7, [this] { fillDocument(A7, A8); });
    onLeave(A16, [this] { fillDocument(A16, A17); });
    onLeave(A18, [this] { fillDocument(A18, A19); });
    // The issuer's address is five columns joined by two spaces; an empty column still adds its
    // separator, so the number of gaps does not change. An unknown name leaves both the address
    // and the document as typed.
    onLeave(A11, [this] {
        attempt([&] {
            RecordSet rs = Db::main().table(QStringLiteral("Cada_CADA"), QStringLiteral("\"A1\" = ? COLLATE BINARY"),
                                            {A11->currentText()});
            if (rs.eof()) return;
            QStringList parts;
            for (const char *c : {"A9", "A10", "A11", "A12", "A13"}) parts << rs.text(QLatin1String(c));
            A14->setText(parts.join(QStringLiteral("  ")));
            A12->setText(documentOf(rs));
        });
    });
    connect(Command5, &QPushButton::clicked, this, &NP::novo);
    connect(Command3, &QPushButton::clicked, this, &NP::frontClicked);
    // Nothing is staged here. Changes made on screen since the last front print reach the back
    // only after Command3 has run again.
    connect(Command1, &QPushButton::clicked, this, [] {
        ReportRun(QStringLiteral("P2IMP")).fromStaging(QString::fromLatin1(kStaging)).to(ReportDestination::Preview).exec();
    });
    connect(Command7, &QPushButton::clicked, this, &QDialog::close);

    CenterForm(this);
    for (QComboBox *list : {A7, A11, A16, A18}) DocumentWidgets::offerCustomers(list);
    for (int y = 1900; y <= 2020; ++y) A3->addItem(QString::number(y));
    // The due date starts on today, so a note printed untouched does not fall due
    // on the first entries of the lists; a year past the list is typed in.
    const QDate today = Clock::today();
    // Both lists start at 1 while indexes start at 0: 5 March selects entry 4 of the days and
    // entry 2 of the months.
    A1->setCurrentIndex(today.day() - 1);
    A2->setCurrentIndex(today.month() - 1);
    const QString year = QString::number(today.year());
    // The index is set before the text because setting it also changes the edit text. For 2015
    // findText gives 115 and the text is already right; for 2024 it gives -1, which empties the
    // box, and setEditText then writes the year.
    A3->setCurrentIndex(A3->findText(year));
    A3->setEditText(year);
    CODi->setText(QStringLiteral("0001"));
    A15->setText(issueDateText(today));
}

void NP::frontClicked()
{
    // Only the amount and the payee are required. The other boxes go onto the note as they are,
    // empty or not.
    if (A4->isBlank() || A7->currentText().isEmpty()) {
        Dialogs::show(QStringLiteral("Preencha os campos corretamente antes de concluir."));
        return;
    }
    // The value is written "###,##0.00" into its box and onto the note: the box
    // then holds it as the note prints it.
    A4->setValue(A4->value(), MoneyLayout::Grouped);
    // The keys are the staging table's column names and equal the object names of the boxes, which
    // is why the loops below can take them from objectName(). Renaming a box therefore changes the
    // column it is written to. The amount is staged as text, already inside its parentheses.
    Fields row{{QStringLiteral("CODi"), CODi->text()},
               {QStringLiteral("A1"), A1->currentText()},
               {QStringLiteral("A2"), A2->currentText()},
               {QStringLiteral("A3"), A3->currentText()},
               {QStringLiteral("A4"), QStringLiteral(" ( ") + A4->value().format() + QStringLiteral(" ) ")}};
    for (QLineEdit *box : {A5, A6}) row.append({box->objectName(), box->text()});
    row.append({QStringLiteral("A7"), A7->currentText()});
    for (QLineEdit *box : {A8, A9, A10}) row.append({box->objectName(), box->text()});
    row.append({QStringLiteral("A11"), A11->currentText()});
    for (QLineEdit *box : {A12, A14, A15}) row.append({box->objectName(), box->text()});
    row.append({QStringLiteral("A16"), A16->currentText()});
    row.append({QStringLiteral("A17"), A17->text()});
    row.append({QStringLiteral("A18"), A18->currentText()});
    row.append({QStringLiteral("A19"), A19->text()});
    // The clearing and the new row share one transaction, so the table passes from the previous
    // note to this one in a single step. If either fails, commit is not reached and the preview
    // below is not started.
    if (!attempt([&] {
            ReportStagingTable staging(QString::fromLatin1(kStaging));
            Transaction tx;
            staging.clear();
            staging.add(row);
            tx.commit();
        }))
        return;
    ReportRun(QStringLiteral("P1IMP")).fromStaging(QString::fromLatin1(kStaging)).to(ReportDestination::Preview).exec();
}

// Starts another note. The due date in A1, A2 and A3 keeps its last choice, while the number goes
// back to "0001" and the issue date is taken from today again.
void NP::novo()
{
    // The amount goes first because a change of its value rewrites A9. Clearing A9 afterwards
    // leaves it empty whatever that handler wrote.
    A4->setBlank();
    for (QLineEdit *box : {A5, A6, A8, A9, A10, A12, A14, A17, A19}) box->clear();
    for (QComboBox *box : {A7, A11, A16, A18}) box->setCurrentText(QString());
    CODi->setText(QStringLiteral("0001"));
    A15->setText(issueDateText(Clock::today()));
    A1->setFocus();
}
