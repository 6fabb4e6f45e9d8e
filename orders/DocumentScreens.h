#pragma once
// What the order and consignment screens share about the document they show.

#include <QString>

class QTableWidget;
struct DocumentTables;

namespace DocumentScreens {
// Lines stand on a document that is not stored: the number shown is not the one
// this screen loaded or saved (`held`), or that document has no stored header
// (reversed, deleted). A proposed number another workstation stored meanwhile
// does not make the lines on this screen saved.
bool holdsUnsaved(const QTableWidget *lines, const DocumentTables &tables, const QString &number,
                  const QString &held);
// "Altera" of the position: stores `position` on the stored document `number` and
// says how it went (a document not stored, a database that refuses the write).
void storePosition(const DocumentTables &tables, const QString &number, const QString &position);
// Esc: ends the program at once; with an unsaved document on the screen it asks
// first, and No keeps everything.
void quitAsking(bool unsaved);
} // namespace DocumentScreens
