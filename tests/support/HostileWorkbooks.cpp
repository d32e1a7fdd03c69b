/*
 * Builds workbooks in memory, each paired with the error code its reading should end in. The .xlsx
 * entries are put together with ZipMaker around worksheetXml(); the .xls entries are record
 * streams that xlsWorkbook() prefixes with globals and wraps in a compound file. An entry holds a
 * function instead of bytes, so listing the workbooks costs little and the large buffers exist
 * only while a caller uses them. hostileWorkbooks() fills the table on its first call and hands
 * out the same list afterwards.
 */
#include "HostileWorkbooks.h"

#include "XlsMaker.h"
#include "ZipMaker.h"
#include "workbook/WorkbookError.h"

namespace {

constexpr int kMiB = 1024 * 1024;

// An .xls whose globals (`globalRecords` after its BOF) list a sheet for each offset into `body` (the
// sheets' records).
QByteArray xlsWorkbook(const QList<quint32>& offsets, const QByteArray& body, const QByteArray& globalRecords = {}) {
    // Run twice: the first pass, with base 0, only measures the globals, and the second adds that
    // length to the offsets, because the body follows the globals in the stream. With 200 bytes of
    // globals, a sheet at offset 20 of the body is listed at 220. This holds because a sheet's
    // offset takes the same room whatever its value.
    const auto globals = [&](quint32 base) {
        QByteArray g;
        XlsMaker::record(g, 0x0809, XlsMaker::bof(0x0005));
        g += globalRecords;
        for (int i = 0; i < offsets.size(); ++i)
            XlsMaker::record(g, 0x0085, XlsMaker::boundSheet(base + offsets[i], QStringLiteral("Sayfa%1").arg(i + 1)));
        XlsMaker::record(g, 0x000A, {});
        return g;
    };
    const QByteArray g = globals(0);
    return XlsMaker::compoundFile(globals(quint32(g.size())) + body);
}

QByteArray numberRecord(int row, int column, double value, quint16 xf = 0) {
    QByteArray d;
    XlsMaker::put16(d, quint32(row));
    XlsMaker::put16(d, quint32(column));
    XlsMaker::put16(d, xf);
    XlsMaker::putDouble(d, value);
    QByteArray r;
    XlsMaker::record(r, 0x0203, d);
    return r;
}

// Records no reader looks at, `bytes` of them.
QByteArray fillerRecords(qint64 bytes) {
    // With its 4-byte header one record is 8,224 bytes, and the division rounds down: 60 MiB gives
    // 7,650 records, 960 bytes short of the size asked for.
    QByteArray one;
    XlsMaker::record(one, 0x0099, QByteArray(8220, 'f'));
    return one.repeated(qsizetype(bytes / one.size()));
}

QByteArray sheetRecords(const QByteArray& inside) {
    QByteArray s;
    XlsMaker::record(s, 0x0809, XlsMaker::bof(0x0010));
    s += inside;
    XlsMaker::record(s, 0x000A, {});
    return s;
}

QByteArray oneSheetXlsx(const QByteArray& sheetData) {
    ZipMaker zip;
    zip.addWorkbookParts(1);
    zip.add(QStringLiteral("xl/worksheets/sheet1.xml"), worksheetXml(sheetData));
    return zip.bytes();
}

// Both arguments go in as they stand, so a caller can pass a strings part whose elements are never
// closed.
QByteArray withSharedStrings(const QByteArray& sheetData, const QByteArray& strings) {
    ZipMaker zip;
    zip.addWorkbookParts(1, {.sharedStrings = true});
    zip.add(QStringLiteral("xl/worksheets/sheet1.xml"), worksheetXml(sheetData));
    zip.add(QStringLiteral("xl/sharedStrings.xml"), strings);
    return zip.bytes();
}

QList<HostileWorkbook> make() {
    const QString xlsx = QStringLiteral("xlsx"), xls = QStringLiteral("xls");
    const int damaged = WorkbookError::Damaged, tooLarge = WorkbookError::TooLarge;
    return {
        // 9.6 million elements nested in one another, in 30 KB of zip
        {"deep nesting in a sheet", xlsx, [] { return oneSheetXlsx(QByteArray("<a>").repeated(9600000)); }, damaged},
        {"deep nesting in the shared strings", xlsx,
         [] { return withSharedStrings({}, "<sst><si>" + QByteArray("<r>").repeated(9600000)); }, damaged},
        // more than all the parts together may hold
        {"five parts of 30 MB", xlsx,
         [] {
             ZipMaker zip;
             zip.addWorkbookParts(5);
             // The row element is 12 bytes, so 2,621,440 of them make exactly 30 MiB. The part is
             // deflated once and added five times, which saves four compressions of the same data.
             const ZipMaker::Deflated part =
                 ZipMaker::deflate(worksheetXml(QByteArray("<row r=\"1\"/>").repeated(30 * kMiB / 12)));
             for (int i = 1; i <= 5; ++i) zip.add(QStringLiteral("xl/worksheets/sheet%1.xml").arg(i), part);
             return zip.bytes();
         },
         tooLarge},
        {"a text of 30 MB and comments of 30 MB", xlsx,
         [] {
             ZipMaker zip;
             zip.addWorkbookParts(2);
             zip.add(
                 QStringLiteral("xl/worksheets/sheet1.xml"),
                 worksheetXml("<row><c t=\"inlineStr\"><is><t>" + QByteArray(30 * kMiB, 'x') + "</t></is></c></row>"));
             // The space after each hyphen keeps "--" out of the comment, which XML forbids there.
             // Two bytes repeated 15 Mi times make the 30 MiB.
             zip.add(QStringLiteral("xl/worksheets/sheet2.xml"),
                     worksheetXml("<!--" + QByteArray("- ").repeated(15 * kMiB) + "-->"));
             return zip.bytes();
         },
         0},
        {"a text of 30 MB in CDATA", xlsx,
         [] {
             return oneSheetXlsx("<row><c t=\"inlineStr\"><is><t><![CDATA[" + QByteArray(30 * kMiB, 'x') +
                                 "]]></t></is></c></row>");
         },
         0},
        {"one shared string of 31 MB", xlsx,
         [] {
             return withSharedStrings("<row><c t=\"s\"><v>0</v></c></row>",
                                      "<sst><si><t>" + QByteArray(31 * kMiB, 'x') + "</t></si></sst>");
         },
         0},
        {"a shared string of 4 MB of escapes", xlsx,
         [] {
             // Each escape is 7 bytes and stands for the one letter "A", so the 599,186 that fit
             // into 4 MiB shrink to as many characters once decoded.
             return withSharedStrings(
                 "<row><c t=\"s\"><v>0</v></c></row>",
                 "<sst><si><t>" + QByteArray("_x0041_").repeated(4 * kMiB / 7) + "</t></si></sst>");
         },
         0},
        // four parts of 7.5 million empty elements each
        {"tens of millions of elements", xlsx,
         [] {
             ZipMaker zip;
             zip.addWorkbookParts(4);
             // Four bytes an element give 7,864,320 in a part and 31,457,280 in the four parts
             // together.
             const ZipMaker::Deflated part =
                 ZipMaker::deflate(worksheetXml(QByteArray("<a/>").repeated(30 * kMiB / 4)));
             for (int i = 1; i <= 4; ++i) zip.add(QStringLiteral("xl/worksheets/sheet%1.xml").arg(i), part);
             return zip.bytes();
         },
         tooLarge},
        {"one cell a million times", xlsx,
         [] {
             // At 22 bytes a cell this is about 23 MB, less than parts that other entries expect
             // to be read, so it is the number of cell elements that counts here, although they
             // all name A1.
             return oneSheetXlsx("<row r=\"1\">" + QByteArray("<c r=\"A1\"><v>1</v></c>").repeated(1050000) + "</row>");
         },
         tooLarge},
        // as many cells as a workbook may hold: 1,000 rows of 1,000 numbers, whole and not
        {"1,000,000 numbers", xlsx,
         [] {
             QByteArray rows;
             rows.reserve(1000 * 1000 * 20);
             for (int r = 1; r <= 1000; ++r) {
                 rows += "<row r=\"" + QByteArray::number(r) + "\">";
                 for (int c = 0; c < 1000; ++c) {
                     rows += "<c><v>";
                     // Odd columns hold whole numbers and even ones a decimal: row 2 has 2003 at c
                     // = 3 and 2.004 at c = 4. Nine significant digits are enough for the longest,
                     // 1000.998.
                     rows += c % 2 ? QByteArray::number(r * 1000 + c) : QByteArray::number(r + c / 1000.0, 'g', 9);
                     rows += "</v></c>";
                 }
                 rows += "</row>";
             }
             return oneSheetXlsx(rows);
         },
         0},
        {"1,000,000 numbers in MULRK records", xls,
         [] {
             // 3,906 rows of 256 whole numbers as RK values, 256 a record
             QByteArray cells;
             // 3,906 rows of 256 make 999,936 cells, the most full rows that stay within
             // 1,000,000.
             for (int r = 0; r < 3906; ++r) {
                 QByteArray d;
                 XlsMaker::put16(d, quint32(r));
                 XlsMaker::put16(d, 0);
                 for (int c = 0; c < 256; ++c) {
                     XlsMaker::put16(d, 0);
                     // In an RK value bit 1 marks a whole number kept in the upper 30 bits. Row 1,
                     // column 2 holds 258, stored as 258 * 4 + 2 = 1034; the largest, 999,935,
                     // fits easily.
                     XlsMaker::put32(d, (quint32(r * 256 + c) << 2) | 2);
                 }
                 // A MULRK record ends with the index of its last column, which must agree with
                 // the first column and the number of cells between them.
                 XlsMaker::put16(d, 255);
                 XlsMaker::record(cells, 0x00BD, d);
             }
             return xlsWorkbook({0}, sheetRecords(cells));
         },
         0},
        {"1,000,000 fractions in NUMBER records", xls,
         [] {
             // 1,000 rows of 1,000 numbers with decimals, each a record of its own
             QByteArray cells;
             cells.reserve(1000 * 1000 * 22);
             // The added 0.0625 keeps every value fractional: a whole one would need c / 1000.0 to
             // be 0.9375, and no whole c gives that.
             for (int r = 0; r < 1000; ++r)
                 for (int c = 0; c < 1000; ++c) cells += numberRecord(r, c, r + c / 1000.0 + 0.0625);
             return xlsWorkbook({0}, sheetRecords(cells));
         },
         0},
        {"65,536 styles on an 8,202-char format", xls,
         [] { return xlsManyStyles(QStringLiteral("#,##0.") + QString(8196, u'0'), 65536); }, 0},
        // a thousand sheets that all begin at one sheet of 60 MB
        {"1000 sheets on one .xls sheet of 60 MB", xls,
         [] {
             // All thousand entries carry offset 0, so reading the sheet anew for each of them
             // would go through some 60 GB.
             return xlsWorkbook(QList<quint32>(1000, 0),
                                sheetRecords(numberRecord(0, 0, 1) + fillerRecords(60 * kMiB)));
         },
         0},
        // a thousand sheets, each beginning inside the one before and ending after it
        {"1000 .xls sheets nested in one another", xls,
         [] {
             QByteArray bofs, eofs;
             QList<quint32> offsets;
             // All the BOFs come before the shared cell and filler, and all the EOFs after them.
             // Sheet 0 therefore closes at the last EOF and sheet 999 at the first, and each sheet
             // encloses the same 60 MB.
             for (int i = 0; i < 1000; ++i) {
                 offsets << quint32(bofs.size());
                 XlsMaker::record(bofs, 0x0809, XlsMaker::bof(0x0010));
                 XlsMaker::record(eofs, 0x000A, {});
             }
             return xlsWorkbook(offsets, bofs + numberRecord(0, 0, 1) + fillerRecords(60 * kMiB) + eofs);
         },
         0},
        {"1000 sheets on one .xlsx part of 30 MB", xlsx,
         [] {
             ZipMaker zip;
             zip.addWorkbookParts(1000, {.sheetParts = 1});
             zip.add(QStringLiteral("xl/worksheets/sheet1.xml"),
                     worksheetXml("<row r=\"1\"><c><v>1</v></c></row><!--" + QByteArray(30 * kMiB, 'c') + "-->"));
             return zip.bytes();
         },
         0},
    };
}

}  // namespace

