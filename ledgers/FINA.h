#pragma once
// The posting dialog "Financeiro": turns a document's total into an open
// receivable or a cash credit. Other screens open it by name and fill it:
//
//   auto *fina = qobject_cast<FINA *>(Screens::get(QStringLiteral("FINA")));
//   fina->fill(customer, orderNumber, total);
//   Modal::exec(*fina);
//
// It stays open after a posting, so one document can be posted in several parts
// (several receivables with different due dates). It opens listing what the
// document already posted. A posting that would take what is posted for the
// document, in this dialog or before, beyond the amount it was handed asks first,
// with No as the answer Enter gives; parts that stay within it are posted unasked.

#include "core/MoneyEdit.h"
#include "ledgers/Posting.h"

#include <QDialog>
#include <QList>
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
    // Whether the posting of `amount` may go on: asked when it would take what is
    // posted for the document beyond its amount (beyond nothing when the caller
    // handed no amount), with No as the answer Enter gives.
    bool mayPost(Money amount);
    void receiptClicked();
    void refreshPosted();

    // A document as the dialog names it: its customer and number.
    struct Document {
        QString customer, number;
        bool operator==(const Document &) const = default;
    };
    Document shownDocument() const;
    // What is posted for the document on screen: what the database lists for it
    // and what this dialog posted for it since it opened.
    std::optional<Money> postedForShownDocument();

    // The document a caller handed over, and its amount.
    Document m_handed;
    std::optional<Money> m_handedAmount;
    // What this dialog posted since it opened, and for which document.
    struct PostedHere {
        Document document;
        Posting::PostedRow row;
    };
    QList<PostedHere> m_postedHere;
};
