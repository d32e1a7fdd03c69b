// The pages of a report folded into the cells of a worksheet: every text takes the cell where its
// box starts and is merged over the cells its box covers, as far as that hides no other text (see
// ReportCells.h); the columns come from the left and right edges of all texts, the rows from the top
// and bottom edges of each page's texts, pages one below the other. Fonts, alignment, frames and fill colours go with
// the texts; lines, rectangles and pictures are not carried over.

#include <QRegularExpression>
#include <QSaveFile>
#include <optional>

#include "ReportCells.h"
#include "ReportError.h"
#include "ReportExport.h"
#include "XlsWriter.h"

namespace ReportExport {

using ReportCells::edges;

namespace {

// A text that is a plain number as the reports write numbers, the Turkish way: an optional minus,
// whole digits (no leading 0 but for "0" itself, or grouped by "." into thousands), an optional
// decimal comma with digits, at most 15 significant digits. "12", "-3", "2,5", "1.234,50". Such a
// cell is written as a number with a format that shows it as it was printed (grouping and decimals
// kept), so that the sheet can be summed. A school number "05", "1.GRUP", a date "12.03.2019",
// "1.5", " 4" and anything else stay text.
struct PlainNumber {
    double value = 0;
    QString format;
};

std::optional<PlainNumber> plainNumber(const QString& text) {
    static const QRegularExpression re(
        QStringLiteral("^-?(0|[1-9][0-9]*|[1-9][0-9]{0,2}(?:\\.[0-9]{3})+)(?:,([0-9]+))?$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch()) return std::nullopt;
    QString whole = m.captured(1);
    const bool grouped = whole.contains(u'.');
    whole.remove(u'.');
    const QString decimals = m.captured(2);
    QString digits = whole + decimals;
    while (digits.size() > 1 && digits.startsWith(u'0')) digits.remove(0, 1);
    if (digits.size() > 15) return std::nullopt;
    bool ok = false;
    const QString c = (text.startsWith(u'-') ? QStringLiteral("-") : QString()) + whole +
                      (decimals.isEmpty() ? QString() : u'.' + decimals);
    const double value = c.toDouble(&ok);
    // "-0" is shown as "0" by any format.
    if (!ok || (value == 0 && text.startsWith(u'-'))) return std::nullopt;
    QString format = grouped ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (!decimals.isEmpty()) format += u'.' + QString(decimals.size(), u'0');
    return PlainNumber{value, format};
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
            if (const std::optional<PlainNumber> n = plainNumber(text))
                w.setNumber(sheet, r0, cell.c0, n->value, n->format, st);
            else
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
