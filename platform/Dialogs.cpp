/*
 * Shows the program's message, input, file, colour and printer dialogs through one replaceable
 * service. The free functions pack their arguments into a request and pass it to service(), which
 * is a RealDialogs until install() puts another in its place. RealDialogs builds a Qt dialog for
 * each request, owned by the active window, and turns the outcome into plain values, so callers
 * need no Qt dialog classes.
 */
#include "platform/Dialogs.h"

#include "platform/Printing.h"
#include "platform/ProgramFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>

namespace Dialogs {

// Call it after the window title is set, because the width is measured from that title.
void fitTitle(QMessageBox &box)
{
    // The title bar's own buttons and margins take about 120 pixels beside the text.
    const int width = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(box.windowTitle()) + 120;
    // An empty spacer of that width in a new last row, across all columns, forces the box to be at
    // least that wide without adding height. The layout takes ownership of the spacer. A layout
    // that is not a grid is left alone.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

QStringList nameFiltersFromWindows(const QString &filter)
{
    QStringList out;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QString patterns = parts[i + 1];
        // Windows separates several patterns with semicolons, Qt with blanks: "*.jpg;*.png"
        // becomes "*.jpg *.png".
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // "Arqs. XML(*.xml)" already shows its patterns; Qt wants them in parentheses.
        static const QRegularExpression trailing(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
        description.remove(trailing);
        // Both values go in with one arg() call, so a "%2" inside a description is not taken for a
        // placeholder.
        out << QStringLiteral("%1 (%2)").arg(description, patterns.trimmed());
    }
    return out;
}

namespace {

// Null when no window of the program is active; the dialog then opens without a parent.
QWidget *owner() { return QApplication::activeWindow(); }

QString titleOr(const QString &title)
{
    return title.isEmpty() ? QStringLiteral("Gestão Tolvane") : title;
}

class RealDialogs final : public Service {
public:
    Answer message(const Message &m) override
    {
        QMessageBox box(owner());
        box.setWindowTitle(titleOr(m.title));
        box.setText(m.text);
        switch (m.icon) {
        case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
        case Icon::Information: box.setIcon(QMessageBox::Information); break;
        case Icon::Question: box.setIcon(QMessageBox::Question); break;
        case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
        }
        switch (m.buttons) {
        case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case Buttons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        }
        // button() returns null for a button the box does not have, so these lines must follow
        // setStandardButtons() and each caption changes only where its button exists.
        if (auto *b = box.button(QMessageBox::Yes)) b->setText(QStringLiteral("&Sim"));
        if (auto *b = box.button(QMessageBox::No)) b->setText(QStringLiteral("&Não"));
        if (auto *b = box.button(QMessageBox::Cancel)) b->setText(QStringLiteral("Cancelar"));
        if (m.defaultAnswer) {
            switch (*m.defaultAnswer) {
            case Answer::Ok: box.setDefaultButton(QMessageBox::Ok); break;
            case Answer::Cancel: box.setDefaultButton(QMessageBox::Cancel); break;
            case Answer::Yes: box.setDefaultButton(QMessageBox::Yes); break;
            case Answer::No: box.setDefaultButton(QMessageBox::No); break;
            }
        }
        fitTitle(box);
        switch (box.exec()) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        case QMessageBox::Cancel: return Answer::Cancel;
        default:
            return m.buttons == Buttons::YesNo ? Answer::No
                 : m.buttons == Buttons::Ok    ? Answer::Ok
                                               : Answer::Cancel;
        }
    }

    std::optional<QString> input(const InputRequest &r) override
    {
        bool ok = false;
        const QString text = QInputDialog::getText(owner(), titleOr(r.title), r.prompt,
                                                   r.password ? QLineEdit::Password : QLineEdit::Normal,
                                                   r.defaultText, &ok);
        // The flag tells Cancel from an empty text that was confirmed; the latter comes back as an
        // empty string, not as nullopt.
        if (!ok) return std::nullopt;
        return text;
    }

    QString openFile(const OpenFileRequest &r) override
    {
        return fileDialog(r, QFileDialog::AcceptOpen);
    }

    QString saveFile(const OpenFileRequest &r) override
    {
        return fileDialog(r, QFileDialog::AcceptSave);
    }

    std::optional<QColor> color(const QColor &initial) override
    {
        const QColor chosen = QColorDialog::getColor(initial, owner());
        // Qt reports a cancelled colour dialog as an invalid colour.
        if (!chosen.isValid()) return std::nullopt;
        return chosen;
    }

    bool choosePrinter() override
    {
        // The dialog works on the shared printer object itself, so what the user confirms is in
        // force for later printing with no copying back.
        QPrintDialog dialog(&Printing::currentPrinter(), owner());
        return dialog.exec() == QDialog::Accepted;
    }

private:
    // Serves opening and saving; only the accept mode and file mode differ. AnyFile lets the user
    // save under a name that does not exist yet, while ExistingFile refuses one.
    static QString fileDialog(const OpenFileRequest &r, QFileDialog::AcceptMode mode)
    {
        QFileDialog dialog(owner(), r.title);
        dialog.setAcceptMode(mode);
        dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                           : QFileDialog::AnyFile);
        const QStringList filters = nameFiltersFromWindows(r.filter);
        if (!filters.isEmpty()) {
            dialog.setNameFilters(filters);
            // filterIndex counts from 1 and the list from 0, so index 2 selects filters[1]. An
            // index out of range selects nothing and leaves Qt's own choice.
            if (r.filterIndex >= 1 && r.filterIndex <= filters.size())
                dialog.selectNameFilter(filters[r.filterIndex - 1]);
        }
        dialog.setDirectory(r.initialFolder.isEmpty() ? ProgramFolder::path() : r.initialFolder);
        // The name is selected after the folder is set, so a bare file name is looked for in that
        // folder.
        if (!r.initialName.isEmpty()) dialog.selectFile(r.initialName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
        return dialog.selectedFiles().first();
    }
};

// Holds the one service, created at first use. It is returned by reference so that install() can
// swap it, and it is not null as long as install() is the only writer.
std::unique_ptr<Service> &current()
{
    static std::unique_ptr<Service> instance = std::make_unique<RealDialogs>();
    return instance;
}

} // namespace

Service &service() { return *current(); }

// After the swap, replacement holds the former service, which passes to the caller, who can give
// it back later to restore it. If the caller drops it, it is destroyed, so a reference obtained
// earlier from service() must not be kept across this call.
std::unique_ptr<Service> install(std::unique_ptr<Service> replacement)
{
    if (!replacement) replacement = std::make_unique<RealDialogs>();
    std::swap(current(), replacement);
    return replacement;
}

Answer show(const QString &text, Buttons buttons, Icon icon, const QString &title)
{
    return service().message(Message{text, buttons, icon, title});
}

bool yesNotByDefault(const QString &text, const QString &title)
{
    // Comparing with Yes makes every other answer count as a refusal.
    return service().message(Message{text, Buttons::YesNo, Icon::Question, title, Answer::No}) == Answer::Yes;
}

std::optional<QString> input(const QString &prompt, const QString &title, const QString &defaultText,
                             bool password)
{
    return service().input(InputRequest{prompt, title, defaultText, password});
}

} // namespace Dialogs
