#pragma once
// Where printed pages go: the preview window, the printer, a PDF or a spreadsheet
// file. The printer goes through a replaceable service so tests can record pages.

#include "platform/PageModel.h"

#include <QString>
#include <functional>
#include <memory>

namespace ReportPrinter {
class Service {
public:
    virtual ~Service() = default;
    // Prints the pages on the program's current printer; false when it failed.
    virtual bool print(const PageModel &pages, const QString &title) = 0;
};
Service &service();
// Installs another service; returns the one it replaces. nullptr restores the real one.
std::unique_ptr<Service> install(std::unique_ptr<Service> replacement);
inline bool print(const PageModel &pages, const QString &title = {}) { return service().print(pages, title); }
} // namespace ReportPrinter

// Pages laid out a slice at a time, so a long report shows its first page at once
// and its page count follows.
class PageSource {
public:
    virtual ~PageSource() = default;
    // Lays out one more page; false once every page is laid out.
    virtual bool layOutMore() = 0;
    virtual bool finished() const = 0;
    // The pages laid out so far (the last one may still grow until finished()).
    virtual int count() const = 0;
    virtual QSizeF paper() const = 0;
    // A page as it prints so far: the page count, while still unknown, shows as "…".
    virtual Page page(int index) const = 0;
    // Every page, laid out to the end.
    virtual PageModel all() = 0;
};

// What one run prints: its pages and, for reports of rows, the spreadsheet they make.
struct ReportDocument {
    QString title;     // the report's caption: the preview window's title and the print job's name
    QString fileName;  // the name a saved file is offered under (the caption and the document number)
    PageModel pages;
    // When set, `pages` is laid out from it as far as it is needed (see complete()).
    std::shared_ptr<PageSource> source;
    std::function<bool(const QString &path)> spreadsheet;  // empty: no spreadsheet form
    // Lays out every page still to come into `pages`.
    void complete();
};

enum class ReportDestination { Ask, Preview, Printer, PdfFile, SpreadsheetFile };

namespace ReportOutput {
// The message of every failed print.
QString failureMessage();
// Puts back the normal mouse pointer (screens show the hourglass while they prepare rows).
void restorePointer();
// "Deseja visualizar a impressão?": Yes the preview window, No the printer.
ReportDestination askPreviewOrPrint();
// Sends the document to a destination other than Ask; `path` names the file of
// the file destinations. False when it failed (the caller shows failureMessage()).
bool deliver(const ReportDocument &document, ReportDestination destination, const QString &path = {});
} // namespace ReportOutput
