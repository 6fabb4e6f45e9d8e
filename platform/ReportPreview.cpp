/*
 * Shows a report page by page in a dialog, with zoom, printing and saving. While the document has
 * a source, pages come from it and a timer lays out more between events; once complete, they come
 * from the document's own page list. Paging, zooming and layout change the state and then call
 * refresh(), which updates the labels, buttons and page view together. Printing and PDF output go
 * through document(), which finishes the layout first.
 */
#include "platform/ReportPreview.h"

#include "platform/Dialogs.h"
#include "platform/PagePainter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr double kScreenDpi = 96.0;

// Draws the dialog's current page and keeps no page or zoom of its own, so it must be resized and
// repainted whenever either changes; refresh() does both.
class PageView final : public QWidget {
public:
    explicit PageView(const ReportPreview &preview) : m_preview(preview) {}

    QSize sizeHint() const override
    {
        const QSizeF paper = m_preview.paper();
        const double dotsPerMm = kScreenDpi * m_preview.zoom() / 25.4;
        // Rounds up so that a fraction of a dot at the edge is not cut off. At zoom 1 a 210 mm
        // width gives 210 * 96 / 25.4 = 793.7, so 794 dots.
        return QSize(qCeil(paper.width() * dotsPerMm), qCeil(paper.height() * dotsPerMm));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.fillRect(rect(), Qt::white);
        // A report with no pages has current page 0 and count 0, and stays a blank white sheet.
        if (m_preview.currentPage() >= m_preview.pageCount()) return;
        PagePainter::scaleFor(painter, kScreenDpi * m_preview.zoom());
        PagePainter::paint(painter, m_preview.shownPage());
    }

private:
    const ReportPreview &m_preview;
};

QPushButton *button(QWidget *parent, QLayout *layout, const QString &name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then click one
    // of them.
    b->setAutoDefault(false);
    layout->addWidget(b);
    return b;
}

// Adds the suffix unless the path already ends with it in any case: "a.PDF" stays as it is, "a"
// becomes "a.pdf" and "a.txt" becomes "a.txt.pdf".
QString withSuffix(QString path, const QString &suffix)
{
    if (!path.endsWith(suffix, Qt::CaseInsensitive)) path += suffix;
    return path;
}

// The name a saved file is offered under: the document's name without the
// characters a file name cannot hold ("Pedido / Ordem de Compra" has a slash).
QString offeredName(const ReportDocument &document, const QString &suffix)
{
    QString name = document.fileName.isEmpty() ? document.title : document.fileName;
    name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral("-"));
    // Runs after the replacement so that line breaks and repeated spaces also collapse into single
    // spaces before the suffix is added.
    return name.simplified() + suffix;
}

// Where a saved copy is offered: the user's documents folder (the home folder
// when there is none). The program folder is no place for it: backups copy it.
QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}
} // namespace

