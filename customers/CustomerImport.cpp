/*
 * Turns a worksheet into customer records by walking a table that pairs sheet columns with
 * customer columns. readSheet supplies the sheet, and importRows runs a per-row lambda through
 * addInBatches inside one outer transaction, committed at the very end. The two document columns
 * pass through cnpjLayout and cpfAsFound, while the others are handed over as text. A tally with
 * both the counts and the run of codes travels along with the rows, and message later words its
 * counts for the user.
 */
#include "customers/CustomerImport.h"

#include "customers/CustomerRecord.h"
#include "data/Db.h"
#include "data/ImportFields.h"
#include "platform/Clock.h"
#include "platform/ProgramFolder.h"

#include <QRegularExpression>

namespace CustomerImport {

QString workbookPath() { return ProgramFolder::file(QStringLiteral("dados1.xls")); }

const QList<Column> &columns()
{
    // A3 and A26 are absent because importRows fills them itself; listing them here would put the
    // same column into one insert twice. The entries for A23 and A24 also steer importRows into
    // its document branches, so those two names must match the ones it compares with.
    static const QList<Column> list{
        {QStringLiteral("NomeRazao"), QStringLiteral("Nome - Razão Social"), QStringLiteral("A1")},
        {QStringLiteral("NomeFantasia"), QStringLiteral("Nome Fantasia"), QStringLiteral("A2")},
        {QStringLiteral("Telefone1"), QStringLiteral("Telefone1"), QStringLiteral("A4")},
        {QStringLiteral("Telefone2"), QStringLiteral("Telefone2"), QStringLiteral("A5")},
        {QStringLiteral("Endereco"), QStringLiteral("Endereco"), QStringLiteral("A9")},
        {QStringLiteral("numero"), QStringLiteral("numero"), QStringLiteral("A10")},
        {QStringLiteral("bairro"), QStringLiteral("bairro"), QStringLiteral("A11")},
        {QStringLiteral("cidade"), QStringLiteral("cidade"), QStringLiteral("A12")},
        {QStringLiteral("uf"), QStringLiteral("uf"), QStringLiteral("A13")},
        {QStringLiteral("cep"), QStringLiteral("cep"), QStringLiteral("A14")},
        {QStringLiteral("CNPJ"), QStringLiteral("CNPJ"), QStringLiteral("A23")},
        {QStringLiteral("CPF"), QStringLiteral("CPF"), QStringLiteral("A24")},
        {QStringLiteral("email"), QStringLiteral("email"), QStringLiteral("A15")},
        {QStringLiteral("observacoes"), QStringLiteral("observacoes"), QStringLiteral("A36")},
    };
    return list;
}

Spreadsheet::Sheet readSheet() { return Spreadsheet::readXls(workbookPath(), sheetName); }

// For example, "1.234.567/0001-95" is stripped to the thirteen digits 1234567000195, gets a zero
// in front, and is cut 8-4-2 into "01234567/0001-95". Twelve digits are not filled up and give
// nullopt. Check digits are not calculated.
std::optional<QString> cnpjLayout(const QString &cell)
{
    QString digits = cell;
    digits.remove(QRegularExpression(QStringLiteral("[.,/\\-\\s]")));
    if (digits.size() == 13) digits.prepend(QLatin1Char('0'));
    static const QRegularExpression fourteen(QStringLiteral("^[0-9]{14}$"));
    if (!fourteen.match(digits).hasMatch()) return std::nullopt;
    return digits.left(8) + QLatin1Char('/') + digits.mid(8, 4) + QLatin1Char('-') + digits.right(2);
}

// "123456789" becomes "00123456789", while "123.456.789-09" comes back with its punctuation.
// Blanks around digits also make the pattern fail, so such a cell is returned untouched.
std::optional<QString> cpfAsFound(const QString &cell)
{
    if (cell.trimmed().isEmpty()) return std::nullopt;
    static const QRegularExpression digitsOnly(QStringLiteral("^[0-9]{1,10}$"));
    if (digitsOnly.match(cell).hasMatch()) return cell.rightJustified(11, QLatin1Char('0'));
    return cell;
}

Result importRows(Db &db, const Spreadsheet::Sheet &sheet, const Progress &progress)
{
    // Read once before the loop, so an import that runs past midnight still gives its rows one
    // registration date.
    const QString today = Clock::today().toString(QStringLiteral("dd/MM/yyyy"));
    // Declared before the transaction, so it is destroyed after it and stays in force until the
    // transaction has ended.
    const ImportUnderWay importing(db);
    Transaction all(db);
    // The counts and the codes as the rows are added: a row undone takes its code back.
    struct Tally {
        Result result;
        Keys::Run codes;
    } tally{{}, CustomerRecord::codeRun(db)};
    const auto add = [&](int row, Tally &t) {
        // A row without a name leaves before a code is drawn, so it uses up no number and counts
        // neither as imported nor as failed.
        if (sheet.cell(row, QStringLiteral("NomeRazao")).isEmpty()) return true;
        const QString code = t.codes.next();
        ImportFields fields(db, CustomerRecord::table);
        fields.value(QStringLiteral("CODIGO"), code);
        QString cnpj;
        int invalidDocuments = 0;
        for (const Column &column : columns()) {
            if (sheet.column(column.sheetColumn) < 0) continue;
            const QString text = sheet.cell(row, column.sheetColumn);
            if (column.customerColumn == QLatin1String("A23")) {
                const std::optional<QString> laidOut = cnpjLayout(text);
                cnpj = laidOut.value_or(QString());
                // An empty cell is no error; just a filled cell that cannot be laid out is
                // counted. The count stays local until the insert has gone through.
                if (!laidOut && !text.trimmed().isEmpty()) ++invalidDocuments;
                fields.value(column.customerColumn, laidOut ? QVariant(*laidOut) : QVariant());
            } else if (column.customerColumn == QLatin1String("A24")) {
                const std::optional<QString> cpf = cpfAsFound(text);
                fields.value(column.customerColumn, cpf ? QVariant(*cpf) : QVariant());
            } else {
                fields.text(column.customerColumn, text);
            }
        }
        fields.text(QStringLiteral("A3"), today);
        fields.value(QStringLiteral("A26"), QStringLiteral("CLIENTE"));
        // Reported before the insert, so the window may show a row and code that the database then
        // refuses.
        if (progress) progress(row, int(sheet.rows.size()), code, cnpj);
        db.insert(CustomerRecord::table, fields.fields());
        // The code is marked as taken and the counts are raised after the insert has returned, so
        // a refused row does not add to them.
        t.codes.taken(code);
        ++t.result.imported;
        t.result.unfit += fields.unfit();
        t.result.invalidDocuments += invalidDocuments;
        return true;
    };
    // Only a row the database refuses on its own is passed over; any other failure
    // (a full disk, a damaged or locked database) stops the import and nothing of
    // it is stored.
    addInBatches(db, int(sheet.rows.size()), tally, add, [](Tally &t) { ++t.result.failed; });
    all.commit();
    return tally.result;
}

QString message(const Result &result)
{
    // The lines for refused rows and unfit values appear just when their count is not zero.
    QString text = QStringLiteral("Importação realizada.\n\nClientes importados: %1").arg(result.imported);
    if (result.failed) text += QStringLiteral("\nLinhas não gravadas: %1").arg(result.failed);
    if (result.unfit) text += QStringLiteral("\nValores fora do formato, gravados em branco: %1").arg(result.unfit);
    // The rows were imported; only their documents that could not be laid out are missing.
    if (result.invalidDocuments == 1)
        text += QStringLiteral("\n1 documento (CPF/CNPJ) inválido não foi gravado.");
    else if (result.invalidDocuments > 1)
        text += QStringLiteral("\n%1 documentos (CPF/CNPJ) inválidos não foram gravados.").arg(result.invalidDocuments);
    return text;
}

} // namespace CustomerImport
