/*
 * Composes one form as a fixed sequence of lines, so the height at which a field prints depends on
 * how many lines were ended before it. build() ends a line even where its field is empty, and the
 * small helpers only shape values before they are placed. Adding or dropping an endLine() shifts
 * everything printed below it.
 */
#include "documents/BoletoText.h"

#include "core/Texts.h"
#include "ledgers/LedgerWidgets.h"
#include "platform/RawPrinterText.h"

#include <QRegularExpression>

namespace BoletoText {
namespace {
bool digitsOnly(const QString &text, int count)
{
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    return text.size() == count && digits.match(text).hasMatch();
}

QString date(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }
} // namespace

QString cnpjLayout(const QString &text)
{
    // For example, 12345678901234 becomes 12345678/9012-34; a text already punctuated fails the
    // digit test and is not split again.
    if (!digitsOnly(text, 14)) return text;
    return text.left(8) + QLatin1Char('/') + text.mid(8, 4) + QLatin1Char('-') + text.right(2);
}

QString postalLayout(const QString &text)
{
    if (!digitsOnly(text, 8)) return text;
    return text.left(5) + QLatin1Char('-') + text.right(3);
}

QByteArray build(const BoletoFields &f)
{
    RawPrinterText p;
    const QString blank = QStringLiteral(" ");
    // A negative feedLines counts as zero and one line is fed in any case: 3 gives four lines
    // here, before the one that follows the loop.
    for (int i = 0; i < qMax(0, f.feedLines) + 1; ++i) p.condensed().text(blank).endLine();
    p.text(blank).endLine();
    p.condensed().text(f.paymentPlace).tab(98).text(date(f.due)).normalWidth().endLine();
    p.text(blank).endLine();
    p.text(blank).endLine();
    p.condensed()
        .text(QStringLiteral("  ") + date(f.documentDate))
        .tab(20)
        .text(f.documentNumber)
        .tab(53)
        .text(f.documentKind)
        .tab(65)
        .text(f.acceptance)
        .normalWidth()
        .endLine();
    p.text(blank).endLine();
    p.condensed().tab(98).text(LedgerWidgets::gridAmount(f.value)).normalWidth().endLine();
    p.text(blank).endLine();
    p.text(blank).endLine();
    // All four instructions end a line, empty ones included, so the payer block keeps its height.
    for (const QString &line : f.instructions)
        p.condensed().text(QStringLiteral("  ") + RemoveAccents(line)).normalWidth().endLine();
    p.condensed().text(blank).endLine();
    p.condensed().text(blank).endLine();
    QString payer = QStringLiteral("     ") + RemoveAccents(f.payer);
    // A mask with nothing typed in it is not an empty string, so it is compared separately; either
    // way the payer prints without the dash and document.
    if (!f.payerDocument.isEmpty() && f.payerDocument != QStringLiteral("________/____-__"))
        payer += QStringLiteral(" - ") + cnpjLayout(f.payerDocument);
    p.condensed().text(payer).normalWidth().endLine();
    p.condensed().text(QStringLiteral("     ") + RemoveAccents(f.address)).endLine();
    const QString postal = f.postalCode.isEmpty() ? QString() : postalLayout(f.postalCode);
    p.condensed()
        .text(QStringLiteral("     ") + RemoveAccents(f.city) + QStringLiteral("  ") + postal + blank +
              RemoveAccents(f.state))
        .endLine();
    for (int i = 0; i < 5; ++i) p.text(QString(11, QLatin1Char(' '))).endLine();
    return p.bytes();
}
} // namespace BoletoText
