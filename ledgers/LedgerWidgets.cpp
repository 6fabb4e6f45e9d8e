/*
 * Builds and reads the input boxes and grids of the ledger forms, so that they look and behave
 * alike. The factory functions create named child widgets and set them up; the remaining helpers
 * convert between what a box shows and the typed value, or move whole rows and lists. Date
 * handling goes through dateOf(), which decides what counts as a date for the fallback and the
 * today rule alike. Focus reactions are small event filters owned by the field they watch.
 */
#include "ledgers/LedgerWidgets.h"

#include "core/Controls.h"
#include "core/MoneyEdit.h"
#include "core/ResultGrid.h"
#include "data/Keys.h"
#include "data/Values.h"
#include "platform/Clock.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

void BillBoxes::show(const Bill &bill) const
{
    D1->setEditText(bill.kind);
    D2->setText(LedgerWidgets::dateText(bill.issued));
    D3->setText(LedgerWidgets::dateText(bill.due));
    D4->setText(bill.document);
    // A bill without an amount shows as zero, so reading the boxes back does not restore the
    // absent amount.
    D5->setValue(bill.amountOrZero());
    D6->setEditText(bill.history);
    D7->setEditText(bill.type);
    D8->setEditText(bill.costCentre);
}

// Overwrites just the eight fields that have a box. Other members, such as the code and the
// counterpart, keep what the caller put there, so an existing bill can be passed in and updated.
void BillBoxes::read(Bill &bill) const
{
    bill.kind = D1->currentText();
    bill.issued = LedgerWidgets::dateOr(D2->text(), Clock::today());
    bill.due = LedgerWidgets::dateOr(D3->text(), Clock::today());
    bill.document = D4->text();
    bill.amount = D5->value();
    bill.history = D6->currentText();
    bill.type = D7->currentText();
    bill.costCentre = D8->currentText();
}

namespace LedgerWidgets {
namespace {
// Twips per pixel on a 96 dpi screen.
constexpr int kTwipsPerPixel = 15;

// Calls an action when one field receives one kind of focus event. The field is its QObject
// parent, so the watcher is deleted with the field and nobody has to keep the pointer. An action
// that captures a form must not outlive that form, which holds when the field is the form's child.
class FocusWatch final : public QObject {
public:
    FocusWatch(QWidget *field, QEvent::Type type, std::function<void()> action)
        : QObject(field), m_type(type), m_action(std::move(action))
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == m_type) {
            // The cast is valid because onEnter() and onLeave() create watchers for FocusIn and
            // FocusOut alone, and both arrive as QFocusEvent.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            // Opening the field's own drop-down or switching windows also moves the focus; without
            // this test a search or a refill would run in the middle of the entry.
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) m_action();
        }
        // The event is passed on, so the field still handles its focus change, after the action
        // has run.
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_action;
};
} // namespace

QHBoxLayout *interestRow(QWidget *parent, QWidget *G1, QWidget *G2, QWidget *G3)
{
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("DIAS ATRASO"), parent));
    row->addWidget(G1);
    row->addWidget(new QLabel(QStringLiteral("JUROS P/ DIA"), parent));
    row->addWidget(G2);
    row->addWidget(new QLabel(QStringLiteral("%"), parent));
    row->addWidget(new QLabel(QStringLiteral("VALOR JUROS"), parent));
    row->addWidget(G3);
    return row;
}

QLineEdit *dateBox(QWidget *parent, const QString &name)
{
    auto *box = control<QLineEdit>(parent, name);
    // The mask enforces digits, not the calendar: 31/02/2024 can be typed, which is why the text
    // still has to go through dateOf().
    box->setInputMask(QStringLiteral("99/99/9999;_"));
    return box;
}

MoneyEdit *moneyBox(QWidget *parent, const QString &name) { return control<MoneyEdit>(parent, name); }

MoneyEdit *totalBox(QWidget *parent, const QString &name)
{
    MoneyEdit *box = moneyBox(parent, name);
    box->setReadOnly(true);
    return box;
}

