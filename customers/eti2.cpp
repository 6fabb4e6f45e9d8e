/*
 * Edits the sender's and recipient's lines of a parcel label and prints them by way of a staging
 * table. The constructor loads the stored sender and attaches the customers' names to R5; when the
 * focus leaves R5, the event filter looks the name up and fills the address fields. A print button
 * first stages its lines and then runs a report over ETI_ETI, so the preview opens only after
 * staging has succeeded. The sender's print also saves its lines for the next opening, while the
 * recipient's lines are just staged.
 */
#include "customers/eti2.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "customers/CustomerRecord.h"
#include "customers/ShippingLabel.h"
#include "data/Db.h"
#include "data/ReportRun.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

eti2::eti2(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("eti2"));
    setWindowTitle(QStringLiteral("Dados para Remessa"));

    // Installing the filter here is what lets eventFilter select a field's text on entry; a line
    // edit made without this helper would not get that.
    auto box = [this](const QString &name) {
        auto *line = control<QLineEdit>(this, name);
        line->installEventFilter(this);
        return line;
    };
    // Push buttons in a QDialog are auto-default, so Enter in a field could press one and start a
    // print. Turning that off leaves the buttons to explicit clicks.
    auto button = [this](const QString &name, const QString &caption) {
        auto *b = control<QPushButton>(this, name, caption);
        b->setAutoDefault(false);
        return b;
    };

    R1 = box(QStringLiteral("R1"));
    R2 = box(QStringLiteral("R2"));
    R3 = box(QStringLiteral("R3"));
    R4 = box(QStringLiteral("R4"));
    Command1 = button(QStringLiteral("Command1"), QStringLiteral("IMPRIME DADOS DO REMETENTE"));
    R5 = control<QComboBox>(this, QStringLiteral("R5"));
    R5->setEditable(true);
    // An editable combo box otherwise adds typed text to its list on Enter. Here a name outside
    // the list may be typed for one label without becoming an entry.
    R5->setInsertPolicy(QComboBox::NoInsert);
    R5->installEventFilter(this);
    R6 = box(QStringLiteral("R6"));
    R7 = box(QStringLiteral("R7"));
    R8 = box(QStringLiteral("R8"));
    Command2 = button(QStringLiteral("Command2"), QStringLiteral("IMPRIME DADOS DO DESTINÁRIO"));
    R9 = box(QStringLiteral("R9"));
    R10 = box(QStringLiteral("R10"));
    Command3 = button(QStringLiteral("Command3"), QStringLiteral("IMPRIME DADOS DO DESTINÁRIO / DADOS"));
    Command4 = button(QStringLiteral("Command4"), QString());
    Command4->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    Command4->setToolTip(QStringLiteral("Volta"));

    auto *layout = new QGridLayout(this);
    int row = 0;
    layout->addWidget(new QLabel(QStringLiteral("REMETENTE:"), this), row++, 0, 1, 4);
    for (QLineEdit *line : {R1, R2, R3, R4}) layout->addWidget(line, row++, 0, 1, 4);
    layout->addWidget(Command1, row++, 0, 1, 4);
    layout->addWidget(new QLabel(QStringLiteral("DESTINATÁRIO:"), this), row++, 0, 1, 4);
    layout->addWidget(R5, row++, 0, 1, 4);
    for (QLineEdit *line : {R6, R7, R8}) layout->addWidget(line, row++, 0, 1, 4);
    layout->addWidget(Command2, row++, 0, 1, 4);
    // The row counter advances only with the last widget of a row. The captions share row 12 and
    // the fields R9, R10 and Command4 share row 13, which puts Command3 on row 14.
    layout->addWidget(new QLabel(QStringLiteral("NR. NOTA:"), this), row, 0, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("VOLUME:"), this), row++, 2);
    layout->addWidget(R9, row, 0, 1, 2);
    layout->addWidget(R10, row, 2);
    layout->addWidget(Command4, row++, 3);
    layout->addWidget(Command3, row++, 0, 1, 4);

    connect(Command1, &QPushButton::clicked, this, &eti2::senderClicked);
    // The lambdas fix the argument: clicked carries a checked flag, which a direct connection
    // would pass on as withDetails.
    connect(Command2, &QPushButton::clicked, this, [this] { recipientClicked(false); });
    connect(Command3, &QPushButton::clicked, this, [this] { recipientClicked(true); });
    connect(Command4, &QPushButton::clicked, this, &QDialog::close);

    const QStringList sender = ShippingLabel::sender(Db::main());
    // value() gives an empty string past the end of the list, so a sender with fewer than four
    // lines leaves the remaining fields blank.
    R1->setText(sender.value(0));
    R2->setText(sender.value(1));
    R3->setText(sender.value(2));
    R4->setText(sender.value(3));
    TypeAhead::attach(R5, CustomerRecord::names());
    // Cleared after the names are attached, so that the form opens with no recipient in the field.
    R5->setEditText(QString());

    EntryBehaviour::apply(this);
    WideForNames(R5);
    CenterForm(this);
}

