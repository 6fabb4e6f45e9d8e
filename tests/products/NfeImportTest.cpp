#include "products/NfeImport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString fixture(const QString &name)
{
    return QStringLiteral(TOLVANE_TESTS_DIR "/products/data/") + name;
}

// A total as the document's box shows it; "<none>" for a total that is no number.
QString total(const Nfe::Invoice &invoice, const QString &name)
{
    for (const auto &t : invoice.totals)
        if (t.first == name) return t.second ? t.second->format() : QStringLiteral("<none>");
    return QStringLiteral("<missing>");
}

Money amount(const char *text) { return *Money::parse(QString::fromLatin1(text)); }

} // namespace

TEST(NfeImport, ReadsIssuerNumberItemsAndTotalsOfAWrappedInvoice)
{
    const Nfe::Invoice invoice = Nfe::read(fixture(QStringLiteral("nfe-three-items.xml")));
    ASSERT_TRUE(invoice.readable);
    EXPECT_EQ(invoice.issuerCnpj, QStringLiteral("12345678000195"));
    EXPECT_EQ(invoice.supplier, QStringLiteral("DISTRIBUIDORA DE INFORMÁTICA ÔMEGA LTDA"));
    ASSERT_TRUE(invoice.hasInvoice);
    // The numeric code of the access key, not the invoice number nNF.
    EXPECT_EQ(invoice.number, QStringLiteral("83492756"));
    ASSERT_EQ(invoice.items.size(), 3);

    const Nfe::Item &first = invoice.items[0];
    EXPECT_EQ(first.quantity, 2.0);
    EXPECT_EQ(first.code, QStringLiteral("HD-500"));
    EXPECT_EQ(first.description, QStringLiteral("DISCO RIGIDO 500GB SATA"));
    EXPECT_EQ(first.unitValue, amount("12,5"));
    EXPECT_EQ(first.lineTotal, amount("25"));
    EXPECT_EQ(first.ncm, QStringLiteral("84717012"));
    EXPECT_EQ(first.cst, QStringLiteral("00"));  // the ICMS group's CST, not the IPI one
    EXPECT_EQ(first.unit, QStringLiteral("UN"));

    EXPECT_EQ(invoice.items[1].unitValue, amount("5"));
    EXPECT_EQ(invoice.items[1].lineTotal, amount("50"));
    EXPECT_EQ(invoice.items[1].cst, QStringLiteral("20"));
    EXPECT_EQ(invoice.items[2].unitValue, amount("1000,4"));
    EXPECT_EQ(invoice.items[2].lineTotal, amount("1500,6"));

    EXPECT_EQ(total(invoice, QStringLiteral("vProd")), QStringLiteral("1.200,00"));
    EXPECT_EQ(total(invoice, QStringLiteral("vNF")), QStringLiteral("1.234,56"));
    EXPECT_EQ(total(invoice, QStringLiteral("vFrete")), QStringLiteral("15,50"));
    EXPECT_EQ(total(invoice, QStringLiteral("vDesc")), QStringLiteral("3,00"));
    // vBC is not one of the totals the document shows.
    EXPECT_EQ(total(invoice, QStringLiteral("vBC")), QStringLiteral("<missing>"));
}

TEST(NfeImport, ItemOfTheSimplifiedRegimeHasNoCstAndOddTotalsStayAsRead)
{
    const Nfe::Invoice invoice = Nfe::read(fixture(QStringLiteral("nfe-simples.xml")));
    ASSERT_TRUE(invoice.hasInvoice);
    EXPECT_EQ(invoice.number, QStringLiteral("00000001"));
    ASSERT_EQ(invoice.items.size(), 1);
    EXPECT_EQ(invoice.items[0].cst, QString());
    EXPECT_EQ(invoice.items[0].unitValue, amount("0,5"));
    EXPECT_EQ(invoice.items[0].lineTotal, amount("1,5"));
    EXPECT_EQ(total(invoice, QStringLiteral("vNF")), QStringLiteral("<none>"));
}

TEST(NfeImport, FilesTheImportCannotUse)
{
    struct Case {
        const char *file;
        bool readable;
        bool hasInvoice;
    };
    const Case cases[] = {
        {"missing.xml", false, false},
        {"nfe-without-issuer-cnpj.xml", false, false},  // an issuer with CPF only
        {"nfe-issuer-only.xml", true, false},            // no NFe/infNFe
        {"nfe-with-entity.xml", false, false},          // a DTD is never read
    };
    for (const Case &c : cases) {
        const Nfe::Invoice invoice = Nfe::read(fixture(QString::fromLatin1(c.file)));
        EXPECT_EQ(invoice.readable, c.readable) << c.file;
        EXPECT_EQ(invoice.hasInvoice, c.hasInvoice) << c.file;
    }
    EXPECT_FALSE(Nfe::parse("<NFe><infNFe>").readable);
    EXPECT_EQ(Nfe::read(fixture(QStringLiteral("nfe-issuer-only.xml"))).supplier, QStringLiteral("FORNECEDOR RESUMO"));
}

