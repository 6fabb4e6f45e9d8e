#pragma once
// Shared pieces of the service-order tests: focus moves and a few stored rows.

#include "data/ServiceOrders.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

inline void leave(QWidget *box)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
}

class ServiceTest : public AppTest {
protected:
    void setMode(const QString &mode) { insert(QStringLiteral("rd_rd"), {{"rd", mode}}); }
    void order(const QString &number, const QString &customer, const QString &position = ServiceOrders::Open,
               const QString &serial = {})
    {
        insert(ServiceOrders::table, {{"CODIGO", number},
                                      {"O1", customer},
                                      {"O2", QStringLiteral("01/03/2025")},
                                      {"O11", QStringLiteral("BALCÃO")},
                                      {"O15", serial},
                                      {"O21", position}});
    }
    // The database refuses every `operation` (INSERT, UPDATE or DELETE) on `table`
    // from now on, as a full disk or a broken file would.
    void refuse(const QString &table, const QString &operation) { refuseWrites(operation, table); }
    // The database accepts no more writes at all, as a read-only folder would.
    void readOnly() { db().execute(QStringLiteral("PRAGMA query_only = ON")); }
    QString stored(const QString &number, const QString &column)
    {
        const auto row = ServiceOrders::byNumber(db(), number);
        return row ? row->value(column) : QStringLiteral("<none>");
    }
};
