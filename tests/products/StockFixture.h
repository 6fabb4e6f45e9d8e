#pragma once
// Rows the stock tests start from: products and stock document headers.

#include "products/AmountTexts.h"
#include "products/StockDocuments.h"
#include "support/Fixture.h"

class StockTest : public AppTest {
protected:
    // A product with a stock and a cost; other columns as given.
    void product(const QString &code, const QString &description, const QString &stock,
                 const Fields &more = {})
    {
        Fields fields{{QStringLiteral("CODIGO"), code}, {QStringLiteral("E5"), description},
                      {QStringLiteral("E30"), stock}};
        fields += more;
        insert(QStringLiteral("Esto_ESTO"), fields);
    }
    QString column(const QString &code, const QString &column)
    {
        const RecordSet rs = db().query(QStringLiteral("SELECT * FROM \"Esto_ESTO\" WHERE \"CODIGO\" = ?"), {code});
        return rs.eof() ? QStringLiteral("<none>") : rs.text(column);
    }
    QString stock(const QString &code) { return column(code, QStringLiteral("E30")); }

    static StockHeader header(const QString &supplier, const QString &number,
                              const QString &type = StockDocuments::Entry)
    {
        StockHeader h;
        h.type = type;
        h.supplier = supplier;
        h.number = number;
        h.date = QStringLiteral("10/03/2025");
        h.movementCode = QStringLiteral("COMPRA");
        for (QString *amount : {&h.discount, &h.pis, &h.cofins, &h.freight, &h.ipi, &h.icms}) *amount = QStringLiteral("0,00");
        h.total = QStringLiteral("100,00");
        return h;
    }
    static StockLine line(const QString &quantity, const QString &code, const QString &description,
                          const QString &cost = QStringLiteral("10,00"), const QString &serial = QStringLiteral("NÃO"))
    {
        return {quantity, code, description, cost, AmountTexts::grid(StockDocuments::lineTotal(quantity, cost)), serial,
                {}, {}, {}};
    }
};
