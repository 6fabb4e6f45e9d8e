#pragma once
// Opening a service order: the checks and the save of the opening form Abreos,
// its numbering in the two modes, the change command and the equipment checks of
// a serial number. Widget-free: the form hands over the texts of its boxes and
// the order's two dates.

#include "data/Db.h"
#include "data/ServiceOrders.h"

#include <QDate>
#include <QString>
#include <optional>

class Db;

// An order as the opening form hands it over.
struct OpenedOrder {
    ServiceOrderRow texts;  // the other columns' texts (O21 the position box, O23 the opening time)
    QDate opened;           // O2; a save without it is refused
    QDate purchased;        // D1; stored only when set
};

class ServiceOrderOpening {
public:
    explicit ServiceOrderOpening(Db &db);

    // The numbering mode read when the form loaded ("LOCAL", "REDE" or "").
    QString mode() const { return m_mode; }
    void readMode();
    // The number to show when the form loads or is cleared: a proposal in
    // "LOCAL" mode, "" otherwise.
    QString numberToShow();
    // The form loaded the order with this number: a later save updates it.
    void adopt(const QString &number) { m_owned = number; }
    // The form stored or loaded the order with this number last.
    bool holds(const QString &number) const { return !m_owned.isEmpty() && m_owned == number; }

    enum class Refusal { None, AlreadySaved, NoCustomer, NoCallType };
    // The checks of the save, in their order, before anything is written.
    Refusal check(const QString &shownNumber, const OpenedOrder &order) const;

    // Writes the order and returns the number it is stored under. The number shown is kept when this form stored or loaded that
    // order or no order has it; otherwise, and when no number is shown, the next
    // one is drawn. A new order gets the technician " " and the opening time; an
    // order that exists keeps its stored ones. An empty serial number takes the
    // order's own number in "LOCAL" mode. One transaction; throws ValueError
    // without an opening date and DbError when the database refuses (nothing
    // written then).
    QString save(const QString &shownNumber, OpenedOrder order);
    // Rewrites an existing order with the same columns as the save, its stored
    // technician and opening time kept, and position "Aberta"; false when no order
    // has the number (nothing written).
    bool change(const QString &number, OpenedOrder order);

    // What a serial number tells the opening form.
    struct Equipment {
        QString contractCustomer;            // the customer of a contract that covers it ("" none)
        bool underContract = false;
        std::optional<QString> kind, brand;  // from its history, when it has one
        QDate warrantyEnd;                   // null when the history has none
        bool warrantyExpired = false;        // the warranty ended before the order's date
    };
    Equipment equipment(const QString &serial, const QDate &orderDate) const;

    // The columns the opening form writes, in order.
    static const QStringList &savedColumns();

private:
    Fields fieldsOf(const OpenedOrder &order) const;

    Db &m_db;
    QString m_mode;
    QString m_owned;  // the number of the order this form stored or loaded last
};
