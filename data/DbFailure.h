#pragma once
// What the user is told when the database refuses: one sentence in Portuguese per
// cause, saying what to do (a full disk, a folder the program cannot write to, a
// damaged database, a database in use by another workstation). The engine's own
// text and the statement go to the error log of the program folder, never to the
// screen.

#include <QString>

namespace DbFailure {
// The sentence for an engine result code (extended codes allowed).
QString sentence(int code);
// The same cause on the database server (its disk, its permissions, not the program folder's).
QString serverSentence(int code);
// Writes the engine's text and the statement to the error log and throws the
// DbError the user sees (the sentence of `code`).
[[noreturn]] void raise(int code, const QString &detail);
// The same with a sentence of its own (the database server's causes).
[[noreturn]] void raise(int code, const QString &detail, const QString &sentence);
} // namespace DbFailure
