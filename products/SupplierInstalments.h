#pragma once
// Turning the total of a purchase into payments, or of a sale into receipts: each
// instalment the user lists becomes an open bill ("CONTAS", a payable or a
// receivable) or a cash line dated the posting day ("CAIXA", a debit or a
// credit). The list need not add up to the total: the dialog only proposes the
// total divided by the number of instalments.

#include "data/Money.h"

#include <QDate>
#include <QList>
#include <QString>

class Db;

struct InstalmentRow {
    QDate due;            // invalid: no due date (only a cash line may lack one)
    Money amount;
    QString destination;  // "CONTAS", "CAIXA"; any other text posts nothing
};

// A purchase pays its supplier; a sale receives from its customer.
enum class InstalmentSide { Payment, Receipt };

struct InstalmentPosting {
    QString supplier;     // the party: the supplier, or the customer of a receipt
    QString document;     // "" when the caller gives none
    QString costCentre;
    InstalmentSide side = InstalmentSide::Payment;
};

namespace SupplierInstalments {
inline const QString ToBills = QStringLiteral("CONTAS");
inline const QString ToCash = QStringLiteral("CAIXA");
inline const QString BillHistory = QStringLiteral("Pagto.Fornecedor(*) ");
inline const QString CashHistory = QStringLiteral("Débito-Pagto Fornecedor(*) ");
inline const QString ReceiptBillHistory = QStringLiteral("Recebimento venda(*) ");
inline const QString ReceiptCashHistory = QStringLiteral("Crédito-Venda(*) ");
// A bill ("CONTAS") needs a due date, or no due-date list or notice would show it.
inline const QString dueDateMissing = QStringLiteral("Informe o vencimento da parcela.");

// The instalment amount proposed for `count` instalments of `total`: the quotient
// at four places, not rounded to cents (33,3333); the whole total for 0 instalments.
Money proposedAmount(Money total, int count);
// The due date `days` after `date`; `date` itself for 0 days; an invalid date when
// `date` is not one.
QDate proposedDue(const QDate &date, int days);

struct Posted {
    int bills = 0;
    int cashLines = 0;
};
// Posts every row in one transaction (all or nothing). Throws DbError when the
// database refuses and ValueError for a bill without a due date.
Posted post(Db &db, const InstalmentPosting &posting, const QList<InstalmentRow> &rows);
} // namespace SupplierInstalments
