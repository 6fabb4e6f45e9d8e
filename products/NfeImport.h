#pragma once
// Reading a supplier's NF-e XML file (a Brazilian electronic invoice) into what a
// stock entry document needs: the issuer's name, the document number (the numeric
// code cNF of the access key), one line per item and the invoice totals, all as the
// texts the document's boxes and grid show. Element names are matched without
// namespace prefix; the NFe element may be wrapped in an outer element (nfeProc).
// The file is read with no DTD and no external entities.

#include <QList>
#include <QPair>
#include <QString>

namespace Nfe {

struct Item {
    QString quantity;     // qCom, "#,##0.00"
    QString code;         // cProd
    QString description;  // xProd
    QString unitValue;    // vUnCom, "#,00.00" (two digits at least before the comma)
    QString lineTotal;    // quantity × unit value, "#,##0.00"
    QString ncm;          // NCM
    QString cst;          // imposto/ICMS/ICMSxx/CST; "" for items without one
    QString unit;         // uCom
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
    // ICMSTot children in file order: element name (vProd, vNF, ...) and its amount text.
    QList<QPair<QString, QString>> totals;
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

// The text of an NF-e total as an amount box shows it: "," dropped, "." as the
// decimal comma, "#,##0.00" (1234.56 -> "1.234,56"); "" stays ""; a text that is not
// a number comes back as it is.
QString totalText(const QString &nfeText);
// An item quantity "#,##0.00" and unit value "#,00.00" from their NF-e texts.
QString quantityText(const QString &nfeText);
QString unitValueText(const QString &nfeText);

} // namespace Nfe
