/*
 * Checks the timetable readers that work from the store alone: records go into a fresh temporary
 * store, are read back as rows, room cells, clock texts or a note, and are compared with literal
 * texts. A person's rows pass through two helpers that read them both singly and from the whole
 * table, so one expected list covers the two paths. Clock texts come from the time chart, so a
 * test that looks at times has to fill the chart before it reads; for a block without chart rows
 * the clock cell is empty. The tests share nothing but the store, which is made anew for each of
 * them.
 */
#include <QtTest>

#include "HandTimetableRows.h"
#include "RoomTimetable.h"
#include "TestSupport.h"
#include "TimeChart.h"
#include "TimetableData.h"
#include "TimetableNotes.h"
#include "Veritabani.h"
#include "grid/Grid.h"

using namespace TimetableData;
using Rows = HandTimetableRows::Rows;

// The rows of the hand timetables, the room timetable's cells and the time chart, without a window.
namespace {

// Asks for the connection on each call, so no test keeps a reference from the store of an earlier
// one.
Store& db() {
    return Baglanti();
}

// Class level, branch, number and name, in the order pupilRows() hands them to PupilKey.
const QStringList kAli{"9. SINIF", "A Şubesi", "101", "Ali Işık"};
const QString kEce = QStringLiteral("Ece Kaya");

// A person's rows, read alone and from the whole table at once: both must give the same.
Rows teacherRows(const QString& ogretmen) {
    // The two reads have to agree cell by cell and in order, with row numbers and clock texts
    // included, because != compares the complete lists.
    const Rows alone = HandTimetableRows::OgretmenProgramAl(db(), ogretmen);
    const Rows together = HandTimetableRows::TeacherTimetables(db()).rows(ogretmen);
    if (alone != together) qWarning() << "teacher rows differ:" << alone << together;
    return alone == together ? alone : Rows{{"read alone and together differ"}};
}
// Same double read for a pupil. The four fields are taken by index without a check, so p must hold
// class level, branch, number and name in that order.
Rows pupilRows(const QStringList& p) {
    const PupilKey key{p[0], p[1], p[2], p[3]};
    const Rows alone = HandTimetableRows::OgrenciProgramAl(db(), key);
    const Rows together = HandTimetableRows::PupilTimetables(db()).rows(key);
    if (alone != together) qWarning() << "pupil rows differ:" << alone << together;
    return alone == together ? alone : Rows{{"read alone and together differ"}};
}

// Columns 0, 1, 2 and 5 of each row joined with "|": number, day, block, lesson and group.
QStringList brief(const Rows& rows) {
    // Index 5 is read, so a row needs at least six cells; teacher rows have seven and pupil rows
    // eight. The clock text (3), class level (4) and room (6) are left out, so a list made here
    // does not depend on the time chart.
    QStringList out;
    for (const QStringList& r : rows) out << QStringList{r[0], r[1], r[2], r[5]}.join(u'|');
    return out;
}

}  // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is not a test itself: it fills
// the table for the slot of the same name, which then runs once per data row.
class TestHandTimetableRows : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and each data row. cleanup() has already emptied store_ by
    // then; without that, the assignment would build the new store while the old one still
    // existed.
    void init() { store_ = std::make_unique<TempStore>(); }
    void cleanup() { store_.reset(); }

    void teacherRowsByDayAndBlock();
    void dayOutsideTheWeekSortsByItsInsertion_data();
    void dayOutsideTheWeekSortsByItsInsertion();
    void oneRowPerCourseGroup();
    void teacherRowCells();
    void pupilRowsMatchWithoutTheBranch();
    void personWithoutCourses();
    void fillCutsTheGridFirst();

    void clockTexts_data();
    void clockTexts();
    void dayNamesNeverReachTheStatement();

    void roomClockTexts_data();
    void roomClockTexts();
    void roomCells();

    void notes();

private:
    std::unique_ptr<TempStore> store_;
};

