#include "orders/OrderEntry.h"

#include "core/Employees.h"
#include "core/PaymentForms.h"
#include "core/PickList.h"
#include "core/TaxNumbers.h"
#include "customers/CustomerRecord.h"
#include "data/Bills.h"
#include "data/Db.h"
#include "data/DollarRate.h"
#include "data/Values.h"
#include "ledgers/LedgerLists.h"

#include <QRegularExpression>

namespace OrderEntry {

namespace {

QStringList column(Db &db, const QString &sql, const Params &params = {})
{
    QStringList items;
    for (RecordSet rs = db.query(sql, params); !rs.eof(); rs.moveNext()) items.append(rs.text(0));
    return items;
}

double numberOf(const QString &text)
{
    return Values::parseNumber(text).value_or(0.0);
}

} // namespace

Money withinBound(Money amount)
{
    if (!amount.withinBound()) throw MoneyOverflow();
    return amount;
}

std::optional<ProductRow> findProduct(Db &db, const QString &typed)
{
    if (typed.trimmed().isEmpty()) return std::nullopt;
    if (auto product = Products::byCode(db, typed)) return product;
    return Products::byBarcode(db, typed);
}

std::optional<Money> unitPrice(Db &db, const ProductRow &product, int priceTable, std::optional<double> markup,
                               bool purchaseOrder)
{
    const bool dollar = product.inDollars();
    if (!dollar && product.currency().compare(Products::Real, Qt::CaseInsensitive) != 0) return std::nullopt;
    // Dollar prices are converted at the rate the form shows in DR (rounded to cents).
    double rate = 1.0;
    if (dollar) {
        const auto shown = DollarRate::shown(db);
        if (!shown) return std::nullopt;
        rate = *shown;
    }
    const Money cost = Money::parse(product.value(QStringLiteral("E19"))).value_or(Money()) * rate;
    if (purchaseOrder) return cost;
    // Cost plus markup is laid out with two decimals; the markup part is rounded first.
    if (markup) return (cost + (cost * (*markup / 100.0)).roundedToCents()).roundedToCents();
    return Products::salePrice(db, product, priceTable, Products::DollarRateAs::Shown);
}

Counterpart lookUp(Db &db, const QString &name, bool purchaseOrder, const QString &seller)
{
    Counterpart result;
    QString salesperson = seller;
    if (!name.isEmpty()) {
        if (const auto customer = CustomerRecord::firstWhere(db, QStringLiteral("A1"), name)) {
            if (customer->flag(QStringLiteral("A42"))) {
                result.blocked = true;
                return result;
            }
            result.registered = true;
            const double markup = numberOf(customer->value(QStringLiteral("D12")));
            if (markup != 0) result.markup = markup;
            // The name fills what the code does, but the second telephone from A5.
            auto &f = result.fields;
            f = customerFields(*customer, CustomerKey::Code);
            result.credit = creditLimit(*customer);
            f.insert(QStringLiteral("A6"), customer->value(QStringLiteral("A5")));
            f.insert(QStringLiteral("A15"), customer->value(QStringLiteral("D16")));
            const QString customerSeller = customer->value(QStringLiteral("A18"));
            if (!customerSeller.isEmpty()) salesperson = customerSeller;
            result.note = customer->value(QStringLiteral("A36"));
        }
        // Open receivables of this counterpart: the name itself, never a longer name
        // that begins the same ("ANA" is not charged with "ANA MARIA"'s bills).
        for (const Bill &bill : Bills::openReceivablesOf(db, name)) result.openReceivables += bill.amountOrZero();
        result.overCredit = result.credit.value_or(Money()) < result.openReceivables;
        if (purchaseOrder) {
            RecordSet supplier = db.query(QStringLiteral("SELECT * FROM \"FORNEX_CLI\" WHERE \"a2\" = ? LIMIT 1"), {name});
            if (!supplier.isEmpty()) {
                const std::pair<const char *, const char *> map[] = {
                    {"a3", "A2"}, {"a5", "A4"}, {"a10", "A9"}, {"a11", "A11"}, {"a14", "A12"}, {"a15", "A13"}};
                for (const auto &[from, to] : map)
                    if (supplier.hasColumn(QLatin1String(from)))
                        result.fields.insert(QLatin1String(to), supplier.text(QLatin1String(from)));
            }
        }
    }
    result.commissionPercent = sellerCommission(db, salesperson);
    return result;
}

std::optional<CustomerRow> customerBy(Db &db, CustomerKey key, const QString &typed)
{
    switch (key) {
    case CustomerKey::Nickname: return CustomerRecord::firstWhere(db, QStringLiteral("A2"), typed);
    case CustomerKey::Code: return CustomerRecord::firstWhere(db, QStringLiteral("CODIGO"), typed);
    case CustomerKey::Telephone: return CustomerRecord::firstWhere(db, QStringLiteral("A4"), typed);
    case CustomerKey::Cnpj: return CustomerRecord::firstWhere(db, QStringLiteral("A23"), typed);
    case CustomerKey::Cpf:
        return CustomerRecord::firstWhere(db, QStringLiteral("A24"), QString(typed).remove(QRegularExpression(QStringLiteral("\\D"))));
    }
    return std::nullopt;
}

QMap<QString, QString> customerFields(const CustomerRow &customer, CustomerKey key)
{
    QMap<QString, QString> f;
    for (const char *column : {"A1", "A2", "A4", "A8", "A11", "A12", "A13", "A14", "A23", "A24", "A25"})
        f.insert(QLatin1String(column), customer.value(QLatin1String(column)));
    f.insert(QStringLiteral("A7"), customer.code());
    if (key != CustomerKey::Code) {
        f.insert(QStringLiteral("A6"), customer.value(QStringLiteral("A5")));
        f.insert(QStringLiteral("A9"), customer.value(QStringLiteral("A9")));
        return f;
    }
    f.insert(QStringLiteral("A6"), customer.value(QStringLiteral("A6")));
    f.insert(QStringLiteral("A9"), customer.value(QStringLiteral("A9")) + QStringLiteral("  ")
                                       + customer.value(QStringLiteral("A10")));
    const QString seller = customer.value(QStringLiteral("A18"));
    if (!seller.isEmpty()) f.insert(QStringLiteral("A18"), seller);
    const QString cpf = customer.value(QStringLiteral("A24"));
    if (cpf.size() > 10) f.insert(QStringLiteral("A24"), FormatCpf(cpf));
    return f;
}

Money creditLimit(const CustomerRow &customer)
{
    return Money::parse(customer.value(QStringLiteral("A32"))).value_or(Money());
}

std::optional<double> sellerCommission(Db &db, const QString &seller)
{
    RecordSet employee = db.query(QStringLiteral("SELECT \"X9\" FROM \"SALA_SALA\" WHERE \"X2\" = ? LIMIT 1"), {seller});
    if (employee.isEmpty()) return std::nullopt;
    return numberOf(employee.text(0));
}

History history(Db &db, const QString &customer)
{
    History result;
    for (RecordSet rs = db.query(QStringLiteral("SELECT \"A3\", \"Codigo\", \"P1\", \"P3\", \"P6\", \"A15\", \"P7\" "
                                                "FROM \"PEDIDO_PEDIDO\" WHERE \"A1\" = ? ORDER BY \"A3\" DESC, rowid"),
                                 {customer});
         !rs.eof(); rs.moveNext()) {
        const Money total = rs.money(QStringLiteral("P7"));
        result.lines.append({rs.date(QStringLiteral("A3")), rs.text(QStringLiteral("Codigo")), rs.number(QStringLiteral("P1")),
                             rs.text(QStringLiteral("P3")), rs.money(QStringLiteral("P6")), rs.text(QStringLiteral("A15")),
                             total});
        result.sum += total;
    }
    return result;
}

QStringList serialSold(Db &db, const QString &serial)
{
    QStringList messages;
    const QString tab = QStringLiteral("\t");
    for (RecordSet rs = db.query(QStringLiteral("SELECT \"A3\", \"Codigo\", \"A1\", \"P3\" FROM \"PEDIDO_PEDIDO\" "
                                                "WHERE \"SERI\" = ? ORDER BY rowid"),
                                 {serial});
         !rs.eof(); rs.moveNext())
        messages.append(QStringLiteral("Data: ") + rs.text(0) + tab + QStringLiteral(" Pedido: ") + rs.text(1) + tab
                        + QStringLiteral(" Cliente: ") + rs.text(2) + tab + QStringLiteral(" Produto: ") + rs.text(3));
    return messages;
}

Lists lists(Db &db)
{
    Lists l;
    for (const PaymentForm &form : PaymentForms::all(db)) l.paymentForms.append(form.k1);
    l.costCentres = LedgerLists::costCentres(db);
    l.employees = sellers(db);
    l.paymentTypes = LedgerLists::types(db);
    l.carriers = column(db, QStringLiteral("SELECT \"a2\" FROM \"TRAN_cli\" ORDER BY \"a2\""));
    // The represented firms: the suppliers, then the customers classed as suppliers.
    l.representedFirms = supplierNames(db)
                         + column(db, QStringLiteral("SELECT \"A1\" FROM \"Cada_CADA\" WHERE \"A26\" = ? ORDER BY \"A1\""),
                                  {QStringLiteral("FORNECEDOR")});
    l.positions = positions(db);
    return l;
}

QStringList positions(Db &db)
{
    return column(db, QStringLiteral("SELECT \"A1\" FROM \"C18_A1\" ORDER BY \"A1\""));
}

QStringList sellers(Db &db)
{
    QStringList names;
    for (const Employees::Listed &employee : Employees::list(db, false)) names.append(employee.name);
    return names;
}

QStringList supplierNames(Db &db)
{
    return column(db, QStringLiteral("SELECT \"a2\" FROM \"FORNEX_CLI\" ORDER BY \"a2\""));
}

std::optional<ComputerQuote> computerQuote(Db &db, const QString &number)
{
    RecordSet rs = db.query(QStringLiteral("SELECT * FROM \"KITORCA_KITORCA\" WHERE \"CODIGO\" = ? ORDER BY rowid"), {number});
    if (rs.isEmpty()) return std::nullopt;
    ComputerQuote quote;
    quote.customer = rs.text(QStringLiteral("A6"));
    for (; !rs.eof(); rs.moveNext()) {
        const Money base = rs.money(QStringLiteral("v2"));
        quote.lines.append({1, rs.text(QStringLiteral("D2")), rs.text(QStringLiteral("D1")), QStringLiteral("PC"), base, base,
                            {}, 0, {}});
        quote.products += base;
        // The quote's total: on credit when it has one, else cash.
        const Money credit = rs.money(QStringLiteral("P1"));
        quote.total = credit.isZero() ? rs.money(QStringLiteral("A39")) : credit;
    }
    return quote;
}

QList<ReceiptRow> instalments(const QDate &firstDue, int count, Money each, Money total, const ReceiptRow &model,
                              const QString &orderNumber)
{
    QList<ReceiptRow> rows;
    if (count <= 0) return rows;
    const bool share = each == (total / count).roundedToCents();
    for (int n = 1; n <= count; ++n) {
        ReceiptRow row = model;
        row.due = firstDue.addDays(30 * (n - 1));
        row.document = QString::number(n) + model.document + QStringLiteral("/") + orderNumber;
        row.value = share && n == count ? total - each * double(count - 1) : each;
        rows.append(row);
    }
    return rows;
}

} // namespace OrderEntry
