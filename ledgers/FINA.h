#pragma once
// The posting dialog "Financeiro": turns a document's total into an open
// receivable or a cash credit. Other screens open it by name and fill it:
//
//   auto *fina = qobject_cast<FINA *>(Screens::get(QStringLiteral("FINA")));
//   fina->fill(customer, orderNumber, total);
//   Modal::exec(*fina);
//
// It stays open after a posting, so one document can be posted several times.
// It opens listing what the document already posted; when there is something,
// its first posting asks before the document is posted again.

#include "core/MoneyEdit.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

class FINA final : public QDialog {
    Q_OBJECT
public:
    explicit FINA(QWidget *parent = nullptr);

    // The customer, the document number and the amount to post; an empty
    // document or no amount leaves its box as it is.
    void fill(const QString &customer, const QString &document = {}, const std::optional<Money> &amount = {});
    // The same with the amount as a box shows it ("1.234,50", "1234,5"); an empty
    // text leaves the amount box as it is.
    void fill(const QString &customer, const QString &document, const QString &amount);
    // The receipt form opens the dialog without its receipt button.
    void disableReceipt();

    QLineEdit *D9;
    QLineEdit *D4;
    QComboBox *D1;
    QLineEdit *D3;
    MoneyEdit *D5;
    QComboBox *D6;
    QComboBox *D7;
    QComboBox *D8;
    QLineEdit *cd;
    QTableWidget *Grid1;
    QPushButton *Command1;
    QPushButton *SSCommand2;
    QPushButton *SSCommand5;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void confirmClicked();
    // Whether the posting may go on: the first posting of a document that already
    // has postings asks, with No as the answer Enter gives.
    bool mayPostAgain();
    void receiptClicked();
    void refreshPosted();

    bool m_posted = false;  // something was posted since the dialog opened
};
