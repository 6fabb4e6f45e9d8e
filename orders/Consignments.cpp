/*
 * Turns typed entries into document lines, stores and deletes consignments with their stock
 * movements, and searches and stages them for printing. linesFor builds the rows that pieces and
 * productsTotal add up and that save writes. save and remove mirror each other: both call
 * moveStock inside their transaction, with opposite signs, and leave without a commit when their
 * check fails. stage stands apart: it works from the texts on the screen, not from the stored
 * document.
 */
#include "orders/Consignments.h"

#include "core/ProposedNumber.h"
#include "data/Db.h"
#include "data/Products.h"
#include "data/ReportRun.h"
#include "data/Values.h"
#include "orders/OrderEntry.h"
#include "quotes/Bundles.h"

#include <cmath>

namespace Consignments {

namespace {

const QString bundleCode = QStringLiteral("KIT");

QString clauseColumn(int n)
{
    // Numbering starts at 1, so the names run from cc1 to cc8; the lists that hold the clauses
    // start at 0.
    return QStringLiteral("cc") + QString::number(n);
}

// Gives each line's quantity to stock (`sign` 1) or takes it out (`sign` -1).
void moveStock(Db &db, const QList<DocumentLine> &lines, int sign)
{
    for (const DocumentLine &line : lines) {
        // Lines without a quantity or a code have nothing to move. For the rest the sign sets the
        // direction: a line of 3 passes -3 when saved and 3 when deleted.
        if (line.quantity == 0 || line.code.trimmed().isEmpty()) continue;
        Stock::move(db, line.code, sign * line.quantity);
    }
}

QString joined(std::initializer_list<QString> parts, const QString &separator)
{
    return QStringList(parts).join(separator);
}

} // namespace

bool positionListed(Db &db, const QString &text)
{
    // The query yields a value only when a row matches, so a valid result is itself the answer.
    // COLLATE BINARY keeps the comparison exact whatever collation the column has.
    return db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? COLLATE BINARY LIMIT 1")
                         .arg(Db::quote(positions.table), Db::quote(positions.column)),
                     {text})
        .isValid();
}

void addPosition(Db &db, const QString &text)
{
    db.insert(positions.table, {{positions.column, text}});
}

void removePosition(Db &db, const QString &text)
{
    // Compares the same way as positionListed, so a text reported as listed is the one deleted
    // here.
    db.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ? COLLATE BINARY")
                   .arg(Db::quote(positions.table), Db::quote(positions.column)),
               {text});
}

QStringList clauses(Db &db)
{
    QStringList lines;
    // Takes the first row by rowid, the same one saveClauses updates.
    RecordSet row = db.query(QStringLiteral("SELECT * FROM \"CON2_A1\" ORDER BY rowid LIMIT 1"));
    // The list has ClauseCount entries even when no row is stored, so callers can index it by
    // clause number less one.
    for (int n = 1; n <= ClauseCount; ++n) lines.append(row.isEmpty() ? QString() : row.text(clauseColumn(n)));
    return lines;
}

void saveClauses(Db &db, const QStringList &lines)
{
    Fields row;
    // A list shorter than ClauseCount blanks the remaining columns, because value() gives an empty
    // text past the end. Entries beyond the eighth are ignored.
    for (int n = 1; n <= ClauseCount; ++n) row.append({clauseColumn(n), lines.value(n - 1)});
    Transaction tx(db);
    // Looked up inside the transaction, so the choice between update and insert belongs to the
    // same unit as the write.
    const QVariant first = db.scalar(QStringLiteral("SELECT rowid FROM \"CON2_A1\" ORDER BY rowid LIMIT 1"));
    if (first.isValid())
        db.update(clausesTable, row, QStringLiteral("rowid = ?"), {first});
    else
        db.insert(clausesTable, row);
    tx.commit();
}

