#pragma once

#include <QImage>
#include <QLineF>
#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "ReportStyle.h"

// One thing printed on a page, in twips from the top-left corner of the paper.
struct PageItem {
    enum Kind { Text, Line, Rect, Picture };
    Kind kind = Text;
    QString name;    // the control it came from
    int record = 0;  // the detail record it was printed for, counted from 1 over the run (a
                     // subreport's records included); 0 for every other section
    QRectF rect;     // the box (text, rectangle, picture) or the bounds of a line
    // Text: the text with its font and placing, a back colour (invalid: transparent) and a frame.
    QString text;
    TextFormat format;
    QColor back;
    Borders borders;
    // Line and rectangle outline.
    QLineF line;
    double penWidth = 0;
    QColor penColor;
    // Picture.
    QImage image;
};

// One printed page: its paper size and what is on it, in printing order.
struct ReportPage {
    QSizeF size;        // twips, orientation applied
    QMarginsF margins;  // the report's margins, twips
    QString documentName;
    QList<PageItem> items;

    // For tests and exports: the items made from the control of that name.
    QList<const PageItem*> named(const QString& name) const;
    // The first text item of that control, or nullptr.
    const PageItem* text(const QString& name) const;
    // Every text on the page, in printing order.
    QStringList texts() const;
    // Whether some text item shows exactly this text.
    bool hasText(const QString& text) const;
};
