#pragma once
// Storing sales quotes (header TLORCA_TLPED, lines ORCA_PEDIDO, the order
// layouts): the save by numbering mode with its follow-up appointment, the
// customer's quote history. Loading, deleting and the position change use
// OrderDocuments with OrderDocuments::quotes().

#include "data/OrderDocuments.h"

#include "data/Money.h"

#include <QDate>

class Db;

namespace QuoteBook {
// Stores the quote in one transaction and returns its number. With "LOCAL" the
// stored quote of the number is replaced when the number is `held` (the screen saved
// or loaded it); any other number is a proposal, kept only while no quote has it,
// so two workstations that showed the same number never overwrite each other; with "REDE" a new number is drawn; with
// any other mode the number is used as it stands. `fields` are the quote's boxes
// (A1 customer, A3 date, A45 total, A18 seller, A22 position, A10 operation, COMBO2
// supplier, A46, A47...). A follow-up date adds a "PÓS ORÇAMENTO" appointment.
QString save(Db &db, Document quote, const QString &mode, const QDate &followUp, const QDate &today,
             const QString &held);

// One line of the customer's history.
struct HistoryLine {
    QDate date;
    QString number;
    double quantity = 0;
    QString description;
    Money price;  // unit price
    QString payment;
};
// Every quote line of the customer, the latest quotes first.
QList<HistoryLine> history(Db &db, const QString &customer);
// The customer's open receivables: bills to receive, open, whose counterpart name
// is the customer's whole name (another customer whose name begins the same is not
// counted).
Money openReceivables(Db &db, const QString &customer);
} // namespace QuoteBook