// Blocks follow the order of the school day, not of their text: as text "11-12. DERS" would come
// before "3-4. DERS", yet the Monday rows must come out the other way round. The Tuesday block is
// the earliest of the three but stays last, since the day counts before the block. The other
// teacher's Monday row must not appear.
void TestHandTimetableRows::teacherRowsByDayAndBlock() {
    usualChart();
    group(kEce, "10. SINIF", "Fizik", "1.GRUP", "PAZARTESİ", "11-12. DERS", "101");
    group(kEce, "10. SINIF", "Fizik", "2.GRUP", "PAZARTESİ", "3-4. DERS", "102");
    group(kEce, "10. SINIF", "Fizik", "3.GRUP", "SALI", "1-2. DERS", "103");
    group("Ömer Şen", "9. SINIF", "Kimya", "1.GRUP", "PAZARTESİ", "1-2. DERS", "104");
    QCOMPARE(brief(teacherRows(kEce)),
             (QStringList{"1|PAZARTESİ|3-4. DERS|Fizik-2.GRUP", "2|PAZARTESİ|11-12. DERS|Fizik-1.GRUP",
                          "3|SALI|1-2. DERS|Fizik-3.GRUP"}));
    // The store's comparison finds the teacher (letter case not counting).
    QCOMPARE(teacherRows(QStringLiteral("ECE KAYA")).size(), 3);
}

void TestHandTimetableRows::dayOutsideTheWeekSortsByItsInsertion_data() {
    QTest::addColumn<QString>("block");
    QTest::addColumn<QStringList>("order");
    // Added third, the unplaced enrolment's day code is 3: with the Wednesday rows, by its block.
    QTest::newRow("empty block: before the Wednesday rows")
        << QString()
        << QStringList{"1|PAZARTESİ|1-2. DERS|Tarih-1.GRUP", "2|||Biyoloji-", "3|ÇARŞAMBA|1-2. DERS|Fizik-1.GRUP",
                       "4|ÇARŞAMBA|5-6. DERS|Kimya-1.GRUP", "5|PERŞEMBE|1-2. DERS|Edebiyat-1.GRUP"};
    QTest::newRow("a block: among the Wednesday rows")
        << QStringLiteral("3-4. DERS")
        << QStringList{"1|PAZARTESİ|1-2. DERS|Tarih-1.GRUP", "2|ÇARŞAMBA|1-2. DERS|Fizik-1.GRUP",
                       "3||3-4. DERS|Biyoloji-", "4|ÇARŞAMBA|5-6. DERS|Kimya-1.GRUP",
                       "5|PERŞEMBE|1-2. DERS|Edebiyat-1.GRUP"};
}

// Runs once per data row; just the block of the enrolment without a day differs between the two.
void TestHandTimetableRows::dayOutsideTheWeekSortsByItsInsertion() {
    QFETCH(QString, block);
    QFETCH(QStringList, order);
    // The order of these five calls is part of the test. The enrolment without a day must stay the
    // third one added, because its place among the days comes from that position: moved to second,
    // it would count as a Tuesday row and the expected lists would no longer hold.
    enrolment(kAli, {"9. SINIF", "Kimya", kEce}, "1.GRUP", "ÇARŞAMBA", "5-6. DERS");
    enrolment(kAli, {"9. SINIF", "Tarih", kEce}, "1.GRUP", "PAZARTESİ", "1-2. DERS");
    enrolment(kAli, {"9. SINIF", "Biyoloji", kEce}, "", "", block);
    enrolment(kAli, {"9. SINIF", "Edebiyat", kEce}, "1.GRUP", "PERŞEMBE", "1-2. DERS");
    enrolment(kAli, {"9. SINIF", "Fizik", kEce}, "1.GRUP", "ÇARŞAMBA", "1-2. DERS");
    QCOMPARE(brief(pupilRows(kAli)), order);
}

