/*
 * Builds the queries behind the cash grids and does the writes of the cash-book screens. Listings
 * are returned as SQL text with values to bind, not as rows, while totals are read from the
 * database at once. A manual entry needs refusal before enter, because enter checks nothing
 * itself; opening and closing build their own line. The wipes delete without asking, so any
 * confirmation or code check belongs before the call.
 */
#include "ledgers/CashViews.h"

#include "core/Permissions.h"
#include "data/Db.h"
#include "data/SharedSettings.h"
#include "platform/Clock.h"

namespace CashViews {
namespace {

// The lines matching `where`, with the columns of the cash grids.
Listing linesWhere(const QString &where, const QVariantList &params, const QString &orderBy)
{
    // Values in the condition are bound through params in the order of their question marks, but
    // orderBy goes into the SQL as it stands, so callers pass column names already quoted.
    QString sql = QStringLiteral("SELECT \"A1\", \"A2\", \"A3\", \"A4\", \"A5\", \"A6\", \"codigo\", \"PLANO\" FROM Caixa_CADA");
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    return {sql + QStringLiteral(" ORDER BY ") + orderBy, params};
}

// Writes a line dated today with the time of day as its document text, and returns the code
// CashBook::insert gave it. open and close differ only in kind and history.
QString timeLine(Db &db, const QString &kind, Money amount, const QString &history)
{
    CashLine line;
    line.date = Clock::today();
    line.kind = kind;
    line.document = Clock::now().time().toString(QStringLiteral("HH:mm:ss"));
    line.amount = amount;
    line.history = history;
    Transaction tx(db);
    const QString code = CashBook::insert(db, line);
    tx.commit();
    return code;
}

const QString kPeriod = QStringLiteral("\"A1\" BETWEEN ? AND ?");
// The chosen cost centre by name, capitals and small letters alike; "*", "?", "%"
// and "_" are plain characters of the name.
const QString kCentre = QStringLiteral(" AND \"PLANO\" = ?");
} // namespace

CashView ofDate(Db &db, const QDate &date)
{
    // The same date serves as both ends of the range, so the totals cover that one day.
    return {linesWhere(QStringLiteral("\"A1\" = ?"), {date}, QStringLiteral("\"codigo\"")), CashBook::totals(db, date, date)};
}

Listing allLines() { return linesWhere({}, {}, QStringLiteral("\"A1\", \"codigo\"")); }

CashView all(Db &db) { return {allLines(), CashBook::bookTotals(db)}; }

std::optional<QString> listedKind(const QString &typed)
{
    for (const QString &kind : {CashKind::Debit, CashKind::Credit})
        if (typed.compare(kind, Qt::CaseInsensitive) == 0) return kind;
    return std::nullopt;
}

// Checks the history before the operation and returns the first message that applies. On
// acceptance it changes the line itself, so enter must receive the same object: a typed "CRÉDITO"
// is stored as "Crédito".
std::optional<QString> refusal(CashLine &line)
{
    if (line.history.isEmpty()) return QStringLiteral("O campo [Histórico], não pode ficar em branco.");
    if (line.kind.isEmpty()) return QStringLiteral("O campo [Operação], não pode ficar em branco.");
    // Only the two operations of the list count in the totals: a line stored with
    // any other text would be left out of every balance.
    const std::optional<QString> kind = listedKind(line.kind);
    if (!kind) return QStringLiteral("O campo [Operação], deve ser Débito ou Crédito.");
    line.kind = *kind;
    return std::nullopt;
}

QString enter(Db &db, CashLine &line)
{
    Transaction tx(db);
    const QString code = CashBook::insert(db, line);
    tx.commit();
    return code;
}

QString open(Db &db, Money amount)
{
    return timeLine(db, CashKind::Credit, amount, QStringLiteral("Abertura de cx - saldo inicial."));
}

QString close(Db &db, Money amount)
{
    return timeLine(db, CashKind::Debit, amount, QStringLiteral("Fechamento de cx - retirada."));
}

QString orderColumn(const QString &entry)
{
    static const QList<QPair<QString, QString>> entries{
        {QStringLiteral("OPERAÇÃO"), QStringLiteral("A2")}, {QStringLiteral("Nº DOC"), QStringLiteral("A3")},
        {QStringLiteral("VALOR"), QStringLiteral("A5")},    {QStringLiteral("TIPO"), QStringLiteral("A4")},
        {QStringLiteral("PLANO"), QStringLiteral("PLANO")}, {QStringLiteral("HISTÓRICO"), QStringLiteral("A6")}};
    for (const auto &[text, column] : entries)
        if (text == entry) return column;
    return {};
}

Listing inPeriod(const QDate &from, const QDate &to, const QString &orderColumn)
{
    // A column name cannot be bound as a value, so it is quoted into the text; the code breaks
    // ties between equal values.
    return linesWhere(kPeriod, {from, to}, Db::quote(orderColumn) + QStringLiteral(", \"codigo\""));
}

Listing ofCostCentre(const QDate &from, const QDate &to, const QString &costCentre)
{
    return linesWhere(kPeriod + kCentre, {from, to, costCentre}, QStringLiteral("\"codigo\""));
}

CashTotals looseTotals(Db &db, const QDate &from, const QDate &to, const QString &costCentre)
{
    QString where = kPeriod;
    QVariantList params{from, to};
    if (!costCentre.isEmpty()) {
        where += kCentre;
        params << costCentre;
    }
    // Each call copies params and appends its pattern last, to match the final question mark. With
    // a cost centre the order is from, to, centre, "Débito%", and an operation such as "Débito
    // avulso" counts too. TOTAL gives 0 when no line matches.
    auto sum = [&](const QString &kind) {
        QVariantList p = params;
        p << kind + QLatin1Char('%');
        return Money::fromDouble(
            db.scalar(QStringLiteral("SELECT TOTAL(\"A5\") FROM Caixa_CADA WHERE ") + where + QStringLiteral(" AND \"A2\" LIKE ?"), p)
                .toDouble());
    };
    return {sum(CashKind::Debit), sum(CashKind::Credit)};
}

void setZeroingCode(Db &db, const QString &code)
{
    // Capitals are applied before hashing here and before comparing in zeroingCodeMatches, so
    // "abc1" and "ABC1" are the same code. An empty code is stored as an empty text, which makes
    // every later match fail.
    SharedSettings::set(db, SharedSettings::ZeroingCode, code.isEmpty() ? QString() : Permissions::hashPassword(code.toUpper()));
}

bool zeroingCodeMatches(Db &db, const QString &typed)
{
    const QString stored = SharedSettings::value(db, SharedSettings::ZeroingCode);
    if (stored.isEmpty() || typed.isEmpty()) return false;
    return Permissions::passwordMatches(stored, typed.toUpper());
}

void zero(Db &db) { CashBook::clear(db); }
void wipeBankLines(Db &db) { db.execute(QStringLiteral("DELETE FROM Ban_BAN")); }
void wipeBills(Db &db) { db.execute(QStringLiteral("DELETE FROM Contas_CADA")); }
} // namespace CashViews
