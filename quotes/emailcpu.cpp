/*
 * Checks a recipient, builds an HTML draft of a computer quote and hands the written file to the
 * mail program. send() runs the steps in that order: accept() stops it on a bad address, sender()
 * and draft() collect the shop's data and lay out the body, and writeAndHandOver() writes the file
 * and starts the client. The body is a list of HTML fragments added from top to bottom, so a table
 * opened by one fragment is closed by a later one.
 */
#include "quotes/emailcpu.h"

#include "core/CompanyRecord.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "core/Session.h"
#include "data/Db.h"
#include "data/Values.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/EmailDraft.h"
#include "platform/Settings.h"
#include "platform/Shell.h"
#include "quotes/KITORCA.h"

#include <QLineEdit>
#include <QPushButton>

namespace DraftWindows {

bool valid(const QString &address)
{
    // One plain mailbox exactly as typed: nothing the draft writer would have to drop.
    const std::optional<QString> plain = EmailDraft::plainAddress(address);
    return plain && *plain == address;
}

bool accept(QLineEdit *box)
{
    const QString address = box->text();
    // The text is tested as typed, without trimming. The empty case is told apart only to choose
    // the message.
    if (address.isEmpty() || !valid(address)) {
        Dialogs::show(address.isEmpty() ? QStringLiteral("Não existe e-mail cadastrado.") : QStringLiteral("E-mail inválido."));
        box->setFocus();
        return false;
    }
    return true;
}

// A returned path means that the file was written, not that the client started: if the start
// fails, the user is warned and the caller still gets the path.
QString writeAndHandOver(const EmailDraft::Draft &draft, bool secondClient)
{
    const QString path = EmailDraft::write(draft);
    if (path.isEmpty()) {
        Dialogs::warn(QStringLiteral("Não foi possível gravar o e-mail na pasta E-mail do software."));
        return {};
    }
    const bool started = secondClient ? EmailDraft::handOverToSecondClient(path) : EmailDraft::handOver(path);
    if (!started) Dialogs::warn(EmailDraft::clientNotOpened(path));
    return path;
}

void startClient()
{
    if (!EmailDraft::startClient()) Dialogs::warn(EmailDraft::clientNotOpened());
}

} // namespace DraftWindows

namespace DraftLayout {

// The fragment starts at the first cell and leaves the fifth open, so the caller supplies the row
// tags around it. The widths add up to 45 + 122 + 394 + 97 + 78 = 736. Both titles enter the
// markup as they are, so they must already be fit for HTML.
QString itemHeader(const QString &fourth, const QString &fifth)
{
    using EmailDraft::number;
    return "<TD BGCOLOR=#C0C0C0 width=" + number(45) + "><center><font size=" + number(2) +
           ">QTDA.</font></center></td><td BGCOLOR=#C0C0C0 width=" + number(122) + "><font size=" + number(2) +
           "><left>CODIGO</font></td><td BGCOLOR=#C0C0C0 width=" + number(394) + "><font size=" + number(2) +
           "><left> PRODUTO</font></td><td BGCOLOR=#C0C0C0 width=" + number(97) + "><font size=" + number(2) +
           "><left> " + fourth + "</font></td><td BGCOLOR=#C0C0C0 width=" + number(78) + "><font size=" + number(2) +
           "><left> " + fifth + "</font>";
}

// Ends on an open row, so the caller continues with a cell and later closes the tables.
QStringList totalsOpening()
{
    return {"<TABLE BORDER=1 WIDTH=100% CELLPADDING=0 CELLSPACING=0 bordercolor=#000000 RULES=NONE>", "<TR>", "<TD>",
            "<TABLE BORDER=0 CELLPADDING=0 CELLSPACING=0 width=100%>", "<TR>", "</TR>", "</TD>",
            "<TABLE BORDER=0 CELLPADDING=0 CELLSPACING=0>", "</TD>", "<TR>", "<TD><A CLASS=AY3>", "</TD>", "<TR>"};
}

// Ends inside an open font and bold tag, which the text added next takes on.
QStringList conditionsOpening()
{
    return {"<TABLE BORDER=1 WIDTH=100% CELLPADDING=0 CELLSPACING=0 bordercolor=#000000 RULES=NONE>", "<TR>", "<TD>",
            "<TABLE BORDER=0 CELLPADDING=0 CELLSPACING=0 width=100%>", "<TR>", "</TR>", "</TD>",
            "<TABLE BORDER=0 CELLPADDING=0 CELLSPACING=0>",
            "<FONT FACE=ARIAL SIZE=1><b><font color=#0000FF>&nbspCondições Gerais</font></b>",
            "</font><font face=arial size=1><b>"};
}

} // namespace DraftLayout

