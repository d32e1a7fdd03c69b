/*
 * Drives the workbook reader with .xlsx and .xls files and checks the cell texts, sheet lists,
 * error codes, memory use and bytes read that come out. Where a test has a partner whose name ends
 * in _data, Qt Test calls that first to fill a table and then runs the test once per row, fetching
 * the columns by name and type. Input is either a fixture file or bytes built in memory by
 * ZipMaker or XlsMaker, which go through a temporary folder into Workbook. A few tests skip the
 * file and call CellText, XlsReader or XmlScanner directly. Refusals are expected as
 * WorkbookError, so those tests fail when nothing is thrown.
 */
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "HostileWorkbooks.h"
#include "ProcessMemory.h"
#include "TestSupport.h"
#include "XlsMaker.h"
#include "ZipMaker.h"
#include "ZipWords.h"
#include "workbook/CellText.h"
#include "workbook/Workbook.h"
#include "workbook/XlsReader.h"
#include "workbook/XlsxReader.h"
#include "workbook/XmlScanner.h"

namespace {

// Gives back the path only after the local QFile has been destroyed, so the bytes are flushed and
// the file closed before a reader opens it. WriteOnly empties an existing file, which lets a
// caller use one name twice. A failed or short write ends the whole run through qFatal, since
// later results would mean nothing.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qFatal("cannot write %s", qPrintable(path));
    return path;
}

}  // namespace

// Workbooks are read by content, their cells come out as the texts the import works with, and a
// damaged or hostile file ends in a clear error within bounds of memory and of what is read.
class TestWorkbook : public QObject {
    Q_OBJECT

