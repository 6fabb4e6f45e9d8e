/*
 * Keeps product photos as files in one folder and translates between product codes, stored names
 * and full paths. store checks the chosen file, derives its name with storedName and swaps it in
 * through a temporary copy; pathOf and exists later start from that name. Existing files are
 * looked up with ProgramFolder::find, so a photo kept under another spelling of its name is still
 * met.
 */
#include "products/ProductPhotos.h"

#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ProductPhotos {

QString folder()
{
    const QString path = ProgramFolder::file(QStringLiteral("fotos"));
    QDir().mkpath(path);
    return path;
}

QString storedName(const QString &code, int n)
{
    QString safe = code;
    // Control characters are replaced as well: code "A/1" with n = 2 gives "A_1_2.jpg".
    for (QChar &c : safe)
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.unicode() < 32) c = QLatin1Char('_');
    return safe + QStringLiteral("_%1.jpg").arg(n);
}

QString pathOf(const QString &name)
{
    if (name.trimmed().isEmpty()) return {};
    // Only the bare name counts: a stored name never reaches outside the folder.
    const QString bare = QFileInfo(name.trimmed()).fileName();
    const QString found = ProgramFolder::find(QStringLiteral("fotos/") + bare);
    // A missing file still gets the path it would have, which is why exists tests the file itself.
    return found.isEmpty() ? QDir(folder()).filePath(bare) : found;
}

bool exists(const QString &name)
{
    const QString path = pathOf(name);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

Chosen store(const QString &chosenPath, const QString &code, int n)
{
    if (code.trimmed().isEmpty()) return {Chosen::Outcome::NoCode, {}};
    const QFileInfo chosen(chosenPath);
    // Exactly 1000000 bytes still pass. A missing file or a folder ends as Failed.
    if (chosen.exists() && chosen.size() > MaxBytes) return {Chosen::Outcome::TooLarge, {}};
    if (!chosen.isFile()) return {Chosen::Outcome::Failed, {}};
    const QString name = storedName(code, n);
    const QString target = QDir(folder()).filePath(name);
    const QString current = ProgramFolder::find(QStringLiteral("fotos/") + name);
    if (!current.isEmpty() && QFileInfo(current).canonicalFilePath() == chosen.canonicalFilePath())
        return {Chosen::Outcome::Stored, name};
    // Copied under a temporary name first, so a failed copy keeps the old photo.
    const QString temporary = target + QStringLiteral(".novo");
    // QFile::copy does not overwrite, so a temporary file left by an interrupted run would make
    // the copy fail.
    QFile::remove(temporary);
    if (!QFile::copy(chosen.absoluteFilePath(), temporary)) return {Chosen::Outcome::Failed, {}};
    // The old photo goes, under whatever spelling of its name it was kept.
    const QString old = ProgramFolder::find(QStringLiteral("fotos/") + name);
    if (!old.isEmpty()) QFile::remove(old);
    // QFile::rename does not overwrite either, so the target name must be free.
    QFile::remove(target);
    if (!QFile::rename(temporary, target)) {
        QFile::remove(temporary);
        return {Chosen::Outcome::Failed, {}};
    }
    return {Chosen::Outcome::Stored, name};
}

} // namespace ProductPhotos
