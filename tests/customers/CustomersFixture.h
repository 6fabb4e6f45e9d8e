#pragma once
// The fixture of the customer screens' tests: AppTest with a way to store a customer.

#include "support/Fixture.h"

class CustomersTest : public AppTest {
protected:
    // Stores a customer with its code, name and any other columns (as entry-box texts).
    void customer(const QString &code, const QString &name, const Fields &more = {})
    {
        Fields fields{{QStringLiteral("CODIGO"), code}, {QStringLiteral("A1"), name}};
        fields << more;
        insert(QStringLiteral("Cada_CADA"), fields);
    }
};
