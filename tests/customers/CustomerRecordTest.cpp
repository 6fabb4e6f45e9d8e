/*
 * Checks how customer rows reach the Cada_CADA table and read back: drawing codes, turning screen
 * text into stored values, updates, refused saves, padding old codes and the quick insert. The
 * fixture's helpers insert rows directly, past the save rules, and read them either as row text
 * through byCode or as the bare database value, which tells NULL from an empty string. Expected
 * codes depend on the rows a test puts in first.
 */
#include "customers/CustomerQuickInsert.h"
#include "customers/CustomerRecord.h"
#include "support/Fixture.h"

namespace {

class CustomerRecordTest : public AppTest {
protected:
    void addCustomer(const QString &code, const QString &name)
    {
        insert(CustomerRecord::table, {{QStringLiteral("CODIGO"), code}, {QStringLiteral("A1"), name}});
    }
    QString stored(const QString &code, const QString &column)
    {
        // A row with this code must exist, since the result of byCode is dereferenced at once.
        return CustomerRecord::byCode(db(), code)->value(column);
    }
    QVariant raw(const QString &code, const QString &column)
    {
        // The column name goes in through arg because a placeholder can only stand for a value;
        // the code is bound. A NULL comes back as an invalid QVariant, which the isValid checks
        // below rely on.
        return db().scalar(QStringLiteral("SELECT %1 FROM Cada_CADA WHERE CODIGO = ?").arg(Db::quote(column)), {code});
    }
    QString drawn()
    {
        Transaction tx(db());
        return CustomerRecord::nextCode(db());
    }
};

TEST_F(CustomerRecordTest, NextCodeIsTheNumericHighestPlusOne)
{
    struct Case {
        QStringList codes;
        QString next;
    };
    // Codes are padded to five digits and grow when the number needs it: 99 gives 00100, 99999
    // gives 100000. With 7 and 00012 the numeric maximum is 12, so 00013 follows. ABC takes no
    // part, so 4 leads to 00005.
    const QList<Case> cases{
        {{}, QStringLiteral("00001")},
        {{QStringLiteral("00099")}, QStringLiteral("00100")},
        // A short code no longer wins because it sorts higher as text.
        {{QStringLiteral("7"), QStringLiteral("00012")}, QStringLiteral("00013")},
        {{QStringLiteral("99999")}, QStringLiteral("100000")},
        {{QStringLiteral("99999"), QStringLiteral("100000")}, QStringLiteral("100001")},
        {{QStringLiteral("ABC"), QStringLiteral("00004")}, QStringLiteral("00005")},
    };
    for (const Case &c : cases) {
        // One database serves the whole loop, so rows from the previous case would otherwise raise
        // the maximum.
        db().execute(QStringLiteral("DELETE FROM Cada_CADA"));
        for (const QString &code : c.codes) addCustomer(code, QStringLiteral("X"));
        EXPECT_EQ(drawn(), c.next) << c.codes.join(QLatin1Char(',')).toStdString();
    }
}

TEST_F(CustomerRecordTest, SaveAppliesTheStoredFormsOfTheBoxes)
{
    CustomerRow row;
    row.set(QStringLiteral("A1"), QStringLiteral("ANA"));
    row.set(QStringLiteral("A3"), QStringLiteral("15/03/2025"));
    row.set(QStringLiteral("A23"), QStringLiteral("/-"));               // masked CNPJ box, nothing typed
    row.set(QStringLiteral("A24"), QStringLiteral("..-"));              // masked CPF box, nothing typed
    row.set(QStringLiteral("D10"), QStringLiteral("123.456.789-09"));
    row.set(QStringLiteral("A34"), QStringLiteral("//"));
    row.set(QStringLiteral("DR"), QStringLiteral("20/03/2025"));
    row.set(QStringLiteral("A31"), QStringLiteral("1.250,50"));
    row.set(QStringLiteral("A32"), QString());
    row.set(QStringLiteral("A40"), QString());
    row.set(QStringLiteral("A42"), QStringLiteral("S"));
    const QString code = CustomerRecord::save(db(), row);

    EXPECT_EQ(code, QStringLiteral("00001"));
    // A26 and D12 were never set on the row, so save itself supplies CLIENTE and 0.
    EXPECT_EQ(stored(code, QStringLiteral("A26")), QStringLiteral("CLIENTE"));
    EXPECT_EQ(stored(code, QStringLiteral("D12")), QStringLiteral("0"));
    // Two empty masks end differently: A23 becomes NULL, A24 an empty string.
    EXPECT_FALSE(raw(code, QStringLiteral("A23")).isValid());
    EXPECT_EQ(raw(code, QStringLiteral("A24")), QVariant(QString()));
    EXPECT_EQ(stored(code, QStringLiteral("D10")), QStringLiteral("12345678909"));
    EXPECT_FALSE(raw(code, QStringLiteral("A34")).isValid());
    EXPECT_EQ(stored(code, QStringLiteral("DR")), QStringLiteral("20/03/2025"));
    // The dot groups thousands and the comma marks decimals, so 1.250,50 is 1250.5, which a double
    // holds exactly and EXPECT_EQ can compare.
    EXPECT_EQ(raw(code, QStringLiteral("A31")).toDouble(), 1250.5);
    EXPECT_FALSE(raw(code, QStringLiteral("A32")).isValid());
    EXPECT_FALSE(raw(code, QStringLiteral("A40")).isValid());  // never "N"
    EXPECT_EQ(stored(code, QStringLiteral("A42")), QStringLiteral("S"));
}

TEST_F(CustomerRecordTest, SavingAStoredCustomerUpdatesItsRowAndKeepsColumnsNoScreenShows)
{
    insert(CustomerRecord::table, {{QStringLiteral("CODIGO"), QStringLiteral("00007")},
                                   {QStringLiteral("A1"), QStringLiteral("ANA")},
                                   {QStringLiteral("A33"), QStringLiteral("antigo")}});
    // The loaded row carries its code, which makes save update 00007 instead of drawing 00008; the
    // count of 1 below proves it.
    CustomerRow row = *CustomerRecord::byCode(db(), QStringLiteral("00007"));
    row.set(QStringLiteral("A1"), QStringLiteral("ANA MARIA"));
    EXPECT_EQ(CustomerRecord::save(db(), row), QStringLiteral("00007"));
    EXPECT_EQ(count(CustomerRecord::table), 1);
    EXPECT_EQ(stored(QStringLiteral("00007"), QStringLiteral("A1")), QStringLiteral("ANA MARIA"));
    EXPECT_EQ(stored(QStringLiteral("00007"), QStringLiteral("A33")), QStringLiteral("antigo"));
}

TEST_F(CustomerRecordTest, ASaveWithAnUnfitValueStoresNothing)
{
    CustomerRow row;
    row.set(QStringLiteral("A1"), QStringLiteral("ANA"));
    row.set(QStringLiteral("A3"), QStringLiteral("15/03/2025"));
    // Two commas cannot be read as one number. The name and date are valid, so the zero count
    // shows that one bad value stops the whole row.
    row.set(QStringLiteral("A31"), QStringLiteral("12,3,4"));
    EXPECT_THROW(CustomerRecord::save(db(), row), ValueError);
    EXPECT_EQ(count(CustomerRecord::table), 0);
}

TEST_F(CustomerRecordTest, PaddingCodesNeverMakesTwoCustomersShareOne)
{
    // The names run from A to F in order of insertion, so ORDER BY A1 later lists the codes in
    // that order whatever padding did to them.
    addCustomer(QStringLiteral("7"), QStringLiteral("A"));
    addCustomer(QStringLiteral("00012"), QStringLiteral("B"));
    addCustomer(QStringLiteral("ABC"), QStringLiteral("C"));
    addCustomer(QStringLiteral("123456"), QStringLiteral("D"));
    addCustomer(QStringLiteral("9"), QStringLiteral("E"));
    addCustomer(QStringLiteral("00009"), QStringLiteral("F"));

    // padCodes returns the codes it had to leave because their padded form is taken: 9 would
    // become 00009, which F already has. 7 turns into 00007, while ABC and the six-digit 123456
    // stay as they are and are not reported.
    EXPECT_EQ(CustomerRecord::padCodes(db()), QStringList{QStringLiteral("9")});
    RecordSet rs = db().query(QStringLiteral("SELECT CODIGO FROM Cada_CADA ORDER BY A1"));
    QStringList codes;
    for (; !rs.eof(); rs.moveNext()) codes << rs.text(0);
    EXPECT_EQ(codes, (QStringList{QStringLiteral("00007"), QStringLiteral("00012"), QStringLiteral("ABC"),
                                  QStringLiteral("123456"), QStringLiteral("9"), QStringLiteral("00009")}));
}

TEST_F(CustomerRecordTest, QuickInsertDrawsTheNextCodeAndRefusesAKnownName)
{
    addCustomer(QStringLiteral("00041"), QStringLiteral("MARIA"));
    CustomerRow row;
    row.set(QStringLiteral("A1"), QStringLiteral("JOSE"));
    row.set(QStringLiteral("A3"), QStringLiteral("10/03/2025"));
    row.set(QStringLiteral("A4"), QStringLiteral("3333-4444"));
    row.set(QStringLiteral("A23"), QStringLiteral("        /    -  "));
    row.set(QStringLiteral("A24"), QStringLiteral("123.456.789-09"));
    row.set(QStringLiteral("A36"), QStringLiteral("Inclusão realizada pelo Pedido."));

    // The answer is queued beforehand because the insert shows its message box before it returns.
    dialogs->answer(Dialogs::Answer::Ok);
    const CustomerRecord::QuickInsert added = quickInsertCustomer(db(), row);
    EXPECT_EQ(added.outcome, CustomerRecord::QuickInsert::Outcome::Inserted);
    EXPECT_EQ(added.code, QStringLiteral("00042"));
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Inclusão realizada com sucesso."));
    EXPECT_EQ(stored(QStringLiteral("00042"), QStringLiteral("A26")), QStringLiteral("CLIENTE"));
    EXPECT_EQ(stored(QStringLiteral("00042"), QStringLiteral("A3")), QStringLiteral("10/03/2025"));
    EXPECT_EQ(stored(QStringLiteral("00042"), QStringLiteral("A24")), QStringLiteral("12345678909"));
    EXPECT_FALSE(raw(QStringLiteral("00042"), QStringLiteral("A23")).isValid());
    EXPECT_EQ(stored(QStringLiteral("00042"), QStringLiteral("A36")), QStringLiteral("Inclusão realizada pelo Pedido."));

    // The same name again, in other letters, and an empty name.
    row.set(QStringLiteral("A1"), QStringLiteral("jose"));
    dialogs->answer(Dialogs::Answer::Ok);
    EXPECT_EQ(quickInsertCustomer(db(), row).outcome, CustomerRecord::QuickInsert::Outcome::NameExists);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Este nome já se encontra cadastrado."));
    row.set(QStringLiteral("A1"), QString());
    dialogs->answer(Dialogs::Answer::Ok);
    EXPECT_EQ(quickInsertCustomer(db(), row).outcome, CustomerRecord::QuickInsert::Outcome::EmptyName);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Cliente não encontrado."));
    // MARIA and JOSE only: the two refused attempts added no row.
    EXPECT_EQ(count(CustomerRecord::table), 2);
}

} // namespace
