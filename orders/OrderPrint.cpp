#include "orders/OrderPrint.h"

#include "core/CompanyRecord.h"
#include "core/Session.h"
#include "core/TaxNumbers.h"
#include "core/Texts.h"
#include "data/Db.h"
#include "data/Money.h"
#include "data/ReportRun.h"
#include "data/Values.h"
#include "quotes/LineGrid.h"

namespace {

const QString TwoBlanks = QStringLiteral("  ");

// "###.###.###-##" of a CPF typed with or without its punctuation.
QString cpfText(const QString &text)
{
    const QString digits = StripChars(QStringLiteral(".-/ "), text);
    return digits.size() == 11 ? FormatCpf(digits) : text;
}

} // namespace

CompanyHeaderFields CompanyHeaderFields::read(Db &db)
{
    CompanyHeaderFields h;
    const CompanyRecord company = CompanyRecord::read(db);
    if (!company.exists) return h;
    const Session &session = Session::current();
    h.Text1 = session.companyName;
    h.A4 = QStringLiteral("Tel: ") + session.companyPhone;
    h.A23 = session.companyDocument;
    h.A6 = company.FAX;
    h.A9 = company.END;
    h.A11 = company.BAIRRO;
    h.A12 = company.CIDADE;
    h.A13 = company.UF;
    h.A14 = company.cep;
    h.A15 = company.comp;
    h.IE = company.ie;
    return h;
}

