// The pages of a report folded into the cells of a worksheet: every text takes the cell where its
// box starts and is merged over the cells its box covers, as far as that hides no other text (see
// ReportCells.h); the columns come from the left and right edges of all texts, the rows from the top
// and bottom edges of each page's texts, pages one below the other. Fonts, alignment, frames and fill colours go with
// the texts; lines, rectangles and pictures are not carried over.

#include <QSaveFile>

#include "ReportCells.h"
#include "ReportError.h"
#include "ReportExport.h"
#include "XlsWriter.h"

namespace ReportExport {

using ReportCells::edges;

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
        QList<const PageItem*> texts;
        for (const PageItem& it : p.items)
            if (it.kind == PageItem::Text) texts.append(&it);
        for (const ReportCells::Cell& cell : ReportCells::place(texts, rows, cols)) {
            const PageItem& look = cell.look();
            const int st = w.addStyle(
                XlsWriter::CellStyle{look.format(), cell.items.first()->back(), cell.items.first()->borders()});
            const int r0 = rowBase + cell.r0, r1 = rowBase + cell.r1 - 1, c1 = cell.c1 - 1;
            if (r1 > r0 || c1 > cell.c0) {
                for (int r = r0; r <= r1; ++r)
                    for (int c = cell.c0; c <= c1; ++c) w.setCell(sheet, r, c, QString(), st);
                w.merge(sheet, r0, cell.c0, r1, c1);
            }
            QString text = cell.text();
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            w.setCell(sheet, r0, cell.c0, text, st);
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
