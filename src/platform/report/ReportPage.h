#pragma once

#include <QImage>
#include <QLineF>
#include <QList>
#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>

#include "ReportStyle.h"

// The look of printed items: font and placing, fill, frame, line pen and picture. Items made from one
// control share one look while the control's look stays the same, so that a page of table cells keeps
// a look per column instead of one per cell.
struct PageLook {
    TextFormat format;
    QColor back;  // invalid: transparent
    Borders borders;
    QLineF line;  // a line's ends, from its item's top-left corner
    double penWidth = 0;
    QColor penColor;
    QImage image;
};

// One thing printed on a page, in twips from the top-left corner of the paper.
struct PageItem {
    enum Kind : quint8 { Text, Line, Rect, Picture };
    Kind kind = Text;
    int record = 0;                        // the detail record it was printed for, counted from 1 over the run (a
                                           // subreport's records included); 0 for every other section
    QString name;                          // the control it came from
    QRectF rect;                           // the box (text, rectangle, picture) or the bounds of a line
    QString text;                          // a text item's text
    std::shared_ptr<const PageLook> look;  // never null in a laid-out page

    // Text: its font and placing, a back colour (invalid: transparent) and a frame.
    const TextFormat& format() const { return lookOrDefault().format; }
    const QColor& back() const { return lookOrDefault().back; }
    const Borders& borders() const { return lookOrDefault().borders; }
    // Line: its ends on the page; line and rectangle outline: the pen.
    QLineF line() const { return lookOrDefault().line.translated(rect.topLeft()); }
    double penWidth() const { return lookOrDefault().penWidth; }
    const QColor& penColor() const { return lookOrDefault().penColor; }
    // Picture.
    const QImage& image() const { return lookOrDefault().image; }

private:
    const PageLook& lookOrDefault() const;
};

// Items laid out alike: a section printed for one record gives the same boxes and looks as for the
// record before, only elsewhere on the page and with other texts. A page keeps such runs of items as
// bands over one shared shape, so that a long table costs a text per cell instead of a whole item.
struct PageShapeItem {
    PageItem::Kind kind = PageItem::Text;
    QRectF box;  // from the band's corner
    std::shared_ptr<const PageLook> look;
    QString name;
};
using PageShape = QList<PageShapeItem>;

// The texts of a band's text items, in order. Most cells of a wide table row are empty boxes: only
// the texts that are not empty are kept, each with its place, so that an empty box costs nothing.
class BandTexts {
public:
    struct Filled {
        qsizetype place;
        QString text;
    };

    qsizetype size() const { return count_; }
    bool isEmpty() const { return count_ == 0; }
    QString at(qsizetype i) const;
    QList<QString> toList() const;
    bool contains(const QString& text) const;
    const QList<Filled>& filled() const { return filled_; }

    // Building: the texts one by one, then a copy that keeps no spare room.
    void append(const QString& text);
    void clear();
    BandTexts tight() const;

private:
    QList<Filled> filled_;
    qsizetype count_ = 0;
};

struct PageBand {
    std::shared_ptr<const PageShape> shape;
    QPointF at;       // the corner the boxes are placed from
    double drop = 0;  // then moved down by this (a footer put at the page's foot)
    int record = 0;   // as PageItem::record
    BandTexts texts;  // the texts of the shape's text items, in order
};

// One printed page: its paper size and what is on it, in printing order.
struct ReportPage {
    QSizeF size;        // twips, orientation applied
    QMarginsF margins;  // the report's margins, twips
    QString documentName;
    QList<PageBand> bands;

    // The items, in printing order, made from the bands anew; for painting and exports.
    QList<PageItem> laidOut() const;
    // The same, made once and kept with the page; for tests.
    const QList<PageItem>& items() const;
    // Puts these items on the page instead of what it had.
    void setItems(const QList<PageItem>& items);

    // For tests and exports: the items made from the control of that name.
    QList<const PageItem*> named(const QString& name) const;
    // The first text item of that control, or nullptr.
    const PageItem* text(const QString& name) const;
    // Every text on the page, in printing order.
    QStringList texts() const;
    // Whether some text item shows exactly this text.
    bool hasText(const QString& text) const;

private:
    mutable std::shared_ptr<const QList<PageItem>> items_;
};
