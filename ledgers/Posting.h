#pragma once
// The posting of a document's total through the posting dialog: one open
// receivable made out to "OS " + the document number, or one cash credit with
// the plain number; and what has been posted for the document so far.

#include "data/Money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class Db;

namespace Posting {
inline const QString ToBills = QStringLiteral("LANÇAR EM CONTAS");
inline const QString ToCash = QStringLiteral("LANÇAR EM CAIXA");

struct Input {
    QString operation;    // ToBills or ToCash
    QString customer;     // D9
    QString document;     // D4, the plain document number
    Money amount;         // D5
    QDate due;            // D3: the receivable's due date, the cash line's date
    QString history;      // D6
    QString type;         // D7
    QString costCentre;   // D8
};

struct PostedRow {
    QString code;
    QDate date;
    QString module;  // "C.Receber" or "Caixa"
    Money amount;
};

// Writes the receivable or the cash credit; returns it as the list of postings
// shows it, nullopt when the operation is neither.
std::optional<PostedRow> post(Db &db, const Input &input);
// The open receivables of the customer made out to the document, then the cash
// lines of the document with this amount, each in code order.
QList<PostedRow> postedFor(Db &db, const QString &customer, const QString &document, Money amount);
} // namespace Posting
