#pragma once
// The preview window of a printed document: pages through, zooms, and prints or
// saves it as PDF or spreadsheet. A document laid out a slice at a time shows its
// first page at once; the other pages are laid out while the window is idle.

#include "platform/ReportOutput.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QScrollArea;
class QTimer;

class ReportPreview : public QDialog {
    Q_OBJECT
public:
    explicit ReportPreview(const ReportDocument &document, QWidget *parent = nullptr);

    // The whole document (every page laid out first).
    const ReportDocument &document();
    int currentPage() const { return m_page; }  // from 0
    // Pages laid out so far, and whether that is all of them.
    int pageCount() const;
    bool allPagesLaidOut() const;
    // The page shown, as it prints so far; the paper it is printed on.
    Page shownPage() const;
    QSizeF paper() const;
    double zoom() const { return m_zoom; }
    void showPage(int page);
    void setZoom(double zoom);

private:
    void printClicked();
    void savePdfClicked();
    void saveSpreadsheetClicked();
    void refresh();
    // Lays out more pages for a moment, then lets the window draw and answer.
    void layOutSome();
    // Lays out pages until `page` is complete (or every page is laid out).
    void layOutUpTo(int page);
    void keyPressEvent(QKeyEvent *event) override;

    ReportDocument m_document;
    int m_page = 0;
    double m_zoom = 1.0;
    QWidget *m_view = nullptr;
    QScrollArea *m_scroll = nullptr;
    QLabel *m_pageLabel = nullptr;
    QLabel *m_zoomLabel = nullptr;
    QPushButton *m_previous = nullptr;
    QPushButton *m_next = nullptr;
    QTimer *m_layout = nullptr;
};