namespace ComputerQuoteEmail {

DraftSender sender()
{
    DraftSender s;
    s.name = Session::current().companyName;
    // The label is part of the value, so draft() prints the phone without adding one.
    s.phone = QStringLiteral("Tel: ") + Session::current().companyPhone;
    const CompanyRecord company = CompanyRecord::read(Db::main());
    s.address = company.END;
    s.city = company.CIDADE;
    s.state = company.UF;
    s.site = company.comp;
    s.email = company.email;
    return s;
}

// Works from its arguments and reads neither the screen nor the database. Stored texts pass
// through html() before they join the markup, and a new field should do the same; the subject is
// not markup and takes the number as it is.
EmailDraft::Draft draft(const ComputerQuote &quote, const DraftSender &sender, const QString &recipient,
                        const QDate &today)
{
    using EmailDraft::html;
    const ComputerQuoteHeader &h = quote.header;
    EmailDraft::Draft d;
    d.key = h.number;
    d.senderName = sender.name;
    d.senderAddress = sender.fromAddress();
    d.recipients = recipient;
    d.subject = QStringLiteral("ORÇAMENTO nº:") + h.number;
    QStringList &b = d.body;
    const QString font2 = QStringLiteral("<FONT FACE=ARIAL SIZE=2><b>&nbsp");
    // The shop's header; a computer quote has no title.
    b << "<TABLE BORDER=1 WIDTH=100% CELLPADDING=0 CELLSPACING=0 BORDERCOLOR = #000000 RULES=NONE>"
      << "<td align=left>" << "<FONT FACE=ARIAL SIZE=4><b><font color=#0000FF>&nbsp</font></b><BR>"
      << "<FONT FACE=ARIAL SIZE=3><b>&nbsp" + html(sender.name) + "<BR></b>"
      << font2 + html(sender.address) + "<BR></b>"
      << font2 + html(sender.city) + "   " + html(sender.state) + "<BR></b>"
      << font2 + html(sender.phone) + "   " + html(sender.site) + "<BR></b>" << "</TD></TR></TABLE>";
    // The customer.
    b << "<TABLE BORDER=1 WIDTH=100% CELLPADDING=0 CELLSPACING=0 RULES=NONE BORDERCOLOR=#000000>" << "<TR>"
      << "<TD WIDTH=65%>" << "<TABLE BORDER=0 WIDTH=100% CELLPADDING=0 CELLSPACING=0>" << "</TD>" << "</TR>"
      << "<TR>" << "<TD><A CLASS=AY3>" << "<FONT FACE=ARIAL SIZE=1><b><font color=#0000FF>&nbspDados do Cliente</font></b>"
      << "</TD>";
    const QStringList customerRows{font2 + "Data:     " + Values::dateText(today),
                                   font2 + "Nome:     " + html(h.customer),
                                   font2 + "Telefone: " + html(h.phone) + "               Fax:" + html(h.fax),
                                   font2 + "Equipamento: " + html(h.equipment)};
    // Only rows 0 to 2 write an opening TR; the equipment row, index 3, begins directly with its
    // cell.
    for (int i = 0; i < customerRows.size(); ++i) {
        if (i < 3) b << "<TR>";
        b << "<TD><A CLASS=AY3>" << customerRows[i] << "</TD>" << "</TR>";
    }
    b << "</TABLE>" << "</TD>" << "</TR>" << "</TABLE>";
    // The component lines.
    b << "<TABLE BORDER=1 WIDTH=100% BORDERCOLOR=#000000 CELLPADDING=1 CELLSPACING=0>" << "<TR>"
      << DraftLayout::itemHeader(QStringLiteral("VALOR"), QStringLiteral(""))
      << "</tr>";
    // Each component line counts as one piece, hence the fixed 1. The fifth cell stays empty, like
    // its title above.
    for (const ComputerQuoteLine &line : quote.lines)
        b << "<TR>"
          << "<TD><right><FONT SIZE=2>1</TD><TD><left><FONT SIZE=2>" + html(line.code) +
                 "</TD><TD><left><FONT SIZE=2>" + html(line.description) + "</TD><TD align=right><A CLASS=AY3>" +
                 html(line.price.format()) + "</TD><TD align=right><A CLASS=AY3>"
          << "</TR>";
    b << "</table>";
    // The total.
    b << DraftLayout::totalsOpening();
    // The total is the cash amount of the header, not a sum of the lines printed above.
    b << "<TD><A CLASS=AY3>" << "<FONT FACE=ARIAL SIZE=3><TD align=right><A CLASS=AY3><b>Total..R$" + html(h.cash.format())
      << "</TD>" << "</TR>";
    b << "<TD align=right WIDTH=35%>" << "</TABLE>" << "</TD>" << "</TR>" << "</TABLE>";
    // The observations and the attendant.
    b << DraftLayout::conditionsOpening();
    b << "<TD><A CLASS=AY3>" << "<FONT FACE=ARIAL SIZE=2><b>" << "</TD>" << "<TR>";
    // value(i) gives an empty string past the end of the list, so six rows are written whatever
    // its length: two observations leave four blank rows, and a seventh is not printed.
    for (int i = 0; i < 6; ++i)
        b << "<FONT FACE=ARIAL SIZE=2><b>" + html(h.observations.value(i)) << "</TD>" << "<TR>";
    b << "<TD><A CLASS=AY3>" << font2 + "Contato/Vendedor: " + html(h.attendant) << "</TD>" << "<TR>";
    b << "<TD align=right WIDTH=35%>" << "</TR>" << "<TR>" << "</TR>" << "</TABLE>" << "</TD>" << "</TR>"
      << "</TABLE>";
    b << "</font>" << "<BR>";
    return d;
}

} // namespace ComputerQuoteEmail

