/*
 * Builds each menu window from the rows that the menu table lists under the window's name. The
 * shared constructor turns every row into a link or a push button, adds the back button, and then
 * has the table wire the controls. The subclasses supply only the name, the title, the back
 * button's name and, for the chooser, the wish to close after opening. Availability is not settled
 * at construction but on every show.
 */
#include "core/MenuWindows.h"

#include "core/EntryBehaviour.h"
#include "core/MenuEntries.h"
#include "core/PictureButton.h"
#include "core/ThemePictures.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

MenuWindow::MenuWindow(const QString &name, const QString &title, const QString &backName, bool closesAfterOpening)
    : QWidget(nullptr, Qt::Window)
{
    setObjectName(name);
    setWindowTitle(title);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Clique na opção desejada:"), this));

    const QList<MenuEntries::Entry> entries = MenuEntries::of(name);
    // The captions carry trailing blanks so that their texts line up at the left.
    qsizetype width = 0;
    // The longest caption sets the common length: with captions of 5 and 9 characters, both
    // buttons get texts of 13. With no entries it stays 0 and only the heading and the back button
    // appear.
    for (const MenuEntries::Entry &entry : entries) width = qMax(width, entry.caption.size());
    for (const MenuEntries::Entry &entry : entries) {
        if (entry.control.startsWith(QLatin1String("Label"))) {
            auto *link = new PictureButton(entry.control, this);
            link->setText(entry.caption);
            link->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
            link->setScaledContents(false);
            layout->addWidget(link);
            continue;
        }
        auto *button = new QPushButton(entry.caption.leftJustified(width + 4), this);
        // The table identifies a control by its object name, so this must be set before wire()
        // runs.
        button->setObjectName(entry.control);
        button->setStyleSheet(QStringLiteral("text-align: left; padding: 6px 12px;"));
        button->setMinimumWidth(320);
        layout->addWidget(button);
    }
    m_back = PictureButtons::button(this, backName, ThemePictures::Button::Back, QStringLiteral("Volta"), 44);
    layout->addWidget(m_back);
    connect(m_back, &QPushButton::clicked, this, &QWidget::close);

    if (closesAfterOpening)
        MenuEntries::wire(this, name, [](QWidget *window) { window->close(); });
    else
        MenuEntries::wire(this, name);
    // Sizing comes after wire(), which hides the hidden entries, so that they take no room in the
    // layout; centring then works with the final size.
    adjustSize();
    CenterForm(this);
}

void MenuWindow::showEvent(QShowEvent *event)
{
    // The object name given in the constructor is also the table key, so it must not be changed
    // later.
    MenuEntries::refresh(this, objectName());
    QWidget::showEvent(event);
}

OPERA8::OPERA8() : MenuWindow(QStringLiteral("OPERA8"), QStringLiteral("Menu Cadastros"), QStringLiteral("Command13")) {}

OPERA10::OPERA10() : MenuWindow(QStringLiteral("OPERA10"), QStringLiteral("Menu Vendas"), QStringLiteral("Command11")) {}

OPERA3::OPERA3() : MenuWindow(QStringLiteral("OPERA3"), QStringLiteral("Menu - Serviços"), QStringLiteral("Command13")) {}

OPERA2::OPERA2()
    : MenuWindow(QStringLiteral("OPERA2"), QStringLiteral("Menu - Financeiro"), QStringLiteral("Command13"))
{
}

OPERA::OPERA() : MenuWindow(QStringLiteral("OPERA"), QStringLiteral("Menu - Operacional"), QStringLiteral("Command5"))
{
    back()->setToolTip(QStringLiteral("Volta"));
}

operaimporta::operaimporta()
    : MenuWindow(QStringLiteral("operaimporta"), QStringLiteral("Menu - Importação"), QStringLiteral("Command5"))
{
}

vendasmenu::vendasmenu()
    : MenuWindow(QStringLiteral("vendasmenu"), QStringLiteral("Opção "), QStringLiteral("Command5"), true)
{
}
