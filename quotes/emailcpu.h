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

// The shop's header written at the top of the draft, and its e-mail.
struct DraftSender {
    QString name, address, city, state, phone, site, email;
    // The address of the "From:" line: the company e-mail, or the web address when
    // the company has no e-mail.
    QString fromAddress() const { return email.trimmed().isEmpty() ? site : email.trimmed(); }
};

// What the draft windows share: the recipient they accept and how they tell the
// user that the draft could not be written or the mail program not started.
namespace DraftWindows {
// One address, something@domain, with no quotes, angle brackets, commas,
// semicolons, backslashes, blanks or line breaks that could add recipients or
// header lines to the draft.
bool valid(const QString &address);
// Checks the typed address: "Não existe e-mail cadastrado." for an empty one,
// "E-mail inválido." for anything but one address (the box gets the focus). True
// when the draft may be written.
bool accept(QLineEdit *box);
// Writes the draft and starts the mail client with it (`secondClient` for the
// second mail program), telling the user when either fails; the draft's path, ""
// when nothing was written.
QString writeAndHandOver(const EmailDraft::Draft &draft, bool secondClient = false);
// Starts the mail client without a draft, telling the user when it cannot start.
void startClient();
} // namespace DraftWindows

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
// the company record's address, web address and e-mail.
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
