/*
 * Turns a sale into its printed coupon, its instalment lines and the rows of its instalment
 * booklet, and keeps the note texts. The two coupon layouts read the same Coupon and share the
 * helpers for figures, so a blank amount or quantity comes out alike in both. They write only to
 * the output they are given: the note they print is the one already in the Coupon, not one read
 * from the database. The booklet goes through a staging table instead, refilled for one sale at a
 * time.
 */
#include "counter/CouponPrint.h"

#include "core/Rows.h"
#include "core/Texts.h"
#include "data/Db.h"
#include "data/ReportRun.h"
#include "platform/PrintedLines.h"
#include "platform/RawPrinterText.h"

namespace CouponPrint {

namespace {

const QString Rule = QStringLiteral(" - - - - - - - - - - - - - - - - - - - - - -");
const QString TextsTable = QStringLiteral("C17_C17");

// The company list may hold fewer than four lines; a missing one becomes an empty string, so the
// heading keeps its number of lines. Only the upper bound is checked, so i must not be negative.
QString company(const Coupon &c, int i) { return i < c.company.size() ? c.company[i] : QString(); }

// A figure of the sale, "###,##0.00" (a blank one prints as 0,00).
QString money(const std::optional<Money> &amount) { return amount.value_or(Money()).format(); }

// A quantity that is not a number counts as zero here: its line prints a total of 0,00 and adds
// nothing to a sum, while quantityText leaves the quantity itself blank.
double quantity(const SaleItem &item) { return item.quantity.value_or(0); }

// The quantity as the item line shows it.
QString quantityText(const SaleItem &item) { return item.quantity ? Values::numberText(*item.quantity) : QString(); }

// quantity x unit price of an item line, "###,##0.00".
QString lineTotal(const SaleItem &item) { return (item.unitPrice * quantity(item)).format(); }

// One line of the plain coupon: condensed print, the text, CR LF.
RawPrinterText &plainLine(RawPrinterText &out, const QString &text = {})
{
    // Condensed print is set again for every line, so a line does not depend on the width the one
    // before it left behind. Returning the printer text allows further chaining.
    return out.condensed().text(text).endLine();
}

} // namespace

// Lays the coupon out for PrintedLines, setting the font before the first line and closing the
// page after the last. The tax id line appears whenever the coupon has one; plain also needs its
// flag.
void drawn(const Coupon &c, PrintedLines &out)
{
    const CounterSale &s = c.sale;
    out.setFont(QStringLiteral("Draft"), 9, true);
    for (int i = 0; i < 3; ++i) out.line(QStringLiteral(" "));
    out.line(Rule);
    for (int i = 0; i < 4; ++i) out.line(QStringLiteral(" ") + company(c, i));
    out.line(Rule);
    out.line(QStringLiteral(" ") + c.companyDocument);
    if (!c.customerTaxId.isEmpty()) out.line(QStringLiteral("CPF/CNPJ: ") + c.customerTaxId);
    out.line(QStringLiteral("    "));
    out.line(QStringLiteral(" ") + c.title + QStringLiteral("  ") + QStringLiteral("Nr.: ") + s.number + QStringLiteral(" - ") +
             c.when.date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("-") +
             c.when.time().toString(QStringLiteral("hh:mm")));
    out.line(Rule);
    out.line(QStringLiteral("    "));
    out.line(QStringLiteral(" ") + s.customer);
    out.line(QStringLiteral(" ") + s.customerDocument + QStringLiteral("     "));
    out.line(QStringLiteral(" "));
    out.line(Rule);
    out.line(QStringLiteral(" Codigo-Produto   Quant - Vlr.Unit - Sub Total"));
    out.line(Rule);
    // Sums quantities, not lines, and is a double because a quantity may be fractional: lines of
    // 1.5 and 2 print 3.5.
    double items = 0;
    for (const SaleItem &item : s.items) {
        out.text(QStringLiteral(" ") + item.code).tab(12).text(item.description).endLine();
        // The sub total is multiplied afresh from the unit price printed beside it, not taken from
        // item.lineTotal: 3 at 0,33 prints 0,99.
        out.text(QStringLiteral(" ") + quantityText(item))
            .tab(8)
            .text(QStringLiteral(" x ") + item.unitPrice.format() + QStringLiteral(" = ") + lineTotal(item))
            .endLine();
        items += quantity(item);
    }
    out.line(QStringLiteral(" "));
    out.line(Rule);
    out.line(QStringLiteral(" Vendedor.... ") + s.seller);
    out.line(QStringLiteral(" Forma Pgto.. ") + s.paymentForm);
    out.text(QStringLiteral(" Total itens. ")).number(items).endLine();
    out.line(QStringLiteral(" "));
    out.line(Rule);
    // The discount and surcharge go out as typed, so 10 prints as 10,00 with no conversion; their
    // effect shows in the net total.
    const QList<QPair<QString, std::optional<Money>>> totals = {{QStringLiteral("Sub total    "), s.total},
                                                   {QStringLiteral("Desconto(%)  "), s.discount},
                                                   {QStringLiteral("Acrescimo(%) "), s.surcharge},
                                                   {QStringLiteral("Valor total  "), s.netTotal},
                                                   {QStringLiteral("Valor troco  "), s.change}};
    for (const auto &t : totals) out.line(QStringLiteral("       ") + t.first + money(t.second));
    out.line(Rule);
    out.line(QStringLiteral(" "));
    out.line(QStringLiteral(" "));
    out.line(QStringLiteral("  ") + c.note);
    for (int i = 0; i < 4; ++i) out.line(QStringLiteral("  "));
    out.line(QString(QChar(27)) + QChar(105));
    out.endPage();
}

void plain(const Coupon &c, RawPrinterText &out, bool withTaxId)
{
    const CounterSale &s = c.sale;
    plainLine(out, QStringLiteral(" "));
    plainLine(out, QStringLiteral("  "));
    // Chained by hand because plainLine would keep the whole line condensed, and the company's
    // first line is to stand out in normal width.
    out.condensed().text(QStringLiteral("  ")).normalWidth().text(company(c, 0)).normalWidth().endLine();
    for (const QString &l : {company(c, 1), company(c, 2), company(c, 3), c.companyDocument})
        plainLine(out, QStringLiteral("  ") + l);
    plainLine(out, QStringLiteral("  "));
    plainLine(out, QStringLiteral("  ") + c.title + QStringLiteral(" Nr.:") + s.number + QStringLiteral(" ") +
                       c.when.date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" ") +
                       c.when.time().toString(QStringLiteral("hh:mm:ss")));
    plainLine(out, QStringLiteral("  "));
    plainLine(out, QStringLiteral("  ") + s.customer);
    plainLine(out, QStringLiteral("  ") + s.customerDocument + QStringLiteral("     "));
    if (withTaxId && !c.customerTaxId.isEmpty())
        plainLine(out, QStringLiteral("  ") + QStringLiteral("CPF/CNPJ: ") + c.customerTaxId);
    plainLine(out, QStringLiteral("  "));
    plainLine(out, QStringLiteral("  Codigo - Produto - Quant. - Vlr.Unit. - Sub.Total"));
    for (const SaleItem &item : s.items) {
        // Code and description are each cut to 31 characters, so a long description cannot push
        // the code out of the line.
        plainLine(out, QStringLiteral("  ") + item.code.left(31) + QStringLiteral("-") + item.description.left(31));
        plainLine(out, QStringLiteral("  ") + quantityText(item).left(31) + QStringLiteral("       x     ") +
                           QStringLiteral(" ") + item.unitPrice.format() + QStringLiteral("     =      ") + lineTotal(item));
    }
    plainLine(out, QStringLiteral("  "));
    plainLine(out, QStringLiteral("  Vendedor.... ") + s.seller);
    plainLine(out, QStringLiteral("  Forma Pgto.. ") + s.paymentForm);
    // Counts item lines, whereas drawn adds up quantities: lines of 3 and 2 print 2 here and 5
    // there.
    out.condensed().text(QStringLiteral("  Total itens. ")).number(double(s.items.size())).endLine();
    const QList<QPair<QString, std::optional<Money>>> totals = {{QStringLiteral("  Sub Total   "), s.total},
                                                   {QStringLiteral("  Desconto(%) "), s.discount},
                                                   {QStringLiteral("  Acrescimo(%)"), s.surcharge},
                                                   {QStringLiteral("  Vlr.Pagar   "), s.netTotal},
                                                   {QStringLiteral("  Vlr.Troco   "), s.change}};
    for (const auto &t : totals) plainLine(out, t.first + money(t.second));
    // The signature block needs a name to sign for, so a sale with a blank customer skips it.
    if (!s.customer.isEmpty()) {
        plainLine(out, QStringLiteral("Assinatura cliente:"));
        plainLine(out, QStringLiteral("  "));
        plainLine(out, QStringLiteral("  "));
        plainLine(out, QStringLiteral(" ----------------------------------- "));
        plainLine(out, QStringLiteral("  ") + s.customer + QStringLiteral("  ") + s.customerDocument);
    }
    plainLine(out);
    plainLine(out, QStringLiteral("  "));
    plainLine(out, QStringLiteral(" ") + c.note);
    // A single-row plan is one payment and prints no instalment section; instalmentLines uses the
    // same limit, so change both together.
    if (s.plan.size() >= 2) {
        plainLine(out, QStringLiteral("  PARCELAMENTO: ") + s.paymentForm);
        for (const SaleInstalment &p : s.plan) {
            // plainLine ends its line at once, so a line with a tab stop has to be built step by
            // step.
            out.condensed()
                .text(QStringLiteral("  Parcela: ") + p.number)
                .tab(15)
                .text(QStringLiteral("Venc: ") + Values::dateText(p.due))
                .endLine();
            plainLine(out, QStringLiteral("  Valor:   ") + money(p.amount));
        }
        plainLine(out, QStringLiteral("  -----------------------------------------------------"));
        plainLine(out, QStringLiteral("  "));
    }
    for (int i = 0; i < 6; ++i) plainLine(out);
}

