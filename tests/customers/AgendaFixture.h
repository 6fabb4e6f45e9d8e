#pragma once
// What the agenda, reminder and notice tests share: entries written straight into
// the book, focus moves, and the texts a grid shows.

#include "core/EntryBehaviour.h"
#include "core/Session.h"
#include "customers/AgendaBook.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QTableWidget>

class AgendaTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        Session::current().user = QStringLiteral("ANA");
    }

    // An entry of `user` ("" for none) on `date`; returns its key.
    QString entry(const QDate &date, const QString &hour, const QString &event, const QString &user = QStringLiteral("ANA"),
                  const QString &group = {})
    {
        AgendaEntry e;
        e.date = date;
        e.hour = hour;
        e.event = event;
        e.user = user;
        e.group = group;
        e.position = AgendaBook::openPosition;
        return AgendaBook::add(db(), e);
    }

    // What an entry holds: date, hour, group, position, event, customer, phone, comments, user.
    static QStringList texts(const AgendaEntry &e)
    {
        return {e.date.toString(QStringLiteral("dd/MM/yyyy")), e.hour, e.group, e.position, e.event, e.customer, e.phone,
                e.comments, e.user};
    }

    static void leave(QWidget *box)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &out);
    }
    static void enter(QWidget *box)
    {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(box, &in);
    }

    // The cells of one column of the grid, top to bottom.
    static QStringList column(const QTableView *grid, int c = 0) { return Grids::column(grid, c); }
    static QString heading(const QTableView *grid, int c = 0)
    {
        return grid->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    // True when the second, fourth, ... rows carry the stripe colour.
    static bool striped(const QTableView *grid)
    {
        if (Grids::rowCount(grid) < 2) return false;
        if (auto *widget = qobject_cast<const QTableWidget *>(grid))
            return widget->item(1, 0)->background().color() != widget->item(0, 0)->background().color();
        return grid->alternatingRowColors() && grid->palette().color(QPalette::AlternateBase) == Entry::stripeColour();
    }
};
