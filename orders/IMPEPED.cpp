/*
 * Gathers the order from the open order form and this dialog, then sends it to the chosen output.
 * The print actions start with checkedOrder, which refuses an unsaved order and empties the
 * staging table; the report paths then stage the order and run a report over those rows. The
 * coupon and the matrix text are built straight from the gathered order. The company header is
 * loaded into hidden boxes at construction and read back for each print.
 */
#include "orders/IMPEPED.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "core/FormGrid.h"
#include "core/Forms.h"
#include "core/Screens.h"
#include "data/Db.h"
#include "data/ReportRun.h"
#include "data/Values.h"
#include "orders/Pedido.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/PrintButtons.h"
#include "platform/ReportOutput.h"
#include "quotes/LineGrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Merges two sources: the document comes from the order form, while the title, the date and the
// total come from this dialog's own boxes.
OrderPrintSource readOrderForm(const Pedido &form, const IMPEPED &dialog)
{
    OrderPrintSource order;
    order.number = form.NP->text().trimmed();
    order.kind = form.Combo1->currentText();
    order.supplier = form.Combo2->currentText();
    order.title = dialog.TT->text();
    // A text that is not a date becomes a null QDate; the print is not stopped.
    order.date = Values::parseDate(dialog.A3->text()).value_or(QDate());
    order.total = dialog.A45->value();
    for (const char *column : {"A1", "A2", "A4", "A6", "A7", "A8", "A9", "A11", "A12", "A13", "A14", "A15", "A18",
                               "A19", "A22", "A23", "A24", "A25", "A36", "A37", "A38"})
        order.boxes.insert(QLatin1String(column), form.fieldText(QLatin1String(column)));
    // Amounts go into the same map as the other boxes, keyed by widget name and in the layout the
    // screen shows. The numeric values needed apart from that are copied just below.
    for (const MoneyEdit *total : {form.A39, form.A41, form.A42, form.A43, form.A44, form.A45, form.IP})
        order.boxes.insert(total->objectName(), total->laidOut());
    order.productsTotal = form.A39->value();
    order.discount = form.A42->value();
    order.surcharge = form.A44->value();
    // The lines are taken twice: as values, and as the texts the grid displays.
    order.lines = LineGrid::lines(form.Grid1);
    order.lineTexts = LineGrid::shown(form.Grid1);
    return order;
}

// "Deseja visualizar a impressão?" with Cancel: nullopt prints nothing.
std::optional<ReportDestination> askDestination()
{
    // An answer other than Yes or No counts as Cancel.
    switch (Dialogs::show(QStringLiteral("Deseja visualizar a impressão?"), Dialogs::Buttons::YesNoCancel,
                          Dialogs::Icon::Question)) {
    case Dialogs::Answer::Yes: return ReportDestination::Preview;
    case Dialogs::Answer::No: return ReportDestination::Printer;
    default: return std::nullopt;
    }
}

} // namespace

