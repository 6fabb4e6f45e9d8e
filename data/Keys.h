#pragma once
// Sequential text keys: next = numeric highest + 1, zero-padded to the table's
// width (wider only past it), drawn inside the inserting transaction.

#include <QString>

class Db;

namespace Keys {
// The next key of `column` in `table`. Must run inside a Transaction.
QString next(Db &db, const QString &table, const QString &column, int width);
// The next key as a screen shows it before the save: read without the writer lock,
// so opening a screen never waits for a workstation that is saving. It is only a
// proposal; the save claims it (below) or draws its own.
QString propose(Db &db, const QString &table, const QString &column, int width);
// A number shown before the save is a proposal: kept when no row has it yet,
// otherwise the next key is drawn. Must run inside a Transaction.
QString claim(Db &db, const QString &table, const QString &column, int width, const QString &proposed);
// What a screen says, before its success message, when the number it showed was
// taken meanwhile and the save stored under `number` instead.
inline QString numberChangedMessage(const QString &number)
{
    return QStringLiteral("Número alterado para %1.").arg(number);
}
// The keys of many rows added one after another in one Transaction (an import):
// one query for all. next() is the key Keys::next would draw now, given that the
// only rows added since are the ones told with taken(); the writer lock held by
// the transaction keeps every other workstation from adding meanwhile.
class Run {
public:
    Run(Db &db, const QString &table, const QString &column, int width);
    QString next() const;
    // A row was stored under `key`.
    void taken(const QString &key);

private:
    QString m_highest;  // the highest all-digit key, "" when none
    int m_width;
};
// Pads a number to `width` digits ("7", 4 -> "0007"; never cuts a longer one).
QString pad(qulonglong number, int width);
// Orders keys as the lists show them: by length, then text ("9999" < "10000").
bool lessThan(const QString &a, const QString &b);
} // namespace Keys
