/*
 * Shared helpers that fill a customer list, pick a date and report a changed number.
 */
#include "documents/DocumentWidgets.h"

#include "core/Attempt.h"
#include "core/Cale.h"
#include "core/TypeAhead.h"
#include "customers/CustomerRecord.h"
#include "data/Db.h"
#include "data/Keys.h"
#include "ledgers/LedgerWidgets.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QLineEdit>

namespace DocumentWidgets {
void offerCustomers(QComboBox *box)
{
    TypeAhead::attach(box, CustomerRecord::names());
    // Comes after the names are attached, so no customer starts out chosen.
    box->setCurrentIndex(-1);
}

void pickDate(QLineEdit *box)
{
    // Today replaces the old text at once and stays if the calendar is closed without a choice.
    box->setText(LedgerWidgets::dateText(Clock::today()));
    QDate date = Clock::today();
    if (Cale::GetDate(date, QStringLiteral("Calendário"), box)) {
        box->setText(LedgerWidgets::dateText(date));
        box->setFocus();
    }
}

void numberChanged(const QString &number) { Dialogs::show(Keys::numberChangedMessage(number)); }
} // namespace DocumentWidgets
