/*
 * Turns a quote or an order into the HTML body of an e-mail and runs the small window that sends
 * it. A click reaches send, which checks the address, asks the source callback for the document,
 * builds the draft and hands it to a mail client, so the document is collected at each click and
 * not when the window opens. The base window builds the shared fields and the first client button;
 * ormail and lu then add their own buttons.
 */
#include "quotes/DocumentMail.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "data/Values.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Settings.h"

#include <QCheckBox>
#include <QVBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace DocumentMailDraft {

EmailDraft::Draft draft(const DocumentMail &doc, const QString &recipient, const Options &options, const QDate &today)
{
    using EmailDraft::html;
    EmailDraft::Draft d;
    d.key = doc.number;
    d.senderName = doc.sender.name;
    d.senderAddress = doc.sender.fromAddress();
    d.recipients = recipient;
    d.subject = doc.title + QStringLiteral(" nº; ") + doc.number;
    // b is the draft's own body, filled in reading order: a table opened in one statement may be
    // closed several statements later, so moving a block breaks the layout. Document text goes
    // through html before it is joined to the tags.
    QStringList &b = d.body;
    const QString font2 = QStringLiteral("<FONT FACE=ARIAL SIZE=2><b>&nbsp");
    const DraftSender &s = doc.sender;
    b << "<TABLE BORDER=1 WIDTH=100% CELLPADDING=0 CELLSPACING=0 BORDERCOLOR = #000000 RULES=NONE>"
      << "<td align=left>"
      << "<FONT FACE=ARIAL SIZE=4><b><font color=#0000FF>&nbsp" + html(doc.title) + "</font></b><BR>"
      << "<FONT FACE=ARIAL SIZE=3><b>&nbsp" + html(s.name) + "<BR></b>" << font2 + html(s.address) + "<BR></b>"
      << font2 + html(s.city) + "   " + html(s.state) + "<BR></b>"
      << font2 + html(s.phone) + "   " + html(s.site) + "<BR></b>" << "</TD></TR></TABLE>";
    b << "<TABLE BORDER=1 WIDTH=100% CELLPADDING=0 CELLSPACING=0 RULES=NONE BORDERCOLOR=#000000>" << "<TR>"
      << "<TD WIDTH=65%>" << "<TABLE BORDER=0 WIDTH=100% CELLPADDING=0 CELLSPACING=0>" << "</TD>" << "</TR>"
      << "<TR>" << "<TD><A CLASS=AY3>"
      << "<FONT FACE=ARIAL SIZE=1><b><font color=#0000FF>&nbspDados do Cliente</font></b>" << "</TD>";
    QString name = font2 + "Nome:     " + html(doc.customer);
    if (options.withCustomerCode) name += "  -  Cód.Cliente: " + html(doc.customerCode);
    const QStringList customerRows{
        font2 + "Data:     " + Values::dateText(today), name,
        font2 + "Telefone: " + html(doc.phone) + "               Fax:" + html(doc.fax),
        font2 + "Endereço: " + html(doc.address) + "     " + html(doc.district) + " - " + html(doc.city) + " - " +
            html(doc.state) + " - " + html(doc.cep),
        font2 + "CNPJ: " + html(doc.cnpj) + "        " + " I.ESTADUAL:" + html(doc.stateRegistration),
        font2 + "Fornecedor: " + html(doc.supplier)};
    for (int i = 0; i < customerRows.size(); ++i) {
        // Only the date, name and telephone rows open a table row themselves; for the others, HTML
        // starts a new row when a cell follows a closed one.
        if (i < 3) b << "<TR>";
        b << "<TD><A CLASS=AY3>" << customerRows[i] << "</TD>" << "</TR>";
    }
    b << "</TABLE>" << "</TD>" << "</TR>" << "</TABLE>";
    b << "<TABLE BORDER=1 WIDTH=100% BORDERCOLOR=#000000 CELLPADDING=1 CELLSPACING=0>" << "<TR>"
      << DraftLayout::itemHeader(QStringLiteral("VLR.UNITÁRIO"), QStringLiteral("SUB.TOTAL"))
      << "</tr>";
    for (const DocumentMail::Line &line : doc.lines) {
        QString description = html(line.description);
        // The rate joins the description instead of taking a column of its own, so a line has the
        // same five cells with or without IPI.
        if (options.withIpi) description += " - IPI " + Values::numberText(line.ipi);
        b << "<TR>"
          << "<TD><right><FONT SIZE=2>" + Values::numberText(line.quantity) + "</TD><TD><left><FONT SIZE=2>" +
                 html(line.code) + "</TD><TD><left><FONT SIZE=2>" + description + "</TD><TD align=right><A CLASS=AY3>" +
                 line.unitPrice.format() + "</TD><TD align=right><A CLASS=AY3>" + line.total.format()
          << "</TR>";
    }
    b << "</table>";
    b << DraftLayout::totalsOpening();
    auto totalRow = [&](const QString &text) { b << "<TD><A CLASS=AY3>" << text << "</TD>" << "</TR>"; };
    // The amounts are written as the source gave them and nothing is added up here. Leaving out
    // the IPI row does not change the total, which is still doc.total.
    totalRow("<FONT FACE=ARIAL SIZE=3><TD align=right><A CLASS=AY3><b>Sub.Total..R$" + doc.productsTotal.format());
    totalRow(" <FONT FACE=ARIAL SIZE=3><TD align=right><A CLASS=AY3><b>Desc.......R$" + doc.discount.format());
    if (options.withIpi) {
        b << "</TD>" << "</TR>";
        totalRow(" <FONT FACE=ARIAL SIZE=3><TD align=right><A CLASS=AY3><b>IPI........R$" + doc.ipiTotal.format());
    }
    totalRow("<FONT FACE=ARIAL SIZE=3><TD align=right><A CLASS=AY3><b>Acres......R$" + doc.surcharge.format());
    b << "<TD><A CLASS=AY3>"
      << "<FONT FACE=ARIAL SIZE=3><b><TD align=right><A CLASS=AY3><b>Total......R$" + doc.total.format() << "</TD>"
      << "<TR>";
    b << "<TD align=right WIDTH=35%>" << "</TABLE>" << "</TD>" << "</TR>" << "</TABLE>";
    b << DraftLayout::conditionsOpening();
    for (const QString &row : {font2 + "Garantia: " + html(doc.warranty), font2 + "Prazo de Entrega: " + html(doc.delivery),
                               font2 + "Cond.Pagamento: " + html(doc.payment), font2 + "Transporte: " + html(doc.transport),
                               font2 + "Observações: " + html(doc.observations),
                               font2 + "Contato/Vendedor: " + html(doc.seller)})
        b << "<TD><A CLASS=AY3>" << row << "</TD>" << "<TR>";
    b << "<TD align=right WIDTH=35%>" << "</TR>" << "<TR>" << "</TR>" << "</TABLE>" << "</TD>" << "</TR>"
      << "</TABLE>";
    // The footer choice picks the program name and its address together, each address with its own
    // Settings key and default. The link text begins with the bracket that closes the opening tag,
    // because site is joined in before it.
    const bool longName = options.footer == Footer::Long;
    const QString site =
        longName ? Settings::text(QStringLiteral("Mail/ProductSite"), QStringLiteral("http://www.vandrelo.com.br"))
                 : Settings::text(QStringLiteral("Mail/ShortProductSite"), QStringLiteral("http://www.lurvesto.com.br"));
    b << "</font>" << "<BR>"
      << "<FONT FACE=ARIAL SIZE=1>Documento gerado pelo <a href=" + site +
             (longName ? QStringLiteral("> Software Vandrelo Empresarial</a><BR><BR>")
                       : QStringLiteral("> Software Lurvesto</a><BR><BR>"));
    return d;
}

} // namespace DocumentMailDraft

