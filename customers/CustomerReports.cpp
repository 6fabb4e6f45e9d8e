/*
 * Fills the staging table from which customer lists and labels are printed, and writes the e-mail
 * list as a text file. One static table describes the options: caption, template, filter, notices
 * and sorting. Small lookups expose it, and missingValue uses it to tell whether the form lacks
 * the value to filter by. stage then turns that filter into a query and maps each customer to a
 * staging row through lineOf. The e-mail file has its own path, writeEmailFile, and does not touch
 * the staging table.
 */
#include "customers/CustomerReports.h"

#include "core/CompanyRecord.h"
#include "customers/CustomerLabels.h"
#include "customers/CustomerRecord.h"
#include "data/Db.h"
#include "data/ReportRun.h"
#include "platform/Cp1252.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace CustomerReports {

namespace {

// Which box of the customer form an output filters by.
enum class Filter { None, Salesperson, City, Region, Classification, ReturnDate, Code };
// Selects the text that notice returns; None gives an empty text.
enum class Notice { None, Labels, SenderLabels };

struct OptionLayout {
    const char *caption;
    // An empty name marks an output that stage does not fill; isStaged tests for it.
    const char *templateName;
    Filter filter;
    const char *missing;  // shown when the filter's box is empty
    Notice notice;
    bool companyName;
    bool byName;
};

const char *const kBySalesperson =
    "Para imprimir por Vendedor, selecione o nome do mesmo no cadastro, antes da impressão.";
const char *const kByClassification =
    "Para imprimir por Classificação, selecione a mesma no cadastro, antes da impressão.";

// The table is indexed by the option's number, so its rows must stand in the order of the Option
// enum. A row inserted or moved on one side alone would give the options after it the wrong
// template and filter.
const OptionLayout &layout(Option option)
{
    static const OptionLayout layouts[OptionCount] = {
        {"> LISTA RESUMIDA GERAL.", "R1", Filter::None, "", Notice::None, false, true},
        {"> LISTA RESUMIDA GERAL 2.", "R1C", Filter::None, "", Notice::None, false, true},
        {"> LISTA RESUMIDA POR VENDEDOR.", "R2", Filter::Salesperson, kBySalesperson, Notice::None, true, true},
        {">LISTA RESUMIDA POR CIDADE.", "R2", Filter::City,
         "Para imprimir por Cidade, digite a cidade no cadastro, antes da impressão.", Notice::None, true, true},
        {"> LISTA VISITA POR VENDEDOR.", "RV", Filter::Salesperson, kBySalesperson, Notice::None, false, true},
        {"> LISTA VISITA POR DATA DE RETORNO.", "RV", Filter::ReturnDate,
         "Para imprimir por Data de Retorno, digite a data no campo Data de Retorno no cadastro, antes da impressão.",
         Notice::None, false, true},
        {"> LISTA RESUMIDA POR TIPO/REGIÃO.", "R2", Filter::Region,
         "Para imprimir por Tipo/Região, selecione o mesmo no cadastro, antes da impressão.", Notice::None, true, true},
        {"> LISTA RESUMIDA POR CLASSIFICAÇÃO.", "R2", Filter::Classification, kByClassification, Notice::None, true,
         true},
        {"> LISTA DE E-MAIL POR CLASSIFICAÇÃO.", "EMA", Filter::Classification, kByClassification, Notice::None, false,
         true},
        {"> LISTA DE E-MAIL EM ARQUIVO TXT.", "", Filter::None, "", Notice::None, false, false},
        {"> FICHA CADASTRAL INDIVIDUAL.", "INDI", Filter::Code, "", Notice::None, false, false},
        {"> ETIQUETAS P/ REMETENTE.", "R4", Filter::None, "", Notice::SenderLabels, false, false},
        {"> ENDEREÇO(S) POR VENDEDOR P/ MALA DIRETA.", "R4", Filter::Salesperson,
         "Para imprimir Endereço(s) por Vendedor, selecione o nome do vendedor no cadastro, antes da impressão.",
         Notice::Labels, false, false},
        {"> ENDEREÇO INDIVIDUAL (P/CORRESPONDÊNCIA).", "R3", Filter::Code,
         "Para imprimir Endereço Individual, selecione o cliente no cadastro, antes da impressão.", Notice::None, false,
         false},
        {"> ENDEREÇO(S) POR CLASSIFICAÇÃO P/ MALA DIRETA.", "R4", Filter::Classification,
         "Para imprimir Endereço(s) por Classificação, selecione a Classificação no cadastro, antes da impressão.",
         Notice::Labels, false, false},
        {">ENDEREÇO(S) POR MÊS DE NASCIMENTO P/ MALA DIRETA.", "", Filter::None, "", Notice::None, false, false},
    };
    return layouts[int(option)];
}

// Must stay paired with filterColumn: this gives the form's text and that one the database column,
// for the same filter.
QString filterValue(Filter filter, const FormChoice &choice)
{
    switch (filter) {
    case Filter::Salesperson: return choice.salesperson;
    case Filter::City: return choice.city;
    case Filter::Region: return choice.region;
    case Filter::Classification: return choice.classification;
    case Filter::ReturnDate: return choice.returnDate;
    case Filter::Code: return choice.code;
    case Filter::None: break;
    }
    return {};
}

QString filterColumn(Filter filter)
{
    switch (filter) {
    case Filter::Salesperson: return QStringLiteral("A18");
    case Filter::City: return QStringLiteral("A12");
    case Filter::Region: return QStringLiteral("A22");
    case Filter::Classification: return QStringLiteral("A26");
    case Filter::ReturnDate: return QStringLiteral("DR");
    case Filter::Code: return QStringLiteral("CODIGO");
    case Filter::None: break;
    }
    return {};
}

// The customers an output lists, in code order. Text filters compare exactly
// (capitals and small letters distinct); a NULL column never passes.
RecordSet customers(Db &db, Filter filter, const QVariant &value)
{
    QString sql = QStringLiteral("SELECT * FROM ") + Db::quote(CustomerRecord::table);
    Params params;
    // stage passes the return date as a parsed QDate, not as text, so it is compared without the
    // text collation used below.
    if (filter == Filter::ReturnDate) {
        sql += QStringLiteral(" WHERE \"DR\" = ?");
        params << value;
    } else if (filter != Filter::None) {
        sql += QStringLiteral(" WHERE %1 = ? COLLATE BINARY").arg(Db::quote(filterColumn(filter)));
        params << value;
    }
    // Length first, then text, keeps codes in numeric order even when some lack leading zeros:
    // "99" comes before "100".
    return db.query(sql + QStringLiteral(" ORDER BY length(\"CODIGO\"), \"CODIGO\""), params);
}

// Two columns joined by one blank, which stands also when either is empty.
QString joined(const RecordSet &rs, const char *first, const char *second)
{
    return rs.text(QLatin1String(first)) + QLatin1Char(' ') + rs.text(QLatin1String(second));
}

// One staging row of an output for the current customer.
Fields lineOf(Option option, const RecordSet &rs)
{
    // A column copied unchanged keeps a NULL as NULL.
    auto t = [&](const char *column) { return rs.value(QLatin1String(column)); };
    // The fields shared by the list outputs. The caller chooses what goes into APELIDO, and the
    // lambdas below append their own fields to this list.
    auto summary = [&](const QVariant &nickname) {
        return Fields{{QStringLiteral("NOME"), t("A1")},
                      {QStringLiteral("APELIDO"), nickname},
                      {QStringLiteral("FONE"), t("A4")},
                      {QStringLiteral("CIDADE"), t("A12")},
                      {QStringLiteral("EMPRESA"), t("NOME")}};
    };
    // For grouped lists TIPO carries the value grouped by and T the words in front of it: a city
    // list row has the city in TIPO and "CIDADE: " in T. APELIDO holds the CNPJ column A23 here,
    // not the nickname.
    auto grouped = [&](const char *column, const QString &caption) {
        return summary(t("A23")) << Fields{{QStringLiteral("TIPO"), t(column)}, {QStringLiteral("T"), caption}};
    };
    // TIPO is a parameter because the list by return date has one fixed heading for its rows,
    // while the list by salesperson shows A18.
    auto visit = [&](const QVariant &kind) {
        return summary(t("A2")) << Fields{{QStringLiteral("TIPO"), kind},
                                          {QStringLiteral("DR"), t("DR")},
                                          {QStringLiteral("RUA"), joined(rs, "A9", "A10")},
                                          {QStringLiteral("BAIRRO"), t("A11")},
                                          {QStringLiteral("T"), QStringLiteral("VENDEDOR: ")}};
    };
    // The blanks are passed on to streetLine, where they stand between street and number: two on
    // label sheets, one on the single address.
    auto label = [&](const QString &complementBlanks) {
        return Fields{{QStringLiteral("NOME"), t("A1")},
                      {QStringLiteral("RUA"), CustomerLabels::streetLine(rs, complementBlanks)},
                      {QStringLiteral("CIDADE"), CustomerLabels::cityLine(rs)},
                      {QStringLiteral("CEP"), t("A14")}};
    };

    switch (option) {
    case Option::GeneralList:
        return summary(t("A2"));
    case Option::GeneralList2:
        // This output reuses staging columns for other contents: APELIDO takes A8, TIPO the
        // district A11 and T the CNPJ A23. The template must read them in that sense.
        return summary(t("A8")) << Fields{{QStringLiteral("TIPO"), t("A11")},
                                          {QStringLiteral("T"), t("A23")},
                                          {QStringLiteral("RUA"), joined(rs, "A9", "A10")}};
    case Option::ListBySalesperson:
        // RUA carries the customer's notes (A36) in this list, not a street.
        return grouped("A18", QStringLiteral("VENDEDOR: ")) << Fields{{QStringLiteral("RUA"), t("A36")}};
    case Option::ListByCity:
        return grouped("A12", QStringLiteral("CIDADE: "));
    case Option::ListByRegion:
        return grouped("A22", QStringLiteral("TIPO/REGIÃO: "));
    case Option::ListByClassification:
        return grouped("A26", QStringLiteral("CLASSIFICAÇÃO: "));
    case Option::VisitsBySalesperson:
        return visit(t("A18"));
    case Option::VisitsByReturnDate:
        return visit(QStringLiteral("POR DATA DE RETORNO"));
    case Option::EmailsByClassification:
        // TIPO holds the e-mail address A15. The classification appears in no field, although it
        // is what the rows are filtered by.
        return {{QStringLiteral("NOME"), t("A1")},
                {QStringLiteral("APELIDO"), t("A2")},
                {QStringLiteral("TIPO"), t("A15")},
                {QStringLiteral("T"), QStringLiteral("CLASSIFICAÇÃO: ")}};
    case Option::AddressesBySalesperson:
        // The prefix is added whether or not A8 has text, so a customer without it still gets
        // "A/C.: " on the label.
        return label(QStringLiteral("  ")) << Fields{{QStringLiteral("APELIDO"), QStringLiteral("A/C.: ") + rs.text(QStringLiteral("A8"))}};
    case Option::SingleAddress:
        return label(QStringLiteral(" "));
    case Option::AddressesByClassification:
        return label(QStringLiteral("  "));
    // These four have no row layout here. stage returns before calling lineOf for them, so the
    // empty list is not added to the staging table.
    case Option::EmailFile:
    case Option::RecordSheet:
    case Option::SenderLabels:
    case Option::BirthdayLabels:
        break;
    }
    return {};
}

} // namespace

