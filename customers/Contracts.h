#pragma once
// Service contracts (table CONTRA_CONTRA): one row per covered item with the
// contract header repeated on it. The contract number C2 is typed by the user and
// is the contract's key; a contract exists only through its rows, and a save
// rewrites all of them.
//
// Widget-free: the contract form and the contract search call it, tests drive it.

#include "data/Money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class Db;

namespace Contracts {

inline const QString table = QStringLiteral("CONTRA_CONTRA");
constexpr int ItemFieldCount = 18;

// The 18 item columns in the order of the form's boxes, captions and grid
// columns: G1..G15, C9 (the serial number), G16, G17.
const QStringList &itemColumns();

// The header of a contract. The due day and the number of instalments are kept
// as typed: they are stored as texts.
struct Header {
    QString customer;              // C1
    QString number;                // C2
    QDate start;                   // C3; invalid when blank
    QDate end;                     // C4; invalid when blank
    QString dueDay;                // C5
    std::optional<Money> monthly;  // C6; none when blank
    QString instalments;           // C7
    bool operator==(const Header &) const = default;
};

// One covered item: the texts of itemColumns(), in that order.
using Item = QStringList;

struct Contract {
    Header header;
    QList<Item> items;  // in the order they were saved
};


// The contract with this number (compared ignoring letter case): the header of
// its first row and every row as an item. nullopt when no row has the number.
std::optional<Contract> load(Db &db, const QString &number);

// Replaces every row of the header's number by one row per item, in one
// transaction. The caller has checked the required boxes. Throws DbError when the
// database refuses (nothing is written then).
void save(Db &db, const Header &header, const QList<Item> &items);

// Deletes every row of the contract; returns how many.
int remove(Db &db, const QString &number);

// ------------------------------------------------------------ the search list

// One list line per contract: the header values its rows share.
struct ListLine {
    QDate end;         // C4; invalid when blank
    QString number;    // C2
    QString dueDay;    // C5
    Money monthly;     // C6
    QString customer;  // C1
};

struct Listing {
    QList<ListLine> lines;  // in the order of the end date
    int count() const { return int(lines.size()); }
    // The sum of the monthly values as the list shows them (in whole cents).
    Money total() const;
};

// Every contract.
Listing listAll(Db &db);
// The contracts of the customer whose name is exactly `customer` (letter case included).
Listing listByCustomer(Db &db, const QString &customer);
// The contracts with an item whose serial number is exactly `serial`.
Listing listBySerial(Db &db, const QString &serial);

} // namespace Contracts