QList<DocumentLine> linesFor(Db &db, const LineEntry &entry)
{
    if (entry.quantity == 0 || entry.code.trimmed().isEmpty() || entry.description.trimmed().isEmpty()) return {};
    // Computed ahead of the bundle test, so the bound applies to a bundle's total as well as to a
    // product's.
    const Money lineTotal = OrderEntry::withinBound(entry.price * entry.quantity);
    // The code is compared exactly: "kit" or " KIT" is handled as an ordinary product. A product's
    // commission is a percentage of the line total, so 5% on 200,00 gives 10,00.
    if (entry.code != bundleCode)
        return {{entry.quantity, entry.code, entry.description, entry.unit, entry.price, lineTotal,
                 lineTotal.percent(entry.commissionPercent), entry.ipi, {}}};
    // Components go out in whole sets: 2,5 sets of a bundle carry the parts of 2.
    return Bundles::lines(db, entry.quantity, entry.description, entry.unit, entry.price, true);
}

double piecesOf(double quantity)
{
    // Cuts toward zero and does not round: 2,9 counts 2 and -2,9 counts -2.
    return std::trunc(quantity);
}

double pieces(const QList<DocumentLine> &lines)
{
    double sum = 0;
    // Each quantity is cut before it is added: lines of 2,5 and 1,5 count 3 pieces, not 4.
    for (const DocumentLine &line : lines) sum += piecesOf(line.quantity);
    return sum;
}

Money productsTotal(const QList<DocumentLine> &lines)
{
    Money sum;
    for (const DocumentLine &line : lines) sum += line.total;
    return sum;
}

SaveCheck check(Db &db, const Document &document, const QString &held)
{
    // The name is tested first, so a stored consignment whose A1 was blanked answers NoName and
    // not AlreadySaved.
    if (document.field(QStringLiteral("A1")).trimmed().isEmpty()) return SaveCheck::NoName;
    const QString number = document.number.trimmed();
    // All three conditions are needed. A number other than `held` passes even if it is already
    // stored, because save claims a number for it; a held number whose header was deleted passes
    // too.
    if (!number.isEmpty() && number == held
        && OrderDocuments::headerExists(db, OrderDocuments::consignments(), number))
        return SaveCheck::AlreadySaved;
    return SaveCheck::Ok;
}

Saved save(Db &db, Document &document, double pieceCount, const QString &held)
{
    // Runs before the check, so the caller's document keeps these zeros even when the save is
    // refused.
    for (const char *column : {"A41", "A42", "A43", "A44"})
        if (document.field(QLatin1String(column)).trimmed().isEmpty()) document.setField(QLatin1String(column), 0.0);
    const auto &tables = OrderDocuments::consignments();
    Transaction tx(db);
    Saved saved;
    saved.outcome = check(db, document, held);
    if (saved.outcome != SaveCheck::Ok) return saved;
    document.number = document.number.trimmed();
    // Both branches assign the number they get back, so the header, the lines and the number
    // returned to the caller agree even if it differs from the one shown.
    if (document.number.isEmpty())
        document.number = OrderDocuments::nextNumber(db, tables);
    else
        document.number = ProposedNumber::claim(db, tables.header, QStringLiteral("CODIGO"), OrderDocuments::NumberWidth,
                                                document.number, held);
    // Copies of a few boxes kept in the header so that search can filter and list without reading
    // the lines: NOME holds A1, TIPO holds A22, VALOR holds A45.
    document.header = {{QStringLiteral("NOME"), document.value(QStringLiteral("A1"))},
                       {QStringLiteral("DATA"), document.value(QStringLiteral("A3"))},
                       {QStringLiteral("VALOR"), document.value(QStringLiteral("A45"))},
                       {QStringLiteral("TIPO"), document.value(QStringLiteral("A22"))},
                       {QStringLiteral("TP"), document.value(QStringLiteral("A19"))},
                       {QStringLiteral("FORNE"), Values::numberText(pieceCount)}};
    // Document and stock are written before the one commit, so neither remains without the other.
    OrderDocuments::write(db, tables, document);
    moveStock(db, document.lines, -1);
    tx.commit();
    saved.number = document.number;
    return saved;
}