void TestHandTimetableRows::oneRowPerCourseGroup() {
    // Two records of one course group on different slots: the first in store order wins.
    group(kEce, "10. SINIF", "Fizik", "1.GRUP", "SALI", "5-6. DERS", "B1");
    // Had this later record been taken, its Monday slot would put the group in front with room B2;
    // the expected Tuesday row with B1 shows that it was dropped.
    group(kEce, "10. SINIF", "Fizik", "1.GRUP", "PAZARTESİ", "1-2. DERS", "B2");
    // The same lesson and group in another class level, or in other letter case, is another course group.
    group(kEce, "11. SINIF", "Fizik", "1.GRUP", "CUMA", "1-2. DERS", "B3");
    // Grouping is stricter than the teacher lookup: "FİZİK" and "Fizik" stay two groups, although
    // a name in other letter case still finds its teacher.
    group(kEce, "10. SINIF", "FİZİK", "1.GRUP", "CUMA", "3-4. DERS", "B4");
    const Rows rows = teacherRows(kEce);
    QCOMPARE(brief(rows), (QStringList{"1|SALI|5-6. DERS|Fizik-1.GRUP", "2|CUMA|1-2. DERS|Fizik-1.GRUP",
                                       "3|CUMA|3-4. DERS|FİZİK-1.GRUP"}));
    // The room must come from the same record as the day and block, not from the dropped one.
    QCOMPARE(rows[0][6], QStringLiteral("B1"));
    QCOMPARE(rows[1][4], QStringLiteral("11. SINIF"));
}

// Compares all seven cells of a teacher's row: number, day, block, clock, class level, lesson and
// group, room.
void TestHandTimetableRows::teacherRowCells() {
    usualChart();
    group(kEce, "10. SINIF", "Fizik", "2.GRUP", "SALI", "3-4. DERS", "Lab 1");
    // The text "<null>" makes the helper store a missing value instead of a text.
    group(kEce, "<null>", "Kimya", "<null>", "<null>", "<null>", "<null>");
    const Rows rows = teacherRows(kEce);
    QCOMPARE(rows.size(), 2);
    // Missing values read as "": the lesson-and-group text ends in "-"; added second, the row without a
    // day sorts as a Tuesday row without a block.
    QCOMPARE(rows[0], (QStringList{"1", "", "", "", "", "Kimya-", ""}));
    QCOMPARE(rows[1], (QStringList{"2", "SALI", "3-4. DERS", "10:10-11:40", "10. SINIF", "Fizik-2.GRUP", "Lab 1"}));
}

// A pupil's rows are found by class level, number and name, in any letter case, while the branch
// is ignored. Of the five enrolments below three belong to the pupil: his own, the one under
// another branch, and the one written "9. sınıf" and "ALİ IŞIK". Another class level or another
// number makes a different pupil, so the last two stay out.
void TestHandTimetableRows::pupilRowsMatchWithoutTheBranch() {
    usualChart();
    const QStringList otherBranch{"9. SINIF", "B Şubesi", "101", "Ali Işık"};
    enrolment(kAli, {"9. SINIF", "Fizik", kEce}, "1.GRUP", "SALI", "1-2. DERS", "A1");
    enrolment(otherBranch, {"9. SINIF", "Kimya", "Ömer Şen"}, "2.GRUP", "PAZARTESİ", "1-2. DERS", "A2");
    enrolment({"9. sınıf", "A Şubesi", "101", "ALİ IŞIK"}, {"9. SINIF", "Tarih", "Işıl Ak"}, "1.GRUP", "CUMA",
              "1-2. DERS", "A3");
    enrolment({"10. SINIF", "A Şubesi", "101", "Ali Işık"}, {"10. SINIF", "Tarih", "Işıl Ak"}, "1.GRUP", "SALI",
              "3-4. DERS");
    enrolment({"9. SINIF", "A Şubesi", "102", "Ali Işık"}, {"9. SINIF", "Müzik", "Işıl Ak"}, "1.GRUP", "SALI",
              "3-4. DERS");
    const Rows rows = pupilRows(kAli);
    QCOMPARE(rows, (Rows{{"1", "PAZARTESİ", "1-2. DERS", "08:30-10:00", "9. SINIF", "Kimya-2.GRUP", "A2", "Ömer Şen"},
                         {"2", "SALI", "1-2. DERS", "08:30-10:00", "9. SINIF", "Fizik-1.GRUP", "A1", kEce},
                         {"3", "CUMA", "1-2. DERS", "08:30-10:00", "9. SINIF", "Tarih-1.GRUP", "A3", "Işıl Ak"}}));

    // A pupil whose number is missing is found as the list shows it: with an empty number.
    enrolment({"12. SINIF", "C Şubesi", "<null>", "Can Öz"}, {"12. SINIF", "Fizik", kEce}, "1.GRUP", "CUMA",
              "1-2. DERS");
    QCOMPARE(pupilRows({"12. SINIF", "C Şubesi", "", "Can Öz"}).size(), 1);
}

