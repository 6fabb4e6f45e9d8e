#pragma once
// Reads an e-mail draft the way a mail program does, with Python's standard MIME
// parser (python3 is already needed by the FTP tests): the sender's name, the
// addresses of each recipient header and every leaf part with its charset,
// transfer encoding and decoded text.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>

namespace MimeReading {

inline QJsonObject read(const QString &path)
{
    static const char *script = R"PY(
import sys, json, email
from email import policy
with open(sys.argv[1], 'rb') as f:
    m = email.message_from_binary_file(f, policy=policy.default)
def addresses(name):
    header = m[name]
    return [] if header is None else [str(a) for a in header.addresses]
parts = []
for part in m.walk():
    if part.is_multipart():
        continue
    parts.append({'type': part.get_content_type(), 'charset': part.get_content_charset(),
                  'encoding': part.get('Content-Transfer-Encoding', ''), 'text': part.get_content()})
sender = m['From'].addresses[0]
print(json.dumps({'fromName': sender.display_name, 'fromAddress': sender.addr_spec,
                  'to': addresses('To'), 'bcc': addresses('Bcc'), 'parts': parts,
                  'defects': [type(d).__name__ for d in m.defects]}))
)PY";
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script), path});
    if (!python.waitForFinished(30000) || python.exitCode() != 0) return {};
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// The leaf part of this content type ("text/html"); empty when none.
inline QJsonObject part(const QJsonObject &mail, const QString &type)
{
    for (const QJsonValue &p : mail.value(QStringLiteral("parts")).toArray())
        if (p.toObject().value(QStringLiteral("type")).toString() == type) return p.toObject();
    return {};
}

inline QStringList strings(const QJsonObject &mail, const QString &key)
{
    QStringList list;
    for (const QJsonValue &v : mail.value(key).toArray()) list << v.toString();
    return list;
}

} // namespace MimeReading
