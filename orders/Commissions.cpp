/*
 * Works out sales commissions from database rows, in two independent ways. The period report
 * passes counter sales, executed service orders and orders through one builder, which looks up the
 * person's percentage and computes the commission afresh. The seller search reads only orders and
 * prefers the percentage and amount stored on the order, falling back to the percentage its caller
 * supplies. Both round each commission to cents before adding it to the total. The code only reads
 * from the database and hands back plain lists.
 */
#include "orders/Commissions.h"

#include "core/Texts.h"
#include "data/Db.h"
#include "data/Money.h"
#include "data/Values.h"
#include "orders/ResultGrids.h"

namespace Commissions {

namespace {

using ResultGrids::dateCell;

// An amount as a list of commissions shows it, to the cent. Every such list holds
// its rows so and totals the rows, so the total paid is the sum of the rows shown.
Money listed(Money amount) { return amount.roundedToCents(); }

// The commission of a document's value at a percentage, as a list shows it.
Money commissionOn(Money value, double percent) { return listed((value * percent) * 0.01); }

// Gathers rows from differently shaped tables into one listing, so the employee filter, rounding
// and totals work alike for each source. It keeps a reference to the database, which must outlive
// it.
class ReportBuilder {
public:
    ReportBuilder(Db &db, const std::optional<QString> &employee) : m_db(db), m_employee(employee) {}

    void add(const QString &date, const QString &number, const QString &kind, const QString &customer,
             const Money &stored, const QString &person)
    {
        // The match is exact, including case. An employee that is set but empty still filters,
        // leaving only documents without a person.
        if (m_employee && person != *m_employee) return;
        const Money value = listed(stored);
        Earning row{date, number, kind, customer, value, QStringLiteral("0"), {}, person, false};
        // Runs once for each document that passes the filter. The name is the only link to the
        // employee, and LIMIT 1 keeps a shared name from yielding several rows.
        const RecordSet employee =
            m_db.query(QStringLiteral("SELECT X9 FROM SALA_SALA WHERE X2 = ? LIMIT 1"), {person});
        if (!employee.isEmpty()) {
            row.byEmployee = true;
            row.percent = employee.text(QStringLiteral("X9"));
            // A percentage that is not a number earns nothing.
            row.commission = commissionOn(value, Values::parseNumber(row.percent).value_or(0.0));
            // Adds the rounded figure: 99.99 at 2.5 percent is 2.49975, so both row and total take
            // 2.50.
            m_listing.totalCommission += row.commission;
        }
        // Outside the employee test, so documents of people who are not employees still count as
        // sales.
        m_listing.totalSales += value;
        m_listing.rows.append(row);
    }
    Listing result() const { return m_listing; }

private:
    Db &m_db;
    std::optional<QString> m_employee;
    Listing m_listing;
};

} // namespace

Listing report(Db &db, const QDate &from, const QDate &to, const std::optional<QString> &employee)
{
    ReportBuilder builder(db, employee);
    // DISTINCT compares all six columns: identical rows count once, while rows differing only in
    // forma each count.
    RecordSet sales = db.query(QStringLiteral("SELECT DISTINCT data, numero, nominal, vendedor, total1, forma FROM C50_C50 "
                                              "WHERE data BETWEEN ? AND ? ORDER BY data, nominal"),
                               {from, to});
    for (; !sales.eof(); sales.moveNext())
        builder.add(dateCell(sales, QStringLiteral("data")), sales.text(QStringLiteral("numero")), QStringLiteral("Balcão"),
                    sales.text(QStringLiteral("nominal")), sales.money(QStringLiteral("total1")),
                    sales.text(QStringLiteral("vendedor")));
    RecordSet services = db.query(QStringLiteral("SELECT O2, CODIGO, O1, V4, T3 FROM OS_OS WHERE O2 BETWEEN ? AND ? "
                                                 "AND UPPER(O21) = 'EXECUTADO' ORDER BY rowid"),
                                  {from, to});
    // Rows are appended source by source, so the listing as a whole is not in date order.
    for (; !services.eof(); services.moveNext())
        builder.add(dateCell(services, QStringLiteral("O2")), services.text(QStringLiteral("CODIGO")),
                    QStringLiteral("Ord.Serv"), services.text(QStringLiteral("O1")),
                    services.money(QStringLiteral("V4")), services.text(QStringLiteral("T3")));
    RecordSet orders = db.query(QStringLiteral("SELECT DATA, CODIGO, NOME, VALOR, VENDEDOR FROM TLPED_TLPED "
                                               "WHERE DATA BETWEEN ? AND ? ORDER BY rowid"),
                                {from, to});
    for (; !orders.eof(); orders.moveNext())
        builder.add(dateCell(orders, QStringLiteral("DATA")), orders.text(QStringLiteral("CODIGO")), QStringLiteral("Pedido"),
                    orders.text(QStringLiteral("NOME")), orders.money(QStringLiteral("VALOR")),
                    orders.text(QStringLiteral("VENDEDOR")));
    return builder.result();
}

QString employeePercent(Db &db, const QString &name)
{
    const RecordSet employee = db.query(QStringLiteral("SELECT X9 FROM SALA_SALA WHERE X2 = ? LIMIT 1"), {name});
    return employee.isEmpty() ? QString() : employee.text(QStringLiteral("X9"));
}

SellerListing sellerOrders(Db &db, const SellerCriteria &c)
{
    QString sql = QStringLiteral("SELECT DATA, CODIGO, NOME, VALOR, TIPO, A46, A47 FROM TLPED_TLPED "
                                 "WHERE DATA BETWEEN ? AND ? AND TP = ? AND VENDEDOR = ?");
    Params params{c.from, c.to, c.kind, c.seller};
    // A22 wins over the other position; with both blank, orders in every position are listed.
    const QString position = !c.position.isEmpty() ? c.position : c.otherPosition;
    if (!position.isEmpty()) {
        sql += QStringLiteral(" AND TIPO = ?");
        // Placeholders are filled by position, so this value must come last, as its condition
        // does.
        params.append(position);
    }
    sql += QStringLiteral(" ORDER BY DATA, rowid");
    SellerListing listing;
    for (RecordSet rs = db.query(sql, params); !rs.eof(); rs.moveNext()) {
        const Money value = rs.money(QStringLiteral("VALOR"));
        QString percent =
            rs.isNull(QStringLiteral("A46")) ? QString() : FormatGridMoney(rs.number(QStringLiteral("A46")));
        // The seller's percentage steps in when the order has none or one that formats as zero.
        if (!c.sellerPercent.isEmpty() && (percent.isEmpty() || percent == QLatin1String(",00"))) percent = c.sellerPercent;
        // An order without a stored commission amount gets it computed, as one stored as zero does.
        const Money stored = rs.money(QStringLiteral("A47"));
        // A stored amount wins even if it disagrees with the percentage shown. Otherwise the
        // percentage is parsed back from its text, with a zero put before a leading comma: ",50"
        // is read as "0,50", so an order of 300.00 earns 1.50.
        const Money commission =
            stored.isZero()
                ? commissionOn(value, Values::parseNumber(percent.startsWith(QLatin1Char(',')) ? QLatin1Char('0') + percent : percent)
                                          .value_or(0.0))
                : listed(stored);
        listing.rows.append({dateCell(rs, QStringLiteral("DATA")), rs.text(QStringLiteral("CODIGO")),
                             rs.text(QStringLiteral("NOME")), value, commission, rs.text(QStringLiteral("TIPO")), percent});
        listing.totalValue += value;
        listing.totalCommission += listing.rows.last().commission;
    }
    return listing;
}

} // namespace Commissions
