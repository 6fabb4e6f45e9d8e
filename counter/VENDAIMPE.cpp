/*
 * The print dialog of the counter sale: it prints the open sale as one of four coupon models or as
 * an instalment booklet, and keeps the shop's standard observation. The sale is read from the
 * `VENDAS` window at the moment a button is pressed, so that window holds the data and this one
 * only adds the title, tax id and note. Models 2 to 4 print from that snapshot, whereas model 1
 * and the booklet are reports over database tables. For those two, the tables must be written
 * before the report runs.
 */
#include "counter/VENDAIMPE.h"

#include "core/Attempt.h"
#include "core/CompanyRecord.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/Forms.h"
#include "core/Session.h"
#include "counter/VENDAS.h"
#include "data/ReportRun.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/PrintedLines.h"
#include "platform/Printing.h"
#include "platform/RawPrinterText.h"

#include <QGridLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>

namespace {
const QString SaveFirst = QStringLiteral("Primeiro grave a venda.");
} // namespace

VENDAIMPE::VENDAIMPE(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("VENDAIMPE"));
    setWindowTitle(QStringLiteral("Impressão"));
    auto *l = new QGridLayout(this);
    TT = control<QLineEdit>(this, QStringLiteral("TT"), QStringLiteral("Venda"));
    XCPF = control<QLineEdit>(this, QStringLiteral("XCPF"));
    xA1 = control<QLineEdit>(this, QStringLiteral("xA1"));
    a23 = control<QLineEdit>(this, QStringLiteral("a23"));
    nome = control<QLineEdit>(this, QStringLiteral("nome"));
    fone = control<QLineEdit>(this, QStringLiteral("fone"));
    Modelo1 = control<QPushButton>(this, QStringLiteral("Modelo1"), QStringLiteral("01> CUPOM MODELO 1"));
    Modelo2 = control<QPushButton>(this, QStringLiteral("Modelo2"), QStringLiteral("02> CUPOM  MODELO 2"));
    Modelo3 = control<QPushButton>(this, QStringLiteral("Modelo3"), QStringLiteral("03> CUPOM MODELO 3"));
    Modelo4 = control<QPushButton>(this, QStringLiteral("Modelo4"), QStringLiteral("04> CUPOM MODELO 4"));
    Carne = control<QPushButton>(this, QStringLiteral("Carne"), QStringLiteral("04> IMPRESSÃO DE CARNÊ"));
    Command5 = control<QPushButton>(this, QStringLiteral("Command5"), QStringLiteral("Grava OBS."));
    SSCommand1 = control<QPushButton>(this, QStringLiteral("SSCommand1"), QStringLiteral("&Seleciona"));
    SSCommand5 = control<QPushButton>(this, QStringLiteral("SSCommand5"), QStringLiteral("&Volta"));
    int row = 0;
    // The counter `row` carries on through the layout below, so a field added to this list moves
    // everything under it down by itself.
    for (const auto &[label, box] : {std::pair{QStringLiteral("TÍTULO DO DOCUMENTO:"), TT},
                                     {QStringLiteral("CPF / CNPJ DO CLIENTE:"), XCPF},
                                     {QStringLiteral("OBSERVAÇÕES:"), xA1}}) {
        l->addWidget(new QLabel(label, this), row, 0);
        l->addWidget(box, row++, 1, 1, 2);
    }
    l->addWidget(nome, row, 0);
    l->addWidget(fone, row, 1);
    l->addWidget(a23, row++, 2);
    for (QPushButton *b : {Modelo1, Modelo2, Modelo3, Modelo4, Carne}) l->addWidget(b, row++, 0, 1, 3);
    l->addWidget(Command5, row, 0);
    l->addWidget(SSCommand1, row, 1);
    l->addWidget(SSCommand5, row, 2);
    for (QLineEdit *e : {a23, nome, fone}) e->setReadOnly(true);
    // In a `QDialog` push buttons are auto-default, and Enter in a text field would press one of
    // them; turning this off keeps Enter from starting a print.
    for (QPushButton *b : {Modelo1, Modelo2, Modelo3, Modelo4, Carne, Command5, SSCommand1, SSCommand5})
        b->setAutoDefault(false);
    EntryBehaviour::apply(this);

    connect(Modelo1, &QPushButton::clicked, this, &VENDAIMPE::model1);
    connect(Modelo2, &QPushButton::clicked, this, &VENDAIMPE::model2);
    // Models 3 and 4 share one method; the flag decides the tax id line, the wording of the
    // question and where the output goes.
    connect(Modelo3, &QPushButton::clicked, this, [this] { plainModel(true); });
    connect(Modelo4, &QPushButton::clicked, this, [this] { plainModel(false); });
    connect(Carne, &QPushButton::clicked, this, &VENDAIMPE::booklet);
    connect(Command5, &QPushButton::clicked, this, &VENDAIMPE::storeNote);
    connect(SSCommand1, &QPushButton::clicked, this, [] { Dialogs::service().choosePrinter(); });
    connect(SSCommand5, &QPushButton::clicked, this, &QDialog::close);

    Db &db = Db::main();
    xA1->setText(CouponPrint::storedNote(db));
    // The three boxes stay empty when there is no company record. The record is only tested here;
    // the values shown come from the session.
    if (CompanyRecord::read(db).exists) {
        nome->setText(Session::current().companyName);
        fone->setText(Session::current().companyPhone);
        a23->setText(Session::current().companyDocument);
    }
    CenterForm(this);
}

