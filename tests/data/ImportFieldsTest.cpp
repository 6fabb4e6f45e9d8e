/*
 * Feeds texts one by one to ImportFields for columns of Cada_CADA, checking the value kept for the
 * column and the count of texts that would not convert. One row with two such texts is then
 * inserted to see what reaches the table. Each case builds its own ImportFields, so its count
 * starts at zero.
 */
#include "data/ImportFields.h"
#include "support/Fixture.h"

class ImportFieldsTest : public AppTest {};

TEST_F(ImportFieldsTest, aTextThatDoesNotFitItsColumnIsStoredEmptyAndCounted)
{
    // Cada_CADA: A1 text, A34 date, A31 amount, D12 number.
    const struct {
        const char *column;
        QString text;
        QVariant stored;
        // Tells a rejected text from an empty one: for A34 both "" and "31/02/1980" leave a null
        // QVariant, but only the second is counted.
        bool unfit;
    } cases[] = {
        {"A1", "  como está  ", QStringLiteral("  como está  "), false},
        {"A1", "", QStringLiteral(""), false},
        {"A34", "05/03/1980", QDate(1980, 3, 5), false},
        {"A34", "", QVariant(), false},
        {"A34", "31/02/1980", QVariant(), true},
        {"A34", "ontem", QVariant(), true},
        {"A31", "1.234,5", 1234.5, false},
        {"A31", "R$ 10", QVariant(), true},
        {"D12", "2,5", 2.5, false},
        {"D12", "dois", QVariant(), true},
    };
    for (const auto &c : cases) {
        ImportFields fields(db(), QStringLiteral("Cada_CADA"));
        fields.text(QLatin1String(c.column), c.text);
        // An unfit text still adds its column to the list; stopping here also keeps the [0] below
        // off an empty list.
        ASSERT_EQ(fields.fields().size(), 1);
        EXPECT_EQ(fields.fields()[0].second, c.stored) << c.column << " " << c.text.toStdString();
        EXPECT_EQ(fields.unfit(), c.unfit ? 1 : 0) << c.column << " " << c.text.toStdString();
    }

    // A row with unfit values is still stored, those columns NULL.
    ImportFields row(db(), QStringLiteral("Cada_CADA"));
    row.value(QStringLiteral("CODIGO"), QStringLiteral("00001"));
    row.text(QStringLiteral("A34"), QStringLiteral("99/99/9999"));
    row.text(QStringLiteral("A31"), QStringLiteral("x"));
    db().insert(QStringLiteral("Cada_CADA"), row.fields());
    EXPECT_EQ(row.unfit(), 2);
    EXPECT_EQ(count(QStringLiteral("Cada_CADA"), QStringLiteral("\"A34\" IS NULL AND \"A31\" IS NULL")), 1);
}