DocumentMailWindow::DocumentMailWindow(const QString &formName, Source source, bool withCustomerCode, QWidget *parent)
    : QDialog(parent), m_source(std::move(source)), m_withCustomerCode(withCustomerCode)
{
    setObjectName(formName);
    setWindowTitle(QStringLiteral("E-mail"));
    m_fields = new FormGrid(this);
    Label1 = control<QLabel>(this, "Label1", QStringLiteral("E-mail"));
    A2 = control<QLineEdit>(this, "A2");
    Command20 = control<QPushButton>(this, "Command20", QStringLiteral("Outlook Express"));
    SSCommand4 = control<QPushButton>(this, "SSCommand4", QStringLiteral("&Volta"));
    DD = control<QCheckBox>(this, "DD", QStringLiteral("Com IPI"));
    m_fields->addRow(Label1);
    m_fields->addRow(QStringLiteral("E-MAIL:"), A2);
    // The client buttons get a layout of their own so that a derived constructor, which runs after
    // this one, can still add to the group above SSCommand4.
    m_clients = new QVBoxLayout;
    m_clients->addWidget(Command20);
    m_fields->addRow(m_clients);
    m_fields->addRow(SSCommand4);
    m_fields->addRow(DD);
    EntryBehaviour::apply(this);
    // Qt calls the filter installed last first, so installing this one after EntryBehaviour::apply
    // lets it see the keys of A2 ahead of a filter that call may have put there.
    A2->installEventFilter(this);
    connect(Command20, &QPushButton::clicked, this, [this] { send(false, DocumentMailDraft::Footer::Short); });
    connect(SSCommand4, &QPushButton::clicked, this, &QDialog::reject);
    CenterForm(this);
}

