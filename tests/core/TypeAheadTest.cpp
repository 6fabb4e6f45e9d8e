/*
 * Tests the lists a combo box offers while the user types, both through real key presses in a
 * window and by calling the lookups directly. A lookup takes the database and the typed text and
 * returns matching names, cut at TypeAhead::Limit; attach ties it to a box, which then refills
 * itself and completes the text with the first match. Customers are inserted before each query,
 * since nothing is read until the user types or refresh is called.
 */
#include "core/EntryBehaviour.h"
#include "core/TypeAhead.h"
#include "data/Db.h"
#include "data/Keys.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {
class TypeAheadTest : public AppTest {
protected:
    void addCustomers(const QStringList &names)
    {
        Transaction tx;
        // Numbering goes on from the rows already present, so a second call in the same test does
        // not repeat a code. The first customer gets 00001, which a filter below relies on.
        int code = count(QStringLiteral("Cada_CADA"));
        for (const QString &name : names)
            db().execute(QStringLiteral("INSERT INTO Cada_CADA (CODIGO, A1) VALUES (?, ?)"), {Keys::pad(++code, 5), name});
        tx.commit();
    }
    static QStringList items(const QComboBox *box)
    {
        QStringList out;
        for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
        return out;
    }
};

// A window with one customer box that asks the database as the user types.
struct Window {
    // Declared before the two widgets because they take it as parent while they are being
    // initialised; it also deletes them.
    QDialog dialog;
    QComboBox *box = new QComboBox(&dialog);
    QLineEdit *next = new QLineEdit(&dialog);
    Window()
    {
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(box);
        layout->addWidget(next);
        // A QComboBox has no line edit until it is made editable, and the typing tests work on
        // that line edit.
        box->setEditable(true);
        TypeAhead::attach(box, TypeAhead::column(QStringLiteral("Cada_CADA"), QStringLiteral("A1")));
        EntryBehaviour::apply(&dialog);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        (void)QTest::qWaitForWindowActive(&dialog);
        // Comes after the activation, since the box cannot take the focus in a window that is not
        // active.
        box->setFocus();
    }
};

TEST_F(TypeAheadTest, TypingOffersAtMostFiftyNamesThatBeginWithTheTextAndCompletesTheFirst)
{
    QStringList many;
    for (int i = 1; i <= 120; ++i) many << QStringLiteral("SILVA %1").arg(i, 3, 10, QLatin1Char('0'));
    addCustomers(many);
    addCustomers({QStringLiteral("Álvaro"), QStringLiteral("SIMONE"), QStringLiteral("silvana"), QStringLiteral("BRUNO")});

    Window w;
    EXPECT_EQ(w.box->count(), 0);  // nothing is read before the user asks
    // 122 of the names begin with "si" in either case, so the list is cut. The completion takes
    // the spelling of the name found and leaves the part not typed selected, so that the next key
    // replaces it.
    QTest::keyClicks(w.box, QStringLiteral("si"));
    EXPECT_EQ(w.box->count(), TypeAhead::Limit);
    EXPECT_EQ(w.box->lineEdit()->text(), QStringLiteral("SILVA 001"));
    EXPECT_EQ(w.box->lineEdit()->selectedText(), QStringLiteral("LVA 001"));

    // Typed over the selected "LVA 001", the text grows to "SIlvan", which only "silvana" fits.
    QTest::keyClicks(w.box, QStringLiteral("lvan"));
    EXPECT_EQ(items(w.box), QStringList{QStringLiteral("silvana")});
    EXPECT_EQ(w.box->lineEdit()->text(), QStringLiteral("silvana"));

    // Deleting back lists again what fits the shorter text.
    w.box->lineEdit()->setText(QStringLiteral("SIM"));
    // The shorter text is listed again but not completed; completing it would put back what the
    // user has just deleted.
    QTest::keyClick(w.box, Qt::Key_Backspace);
    EXPECT_EQ(w.box->lineEdit()->text(), QStringLiteral("SI"));
    EXPECT_EQ(w.box->count(), TypeAhead::Limit);

    // Accents are kept: "A" does not find "Álvaro"; nothing fits, so the key is typed as it is.
    w.box->lineEdit()->clear();
    QTest::keyClicks(w.box, QStringLiteral("Al"));
    EXPECT_EQ(w.box->count(), 0);
    EXPECT_EQ(w.box->lineEdit()->text(), QStringLiteral("Al"));
}

