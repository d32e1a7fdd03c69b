/*
 * Checks the import of pupil lists stage by stage: the text rules of ImportRules, the reading of a
 * sheet by LayoutReader, and the writing to the database by ImportTransfer. TableSource joins the
 * last two: readSheet() fills it through a LayoutReader sink, and ImportTransfer then reads it as
 * its source. The database tests make a TempStore before anything else, run a transfer on
 * Baglanti() and compare whole tables, each row flattened to one string. Tests for the older
 * layout reuse the data rows of the newer one and swap the file name.
 */
#include <QtTest>
#include <stdexcept>

#include "ImportRules.h"
#include "ImportSource.h"
#include "ImportTransfer.h"
#include "LayoutReader.h"
#include "TestSupport.h"
#include "Veritabani.h"
#include "workbook/Workbook.h"

namespace {

QString fixture(const QString& name) {
    return fixturePath(QStringLiteral("workbook/") + name);
}

// The rows of an import window without the window: row 0 the headings, then the rows taken.
class TableSource : public ImportSource {
public:
    QList<QStringList> rows;
    // Runs parallel to rows; add() appends to both, so an index means the same row in each.
    QList<bool> ticks;
    int rowCount() const override { return int(rows.size()); }
    // The heading row alone sets the width, however long the rows under it are.
    int columnCount() const override { return rows.isEmpty() ? 0 : int(rows[0].size()); }
    // A row shorter than the headings reads as empty text on the right; r itself must be a row
    // that exists.
    QString text(int r, int c) const override { return c < rows[r].size() ? rows[r][c] : QString(); }
    bool isTicked(int r) const override { return ticks.value(r); }
    void add(const QStringList& cells, bool ticked = true) {
        rows.append(cells);
        ticks.append(ticked);
    }
};

// What a window of each layout would show for a sheet.
TableSource readSheet(const QString& file, const QString& sheetName, ImportLayout layout) {
    // The sheet is a reference obtained from the book, so the book must live until the reading is
    // done. The returned source holds its own strings.
    Workbook book;
    book.open(fixture(file));
    const Worksheet& sheet = book.worksheet(sheetName);
    TableSource source;
    LayoutReader::Sink sink;
    if (layout == ImportLayout::Older) {
        // The older layout shows fixed headings, so they are put in here, unticked. The reader
        // passes five cells a row; the empty first column and the running number make seven.
        source.add({"", "SIRA", "NO", "ÖĞRENCİ AD SOYAD", "SINIF", "DERS", "ÖĞRETMEN"}, false);
        sink.row = [&](int t, const QStringList& cells) { source.add(QStringList{"", QString::number(t)} + cells); };
        LayoutReader::readOlder(sheet, sheet.lastUsedRow(), sink);
    } else {
        // The first row delivered becomes the heading row. rows is still empty when the tick is
        // worked out, so that row is unticked and the following ones are ticked.
        sink.row = [&](int, const QStringList& cells) { source.add(cells, source.rows.size() > 0); };
        LayoutReader::readNewer(sheet, sheet.lastUsedRow(), sink);
    }
    return source;
}

// Turns each record into one string with a bar between columns, so a whole table compares as a
// list. A column never written comes out as empty text, like one holding an empty string: an
// offering with just a class and a lesson reads "9. SINIF|Kimya||||".
QStringList tableRows(const QString& sql) {
    QStringList out;
    for (const Row& r : Baglanti().select(sql)) {
        QStringList cells;
        for (int i = 0; i < r.size(); ++i) cells << r.text(i);
        out << cells.join(u'|');
    }
    return out;
}

// Ordered by rowid, which follows the order of insertion here, so the expected lists also fix the
// order in which a transfer writes.
QStringList offerings() {
    return tableRows(QStringLiteral(
        R"(SELECT "drssınıf", "dersadı", "ögretmen", "drssaati", "blok", "grupsayısı" FROM "dersler" ORDER BY rowid)"));
}
QStringList pupils() {
    return tableRows(QStringLiteral(
        R"(SELECT "ögrsınıf", "şube", "ögrno", "adsoyad", "okul", "ögrtlf", "puan", "velitlf" FROM "ögrenciler" ORDER BY rowid)"));
}
// Thirteen columns. A transfer fills the first seven, so its rows end in six bars after the
// teacher.
QStringList enrolments() {
    return tableRows(
        QStringLiteral(R"(SELECT "ögrsınıf", "şube", "ögrno", "adsoyad", "drssınıf", "dersadı", "ögretmen", )"
                       R"("puan", "okul", "grup", "gün", "saat", "derslik" FROM "ögrencidersleri" ORDER BY rowid)"));
}

}  // namespace

