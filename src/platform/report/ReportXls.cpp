// The pages of a report folded into the cells of a worksheet: every text takes the cell where its
// box starts and is merged over the cells its box covers; the columns come from the left and right
// edges of all texts, the rows from the top and bottom edges of each page's texts, pages one below
// the other. Fonts, alignment, frames and fill colours go with the texts; lines, rectangles and
// pictures are not carried over.

#include <QHash>
#include <QSaveFile>
#include <algorithm>

#include "ReportError.h"
#include "ReportExport.h"
#include "XlsWriter.h"

namespace ReportExport {

namespace {

// Sorted edges with those closer than `tolerance` joined into one.
QList<double> edges(QList<double> values, double tolerance) {
    std::sort(values.begin(), values.end());
    QList<double> out;
    for (double v : values)
        if (out.isEmpty() || v - out.last() > tolerance) out.append(v);
    return out;
}

int nearest(const QList<double>& e, double v) {
    const auto it = std::lower_bound(e.begin(), e.end(), v);
    int i = int(it - e.begin());
    if (i >= e.size()) return int(e.size()) - 1;
    if (i > 0 && v - e[i - 1] < e[i] - v) --i;
    return i;
}

}  // namespace

QByteArray xlsBytes(const QList<ReportPage>& pages) {
    XlsWriter w;
    const QString sheetName =
        pages.isEmpty() || pages.first().documentName.trimmed().isEmpty() ? QStringLiteral("Rapor")
                                                                          : pages.first().documentName.trimmed();
    // Columns shared by all pages; coarser when there would be more than a sheet takes.
    QList<double> xs;
    for (const ReportPage& p : pages)
        for (const PageItem& it : p.items)
            if (it.kind == PageItem::Text) xs << it.rect.left() << it.rect.right();
    QList<double> cols;
    for (double tol = 45;; tol *= 2) {
        cols = edges(xs, tol);
        if (cols.size() <= XlsWriter::kMaxColumns + 1) break;
    }
    int sheet = w.addSheet(sheetName);
    for (int c = 0; c + 1 < cols.size(); ++c) w.setColumnWidth(sheet, c, cols[c + 1] - cols[c]);

    int rowBase = 0, sheets = 1;
    for (const ReportPage& p : pages) {
        QList<double> ys;
        for (const PageItem& it : p.items)
            if (it.kind == PageItem::Text) ys << it.rect.top() << it.rect.bottom();
        if (ys.isEmpty()) continue;
        const QList<double> rows = edges(ys, 30);
        if (rowBase + rows.size() > XlsWriter::kMaxRows) {
            sheet = w.addSheet(sheetName.left(25) + QStringLiteral(" (%1)").arg(++sheets));
            for (int c = 0; c + 1 < cols.size(); ++c) w.setColumnWidth(sheet, c, cols[c + 1] - cols[c]);
            rowBase = 0;
        }
        for (int r = 0; r + 1 < rows.size(); ++r) w.setRowHeight(sheet, rowBase + r, rows[r + 1] - rows[r]);
        // Cells taken by a merged range, so that a later text does not merge over them again.
        QHash<qint64, bool> covered;
        auto key = [](int r, int c) { return (qint64(r) << 16) | c; };
        for (const PageItem& it : p.items) {
            if (it.kind != PageItem::Text) continue;
            const int r0 = rowBase + nearest(rows, it.rect.top());
            const int r1 = qMax(r0, rowBase + nearest(rows, it.rect.bottom()) - 1);
            const int c0 = nearest(cols, it.rect.left());
            const int c1 = qMax(c0, nearest(cols, it.rect.right()) - 1);
            XlsWriter::CellStyle style{it.format, it.back, it.borders};
            QString text = it.text;
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            if (covered.contains(key(r0, c0)) || w.hasCell(sheet, r0, c0)) {
                // Two texts in one cell: the later one is added on a line of its own.
                if (!text.isEmpty()) w.setCell(sheet, r0, c0, text, w.addStyle(style));
                continue;
            }
            const int st = w.addStyle(style);
            bool free = true;
            for (int r = r0; r <= r1 && free; ++r)
                for (int c = c0; c <= c1 && free; ++c)
                    if (covered.contains(key(r, c)) || w.hasCell(sheet, r, c)) free = false;
            if (free && (r1 > r0 || c1 > c0)) {
                for (int r = r0; r <= r1; ++r)
                    for (int c = c0; c <= c1; ++c) {
                        covered.insert(key(r, c), true);
                        w.setCell(sheet, r, c, QString(), st);
                    }
                w.merge(sheet, r0, c0, r1, c1);
            }
            w.setCell(sheet, r0, c0, text, st);
        }
        rowBase += int(rows.size()) - 1;
    }
    return w.file();
}

void writeXls(const QList<ReportPage>& pages, const QString& path) {
    const QByteArray bytes = xlsBytes(pages);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw ReportError(ReportError::FileAccess, QStringLiteral("Dosya yazılamadı: %1 (%2)").arg(path, file.errorString()));
}

}  // namespace ReportExport
