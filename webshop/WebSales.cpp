#include "webshop/WebSales.h"

#include "data/Db.h"
#include "webshop/FetchedFiles.h"

namespace WebSales {
namespace {
Target g_target;

QDate readDate(const QString &text)
{
    for (const char *format : {"dd/MM/yyyy", "yyyy-MM-dd", "d/M/yyyy", "dd/MM/yyyy HH:mm:ss"}) {
        const QDate d = QDate::fromString(text.left(QString::fromLatin1(format).size() + 2).trimmed(), QLatin1String(format));
        if (d.isValid()) return d;
    }
    return QDate::fromString(text.left(10), QStringLiteral("dd/MM/yyyy"));
}

Money amount(const QString &text)
{
    // The file's values may carry a decimal point or comma.
    QString t = text.trimmed();
    if (t.contains(QLatin1Char('.')) && !t.contains(QLatin1Char(','))) t.replace(QLatin1Char('.'), QLatin1Char(','));
    return Money::parse(t).value_or(Money());
}
} // namespace

Listing list(Db &compra, const QDate &from, const QDate &to)
{
    Listing result;
    // Texts of the fetched file are read cut short.
    RecordSet rs = compra.query(QStringLiteral("SELECT %1 FROM compra GROUP BY 1, 2, 3, 4, 5, 6, 7")
                                    .arg(FetchedFiles::cutColumns(QStringLiteral("SESSAO NOME DATA FRETE TOTAL TIPODOFRETE email")
                                                                      .split(QLatin1Char(' ')))));
    struct Sale { QDate date; Line line; Money total; };
    QList<Sale> sales;
    for (; !rs.eof(); rs.moveNext()) {
        if (rs.isNull(QStringLiteral("NOME"))) continue;
        const QDate date = readDate(rs.text(QStringLiteral("DATA")));
        if (!date.isValid() || date < from || date > to) continue;
        const Money total = amount(rs.text(QStringLiteral("TOTAL")));
        const Money freight = amount(rs.text(QStringLiteral("FRETE")));
        sales.append({date,
                      {date.toString(QStringLiteral("dd/MM/yyyy")), rs.text(QStringLiteral("NOME")),
                       rs.text(QStringLiteral("SESSAO")), total.format(), freight.format(),
                       rs.text(QStringLiteral("TIPODOFRETE")), rs.text(QStringLiteral("email"))},
                      total});
    }
    std::stable_sort(sales.begin(), sales.end(), [](const Sale &a, const Sale &b) { return a.date < b.date; });
    for (const Sale &s : sales) {
        result.lines.append(s.line);
        result.total += s.total;
    }
    return result;
}

Draft draft(Db &compra, const Line &sale)
{
    Draft d;
    d.key = sale.value(2).trimmed();
    d.customer = sale.value(1);
    d.date = sale.value(0);
    d.freight = sale.value(4);
    d.carrier = sale.value(5);
    d.email = sale.value(6);
    d.observations = QStringLiteral("Compra gerada pelo site");
    // The sale key is compared as a number.
    RecordSet rs = compra.query(QStringLiteral("SELECT %1 FROM compra WHERE CAST(SESSAO AS REAL) = ? ORDER BY rowid")
                                    .arg(FetchedFiles::cutColumns(QStringLiteral("codigo produto qtde valor").split(QLatin1Char(' ')))),
                                {sale.value(2).toDouble()});
    for (; !rs.eof(); rs.moveNext()) {
        const Money price = amount(rs.text(QStringLiteral("valor")));
        const double quantity = amount(rs.text(QStringLiteral("qtde"))).toDouble();
        const Money total = price * quantity;
        d.lines.append({rs.text(QStringLiteral("qtde")), rs.text(QStringLiteral("codigo")), rs.text(QStringLiteral("produto")),
                        QString(), price.format(), total.format(), QStringLiteral("0"), QStringLiteral("0")});
        d.productsTotal += total;
    }
    return d;
}

void setTarget(Target target) { g_target = std::move(target); }
const Target &target() { return g_target; }
} // namespace WebSales
