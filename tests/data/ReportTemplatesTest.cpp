// Every shipped report template, laid out over one fully staged row of the table
// its run reads: every field, named value and {COLUMN} the template prints must
// show what was staged, in whatever band it stands (a heading included).
#include "data/Schema.h"
#include "platform/ReportEngine.h"
#include "platform/ReportTemplate.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// The table each template's run reads (a staging table or a live table).
const QHash<QString, QString> &sources()
{
    // Built once, on the first call, and shared by later ones.
    static const QHash<QString, QString> map = [] {
        QHash<QString, QString> m;
        // Keys are stored in lower case to match the lookup by name.toLower(), so the spelling
        // used below does not matter. Listing a template under two tables would keep only the
        // later one.
        auto add = [&m](const char *table, std::initializer_list<const char *> templates) {
            for (const char *t : templates) m.insert(QString::fromLatin1(t).toLower(), QString::fromLatin1(table));
        };
        add("AGE5_AGE", {"AGENDAk"});
        add("BARRA_BARRA", {"BARRA5", "BAx", "BAx1", "BAxx"});
        add("barra2_BARRA", {"neti"});
        add("IMCARNE_carne", {"CARNE"});
        add("cartu2_cartu", {"CARTU", "cartu1", "cartu2"});
        add("IMPEDI_PEDIDO", {"CONSI", "PEDI", "PEDI2", "PEDI2X", "PEDI3", "PEDIW", "PEDIX"});
        add("DP_DP", {"D", "DP"});
        add("RelaE_ESTO", {"E1", "E2", "E3", "E4", "E4X", "E4X2", "E5", "E5Cx", "E6", "EGA", "PP1", "PP1X"});
        add("Rele_Rele", {"E20", "E20X"});
        add("Rela_Rela", {"EMA", "R1", "R1C", "R2", "R3", "R4", "RV"});
        add("Cada_CADA", {"INDI"});
        add("ETI_ETI", {"ETI2", "ETI3"});
        add("FORNEx_CLI", {"FOR3", "FOR4", "FORNE1", "FORNE2"});
        add("IMPEOS_IMPEOS", {"OS"});
        add("IMPEOS2_IMPEOS2", {"OS2", "OS3", "OS3x", "OS3xx", "OS5", "verso", "movi", "movi1", "movi11", "movi1x", "movi2"});
        add("Movi_MOVI", {"movix"});
        add("P1IMP_P1IMP", {"P1IMP", "P2IMP"});
        add("PP_PP", {"PC"});
        add("Rela2_Rela2", {"PLA", "R5", "plano"});
        add("Rela3_Rela3", {"R10", "R101", "R102", "R11", "R12", "R13", "R6", "R66", "R7", "R77", "R777", "R7X"});
        add("Rela4_Rela", {"R20", "R20X", "R20X1", "R20X2"});
        add("rela14_rela14", {"R22V", "R22VV", "R23V", "c50", "comissao", "histo1", "rr1", "rr2", "rr3", "rr4"});
        add("Rela5_Rela2", {"R8"});
        add("RECI_RECI", {"RECI", "Rreci"});
        add("TMP12_a1", {"TMPRE", "TMPRE2"});
        add("rela20_rela20", {"TMPRE3"});
        add("troca3_troca", {"TROCA1", "TROCA2"});
        add("Rela2cx_Rela2", {"cximpe"});
        add("OS_OS", {"etx", "osexcel"});
        add("OSRE_OSRE", {"osre", "osre1"});
        add("rela10_rela", {"rela11", "rela12"});
        add("Contas_CADA", {"relatoriogeralcontas"});
        add("PEDIDO_PEDIDO", {"HISTo"});
        add("C50_C50", {"relatoriovendas", "venda"});
        add("sala4_sala", {"sala", "sala1"});
        add("KITORCA_KITORCA", {"kit", "kitx"});
        return m;
    }();
    return map;
}

const QRegularExpression &placeholder()
{
    // Captures the name without its braces but with a leading @, which marks a named value as
    // opposed to a column.
    static const QRegularExpression re(QStringLiteral("\\{(@?[A-Za-z0-9_]+)\\}"));
    return re;
}

// A staged value that fits how the template prints the column.
QString stagedValue(const QString &column, ReportItem::Format format)
{
    // Amounts, dates and whole numbers need a text that can be read in their format; a plain word
    // would not do.
    switch (format) {
    case ReportItem::Format::Money: return QStringLiteral("1234,5");
    case ReportItem::Format::Date: return QStringLiteral("15/03/2025");
    case ReportItem::Format::Integer: return QStringLiteral("7");
    case ReportItem::Format::Text: break;
    }
    // Carrying the column's own name, as in "vA1" for A1, lets a placeholder that printed another
    // column be noticed.
    return QStringLiteral("v") + column;
}

} // namespace