// The name comes from the caller and the rest from the company record. Without a company record
// everything stays empty, the name included. City and state are joined by two blanks, as in
// "Santos  SP".
SenderAddress SenderAddress::fromCompany(Db &db, const QString &companyName)
{
    const CompanyRecord company = CompanyRecord::read(db);
    if (!company.exists) return {};
    return {companyName, company.END, company.BAIRRO, company.CIDADE + QStringLiteral("  ") + company.UF, company.comp};
}

QString caption(Option option) { return QString::fromUtf8(layout(option).caption); }

// The record sheet has a template but is excluded by name. The e-mail file and the birthday labels
// drop out through their empty template names.
bool isStaged(Option option) { return layout(option).templateName[0] != '\0' && option != Option::RecordSheet; }

QString notice(Option option)
{
    switch (layout(option).notice) {
    case Notice::Labels:
        return CustomerLabels::labelStockNotice();
    case Notice::SenderLabels:
        return QStringLiteral("A impressão de etiquetas é para impressora Laser ou Jato de Tinta. Recomenda-se "
                              "Etiquetas Pimaco - Cód.6280 - 30(Etiquetas p/ folha), para alterar o endereço do "
                              "Remetente mude no cadastro da empresa.");
    case Notice::None:
        break;
    }
    return {};
}

