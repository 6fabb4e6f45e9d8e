/*
 * Turns stored service orders into what other places show, print or send: list queries, an
 * exchange table, staged report rows, raw printer text and an e-mail draft. The namespaces work
 * independently, except that ServicePrintHeader::read supplies the company data and standard texts
 * that both ClosingPrint functions take. The closing print, the matrix slip and the e-mail read
 * the same ServiceOrderClosingData, with box texts through field() and amounts from its lines.
 * Both stage functions empty their staging table before filling it, so a report sees one run at a
 * time. Printing and sending are left to the caller, who gets back a query, a count, a text or a
 * draft.
 */
#include "service/ServiceOrderOutputs.h"

#include "core/CompanyRecord.h"
#include "core/ShopSettings.h"
#include "core/Texts.h"
#include "data/Db.h"
#include "data/ReportRun.h"
#include "data/Values.h"
#include "ledgers/LedgerWidgets.h"
#include "platform/Clock.h"
#include "platform/EmailDraft.h"
#include "platform/Locale.h"
#include "platform/RawPrinterText.h"
#include "platform/Settings.h"

namespace OrderListSearch {

namespace {
// Ends in WHERE, so each listing must add a condition of its own. It must also stay above
// kNothing, which is built from it at start-up in order of definition.
const QString kListed = QStringLiteral("SELECT CODIGO, O2, O21, O1 FROM OS_OS WHERE ");
// A real query with the usual columns and no rows, so a caller can run it like the others and
// simply gets an empty list.
const Listing kNothing{kListed + QStringLiteral("0 = 1 ORDER BY rowid"), {}};
} // namespace

Listing byValue(const QString &column, const QString &value)
{
    // A column name can't be bound as a parameter and goes into the SQL text, so only these names
    // are let through. The value itself is bound.
    static const QStringList allowed{QStringLiteral("O15"), QStringLiteral("O4"), QStringLiteral("O1"), QStringLiteral("O21"), QStringLiteral("T3")};
    if (value.isEmpty() || !allowed.contains(column)) return kNothing;
    return {kListed + QStringLiteral("%1 = ? ORDER BY rowid").arg(Db::quote(column)), {value}};
}

Listing byPeriod(const QString &which, const QDate &from, const QDate &to)
{
    // Stays empty for a choice that matches neither caption exactly, accents included, and the
    // result is then the empty listing.
    QString column;
    if (which == QStringLiteral("EMISSÃO")) column = QStringLiteral("O2");
    if (which == QLatin1String("FECHAMENTO")) column = QStringLiteral("O12");
    if (column.isEmpty()) return kNothing;
    // Both end dates are included, and a period whose start is after its end finds nothing. The
    // newest O2 comes first even when the period is tested on O12; rowid settles equal dates.
    // Orders with no O12 stored never match a closing period.
    return {kListed + QStringLiteral("%1 BETWEEN ? AND ? ORDER BY O2 DESC, rowid").arg(column), {from, to}};
}

} // namespace OrderListSearch

