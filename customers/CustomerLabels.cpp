/*
 * Composes address lines from customer columns and fills a staging table with one label per
 * customer born in a given month. streetLine and cityLine read the current row of the record set
 * and change nothing, so other label outputs can share them. stageBirthdayMonth runs the query,
 * then moves through the rows and passes each one to both.
 */
#include "customers/CustomerLabels.h"

#include "data/ReportRun.h"

namespace CustomerLabels {

// With the default blanks, "Rua A", "12" and "Centro" give "Rua A  12  Centro".
QString streetLine(const RecordSet &customer, const QString &complementBlanks)
{
    QString line = customer.text(QStringLiteral("A9"));
    if (!customer.isNull(QStringLiteral("A10"))) line += complementBlanks + customer.text(QStringLiteral("A10"));
    if (!customer.isNull(QStringLiteral("A11"))) line += QStringLiteral("  ") + customer.text(QStringLiteral("A11"));
    return line;
}

QString cityLine(const RecordSet &customer)
{
    QString line = customer.text(QStringLiteral("A12"));
    if (!customer.isNull(QStringLiteral("A13"))) line += QStringLiteral("  ") + customer.text(QStringLiteral("A13"));
    return line;
}

QString labelStockNotice()
{
    return QStringLiteral("A impressão de etiquetas é para impressora Laser ou Jato de Tinta. "
                          "Recomenda-se Etiquetas Pimaco - Cód.6280 - 30(Etiquetas p/ folha).");
}

// Sorting by length before text puts unpadded codes in numeric order: "999" comes before "1000".
int stageBirthdayMonth(const QString &month, Db &db)
{
    // The month is compared as the two characters of the birth date's month, so a
    // half-typed month matches no date and a customer without birth date never appears.
    RecordSet customers = db.query(QStringLiteral("SELECT * FROM \"Cada_CADA\" WHERE strftime('%m', \"A34\") = ? "
                                                  "ORDER BY length(\"CODIGO\"), \"CODIGO\""),
                                   {month});
    ReportStagingTable labels(QStringLiteral("Rela_Rela"), db);
    for (; !customers.eof(); customers.moveNext())
        labels.add({{QStringLiteral("NOME"), customers.text(QStringLiteral("A1"))},
                    {QStringLiteral("RUA"), streetLine(customers)},
                    {QStringLiteral("CIDADE"), cityLine(customers)},
                    {QStringLiteral("CEP"), customers.text(QStringLiteral("A14"))}});
    return customers.count();
}
} // namespace CustomerLabels