void TestHandTimetableRows::personWithoutCourses() {
    group(kEce, "10. SINIF", "Fizik", "1.GRUP", "SALI", "1-2. DERS");
    QVERIFY(teacherRows(QStringLiteral("Zeki Ay")).isEmpty());
    // A missing teacher is found as the empty name, as the lists show it.
    group("<null>", "10. SINIF", "Kimya", "1.GRUP", "SALI", "1-2. DERS");
    // A missing name and an empty one are the same teacher to the reader, so the lookup below
    // counts both rows.
    group("", "10. SINIF", "Tarih", "1.GRUP", "SALI", "3-4. DERS");
    QCOMPARE(teacherRows(QString()).size(), 2);
    QVERIFY(pupilRows(kAli).isEmpty());
}

// Filling replaces the data rows and keeps the heading in row 0: two old rows go, one new row
// comes, and the grid ends with two rows instead of four.
void TestHandTimetableRows::fillCutsTheGridFirst() {
    Grid g;
    g.setCols(7);
    g.setRowTexts(0, {"SIRA", "GÜN"});
    g.addRow({"1", "old"});
    g.addRow({"2", "old"});
    HandTimetableRows::fill(g, {{"1", "SALI", "1-2. DERS", "", "9. SINIF", "Fizik-1.GRUP", "A1"}});
    QCOMPARE(g.rows(), 2);
    QCOMPARE(g.text(0, 1), QStringLiteral("GÜN"));
    QCOMPARE(g.rowTexts(1), (QStringList{"1", "SALI", "1-2. DERS", "", "9. SINIF", "Fizik-1.GRUP", "A1"}));
    // An empty list is no special case: the old row is still removed and the heading alone
    // remains.
    HandTimetableRows::fill(g, {});
    QCOMPARE(g.rows(), 1);
}

// The expected texts fit one pass over the chart rows of a block: an entry row sets the text to
// its time and "-", an exit row appends its time, and rows of another state are skipped.
void TestHandTimetableRows::clockTexts_data() {
    QTest::addColumn<QStringList>("chartRows");  // "block|state|Monday time|Tuesday time"
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("expected");
    const QString b = QStringLiteral("1-2. DERS");
    QTest::newRow("entry and exit") << QStringList{b + "|Giriş|08:30|08:40", b + "|Çıkış|09:10|09:20"} << "PAZARTESİ"
                                    << "08:30-09:10";
    QTest::newRow("each day its own") << QStringList{b + "|Giriş|08:30|08:40", b + "|Çıkış|09:10|09:20"} << "SALI"
                                      << "08:40-09:20";
    QTest::newRow("entry only") << QStringList{b + "|Giriş|08:30|"} << "PAZARTESİ"
                                << "08:30-";
    QTest::newRow("exit only") << QStringList{b + "|Çıkış|09:10|"} << "PAZARTESİ"
                               << "09:10";
    QTest::newRow("no chart row") << QStringList{"3-4. DERS|Giriş|10:00|"} << "PAZARTESİ"
                                  << "";
    // Traced: "08:00-", then "08:00-08:40", then the second entry replaces it all with "08:30-",
    // and the last exit gives "08:30-09:10".
    QTest::newRow("the last entry starts again")
        << QStringList{b + "|Giriş|08:00|", b + "|Çıkış|08:40|", b + "|Giriş|08:30|", b + "|Çıkış|09:10|"}
        << "PAZARTESİ"
        << "08:30-09:10";
    QTest::newRow("another state changes nothing")
        << QStringList{b + "|Giriş|08:30|", b + "|Ara|08:50|", b + "|Çıkış|09:10|"} << "PAZARTESİ"
        << "08:30-09:10";
    QTest::newRow("the block the store's way")
        << QStringList{"1-2. ders|Giriş|08:30|", "1-2. ders|Çıkış|09:10|"} << "PAZARTESİ"
        << "08:30-09:10";
    // Day names are matched exactly, unlike the block. Both times read as empty but the dash of
    // the entry row remains, which tells this case from a block without chart rows, whose text is
    // empty.
    QTest::newRow("a day that is no day name reads empty")
        << QStringList{b + "|Giriş|08:30|", b + "|Çıkış|09:10|"} << "Pazartesi"
        << "-";
}

