#pragma once
// The preview window of a printed document: pages through, zooms, and prints or
// saves it as PDF or spreadsheet.

#include "platform/ReportOutput.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QScrollArea;

class ReportPreview : public QDialog {
    Q_OBJECT
public:
    explicit ReportPreview(const ReportDocument &document, QWidget *parent = nullptr);

    const ReportDocument &document() const { return m_document; }
    int currentPage() const { return m_page; }  // from 0
    double zoom() const { return m_zoom; }
    void showPage(int page);
    void setZoom(double zoom);

private:
    void printClicked();
    void savePdfClicked();
    void saveSpreadsheetClicked();
    void refresh();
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
};
