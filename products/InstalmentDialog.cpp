/*
 * Splits a document total into instalments and posts them together. build creates the boxes and
 * has to run before fill, which sets the date, party and total. Leaving the count box proposes an
 * amount and leaving the days box proposes a due date; appendClicked then lists the instalment,
 * and confirmClicked posts the list. Grid1 shows the lines and m_rows holds the values that are
 * posted, so both must keep the same rows in the same order. The side, payment or receipt, decides
 * the date from which days are counted.
 */
#include "products/InstalmentDialog.h"

#include "core/Attempt.h"
#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "customers/RegisterParts.h"
#include "data/Db.h"
#include "data/Money.h"
#include "data/Values.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Empty text, or a number too large for an int, gives 0.
int numberIn(const QString &text) { return text.trimmed().toInt(); }
} // namespace

// Only the name and title are set here; the boxes do not exist until build has run.
InstalmentDialog::InstalmentDialog(InstalmentSide side, const Texts &texts, QWidget *parent)
    : QDialog(parent), m_side(side), m_texts(texts)
{
    setObjectName(texts.name);
    setWindowTitle(texts.caption);
}

// documentBox may be null, which leaves out the document number and its place in the Enter order.
// append is used without a check and must be a real button.
void InstalmentDialog::build(QLineEdit *documentBox, QPushButton *append)
{
    m_append = append;
    auto *outer = new QVBoxLayout(this);
    auto *head = new QGridLayout;
    C1 = control<QLineEdit>(this, QStringLiteral("C1"));
    // The mask shows open places as blanks, and text() leaves them out, so an unfinished date
    // reads as a shorter text.
    C1->setInputMask(QStringLiteral("99/99/9999; "));
    C2 = control<QLineEdit>(this, QStringLiteral("C2"));
    C3 = control<QLabel>(this, QStringLiteral("C3"));
    QList<QPair<QString, QWidget *>> header{{QStringLiteral("DATA:"), C1}, {m_texts.party, C2}};
    if (documentBox) header.append({QStringLiteral("NR.DOC."), documentBox});
    header.append({QStringLiteral("TOTAL:"), C3});
    for (int i = 0; i < header.size(); ++i) {
        head->addWidget(new QLabel(header[i].first, this), 0, 2 * i);
        head->addWidget(header[i].second, 0, 2 * i + 1);
    }
    // Each header field takes two columns, label then box. The party is field 1, so its box sits
    // in column 3 and gets the spare width.
    head->setColumnStretch(3, 1);
    outer->addLayout(head);

    auto *entry = new QGridLayout;
    C4 = control<QLineEdit>(this, QStringLiteral("C4"));
    C5 = control<MoneyEdit>(this, QStringLiteral("C5"));
    C6 = RegisterParts::comboBox(QStringLiteral("C6"), this);
    C6->addItems({SupplierInstalments::ToCash, SupplierInstalments::ToBills});
    C8 = control<QLineEdit>(this, QStringLiteral("C8"));
    C7 = control<QLineEdit>(this, QStringLiteral("C7"));
    C7->setInputMask(QStringLiteral("99/99/9999; "));
    // The cost centre joins the form after the entry behaviour: the receipt side
    // leaves it without focus colour and Enter handling.
    D8 = RegisterParts::comboBox(QStringLiteral("D8"), nullptr);
    D8->setMinimumWidth(200);
    const QList<QPair<QString, QWidget *>> fields{{QStringLiteral("NR.PARC."), C4}, {QStringLiteral("VLR. PARC.:"), C5},
                                                  {QStringLiteral("LANÇAR EM:"), C6}, {QStringLiteral("NR.DIAS"), C8},
                                                  {QStringLiteral("VENC.:"), C7}};
    for (int i = 0; i < fields.size(); ++i) {
        entry->addWidget(new QLabel(fields[i].first, this), 0, i);
        entry->addWidget(fields[i].second, 1, i);
    }
    // With five fields in columns 0 to 4, the cost centre takes column 5 and the append button
    // column 6.
    const int centreColumn = int(fields.size());
    entry->addWidget(new QLabel(m_texts.costCentre, this), 0, centreColumn);
    entry->addWidget(append, 1, centreColumn + 1);
    outer->addLayout(entry);

    Grid1 = control<QTableWidget>(this, QStringLiteral("Grid1"));
    RegisterParts::setUpGrid(Grid1, {QStringLiteral("Venc."), QStringLiteral("Valor"), QStringLiteral("Lançar")},
                             {1200, 1200, 2500});
    outer->addWidget(Grid1, 1);

    auto *bottom = new QHBoxLayout;
    Command1 = control<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("F1 - CONFIRMA"));
    Command2 = control<QPushButton>(this, QStringLiteral("Command2"), QStringLiteral("F2 - FECHA"));
    bottom->addWidget(Command1);
    bottom->addWidget(Command2);
    bottom->addStretch();
    outer->addLayout(bottom);
    // Enter is meant to move between the boxes; an automatic default button would react to it
    // instead.
    for (QPushButton *b : {append, Command1, Command2}) b->setAutoDefault(false);

    EntryBehaviour::apply(this);
    // Adding D8 to the layout also makes it a child of the dialog, which owns it from here on.
    // Before this line it has no parent, and that is what keeps it out of the call above.
    entry->addWidget(D8, 1, centreColumn);
    if (m_side == InstalmentSide::Payment) EntryBehaviour::install(D8);
    // The number of instalments and of days are whole numbers.
    for (QLineEdit *box : {C4, C8})
        box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
    // These boxes report to entered and left; the header boxes and D8 have no such step.
    for (QWidget *box : std::initializer_list<QWidget *>{C4, C5, C6, C8, C7}) box->installEventFilter(this);

    // Enter moves through the instalment boxes in this order.
    QList<QWidget *> order{C1, C2};
    if (documentBox) order << documentBox;
    order << C4 << C5 << C6 << C8 << C7 << D8 << append;
    // Each pair links one box to the next. Qt needs both in the same window, so D8 must have
    // joined the dialog before this loop.
    for (int i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

    connect(append, &QPushButton::clicked, this, &InstalmentDialog::appendClicked);
    connect(Command1, &QPushButton::clicked, this, &InstalmentDialog::confirmClicked);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, &InstalmentDialog::confirmClicked);
    connect(new QShortcut(QKeySequence(Qt::Key_F2), this), &QShortcut::activated, this, &QDialog::reject);
    // A double click takes the line out of the grid and the list at the same index. Removing it
    // from only one would post an instalment the user no longer sees, or shift the later ones.
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        if (row < 0 || row >= m_rows.size()) return;
        Grid1->removeRow(row);
        m_rows.removeAt(row);
    });
    resize(800, 420);

    // Load: the cost centres, a zero instalment amount.
    attempt([this] {
        // The outcome of this attempt is not used, so the form still opens, with an empty cost
        // centre list, when the query fails.
        RecordSet centres = Db::main().query(
            QStringLiteral("SELECT DISTINCT \"A2\" FROM \"GRUPO_A1\" WHERE \"A2\" <> '' ORDER BY \"A2\""));
        for (; !centres.eof(); centres.moveNext()) D8->addItem(centres.text(0));
    });
    // Adding the first item to an empty combo box selects it; this undoes that, so no cost centre
    // is posted unless one is chosen.
    D8->setCurrentIndex(-1);
    C5->setValue(Money());
    C3->setText(Money().format());
    CenterForm(this);
}

