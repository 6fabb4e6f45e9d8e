/*
 * Two dialogs that print the order standing on the opening form: a menu of order layouts and a
 * chooser for the equipment label. Both fetch the order from the open Abreos form at the moment of
 * a click, hand it to OpeningPrint to be laid out, then run a report, open a document or send text
 * to a printer. The menu also keeps two things from the time it was opened, the company header and
 * the order's date. The graphic prints require the order number to be saved already, while the
 * ticket, the term and the matrix label work from the screen alone.
 */
#include "service/OpeningPrintForms.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/Forms.h"
#include "core/Hourglass.h"
#include "data/Db.h"
#include "data/ReportRun.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/PrintButtons.h"
#include "platform/PrintedLines.h"
#include "platform/ProgramFolder.h"
#include "platform/RawPrinterText.h"
#include "platform/Shell.h"
#include "service/Abreos.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Gives an empty row when no opening form exists, so callers need no null check but may see an
// empty number.
ServiceOrderRow orderOnOpeningForm()
{
    const Abreos *opening = Forms::find<Abreos>();
    return opening ? opening->shownOrder() : ServiceOrderRow();
}

} // namespace

IMPEOS::IMPEOS(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Impressão Ordem de Serviço"));
    auto *layout = new QVBoxLayout(this);
    // Buttons stack in the order of these calls, so moving a call moves its button on the menu.
    // The captions hold accented letters, hence fromUtf8.
    auto button = [this, layout](const char *name, const char *caption) {
        auto *b = control<QPushButton>(this, QLatin1String(name), QString::fromUtf8(caption));
        layout->addWidget(b);
        return b;
    };
    SSCommand2 = button("SSCommand2", "01> Comprovante Gráfico");
    SSCommand7 = button("SSCommand7", "02> Ord. Serviço - Modelo 1");
    Command2 = button("Command2", "03> Ord. Serviço -  Modelo 2");
    Command1 = button("Command1", "04> Formato  Ticke");
    Command6 = button("Command6", "05> Visita Técnica");
    Command3 = button("Command3", "06> Verso Ord. Serviço");
    Command5 = button("Command5", "07> Ord. Serviço  - Modelo 3");
    Command4 = button("Command4", "&Seleciona");
    SSCommand4 = button("SSCommand4", "&Volta");
    // Never seen by the user: the field just holds the order's date for shown().
    A3 = control<QLineEdit>(this, QStringLiteral("A3"));
    A3->setInputMask(QStringLiteral("99/99/9999"));
    A3->hide();
    EntryBehaviour::apply(this);

    // Read once per menu, so company data changed while it is open shows up only after it is
    // opened again.
    m_header = ServicePrintHeader::read(Db::main());
    A3->setText(orderOnOpeningForm().value(QStringLiteral("O2")));

    using OpeningPrint::Layout;
    connect(SSCommand2, &QPushButton::clicked, this, [this] { graphic(Layout::Receipt); });
    connect(SSCommand7, &QPushButton::clicked, this, [this] { graphic(Layout::Model1); });
    connect(Command2, &QPushButton::clicked, this, [this] { graphic(Layout::Model2); });
    connect(Command6, &QPushButton::clicked, this, [this] { graphic(Layout::Visit); });
    connect(Command5, &QPushButton::clicked, this, [this] { graphic(Layout::Model3); });
    connect(Command3, &QPushButton::clicked, this, &IMPEOS::backPage);
    connect(Command1, &QPushButton::clicked, this, &IMPEOS::ticket);
    connect(Command4, &QPushButton::clicked, this, [] { PrintButtons::choosePrinter(); });
    connect(SSCommand4, &QPushButton::clicked, this, &QDialog::reject);
}

// Everything but O2 is read afresh from the opening form, so edits made since the menu opened are
// printed. The date is replaced in a local copy, leaving the form as it was.
ServiceOrderRow IMPEOS::shown() const
{
    ServiceOrderRow order = orderOnOpeningForm();
    // The date printed is the one copied when the menu opened.
    order.set(QStringLiteral("O2"), Abreos::dateText(A3));
    return order;
}

