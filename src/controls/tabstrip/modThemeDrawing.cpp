#include "modThemeDrawing.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QWidget>

namespace modThemeDrawing {

namespace {

// The classic Windows values of the system colours, for those the palette has no role for.
constexpr QRgb kSystemDefaults[] = {
    qRgb(200, 200, 200),  // 0 scroll bar
    qRgb(0, 0, 0),        // 1 desktop
    qRgb(153, 180, 209),  // 2 active caption
    qRgb(191, 205, 219),  // 3 inactive caption
    qRgb(240, 240, 240),  // 4 menu
    qRgb(255, 255, 255),  // 5 window
    qRgb(100, 100, 100),  // 6 window frame
    qRgb(0, 0, 0),        // 7 menu text
    qRgb(0, 0, 0),        // 8 window text
    qRgb(0, 0, 0),        // 9 caption text
    qRgb(180, 180, 180),  // 10 active border
    qRgb(244, 247, 252),  // 11 inactive border
    qRgb(171, 171, 171),  // 12 application workspace
    qRgb(0, 120, 215),    // 13 highlight
    qRgb(255, 255, 255),  // 14 highlight text
    qRgb(240, 240, 240),  // 15 button face
    qRgb(160, 160, 160),  // 16 button shadow
    qRgb(109, 109, 109),  // 17 grey text
    qRgb(0, 0, 0),        // 18 button text
    qRgb(0, 0, 0),        // 19 inactive caption text
    qRgb(255, 255, 255),  // 20 button highlight
    qRgb(105, 105, 105),  // 21 3D dark shadow
    qRgb(227, 227, 227),  // 22 3D light
    qRgb(0, 0, 0),        // 23 tool-tip text
    qRgb(255, 255, 225),  // 24 tool-tip back
    qRgb(0, 0, 0),        // 25 (unused)
    qRgb(0, 102, 204),    // 26 hot-tracked item
    qRgb(185, 209, 234),  // 27 active caption gradient
    qRgb(215, 228, 242),  // 28 inactive caption gradient
    qRgb(0, 120, 215),    // 29 menu highlight
    qRgb(240, 240, 240),  // 30 menu bar
};

}  // namespace

bool IsPreVista() {
    return false;
}

QWidget* WindowUnderCursor(QPoint* pos) {
    const QPoint global = QCursor::pos();
    QWidget* w = QApplication::widgetAt(global);
    if (pos) *pos = w ? w->mapFromGlobal(global) : global;
    return w;
}

QColor ThemeColor(Quenvar::OleColor colour, const QPalette& palette) {
    if (!(colour & 0x80000000u))
        return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
    const quint32 index = colour & 0x7FFFFFFFu;
    switch (index) {
        case 5:
            return palette.color(QPalette::Active, QPalette::Base);
        case 8:
            return palette.color(QPalette::Active, QPalette::WindowText);
        case 13:
            return palette.color(QPalette::Active, QPalette::Highlight);
        case 14:
            return palette.color(QPalette::Active, QPalette::HighlightedText);
        case 15:
            return palette.color(QPalette::Active, QPalette::Button);
        case 16:
            return palette.color(QPalette::Active, QPalette::Dark);
        case 17:
            return palette.color(QPalette::Disabled, QPalette::WindowText);
        case 18:
            return palette.color(QPalette::Active, QPalette::ButtonText);
        case 20:
            return palette.color(QPalette::Active, QPalette::Light);
        case 21:
            return palette.color(QPalette::Active, QPalette::Shadow);
        case 22:
            return palette.color(QPalette::Active, QPalette::Midlight);
        case 23:
            return palette.color(QPalette::Active, QPalette::ToolTipText);
        case 24:
            return palette.color(QPalette::Active, QPalette::ToolTipBase);
        default:
            break;
    }
    if (index < sizeof(kSystemDefaults) / sizeof(kSystemDefaults[0])) return QColor(kSystemDefaults[index]);
    return QColor();
}

QString ElideAtWord(const QFont& font, const QString& text, int width) {
    const QFontMetrics fm(font);
    if (fm.horizontalAdvance(text) <= width) return text;
    const QString dots = QStringLiteral("...");
    for (qsizetype cut = text.lastIndexOf(u' '); cut > 0; cut = text.lastIndexOf(u' ', cut - 1)) {
        const QString candidate = text.left(cut).trimmed() + dots;
        if (!text.left(cut).trimmed().isEmpty() && fm.horizontalAdvance(candidate) <= width) return candidate;
    }
    // Not even the first word fits: cut inside it.
    for (qsizetype n = text.size() - 1; n > 0; --n) {
        const QString candidate = text.left(n) + dots;
        if (fm.horizontalAdvance(candidate) <= width) return candidate;
    }
    return dots;
}

int MeasureText(const QFont& font, const QString& text, int flags, const QRect& bounds, int* height) {
    const QFontMetrics fm(font);
    int w = 0, h = fm.height();
    if (flags & WordBreak) {
        const QRect r = fm.boundingRect(QRect(0, 0, qMax(1, bounds.width()), 1 << 20),
                                        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        w = text.isEmpty() ? 0 : r.width();
        h = r.height();
    } else {
        w = fm.horizontalAdvance(text);
        if ((flags & WordEllipsis) && w > bounds.width())
            w = fm.horizontalAdvance(ElideAtWord(font, text, bounds.width()));
    }
    if (height) *height = h;
    return w;
}

void DrawThemedText(QPainter& painter, const QString& text, const QColor& colour, int flags, const QRect& rect) {
    if (!colour.isValid() || rect.width() <= 0 || rect.height() <= 0) return;
    painter.save();
    painter.setPen(colour);
    // Accented capitals (Ö, Ü, İ, Ğ) of some fonts rise above the ascent, that is above the
    // rectangle's top: the clip leaves room for them, so that they are drawn whole.
    const QFontMetrics fm = painter.fontMetrics();
    const int rise = qMax(0, -fm.boundingRect(text).top() - fm.ascent());
    painter.setClipRect(rect.adjusted(0, -rise, 0, 0), Qt::IntersectClip);
    if (flags & RtlReading) painter.setLayoutDirection(Qt::RightToLeft);
    int align = Qt::AlignTop | Qt::AlignAbsolute;
    if (flags & Center)
        align |= Qt::AlignHCenter;
    else if (flags & Right)
        align |= Qt::AlignRight;
    else
        align |= Qt::AlignLeft;
    QString shown = text;
    if (flags & WordBreak) {
        align |= Qt::TextWordWrap;
    } else {
        align |= Qt::TextSingleLine;
        if (flags & WordEllipsis) shown = ElideAtWord(painter.font(), text, rect.width());
    }
    painter.drawText(rect, align, shown);
    painter.restore();
}

void DrawFramePart(QPainter& painter, const QRect& rect, const QPalette& palette) {
    // An etched edge: a sunken outer ring and a raised inner ring.
    if (rect.width() < 2 || rect.height() < 2) return;
    const QColor shadow = ThemeColor(0x80000010u, palette);
    const QColor light = ThemeColor(0x80000014u, palette);
    const int l = rect.left(), t = rect.top(), r = rect.left() + rect.width() - 1, b = rect.top() + rect.height() - 1;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(shadow);
    painter.drawLine(l, t, r - 1, t);
    painter.drawLine(l, t, l, b - 1);
    painter.drawLine(r - 1, t + 1, r - 1, b - 1);
    painter.drawLine(l + 1, b - 1, r - 1, b - 1);
    painter.setPen(light);
    painter.drawLine(l + 1, t + 1, r - 2, t + 1);
    painter.drawLine(l + 1, t + 1, l + 1, b - 2);
    painter.drawLine(r, t, r, b);
    painter.drawLine(l, b, r, b);
    painter.restore();
}

}  // namespace modThemeDrawing
