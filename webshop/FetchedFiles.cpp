/*
 * Lets callers read a fetched file only after its structure has matched a Layout. sales and
 * requests supply the Layouts; open finds the file, opens it and runs valid on it; read builds on
 * open, lends the database to a callback and turns its data errors into the layout's message.
 * number and cutColumns serve the code that reads the rows.
 */
#include "webshop/FetchedFiles.h"

#include "data/Db.h"
#include "data/Values.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"

#include <QSet>

namespace FetchedFiles {
const Layout &sales()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // good. The column list is a required minimum: valid ignores order, letter case and extra
    // columns.
    static const Layout layout{
        QStringLiteral("compra.Mdb"), QStringLiteral("compra"),
        QStringLiteral("SESSAO NOME DATA FRETE TOTAL TIPODOFRETE email codigo produto qtde valor").split(QLatin1Char(' ')),
        QStringLiteral("Arquivo de vendas do site (compra.Mdb) não encontrado. Clique em Verifica."),
        QStringLiteral("Arquivo de vendas do site (compra.Mdb) inválido.")};
    return layout;
}

const Layout &requests()
{
    static const Layout layout{
        QStringLiteral("osx.Mdb"), QStringLiteral("os"),
        QStringLiteral("a1 a2 a4 a5 a6 a7 email a10 a16 a17 a18 a19 a20 a21 a22 a23").split(QLatin1Char(' ')),
        QStringLiteral("Arquivo de ordens de serviço do site (osx.Mdb) não encontrado. Clique em Verifica."),
        QStringLiteral("Arquivo de ordens de serviço do site (osx.Mdb) inválido.")};
    return layout;
}

bool valid(Db &file, const Layout &layout)
{
    try {
        // quick_check answers a sound file with the single row "ok" and otherwise lists problems,
        // hence the test of both count and text.
        RecordSet check = file.query(QStringLiteral("PRAGMA quick_check"));
        if (check.count() != 1 || check.text(0) != QLatin1String("ok")) return false;
        int tables = 0;
        for (RecordSet rs = file.query(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master")); !rs.eof();
             rs.moveNext()) {
            const QString type = rs.text(0);
            const QString name = rs.text(1);
            if (type == QLatin1String("table")) {
                if (name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive)) continue;  // the engine's own
                // The stored SQL must begin with CREATE TABLE, which turns away a virtual table:
                // sqlite_master gives that the type "table" too.
                if (name.compare(layout.table, Qt::CaseInsensitive) != 0 ||
                    !rs.text(3).trimmed().startsWith(QLatin1String("CREATE TABLE"), Qt::CaseInsensitive))
                    return false;
                ++tables;
            } else if (type != QLatin1String("index") || rs.text(2).compare(layout.table, Qt::CaseInsensitive) != 0) {
                return false;  // a trigger, a view, or an index of something else
            }
        }
        if (tables != 1) return false;
        QSet<QString> have;
        for (RecordSet rs = file.query(QStringLiteral("PRAGMA table_info(%1)").arg(Db::quote(layout.table))); !rs.eof(); rs.moveNext())
            have.insert(rs.text(QStringLiteral("name")).toLower());
        for (const QString &column : layout.columns)
            if (!have.contains(column.toLower())) return false;
        return true;
    } catch (const DbError &) {
        return false;
    }
}

std::unique_ptr<Db> open(const Layout &layout)
{
    if (ProgramFolder::find(layout.fileName).isEmpty()) {
        Dialogs::show(layout.missingMessage);
        return nullptr;
    }
    // An exception while opening leaves file null, so a failed open and a failed check end in the
    // same message.
    std::unique_ptr<Db> file;
    try {
        file = Db::openExchange(layout.fileName, Db::Exchange::Fetched);
    } catch (const DbError &) {
    }
    if (!file || !valid(*file, layout)) {
        Dialogs::warn(layout.invalidMessage);
        return nullptr;
    }
    return file;
}

bool read(const Layout &layout, const std::function<void(Db &file)> &read)
{
    // The database lives only for this call, so the callback must not keep the reference. False
    // can also follow a partial read: what the callback stored before an exception is not undone
    // here.
    std::unique_ptr<Db> file = open(layout);
    if (!file) return false;
    try {
        read(*file);
    } catch (const DbError &) {
        Dialogs::warn(layout.invalidMessage);
        return false;
    } catch (const ValueError &) {
        Dialogs::warn(layout.invalidMessage);
        return false;
    }
    return true;
}

std::optional<double> number(const QString &text)
{
    QString t = text.trimmed();
    // "12.50" has a point and no comma, so it becomes "12,50"; "1.234,50" has both and goes to the
    // parser as it is.
    if (t.contains(QLatin1Char('.')) && !t.contains(QLatin1Char(','))) t.replace(QLatin1Char('.'), QLatin1Char(','));
    const std::optional<double> value = Values::parseNumber(t);
    if (!value) return 0.0;
    if (!Values::withinBound(*value)) return std::nullopt;
    return value;
}

QString cutColumns(const QStringList &columns)
{
    QStringList list;
    // The AS gives the cut text its column's own name, so rows can still be read by name.
    for (const QString &c : columns) list << QStringLiteral("substr(%1, 1, %2) AS %1").arg(Db::quote(c)).arg(maxText);
    return list.join(QStringLiteral(", "));
}
} // namespace FetchedFiles
