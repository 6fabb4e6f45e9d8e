// A supplier's NF-e XML file, read into a stock entry document.
#include "fuzz/FuzzSupport.h"
#include "products/NfeImport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Nfe::Invoice invoice = Nfe::parse(fuzzBytes(data, size));
    for (const auto &[name, amount] : invoice.totals) Nfe::totalText(amount);
    return 0;
}