namespace OrderPrint {

bool isSaved(Db &db, const QString &number)
{
    return OrderDocuments::headerExists(db, OrderDocuments::orders(), number);
}

void clearStaging(Db &db)
{
    ReportStagingTable(StagingTable, db).clear();
}

Fields companyColumns(const CompanyHeaderFields &c, HeaderLayout layout)
{
    if (layout == HeaderLayout::First)
        return {{QStringLiteral("NOME"), c.Text1},
                {QStringLiteral("END"), c.A4 + TwoBlanks + c.A6 + TwoBlanks + c.A15},
                {QStringLiteral("FONE"), c.A9 + TwoBlanks + c.A12 + TwoBlanks + c.A13},
                {QStringLiteral("CIDADE"), c.A23 + TwoBlanks + c.IE},
                {QStringLiteral("CNPJ"), c.A23}};
    QString city = c.A12 + TwoBlanks + c.A13;
    if (!c.A15.isEmpty()) city += QStringLiteral("      E-mail: ") + c.A15;
    return {{QStringLiteral("NOME"), c.Text1},
            {QStringLiteral("END"), c.A9 + TwoBlanks + c.A10 + TwoBlanks + c.A11},
            {QStringLiteral("FONE"), c.A4 + QStringLiteral(" ") + c.A6},
            {QStringLiteral("CIDADE"), city},
            {QStringLiteral("CNPJ"), c.A23}};
}

void stage(Db &db, const OrderPrintSource &order, const CompanyHeaderFields &company, const StagingStyle &style)
{
    Fields header{{QStringLiteral("Codigo"), order.number}};
    if (!order.supplier.isEmpty()) header.append({QStringLiteral("COMBO2"), QStringLiteral("FORNECEDOR: ") + order.supplier});
    header.append({QStringLiteral("A3"), Values::dateText(order.date)});
    header.append({QStringLiteral("A10"), order.kind == QLatin1String("ORD.COMPRA") ? QStringLiteral("FORNECEDOR:")
                                                                                    : QStringLiteral("CLIENTE:")});
    header.append({QStringLiteral("A24"), cpfText(order.box(QStringLiteral("A24")))});
    // The templates print the totals as the order form shows them.
    for (const char *name : {"A45", "A1", "A2", "A4", "A6", "A7", "A8", "A9", "A11", "A12", "A13", "A14", "A15", "A18",
                             "A19", "A22", "A23", "A25", "A36", "A37", "A38", "A39", "A41", "A42", "A43", "A44"})
        header.append({QString::fromLatin1(name), order.box(QString::fromLatin1(name))});
    if (style.withIpi) header.append({QStringLiteral("IP"), order.box(QStringLiteral("IP"))});
    header.append({QStringLiteral("PP"), order.title});
    header += companyColumns(company, style.layout);

    ReportStagingTable table(StagingTable, db);
    // The lines as the lines grid shows them.
    for (int i = 0; i < order.lines.size(); ++i) {
        const DocumentLine &line = order.lines[i];
        const QStringList shown = order.lineTexts.value(i);
        Fields row = header;
        row.append({QStringLiteral("P1"), shown.value(0)});
        row.append({QStringLiteral("P2"), line.code});
        row.append({QStringLiteral("P3"), style.serialInDescription ? line.description + TwoBlanks + line.serial
                                                                    : line.description});
        row.append({QStringLiteral("P4"), line.unit});
        row.append({QStringLiteral("P6"), shown.value(4)});
        row.append({QStringLiteral("P7"), shown.value(5)});
        if (style.withIpi) row.append({QStringLiteral("IPI"), shown.value(7)});
        table.add(row);
    }
}

RawPrinterText matrixText(const OrderPrintSource &order, const CompanyHeaderFields &company, const QDate &today)
{
    RawPrinterText out;
    const auto line = [&out](const QString &text) { out.condensed().text(text).endLine(); };
    const auto plain = [](const QString &text) { return RemoveAccents(text); };
    const auto box = [&order](const char *name) { return order.box(QString::fromLatin1(name)); };
    const QString dashes72 = QString(72, QLatin1Char('-')) + QStringLiteral(" ");
    const QString dashes73(73, QLatin1Char('-'));
    line(QStringLiteral(" "));
    line(dashes72);
    line(QStringLiteral(" ") + plain(order.title));
    line(QStringLiteral(" ") + plain(company.Text1));
    line(QStringLiteral(" ") + plain(company.A9) + TwoBlanks + company.A10 + TwoBlanks + company.A4);
    line(dashes72);
    line(QStringLiteral(" Nr......: ") + order.number + TwoBlanks + QStringLiteral("Data: ") + today.toString(QStringLiteral("dd/MM/yyyy")));
    line(QStringLiteral(" Cliente.: ") + plain(box("A1")) + QStringLiteral(" -  ") + plain(box("A2")));
    line(QStringLiteral(" Telefone: ") + plain(box("A4")));
    line(QStringLiteral(" Endereco: ") + plain(box("A9")));
    line(QStringLiteral(" Bairro..: ") + plain(box("A11")));
    line(QStringLiteral(" Cidade..: ") + plain(box("A12")) + QStringLiteral("   UF.: ") + box("A13") + TwoBlanks + box("A14"));
    line(QStringLiteral(" CNPJ....: ") + box("A23") + QStringLiteral("   I.E.: ") + box("A25"));
    line(dashes73);
    line(QStringLiteral(" QTDA  |CODIGO  |DESCRICAO                          VL.UNIT. | SUB TOTAL "));
    line(dashes73);
    for (int i = 0; i < order.lines.size(); ++i) {
        const DocumentLine &item = order.lines[i];
        out.condensed().text(order.lineTexts.value(i).value(0));
        out.tab(8).text(QStringLiteral(" ") + plain(item.code));
        out.tab(17).text(QStringLiteral(" ") + plain(item.description) + TwoBlanks + item.unit);
        out.tab(52).text(QStringLiteral(" ") + item.price.format());
        out.tab(62).text(QStringLiteral(" ") + item.total.format());
        out.endLine();
    }
    line(dashes73);
    line(QStringLiteral("                                            Total R$: ") + order.total.format());
    line(dashes73);
    line(QStringLiteral(" Prazo Entrega.: ") + plain(box("A19")) + TwoBlanks + QStringLiteral("Cond.Pgto:") + plain(box("A15")));
    line(QStringLiteral(" Transporte....: ") + plain(box("A37")) + TwoBlanks + QStringLiteral("Garantia: ") + plain(box("A38")));
    line(QStringLiteral(" Vendedor......: ") + plain(box("A18")));
    line(QStringLiteral(" Observacao....: ") + plain(box("A36")));
    line(dashes73);
    line(QStringLiteral(" "));
    line(QStringLiteral(" "));
    return out;
}

PrintedLines coupon(const OrderPrintSource &order, const CompanyHeaderFields &company, const QDateTime &now)
{
    QString separator = QStringLiteral("   ");
    for (int i = 0; i < 24; ++i) separator += i < 23 ? QStringLiteral("-  ") : QStringLiteral("-");
    const auto box = [&order](const char *name) { return order.box(QString::fromLatin1(name)); };
    PrintedLines out({80, 297}, {2, 2, 2, 2});
    out.setFont(QStringLiteral("Draft"), 9, true);
    out.line(QStringLiteral(" "));
    out.line(separator);
    out.line(TwoBlanks + company.Text1);
    out.line(TwoBlanks + company.A9 + TwoBlanks + company.A10 + TwoBlanks + company.A11);
    out.line(TwoBlanks + company.A4 + QStringLiteral(" ") + company.A6);
    out.line(TwoBlanks + company.A12 + TwoBlanks + company.A13);
    out.line(separator);
    out.line(QStringLiteral("   ") + order.title + QStringLiteral(" Nr.:") + order.number);
    out.line(separator);
    out.line(QStringLiteral("   Data: ") + now.date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("   Hora: ") +
             now.time().toString(QStringLiteral("HH:mm:ss")));
    out.line(QStringLiteral("   Cliente:  ") + box("A1"));
    out.line(QStringLiteral("   Telefone: ") + box("A4"));
    out.line(QStringLiteral("   Endereço: ") + box("A9"));
    out.line(QStringLiteral("   Cidade:   ") + box("A12") + TwoBlanks + box("A13"));
    out.line(separator);
    out.line(QStringLiteral("   Cód./Produto - Quant. Valor Unitário Sub.Total"));
    for (int i = 0; i < order.lines.size(); ++i) {
        const DocumentLine &item = order.lines[i];
        const auto cut = [](const QString &text) { return text.left(31); };
        out.line(TwoBlanks + cut(item.code) + TwoBlanks + cut(item.description));
        out.line(TwoBlanks + cut(order.lineTexts.value(i).value(0)) + QStringLiteral("  x  ") + QStringLiteral(" ") +
                 item.price.format() + QStringLiteral("  =  ") + (item.price * item.quantity).format());
    }
    out.line(separator);
    out.line(QStringLiteral("    Forma de Pagamento: ") + box("A15"));
    out.line(QStringLiteral("    Entrega: ") + box("A19"));
    out.line(QStringLiteral("    Vendedor: ") + box("A18"));
    out.line(separator);
    out.line(QStringLiteral("            Total produtos   ") + order.productsTotal.format());
    out.line(QStringLiteral("            Desconto         ") + order.discount.format());
    out.line(QStringLiteral("            Acrescimo        ") + order.surcharge.format());
    out.line(QStringLiteral("            Total            ") + order.total.format());
    out.line(separator);
    for (int i = 0; i < 5; ++i) out.line(QStringLiteral(" "));
    return out;
}

} // namespace OrderPrint
