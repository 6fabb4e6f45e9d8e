/*
 * Leads from a menu of service order printouts to the dialog that produces the chosen one: a
 * single order, an e-mail draft or a report over a period. IMPEOSF opens the others modally. The
 * order itself is not passed along; the dialogs fetch it from the open Fechaos form through
 * closingForm(). Period reports are identified by their title, which IMPEOS3 keeps in a label and
 * gives to ServiceReports. Data is staged into a table first, and ReportRun then reads that table.
 */
#include "service/ClosingPrintForms.h"

#include "core/CompanyRecord.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "core/Forms.h"
#include "core/Session.h"
#include "core/TypeAhead.h"
#include "customers/CustomerRecord.h"
#include "data/Db.h"
#include "data/ReportRun.h"
#include "data/Values.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/EmailDraft.h"
#include "platform/Locale.h"
#include "platform/Modal.h"
#include "platform/PrintButtons.h"
#include "platform/RawPrinterText.h"
#include "service/Fechaos.h"
#include "service/ServiceLists.h"
#include "service/ServiceOrderOutputs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Looked up anew on each call, and null when no such form is found. Impeos2::printClicked() and
// OSEMAIL::sendClicked() use the result directly: they count on advanceClicked() having read an
// order number from the form before opening them.
Fechaos *closingForm() { return Forms::find<Fechaos>(); }

} // namespace