namespace ServiceOrderStatusExport {

int run(Db &db)
{
    auto net = Db::openExchange(QStringLiteral("osnet.MDB"));
    // The delete and all inserts share one transaction on the exchange database, so a failure
    // halfway doesn't leave the table emptied or half filled.
    Transaction tx(*net);
    net->execute(QStringLiteral("DELETE FROM net"));
    int rows = 0;
    // The address is fetched by a subquery limited to one row, not by a join: a customer
    // registered twice would otherwise export the same order line twice. A customer not registered
    // still gets a line, without an address.
    RecordSet lines = db.query(QStringLiteral(
        "SELECT l.CODIGO, l.O1, l.O13, l.O11, l.O15, l.O16, l.T5, l.T2, l.T15, l.RE, l.T16, "
        "(SELECT c.A15 FROM Cada_CADA c WHERE c.A1 = l.O1 ORDER BY c.rowid LIMIT 1) "
        "FROM OS2_OS2 l ORDER BY l.rowid"));
    for (; !lines.eof(); lines.moveNext(), ++rows) {
        // Going through an integer drops leading zeros, so 000123 is exported as 123. A number
        // that isn't purely numeric becomes 0.
        Fields row{{QStringLiteral("a1"), QString::number(lines.text(0).toLongLong())}};
        // Query column c goes to field a(c+1): O1, column 1, lands in a2 and the e-mail address,
        // column 11, in a12. A change to the SELECT list must keep this bound and the numbering in
        // step.
        for (int c = 1; c <= 11; ++c) row.append({QStringLiteral("a%1").arg(c + 1), lines.text(c)});
        net->insert(QStringLiteral("net"), row);
    }
    tx.commit();
    return rows;
}

// Builds the address of the status page from the site typed in the settings, or returns nothing
// when no usable web address results.
std::optional<QUrl> statusPage(const QString &site)
{
    QString address = site.trimmed();
    // A bare host name gets http in front, because QUrl would otherwise read it as a relative path
    // with no host.
    if (!address.contains(QLatin1String("://"))) address.prepend(QLatin1String("http://"));
    while (address.endsWith(QLatin1Char('/'))) address.chop(1);
    // Trailing slashes are gone by now, so the path is joined with exactly one. An empty site ends
    // up as "http:/pro.asp", which has no host and is refused below.
    const QUrl page(address + QStringLiteral("/pro.asp"), QUrl::StrictMode);
    const QString scheme = page.scheme().toLower();
    // Strict parsing rejects malformed input instead of repairing it, and the scheme test keeps
    // out others such as file or ftp.
    if (!page.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || page.host().isEmpty())
        return std::nullopt;
    return page;
}

} // namespace ServiceOrderStatusExport

ServicePrintHeader ServicePrintHeader::read(Db &db)
{
    ServicePrintHeader header;
    const CompanyRecord company = CompanyRecord::read(db);
    // Without a company record these fields stay empty, and the standard texts below are still
    // read. The phone already carries its "Tel: " label here, so the prints add none.
    if (company.exists) {
        header.name = company.nome;
        header.phone = QStringLiteral("Tel: ") + company.fone;
        header.cnpj = company.cnpj;
        header.fax = company.FAX;
        header.address = company.END;
        header.district = company.BAIRRO;
        header.city = company.CIDADE;
        header.state = company.UF;
    }
    const auto texts = ServiceOrderTexts::read(db);
    header.orderText = texts.receipt;
    header.receiptText = texts.order;
    return header;
}

