/*
 * Gathers the quote from the form's boxes and sends it one of two ways: as rows of a staging table
 * that a report then reads, or as a value object for the e-mail draft. Both print() and NOVO() go
 * through stage() and stop when it fails, because the report takes its data from that table and
 * not from the screen. The company details are read in the constructor into hidden boxes, and both
 * ways take the sender from there.
 */
#include "quotes/IMPEOR.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/CompanyRecord.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "core/Session.h"
#include "core/TaxNumbers.h"
#include "core/Texts.h"
#include "customers/CustomerRecord.h"
#include "data/Db.h"
#include "data/OrderDocuments.h"
#include "data/ReportRun.h"
#include "data/Values.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/PrintButtons.h"
#include "quotes/DocumentMail.h"
#include "quotes/ORCA.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTableWidget>
#include <algorithm>

namespace {
// What a box of the quote shows: an amount laid out as on the screen ("1.000,00").
QString shown(const QLineEdit *box)
{
    // The type is tested at run time so that callers can hand over money boxes and plain boxes
    // alike as QLineEdit.
    if (const auto *money = qobject_cast<const MoneyEdit *>(box)) return money->laidOut();
    return box->text();
}
// The customer's CPF laid out "###.###.###-##"; nothing when the quote has none,
// never a bare mask.
QString cpfPrinted(const QString &typed)
{
    // One digit is enough to count as given. A text of only dots, dashes and blanks gives an empty
    // string, so the report shows no empty mask.
    const bool given = std::any_of(typed.begin(), typed.end(), [](QChar c) { return c.isDigit(); });
    return given ? FormatCpf(typed) : QString();
}
const QString stagingTable = QStringLiteral("IMPEDI_PEDIDO");
const QString notFound = QStringLiteral("Orçamento não localizado.");
} // namespace

IMPEOR::IMPEOR(ORCA *quote) : QDialog(quote), m_quote(quote)
{
    setWindowTitle(QStringLiteral("Impressão de Orçamento"));
    auto *layout = new FormGrid(this);
    TT = control<QLineEdit>(this, "TT", QStringLiteral("ORÇAMENTO"));
    layout->addRow(QStringLiteral("TÍTULO DO DOCUMENTO:"), TT);
    A1 = control<QRadioButton>(this, "A1", QStringLiteral("Impressão folha inteira"));
    a2 = control<QRadioButton>(this, "a2", QStringLiteral("Impressão meia folha"));
    Option1 = control<QRadioButton>(this, "Option1", QStringLiteral("Enviar por e-mail"));
    // The radio buttons share one parent, so Qt keeps them exclusive. With one checked from the
    // start there is always a choice, and print() can treat "not Option1 and not A1" as the half
    // sheet.
    A1->setChecked(true);
    for (QRadioButton *option : {A1, a2, Option1}) layout->addRow(option);
    SSCommand2 = control<QPushButton>(this, "SSCommand2", QStringLiteral("&Imprime"));
    SSCommand3 = PrintButtons::select(this, QStringLiteral("SSCommand3"));
    SSCommand4 = PrintButtons::back(this, QStringLiteral("SSCommand4"));
    layout->addRow(SSCommand2);
    layout->addRow(SSCommand3, SSCommand4);
    Command20 = control<QPushButton>(this, "Command20", QStringLiteral("&E-mail"));
    layout->addRow(Command20);
    // The quote date and the company header travel with the dialog, out of sight.
    auto hidden = [&](const char *name) {
        auto *box = control<QLineEdit>(this, QLatin1String(name));
        box->hide();
        return box;
    };
    A3 = hidden("A3");
    TEXT1 = hidden("TEXT1");
    A4 = hidden("A4");
    A23 = hidden("A23");
    A6 = hidden("A6");
    A9 = hidden("A9");
    A10 = hidden("A10");
    A11 = hidden("A11");
    A12 = hidden("A12");
    A13 = hidden("A13");
    A14 = hidden("A14");
    A15 = hidden("A15");
    IE = hidden("IE");
    EntryBehaviour::apply(this);
    connect(SSCommand2, &QPushButton::clicked, this, &IMPEOR::print);
    connect(Command20, &QPushButton::clicked, this, &IMPEOR::emailAfterConfirmation);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, &IMPEOR::NOVO);
    CenterForm(this);

    const Session &session = Session::current();
    const CompanyRecord company = CompanyRecord::read(Db::main());
    TEXT1->setText(session.companyName);
    // The prefix becomes part of the value, so the staged header text and the sender of the e-mail
    // draft both carry "Tel: " in front of the number.
    A4->setText(QStringLiteral("Tel: ") + session.companyPhone);
    A23->setText(session.companyDocument);
    A6->setText(company.FAX);
    A9->setText(company.END);
    A10->setText(company.comp);
    A15->setText(company.comp);
    A11->setText(company.BAIRRO);
    A12->setText(company.CIDADE);
    A13->setText(company.UF);
    A14->setText(company.cep);
    IE->setText(company.ie);
    m_companyEmail = company.email;
}

