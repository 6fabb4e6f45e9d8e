/*
 * Gathers the day's summary by running one COUNT query per notice and pairing each result with its
 * Portuguese caption. Five of the counts depend on the given day; the stock count compares two
 * columns and ignores it. A count of zero still gives an entry, so the list has the same length
 * and order each time.
 */
#include "customers/DailyNotices.h"

#include "data/Db.h"

namespace DailyNotices {
namespace {
int countOf(Db &db, const QString &sql, const Params &params = {}) { return db.scalar(sql, params).toInt(); }
} // namespace

QList<Notice> of(Db &db, const QDate &day)
{
    // A birthday matches on day and month alone; a customer without a birth date never does.
    const int birthdays = countOf(db, QStringLiteral("SELECT COUNT(*) FROM \"Cada_CADA\" "
                                                     "WHERE strftime('%d/%m', \"A34\") = ?"),
                                  {day.toString(QStringLiteral("dd/MM"))});
    const int appointments = countOf(db, QStringLiteral("SELECT COUNT(*) FROM \"AGENDA_AGENDA\" WHERE \"A1\" = ?"), {day});
    // Payables and receivables share this text and differ only in the second parameter, so a
    // change to what counts as open reaches both.
    const QString openBills = QStringLiteral("SELECT COUNT(*) FROM \"Contas_CADA\" "
                                             "WHERE \"D3\" = ? AND \"D1\" = ? AND \"BX\" = 'A'");
    const int payables = countOf(db, openBills, {day, QStringLiteral("Pagar")});
    const int receivables = countOf(db, openBills, {day, QStringLiteral("Receber")});
    // Strictly below: with 5 in both columns the product is not counted, nor is it when either is
    // NULL.
    const int toBuy = countOf(db, QStringLiteral("SELECT COUNT(*) FROM \"Esto_ESTO\" WHERE \"E30\" < \"E25\""));
    const int reminders = countOf(db, QStringLiteral("SELECT COUNT(*) FROM \"lembra_lembra\" WHERE \"A4\" = ?"), {day});
    return {{QStringLiteral("Aniversariante(s) do dia"), birthdays},
            {QStringLiteral("Agendamento(s)"), appointments},
            {QStringLiteral("Conta(s) a pagar"), payables},
            {QStringLiteral("Conta(s) a receber"), receivables},
            {QStringLiteral("Produto(s) comprar"), toBuy},
            {QStringLiteral("Lembrete(s)"), reminders}};
}
} // namespace DailyNotices