class TestImport : public QObject {
    Q_OBJECT

private slots:
    // Without the fixtures every test would end in an exception: say where they were looked for instead.
    void initTestCase() {
        // One fixture stands for the whole folder. A failure in initTestCase() makes Qt Test skip
        // the other tests.
        const QString probe = fixturePath(QStringLiteral("workbook/yeni.xlsx"));
        QVERIFY2(QFileInfo::exists(probe), qPrintable(QStringLiteral("fixtures not found: ") + probe));
    }
    // The level is the text between the last dash, if there is one, and the slash, in Turkish
    // capitals; the branch is up to 8 characters after the slash. One character on either side of
    // the slash is taken to be a blank and dropped unseen, which explains several of the odd
    // results below.
    void classLevelAndBranch_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hasLevel");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("branch");
        QTest::newRow("9") << u"9. Sınıf / A Şubesi"_qs << true << u"9. SINIF"_qs << u"A Şubesi"_qs;
        QTest::newRow("12") << u"12. Sınıf / B Şubesi"_qs << true << u"12. SINIF"_qs << u"B Şubesi"_qs;
        QTest::newRow("school before a dash")
            << u"X Lisesi - 10. Sınıf / C Şubesi"_qs << true << u"10. SINIF"_qs << u"C Şubesi"_qs;
        QTest::newRow("last dash counts") << u"A - B - 11. sınıf / D"_qs << true << u"11. SINIF"_qs << u"D"_qs;
        // Without a dash the level starts at the first character only if that is a digit. Here the
        // blank is passed over; in the next row the same rule costs "Lise" its L.
        QTest::newRow("no dash, no digit: from the 2nd character")
            << u" 12. Sınıf / B Şubesi"_qs << true << u"12. SINIF"_qs << u"B Şubesi"_qs;
        QTest::newRow("no dash, a letter first: from the 2nd character")
            << u"Lise 9. Sınıf / A Şubesi"_qs << true << u"İSE 9. SINIF"_qs << u"A Şubesi"_qs;
        // "A Şubesi" is exactly 8 characters and fits; "Fen Bilimleri Şubesi" keeps its first 8,
        // "Fen Bili".
        QTest::newRow("long branch cut to 8")
            << u"11. Sınıf / Fen Bilimleri Şubesi"_qs << true << u"11. SINIF"_qs << u"Fen Bili"_qs;
        QTest::newRow("branch keeps its case")
            << u"12. sınıf / b şubesi"_qs << true << u"12. SINIF"_qs << u"b şubesi"_qs;
        QTest::newRow("Turkish capitals") << u"Ek - iöüçğış / x"_qs << true << u"İÖÜÇĞIŞ"_qs << u"x"_qs;
        // The character before the slash is dropped though it is the f of "Sınıf", and the one
        // after it is the A, so nothing is left for the branch.
        QTest::newRow("no blank before the slash") << u"9. Sınıf/A"_qs << true << u"9. SINI"_qs << u""_qs;
        // A level that is present but empty, unlike the rows below, where there is no level at
        // all. The transfer tests rely on that second case to leave a row out.
        QTest::newRow("empty class part") << u"9/A"_qs << true << u""_qs << u""_qs;
        // With no slash to count from, the branch is taken from the second character of the whole
        // text.
        QTest::newRow("no slash") << u"Hazırlık"_qs << false << u""_qs << u"azırlık"_qs;
        QTest::newRow("slash first") << u"/A Şubesi"_qs << false << u""_qs << u"Şubesi"_qs;
        QTest::newRow("slash right after a dash") << u"A-/B"_qs << false << u""_qs << u""_qs;
        QTest::newRow("empty") << u""_qs << false << u""_qs << u""_qs;
    }
    void classLevelAndBranch() {
        QFETCH(QString, text);
        QFETCH(bool, hasLevel);
        QFETCH(QString, level);
        QFETCH(QString, branch);
        const std::optional<QString> found = ImportRules::OgrenciSinifAl(text);
        QCOMPARE(found.has_value(), hasLevel);
        // The level is compared only when one is expected, because reading an empty optional is
        // undefined.
        if (hasLevel) QCOMPARE(*found, level);
        QCOMPARE(ImportRules::OgrenciSubeAl(text), branch);
    }

    // The first 8 characters, the length of "1.Tercih", are skipped whatever they are. The teacher
    // is what stands before the first "Kurs ID" or "Kurs " marker, less the one character in front
    // of it. Without a marker the result is empty.
    void teacher_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("teacher");
        QTest::newRow("Kurs ID") << u"1.TercihAhmet Kaya Kurs ID: 1234"_qs << u"Ahmet Kaya"_qs;
        QTest::newRow("Kurs and a blank") << u"2.TercihAli Kurs 5"_qs << u"Ali"_qs;
        QTest::newRow("first marker counts") << u"12345678Ali Kurs 5 Kurs ID: 7"_qs << u"Ali"_qs;
        // For a pupil not placed, the last 20 characters go: the blank and the bracketed words are
        // 19, and the twentieth is normally the dash after the name.
        QTest::newRow("not placed") << u"2.TercihMehmet Demir- (Kursa Yerleşmedi)"_qs << u"Mehmet Demir"_qs;
        // No dash here, so the twentieth character is the Y of the name: "XY (Kursa Yerleşmedi)"
        // has 21 characters and one is left.
        QTest::newRow("not placed, one more character") << u"12345678XY (Kursa Yerleşmedi)"_qs << u"X"_qs;
        QTest::newRow("not placed, 20 characters") << u"12345678X (Kursa Yerleşmedi)"_qs << u""_qs;
        QTest::newRow("not placed, marker alone") << u"12345678 (Kursa Yerleşmedi)"_qs << u""_qs;
        QTest::newRow("no teacher chosen") << u"3.TercihÖğretmen Seçilmedi"_qs << u""_qs;
        QTest::newRow("no teacher chosen wins") << u"3.TercihÖğretmen Seçilmedi Kurs ID: 5"_qs << u""_qs;
        // Positions count from 1 after the skipped 8. A marker at position p leaves p - 2
        // characters: none at 2, one at 3.
        QTest::newRow("marker at position 2") << u"12345678AKurs ID:"_qs << u""_qs;
        QTest::newRow("marker at position 3") << u"12345678ABKurs 1"_qs << u"A"_qs;
        QTest::newRow("markers count letter case") << u"12345678Ali kurs id: 5"_qs << u""_qs;
        QTest::newRow("no marker") << u"4.TercihVeli Han"_qs << u""_qs;
        QTest::newRow("8 characters") << u"4.Tercih"_qs << u""_qs;
        QTest::newRow("shorter") << u"X"_qs << u""_qs;
    }
    void teacher() {
        QFETCH(QString, cell);
        QFETCH(QString, teacher);
        QCOMPARE(ImportRules::DersOgretmeniAl(cell), teacher);
    }

    void lessonName() {
        // The listed signs are taken out without a blank in their place, so "Matematik-1" closes
        // up to "Matematik1". Blanks inside the name stay, those at its ends go.
        QCOMPARE(ImportRules::DersAdiTemizle(u"Matematik-1 (İleri)"_qs), u"Matematik1 İleri"_qs);
        QCOMPARE(ImportRules::DersAdiTemizle(u"!'+%&/()=?*\\- "_qs), u""_qs);
        QCOMPARE(ImportRules::DersAdiTemizle(u"  Fizik  "_qs), u"Fizik"_qs);
        QCOMPARE(ImportRules::DersAdiTemizle(u"Kimya_2#.;"_qs), u"Kimya_2#.;"_qs);
    }

    // Newer layout: the headings fix the columns; rows without column B are not taken.
    void readNewer_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("xlsx") << "yeni.xlsx";
        QTest::newRow("xls") << "yeni.xls";
    }
    // Both file formats must give the same grid from the same sheet.
    void readNewer() {
        QFETCH(QString, file);
        TableSource s = readSheet(file, u"Öğrenci Tercihleri"_qs, ImportLayout::Newer);
        QCOMPARE(s.rowCount(), 7);  // headings + 6 pupils; the row without B is left out
        // Six fixed columns and seven lessons; the lessons begin at index 6, so the last one is at
        // index 12.
        QCOMPARE(s.columnCount(), 13);
        QCOMPARE(s.text(0, 12), u"Coğrafya"_qs);
        QCOMPARE(s.text(1, 0), u"101"_qs);
        QCOMPARE(s.text(2, 2), u"Can Öztürk"_qs);
        QCOMPARE(s.text(3, 2), u"Deniz Şahin"_qs);

        // B1 empty: row 1 is not taken and the first pupil becomes the heading row; the empty B1 also
        // ends the headings, so column A alone is read
        s = readSheet(file, u"B1 Boş"_qs, ImportLayout::Newer);
        QCOMPARE(s.rowCount(), 2);
        QCOMPARE(s.columnCount(), 1);
        QCOMPARE(s.text(0, 0), u"201"_qs);
        QCOMPARE(s.text(1, 0), u"202"_qs);

        // a gap in the headings: no lesson column
        s = readSheet(file, u"Boşluklu"_qs, ImportLayout::Newer);
        // The headings end at the first empty one. Five columns are left, and lessons would begin
        // only at the seventh.
        QCOMPARE(s.columnCount(), 5);
    }

    // An empty A1 means the sheet is not of this layout. The check comes before sink.begin, so a
    // window that clears itself there would keep what it shows.
    void readNewerWithEmptyA1() {
        Workbook book;
        book.open(fixture("yeni.xlsx"));
        const Worksheet& sheet = book.worksheet(u"A1 Boş"_qs);
        bool begun = false;
        LayoutReader::Sink sink;
        sink.begin = [&](int) { begun = true; };
        try {
            LayoutReader::readNewer(sheet, sheet.lastUsedRow(), sink);
            QFAIL("no error");
        } catch (const WorkbookError& e) {
            QCOMPARE(e.code(), int(WorkbookError::UnexpectedLayout));
        }
        QVERIFY(!begun);
    }

    // A sheet longer than an import takes is refused before any row is taken.
    void readTooManyRows() {
        Worksheet sheet(QStringLiteral("S"), Worksheet::Normal);
        sheet.setCell(1, 1, QStringLiteral("No"));
        // A single cell past the limit is enough: the refusal goes by the last used row, not by
        // how many rows hold something.
        sheet.setCell(LayoutReader::kMaxRows + 1, 2, QStringLiteral("x"));
        int taken = 0;
        bool begun = false;
        LayoutReader::Sink sink;
        sink.begin = [&](int) { begun = true; };
        sink.row = [&](int, const QStringList&) { ++taken; };
        // Both layouts share one sink, so the checks after the loop cover both readers.
        for (bool newer : {true, false}) {
            try {
                newer ? LayoutReader::readNewer(sheet, sheet.lastUsedRow(), sink)
                      : LayoutReader::readOlder(sheet, sheet.lastUsedRow(), sink);
                QFAIL("no error");
            } catch (const WorkbookError& e) {
                QCOMPARE(e.code(), int(WorkbookError::TooLarge));
            }
        }
        QCOMPARE(taken, 0);
        QVERIFY(!begun);
    }

    // Many headings over many rows would make a grid too large to hold: refused before any row is
    // taken. Rows without column B do not count.
    void readTooManyCells_data() {
        QTest::addColumn<int>("headings");
        QTest::addColumn<int>("rowsWithB");
        QTest::addColumn<int>("lastRow");
        QTest::addColumn<bool>("refused");
        QTest::newRow("every column") << Workbook::Limits::columns << 200 << 200 << true;
        // 1000 headings by 2001 rows is 2,001,000 cells. The row after it has a sheet 60000 rows
        // long, but only 10 of them have a column B, which makes 10,000 cells.
        QTest::newRow("just over") << 1000 << 2001 << 2001 << true;
        QTest::newRow("far rows without B") << 1000 << 10 << 60000 << false;
    }
    void readTooManyCells() {
        QFETCH(int, headings);
        QFETCH(int, rowsWithB);
        QFETCH(int, lastRow);
        QFETCH(bool, refused);
        Worksheet sheet(QStringLiteral("S"), Worksheet::Normal);
        for (int c = 1; c <= headings; ++c) sheet.setCell(1, c, QStringLiteral("H"));
        // Starts at row 1 and overwrites the heading in B1, so the heading row is one of the rows
        // with B and is counted in taken.
        for (int r = 1; r <= rowsWithB; ++r) sheet.setCell(r, 2, QStringLiteral("x"));
        // Only in the last case does this lengthen the sheet; in the others lastRow is already the
        // last row with a B.
        sheet.setCell(lastRow, 1, QStringLiteral("son"));
        int taken = 0;
        bool begun = false;
        LayoutReader::Sink sink;
        sink.begin = [&](int) { begun = true; };
        sink.row = [&](int, const QStringList&) { ++taken; };
        try {
            LayoutReader::readNewer(sheet, sheet.lastUsedRow(), sink);
            QVERIFY(!refused);
            QCOMPARE(taken, rowsWithB);
        } catch (const WorkbookError& e) {
            QVERIFY(refused);
            QCOMPARE(e.code(), int(WorkbookError::TooLarge));
            QCOMPARE(taken, 0);
            QVERIFY(!begun);
        }
    }

    void readOlder_data() { readNewer_data(); }
    void readOlder() {
        QFETCH(QString, file);
        // The shared data names the newer fixtures; the older ones differ only in this part of the
        // name.
        const QString older = QString(file).replace(u"yeni"_qs, u"eski"_qs);
        TableSource s = readSheet(older, "Sayfa1", ImportLayout::Older);
        QCOMPARE(s.rowCount(), 6);  // headings + 5: row 1 and the row without B are left out
        QCOMPARE(s.columnCount(), 7);
        QStringList numbers;
        for (int r = 1; r < s.rowCount(); ++r) numbers << s.text(r, 1);
        // The numbers come from the reader's count of taken rows, not from the sheet, so the
        // skipped row leaves no gap.
        QCOMPARE(numbers, (QStringList{"1", "2", "3", "4", "5"}));
        // Reading keeps the lesson name as it stands in the sheet; it is cleaned to "Matematik1
        // İleri" only by the transfer.
        QCOMPARE(s.text(1, 5), u"Matematik-1 (İleri)"_qs);
        QCOMPARE(s.text(3, 6), u"Mehmet Demir"_qs);
        // a sheet of headings alone gives no row
        QCOMPARE(readSheet(older, u"Başlık"_qs, ImportLayout::Older).rowCount(), 1);
    }

    // The message loop runs before every 50th taken row, skipped rows not counting.
    void readingLetsTheMessageLoopRun() {
        Worksheet sheet(QStringLiteral("S"), Worksheet::Normal);
        for (int c = 1; c <= 7; ++c) sheet.setCell(1, c, QStringLiteral("H%1").arg(c));
        for (int r = 2; r <= 130; ++r) {
            sheet.setCell(r, 1, QString::number(r));
            // Thirteen rows, 10 to 130 in steps of ten, get no column B and are skipped.
            if (r % 10 != 0) sheet.setCell(r, 2, QStringLiteral("x"));
        }
        int taken = 0;
        QList<int> loopAt;
        LayoutReader::Sink sink;
        sink.row = [&](int t, const QStringList&) { taken = t; };
        // Notes the number of the row about to be taken: after 49 rows it records 50.
        sink.letMessageLoopRun = [&] { loopAt << taken + 1; };
        // 130 rows less the 13 skipped. The newer layout takes row 1 as well, its headings; the
        // older one leaves it out, hence 116 below.
        QCOMPARE(LayoutReader::readNewer(sheet, 130, sink), 117);
        QCOMPARE(loopAt, (QList<int>{50, 100}));
        loopAt.clear();
        QCOMPARE(LayoutReader::readOlder(sheet, 130, sink), 116);
        QCOMPARE(loopAt, (QList<int>{50, 100}));
    }

    void transferOlder_data() { readNewer_data(); }
    void transferOlder() {
        QFETCH(QString, file);
        TempStore store;
        const TableSource source =
            readSheet(QString(file).replace(u"yeni"_qs, u"eski"_qs), "Sayfa1", ImportLayout::Older);
        ImportTransfer transfer(ImportLayout::Older, Baglanti());
        const ImportTransfer::Result result = transfer.run(source);

        // A row without a lesson name still makes an offering, with that column empty. Each new
        // offering gets 2 for both "drssaati" and "blok", and no "grupsayısı".
        QCOMPARE(offerings(), (QStringList{u"9. SINIF|Matematik1 İleri|Ahmet Kaya|2|2|"_qs,
                                           u"9. SINIF|Matematik1 İleri|Zeynep Ak|2|2|"_qs,
                                           u"10. SINIF|Fizik|Mehmet Demir|2|2|"_qs, u"11. SINIF||Ali Veli|2|2|"_qs}));
        QCOMPARE(pupils(),
                 (QStringList{u"9. SINIF|A Şubesi|101|Ayşe Yılmaz||||"_qs, u"10. SINIF|C Şubesi|102|Can Öztürk||||"_qs,
                              u"11. SINIF|Fen Bili|104|Deniz Şahin||||"_qs}));
        // two teachers for one pupil and lesson: both offerings, one enrolment naming the first teacher
        QCOMPARE(enrolments(),
                 (QStringList{u"9. SINIF|A Şubesi|101|Ayşe Yılmaz|9. SINIF|Matematik1 İleri|Ahmet Kaya||||||"_qs,
                              u"10. SINIF|C Şubesi|102|Can Öztürk|10. SINIF|Fizik|Mehmet Demir||||||"_qs,
                              u"11. SINIF|Fen Bili|104|Deniz Şahin|11. SINIF||Ali Veli||||||"_qs}));
        // the row with "Hazırlık" has no class level: not written, and told
        QCOMPARE(result.rowsWithoutClass, 1);
        // A row without a class level is counted apart from failed ones, yet it alone is enough to
        // make ok() false.
        QCOMPARE(result.rowsFailed, 0);
        QVERIFY(!result.ok());
        QVERIFY(result.message().contains(u"1 satır aktarılamadı"_qs));
    }

    void transferNewer_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("xlsx") << "yeni.xlsx";
        QTest::newRow("xlsx inline strings") << "yeni_satirici.xlsx";
        QTest::newRow("xls") << "yeni.xls";
    }
    // Each filled lesson cell of a pupil makes one enrolment, and an offering if the class, lesson
    // and teacher are not stored yet. The .xls and both .xlsx variants must end in the same
    // tables.
    void transferNewer() {
        QFETCH(QString, file);
        TempStore store;
        const TableSource source = readSheet(file, u"Öğrenci Tercihleri"_qs, ImportLayout::Newer);
        ImportTransfer transfer(ImportLayout::Newer, Baglanti());
        const ImportTransfer::Result result = transfer.run(source);

        // Four of the six pupils read. The other two, without a class level or without a lesson,
        // are not stored at all.
        QCOMPARE(pupils(), (QStringList{u"9. SINIF|A Şubesi|101|Ayşe Yılmaz|Ulvenra Lisesi|5321234567||"_qs,
                                        u"10. SINIF|C Şubesi|102|Can Öztürk|Ulvenra Lisesi|0532 000 00 00||"_qs,
                                        u"11. SINIF|Fen Bili|103|Deniz Şahin|Ulvenra Lisesi|||"_qs,
                                        u"12. SINIF|B Şubesi|106|Gökhan İnce|Ulvenra Lisesi|||"_qs}));
        QCOMPARE(offerings(),
                 (QStringList{u"9. SINIF|Matematik|Ahmet Kaya|2|2|"_qs, u"9. SINIF|Fizik|Mehmet Demir|2|2|"_qs,
                              u"9. SINIF|Kimya||2|2|"_qs, u"10. SINIF|Matematik|Ahmet Kaya|2|2|"_qs,
                              u"10. SINIF|Biyoloji|Ali|2|2|"_qs, u"10. SINIF|Türk Dili ve Edebiyatı||2|2|"_qs,
                              u"10. SINIF|Tarih||2|2|"_qs, u"11. SINIF|Coğrafya|Zeynep Ak|2|2|"_qs,
                              u"12. SINIF|Fizik|Mehmet Demir|2|2|"_qs, u"12. SINIF|Tarih|Ayten Su|2|2|"_qs}));
        const QStringList e = enrolments();
        // Three, four, one and two lessons for the four pupils. No two share a class, lesson and
        // teacher, so the offerings come to ten as well.
        QCOMPARE(e.size(), 10);
        QCOMPARE(e[0], u"9. SINIF|A Şubesi|101|Ayşe Yılmaz|9. SINIF|Matematik|Ahmet Kaya||||||"_qs);
        QCOMPARE(e[2], u"9. SINIF|A Şubesi|101|Ayşe Yılmaz|9. SINIF|Kimya|||||||"_qs);
        QCOMPARE(result.pupilsAdded, 4);
        QCOMPARE(result.enrolmentsAdded, 10);
        QCOMPARE(result.offeringsAdded, 10);
        // Ece's class text has no "/"; Filiz has no lesson and is no failure
        QCOMPARE(result.rowsWithoutClass, 1);

        // the same workbook again adds nothing
        const QStringList before[] = {offerings(), pupils(), enrolments()};
        // A new ImportTransfer object remembers nothing of the first run, so what is already there
        // has to be found in the database.
        const ImportTransfer::Result again = ImportTransfer(ImportLayout::Newer, Baglanti()).run(source);
        QCOMPARE(again.offeringsAdded + again.pupilsAdded + again.enrolmentsAdded, 0);
        QCOMPARE(offerings(), before[0]);
        QCOMPARE(pupils(), before[1]);
        QCOMPARE(enrolments(), before[2]);
    }

    // A gap in the headings (or an empty B1) leaves no lesson column: nothing is added for any row.
    void transferWithoutLessonColumns() {
        TempStore store;
        // Both sheets go into the same store; it stays empty after the first, so the second starts
        // on equal terms.
        for (const QString& sheet : {u"Boşluklu"_qs, u"B1 Boş"_qs}) {
            const TableSource source = readSheet("yeni.xlsx", sheet, ImportLayout::Newer);
            const ImportTransfer::Result result = ImportTransfer(ImportLayout::Newer, Baglanti()).run(source);
            // Adding nothing is not an error. In the newer layout a pupil is written only along
            // with a lesson, so the pupil table stays empty too.
            QVERIFY(result.ok());
            QVERIFY(pupils().isEmpty());
            QVERIFY(offerings().isEmpty());
        }
    }

    // A registered pupil keeps his row; keys match without regard to Turkish letter case, and a
    // never-written column counts as empty.
    void existingRowsAreKept() {
        TempStore store;
        Baglanti().exec(QStringLiteral(R"(INSERT INTO "ögrenciler" ("ögrsınıf", "şube", "ögrno", "adsoyad", "okul", )"
                                       R"("ögrtlf", "velitlf") VALUES ('9. sınıf', 'a şubesi', '101', 'AYŞE YILMAZ', )"
                                       R"('Eski Okul', '111', '222'))"));
        // Lesson and teacher differ from the import only in letter case, so no second offering is
        // made and the stored group count of 3 survives.
        Baglanti().exec(QStringLiteral(
            R"(INSERT INTO "dersler" ("drssınıf", "dersadı", "ögretmen", "grupsayısı") VALUES ('9. sınıf', 'MATEMATİK', 'ahmet kaya', '3'))"));
        // The teacher column is left NULL on purpose. The cell "1.Tercih" gives an empty teacher
        // and must match it, or "Kimya" would be stored twice.
        Baglanti().exec(
            QStringLiteral(R"(INSERT INTO "dersler" ("drssınıf", "dersadı") VALUES ('9. SINIF', 'Kimya'))"));
        TableSource source;
        source.add({"Öğrenci No", "B", "Adı Soyadı", "Okulu", "Sınıfı", "Telefon", "Matematik", "Kimya", "Fizik"});
        source.add({"101", "x", u"Ayşe Yılmaz"_qs, "Yeni Okul", u"9. Sınıf / A Şubesi"_qs, "999",
                    "1.TercihAhmet Kaya Kurs ID: 1", "1.Tercih", "1.TercihMehmet Demir Kurs ID: 2"});
        const ImportTransfer::Result result = ImportTransfer(ImportLayout::Newer, Baglanti()).run(source);
        // The school and telephone of the import, "Yeni Okul" and 999, are not written over the
        // stored ones.
        QCOMPARE(pupils(), QStringList{u"9. sınıf|a şubesi|101|AYŞE YILMAZ|Eski Okul|111||222"_qs});
        QCOMPARE(offerings(), (QStringList{u"9. sınıf|MATEMATİK|ahmet kaya|||3"_qs, u"9. SINIF|Kimya||||"_qs,
                                           u"9. SINIF|Fizik|Mehmet Demir|2|2|"_qs}));
        // The pupil is old but his enrolments are new, one for each of the three lessons.
        QCOMPARE(result.enrolmentsAdded, 3);
        QCOMPARE(result.pupilsAdded, 0);
    }

    // Unticked rows are passed over; the message loop runs at ticked rows whose index is a multiple
    // of 30 (newer) or 50 (older).
    void transferMessageLoopPoints_data() {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("unticked");
        QTest::addColumn<QList<int>>("loopAt");
        // Rows 0 to 94 hold the multiples 30, 60 and 90; 60 is unticked, so no loop runs there and
        // none is made up for later. The older case loses 100 in the same way.
        QTest::newRow("newer") << int(ImportLayout::Newer) << 95 << 60 << QList<int>{30, 90};
        QTest::newRow("older") << int(ImportLayout::Older) << 160 << 100 << QList<int>{50, 150};
    }
    void transferMessageLoopPoints() {
        QFETCH(int, layout);
        QFETCH(int, rows);
        QFETCH(int, unticked);
        QFETCH(QList<int>, loopAt);
        TempStore store;
        TableSource source;
        const ImportLayout l = ImportLayout(layout);
        source.add(l == ImportLayout::Newer ? QStringList{"No", "B", "Ad", "Okul", "Sınıf", "Tel", "Matematik"}
                                            : QStringList{"", "SIRA", "NO", "AD", "SINIF", "DERS", "ÖĞRETMEN"},
                   false);
        // Each row is a different pupil, so the number of stored pupils tells how far the transfer
        // has come.
        for (int i = 1; i < rows; ++i) {
            if (l == ImportLayout::Newer)
                source.add({QString::number(i), "x", QStringLiteral("Öğrenci %1").arg(i), "", u"9. Sınıf / A Şubesi"_qs,
                            "", "1.TercihAhmet Kaya Kurs ID: 1"},
                           i != unticked);
            else
                source.add({"", QString::number(i), QString::number(i), QStringLiteral("Öğrenci %1").arg(i),
                            u"9. Sınıf / A Şubesi"_qs, "Matematik", "Ahmet Kaya"},
                           i != unticked);
        }
        ImportTransfer transfer(l, Baglanti());
        int current = 0;
        QList<int> seen, ran;
        // showRow comes before the message loop for the same row, so current already names that
        // row when the loop runs.
        transfer.showRow = [&](int i) {
            current = i;
            seen << i;
        };
        // The expected count is the rows before this one, less the unticked one once it is passed:
        // 29 at row 30, and 90 - 1 - 1 = 88 at row 90. The query uses the transfer's own
        // connection, so it sees rows not yet committed.
        transfer.letMessageLoopRun = [&] {
            ran << current;
            // nothing of the row is written yet when the loop runs
            QCOMPARE(Baglanti().text(QStringLiteral(R"(SELECT count(*) FROM "ögrenciler")")),
                     QString::number(current - 1 - (current > unticked ? 1 : 0)));
        };
        const ImportTransfer::Result result = transfer.run(source);
        QCOMPARE(ran, loopAt);
        QCOMPARE(seen,
                 loopAt + QList<int>{rows - 1});  // the window's current row moves where the loop runs, and to the end
        // Less the heading row and the unticked one: 93 of 95 for the newer layout.
        QCOMPARE(result.pupilsAdded, rows - 2);
        QVERIFY(result.ok());
        QCOMPARE(result.message(), u"Aktarma işlemi başarıyla tamamlandı..."_qs);
    }

    // A class text that gives no class level, with or without a "/": the row is not written, takes
    // nothing of the row before it, and the user is told how the class text must look.
    void rowWithoutClassLevel_data() {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("text");
        // Three texts for each of two layouts. All of them leave OgrenciSinifAl() without a value,
        // each for a different reason.
        for (const ImportLayout l : {ImportLayout::Newer, ImportLayout::Older}) {
            const char* name = l == ImportLayout::Newer ? "newer" : "older";
            QTest::addRow("%s, no slash", name) << int(l) << u"Hazırlık"_qs;
            QTest::addRow("%s, slash first", name) << int(l) << u"/A Şubesi"_qs;
            QTest::addRow("%s, slash after a dash", name) << int(l) << u"Lise -/A"_qs;
        }
    }
    void rowWithoutClassLevel() {
        QFETCH(int, layout);
        QFETCH(QString, text);
        TempStore store;
        const ImportLayout l = ImportLayout(layout);
        TableSource source;
        if (l == ImportLayout::Newer) {
            source.add({"No", "B", "Ad", "Okul", "Sınıf", "Tel", "Matematik"}, false);
            source.add({"1", "x", "Ali", "", u"9. Sınıf / A Şubesi"_qs, "", "1.TercihAhmet Kaya Kurs ID: 1"});
            // The lesson and the teacher are good, only the class text is not. If the level of
            // Ali's row were carried over, Veli would appear as a second pupil.
            source.add({"2", "x", "Veli", "", text, "", "1.TercihAhmet Kaya Kurs ID: 1"});
        } else {
            source.add({"", "SIRA", "NO", "AD", "SINIF", "DERS", "ÖĞRETMEN"}, false);
            source.add({"", "1", "1", "Ali", u"9. Sınıf / A Şubesi"_qs, "Matematik", "Ahmet Kaya"});
            // Another lesson than in the row before, so a carried-over class would show among the
            // offerings too.
            source.add({"", "2", "2", "Veli", text, "Fizik", "Mehmet Demir"});
        }
        const ImportTransfer::Result result = ImportTransfer(l, Baglanti()).run(source);
        QCOMPARE(result.rowsWithoutClass, 1);
        QCOMPARE(pupils().size(), 1);
        QCOMPARE(offerings().size(), 1);
        QCOMPARE(enrolments().size(), 1);
        const QString message = result.message();
        QVERIFY(message.startsWith(u"Aktarma işlemi tamamlandı, ancak 1 satır aktarılamadı."_qs));
        // The message must hold a sample of the expected form, which is the very text of the good
        // row.
        QVERIFY2(message.contains(u"9. Sınıf / A Şubesi"_qs), qPrintable(message));
        // The remark that the text is not separated would be untrue where it does contain a slash.
        if (text.contains(u'/')) QVERIFY2(!message.contains(u"ayrılmamış"_qs), qPrintable(message));
    }

    // A step that fails is skipped, the other steps of the row and the other rows are written, and
    // the user is told which rows were not written and why.
    void failedStepIsSkipped() {
        TempStore store;
        // RAISE(ABORT) undoes only the insert of pupil 102 and leaves the transaction open, which
        // is what lets the transfer go on with the next step.
        Baglanti().exec(
            QStringLiteral(R"(CREATE TRIGGER "deneme" BEFORE INSERT ON "ögrenciler" WHEN NEW."ögrno" = '102' )"
                           R"(BEGIN SELECT RAISE(ABORT, 'deneme hatası'); END)"));
        const TableSource source = readSheet("eski.xlsx", "Sayfa1", ImportLayout::Older);
        const ImportTransfer::Result result = ImportTransfer(ImportLayout::Older, Baglanti()).run(source);
        QCOMPARE(result.rowsFailed, 1);
        QCOMPARE(result.rowsWithoutClass, 1);
        QCOMPARE(pupils().size(), 2);
        QCOMPARE(offerings().size(), 4);   // the offering of the failing row is written
        QCOMPARE(enrolments().size(), 3);  // and its enrolment too
        const QString message = result.message();
        // The two are the failed row and the one without a class level; the message gives their
        // sum.
        QVERIFY(message.contains(u"2 satır aktarılamadı"_qs));
        QVERIFY(message.contains(u"deneme hatası"_qs));
    }

    // A failure that takes the whole transaction with it (here a trigger that rolls everything back)
    // ends the transfer with the error: nothing is stored, and the store takes the next transfer.
    void failureThatEndsTheTransaction() {
        TempStore store;
        // RAISE(ROLLBACK) makes SQLite end the transaction itself, so the rows of pupil 101,
        // written before, are lost as well. Going on would store only part of the list. The
        // trigger was created before the transfer and outlives the rollback.
        Baglanti().exec(
            QStringLiteral(R"(CREATE TRIGGER "deneme" BEFORE INSERT ON "ögrenciler" WHEN NEW."ögrno" = '102' )"
                           R"(BEGIN SELECT RAISE(ROLLBACK, 'her şey geri'); END)"));
        const TableSource source = readSheet("eski.xlsx", "Sayfa1", ImportLayout::Older);
        try {
            ImportTransfer(ImportLayout::Older, Baglanti()).run(source);
            QFAIL("no error");
        } catch (const StoreError& e) {
            QVERIFY2(e.text().contains(u"her şey geri"_qs), qPrintable(e.text()));
        }
        QVERIFY(pupils().isEmpty());
        QVERIFY(offerings().isEmpty());
        QVERIFY(enrolments().isEmpty());
        // Has to go before the next run, which would otherwise hit pupil 102 again.
        Baglanti().exec(QStringLiteral(R"(DROP TRIGGER "deneme")"));
        QCOMPARE(ImportTransfer(ImportLayout::Older, Baglanti()).run(source).pupilsAdded, 3);
    }

    // A transfer cut short (here by an exception where the message loop runs) stores nothing.
    void interruptedTransferStoresNothing() {
        TempStore store;
        TableSource source;
        source.add({"No", "B", "Ad", "Okul", "Sınıf", "Tel", "Matematik"}, false);
        // Row 30 is the first at which the newer layout runs the message loop, so 29 pupils are
        // already written when the exception comes.
        for (int i = 1; i < 80; ++i)
            source.add({QString::number(i), "x", QStringLiteral("Öğrenci %1").arg(i), "", u"9. Sınıf / A Şubesi"_qs, "",
                        "1.TercihAhmet Kaya Kurs ID: 1"});
        ImportTransfer transfer(ImportLayout::Newer, Baglanti());
        transfer.letMessageLoopRun = [] { throw std::runtime_error("kesildi"); };
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, transfer.run(source));
        // The queries run on the same connection and would see rows of a transaction left open, so
        // empty tables prove that it was rolled back.
        QVERIFY(pupils().isEmpty());
        QVERIFY(offerings().isEmpty());
        QVERIFY(enrolments().isEmpty());
        // and the store takes the next transfer normally
        transfer.letMessageLoopRun = nullptr;
        // The same transfer object is used again: neither the counts nor any rows remembered from
        // the run cut short may carry over, or fewer or more than 79 would be reported.
        QCOMPARE(transfer.run(source).pupilsAdded, 79);
    }
};

QTEST_GUILESS_MAIN(TestImport)
#include "tst_import.moc"
