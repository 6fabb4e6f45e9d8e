#pragma once
// The pages of a printed document before they are painted: every item placed in
// millimetres from the top-left corner of the sheet. Reports and printed lines
// build it; the painter draws it on the preview, the printer or a PDF.

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

struct TextStyle {
    QString family = QStringLiteral("Liberation Sans");
    double size = 9;  // points
    bool bold = false;
    bool italic = false;
    enum class Align { Left, Center, Right } align = Align::Left;
    bool wrap = false;  // break into lines inside the box; otherwise one line
    bool operator==(const TextStyle &) const = default;
};

struct PageItem {
    enum class Kind { Text, Line, Box, Picture };
    Kind kind = Kind::Text;
    // Text, Box, Picture: the box. Line: from topLeft() to bottomRight().
    QRectF rect;
    QString text;      // Text: what is printed; Picture: the image file
    TextStyle style;   // Text
    double pen = 0.2;  // Line, Box: stroke width in mm
    bool fill = false; // Box: filled black (bar-code bars)
    QString source;    // the template's name for the item (a field or value name)
    bool operator==(const PageItem &) const = default;
};

struct Page {
    QList<PageItem> items;
    // The text items, in the order they were placed (tests and searches).
    QStringList texts() const;
    // The first text item whose source is `name`; nullptr when none.
    const PageItem *find(const QString &name) const;
    bool operator==(const Page &) const = default;
};

struct PageModel {
    QSizeF paper{210, 297};  // mm, in the orientation printed
    QList<Page> pages;
    bool landscape() const { return paper.width() > paper.height(); }
    bool operator==(const PageModel &) const = default;
};
