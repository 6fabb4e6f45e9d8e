#pragma once
// A banded report template, read from a text file of the templates folder
// (reports/<name>.tpl, the name found ignoring case). reports/README.md describes
// the format.

#include "platform/PageModel.h"

#include <QList>
#include <QMarginsF>
#include <QString>
#include <optional>
#include <stdexcept>

// A template that is missing or cannot be read; what() names the file and line.
class ReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    QString message() const { return QString::fromUtf8(what()); }
};

struct ReportItem {
    enum class Kind {
        Text,     // fixed text with {placeholders}
        Field,    // a column of the data row
        Value,    // a named value given by the program
        Sum,      // total of a column over the band's rows (group, page or report)
        Count,    // number of rows of the band's scope
        Line,
        Box,
        Picture,
        Barcode,  // Code 39 of a column, drawn as bars
    };
    enum class Format { Text, Money, Date, Integer };

    Kind kind = Kind::Text;
    QString name;   // Text: the text; Field/Sum/Barcode: the column; Value: the value's name; Picture: the file
    QString title;  // spreadsheet column title (fields)
    QRectF rect;    // mm within the band
    Format format = Format::Text;
    TextStyle style;
    double pen = 0.2;
    bool fill = false;
    bool showText = false;  // Barcode: print the code under the bars
    // Printed only when every column of `when` holds a letter or a digit and no
    // column of `unless` does (so a bare mask such as "..-" counts as empty).
    QStringList when;
    QStringList unless;
};

struct ReportBand {
    enum class Kind { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, ReportFooter };
    Kind kind = Kind::Detail;
    double height = 0;     // mm
    QString groupField;    // group bands
    bool newPage = false;  // group header: each group starts a new page
    QList<ReportItem> items;
};

struct LabelLayout {
    int across = 1;
    int down = 1;
    double width = 0;             // one label, mm
    double height = 0;
    std::optional<double> hgap;   // between columns; unset: spread between the margins
    std::optional<double> vgap;   // between rows; unset: spread between the margins
};

struct ReportTemplate {
    QString name;
    // What the report is called on the preview window and the printer queue
    // ("Ordem de Serviço"); the column whose first-row value numbers the document,
    // added to the name a saved PDF is offered under ("Ordem de Serviço 00042").
    QString caption;
    QString numberField;
    QSizeF paper{210, 297};       // mm, in the orientation printed
    QMarginsF margins{10, 10, 10, 10};  // left, top, right, bottom, mm
    std::optional<LabelLayout> labels;
    QList<ReportBand> bands;

    // The first band of a kind (and group field); nullptr when the template has none.
    const ReportBand *band(ReportBand::Kind kind, const QString &groupField = {}) const;
    // The group fields, outermost first.
    QStringList groups() const;

    // Parses template text; `name` is used in messages. Throws ReportError.
    static ReportTemplate parse(const QString &text, const QString &name = {});
    // Loads <name>.tpl from the templates folder. Throws ReportError.
    static ReportTemplate load(const QString &name);
    // The folder of the shipped templates.
    static QString folder();
};
