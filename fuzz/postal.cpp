// The postal-code service's XML reply, and the CEP as typed.
#include "customers/PostalCodeLookup.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    PostalCodeLookup::parse(fuzzBytes(data, size));
    PostalCodeLookup::normalise(fuzzText(data, size));
    return 0;
}