IMPEOSF::IMPEOSF(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Ordem de Serviço"));
    CenterForm(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(control<QLabel>(this, QStringLiteral("Label1"), QStringLiteral("Marque a opção desejada e clique em avançar:")));
    // The integer is the option's identity, used for the object name and in advanceClicked(). The
    // number in the caption is only text and often differs: "02> RELATÓRIO DE O.S. POR PERÍODO" is
    // Option4. The order of the list is the order on screen, so entries can be moved but not
    // renumbered.
    const QList<QPair<int, const char *>> options{
        {1, "01> ORDEM DE SERVIÇO INDIVIDUAL"}, {11, "02> ORDEM DE SERVIÇO POR E-MAIL"}, {4, "02> RELATÓRIO DE O.S. POR PERÍODO"},
        {3, "03> RELATÓRIO DE O.S. POR PERÍODO E CLIENTE"}, {5, "05> RELATÓRIO DE O.S. POR PERÍODO E POSIÇÃO"},
        {6, "06> RELATÓRIO DE O.S. POR PERÍODO AGRUPADO POR POSIÇÃO"}, {7, "07> RELATÓRIO DE O.S. POR PERÍODO E TÉCNICO"},
        {8, "08> RELATÓRIO DE O.S. POR PERÍODO AGRUPADO POR TÉCNICO"}, {9, "09> RELATÓRIO DE O.S. POR PERÍODO E TIPO"},
        {12, "10> ORDEM DE SERVIÇO INDIVIDUAL - DOS (MATRICIAL)"}, {13, "11> RELATÓRIO DE O.S. GERAL (VIA EXCEL)"},
        {10, "11> RELATÓRIO DE O.S. POR PERÍODO AGRUPADO POR TIPO"}, {2, "04> RELATÓRIO DE O.S. POR PERÍODO, CLIENTE E POSIÇÃO"}};
    for (const auto &[n, caption] : options)
        layout->addWidget(control<QRadioButton>(this, QStringLiteral("Option%1").arg(n), QString::fromUtf8(caption)));
    SSCommand2 = control<QPushButton>(this, QStringLiteral("SSCommand2"), QStringLiteral("&AVANÇAR >>"));
    SSCommand4 = control<QPushButton>(this, QStringLiteral("SSCommand4"), QStringLiteral("Volta"));
    layout->addWidget(SSCommand2);
    layout->addWidget(SSCommand4);
    connect(SSCommand2, &QPushButton::clicked, this, &IMPEOSF::advanceClicked);
    connect(SSCommand4, &QPushButton::clicked, this, &QDialog::reject);
}

// Finds the button by its object name and returns null for a number that is not in the
// constructor's list. advanceClicked() uses the result unchecked, so each number it tests must
// have a button.
QRadioButton *IMPEOSF::option(int n) const { return findChild<QRadioButton *>(QStringLiteral("Option%1").arg(n)); }

// Each flag decides which choices the report dialog gets; position names are read only when they
// are needed. The title does more than head the window, since IMPEOS3 derives the report kind from
// it.
void IMPEOSF::report(const QString &title, bool customers, bool positions, bool technicians, bool callTypes)
{
    Db &db = Db::main();
    QStringList people;
    if (technicians) people = ServiceLists::employeeNames(db);
    // Technicians and call types share one list, and this would replace the technicians if both
    // flags were set. The calls below set at most one of them.
    if (callTypes) people = ServiceLists::column(db, QStringLiteral("SELECT A1 FROM C16_A1 ORDER BY A1"));
    const QStringList positionList =
        positions ? ServiceLists::column(db, QStringLiteral("SELECT A1 FROM C18_A1 ORDER BY A1")) : QStringList();
    IMPEOS3 reports(this);
    reports.prepare(title, people, positionList);
    // Comes after prepare(), which fills and resets the same A1 box that the customer search is
    // attached to.
    if (customers) reports.offerCustomers();
    Modal::exec(reports);
}

// Tests the options one by one and opens the matching dialog. With none marked, no branch applies
// and the menu stays open.
void IMPEOSF::advanceClicked()
{
    // Stays empty both when no closing form is open and when its number box is blank, so
    // needsOrder() covers the two cases with one test.
    const QString number = closingForm() ? closingForm()->box(QStringLiteral("CODIGO"))->text() : QString();
    // Used by the options that work on a single order. Without a number it shows the message,
    // closes this menu and returns false, so the caller must return at once.
    auto needsOrder = [&](const QString &message) {
        if (!number.isEmpty()) return true;
        Dialogs::info(message);
        reject();
        return false;
    };
    if (option(13)->isChecked()) {
        // Reads the orders table directly, so unlike the other reports it needs no staging and
        // asks for no period.
        ReportRun(QStringLiteral("osexcel")).fromTable(QStringLiteral("OS_OS")).to(ReportDestination::Preview).exec();
    } else if (option(1)->isChecked() || option(12)->isChecked()) {
        if (!needsOrder(QStringLiteral("Antes da impressão, faça a consulta da O.S."))) return;
        Impeos2 printout(this);
        // Must be set before the dialog runs, because options 1 and 12 share it and only this flag
        // tells the two printouts apart.
        printout.setMatrix(option(12)->isChecked());
        Modal::exec(printout);
    } else if (option(11)->isChecked()) {
        if (!needsOrder(QStringLiteral("Antes de enviar, faça a consulta da O.S."))) return;
        OSEMAIL mail(this);
        Modal::exec(mail);
    } else if (option(4)->isChecked()) {
        report(QStringLiteral("> RELATÓRIO DE O.S. POR PERÍODO"), false, false, false, false);
    } else if (option(3)->isChecked()) {
        report(QStringLiteral("> RELATÓRIO DE O.S. POR PERÍODO E CLIENTE"), true, false, false, false);
    } else if (option(2)->isChecked()) {
        // The title lacks the space that the menu caption has after the comma. It is what
        // ServiceReports::kind() receives, so it should not be changed here alone.
        report(QStringLiteral("> RELATÓRIO DE O.S. POR PERÍODO,CLIENTE E POSIÇÃO"), true, true, false, false);
    } else if (option(5)->isChecked()) {
        report(QStringLiteral("> RELATÓRIO DE O.S. POR PERÍODO E POSIÇÃO"), false, true, false, false);
    } else if (option(6)->isChecked()) {
        // A grouped report covers all groups, so there is nothing to pick and every flag is off.
        // Only the title sets it apart from the plain period report; options 8 and 10 work the
        // same way.
        report(QStringLiteral("> RELATÓRIO DE O.S. POR PERÍODO AGRUPADO POR POSIÇÃO"), false, false, false, false);
    } else if (option(7)->isChecked()) {
        report(QStringLiteral("> RELATÓRIO DE O.S. POR PERÍODO E TÉCNICO"), false, false, true, false);
    } else if (option(8)->isChecked()) {
        report(QStringLiteral("> RELATÓRIO DE O.S. POR PERÍODO AGRUPADO POR TÉCNICO"), false, false, false, false);
    } else if (option(9)->isChecked()) {
        report(QStringLiteral("> RELATÓRIO DE O.S. POR PERÍODO E TIPO"), false, false, false, true);
    } else if (option(10)->isChecked()) {
        report(QStringLiteral("> RELATÓRIO DE O.S. POR PERÍODO AGRUPADO POR TIPO"), false, false, false, false);
    }
}

Impeos2::Impeos2(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Ordem de Serviço - Individual"));
    auto *form = new FormGrid(this);
    // The title is used by the staged report only; the matrix printout does not receive it.
    TT = control<QLineEdit>(this, QStringLiteral("TT"), QStringLiteral("ORD. DE SERVIÇO"));
    form->addRow(QStringLiteral("TÍTULO DA ORD. DE SERVIÇO:"), TT);
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("> F1 - IMPRIMIR"));
    Command2 = control<QPushButton>(this, QStringLiteral("Command2"), QStringLiteral("> F2 - DEFINIR IMPRESSORA"));
    SSCommand4 = control<QPushButton>(this, QStringLiteral("SSCommand4"), QStringLiteral("Volta"));
    form->addRow(Command1);
    form->addRow(Command2);
    form->addRow(new QLabel(QStringLiteral("LIGUE A IMPRESSORA E COLOQUE O PAPEL.")));
    form->addRow(SSCommand4);
    EntryBehaviour::apply(this);
    connect(Command1, &QPushButton::clicked, this, &Impeos2::printClicked);
    connect(Command2, &QPushButton::clicked, this, [] { PrintButtons::choosePrinter(); });
    connect(SSCommand4, &QPushButton::clicked, this, &QDialog::reject);
}

