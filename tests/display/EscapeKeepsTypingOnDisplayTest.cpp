// Esc pressed on every window as a user presses it on a real display, after
// typing into one of its boxes: a window that gives Esc no role stays open and
// keeps what was typed; a window whose Esc closes it closes, and the order and
// consignment screens end the program.
#include "display/DisplayScreensTest.h"
#include "display/Hands.h"

#include "core/Forms.h"
#include "core/login.h"
#include "customers/NAS.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QSet>

namespace {

enum class Role { None, ClosesTheWindow, EndsTheProgram };

// The windows that give Esc a role; every other window gives it none.
Role roleOf(const QString &window)
{
    static const QSet<QString> closing{
        QStringLiteral("VENDAS"),          QStringLiteral("prevenda"),       QStringLiteral("VENDAPES"),
        QStringLiteral("VENDAPESERVICO"), QStringLiteral("prevendatabela"), QStringLiteral("TABELADEPRECO1"),
        QStringLiteral("TABELADEPRECO2"), QStringLiteral("ospes"),
    };
    static const QSet<QString> ending{QStringLiteral("Pedido"), QStringLiteral("CONSI"), QStringLiteral("login")};
    if (closing.contains(window)) return Role::ClosesTheWindow;
    if (ending.contains(window)) return Role::EndsTheProgram;
    return Role::None;
}

class EscapeKeepsTypingOnDisplayTest : public DisplayScreensTest {
protected:
    // Types into the first box of the window that takes typing; the box, or nullptr
    // when the window has none.
    static QLineEdit *typeIntoABox(QWidget *window)
    {
        for (QLineEdit *box : Hands::typingBoxes(window)) {
            QWidget *field = Hands::fieldOf(box);
            if (box->isReadOnly() || !field->isVisible() || !field->isEnabled() || !(field->focusPolicy() & Qt::ClickFocus) ||
                !box->inputMask().isEmpty() || field->visibleRegion().isEmpty())
                continue;
            if (!Hands::click(box, QPoint(box->width() / 2, box->height() / 2)) || !field->hasFocus()) continue;
            const QString before = box->text();
            RealDisplay::type(QStringLiteral("47"));
            if (Hands::until([box, before] { return box->text() != before && box->text().contains(QLatin1Char('7')); }))
                return box;
        }
        return nullptr;
    }
};

// The payment forms and the services registry: a whole entry typed, then Esc.
TEST_F(EscapeKeepsTypingOnDisplayTest, ThePaymentFormsAndTheServicesKeepAWholeEntryOnEsc)
{
    const struct {
        const char *screen;
        QList<QPair<const char *, const char *>> typed;  // box, text
    } cases[] = {
        {"VENDAPG", {{"K1", "CARTAO 3X"}, {"K4", "3"}}},                  // name, instalments
        {"SERVI", {{"CD", "S01"}, {"A1", "FORMATACAO"}, {"A2", "150"}}},  // code, description, VALOR
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.screen);
        QWidget *window = active(Screens::open(QLatin1String(c.screen)));
        ASSERT_NE(window, nullptr);
        QList<QPair<QLineEdit *, QString>> kept;
        for (const auto &[name, text] : c.typed) {
            QWidget *field = window->findChild<QWidget *>(QLatin1String(name));
            auto *list = qobject_cast<QComboBox *>(field);
            QLineEdit *box = list ? list->lineEdit() : qobject_cast<QLineEdit *>(field);
            ASSERT_NE(box, nullptr) << name;
            ASSERT_TRUE(Hands::click(box, QPoint(box->width() / 2, box->height() / 2)));
            RealDisplay::type(QLatin1String(text));
            ASSERT_TRUE(Hands::until([box, text] { return box->text().startsWith(QLatin1String(text)); })) << box->text().toStdString();
            kept.append({box, box->text()});
        }
        ASSERT_TRUE(Hands::press(QStringLiteral("Escape"), Qt::Key_Escape));
        EXPECT_TRUE(window->isVisible());
        for (const auto &[box, text] : kept) EXPECT_EQ(box->text(), text) << box->objectName().toStdString();
        window->hide();
    }
}

TEST_F(EscapeKeepsTypingOnDisplayTest, EscOnEveryWindowKeepsWhatWasTypedUnlessItClosesTheWindowOrEndsTheProgram)
{
    const Hands::Answering answering;
    QStringList names = Hands::screenNames();
    names << QStringLiteral("login") << QStringLiteral("NAS");
    int typed = 0;
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        QPointer<QWidget> window = name == QLatin1String("login") ? Forms::get<login>()
                                   : name == QLatin1String("NAS") ? new NAS
                                                                  : Screens::open(name);
        ASSERT_NE(window, nullptr);
        if (name == QLatin1String("NAS")) window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        if (!Hands::activate(window)) continue;
        QLineEdit *box = typeIntoABox(window);
        const QString kept = box ? box->text() : QString();
        typed += box ? 1 : 0;
        if (!window || !Hands::activate(window)) continue;
        quitCalls = 0;

        ASSERT_TRUE(Hands::press(QStringLiteral("Escape"), Qt::Key_Escape)) << "Esc never reached the program";
        switch (roleOf(name)) {
        case Role::None:
            EXPECT_TRUE(window && window->isVisible()) << "Esc closed the window";
            if (box && window) EXPECT_EQ(box->text(), kept);
            EXPECT_EQ(quitCalls, 0);
            break;
        case Role::ClosesTheWindow:
            EXPECT_TRUE(Hands::until([window] { return !window || !window->isVisible(); }));
            EXPECT_EQ(quitCalls, 0);
            break;
        case Role::EndsTheProgram:
            EXPECT_TRUE(Hands::until([this] { return quitCalls == 1; }));
            break;
        }
        if (window) {
            window->hide();
            if (name == QLatin1String("NAS")) delete window;
        }
        QApplication::processEvents();
    }
    // Most windows take typing: the sweep typed into them.
    EXPECT_GT(typed, names.size() / 2);
}

} // namespace
