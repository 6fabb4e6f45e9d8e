#pragma once
// The e-mail drafts of a sales quote ("ormail") and of an order ("lu"): the
// document on its screen, as the print dialog that opens the window collects it,
// laid out as the shop's header, the customer, the item lines, the totals and the
// general conditions, and handed to the mail client.

#include "data/Money.h"
#include "platform/EmailDraft.h"
#include "quotes/emailcpu.h"

#include <QDate>
#include <QDialog>
#include <functional>

class FormGrid;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// What a quote or order draft writes.
struct DocumentMail {
    QString number, title;
    DraftSender sender;
    QString customer, customerCode;  // the code is written only for orders
    QString phone, fax, address, district, city, state, cep, cnpj, stateRegistration, supplier;
    struct Line {
        double quantity = 0;
        QString code, description;
        Money unitPrice, total;
        double ipi = 0;  // percentage
    };
    QList<Line> lines;
    Money productsTotal, discount, ipiTotal, surcharge, total;
    QString warranty, delivery, payment, transport, observations, seller;
};

namespace DocumentMailDraft {
// The program the footer names: the short name or the long name, each with its web address.
enum class Footer { Short, Long };
struct Options {
    bool withIpi = false;       // "Com IPI": the IPI of each line and the IPI total
    bool withCustomerCode = false;
    Footer footer = Footer::Short;
};
EmailDraft::Draft draft(const DocumentMail &document, const QString &recipient, const Options &options,
                        const QDate &today);
} // namespace DocumentMailDraft

// The window of both drafts: the recipient's address (kept in lower case), "Com IPI"
// and the buttons of the two mail clients.
class DocumentMailWindow : public QDialog {
    Q_OBJECT
public:
    using Source = std::function<DocumentMail()>;

    QLineEdit *A2;
    QCheckBox *DD;
    QLabel *Label1;
    QPushButton *Command20, *SSCommand4;

    // Writes the draft and hands it to the mail client; its path, "" when nothing was written.
    QString send(bool secondClient, DocumentMailDraft::Footer footer);

protected:
    DocumentMailWindow(const QString &formName, Source source, bool withCustomerCode, QWidget *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Places a button for one more mail client under the first one.
    void addClientButton(QPushButton *button);
    FormGrid *m_fields;

private:
    Source m_source;
    bool m_withCustomerCode;
    QVBoxLayout *m_clients;
};

// The draft of the quote on the quote form.
class ormail final : public DocumentMailWindow {
    Q_OBJECT
public:
    explicit ormail(Source source, QWidget *parent = nullptr);
    QPushButton *Command1;  // Live Mail
};

// The draft of the order on the order form; the order print dialog gives the values.
class lu final : public DocumentMailWindow {
    Q_OBJECT
public:
    explicit lu(Source source, QWidget *parent = nullptr);
    QPushButton *Command2;  // Live Mail
    QPushButton *Command1;  // Live Mail, with the long program name in the footer
};
