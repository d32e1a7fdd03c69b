/*
 * Pushes the rows of a worksheet through a Sink's callbacks as lists of cell texts. Both layouts
 * end in one shared loop, which skips rows with an empty column B; they differ in the starting row
 * and in how the column count is fixed. Limits are checked before the first callback, so a sheet
 * that is too large throws with nothing handed over.
 */
#include "LayoutReader.h"

#include "workbook/Workbook.h"

namespace {
void checkSize(const Worksheet& sheet, int lastRow) {
    if (lastRow > LayoutReader::kMaxRows)
        throw WorkbookError(WorkbookError::TooLarge,
                            QStringLiteral("\"%1\" sayfası %2 satır tutuyor; en çok %3 satır aktarılabilir.")
                                .arg(sheet.name())
                                .arg(lastRow)
                                .arg(LayoutReader::kMaxRows));
}

int readRows(const Worksheet& sheet, int firstRow, int lastRow, int columns, const LayoutReader::Sink& sink) {
    int taken = 0;
    QStringList cells;
    for (int r = firstRow; r <= lastRow; ++r) {
        if (sheet.cell(r, 2).isEmpty()) continue;
        const int t = taken + 1;
        if (t % LayoutReader::kMessageLoopEvery == 0 && sink.letMessageLoopRun) sink.letMessageLoopRun();
        // The list is reused for the next row, so a sink that keeps the texts must copy them.
        cells.clear();
        for (int j = 1; j <= columns; ++j) cells.append(sheet.cell(r, j));
        if (sink.row) sink.row(t, cells);
        taken = t;
    }
    return taken;
}
}  // namespace

int LayoutReader::headingCount(const Worksheet& sheet) {
    // n + 1 is the 1-based column under test; an empty A1 gives 0.
    int n = 0;
    while (n < Workbook::Limits::columns && !sheet.cell(1, n + 1).isEmpty()) ++n;
    return n;
}

int LayoutReader::readOlder(const Worksheet& sheet, int lastRow, const Sink& sink) {
    checkSize(sheet, lastRow);
    return readRows(sheet, 2, lastRow, 5, sink);
}

int LayoutReader::readNewer(const Worksheet& sheet, int lastRow, const Sink& sink) {
    const int n = headingCount(sheet);
    if (n == 0)
        throw WorkbookError(
            WorkbookError::UnexpectedLayout,
            QStringLiteral("\"%1\" sayfasının A1 hücresi boş: başlık satırı bulunamadı.").arg(sheet.name()));
    checkSize(sheet, lastRow);
    int toTake = 0;
    // This test must match the one in readRows, or the limit would judge other rows than those
    // taken.
    for (int r = 1; r <= lastRow; ++r)
        if (!sheet.cell(r, 2).isEmpty()) ++toTake;
    // Widened before multiplying, as an int could overflow. With 40 columns, 50000 rows make
    // exactly 2000000 and pass; 50001 throw.
    if (qint64(toTake) * n > kMaxCells)
        throw WorkbookError(WorkbookError::TooLarge,
                            QStringLiteral("\"%1\" sayfasında %2 satır ve %3 sütun var; bir seferde en çok %4 hücre "
                                           "gösterilebilir.")
                                .arg(sheet.name())
                                .arg(toTake)
                                .arg(n)
                                .arg(kMaxCells));
    if (sink.begin) sink.begin(n);
    return readRows(sheet, 1, lastRow, n, sink);
}
