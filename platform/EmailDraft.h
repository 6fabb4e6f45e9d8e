#pragma once
// Unsent e-mail drafts (.eml) that the desktop mail client opens: MIME multipart
// with a short plain-text part and an HTML body, written in Windows-1252 with CR LF
// line ends into the folder "E-mail" of the program folder, file
// "Documento nº <key>.eml" (replaced when it exists). Every e-mail feature of the
// program (price lists, service orders, quotes, orders) writes through here and
// fills in its own sender, recipients, subject, key and body lines.
//
//   EmailDraft::Draft draft;
//   draft.key = "OS" + number; draft.recipients = email; draft.subject = ...;
//   draft.body << "<TABLE ...>" << ...;
//   const QString path = EmailDraft::write(draft);
//   if (!path.isEmpty()) EmailDraft::handOver(path);

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace EmailDraft {

struct Draft {
    QString key;            // the document key of the file name; "" is allowed
    QString senderName;     // "From: =?iso-8859-1?Q?<name>?= <<address>>", the name encoded
    QString senderAddress;
    QString recipients;     // the text between the quotes of the "To:" line
    QStringList blindCopies;  // the addresses of the "Bcc:" line (none: no such line)
    QString subject;
    QStringList body;       // the HTML lines between <BODY ...> and </body></html>
};

// The draft's bytes, as written to the file. Header values stay on their line and
// in their place: the "To:" text loses line breaks, double quotes and backslashes,
// so it is always one recipient; each blind copy gives every plain address it
// holds (user@domain; several split at "," ";" or a line break, "Name <addr>"
// gives addr), and a piece that is no plain address is left out.
QByteArray bytes(const Draft &draft);
// A display name as an RFC 2047 encoded word in iso-8859-1 ("Loja Ômega" ->
// "=?iso-8859-1?Q?Loja_=D4mega?="), split into words of at most 75 characters.
QString encodedWord(const QString &text);
// The address as written in a header; nullopt when it is not one plain address.
std::optional<QString> plainAddress(const QString &text);
// The folder "E-mail" of the program folder (found ignoring case, created when missing).
QString folder();
// The path of the draft of `key`. Separators in the key cannot lead out of the folder.
QString pathFor(const QString &key);
// Writes the draft; its path, or "" when the file could not be written.
QString write(const Draft &draft);

// A number written as a number in a body line: " 441 " (one blank before, one after).
QString number(double value);
// A value put into HTML: "&", "<" and ">" as entities, so a description or a name
// cannot break the mail's layout.
QString html(const QString &text);

// Hands the draft to the mail client: the program of the setting "Mail/Client",
// started minimised with the draft's path as its argument, or, without that
// setting, the program the desktop opens .eml files with. False when it could not start.
bool handOver(const QString &path);
// Starts the mail client of the setting "Mail/Client" minimised, without a draft;
// false when no client is set or it could not start.
bool startClient();
// The same with the second mail client some writers offer ("Mail/SecondClient"),
// falling back to handOver() when that setting is missing.
bool handOverToSecondClient(const QString &path);
// What the user is told when the mail client could not be opened: with the place
// of the draft written for it, when there is one.
QString clientNotOpened(const QString &path = {});

} // namespace EmailDraft