IMPEPED::IMPEPED(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Impressão -> Pedido"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new FormGrid;
    layout->addLayout(form);
    TT = control<QLineEdit>(this, QStringLiteral("TT"));
    form->addRow(QStringLiteral("TÍTULO DO DOCUMENTO:"), TT);
    Option1 = control<QRadioButton>(this, QStringLiteral("Option1"), QStringLiteral("Impressão A4 simples"));
    Option2 = control<QRadioButton>(this, QStringLiteral("Option2"), QStringLiteral("Impressão para impressora matricial"));
    Option3 = control<QRadioButton>(this, QStringLiteral("Option3"), QStringLiteral("Impressão sem valor"));
    Option4 = control<QRadioButton>(this, QStringLiteral("Option4"), QStringLiteral("Impressão em forma de cupom"));
    Option5 = control<QRadioButton>(this, QStringLiteral("Option5"), QStringLiteral("Envia por e-mail"));
    for (QRadioButton *o : {Option1, Option2, Option3, Option4, Option5}) layout->addWidget(o);
    Option1->setChecked(true);
    // The sheet size buttons need a parent of their own. Radio buttons with the same parent
    // exclude each other, so without this frame choosing a sheet size would uncheck the chosen
    // kind of print.
    auto *frame = control<QGroupBox>(this, QStringLiteral("Frame1"));
    auto *frameLayout = new QVBoxLayout(frame);
    A1 = control<QRadioButton>(frame, QStringLiteral("A1"), QStringLiteral("Impressão folha inteira"));
    a2 = control<QRadioButton>(frame, QStringLiteral("a2"), QStringLiteral("Impressão meia folha"));
    frameLayout->addWidget(A1);
    frameLayout->addWidget(a2);
    layout->addWidget(frame);
    SSCommand2 = control<QPushButton>(this, QStringLiteral("SSCommand2"), QStringLiteral("Confirma"));
    SSCommand3 = PrintButtons::select(this, QStringLiteral("SSCommand3"));
    SSCommand4 = PrintButtons::back(this, QStringLiteral("SSCommand4"));
    for (QPushButton *b : {SSCommand2, SSCommand3, SSCommand4}) layout->addWidget(b);
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("Imprime Com IPI"));
    Command3 = control<QPushButton>(this, QStringLiteral("Command3"), QStringLiteral("Imprime s/ valor"));
    Command4 = control<QPushButton>(this, QStringLiteral("Command4"), QStringLiteral("Imprime Cupom"));
    Command20 = control<QPushButton>(this, QStringLiteral("Command20"), QStringLiteral("&E-mail"));
    for (QPushButton *b : {Command1, Command3, Command4, Command20}) layout->addWidget(b);

    // These boxes are never seen; they serve as named storage that companyHeader reads back.
    const auto hidden = [this](const char *name) {
        auto *box = control<QLineEdit>(this, QString::fromLatin1(name));
        box->hide();
        return box;
    };
    TEXT1 = hidden("TEXT1"); A4 = hidden("A4"); A23 = hidden("A23"); A6 = hidden("A6"); A9 = hidden("A9");
    A10 = hidden("A10"); A11 = hidden("A11"); A12 = hidden("A12"); A13 = hidden("A13"); A14 = hidden("A14");
    A15 = hidden("A15"); IE = hidden("IE"); email = hidden("email");
    A3 = hidden("A3");
    const auto hiddenAmount = [this](const char *name) {
        auto *box = control<MoneyEdit>(this, QString::fromLatin1(name));
        box->hide();
        return box;
    };
    A39 = hiddenAmount("A39"); A42 = hiddenAmount("A42"); A44 = hiddenAmount("A44"); A45 = hiddenAmount("A45");

    connect(SSCommand2, &QPushButton::clicked, this, &IMPEPED::confirmClicked);
    connect(Command1, &QPushButton::clicked, this, &IMPEPED::ipiClicked);
    connect(Command3, &QPushButton::clicked, this, &IMPEPED::withoutValueClicked);

    CenterForm(this);
    A1->setChecked(true);
    // Read once per dialog: a company record changed afterwards does not reach a dialog that is
    // already built.
    const CompanyHeaderFields h = CompanyHeaderFields::read(Db::main());
    TEXT1->setText(h.Text1); A4->setText(h.A4); A23->setText(h.A23); A6->setText(h.A6); A9->setText(h.A9);
    A11->setText(h.A11); A12->setText(h.A12); A13->setText(h.A13); A14->setText(h.A14); A15->setText(h.A15);
    IE->setText(h.IE);
}

// Reads the boxes and not the database, so a value put into a hidden box after construction is
// what prints.
CompanyHeaderFields IMPEPED::companyHeader() const
{
    CompanyHeaderFields h;
    h.Text1 = TEXT1->text(); h.A4 = A4->text(); h.A23 = A23->text(); h.A6 = A6->text(); h.A9 = A9->text();
    h.A10 = A10->text(); h.A11 = A11->text(); h.A12 = A12->text(); h.A13 = A13->text(); h.A14 = A14->text();
    h.A15 = A15->text(); h.IE = IE->text(); h.email = email->text();
    return h;
}

std::optional<OrderPrintSource> IMPEPED::checkedOrder()
{
    Pedido *form = Forms::find<Pedido>();
    // A missing order form and an empty number take the same path: both give an empty text, which
    // is refused without asking the database.
    const QString number = form ? form->NP->text().trimmed() : QString();
    if (number.isEmpty() || !OrderPrint::isSaved(Db::main(), number)) {
        Dialogs::info(QStringLiteral("Pedido não localizado."));
        return std::nullopt;
    }
    // Emptied only once the order has passed, so a refusal leaves the staged rows as they were.
    // Reports that run without a filter depend on this, since they print whatever the table holds.
    OrderPrint::clearStaging(Db::main());
    // `form` cannot be null here: without a form the number was empty and the method has already
    // returned.
    return readOrderForm(*form, *this);
}

