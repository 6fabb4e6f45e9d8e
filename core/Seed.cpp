#include "core/Seed.h"

#include "core/CompanyRecord.h"
#include "core/PaymentForms.h"
#include "core/PickList.h"
#include "core/Rows.h"
#include "core/ShopSettings.h"
#include "data/SharedSettings.h"

namespace {
void addRowWhenEmpty(Db &db, const QString &table, const Fields &fields)
{
    if (!Rows::first(db, table).isValid()) db.insert(table, fields);
}
} // namespace

void seedCoreSettings(Db &db)
{
    Transaction transaction(db);
    StartRows::Writing writing(db);

    Fields captions;
    for (int i = 1; i <= ContractCaptions::Count; ++i) captions.append({QStringLiteral("A%1").arg(i), QString()});
    addRowWhenEmpty(db, QStringLiteral("contrainfo_A1"), captions);
    // No rate is known yet: the row waits for the first one typed.
    addRowWhenEmpty(db, QStringLiteral("DOLAR_A1"), {{QStringLiteral("A1"), QVariant()}});
    addRowWhenEmpty(db, QStringLiteral("lay_lay"), {{QStringLiteral("lay"), QStringLiteral("1")}});
    // The employer header of the payroll receipt: three lines the user fills in.
    addRowWhenEmpty(db, QStringLiteral("SALA2_SALA"),
                    {{QStringLiteral("A1"), QString()}, {QStringLiteral("A2"), QString()}, {QStringLiteral("A3"), QString()}});
    if (!Rows::first(db, QStringLiteral("C17_C17"), QStringLiteral("CODIGO=?"), {QStringLiteral("1")}).isValid())
        db.insert(QStringLiteral("C17_C17"), {{QStringLiteral("CODIGO"), QStringLiteral("1")},
                                              {QStringLiteral("A1"), QString()},
                                              {QStringLiteral("A2"), QString()},
                                              {QStringLiteral("A3"), QString()}});

    // Positions of service orders and sales orders; the programs compare them by name.
    for (const QString &position : {QStringLiteral("Aberta"), QStringLiteral("Executado"), QStringLiteral("Fechada")})
        PickList::add(db, {QStringLiteral("C18_A1")}, position);
    PickList::add(db, {QStringLiteral("AGE1_AGE"), QStringLiteral("AGE")}, QStringLiteral("ABERTA"));

    // Cash: one payment, into the cash book, no receivables.
    if (!PaymentForms::find(db, QStringLiteral("DINHEIRO"))) {
        PaymentForm cash{QStringLiteral("DINHEIRO"), 0, 0, QStringLiteral("001"), QString(), QString(),
                         QStringLiteral("NÃO"), QStringLiteral("SIM")};
        PaymentForms::save(db, cash);
    }
    // The company form's questions start answered, so the form shows from the
    // first start what the programs do: the counter sale sells beyond the stock,
    // executed service orders and sales orders take their parts out of stock, the
    // order form does not work with the maximum discount, and the theme list
    // shows "VERDE", the theme a save stores when none is chosen.
    CompanyRecord company = CompanyRecord::read(db);
    bool answered = false;
    for (auto [setting, answer] : {std::pair{&CompanyRecord::x2, QStringLiteral("SIM")},
                                   std::pair{&CompanyRecord::F8, QStringLiteral("SIM")},
                                   std::pair{&CompanyRecord::x9, QStringLiteral("NÃO")},
                                   std::pair{&CompanyRecord::x10, QStringLiteral("VERDE")}})
        if ((company.*setting).trimmed().isEmpty()) {
            company.*setting = answer;
            answered = true;
        }
    if (answered) company.write(db);
    writing.done();
    transaction.commit();
}
