#include "platform/SecretStore.h"

#include "platform/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <sodium.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace SecretStore {
namespace {

void startSodium()
{
    if (sodium_init() < 0) throw Error("A biblioteca de criptografia (libsodium) não pôde ser iniciada.");
}

[[noreturn]] void cannotWrite(const QString &path, int error)
{
    throw Error(QStringLiteral("Não foi possível gravar a chave dos segredos (%1): %2.")
                    .arg(path, QString::fromLocal8Bit(std::strerror(error)))
                    .toStdString());
}

// The key stored in `path`; empty when there is no key file yet.
QByteArray readKey(const QString &path)
{
    QFile file(path);
    if (!file.exists()) return {};
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Não foi possível ler a chave dos segredos (%1): %2.")
                        .arg(path, file.errorString())
                        .toStdString());
    const QByteArray key = file.read(crypto_secretbox_KEYBYTES + 1);
    if (key.size() != int(crypto_secretbox_KEYBYTES))
        throw Error(QStringLiteral("A chave dos segredos (%1) está danificada. Restaure esse arquivo de uma cópia de "
                                   "segurança; ele não é substituído, para que as senhas guardadas com ele não se "
                                   "percam.")
                        .arg(path)
                        .toStdString());
    return key;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

// Puts the finished file `temp` under the name `path` unless a file already has it.
bool placeWithoutReplacing(const QByteArray &temp, const QByteArray &path)
{
    if (::link(temp.constData(), path.constData()) == 0) return true;
    if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP) return false;
    // A file system without hard links: a rename that refuses an existing target.
    return ::renameat2(AT_FDCWD, temp.constData(), AT_FDCWD, path.constData(), RENAME_NOREPLACE) == 0;
}

// Creates the key. It is written whole under a temporary name and then put under
// its own name without replacing a file already there: when several programs
// create the key at once, one of them wins and every one of them uses its key.
QByteArray createKey(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!PrivateFiles::makeFolder(folder)) cannotWrite(path, errno);
    QByteArray key(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
    crypto_secretbox_keygen(reinterpret_cast<unsigned char *>(key.data()));

    const QByteArray target = QFile::encodeName(path);
    const QByteArray temp = target + ".novo." + QByteArray::number(::getpid()) + '.' +
                            QByteArray::number(randombytes_uniform(1000000000));
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) cannotWrite(path, errno);
    const bool written = writeAll(fd, key) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && written) error = errno;
    if (!written) {
        ::unlink(temp.constData());
        cannotWrite(path, error);
    }
    const bool placed = placeWithoutReplacing(temp, target);
    error = errno;
    ::unlink(temp.constData());
    if (placed) {
        // The key's name reaches the disk before any secret sealed with it is stored.
        const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
        return key;
    }
    if (error != EEXIST) cannotWrite(path, error);
    // Another program created the key first: its key is the one.
    const QByteArray theirs = readKey(path);
    if (theirs.isEmpty()) cannotWrite(path, ENOENT);
    return theirs;
}

const unsigned char *bytes(const QByteArray &b) { return reinterpret_cast<const unsigned char *>(b.constData()); }

} // namespace

QString keyFile()
{
    const QString fromEnv = qEnvironmentVariable("TOLVANE_SECRET_KEY");
    if (!fromEnv.isEmpty()) return fromEnv;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath(QStringLiteral("secret.key"));
}

QString seal(const QString &secret)
{
    startSodium();
    QByteArray key = readKey(keyFile());
    if (key.isEmpty()) key = createKey(keyFile());
    const QByteArray plain = secret.toUtf8();
    QByteArray out(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), Qt::Uninitialized);
    auto *nonce = reinterpret_cast<unsigned char *>(out.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, bytes(plain), plain.size(), nonce, bytes(key));
    return QString::fromLatin1(out.toBase64());
}

std::optional<QString> open(const QString &sealed)
{
    const QByteArray data = QByteArray::fromBase64(sealed.toLatin1());
    if (data.size() < int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)) return std::nullopt;
    startSodium();
    const QByteArray key = readKey(keyFile());
    if (key.isEmpty()) return std::nullopt;  // no key yet: nothing was sealed with it
    const auto *nonce = bytes(data);
    const qsizetype cipherSize = data.size() - crypto_secretbox_NONCEBYTES;
    QByteArray plain(cipherSize - crypto_secretbox_MACBYTES, Qt::Uninitialized);
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(plain.data()), nonce + crypto_secretbox_NONCEBYTES,
                                   cipherSize, nonce, bytes(key)) != 0)
        return std::nullopt;
    return QString::fromUtf8(plain);
}
} // namespace SecretStore
