#pragma once
// A number a screen shows before the save is a proposal. The save keeps it while no
// other document has it, or when it is the document this screen loaded or saved
// itself; otherwise (another workstation stored under it meanwhile) the save draws
// the next number, stores under it, and the screen shows it and says so. Two
// screens that showed the same number therefore never overwrite each other.

#include <QString>

class Db;

namespace ProposedNumber {
// The number to store under, drawn inside the saving transaction. `held` is the
// number this screen loaded or saved ("" when none).
QString claim(Db &db, const QString &table, const QString &column, int width, const QString &shown,
              const QString &held);
// "Número alterado para 00043." when the save stored under another number than the one shown.
void tellIfChanged(const QString &shown, const QString &stored);
} // namespace ProposedNumber
