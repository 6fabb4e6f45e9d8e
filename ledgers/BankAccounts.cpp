/*
 * Keeps the bank-account register: it opens accounts by password, stores them, deletes them and
 * works out the tax of a debit. Reading goes through one row reader and one list of text columns,
 * which saving uses too, so both sides cover the same columns. Passwords are compared in two
 * forms, hashed and plain, because rows not yet converted must still open. The conversion turns
 * the plain ones into hashes and moves the bank lines that were linked by password to the
 * account's code. Writes that touch several rows or tables run inside a Transaction and count only
 * once it is committed.
 */
#include "ledgers/BankAccounts.h"

#include "core/Permissions.h"
#include "data/Db.h"
#include "data/Keys.h"

namespace BankAccounts {
namespace {
const QString kTable = QStringLiteral("Bancos_BANCOS");

// The prefix is the sole sign of a hashed password; whatever lacks it is treated as plain text.
bool isHashed(const QString &stored) { return stored.startsWith(QLatin1String("$argon2")); }

bool opens(const QString &stored, const QString &password)
{
    // An account stored without a password can't be opened by any input, not even an empty one.
    if (stored.isEmpty()) return false;
    if (isHashed(stored)) return Permissions::passwordMatches(stored, password);
    return stored.compare(password, Qt::CaseInsensitive) == 0;
}

BankAccount fromRow(const RecordSet &rs)
{
    BankAccount a;
    a.code = rs.text(QStringLiteral("CODIGO"));
    for (const QString &column : textColumns()) a.texts.insert(column, rs.text(column));
    a.limit = rs.money(QStringLiteral("B7"));
    a.taxRate = rs.number(QStringLiteral("B21"));
    a.opened = rs.date(QStringLiteral("B20"));
    return a;
}

// Length comes before text so that codes of unequal width sort by number: "9999" stays before
// "10000", which plain text order would reverse.
const QString kOrder = QStringLiteral(" ORDER BY length(\"CODIGO\"), \"CODIGO\"");
} // namespace

const QStringList &textColumns()
{
    static const QStringList columns = [] {
        QStringList c;
        // Gives B3 to B19 without B7, 16 names in all. B7 is an amount and is read and written on
        // its own as money.
        for (int i = 3; i <= 19; ++i)
            if (i != 7) c << QStringLiteral("B%1").arg(i);
        return c;
    }();
    return columns;
}

QString nextCode(Db &db)
{
    return Keys::propose(db, kTable, QStringLiteral("CODIGO"), 4);
}

void convertPlainPasswords(Db &db)
{
    QList<QPair<QString, QString>> plain;  // code, password
    // Collected in code order, which later decides who gets a line when two accounts share a
    // password.
    for (RecordSet rs = db.query(QStringLiteral("SELECT \"CODIGO\", \"B2\" FROM Bancos_BANCOS") + kOrder); !rs.eof();
         rs.moveNext()) {
        const QString stored = rs.text(1);
        if (!stored.isEmpty() && !isHashed(stored)) plain.append({rs.text(0), stored});
    }
    // After a successful run no plain password is left, so running this again ends here without
    // opening a transaction.
    if (plain.isEmpty()) return;

    Transaction tx(db);
    // Every link is decided before any is changed, so a line already linked to a
    // code is never taken for another account's password.
    QList<QPair<QString, QString>> relinks;  // line, account code
    for (RecordSet rs = db.query(QStringLiteral("SELECT \"Codigo\", \"E1\" FROM Ban_BAN")); !rs.eof(); rs.moveNext()) {
        const QString link = rs.text(1);
        // The first match wins. Say account 0001 has the plain password "abc" and 0002 has "0001":
        // a line linked by "ABC" goes to 0001, and since nothing is written yet, that new link
        // can't be mistaken for the password of 0002.
        for (const auto &[code, password] : plain)
            if (link.compare(password, Qt::CaseInsensitive) == 0) {
                relinks.append({rs.text(0), code});
                break;
            }
    }
    for (const auto &[line, code] : relinks)
        db.execute(QStringLiteral("UPDATE Ban_BAN SET \"E1\" = ? WHERE \"Codigo\" = ?"), {code, line});
    for (const auto &[code, password] : plain)
        db.execute(QStringLiteral("UPDATE Bancos_BANCOS SET \"B2\" = ? WHERE \"CODIGO\" = ?"),
                   {Permissions::hashPassword(password), code});
    tx.commit();
}

std::optional<BankAccount> open(Db &db, const QString &password)
{
    if (password.isEmpty()) return std::nullopt;
    // A salted hash can't be looked up with a WHERE condition, so each account is tested in turn
    // until one opens.
    for (RecordSet rs = db.query(QStringLiteral("SELECT * FROM Bancos_BANCOS") + kOrder); !rs.eof(); rs.moveNext())
        if (opens(rs.text(QStringLiteral("B2")), password)) return fromRow(rs);
    return std::nullopt;
}

std::optional<BankAccount> find(Db &db, const QString &code)
{
    RecordSet rs = db.query(QStringLiteral("SELECT * FROM Bancos_BANCOS WHERE \"CODIGO\" = ?"), {code});
    if (rs.eof()) return std::nullopt;
    return fromRow(rs);
}

std::optional<Refusal> save(Db &db, const BankAccount &account, const QString &password)
{
    // The checks stop at the first missing field, before anything is hashed or written; the second
    // value names the field concerned.
    if (password.isEmpty()) return Refusal{QStringLiteral("O campo [Senha], não pode ficar em branco."), QStringLiteral("B2")};
    if (account.holder().isEmpty())
        return Refusal{QStringLiteral("O campo [Nome do Titular], não pode ficar em branco."), QStringLiteral("B3")};
    if (account.bank().isEmpty())
        return Refusal{QStringLiteral("O campo [Nome do Banco], não pode ficar em branco."), QStringLiteral("B6")};
    if (account.number().isEmpty())
        return Refusal{QStringLiteral("O campo [Número da Conta], não pode ficar em branco."), QStringLiteral("B4")};

    // The password is hashed on every save, so the caller must pass the typed password and not the
    // stored B2, which would be hashed a second time.
    Fields fields{{QStringLiteral("B2"), Permissions::hashPassword(password)}};
    for (const QString &column : textColumns()) fields.append({column, account.texts.value(column)});
    fields.append({QStringLiteral("B7"), QVariant::fromValue(account.limit)});
    fields.append({QStringLiteral("B20"), account.opened});
    fields.append({QStringLiteral("B21"), account.taxRate});

    Transaction tx(db);
    // Zero updated rows means the code is new. CODIGO is added just for the insert, as the update
    // already has it in its condition.
    if (db.update(kTable, fields, QStringLiteral("\"CODIGO\" = ?"), {account.code}) == 0) {
        fields.prepend({QStringLiteral("CODIGO"), account.code});
        db.insert(kTable, fields);
    }
    tx.commit();
    return std::nullopt;
}

bool remove(Db &db, const QString &code)
{
    Transaction tx(db);
    // Leaving here without a commit loses nothing, since no row matched. The lines are deleted
    // only once the account is known to exist.
    if (db.execute(QStringLiteral("DELETE FROM Bancos_BANCOS WHERE \"CODIGO\" = ?"), {code}) == 0) return false;
    db.execute(QStringLiteral("DELETE FROM Ban_BAN WHERE \"E1\" = ? COLLATE BINARY"), {code});
    tx.commit();
    return true;
}

// For example, 150.50 at a rate of 0.38 gives 0.5719, kept as 0.57.
Money taxOf(Money amount, double rate) { return amount.percent(rate).roundedToCents(); }
} // namespace BankAccounts
