#pragma once
// What the order and consignment screens share about the document they show.

#include <QString>

class QTableWidget;
struct DocumentTables;

namespace DocumentScreens {
// Lines stand on a document that has no stored header under `number`.
bool holdsUnsaved(const QTableWidget *lines, const DocumentTables &tables, const QString &number);
// Esc: ends the program at once; with an unsaved document on the screen it asks
// first, and No keeps everything.
void quitAsking(bool unsaved);
} // namespace DocumentScreens
