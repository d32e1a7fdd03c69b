/*
 * Paints report pages and sends them to a printer or a PDF file. print() and writePdf() prepare
 * their device and hand it to paintPages(), which sets the paper, scales twips to device units and
 * calls paintPage() for each page. paintPage() knows nothing of the device, so any painter already
 * scaled to twips can use it. Failures to start or write are thrown as ReportError.
 */
#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include "ReportError.h"
#include "ReportExport.h"
#include "ReportText.h"

namespace ReportExport {

namespace {

void drawBorders(QPainter& p, const QRectF& r, const Borders& b) {
    auto side = [&](const BorderLine& l, QPointF a, QPointF c) {
        if (!l.isOn()) return;
        QPen pen(l.color, l.width);
        // A square cap runs half the pen width past each end, which closes the corners where two
        // sides meet.
        pen.setCapStyle(Qt::SquareCap);
        p.setPen(pen);
        p.drawLine(a, c);
    };
    side(b.top, r.topLeft(), r.topRight());
    side(b.bottom, r.bottomLeft(), r.bottomRight());
    side(b.left, r.topLeft(), r.bottomLeft());
    side(b.right, r.topRight(), r.bottomRight());
}

// Twips become points (20 to a point). The paper size is given upright and the orientation
// separately, so 16838 x 11906 twips is 841.9 x 595.3 points, passed as 595.3 x 841.9 with
// Landscape.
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
                // Fill, then text, then frame: a later step covers an earlier one, so the fill
                // must come first.
                if (it.back().isValid()) p.fillRect(it.rect, it.back());
                ReportText::draw(p, it.rect, it.text, it.format());
                if (it.borders().any()) drawBorders(p, it.rect, it.borders());
                break;
            case PageItem::Line: {
                QPen pen(it.penColor(), it.penWidth());
                p.setPen(pen);
                p.drawLine(it.line());
                break;
            }
            case PageItem::Rect:
                if (it.back().isValid()) p.fillRect(it.rect, it.back());
                // Qt draws a pen of width 0 as a hairline, so a rectangle without an outline has
                // to be skipped here.
                if (it.penWidth() > 0) {
                    p.setPen(QPen(it.penColor(), it.penWidth()));
                    p.setBrush(Qt::NoBrush);
                    p.drawRect(it.rect);
                }
                break;
            case PageItem::Picture: {
                // A 200 x 100 image in a 1000 x 1000 box becomes 1000 x 500, then moves to the
                // centre with 250 free above and below.
                QSizeF s = QSizeF(it.image().size()).scaled(it.rect.size(), Qt::KeepAspectRatio);
                QRectF target(it.rect.topLeft(), s);
                target.moveCenter(it.rect.center());
                p.drawImage(target, it.image());
                break;
            }
        }
    }
}

void paintPages(QPagedPaintDevice& device, const QList<ReportPage>& pages) {
    // The first page's size sets the paper for the whole run. It is set before the painter begins.
    if (!pages.isEmpty()) device.setPageLayout(layoutFor(pages.first()));
    QPainter p;
    if (!p.begin(&device)) throw ReportError(ReportError::FileAccess, QStringLiteral("Yazdırma başlatılamadı."));
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (int i = 0; i < pages.size(); ++i) {
        // The device starts with a page open, so a new one is asked for only from the second page
        // on.
        if (i > 0) device.newPage();
        // Saving and restoring keeps the scale from multiplying from page to page. At 1200 dpi a
        // twip is 1200 / 1440 = 0.83 device units.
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
    // Puts the origin at the paper's corner instead of the printable area's, as paintPages()
    // expects.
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
