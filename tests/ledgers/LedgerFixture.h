/*
 * Gives the ledger tests a common base over AppTest: helpers that store bills and cash lines,
 * gestures that imitate a user leaving a field, and shorthands that queue dialog answers. A test
 * stores its rows, queues the answers in the order the dialogs will use them, acts on a form and
 * then reads rows, grids or messages back.
 */
#pragma once
// Rows and gestures the ledger tests share.

#include "data/Bills.h"
#include "data/CashBook.h"
#include "ledgers/BankLines.h"
#include "ledgers/ReceiptHandOff.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTableWidget>

// The receipt form of the documents subsystem, as the ledger forms see it.
class FakeReceipt final : public QDialog, public ReceiptFill {
public:
    void fillReceipt(const ReceiptData &data) override { received = data; }
    ReceiptData received;
};

class LedgerTest : public AppTest {
protected:
    // A fixed day from which days late are counted: a bill due on 10 March is 5 days late, one due
    // on 20 March is -5.
    static QDate today() { return QDate(2025, 3, 15); }
    static Money reais(double value) { return Money::fromDouble(value); }

    QString addBill(const QString &kind, double amount, const QDate &due = QDate(2025, 3, 15),
                    std::function<void(Bill &)> more = {})
    {
        Bill b;
        b.kind = kind;
        b.issued = QDate(2025, 3, 1);
        b.due = due;
        b.amount = reais(amount);
        b.history = QStringLiteral("MENSALIDADE");
        b.counterpart = QStringLiteral("ANA SOUZA");
        // Runs after the defaults are set, so the caller can override any of them.
        if (more) more(b);
        Transaction tx;
        Bills::insert(db(), b);
        tx.commit();
        // The code is not set above; the insert fills it in, counting from 000001 in the tests.
        // Cash lines have seven digits instead, as in 0000002.
        return b.code;
    }
    QString addCash(const QString &kind, double amount, const QDate &date = QDate(2025, 3, 15),
                    const QString &costCentre = {})
    {
        CashLine line;
        line.kind = kind;
        line.amount = reais(amount);
        line.date = date;
        line.history = QStringLiteral("H");
        line.costCentre = costCentre;
        Transaction tx;
        CashBook::insert(db(), line);
        tx.commit();
        return line.code;
    }
    // The result is dereferenced at once, so the code must belong to a stored bill.
    Bill bill(const QString &code) { return *Bills::find(db(), code); }

    // The field gets the focus / loses it to another field, as when the user tabs.
    static void enter(QWidget *field)
    {
        QFocusEvent event(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(field, &event);
    }
    static void leave(QWidget *field)
    {
        QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
        // sendEvent delivers directly, so the field's handlers have finished when this returns.
        QApplication::sendEvent(field, &event);
    }
    static void type(QLineEdit *box, const QString &text)
    {
        box->setText(text);
        leave(box);
    }
    static void type(QComboBox *box, const QString &text)
    {
        box->setEditText(text);
        leave(box);
    }
    static QStringList column(QTableWidget *grid, int column)
    {
        QStringList out;
        // A cell without an item gives an empty string, which keeps one entry for each row.
        for (int r = 0; r < grid->rowCount(); ++r) out << (grid->item(r, column) ? grid->item(r, column)->text() : QString());
        return out;
    }
    // Compares the whole list, so an extra, missing or reordered message fails.
    void expectMessages(const QStringList &texts) { EXPECT_EQ(dialogs->messages(), texts); }
    void yes(int times = 1)
    {
        for (int i = 0; i < times; ++i) dialogs->answer(Dialogs::Answer::Yes);
    }
    void no() { dialogs->answer(Dialogs::Answer::No); }
    void ok(int times = 1)
    {
        for (int i = 0; i < times; ++i) dialogs->answer(Dialogs::Answer::Ok);
    }
};
