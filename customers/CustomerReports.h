#pragma once
// The customer reports and labels: lists, visit lists, e-mail lists, the record
// sheet, mailing labels, sender labels and the e-mail address file. Each staged
// output fills the customer lists staging table from the customers that pass its
// filter; the window then runs the output's template on it.

#include <QString>
#include <optional>

class Db;

namespace CustomerReports {

// The outputs, in their order on the screen.
enum class Option {
    GeneralList,                // "> LISTA RESUMIDA GERAL."
    GeneralList2,               // "> LISTA RESUMIDA GERAL 2."
    ListBySalesperson,          // "> LISTA RESUMIDA POR VENDEDOR."
    ListByCity,                 // ">LISTA RESUMIDA POR CIDADE."
    VisitsBySalesperson,        // "> LISTA VISITA POR VENDEDOR."
    VisitsByReturnDate,         // "> LISTA VISITA POR DATA DE RETORNO."
    ListByRegion,               // "> LISTA RESUMIDA POR TIPO/REGIÃO."
    ListByClassification,       // "> LISTA RESUMIDA POR CLASSIFICAÇÃO."
    EmailsByClassification,     // "> LISTA DE E-MAIL POR CLASSIFICAÇÃO."
    EmailFile,                  // "> LISTA DE E-MAIL EM ARQUIVO TXT."
    RecordSheet,                // "> FICHA CADASTRAL INDIVIDUAL."
    SenderLabels,               // "> ETIQUETAS P/ REMETENTE."
    AddressesBySalesperson,     // "> ENDEREÇO(S) POR VENDEDOR P/ MALA DIRETA."
    SingleAddress,              // "> ENDEREÇO INDIVIDUAL (P/CORRESPONDÊNCIA)."
    AddressesByClassification,  // "> ENDEREÇO(S) POR CLASSIFICAÇÃO P/ MALA DIRETA."
    BirthdayLabels,             // ">ENDEREÇO(S) POR MÊS DE NASCIMENTO P/ MALA DIRETA."
};
constexpr int OptionCount = 16;

// The customer form's boxes that choose the rows, as their texts when printing.
struct FormChoice {
    QString salesperson{};   // A18
    QString city{};          // A12
    QString region{};        // A22, type or region
    QString classification{};  // A26
    QString returnDate{};    // DR
    QString code{};          // NN, the customer shown
};

// The shop's own address on the sender labels: name, street, district, "city  state"
// and the company record's column comp. Empty when the company record has no row.
struct SenderAddress {
    QString name, street, district, city, postalCode;
    static SenderAddress fromCompany(Db &db, const QString &companyName);
};

QString caption(Option option);
// True for the outputs printed from the staging table.
bool isStaged(Option option);
// The notice shown before a label output reads anything; empty for the others.
QString notice(Option option);
// The option's message when the customer form's box it filters by is empty;
// empty when the output has what it needs.
QString missingValue(Option option, const FormChoice &choice);
// The template the output prints ("R2"); empty for the e-mail file and the
// birthday labels, which print nothing themselves.
QString templateName(Option option);
// True when the template shows the company name as the named value NOME.
bool printsCompanyName(Option option);
// True when the printed list is in name order (lists); labels keep code order.
bool sortsByName(Option option);

// Adds to the customer lists staging table the rows of a staged output: one per
// customer that passes its filter, in code order (the sender labels: 30 copies of
// the shop's address). Text filters compare exactly; the return-date filter takes
// the customers whose DR is the date of the form's return date, dd/mm/yyyy or
// ddmmyyyy (none when it is not a date). Returns the number of rows added.
int stage(Option option, const FormChoice &choice, const SenderAddress &sender, Db &db);

// Rewrites EMAIL.txt of the program folder: the e-mail address A15 of every
// customer that has one, as stored, in address order, one per line ended by CR LF,
// in Windows-1252. The old file is deleted first; no file is left when nobody has
// an address. Returns the number of lines, or nullopt when the file could not be
// deleted or written.
std::optional<int> writeEmailFile(Db &db);

} // namespace CustomerReports