void IMPEPED::confirmClicked()
{
    // Checked once for all the options, so even the e-mail path needs a saved order and empties
    // the staging table.
    const std::optional<OrderPrintSource> order = checkedOrder();
    if (!order) return;
    Db &db = Db::main();
    if (Option1->isChecked()) {
        // Staged before the question is asked, so Cancel skips the report but leaves the rows in
        // the table.
        OrderPrint::stage(db, *order, companyHeader(), {OrderPrint::HeaderLayout::First, true, false});
        const std::optional<ReportDestination> destination = askDestination();
        // The sheet buttons matter only in this branch: a2 picks PEDI2, otherwise PEDI runs.
        if (destination)
            ReportRun(a2->isChecked() ? QStringLiteral("PEDI2") : QStringLiteral("PEDI"))
                .fromStaging(OrderPrint::StagingTable)
                .where(QStringLiteral("Codigo"), ReportRun::Op::Equal, order->number)
                .to(*destination)
                .exec();
        // Outside the condition, so it also runs after Cancel.
        ReportOutput::restorePointer();
    } else if (Option2->isChecked()) {
        // dos gathers the order from the form again and does not use the one read above.
        if (Dialogs::yes(QStringLiteral("Este modo de impressão é somente para impressoras matriciais, confirma?"))) dos();
    } else if (Option3->isChecked()) {
        // Goes straight to the preview, with no question about the destination and no filter on
        // the number.
        OrderPrint::stage(db, *order, companyHeader(), {OrderPrint::HeaderLayout::Second, true, false});
        ReportRun(QStringLiteral("PEDI3")).fromStaging(OrderPrint::StagingTable).to(ReportDestination::Preview).exec();
    } else if (Option4->isChecked()) {
        if (!Dialogs::yes(QStringLiteral("Deseja imprimir o comprovante?"))) return;
        // The printer is chosen before the coupon is built; a coupon that cannot be built ends the
        // method with nothing printed.
        PrintButtons::choosePrinter();
        PrintedLines coupon;
        if (!attempt([&] { coupon = OrderPrint::coupon(*order, companyHeader(), Clock::now()); })) return;
        // Building and printing fail separately: this message covers only a print that did not go
        // through.
        if (!coupon.print(QStringLiteral("Pedido"))) Dialogs::warn(ReportOutput::failureMessage());
    } else if (Option5->isChecked()) {
        sendByEmail(*order);
    }
}

void IMPEPED::sendByEmail(const OrderPrintSource &order)
{
    // The address is looked up by the customer's name in A1, the only link to the customer used
    // here.
    const RecordSet customer = Db::main().query(QStringLiteral("SELECT A15 FROM Cada_CADA WHERE A1 = ? LIMIT 1"),
                                                {order.box(QStringLiteral("A1"))});
    // Registration is tested before the form is requested; with no form under this name the method
    // ends silently.
    QWidget *draft = Screens::isRegistered(QStringLiteral("lu")) ? Screens::get(QStringLiteral("lu")) : nullptr;
    if (!draft) return;
    // A customer that is not found sets an empty text, so the box does not keep an earlier
    // recipient.
    if (auto *address = draft->findChild<QLineEdit *>(QStringLiteral("A2")))
        address->setText(customer.isEmpty() ? QString() : customer.text(QStringLiteral("A15")));
    // Only a form that is a dialog can be run modally; another kind of widget is filled but not
    // shown from here.
    if (auto *dialog = qobject_cast<QDialog *>(draft)) Modal::exec(*dialog);
}

// Always previews PEDIW, whatever print option or sheet size is selected.
void IMPEPED::NOVO()
{
    const std::optional<OrderPrintSource> order = checkedOrder();
    if (!order) return;
    OrderPrint::stage(Db::main(), *order, companyHeader(), {OrderPrint::HeaderLayout::Second, false, false});
    ReportRun(QStringLiteral("PEDIW")).fromStaging(OrderPrint::StagingTable).to(ReportDestination::Preview).exec();
}

void IMPEPED::ipiClicked()
{
    const std::optional<OrderPrintSource> order = checkedOrder();
    if (!order) return;
    // Differs from the staging in NOVO only in the last flag, which is set here.
    OrderPrint::stage(Db::main(), *order, companyHeader(), {OrderPrint::HeaderLayout::Second, false, true});
    const std::optional<ReportDestination> destination = askDestination();
    // With a2 checked the half sheet PEDI2X runs, otherwise PEDIX. There is no filter on the
    // number: the table holds just the order staged above.
    if (destination)
        ReportRun(a2->isChecked() ? QStringLiteral("PEDI2X") : QStringLiteral("PEDIX"))
            .fromStaging(OrderPrint::StagingTable)
            .to(*destination)
            .exec();
    ReportOutput::restorePointer();
}

void IMPEPED::withoutValueClicked()
{
    checkedOrder();
}

void IMPEPED::dos()
{
    // Looks the form up itself because it can be called from outside the dialog. It does not test
    // whether the order is saved; confirmClicked has done so before calling.
    Pedido *form = Forms::find<Pedido>();
    if (!form) return;
    PrintButtons::choosePrinter();
    // Today's date is passed separately; the order keeps its own date, read from A3.
    const RawPrinterText text = OrderPrint::matrixText(readOrderForm(*form, *this), companyHeader(), Clock::today());
    if (!text.send()) Dialogs::warn(ReportOutput::failureMessage());
}

void IMPEPED::keyPressEvent(QKeyEvent *event)
{
    // F1 is consumed here. Other keys must reach QDialog, which closes the dialog on Esc.
    if (event->key() == Qt::Key_F1) return NOVO();
    QDialog::keyPressEvent(event);
}
