/*
 * Prices a configuration from product codes, works out its instalments and keeps it as one table
 * row per component line. The functions hold no state of their own, so the caller carries the
 * total from sum into plan and the finished figures into save. Dollar prices are converted at the
 * rate shownRate gives. save returns the number it used, which the caller passes as held the next
 * time. Storing a quote leaves the stock alone; sell is a separate step.
 */
#include "quotes/ComputerQuotes.h"

#include "data/Db.h"
#include "data/DollarRate.h"
#include "data/Keys.h"
#include "data/Products.h"
#include "data/Values.h"
#include "core/ProposedNumber.h"

#include <cmath>

namespace ComputerQuotes {

std::optional<Money> shownRate(Db &db)
{
    const auto rate = DollarRate::shown(db);
    if (!rate) return std::nullopt;
    return Money::fromDouble(*rate);
}

QString nextNumber(Db &db)
{
    return Keys::propose(db, table, QStringLiteral("CODIGO"), 5);
}

Money inReais(Money amount, const QString &currency, const std::optional<Money> &rate)
{
    // Without a rate a dollar amount counts as zero, so a total simply lacks it. At a rate of
    // 5.25, 10.00 dollars become 52.50.
    if (currency.compare(Products::Dollar, Qt::CaseInsensitive) == 0)
        return rate ? (amount * rate->toDouble()).roundedToCents() : Money();
    return amount.roundedToCents();
}

Totals sum(Db &db, const QStringList &codes, bool salePrices, Money fixed, double percent)
{
    const auto rate = shownRate(db);
    Totals totals;
    for (const QString &code : codes) {
        // The outside price base is asked only for codes that are not products; a code found in
        // neither adds nothing. A code listed twice is counted twice.
        if (const auto product = Products::byCode(db, code)) {
            const Money stored = product->amount(salePrices ? QStringLiteral("E22") : QStringLiteral("E19"));
            totals.cash = (totals.cash + inReais(stored, product->currency(), rate)).roundedToCents();
            continue;
        }
        // Items of the outside price base are priced in dollars.
        const RecordSet item = db.query(QStringLiteral("SELECT VV FROM BS_BS WHERE CODIGO = ? LIMIT 1"), {code});
        if (!item.isEmpty() && rate)
            totals.cash = (totals.cash + (item.money(QStringLiteral("VV")) * rate->toDouble()).roundedToCents())
                              .roundedToCents();
    }
    // The percentage is taken on a total that already holds the fixed amount. With 1000.00, fixed
    // 50.00 and 10 percent, cash goes to 1050.00 and then 1155.00, and before ends at 1050.00.
    // With neither addition, before keeps its default.
    if (!fixed.isZero()) {
        totals.before = totals.cash;
        totals.cash = totals.cash.plusShown(fixed, TotalLayout);
    }
    if (percent != 0) {
        totals.before = totals.cash;
        totals.cash = totals.cash.plusShown(totals.cash.percent(percent), TotalLayout);
    }
    return totals;
}

std::optional<PlanFigures> plan(Db &db, const QString &name, Money cash, Money down)
{
    if (name.isEmpty()) return std::nullopt;
    const RecordSet row = db.query(QStringLiteral("SELECT A2, A3 FROM CDPAR_CDPAR WHERE A1 = ? LIMIT 1"), {name});
    if (row.isEmpty()) return std::nullopt;
    PlanFigures figures;
    const double coefficient = row.number(QStringLiteral("A2"));
    figures.coefficient = coefficient;
    // A plan without a number of instalments is read as one instalment.
    const int count = std::max(1, int(std::lround(row.number(QStringLiteral("A3")))));
    const Money financed = cash - down;
    const Money instalment = (financed * coefficient).roundedToCents();
    // For 1000.00 in cash, 200.00 down, coefficient 0.1 and 12 instalments, each is 80.00 and
    // credit is 960.00, which leaves the down payment out. The test is on the rounded instalment,
    // so a coefficient too small to give a cent also takes the other branch: 4 instalments of
    // 200.00 and a credit of 1000.00.
    if (!instalment.isZero()) {
        figures.instalment = instalment;
        figures.credit = instalment * double(count);
    } else {
        // No interest: the instalments share the financed amount and the credit total is the cash total.
        figures.instalment = (financed / double(count)).roundedToCents();
        figures.credit = cash;
    }
    return figures;
}

QString save(Db &db, const ComputerQuote &quote, const QString &held)
{
    const ComputerQuoteHeader &h = quote.header;
    Transaction t(db);
    // The number is settled first because the delete and the inserts both use it. Clearing its
    // rows lets the new lines replace the old ones as a whole instead of adding to them.
    const QString number = ProposedNumber::claim(db, table, QStringLiteral("CODIGO"), 5, h.number, held);
    db.execute(QStringLiteral("DELETE FROM KITORCA_KITORCA WHERE CODIGO = ?"), {number});
    for (const ComputerQuoteLine &line : quote.lines) {
        const auto amount = [](Money value) { return QVariant::fromValue(value); };
        // The attendant is written to both A3 and A9; load reads it back from A9.
        Fields fields{{"CODIGO", number},   {"o7", h.percent},      {"A1", h.position},  {"A2", amount(h.fixed)},
                      {"A3", h.attendant},  {"A5", h.date},         {"A6", h.customer},  {"A7", h.phone},
                      {"A8", h.fax},        {"A9", h.attendant},    {"A10", h.email},    {"A11", h.equipment}};
        // value(i) gives an empty string past the end of the list, so fewer than six observations
        // are allowed; entries after the sixth are not stored.
        for (int i = 0; i < 6; ++i) fields.append({QStringLiteral("O%1").arg(i + 1), h.observations.value(i)});
        fields << Fields{{"P1", amount(h.credit)}, {"P2", amount(h.down)}, {"P3", h.plan},
                         {"E1", h.shopName},       {"E2", h.shopPhone},    {"E3", h.shopAddress},
                         {"P4", h.coefficient},    {"P5", amount(h.instalment)}, {"A39", amount(h.cash)},
                         {"D1", line.description}, {"D2", line.code},      {"v1", amount(line.price)},
                         {"v2", amount(line.base)}, {"v3", amount(line.difference)}};
        db.insert(table, fields);
    }
    t.commit();
    return number;
}

std::optional<ComputerQuote> load(Db &db, const QString &number)
{
    RecordSet rows = db.query(QStringLiteral("SELECT * FROM KITORCA_KITORCA WHERE CODIGO = ? ORDER BY rowid"), {number});
    if (rows.isEmpty()) return std::nullopt;
    ComputerQuote quote;
    ComputerQuoteHeader &h = quote.header;
    rows.moveFirst();
    auto t = [&](const char *column) { return rows.text(QLatin1String(column)); };
    h.number = t("CODIGO");
    h.percent = rows.number(QStringLiteral("o7"));
    h.position = t("A1");
    h.fixed = rows.money(QStringLiteral("A2"));
    h.date = rows.date(QStringLiteral("A5"));
    h.customer = t("A6");
    h.phone = t("A7");
    h.fax = t("A8");
    h.attendant = t("A9");
    h.email = t("A10");
    h.equipment = t("A11");
    for (int i = 1; i <= 6; ++i) h.observations << rows.text(QStringLiteral("O%1").arg(i));
    h.cash = rows.money(QStringLiteral("A39")).asShown(LineLayout);
    h.credit = rows.money(QStringLiteral("P1"));
    h.down = rows.money(QStringLiteral("P2"));
    h.plan = t("P3");
    h.coefficient = rows.number(QStringLiteral("P4"));
    h.instalment = rows.money(QStringLiteral("P5"));
    h.shopName = t("E1");
    h.shopPhone = t("E2");
    h.shopAddress = t("E3");
    auto shown = [&](const char *column) { return rows.money(QLatin1String(column)).asShown(LineLayout); };
    // Reading the header does not move the cursor, so the loop starts on that same first row and
    // takes its line too.
    for (; !rows.eof(); rows.moveNext()) quote.lines.append({t("D1"), t("D2"), shown("v1"), shown("v2"), shown("v3")});
    return quote;
}

int remove(Db &db, const QString &number)
{
    Transaction t(db);
    const int deleted = db.execute(QStringLiteral("DELETE FROM KITORCA_KITORCA WHERE CODIGO = ?"), {number});
    t.commit();
    return deleted;
}

bool stored(Db &db, const QString &number)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM KITORCA_KITORCA WHERE CODIGO = ? LIMIT 1"), {number}).isValid();
}

