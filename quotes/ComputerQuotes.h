#pragma once
// The computer-configuration quote without its window: the totals from current
// product prices, the instalment plan, storing, loading, deleting and selling a
// quote (table KITORCA_KITORCA, one row per component line, header repeated), the
// search of stored quotes and the price of a line taken from the slot picker.

#include "data/Money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class Db;

// One component line: description, product code, price to the customer, base price
// and their difference.
struct ComputerQuoteLine {
    QString description, code;
    Money price, base, difference;
};

// The header fields of the screen.
struct ComputerQuoteHeader {
    QString number;      // NP
    double percent = 0;  // XX
    QString position;    // A10
    Money fixed;         // A46
    QString attendant;   // A18
    QDate date;          // A3
    QString customer;    // A1
    QString phone, fax, email, equipment;  // A4 A6 A11 A12
    QStringList observations;               // O1..O6
    Money credit, down;  // P1, P2
    QString plan;        // P3
    double coefficient = 0;  // P4
    Money instalment;    // P5
    QString shopName, shopPhone, shopAddress;              // E1..E3
    Money cash;          // A39
};

struct ComputerQuote {
    ComputerQuoteHeader header;
    QList<ComputerQuoteLine> lines;
};

namespace ComputerQuotes {

inline const QString table = QStringLiteral("KITORCA_KITORCA");

// How the screen writes its figures. Every figure it writes is the figure it keeps
// (Money::asShown), so what is shown is what is stored, printed and mailed.
// The cash total and the total before the last addition: "###,###.00".
inline constexpr MoneyLayout TotalLayout = MoneyLayout::NoLeadingZero;
// A line's price, base and difference: "###,##0.00".
inline constexpr MoneyLayout LineLayout = MoneyLayout::Grouped;

// The dollar rate as the screen shows it: the stored rate rounded to cents; nullopt when none is stored.
std::optional<Money> shownRate(Db &db);
// The next quote number: highest stored number plus one, five digits.
QString nextNumber(Db &db);

// An amount of a product kept in `currency`, in reais at the shown rate, rounded to
// cents. A currency other than dollars counts as reais.
Money inReais(Money amount, const QString &currency, const std::optional<Money> &rate);

struct Totals {
    Money cash;    // A39
    Money before;  // cu: the total before the last addition
};
// The cash total of the lines at current prices (cost prices, or sale prices when
// `salePrices`), plus the fixed amount and then the percentage; the total is
// written with cents after each of these steps.
Totals sum(Db &db, const QStringList &codes, bool salePrices, Money fixed, double percent);

struct PlanFigures {
    double coefficient = 0;  // P4, as stored
    Money instalment;        // P5
    Money credit;            // P1
};
// The instalments of the plan named `plan` for the cash total and down payment;
// nullopt when no plan has that name.
std::optional<PlanFigures> plan(Db &db, const QString &plan, Money cash, Money down);

// Stores one row per line in one transaction and returns the number stored under.
// The rows of the number are replaced only when it is `held` (the quote this screen
// loaded or saved); any other number shown is a proposal, kept only while no quote
// has it, else the next number is drawn.
QString save(Db &db, const ComputerQuote &quote, const QString &held);
// The stored quote of this number; nullopt when none. The cash total and the line
// amounts come back as the screen writes them, with cents.
std::optional<ComputerQuote> load(Db &db, const QString &number);
// Deletes the quote's rows in one transaction; how many rows it deleted.
int remove(Db &db, const QString &number);
bool stored(Db &db, const QString &number);
// Takes one unit of each line's product out of stock (one transaction); lines
// whose code is not a product change nothing.
void sell(Db &db, const QList<ComputerQuoteLine> &lines);

// One stored quote as the search lists it.
struct SearchRow {
    QString number, customer, equipment;
    QDate date;
    Money cash;
    QString position;
};
// Every stored quote in customer order; with `column` ("A6" customer or "A1"
// position) only those whose value equals `value` exactly.
QList<SearchRow> search(Db &db, const QString &column = {}, const QString &value = {});

// The line the picker appends for a listed price L. In cost mode the customer pays
// L plus the percentage, or else plus the fixed amount; in sale-price mode the
// base is the product's cost in reais (nullopt when the product is missing). The
// price is the one the line writes, with cents, and the difference is taken from it.
std::optional<ComputerQuoteLine> pickedLine(Db &db, const QString &code, const QString &description, Money listed,
                                            bool salePrices, double percent, Money fixed);
// The line of a price-base item: its dollar price at the shown rate, plus the
// percentage, written with cents.
ComputerQuoteLine priceBaseLine(const QString &code, const QString &description, Money reais, double percent);

} // namespace ComputerQuotes
