#include "data/ServerMove.h"

#include "data/Db.h"
#include "data/DbServer.h"
#include "data/SharedSettings.h"
#include "platform/Clock.h"
#include "platform/ProgramFolder.h"

#include <QTextStream>

namespace ServerMove {
namespace {

// A value of the embedded database as the server's column holds it; NULL and
// `fits` false when it cannot (SQLite keeps any value in any column). An amount
// beyond what the program counts (an infinity among them) throws MoneyOverflow.
QVariant serverValue(const QVariant &value, Kind kind, bool &fits)
{
    fits = true;
    if (!value.isValid() || value.isNull()) return {};
    const bool number = value.typeId() == QMetaType::Double || value.typeId() == QMetaType::LongLong;
    switch (kind) {
    case Kind::Date: {
        if (value.typeId() == QMetaType::QDate) return value;
        if (const auto date = Values::parseDate(value.toString())) return *date;
        break;
    }
    case Kind::Amount:
    case Kind::Number: {
        std::optional<double> v;
        if (number) {
            v = value.toDouble();
        } else {
            bool ok = false;
            const double plain = value.toString().trimmed().toDouble(&ok);
            v = ok ? std::optional<double>(plain) : Values::parseNumber(value.toString());
        }
        if (!v) break;
        // Amounts to their four decimals, exactly; other numbers as they are.
        return kind == Kind::Amount ? QVariant::fromValue(Money::fromDouble(*v)) : QVariant(*v);
    }
    case Kind::Text:
        if (number) return value.toString();
        if (value.typeId() == QMetaType::QByteArray) return QString::fromUtf8(value.toByteArray());
        return value;
    }
    fits = false;
    return {};
}

// Refuses the move at an amount the server's column cannot be given: the shop
// corrects it on this computer first, so that no money figure is lost on the way.
[[noreturn]] void refuseAmount(const TableDef &table, const ColumnDef &column, const Cursor &row, const QVariant &value)
{
    const QString key = table.keyColumn.isEmpty() ? QString()
                                                  : QStringLiteral("%1 %2, ").arg(table.keyColumn, row.text(table.keyColumn));
    throw DbError(QStringLiteral("A tabela %1 tem, no registro de %2rowid %3, coluna %4, o valor %5, fora da faixa de "
                                 "valores em reais que o programa guarda. Corrija esse valor no banco deste computador "
                                 "(com Database/Server vazio em config.ini, o programa volta a abrir o dados.db) e "
                                 "repita a cópia.")
                      .arg(table.name, key, row.text(0), column.name, value.toString()));
}

} // namespace

Result copy(Db &from, Db &to)
{
    const Schema &schema = to.schema();
    Result result;
    Transaction tx(to);
    // A database that holds only what the program's start wrote by itself (its
    // tables, the seeded settings, the administrator of the first-run window) is
    // replaced; one where a user stored anything is refused.
    if (const QString table = StartRows::firstUserTable(to); !table.isEmpty())
        throw DbError(QStringLiteral("O %1 já tem dados (tabela %2). A cópia do dados.db só é feita para uma base vazia, "
                                     "ou que só tenha o que o programa grava ao ser aberto.")
                          .arg(to.path(), table));
    // The tables written here: emptied of the start's rows, or given the copied ones.
    QStringList written;
    for (const QString &table : StartRows::tables()) {
        to.execute(QStringLiteral("DELETE FROM %1").arg(Db::quote(table)));
        written << Db::quote(table);
    }
    for (const TableDef &t : schema.tables()) {
        if (t.scratch) continue;
        QStringList names;
        for (const ColumnDef &c : t.columns) names << Db::quote(c.name);
        qint64 count = 0;
        // The rows a database keeps of its own (the mark of this move, the stamp of its start) stay there.
        const bool shared = t.name == SharedSettings::table;
        Cursor rows = from.stream(QStringLiteral("SELECT rowid, %2 FROM %1 ORDER BY rowid").arg(Db::quote(t.name), names.join(QLatin1Char(','))));
        while (rows.next()) {
            if (shared && SharedSettings::isLocal(rows.text(QStringLiteral("Name")))) continue;
            Fields fields{{QStringLiteral("rowid"), rows.value(0)}};
            for (int i = 0; i < t.columns.size(); ++i) {
                bool fits = true;
                QVariant value;
                try {
                    value = serverValue(rows.value(i + 1), t.columns[i].kind, fits);
                } catch (const MoneyOverflow &) {
                    refuseAmount(t, t.columns[i], rows, rows.value(i + 1));
                }
                fields.append({t.columns[i].name, value});
                if (!fits)
                    result.unfit << QStringLiteral("%1.%2, rowid %3: \"%4\"")
                                        .arg(t.name, t.columns[i].name, rows.text(0), rows.value(i + 1).toString());
            }
            // The rows of a table reach the server as one stream, not one round trip each.
            to.insert(t.name, fields);
            ++count;
        }
        if (count == 0) continue;
        written << Db::quote(t.name);
        ++result.tables;
        result.rows += count;
        // Rows added later are numbered after the copied ones.
        to.scalar(QStringLiteral("SELECT setval(pg_get_serial_sequence(?, 'rowid'), (SELECT MAX(rowid) FROM %1))").arg(Db::quote(t.name)),
                  {Db::quote(t.name.toLower())});
    }
    // What the shop kept in this computer's config.ini (the key its company record
    // was enciphered with, the hashed passwords) when dados.db does not have it.
    SharedSettings::takeOver(to);
    tx.commit();
    // The server learns what the tables now hold, so the first screens are planned
    // well: these tables only (the user owns them; the server's own catalogs are its
    // administrator's, and ANALYZE of them would only fill its log with refusals).
    written.removeDuplicates();
    to.execute(QStringLiteral("ANALYZE ") + written.join(QStringLiteral(", ")));
    return result;
}

QString movedTo(Db &db) { return SharedSettings::local(db, SharedSettings::MovedToServerName); }

void forgetMove(Db &db) { SharedSettings::setLocal(db, SharedSettings::MovedToServerName, {}); }

int runCommand()
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    try {
        const DbServer server = DbServer::fromSettings();
        if (server.isEmpty()) {
            err << "Defina antes o servidor do banco de dados (Database/Server em config.ini, ou a janela "
                   "\"Servidor do banco de dados\").\n";
            return 1;
        }
        const QString file = ProgramFolder::find(QStringLiteral("dados.db"));
        if (file.isEmpty()) {
            err << QStringLiteral("Não há dados.db na pasta do programa (%1).\n").arg(ProgramFolder::path());
            return 1;
        }
        Db from(file);
        Db to(server);
        out << QStringLiteral("Copiando %1 para o %2...\n").arg(file, server.describe()) << Qt::flush;
        const Result result = copy(from, to);
        // A workstation that opens this dados.db again is told where its data went.
        SharedSettings::setLocal(from, SharedSettings::MovedToServerName,
                                 QStringLiteral("%1 em %2").arg(server.describe(), Clock::today().toString(QStringLiteral("dd/MM/yyyy"))));
        out << QStringLiteral("Cópia concluída: %1 registros de %2 tabelas.\n").arg(result.rows).arg(result.tables);
        if (!result.unfit.isEmpty()) {
            out << QStringLiteral("Valores que a coluna do servidor não aceita, gravados em branco (%1):\n").arg(result.unfit.size());
            for (const QString &line : result.unfit) out << QStringLiteral("  ") << line << '\n';
        }
        out << "O programa passa a usar o servidor; o dados.db fica como estava.\n";
        return 0;
    } catch (const DbError &e) {
        err << QStringLiteral("Nada foi copiado. %1\n").arg(e.message());
        return 1;
    }
}

} // namespace ServerMove
