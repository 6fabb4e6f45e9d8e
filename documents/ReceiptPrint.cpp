/*
 * Prints the receipt shown on the receipt form and finds stored receipts to put back on it. Both
 * dialogs get that form from Forms::get<RECIBO>: printing reads its fields, while the search
 * writes a number into R1 and has the form load it. The A4 page is a report over the stored row
 * and the coupon is built from the form's current text, but either one needs the number to be
 * stored first. The search fills its grid from Receipts::inPeriod, and its own report queries the
 * same table again.
 */
#include "documents/ReceiptPrint.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "core/Forms.h"
#include "data/ReportRun.h"
#include "documents/DocumentWidgets.h"
#include "documents/RECIBO.h"
#include "documents/Receipts.h"
#include "ledgers/LedgerWidgets.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/PrintedLines.h"
#include "platform/RawPrinterText.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace LedgerWidgets;

reciimpe::reciimpe(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("reciimpe"));
    setWindowTitle(QStringLiteral("Impressão Recibo"));
    // The two formats share one parent, so Qt keeps them mutually exclusive. Option1 starts
    // checked because printClicked looks at that button alone and takes anything else as the
    // coupon.
    Option1 = control<QRadioButton>(this, QStringLiteral("Option1"), QStringLiteral("Impressão formato A4"));
    Option2 = control<QRadioButton>(this, QStringLiteral("Option2"), QStringLiteral("Impressão formato cupom"));
    Option1->setChecked(true);
    SSCommand7 = control<QPushButton>(this, QStringLiteral("SSCommand7"), QStringLiteral("&Imprime"));
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("&Volta"));
    IMPE = control<QLabel>(this, QStringLiteral("IMPE"), RawPrinterText::port());
    auto *layout = new QVBoxLayout(this);
    for (QWidget *w : {static_cast<QWidget *>(Option1), static_cast<QWidget *>(Option2),
                       static_cast<QWidget *>(IMPE), static_cast<QWidget *>(SSCommand7),
                       static_cast<QWidget *>(Command1)})
        layout->addWidget(w);
    connect(SSCommand7, &QPushButton::clicked, this, &reciimpe::printClicked);
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);
    CenterForm(this);
}

// Reads the form's widgets and no database, so text edited since the last save appears on the
// coupon as it stands. It is static and only adds lines to `out`; the caller decides whether and
// where to print them.
void reciimpe::couponLines(const RECIBO &f, PrintedLines &out)
{
    const QString rule(41, QLatin1Char('='));
    out.setFont(QStringLiteral("ARIAL"), 9, true);
    out.line(rule).line(f.R15->text()).line(f.R18->text()).line(f.R20->text()).line(rule);
    out.line(QStringLiteral(" RECIBO DE PAGAMENTO - NUMERO: ") + f.R1->text()).line(rule);
    // This is the day of printing, taken from the clock, so a coupon printed again tomorrow
    // carries tomorrow's date.
    out.line(QStringLiteral(" Data:") + dateText(Clock::today()));
    out.line(QStringLiteral(" Valor R$:") + f.R9->laidOut());
    out.line(QStringLiteral(" Recebemos o valor acima de:")).line(QStringLiteral("    ") + f.R2->currentText());
    out.line(QStringLiteral(" Documento: ") + f.R3->text()).line(QStringLiteral(" "));
    out.line(QStringLiteral(" Referente a:")).line(QStringLiteral("    ") + f.R11->toPlainText());
    // The heading and its value are left out together when R12 is empty, so a receipt without a
    // cheque has no bare heading.
    if (!f.R12->text().isEmpty()) out.line(QStringLiteral(" Banco - Cheque:")).line(QStringLiteral("    ") + f.R12->text());
    // Four blank lines leave room to sign above the dashed line.
    for (int i = 0; i < 4; ++i) out.line(QStringLiteral(" "));
    out.line(QStringLiteral("  - - - - - - - - - - - - - - - - - - -"));
    out.line(QStringLiteral(" Recebido por:") + f.R13->currentText()).line(rule);
}

// Checks run from cheap to costly: an empty payer stops before the database is asked, and an
// unsaved number stops before the printer dialog opens.
void reciimpe::printClicked()
{
    const RECIBO &form = *Forms::get<RECIBO>();
    if (form.R2->currentText().isEmpty()) {
        Dialogs::show(QStringLiteral("Recibo não localizado."));
        return;
    }
    // `stored` is set inside the attempt so that two outcomes stay apart: a lookup that failed
    // returns at once, while one that ran and found nothing leads to the request to save first.
    bool stored = false;
    if (!attempt([&] { stored = Receipts::find(Db::main(), form.R1->text()).has_value(); })) return;
    if (!stored) {
        Dialogs::show(QStringLiteral("Primeiro grave o recibo para depois imprimir."));
        return;
    }
    Dialogs::service().choosePrinter();
    if (Option1->isChecked()) {
        // The report selects the row by CODIGO, so it shows the saved values; edits on the form
        // that were not saved do not reach the A4 page.
        ReportRun(QStringLiteral("RECI"))
            .fromTable(QString::fromLatin1(Receipts::Table))
            .where(QStringLiteral("CODIGO"), ReportRun::Op::Equal, form.R1->text())
            .to(ReportDestination::Preview)
            .exec();
        return;
    }
    PrintedLines coupon;
    couponLines(form, coupon);
    if (!coupon.print(QStringLiteral("Recibo"))) Dialogs::warn(ReportOutput::failureMessage());
}

