/*
 * Seals and opens secrets through SecretStore and checks what happens to the key file they depend
 * on: created once when several programs start together, refused when damaged, and reported when
 * it cannot be written. The first seal creates the key, so the tests differ mainly in the state of
 * that file beforehand.
 */
#include "platform/SecretStore.h"
#include "support/Fixture.h"
#include "support/Workers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class SecretStoreTest : public AppTest {
protected:
    // A key that cannot be opened and an empty one both read as an empty array.
    QByteArray keyBytes()
    {
        QFile key(SecretStore::keyFile());
        return key.open(QIODevice::ReadOnly) ? key.readAll() : QByteArray();
    }
};

TEST_F(SecretStoreTest, SixProgramsSealingTheirFirstSecretsAtOnceCanAllOpenEverySecret)
{
    // The key must not exist yet, or the six programs would not compete to create it.
    ASSERT_FALSE(QFileInfo::exists(SecretStore::keyFile()));
    QProcessEnvironment env;
    const QList<QStringList> six(6, QStringList{QStringLiteral("seal"), QStringLiteral("10")});
    const Workers::Run run = Workers::run(folder(), six);
    ASSERT_TRUE(run.finished) << run.problem.toStdString();
    int opened = 0;
    for (const QStringList &lines : run.lines) {
        EXPECT_EQ(lines.size(), 10);
        for (const QString &line : lines) {
            // A worker prints the plain text, a tab and the sealed text. Opening them here, in a
            // seventh process, works only if all six sealed with the key that stayed on disk.
            const QStringList parts = line.split(QLatin1Char('\t'));
            ASSERT_EQ(parts.size(), 2) << line.toStdString();
            EXPECT_EQ(SecretStore::open(parts[1]), parts[0]);
            ++opened;
        }
    }
    // Six programs with ten secrets each; the total also catches a program whose lines are missing
    // altogether.
    EXPECT_EQ(opened, 60);
    // One key, private, and no half-made key left beside it.
    EXPECT_EQ(QFile(SecretStore::keyFile()).permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
              QFile::Permissions());
    const QFileInfo key(SecretStore::keyFile());
    // The pattern also matches the key's name with something added, and hidden files are listed
    // too, so a leftover temporary file of that kind would show.
    EXPECT_EQ(key.dir().entryList({key.fileName() + QStringLiteral("*")}, QDir::Files | QDir::Hidden),
              QStringList{key.fileName()});
}

TEST_F(SecretStoreTest, ADamagedKeyIsRefusedByNameAndNeverReplaced)
{
    const QString sealed = SecretStore::seal(QStringLiteral("senha do ftp"));
    const QByteArray key = keyBytes();
    ASSERT_EQ(key.size(), 32);

    // One byte short, one byte too long, and empty: the key must have exactly 32 bytes.
    for (const QByteArray &damaged : {key.left(31), key + 'x', QByteArray()}) {
        SCOPED_TRACE(damaged.size());
        QFile file(SecretStore::keyFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
        // Closing writes out the buffered bytes before SecretStore reads the file.
        file.close();
        try {
            SecretStore::seal(QStringLiteral("outra"));
            ADD_FAILURE() << "sealed with a damaged key";
        } catch (const SecretStore::Error &e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("A chave dos segredos (%1) está danificada.")
                                                   .arg(SecretStore::keyFile())))
                << e.what();
        }
        // A damaged key throws, whereas a missing key makes open return std::nullopt, as the last
        // test shows.
        EXPECT_THROW(SecretStore::open(sealed), SecretStore::Error);
        // Replacing the key would make the secrets sealed with the old one impossible to open, so
        // the damaged bytes must stay as they are.
        EXPECT_EQ(keyBytes(), damaged);
    }

    // Restored from a copy, every secret opens again.
    QFile file(SecretStore::keyFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(key);
    file.close();
    EXPECT_EQ(SecretStore::open(sealed), QStringLiteral("senha do ftp"));
}

TEST_F(SecretStoreTest, AKeyThatCannotBeWrittenIsAnErrorAndNothingIsSealed)
{
    // The key's folder cannot be made: a file stands where it should be.
    QFile blocker(QDir(folder()).filePath(QStringLiteral("bloqueio")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The path leads through a regular file, so its folder cannot be created whatever rights the
    // user running the test has.
    qputenv("TOLVANE_SECRET_KEY", QDir(blocker.fileName()).filePath(QStringLiteral("secret.key")).toUtf8());
    EXPECT_THROW(SecretStore::seal(QStringLiteral("senha")), SecretStore::Error);
    // Nothing sealed yet: opening finds no key and creates none.
    EXPECT_EQ(SecretStore::open(QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA")), std::nullopt);
}

} // namespace
