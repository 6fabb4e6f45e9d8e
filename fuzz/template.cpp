// A report template file of the templates folder.
#include "fuzz/FuzzSupport.h"
#include "platform/ReportTemplate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    try {
        const ReportTemplate report = ReportTemplate::parse(fuzzText(data, size), QStringLiteral("fuzz"));
        report.groups();
    } catch (const ReportError &) {
    }
    return 0;
}