// Builds one set of header fields and repeats it in full on the row of each grid line, so a quote
// with three lines gives three rows that differ only in their P columns. With an empty grid the
// table is still emptied and no row is written.
bool IMPEOR::stage(Layout layout)
{
    Db &db = Db::main();
    const ORCA &q = *m_quote;
    const QString number = q.NP->text();
    // This check comes before the table is touched, so a quote that is not found leaves the
    // earlier staging as it was.
    if (!OrderDocuments::headerExists(db, OrderDocuments::quotes(), number)) {
        Dialogs::show(notFound);
        return false;
    }
    const bool sheet = layout == Layout::Sheet;
    // A3, TT, TEXT1 and A23 here are the dialog's own boxes, while the q. fields belong to the
    // quote form. The constructor puts no date in A3, so it holds one only if it is set after
    // construction. The caption in column A10 follows the kind of document: "ORD.COMPRA" gives
    // "FORNECEDOR:", anything else "CLIENTE:".
    Fields header{{"Codigo", number},
                  {"A3", NormalizeDateText(A3->text())},
                  {"A10", q.Combo1->currentText() == QLatin1String("ORD.COMPRA") ? QStringLiteral("FORNECEDOR:")
                                                                                 : QStringLiteral("CLIENTE:")},
                  {"A24", cpfPrinted(q.A24->text())},
                  {"PP", TT->text()},
                  {"NOME", TEXT1->text()},
                  {"CNPJ", A23->text()}};
    // Each name serves twice, as the object name to find on the quote form and as the staging
    // column. The form must have a combo box under each of these names, since the result is used
    // directly. A13 and A15 are combo boxes there, although the dialog has line edits with the
    // same names.
    for (const char *name : {"A1", "A2", "A13", "A15", "A18", "A22", "A37"})
        header.append({QLatin1String(name), q.findChild<QComboBox *>(QLatin1String(name))->currentText()});
    // These go through shown(), so amounts are staged as laid-out text and not as numbers.
    for (const char *name : {"A4", "A6", "A8", "A9", "A11", "A12", "A14", "A19", "A23", "A25", "A36", "A38", "A39",
                             "A41", "A42", "A43", "A44", "A45"})
        header.append({QLatin1String(name), shown(q.findChild<QLineEdit *>(QLatin1String(name)))});
    // The column names say little about their content, because each layout packs the company
    // details differently. For the sheet, END carries the phone and fax and FONE the address, city
    // and state; the third layout puts the address in END and the phone in FONE.
    if (sheet) {
        header.append({"END", A4->text() + "  " + A6->text() + "  " + A15->text()});
        header.append({"FONE", A9->text() + "  " + A12->text() + "  " + A13->text()});
        header.append({"CIDADE", A23->text() + "  " + IE->text()});
    } else {
        header.append({"END", A9->text() + "  " + A10->text() + "  " + A11->text()});
        header.append({"FONE", A4->text() + " " + A6->text()});
        QString city = A12->text() + "  " + A13->text();
        if (!A15->text().isEmpty()) city += QStringLiteral("      E-mail: ") + A15->text();
        header.append({"CIDADE", city});
        if (!q.Combo2->currentText().isEmpty())
            header.append({"COMBO2", QStringLiteral("FORNECEDOR: ") + q.Combo2->currentText()});
    }
    // The staging is written in one transaction; a database that refuses it is told
    // to the user and nothing is printed.
    return attempt([&] {
        Transaction tx(db);
        ReportStagingTable staging(stagingTable, db);
        staging.clear();
        for (int r = 0; r < q.Grid1->rowCount(); ++r) {
            Fields row = header;
            // The position in this list is the grid column. There is no P5, so grid column 3 goes
            // to P4, column 4 to P6 and column 5 to P7.
            const QStringList columns{"P1", "P2", "P3", "P4", "P6", "P7"};
            for (int c = 0; c < columns.size(); ++c) {
                // item() is null for a cell that was never filled; staging it as empty text gives
                // each row the same columns.
                const QTableWidgetItem *cell = q.Grid1->item(r, c);
                row.append({columns.at(c), cell ? cell->text() : QString()});
            }
            staging.add(row);
        }
        tx.commit();
    });
}

