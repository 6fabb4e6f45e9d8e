/*
 * Turns a report title and an order option into a Branch, then copies the matching bills into the
 * staging table. branch() does not touch the database: it settles kind, status, date column,
 * heading and template, and stage() builds its query and its rows from that result. titles() and
 * branch() read the same title list, so the texts offered are the ones recognised. stage() empties
 * the table before it selects, so a run that finds no bills leaves it empty.
 */
#include "documents/BillReports.h"

#include "data/Bills.h"
#include "data/Db.h"
#include "data/ReportRun.h"

namespace BillReports {
namespace {
struct Title {
    QString text;
    QString kind;
    QString status;
};

// The form changes only the suffix; the four pairs of kind and status stay the same. The text is
// the key branch() compares, so two entries of one form must not share it.
QList<Title> titlesOf(Form form)
{
    const QString suffix = form == Form::List         ? QString()
                           : form == Form::CostCentre ? QStringLiteral(" POR PLANO DE CONTAS")
                                                      : QStringLiteral(" POR CLIENTE");
    return {{QStringLiteral("RELATÓRIO DE CONTAS A PAGAR") + suffix, BillKind::Payable, BillStatus::Open},
            {QStringLiteral("RELATÓRIO DE CONTAS PAGAS") + suffix, BillKind::Payable, BillStatus::Settled},
            {QStringLiteral("RELATÓRIO DE CONTAS A RECEBER") + suffix, BillKind::Receivable, BillStatus::Open},
            {QStringLiteral("RELATÓRIO DE CONTAS RECEBIDAS") + suffix, BillKind::Receivable, BillStatus::Settled}};
}

QString dateColumnOf(Order order)
{
    switch (order) {
    case Order::Due: return QStringLiteral("D3");
    case Order::Issue: return QStringLiteral("D2");
    // Operation and OperationKeepIssue both select by PG; on the list form they part in the
    // template and in whether D2 is overwritten.
    default: return QStringLiteral("PG");
    }
}

QString suffixOf(Order order)
{
    switch (order) {
    case Order::Due: return QStringLiteral(" - VENCIMENTO.");
    case Order::Issue: return QStringLiteral(" - EMISSÃO.");
    default: return QStringLiteral(" - OPERAÇÃO.");
    }
}
} // namespace

QStringList titles(Form form)
{
    QStringList list;
    for (const Title &t : titlesOf(form)) list.append(t.text);
    return list;
}

std::optional<Branch> branch(Form form, const QString &title, Order order)
{
    for (const Title &t : titlesOf(form)) {
        // The match is exact, so a title that belongs to another form finds no entry and ends in
        // nullopt.
        if (t.text != title) continue;
        const bool settled = t.status == BillStatus::Settled;
        Branch b;
        b.kind = t.kind;
        b.status = t.status;
        b.settledColumns = settled;
        switch (form) {
        case Form::List: {
            b.dateColumn = dateColumnOf(order);
            // The period may apply to D2 or PG, yet the list form reads its bills by D3 in every
            // order.
            b.scanOrder = QStringLiteral("D3");
            b.heading = title + suffixOf(order);
            const bool operation = order == Order::Operation || order == Order::OperationKeepIssue;
            // Besides refusing these orders for open bills, this return keeps the index into
            // open[] within its two entries: Operation is 2 and OperationKeepIssue is 3.
            if (operation && !settled) return std::nullopt;
            static const char *open[] = {"R6", "R66"};
            static const char *closed[] = {"R7", "R77", "R777", "R7X"};
            // The enum value is the index, so both arrays must follow the declaration order of
            // Order: a settled list by Issue takes closed[1], R77.
            b.templateName = QLatin1String(settled ? closed[int(order)] : open[int(order)]);
            b.settlementAsIssue = order == Order::Operation;
            return b;
        }
        case Form::CostCentre: {
            if (order == Order::OperationKeepIssue) return std::nullopt;
            b.dateColumn = dateColumnOf(order);
            b.scanOrder = b.dateColumn;
            b.heading = title + suffixOf(order);
            static const char *templates[] = {"R101", "R102"};
            // Due is taken apart first, so the subtraction cannot go below zero: Issue gives index
            // 0, R101, and Operation index 1, R102, for open and settled bills alike.
            b.templateName = order == Order::Due ? QLatin1String(settled ? "R11" : "R10")
                                                 : QLatin1String(templates[int(order) - 1]);
            // Settled bills already stage PG through settledColumns; this flag adds it for open
            // bills selected by that date.
            b.settlementDate = !settled && order == Order::Operation;
            return b;
        }
        // The order argument has no effect on this form.
        case Form::Name:
            b.dateColumn = QStringLiteral("D3");
            b.scanOrder = QStringLiteral("D3");
            b.heading = title;
            b.templateName = QLatin1String(settled ? "R13" : "R12");
            return b;
        }
    }
    return std::nullopt;
}

void clearStaging(Db &db) { ReportStagingTable(QLatin1String(Staging), db).clear(); }

int stage(Db &db, Form form, const Branch &b, const QDate &start, const QDate &end, const QString &match,
          const QString &tipo)
{
    ReportStagingTable staging(QLatin1String(Staging), db);
    staging.clear();
    const QString dateCol = Db::quote(b.dateColumn);
    // Both %1 take the same quoted column. The values in params fill the question marks by
    // position, so a condition added at the end needs its value appended last.
    QString where = QStringLiteral("%1 IS NOT NULL AND %1 BETWEEN ? AND ? AND \"D1\" = ? AND \"BX\" = ?").arg(dateCol);
    Params params{start, end, b.kind, b.status};
    // The form alone decides whether this condition is added; an empty match is still bound and
    // compared.
    if (form != Form::List) {
        where += QStringLiteral(" AND %1 = ? COLLATE BINARY")
                     .arg(form == Form::CostCentre ? QStringLiteral("\"D8\"") : QStringLiteral("\"D9\""));
        params.append(match);
    }
    // CODIGO breaks ties between bills of the same date, so their order does not vary between
    // runs.
    RecordSet rs = db.table(QLatin1String(Bills::Table), where, params,
                            Db::quote(b.scanOrder) + QStringLiteral(", \"CODIGO\""));
    const QString di = start.toString(QStringLiteral("dd/MM/yyyy"));
    const QString df = end.toString(QStringLiteral("dd/MM/yyyy"));
    int count = 0;
    for (; !rs.eof(); rs.moveNext(), ++count) {
        Fields row;
        for (int i = 2; i <= 10; ++i) {
            const QString col = QStringLiteral("D%1").arg(i);
            row.append({col, rs.text(col)});
        }
        // row[0] is D2 because the loop above starts at 2; a field inserted before it would make
        // this overwrite the wrong one.
        if (b.settlementAsIssue) row[0].second = rs.text(QStringLiteral("PG"));
        row.append({QStringLiteral("EMPRESA"), rs.text(QStringLiteral("NOME"))});
        row.append({QStringLiteral("RELA"), b.heading});
        row.append({QStringLiteral("DI"), di});
        row.append({QStringLiteral("DF"), df});
        if (b.settledColumns || b.settlementDate) row.append({QStringLiteral("PG"), rs.text(QStringLiteral("PG"))});
        if (b.settledColumns) {
            row.append({QStringLiteral("VP"), rs.text(QStringLiteral("VP"))});
            row.append({QStringLiteral("DVP"), rs.text(QStringLiteral("DVP"))});
        }
        if (form != Form::List) row.append({QStringLiteral("TIPO"), tipo});
        staging.add(row);
    }
    return count;
}
} // namespace BillReports