void TestHandTimetableRows::clockTexts() {
    QFETCH(QStringList, chartRows);
    QFETCH(QString, day);
    QFETCH(QString, expected);
    for (const QString& line : chartRows) {
        // split() keeps empty parts, so a line ending in "|" still gives four fields, the last one
        // being an empty Tuesday time.
        const QStringList f = line.split(u'|');
        chart(f[0], f[1], {f[2], f[3]});
    }
    // ZamanAl() works on the chart as it was read here, so the chart rows have to be in the store
    // before this line.
    const TimeChart c = TimeChart::read(db());
    QCOMPARE(HandTimetableRows::ZamanAl(c, day, QStringLiteral("1-2. DERS")), expected);
}

// A day text from the data is a value, never a column name: quotes and names of other columns
// read empty times.
void TestHandTimetableRows::dayNamesNeverReachTheStatement() {
    usualChart();
    const TimeChart c = TimeChart::read(db());
    // The block does have chart rows, so each of these days must give the bare "-" and not the
    // empty text.
    for (const QString& day : {QStringLiteral(R"(PAZARTESİ" FROM "ögrenciler" --)"), QStringLiteral("saat"),
                               QStringLiteral("durum"), QString()})
        QCOMPARE(HandTimetableRows::ZamanAl(c, day, QStringLiteral("1-2. DERS")), QStringLiteral("-"));
    // The same must hold for a day that comes from a stored record: the row is still listed, with
    // "-" as its clock text.
    group(kEce, "9. SINIF", "Fizik", "1.GRUP", QStringLiteral(R"(SALI"; DROP TABLE "program"; --)"), "1-2. DERS");
    const Rows rows = teacherRows(kEce);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0][3], QStringLiteral("-"));
    // The record count shows that the table and its one record are still there after the read.
    QCOMPARE(countRows("program"), 1);
}

// Room cells build the text differently from ZamanAl(): an entry gives "(" and its time, an exit
// adds "-", its time and ")", and an empty time adds nothing at all, not even the dash.
void TestHandTimetableRows::roomClockTexts_data() {
    QTest::addColumn<QStringList>("chartRows");  // "state|Monday time|Tuesday time"
    QTest::addColumn<QString>("monday");
    QTest::addColumn<QString>("tuesday");
    QTest::newRow("entry and exit") << QStringList{"Giriş|08:30|08:40", "Çıkış|09:10|09:20"} << "(08:30-09:10)"
                                    << "(08:40-09:20)";
    QTest::newRow("entry only") << QStringList{"Giriş|08:30|", "Çıkış||09:20"} << "(08:30"
                                << "-09:20)";
    QTest::newRow("exit only") << QStringList{"Çıkış|09:10|"} << "-09:10)"
                               << "";
    QTest::newRow("nothing") << QStringList{} << ""
                             << "";
    // The entry starts the text again, so an exit that comes before it in the chart is lost.
    QTest::newRow("exit before entry") << QStringList{"Çıkış|09:10|", "Giriş|08:30|"} << "(08:30"
                                       << "";
}

