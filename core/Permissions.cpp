/*
 * Stores each user's rights as one row per permission name, with the user name and password hash
 * repeated on every row, and answers the login from those rows. Passwords pass through the same
 * folding to capitals in hashPassword() and passwordMatches(). save() and remove() replace or
 * delete the rows inside a transaction and compare administered() before and after; when the
 * change would take away the last administrator they return before the commit. The helpers
 * writeRows(), deleteRows() and renameUser() open no transaction and make no such comparison.
 */
#include "core/Permissions.h"

#include "data/Db.h"

#include <QHash>
#include <sodium.h>

namespace Permissions {
namespace {
const QString table = QStringLiteral("a5us_a1");

void ensureSodium()
{
    // sodium_init() gives 0 the first time, 1 when the library is already initialised and -1 on
    // failure, hence the test for >= 0. The static keeps the answer, so after a failure every
    // later call throws as well.
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw DbError(QStringLiteral("Não foi possível iniciar a biblioteca de senhas."));
}
} // namespace

const QStringList &names()
{
    // These texts go into A4 as written, and check() hands back the stored ones. Rewording an
    // entry therefore leaves existing rows under the old text until the user is saved again.
    // Separators get rows too, which keeps the stored rows in step with the list.
    static const QStringList list = {
        QStringLiteral("Cadastro de funcionários"),
        QStringLiteral("Cadastro de fornecedores"),
        QStringLiteral("Cadastro de clientes"),
        QStringLiteral("Cadastro de transportadoras"),
        QStringLiteral("Cadastro de produtos"),
        QStringLiteral("Cadastro de composição"),
        QStringLiteral("Cadastro de estoque"),
        separator,
        QStringLiteral("Venda balcão"),
        QStringLiteral("Venda balcão-estorno"),
        QStringLiteral("Venda balcão-movimento"),
        QStringLiteral("Orçamento simples"),
        QStringLiteral("Orçamento p/ computador"),
        QStringLiteral("Pedido de venda"),
        QStringLiteral("Pedido de venda - pesquisa todos"),
        QStringLiteral("Pedido apaga e estorno"),
        QStringLiteral("Consignação"),
        QStringLiteral("Nota fiscal"),
        separator,
        QStringLiteral("Contas a pagar e receber"),
        QStringLiteral("Caixa"),
        QStringLiteral("Caixa-Apaga"),
        QStringLiteral("Duplicata"),
        QStringLiteral("Bancos"),
        QStringLiteral("Recibo"),
        QStringLiteral("Nota Promissória"),
        QStringLiteral("Boleto bancário"),
        QStringLiteral("Recibo de salário"),
        QStringLiteral("Demonstrativo"),
        QStringLiteral("Fluxo de caixa"),
        QStringLiteral("Comissão"),
        separator,
        QStringLiteral("Abertura de Ordem de Serviço"),
        QStringLiteral("Fechamento de Ordem de Serviço"),
        QStringLiteral("Ordem de Serviço apaga"),
        QStringLiteral("Cadastro de Contratos"),
        QStringLiteral("Controle de Atendimento"),
        QStringLiteral("Cadastro de serviços"),
        QStringLiteral("Ordem de Serviço simples"),
        QStringLiteral("Controle de cartuchos"),
        QStringLiteral("Troca"),
        separator,
        QStringLiteral("Cadastro da empresa"),
        administration,
        QStringLiteral("Cadastro do dólar"),
        QStringLiteral("Manutenção na base"),
        QStringLiteral("Backup / Cópia de dados"),
        QStringLiteral("Cadastro de formas de pgtos."),
        separator,
        QStringLiteral("Agenda"),
        separator,
        QStringLiteral("Site"),
        separator,
    };
    return list;
}

QList<Row> allRows(const QString &flag)
{
    QList<Row> rows;
    for (const QString &name : names()) rows.append({name, flag});
    return rows;
}

QString hashPassword(const QString &password)
{
    ensureSodium();
    // Must stay the same folding as in passwordMatches(): "Abc1" and "aBC1" are both hashed as
    // "ABC1". Changing it on one side would shut out users with stored hashes.
    const QByteArray folded = password.toUpper().toUtf8();
    // The result is a zero-terminated ASCII string that carries its own random salt and cost
    // settings. Hashing one password twice gives two different strings, so hashes can't be
    // compared with ==; use passwordMatches().
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, folded.constData(), quint64(folded.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw DbError(QStringLiteral("Memória insuficiente para proteger a senha."));
    return QString::fromLatin1(hash);
}

bool passwordMatches(const QString &hash, const QString &password)
{
    ensureSodium();
    // A row without a hash matches no password, not even an empty one.
    if (hash.isEmpty() || password.isEmpty()) return false;
    const QByteArray stored = hash.toLatin1();
    const QByteArray folded = password.toUpper().toUtf8();
    return crypto_pwhash_str_verify(stored.constData(), folded.constData(), quint64(folded.size())) == 0;
}

namespace {
// An employee row whose status is "BLOQUEADO", in whatever letters it was typed.
const QString blockedStatus = QStringLiteral("upper(trim(\"X4\")) = 'BLOQUEADO'");
} // namespace

bool employeeBlocked(Db &db, const QString &name)
{
    // The query selects a constant, so a valid value means just that a matching row exists.
    return db.scalar(QStringLiteral("SELECT 1 FROM \"SALA_SALA\" WHERE \"X2\" = ? AND ") + blockedStatus
                         + QStringLiteral(" LIMIT 1"),
                     {name}).isValid();
}

LoginCheck check(Db &db, const QString &user, const QString &password)
{
    LoginCheck result;
    // Comes before any password work; the empty user in the result is what tells the caller that
    // the login failed.
    if (employeeBlocked(db, user)) return result;
    RecordSet rows = db.query(
        QStringLiteral("SELECT \"a1\", \"a2\", \"A4\", \"A5\" FROM \"a5us_a1\" WHERE \"a1\" = ? ORDER BY rowid"), {user});
    QHash<QString, bool> verified;  // one costly check per distinct hash
    for (; !rows.eof(); rows.moveNext()) {
        const QString hash = rows.text(QStringLiteral("a2"));
        auto it = verified.find(hash);
        // save() gives all rows of a user the same hash, so a full list of 53 rows costs one
        // verification instead of 53. Rows with differing hashes are still judged one by one.
        if (it == verified.end()) it = verified.insert(hash, passwordMatches(hash, password));
        if (!*it) continue;
        // Set for every matching row, whatever its flag, so a user with the right password and no
        // rights is still told apart from a failed login.
        result.user = rows.text(QStringLiteral("a1"));
        if (rows.text(QStringLiteral("A5")) == granted) result.granted.append(rows.text(QStringLiteral("A4")));
    }
    return result;
}

QList<Row> rowsOf(Db &db, const QString &user)
{
    QList<Row> result;
    RecordSet rows = db.query(
        QStringLiteral("SELECT \"A4\", \"A5\" FROM \"a5us_a1\" WHERE \"a1\" = ? ORDER BY rowid"), {user});
    for (; !rows.eof(); rows.moveNext()) result.append({rows.text(0), rows.text(1)});
    return result;
}

QStringList users(Db &db)
{
    QStringList result;
    RecordSet rows = db.query(QStringLiteral("SELECT \"a1\" FROM \"a5us_a1\" GROUP BY \"a1\" ORDER BY \"a1\""));
    for (; !rows.eof(); rows.moveNext()) result.append(rows.text(0));
    return result;
}

void writeRows(Db &db, const QString &user, const QString &hash, const QList<Row> &rows)
{
    for (const Row &row : rows)
        db.insert(table, {{QStringLiteral("a1"), user},
                          {QStringLiteral("a2"), hash},
                          {QStringLiteral("A4"), row.name},
                          {QStringLiteral("A5"), row.flag}});
}

int deleteRows(Db &db, const QString &user)
{
    return db.execute(QStringLiteral("DELETE FROM \"a5us_a1\" WHERE \"a1\" = ?"), {user});
}

// Blocking is looked up by name, so a rename can change the answer of administered(); the caller
// has to ask it within its own transaction.
void renameUser(Db &db, const QString &from, const QString &to)
{
    db.execute(QStringLiteral("UPDATE \"a5us_a1\" SET \"a1\" = ? WHERE \"a1\" = ?"), {to, from});
}

bool administered(Db &db)
{
    // A blocked employee cannot log in, so his rights open nothing.
    return db.scalar(QStringLiteral("SELECT 1 FROM \"a5us_a1\" AS u WHERE u.\"A4\" = ? COLLATE BINARY "
                                    "AND u.\"A5\" = ? COLLATE BINARY AND NOT EXISTS (SELECT 1 FROM \"SALA_SALA\" "
                                    "WHERE \"X2\" = u.\"a1\" AND ")
                         + blockedStatus + QStringLiteral(") LIMIT 1"),
                     {administration, granted}).isValid();
}

QString lastAdministratorMessage()
{
    return QStringLiteral("Operação não realizada: ninguém mais poderia abrir o Cadastro de permissões. "
                          "Mantenha ao menos um usuário não bloqueado com esse acesso.");
}

Outcome save(Db &db, const QString &user, const QString &password, const QList<Row> &rows)
{
    // The hash is worked out before the transaction: it takes a noticeable moment.
    QString hash = password.isEmpty() ? QString() : hashPassword(password);
    Transaction transaction(db);
    // Only a change from true to false is refused. While nobody holds the right yet, saves still
    // go through, so the first users can be entered.
    const bool wasAdministered = administered(db);
    if (hash.isEmpty()) {
        // Has to be read before deleteRows(), which removes the only copy of the hash.
        hash = db.scalar(QStringLiteral("SELECT \"a2\" FROM \"a5us_a1\" WHERE \"a1\" = ? AND \"a2\" <> '' "
                                        "ORDER BY rowid LIMIT 1"),
                         {user}).toString();
        if (hash.isEmpty()) return Outcome::PasswordMissing;
    }
    deleteRows(db, user);
    writeRows(db, user, hash, rows);
    // Asked inside the transaction, so it sees the rows just written; returning here skips the
    // commit.
    if (wasAdministered && !administered(db)) return Outcome::LastAdministrator;
    transaction.commit();
    return Outcome::Done;
}

Outcome remove(Db &db, const QString &user)
{
    Transaction transaction(db);
    const bool wasAdministered = administered(db);
    deleteRows(db, user);
    if (wasAdministered && !administered(db)) return Outcome::LastAdministrator;
    transaction.commit();
    return Outcome::Done;
}
} // namespace Permissions
