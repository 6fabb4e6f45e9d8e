/*
 * Builds masked date boxes with their calendar buttons and reads the boxes back. A box stores
 * nothing but its text, so date() parses it anew on each call, and the check made on leaving a box
 * rests on that same parse.
 */
#include "orders/PeriodBoxes.h"

#include "core/Cale.h"
#include "core/Controls.h"
#include "data/Values.h"
#include "platform/Clock.h"

#include <QLineEdit>
#include <QPushButton>

namespace PeriodBoxes {

QLineEdit *dateBox(QWidget *parent, const QString &name, bool checked, const QDate &fallback)
{
    auto *box = control<QLineEdit>(parent, name);
    box->setInputMask(QStringLiteral("99/99/9999"));
    box->setText(Values::dateText(Clock::today()));
    // The mask asks only for digits, so 99/99/9999 fits it; whether the text is a real day shows
    // only when it is parsed.
    if (checked)
        QObject::connect(box, &QLineEdit::editingFinished, box, [box, fallback] {
            if (!date(box).isValid()) box->setText(Values::dateText(fallback.isValid() ? fallback : Clock::today()));
        });
    return box;
}

QPushButton *calendarButton(QWidget *parent, const QString &name, QLineEdit *box, QWidget *focusAfter)
{
    auto *button = control<QPushButton>(parent, name, QStringLiteral("..."));
    button->setFocusPolicy(Qt::NoFocus);
    QObject::connect(button, &QPushButton::clicked, box, [box, focusAfter] {
        QDate day = Clock::today();
        // Today is written before the calendar opens, so cancelling leaves today in the box, not
        // the earlier date, and the focus stays put.
        box->setText(Values::dateText(day));
        if (!Cale::GetDate(day, QStringLiteral("Calendário"), box)) return;
        box->setText(Values::dateText(day));
        (focusAfter ? focusAfter : box)->setFocus();
    });
    return button;
}

QDate date(const QLineEdit *box)
{
    return Values::parseDate(box->text()).value_or(QDate());
}

} // namespace PeriodBoxes
