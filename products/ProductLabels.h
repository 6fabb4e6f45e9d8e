#pragma once
// The product label queue (BARRA_BARRA): one row per label to print, kept until
// the user clears it; the label sheet margins (MARGEM_MARGEM); and the matrix
// printer line of three code-and-price pairs.

#include "data/Money.h"
#include "data/ReportRun.h"
#include "platform/RawPrinterText.h"

#include <QList>
#include <QString>

class Db;

namespace ProductLabels {
inline const QString Queue = QStringLiteral("BARRA_BARRA");

struct Queued {
    QString code;         // "*" + product code + "*" (Code 39 start and stop)
    QString description;
    Money price;
    qint64 label = 0;     // the stored label (its row)
    qint64 entry = 0;     // the list entry that queued it (0 when none was kept)
};
// The queued labels, by CONTA, then in the order they were queued.
QList<Queued> queued(Db &db);

// The number of copies a typed "NR.ETIQ." asks for: blank, "00" or not a number give 1.
int copies(const QString &typed);
// Queues `count` labels of one product as one list entry, the price as the label
// prints it ("12,50"). One transaction; returns the entry's number, which all its
// labels carry: drawn inside it and never given twice, also after the queue was
// emptied.
qint64 add(Db &db, const QString &code, const QString &description, Money price, const QString &company, int count);
// Takes the labels of one list entry off the queue.
void removeEntry(Db &db, qint64 entry);
// Takes one stored label (Queued::label of Queued::entry) off the queue.
void removeLabel(Db &db, qint64 label, qint64 entry);
// Empties this queue and the stock documents' second queue.
void clear(Db &db);

// The sheet margins M1 (top), M2 (left), M3 (right) as stored ("" each when none).
struct Margins {
    QString top, left, right;
};
Margins margins(Db &db);
// Stores one margin (column "M1", "M2" or "M3"); the row is added when missing.
void saveMargin(Db &db, const QString &column, const QString &value);
// The margins for a label template run, in twips; a margin that is not a whole
// number is left to the template.
ReportRun::Margins reportMargins(const Margins &stored);

// ESC SI, then three pairs of code and price at columns 7/38, 49/81 and 92/123,
// CR LF, and the spacer line ESC SI, blank, CR LF.
RawPrinterText threePairs(const QString &code, const QString &price);
} // namespace ProductLabels
