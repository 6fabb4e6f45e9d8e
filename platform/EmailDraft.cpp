/*
 * Composes an e-mail as an .eml draft, saves it in the E-mail folder and opens it in a mail
 * program. bytes() joins the headers and MIME opening from headLines() with the draft's body and
 * the closing boundary, and write() stores the result under a name made from the draft's key. The
 * path write() returns then goes to handOver() or handOverToSecondClient(), so the draft must be
 * written first and an empty path, which means failure, must be caught before. Names, addresses
 * and header values pass through small filters that keep each one inside its own header line.
 */
#include "platform/EmailDraft.h"

#include "platform/Clock.h"
#include "platform/Cp1252.h"
#include "platform/Locale.h"
#include "platform/PrintedLines.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "platform/Shell.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

namespace EmailDraft {
namespace {

// The same text must appear in the Content-Type header, after "--" before each part, and between
// two "--" at the very end; a reader finds the parts only if all of them match.
const QString boundary = QStringLiteral("----=_NextPart_000_0008_01C02C02.AC122180");
// A header continued on the next line must begin with white space, or it would be read as a new
// header.
const QString indent = QString(10, QLatin1Char(' '));
const QChar q = QLatin1Char('"');

// A header value stays on its own line: line breaks typed into it are dropped.
QString headerValue(const QString &text)
{
    QString value = text;
    // "a\r\nb" becomes "a b": the carriage return goes and the line feed turns into the blank.
    value.remove(QLatin1Char('\r'));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value;
}

// The text of the quoted "To:" value: nothing in it can end the quotes.
QString quotedText(const QString &text)
{
    // Without quotes to close and backslashes to escape with, the text cannot alter the quoting
    // that headLines() puts around it.
    QString value = headerValue(text);
    value.remove(QLatin1Char('"'));
    value.remove(QLatin1Char('\\'));
    return value;
}

// The mailboxes of one customer's e-mail text. A text may hold several addresses
// ("a@x.com; b@y.com") or a name with its address ("Ana <ana@x.com>"): each address
// gets its copy; a piece that is no address at all is left out.
QStringList mailboxes(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[,;\\r\\n]"));
    static const QRegularExpression bracketed(QStringLiteral("<([^<>]*)>"));
    QStringList found;
    for (QString piece : text.split(separators, Qt::SkipEmptyParts)) {
        piece.remove(QLatin1Char('"'));
        if (const QRegularExpressionMatch inner = bracketed.match(piece); inner.hasMatch()) piece = inner.captured(1);
        if (const std::optional<QString> plain = plainAddress(piece)) found << *plain;
    }
    return found;
}

// Returns everything that precedes the draft's own body. The HTML part is still open at the end,
// and bytes() closes it.
QStringList headLines(const Draft &d)
{
    // The clock is read once, so the date and the time in the header belong to the same moment
    // even around midnight.
    const QDateTime now = Clock::now();
    QStringList copies;
    for (const QString &text : d.blindCopies) copies << mailboxes(text);
    QStringList lines{
        QStringLiteral("From: ") + encodedWord(d.senderName) + QStringLiteral(" <") + headerValue(d.senderAddress) +
            QLatin1Char('>'),
        QStringLiteral("To: ") + q + quotedText(d.recipients) + q,
    };
    // The header is left out when no valid address remains, rather than written with an empty
    // value.
    if (!copies.isEmpty()) lines << QStringLiteral("Bcc: ") + copies.join(QStringLiteral(", "));
    // The order matters here: the first empty line ends the message headers, and the empty line
    // after each part's own headers starts that part's content. The plain text part comes before
    // the HTML one because in multipart/alternative the last part a reader can show is the
    // preferred one. "X-Unsent: 1" asks mail programs that know it to open the file as a draft
    // still to be sent.
    return lines + QStringList{
        QStringLiteral("Subject:") + headerValue(d.subject),
        QStringLiteral("Date: ") + Locale::longDate(now.date()) + QLatin1Char(' ') + Locale::shortTime(now.time()),
        QStringLiteral("MIME-Version: 1.0"),
        QStringLiteral("Content-Type: multipart/alternative;"),
        indent + QStringLiteral("boundary=") + q + boundary + q,
        QStringLiteral("X-Priority: 3"),
        QStringLiteral("X-MSMail-Priority: Normal"),
        QStringLiteral("X-Unsent: 1"),
        QStringLiteral("X-MimeOLE: Produced By Software Keldor - Morvick Tolvane"),
        QString(),
        QStringLiteral("This is a multi-part message in MIME format."),
        QString(),
        QStringLiteral("--") + boundary,
        QStringLiteral("Content-Type: text/plain;"),
        indent + QStringLiteral("charset=") + q + QStringLiteral("iso-8859-1") + q,
        QStringLiteral("Content-Transfer-Encoding: quoted-printable"),
        QString(),
        QStringLiteral("Este documento só poderá ser visualizado com a opção de HTML ativada."),
        QString(),
        QStringLiteral("--") + boundary,
        QStringLiteral("Content-Type: text/html;"),
        indent + QStringLiteral("charset=") + q + QStringLiteral("iso-8859-1") + q,
        // The HTML is written as it is, one byte per character.
        QStringLiteral("Content-Transfer-Encoding: 8bit"),
        QString(),
        QStringLiteral("<!DOCTYPE HTML PUBLIC ") + q + QStringLiteral("-//W3C/DTD HTML 4.0 Transitional//EN") + q +
            QLatin1Char('>'),
        QStringLiteral("<HTML><HEAD>"),
        QStringLiteral("<META Content=") + q + QStringLiteral("text/html; charset=iso-8859-1") + q +
            QStringLiteral(" = http-equiv=Content-Type>"),
        QStringLiteral("<META content=") + q + QStringLiteral("MSHTML 5.00.2614.3500") + q + QStringLiteral("name=GENERATOR>"),
        QStringLiteral("<STYLE>"),
        QStringLiteral(".AY {COLOR: #000000; FONT-FAMILY: TAHOMA, ARIAL, HELVETIVA; FONT-SIZE: 08px; TEXT-DECORATION:NONE}"),
        QStringLiteral("td {COLOR: #000000; FONT-FAMILY: Tahoma, Arial, Helvetica; FONT-SIZE: 11px; TEXT-DECORATION: none}"),
        QStringLiteral(".AY2 {COLOR: #000000; FONT-FAMILY: Tahoma, Arial, Helvetica; FONT-SIZE: 13px; TEXT-DECORATION: none}"),
        QStringLiteral(".AY3 {COLOR: #000000; FONT-FAMILY: Tahoma, Arial, Helvetica; FONT-SIZE: 14px; TEXT-DECORATION: none}"),
        QStringLiteral("a:hover {COLOR:#FF0000}"),
        QStringLiteral("</STYLE>"),
        QStringLiteral("</HEAD>"),
        QStringLiteral("<BR>"),
        QStringLiteral("<BR>"),
        QStringLiteral("<BODY bgColor=#FFFFFF TOPMARGIN=0 LEFTMARGIN=0 RIGHTMARGIN=0>"),
    };
}

// With no program configured, the system opens the file with whatever it has for it.
bool start(const QString &program, const QString &path)
{
    // The callers tell a failure in their own words, with the draft's place.
    if (program.trimmed().isEmpty()) return Shell::openFile(path, Shell::Failure::Quiet);
    return Shell::startProgram(program.trimmed(), {path}, true, Shell::Failure::Quiet);
}

} // namespace

// Writes a name as encoded words, the header form for text beyond ASCII: "José A" becomes
// "=?iso-8859-1?Q?Jos=E9_A?=". Line breaks are taken out first by headerValue().
QString encodedWord(const QString &text)
{
    // Letters, digits and "!*+-/" stand for themselves in a display name; a blank
    // is "_"; every other byte is "=XX".
    static const QByteArray plain("!*+-/");
    const QByteArray prefix("=?iso-8859-1?Q?"), suffix("?=");
    // The limit for one encoded word, prefix and suffix included. These take 15 and 2 characters,
    // which leaves 58 for the content, so 60 plain letters give one word of 58 and a second of 2.
    constexpr int longest = 75;
    QStringList words;
    QByteArray word;
    for (const char byte : headerValue(text).toLatin1()) {
        const auto b = static_cast<unsigned char>(byte);
        QByteArray piece;
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || plain.contains(byte))
            piece = QByteArray(1, byte);
        else if (b == ' ')
            piece = "_";
        else
            piece = '=' + QByteArray::number(b, 16).toUpper().rightJustified(2, '0');
        // Checked before the piece is added, so an "=XX" is never split between two words.
        if (prefix.size() + word.size() + piece.size() + suffix.size() > longest) {
            words << QString::fromLatin1(prefix + word + suffix);
            word.clear();
        }
        word += piece;
    }
    words << QString::fromLatin1(prefix + word + suffix);
    // Readers drop the blank between neighbouring encoded words, so the name comes back in one
    // run.
    return words.join(QLatin1Char(' '));
}

