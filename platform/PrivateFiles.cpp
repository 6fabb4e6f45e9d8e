/*
 * Creates files and folders for the owner alone through POSIX calls, which set the mode at the
 * moment of creation.
 */
#include "platform/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PrivateFiles {

bool create(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // O_EXCL makes the check and the creation one step, so an existing file is not touched.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    return errno == EEXIST && QFileInfo(path).isFile();
}

bool makeFolder(const QString &path)
{
    const QString absolute = QDir(path).absolutePath();
    if (QFileInfo(absolute).isDir()) return true;
    const QString parent = QFileInfo(absolute).path();
    // Parents come first; the recursion ends at the root, which is its own parent.
    if (parent != absolute && !makeFolder(parent)) return false;
    if (::mkdir(QFile::encodeName(absolute).constData(), S_IRWXU) == 0) return true;
    // Something else may have made the folder since the check above.
    return errno == EEXIST && QFileInfo(absolute).isDir();
}

bool restrict(const QString &path) { return ::chmod(QFile::encodeName(path).constData(), S_IRUSR | S_IWUSR) == 0; }

} // namespace PrivateFiles