// Keeps a plain pointer to the quote screen and uses it when sending, so the screen must outlive
// this dialog.
emailcpu::emailcpu(KITORCA *quote, QWidget *parent) : QDialog(parent), m_quote(quote)
{
    setWindowTitle(QStringLiteral("E-mail - Orçamento para computador."));
    auto *layout = new FormGrid(this);
    A2 = control<QLineEdit>(this, "A2");
    CAMI = control<QLineEdit>(this, "CAMI", QStringLiteral("C:\\Arquivos de programas\\Outlook Express\\MSIMN.EXE"));
    Command9 = control<QPushButton>(this, "Command9", QStringLiteral("..."));
    Command20 = control<QPushButton>(this, "Command20", QStringLiteral("&Enviar"));
    SSCommand4 = control<QPushButton>(this, "SSCommand4", QStringLiteral("&Volta"));
    layout->addRow(QStringLiteral("E-MAIL:"), A2);
    layout->addRow(CAMI, Command9);
    layout->addRow(Command20, SSCommand4);
    CenterForm(this);
    connect(Command20, &QPushButton::clicked, this, &emailcpu::send);
    connect(SSCommand4, &QPushButton::clicked, this, &QDialog::reject);
    // Opens the mail client of the settings without a draft.
    connect(Command9, &QPushButton::clicked, this, [] { DraftWindows::startClient(); });
}

// The address is checked first, so a refused one leaves no file behind. The quote is requested
// from its screen at this moment, not when the dialog opens. The dialog stays open afterwards; a
// click drops the returned path, and the user learns of failures from the messages.
QString emailcpu::send()
{
    if (!DraftWindows::accept(A2)) return {};
    return DraftWindows::writeAndHandOver(
        ComputerQuoteEmail::draft(m_quote->current(), ComputerQuoteEmail::sender(), A2->text(), Clock::today()));
}
