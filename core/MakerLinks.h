#pragma once
// The help program and the maker's web pages. Both are installation settings
// (config.ini, section "Maker"); a missing program, an empty address or a failure
// to start is ignored without a message.

#include <QString>

namespace MakerLinks {
enum class Page { Site, Reseller, VideoLessons, SupportChat, Messaging, ElectronicInvoice };

// Starts the help program of the program folder minimised.
void startHelp();
void openPage(Page page);
// The address configured for a page ("" when none).
QString address(Page page);
} // namespace MakerLinks
