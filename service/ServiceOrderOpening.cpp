/*
 * Checks and stores the orders of the opening form. The numbering mode read at construction
 * decides whether a number is proposed and whether a shown number blocks a save. save and change
 * both pass the form's data through fieldsOf, which orders and types the values by savedColumns,
 * and both drop the kept columns when the order already exists. m_owned links one save to the
 * next: it is set by adopt or after a commit, and lets a repeated save reuse its number instead of
 * claiming one. check is separate from save, so the caller must run it first.
 */
#include "service/ServiceOrderOpening.h"

#include "customers/Contracts.h"
#include "data/Db.h"
#include "data/Values.h"

ServiceOrderOpening::ServiceOrderOpening(Db &db) : m_db(db) { readMode(); }

void ServiceOrderOpening::readMode() { m_mode = NumberingMode::read(m_db); }

QString ServiceOrderOpening::numberToShow()
{
    return m_mode == NumberingMode::Local ? ServiceOrders::nextNumber(m_db) : QString();
}

ServiceOrderOpening::Refusal ServiceOrderOpening::check(const QString &shownNumber, const OpenedOrder &order) const
{
    // In network mode a number is shown only after a save, so its presence alone means the order
    // is stored. This test comes first and hides the missing-field refusals.
    if (m_mode == NumberingMode::Network && !shownNumber.isEmpty()) return Refusal::AlreadySaved;
    if (order.texts.value(QStringLiteral("O1")).isEmpty()) return Refusal::NoCustomer;
    if (order.texts.value(QStringLiteral("O11")).isEmpty()) return Refusal::NoCallType;
    return Refusal::None;
}

const QStringList &ServiceOrderOpening::savedColumns()
{
    // CODIGO is absent because it is the key: save puts it in front for an insert and in the WHERE
    // clause for an update.
    static const QStringList columns = {
        "O1",  "T3",  "O2",  "O3",  "O4",  "O5",  "O6",  "O7",  "O8",  "O9",  "O10", "O11", "O13", "O14", "O15",
        "O16", "O17", "O18", "O19", "O20", "O21", "O22", "O23", "A14", "T1",  "SERVI", "D1", "D2"};
    return columns;
}

Fields ServiceOrderOpening::fieldsOf(const OpenedOrder &order) const
{
    if (!order.opened.isValid()) throw ValueError("A data da Ordem de Serviço não é válida.");
    Fields fields;
    for (const QString &column : savedColumns()) {
        if (column == QLatin1String("O2")) fields.append({column, order.opened});
        else if (column == QLatin1String("D1")) {
            // Without a valid date the column is left out altogether, so an update leaves a stored
            // D1 as it was.
            if (order.purchased.isValid()) fields.append({column, order.purchased});  // only a real date
        } else if (column == QLatin1String("T3"))
            fields.append({column, QStringLiteral(" ")});
        else
            fields.append({column, order.texts.value(column)});
    }
    return fields;
}

namespace {
// The technician and the opening time belong to the order once it exists: a later
// save or change from this form keeps what is stored (the closing form sets the
// technician), so only a new order gets the blank technician and the load time.
Fields withoutKeptColumns(const Fields &fields)
{
    Fields kept;
    for (const auto &field : fields)
        if (field.first != QLatin1String("T3") && field.first != QLatin1String("O23")) kept.append(field);
    return kept;
}
} // namespace

QString ServiceOrderOpening::save(const QString &shownNumber, OpenedOrder order)
{
    const QString shown = ServiceOrders::formatNumber(shownNumber);
    // Remembered before the serial is filled in, because later a defaulted O15 can't be told from
    // a typed one.
    const bool serialDefaulted = order.texts.value(QStringLiteral("O15")).isEmpty() && !shown.isEmpty();
    if (serialDefaulted) order.texts.set(QStringLiteral("O15"), shown);
    const Fields fields = fieldsOf(order);

    Transaction tx(m_db);
    QString number;
    // A number is drawn or claimed inside the transaction, so it and the order's row are committed
    // together. The form's own number skips claimNumber, which could otherwise give the order a
    // second number.
    if (shown.isEmpty())
        number = ServiceOrders::drawNumber(m_db);
    else if (!m_owned.isEmpty() && shown == m_owned)
        number = shown;
    else
        number = ServiceOrders::claimNumber(m_db, shown);
    Fields written = fields;
    // The defaulted serial must follow the final number: if 12 was shown but claimNumber returned
    // 13, O15 changes from 12 to 13. A typed serial stays.
    if (serialDefaulted && number != shown)
        for (auto &[column, value] : written)
            if (column == QLatin1String("O15")) value = number;
    // Existence is tested again even for an owned number, so an order deleted since it was loaded
    // is inserted anew under the same number.
    if (ServiceOrders::exists(m_db, number))
        m_db.update(ServiceOrders::table, withoutKeptColumns(written), QStringLiteral("\"CODIGO\" = ? COLLATE BINARY"),
                    {number});
    else
        m_db.insert(ServiceOrders::table, Fields{{QStringLiteral("CODIGO"), number}} + written);
    tx.commit();
    // Set only after the commit, so a failed save doesn't make the form owner of a number it never
    // stored.
    m_owned = number;
    return number;
}

bool ServiceOrderOpening::change(const QString &number, OpenedOrder order)
{
    order.texts.set(QStringLiteral("O21"), ServiceOrders::Open);
    // Built before the transaction starts, so an invalid opening date throws with nothing begun.
    const Fields fields = withoutKeptColumns(fieldsOf(order));
    Transaction tx(m_db);
    const int changed = m_db.update(ServiceOrders::table, fields, QStringLiteral("\"CODIGO\" = ? COLLATE BINARY"),
                                    {ServiceOrders::formatNumber(number)});
    tx.commit();
    return changed > 0;
}

ServiceOrderOpening::Equipment ServiceOrderOpening::equipment(const QString &serial, const QDate &orderDate) const
{
    Equipment found;
    const Contracts::Listing contracts = Contracts::listBySerial(m_db, serial);
    if (!contracts.lines.isEmpty()) {
        found.underContract = true;
        found.contractCustomer = contracts.lines.first().customer;
    }
    RecordSet rs = m_db.query(QStringLiteral("SELECT * FROM \"C19_C19\" WHERE \"CODIGO\" = ? LIMIT 1"), {serial});
    if (!rs.eof()) {
        found.kind = rs.text(QStringLiteral("EQUI"));
        found.brand = rs.text(QStringLiteral("MARCA"));
        found.warrantyEnd = rs.date(QStringLiteral("GAR"));
        // The last day still counts as covered: a warranty ending on the 10th is not expired for
        // an order of the 10th, but is for one of the 11th. If either date is missing the flag
        // stays false.
        found.warrantyExpired = found.warrantyEnd.isValid() && orderDate.isValid() && found.warrantyEnd < orderDate;
    }
    return found;
}