QComboBox *comboBox(QWidget *parent, const QString &name, const QStringList &items)
{
    auto *box = control<QComboBox>(parent, name);
    box->setEditable(true);
    // Typed text stays in the edit line and is not added to the list when Enter is pressed.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    // Adding items to an empty combo box selects the first one; clearing the text makes the form
    // start blank.
    box->setEditText(QString());
    return box;
}

QTableWidget *grid(QWidget *parent, const QString &name, const QStringList &headers, const QList<int> &twips)
{
    auto *table = control<QTableWidget>(parent, name, 0, int(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    // A width of 4500 twips becomes 300 pixels. The list may be shorter than the headers; the
    // columns left over keep their default width.
    for (int i = 0; i < twips.size(); ++i) table->setColumnWidth(i, twips.at(i) / kTwipsPerPixel);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Integer division gives rows of 33 pixels.
    table->verticalHeader()->setMinimumSectionSize(500 / kTwipsPerPixel);
    table->verticalHeader()->setDefaultSectionSize(500 / kTwipsPerPixel);
    table->verticalHeader()->hide();
    return table;
}

ResultGrid *resultGrid(QWidget *parent, const QString &name, const QStringList &headers, const QList<int> &twips)
{
    auto *table = new ResultGrid(parent, name, headers);
    for (int i = 0; i < twips.size(); ++i) table->setColumnWidth(i, twips.at(i) / kTwipsPerPixel);
    table->verticalHeader()->setMinimumSectionSize(500 / kTwipsPerPixel);
    table->verticalHeader()->setDefaultSectionSize(500 / kTwipsPerPixel);
    return table;
}

QStringList rowOf(QTableWidget *grid, int row)
{
    QStringList cells;
    for (int c = 0; c < grid->columnCount(); ++c) {
        const QTableWidgetItem *item = grid->item(row, c);
        // A cell that was never filled has no item. It counts as an empty text, so the result has
        // one entry per column and positions stay reliable.
        cells << (item ? item->text() : QString());
    }
    return cells;
}

void clearRows(QTableWidget *grid) { grid->setRowCount(0); }

void refill(QComboBox *combo, const QStringList &items)
{
    // clear() also empties the edit line, so the shown text is saved first and put back last, even
    // when it is no longer among the items.
    const QString shown = combo->currentText();
    combo->clear();
    combo->addItems(items);
    combo->setEditText(shown);
}

void onEnter(QWidget *field, std::function<void()> action) { new FocusWatch(field, QEvent::FocusIn, std::move(action)); }

void onLeave(QWidget *field, std::function<void()> action) { new FocusWatch(field, QEvent::FocusOut, std::move(action)); }

QString gridAmount(Money amount) { return amount.format(MoneyLayout::NoLeadingZero); }

QString gridAmount(const std::optional<Money> &amount) { return amount ? gridAmount(*amount) : QString(); }

QueryModel::Format gridAmountFormat()
{
    return [](const QVariant &value) {
        if (!value.isValid() || value.isNull()) return QString();
        return gridAmount(Money::fromDouble(value.toDouble()));
    };
}

QString controlNumber(const QString &text)
{
    bool ok = false;
    const qulonglong number = text.toULongLong(&ok);
    // "42" becomes "000042", while "12A" and an empty text fail the conversion and come back
    // unchanged.
    return ok ? Keys::pad(number, 6) : text;
}

std::optional<QDate> dateOf(const QString &text)
{
    // An untouched masked box still returns its slashes, so a plain test for an empty string would
    // not recognise it.
    if (Values::isBlankDate(text)) return std::nullopt;
    const std::optional<QDate> date = Values::parseDate(text);
    if (!date || !date->isValid()) return std::nullopt;
    return date;
}

QDate dateOr(const QString &text, const QDate &fallback) { return dateOf(text).value_or(fallback); }

void todayWhenInvalid(QLineEdit *box)
{
    if (!dateOf(box->text())) box->setText(dateText(Clock::today()));
}

void zeroWhenEmpty(QLineEdit *box)
{
    if (box->text().trimmed().isEmpty()) box->setText(QStringLiteral("0,00"));
}

void zeroWhenEmpty(MoneyEdit *box)
{
    if (box->isBlank()) box->setValue(Money());
}

QString dateText(const QDate &date) { return Values::dateText(date); }
} // namespace LedgerWidgets
