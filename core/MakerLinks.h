#pragma once
// The help program and the maker's web pages. Both are installation settings
// (config.ini, section "Maker"). A help program missing from the program folder,
// or one or a page that cannot be opened, is told ("Não foi possível abrir …");
// an empty setting turns the entry off without a message.

#include <QString>

namespace MakerLinks {
enum class Page { Site, Reseller, VideoLessons, SupportChat, Messaging, ElectronicInvoice };

// Starts the help program of the program folder minimised.
void startHelp();
void openPage(Page page);
// The address configured for a page ("" when none).
QString address(Page page);
} // namespace MakerLinks
