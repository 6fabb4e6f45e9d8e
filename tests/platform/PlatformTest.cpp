/*
 * Checks small platform services that do not depend on one another: the Cp1252 conversion, dialog
 * helpers, Qt's translated texts, file lookup in the program folder and the sealing of secrets.
 * The dialog tests work on real Qt widgets, and one of them answers a modal box from a timer. Only
 * the program folder and secret tests use the shared fixture, which gives them a folder to work
 * in.
 */
#include "platform/Cp1252.h"
#include "platform/Dialogs.h"
#include "platform/Locale.h"
#include "platform/ProgramFolder.h"
#include "platform/SecretStore.h"
#include "support/Fixture.h"

#include <QDir>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTranslator>

TEST(Cp1252, RoundTripsEveryByteAndMarksUnmappable)
{
    QByteArray all;
    for (int i = 0; i < 256; ++i) all.append(char(i));
    // Windows-1252 leaves a few bytes undefined, such as 0x81; they too must decode to distinct
    // characters that encode back to the same byte.
    EXPECT_EQ(Cp1252::encode(Cp1252::decode(all)), all);
    EXPECT_EQ(Cp1252::encode(QStringLiteral("Ação €")), QByteArray("A\xE7\xE3o \x80"));
    // Each character without a Cp1252 byte gives one "?", so the length in characters is kept.
    EXPECT_EQ(Cp1252::encode(QStringLiteral("日本")), QByteArray("??"));
}

TEST(Dialogs, WindowsFilterBecomesQtNameFilters)
{
    // The filter is a list of description and pattern pairs. A pattern already in the description
    // is not repeated, and ";" between patterns becomes a space.
    EXPECT_EQ(Dialogs::nameFiltersFromWindows(QStringLiteral("Arqs. XML(*.xml)|*.xml|Todos Arqs. (*.*)|*.*")),
              (QStringList{QStringLiteral("Arqs. XML (*.xml)"), QStringLiteral("Todos Arqs. (*.*)")}));
    EXPECT_EQ(Dialogs::nameFiltersFromWindows(QStringLiteral("Planilhas|*.xls;*.xlsx")),
              QStringList{QStringLiteral("Planilhas (*.xls *.xlsx)")});
    EXPECT_TRUE(Dialogs::nameFiltersFromWindows(QString()).isEmpty());
}

TEST(Dialogs, AMessageBoxIsWideEnoughForItsWholeTitle)
{
    QMessageBox box;
    box.setWindowTitle(QStringLiteral("Venda ainda não foi confirmada, verifique o número da venda"));
    box.setText(QStringLiteral("Ok."));
    const int title = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(box.windowTitle());
    // Shows that the short text alone leaves the box narrower than its title; without this the
    // check after fitTitle could pass with no work done.
    EXPECT_LT(box.sizeHint().width(), title);
    Dialogs::fitTitle(box);
    EXPECT_GE(box.sizeHint().width(), title + 100);
}

TEST(Dialogs, EnterGivesTheQuestionsDefaultAnswer)
{
    struct Case {
        // No value means the caller names no default, and Enter must then answer Yes.
        std::optional<Dialogs::Answer> defaultAnswer;
        Dialogs::Answer enter;
    };
    for (const Case &c : {Case{std::nullopt, Dialogs::Answer::Yes}, Case{Dialogs::Answer::No, Dialogs::Answer::No}}) {
        // Enter is pressed on the box as soon as it is on screen.
        QTimer press;
        // The message call below blocks until the box closes, so the key press has to come from a
        // timer started beforehand. It tries every 10 ms until a modal box exists, and stops first
        // so that only one Enter is sent.
        QObject::connect(&press, &QTimer::timeout, [&press] {
            if (QWidget *box = QApplication::activeModalWidget()) {
                press.stop();
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        press.start(10);
        const Dialogs::Answer answer = Dialogs::service().message(
            Dialogs::Message{QStringLiteral("Deseja lançar novamente?"), Dialogs::Buttons::YesNo, Dialogs::Icon::Question, {},
                             c.defaultAnswer});
        EXPECT_EQ(answer, c.enter);
    }
}

TEST(Locale, QtsOwnTextsSpeakPortuguese)
{
    // The file dialog and the standard buttons are Qt's own.
    QTranslator *translator = Locale::installQtTranslations();
    ASSERT_NE(translator, nullptr) << "qt6-translations-l10n is not installed";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Procurar em:"));
    // The translator belongs to the caller; it is taken out again so that later tests in this
    // process see Qt's texts untranslated.
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

class ProgramFolderTest : public AppTest {};

TEST_F(ProgramFolderTest, FindsFilesIgnoringCaseAndKeepsTheDocumentedSpelling)
{
    QDir(folder()).mkpath(QStringLiteral("Fotos"));
    QFile f(QDir(folder()).filePath(QStringLiteral("Fotos/Produto.JPG")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The result has the spelling found on disk, not the one asked for.
    EXPECT_EQ(ProgramFolder::find(QStringLiteral("fotos/produto.jpg")), f.fileName());
    EXPECT_TRUE(ProgramFolder::find(QStringLiteral("site.MDB")).isEmpty());
    // For a missing file, find gives an empty text while file still gives the path under the name
    // asked for.
    EXPECT_EQ(ProgramFolder::file(QStringLiteral("site.MDB")), QDir(folder()).filePath(QStringLiteral("site.MDB")));
    EXPECT_TRUE(ProgramFolder::networkFileSystemProblem(folder()).isEmpty());
}

TEST_F(ProgramFolderTest, SecretsAreSealedWithAPrivateKey)
{
    const QString sealed = SecretStore::seal(QStringLiteral("senha do ftp"));
    EXPECT_FALSE(sealed.contains(QStringLiteral("senha")));
    EXPECT_EQ(SecretStore::open(sealed), QStringLiteral("senha do ftp"));
    EXPECT_EQ(QFile(SecretStore::keyFile()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    QByteArray bytes = QByteArray::fromBase64(sealed.toLatin1());
    // One bit is flipped in the decoded bytes, so the text stays valid Base64 and it is the
    // content that must be refused: open then gives no value.
    bytes[bytes.size() - 1] = char(bytes[bytes.size() - 1] ^ 0x01);
    EXPECT_FALSE(SecretStore::open(QString::fromLatin1(bytes.toBase64())));
}
