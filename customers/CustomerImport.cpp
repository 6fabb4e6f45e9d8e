#include "customers/CustomerImport.h"

#include "customers/CustomerRecord.h"
#include "data/Db.h"
#include "data/ImportFields.h"
#include "platform/Clock.h"
#include "platform/ProgramFolder.h"

namespace CustomerImport {

QString workbookPath() { return ProgramFolder::file(QStringLiteral("dados1.xls")); }

const QList<Column> &columns()
{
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

QString cnpjLayout(const QString &cell)
{
    return cell.mid(0, 8) + QLatin1Char('/') + cell.mid(8, 4) + QLatin1Char('-') + cell.mid(12, 2);
}

Result importRows(Db &db, const Spreadsheet::Sheet &sheet, const Progress &progress)
{
    Result result;
    const QString today = Clock::today().toString(QStringLiteral("dd/MM/yyyy"));
    Transaction all(db);
    for (int row = 0; row < sheet.rows.size(); ++row) {
        if (sheet.cell(row, QStringLiteral("NomeRazao")).isEmpty()) continue;
        try {
            Transaction one(db);  // a refused row is undone alone
            const QString code = CustomerRecord::nextCode(db);
            ImportFields fields(db, CustomerRecord::table);
            fields.value(QStringLiteral("CODIGO"), code);
            QString cnpj;
            for (const Column &column : columns()) {
                if (sheet.column(column.sheetColumn) < 0) continue;
                QString text = sheet.cell(row, column.sheetColumn);
                if (column.customerColumn == QLatin1String("A23")) cnpj = text = cnpjLayout(text);
                fields.text(column.customerColumn, text);
            }
            fields.text(QStringLiteral("A3"), today);
            fields.value(QStringLiteral("A26"), QStringLiteral("CLIENTE"));
            if (progress) progress(code, cnpj);
            db.insert(CustomerRecord::table, fields.fields());
            one.commit();
            ++result.imported;
            result.unfit += fields.unfit();
        } catch (const DbError &e) {
            // Only a row the database refuses on its own is passed over; any other
            // failure (a full disk, a damaged or locked database) stops the import
            // and nothing of it is stored.
            if (!e.constraint()) throw;
            ++result.failed;
        }
    }
    all.commit();
    return result;
}

QString message(const Result &result)
{
    QString text = QStringLiteral("Importação realizada.\n\nClientes importados: %1").arg(result.imported);
    if (result.failed) text += QStringLiteral("\nLinhas não gravadas: %1").arg(result.failed);
    if (result.unfit) text += QStringLiteral("\nValores fora do formato, gravados em branco: %1").arg(result.unfit);
    return text;
}

} // namespace CustomerImport
