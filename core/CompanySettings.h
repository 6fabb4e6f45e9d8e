#pragma once
// The rules of the company form: the colour text of the web shop, the software
// price, the export of the shop's data to the web-shop exchange file and the
// wipe of the main databases.

#include "data/Money.h"

#include <QColor>
#include <QString>
#include <optional>

class Db;

namespace CompanySettings {
// A Windows colour value (0xBBGGRR) as six hexadecimal digits RRGGBB.
QString ColourToHtml(quint32 colour);
// The colour of a "#RRGGBB" text; nullopt for any other text.
std::optional<QColor> htmlColour(const QString &text);
// One of "VERDE", "AZUL", "PRETO", "ROSA"; anything else becomes "VERDE".
QString themeOrDefault(const QString &theme);
// The number 1..4 of a theme's pictures ("topo1.jpg", "base1.jpg"); 0 for none.
int themeNumber(const QString &theme);

// The software price when the field is left: a blank price becomes 320,00; an
// amount below 320 is refused (the caller shows the message) and becomes 320.
struct PriceCheck {
    Money price;
    bool belowMinimum = false;
};
PriceCheck checkSoftwarePrice(const std::optional<Money> &typed);

// Rewrites the table `site` of the exchange file site.MDB from the company record
// (name and phone as stored, enciphered). Returns false when there was no record.
bool exportToSite(Db &db, Db &site);

// The wipe password: one hash for the shop, kept with its data (taken over from
// config.ini's Company/WipePassword). Unset: no wipe.
bool wipeEnabled(Db &db);
void setWipePassword(Db &db, const QString &password);
// True when `typed`, in capitals, is the wipe password.
bool wipePasswordMatches(Db &db, const QString &typed);
// Empties the customers, cash book, products, bills, service orders, counter
// sales, orders, quotes and receipts in one transaction (all or nothing).
void wipe(Db &db);
} // namespace CompanySettings