std::optional<QString> plainAddress(const QString &text)
{
    // One mailbox, nothing a header parser could read as a second one.
    static const QRegularExpression address(QStringLiteral("^[^\\s@<>()\\[\\],;:\\\\\"]+@[^\\s@<>()\\[\\],;:\\\\\"]+$"));
    QString value = text;
    for (const QChar dropped : {QLatin1Char('\r'), QLatin1Char('\n'), QLatin1Char('"')}) value.remove(dropped);
    value = value.trimmed();
    if (!address.match(value).hasMatch()) return std::nullopt;
    return value;
}

QByteArray bytes(const Draft &draft)
{
    QStringList lines = headLines(draft);
    // The body goes in as it stands, without escaping; html() is the helper for plain text placed
    // in it.
    lines += draft.body;
    lines << QStringLiteral("</body></html>") << QString() << QStringLiteral("--") + boundary + QStringLiteral("--");
    QByteArray out;
    // Mail lines end in CR LF on every platform, so the ending is written out here.
    for (const QString &line : lines) out += Cp1252::encode(line) + "\r\n";
    return out;
}

// Creates the folder when it is not there yet; one that already exists is left as it is.
QString folder()
{
    QString path = ProgramFolder::file(QStringLiteral("E-mail"));
    QDir().mkpath(path);
    return path;
}

