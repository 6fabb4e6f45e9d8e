/*
 * Appends time-stamped UTF-8 lines to a log file, which is opened anew for each write.
 */
#include "platform/ErrorLog.h"

#include "platform/PrivateFiles.h"
#include "platform/ProgramFolder.h"

#include <QDateTime>
#include <QFile>

namespace ErrorLog {

QString path() { return ProgramFolder::file(QStringLiteral("erros.log")); }

void write(const QString &text)
{
    const QString file = path();
    PrivateFiles::create(file);
    QFile log(file);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) return;
    QString line = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss ")) + text;
    // An entry must stay on one line, so "a\nb" is logged as "a b".
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    log.write(line.toUtf8() + '\n');
}

} // namespace ErrorLog