// The total is kept in m_total as well as shown, so the proposals work from the amount itself and
// not from formatted text.
void InstalmentDialog::fill(const QDate &date, const QString &party, Money total, const QString &document)
{
    C1->setText(Values::dateText(date));
    C2->setText(party);
    m_total = total;
    C3->setText(total.format());
    setDocument(document);
}

// Acts on the focus change and then passes the event on, so the boxes keep their normal behaviour.
bool InstalmentDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) entered(watched);
    else if (RegisterParts::leftBox(event)) left(watched);
    return QDialog::eventFilter(watched, event);
}

// Each focus-in puts the box back to its starting value, so a count, a number of days or a
// destination from the previous instalment is not carried over unnoticed.
void InstalmentDialog::entered(QObject *box)
{
    if (box == C6) {
        C6->setCurrentText(SupplierInstalments::ToCash);
        return;
    }
    // The zeros are selected once the focus change is over, so the first digit typed replaces
    // them.
    if (box == C4) C4->setText(QStringLiteral("00"));
    else if (box == C8) C8->setText(QStringLiteral("000"));
    // The money box selects its whole text itself.
    if (box == C4 || box == C8) QTimer::singleShot(0, static_cast<QLineEdit *>(box), &QLineEdit::selectAll);
}

void InstalmentDialog::left(QObject *box)
{
    if (box == C4) {
        const int count = numberIn(C4->text());
        // A count of 3 becomes 03; a longer number such as 120 is not cut.
        C4->setText(QString::number(count).rightJustified(2, QLatin1Char('0')));
        // Replaces whatever amount C5 held, so a corrected amount has to be typed after the count.
        C5->setValue(SupplierInstalments::proposedAmount(m_total, count));
    } else if (box == C8) {
        const int days = numberIn(C8->text());
        C8->setText(QString::number(days).rightJustified(3, QLatin1Char('0')));
        // A payment falls due counting from the document date, a receipt from today.
        const QDate base = m_side == InstalmentSide::Payment ? Values::parseDate(C1->text()).value_or(QDate())
                                                             : Clock::today();
        // On the payment side an unreadable document date gives a null base date.
        const QDate due = SupplierInstalments::proposedDue(base, days);
        // Without a valid result C7 keeps its present text.
        if (due.isValid()) C7->setText(Values::dateText(due));
    } else if (box == C7) {
        // A text that is no date is removed, so the box holds either a readable date or nothing.
        if (!Values::parseDate(C7->text())) C7->clear();
    }
}

