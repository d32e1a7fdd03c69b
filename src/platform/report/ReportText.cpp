#include "ReportText.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include "text/Fonts.h"

namespace ReportText {

namespace {

struct FontEntry {
    QFont font;
    QFontMetricsF metrics;
};

// The cache lives while the application does: a font must not outlive it.
QHash<QString, FontEntry*> g_fontCache;

void clearFontCache() {
    qDeleteAll(g_fontCache);
    g_fontCache.clear();
}

const FontEntry& entry(const TextFormat& f) {
    QHash<QString, FontEntry*>& cache = g_fontCache;
    const QString key = f.family + u'|' + QString::number(f.size) + u'|' + QChar(u'0' + f.bold) +
                        QChar(u'0' + f.italic) + QChar(u'0' + f.underline);
    auto it = cache.constFind(key);
    if (it != cache.constEnd()) return **it;
    QFont font(Fonts::family(f.family));
    font.setPixelSize(qMax(1, qRound(f.size * 20)));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setKerning(false);
    auto* e = new FontEntry{font, QFontMetricsF(font)};
    if (cache.isEmpty()) qAddPostRoutine(clearFontCache);
    cache.insert(key, e);
    return *e;
}

// The text with its line breaks as the layout takes them.
QString forLayout(const QString& raw) {
    QString text = raw;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(u'\n', QChar::LineSeparator);
    return text;
}

Qt::Alignment horizontal(const TextFormat& f) {
    switch (f.align) {
        case ReportStyle::Right:
            return Qt::AlignRight;
        case ReportStyle::Center:
            return Qt::AlignHCenter;
        case ReportStyle::Left:
            break;
    }
    return Qt::AlignLeft;
}

// Lays the text out in lines of the given width, one below the other from y 0; gives their height.
double layOut(QTextLayout& layout, const QString& text, const TextFormat& f, double width) {
    layout.setText(forLayout(text));
    layout.setFont(font(f));
    QTextOption option(horizontal(f));
    option.setWrapMode(f.wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    // Lines follow one another by the font's line height (the height a one-line text is given).
    const double step = metrics(f).height();
    double y = 0;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(qMax(1.0, width));
        // An unbroken line wider than the box keeps its left end in view whatever the alignment.
        if (!f.wordWrap && line.naturalTextWidth() > width) line.setLineWidth(line.naturalTextWidth());
        line.setPosition(QPointF(0, y));
        y += step;
    }
    layout.endLayout();
    return y;
}

// The room at the sides of a box: kSideRoom, less where a word would otherwise have to break.
double sideRoom(const QString& text, const TextFormat& f, double boxWidth) {
    const QFontMetricsF& m = metrics(f);
    double widest = 0;
    static const QRegularExpression space(QStringLiteral("\\s+"));
    for (const QString& word : text.split(space, Qt::SkipEmptyParts)) widest = qMax(widest, m.horizontalAdvance(word));
    if (widest <= boxWidth - 2 * kSideRoom) return kSideRoom;
    return qBound(0.0, (boxWidth - widest) / 2, kSideRoom);
}

// How far below a line's top its letters reach: the ascent and, below the baseline, the lowest ink.
double inkFoot(const QString& line, const QFontMetricsF& m) {
    return m.ascent() + qMax(0.0, m.tightBoundingRect(line).bottom());
}

// A line's text as laid out, without its line break.
QString lineText(const QTextLayout& layout, const QTextLine& line) {
    QString part = layout.text().mid(line.textStart(), line.textLength());
    part.remove(QChar::LineSeparator);
    return part;
}

}  // namespace

const QFont& font(const TextFormat& format) {
    return entry(format).font;
}
const QFontMetricsF& metrics(const TextFormat& format) {
    return entry(format).metrics;
}

QStringList lines(const QString& text, const TextFormat& format, double boxWidth) {
    QStringList out;
    if (text.isEmpty()) return out;
    QTextLayout layout;
    layOut(layout, text, format, boxWidth - 2 * sideRoom(text, format, boxWidth));
    for (int i = 0; i < layout.lineCount(); ++i) out.append(lineText(layout, layout.lineAt(i)));
    return out;
}

Fit fit(const QString& text, const TextFormat& format, const QSizeF& box) {
    Fit out;
    out.room = (format.angle / 900) % 2 != 0 ? box.width() : box.height();
    if (text.isEmpty()) return out;
    const QSizeF s = (format.angle / 900) % 2 != 0 ? box.transposed() : box;
    const QFontMetricsF& m = metrics(format);
    if (!text.contains(u'\n') && !text.contains(u'\r') && m.horizontalAdvance(text) <= s.width() - 2 * kSideRoom) {
        out.height = m.height();
        out.ink = inkFoot(text, m);
        return out;
    }
    const double width = qMax(1.0, s.width() - 2 * sideRoom(text, format, s.width()));
    QTextLayout layout;
    out.height = layOut(layout, text, format, width);
    const int last = layout.lineCount() - 1;
    if (last >= 0) out.ink = layout.lineAt(last).y() + inkFoot(lineText(layout, layout.lineAt(last)), m);
    const QString laid = layout.text();
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, laid);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        if (line.naturalTextWidth() > width + 0.5) out.tooWide = true;
        const int start = line.textStart();
        if (i == 0 || laid.at(start - 1) == QChar::LineSeparator) continue;
        breaks.setPosition(start);
        if (!breaks.isAtBoundary()) out.wordBroken = true;
    }
    return out;
}

