/*
 * Turns listed service contracts into receivables for one month. check() has to run first: it
 * turns down a missing month or an unusable due day, and bill() then computes the dates with the
 * same dueDate() and stores one row per contract. The month travels as a name, which both turn
 * into a number through monthNumber().
 */
#include "customers/ContractBilling.h"

#include "data/Db.h"
#include "data/Keys.h"

namespace ContractBilling {

namespace {
const QString billTable = QStringLiteral("Contas_CADA");
} // namespace

// The position carries the month number: monthNumber() returns the index plus one and bill() goes
// back with minus one, so the order must stay the calendar's.
const QStringList &monthNames()
{
    static const QStringList names{
        QStringLiteral("JANEIRO"), QStringLiteral("FEVEREIRO"), QStringLiteral("MARÇO"),    QStringLiteral("ABRIL"),
        QStringLiteral("MAIO"),    QStringLiteral("JUNHO"),     QStringLiteral("JULHO"),    QStringLiteral("AGOSTO"),
        QStringLiteral("SETEMBRO"), QStringLiteral("OUTUBRO"),  QStringLiteral("NOVEMBRO"), QStringLiteral("DEZEMBRO")};
    return names;
}

int monthNumber(const QString &name)
{
    const QString typed = name.trimmed();
    for (int i = 0; i < monthNames().size(); ++i)
        if (monthNames()[i].compare(typed, Qt::CaseInsensitive) == 0) return i + 1;
    return 0;
}

QDate dueDate(const QString &dueDay, int month, int year)
{
    bool ok = false;
    const int day = dueDay.trimmed().toInt(&ok);
    if (!ok || day < 1 || day > 31 || month < 1 || month > 12) return {};
    const QDate first(year, month, 1);
    // "31" in February 2023 takes the smaller of 31 and 28, and 27 days after the 1st is 28
    // February.
    return first.addDays(qMin(day, first.daysInMonth()) - 1);
}

Check check(const QList<Contracts::ListLine> &lines, const QString &monthName)
{
    const int month = monthNumber(monthName);
    // Tested before the lines: with month 0 every dueDate() is invalid, and the message would
    // blame a contract's due day.
    if (month == 0) return {QStringLiteral("Selecione o mês base antes."), true};
    for (const Contracts::ListLine &line : lines)
        if (!dueDate(line.dueDay, month, 2000).isValid())
            return {QStringLiteral("O dia de vencimento do contrato %1 não é válido (\"%2\"). Corrija o contrato "
                                   "antes de gerar as contas.")
                        .arg(line.number, line.dueDay)};
    return {};
}

QStringList bill(Db &db, const QList<Contracts::ListLine> &lines, const QString &monthName, const QDate &today)
{
    const int month = monthNumber(monthName);
    const QString year = QString::number(today.year());
    // The name is taken from the list, not from the argument, so "março" is stored as "MARÇO".
    const QString history = QStringLiteral("Manutenção mensal: ") + monthNames().value(month - 1) + QStringLiteral(" / ") + year;
    QStringList codes;
    Transaction transaction(db);
    for (const Contracts::ListLine &line : lines) {
        const QString code = Keys::next(db, billTable, QStringLiteral("CODIGO"), 6);
        // D5 is rounded as in Contracts::Listing::total(), so the bills add up to the total of the
        // same lines. CustomerHistory::bills() finds these rows by D9 and D3.
        db.insert(billTable, {{QStringLiteral("CODIGO"), code},
                              {QStringLiteral("D1"), QStringLiteral("Receber")},
                              {QStringLiteral("D2"), today},
                              {QStringLiteral("D3"), dueDate(line.dueDay, month, today.year())},
                              {QStringLiteral("D4"), line.number},
                              {QStringLiteral("D5"), QVariant::fromValue(line.monthly.roundedToCents())},
                              {QStringLiteral("D6"), history},
                              {QStringLiteral("D7"), QString()},
                              {QStringLiteral("D8"), QStringLiteral("Receita Contrato")},
                              {QStringLiteral("D9"), line.customer},
                              {QStringLiteral("D10"), QString()},
                              {QStringLiteral("NOME"), QString()},
                              {QStringLiteral("GRUPO"), QStringLiteral("ADM")},
                              {QStringLiteral("BX"), QStringLiteral("A")}});
        codes << code;
    }
    transaction.commit();
    return codes;
}

} // namespace ContractBilling
