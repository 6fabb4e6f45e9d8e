/*
 * Opens the help program and the web pages whose names and addresses come from the settings, each
 * with a built-in fallback. Menu entries reach it through startHelp and openPage, which read the
 * setting at every call.
 */
#include "core/MakerLinks.h"

#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "platform/Shell.h"

namespace MakerLinks {
namespace {
struct PageSetting {
    const char *key;
    const char *fallback;
};

PageSetting setting(Page page)
{
    switch (page) {
    case Page::Site: return {"Maker/Site", "https://www.tolvane.com.br"};
    case Page::Reseller: return {"Maker/ResellerPage", "https://www.tolvane.com.br/revenda"};
    case Page::VideoLessons: return {"Maker/VideoLessonsPage", "https://www.tolvane.com.br/videoaulas"};
    case Page::SupportChat: return {"Maker/SupportChatPage", "https://www.tolvane.com.br/suporte"};
    case Page::Messaging: return {"Maker/MessagingPage", "https://www.tolvane.com.br/contato"};
    case Page::ElectronicInvoice: return {"Maker/ElectronicInvoicePage", "https://www.tolvane.com.br/nfe"};
    }
    return {"", ""};
}
} // namespace

QString address(Page page)
{
    const PageSetting s = setting(page);
    // Trimmed before openPage tests it, so a setting of blanks counts as empty and opens nothing.
    return Settings::text(QString::fromLatin1(s.key), QString::fromLatin1(s.fallback)).trimmed();
}

void startHelp()
{
    const QString name = Settings::text(QStringLiteral("Maker/HelpProgram"), QStringLiteral("Sokrel.exe")).trimmed();
    if (name.isEmpty()) return;
    const QString program = ProgramFolder::find(name);
    // The find result is empty here, so the message takes its path from ProgramFolder::file.
    if (program.isEmpty()) {
        Shell::notOpened(Shell::Kind::Program, ProgramFolder::file(name));
        return;
    }
    Shell::startProgram(program, {}, true);
}

void openPage(Page page)
{
    const QString url = address(page);
    if (!url.isEmpty()) Shell::openUrl(url);
}
} // namespace MakerLinks