QString missingValue(Option option, const FormChoice &choice)
{
    const OptionLayout &s = layout(option);
    // An option without a message never reports a missing value. That covers the unfiltered
    // outputs and also the record sheet, which filters by code but has no text to show.
    if (!s.missing[0]) return {};
    const QString value = filterValue(s.filter, choice);
    // The other filters count as missing just when the text has no characters, so a single blank
    // passes. A date that passes here but cannot be parsed later makes stage return 0.
    const bool empty = s.filter == Filter::ReturnDate ? Values::isBlankDate(value) : value.isEmpty();
    return empty ? QString::fromUtf8(s.missing) : QString();
}

QString templateName(Option option) { return QString::fromUtf8(layout(option).templateName); }
bool printsCompanyName(Option option) { return layout(option).companyName; }
bool sortsByName(Option option) { return layout(option).byName; }

// Returns the number of rows staged; 0 means that nothing matched, that the return date could not
// be read, or that the option is not staged here.
int stage(Option option, const FormChoice &choice, const SenderAddress &sender, Db &db)
{
    ReportStagingTable lines(QStringLiteral("Rela_Rela"), db);
    // Handled before the isStaged test because these labels come from the sender and not from a
    // customer query: the same address thirty times, one sheet of the label stock named in the
    // notice.
    if (option == Option::SenderLabels) {
        for (int copy = 1; copy <= 30; ++copy)
            lines.add({{QStringLiteral("NOME"), sender.name},
                       {QStringLiteral("RUA"), sender.street},
                       {QStringLiteral("CIDADE"), sender.city},
                       {QStringLiteral("CEP"), sender.postalCode}});
        return 30;
    }
    if (!isStaged(option)) return 0;

    const Filter filter = layout(option).filter;
    QVariant value = filterValue(filter, choice);
    if (filter == Filter::ReturnDate) {
        // The date the customer form shows when printing, as the check before it reads.
        const std::optional<QDate> date = Values::parseDate(choice.returnDate);
        // Without a valid date there is nothing to compare with, so it stops before the query.
        if (!date) return 0;
        value = *date;
    }
    RecordSet rs = customers(db, filter, value);
    for (; !rs.eof(); rs.moveNext()) lines.add(lineOf(option, rs));
    // The count is that of the whole result, which equals the rows added, since the loop adds one
    // for each customer.
    return rs.count();
}

