// A supplier's NF-e XML file, read into a stock entry document.
#include "fuzz/FuzzSupport.h"
#include "products/NfeImport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Nfe::Invoice invoice = Nfe::parse(fuzzBytes(data, size));
    for (const Nfe::Item &item : invoice.items)
        if (item.unitValue) Nfe::unitValueText(*item.unitValue);
    for (const auto &[name, amount] : invoice.totals)
        if (amount) amount->format();
    Nfe::totalAmount(fuzzText(data, size));
    return 0;
}
