#pragma once
// The agenda's three option lists (positions, groups, events): one option per row
// in the column AGE, always listed in AGE order. One button of the agenda both adds
// an option and, when the typed option is already listed, removes it.

#include <QString>
#include <QStringList>

class Db;

enum class AgendaList { Positions, Groups, Events };

namespace AgendaOptions {
QString table(AgendaList list);
QStringList options(Db &db, AgendaList list);
// True when the list holds the option (compared ignoring capitals and small letters).
bool contains(Db &db, AgendaList list, const QString &option);
// Adds the option unless it is listed; true when added.
bool add(Db &db, AgendaList list, const QString &option);
// Deletes every row holding the option; returns how many.
int removeAll(Db &db, AgendaList list, const QString &option);
} // namespace AgendaOptions
