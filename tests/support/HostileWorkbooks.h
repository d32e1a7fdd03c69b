#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

// Workbooks made to stall or swamp a reader, each within every bound that is checked before reading
// (the file's size), at or just past the bounds of Workbook::Limits. The test reads each and expects
// its outcome within a bound of memory; bench_hostile times each against unpacking the same bytes.
struct HostileWorkbook {
    QString name;
    QString suffix;  // "xlsx" or "xls"
    std::function<QByteArray()> make;
    int code = 0;  // the WorkbookError it ends in, 0 when it is read
};

const QList<HostileWorkbook>& hostileWorkbooks();

// The sheet part of an .xlsx around the rows given.
QByteArray worksheetXml(const QByteArray& sheetData);

// An .xls of one number format and `styles` cell styles (XF records) that use it, with six numbers
// (43831.5 to 43836.5 in A1:A6) in the last of them.
QByteArray xlsManyStyles(const QString& formatCode, int styles);