namespace ClosingPrint {

// Stages the closing print and returns the number of rows. The report is flat: each row repeats
// the whole order and adds one part, so an order with three parts gives three rows.
int stage(Db &db, const ServiceOrderClosingData &order, const ServicePrintHeader &h, const QString &title)
{
    auto f = [&order](const char *name) { return order.field(QLatin1String(name)); };
    const ClosingLines &lines = order.lines;
    // The values shared by all rows. adjustmentCaption names the amount in T14 as an addition or a
    // discount, according to the sign of the lines.
    Fields common{{QStringLiteral("CODIGO"), order.number()},
                  {QStringLiteral("NOME"), h.name},
                  {QStringLiteral("END"), h.address + QStringLiteral("     ") + h.district},
                  {QStringLiteral("CIDADE"), h.city + QStringLiteral("  ") + h.state},
                  {QStringLiteral("O1"), f("O1")},
                  {QStringLiteral("desconto"), f("desconto")},
                  {QStringLiteral("O2"), Values::dateText(order.opened)},
                  {QStringLiteral("O6"), f("O6") + QStringLiteral("  ") + f("O18")},
                  {QStringLiteral("A1"), h.orderText},
                  {QStringLiteral("A2"), h.receiptText},
                  {QStringLiteral("XT1"), f("Text3")},
                  {QStringLiteral("T25"), lines.partsTotal.format()},
                  {QStringLiteral("T13"), lines.labourTotal.format()},
                  {QStringLiteral("T14"), lines.adjustment.format()},
                  {QStringLiteral("adjustmentCaption"), lines.sign == ClosingLines::Sign::Plus ? QStringLiteral("Acréscimo:")
                                                                                              : QStringLiteral("Desconto:")},
                  {QStringLiteral("T15"), lines.total.format()},
                  {QStringLiteral("TT"), title}};
    // The labour lines print under the totals, unless the service text already
    // lists them ("MOSTRA SERVIÇOS NA IMPRESSÃO").
    auto plain = [](QString text) { return text.remove(QLatin1Char('\r')).trimmed(); };
    // For example, labour lines "A" and "B" are left out when T5 holds just those two lines, but
    // are printed when T5 says anything more or less. When there is no labour text nothing is
    // added.
    if (const auto labour = lines.labourAsServiceText(); labour && plain(f("T5")) != plain(*labour))
        common.append({QStringLiteral("labourLines"), plain(*labour)});
    // Boxes copied unchanged. O1, O2 and O6 are missing from this list because common already
    // holds them, O2 as a formatted date and O6 joined with O18.
    for (const char *name : {"O3", "O4", "O5", "O7", "O8", "O9", "O10", "O11", "O13", "O14", "O15", "O16", "O17", "O18", "O19",
                             "O20", "O22", "T2", "T3", "T4", "T5", "T18", "T19"})
        common.append({QLatin1String(name), f(name)});
    common.append({QStringLiteral("T1"), order.quote.format()});
    // Unknown hours print as blank, which keeps them apart from a real 0.
    common.append({QStringLiteral("T17"), lines.labourHours ? QString::number(*lines.labourHours) : QString()});
    // The dates go only when they are known, never as empty dates.
    for (const auto &[column, date] : {std::pair{"T16", order.warrantyEnd}, std::pair{"DI", order.closed}, std::pair{"DF", order.pickedUp}})
        if (date.isValid()) common.append({QLatin1String(column), Values::dateText(date)});

    ReportStagingTable staging(QStringLiteral("IMPEOS2_IMPEOS2"), db);
    // Rows left from the previous print would otherwise come out with this order.
    staging.clear();
    // An order without parts still needs one row, or the report would have no data to print. This
    // row also shows the CNPJ in front of the phone, which the rows with parts don't.
    if (lines.parts.isEmpty()) {
        Fields row = common;
        row.append({QStringLiteral("FONE"), QStringLiteral("CNPJ: ") + h.cnpj + QLatin1Char(' ') + h.phone + QStringLiteral("  ") + h.fax});
        staging.add(row);
        return 1;
    }
    for (const ClosingPartLine &part : lines.parts) {
        // Starts from a fresh copy for each part, so the columns of one part never carry over into
        // the next row.
        Fields row = common;
        row << Fields{{QStringLiteral("FONE"), h.phone + QStringLiteral("  ") + h.fax},
                      {QStringLiteral("T6"), Values::numberText(part.quantity)},
                      {QStringLiteral("T7"), part.code},   {QStringLiteral("T8"), part.description},
                      {QStringLiteral("T9"), part.unit},   {QStringLiteral("T11"), part.unitPrice.format()},
                      {QStringLiteral("T12"), LedgerWidgets::gridAmount(part.total)}};
        staging.add(row);
    }
    return int(lines.parts.size());
}

// Composes the closing slip as plain text for a raw printer, line by line. The date is passed in,
// so the result depends only on the arguments.
RawPrinterText matrix(const ServiceOrderClosingData &order, const ServicePrintHeader &h, const QString &today)
{
    RawPrinterText out;
    // Each line, blank ones included, starts with the same two control characters, so the print
    // mode doesn't depend on what an earlier line left set.
    auto line = [&out](const QString &text) { out.text(QStringLiteral("\x1b\x0f") + text).endLine(); };
    const QString dashes(40, QLatin1Char('-'));
    auto f = [&order](const char *name) { return order.field(QLatin1String(name)); };
    line(QStringLiteral(" "));
    line(dashes);
    // An empty company field still takes up its line, so the height of the heading stays constant.
    for (const QString &text : {h.name, h.phone, h.address, h.city}) line(text);
    line(dashes);
    line(QStringLiteral("    ORDEM DE SERVICO - FECHAMENTO "));
    line(QStringLiteral("           NUMERO: ") + order.number());
    line(dashes);
    line(QStringLiteral("Data: ") + today);
    line(QStringLiteral("Cliente: ") + f("O1"));
    line(dashes);
    line(QStringLiteral("Equipamento: ") + f("O13"));
    line(QStringLiteral("Numero Serie: ") + f("O15"));
    line(QStringLiteral("Marca: ") + f("O14"));
    line(QStringLiteral("Modelo: ") + f("Text3"));
    line(QStringLiteral("Acessorios: ") + f("O22"));
    line(dashes);
    line(QStringLiteral("Servico realizado: "));
    line(f("T5"));
    line(dashes);
    line(QStringLiteral("      Valor Pecas : ") + order.lines.partsTotal.format());
    line(QStringLiteral("      Valor M.Obra: ") + order.lines.labourTotal.format());
    line(QStringLiteral("      Valor Outros: ") + order.lines.adjustment.format());
    line(QStringLiteral("      Valor Total : ") + order.lines.total.format());
    line(dashes);
    line(QStringLiteral("Executado por: ") + f("T3"));
    // Space for the customer's signature above the rule.
    for (int i = 0; i < 4; ++i) line({});
    line(QStringLiteral("     ------------------------------    "));
    line(QStringLiteral(" Ass. cliente."));
    line(QStringLiteral(" Recebi nesta data o equipamento acima."));
    // Moves the paper on after the last text, so the end of the slip clears the print position.
    for (int i = 0; i < 12; ++i) line({});
    return out;
}

} // namespace ClosingPrint

