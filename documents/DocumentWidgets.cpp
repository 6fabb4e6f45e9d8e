#include "documents/DocumentWidgets.h"

#include "core/Attempt.h"
#include "core/Cale.h"
#include "data/Db.h"
#include "data/Keys.h"
#include "ledgers/LedgerWidgets.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QLineEdit>

namespace DocumentWidgets {
QStringList customerNames()
{
    QStringList names;
    attempt([&] {
        for (RecordSet rs = Db::main().table(QStringLiteral("Cada_CADA"), {}, {}, QStringLiteral("\"A1\"")); !rs.eof();
             rs.moveNext())
            names.append(rs.text(QStringLiteral("A1")));
    });
    return names;
}

void pickDate(QLineEdit *box)
{
    box->setText(LedgerWidgets::dateText(Clock::today()));
    QDate date = Clock::today();
    if (Cale::GetDate(date, QStringLiteral("Calendário"), box)) {
        box->setText(LedgerWidgets::dateText(date));
        box->setFocus();
    }
}

void numberChanged(const QString &number) { Dialogs::show(Keys::numberChangedMessage(number)); }
} // namespace DocumentWidgets