void DocumentMailWindow::addClientButton(QPushButton *button) { m_clients->addWidget(button); }

// The address is kept in lower case: a typed character is appended to the
// lower-cased text, whatever is selected.
bool DocumentMailWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == A2 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString typed = key->text();
        // Keys without text, such as the arrows, and control characters, such as Backspace or
        // Ctrl+C, fall through to the normal handling.
        if (!typed.isEmpty() && typed.at(0).isPrint()) {
            // With Ana@ in the box, typing B gives ana@b. Lower-casing the whole text also lowers
            // capitals pasted in earlier. Returning true stops the box from inserting the
            // character a second time.
            A2->setText((A2->text() + typed).toLower());
            A2->setCursorPosition(A2->text().size());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QString DocumentMailWindow::send(bool secondClient, DocumentMailDraft::Footer footer)
{
    // A refused address ends the call before the source runs, so no document is collected and the
    // returned path is empty.
    if (!DraftWindows::accept(A2)) return {};
    // The values are matched to Options by position, and the first two are both flags, so
    // reordering the struct would swap them without an error.
    const DocumentMailDraft::Options options{DD->isChecked(), m_withCustomerCode, footer};
    return DraftWindows::writeAndHandOver(DocumentMailDraft::draft(m_source(), A2->text(), options, Clock::today()),
                                            secondClient);
}

ormail::ormail(Source source, QWidget *parent) : DocumentMailWindow(QStringLiteral("ormail"), std::move(source), false, parent)
{
    Command1 = control<QPushButton>(this, "Command1", QStringLiteral("Live Mail"));
    addClientButton(Command1);
    connect(Command1, &QPushButton::clicked, this, [this] { send(true, DocumentMailDraft::Footer::Short); });
}

// Command2 and Command1 use the same mail client and differ only in the footer. Command1 goes
// through addRow, which places it after the DD row instead of among the client buttons.
lu::lu(Source source, QWidget *parent) : DocumentMailWindow(QStringLiteral("lu"), std::move(source), true, parent)
{
    Command2 = control<QPushButton>(this, "Command2", QStringLiteral("Live Mail"));
    Command1 = control<QPushButton>(this, "Command1", QStringLiteral("Command1"));
    addClientButton(Command2);
    m_fields->addRow(Command1);
    connect(Command2, &QPushButton::clicked, this, [this] { send(true, DocumentMailDraft::Footer::Short); });
    connect(Command1, &QPushButton::clicked, this, [this] { send(true, DocumentMailDraft::Footer::Long); });
}