QByteArray xlsManyStyles(const QString& formatCode, int styles) {
    QByteArray globals, format, xf;
    XlsMaker::put16(format, 164);  // the first id of a workbook's own formats
    XlsMaker::put16(format, quint32(formatCode.size()));
    format += char(1);  // two bytes a character
    for (const QChar c : formatCode) XlsMaker::put16(format, c.unicode());
    // The 8,202-character code needs 5 + 16,404 bytes at two bytes a character, more than the
    // 8,224 a record may hold, but 5 + 8,202 at one. The first four bytes, id and length, stay
    // valid because the length counts characters. A code this long must be Latin-1, or toLatin1()
    // loses characters.
    if (format.size() > 8224) {
        format = format.left(4);
        format += char(0);  // one byte a character, so that a longer code fits the record
        format += formatCode.toLatin1();
    }
    XlsMaker::record(globals, 0x041E, format);
    XlsMaker::put16(xf, 0);    // font
    XlsMaker::put16(xf, 164);  // format
    // Fills the XF record up to its 20 bytes, with the remaining attributes zero.
    xf += QByteArray(16, '\0');
    QByteArray xfs;
    XlsMaker::record(xfs, 0x00E0, xf);
    globals += xfs.repeated(styles);
    QByteArray cells;
    // With 65,536 styles the cells use 65535 down to 65530, the top of what the 16-bit index can
    // hold. With fewer than six styles, qMax keeps the index from going below 0.
    for (int i = 0; i < 6; ++i) cells += numberRecord(i, 0, 43831.5 + i, quint16(qMax(0, styles - 1 - i)));
    return xlsWorkbook({0}, sheetRecords(cells), globals);
}

// The rows are neither escaped nor checked, which lets the nesting entry pass elements that are
// never closed.
QByteArray worksheetXml(const QByteArray& sheetData) {
    return "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" + sheetData +
           "</sheetData></worksheet>";
}

const QList<HostileWorkbook>& hostileWorkbooks() {
    static const QList<HostileWorkbook> list = make();
    return list;
}