ReportPreview::ReportPreview(const ReportDocument &document, QWidget *parent)
    : QDialog(parent), m_document(document)
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(document.title.isEmpty() ? QStringLiteral("Visualização da impressão") : document.title);
    auto *bar = new QHBoxLayout;
    m_previous = button(this, bar, QStringLiteral("previousPage"), QStringLiteral("< Anterior"));
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("pageLabel"));
    bar->addWidget(m_pageLabel);
    m_next = button(this, bar, QStringLiteral("nextPage"), QStringLiteral("Próxima >"));
    bar->addSpacing(16);
    QPushButton *zoomOut = button(this, bar, QStringLiteral("zoomOut"), QStringLiteral("-"));
    m_zoomLabel = new QLabel(this);
    m_zoomLabel->setObjectName(QStringLiteral("zoomLabel"));
    bar->addWidget(m_zoomLabel);
    QPushButton *zoomIn = button(this, bar, QStringLiteral("zoomIn"), QStringLiteral("+"));
    bar->addStretch();
    QPushButton *print = button(this, bar, QStringLiteral("print"), QStringLiteral("&Imprimir"));
    QPushButton *pdf = button(this, bar, QStringLiteral("savePdf"), QStringLiteral("Salvar &PDF"));
    QPushButton *sheet = button(this, bar, QStringLiteral("saveSpreadsheet"), QStringLiteral("Salvar p&lanilha"));
    sheet->setEnabled(bool(m_document.spreadsheet));
    QPushButton *close = button(this, bar, QStringLiteral("close"), QStringLiteral("&Fechar"));

    m_view = new PageView(*this);
    m_scroll = new QScrollArea(this);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setAlignment(Qt::AlignHCenter);
    // The scroll area takes ownership of the view and may ask for its size here, which reads the
    // paper through this dialog; m_document is already set by then.
    m_scroll->setWidget(m_view);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_scroll);
    resize(900, 700);

    connect(m_previous, &QPushButton::clicked, this, [this] { showPage(m_page - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { showPage(m_page + 1); });
    connect(zoomIn, &QPushButton::clicked, this, [this] { setZoom(m_zoom * 1.25); });
    connect(zoomOut, &QPushButton::clicked, this, [this] { setZoom(m_zoom / 1.25); });
    connect(print, &QPushButton::clicked, this, &ReportPreview::printClicked);
    connect(pdf, &QPushButton::clicked, this, &ReportPreview::savePdfClicked);
    connect(sheet, &QPushButton::clicked, this, &ReportPreview::saveSpreadsheetClicked);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    if (m_document.source) {
        // Finishes the first page before the window is shown, so it does not open on a half-filled
        // one.
        layOutUpTo(0);
        m_layout = new QTimer(this);
        // A zero interval fires whenever the event loop has nothing else waiting, so clicks and
        // keys are still handled between slices.
        m_layout->setInterval(0);
        connect(m_layout, &QTimer::timeout, this, &ReportPreview::layOutSome);
        // A short report may already be finished here. The timer then never starts, and the source
        // stays in use until document() is called.
        if (!allPagesLaidOut()) m_layout->start();
    }
    refresh();
}

// Lays out all remaining pages in one go, blocking until done, for callers that need the whole
// report. The refresh then removes the "…" from the page label. Later calls return at once because
// the source is gone.
const ReportDocument &ReportPreview::document()
{
    if (m_document.source) {
        m_document.complete();
        if (m_layout) m_layout->stop();
        refresh();
    }
    return m_document;
}

int ReportPreview::pageCount() const
{
    return m_document.source ? m_document.source->count() : int(m_document.pages.pages.size());
}

// A document without a source counts as finished, since its pages were given whole or have been
// completed.
bool ReportPreview::allPagesLaidOut() const { return !m_document.source || m_document.source->finished(); }

Page ReportPreview::shownPage() const
{
    if (m_document.source) return m_document.source->page(m_page);
    // value() gives an empty Page for an index out of range, where at() would not allow it.
    return m_document.pages.pages.value(m_page);
}

QSizeF ReportPreview::paper() const { return m_document.source ? m_document.source->paper() : m_document.pages.paper; }

// Goes one page past the one asked for, because the last page may still grow: for page 0 it stops
// at two pages, or earlier if the report ends. It returns at once when there is no source.
void ReportPreview::layOutUpTo(int page)
{
    while (m_document.source && !m_document.source->finished() && m_document.source->count() <= page + 1)
        m_document.source->layOutMore();
}

// One timer tick: works for about 30 ms and then returns to the event loop. The time is checked
// between steps, so a single slow step can run longer.
void ReportPreview::layOutSome()
{
    QElapsedTimer slice;
    slice.start();
    while (!allPagesLaidOut() && slice.elapsed() < 30) m_document.source->layOutMore();
    if (allPagesLaidOut()) {
        m_layout->stop();
        // Moves the pages into the document and drops the source, so pageCount() and shownPage()
        // read the list from now on.
        m_document.complete();
    }
    refresh();
}

void ReportPreview::showPage(int page)
{
    layOutUpTo(page);
    // The clamp comes after the layout so that it uses the grown count. With 5 pages, asking for
    // page 5 gives 4, and asking for -1 gives 0. The inner qMax keeps the upper bound at 0 when
    // there are no pages.
    m_page = qBound(0, page, qMax(0, pageCount() - 1));
    refresh();
}

void ReportPreview::setZoom(double zoom)
{
    // Keeps the zoom between 25% and 400%. A clamped step is not undone by the opposite button:
    // 3.5 goes up to 4.0, then down to 3.2.
    m_zoom = qBound(0.25, zoom, 4.0);
    refresh();
}

void ReportPreview::refresh()
{
    const int count = pageCount();
    // While pages are still being laid out the count so far is shown, followed by "…".
    m_pageLabel->setText(QStringLiteral("Página %1 de %2%3")
                             .arg(count ? m_page + 1 : 0)
                             .arg(count)
                             .arg(allPagesLaidOut() ? QString() : QStringLiteral("…")));
    m_zoomLabel->setText(QStringLiteral("%1%").arg(qRound(m_zoom * 100)));
    m_previous->setEnabled(m_page > 0);
    // Stays enabled on the last page known so far while layout goes on, as more pages may follow.
    m_next->setEnabled(m_page + 1 < count || !allPagesLaidOut());
    // The scroll area does not resize its widget by default, so a new zoom takes effect only
    // through this call.
    m_view->resize(m_view->sizeHint());
    // Another page of the same size causes no resize, so the repaint is asked for explicitly.
    m_view->update();
}

void ReportPreview::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_PageDown: showPage(m_page + 1); return;
    case Qt::Key_PageUp: showPage(m_page - 1); return;
    case Qt::Key_Home: showPage(0); return;
    case Qt::Key_End:
        // The last page is known only once everything is laid out, so End waits for the full
        // layout.
        document();
        showPage(pageCount() - 1);
        return;
    // Other keys keep their usual dialog meaning, such as Esc closing the window.
    default: QDialog::keyPressEvent(event);
    }
}

