#pragma once
// Lays a template and its rows out into pages.

#include "platform/PageModel.h"
#include "platform/ReportOutput.h"
#include "platform/ReportTemplate.h"

#include <QHash>
#include <QStringList>
#include <QVector>
#include <optional>

// The rows a report prints: column names and, per row, the text of each column.
struct ReportData {
    QStringList columns;
    QVector<QStringList> rows;
    // The index of a column, ignoring case; -1 when there is none.
    int column(const QString &name) const;
};

// Values the program hands to a template by name (the company name, a period...),
// found ignoring case. They are printed as they are, never evaluated.
class ReportValues {
public:
    void set(const QString &name, const QString &text) { m_values.insert(name.toUpper(), text); }
    QString get(const QString &name) const { return m_values.value(name.toUpper()); }
    bool isEmpty() const { return m_values.isEmpty(); }

private:
    QHash<QString, QString> m_values;
};

// Page margins chosen at run time, in mm; an unset side keeps the template's.
struct MarginOverride {
    std::optional<double> left, top, right, bottom;
};

namespace ReportEngine {
// Builds the pages. Throws ReportError when the template names a column the data lacks.
PageModel layout(const ReportTemplate &tpl, const ReportData &data, const ReportValues &values = {},
                 const MarginOverride &margins = {});
// The same pages laid out a slice at a time, as they are asked for (the preview
// shows the first page at once). Throws ReportError as layout() does.
std::shared_ptr<PageSource> pager(const ReportTemplate &tpl, const ReportData &data, const ReportValues &values = {},
                                  const MarginOverride &margins = {});
// The text a field shows for a stored text under a format.
QString formatted(const QString &text, ReportItem::Format format);
} // namespace ReportEngine
