#pragma once
// Secrets the program must send on (site database and FTP passwords): kept
// encrypted with a per-user key (a file of mode 0600); only ciphertext is stored.
//
// The key is created once, by the first seal, and never replaced: every secret
// sealed with it stays readable. A key file that is damaged is refused with a
// message that names it, so it can be restored from a copy.

#include <QString>
#include <optional>
#include <stdexcept>

namespace SecretStore {
// The key file is damaged or cannot be read or created; message() says which file
// and what to do.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    QString message() const { return QString::fromUtf8(what()); }
};

// Base64 text of nonce + ciphertext. Creates the key when there is none yet.
// Throws Error.
QString seal(const QString &secret);
// nullopt when the text was not sealed with this user's key, was altered, or no key
// exists yet. Throws Error when the key file is damaged or unreadable.
std::optional<QString> open(const QString &sealed);
// Where the key lives (tests point it elsewhere through TOLVANE_SECRET_KEY).
QString keyFile();
} // namespace SecretStore
