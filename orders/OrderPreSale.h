#pragma once
// The pre-sale file that the outside fiscal program picks up from the ECF folder:
// one "PRE" header line and one "PIT" line per item of the order, and the seller
// list vendedor.txt beside it.
#include "data/OrderDocuments.h"

#include <QString>
#include <QStringList>

class Db;

namespace OrderPreSale {

struct Outcome {
    enum class Status { Written, NoSeller, NoNcm, Failed } status;
    QString detail;  // the file name written, or the description of the product without NCM
};

// The lines of the file for the order `number` (as shown), its products total and
// pieces count, the salesperson and the grid lines. Fails (NoNcm) at the first
// registered product without NCM.
Outcome buildLines(Db &db, const QString &number, Money productsTotal, double pieces, const QString &seller,
                   const QList<DocumentLine> &lines, QStringList *out);
// Builds and writes the file and the seller list. Each file is written under a
// temporary name and put in place at the end, so the fiscal program never sees
// half an order: when a file cannot be written (Failed) the earlier export stays.
// A "|" or a line break inside a field becomes a blank.
Outcome write(Db &db, const QString &number, Money productsTotal, double pieces, const QString &seller,
              const QList<DocumentLine> &lines);

} // namespace OrderPreSale