// F1 stages and opens the term document and stops here; other keys go on to QDialog, which handles
// Escape and Enter.
void IMPEOS::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        ordi();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The number must exist in the database, but the row printed comes from the screen, so unsaved
// edits appear on paper. Staging has to come before the run, because the report reads the scratch
// table.
void IMPEOS::graphic(OpeningPrint::Layout layout)
{
    Db &db = Db::main();
    const ServiceOrderRow order = shown();
    Hourglass::set();
    if (!ServiceOrders::exists(db, order.number())) {
        // The pointer is put back before the message, or the hourglass would stay on while the
        // user reads it.
        ReportOutput::restorePointer();
        Dialogs::info(QStringLiteral("Ordem de Serviço não localizada."));
        return;
    }
    OpeningPrint::stage(db, layout, order, m_header, Clock::now().time().toString(QStringLiteral("HH:mm:ss")));
    const OpeningPrint::LayoutInfo what = OpeningPrint::info(layout);
    ReportRun(what.templateName).fromStaging(what.table).exec();
}

// Stages nothing itself: it shows whatever row the last Model 1, 2, 3 or Visit print left in the
// wide table. A Receipt print does not change that row, as it uses the other table.
void IMPEOS::backPage()
{
    ReportRun(QStringLiteral("verso")).fromStaging(QStringLiteral("IMPEOS2_IMPEOS2")).to(ReportDestination::Preview).exec();
}

// Needs no saved order. The font is set again for each line because sizes vary: the number line is
// 14 points, the others 10.
void IMPEOS::ticket()
{
    if (!Dialogs::yes(QStringLiteral("Confirma impressão?"))) return;
    PrintedLines out;
    for (const OpeningPrint::TicketLine &line : OpeningPrint::ticket(shown(), m_header)) {
        out.setFont(QStringLiteral("Draft"), line.size, true);
        out.line(line.text);
    }
    if (!out.print(windowTitle())) Dialogs::warn(ReportOutput::failureMessage());
}

// The row must be in place before the document opens, since the document reads it. This replaces
// the row of an earlier Receipt print, which lives in the same table.
void IMPEOS::ordi()
{
    OpeningPrint::stageTerm(Db::main(), shown());
    Shell::openFile(ProgramFolder::file(QStringLiteral("TERMO.doc")));
}

etix::etix(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Impressão de etiqueta"));
    CenterForm(this);
    auto *layout = new QVBoxLayout(this);
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("> IMPRESSÃO MODO GRÁFICO"));
    Command2 = control<QPushButton>(this, QStringLiteral("Command2"), QStringLiteral("> IMPRESSÃO MODO DOS"));
    layout->addWidget(Command1);
    layout->addWidget(Command2);
    connect(Command1, &QPushButton::clicked, this, &etix::graphicClicked);
    connect(Command2, &QPushButton::clicked, this, &etix::matrixClicked);
}

// The formatted number serves both the lookup and the report filter, so the order found is the one
// printed. The serial number is tested on the form's copy, after the user confirms, and an empty
// one stops the print.
void etix::graphicClicked()
{
    Db &db = Db::main();
    const ServiceOrderRow order = orderOnOpeningForm();
    const QString number = ServiceOrders::formatNumber(order.number());
    if (!ServiceOrders::exists(db, number)) {
        Dialogs::info(QStringLiteral("Primeiro inclua a Ordem de Serviço para depois imprimir a etiqueta."));
        return;
    }
    if (!Dialogs::yes(QStringLiteral("Deseja imprimir a etiqueta do equipamento?"))) return;
    if (order.value(QStringLiteral("O15")).isEmpty()) {
        Dialogs::info(QStringLiteral("Digite o número de série do mesmo."));
        return;
    }
    // The label shows the order as last saved.
    ReportRun(QStringLiteral("etx"))
        .fromTable(ServiceOrders::table)
        .where(QStringLiteral("CODIGO"), ReportRun::Op::Equal, number)
        .to(ReportDestination::Preview)
        .exec();
}

// Prints straight from the form, with no check that the order is saved or has a serial number; an
// empty value just leaves its line blank.
void etix::matrixClicked()
{
    if (!Dialogs::yes(QStringLiteral("Somente para matricial - Confirma?"))) return;
    if (!OpeningPrint::label(orderOnOpeningForm()).send()) Dialogs::warn(ReportOutput::failureMessage());
}
