#pragma once
// Text drawn through the printer line by line, the way coupons and tickets are
// printed on the printer driver: a font, items one after another on a line, Tab(n)
// to print column n (columns of the font's average character width), a line break
// after each line. The lines become pages of the same model the reports use.

#include "platform/PageModel.h"

#include <QMarginsF>
#include <QString>

class PrintedLines {
public:
    explicit PrintedLines(QSizeF paper = {210, 297}, QMarginsF margins = {10, 10, 10, 10});

    // The font of the following items. "Draft" (the matrix-printer font) is drawn
    // in a fixed-width font.
    void setFont(const QString &family, double size, bool bold = false);

    // Prints a text at the current position of the line.
    PrintedLines &text(const QString &text);
    // A number printed as a number: one blank before and one after it.
    PrintedLines &number(double value);
    // Moves to print column `column` (from 1); when the line is already past it,
    // to that column of the next line.
    PrintedLines &tab(int column);
    // Ends the current line (an empty line when nothing was printed on it).
    PrintedLines &endLine();
    // Prints `text` and ends the line.
    PrintedLines &line(const QString &text = {}) { return this->text(text).endLine(); }
    // Starts a new page.
    void endPage();

    const PageModel &pages() const { return m_model; }
    // Sends the pages to the program's current printer; false when printing failed.
    bool print(const QString &title = {}) const;

    // A number as printed: "12,5" with one blank before (in place of the plus sign)
    // and one after; "-3 " for a negative one.
    static QString numberText(double value);

    // The x position (mm) of print column `column` in the current font.
    double columnX(int column) const;

private:
    double lineHeight() const;
    void newLineIfNeeded(double height);

    PageModel m_model;
    QMarginsF m_margins;
    TextStyle m_style;
    double m_charWidth = 0;    // mm
    double m_lineSpacing = 0;  // mm
    double m_x = 0;
    double m_y = 0;
    double m_tallest = 0;      // tallest font of the current line
};