void sell(Db &db, const QList<ComputerQuoteLine> &lines)
{
    Transaction t(db);
    // Each entry takes one unit, so a component listed twice takes two, and a second call takes
    // them again.
    for (const ComputerQuoteLine &line : lines) Stock::move(db, line.code, -1);
    t.commit();
}

QList<SearchRow> search(Db &db, const QString &column, const QString &value)
{
    // DISTINCT folds the rows of a quote, which repeat the header, into one result.
    QString sql = QStringLiteral("SELECT DISTINCT CODIGO, A6, A11, A5, A39, A1 FROM KITORCA_KITORCA");
    Params params;
    // A column name cannot be a bound parameter and goes into the SQL text, so only these two are
    // accepted; another name drops the filter and lists everything.
    if (column == QLatin1String("A6") || column == QLatin1String("A1")) {
        // The search compares exactly: other capitals find nothing.
        sql += QStringLiteral(" WHERE %1 = ? COLLATE BINARY").arg(Db::quote(column));
        params << value;
    }
    sql += QStringLiteral(" ORDER BY A6");
    QList<SearchRow> result;
    for (RecordSet rows = db.query(sql, params); !rows.eof(); rows.moveNext())
        result.append({rows.text(QStringLiteral("CODIGO")), rows.text(QStringLiteral("A6")),
                       rows.text(QStringLiteral("A11")), rows.date(QStringLiteral("A5")),
                       rows.money(QStringLiteral("A39")), rows.text(QStringLiteral("A1"))});
    return result;
}

std::optional<ComputerQuoteLine> pickedLine(Db &db, const QString &code, const QString &description, Money listed,
                                            bool salePrices, double percent, Money fixed)
{
    if (!salePrices) {
        Money price = listed;
        // The percentage wins over the fixed amount: 200.00 listed with 10 percent and 30.00 fixed
        // gives 220.00 and a difference of 20.00.
        if (percent != 0) price = listed + listed.percent(percent);
        else if (!fixed.isZero()) price = listed + fixed;
        price = price.asShown(LineLayout);
        return ComputerQuoteLine{description, code, price, listed, price - listed};
    }
    const auto product = Products::byCode(db, code);
    if (!product) return std::nullopt;
    // Here percent and fixed play no part, and the difference is negative when the cost exceeds
    // the listed price.
    const Money cost = inReais(product->amount(QStringLiteral("E19")), product->currency(), shownRate(db));
    return ComputerQuoteLine{description, code, listed, cost, listed - cost};
}

ComputerQuoteLine priceBaseLine(const QString &code, const QString &description, Money reais, double percent)
{
    const Money price = (percent != 0 ? reais + reais.percent(percent) : reais).asShown(LineLayout);
    return {description, code, price, reais, price - reais};
}

} // namespace ComputerQuotes