// nullopt means that a file operation failed, while 0 means that no customer has an address;
// callers have to tell the two apart.
std::optional<int> writeEmailFile(Db &db)
{
    const QString existing = ProgramFolder::find(QStringLiteral("EMAIL.txt"));
    // Removed before the query, so when no addresses are found no outdated list stays behind. A
    // file that cannot be removed ends the export at once.
    if (!existing.isEmpty() && !QFile::remove(existing)) return std::nullopt;

    // A NULL address also fails the <> '' comparison in SQL. Repeated addresses are kept, so two
    // customers sharing one give two lines and count twice.
    RecordSet rs = db.query(QStringLiteral("SELECT \"A15\" FROM %1 WHERE \"A15\" <> '' ORDER BY \"A15\"")
                                .arg(Db::quote(CustomerRecord::table)));
    if (rs.isEmpty()) return 0;
    QByteArray bytes;
    // One address per line, in the Windows-1252 code page and with Windows line ends, the last
    // line included.
    for (; !rs.eof(); rs.moveNext()) bytes += Cp1252::encode(rs.text(0)) + "\r\n";
    QSaveFile file(QDir(ProgramFolder::path()).filePath(QStringLiteral("EMAIL.txt")));
    // QSaveFile writes to a temporary file and puts it in place at commit, so a failed open or a
    // short write leaves no half-written EMAIL.txt. The || chain stops at the first failure, so
    // commit is not reached after one.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) return std::nullopt;
    return rs.count();
}

} // namespace CustomerReports
