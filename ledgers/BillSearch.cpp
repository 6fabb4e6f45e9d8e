/*
 * Builds the searches over the bills as condition, parameters and order, and turns them into a
 * listing or into totals. Both come from the same query object, so the totals cover exactly the
 * bills that the listing shows. The screen's captions are translated here into bill kinds,
 * statuses and column names, with an empty result for an unknown caption. Most functions only put
 * text together; the totals and the bulk deletion are the ones that reach the database.
 */
#include "ledgers/BillSearch.h"

#include "data/Db.h"

namespace BillSearch {
namespace {
// The control number as second key gives bills with equal values a fixed order.
QString ordered(const QString &column) { return Db::quote(column) + QStringLiteral(", \"CODIGO\""); }

// The bills a search reads: " FROM Contas_CADA", then its condition if it has one.
QString billsOf(const BillQuery &query)
{
    const QString from = QStringLiteral(" FROM Contas_CADA");
    return query.where.isEmpty() ? from : from + QStringLiteral(" WHERE ") + query.where;
}

// Ties a caption to the question asked before deleting and to the kind and status of the bills it
// stands for, so the question and the deletion can't drift apart.
struct BulkChoice {
    const char *choice;
    const char *question;
    QString kind;
    QString status;
};

const QList<BulkChoice> &bulkChoices()
{
    static const QList<BulkChoice> choices{
        {"CONTAS PAGAS", "Deseja apagar todas as contas pagas, dentro do período selecionado?", BillKind::Payable,
         BillStatus::Settled},
        {"CONTAS A PAGAR", "Deseja apagar todas as contas a pagar, dentro do período selecionado?", BillKind::Payable,
         BillStatus::Open},
        {"CONTAS RECEBIDAS", "Deseja apagar todas as contas recebidas, dentro do período selecionado?",
         BillKind::Receivable, BillStatus::Settled},
        {"CONTAS A RECEBER", "Deseja apagar todas as contas a receber, dentro do período selecionado?",
         BillKind::Receivable, BillStatus::Open}};
    return choices;
}

const BulkChoice *bulkChoice(const QString &choice)
{
    // The pointer leads into a static list that is never changed, so it stays valid after the
    // return. The caption must match exactly; nullptr means there is no such choice.
    for (const BulkChoice &c : bulkChoices())
        if (choice == QString::fromUtf8(c.choice)) return &c;
    return nullptr;
}
} // namespace

QDate earliest() { return QDate(1900, 1, 1); }
QDate latest() { return QDate(2999, 12, 30); }

QString kindOf(const QString &choice)
{
    // The caption gives the kind only; whether the bills are open or settled is decided by the
    // query chosen.
    if (choice == QLatin1String("CONTAS A PAGAR") || choice == QLatin1String("CONTAS PAGAS")) return BillKind::Payable;
    if (choice == QLatin1String("CONTAS A RECEBER") || choice == QLatin1String("CONTAS RECEBIDAS"))
        return BillKind::Receivable;
    return {};
}

QString orderColumn(const QString &entry)
{
    static const QList<QPair<QString, QString>> entries{
        {QStringLiteral("VENCIMENTO"), QStringLiteral("D3")}, {QStringLiteral("Nº DOC"), QStringLiteral("D4")},
        {QStringLiteral("VALOR"), QStringLiteral("D5")},      {QStringLiteral("TIPO"), QStringLiteral("D7")},
        {QStringLiteral("CLIENTE"), QStringLiteral("D9")},    {QStringLiteral("HISTÓRICO"), QStringLiteral("D6")}};
    for (const auto &[text, column] : entries)
        if (text == entry) return column;
    return {};
}

BillQuery openInPeriod(const QString &kind, const QDate &from, const QDate &to, const QString &column)
{
    // The parameters are bound by position, so their order must follow the question marks: from,
    // to, status, kind. Both days are included.
    return {QStringLiteral("\"D3\" BETWEEN ? AND ? AND \"BX\" = ? AND \"D1\" = ?"), {from, to, BillStatus::Open, kind},
            ordered(column)};
}

BillQuery openByDocument(const QString &document)
{
    // Neither kind nor period limits this search, so payables and receivables with the same
    // document number appear together.
    return {QStringLiteral("\"D4\" = ? AND \"BX\" = ?"), {document, BillStatus::Open}, ordered("D3")};
}

BillQuery openByCostCentre(const QString &costCentre, const QDate &from, const QDate &to)
{
    // Covers both kinds as well; the period applies to the due date.
    return {QStringLiteral("\"D8\" = ? AND \"D3\" BETWEEN ? AND ? AND \"BX\" = ?"), {costCentre, from, to, BillStatus::Open},
            ordered("D3")};
}

// With no condition, billsOf() leaves the WHERE out and every bill is read, open or settled.
BillQuery all() { return {{}, {}, ordered("D3")}; }

QString dateColumnOf(const QString &choice)
{
    if (choice == QLatin1String("PELO VENCIMENTO")) return QStringLiteral("D3");
    if (choice == QStringLiteral("PELA EMISSÃO")) return QStringLiteral("D2");
    if (choice == QStringLiteral("PELA OPERAÇÃO (PAG./REC.)")) return QStringLiteral("PG");
    return {};
}

BillQuery settledInPeriod(const QString &kind, const QString &dateColumn, const QDate &from, const QDate &to,
                          const QString &orderBy)
{
    // An unknown caption arrives here as an empty kind or column. The condition "0 = 1" is false
    // for every row, so the listing is empty and the totals are zero; an empty condition would
    // bring up all bills instead.
    if (kind.isEmpty() || dateColumn.isEmpty()) return {QStringLiteral("0 = 1"), {}, ordered("D3")};
    return {Db::quote(dateColumn) + QStringLiteral(" BETWEEN ? AND ? AND \"BX\" = ? AND \"D1\" = ?"),
            {from, to, BillStatus::Settled, kind}, ordered(orderBy)};
}

BillQuery settledOf(const QString &kind, const QString &counterpart, const QDate &from, const QDate &to)
{
    if (kind.isEmpty()) return {QStringLiteral("0 = 1"), {}, ordered("D3")};
    // The name must match to the letter, capitals included. The period is always that of the due
    // date, unlike settledInPeriod(), where the caller chooses the date.
    return {QStringLiteral("\"D9\" = ? COLLATE BINARY AND \"D3\" BETWEEN ? AND ? AND \"BX\" = ? AND \"D1\" = ?"),
            {counterpart, from, to, BillStatus::Settled, kind}, ordered("D3")};
}

Listing listing(const BillQuery &query, const QStringList &columns)
{
    QStringList quoted;
    // Each entry is quoted as a column name, so expressions such as a sum can't be passed here.
    for (const QString &c : columns) quoted << Db::quote(c);
    QString sql = QStringLiteral("SELECT ") + quoted.join(QStringLiteral(", ")) + billsOf(query);
    if (!query.orderBy.isEmpty()) sql += QStringLiteral(" ORDER BY ") + query.orderBy;
    // Nothing is run yet: the caller gets the SQL with its parameters and must bind them in this
    // order.
    return {sql, query.params};
}

BillTotals totals(Db &db, const BillQuery &query)
{
    // An aggregate without GROUP BY returns one row even when no bill matches, so the row is read
    // without an end test. TOTAL then gives 0.0, where SUM would give NULL.
    RecordSet rs = db.query(QStringLiteral("SELECT COUNT(*), TOTAL(\"D5\"), TOTAL(\"VP\")") + billsOf(query), query.params);
    BillTotals t;
    t.count = rs.value(0).toInt();
    t.amounts = Money::fromDouble(rs.value(1).toDouble());
    t.paid = Money::fromDouble(rs.value(2).toDouble());
    return t;
}

QString bulkDeleteQuestion(const QString &choice)
{
    const BulkChoice *c = bulkChoice(choice);
    // An empty question means the caption is unknown, the same case in which bulkDelete() deletes
    // nothing.
    return c ? QString::fromUtf8(c->question) : QString();
}

int bulkDelete(Db &db, const QString &choice, const QDate &from, const QDate &to)
{
    const BulkChoice *c = bulkChoice(choice);
    if (!c) return 0;
    Transaction tx(db);
    // The period is compared with the due date even for settled bills: "CONTAS PAGAS" for January
    // deletes settled payables due in January, whatever day they were paid. The statement names
    // only the bills' table, not the cash or bank lines.
    const int deleted = db.execute(QStringLiteral("DELETE FROM Contas_CADA WHERE \"D3\" BETWEEN ? AND ? AND "
                                                  "\"D1\" = ? AND \"BX\" = ?"),
                                   {from, to, c->kind, c->status});
    tx.commit();
    return deleted;
}
} // namespace BillSearch
