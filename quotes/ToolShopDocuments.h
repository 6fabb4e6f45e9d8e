#pragma once
// The documents of the tool-shop screen: header (OSFE_VENDA, key A1 of four
// digits, with the twelve free texts), product lines (VEN1_ven1) and operation
// lines (DD_DD, each carrying the company header, the twelve free texts and a copy
// of the document header, ready for printing), and the list of positions (osp1_A1).

#include "data/Money.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

class Db;

// A product line: code, quantity, description, unit value, total.
struct ToolShopProduct {
    QString code;
    double quantity = 0;
    QString description;
    Money unitValue, total;
};

// An operation line: D1..D6 as typed (quantity, description, operation, operator,
// start and end times) and its value D7.
struct ToolShopOperation {
    QStringList texts;
    Money value;
};

struct ToolShopDocument {
    QString number;
    QMap<QString, QString> header;  // the text boxes of headerColumns()
    QDate date;                     // A6
    Money total;                    // A21
    QStringList freeTexts;          // D8..D19
    QStringList company;            // X1..X3
    QList<ToolShopProduct> products;
    QList<ToolShopOperation> operations;
};

namespace ToolShopDocuments {
// The screen writes its amounts "###,##0.00"; a line, a value and the document
// total keep the figure written, so what is shown is what is stored and posted.
inline constexpr MoneyLayout Layout = MoneyLayout::Grouped;
// The product line the grid writes: the unit value and unit value × quantity
// (of the value as typed), each with cents.
ToolShopProduct productLine(const QString &code, double quantity, const QString &description, Money unitValue);
// The operation line the grid writes: its value with cents.
ToolShopOperation operationLine(const QStringList &texts, Money value);

// The header text boxes stored with a document, in order (the date A6 and the
// total A21 are stored beside them).
QStringList headerColumns();
QString nextNumber(Db &db);
// Header (when stored), lines and the total of the product lines, the amounts
// as the screen writes them.
struct Loaded {
    bool found = false;
    QMap<QString, QString> header;
    QDate date;
    QStringList freeTexts;
    QList<ToolShopProduct> products;
    QList<ToolShopOperation> operations;
    Money total;  // of the product lines
};
Loaded load(Db &db, const QString &number);
// Writes the header and replaces both kinds of lines (one transaction); returns the
// number stored under. The document of the number is replaced only when it is
// `held` (the one this screen loaded or saved); any other number shown is a
// proposal, kept only while no document has it, else the next number is drawn.
QString save(Db &db, const ToolShopDocument &document, const QString &held);
void remove(Db &db, const QString &number);

// One listed document: type, position, delivery, customer, number, total.
struct Listed {
    QString type, position, delivery, customer, number;
    Money total;
};
// The documents whose columns equal the given values (all when empty).
QList<Listed> list(Db &db, const QMap<QString, QString> &equal = {});

QStringList positions(Db &db);
bool positionExists(Db &db, const QString &text);
void addPosition(Db &db, const QString &text);
void removePosition(Db &db, const QString &text);
} // namespace ToolShopDocuments