void ReportPreview::printClicked()
{
    // document() runs before the pages are handed over, so a print started during layout still
    // gets every page.
    if (!ReportPrinter::print(document().pages, m_document.title)) Dialogs::show(ReportOutput::failureMessage());
}

void ReportPreview::savePdfClicked()
{
    Dialogs::OpenFileRequest request;
    request.title = QStringLiteral("Salvar PDF");
    request.filter = QStringLiteral("Arquivos PDF (*.pdf)|*.pdf");
    request.initialName = offeredName(m_document, QStringLiteral(".pdf"));
    request.initialFolder = documentsFolder();
    const QString path = Dialogs::service().saveFile(request);
    // Leaves before document() is called, so giving up on the file name does not force the rest of
    // the layout.
    if (path.isEmpty()) return;
    if (!PagePainter::writePdf(document().pages, withSuffix(path, QStringLiteral(".pdf")), m_document.title))
        Dialogs::show(ReportOutput::failureMessage());
}

void ReportPreview::saveSpreadsheetClicked()
{
    if (!m_document.spreadsheet) return;
    Dialogs::OpenFileRequest request;
    request.title = QStringLiteral("Salvar planilha");
    request.filter = QStringLiteral("Planilhas do Excel (*.xlsx)|*.xlsx");
    request.initialName = offeredName(m_document, QStringLiteral(".xlsx"));
    request.initialFolder = documentsFolder();
    const QString path = Dialogs::service().saveFile(request);
    if (path.isEmpty()) return;
    // The spreadsheet function takes only the path, so saving one does not wait for the pages to
    // be laid out.
    if (!m_document.spreadsheet(withSuffix(path, QStringLiteral(".xlsx"))))
        Dialogs::show(ReportOutput::failureMessage());
}
