#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

class Report;

// Reading back the files a report writes, for tests.

// The cells of one sheet of an .xls workbook, read with the program's own reader: (row, column) -> text
// (from 0).
// An empty map and *error set when the file does not open.
QMap<QPair<int, int>, QString> xlsCells(const QString& path, int sheet = 0, QString* error = nullptr);
// The number of sheets of an .xls workbook (-1 when it does not open).
int xlsSheetCount(const QString& path);
// The merged ranges of one sheet of an .xls workbook as the program writes it (first row, first
// column, last row, last column, from 0), read from its MERGEDCELLS records; freexl does not tell them.
struct XlsRange {
    int firstRow, firstColumn, lastRow, lastColumn;
    bool contains(int row, int column) const {
        return row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
    }
};
QList<XlsRange> xlsMergedRanges(const QString& path, int sheet = 0);
// The number cells of one sheet of an .xls workbook as the program writes it (NUMBER records), with
// the code of the number format each is shown with ("General", "0", "#,##0.00", ...).
struct XlsNumber {
    double value = 0;
    QString format;
    bool operator==(const XlsNumber&) const = default;
};
QMap<QPair<int, int>, XlsNumber> xlsNumbers(const QString& path, int sheet = 0);

// The number of pages of a PDF file (counted from its page objects).
int pdfPageCount(const QString& path);
// Writes a report's pages to a PDF, checks its page count and keeps it as an artifact by that name.
void keepPdf(const Report& report, const QString& name, int pageCount);

// The plain text of an .rtf file: Unicode escapes decoded, control words and groups dropped,
// paragraphs, cells and line breaks as new lines.
QString rtfPlainText(const QString& path);
