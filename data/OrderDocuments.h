#pragma once
// Documents kept in the order layouts: sales orders, purchase orders and
// proposals (TLPED/PEDIDO), quotes (TLORCA/ORCA) and consignments
// (TLPEDc/PEDIDOC). Each has one header row and one row per item line, the
// header fields repeated on every line. Values are the texts of the entry boxes
// ("15/03/2025", "1.234,50"); typed columns convert them when written.
//
//   Transaction tx;
//   document.number = OrderDocuments::nextNumber(db, OrderDocuments::orders());
//   OrderDocuments::write(db, OrderDocuments::orders(), document);
//   tx.commit();
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

class Db;

// The two tables of one kind of document.
struct DocumentTables {
    QString header;  // one row per document, key CODIGO
    QString lines;   // one row per item line, key Codigo repeated
};

// One item line: the texts of the lines grid.
struct DocumentLine {
    QString quantity;     // P1
    QString code;         // P2 ("KIT" for a bundle)
    QString description;  // P3 (">" in front on the components of a bundle)
    QString unit;         // P4
    QString price;        // P6 unit price
    QString total;        // P7 line total
    QString commission;   // P8 commission value
    QString ipi;          // IPI percentage
    QString serial;       // SERI (orders only)
};

struct Document {
    QString number;                  // CODIGO / Codigo
    QMap<QString, QString> header;   // header row columns but CODIGO: NOME, DATA, VALOR, TIPO...
    QMap<QString, QString> fields;   // header columns repeated on each line: A1, A3, A45, IP, COMBO2...
    QList<DocumentLine> lines;

    QString field(const QString &column) const { return fields.value(column.toUpper()); }
    void setField(const QString &column, const QString &text) { fields.insert(column.toUpper(), text); }
};

namespace OrderDocuments {

const DocumentTables &orders();        // TLPED_TLPED, PEDIDO_PEDIDO
const DocumentTables &quotes();        // TLORCA_TLPED, ORCA_PEDIDO
const DocumentTables &consignments();  // TLPEDc_TLPED, PEDIDOC_PEDIDO
constexpr int NumberWidth = 5;

// The header columns repeated on every line, in the order they are written.
const QStringList &lineHeaderColumns();

// The next document number: highest CODIGO + 1, five digits ("00001" when empty).
// Must run inside a Transaction.
QString nextNumber(Db &db, const DocumentTables &tables);
// The same number, read outside a transaction to show it before the save.
QString proposeNumber(Db &db, const DocumentTables &tables);

bool headerExists(Db &db, const DocumentTables &tables, const QString &number);
// The document with its lines in stored order: the header row when present, the
// repeated fields from the first line. nullopt when neither header nor line exists.
std::optional<Document> read(Db &db, const DocumentTables &tables, const QString &number);

// Replaces the document's header and lines. Columns the tables do not declare
// are left out (quotes keep no serial numbers). Runs inside the caller's
// transaction when there is one, else in its own.
void write(Db &db, const DocumentTables &tables, const Document &document);
int removeLines(Db &db, const DocumentTables &tables, const QString &number);
// Deletes header and lines; false when there was neither.
bool remove(Db &db, const DocumentTables &tables, const QString &number);
// Writes a new position into the header's TIPO and every line's A22; false when
// the document has no header (nothing is changed).
bool setPosition(Db &db, const DocumentTables &tables, const QString &number, const QString &position);

} // namespace OrderDocuments
