/*
 * Prints the consignment shown on the CONSI screen that opened it. The constructor fills hidden
 * boxes with the company's data; imprime then takes the document from the opener, checks that it
 * is stored, stages it together with those boxes and previews the report. The opener supplies the
 * content, so what prints is what the screen shows at that moment.
 */
#include "orders/IMPEPEDc.h"

#include "core/CompanyRecord.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "core/Session.h"
#include "data/Db.h"
#include "data/ReportRun.h"
#include "data/Values.h"
#include "orders/CONSI.h"
#include "orders/Consignments.h"
#include "platform/Dialogs.h"
#include "platform/PrintButtons.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Without an explicit parent the opener becomes the Qt parent and so owns the dialog. m_opener is
// kept apart because imprime needs it as the source of the document whoever the parent is.
IMPEPEDc::IMPEPEDc(CONSI *opener, QWidget *parent) : QDialog(parent ? parent : opener), m_opener(opener)
{
    setObjectName(QStringLiteral("IMPEPEDc"));
    setWindowTitle(QStringLiteral("Impressão"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new FormGrid;
    TT = control<QLineEdit>(this, QStringLiteral("TT"));
    form->addRow(QStringLiteral("TÍTULO DO DOCUMENTO:"), TT);
    A1 = control<QRadioButton>(this, QStringLiteral("A1"), QStringLiteral("Impressão folha inteira"));
    a2 = control<QRadioButton>(this, QStringLiteral("a2"), QStringLiteral("Impressão meia folha"));
    // No size is preselected for a consignment.
    form->addRow(A1);
    form->addRow(a2);
    layout->addLayout(form);
    auto hidden = [this](const char *name) {
        auto *box = control<QLineEdit>(this, QLatin1String(name));
        box->hide();
        return box;
    };
    // Left empty here; it must be set before printing, since imprime takes the document's date
    // from it.
    A3 = hidden("A3");
    auto hiddenAmount = [this](const char *name) {
        auto *box = control<MoneyEdit>(this, QLatin1String(name));
        box->hide();
        return box;
    };
    A39 = hiddenAmount("A39");
    A42 = hiddenAmount("A42");
    A44 = hiddenAmount("A44");
    A45 = hiddenAmount("A45");
    Text1 = hidden("Text1");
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
    auto *buttons = new QHBoxLayout;
    SSCommand2 = control<QPushButton>(this, QStringLiteral("SSCommand2"), QStringLiteral("&Imprime"));
    SSCommand3 = PrintButtons::select(this, QStringLiteral("SSCommand3"));
    SSCommand4 = PrintButtons::back(this, QStringLiteral("SSCommand4"));
    for (QPushButton *b : {SSCommand2, SSCommand3, SSCommand4}) buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(SSCommand2, &QPushButton::clicked, this, &IMPEPEDc::imprime);

    // The company's data has two sources: name, phone and document come from the session, the rest
    // from the company record.
    const Session &session = Session::current();
    Text1->setText(session.companyName);
    // The prefix is added here because staging only joins phone and fax with a space.
    A4->setText(QStringLiteral("Tel: ") + session.companyPhone);
    A23->setText(session.companyDocument);
    const CompanyRecord company = CompanyRecord::read(Db::main());
    A6->setText(company.FAX);
    A9->setText(company.END);
    A10->setText(company.comp);
    A11->setText(company.BAIRRO);
    A12->setText(company.CIDADE);
    A13->setText(company.UF);
    A14->setText(company.cep);
    A15->setText(company.email);
    IE->setText(company.ie);
    // Only a starting value: imprime reads the box when printing, so an edited title is used.
    TT->setText(QStringLiteral("CONSIGNAÇÃO"));
    CenterForm(this);
}

void IMPEPEDc::imprime()
{
    if (!m_opener) return;
    Db &db = Db::main();
    // A local copy, so replacing its date below does not touch the screen.
    Consignments::Shown shown = m_opener->printed();
    // Tests only that a header is stored under this number, not that the screen still equals the
    // stored document.
    if (!OrderDocuments::headerExists(db, OrderDocuments::consignments(), shown.number))
        return Dialogs::warn(QStringLiteral("Documento não localizado."));
    // The date is the one handed to this dialog; the totals print as the screen shows them.
    shown.boxes.insert(QStringLiteral("A3"), Values::dateText(Values::parseDate(A3->text()).value_or(QDate())));
    // The company values are matched by position and are all texts, so a swapped pair would still
    // compile. The order must follow CompanyHeader: name, phone, document, fax, address, comp,
    // district, city, uf, email.
    Consignments::stage(db, shown, m_opener->clauseLines(), TT->text(),
                        {Text1->text(), A4->text(), A23->text(), A6->text(), A9->text(), A10->text(), A11->text(),
                         A12->text(), A13->text(), A15->text()});
    // Needs no filter: stage has emptied the table and committed only this document's rows.
    ReportRun(QStringLiteral("CONSI"), db).fromStaging(Consignments::printStaging).to(ReportDestination::Preview).exec();
}