// Gives the plan as plain text lines, heading first, for a caller that does its own output. Fewer
// than two instalments give an empty list, without even the heading.
QStringList instalmentLines(const CounterSale &s)
{
    if (s.plan.size() < 2) return {};
    QStringList lines{QStringLiteral("PARCELAMENTO: ") + s.paymentForm};
    // The three values go into one arg call, which replaces all markers together; chained calls
    // could mistake a %2 inside a value for a marker.
    for (const SaleInstalment &p : s.plan)
        lines << QStringLiteral("Parcela: %1   Venc: %2   Valor: %3").arg(p.number, Values::dateText(p.due), money(p.amount));
    return lines;
}

// Fills the staging table for the booklet from the sale's plan. VLRPARCELA is an even share of the
// balance, the same on each row, and not the plan's own amounts, whose last one takes the rounding
// remainder.
void fillBooklet(Db &db, const CounterSale &sale, const QString &companyName)
{
    const double balance = sale.balance.value_or(Money()).toDouble();
    // The count is typed text such as "003", read as 3; blank or unreadable text becomes 0 and
    // falls to the plan's size below.
    double count = Values::parseNumber(sale.instalments).value_or(0);
    if (count <= 0) count = double(sale.plan.size());  // never divide by an empty or zero count
    // Four decimals with a decimal comma: a quotient of 33.33333 is written 33,3333. With an empty
    // plan the count can still be 0, but then the loop below writes no row and this text goes
    // unused.
    const QString each = QString::number(balance / count, 'f', 4).replace(QLatin1Char('.'), QLatin1Char(','));
    // Clearing and refilling share one transaction, so the previous booklet is replaced as a whole
    // at the commit.
    Transaction t(db);
    ReportStagingTable table(BookletTable, db);
    table.clear();
    int n = 0;
    for (const SaleInstalment &p : sale.plan) {
        ++n;
        const Fields row = {{QStringLiteral("Empresa"), companyName}, {QStringLiteral("CLIENTE"), sale.customer},
                            {QStringLiteral("Compra"), sale.netTotal ? sale.netTotal->format() : QString()},
                            {QStringLiteral("PGTO"), sale.paymentForm},
                            {QStringLiteral("PARCELA"), sale.instalments}, {QStringLiteral("VLRPARCELA"), each},
                            {QStringLiteral("NUMPARCELA"), QString::number(n)}, {QStringLiteral("VENC"), Values::dateText(p.due)}};
        // Each instalment is added twice with the same NUMPARCELA, since n moves once per
        // instalment: a plan of 3 gives 6 rows, numbered 1, 1, 2, 2, 3, 3.
        table.add(row);
        table.add(row);
    }
    t.commit();
}

void setNote(Db &db, const QString &number, const QString &note)
{
    // The condition is the sale number alone, so the note is written to every row stored under it.
    // A number with no rows changes nothing.
    db.update(CounterSales::LinesTable, {{QStringLiteral("memo"), note}}, QStringLiteral("\"numero\" = ?"), {number});
}

QString storedNote(Db &db)
{
    // A missing row reads as an empty note, so callers cannot tell it from a note stored empty.
    const auto row = Rows::readFirst(db, TextsTable, {QStringLiteral("A3")});
    return row ? row->at(0) : QString();
}

// Writes the same column storedNote reads. It takes no sale number: this text stands apart from
// the notes setNote puts on stored sales.
void storeNote(Db &db, const QString &note)
{
    Rows::saveFirst(db, TextsTable, {{QStringLiteral("A3"), note}}, {}, {}, QStringLiteral("rowid"),
                    {{QStringLiteral("CODIGO"), QStringLiteral("1")}});
}

} // namespace CouponPrint