namespace ServiceReports {

namespace {
// The values starting with Group leave no order out; they only choose which column of the order
// becomes the heading. Technician compares T3, while GroupAttendant takes its heading from O10.
enum class Filter { None, Customer, CustomerPosition, Position, Technician, CallType, GroupPosition, GroupAttendant, GroupCallType };
// title is the key and must equal the caller's text exactly, the leading "> " included. A heading
// ending in a colon gets the chosen value appended; an empty one is replaced by a value of each
// order.
struct KindRow {
    const char *title;
    Filter filter;
    const char *heading;
    const char *templateName;
};
const KindRow Kinds[] = {
    {"> RELATÓRIO DE O.S. POR PERÍODO", Filter::None, "RELATÓRIO DE O.S. POR PERÍODO", "R20"},
    {"> RELATÓRIO DE O.S. POR PERÍODO E CLIENTE", Filter::Customer, "RELATÓRIO DE O.S. POR PERÍODO E CLIENTE: ", "R20"},
    {"> RELATÓRIO DE O.S. POR PERÍODO,CLIENTE E POSIÇÃO", Filter::CustomerPosition, "RELATÓRIO DE O.S. POR PERÍODO, CLIENTE E POSIÇÃO: ", "R20"},
    {"> RELATÓRIO DE O.S. POR PERÍODO E POSIÇÃO", Filter::Position, "RELATÓRIO DE O.S. POR PERÍODO E POSIÇÃO: ", "R20"},
    {"> RELATÓRIO DE O.S. POR PERÍODO AGRUPADO POR POSIÇÃO", Filter::GroupPosition, "", "R20X"},
    {"> RELATÓRIO DE O.S. POR PERÍODO E TÉCNICO", Filter::Technician, "RELATÓRIO DE O.S. POR PERÍODO E TÉCNICO: ", "R20"},
    {"> RELATÓRIO DE O.S. POR PERÍODO AGRUPADO POR TÉCNICO", Filter::GroupAttendant, "", "R20X1"},
    {"> RELATÓRIO DE O.S. POR PERÍODO E TIPO", Filter::CallType, "RELATÓRIO DE O.S. POR PERÍODO E TIPO: ", "R20"},
    {"> RELATÓRIO DE O.S. POR PERÍODO AGRUPADO POR TIPO", Filter::GroupCallType, "", "R20X2"},
};
const KindRow *find(const QString &title)
{
    for (const KindRow &k : Kinds)
        if (title == QString::fromUtf8(k.title)) return &k;
    // The pointers returned point into the static table and stay valid, so callers only have to
    // test for null.
    return nullptr;
}
} // namespace

std::optional<Kind> kind(const QString &title)
{
    const KindRow *k = find(title);
    if (!k) return std::nullopt;
    // person marks the filters for which stage demands a1, and position those for which it demands
    // a4. A new filter has to be added both here and in the checks of stage, or the form and the
    // report would disagree.
    const bool person = k->filter == Filter::Customer || k->filter == Filter::CustomerPosition || k->filter == Filter::Technician
        || k->filter == Filter::CallType;
    const bool position = k->filter == Filter::Position || k->filter == Filter::CustomerPosition;
    return Kind{title, person, position, QString::fromUtf8(k->templateName)};
}

Run stage(Db &db, const QString &title, const QString &dateChoice, const QDate &from, const QDate &to, const QString &a1,
          const QString &a4, const QString &companyName)
{
    ReportStagingTable rela(QStringLiteral("Rela4_Rela"), db);
    // Emptied before any check, so a refused run leaves no rows of an earlier report behind to be
    // printed.
    rela.clear();
    const KindRow *k = find(title);
    if (!k) return {};
    // A missing choice ends the run with a message and the name of the parameter that lacks a
    // value. When customer and position are both missing, the customer is reported first.
    switch (k->filter) {
    case Filter::Technician:
        if (a1.isEmpty()) return {QStringLiteral("Selecione o técnico antes."), QStringLiteral("A1")};
        break;
    case Filter::Position:
        if (a4.isEmpty()) return {QStringLiteral("Selecione a posição antes."), QStringLiteral("A4")};
        break;
    case Filter::CallType:
        if (a1.isEmpty()) return {QStringLiteral("Selecione o tipo antes."), QStringLiteral("A1")};
        break;
    case Filter::CustomerPosition:
        if (a1.isEmpty()) return {QStringLiteral("Selecione o cliente antes."), QStringLiteral("A1")};
        if (a4.isEmpty()) return {QStringLiteral("Selecione a posição antes."), QStringLiteral("A4")};
        break;
    case Filter::Customer:
        if (a1.isEmpty()) return {QStringLiteral("Selecione o cliente antes."), QStringLiteral("A1")};
        break;
    default:
        break;
    }
    QString dateColumn;
    if (dateChoice == QStringLiteral("PELA EMISSÃO")) dateColumn = QStringLiteral("O2");
    if (dateChoice == QLatin1String("PELO FECHAMENTO")) dateColumn = QStringLiteral("O12");
    // An unknown date choice gives a default Run without a message, just like an unknown title.
    if (dateColumn.isEmpty()) return {};

    const bool grouped = k->filter == Filter::GroupPosition || k->filter == Filter::GroupAttendant || k->filter == Filter::GroupCallType;
    Run run;
    // T15 and T17 come from the first closing line of each order, so an order with several lines
    // is still listed once, and one without any is listed with nulls. Sorting by length before
    // text puts 9 ahead of 10, which plain text order would not.
    RecordSet orders = db.query(QStringLiteral(
        "SELECT o.CODIGO, o.O1, o.O2, o.O10, o.O11, o.O13, o.O21, o.O23, o.T3, "
        "(SELECT l.T15 FROM OS2_OS2 l WHERE l.CODIGO = o.CODIGO ORDER BY l.rowid LIMIT 1) AS T15, "
        "(SELECT l.T17 FROM OS2_OS2 l WHERE l.CODIGO = o.CODIGO ORDER BY l.rowid LIMIT 1) AS T17 "
        "FROM OS_OS o WHERE o.%1 BETWEEN ? AND ? ORDER BY length(o.CODIGO), o.CODIGO").arg(dateColumn), {from, to});
    for (; !orders.eof(); orders.moveNext()) {
        auto t = [&orders](const char *name) { return orders.text(QLatin1String(name)); };
        // Equality here is exact, letter case included.
        const bool wanted = [&] {
            switch (k->filter) {
            case Filter::Customer: return t("O1") == a1;
            case Filter::CustomerPosition: return t("O1") == a1 && t("O21") == a4;
            case Filter::Position: return t("O21") == a4;
            case Filter::Technician: return t("T3") == a1;
            case Filter::CallType: return t("O11") == a1;
            // The report with no filter and the grouped ones take every order of the period.
            default: return true;
            }
        }();
        if (!wanted) continue;
        // The heading is stored in POSICAO, whatever it contains. For customer X and position
        // Aberta the fixed heading is followed by "Aberta  -  X"; in a grouped report the heading
        // changes with the order's own value.
        QString heading = QString::fromUtf8(k->heading);
        if (k->filter == Filter::Customer || k->filter == Filter::Technician || k->filter == Filter::CallType) heading += a1;
        if (k->filter == Filter::Position) heading += a4;
        if (k->filter == Filter::CustomerPosition) heading += a4 + QStringLiteral("  -  ") + a1;
        if (k->filter == Filter::GroupPosition) heading = t("O21");
        if (k->filter == Filter::GroupAttendant) heading = t("O10");
        if (k->filter == Filter::GroupCallType) heading = t("O11");
        Fields row{{QStringLiteral("CODIGO"), t("CODIGO")}, {QStringLiteral("DATA"), t("O2")}, {QStringLiteral("HORA"), t("O23")},
                   {QStringLiteral("CLIENTE"), t("O1")},    {QStringLiteral("TIPO"), t("O11")}, {QStringLiteral("EQUIPAMENTO"), t("O13")},
                   {QStringLiteral("POSICAO"), heading},    {QStringLiteral("EMPE"), companyName},
                   {QStringLiteral("DI"), Values::dateText(from)}, {QStringLiteral("DF"), Values::dateText(to)}};
        // An order that has no closing value leaves the column out, so it isn't shown as an amount
        // of zero.
        if (!orders.isNull(QStringLiteral("T15"))) row.append({QStringLiteral("T15"), orders.money(QStringLiteral("T15")).format()});
        if (!grouped) row.append({QStringLiteral("T17"), t("T17")});
        rela.add(row);
        ++run.rows;
    }
    return run;
}

} // namespace ServiceReports