void Impeos2::setMatrix(bool matrix) { m_matrix = matrix; }

void Impeos2::printClicked()
{
    Db &db = Db::main();
    // Read at the moment of printing, so it reflects what the closing form holds now, not what it
    // held when this dialog opened.
    const ServiceOrderClosingData order = closingForm()->current();
    // A number on the form does not prove that the order was saved, so the database is asked
    // before anything is printed.
    if (!ServiceOrderClosing::exists(db, order.number())) {
        Dialogs::info(QStringLiteral("Ordem de Serviço não localizada."));
        return;
    }
    const ServicePrintHeader header = ServicePrintHeader::read(db);
    if (!m_matrix) {
        // Must precede the report, which takes its rows from the staging table named below.
        ClosingPrint::stage(db, order, header, TT->text());
        ReportRun(QStringLiteral("OS2")).fromStaging(QStringLiteral("IMPEOS2_IMPEOS2")).to(ReportDestination::Preview).exec();
        return;
    }
    // This route goes straight to the printer without a preview, hence the question. Any answer
    // but yes prints nothing.
    if (!Dialogs::yes(QStringLiteral("Opção somente para impressora matricial em cpu local. Confirma impressão?"))) return;
    if (!ClosingPrint::matrix(order, header, Locale::shortDate(Clock::today())).send())
        Dialogs::warn(QStringLiteral("Operação não realizada. Verifique a impressora."));
}

