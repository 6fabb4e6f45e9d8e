/*
 * Reads and writes payment-form rows as PaymentForm structs. Reading goes through fromRow() and
 * writing through fieldsOf(), so both must cover the same columns. save() first brings the counts
 * into their stored shape, then checks the form, and only then touches the table; remove() finds
 * its row and deletes it inside one transaction.
 */
#include "core/PaymentForms.h"

#include "core/Rows.h"

namespace PaymentForms {
namespace {
const QString kTable = QString::fromLatin1(Table);

// The braces fill the struct by position, so the order here must follow the order of declaration
// in PaymentForm.
PaymentForm fromRow(const RecordSet &rs)
{
    return {rs.text(QStringLiteral("k1")), rs.number(QStringLiteral("k2")), rs.number(QStringLiteral("k3")),
            rs.text(QStringLiteral("k4")), rs.text(QStringLiteral("k5")), rs.text(QStringLiteral("k6")),
            rs.text(QStringLiteral("k7")), rs.text(QStringLiteral("k8"))};
}

Fields fieldsOf(const PaymentForm &f)
{
    return {{QStringLiteral("k1"), f.k1}, {QStringLiteral("k2"), f.k2}, {QStringLiteral("k3"), f.k3},
            {QStringLiteral("k4"), f.k4}, {QStringLiteral("k5"), f.k5}, {QStringLiteral("k6"), f.k6},
            {QStringLiteral("k7"), f.k7}, {QStringLiteral("k8"), f.k8}};
}
} // namespace

QList<PaymentForm> all(Db &db)
{
    QList<PaymentForm> out;
    for (RecordSet rs = db.query(QStringLiteral("SELECT * FROM ") + Db::quote(kTable) + QStringLiteral(" ORDER BY k1"));
         !rs.eof(); rs.moveNext())
        out << fromRow(rs);
    return out;
}

std::optional<PaymentForm> find(Db &db, const QString &name)
{
    // When several rows answer to the name, the lowest rowid wins.
    const RecordSet rs = db.query(QStringLiteral("SELECT * FROM ") + Db::quote(kTable) +
                                      QStringLiteral(" WHERE k1=? ORDER BY rowid LIMIT 1"),
                                  {name});
    if (rs.eof()) return std::nullopt;
    return fromRow(rs);
}

QStringList costCentres(Db &db)
{
    QStringList out;
    for (RecordSet rs = db.query(QStringLiteral("SELECT A2 FROM GRUPO_A1 WHERE A2 IS NOT NULL GROUP BY A2 ORDER BY A2"));
         !rs.eof(); rs.moveNext())
        out << rs.text(0);
    return out;
}

QString threeDigits(const QString &count)
{
    const QString digits = count.trimmed();
    // A blank count stays empty instead of becoming "000", which lets save() tell a missing count
    // from zero.
    if (digits.isEmpty()) return digits;
    // Pads but never cuts: "7" gives "007", " 12 " gives "012", and "1234" stays as it is.
    return digits.rightJustified(3, QLatin1Char('0'));
}

std::optional<Refusal> save(Db &db, PaymentForm &form)
{
    // The form belongs to the caller, so it keeps the padded counts even when a check below
    // refuses it.
    form.k4 = threeDigits(form.k4);
    form.k5 = threeDigits(form.k5);
    if (form.k4.isEmpty())
        return Refusal{QStringLiteral("O campo [Número de parcelas], não pode ficar em branco."), QStringLiteral("K4")};
    if (form.k1.isEmpty())
        return Refusal{QStringLiteral("O campo [Nome], não pode ficar em branco."), QStringLiteral("K1")};

    // Cd is never written here: the fiscal code of an existing form survives.
    Rows::saveFirst(db, kTable, fieldsOf(form), QStringLiteral("k1=?"), {form.k1});
    return std::nullopt;
}

bool remove(Db &db, const QString &name)
{
    Transaction transaction(db);
    const QVariant row = Rows::first(db, kTable, QStringLiteral("k1=?"), {name});
    if (!row.isValid()) return false;
    Rows::remove(db, kTable, row);
    transaction.commit();
    return true;
}
} // namespace PaymentForms
