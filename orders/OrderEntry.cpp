#include "orders/OrderEntry.h"

#include "core/TaxNumbers.h"
#include "customers/CustomerRecord.h"
#include "data/Bills.h"
#include "data/Db.h"
#include "data/DollarRate.h"
#include "data/Values.h"

namespace OrderEntry {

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
    if (markup) return cost + (cost * (*markup / 100.0)).roundedToCents();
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
            const double markup = Values::parseNumber(customer->value(QStringLiteral("D12"))).value_or(0);
            if (markup != 0) result.markup = markup;
            auto &f = result.fields;
            f.insert(QStringLiteral("A15"), customer->value(QStringLiteral("D16")));
            f.insert(QStringLiteral("A32"), Money::parse(customer->value(QStringLiteral("A32"))).value_or(Money()).format());
            f.insert(QStringLiteral("A1"), customer->name());
            for (const char *column : {"A2", "A4", "A8", "A11", "A12", "A13", "A14", "A23", "A25"})
                f.insert(QLatin1String(column), customer->value(QLatin1String(column)));
            f.insert(QStringLiteral("A6"), customer->value(QStringLiteral("A5")));
            f.insert(QStringLiteral("A7"), customer->code());
            f.insert(QStringLiteral("A9"), customer->value(QStringLiteral("A9")) + QStringLiteral("  ")
                                               + customer->value(QStringLiteral("A10")));
            const QString customerSeller = customer->value(QStringLiteral("A18"));
            if (!customerSeller.isEmpty()) {
                f.insert(QStringLiteral("A18"), customerSeller);
                salesperson = customerSeller;
            }
            const QString cpf = customer->value(QStringLiteral("A24"));
            f.insert(QStringLiteral("A24"), cpf.size() >= 11 ? FormatCpf(cpf) : cpf);
            result.note = customer->value(QStringLiteral("A36"));
        }
        // Open receivables of this counterpart: the name itself, never a longer name
        // that begins the same ("ANA" is not charged with "ANA MARIA"'s bills).
        for (const Bill &bill : Bills::openReceivablesOf(db, name)) result.openReceivables += bill.amountOrZero();
        const Money credit = Money::parse(result.fields.value(QStringLiteral("A32"))).value_or(Money());
        result.overCredit = credit < result.openReceivables;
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
    RecordSet employee = db.query(QStringLiteral("SELECT \"X9\" FROM \"SALA_SALA\" WHERE \"X2\" = ? LIMIT 1"), {salesperson});
    if (!employee.isEmpty()) result.commissionPercent = employee.text(0);
    return result;
}

QList<ReceiptRow> instalments(const QDate &firstDue, int count, Money each, Money total, const ReceiptRow &model,
                              const QString &orderNumber)
{
    QList<ReceiptRow> rows;
    if (count <= 0) return rows;
    const bool share = each == (total / count).roundedToCents();
    for (int n = 1; n <= count; ++n) {
        ReceiptRow row = model;
        row.due = firstDue.addDays(30 * (n - 1)).toString(QStringLiteral("dd/MM/yyyy"));
        row.document = QString::number(n) + model.document + QStringLiteral("/") + orderNumber;
        const Money value = share && n == count ? total - each * double(count - 1) : each;
        row.value = value.format();
        rows.append(row);
    }
    return rows;
}

} // namespace OrderEntry
