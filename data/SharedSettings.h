#pragma once
// Settings of the shop kept with its data, so that every workstation of a shop on
// a database server reads the same ones: the key of the company record's cipher,
// the hashed wipe password and the hashed cash-zeroing code. Each is taken over
// once from config.ini, where earlier versions kept it per program folder: by the
// first workstation that starts, or by the move of a shop's dados.db to the server
// (the computer whose data was written with it). Afterwards config.ini's value is
// not read any more.
//
// The same table keeps two rows of its own database only (never copied to another
// one): the stamp of what the program's start wrote by itself, and the mark of a
// dados.db whose data was moved to a server.

#include <QString>
#include <QStringList>
#include <functional>

class Db;

namespace SharedSettings {

inline const QString table = QStringLiteral("Shop_Settings");

struct Setting {
    const char *name;       // its row in the table
    const char *configKey;  // where config.ini kept it
};
inline constexpr Setting CompanyCipherKey{"CompanyCipherKey", "Company/CompanyCipherKey"};
inline constexpr Setting WipePassword{"WipePassword", "Company/WipePassword"};
inline constexpr Setting ZeroingCode{"ZeroingCode", "Cash/ZeroingCode"};

// The shop's value; when the database has none, config.ini's, taken over into the
// database. "" when neither has one.
QString value(Db &db, const Setting &setting);
// The shop's value; when there is none anywhere, the one `make` gives is stored
// and returned (of two workstations asking at once, both get the one stored first).
QString valueOr(Db &db, const Setting &setting, const std::function<QString()> &make);
// Stores the shop's value (an empty one removes it).
void set(Db &db, const Setting &setting, const QString &value);
// Takes every setting over from config.ini where the database has none.
void takeOver(Db &db);

// The rows of this database only: a value, "" when none; an empty value removes the row.
QString local(Db &db, const QString &name);
void setLocal(Db &db, const QString &name, const QString &value);
// True for the names of such rows (what a copy of the table leaves out).
bool isLocal(const QString &name);
inline const QString StartRowsName = QStringLiteral("StartRows");
inline const QString MovedToServerName = QStringLiteral("MovedToServer");

} // namespace SharedSettings

// What the program's start writes by itself into a database: the seeded settings
// rows, the administrator of the first-run window, the web-shop settings read from
// config.ini, the shared settings taken over. Each writer stamps the tables it
// fills when they held only such rows before, so that a database nobody has used
// yet can be told from one where a user stored something.
namespace StartRows {

// The tables the start fills by itself.
const QStringList &tables();
bool isStartTable(const QString &table);

// Around the writes of a start writer, inside its transaction: constructed before
// the first write, done() after the last one.
class Writing {
public:
    explicit Writing(Db &db);
    void done();

private:
    Db &m_db;
    bool m_untouched;
};

// The first table that holds a row the program's start did not write by itself
// (a row a user stored, or a start row changed since); "" when there is none.
QString firstUserTable(Db &db);

} // namespace StartRows