double fittedSize(const QString& text, const TextFormat& format, const QSizeF& box, double floorPoints) {
    TextFormat f = format;
    for (double size = format.size; size > floorPoints; size -= 0.5) {
        f.size = size;
        if (fit(text, f, box).whole()) return size;
    }
    return qMin(format.size, floorPoints);
}

double height(const QString& text, const TextFormat& format, double boxWidth) {
    if (text.isEmpty()) return 0;
    const QFontMetricsF& m = metrics(format);
    // One line that fits needs no layout.
    if (!text.contains(u'\n') && !text.contains(u'\r') && m.horizontalAdvance(text) <= boxWidth - 2 * kSideRoom)
        return m.height();
    QTextLayout layout;
    return layOut(layout, text, format, boxWidth - 2 * sideRoom(text, format, boxWidth));
}

void draw(QPainter& p, const QRectF& box, const QString& text, const TextFormat& f) {
    if (text.isEmpty()) return;
    const FontEntry& fe = entry(f);
    p.setFont(fe.font);
    p.setPen(f.foreColor.isValid() ? f.foreColor : QColor(Qt::black));
    QRectF r = box;
    if (f.angle != 0) {
        p.save();
        p.translate(box.center());
        p.rotate(-f.angle / 10.0);
        const bool quarter = (f.angle / 900) % 2 != 0;
        const QSizeF s = quarter ? box.size().transposed() : box.size();
        r = QRectF(-s.width() / 2, -s.height() / 2, s.width(), s.height());
    }
    const QRectF inner = r.adjusted(kSideRoom, 0, -kSideRoom, 0);
    // One line that fits: placed by hand, which is much quicker than a text layout.
    const bool oneLine = !text.contains(u'\n') && !text.contains(u'\r');
    const double width = oneLine ? fe.metrics.horizontalAdvance(text) : 0;
    if (oneLine && width <= inner.width() && fe.metrics.height() <= r.height() + 1) {
        double x = inner.left();
        if (f.align == ReportStyle::Right)
            x = inner.right() - width;
        else if (f.align == ReportStyle::Center)
            x = inner.left() + (inner.width() - width) / 2;
        double y;
        if (f.valign == ReportStyle::Middle)
            y = r.center().y() - fe.metrics.height() / 2 + fe.metrics.ascent();
        else if (f.valign == ReportStyle::Bottom)
            y = r.bottom() - fe.metrics.descent();
        else
            y = r.top() + fe.metrics.ascent();
        p.drawText(QPointF(x, y), text);
    } else {
        const double room = sideRoom(text, f, r.width());
        const QRectF lines = r.adjusted(room, 0, -room, 0);
        QTextLayout layout;
        const double h = layOut(layout, text, f, lines.width());
        double y = r.top();
        // Lines that do not all fit start at the top: only the bottom is cut.
        if (h < r.height()) {
            if (f.valign == ReportStyle::Middle)
                y = r.center().y() - h / 2;
            else if (f.valign == ReportStyle::Bottom)
                y = r.bottom() - h;
        }
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
        // Whole lines only: the first always, then those whose letters end inside the box.
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            if (i > 0 && y + line.y() + inkFoot(lineText(layout, line), fe.metrics) > r.bottom() + 1) break;
            line.draw(&p, QPointF(lines.left(), y));
        }
        p.restore();
    }
    if (f.angle != 0) p.restore();
}

}  // namespace ReportText
