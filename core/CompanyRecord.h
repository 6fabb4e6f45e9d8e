#pragma once
// The shop's own record: the single row of c15_C15. Its name, phone and CNPJ are
// stored enciphered with the shop's CompanyCipherKey.

#include <QString>

class Db;

// mode 1 enciphers, mode 2 deciphers. Works on the Windows-1252 codes of the
// text; an enciphered text is kept as the text whose character codes equal the
// enciphered bytes (0..255), so every byte comes back.
QString CipherText(const QString &key, const QString &text, int mode);
namespace CipherMode {
constexpr int Encipher = 1;
constexpr int Decipher = 2;
} // namespace CipherMode

// The shop's key of CipherText, kept with its data so that every workstation reads
// the record alike; taken over from config.ini ("Company/CompanyCipherKey") where
// the shop had it. A shop without one gets three random characters, stored at once.
QString CompanyCipherKey(Db &db);

struct CompanyRecord {
    bool exists = false;  // the table had a row
    // Deciphered on reading, enciphered on writing.
    QString nome, fone, cnpj;
    QString FAX, END, BAIRRO, CIDADE, UF, cep, email, ie, comp;
    QString f5, f4, C1, C2, C3, C4, C5, cor, f1, f2, f3, f6, f7, vr, ID;
    QString x10, x2, F8, x9;

    // The first row in name order (an empty record, exists false, when there is none).
    static CompanyRecord read(Db &db);
    // Overwrites the row (adds it when the table has none).
    void write(Db &db) const;
};
