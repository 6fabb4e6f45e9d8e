#pragma once
// Turning the total of a purchase into payments, or of a sale into receipts: each
// instalment the user lists becomes an open bill ("CONTAS", a payable or a
// receivable) or a cash line dated the posting day ("CAIXA", a debit or a
// credit). The list need not add up to the total: the dialog only proposes the
// total divided by the number of instalments.

#include <QList>
#include <QString>

class Db;

struct InstalmentRow {
    QString due;          // "dd/mm/yyyy" or "" (a payable without due date)
    QString amount;       // "###,##0.00"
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

// The instalment amount proposed for `count` instalments of `total`: the plain
// unrounded quotient ("33,3333333333333"); the whole total for 0 instalments.
QString proposedAmount(const QString &total, int count);
// The due date `days` after `date` ("dd/mm/yyyy"); `date` itself for 0 days;
// "" when `date` is not a date.
QString proposedDue(const QString &date, int days);

struct Posted {
    int bills = 0;
    int cashLines = 0;
};
// Posts every row in one transaction (all or nothing). Throws DbError when the
// database refuses and ValueError for an amount that is not a number or a bill
// without a due date.
Posted post(Db &db, const InstalmentPosting &posting, const QList<InstalmentRow> &rows);
} // namespace SupplierInstalments
