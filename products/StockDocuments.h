#pragma once
// Stock entry and exit documents (Movi_MOVI): one row per item line with the
// document header repeated on every line, all lines of a document sharing one
// ten-digit CODIGO. To the user a document is its supplier and number, a pair that
// is never stored twice. Saving moves the stock of every line, registers the
// products the registry lacks and keeps a supplier price quote per line; deleting
// gives the stock back.

#include "core/QueryModel.h"
#include "data/Money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class Db;

// One item line of a document.
struct StockLine {
    // nullopt: the line came from an NF-e item whose quantity or unit value is no
    // number; such a document is refused at the save.
    std::optional<double> quantity;
    QString code;         // product code
    QString description;
    std::optional<Money> unitCost;
    Money lineTotal;      // quantity × unit cost
    QString serial;       // the item's serial number, "NÃO"/"Não" when none
    QString ncm, cst, unit;  // filled by the NF-e import only
};

// The header boxes.
struct StockHeader {
    QString type;          // A1 "ENTRADA" / "SAÍDA"
    QString supplier;      // A2
    QString number;        // A3
    QDate date;            // A4
    Money discount;        // DD -> A12
    QString text13, text14;
    QString movementCode;  // A15
    Money pis, cofins;     // PP, CC
    Money freight, ipi, icms;  // V1, V2, V3
    Money total;           // TTLL
};

namespace StockDocuments {
inline const QString Entry = QStringLiteral("ENTRADA");
inline const QString Exit = QStringLiteral("SAÍDA");
inline const QString Table = QStringLiteral("Movi_MOVI");
constexpr int CodeWidth = 10;

// True when a document with exactly this supplier and number (capitals and small
// letters distinct) is stored.
bool exists(Db &db, const QString &supplier, const QString &number);

enum class SaveOutcome { Saved, Duplicate };
struct SaveResult {
    SaveOutcome outcome = SaveOutcome::Saved;
    QString code;  // the movement number drawn
};
// Saves the document in one transaction: its lines, the stock moves, the products
// registered and the price quotes. Throws ValueError (nothing written) for a line
// without a quantity or unit cost, DbError when the database refuses.
SaveResult save(Db &db, const StockHeader &header, const QList<StockLine> &lines);

// How the entry form writes amounts: a line's unit cost "###,##0.00", its total
// "###,###.00" and the running totals with cents. A line and a total keep the
// figure written, so the lines and the document total stored, and the total the
// instalments receive, are the ones on screen.
inline constexpr MoneyLayout CostLayout = MoneyLayout::Grouped;
inline constexpr MoneyLayout TotalLayout = MoneyLayout::NoLeadingZero;
// The line the form adds: the unit cost as written and quantity × the cost as
// typed, written.
StockLine typedLine(double quantity, const QString &code, const QString &description, Money unitCost,
                    const QString &serial);

// "TOTALIZAR >": products + freight + IPI + PIS + COFINS + ICMS - discount,
// written with cents.
Money totalise(const StockHeader &header, Money productsTotal);

// The typed cost differs from the registered one: the product of this code takes
// it as initial and final cost, and prices 1, 2 and 3 are recomputed from it with
// the margin E20 and the markups G1 and G2 (each when the product has one).
// False when no product has the code.
bool updateCost(Db &db, const QString &code, Money cost);

// The stored documents, one row per document (type, date, number, supplier,
// total, movement code), by type; only those of `movementCode` when given. The
// list is read a screen at a time.
Listing documents(const QString &movementCode = {});
constexpr int DocumentTotalColumn = 4;

// A reopened document's line amounts and products total come back as the form
// writes them.
struct Reopened {
    StockHeader header;     // from the last line read
    QString lastSerial;     // the serial of the last line
    QList<StockLine> lines; // no NCM, CST, unit
    Money productsTotal;
};
// The stored lines of a document (supplier and number as the database compares
// texts); nullopt when none is stored.
std::optional<Reopened> reopen(Db &db, const QString &supplier, const QString &number);

// A movement line of the history lists.
struct HistoryLine {
    qint64 rowId = 0;   // the stored line, so a deletion removes exactly this one
    QDate date;
    QString product;
    double quantity = 0;
    Money unitCost;
    QString number;
    Money value;        // quantity × unit cost
};
struct History {
    QList<HistoryLine> lines;
    double quantity = 0;
    Money total;
};
History bySupplier(Db &db, const QString &supplier);
// The lines of one product description; the "product" column holds the supplier.
History byProduct(Db &db, const QString &description);
History all(Db &db);

// Deletes one movement line and gives its stock back (an entry's quantity taken
// out, an exit's put back). Returns the line's movement type; nullopt when the line
// is no longer stored.
std::optional<QString> deleteLine(Db &db, qint64 rowId);
// Deletes every line of the document, gives the stock back and removes the
// document's queued labels. Returns how many lines were deleted.
int deleteDocument(Db &db, const QString &supplier, const QString &number);
// The label-queue key of a document: number, "-", the first 50 characters of the supplier.
QString labelKey(const QString &number, const QString &supplier);

// Sets the stock of every product to 0 (no movement is recorded).
void zeroAllStock(Db &db);

// The first stored line with this serial number: its document number and supplier.
std::optional<QPair<QString, QString>> findSerial(Db &db, const QString &serial);
// The product code of the first stored line with this serial number.
std::optional<QString> productWithSerial(Db &db, const QString &serial);

// The movement-code list (cm_A1), edited through PickList.
inline const QString MovementCodeTable = QStringLiteral("cm_A1");
} // namespace StockDocuments