// Builds the search window and ties searching to leaving the fields: A2 only has its date
// corrected, A3 starts a search over the period, and R2 narrows that search to one payer. There is
// no separate search button.
BUSRECI::BUSRECI(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("BUSRECI"));
    setWindowTitle(QStringLiteral("Busca Recibo"));
    A2 = dateBox(this, QStringLiteral("A2"));
    A3 = dateBox(this, QStringLiteral("A3"));
    R2 = comboBox(this, QStringLiteral("R2"));
    Grid1 = grid(this, QStringLiteral("Grid1"),
                 {QStringLiteral("Data"), QStringLiteral("Cliente"), QStringLiteral("Nr.Rec."), QStringLiteral("Valor"),
                  QStringLiteral("Recebido por")},
                 {1100, 4500, 800, 1200, 2800});
    TL = control<QLabel>(this, QStringLiteral("TL"), QStringLiteral("0"));
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("&Relatório"));
    SSCommand5 = control<QPushButton>(this, QStringLiteral("SSCommand5"), QStringLiteral("&Volta"));
    auto *top = new FormGrid;
    top->addRow(QStringLiteral("DATA INICIAL"), A2);
    top->addRow(QStringLiteral("DATA FINAL:"), A3);
    top->addRow(QStringLiteral("CLIENTE:"), R2);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(TL);
    buttons->addWidget(Command1);
    buttons->addWidget(SSCommand5);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(new QLabel(QStringLiteral("PARA CONSULTAR UM PEDIDO, DE UM DUPLO CLIQUE SOBRE O MESMO."), this));
    layout->addWidget(Grid1);
    layout->addLayout(buttons);

    EntryBehaviour::apply(this);
    WideForNames(R2);
    onLeave(A2, [this] { todayWhenInvalid(A2); });
    // The empty payer means no payer filter, so leaving the end date lists the whole period even
    // while R2 still holds a name.
    onLeave(A3, [this] { search({}); });
    onLeave(R2, [this] {
        if (!R2->currentText().isEmpty()) search(R2->currentText());
    });
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { rowChosen(row); });
    connect(Command1, &QPushButton::clicked, this, &BUSRECI::reportClicked);
    connect(SSCommand5, &QPushButton::clicked, this, &QDialog::close);
    CenterForm(this);
    DocumentWidgets::offerCustomers(R2);
}

// Replaces the grid and the total with the receipts of the period. inPeriod returns its complete
// list before the first row is added, so a query that fails leaves an empty grid and a total of
// "0" rather than the previous result.
void BUSRECI::search(const QString &payer)
{
    clearRows(Grid1);
    TL->setText(QStringLiteral("0"));
    // A3 is corrected on screen before it is read, so the field shows the end date the search
    // uses. A2 gets the same fallback, today, through dateOr below.
    todayWhenInvalid(A3);
    const QDate from = dateOr(A2->text(), Clock::today());
    const QDate to = dateOr(A3->text(), Clock::today());
    Money total;
    attempt([&] {
        for (const ReceiptRecord &r : Receipts::inPeriod(Db::main(), from, to, payer)) {
            appendRow(Grid1, {dateText(r.date), r.payer, r.number, gridAmount(r.amount), r.receivedBy});
            // A running total laid out "###,###.00" after every receipt, so it adds the
            // figures as shown.
            if (r.amount) total = total.plusShown(*r.amount, MoneyLayout::NoLeadingZero);
            // Being set inside the loop, the label keeps its "0" when no receipt matches. A
            // receipt without an amount still gets its row but leaves the total as it was.
            TL->setText(gridAmount(total));
        }
    });
}

// The report selects from the table by the two dates instead of printing the grid. Both fields are
// corrected first because their text is also passed as DI and DF, which must agree with the dates
// used in the filter.
void BUSRECI::reportClicked()
{
    todayWhenInvalid(A3);
    todayWhenInvalid(A2);
    ReportRun(QStringLiteral("Rreci"))
        .fromTable(QString::fromLatin1(Receipts::Table))
        .where(QStringLiteral("R4"), ReportRun::Op::GreaterOrEqual, dateOr(A2->text(), Clock::today()))
        .where(QStringLiteral("R4"), ReportRun::Op::LessOrEqual, dateOr(A3->text(), Clock::today()))
        .orderBy({QStringLiteral("R4"), QStringLiteral("CODIGO")})
        .value(QStringLiteral("DI"), A2->text())
        .value(QStringLiteral("DF"), A3->text())
        .to(ReportDestination::Preview)
        .exec();
}

// Hands the chosen number to the receipt form. R1 has to be set before loadNumber, which takes the
// number from that field.
void BUSRECI::rowChosen(int row)
{
    // Column 2 is "Nr.Rec."; moving that column in the grid means changing the index here and
    // below. A row without that cell is ignored.
    if (row < 0 || !Grid1->item(row, 2)) return;
    RECIBO *form = Forms::get<RECIBO>();
    form->R1->setText(Grid1->item(row, 2)->text());
    close();
    form->R1->setFocus();
    form->loadNumber();
}