TEST_F(TypeAheadTest, WildcardsAreTypedTextAndTheOfferChangesNoChoice)
{
    addCustomers({QStringLiteral("100% INFORMÁTICA"), QStringLiteral("1000 PEÇAS"), QStringLiteral("A_B LTDA"), QStringLiteral("AXB LTDA")});
    // In an SQL LIKE pattern % and _ are wildcards: left as such, "100%" would also find "1000
    // PEÇAS" and "a_" would find "AXB LTDA".
    EXPECT_EQ(TypeAhead::beginningWith(db(), QStringLiteral("Cada_CADA"), QStringLiteral("A1"), QStringLiteral("100%")),
              QStringList{QStringLiteral("100% INFORMÁTICA")});
    EXPECT_EQ(TypeAhead::beginningWith(db(), QStringLiteral("Cada_CADA"), QStringLiteral("A1"), QStringLiteral("a_")),
              QStringList{QStringLiteral("A_B LTDA")});
    // An empty beginning fits all four names, and the last argument cuts them to two.
    EXPECT_EQ(TypeAhead::beginningWith(db(), QStringLiteral("Cada_CADA"), QStringLiteral("A1"), QString(), 2).size(), 2);

    Window w;
    // Filling an empty QComboBox normally makes its first item current, so the spy is in place
    // before refresh to show that the offer selects nothing.
    QSignalSpy changed(w.box, &QComboBox::currentIndexChanged);
    TypeAhead::refresh(w.box);
    EXPECT_EQ(w.box->count(), 4);  // an empty box offers the first names, never the whole table
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_EQ(w.box->lineEdit()->text(), QString());
}

TEST_F(TypeAheadTest, ARegistryOffersEveryRowAndAColumnOfDocumentsEachValueOnce)
{
    addCustomers({QStringLiteral("ZECA"), QStringLiteral("ZECA"), QStringLiteral("zeca"), QStringLiteral("ZELIA")});
    // Three rows spell the same name and each is offered, since every row is a customer of its
    // own.
    EXPECT_EQ(TypeAhead::column(QStringLiteral("Cada_CADA"), QStringLiteral("A1"))(db(), QStringLiteral("ZE")).size(), 4);
    // The third argument is an SQL condition added to the search; it leaves out code 00001 and so
    // one of the four rows.
    EXPECT_EQ(TypeAhead::column(QStringLiteral("Cada_CADA"), QStringLiteral("A1"), QStringLiteral("\"CODIGO\" <> '00001'"))(
                  db(), QStringLiteral("ZE")).size(),
              3);
    const QStringList once = TypeAhead::values(QStringLiteral("Cada_CADA"), QStringLiteral("A1"))(db(), QStringLiteral("ze"));
    EXPECT_EQ(once.size(), 2);  // capitals and small letters are one name
    // Whether ZECA or zeca stands for the repeated name is left open, so only ZELIA is looked for.
    EXPECT_TRUE(once.contains(QStringLiteral("ZELIA")));
}

TEST_F(TypeAheadTest, ChainedListsOfferTheFirstListFirstAndStopAtTheLimit)
{
    QStringList many;
    for (int i = 1; i <= 45; ++i) many << QStringLiteral("MARIA %1").arg(i, 2, 10, QLatin1Char('0'));
    addCustomers(many);
    Transaction tx;
    for (int i = 1; i <= 10; ++i)
        db().execute(QStringLiteral("INSERT INTO FORNEX_CLI (a2) VALUES (?)"), {QStringLiteral("MARIA FORNECEDORA %1").arg(i)});
    tx.commit();
    const TypeAhead::Lookup both = TypeAhead::chain({TypeAhead::column(QStringLiteral("Cada_CADA"), QStringLiteral("A1")),
                                                      TypeAhead::column(QStringLiteral("FORNEX_CLI"), QStringLiteral("a2"))});
    const QStringList offered = both(db(), QStringLiteral("maria"));
    // There are 45 customers and 10 suppliers that fit, 55 in all, so the limit falls inside the
    // second list. Index 45 is then the first supplier, right after the last customer.
    ASSERT_EQ(offered.size(), TypeAhead::Limit);
    EXPECT_EQ(offered.first(), QStringLiteral("MARIA 01"));
    EXPECT_EQ(offered.at(45), QStringLiteral("MARIA FORNECEDORA 1"));
}
} // namespace
