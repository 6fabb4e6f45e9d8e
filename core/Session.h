#pragma once
// The state every screen shares once a user has logged in: who is working, what
// the user may open, and the shop's own name, phone and document number printed
// on every document. The main window shows it; tests set it directly.

#include <QString>
#include <QStringList>

struct Session {
    QString user;             // the logged-in user, the default seller or attendant
    QStringList granted;      // the user's granted permission names, in stored order
    QString companyName;      // deciphered company name
    QString companyPhone;     // deciphered company phone (without the "Tel: " prefix)
    QString companyDocument;  // deciphered CNPJ or CPF
    // The web-shop connection fields; nothing in the program fills them.
    QString siteId, siteHost, siteLogin, sitePassword, siteBase;

    static Session &current();
    // Forgets the user and the permissions (each login attempt starts here).
    void clearUser();
};

// True when the logged-in user holds exactly this permission name (capitals and
// small letters distinct, whole names only). Callers do nothing on false.
bool HasPermission(const QString &name);