    static QString fixture(const QString& name) { return fixturePath(QStringLiteral("workbook/") + name); }

private slots:
    // Without the fixtures every test would end in an exception: say where they were looked for instead.
    void initTestCase() {
        // One file stands for the whole folder. When this check fails, Qt Test runs none of the
        // test functions, so the path looked for is the one message left to read.
        const QString probe = fixturePath(QStringLiteral("workbook/yeni.xlsx"));
        QVERIFY2(QFileInfo::exists(probe), qPrintable(QStringLiteral("fixtures not found: ") + probe));
    }
    // Rows and columns count from 1. The first block is expected of both formats, which holds the
    // .xls and the .xlsx reader to the same texts; the rows after the loop are asked of the .xlsx
    // alone. An address with an empty expected text must read as empty and raise no error.
    void cellTexts_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("expected");
        for (const char* file : {"bicimler.xlsx", "bicimler.xls"}) {
            const auto add = [&](int r, int c, const QString& text) {
                QTest::addRow("%s %d,%d", file, r, c) << QString::fromLatin1(file) << r << c << text;
            };
            add(1, 1, "1234");
            add(1, 2, "3,5");
            add(1, 3, "-0,25");
            add(1, 4, "1E+20");
            add(1, 5, "0,3");
            add(1, 6, "01.01.2020");
            add(2, 1, "01.01.2020 12:00:00");
            add(2, 2, "2,5");  // a number format with quoted text is no date
            add(2, 3, "18:00:00");
            add(3, 1, "Zengin metin");
            add(3, 6, "12345678901234");
            add(3, 4, "");
            add(9, 9, "");
        }
        // The file name is fixed in this second lambda, and its row names begin differently, so
        // they cannot be confused with those of the loop above.
        const auto add = [&](int r, int c, const QString& text) {
            QTest::addRow("xlsx only %d,%d", r, c) << QStringLiteral("bicimler.xlsx") << r << c << text;
        };
        add(2, 4, "DOĞRU");
        add(2, 5, "#N/A");
        add(2, 6, "1234x");
        add(3, 2, "Satır bir\r");  // rich text runs joined, phonetic run left out, _x000D_ decoded
        add(3, 3, "04.03.2021");
        add(3, 5, u"İİş"_qs);
    }
    void cellTexts() {
        QFETCH(QString, file);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, expected);
        Workbook book;
        book.open(fixture(file));
        QCOMPARE(book.worksheet(QStringLiteral("Biçimler")).cell(row, column), expected);
    }

    // "_xHHHH_" (four hex digits) stands for a character XML cannot hold, in every kind of text cell.
    void textEscapes_data() {
        // The written column holds raw bytes rather than a QString, because some cases are not
        // valid UTF-8 and must reach the reader unchanged.
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("expected");
        // In the fourth case _x005F_ becomes an underscore and decoding goes on behind it: the
        // remaining x0041_ has lost its leading underscore, so the result is _x0041_ and not A. In
        // the byte order mark case the mark at the very start is dropped, while the one after
        // 70,000 letters is text and stays.
        const QList<std::tuple<const char*, QByteArray, QString>> cases = {
            {"line end", "a_x000D_b", "a\rb"},
            {"small hex letters", "_x00e7_", u"ç"_qs},
            {"two in a row", "_x0041__x0042_", "AB"},
            {"a decoded underscore starts none", "_x005F_x0041_", "_x0041_"},
            {"no hex digit", "_x00G1_", "_x00G1_"},
            {"a sign is no digit", "_x+041_", "_x+041_"},
            {"cut short", "ab_x004", "ab_x004"},
            {"a million", QByteArray("_x0041_").repeated(1000000), QString(1000000, u'A')},
            // texts longer than a piece the scanner hands out, characters of two to four bytes cut
            // between pieces
            {"Turkish letters", QByteArray("ĞÜŞİÖÇ ığüşöç ").repeated(20000), u"ĞÜŞİÖÇ ığüşöç "_qs.repeated(20000)},
            {"four-byte characters", QByteArray("a\xF0\x9F\x98\x80").repeated(50000),
             (u"a"_qs + QString::fromUtf8("\xF0\x9F\x98\x80")).repeated(50000)},
            {"byte order marks",
             "\xEF\xBB\xBF"
             "a" +
                 QByteArray(70000, 'b') +
                 "\xEF\xBB\xBF"
                 "c",
             "a" + QString(70000, u'b') + QChar(0xFEFF) + "c"},
            {"bytes of no character",
             "a\xFF\xC4"
             "b\xC4",
             QString::fromUtf8("a\xFF\xC4"
                               "b\xC4")},
        };
        // Each of the three cell types is crossed with each of the 12 cases, which gives 36 rows.
        // A text reaches the cell by a different way for each type, so a decoding step left out of
        // one of them shows up under that type's name.
        for (const char* type : {"s", "inlineStr", "str"})
            for (const auto& [name, written, expected] : cases)
                QTest::addRow("%s, %s", type, name) << QByteArray(type) << written << expected;
    }
    void textEscapes() {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, written);
        QFETCH(QString, expected);
        ZipMaker zip;
        // The shared string part is added for every type, but just the cells of type s refer to
        // it, through the index 0 in their value. The other two types carry the text inside the
        // sheet itself.
        zip.addWorkbookParts(1, {.sharedStrings = true});
        QByteArray cell = "<c r=\"A1\" t=\"" + type + "\">";
        if (type == "s")
            cell += "<v>0</v>";
        else if (type == "inlineStr")
            cell += "<is><t>" + written + "</t></is>";
        else
            cell += "<v>" + written + "</v>";
        zip.add(QStringLiteral("xl/worksheets/sheet1.xml"), worksheetXml("<row r=\"1\">" + cell + "</c></row>"));
        zip.add(QStringLiteral("xl/sharedStrings.xml"), "<sst><si><t>" + written + "</t></si></sst>");
        QTemporaryDir dir;
        Workbook book;
        book.open(writeFile(dir, QStringLiteral("kacis.xlsx"), zip.bytes()));
        const QString text = book.worksheet(QStringLiteral("Sayfa1")).cell(1, 1);
        // The sizes are compared first: for texts of up to a million characters, two differing
        // numbers say more than the cut output of two long strings.
        QCOMPARE(text.size(), expected.size());
        QCOMPARE(text, expected);
    }

    // Cells written without an address take their place from what comes before them, so the
    // expected positions check the reader's own counting, across gaps as well as from one cell to
    // the next.
    void cellsWithoutAddresses() {
        Workbook book;
        book.open(fixture("bicimler.xlsx"));
        const Worksheet& sheet = book.worksheet(QStringLiteral("adressiz"));  // letter case does not count
        QCOMPARE(sheet.cell(1, 1), QStringLiteral("1"));
        QCOMPARE(sheet.cell(1, 2), QStringLiteral("2"));
        QCOMPARE(sheet.cell(2, 1), QStringLiteral("a"));
        QCOMPARE(sheet.cell(2, 4), QStringLiteral("4"));
        QCOMPARE(sheet.cell(2, 5), QStringLiteral("5"));
        QCOMPARE(sheet.cell(7, 2), QStringLiteral("son"));
        QCOMPARE(sheet.lastUsedRow(), 7);  // the empty row 9 does not count
        // The six cells checked above account for the whole count, so nothing was also stored in a
        // place where no check looks.
        QCOMPARE(sheet.nonEmptyCount(), 6);
    }

    // A number cell of an .xlsx reads as it always has, whatever way its value is written.
    void xlsxNumberTexts_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("expected");
        // Texts that read as a number are written anew, with a comma and at most 15 significant
        // digits: 1234567890123456 has 16 and becomes 1,23456789012346E+15. Texts that do not give
        // a finite double stay as they were written: 1e400 is past the range of a double, 1,5 has
        // a comma where the file format wants a point, and abc is no number at all.
        const QList<std::pair<const char*, const char*>> rows = {
            {"-12", "-12"},
            {"007", "7"},
            {"-0", "0"},
            {"1.0", "1"},
            {"-0.5", "-0,5"},
            {"0.30000000000000004", "0,3"},
            {"2.5e-3", "0,0025"},
            {"1e05", "100000"},
            {"1E+20", "1E+20"},
            {"123456789012345", "123456789012345"},
            {"1234567890123456", "1,23456789012346E+15"},
            {"1e-320", "9,99988867182683E-321"},
            {" 5 ", "5"},
            {"+5", "5"},
            {".5", "0,5"},
            {"5.", "5"},
            {"1e400", "1e400"},
            {"1,5", "1,5"},
            {"abc", "abc"},
        };
        for (const auto& [value, expected] : rows) QTest::newRow(value) << QByteArray(value) << QString(expected);
    }
    void xlsxNumberTexts() {
        QFETCH(QByteArray, value);
        QFETCH(QString, expected);
        ZipMaker zip;
        // The cell below carries no type attribute, which makes it a number cell, and it sits at
        // B1 so that the check reads row 1, column 2.
        zip.addWorkbookParts(1);
        zip.add(QStringLiteral("xl/worksheets/sheet1.xml"),
                worksheetXml("<row r=\"1\"><c r=\"B1\"><v>" + value + "</v></c></row>"));
        QTemporaryDir dir;
        Workbook book;
        book.open(writeFile(dir, QStringLiteral("sayi.xlsx"), zip.bytes()));
        QCOMPARE(book.worksheet(QStringLiteral("Sayfa1")).cell(1, 2), expected);
    }

    // A million numbers are held as numbers, not as a million texts: what reading them takes stays near
    // the 20 bytes a cell needs.
    void numbersHeldAsNumbers_data() {
        QTest::addColumn<QString>("name");
        // The value is the full name of an entry in hostileWorkbooks(), compared character by
        // character. Renaming the entry there without changing it here fails the test at the
        // lookup.
        QTest::newRow("xlsx") << "1,000,000 numbers";
        QTest::newRow("xls") << "1,000,000 numbers in MULRK records";
    }
    void numbersHeldAsNumbers() {
        QFETCH(QString, name);
        // The iterators come from separate calls and the one found is used further down, so
        // hostileWorkbooks() has to hand out a reference to one lasting list. A list returned by
        // value would leave them pointing into different, already destroyed copies.
        const auto hostile = std::find_if(hostileWorkbooks().begin(), hostileWorkbooks().end(),
                                          [&](const HostileWorkbook& h) { return h.name == name; });
        QVERIFY(hostile != hostileWorkbooks().end());
        QTemporaryDir dir;
        // The generated bytes are a temporary that ends with this statement, so the test does not
        // hold a second copy of the file while the reader is being measured.
        const QString path = writeFile(dir, QStringLiteral("sayilar.") + hostile->suffix, hostile->make());
        // The order matters: the peak is reset first, then the present size is taken as the base,
        // and only then is the file opened. Without the reset, the peak of an earlier test could
        // be larger than this one and would be counted as growth.
        resetPeakMemory();
        const qint64 before = statusKiB("VmRSS:");
        Workbook book;
        book.open(path);
        const Worksheet& sheet = book.worksheet(QStringLiteral("Sayfa1"));
        QVERIFY(sheet.nonEmptyCount() > 999000);
        // VmHWM is the highest resident size Linux has recorded, VmRSS the size at the moment.
        // Taking the peak also catches memory that was needed during reading and given back before
        // this line.
        const qint64 grown = statusKiB("VmHWM:") - before;
        qInfo("%lld KiB more at the peak", grown);
        // A million cells at 20 bytes come to about 19,500 KiB, so the bound of 40,960 KiB leaves
        // roughly as much again for buffers and growing arrays, but not for a million separate
        // strings. A sanitizer adds memory of its own, so the bound is not applied under it.
        QVERIFY2(kSanitized || grown < 40 * 1024, qPrintable(QString::number(grown)));
        // Two cells in different rows and columns are read back, so a saving in memory that mixed
        // up or shifted the values would not pass.
        QCOMPARE(sheet.cell(1, 1), hostile->suffix == u"xls" ? QStringLiteral("0") : QStringLiteral("1"));
        QCOMPARE(sheet.cell(2, 2), hostile->suffix == u"xls" ? QStringLiteral("257") : QStringLiteral("2001"));
    }

    void numbersAndDates_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("date");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole") << 42.0 << false << "42";
        QTest::newRow("negative whole") << -7.0 << false << "-7";
        QTest::newRow("fraction") << 0.125 << false << "0,125";
        // Two thirds has no exact decimal form; rounding to 15 significant digits gives fifteen
        // decimals ending in 7.
        QTest::newRow("15 digits") << 2.0 / 3.0 << false << "0,666666666666667";
        QTest::newRow("small") << 1.5e-7 << false << "1,5E-07";
        QTest::newRow("huge whole") << 1e16 << false << "1E+16";
        // The 1900 date system counts a 29 February 1900 that did not exist, as serial 60. Serial
        // 59 is therefore 28 February and 61 is 1 March, and real dates on the two sides of the
        // gap need offsets that differ by one day.
        QTest::newRow("1900 leap bug before") << 59.0 << true << "28.02.1900";
        QTest::newRow("1900 leap bug after") << 61.0 << true << "01.03.1900";
        // Serial 43831 is 01.01.2020, and the fraction ends 0.0000001 of a day, about 0.009
        // seconds, before midnight. Rounding to whole seconds has to carry into the date; the time
        // is then midnight and is left out of the text.
        QTest::newRow("time rounds to next day") << 43831.9999999 << true << "02.01.2020";
        // A serial that stands for no date is shown as the plain number rather than raising an
        // error or giving a made-up date.
        QTest::newRow("out of range") << -1.0 << true << "-1";
    }
    void numbersAndDates() {
        QFETCH(double, value);
        QFETCH(bool, date);
        QFETCH(QString, expected);
        // The date column picks the function under test; both take the bare double, so no workbook
        // is involved here.
        QCOMPARE(date ? CellText::dateSerial(value, false) : CellText::number(value), expected);
    }

    // An .xls tells from each number format once how its numbers show, however many cell styles use
    // it: a long format under thousands of styles was looked through once per style.
    void formatWorkedOutOnce_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("expected");  // A1 and A6
        // The stored values are the same in each row: 43831.5 in A1 and 43836.5 in A6, which as
        // dates are noon on 1 January 2020 and noon five days later. The format code decides just
        // between number, date, date with time, and time. The number of decimals in the code has
        // no effect on the text.
        QTest::newRow("number") << "#,##0.00" << QStringList{"43831,5", "43836,5"};
        QTest::newRow("date") << "dd.mm.yyyy" << QStringList{"01.01.2020", "06.01.2020"};
        QTest::newRow("date and time") << "dd.mm.yyyy hh:mm"
                                       << QStringList{"01.01.2020 12:00:00", "06.01.2020 12:00:00"};
        // A time format drops the day part, so two values five days apart give the same text.
        QTest::newRow("time") << "hh:mm:ss" << QStringList{"12:00:00", "12:00:00"};
        // The code is 6 characters of prefix and 8,196 zeros, 8,202 in all. It is long enough for
        // repeated work per style to tell, yet the cell still reads as 43831,5.
        QTest::newRow("8,202 characters")
            << QStringLiteral("#,##0.") + QString(8196, u'0') << QStringList{"43831,5", "43836,5"};
    }
    void formatWorkedOutOnce() {
        QFETCH(QString, code);
        QFETCH(QStringList, expected);
        XlsReader reader(xlsManyStyles(code, 4096));
        // Asked before any sheet is read, so the one format must have been worked out when the
        // constructor returned. The count stays at 1 although 4,096 was passed to the builder.
        QCOMPARE(reader.formatsWorkedOut(), 1);
        Worksheet sheet;
        reader.readSheet(0, sheet, {1000, 1000});
        QCOMPARE(QStringList({sheet.cell(1, 1), sheet.cell(6, 1)}), expected);
    }

    // An .xls whose workbook stream does not lie in one run of sectors reads as one whose stream does.
    void streamInPieces() {
        // The untouched file serves as the pattern: the second one is made from it by moving
        // sectors, so any difference in what is read comes from the order of the sectors alone.
        const QByteArray whole = xlsManyStyles(QStringLiteral("0.00"), 200);
        // Reads four bytes, lowest first, as the compound file format stores its numbers. The step
        // through quint8 is needed because char may be signed: a byte such as 0xFE would otherwise
        // widen to a negative value and set the higher bits.
        const auto u32 = [](const QByteArray& b, qsizetype at) {
            return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16 |
                   quint32(quint8(b[at + 3])) << 24;
        };
        // The counterpart of u32: writes the lowest byte first, so what is put at an offset reads
        // back as the same number.
        const auto put32 = [](QByteArray& b, qsizetype at, quint32 v) {
            for (int i = 0; i < 4; ++i) b[at + i] = char(v >> (8 * i));
        };
        // the last two sectors of the stream (the sheet's cells) change places in the file and in the chain
        QByteArray pieces = whole;
        // The header field at 0x30 holds the number of the first directory sector. With the stream
        // starting at sector 0 and the directory right behind it, that number is also the count of
        // stream sectors.
        const quint32 dataSectors = u32(whole, 0x30);  // the directory follows the stream
        const quint32 a = dataSectors - 2, b = dataSectors - 1;
        // The header fills the first 512 bytes and sector numbers start behind it, hence the one
        // added: sector 0 is at byte 512, sector 3 at byte 2048.
        const auto at = [](quint32 sector) { return qsizetype(sector + 1) * 512; };
        // Both replacements take their bytes from the untouched copy. Reading from pieces would
        // make the second one copy back what the first had just written. Equal lengths keep every
        // later offset where it was.
        pieces.replace(at(a), 512, whole.mid(at(b), 512));
        pieces.replace(at(b), 512, whole.mid(at(a), 512));
        // The field at 0x4C names the first sector of the allocation table, in which the entry of
        // a sector, 4 bytes long, gives the next sector of its chain. One table sector covers 512
        // / 4 = 128 entries, so the stream has to stay short enough for the three entries changed
        // here to lie in it.
        const qsizetype fat = at(u32(whole, 0x4C));
        // With 20 stream sectors, a is 18 and b is 19, and the chain 17, 18, 19, end becomes 17,
        // 19, 18, end. As the contents changed places too, following the chain gives the old
        // bytes, while reading the sectors in file order does not. The last value marks the end of
        // a chain.
        put32(pieces, fat + 4 * (a - 1), b);
        put32(pieces, fat + 4 * b, a);
        put32(pieces, fat + 4 * a, 0xFFFFFFFE);
        QTemporaryDir dir;
        QStringList texts;
        for (const QByteArray& bytes : {whole, pieces}) {
            Workbook book;
            book.open(writeFile(dir, QStringLiteral("parcali.xls"), bytes));
            const Worksheet& sheet = book.worksheet(QStringLiteral("Sayfa1"));
            // The first call fills %1 and %2 together, so a percent sign inside a cell's text
            // could not be taken for a place to fill; the count follows as %3.
            texts << QStringLiteral("%1 %2 %3").arg(sheet.cell(1, 1), sheet.cell(6, 1)).arg(sheet.nonEmptyCount());
        }
        // Both entries are compared with a fixed text as well as, in effect, with each other, so
        // two files that were misread in the same way would still fail.
        QCOMPARE(texts, QStringList(2, QStringLiteral("43831,5 43836,5 6")));
    }

    void dateFormatCodes() {
        QVERIFY(CellText::isDateFormatCode(QStringLiteral("dd/mm/yyyy")));
        // The bracketed prefix names a locale, the backslashes escape blanks and the last section
        // is for texts; none of these may hide the day, month and year letters between them.
        QVERIFY(CellText::isDateFormatCode(QStringLiteral("[$-41F]d\\ mmmm\\ yyyy;@")));
        QVERIFY(CellText::isDateFormatCode(QStringLiteral("[h]:mm")));
        QVERIFY(!CellText::isDateFormatCode(QStringLiteral("General")));
        QVERIFY(!CellText::isDateFormatCode(QStringLiteral("#,##0.00 \"TL\"")));
        // Letters in a colour name or in quoted text are no date parts: the d of Red must not
        // count as a day. In [h] above, on the other hand, the brackets hold a real time part, so
        // bracketed text cannot simply be thrown away.
        QVERIFY(!CellText::isDateFormatCode(QStringLiteral("[Red]0.00")));
        QCOMPARE(CellText::isoDate(QStringLiteral("2021-03-04")), QStringLiteral("04.03.2021"));
        QCOMPARE(CellText::isoDate(QStringLiteral("2021-03-04 10:20:30")), QStringLiteral("04.03.2021 10:20:30"));
        // A text that is not an ISO date comes back unchanged, so the caller needs no test of its
        // own beforehand.
        QCOMPARE(CellText::isoDate(QStringLiteral("yarın")), QStringLiteral("yarın"));
    }

    // The sheets in order with their type and count; both formats alike.
    void sheetList_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("xlsx") << "yeni.xlsx";
        QTest::newRow("xlsx inline strings") << "yeni_satirici.xlsx";
        QTest::newRow("xls") << "yeni.xls";
    }
    void sheetList() {
        QFETCH(QString, file);
        Workbook book;
        book.open(fixture(file));
        // The empty sheet is listed too, with a count of 0, so positions in this list match the
        // order of the sheets in the file.
        const QList<Workbook::SheetInfo> sheets = book.sheets();
        QStringList names;
        QList<qint64> counts;
        for (const auto& s : sheets) {
            names << s.name;
            counts << s.nonEmptyCells;
            QCOMPARE(s.type, int(Worksheet::Normal));
        }
        QCOMPARE(names,
                 (QStringList{u"Öğrenci Tercihleri"_qs, u"Boş Sayfa"_qs, u"B1 Boş"_qs, u"Boşluklu"_qs, u"A1 Boş"_qs}));
        QCOMPARE(counts, (QList<qint64>{60, 0, 24, 12, 5}));
        const Worksheet& sheet = book.worksheet(u"Öğrenci Tercihleri"_qs);
        QCOMPARE(sheet.lastUsedRow(), 8);
        QCOMPARE(sheet.cell(2, 1), QStringLiteral("101"));
        QCOMPARE(sheet.cell(2, 6), QStringLiteral("5321234567"));
        QCOMPARE(sheet.cell(1, 13), u"Coğrafya"_qs);
        QCOMPARE(sheet.cell(4, 2), QString());
        QCOMPARE(sheet.cell(7, 5), u" 12. Sınıf / B Şubesi"_qs);  // blanks kept
    }

    void sheetTypes() {
        Workbook book;
        book.open(fixture("sayfalar.xlsx"));
        QList<std::pair<QString, int>> found;
        // Name and type are gathered as pairs, so one comparison covers the order, the names and
        // the types together.
        for (const auto& s : book.sheets()) found.append({s.name, s.type});
        QCOMPARE(found, (QList<std::pair<QString, int>>{{"Dolu", Worksheet::Normal},
                                                        {u"Boş"_qs, Worksheet::Normal},
                                                        {"Makro", Worksheet::Macro},
                                                        {"Grafik", Worksheet::Chart},
                                                        {"Son", Worksheet::Normal}}));
        QCOMPARE(book.worksheet("Son").lastUsedRow(), 2);
        // The macro sheet can be asked for like an ordinary one and simply shows no cells; the
        // chart sheet below is refused.
        QCOMPARE(book.worksheet("Makro").nonEmptyCount(), 0);
        // a chart sheet is no worksheet
        try {
            book.worksheet("Grafik");
            QFAIL("a chart sheet was taken as a worksheet");
        } catch (const WorkbookError& e) {
            QCOMPARE(e.code(), int(WorkbookError::NoSuchSheet));
        }
    }

    void missingSheetAndEmptySheet() {
        Workbook book;
        book.open(fixture("yeni.xlsx"));
        // QFAIL records a failure and returns from the test, so it is reached only if the call
        // before it did not throw. The handler names WorkbookError, and any other exception type
        // passes it by and fails the test.
        try {
            book.worksheet("Yok");
            QFAIL("no error");
        } catch (const WorkbookError& e) {
            QCOMPARE(e.code(), int(WorkbookError::NoSuchSheet));
            QVERIFY(e.text().contains("\"Yok\""));
        }
        try {
            // This sheet exists, so the name is found; the error must be EmptySheet and not
            // NoSuchSheet, which lets a caller tell a wrong name from a sheet without data.
            book.worksheet(u"Boş Sayfa"_qs).lastUsedRow();
            QFAIL("no error");
        } catch (const WorkbookError& e) {
            QCOMPARE(e.code(), int(WorkbookError::EmptySheet));
        }
    }

    // The format comes from the content: an .xlsx saved under .xls and the other way round.
    void formatByContent() {
        QTemporaryDir dir;
        const QString a = dir.filePath("gercekte_xlsx.xls");
        const QString b = dir.filePath("gercekte_xls.xlsx");
        QVERIFY(QFile::copy(fixture("eski.xlsx"), a));
        QVERIFY(QFile::copy(fixture("eski.xls"), b));
        // The same cell is expected from both files, so reading each one takes the right reader
        // whatever its suffix says.
        for (const QString& path : {a, b}) {
            Workbook book;
            book.open(path);
            QCOMPARE(book.worksheet("Sayfa1").cell(2, 4), QStringLiteral("Matematik-1 (İleri)"));
        }
        QCOMPARE(Workbook::detect(a), Workbook::Format::Xlsx);
        QCOMPARE(Workbook::detect(b), Workbook::Format::Xls);
    }

    void hostileFiles_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("code");
        QTest::newRow("text file") << "metin.xlsx" << int(WorkbookError::NotAWorkbook);
        QTest::newRow("missing file") << "yok.xlsx" << int(WorkbookError::CannotOpen);
        // An empty name makes the fixture path end at the folder itself, so this row tries to open
        // a directory.
        QTest::newRow("folder") << "" << int(WorkbookError::CannotOpen);
        QTest::newRow("truncated xlsx") << "kesik.xlsx" << int(WorkbookError::Damaged);
        QTest::newRow("truncated xls") << "kesik.xls" << int(WorkbookError::Damaged);
        QTest::newRow("garbage xls") << "bozuk.xls" << int(WorkbookError::Damaged);
        QTest::newRow("other zip") << "baska_zip.xlsx" << int(WorkbookError::Damaged);
        QTest::newRow("sheet part missing") << "sayfa_yok.xlsx" << int(WorkbookError::Damaged);
        QTest::newRow("shared string missing") << "metin_yok.xlsx" << int(WorkbookError::Damaged);
        QTest::newRow("external entity") << "dis_varlik.xlsx" << int(WorkbookError::Damaged);
        QTest::newRow("entity expansion") << "kahkaha.xlsx" << int(WorkbookError::Damaged);
        QTest::newRow("zip bomb") << "bomba.xlsx" << int(WorkbookError::TooLarge);
        // Here the sizes recorded in the archive are not the real ones, so the bound has to hold
        // for the bytes that are actually unpacked and not just for those announced.
        QTest::newRow("zip bomb, sizes lie") << "bomba_yalanci.xlsx" << int(WorkbookError::TooLarge);
        QTest::newRow("row past the last") << "uzak_satir.xlsx" << int(WorkbookError::TooLarge);
        QTest::newRow("a million rows") << "milyon_satir.xlsx" << int(WorkbookError::TooLarge);
        QTest::newRow("xls declaring full sheets") << "boyut.xls" << int(WorkbookError::TooLarge);
    }
    void hostileFiles() {
        QFETCH(QString, file);
        QFETCH(int, code);
        Workbook book;
        // The sheets are asked for inside the same block, because some faults may show only when a
        // sheet's part is read and not yet on opening. Either call may throw, as long as the code
        // is the expected one.
        try {
            book.open(fixture(file));
            book.sheets();
            QFAIL("the file was read");
        } catch (const WorkbookError& e) {
            QCOMPARE(e.code(), code);
            QVERIFY(!e.text().isEmpty());
            QVERIFY2(!e.text().contains("root:"), "an external entity was resolved");
            // the error box gives the cause's sentence once, then the details
            const QString sentence = AppError::causeText(e.cause());
            // The sentence is looked for without its last character, so it is also found where
            // other punctuation follows it. Causes without a sentence are passed over first, since
            // contains() is true for an empty text and the check would fail for each of them.
            if (!sentence.isEmpty()) QVERIFY2(!e.text().contains(sentence.chopped(1)), qPrintable(e.describe()));
        }
    }

    // Why the zip library failed, in Turkish only: the Turkish sentence says it all, and the library's
    // English words never reach the user.
    void zipReasons_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("not a zip") << ZIP_ER_NOZIP << "dosya bir zip arşivi değil";
        QTest::newRow("inconsistent") << ZIP_ER_INCONS << "zip arşivinin içindekiler birbirini tutmuyor";
        QTest::newRow("zlib") << ZIP_ER_ZLIB << "sıkıştırılmış veri bozuk";
        QTest::newRow("compressed data") << ZIP_ER_COMPRESSED_DATA << "sıkıştırılmış veri bozuk";
        QTest::newRow("crc") << ZIP_ER_CRC << "veri bozulmuş, denetim toplamı (CRC) tutmuyor";
        QTest::newRow("early end") << ZIP_ER_EOF << "dosya beklenenden önce bitiyor";
        QTest::newRow("multi-disk") << ZIP_ER_MULTIDISK << "birden çok parçaya bölünmüş zip arşivleri okunamıyor";
        QTest::newRow("compression") << ZIP_ER_COMPNOTSUPP << "sıkıştırma yöntemi desteklenmiyor";
        QTest::newRow("encryption") << ZIP_ER_ENCRNOTSUPP << "şifreleme yöntemi desteklenmiyor";
        QTest::newRow("no password") << ZIP_ER_NOPASSWD << "bölüm parola ile korunuyor";
        QTest::newRow("wrong password") << ZIP_ER_WRONGPASSWD << "bölüm parola ile korunuyor";
        QTest::newRow("memory") << ZIP_ER_MEMORY << "bellek yetmedi";
        QTest::newRow("read") << ZIP_ER_READ << "okuma hatası";
        QTest::newRow("seek") << ZIP_ER_SEEK << "okuma hatası";
        // From here on the codes share one general sentence, including the code for no error and
        // the number 1000, so an unforeseen code still gives a readable reason and not an empty
        // one. Further up, related codes share a sentence as well, such as the two for passwords.
        QTest::newRow("internal") << ZIP_ER_INTERNAL << "zip arşivi okunamadı";
        QTest::newRow("invalid argument") << ZIP_ER_INVAL << "zip arşivi okunamadı";
        QTest::newRow("no error") << ZIP_ER_OK << "zip arşivi okunamadı";
        QTest::newRow("a code to come") << 1000 << "zip arşivi okunamadı";
    }
    void zipReasons() {
        QFETCH(int, code);
        QFETCH(QString, expected);
        QCOMPARE(XlsxReader::zipReason(code), expected);
    }

    // Zips the library refuses, each with its reason in Turkish and none of the library's words.
    void zipFailuresInTurkish_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // The bytes start with the signature of a zip entry but have no directory at the end, so
        // the file looks like a zip at first sight and fails when the library looks for its
        // contents.
        QTest::newRow("not a zip") << QByteArray("PK\x03\x04") + QByteArray(2000, '\x11')
                                   << XlsxReader::zipReason(ZIP_ER_NOZIP);
        {
            // a part's name in its local header differs from the directory's
            ZipMaker zip;
            zip.addWorkbookParts(1);
            zip.add(QStringLiteral("xl/worksheets/sheet1.xml"), worksheetXml("<row><c><v>1</v></c></row>"));
            QByteArray bytes = zip.bytes();
            // A local header has 30 fixed bytes before the name, so byte 30 is the first letter of
            // the first entry's name. Flipping the bit 0x20 changes the case of an ASCII letter;
            // the directory at the end of the file keeps the old spelling, and the two no longer
            // agree.
            bytes[30] = char(bytes[30] ^ 0x20);
            QTest::newRow("inconsistent") << bytes << XlsxReader::zipReason(ZIP_ER_INCONS);
        }
        // Builds a workbook whose one sheet part is changed by the caller after it was compressed.
        // The rest of the archive stays in order, so the failure comes from that part alone.
        const auto sheet = [](const std::function<void(ZipMaker::Deflated&)>& spoil) {
            ZipMaker zip;
            zip.addWorkbookParts(1);
            ZipMaker::Deflated part = ZipMaker::deflate(worksheetXml("<row><c><v>1</v></c></row>"));
            spoil(part);
            zip.add(QStringLiteral("xl/worksheets/sheet1.xml"), part);
            return zip.bytes();
        };
        // One bit of the stored checksum is flipped while the data stays good: the part unpacks to
        // the end, and only the final comparison can tell.
        QTest::newRow("CRC") << sheet([](ZipMaker::Deflated& d) { d.crc ^= 1; }) << XlsxReader::zipReason(ZIP_ER_CRC);
        // A byte of ones at the start of deflated data announces a block type that is reserved, so
        // unpacking stops at the first block, before any checksum is compared.
        QTest::newRow("deflated data") << sheet([](ZipMaker::Deflated& d) { d.data.fill('\xFF'); })
                                       << XlsxReader::zipReason(ZIP_ER_ZLIB);
    }
    void zipFailuresInTurkish() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = writeFile(dir, QStringLiteral("bozuk.xlsx"), bytes);
        try {
            Workbook book;
            book.open(path);
            book.sheets();
            QFAIL("the file was read");
        } catch (const WorkbookError& e) {
            QCOMPARE(e.code(), int(WorkbookError::Damaged));
            // The reason must stand in the message in brackets, exactly as zipReason gives it. The
            // check after it goes over the full description, details included, for words of the
            // library.
            QVERIFY2(e.text().contains(QStringLiteral("(") + reason + QStringLiteral(")")), qPrintable(e.text()));
            QVERIFY2(zipLibraryReasonIn(e.describe()).isEmpty(), qPrintable(e.describe()));
        }
    }

    // Sheets that begin at one place, or inside one another, are read once: what is read stays within
    // the file's bytes however many sheets there are, and each sheet has the cells it had.
    void sheetsSharingTheirRecords_data() {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("streamBytes");     // what the reader may go through
        QTest::addColumn<QStringList>("lastCells");  // each sheet's text in column A of its last row
        // Builds the opening part of the stream: a start record, one entry per sheet with the
        // offset at which that sheet begins, and an end record. The names run from Sayfa1 upwards,
        // which the test relies on when it checks the list.
        const auto globals = [](const QList<quint32>& offsets) {
            QByteArray g;
            XlsMaker::record(g, 0x0809, XlsMaker::bof(0x0005));
            for (int i = 0; i < offsets.size(); ++i)
                XlsMaker::record(g, 0x0085, XlsMaker::boundSheet(offsets[i], QStringLiteral("Sayfa%1").arg(i + 1)));
            XlsMaker::record(g, 0x000A, {});
            return g;
        };
        // Rows count from 0 in the record and from 1 in Worksheet, so number(0, 7) is read back as
        // cell(1, 1). The two zeros after the row put the cell in the first column, with the first
        // style.
        const auto number = [](int row, double value) {
            QByteArray d, r;
            XlsMaker::put16(d, quint32(row));
            XlsMaker::put16(d, 0);
            XlsMaker::put16(d, 0);
            XlsMaker::putDouble(d, value);
            XlsMaker::record(r, 0x0203, d);
            return r;
        };
        QByteArray ignored, bof, eof;  // a record no reader looks at
        XlsMaker::record(ignored, 0x0099, QByteArray(8000, 'f'));
        // Each record is 8,000 bytes plus a 4-byte head, so 64 of them make 512,256 bytes. Going
        // through them once for each of 300 sheets would come to more than 150 MB, far past the
        // allowed size of the stream.
        const QByteArray filler = ignored.repeated(64);  // half a megabyte
        XlsMaker::record(bof, 0x0809, XlsMaker::bof(0x0010));
        XlsMaker::record(eof, 0x000A, {});
        const int n = 300;
        // The offsets depend on the length of the opening part, which itself contains the offsets.
        // They take the same room whatever their value, so a first build with zeros gives the
        // length that the real one will have.
        const qsizetype headSize = globals(QList<quint32>(n, 0)).size();
        {
            // every sheet begins at the one sheet
            const QByteArray body = bof + number(0, 7) + filler + eof;
            // All 300 entries carry the same offset, the first byte after the opening part, and so
            // each sheet must show the same 7.
            const QByteArray stream = globals(QList<quint32>(n, quint32(headSize))) + body;
            QTest::newRow(".xls, one sheet for all")
                << "xls" << XlsMaker::compoundFile(stream) << qint64(stream.size()) << QStringList(n, "7");
        }
        {
            // each sheet begins inside the one before and ends after it
            QByteArray body;
            QList<quint32> offsets;
            for (int i = 0; i < n; ++i) {
                offsets << quint32(headSize + body.size());
                body += bof;
            }
            // All 300 starts come first and all 300 ends last, so the sheets close from the
            // innermost outwards. The number lies behind the last start and belongs to that sheet
            // alone.
            body += number(0, 7) + filler + eof.repeated(n);
            const QByteArray stream = globals(offsets) + body;
            // The outer 299 sheets have no cell of their own, and the 7 belongs to the innermost.
            // A reader that also counted the cells of enclosed sheets would give 7 everywhere.
            QStringList cells(n - 1, QString());
            cells << "7";
            QTest::newRow(".xls, nested") << "xls" << XlsMaker::compoundFile(stream) << qint64(stream.size()) << cells;
        }
        {
            // no sheet has its end record: each would run on over the ones after it
            QByteArray body;
            QList<quint32> offsets;
            QStringList cells;
            for (int i = 0; i < n; ++i) {
                offsets << quint32(headSize + body.size());
                // Each sheet has its one number in a row of its own, with the row's number as the
                // value. If sheet 1 ran on over the others, its last row would be 300 and its text
                // 300 instead of 1.
                body += bof + number(i, i + 1) + ignored.repeated(8);
                cells << QString::number(i + 1);
            }
            const QByteArray stream = globals(offsets) + body;
            QTest::newRow(".xls, no end records")
                << "xls" << XlsMaker::compoundFile(stream) << qint64(stream.size()) << cells;
        }
        {
            // every sheet points at one part of 4 MB: read once, not 300 times (past the bound of all parts)
            ZipMaker zip;
            zip.addWorkbookParts(n, {.sheetParts = 1});
            // The 4 MB lie in an XML comment, which costs reading but adds no cell. Unpacking the
            // part for each sheet would come to 1,200 MB; the allowance is the part's size plus
            // 400 bytes per sheet, 120,000 in all.
            const QByteArray part =
                worksheetXml("<row r=\"1\"><c><v>7</v></c></row><!--" + QByteArray(4 * 1024 * 1024, 'c') + "-->");
            zip.add(QStringLiteral("xl/worksheets/sheet1.xml"), part);
            // the part, the workbook's list of sheets and its relations
            QTest::newRow(".xlsx, one part for all")
                << "xlsx" << zip.bytes() << qint64(part.size() + 400 * n) << QStringList(n, "7");
        }
    }
    void sheetsSharingTheirRecords() {
        QFETCH(QString, suffix);
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, streamBytes);
        QFETCH(QStringList, lastCells);
        QTemporaryDir dir;
        Workbook book;
        book.open(writeFile(dir, QStringLiteral("paylasan.") + suffix, bytes));
        const QList<Workbook::SheetInfo> sheets = book.sheets();
        QCOMPARE(sheets.size(), lastCells.size());
        QStringList cells;
        for (int i = 0; i < sheets.size(); ++i) {
            QCOMPARE(sheets[i].name, QStringLiteral("Sayfa%1").arg(i + 1));
            const Worksheet& sheet = book.worksheet(sheets[i].name);
            // lastRowOrZero() is used because the nested case has sheets without cells, for which
            // lastUsedRow() would raise EmptySheet. Their text is then asked for at row 0 and must
            // come back empty.
            cells << sheet.cell(sheet.lastRowOrZero(), 1);
        }
        QCOMPARE(cells, lastCells);
        // Checked after every sheet has been fetched, so reading that is put off until a sheet is
        // asked for is counted too.
        QVERIFY2(book.bytesRead() <= streamBytes,
                 qPrintable(QStringLiteral("%1 bytes read of %2").arg(book.bytesRead()).arg(streamBytes)));
    }

    // A pipe named like a workbook would block a reader for ever: it is refused without being opened
    // for reading, and so are devices.
    void onlyRegularFiles() {
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("boru.xlsx"));
        // The pipe has no writer, and opening it for reading in the usual way would wait for one;
        // a mistake here shows as a test that hangs, not as a failed comparison.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        for (const QString& path : {fifo, QStringLiteral("/dev/zero")}) {
            Workbook book;
            try {
                book.open(path);
                QFAIL("opened");
            } catch (const WorkbookError& e) {
                QCOMPARE(e.code(), int(WorkbookError::CannotOpen));
            }
            // Detecting the format has to look at the content as well, so it needs the same
            // refusal; it reports Unknown where open() throws.
            QCOMPARE(Workbook::detect(path), Workbook::Format::Unknown);
        }
    }

    // A refused .xlsx leaves nothing open behind: refusing the same file many times does not grow.
    void refusedArchiveIsClosed() {
        ZipMaker zip;
        // The 5,000 empty entries hold no data but fill the archive's directory, so an archive
        // left open after a refusal keeps a noticeable amount of memory. None of them is the
        // workbook part, which is what the refusal rests on.
        for (int i = 0; i < 5000; ++i) zip.add(QStringLiteral("bos/%1.xml").arg(i), QByteArray());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("parcasiz.xlsx"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(zip.bytes());
        f.close();
        // QFAIL and QCOMPARE return from the lambda here and not from the test, so the loops below
        // run on after a failure, which is recorded all the same.
        const auto refuse = [&] {
            Workbook book;
            try {
                book.open(path);
                QFAIL("opened");
            } catch (const WorkbookError& e) {
                QCOMPARE(e.code(), int(WorkbookError::Damaged));  // no workbook part
            }
        };
        // The first rounds let caches and the allocator reach their usual size, so that the base
        // taken next does not count this one-time growth as a leak.
        for (int i = 0; i < 5; ++i) refuse();
        const qint64 before = statusKiB("VmRSS:");
        for (int i = 0; i < 60; ++i) refuse();
        // The bound of 16,384 KiB over 60 refusals leaves about 273 KiB for each, enough for noise
        // in the resident size.
        const qint64 grown = statusKiB("VmRSS:") - before;
        // under the sanitizer, its leak check at the end of the run tells instead
        if (!kSanitized) QVERIFY2(grown < 16 * 1024, qPrintable(QString::number(grown)));
    }

    // A cell address is letters and digits of ASCII: one in other digits is no address (it read as
    // a wrong row).
    void cellAddressInOtherDigits_data() {
        QTest::addColumn<QByteArray>("cell");
        // The address is an A followed by the Arabic-Indic digits one and two, which a conversion
        // that accepts any Unicode digit would take for A12. The row itself is well formed, so
        // nothing but the address can be at fault.
        QTest::newRow("Arabic-Indic") << QByteArray("<c r=\"A\xD9\xA1\xD9\xA2\"><v>5</v></c>");
        QTest::newRow("full width") << QByteArray("<c r=\"A\xEF\xBC\x91\"><v>5</v></c>");
        QTest::newRow("superscript") << QByteArray("<c r=\"A\xC2\xB9\"><v>5</v></c>");
    }
    void cellAddressInOtherDigits() {
        QFETCH(QByteArray, cell);
        ZipMaker zip;
        zip.addWorkbookParts(1);
        zip.add(QStringLiteral("xl/worksheets/sheet1.xml"), worksheetXml("<row r=\"1\">" + cell + "</row>"));
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("rakam.xlsx")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(zip.bytes());
        f.close();
        Workbook book;
        book.open(f.fileName());
        // Opening stays outside the block, so it must succeed: the damage lies in the sheet's part
        // and is expected only when that sheet is asked for.
        try {
            book.worksheet(QStringLiteral("Sayfa1"));
            QFAIL("read");
        } catch (const WorkbookError& e) {
            QCOMPARE(e.code(), int(WorkbookError::Damaged));
            QVERIFY(e.text().contains(u"hücre adresi"_qs));
        }
    }

    // The parts are scanned as they are unpacked, in chunks: a token cut anywhere by a chunk's end reads
    // the same as a whole one, and the damage found is the same.
    void scannerAcrossChunks_data() {
        QTest::addColumn<QByteArray>("xml");
        // Prefixed names, both kinds of quotes, blanks around an equals sign, references and a CR
        // LF put many sorts of token into one short text, so that small chunks cut each of them
        // somewhere.
        QTest::newRow("cells") << QByteArray(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<x:worksheet xmlns:x=\"u\"><x:sheetData><x:row r=\"2\">"
            "<x:c r=\"B2\" t='s'><x:v>12</x:v></x:c><x:c r = \"C2\"><x:v>a&amp;b&#x130;&#65;\r\nc</x:v></x:c>"
            "<x:c/></x:row></x:sheetData></x:worksheet>\n");
        QTest::newRow("comments, CDATA, instructions") << QByteArray(
            "\xEF\xBB\xBF<a><!-- -- - --><?pi x?><b><![CDATA[<&>]]]></b><c d=\"&lt;&#10;\t\"/>text</a><!--end-->");
        QTest::newRow("Latin-1") << QByteArray("<?xml version='1.0' encoding='ISO-8859-1'?><a b=\"\xE7\">\xFC\xE7</a>");
        // The length is given because the text contains zero bytes: without it QByteArray would
        // stop at the first one and keep 3 bytes of 18.
        QTest::newRow("UTF-16") << QByteArray("\xFF\xFE<\0a\0>\0\x5F\x01<\0/\0a\0>\0", 18);
        // XML itself defines just five named entities and nbsp is not among them. This row and the
        // faulty ones after it state no expected error; they require the same outcome for every
        // chunk size.
        QTest::newRow("entity") << QByteArray("<a>x&nbsp;y</a>");
        QTest::newRow("DTD") << QByteArray("<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>");
        QTest::newRow("tags crossed") << QByteArray("<a><b></a></b>");
        QTest::newRow("cut short") << QByteArray("<a><b>text</b");
        QTest::newRow("second root") << QByteArray("<a/><b/>");
        QTest::newRow("text outside") << QByteArray("<a/>x");
    }
    void scannerAcrossChunks() {
        QFETCH(QByteArray, xml);
        // Scans the text from the start with a new scanner and writes each token as one line, so
        // that two runs can be compared as lists. An error becomes the last line, with code and
        // message, and therefore has to be the same wherever the chunks end.
        const auto tokens = [&xml](qint64 chunk) {
            QStringList out;
            qint64 at = 0;
            XmlScanner x(
                [&](char* into, qint64 max) {
                    // Hands out at most chunk bytes, and never more than the scanner has room for
                    // or than are left. After the last byte this gives 0, which tells the scanner
                    // that the input is over.
                    const qint64 n = qMin(qMin(max, chunk), qint64(xml.size()) - at);
                    memcpy(into, xml.constData() + at, size_t(n));
                    at += n;
                    return n;
                },
                QStringLiteral("parça"));
            try {
                for (XmlScanner::Token t; (t = x.next()) != XmlScanner::EndDocument;) {
                    if (t == XmlScanner::Text) {
                        std::string text;
                        x.appendText(text);
                        out << QStringLiteral("T ") + QString::fromUtf8(text.data(), qsizetype(text.size()));
                        continue;
                    }
                    QString line = (t == XmlScanner::StartElement ? QStringLiteral("S ") : QStringLiteral("E ")) +
                                   QString::fromUtf8(x.name().data(), qsizetype(x.name().size()));
                    if (t == XmlScanner::StartElement)
                        for (const XmlScanner::Attribute& a : x.attributes())
                            line += u' ' + QString::fromUtf8(a.name.data(), qsizetype(a.name.size())) + u'=' +
                                    x.attributeText(a.name);
                    out << line;
                }
            } catch (const WorkbookError& e) {
                out << QStringLiteral("error %1 %2").arg(e.code()).arg(e.text());
            }
            return out;
        };
        // A chunk of 1 MiB is larger than any of these texts, so this run sees the whole text at
        // once and is the pattern for the others.
        const QStringList whole = tokens(1 << 20);
        QVERIFY(!whole.isEmpty());
        // With a chunk of 1 every token is cut at each of its bytes; the other sizes move the cuts
        // to differing places, also into the middle of characters and references.
        for (const qint64 chunk : {1, 2, 3, 5, 8, 13}) QCOMPARE(tokens(chunk), whole);
        // The agreement of the runs would not show an error common to them all, so two rows are
        // also held to known tokens. The entries before index 3 are the starts of worksheet,
        // sheetData and row; the prefix x: is gone from the names. QByteArray makes this a
        // comparison of texts, not of pointers.
        if (QByteArray(QTest::currentDataTag()) == "cells")
            QCOMPARE(whole.mid(3, 6),
                     (QStringList{u"S c r=B2 t=s"_qs, u"S v"_qs, u"T 12"_qs, u"E v"_qs, u"E c"_qs, u"S c r=C2"_qs}));
        if (QByteArray(QTest::currentDataTag()) == "UTF-16") QCOMPARE(whole, (QStringList{"S a", u"T ş"_qs, "E a"}));
    }

    // A text, a CDATA section or a comment longer than a chunk is scanned in pieces, never held whole;
    // the pieces read as the whole would, wherever a reference or a line end falls.
    void scannerLongTexts_data() {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QByteArray>("expected");
        // references and CR LF around every place a piece may end
        QByteArray text, decoded;
        // The filler's length runs from 1,000 to 1,096 and begins again, so the references and
        // line ends drift against any fixed piece size instead of falling in the same spot each
        // time. In the decoded text CR LF and a lone CR both become one LF.
        for (int i = 0; text.size() < 3 * 1024 * 1024; ++i) {
            const QByteArray filler(1000 + i % 97, 'a' + char(i % 26));
            text += filler + "&amp;&#x130;\r\n&lt;\r";
            decoded += filler + "&\xC4\xB0\n<\n";
        }
        QTest::newRow("text") << "<a>" + text + "</a>" << decoded;
        QByteArray cdata = text, cdataDecoded = text;
        // In a CDATA section references are plain text and stay as written; only line ends are
        // changed. The brackets put before each CR look like the end of the section until the next
        // byte is read, which matters when a piece ends between them.
        cdata.replace("\r", "]]\r");  // ends of a section all but made
        cdataDecoded = cdata;
        // CR LF has to go first: replacing the single CR first would turn each pair into two line
        // ends.
        cdataDecoded.replace("\r\n", "\n").replace('\r', '\n');
        QTest::newRow("CDATA") << "<a><![CDATA[" + cdata + "]]></a>" << cdataDecoded;
        // The text on both sides of the comment must come out joined, with nothing of the comment
        // in between.
        QTest::newRow("comment") << "<a>x<!--" + cdata + "-->y</a>" << QByteArray("xy");
    }
    void scannerLongTexts() {
        QFETCH(QByteArray, xml);
        QFETCH(QByteArray, expected);
        // The sizes lie below, at, one above and far above 64 KiB, so that ends of chunks and ends
        // of the scanner's pieces meet in different ways.
        for (const qint64 chunk : {qint64(1000), qint64(65536), qint64(65537), qint64(1 << 20)}) {
            qint64 at = 0;
            XmlScanner x(
                [&](char* into, qint64 max) {
                    const qint64 n = qMin(qMin(max, chunk), qint64(xml.size()) - at);
                    memcpy(into, xml.constData() + at, size_t(n));
                    at += n;
                    return n;
                },
                QStringLiteral("parça"));
            std::string text;
            QCOMPARE(x.next(), XmlScanner::StartElement);
            // Reads up to and including the end tag of the element just started, which is why the
            // next token must be the end of the document.
            x.readElementText(text);
            QCOMPARE(x.next(), XmlScanner::EndDocument);
            QCOMPARE(QByteArray::fromStdString(text), expected);
            // At a chunk of 1,000 bytes the bound is 264,144 bytes, and at 1 MiB it is 2,359,296;
            // both are below the 3 MiB of the text, so holding the text whole would go past it.
            QVERIFY2(x.bufferBytes() <= 4 * 65536 + 2 * size_t(chunk),
                     qPrintable(QStringLiteral("%1 bytes held").arg(x.bufferBytes())));
        }
    }

    // A file larger than the bound is refused before it is read.
    void oversizedFile() {
        QTemporaryDir dir;
        QFile f(dir.filePath("buyuk.xlsx"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file starts like a zip, so that the refusal is for its size and not for unknown
        // content. resize() then sets the length to one byte past the bound without the test
        // writing that much data.
        f.write("PK\x03\x04", 4);
        QVERIFY(f.resize(Workbook::Limits::fileBytes + 1));
        f.close();
        Workbook book;
        try {
            book.open(f.fileName());
            QFAIL("no error");
        } catch (const WorkbookError& e) {
            QCOMPARE(e.code(), int(WorkbookError::TooLarge));
        }
    }
};

// Provides main() with a QCoreApplication, so the tests run without a display. The moc file is
// included after it because the Q_OBJECT class is defined in this .cpp and its meta-object code
// needs to see that definition.
QTEST_GUILESS_MAIN(TestWorkbook)
#include "tst_workbook.moc"