void InstalmentDialog::appendClicked()
{
    // A null date stands for no due date, which is accepted for any destination except bills.
    const QDate due = Values::parseDate(C7->text()).value_or(QDate());
    // A bill without a due date would never show on a due-date list or notice.
    if (!due.isValid() && C6->currentText() == SupplierInstalments::ToBills) {
        Dialogs::show(SupplierInstalments::dueDateMissing);
        C7->setFocus();
        return;
    }
    // The amount is listed rounded to cents, as it will be posted.
    const InstalmentRow row{due, C5->value().roundedToCents(), C6->currentText()};
    // An instalment without a due date gets an empty first cell; the grid shows the rounded amount
    // that goes into m_rows.
    RegisterParts::appendLine(Grid1, {due.isValid() ? Values::dateText(due) : QString(), row.amount.format(), row.destination});
    // Appended at the same position as the grid line, as removal by double click relies on equal
    // indexes.
    m_rows.append(row);
    // Going back to C5 and not to C4 keeps the count and the proposed amount for the next
    // instalment; entering C4 would set the count to 00 again.
    C5->setFocus();
}

void InstalmentDialog::confirmClicked()
{
    // Party, document number and cost centre are read now and not when the lines were added, so a
    // late change applies to every instalment in the list.
    const InstalmentPosting posting{C2->text(), document(), D8->currentText(), m_side};
    // All instalments are posted or none; after a failure the list stays for another try.
    if (!attempt([&] { SupplierInstalments::post(Db::main(), posting, m_rows); })) return;
    // Reached only after the posting succeeded, so an accepted result means the instalments were
    // posted.
    accept();
}
