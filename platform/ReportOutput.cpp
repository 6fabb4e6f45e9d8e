/*
 * Carries a report to the preview window, the printer, a PDF or a spreadsheet file. deliver()
 * turns Ask into a real destination, then either opens a modal preview that lays pages out as it
 * goes, or completes a copy of the document and prints or writes it. Printing passes through the
 * one service held by current().
 */
#include "platform/ReportOutput.h"

#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/PagePainter.h"
#include "platform/Printing.h"
#include "platform/ReportPreview.h"

#include <QApplication>

namespace ReportPrinter {
namespace {
class RealPrinter final : public Service {
public:
    bool print(const PageModel &pages, const QString &title) override
    {
        return PagePainter::print(pages, Printing::currentPrinter(), title);
    }
};

std::unique_ptr<Service> &current()
{
    static std::unique_ptr<Service> service = std::make_unique<RealPrinter>();
    return service;
}
} // namespace

Service &service() { return *current(); }

std::unique_ptr<Service> install(std::unique_ptr<Service> replacement)
{
    std::unique_ptr<Service> previous = std::move(current());
    // The slot is null after the move above, and service() dereferences it unchecked, so it is
    // refilled before returning.
    current() = replacement ? std::move(replacement) : std::make_unique<RealPrinter>();
    return previous;
}
} // namespace ReportPrinter

void ReportDocument::complete()
{
    if (!source) return;
    pages = source->all();
    // Without a source, readers take `pages` as the whole report, and a second call does nothing.
    source.reset();
}

namespace ReportOutput {

QString failureMessage() { return QStringLiteral("Operação não realizada. Verifique a impressora."); }

void restorePointer()
{
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

ReportDestination askPreviewOrPrint()
{
    restorePointer();
    return Dialogs::yes(QStringLiteral("Deseja visualizar a impressão?")) ? ReportDestination::Preview
                                                                        : ReportDestination::Printer;
}

bool deliver(const ReportDocument &document, ReportDestination destination, const QString &path)
{
    switch (destination) {
    case ReportDestination::Ask:
        // Recurses once at most, since the answer is Preview or Printer.
        return deliver(document, askPreviewOrPrint(), path);
    case ReportDestination::Preview: {
        ReportPreview preview(document);
        Modal::exec(preview);
        return true;
    }
    case ReportDestination::Printer:
    case ReportDestination::PdfFile: {
        ReportDocument whole = document;
        // Completes a copy because the caller's document is const.
        whole.complete();
        return destination == ReportDestination::Printer ? ReportPrinter::print(whole.pages, whole.title)
                                                         : PagePainter::writePdf(whole.pages, path, whole.title);
    }
    case ReportDestination::SpreadsheetFile:
        // An empty function gives false here; calling it would throw.
        return document.spreadsheet && document.spreadsheet(path);
    }
    return false;
}
} // namespace ReportOutput