// Takes a fresh snapshot on each call, with the time of the click. The four company texts must
// keep the order that `Coupon::company` states.
CouponPrint::Coupon VENDAIMPE::coupon() const
{
    const VENDAS *sale = Forms::get<VENDAS>();
    CouponPrint::Coupon c;
    c.sale = sale->saleOnScreen();
    c.company = {sale->P1, sale->P2, sale->P3, sale->P4};
    c.title = TT->text();
    c.customerTaxId = XCPF->text();
    c.note = xA1->text();
    c.companyDocument = a23->text();
    c.when = Clock::now();
    return c;
}

// Every print path needs a sale number, which serves as the sign that the sale was saved; the
// warning is given here, so callers just return.
bool VENDAIMPE::saleNumbered(const QString &number)
{
    if (!number.isEmpty()) return true;
    Dialogs::warn(SaveFirst);
    return false;
}

void VENDAIMPE::model1()
{
    for (QPushButton *b : {Modelo2, Modelo3, Carne}) b->setEnabled(false);
    const VENDAS *sale = Forms::get<VENDAS>();
    if (!saleNumbered(sale->NN->text())) return;
    const QString number = sale->NN->text();
    // The report reads the sale's rows from the table and not from the screen, so the observation
    // is written there first. An empty box leaves the stored one alone, and a failed write stops
    // the printing.
    if (!xA1->text().isEmpty() && !attempt([&] { CouponPrint::setNote(Db::main(), number, xA1->text()); })) return;
    // The company texts and the instalments are passed in as named values. The instalments go as a
    // single text with one line each, which is empty for a sale that is not split.
    ReportRun(QStringLiteral("venda"))
        .fromTable(CounterSales::LinesTable)
        .where(QStringLiteral("numero"), ReportRun::Op::Equal, number)
        .value(QStringLiteral("NOME"), sale->P1)
        .value(QStringLiteral("NOME1"), sale->P2)
        .value(QStringLiteral("NOME2"), sale->P3)
        .value(QStringLiteral("NOME3"), sale->P4)
        .value(QStringLiteral("PARCELAS"), CouponPrint::instalmentLines(sale->saleOnScreen()).join(QLatin1Char('\n')))
        .to(ReportDestination::Preview)
        .exec();
}

void VENDAIMPE::model2()
{
    // The snapshot is taken before the question, so what is confirmed is what gets printed.
    const CouponPrint::Coupon c = coupon();
    if (!saleNumbered(c.sale.number)) return;
    if (!Dialogs::yes(QStringLiteral("Confirma impressão?"))) return;
    PrintedLines lines;
    CouponPrint::drawn(c, lines);
    if (!lines.print(TT->text())) Dialogs::warn(ReportOutput::failureMessage());
}

void VENDAIMPE::plainModel(bool model3)
{
    const CouponPrint::Coupon c = coupon();
    if (!saleNumbered(c.sale.number)) return;
    if (!Dialogs::yes(model3 ? QStringLiteral("Confirma impressão - Impressora ligada na LPT1 (não vai pela rede)?")
                             : QStringLiteral("Confirma impressão?")))
        return;
    // A number on screen is not enough for these models: the sale must also be found in the
    // database, or the user is told that it is not confirmed yet.
    if (!CounterSales::exists(Db::main(), c.sale.number)) {
        Dialogs::info(QStringLiteral("Venda ainda não foi confirmada, verifique."), QStringLiteral("Verifique"));
        return;
    }
    RawPrinterText text;
    CouponPrint::plain(c, text, model3);
    // The bytes are built the same way for both models and only the way out differs: model 3 uses
    // the default `send`, model 4 goes by name to the current printer.
    const bool sent = model3 ? text.send() : RawPrinterText::sendTo(Printing::currentPrinter().printerName(), text.bytes());
    if (!sent) Dialogs::warn(ReportOutput::failureMessage());
}

void VENDAIMPE::booklet()
{
    for (QPushButton *b : {Modelo1, Modelo2, Modelo3}) b->setEnabled(false);
    const VENDAS *sale = Forms::get<VENDAS>();
    // The order sets which message wins, as only the first failed check is shown: with both the
    // balance and the number missing, the user hears about the balance.
    const QList<QPair<bool, QString>> checks = {
        {sale->K6->isBlank(), QStringLiteral("Para impressão do carnê é necessário preencher o campo valor da entrada.")},
        {sale->K8->isBlank(), QStringLiteral("Para impressão do carnê o campo valor do saldo, deve estar preenchido.")},
        {sale->NN->text().isEmpty(), SaveFirst},
        {sale->R1->currentText().isEmpty(), QStringLiteral("O Campo (Venda nominal Nome) não pode ficar em branco.")},
        {sale->Grid3->rowCount() == 0, QStringLiteral("Clique no botão carrega da tela de vendas antes da impressão.")}};
    for (const auto &[failed, message] : checks)
        if (failed) {
            Dialogs::warn(message);
            return;
        }
    const CounterSale s = sale->saleOnScreen();
    // The staging table has to be refilled before the report reads it. If that fails the method
    // ends here, so rows left from another booklet are not previewed for this sale.
    if (!attempt([&] { CouponPrint::fillBooklet(Db::main(), s, Session::current().companyName); })) return;
    ReportRun(QStringLiteral("CARNE")).fromStaging(CouponPrint::BookletTable).to(ReportDestination::Preview).exec();
}

// Saves the text as the shop's standard observation, which the constructor loads the next time the
// dialog is built. This differs from `model1`, which writes it into one sale. The confirmation
// appears only when the write succeeded.
void VENDAIMPE::storeNote()
{
    if (attempt([&] { CouponPrint::storeNote(Db::main(), xA1->text()); })) Dialogs::show(QStringLiteral("Observações gravada."));
}
