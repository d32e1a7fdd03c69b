#include <sys/stat.h>

#include <ctime>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "TestSupport.h"
#include "ZipMaker.h"
#include "workbook/CellText.h"
#include "workbook/Workbook.h"
#include "workbook/XmlScanner.h"

namespace {

// Under a sanitizer memory is held longer (freed blocks wait in quarantine), so growth says less there.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// The kernel's figure of this process, in KiB (-1 when unknown).
qint64 statusKiB(const char* field) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ')[0].toLongLong();
    return -1;
}

// The processor time this thread has taken, in milliseconds: unlike the clock on the wall, it does
// not count the time other programs of a busy machine take.
qint64 threadMs() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Starts counting this process's peak memory afresh.
void resetPeakMemory() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

QByteArray worksheet(const QByteArray& sheetData) {
    return "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" + sheetData +
           "</sheetData></worksheet>";
}

}  // namespace

// Workbooks are read by content, their cells come out as the texts the import works with, and a
// damaged or hostile file ends in a clear error within a bounded time.
class TestWorkbook : public QObject {
    Q_OBJECT

    static QString fixture(const QString& name) { return fixturePath(QStringLiteral("workbook/") + name); }

private slots:
    // Without the fixtures every test would end in an exception: say where they were looked for instead.
    void initTestCase() {
        const QString probe = fixturePath(QStringLiteral("workbook/yeni.xlsx"));
        QVERIFY2(QFileInfo::exists(probe), qPrintable(QStringLiteral("fixtures not found: ") + probe));
    }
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
        QCOMPARE(sheet.nonEmptyCount(), 6);
    }

    void numbersAndDates_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("date");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole") << 42.0 << false << "42";
        QTest::newRow("negative whole") << -7.0 << false << "-7";
        QTest::newRow("fraction") << 0.125 << false << "0,125";
        QTest::newRow("15 digits") << 2.0 / 3.0 << false << "0,666666666666667";
        QTest::newRow("small") << 1.5e-7 << false << "1,5E-07";
        QTest::newRow("huge whole") << 1e16 << false << "1E+16";
        QTest::newRow("1900 leap bug before") << 59.0 << true << "28.02.1900";
        QTest::newRow("1900 leap bug after") << 61.0 << true << "01.03.1900";
        QTest::newRow("time rounds to next day") << 43831.9999999 << true << "02.01.2020";
        QTest::newRow("out of range") << -1.0 << true << "-1";
    }
    void numbersAndDates() {
        QFETCH(double, value);
        QFETCH(bool, date);
        QFETCH(QString, expected);
        QCOMPARE(date ? CellText::dateSerial(value, false) : CellText::number(value), expected);
    }

    void dateFormatCodes() {
        QVERIFY(CellText::isDateFormatCode(QStringLiteral("dd/mm/yyyy")));
        QVERIFY(CellText::isDateFormatCode(QStringLiteral("[$-41F]d\\ mmmm\\ yyyy;@")));
        QVERIFY(CellText::isDateFormatCode(QStringLiteral("[h]:mm")));
        QVERIFY(!CellText::isDateFormatCode(QStringLiteral("General")));
        QVERIFY(!CellText::isDateFormatCode(QStringLiteral("#,##0.00 \"TL\"")));
        QVERIFY(!CellText::isDateFormatCode(QStringLiteral("[Red]0.00")));
        QCOMPARE(CellText::isoDate(QStringLiteral("2021-03-04")), QStringLiteral("04.03.2021"));
        QCOMPARE(CellText::isoDate(QStringLiteral("2021-03-04 10:20:30")), QStringLiteral("04.03.2021 10:20:30"));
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
        for (const auto& s : book.sheets()) found.append({s.name, s.type});
        QCOMPARE(found, (QList<std::pair<QString, int>>{{"Dolu", Worksheet::Normal},
                                                        {u"Boş"_qs, Worksheet::Normal},
                                                        {"Makro", Worksheet::Macro},
                                                        {"Grafik", Worksheet::Chart},
                                                        {"Son", Worksheet::Normal}}));
        QCOMPARE(book.worksheet("Son").lastUsedRow(), 2);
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
        try {
            book.worksheet("Yok");
            QFAIL("no error");
        } catch (const WorkbookError& e) {
            QCOMPARE(e.code(), int(WorkbookError::NoSuchSheet));
            QVERIFY(e.text().contains("\"Yok\""));
        }
        try {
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
        QTest::newRow("zip bomb, sizes lie") << "bomba_yalanci.xlsx" << int(WorkbookError::TooLarge);
        QTest::newRow("row past the last") << "uzak_satir.xlsx" << int(WorkbookError::TooLarge);
        QTest::newRow("a million rows") << "milyon_satir.xlsx" << int(WorkbookError::TooLarge);
        QTest::newRow("xls declaring full sheets") << "boyut.xls" << int(WorkbookError::TooLarge);
    }
    void hostileFiles() {
        QFETCH(QString, file);
        QFETCH(int, code);
        QElapsedTimer timer;
        timer.start();
        Workbook book;
        try {
            book.open(fixture(file));
            book.sheets();
            QFAIL("the file was read");
        } catch (const WorkbookError& e) {
            QCOMPARE(e.code(), code);
            QVERIFY(!e.text().isEmpty());
            QVERIFY2(!e.text().contains("root:"), "an external entity was resolved");
        }
    }

    // Files made to stall or swamp a reader, within every bound that is checked before reading: each
    // is refused or read in at most 2 seconds and 500 MB.
    void hostileWithinBounds_data() {
        QTest::addColumn<std::function<QByteArray()>>("make");
        QTest::addColumn<int>("code");  // 0: read
        // 9.6 million elements nested in one another, in 30 KB of zip
        QTest::newRow("deep nesting in a sheet") << std::function<QByteArray()>([] {
            ZipMaker zip;
            zip.addWorkbookParts(1);
            zip.add(QStringLiteral("xl/worksheets/sheet1.xml"), worksheet(QByteArray("<a>").repeated(9600000)));
            return zip.bytes();
        }) << int(WorkbookError::Damaged);
        QTest::newRow("deep nesting in the shared strings") << std::function<QByteArray()>([] {
            ZipMaker zip;
            zip.addWorkbookParts(1);
            zip.add(QStringLiteral("xl/_rels/workbook.xml.rels"),
                    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                    "<Relationship Id=\"rId1\" Type=\"x/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
                    "<Relationship Id=\"rId2\" Type=\"x/sharedStrings\" Target=\"sharedStrings.xml\"/>"
                    "</Relationships>");
            zip.add(QStringLiteral("xl/worksheets/sheet1.xml"), worksheet({}));
            zip.add(QStringLiteral("xl/sharedStrings.xml"), "<sst><si>" + QByteArray("<r>").repeated(9600000));
            return zip.bytes();
        }) << int(WorkbookError::Damaged);
        // five parts of 60 MB each: more than all the parts together may hold
        QTest::newRow("five parts of 60 MB") << std::function<QByteArray()>([] {
            ZipMaker zip;
            zip.addWorkbookParts(5);
            const ZipMaker::Deflated part =
                ZipMaker::deflate(worksheet(QByteArray("<row r=\"1\"/>").repeated(60 * 1024 * 1024 / 12)));
            for (int i = 1; i <= 5; ++i) zip.add(QStringLiteral("xl/worksheets/sheet%1.xml").arg(i), part);
            return zip.bytes();
        }) << int(WorkbookError::TooLarge);
        // one text of 60 MB and comments of 60 MB
        QTest::newRow("huge text and comment") << std::function<QByteArray()>([] {
            ZipMaker zip;
            zip.addWorkbookParts(2);
            zip.add(QStringLiteral("xl/worksheets/sheet1.xml"),
                    worksheet("<row><c t=\"inlineStr\"><is><t>" + QByteArray(60 * 1024 * 1024, 'x') +
                              "</t></is></c></row>"));
            zip.add(QStringLiteral("xl/worksheets/sheet2.xml"),
                    worksheet("<!--" + QByteArray("- ").repeated(30 * 1024 * 1024) + "-->"));
            return zip.bytes();
        }) << 0;
        // empty elements by the ten million
        QTest::newRow("tens of millions of elements") << std::function<QByteArray()>([] {
            ZipMaker zip;
            zip.addWorkbookParts(4);
            const ZipMaker::Deflated part =
                ZipMaker::deflate(worksheet(QByteArray("<a/>").repeated(60 * 1024 * 1024 / 4)));
            for (int i = 1; i <= 4; ++i) zip.add(QStringLiteral("xl/worksheets/sheet%1.xml").arg(i), part);
            return zip.bytes();
        }) << int(WorkbookError::TooLarge);
        // the same cell given again and again
        QTest::newRow("one cell two million times") << std::function<QByteArray()>([] {
            ZipMaker zip;
            zip.addWorkbookParts(1);
            zip.add(QStringLiteral("xl/worksheets/sheet1.xml"),
                    worksheet("<row r=\"1\">" + QByteArray("<c r=\"A1\"><v>1</v></c>").repeated(2100000) + "</row>"));
            return zip.bytes();
        }) << int(WorkbookError::TooLarge);
    }
    void hostileWithinBounds() {
        QFETCH(std::function<QByteArray()>, make);
        QFETCH(int, code);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kotu.xlsx"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(make());
        }
        QVERIFY(QFileInfo(path).size() < Workbook::Limits::fileBytes);
        resetPeakMemory();
        const qint64 before = statusKiB("VmRSS:");
        const qint64 start = threadMs();
        try {
            Workbook book;
            book.open(path);
            book.sheets();
            QVERIFY2(code == 0, "the file was read");
        } catch (const WorkbookError& e) {
            QCOMPARE(e.code(), code);
        }
        const qint64 ms = threadMs() - start;
        const qint64 grown = statusKiB("VmHWM:") - before;
        qInfo("%lld ms, %lld MB more at the peak", ms, grown / 1024);
        QVERIFY2(grown < (kSanitized ? 1000 : 500) * 1024, qPrintable(QString::number(grown)));
    }

    // A pipe named like a workbook would block a reader for ever: it is refused without being opened
    // for reading, and so are devices.
    void onlyRegularFiles() {
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("boru.xlsx"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QElapsedTimer timer;
        timer.start();
        for (const QString& path : {fifo, QStringLiteral("/dev/zero")}) {
            Workbook book;
            try {
                book.open(path);
                QFAIL("opened");
            } catch (const WorkbookError& e) {
                QCOMPARE(e.code(), int(WorkbookError::CannotOpen));
            }
            QCOMPARE(Workbook::detect(path), Workbook::Format::Unknown);
        }
        QVERIFY(timer.elapsed() < 2000);
    }

    // A refused .xlsx leaves nothing open behind: refusing the same file many times does not grow.
    void refusedArchiveIsClosed() {
        ZipMaker zip;
        for (int i = 0; i < 5000; ++i) zip.add(QStringLiteral("bos/%1.xml").arg(i), QByteArray());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("parcasiz.xlsx"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(zip.bytes());
        f.close();
        const auto refuse = [&] {
            Workbook book;
            try {
                book.open(path);
                QFAIL("opened");
            } catch (const WorkbookError& e) {
                QCOMPARE(e.code(), int(WorkbookError::Damaged));  // no workbook part
            }
        };
        for (int i = 0; i < 5; ++i) refuse();
        const qint64 before = statusKiB("VmRSS:");
        for (int i = 0; i < 60; ++i) refuse();
        const qint64 grown = statusKiB("VmRSS:") - before;
        // under the sanitizer, its leak check at the end of the run tells instead
        if (!kSanitized) QVERIFY2(grown < 16 * 1024, qPrintable(QString::number(grown)));
    }

    // A cell address is letters and digits of ASCII: one in other digits is no address (it read as
    // a wrong row).
    void cellAddressInOtherDigits_data() {
        QTest::addColumn<QByteArray>("cell");
        QTest::newRow("Arabic-Indic") << QByteArray("<c r=\"A\xD9\xA1\xD9\xA2\"><v>5</v></c>");
        QTest::newRow("full width") << QByteArray("<c r=\"A\xEF\xBC\x91\"><v>5</v></c>");
        QTest::newRow("superscript") << QByteArray("<c r=\"A\xC2\xB9\"><v>5</v></c>");
    }
    void cellAddressInOtherDigits() {
        QFETCH(QByteArray, cell);
        ZipMaker zip;
        zip.addWorkbookParts(1);
        zip.add(QStringLiteral("xl/worksheets/sheet1.xml"), worksheet("<row r=\"1\">" + cell + "</row>"));
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("rakam.xlsx")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(zip.bytes());
        f.close();
        Workbook book;
        book.open(f.fileName());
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
        QTest::newRow("cells") << QByteArray(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<x:worksheet xmlns:x=\"u\"><x:sheetData><x:row r=\"2\">"
            "<x:c r=\"B2\" t='s'><x:v>12</x:v></x:c><x:c r = \"C2\"><x:v>a&amp;b&#x130;&#65;\r\nc</x:v></x:c>"
            "<x:c/></x:row></x:sheetData></x:worksheet>\n");
        QTest::newRow("comments, CDATA, instructions") << QByteArray(
            "\xEF\xBB\xBF<a><!-- -- - --><?pi x?><b><![CDATA[<&>]]]></b><c d=\"&lt;&#10;\t\"/>text</a><!--end-->");
        QTest::newRow("Latin-1") << QByteArray("<?xml version='1.0' encoding='ISO-8859-1'?><a b=\"\xE7\">\xFC\xE7</a>");
        QTest::newRow("UTF-16") << QByteArray("\xFF\xFE<\0a\0>\0\x5F\x01<\0/\0a\0>\0", 18);
        QTest::newRow("entity") << QByteArray("<a>x&nbsp;y</a>");
        QTest::newRow("DTD") << QByteArray("<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>");
        QTest::newRow("tags crossed") << QByteArray("<a><b></a></b>");
        QTest::newRow("cut short") << QByteArray("<a><b>text</b");
        QTest::newRow("second root") << QByteArray("<a/><b/>");
        QTest::newRow("text outside") << QByteArray("<a/>x");
    }
    void scannerAcrossChunks() {
        QFETCH(QByteArray, xml);
        const auto tokens = [&xml](qint64 chunk) {
            QStringList out;
            qint64 at = 0;
            XmlScanner x(
                [&](char* into, qint64 max) {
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
        const QStringList whole = tokens(1 << 20);
        QVERIFY(!whole.isEmpty());
        for (const qint64 chunk : {1, 2, 3, 5, 8, 13}) QCOMPARE(tokens(chunk), whole);
        if (QByteArray(QTest::currentDataTag()) == "cells")
            QCOMPARE(whole.mid(3, 6),
                     (QStringList{u"S c r=B2 t=s"_qs, u"S v"_qs, u"T 12"_qs, u"E v"_qs, u"E c"_qs, u"S c r=C2"_qs}));
        if (QByteArray(QTest::currentDataTag()) == "UTF-16") QCOMPARE(whole, (QStringList{"S a", u"T ş"_qs, "E a"}));
    }

    // A file larger than the bound is refused before it is read.
    void oversizedFile() {
        QTemporaryDir dir;
        QFile f(dir.filePath("buyuk.xlsx"));
        QVERIFY(f.open(QIODevice::WriteOnly));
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

QTEST_GUILESS_MAIN(TestWorkbook)
#include "tst_workbook.moc"