void IMPEOR::print()
{
    // The e-mail way leaves before stage(), so it neither looks for the stored quote nor changes
    // the staging table.
    if (Option1->isChecked()) {
        openMail();
        return;
    }
    if (!stage(Layout::Sheet)) return;
    const Dialogs::Answer answer = Dialogs::show(QStringLiteral("Deseja visualizar a impressão?"),
                                                 Dialogs::Buttons::YesNoCancel, Dialogs::Icon::Question);
    if (answer == Dialogs::Answer::Cancel) return;  // the quote stays staged until the next print
    // Full and half sheet read the same staged rows and differ only in the report they run. Yes
    // opens the preview and No goes to the printer. The filter uses the number that stage() wrote
    // in Codigo.
    ReportRun(A1->isChecked() ? QStringLiteral("PEDI") : QStringLiteral("PEDI2"))
        .fromStaging(stagingTable)
        .where(QStringLiteral("Codigo"), ReportRun::Op::Equal, m_quote->NP->text())
        .to(answer == Dialogs::Answer::Yes ? ReportDestination::Preview : ReportDestination::Printer)
        .exec();
}

void IMPEOR::NOVO()
{
    if (!stage(Layout::ThirdLayout)) return;
    // No filter by number is given here: stage() has just emptied the table and written this quote
    // alone.
    ReportRun(QStringLiteral("PEDIW")).fromStaging(stagingTable).to(ReportDestination::Preview).exec();
}

void IMPEOR::emailAfterConfirmation()
{
    // Only this button asks. Choosing Option1 and pressing the print button opens the draft
    // straight away.
    if (Dialogs::yes(QStringLiteral("Está opção só funciona com o Outlook Express, devidamente instalado e "
                                    "configurado, confirma operação?")))
        openMail();
}

void IMPEOR::openMail()
{
    // The draft gets a function and not finished values, so the boxes are read when it calls that
    // function.
    ormail mail([this] { return mailValues(); }, this);
    // The customer is found by the name on the form and the first match counts. Without a match
    // the draft's A2 stays as the draft made it.
    if (const auto customer = CustomerRecord::firstWhere(Db::main(), QStringLiteral("A1"), m_quote->A1->currentText()))
        mail.A2->setText(customer->value(QStringLiteral("A15")));
    Modal::exec(mail);
}

DocumentMail IMPEOR::mailValues() const
{
    const ORCA &q = *m_quote;
    DocumentMail d;
    d.number = q.NP->text();
    d.title = TT->text();
    // Filled by position, so the order must follow the members of the sender's struct; the same
    // holds for the lines added below.
    d.sender = {TEXT1->text(), A9->text(), A12->text(), A13->text(), A4->text(), A15->text(), m_companyEmail};
    d.customer = q.A1->currentText();
    d.phone = q.A4->text();
    d.fax = q.A6->text();
    d.address = q.A9->text();
    d.district = q.A11->text();
    d.city = q.A12->text();
    d.state = q.A13->currentText();
    d.cep = q.A14->text();
    d.cnpj = q.A23->text();
    d.stateRegistration = q.A25->text();
    d.supplier = q.Combo2->currentText();
    for (const DocumentLine &line : q.lines())
        d.lines.append({line.quantity, line.code, line.description, line.price, line.total, line.ipi});
    // The draft gets the totals as amounts through value(), where the staging takes the text on
    // the screen.
    d.productsTotal = q.A39->value();
    d.discount = q.A42->value();
    d.ipiTotal = q.IP->value();
    d.surcharge = q.A44->value();
    d.total = q.A45->value();
    d.warranty = q.A38->text();
    d.delivery = q.A19->text();
    d.payment = q.A15->currentText();
    d.transport = q.A37->currentText();
    d.observations = q.A36->text();
    d.seller = q.A18->currentText();
    return d;
}
