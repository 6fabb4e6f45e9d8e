#pragma once
// Rows the stock tests start from: products and stock document headers.

#include "data/Values.h"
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
        h.date = QDate(2025, 3, 10);
        h.movementCode = QStringLiteral("COMPRA");
        h.total = Money::fromCents(10000);
        return h;
    }
    // A line as the texts a user types; a quantity or cost that is no number is left out.
    static StockLine line(const QString &quantity, const QString &code, const QString &description,
                          const QString &cost = QStringLiteral("10,00"), const QString &serial = QStringLiteral("NÃO"))
    {
        const std::optional<double> q = Values::parseNumber(quantity);
        const std::optional<Money> c = Money::parse(cost);
        return {q, code, description, c, q && c ? *c * *q : Money(), serial, {}, {}, {}};
    }
};
