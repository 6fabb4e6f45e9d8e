#pragma once
// Secrets the program must send on (site database and FTP passwords): kept
// encrypted with a per-user key (a file of mode 0600); only ciphertext is stored.

#include <QString>
#include <optional>

namespace SecretStore {
// Base64 text of nonce + ciphertext.
QString seal(const QString &secret);
// nullopt when the text was not sealed with this user's key or was altered.
std::optional<QString> open(const QString &sealed);
// Where the key lives (tests point it elsewhere through TOLVANE_SECRET_KEY).
QString keyFile();
} // namespace SecretStore
