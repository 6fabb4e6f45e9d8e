#pragma once
// Message boxes, input boxes and the standard dialogs of the program.
// Every box goes through here, so tests can install a scripted double.

#include <QColor>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QWidget;

class QMessageBox;

namespace Dialogs {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { None, Information, Question, Exclamation, Critical };
enum class Answer { Ok, Cancel, Yes, No };

struct Message {
    QString text;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    QString title;  // empty: the program's name
    // The button that Enter presses; unset: the first one (Ok or Yes).
    std::optional<Answer> defaultAnswer;
};

struct InputRequest {
    QString prompt;
    QString title;
    QString defaultText;
    bool password = false;
};

// An open-file request; every setting belongs to this call only.
struct OpenFileRequest {
    QString filter;        // Windows form: "Arqs. XML(*.xml)|*.xml|Todos Arqs. (*.*)|*.*"
    int filterIndex = 1;   // counting from 1
    QString initialName;
    QString initialFolder; // empty: the program folder
    QString title;
};

// Translates the Windows filter text (description|pattern|...) into Qt name filters.
QStringList nameFiltersFromWindows(const QString &filter);
// Widens a message box so that its whole title shows in the title bar (a box is
// sized for its text, and the window manager cuts a longer title).
void fitTitle(QMessageBox &box);

class Service {
public:
    virtual ~Service() = default;
    virtual Answer message(const Message &message) = 0;
    // nullopt when the user cancelled.
    virtual std::optional<QString> input(const InputRequest &request) = 0;
    // Empty when no file was chosen.
    virtual QString openFile(const OpenFileRequest &request) = 0;
    virtual QString saveFile(const OpenFileRequest &request) = 0;
    // nullopt when cancelled.
    virtual std::optional<QColor> color(const QColor &initial) = 0;
    // true when the user confirmed a printer; the printer becomes the current one.
    virtual bool choosePrinter() = 0;
};

// The service in force (the real dialogs unless a test installed a double).
Service &service();
// Installs another service; returns the one it replaces. nullptr restores the real one.
std::unique_ptr<Service> install(std::unique_ptr<Service> replacement);

// Shorthands used by the screens.
Answer show(const QString &text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
            const QString &title = {});
inline void info(const QString &text, const QString &title = {}) { show(text, Buttons::Ok, Icon::Information, title); }
inline void warn(const QString &text, const QString &title = {}) { show(text, Buttons::Ok, Icon::Exclamation, title); }
inline void error(const QString &text, const QString &title = {}) { show(text, Buttons::Ok, Icon::Critical, title); }
inline bool yes(const QString &text, const QString &title = {}, Icon icon = Icon::Question) {
    return show(text, Buttons::YesNo, icon, title) == Answer::Yes;
}
// A Yes/No question whose safe answer is No: Enter answers No, only a deliberate
// Yes goes on.
bool yesNotByDefault(const QString &text, const QString &title = {});
std::optional<QString> input(const QString &prompt, const QString &title = {},
                             const QString &defaultText = {}, bool password = false);

} // namespace Dialogs
