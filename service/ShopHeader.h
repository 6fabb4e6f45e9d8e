#pragma once
// The shop's header printed on the simplified orders, cartridge receipts and
// exchange documents: the name and "Tel: " line the main window shows, and the
// address of the company record. Empty when the company record has no row.

#include <QString>

class Db;

struct ShopHeader {
    QString name;         // the company name shown by the main window
    QString phoneLine;    // "Tel: " and the phone
    QString street;       // END
    QString cityState;    // CIDADE, " - ", UF
    QString fullAddress;  // END, two blanks, BAIRRO, one blank, CIDADE

    bool exists() const { return !phoneLine.isEmpty(); }
    static ShopHeader read(Db &db);
};
