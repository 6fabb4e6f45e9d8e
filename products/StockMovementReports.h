#pragma once
// The stock-movement reports: the movement lines of a period (or the document
// shown on the stock-document form) copied into the print staging table
// IMPEOS2_IMPEOS2, or, for the general list by supplier, printed straight from
// the movement table.
//
// Widget-free: the report menu IMPEMOVI calls it and tests drive it directly.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class Db;

// What the reports read of the stock-document form that opens them: its boxes
// by their current text and the item lines of its grid (quantity, product code,
// description, unit cost as shown, line total).
struct StockDocumentShown {
    QString A1;   // movement type
    QString A2;   // supplier
    QString A3;   // document number
    QString A4;   // date
    QString A7;   // product description
    QString A13, A14;
    QList<QStringList> lines;
};

namespace StockMovementReports {

inline const QString stagingTable = QStringLiteral("IMPEOS2_IMPEOS2");
inline const QString individual = QStringLiteral("MOVIMENTO INDIVIDUAL");
inline const QString bySupplier = QStringLiteral("MOVIMENTO POR FORNECEDOR");
inline const QString bySupplierLive = QStringLiteral("MOVIMENTO POR FORNECEDOR-GERAL");
inline const QString byProduct = QStringLiteral("MOVIMENTO POR PRODUTO");
inline const QString byDate = QStringLiteral("MOVIMENTO GERAL POR DATA");
inline const QString summary = QStringLiteral("MOVIMENTO RESUMIDO GERAL POR DATA");

// The six kinds, in the order the list offers them.
QStringList kinds();
// The template of a kind; "" for a text that is no kind.
QString templateOf(const QString &kind);
// The title a staged kind writes into TIPO ("MOVIMENTAÇÃO GERAL"); "" for the others.
QString titleOf(const QString &kind);

// The box of the stock-document form a kind needs and finds empty (A3, A2 or A7)
// and the message to show; nullopt when the kind can print.
struct Missing {
    QString box;
    QString message;
};
std::optional<Missing> missingBox(const QString &kind, const StockDocumentShown &shown);

// Empties the staging table and fills it for a staged kind and the period (both
// days included). Throws DbError.
void stage(Db &db, const QString &kind, const StockDocumentShown &shown, const QDate &from, const QDate &to);

} // namespace StockMovementReports