// Slashes would be read as folders, so key "12/2024" gives "Documento nº 12-2024.eml". The same
// key gives the same path again, and a later draft replaces the earlier one.
QString pathFor(const QString &key)
{
    QString safeKey = key;
    safeKey.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
    return QDir(folder()).filePath(QStringLiteral("Documento nº ") + safeKey + QStringLiteral(".eml"));
}

QString write(const Draft &draft)
{
    const QString path = pathFor(draft.key);
    // QSaveFile writes to a temporary file and puts it in place only at commit(), so a write that
    // fails leaves an earlier draft of that name whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    const QByteArray content = bytes(draft);
    if (file.write(content) != content.size() || !file.commit()) return {};
    return path;
}

QString number(double value) { return PrintedLines::numberText(value); }

// Quotes are turned back after escaping, so the result suits text between tags but not a quoted
// attribute value. A typed "&quot;" survives as typed, since its "&" has already become "&amp;".
QString html(const QString &text) { return text.toHtmlEscaped().replace(QStringLiteral("&quot;"), QStringLiteral("\"")); }

bool handOver(const QString &path) { return start(Settings::text(QStringLiteral("Mail/Client")), path); }

// There is no file to open here, so a blank setting means false instead of falling back on the
// system's choice.
bool startClient()
{
    const QString client = Settings::text(QStringLiteral("Mail/Client")).trimmed();
    return !client.isEmpty() && Shell::startProgram(client, {}, true, Shell::Failure::Quiet);
}

QString clientNotOpened(const QString &path)
{
    const QString message = QStringLiteral("Não foi possível abrir o programa de e-mail.");
    return path.isEmpty() ? message : message + QStringLiteral(" O e-mail foi gravado em:\n") + path;
}

// Falls back in steps: the second client, then the first one through handOver(), then the system's
// program for the file.
bool handOverToSecondClient(const QString &path)
{
    const QString second = Settings::text(QStringLiteral("Mail/SecondClient"));
    return second.trimmed().isEmpty() ? handOver(path) : start(second, path);
}

} // namespace EmailDraft