bool eti2::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        // The selection waits for the event loop because the field still has to handle this focus
        // event, and a mouse click that caused it would drop a selection made now.
        if (auto *line = qobject_cast<QLineEdit *>(watched)) QTimer::singleShot(0, line, &QLineEdit::selectAll);
        else if (watched == R5) QTimer::singleShot(0, R5->lineEdit(), &QLineEdit::selectAll);
    } else if (event->type() == QEvent::FocusOut && watched == R5
               && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
        // Opening the drop-down list also takes the focus, with the popup reason excluded above;
        // the lookup runs when the user really leaves the field.
        recipientLeft();
    }
    return QDialog::eventFilter(watched, event);
}

void eti2::recipientLeft()
{
    // A name that matches no customer leaves the address as it is.
    const std::optional<ShippingLabel::Address> address = ShippingLabel::recipient(Db::main(), R5->currentText());
    if (!address) return;
    // A match replaces all three fields, including an address typed by hand, each time R5 is left.
    R6->setText(address->street);
    R7->setText(address->city);
    R8->setText(address->postalCode);
}

// Same order as the sender's lines, name first, because both go through the same staging call and
// the ETI2 report.
QStringList eti2::recipientLines() const { return {R5->currentText(), R6->text(), R7->text(), R8->text()}; }

void eti2::senderClicked()
{
    const QStringList lines{R1->text(), R2->text(), R3->text(), R4->text()};
    try {
        // The sender's lines are kept even when the preview is closed without printing.
        Transaction tx(Db::main());
        ShippingLabel::saveSender(Db::main(), lines);
        ShippingLabel::stage(Db::main(), lines);
        tx.commit();
    } catch (const DbError &) {
        Dialogs::show(ReportOutput::failureMessage());
        return;
    }
    // Runs after the commit and outside the transaction, so the preview can stay open without
    // holding the database.
    ReportRun(QStringLiteral("ETI2")).fromStaging(QStringLiteral("ETI_ETI")).to(ReportDestination::Preview).exec();
}

void eti2::recipientClicked(bool withDetails)
{
    try {
        // withDetails must pick the extra lines and the report together: true stages R9 and R10
        // for ETI3, even when they are blank, and false stages no details for ETI2.
        ShippingLabel::stage(Db::main(), recipientLines(),
                             withDetails ? std::optional<QStringList>({R9->text(), R10->text()}) : std::nullopt);
    } catch (const DbError &) {
        Dialogs::show(ReportOutput::failureMessage());
        return;
    }
    ReportRun(withDetails ? QStringLiteral("ETI3") : QStringLiteral("ETI2"))
        .fromStaging(QStringLiteral("ETI_ETI"))
        .to(ReportDestination::Preview)
        .exec();
}
