#pragma once
// Reading a supplier's NF-e XML file (a Brazilian electronic invoice) into what a
// stock entry document needs: the issuer's name, the document number (the numeric
// code cNF of the access key), one line per item and the invoice totals as values
// (NF-e numbers use a decimal point). Element names are matched without
// namespace prefix; the NFe element may be wrapped in an outer element (nfeProc).
// The file is read with no DTD and no external entities.

#include "data/Money.h"

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace Nfe {

// A number of the file that is not one, or lies beyond Money::max(), is nullopt.
// An item's amounts as the document's grid writes them, and stores them: the
// quantity and the unit value with two decimals, the line total (of the values
// as the invoice gives them) with cents.
struct Item {
    std::optional<double> quantity;  // qCom
    QString code;                    // cProd
    QString description;             // xProd
    std::optional<Money> unitValue;  // vUnCom
    Money lineTotal;                 // quantity × unit value; 0 when either is missing
    QString ncm;                     // NCM
    QString cst;                     // imposto/ICMS/ICMSxx/CST; "" for items without one
    QString unit;                    // uCom
};

struct Invoice {
    // The file was read as XML and names an issuer CNPJ element; without it the
    // import stops before touching the document.
    bool readable = false;
    QString issuerCnpj;  // trimmed; blank: the document is not reset and no supplier is set
    QString supplier;    // the text of the second child of emit (the issuer's name)
    // An NFe/infNFe element was found; without it the import stops after the issuer step.
    bool hasInvoice = false;
    bool hasNumber = false;
    QString number;      // ide/cNF
    QList<Item> items;
    // ICMSTot children in file order: element name (vProd, vNF, ...) and its amount.
    QList<QPair<QString, std::optional<Money>>> totals;
};

// An NF-e is about ten elements deep and, with a thousand items, well under a few
// megabytes: a file past either bound is not an invoice and is refused unread.
constexpr int MaxDepth = 64;
constexpr qint64 MaxFileBytes = 5 * 1024 * 1024;

// Reads the file; a file that cannot be read or parsed, or is larger than
// MaxFileBytes, gives readable false.
Invoice read(const QString &path);
// Parses the XML; elements nested deeper than MaxDepth give readable false.
Invoice parse(const QByteArray &xml);

// The amount of an NF-e total: "," dropped, "." as the decimal comma ("1,234.56" is
// 1234,56), with cents as the form writes it; nullopt for a text that is not a
// number or lies beyond Money::max().
std::optional<Money> totalAmount(const QString &nfeText);
// The unit value as the document's grid shows it, "#,00.00": at least two digits
// before the comma (5 -> "05,00").
QString unitValueText(Money value);

} // namespace Nfe