bool remove(Db &db, const QString &number)
{
    const auto &tables = OrderDocuments::consignments();
    Transaction tx(db);
    if (!OrderDocuments::headerExists(db, tables, number)) return false;
    // Must come before the delete, which takes the lines away. The quantities are those stored,
    // not those on a screen.
    if (const auto stored = OrderDocuments::read(db, tables, number)) moveStock(db, stored->lines, 1);
    OrderDocuments::remove(db, tables, number);
    tx.commit();
    return true;
}

Found search(Db &db, const QDate &from, const QDate &to, const std::optional<QString> &seller,
             const std::optional<QString> &position)
{
    // The placeholders are filled by position: each clause added below must append its parameter
    // in the same step.
    QString sql = QStringLiteral("SELECT * FROM \"TLPEDc_TLPED\" WHERE \"DATA\" >= ? AND \"DATA\" <= ?");
    Params params{from, to};
    // An absent seller drops the condition; a seller that is present but empty still filters, for
    // an empty name.
    if (seller) {
        sql += QStringLiteral(" AND \"NOME\" = ?");
        params.append(*seller);
    }
    if (position) {
        sql += QStringLiteral(" AND \"TIPO\" = ?");
        params.append(*position);
    }
    // rowid settles the order of consignments with the same date.
    sql += QStringLiteral(" ORDER BY \"DATA\", rowid");
    Found found;
    for (RecordSet rs = db.query(sql, params); !rs.eof(); rs.moveNext()) {
        const Money value = rs.money(QStringLiteral("VALOR"));
        found.rows.append({rs.date(QStringLiteral("DATA")), rs.text(QStringLiteral("CODIGO")), rs.text(QStringLiteral("NOME")),
                           rs.text(QStringLiteral("TIPO")), rs.text(QStringLiteral("FORNE")), value,
                           rs.text(QStringLiteral("TP"))});
        found.total += value;
    }
    return found;
}

void stage(Db &db, const Shown &shown, const QStringList &clauseLines, const QString &title,
           const CompanyHeader &company)
{
    ReportStagingTable staging(printStaging, db);
    Transaction tx(db);
    // Clearing and filling share the transaction, so the old rows go only when the new ones are
    // committed.
    staging.clear();
    QString city = joined({company.city, company.uf}, QStringLiteral("  "));
    if (!company.email.isEmpty()) city += QStringLiteral("      E-mail: ") + company.email;
    // The report reads flat rows, so these header values are repeated on each line's row. A
    // document without lines therefore stages no row at all, not even its header.
    Fields common{{QStringLiteral("Codigo"), shown.number},
                  {QStringLiteral("PP"), title},
                  {QStringLiteral("NOME"), company.name},
                  {QStringLiteral("END"), joined({company.address, company.comp, company.district}, QStringLiteral("  "))},
                  {QStringLiteral("FONE"), company.phone + QStringLiteral(" ") + company.fax},
                  {QStringLiteral("CIDADE"), city},
                  {QStringLiteral("CNPJ"), company.document}};
    for (const char *column : {"A1", "A3", "A4", "A6", "A9", "A11", "A12", "A13", "A24", "A25", "A22", "A19", "A36",
                               "A39", "A41", "A42", "A43", "A44", "A45"})
        common.append({QLatin1String(column), shown.boxes.value(QLatin1String(column))});
    for (int n = 1; n <= ClauseCount; ++n)
        common.append({QStringLiteral("CC") + QString::number(n), clauseLines.value(n - 1)});
    for (const QStringList &cells : shown.lines) {
        Fields row = common;
        // The six grid cells fill these columns in order, and P5 is skipped: cell 3 goes to P4 and
        // cell 4 to P6. A missing cell becomes an empty text.
        const char *columns[] = {"P1", "P2", "P3", "P4", "P6", "P7"};
        for (int c = 0; c < 6; ++c) row.append({QLatin1String(columns[c]), cells.value(c)});
        staging.add(row);
    }
    tx.commit();
}

} // namespace Consignments
