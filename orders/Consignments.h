#pragma once
// What saving, deleting, searching and printing a consignment does to the stored
// records. Goods handed to a seller leave stock when the consignment is saved and
// come back when it is deleted; each action is one transaction.
#include "core/PickList.h"
#include "data/Money.h"
#include "data/OrderDocuments.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

class Db;

namespace Consignments {

// The positions offered on the screen, and the eight standing clause lines.
inline const PickListTable positions{QStringLiteral("CON1_A1")};
// The position list is edited by exact text: "aberta" is another option than
// "ABERTA". True when the text is listed exactly so.
bool positionListed(Db &db, const QString &text);
void addPosition(Db &db, const QString &text);
// Deletes every row holding exactly this text.
void removePosition(Db &db, const QString &text);
inline const QString clausesTable = QStringLiteral("CON2_A1");
inline const QString printStaging = QStringLiteral("IMPEDI_PEDIDO");
constexpr int ClauseCount = 8;

// The stored clause lines cc1..cc8 (empty texts when no row is stored).
QStringList clauses(Db &db);
// Replaces the clause lines (the single row is added when there is none).
void saveClauses(Db &db, const QStringList &lines);

// One line as typed in the entry boxes.
struct LineEntry {
    double quantity = 0;
    QString code, description, unit;
    Money price;
    double commissionPercent = 0;  // the product's commission %, 0 when none
    double ipi = 0;                // the product's IPI %, 0 when none
};
// The grid rows one entry adds: a product line; for the code "KIT" the bundle's
// row followed by one row per component (quantity multiplied by the whole sets,
// no money). Empty when the quantity is zero or the code or description blank.
// MoneyOverflow for a line total beyond Money::max().
QList<DocumentLine> linesFor(Db &db, const LineEntry &entry);

// The pieces a quantity counts: its whole part ("2,5" counts 2).
double piecesOf(double quantity);
// The pieces of the lines: the sum of the whole parts of their quantities.
double pieces(const QList<DocumentLine> &lines);
// The products total: the sum of the line totals.
Money productsTotal(const QList<DocumentLine> &lines);

enum class SaveCheck { Ok, NoName, AlreadySaved };
// `held` is the number the screen loaded or saved: a consignment stored under it
// is not saved again. Any other number shown is a proposal.
SaveCheck check(Db &db, const Document &document, const QString &held);
struct Saved {
    SaveCheck outcome = SaveCheck::Ok;  // Ok, or the refusal found inside the transaction
    QString number;
};
// Writes header and lines and takes each line's quantity out of stock (codes that
// name no product, such as "KIT", are passed over). Empty discount and surcharge
// boxes are stored as 0. One transaction, which repeats the check. The number
// shown is a proposal (ProposedNumber); drawn when empty. `pieces` is stored as
// the number of pieces. Throws ValueError for a date or amount that is not one.
Saved save(Db &db, Document &document, double pieces, const QString &held);
// Puts every line's quantity back into stock and deletes header and lines; false
// (nothing changed) when the consignment has no header.
bool remove(Db &db, const QString &number);

// One consignment of the search.
struct Listed {
    QDate date;
    QString number, seller, position;
    QString pieces;      // FORNE as stored
    Money value;
    QString settlement;  // TP: the settlement date as typed
};
struct Found {
    QList<Listed> rows;
    Money total;
};
// The consignments dated from `from` to `to` (both included) in date order,
// optionally only those of exactly this seller or position.
Found search(Db &db, const QDate &from, const QDate &to, const std::optional<QString> &seller = {},
             const std::optional<QString> &position = {});

// The shop's header as the print dialog holds it.
struct CompanyHeader {
    QString name, phone;  // phone already with "Tel: " in front
    QString document, fax, address, comp, district, city, uf, email;
};
// A consignment as its screen shows it, every value a text: the header boxes by
// name (A1, A3 as dd/mm/yyyy, A4 ... A36, the totals A39 and A41 to A45 as they
// are laid out) and the cells of each row of the lines grid.
struct Shown {
    QString number;
    QMap<QString, QString> boxes;
    QList<QStringList> lines;
};
// Empties the print staging and adds one row per line of the shown consignment,
// every value as the screen shows it.
void stage(Db &db, const Shown &shown, const QStringList &clauseLines, const QString &title,
           const CompanyHeader &company);

} // namespace Consignments