void TestHandTimetableRows::roomClockTexts() {
    QFETCH(QStringList, chartRows);
    QFETCH(QString, monday);
    QFETCH(QString, tuesday);
    for (const QString& line : chartRows) {
        const QStringList f = line.split(u'|');
        chart(QStringLiteral("3-4. DERS"), f[0], {f[1], f[2]});
    }
    const RoomTimetable::Cells cells = RoomTimetable::GirisSaatiAl(TimeChart::read(db()));
    QCOMPARE(cells[1][0], monday);
    QCOMPARE(cells[1][1], tuesday);
    // Cells are indexed by block, six of them, then by day, seven from Monday. The chart rows
    // above give times for Monday and Tuesday alone, so the other five days must be empty in each
    // block.
    for (int r = 0; r < 6; ++r)
        for (int c = 2; c < 7; ++c) QCOMPARE(cells[size_t(r)][size_t(c)], QString());
}

// Places the course groups of room 12 in its week. Day and block are matched in any letter case,
// so "salı" and "3-4. ders" land in the Tuesday cell, but the trailing space in "Salı " makes it
// no day at all.
void TestHandTimetableRows::roomCells() {
    usualChart();
    group(kEce, "9. SINIF", "Fizik", "1.GRUP", "SALI", "3-4. DERS", "12");
    group("Ömer Şen", "10. SINIF", "Kimya", "2.GRUP", "salı", "3-4. ders", "12");
    group(kEce, "9. SINIF", "Fizik", "2.GRUP", "SALI", "3-4. DERS", "101");   // another room
    group(kEce, "9. SINIF", "Fizik", "3.GRUP", "SALI", "13-14. DERS", "12");  // no such block
    group(kEce, "9. SINIF", "Fizik", "4.GRUP", "Salı ", "3-4. DERS", "12");   // no such day
    group(kEce, "9. SINIF", "Fizik", "5.GRUP", "<null>", "<null>", "12");     // unplaced
    group(kEce, "<null>", "<null>", "<null>", "CUMA", "1-2. DERS", "12");
    const RoomTimetable::Cells cells = RoomTimetable::Week::read(db()).of(QStringLiteral("12"));
    // Two course groups in one cell, in store order, each after its own line break.
    QCOMPARE(cells[1][1], QStringLiteral("(10:10-11:40)\r\n9. SINIF - Fizik\r\n1.GRUP\r\nEce Kaya"
                                         "\r\n10. SINIF - Kimya\r\n2.GRUP\r\nÖmer Şen"));
    QCOMPARE(cells[0][4], QStringLiteral("(08:30-10:00)\r\n - \r\n\r\nEce Kaya"));
    // A cell without a course holds just its clock text, with no line break after it.
    QCOMPARE(cells[0][0], QStringLiteral("(08:30-10:00)"));
    // Each course group starts with a line break, so counting the cells that contain one shows
    // that the groups with another room, an unknown block or day, or no slot went into no cell of
    // the week.
    int withCourses = 0;
    for (const auto& row : cells)
        for (const QString& c : row) withCourses += c.contains(u'\n');
    QCOMPARE(withCourses, 2);
}

// With no record the note is empty; with several, the first one added is the note and its line
// breaks are kept as stored.
void TestHandTimetableRows::notes() {
    QCOMPARE(TimetableNotes::read(db()), QString());
    insertRow("açıklama", {{"açıklama", "Kurslar 15.00'te başlar.\r\nDevam zorunludur."}});
    insertRow("açıklama", {{"açıklama", "ikinci"}});
    QCOMPARE(TimetableNotes::read(db()), QStringLiteral("Kurslar 15.00'te başlar.\r\nDevam zorunludur."));
}

// The class with Q_OBJECT is declared in a .cpp, so its moc file has to be included here, after
// the class.
QTEST_MAIN(TestHandTimetableRows)
#include "tst_handtimetablerows.moc"