namespace ServiceOrderEmail {

QString customerAddress(Db &db, const QString &customer)
{
    // Takes the oldest row when a name is registered twice, the same choice the status export
    // makes, so both use the same address.
    RecordSet row = db.query(QStringLiteral("SELECT A15 FROM Cada_CADA WHERE A1 = ? ORDER BY rowid LIMIT 1"), {customer});
    return row.isEmpty() ? QString() : row.text(0);
}

EmailDraft::Draft draft(const ServiceOrderClosingData &order, const QString &senderName, const QString &senderAddress,
                        const QString &recipient)
{
    // Unlike the helper of the same name in ClosingPrint, this one escapes the text for HTML, so a
    // "<" typed in a box can't break the layout.
    auto f = [&order](const char *name) { return EmailDraft::html(order.field(QLatin1String(name))); };
    EmailDraft::Draft d;
    d.key = QStringLiteral("OS") + order.number();
    d.senderName = senderName;
    d.senderAddress = senderAddress;
    d.recipients = recipient;
    d.subject = QStringLiteral("Ordem de Serviço nº; ") + order.number();
    // A reference into the draft: what the code below adds goes straight into the body that is
    // returned.
    QStringList &b = d.body;
    // Bit flags for the row marks around a cell: Before opens a table row and After closes it. A
    // cell with After alone continues a row opened earlier.
    enum Tags { None = 0, Before = 1, After = 2 };
    // Inserts label and value as they are, so text from the order must come through f, which has
    // already escaped it.
    auto cell = [&b](const QString &label, const QString &value, int tags) {
        if (tags & Before) b << QStringLiteral("<TR>");
        b << QStringLiteral("<TD><A CLASS=AY3>") << QStringLiteral("<FONT FACE=ARIAL SIZE=2><b>&nbsp") + label + value << QStringLiteral("</TD>");
        if (tags & After) b << QStringLiteral("</TR>");
    };
    const QString innerTable = QStringLiteral("<TABLE BORDER=0 CELLPADDING=0 CELLSPACING=0>");
    // The start of a framed box, shared by the equipment part and the work part below.
    const QStringList boxOpening{QStringLiteral("<TABLE BORDER=1 WIDTH=100% CELLPADDING=0 CELLSPACING=0 bordercolor=#000000 RULES=NONE>"),
                                 QStringLiteral("<TR>"), QStringLiteral("<TD>"),
                                 QStringLiteral("<TABLE BORDER=0 CELLPADDING=0 CELLSPACING=0 width=100%>"), QStringLiteral("<TR>"),
                                 QStringLiteral("</TR>"), QStringLiteral("</TD>")};

    // The sender's name is escaped here because it doesn't come through f; the draft's own
    // senderName field keeps the plain text.
    b << QStringLiteral("<TABLE BORDER=1 WIDTH=100% CELLPADDING=0 CELLSPACING=0 BORDERCOLOR = #000000 RULES=NONE>")
      << QStringLiteral("<td align=left>")
      << QStringLiteral("<FONT FACE=ARIAL SIZE=4><b><font color=#0000FF>&nbspOrdem de Serviço</font></b><BR>")
      << QStringLiteral("<FONT FACE=ARIAL SIZE=3><b>&nbsp") + EmailDraft::html(senderName) + QStringLiteral("<BR></b>")
      << QStringLiteral("</TD></TR></TABLE>");
    b << QStringLiteral("<TABLE BORDER=1 WIDTH=100% CELLPADDING=0 CELLSPACING=0 RULES=NONE BORDERCOLOR=#000000>") << QStringLiteral("<TR>")
      << QStringLiteral("<TD WIDTH=65%>") << QStringLiteral("<TABLE BORDER=0 WIDTH=100% CELLPADDING=0 CELLSPACING=0>")
      << QStringLiteral("</TD>") << QStringLiteral("</TR>") << QStringLiteral("<TR>") << QStringLiteral("<TD><A CLASS=AY3>")
      << QStringLiteral("<FONT FACE=ARIAL SIZE=1><b><font color=#0000FF>&nbspDados do Cliente</font></b>") << QStringLiteral("</TD>");
    // This is the day the draft is made, not the order's opening date.
    cell(QStringLiteral("Data:     "), Locale::shortDate(Clock::today()), Before | After);
    cell(QStringLiteral("Nome:     "), f("O1"), Before | After);
    cell(QStringLiteral("Telefone: "), f("O4"), Before | After);
    // The separators are fixed, so an empty district or city still leaves its dash in the line.
    cell(QStringLiteral("Endereço: "), f("O6") + QStringLiteral("  ") + f("O18") + QStringLiteral(" - ") + f("O19") + QStringLiteral(" - ") + f("O20"), After);
    cell(QStringLiteral("Contato: "), f("O3"), After);
    b << QStringLiteral("</TABLE>") << QStringLiteral("</TD>") << QStringLiteral("</TR>") << QStringLiteral("</TABLE>");
    b << QStringLiteral("<TABLE BORDER=1 WIDTH=100% BORDERCOLOR=#000000 CELLPADDING=1 CELLSPACING=0>") << QStringLiteral("</table>");
    b << boxOpening << innerTable << QStringLiteral("</TD>") << QStringLiteral("<TR>") << QStringLiteral("<TD><A CLASS=AY3>") << QStringLiteral("</TD>");
    cell(QStringLiteral("Tipo de Atendimento: "), f("O11"), Before | After);
    cell(QStringLiteral("Equipamento: "), f("O13"), After);
    cell(QStringLiteral("Nr. Série: "), f("O15"), After);
    cell(QStringLiteral("Marca: "), f("O14"), After);
    cell(QStringLiteral("Modelo: "), f("Text3"), After);
    cell(QStringLiteral("Acessórios: "), f("O22"), After);
    b << QStringLiteral("</TABLE>");
    b << boxOpening << innerTable;
    const ClosingLines &l = order.lines;
    cell(QStringLiteral("Problema Reclamado: "), f("O16"), None);
    // From here on the cells open a row without closing it; HTML ends a row by itself where the
    // next one starts.
    cell(QStringLiteral("Serviço (Realizado ou A realizar): "), f("T5"), Before);
    cell(QStringLiteral("Tempo de Mão de Obra: "), l.labourHours ? QString::number(*l.labourHours) : QString(), Before);
    cell(QStringLiteral("Condições de Pagamento: "), f("T18"), Before);
    cell(QStringLiteral("Técnico: "), f("T3"), Before);
    cell(QStringLiteral("Valor de Peças: "), l.partsTotal.format(), Before);
    cell(QStringLiteral("Valor de Mão de Obra: "), l.labourTotal.format(), Before);
    cell(QStringLiteral("Valor de Outros: "), l.adjustment.format(), Before);
    cell(QStringLiteral("Valor Total: "), l.total.format(), Before);
    b << QStringLiteral("<TR>") << QStringLiteral("<TD align=right WIDTH=35%>") << QStringLiteral("</TR>") << QStringLiteral("<TR>")
      << QStringLiteral("</TR>") << QStringLiteral("</TABLE>") << QStringLiteral("</TD>") << QStringLiteral("</TR>") << QStringLiteral("</TABLE>");
    // The target of the footer link can be changed through the Mail/ProductSite setting; the
    // address written here is the default.
    b << QStringLiteral("</font>") << QStringLiteral("<BR>")
      << QStringLiteral("<FONT FACE=ARIAL SIZE=1>Documento gerado pelo <a href=")
             + Settings::text(QStringLiteral("Mail/ProductSite"), QStringLiteral("http://www.vandrelo.com.br"))
             + QStringLiteral("> Software Vandrelo Empresarial</a><BR><BR>");
    return d;
}

} // namespace ServiceOrderEmail
