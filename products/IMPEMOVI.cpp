/*
 * Prints the stock movement reports for a period, either straight from the movement table or
 * through a staging table. The event filter keeps both date boxes filled with real dates and opens
 * the list of kinds; printClicked then picks the template from the chosen text. The live supplier
 * report queries Movi_MOVI itself, while the others first check that the stock document supplies
 * their subject and are then staged. Both paths pass the period to the template as DI and DF.
 */
#include "products/IMPEMOVI.h"

#include "products/FormEvents.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "data/Db.h"
#include "data/ReportRun.h"
#include "data/Values.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
QString today() { return Values::dateText(Clock::today()); }

// A date box whose text is not a date takes today's date.
QDate dateOf(QLineEdit *box)
{
    if (const auto date = Values::parseDate(box->text())) return *date;
    // Written back so that the user sees the date the report really uses.
    box->setText(today());
    return Clock::today();
}
} // namespace

// The document's values are copied, so the reports use what it showed when this form was created.
IMPEMOVI::IMPEMOVI(const StockDocumentShown &shown, std::function<void(const QString &)> focus, QWidget *parent)
    : QDialog(parent), m_shown(shown), m_focus(std::move(focus))
{
    setObjectName(QStringLiteral("IMPEMOVI"));
    setWindowTitle(QStringLiteral("Movimento -> Relatórios"));
    auto *layout = new QGridLayout(this);
    Label2 = control<QLabel>(this, QStringLiteral("Label2"), QStringLiteral("SELECIONE O RELATÓRIO DESEJADO:"));
    Combo1 = control<QComboBox>(this, QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    Combo1->addItems(StockMovementReports::kinds());
    Combo1->setEditText(QString());
    A2 = control<QLineEdit>(this, QStringLiteral("A2"));
    A3 = control<QLineEdit>(this, QStringLiteral("A3"));
    for (QLineEdit *box : {A2, A3}) {
        // Each 9 takes a digit and the underscore marks an open place. An unfilled place is left
        // out of text(), so an empty box reads as two slashes and gets today's date.
        box->setInputMask(QStringLiteral("99/99/9999;_"));
        box->setText(today());
        box->installEventFilter(this);
    }
    Combo1->installEventFilter(this);
    layout->addWidget(Label2, 0, 0, 1, 2);
    layout->addWidget(Combo1, 1, 0, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("DATA INICIAL"), this), 2, 0);
    layout->addWidget(new QLabel(QStringLiteral("DATA FINAL:"), this), 2, 1);
    layout->addWidget(A2, 3, 0);
    layout->addWidget(A3, 3, 1);
    const ReportMenuButtons buttons = reportMenuButtons(this);
    SSCommand7 = buttons.print;
    SSCommand1 = buttons.select;
    SSCommand5 = buttons.back;
    layout->addLayout(buttons.row, 4, 0, 1, 2);
    connect(SSCommand7, &QPushButton::clicked, this, &IMPEMOVI::printClicked);
    EntryBehaviour::apply(this);
    CenterForm(this);
}

// Watches the boxes without consuming their events. The popup reason is excluded because the focus
// also comes back when the list closes, which would open it again; the zero timer delays the list
// until the focus change has been handled.
bool IMPEMOVI::eventFilter(QObject *watched, QEvent *event)
{
    // The list of kinds drops down when the box gets the focus.
    if (event->type() == QEvent::FocusIn && watched == Combo1 &&
        static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
        QTimer::singleShot(0, Combo1, &QComboBox::showPopup);
    // Called for its side effect on the box; the returned date is not needed here.
    if (isLeaving(event) && (watched == A2 || watched == A3)) dateOf(static_cast<QLineEdit *>(watched));
    return QDialog::eventFilter(watched, event);
}

void IMPEMOVI::printClicked()
{
    namespace R = StockMovementReports;
    // Checked again here, since a box that still has the focus has not been through the leaving
    // check. Both days are included; a start later than the end matches no line.
    const QDate from = dateOf(A2), to = dateOf(A3);
    const QString kind = Combo1->currentText();
    const QString templateName = R::templateOf(kind);
    // The box of kinds is editable, so its text may belong to no report; then nothing happens.
    if (templateName.isEmpty()) return;

    // This kind needs neither staging nor a subject from the stock document, so it is handled
    // before the missing-box check.
    if (kind == R::bySupplierLive) {
        ReportRun(templateName)
            .fromTable(QStringLiteral("Movi_MOVI"))
            .where(QStringLiteral("A4"), ReportRun::Op::GreaterOrEqual, from)
            .where(QStringLiteral("A4"), ReportRun::Op::LessOrEqual, to)
            .orderBy({QStringLiteral("A2"), QStringLiteral("A4")})
            .value(QStringLiteral("DI"), Values::dateText(from))
            .value(QStringLiteral("DF"), Values::dateText(to))
            .exec();
        return;
    }
    if (const auto missing = R::missingBox(kind, m_shown)) {
        Dialogs::show(missing->message);
        reject();
        // Two cases end without a focus change: no callback was given, or the missing box is A3.
        if (m_focus && missing->box != QLatin1String("A3")) m_focus(missing->box);
        return;
    }
    try {
        R::stage(Db::main(), kind, m_shown, from, to);
    } catch (const DbError &) {
        // After a staging failure nothing is printed and the form stays open for another try.
        Dialogs::show(ReportOutput::failureMessage());
        return;
    }
    // The headings come as named values too, so a report without lines still has its title.
    ReportRun run(templateName);
    run.fromStaging(R::stagingTable)
        .value(QStringLiteral("TIPO"), R::titleOf(kind))
        .value(QStringLiteral("DI"), Values::dateText(from))
        .value(QStringLiteral("DF"), Values::dateText(to));
    // The summary always opens in the preview window.
    if (kind == R::summary) run.to(ReportDestination::Preview);
    // For the other kinds no destination is set here, so ReportRun decides it.
    run.exec();
}
