#include "products/NfeImport.h"

#include "data/Values.h"

#include <QFile>
#include <QXmlStreamReader>
#include <memory>
#include <vector>

namespace Nfe {
namespace {

// A small element tree of the file: local names, the text of the element and its
// descendants, and the child elements in document order.
struct Node {
    QString name;
    QString text;
    std::vector<std::unique_ptr<Node>> children;

    const Node *child(const QString &wanted, Qt::CaseSensitivity cs = Qt::CaseSensitive) const
    {
        for (const auto &c : children)
            if (c->name.compare(wanted, cs) == 0) return c.get();
        return nullptr;
    }
    // The first element of that name below this one, in document order.
    const Node *descendant(const QString &wanted) const
    {
        for (const auto &c : children) {
            if (c->name == wanted) return c.get();
            if (const Node *found = c->descendant(wanted)) return found;
        }
        return nullptr;
    }
    QString childText(const QString &wanted) const
    {
        const Node *c = child(wanted);
        return c ? c->text : QString();
    }
};

std::unique_ptr<Node> parseTree(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    auto root = std::make_unique<Node>();
    std::vector<Node *> open{root.get()};
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            // An invoice never carries a DTD; refusing it keeps entity tricks out.
            return nullptr;
        case QXmlStreamReader::StartElement: {
            // The tree is walked recursively: a nesting no invoice has is refused
            // before it can exhaust the stack.
            if (int(open.size()) > MaxDepth) return nullptr;
            auto node = std::make_unique<Node>();
            node->name = reader.name().toString();
            Node *raw = node.get();
            open.back()->children.push_back(std::move(node));
            open.push_back(raw);
            break;
        }
        case QXmlStreamReader::EndElement: {
            Node *closed = open.back();
            open.pop_back();
            open.back()->text += closed->text;
            break;
        }
        case QXmlStreamReader::Characters:
            if (!reader.isWhitespace()) open.back()->text += reader.text();
            break;
        default:
            break;
        }
    }
    if (reader.hasError() || root->children.empty()) return nullptr;
    return root;
}

// The number of an NF-e text (decimal point); nullopt when it is not one or lies
// beyond what the program counts.
std::optional<double> nfeNumber(const QString &text)
{
    const std::optional<double> number = Values::parseNumber(QString(text).replace(QLatin1Char('.'), QLatin1Char(',')));
    if (!number || !Values::withinBound(*number)) return std::nullopt;
    return number;
}

Item readItem(const Node &det)
{
    Item item;
    QString quantity, unitValue;
    if (const Node *prod = det.child(QStringLiteral("prod"), Qt::CaseInsensitive)) {
        quantity = prod->childText(QStringLiteral("qCom"));
        item.code = prod->childText(QStringLiteral("cProd"));
        item.description = prod->childText(QStringLiteral("xProd"));
        item.unit = prod->childText(QStringLiteral("uCom"));
        item.ncm = prod->childText(QStringLiteral("NCM"));
        unitValue = prod->childText(QStringLiteral("vUnCom"));
    }
    if (const Node *tax = det.child(QStringLiteral("imposto"), Qt::CaseInsensitive))
        if (const Node *icms = tax->child(QStringLiteral("ICMS"), Qt::CaseInsensitive))
            for (const auto &group : icms->children)
                if (group->name.startsWith(QStringLiteral("ICMS"), Qt::CaseInsensitive))
                    if (const Node *cst = group->child(QStringLiteral("CST"))) item.cst = cst->text;
    const std::optional<double> count = nfeNumber(quantity), value = nfeNumber(unitValue);
    if (count) item.quantity = Money::fromDouble(*count).asShown(2).toDouble();
    if (value) item.unitValue = Money::fromDouble(*value).asShown(2);
    // A product past the bound is no line total the document can hold.
    if (count && value && Values::withinBound(*value * *count)) item.lineTotal = Money::fromDouble(*value * *count).asShown(2);
    return item;
}

} // namespace

std::optional<Money> totalAmount(const QString &nfeText)
{
    const std::optional<double> number = nfeNumber(QString(nfeText).remove(QLatin1Char(',')));
    if (!number) return std::nullopt;
    return Money::fromDouble(*number).asShown(2);
}

QString unitValueText(Money value)
{
    QString text = value.format();
    // "#,00.00": a single digit before the comma gets a leading zero.
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma == 1) text.prepend(QLatin1Char('0'));
    return text;
}

Invoice parse(const QByteArray &xml)
{
    Invoice invoice;
    const std::unique_ptr<Node> root = parseTree(xml);
    if (!root) return invoice;
    const Node *emit = root->descendant(QStringLiteral("emit"));
    const Node *cnpj = emit ? emit->descendant(QStringLiteral("CNPJ")) : nullptr;
    if (!cnpj) return invoice;
    invoice.readable = true;
    invoice.issuerCnpj = cnpj->text.trimmed();
    if (emit->children.size() >= 2) invoice.supplier = emit->children[1]->text;

    const Node *nfe = root->descendant(QStringLiteral("NFe"));
    const Node *inf = nfe ? nfe->descendant(QStringLiteral("infNFe")) : nullptr;
    if (!inf) return invoice;
    invoice.hasInvoice = true;
    for (const auto &part : inf->children) {
        if (part->name.compare(QStringLiteral("ide"), Qt::CaseInsensitive) == 0) {
            if (const Node *code = part->child(QStringLiteral("cNF"))) {
                invoice.hasNumber = true;
                invoice.number = code->text;
            }
        } else if (part->name.compare(QStringLiteral("det"), Qt::CaseInsensitive) == 0) {
            invoice.items.append(readItem(*part));
        } else if (part->name.compare(QStringLiteral("total"), Qt::CaseInsensitive) == 0) {
            static const QStringList wanted{QStringLiteral("vFrete"), QStringLiteral("vICMS"), QStringLiteral("vPIS"),
                                            QStringLiteral("vCOFINS"), QStringLiteral("vIPI"), QStringLiteral("vProd"),
                                            QStringLiteral("vNF"), QStringLiteral("vDesc")};
            for (const auto &group : part->children)
                if (group->name.compare(QStringLiteral("ICMSTot"), Qt::CaseInsensitive) == 0)
                    for (const auto &value : group->children)
                        if (wanted.contains(value->name)) invoice.totals.append({value->name, totalAmount(value->text)});
        }
    }
    return invoice;
}

Invoice read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    // One byte past the bound tells a file that is too large, whatever it is.
    const QByteArray xml = file.read(MaxFileBytes + 1);
    if (xml.size() > MaxFileBytes) return {};
    return parse(xml);
}

} // namespace Nfe
