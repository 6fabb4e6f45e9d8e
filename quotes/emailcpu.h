#pragma once
// "E-mail - Orçamento para computador.": writes the computer quote open on its
// screen as an e-mail draft and hands it to the mail client.

#include "platform/EmailDraft.h"
#include "quotes/ComputerQuotes.h"

#include <QDate>
#include <QDialog>

class KITORCA;
class QLineEdit;
class QPushButton;

// The shop's header written at the top of the draft.
struct DraftSender {
    QString name, address, city, state, phone, site;
};

// The pieces every document draft shares.
namespace DraftLayout {
// The header line of the item table; `fourth` and `fifth` title the two last cells.
QString itemHeader(const QString &fourth, const QString &fifth);
// The opening lines of the totals table and of the general-conditions table.
QStringList totalsOpening();
QStringList conditionsOpening();
} // namespace DraftLayout

namespace ComputerQuoteEmail {
// The shop's header as the print dialogs load it: the session's name and phone and
// the company record's address and web address.
DraftSender sender();
// The draft of the quote for `recipient`; `today` is the day of the "Data:" row.
EmailDraft::Draft draft(const ComputerQuote &quote, const DraftSender &sender, const QString &recipient,
                        const QDate &today);
} // namespace ComputerQuoteEmail

class emailcpu final : public QDialog {
    Q_OBJECT
public:
    explicit emailcpu(KITORCA *quote, QWidget *parent = nullptr);
    // Writes the draft and starts the mail client; "" when nothing was written.
    QString send();

    QLineEdit *A2, *CAMI;
    QPushButton *Command9, *Command20, *SSCommand4;

private:
    KITORCA *m_quote;
};