IMPEOS3::IMPEOS3(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Ordem de Serviço - Relatórios"));
    auto *form = new FormGrid(this);
    X = control<QLabel>(this, QStringLiteral("X"));
    form->addRow(X);
    Combo1 = control<QComboBox>(this, QStringLiteral("Combo1"));
    // The chosen text itself is passed to ServiceReports::stage(), so these words are data as well
    // as labels.
    Combo1->addItems({QStringLiteral("PELA EMISSÃO"), QStringLiteral("PELO FECHAMENTO")});
    form->addRow(QStringLiteral("SELECIONE A OPÇÃO:"), Combo1);
    const QDate today = Clock::today();
    // The period starts as the current month so far: opened on 17 May, it runs from 1 May to 17
    // May.
    A2 = control<QLineEdit>(this, QStringLiteral("A2"), Values::dateText(QDate(today.year(), today.month(), 1)));
    A3 = control<QLineEdit>(this, QStringLiteral("A3"), Values::dateText(today));
    form->addRow(QStringLiteral("DATA INICIAL:"), A2);
    form->addRow(QStringLiteral("DATA FINAL:"), A3);
    A1 = control<QComboBox>(this, QStringLiteral("A1"));
    A4 = control<QComboBox>(this, QStringLiteral("A4"));
    form->addRow(QStringLiteral("SELECIONE A OPÇÃO:"), A1);
    form->addRow(QString(), A4);
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("> F1 - IMPRIMIR"));
    Command2 = control<QPushButton>(this, QStringLiteral("Command2"), QStringLiteral("> F2 - DEFINIR IMPRESSORA"));
    SSCommand4 = control<QPushButton>(this, QStringLiteral("SSCommand4"));
    form->addRow(Command1);
    form->addRow(Command2);
    form->addRow(SSCommand4);
    EntryBehaviour::apply(this);
    for (QLineEdit *date : {A2, A3})
        connect(date, &QLineEdit::editingFinished, this, [date] {
            // Text that is no date is replaced by today as soon as the field is left. This holds
            // for the start date too, which does not go back to the first of the month.
            if (!Values::parseDate(date->text())) date->setText(Values::dateText(Clock::today()));
        });
    connect(Command1, &QPushButton::clicked, this, &IMPEOS3::printClicked);
    connect(Command2, &QPushButton::clicked, this, [] { PrintButtons::choosePrinter(); });
    connect(SSCommand4, &QPushButton::clicked, this, &QDialog::reject);
}

// Has to run before the dialog is shown: it sets the title from which printClicked() later finds
// the report again.
void IMPEOS3::prepare(const QString &title, const QStringList &people, const QStringList &positions)
{
    X->setText(title);
    A1->addItems(people);
    A4->addItems(positions);
    // A combo box selects its first item when filled, so the selection is cleared after the items
    // are added. Otherwise the first person or position would pass as the user's choice.
    A1->setCurrentIndex(-1);
    A4->setCurrentIndex(-1);
    const auto kind = ServiceReports::kind(title);
    // An unknown title yields no kind, and then both boxes are disabled.
    A1->setEnabled(kind && kind->needsPerson);
    A4->setEnabled(kind && kind->needsPosition);
}

void IMPEOS3::offerCustomers()
{
    // The customers whose name begins with what the user types, instead of the whole registry.
    TypeAhead::attach(A1, CustomerRecord::names());
    // Starts the box blank, so that no customer is taken as chosen before the user types.
    A1->setEditText({});
}