TEST(NfeImport, NestingPastAnyInvoiceIsRefusedWithoutExhaustingTheStack)
{
    const auto nested = [](int levels, const QByteArray &inside) {
        return QByteArray("<w>").repeated(levels) + inside + QByteArray("</w>").repeated(levels);
    };
    // A million levels: refused, and the program goes on.
    EXPECT_FALSE(Nfe::parse(nested(1000000, {})).readable);
    // An issuer three levels deep is read at a depth of 64 and refused at 65.
    const QByteArray issuer("<x><emit><CNPJ>1</CNPJ><xNome>A</xNome></emit></x>");
    EXPECT_TRUE(Nfe::parse(nested(Nfe::MaxDepth - 3, issuer)).readable);
    EXPECT_FALSE(Nfe::parse(nested(Nfe::MaxDepth - 2, issuer)).readable);
}

TEST(NfeImport, AFileLargerThanAnyInvoiceIsRefusedUnread)
{
    QTemporaryDir dir;
    const QByteArray invoice("<x><emit><CNPJ>1</CNPJ><xNome>A</xNome></emit></x>");
    const auto write = [&](qint64 size) {
        const QString path = dir.filePath(QStringLiteral("nfe-%1.xml").arg(size));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(invoice + QByteArray(size - invoice.size(), ' '));
        return path;
    };
    EXPECT_TRUE(Nfe::read(write(Nfe::MaxFileBytes)).readable);
    EXPECT_FALSE(Nfe::read(write(Nfe::MaxFileBytes + 1)).readable);
}

TEST(NfeImport, NumbersOfTheFile)
{
    struct Case {
        const char *nfe;
        const char *total;  // nullptr: no amount
    };
    const Case cases[] = {
        {"1234.56", "1234,56"},
        {"1234.565", "1234,57"},  // a total is written with cents
        {"5", "5"},
        {"0.5", "0,5"},
        {"12.5000000000", "12,5"},
        // A thousands comma is dropped before the conversion.
        {"1,234.50", "1234,5"},
        {"", nullptr},
        {"x", nullptr},
        // The bound and one cent past it: an amount beyond it is no amount, never a wrapped one.
        {"99999999999.99", "99999999999,99"},
        {"100000000000.00", nullptr},
        {"999999999999999999999", nullptr},
    };
    for (const Case &c : cases) {
        const std::optional<Money> read = Nfe::totalAmount(QString::fromLatin1(c.nfe));
        if (!c.total) EXPECT_FALSE(read) << c.nfe;
        else EXPECT_EQ(read, amount(c.total)) << c.nfe;
    }
    // The grid's unit value: at least two digits before the comma.
    EXPECT_EQ(Nfe::unitValueText(amount("5")), QStringLiteral("05,00"));
    EXPECT_EQ(Nfe::unitValueText(amount("0,5")), QStringLiteral("00,50"));
    EXPECT_EQ(Nfe::unitValueText(amount("1234,56")), QStringLiteral("1.234,56"));
}

TEST(NfeImport, AnItemBeyondTheBoundHasNoValueInsteadOfAWrappedOne)
{
    const QByteArray xml(
        "<NFe><infNFe><emit><CNPJ>1</CNPJ><xNome>A</xNome></emit>"
        "<det><prod><cProd>A</cProd><xProd>BIG</xProd><qCom>1000000000000000</qCom><vUnCom>2</vUnCom></prod></det>"
        "<det><prod><cProd>B</cProd><xProd>LARGE</xProd><qCom>100000</qCom><vUnCom>99999999999</vUnCom></prod></det>"
        "</infNFe></NFe>");
    const Nfe::Invoice invoice = Nfe::parse(xml);
    ASSERT_EQ(invoice.items.size(), 2);
    EXPECT_FALSE(invoice.items[0].quantity);
    EXPECT_EQ(invoice.items[0].lineTotal, Money());
    // Each number within the bound, their product past it: no line total is made up.
    EXPECT_EQ(invoice.items[1].quantity, 100000.0);
    EXPECT_EQ(invoice.items[1].unitValue, amount("99999999999"));
    EXPECT_EQ(invoice.items[1].lineTotal, Money());
}

TEST(NfeImport, ItemAmountsAreTheOnesTheGridWritesAndStores)
{
    // qCom 3,125 is written 3,13 and vUnCom 1,2345 written 1,23; the line total,
    // 3,8578125 of the invoice's numbers, is written 3,86.
    const QByteArray xml(
        "<NFe><infNFe><emit><CNPJ>1</CNPJ><xNome>A</xNome></emit>"
        "<det><prod><cProd>A</cProd><xProd>CABO</xProd><qCom>3.1250</qCom><vUnCom>1.2345000000</vUnCom></prod></det>"
        "</infNFe></NFe>");
    const Nfe::Invoice invoice = Nfe::parse(xml);
    ASSERT_EQ(invoice.items.size(), 1);
    EXPECT_EQ(invoice.items[0].quantity, 3.13);
    EXPECT_EQ(invoice.items[0].unitValue, amount("1,23"));
    EXPECT_EQ(invoice.items[0].lineTotal, amount("3,86"));
}