// Works in three passes for each template: collect the formats and named values it asks for, stage
// one row that suits them, then lay it out and inspect the page items. A failed ASSERT ends the
// whole test, while EXPECT and ADD_FAILURE let the remaining templates be checked.
TEST(ReportTemplates, EveryFieldOfEveryTemplateShowsAFullyStagedRow)
{
    const QStringList files = QDir(ReportTemplate::folder()).entryList({QStringLiteral("*.tpl")}, QDir::Files, QDir::Name);
    // With a wrong folder the list would be empty and the loop would pass without testing
    // anything.
    ASSERT_GT(files.size(), 100);
    for (const QString &file : files) {
        // Drops the four characters of ".tpl".
        const QString name = file.chopped(4);
        // Adds the template's name to each failure reported during this pass.
        SCOPED_TRACE(name.toStdString());
        const QString table = sources().value(name.toLower());
        // A new template file needs an entry in sources(), or the test stops here.
        ASSERT_FALSE(table.isEmpty()) << "no source table listed for the template";
        const TableDef *def = Schema::instance().find(table);
        ASSERT_NE(def, nullptr) << table.toStdString();
        const ReportTemplate tpl = ReportTemplate::load(name);
        // The preview window and the saved file are named after the report, never its file.
        EXPECT_FALSE(tpl.caption.isEmpty()) << "no caption";
        // The number field is optional, but once set it must be a column of the source table.
        if (!tpl.numberField.isEmpty()) EXPECT_NE(def->column(tpl.numberField), nullptr) << "number=" << tpl.numberField.toStdString();

        // How the template prints each column, and the named values it asks for.
        QHash<QString, ReportItem::Format> formats;
        QSet<QString> values;
        for (const ReportBand &band : tpl.bands)
            for (const ReportItem &item : band.items) {
                // A sum without a format of its own counts as Money: it needs a number to add up,
                // and a staged text such as "vA1" is none.
                if (item.kind == ReportItem::Kind::Field || item.kind == ReportItem::Kind::Sum)
                    formats.insert(item.name.toUpper(), item.kind == ReportItem::Kind::Sum && item.format == ReportItem::Format::Text
                                                            ? ReportItem::Format::Money : item.format);
                if (item.kind == ReportItem::Kind::Value) values << item.name;
                if (item.kind == ReportItem::Kind::Text)
                    for (auto it = placeholder().globalMatch(item.name); it.hasNext();) {
                        // For "{@NOME}" the key is "@NOME" and the value asked for is "NOME". Keys
                        // without @ are left until the page items are checked.
                        const QString key = it.next().captured(1);
                        if (key.startsWith(QLatin1Char('@'))) values << key.mid(1);
                    }
            }

        ReportData data;
        QStringList row;
        // Names and values are added in the same loop so they share positions; the lookup
        // row[data.column(key)] further down depends on it.
        for (const ColumnDef &column : def->columns) {
            data.columns << column.name;
            row << stagedValue(column.name, formats.value(column.name.toUpper(), ReportItem::Format::Text));
        }
        data.rows << row;
        ReportValues named;
        // The @ goes into the staged text as well: NOME becomes "v@NOME", the same as "v" plus the
        // key "@NOME" expected below.
        for (const QString &value : values) named.set(value, QStringLiteral("v@") + value);

        PageModel pages;
        // A layout error is recorded against this template and the loop moves on to the next.
        try {
            pages = ReportEngine::layout(tpl, data, named);
        } catch (const ReportError &e) {
            ADD_FAILURE() << e.what();
            continue;
        }
        ASSERT_FALSE(pages.pages.isEmpty());

        QSet<QString> printed;  // fields, values and sums: their page items are named after them
        for (const ReportBand &band : tpl.bands)
            for (const ReportItem &item : band.items)
                if (item.kind == ReportItem::Kind::Field || item.kind == ReportItem::Kind::Value || item.kind == ReportItem::Kind::Sum)
                    printed << item.name;
        for (const Page &page : pages.pages)
            for (const PageItem &item : page.items) {
                if (item.kind != PageItem::Kind::Text) continue;
                // Only emptiness is checked here, because formatting changes the text: a staged
                // "1234,5" need not print that way.
                if (printed.contains(item.source))
                    EXPECT_FALSE(item.text.isEmpty()) << "empty field " << item.source.toStdString();
                // An item made from a text has that text as its source, placeholders included, so
                // the names can be read from it again.
                for (auto it = placeholder().globalMatch(item.source); it.hasNext();) {
                    const QString key = it.next().captured(1);
                    // Stays empty for page, pages, date and time, whose output is not staged, and
                    // the comparison below is then skipped.
                    QString expected;
                    if (key.startsWith(QLatin1Char('@'))) expected = QStringLiteral("v") + key;
                    else if (data.column(key) >= 0) expected = row[data.column(key)];
                    else if (key != QLatin1String("page") && key != QLatin1String("pages") && key != QLatin1String("date") &&
                             key != QLatin1String("time"))
                        ADD_FAILURE() << "{" << key.toStdString() << "} is neither a column of " << table.toStdString()
                                      << " nor a named value";
                    // Tests for containment because fixed wording may surround the placeholder in
                    // the same text.
                    if (!expected.isEmpty())
                        EXPECT_TRUE(item.text.contains(expected)) << item.source.toStdString() << " printed " << item.text.toStdString();
                }
            }
    }
}
