#pragma once
// An amount written out in Portuguese words, as receipts, duplicatas and
// promissory notes print it a second time.

#include <QString>

// The sentence for an amount text of the form "1234,56" (integer digits, the
// decimal separator, two decimals; only the positions are read):
// "Hum mil,duzentos e trinta e quatro reais e cinquenta e seis centavos."
// "" for an empty text, for a text that is not an amount and for more than 18
// integer digits; "Zero reais." for zero; below one real the centavos alone
// ("Cinquenta centavos.").
QString AmountInWords(const QString &text);

// The words of one group of three digits ("215" -> "duzentos e quinze",
// "021" -> " vinte e um"); a leading blank counts as 0.
QString HundredsInWords(const QString &digits);
