#include "products/AmountTexts.h"

namespace AmountTexts {

QString grid(Money value)
{
    QString text = value.format();
    if (text.startsWith(QStringLiteral("0,"))) text.remove(0, 1);
    else if (text.startsWith(QStringLiteral("-0,"))) text.remove(1, 1);
    return text;
}

} // namespace AmountTexts
