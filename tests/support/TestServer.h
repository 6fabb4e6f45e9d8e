#pragma once
// The throwaway PostgreSQL server the second run of the suite uses (./test starts
// it and sets TOLVANE_TEST_SERVER to its connection, e.g. "host=/tmp/x user=tolvane").
// Each test gets its own database: a copy of one built per run with the program's
// schema, or an empty one for a schema of the test's own.

#include <QString>

namespace TestServer {
// True when the suite runs on the server.
bool active();
// A new database with the program's tables; its connection text.
QString newProgramDatabase();
// A new empty database; its connection text.
QString newEmptyDatabase();
// Drops a database made above (closing any connection left to it).
void drop(const QString &connection);
} // namespace TestServer
