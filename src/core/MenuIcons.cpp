/*
 * Draws the menu pictures, the help and program pictures and the banner in code, without image
 * files. Small helpers draw one object each in canvas units, and the table in drawings() combines
 * them into a picture per menu index. render() prepares a transparent pixmap, scales the painter
 * and runs one drawing; the banner is laid out in real pixels and takes in the finished program
 * picture. The helpers set their own pen and brush and do not restore them, and later shapes cover
 * earlier ones, so the order of the calls is part of a picture.
 */
#include "MenuIcons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <functional>
#include <map>

// Every picture is drawn on a 48 × 48 canvas and scaled, so that the set shares its strokes and colours.
namespace {

// Kept as a qreal so that size / kCanvas in render() is a floating-point division: 24 / 48 gives
// 0.5, where two ints would give 0.
constexpr qreal kCanvas = 48;

const QColor kOutline(0x3c, 0x4a, 0x5c);
const QColor kPaper(0xff, 0xff, 0xff);
const QColor kPaperShade(0xe8, 0xee, 0xf5);
const QColor kBlue(0x2f, 0x6f, 0xb5);
const QColor kDarkBlue(0x1f, 0x4e, 0x8c);
const QColor kLightBlue(0xd6, 0xe7, 0xf8);
const QColor kGreen(0x2e, 0x9e, 0x4f);
const QColor kLightGreen(0xd4, 0xf0, 0xdb);
const QColor kRed(0xd6, 0x45, 0x3a);
const QColor kOrange(0xee, 0x97, 0x1c);
const QColor kGold(0xf2, 0xc1, 0x2e);
const QColor kPurple(0x80, 0x58, 0xb8);
const QColor kTeal(0x1d, 0x9a, 0x96);
const QColor kBrown(0xa8, 0x6a, 0x3a);
const QColor kGrey(0x8a, 0x97, 0xa6);

// The width is in canvas units and shrinks with the picture: 1.6 becomes 0.8 of a pixel at size
// 24.
QPen outlinePen(qreal width = 1.6) {
    QPen pen(kOutline, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// The round caps reach half the width past both end points, so a 2.4 wide line is 2.4 longer than
// its coordinates say.
QPen linePen(const QColor& c, qreal width) {
    QPen pen(c, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// A sheet of paper with a folded corner and a few text lines.
void paper(QPainter& p, const QRectF& r, bool lines = true) {
    // The fold follows the width, not the height: a sheet 30 wide has a fold of 8.4. checklist()
    // repeats this 0.28 to find the space below the fold.
    const qreal fold = r.width() * 0.28;
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.setPen(outlinePen());
    p.setBrush(kPaper);
    p.drawPath(path);
    // This path stays open on purpose: the brush fills it as a triangle all the same, and its
    // slanted side already has a line from the sheet's outline.
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    p.setBrush(kPaperShade);
    p.drawPath(corner);
    if (!lines) return;
    p.setPen(linePen(kGrey, 1.6));
    const qreal x1 = r.left() + r.width() * 0.18, x2 = r.right() - r.width() * 0.18;
    // The number of lines follows from the height. For a sheet 30 × 40 with its top at 4, y runs
    // 16.4, 21.4, 26.4, 31.4, 36.4; the next, 41.4, is past the limit of 41.
    for (qreal y = r.top() + fold + 4; y < r.bottom() - 3; y += 5) p.drawLine(QPointF(x1, y), QPointF(x2, y));
}

// A person: head and shoulders standing on `base` (the middle of the shoulders' bottom edge).
void person(QPainter& p, const QPointF& base, qreal s, const QColor& c) {
    p.setPen(outlinePen(1.4));
    p.setBrush(c);
    QPainterPath body;
    // At scale 1 the figure is 20 wide and 23.5 high, measured to the top of the head. With s =
    // 1.45 on a base at y = 42 it reaches up to about y = 8.
    const qreal w = 20 * s, h = 12 * s;
    body.moveTo(base.x() - w / 2, base.y());
    // Both control points lie h above the base, but a cubic curve of this form rises only three
    // quarters of that: 9 * s. The lower edge of the head is at 11.5 * s, so the head stays clear
    // of the shoulders.
    body.cubicTo(base.x() - w / 2, base.y() - h, base.x() + w / 2, base.y() - h, base.x() + w / 2, base.y());
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(QColor(0xf6, 0xd0, 0xa8));
    p.drawEllipse(QPointF(base.x(), base.y() - h - 5.5 * s), 6 * s, 6 * s);
}

// The pages are drawn first, moved 2 right and down, and the cover then hides all of them but a
// strip along the right and bottom edges.
void book(QPainter& p, const QRectF& r, const QColor& c) {
    p.setPen(outlinePen());
    p.setBrush(kPaper);
    p.drawRoundedRect(r.adjusted(2, 2, 0, 0), 2, 2);
    p.setBrush(c);
    p.drawRoundedRect(r.adjusted(0, 0, -2, -2), 2, 2);
    p.setPen(linePen(c.darker(140), 2.4));
    p.drawLine(QPointF(r.left() + 4, r.top() + 1.5), QPointF(r.left() + 4, r.bottom() - 3.5));
    p.setPen(linePen(kPaper, 1.6));
    // The title line is set right of the middle to keep clear of the spine. For a book 22 wide at
    // x = 5 the spine is at 9 and the title runs from 12.6 to 22.5.
    const qreal cx = r.center().x() + 1;
    p.drawLine(QPointF(cx - r.width() * 0.2, r.top() + r.height() * 0.3),
               QPointF(cx + r.width() * 0.25, r.top() + r.height() * 0.3));
}

// A wall calendar: coloured header, two rings and a grid of days; `marked` cells are filled.
void calendar(QPainter& p, const QRectF& r, const QColor& header, const QList<QPair<int, int>>& marked = {},
              const QList<QColor>& colours = {}) {
    p.setPen(outlinePen());
    p.setBrush(kPaper);
    p.drawRoundedRect(r, 3, 3);
    const qreal headerHeight = r.height() * 0.26;
    QPainterPath top;
    // The header needs round corners at the top and a straight edge below. It is therefore made 3
    // higher than wanted, which puts the lower round corners into the extra strip, and that strip
    // is cut off again.
    top.addRoundedRect(QRectF(r.left(), r.top(), r.width(), headerHeight + 3), 3, 3);
    QPainterPath cut;
    cut.addRect(QRectF(r.left(), r.top() + headerHeight, r.width(), 3));
    p.setBrush(header);
    p.drawPath(top.subtracted(cut));
    p.drawLine(QPointF(r.left(), r.top() + headerHeight), QPointF(r.right(), r.top() + headerHeight));
    // The rings start 3 above the rectangle, and their round caps add 1.3 more, so a calendar
    // needs at least 4.3 free units above it.
    p.setPen(linePen(kOutline, 2.6));
    p.drawLine(QPointF(r.left() + r.width() * 0.28, r.top() - 3), QPointF(r.left() + r.width() * 0.28, r.top() + 4));
    p.drawLine(QPointF(r.right() - r.width() * 0.28, r.top() - 3), QPointF(r.right() - r.width() * 0.28, r.top() + 4));
    // Marked cells are (row, column) pairs counted from 0 in this fixed grid of 3 × 4; a pair
    // outside it matches no cell and has no effect.
    const int cols = 4, rows = 3;
    // With the program picture's 40 × 37 rectangle the header takes 9.62, a grid step is 8 × 6.46,
    // and a cell is 6 × 4.46 after the gap of 1 on every side.
    const QRectF grid(r.left() + 4, r.top() + headerHeight + 4, r.width() - 8, r.height() - headerHeight - 8);
    const qreal cw = grid.width() / cols, ch = grid.height() / rows;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            const QRectF cell(grid.left() + col * cw + 1, grid.top() + row * ch + 1, cw - 2, ch - 2);
            // The position in `marked` also selects the colour, so both lists must be in the same
            // order. A marked cell past the end of `colours` takes the header's colour, and for a
            // pair given twice the first one counts.
            const int at = marked.indexOf(qMakePair(row, col));
            p.setPen(Qt::NoPen);
            p.setBrush(at >= 0 ? (at < colours.size() ? colours[at] : header) : kPaperShade);
            p.drawRect(cell);
        }
}

// The sizes inside are fixed distances from the rim, not fractions, so r has to be clearly above
// 10: at r = 19 the red hand goes 9 to the right, at 10 it would no longer point right at all.
void clock(QPainter& p, const QPointF& c, qreal r, const QColor& rim) {
    p.setPen(outlinePen());
    p.setBrush(rim);
    p.drawEllipse(c, r, r);
    p.setBrush(kPaper);
    p.drawEllipse(c, r - 4, r - 4);
    p.setPen(linePen(kOutline, 1.4));
    // i counts hours, and steps of 3 leave the four marks at 12, 3, 6 and 9.
    for (int i = 0; i < 12; i += 3) {
        // The angle runs clockwise from twelve, hence the sine for x and the subtracted cosine for
        // y. For i = 3 it is a quarter turn, and the mark lies to the right of the centre, from 13
        // to 11 units away when r = 19.
        const qreal a = i * M_PI / 6;
        p.drawLine(QPointF(c.x() + (r - 6) * qSin(a), c.y() - (r - 6) * qCos(a)),
                   QPointF(c.x() + (r - 8) * qSin(a), c.y() - (r - 8) * qCos(a)));
    }
    p.setPen(linePen(kOutline, 2.4));
    p.drawLine(c, QPointF(c.x(), c.y() - (r - 9)));
    p.setPen(linePen(kRed, 2.0));
    p.drawLine(c, QPointF(c.x() + (r - 10), c.y() + 2));
    p.setPen(Qt::NoPen);
    p.setBrush(kOutline);
    p.drawEllipse(c, 1.8, 1.8);
}

// A table with a coloured heading row; `filled` cells (row, col) of the body get the given colours.
void table(QPainter& p, const QRectF& r, int rows, int cols, const QColor& header,
           const QList<QPair<int, int>>& filled = {}, const QList<QColor>& colours = {}) {
    p.setPen(outlinePen());
    p.setBrush(kPaper);
    p.drawRoundedRect(r, 2, 2);
    // `rows` counts the body only and the heading takes one more share: 4 rows in a height of 34
    // give five bands of 6.8.
    const qreal rh = r.height() / (rows + 1), cw = r.width() / cols;
    p.setPen(Qt::NoPen);
    // The fills come before the heading and the grid so that the lines run over them. Row 0 is the
    // first one below the heading. The pairs are not checked against `rows` and `cols`, so callers
    // must keep them inside the table.
    for (int i = 0; i < filled.size(); ++i) {
        const auto [row, col] = filled[i];
        // Unlike in calendar(), a cell without a colour of its own turns light blue and not the
        // header's colour.
        p.setBrush(i < colours.size() ? colours[i] : kLightBlue);
        p.drawRect(QRectF(r.left() + col * cw, r.top() + (row + 1) * rh, cw, rh));
    }
    QPainterPath head;
    // Same method as in calendar(): a taller rounded shape with its lower strip cut away, here 2
    // high.
    head.addRoundedRect(QRectF(r.left(), r.top(), r.width(), rh + 2), 2, 2);
    QPainterPath cut;
    cut.addRect(QRectF(r.left(), r.top() + rh, r.width(), 2));
    p.setBrush(header);
    p.drawPath(head.subtracted(cut));
    p.setPen(linePen(kOutline, 1.0));
    for (int row = 1; row <= rows; ++row)
        p.drawLine(QPointF(r.left(), r.top() + row * rh), QPointF(r.right(), r.top() + row * rh));
    for (int col = 1; col < cols; ++col)
        p.drawLine(QPointF(r.left() + col * cw, r.top()), QPointF(r.left() + col * cw, r.bottom()));
    // The frame is drawn a second time because the fills, the heading and the grid lines have
    // covered the inner half of the first one.
    p.setPen(outlinePen());
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, 2, 2);
}

void cylinder(QPainter& p, const QRectF& r, const QColor& c) {
    // The height of the full ellipse seen at the top and bottom. The straight sides therefore
    // begin and end half of it inside the rectangle.
    const qreal eh = r.height() * 0.22;
    p.setPen(outlinePen());
    p.setBrush(c);
    QPainterPath body;
    body.moveTo(r.left(), r.top() + eh / 2);
    body.lineTo(r.left(), r.bottom() - eh / 2);
    // Angles count counterclockwise from three o'clock, in whole degrees: starting at 180 and
    // sweeping 180 goes from the left side through the bottom to the right side.
    body.arcTo(QRectF(r.left(), r.bottom() - eh, r.width(), eh), 180, 180);
    body.lineTo(r.right(), r.top() + eh / 2);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(Qt::NoBrush);
    for (qreal f : {0.38, 0.66}) {
        const qreal y = r.top() + (r.height() - eh) * f;
        // drawArc() takes sixteenths of a degree, unlike arcTo() above, so 180 * 16 is the same
        // lower half turn.
        p.drawArc(QRectF(r.left(), y, r.width(), eh), 180 * 16, 180 * 16);
    }
    // The lid has to come last: closing the body drew a straight line across the middle of this
    // ellipse, and the lid hides it.
    p.setBrush(c.lighter(135));
    p.drawEllipse(QRectF(r.left(), r.top(), r.width(), eh));
}

void building(QPainter& p, const QRectF& r) {
    p.setPen(outlinePen());
    // roof
    QPolygonF roof;
    // The roof stands out 2 on both sides and the base below 3, so the picture is wider than the
    // rectangle passed in: one from x = 7 to 41 covers 4 to 44.
    roof << QPointF(r.left() - 2, r.top() + r.height() * 0.32) << QPointF(r.center().x(), r.top())
         << QPointF(r.right() + 2, r.top() + r.height() * 0.32);
    p.setBrush(kRed);
    p.drawPolygon(roof);
    // walls and columns
    const QRectF wall(r.left(), r.top() + r.height() * 0.32, r.width(), r.height() * 0.56);
    p.setBrush(QColor(0xf3, 0xe6, 0xcc));
    p.drawRect(wall);
    p.setBrush(kPaper);
    const int n = 4;
    const qreal step = wall.width() / n;
    // A quarter of the wall is divided 30 : 40 : 30 into gap, column and gap, which keeps the row
    // symmetrical. A wall 34 wide has steps of 8.5 and columns of 3.4.
    for (int i = 0; i < n; ++i)
        p.drawRect(QRectF(wall.left() + i * step + step * 0.3, wall.top() + 3, step * 0.4, wall.height() - 6));
    p.setBrush(kGrey);
    // The base fills what roof and walls leave, 12 % of the height, about 4 units of 34.
    p.drawRect(QRectF(r.left() - 3, wall.bottom(), r.width() + 6, r.bottom() - wall.bottom()));
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(r.center().x(), r.top() + r.height() * 0.2), 2.5, 2.5);
}

void door(QPainter& p, const QRectF& r, const QColor& c) {
    p.setPen(outlinePen());
    p.setBrush(kPaperShade);
    p.drawRect(r);
    p.setBrush(c);
    // The leaf is inset on three sides only; its lower edge stays on the frame's, so the door
    // stands on the floor.
    p.drawRect(r.adjusted(3, 3, -3, 0));
    p.setPen(linePen(c.darker(130), 1.2));
    p.setBrush(Qt::NoBrush);
    const QRectF inner = r.adjusted(6, 6, -6, -4);
    // The upper panel ends at 42 % of the inner height and the lower one begins at 50 %, which
    // leaves a rail of 8 % between them.
    p.drawRect(QRectF(inner.left(), inner.top(), inner.width(), inner.height() * 0.42));
    p.drawRect(QRectF(inner.left(), inner.top() + inner.height() * 0.5, inner.width(), inner.height() * 0.5));
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    // The knob lies over the right edge of the panels, so it must be drawn after them.
    p.drawEllipse(QPointF(r.right() - 6.5, r.center().y() + 2), 1.8, 1.8);
}

void gear(QPainter& p, const QPointF& c, qreal r, const QColor& colour) {
    QPainterPath path;
    const int teeth = 8;
    // Sixteen steps of 22.5 degrees alternate between the full radius and 0.74 of it, making eight
    // teeth and eight gaps. A step starts at the angle where the one before ended, so the line
    // joining them is the straight flank of a tooth.
    for (int i = 0; i < teeth * 2; ++i) {
        const qreal a0 = i * M_PI / teeth, a1 = (i + 1) * M_PI / teeth;
        const qreal rad = i % 2 == 0 ? r : r * 0.74;
        const QPointF p0(c.x() + rad * qCos(a0), c.y() + rad * qSin(a0));
        const QPointF p1(c.x() + rad * qCos(a1), c.y() + rad * qSin(a1));
        if (i == 0)
            path.moveTo(p0);
        else
            path.lineTo(p0);
        path.lineTo(p1);
    }
    path.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(c, r * 0.32, r * 0.32);
    p.setPen(outlinePen(1.2));
    p.setBrush(colour);
    // The hole is taken out of the shape and not painted over, so whatever lies beneath shows
    // through: on a badge, the badge's own colour.
    p.drawPath(path.subtracted(hole));
}

void barChart(QPainter& p, const QRectF& r) {
    p.setPen(linePen(kOutline, 2.0));
    p.drawLine(QPointF(r.left(), r.top()), QPointF(r.left(), r.bottom()));
    p.drawLine(QPointF(r.left(), r.bottom()), QPointF(r.right(), r.bottom()));
    const QColor colours[] = {kBlue, kGreen, kOrange, kRed};
    const qreal heights[] = {0.45, 0.8, 0.6, 0.95};
    // A bar is 3 narrower than its share, so the rectangle must be wider than 18. A width of 36
    // gives shares of 7.5 and bars of 4.5; a width of 20 leaves bars of only 0.5.
    const qreal w = (r.width() - 6) / 4;
    p.setPen(outlinePen(1.2));
    for (int i = 0; i < 4; ++i) {
        const qreal h = (r.height() - 3) * heights[i];
        p.setBrush(colours[i]);
        p.drawRect(QRectF(r.left() + 3 + i * w + 1, r.bottom() - h, w - 3, h));
    }
}

// A check-box list on paper.
void checklist(QPainter& p, const QRectF& r, const QColor& tick) {
    paper(p, r, false);
    // Starts 2 below the folded corner that paper() draws. For a sheet 30 × 40 at y = 4 that is
    // 14.4, the step is about 8.9 and a box about 5.9 wide.
    const qreal top = r.top() + r.width() * 0.28 + 2;
    const qreal step = (r.bottom() - 3 - top) / 3;
    for (int i = 0; i < 3; ++i) {
        const qreal y = top + i * step;
        const QRectF box(r.left() + 4, y, step - 3, step - 3);
        p.setPen(outlinePen(1.2));
        p.setBrush(kPaper);
        p.drawRect(box);
        // The middle item stays unticked. The long stroke of a tick ends 1 outside its box, so it
        // is drawn after the box.
        if (i != 1) {
            p.setPen(linePen(tick, 2.0));
            p.drawLine(QPointF(box.left() + 1.5, box.center().y()), QPointF(box.center().x(), box.bottom() - 1.5));
            p.drawLine(QPointF(box.center().x(), box.bottom() - 1.5), QPointF(box.right() + 1, box.top() - 1));
        }
        p.setPen(linePen(kGrey, 1.6));
        p.drawLine(QPointF(box.right() + 4, box.center().y()), QPointF(r.right() - 5, box.center().y()));
    }
}

// The switch in badge() has no default: a sign added here without a case there appears as a bare
// disc.
enum class Badge { Plus, Minus, Check, Exclaim, Arrow, ArrowDown, Gear, Info, Question, Star, Lira, Swap };

// A round sign in a corner of a picture.
void badge(QPainter& p, const QPointF& c, qreal r, const QColor& colour, Badge kind) {
    // The white rim sets the sign apart from the picture under it and makes the disc 0.9 larger
    // than r.
    p.setPen(QPen(kPaper, 1.8));
    p.setBrush(colour);
    p.drawEllipse(c, r, r);
    // The strokes are measured in k and the pen in r, so a sign keeps its proportions at all
    // sizes: r = 9.5 gives k = 4.75 and a pen of 3.04.
    const qreal k = r * 0.5;
    QPen white = linePen(kPaper, r * 0.32);
    p.setPen(white);
    p.setBrush(Qt::NoBrush);
    switch (kind) {
        case Badge::Plus:
            p.drawLine(QPointF(c.x() - k, c.y()), QPointF(c.x() + k, c.y()));
            p.drawLine(QPointF(c.x(), c.y() - k), QPointF(c.x(), c.y() + k));
            break;
        case Badge::Minus:
            p.drawLine(QPointF(c.x() - k, c.y()), QPointF(c.x() + k, c.y()));
            break;
        case Badge::Check:
            p.drawLine(QPointF(c.x() - k, c.y()), QPointF(c.x() - k * 0.2, c.y() + k * 0.75));
            p.drawLine(QPointF(c.x() - k * 0.2, c.y() + k * 0.75), QPointF(c.x() + k, c.y() - k * 0.7));
            break;
        case Badge::Exclaim:
            p.drawLine(QPointF(c.x(), c.y() - k), QPointF(c.x(), c.y() + k * 0.25));
            // With the round cap of linePen() a point becomes a dot as wide as the stroke.
            p.drawPoint(QPointF(c.x(), c.y() + k * 0.9));
            break;
        case Badge::Arrow:
            p.drawLine(QPointF(c.x() - k, c.y()), QPointF(c.x() + k, c.y()));
            p.drawLine(QPointF(c.x() + k, c.y()), QPointF(c.x() + k * 0.2, c.y() - k * 0.7));
            p.drawLine(QPointF(c.x() + k, c.y()), QPointF(c.x() + k * 0.2, c.y() + k * 0.7));
            break;
        case Badge::ArrowDown:
            p.drawLine(QPointF(c.x(), c.y() - k), QPointF(c.x(), c.y() + k));
            p.drawLine(QPointF(c.x(), c.y() + k), QPointF(c.x() - k * 0.7, c.y() + k * 0.2));
            p.drawLine(QPointF(c.x(), c.y() + k), QPointF(c.x() + k * 0.7, c.y() + k * 0.2));
            break;
        case Badge::Gear:
            // gear() sets a pen of its own, so the teeth get a thin dark outline and the white pen
            // chosen above is not used.
            gear(p, c, r * 0.72, kPaper);
            break;
        case Badge::Info:
            p.drawLine(QPointF(c.x(), c.y() - k * 0.15), QPointF(c.x(), c.y() + k));
            p.drawPoint(QPointF(c.x(), c.y() - k * 0.8));
            break;
        case Badge::Question: {
            QPainterPath q;
            q.moveTo(c.x() - k * 0.7, c.y() - k * 0.45);
            // The first curve is the hook, from the left over the top to the right; the second
            // leads back to the middle and down to the stem. The brush is off at this point,
            // otherwise the open path would be filled.
            q.cubicTo(c.x() - k * 0.7, c.y() - k * 1.25, c.x() + k * 0.8, c.y() - k * 1.25, c.x() + k * 0.75,
                      c.y() - k * 0.45);
            q.cubicTo(c.x() + k * 0.7, c.y() + k * 0.05, c.x(), c.y() - k * 0.05, c.x(), c.y() + k * 0.35);
            p.drawPath(q);
            p.drawPoint(QPointF(c.x(), c.y() + k * 0.95));
            break;
        }
        case Badge::Star: {
            QPolygonF star;
            for (int i = 0; i < 10; ++i) {
                // Minus a quarter turn puts the first tip at the top, as y grows downwards. Even
                // points are the tips at 0.72 * r, odd ones the notches at 0.3 * r.
                const qreal a = -M_PI / 2 + i * M_PI / 5;
                const qreal rad = i % 2 == 0 ? r * 0.72 : r * 0.3;
                star << QPointF(c.x() + rad * qCos(a), c.y() + rad * qSin(a));
            }
            p.setPen(Qt::NoPen);
            p.setBrush(kPaper);
            p.drawPolygon(star);
            break;
        }
        case Badge::Lira: {
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setBold(true);
            // The pixel size counts in canvas units here, because the painter is scaled: r = 9.5
            // gives 12, which is 6 real pixels at picture size 24.
            font.setPixelSize(int(r * 1.35));
            p.setFont(font);
            p.setPen(kPaper);
            p.drawText(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Qt::AlignCenter, QStringLiteral("\u20BA"));
            break;
        }
        case Badge::Swap:
            // Two arrows share the disc, the upper one pointing right and the lower one left, so
            // the pen is thinner than for the other signs and an arrow has only the outer half of
            // its head.
            p.setPen(linePen(kPaper, r * 0.24));
            p.drawLine(QPointF(c.x() - k, c.y() - k * 0.4), QPointF(c.x() + k, c.y() - k * 0.4));
            p.drawLine(QPointF(c.x() + k, c.y() - k * 0.4), QPointF(c.x() + k * 0.4, c.y() - k * 0.95));
            p.drawLine(QPointF(c.x() + k, c.y() + k * 0.4), QPointF(c.x() - k, c.y() + k * 0.4));
            p.drawLine(QPointF(c.x() - k, c.y() + k * 0.4), QPointF(c.x() - k * 0.4, c.y() + k * 0.95));
            break;
    }
}

void cornerBadge(QPainter& p, const QColor& colour, Badge kind) {
    // This is as far into the corner as the sign can go: 37 + 9.5 and the rim's 0.9 make 47.4 of
    // the 48 units.
    badge(p, QPointF(37, 37), 9.5, colour, kind);
}

void group(QPainter& p) {
    person(p, QPointF(14, 38), 0.8, kGreen);
    person(p, QPointF(34, 38), 0.8, kOrange);
    // Drawn last and larger, so the middle figure stands in front of the other two.
    person(p, QPointF(24, 44), 1.0, kBlue);
}

void mergeArrows(QPainter& p) {
    p.setBrush(Qt::NoBrush);
    // The same lines are drawn twice, first 7.5 wide in the outline colour and then 5 wide in
    // teal, which leaves a border of 1.25 along both sides. Doing all the dark lines first keeps
    // that border from crossing the place where the branches meet.
    for (const QColor& c : {kOutline, kTeal}) {
        const bool under = c == kOutline;
        p.setPen(linePen(c, under ? 7.5 : 5));
        QPainterPath a;
        a.moveTo(8, 10);
        a.cubicTo(18, 10, 20, 24, 28, 24);
        QPainterPath b;
        b.moveTo(8, 38);
        b.cubicTo(18, 38, 20, 24, 28, 24);
        p.drawPath(a);
        p.drawPath(b);
        p.drawLine(QPointF(28, 24), QPointF(34, 24));
    }
    // The head comes after the lines and covers the round end of the shaft.
    QPolygonF head;
    head << QPointF(33, 15) << QPointF(44, 24) << QPointF(33, 33);
    p.setPen(outlinePen(1.4));
    p.setBrush(kTeal);
    p.drawPolygon(head);
}

void seal(QPainter& p, const QPointF& c, qreal r) {
    p.setPen(QPen(kPaper, 1.6));
    p.setBrush(kRed);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(kPaper, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.68, r * 0.68);
    QPolygonF ribbon1, ribbon2;
    // The ribbons begin just inside the edge of the disc and are drawn over it, so no gap shows.
    // They hang down to 1.6 * r: a seal of radius 7.5 at y = 31 reaches y = 43.
    ribbon1 << QPointF(c.x() - r * 0.5, c.y() + r * 0.8) << QPointF(c.x() - r * 0.9, c.y() + r * 1.6)
            << QPointF(c.x() - r * 0.1, c.y() + r * 1.3);
    ribbon2 << QPointF(c.x() + r * 0.5, c.y() + r * 0.8) << QPointF(c.x() + r * 0.9, c.y() + r * 1.6)
            << QPointF(c.x() + r * 0.1, c.y() + r * 1.3);
    p.setPen(Qt::NoPen);
    p.setBrush(kRed.darker(120));
    p.drawPolygon(ribbon1);
    p.drawPolygon(ribbon2);
}

using Drawing = std::function<void(QPainter&)>;

// Built at the first call and kept for the rest of the run. The keys are menu indexes; they are
// grouped by subject, not sorted, and have gaps (20, 34 and 35 have no picture). If a key were
// entered twice, the map would keep the first entry and drop the other silently.
const std::map<int, Drawing>& drawings() {
    static const std::map<int, Drawing> map = {
        // information entry
        {0,
         [](QPainter& p) {
             table(p, QRectF(5, 6, 32, 34), 4, 3, kGreen, {{0, 0}, {1, 1}, {2, 0}, {3, 2}},
                   {kLightGreen, kLightGreen, kLightGreen, kLightGreen});
             cornerBadge(p, kBlue, Badge::Arrow);
         }},
        {1, [](QPainter& p) { building(p, QRectF(7, 8, 34, 34)); }},
        {2,
         [](QPainter& p) {
             person(p, QPointF(21, 42), 1.45, kBlue);
             cornerBadge(p, kGreen, Badge::Plus);
         }},
        {3,
         [](QPainter& p) {
             book(p, QRectF(5, 8, 22, 30), kRed);
             person(p, QPointF(33, 43), 1.05, kBlue);
         }},
        {4,
         [](QPainter& p) {
             calendar(p, QRectF(6, 8, 36, 34), kRed, {{0, 1}, {1, 3}, {2, 0}});
         }},
        {5, [](QPainter& p) { clock(p, QPointF(24, 24), 19, kBlue); }},
        {32, [](QPainter& p) { door(p, QRectF(12, 5, 24, 39), kBrown); }},
        {36, [](QPainter& p) { badge(p, QPointF(24, 24), 19, kBlue, Badge::Info); }},
        // lesson work
        {6,
         [](QPainter& p) {
             book(p, QRectF(6, 6, 28, 36), kPurple);
             cornerBadge(p, kGreen, Badge::Check);
         }},
        {7,
         [](QPainter& p) {
             person(p, QPointF(19, 42), 1.35, kGreen);
             book(p, QRectF(29, 22, 15, 20), kPurple);
         }},
        {8, [](QPainter& p) { group(p); }},
        {9,
         [](QPainter& p) {
             table(p, QRectF(4, 7, 40, 34), 4, 4, kBlue, {{0, 1}, {1, 3}, {2, 0}, {3, 2}, {1, 1}},
                   {kLightGreen, QColor(0xfd, 0xe3, 0xb5), kLightBlue, QColor(0xf8, 0xcf, 0xcb), kLightBlue});
         }},
        {13,
         [](QPainter& p) {
             door(p, QRectF(8, 5, 22, 38), kBrown);
             cornerBadge(p, kGreen, Badge::Check);
         }},
        // pupil course work
        {10,
         [](QPainter& p) {
             group(p);
             // The group fills the lower part of the canvas, so its sign goes to the upper right
             // and not to the usual corner.
             badge(p, QPointF(38, 10), 8.5, kBlue, Badge::Arrow);
         }},
        {11,
         [](QPainter& p) {
             group(p);
             badge(p, QPointF(38, 10), 8.5, kGrey.darker(120), Badge::Gear);
         }},
        {12,
         [](QPainter& p) {
             calendar(p, QRectF(4, 6, 26, 26), kBlue, {{1, 1}});
             calendar(p, QRectF(14, 16, 26, 26), kOrange, {{0, 0}});
             cornerBadge(p, kRed, Badge::Exclaim);
         }},
        {14, [](QPainter& p) { mergeArrows(p); }},
        {15,
         [](QPainter& p) {
             book(p, QRectF(6, 6, 26, 34), kOrange);
             cornerBadge(p, kTeal, Badge::Swap);
         }},
        // attendance
        {16,
         [](QPainter& p) {
             checklist(p, QRectF(7, 4, 30, 40), kGreen);
             badge(p, QPointF(37, 37), 9.5, kBlue, Badge::Plus);
         }},
        {17,
         [](QPainter& p) {
             // The sheets are listed from back to front, moved 4 left and 3 down from one to the
             // next; only the front one carries the list.
             paper(p, QRectF(14, 3, 28, 36), false);
             paper(p, QRectF(10, 6, 28, 36), false);
             checklist(p, QRectF(6, 9, 28, 36), kGreen);
         }},
        {18,
         [](QPainter& p) {
             person(p, QPointF(21, 42), 1.45, kGrey);
             cornerBadge(p, kRed, Badge::Exclaim);
         }},
        {31,
         [](QPainter& p) {
             calendar(p, QRectF(5, 7, 34, 32), kTeal, {{0, 0}, {0, 1}, {1, 2}});
             cornerBadge(p, kGreen, Badge::Check);
         }},
        // data
        {19,
         [](QPainter& p) {
             cylinder(p, QRectF(8, 5, 28, 36), kBlue);
             cornerBadge(p, kGreen, Badge::ArrowDown);
         }},
        // reports
        {21,
         [](QPainter& p) {
             table(p, QRectF(4, 7, 40, 34), 4, 5, kDarkBlue, {{0, 0}, {1, 2}, {2, 4}, {3, 1}, {2, 2}},
                   {kLightBlue, kLightGreen, QColor(0xfd, 0xe3, 0xb5), kLightBlue, kLightGreen});
         }},
        {22,
         [](QPainter& p) {
             paper(p, QRectF(5, 4, 30, 40));
             person(p, QPointF(36, 45), 0.95, kBlue);
         }},
        {23,
         [](QPainter& p) {
             paper(p, QRectF(5, 4, 30, 40));
             person(p, QPointF(36, 45), 0.95, kGreen);
         }},
        {24, [](QPainter& p) { checklist(p, QRectF(8, 4, 32, 40), kBlue); }},
        {25,
         [](QPainter& p) {
             paper(p, QRectF(16, 3, 26, 36), false);
             paper(p, QRectF(6, 9, 26, 36));
         }},
        {26,
         [](QPainter& p) {
             // Without text lines, since the chart takes their place below the fold.
             paper(p, QRectF(5, 4, 32, 40), false);
             barChart(p, QRectF(11, 17, 20, 21));
             badge(p, QPointF(38, 38), 8.5, kRed, Badge::Exclaim);
         }},
        {33,
         [](QPainter& p) {
             paper(p, QRectF(5, 4, 30, 40));
             door(p, QRectF(29, 24, 15, 21), kBrown);
         }},
        {27,
         [](QPainter& p) {
             paper(p, QRectF(6, 3, 30, 40));
             seal(p, QPointF(35, 31), 7.5);
         }},
        {28,
         [](QPainter& p) {
             paper(p, QRectF(5, 4, 30, 40));
             cornerBadge(p, kGold.darker(110), Badge::Star);
         }},
        {29,
         [](QPainter& p) {
             paper(p, QRectF(5, 4, 30, 40));
             cornerBadge(p, kGold.darker(115), Badge::Lira);
         }},
        {30, [](QPainter& p) { barChart(p, QRectF(7, 6, 36, 36)); }},
    };
    return map;
}

// `size` has to be above 0, because a painter cannot start on an empty pixmap.
QPixmap render(int size, const Drawing& draw) {
    QPixmap pixmap(size, size);
    // A new pixmap has undefined contents, and the drawings leave parts of the canvas untouched.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on the drawing works in canvas units whatever the size: at 96 pixels one unit is 2
    // pixels.
    p.scale(size / kCanvas, size / kCanvas);
    draw(p);
    return pixmap;
}

void drawProgramPicture(QPainter& p) {
    // Six cells in a chequered pattern, with one colour each in the same order. At 16 pixels the
    // scale is a third, which leaves a cell about 2 × 1.5 pixels.
    calendar(p, QRectF(4, 7, 40, 37), kDarkBlue, {{0, 0}, {0, 2}, {1, 1}, {1, 3}, {2, 0}, {2, 2}},
             {kGreen, kOrange, kBlue, kRed, kTeal, kGold});
}

}  // namespace

QPixmap MenuIcons::menuPicture(int index, int size) {
    const auto it = drawings().find(index);
    // An index without a drawing gives a null pixmap, as does a size of 0 or less.
    if (it == drawings().end() || size <= 0) return {};
    return render(size, it->second);
}

bool MenuIcons::hasMenuPicture(int index) {
    return drawings().count(index) > 0;
}

QPixmap MenuIcons::helpPicture(int size) {
    return render(size, [](QPainter& p) { badge(p, QPointF(24, 24), 20, kBlue, Badge::Question); });
}

QPixmap MenuIcons::programPicture(int size) {
    return render(size, drawProgramPicture);
}

QIcon MenuIcons::programIcon() {
    QIcon icon;
    // The picture is drawn anew for each size, so the icon has crisp pixels at these sizes where
    // one scaled bitmap would blur.
    for (int size : {16, 24, 32, 48, 64, 128}) icon.addPixmap(programPicture(size));
    return icon;
}

QPixmap MenuIcons::banner(const QSize& size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The border is 1 pixel wide and centred on its path, so the half-pixel inset makes it cover
    // whole pixels and keeps it inside the pixmap.
    const QRectF band(0.5, 0.5, size.width() - 1, size.height() - 1);
    QLinearGradient gradient(band.topLeft(), band.bottomRight());
    gradient.setColorAt(0, QColor(0xee, 0xf5, 0xfd));
    gradient.setColorAt(1, QColor(0xc9, 0xde, 0xf4));
    p.setPen(QPen(QColor(0x9f, 0xbd, 0xdf), 1));
    p.setBrush(gradient);
    p.drawRoundedRect(band, 6, 6);

    // A height of 60 gives a picture of 46 pixels (46.8 cut off) and a margin of 7 above and below
    // it.
    const int iconSize = int(size.height() * 0.78);
    const int margin = (size.height() - iconSize) / 2;
    p.drawPixmap(margin + 2, margin, programPicture(iconSize));

    // The width works out so that the text ends margin + 2 before the right edge, the same
    // distance the picture keeps from the left: at height 60 the text starts at x = 64 and ends 9
    // short of the edge.
    const QRectF text(margin * 2 + iconSize + 4, 0, size.width() - iconSize - margin * 3 - 6, size.height());
    QFont title(QStringLiteral("DejaVu Sans"));
    title.setBold(true);
    // The lower limits keep both texts readable on a flat banner. At height 60 the title gets 18
    // pixels and the line below it 9; at height 30 the limits of 10 and 8 apply.
    title.setPixelSize(qMax(10, int(size.height() * 0.3)));
    title.setLetterSpacing(QFont::PercentageSpacing, 108);
    p.setFont(title);
    p.setPen(kDarkBlue);
    // The title sits on the bottom of the upper 58 % and the subtitle hangs from 60 %, so the two
    // stay close together whatever height the fonts have.
    p.drawText(QRectF(text.left(), text.top(), text.width(), text.height() * 0.58), Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("ULVENRA"));
    QFont sub(QStringLiteral("DejaVu Sans"));
    sub.setPixelSize(qMax(8, int(size.height() * 0.16)));
    p.setFont(sub);
    p.setPen(QColor(0x4a, 0x5a, 0x6e));
    p.drawText(QRectF(text.left(), text.top() + text.height() * 0.6, text.width(), text.height() * 0.4),
               Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Kurs Planlama ve Takip"));
    return pixmap;
}
