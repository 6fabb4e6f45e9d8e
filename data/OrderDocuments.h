#pragma once
// Documents kept in the order layouts: sales orders, purchase orders and
// proposals (TLPED/PEDIDO), quotes (TLORCA/ORCA) and consignments
// (TLPEDc/PEDIDOC). Each has one header row and one row per item line, the
// header fields repeated on every line. Amounts are Money, quantities and rates
// numbers, dates QDate; names and codes texts.
//
//   Transaction tx;
//   document.number = OrderDocuments::nextNumber(db, OrderDocuments::orders());
//   OrderDocuments::write(db, OrderDocuments::orders(), document);
//   tx.commit();
#include "data/Money.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class Db;

// The two tables of one kind of document.
struct DocumentTables {
    QString header;  // one row per document, key CODIGO
    QString lines;   // one row per item line, key Codigo repeated
};

// One item line.
struct DocumentLine {
    double quantity = 0;  // P1
    QString code;         // P2 ("KIT" for a bundle)
    QString description;  // P3 (">" in front on the components of a bundle)
    QString unit;         // P4
    Money price;          // P6 unit price
    Money total;          // P7 line total
    Money commission;     // P8 commission value
    double ipi = 0;       // IPI percentage
    QString serial;       // SERI (orders only)

    // A component of a bundle: it carries stock but no money.
    bool isComponent() const { return description.startsWith(QLatin1Char('>')); }
};
Q_DECLARE_METATYPE(DocumentLine)

// The columns of a document as values: a text, a Money amount, a number (a rate
// or a quantity) or a QDate; an empty value is an invalid QVariant.
struct Document {
    QString number;                  // CODIGO / Codigo
    QMap<QString, QVariant> header;  // header row columns but CODIGO: NOME, DATA, VALOR, TIPO...
    QMap<QString, QVariant> fields;  // header columns repeated on each line: A1, A3, A45, IP, COMBO2...
    QList<DocumentLine> lines;

    QVariant value(const QString &column) const { return fields.value(column.toUpper()); }
    // The field as text: an amount or a number with a decimal comma ("1250,5"),
    // a date "dd/mm/yyyy", "" when empty.
    QString field(const QString &column) const;
    // The field as an amount; zero when empty or not an amount.
    Money amount(const QString &column) const;
    void setField(const QString &column, const QVariant &value) { fields.insert(column.toUpper(), value); }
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