void IMPEOS3::printClicked()
{
    // Falls back to today again, in case the text in a field has not gone through the correction
    // made on leaving it.
    const QDate from = Values::parseDate(A2->text()).value_or(Clock::today());
    const QDate to = Values::parseDate(A3->text()).value_or(Clock::today());
    const Fechaos *closing = closingForm();
    // Stages the rows before asking about the preview, because staging also checks the choices.
    // The closing form is optional here: without it the company name of the session takes the
    // place of its NOME field.
    const auto run = ServiceReports::stage(Db::main(), X->text(), Combo1->currentText(), from, to, A1->currentText(), A4->currentText(),
                                           closing ? closing->NOME->text() : Session::current().companyName);
    // A message means that the report cannot go on. The focus moves to the box staging names, with
    // A1 for everything other than "A4".
    if (!run.message.isEmpty()) {
        Dialogs::info(run.message);
        (run.focus == QLatin1String("A4") ? A4 : A1)->setFocus();
        return;
    }
    const auto kind = ServiceReports::kind(X->text());
    // The kind is optional and is dereferenced below, so a title without one ends here.
    if (!kind) return;
    const auto answer = Dialogs::show(QStringLiteral("Deseja visualizar a impressão?"), Dialogs::Buttons::YesNoCancel, Dialogs::Icon::Question);
    // Cancel only skips the report; the rows staged above are not removed here.
    if (answer == Dialogs::Answer::Cancel) return;
    ReportRun report(kind->templateName);
    report.fromStaging(QStringLiteral("Rela4_Rela"));
    // The grouped reports need their rows in group order.
    if (kind->templateName != QLatin1String("R20")) report.orderBy({QStringLiteral("POSICAO"), QStringLiteral("CODIGO")});
    // Yes opens the preview and No prints directly, since Cancel has already returned.
    report
        .to(answer == Dialogs::Answer::Yes ? ReportDestination::Preview : ReportDestination::Printer)
        .exec();
}

OSEMAIL::OSEMAIL(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Ordem de Serviço - E-mail"));
    auto *form = new FormGrid(this);
    TT = control<QLineEdit>(this, QStringLiteral("TT"));
    form->addRow(QStringLiteral("E-MAIL:"), TT);
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("> F1 - ENVIAR"));
    form->addRow(Command1);
    // Only displayed: the field is read-only and neither button handler reads this path.
    CAMI = control<QLineEdit>(this, QStringLiteral("CAMI"), QStringLiteral("C:\\Arquivos de programas\\Outlook Express\\MSIMN.EXE"));
    CAMI->setReadOnly(true);
    Command9 = control<QPushButton>(this, QStringLiteral("Command9"));
    form->addRow(CAMI, Command9);
    SSCommand4 = control<QPushButton>(this, QStringLiteral("SSCommand4"));
    form->addRow(SSCommand4);
    EntryBehaviour::apply(this);

    Db &db = Db::main();
    // Fills in the address belonging to the customer in O1, as a proposal the user can overwrite.
    // Without a closing form the field stays blank.
    if (const Fechaos *closing = closingForm())
        TT->setText(ServiceOrderEmail::customerAddress(db, closing->box(QStringLiteral("O1"))->text()));
    const CompanyRecord company = CompanyRecord::read(db);
    // The sender's name comes from the session and the address from the company record, but both
    // are set only when that record exists.
    if (company.exists) {
        m_name = Session::current().companyName;
        m_email = company.email;
    }
    connect(Command1, &QPushButton::clicked, this, &OSEMAIL::sendClicked);
    // Opens the mail client without a draft.
    connect(Command9, &QPushButton::clicked, this, [] {
        if (!EmailDraft::startClient()) Dialogs::warn(EmailDraft::clientNotOpened());
    });
    connect(SSCommand4, &QPushButton::clicked, this, &QDialog::reject);
}

void OSEMAIL::sendClicked()
{
    // Checks only that something was typed, not that it has the form of an address.
    if (TT->text().isEmpty()) {
        Dialogs::info(QStringLiteral("Digite o  e-mail antes de enviar."));
        TT->setFocus();
        return;
    }
    // Builds the draft from the order now on the closing form and writes it to a file. An empty
    // path is the sign that writing failed, so it must be tested before the hand-over.
    const QString path = EmailDraft::write(ServiceOrderEmail::draft(closingForm()->current(), m_name, m_email, TT->text()));
    if (path.isEmpty()) {
        Dialogs::warn(QStringLiteral("Operação não realizada."));
        return;
    }
    // Reaching this line means that the draft exists, so the warning is given its path, unlike the
    // one for the button that only starts the client.
    if (!EmailDraft::handOver(path)) Dialogs::warn(EmailDraft::clientNotOpened(path));
}
