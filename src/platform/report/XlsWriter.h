#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QMap>
#include <QString>

#include "ReportStyle.h"

// Writes an Excel 97-2003 workbook (.xls: BIFF8 records in a compound file) of text and number cells
// with fonts, alignment, frames, fill colours, number formats, column widths, row heights and merged
// ranges.
class XlsWriter {
public:
    // The look of a cell: font and placing of the text, fill colour (invalid: none) and frame.
    struct CellStyle {
        TextFormat format;
        QColor back;
        Borders borders;
        bool operator==(const CellStyle&) const = default;
    };

    static constexpr int kMaxRows = 65536;
    static constexpr int kMaxColumns = 256;

    // A new sheet; names are cut to 31 characters. Gives the sheet's index.
    int addSheet(const QString& name);
    // A style for cells; an equal style gives the same index.
    int addStyle(const CellStyle& style);

    void setColumnWidth(int sheet, int column, double twips);
    void setRowHeight(int sheet, int row, double twips);
    // A cell: text (may be empty, for a framed or filled empty cell) and a style from addStyle.
    void setCell(int sheet, int row, int column, const QString& text, int style);
    // A number cell shown with a number format code ("0", "#,##0.00": "." the decimal sign and ","
    // the thousands sign, as the spreadsheet shows them in its user's own way).
    void setNumber(int sheet, int row, int column, double value, const QString& format, int style);
    bool hasCell(int sheet, int row, int column) const;
    void merge(int sheet, int firstRow, int firstColumn, int lastRow, int lastColumn);

    QByteArray workbook() const;  // the BIFF8 workbook stream
    QByteArray file() const;      // the whole .xls file

private:
    struct Cell {
        QString text;
        int style = 0;
        int format = -1;  // a number cell: its index in formats_
        double value = 0;
    };
    struct Range {
        int r1, c1, r2, c2;
    };
    struct Sheet {
        QString name;
        QMap<int, QMap<int, Cell>> rows;  // row -> column -> cell
        QMap<int, double> columnWidths;
        QMap<int, double> rowHeights;
        QList<Range> merges;
    };
    QList<Sheet> sheets_;
    QList<CellStyle> styles_;
    QList<QString> formats_;
};
