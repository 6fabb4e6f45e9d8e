// Texts typed into entry boxes: amounts, numbers and dates.
#include "data/Money.h"
#include "data/Values.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fuzzText(data, size);
    // Accepted texts are formatted again, so the output side also meets the values that unusual
    // input produces.
    if (const auto money = Money::parse(text)) {
        money->toText();
        money->format();
    }
    if (const auto number = Values::parseNumber(text)) Values::numberText(*number);
    if (const auto date = Values::parseDate(text)) Values::dateText(*date);
    // ValueError is an expected answer to unreadable text; another type of exception still escapes
    // and ends the run.
    try {
        Values::numberFromText(text);
        Values::dateFromText(text);
    } catch (const ValueError &) {
    }
    return 0;
}
