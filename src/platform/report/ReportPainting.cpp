#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include "ReportError.h"
#include "ReportExport.h"
#include "text/Fonts.h"

namespace ReportExport {

namespace {

// Fonts are set up in twips (a point is 20 twips) so that the text keeps its size on every device
// the painter is scaled to; the font and its metrics are made once per look.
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

const FontEntry& fontFor(const TextFormat& f) {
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

// Room left free inside a frame on the left and right of a text.
constexpr double kPad = 30;

Qt::Alignment qtAlign(const TextFormat& f) {
    Qt::Alignment a;
    switch (f.align) {
        case ReportStyle::Left: a = Qt::AlignLeft; break;
        case ReportStyle::Right: a = Qt::AlignRight; break;
        case ReportStyle::Center: a = Qt::AlignHCenter; break;
    }
    switch (f.valign) {
        case ReportStyle::Top: a |= Qt::AlignTop; break;
        case ReportStyle::Middle: a |= Qt::AlignVCenter; break;
        case ReportStyle::Bottom: a |= Qt::AlignBottom; break;
    }
    return a;
}

void drawText(QPainter& p, const QRectF& box, const QString& raw, const TextFormat& f) {
    if (raw.isEmpty()) return;
    QString text = raw;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    const FontEntry& fe = fontFor(f);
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
    const QRectF inner = r.adjusted(kPad, 0, -kPad, 0);
    // One line that fits: placed by hand, which is much quicker than a text layout.
    const bool oneLine = !text.contains(u'\n');
    const double width = oneLine ? fe.metrics.horizontalAdvance(text) : 0;
    if (oneLine && width <= inner.width() && fe.metrics.height() <= r.height() + 1) {
        double x = inner.left();
        if (f.align == ReportStyle::Right) x = inner.right() - width;
        else if (f.align == ReportStyle::Center) x = inner.left() + (inner.width() - width) / 2;
        double y;
        if (f.valign == ReportStyle::Middle) y = r.center().y() - fe.metrics.height() / 2 + fe.metrics.ascent();
        else if (f.valign == ReportStyle::Bottom) y = r.bottom() - fe.metrics.descent();
        else y = r.top() + fe.metrics.ascent();
        p.drawText(QPointF(x, y), text);
    } else {
        int flags = int(qtAlign(f));
        if (f.wordWrap) flags |= Qt::TextWordWrap;
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
        p.drawText(inner, flags, text);
        p.restore();
    }
    if (f.angle != 0) p.restore();
}

void drawBorders(QPainter& p, const QRectF& r, const Borders& b) {
    auto side = [&](const BorderLine& l, QPointF a, QPointF c) {
        if (!l.isOn()) return;
        QPen pen(l.color, l.width);
        pen.setCapStyle(Qt::SquareCap);
        p.setPen(pen);
        p.drawLine(a, c);
    };
    side(b.top, r.topLeft(), r.topRight());
    side(b.bottom, r.bottomLeft(), r.bottomRight());
    side(b.left, r.topLeft(), r.bottomLeft());
    side(b.right, r.topRight(), r.bottomRight());
}

QPageLayout layoutFor(const ReportPage& page) {
    const QSizeF points = page.size / 20.0;
    const bool landscape = points.width() > points.height();
    const QPageSize size(landscape ? points.transposed() : points, QPageSize::Point, QString(), QPageSize::FuzzyMatch);
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

}  // namespace

void paintPage(QPainter& p, const ReportPage& page) {
    for (const PageItem& it : page.items) {
        switch (it.kind) {
            case PageItem::Text:
                if (it.back.isValid()) p.fillRect(it.rect, it.back);
                drawText(p, it.rect, it.text, it.format);
                if (it.borders.any()) drawBorders(p, it.rect, it.borders);
                break;
            case PageItem::Line: {
                QPen pen(it.penColor, it.penWidth);
                p.setPen(pen);
                p.drawLine(it.line);
                break;
            }
            case PageItem::Rect:
                if (it.back.isValid()) p.fillRect(it.rect, it.back);
                if (it.penWidth > 0) {
                    p.setPen(QPen(it.penColor, it.penWidth));
                    p.setBrush(Qt::NoBrush);
                    p.drawRect(it.rect);
                }
                break;
            case PageItem::Picture: {
                QSizeF s = QSizeF(it.image.size()).scaled(it.rect.size(), Qt::KeepAspectRatio);
                QRectF target(it.rect.topLeft(), s);
                target.moveCenter(it.rect.center());
                p.drawImage(target, it.image);
                break;
            }
        }
    }
}

void paintPages(QPagedPaintDevice& device, const QList<ReportPage>& pages) {
    if (!pages.isEmpty()) device.setPageLayout(layoutFor(pages.first()));
    QPainter p;
    if (!p.begin(&device)) throw ReportError(ReportError::FileAccess, QStringLiteral("Yazdırma başlatılamadı."));
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (int i = 0; i < pages.size(); ++i) {
        if (i > 0) device.newPage();
        p.save();
        // The device's origin is the paper's corner (no margins of its own): twips to device points.
        p.scale(device.logicalDpiX() / 1440.0, device.logicalDpiY() / 1440.0);
        paintPage(p, pages[i]);
        p.restore();
    }
    p.end();
}

void print(QPrinter& printer, const QList<ReportPage>& pages) {
    if (!pages.isEmpty() && printer.docName().isEmpty()) printer.setDocName(pages.first().documentName);
    printer.setFullPage(true);
    paintPages(printer, pages);
}

void writePdf(const QList<ReportPage>& pages, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw ReportError(ReportError::FileAccess, QStringLiteral("Dosya yazılamadı: %1 (%2)").arg(path, file.errorString()));
    {
        QPdfWriter writer(&file);
        writer.setResolution(1200);
        writer.setCreator(QStringLiteral("Ulvenra"));
        if (!pages.isEmpty()) writer.setTitle(pages.first().documentName);
        paintPages(writer, pages);
    }
    if (!file.commit())
        throw ReportError(ReportError::FileAccess, QStringLiteral("Dosya yazılamadı: %1 (%2)").arg(path, file.errorString()));
}

}  // namespace ReportExport
