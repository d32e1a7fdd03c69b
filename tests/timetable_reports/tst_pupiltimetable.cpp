/*
 * Drives the pupil list window and the report printed from it: a class level is chosen, list rows
 * are ticked, and the report then reads the ticks and the row order from the window. Most tests
 * call the window's click handler directly, with row 0 as the heading and column 0 as the tick
 * box, while one goes through real mouse and keyboard events. Report checks look at the finished
 * pages by the names of their text items. Records must be in the store before the window opens or
 * the level changes, because that is when the list is read.
 */
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "FrmR1OgrenciElProgrami.h"
#include "Genel.h"
#include "RPR1OgrencielProgrami.h"
#include "ReportFiles.h"
#include "ReportFit.h"
#include "ReportRows.h"
#include "RoomTimetable.h"
#include "TestSupport.h"
#include "TimetableData.h"
#include "Veritabani.h"
#include "WindowFixture.h"
#include "grid/Grid.h"

using namespace TimetableData;

// The pupil hand timetable window and its sheet.
namespace {

// The list's columns 1 to 5 of each data row, joined with "|", and a "+" in front of a ticked row.
QStringList listRows(const Grid& g) {
    // Starts at 1 to skip the heading. The order number in column 1 belongs to the pupil and not
    // to the position, so after a sort it shows where a row came from.
    QStringList rows;
    for (int r = 1; r < g.rows(); ++r)
        rows << (g.isChecked(r, 0) ? QStringLiteral("+") : QString()) +
                    QStringList{g.text(r, 1), g.text(r, 2), g.text(r, 3), g.text(r, 4), g.text(r, 5)}.join(u'|');
    return rows;
}

// Finds the row afresh by name, since a heading sort moves the pupils. The first match counts, and
// -1 means that the name is not listed.
int rowOf(const Grid& g, const QString& name) {
    for (int r = 1; r < g.rows(); ++r)
        if (g.text(r, 5) == name) return r;
    return -1;
}

// The pupil fields of each page's header: "class / branch|number|name".
QStringList pageHeaders(const Report& report) {
    // Text items are dereferenced unchecked, so each page of the report must carry the three pupil
    // fields.
    QStringList out;
    for (const ReportPage& p : report.pages())
        out << p.text(QStringLiteral("LBLsinif"))->text + u'|' + p.text(QStringLiteral("LBLnumara"))->text + u'|' +
                   p.text(QStringLiteral("LBLadsoyad"))->text;
    return out;
}

// The cells of one printed row, in the column order of a pupil's rows: number, day, block, clock,
// class level, lesson and group, room, teacher.
const QStringList kLabels{"LBL1", "LBL2", "LBL3", "LBL4", "LBL5", "LBL6", "LBL7", "LBL8"};

}  // namespace

// The fixture holds the store and the window. Each test opens the window itself through
// openWindow(), after its records are in place.
class TestPupilTimetable : public QObject, WindowFixture<FrmR1OgrenciElProgrami> {
    Q_OBJECT
private slots:
    void init() { newStore(); }
    void cleanup() { closeWindowAndStore(); }

    void opensOnFifthGradeByBranchAndNumber();
    void ticksEnablePrinting();
    void headingSortsTurnAbout();
    void anotherLevelClearsTheTicks();
    void realClicksOnAShownWindow();

    void sheetPerTickedPupilInListOrder();
    void pupilWithoutCourses();
    void longTimetableNamesThePupilOnEveryPage();
    void longNoteStaysInItsBand_data();
    void longNoteStaysInItsBand();
    void noTickedPupilPrintsNothing();
    void storeFailureShowsTheErrorBox();
    void printButtonShowsThePreview();
    void smallSchoolArtifacts();

private:
    // Pupils of 9. SINIF in three branches, with their courses.
    void nineGraders();
};

// Inserted out of list order: the window shows Ece (7), Ali (101), Deniz (12), Zeki (3), by branch
// and then number, and the tests below rely on these positions as rows 1 to 4. The chart is filled
// too, so the sheets have clock texts.
void TestPupilTimetable::nineGraders() {
    usualChart();
    pupil({"9. SINIF", "B Şubesi", "12", "Deniz Ak"});
    pupil({"9. SINIF", "A Şubesi", "101", "Ali Işık"});
    pupil({"9. SINIF", "A Şubesi", "7", "Ece Naz"});
    pupil({"9. SINIF", "C Şubesi", "3", "Zeki Ay"});
    // Ali's Tuesday course is added before his Monday one, so a sheet in day order cannot come
    // from the order of insertion.
    enrolment({"9. SINIF", "A Şubesi", "101", "Ali Işık"}, {"9. SINIF", "Kimya", "Ömer Şen"}, "1.GRUP", "SALI",
              "3-4. DERS", "12");
    enrolment({"9. SINIF", "A Şubesi", "101", "Ali Işık"}, {"9. SINIF", "Fizik", "Ece Kaya"}, "2.GRUP", "PAZARTESİ",
              "1-2. DERS", "Lab");
    enrolment({"9. SINIF", "A Şubesi", "7", "Ece Naz"}, {"9. SINIF", "Tarih", "Işıl Ak"}, "1.GRUP", "CUMA", "1-2. DERS",
              "3");
    enrolment({"9. SINIF", "B Şubesi", "12", "Deniz Ak"}, {"9. SINIF", "Fizik", "Ece Kaya"}, "1.GRUP", "SALI",
              "1-2. DERS", "Lab");
    enrolment({"9. SINIF", "C Şubesi", "3", "Zeki Ay"}, {"9. SINIF", "Fizik", "Ece Kaya"}, "1.GRUP", "SALI",
              "1-2. DERS", "Lab");
}

// Numbers are ordered by value: 9, 10, 112, where text order would give 10, 112, 9. A missing
// branch and number read as empty and come first. The pupil of the sixth level stays out, while
// "5. sınıf" in small letters belongs to the fifth and is shown as stored.
void TestPupilTimetable::opensOnFifthGradeByBranchAndNumber() {
    pupil({"5. SINIF", "B Şubesi", "40", "Can Er"});
    pupil({"5. SINIF", "A Şubesi", "112", "Ada Su"});
    pupil({"6. SINIF", "A Şubesi", "1", "Ela Nur"});
    pupil({"5. SINIF", "A Şubesi", "9", "Efe Can"});
    pupil({"5. sınıf", "A Şubesi", "10", "Ayla Ok"});  // the store's comparison
    pupil({"5. SINIF", "<null>", "<null>", "Bora Tan"});
    ExpectDialogs dialogs;
    FrmR1OgrenciElProgrami* w = openWindow();
    QCOMPARE(w->windowTitle(), QStringLiteral("ÖĞRENCİ EL PROGRAMI"));
    // The levels run from 5 to 12, so a combo index is the level less five: index 4 is "9. SINIF".
    QCOMPARE(w->ComboSinif->count(), 8);
    QCOMPARE(w->ComboSinif->itemText(0), QStringLiteral("5. SINIF"));
    QCOMPARE(w->ComboSinif->itemText(7), QStringLiteral("12. SINIF"));
    QCOMPARE(w->ComboSinif->currentText(), QStringLiteral("5. SINIF"));
    const Grid& g = *w->GridOgrenci;
    QCOMPARE(listRows(g),
             (QStringList{"1|5. SINIF|||Bora Tan", "2|5. SINIF|A Şubesi|9|Efe Can", "3|5. sınıf|A Şubesi|10|Ayla Ok",
                          "4|5. SINIF|A Şubesi|112|Ada Su", "5|5. SINIF|B Şubesi|40|Can Er"}));
    QCOMPARE(g.rowTexts(0), (QStringList{"SEÇ", "SIRA", "SINIFI", "ŞUBESİ", "ÖĞRENCİ NO", "ÖĞRENCİ AD SOYAD"}));
    QCOMPARE(g.cellChecked(0, 0), Grid::Check::Unchecked);
    QCOMPARE(g.rowHeight(0), 480);
    QVERIFY(g.wordWrap());
    QCOMPARE(g.row(), 1);
    QVERIFY(!w->BtnYazdir->isEnabled());
    // isVisibleTo() asks whether the grid would show along with its window, so the answer does not
    // depend on the window being on screen. This grid is filled while a sheet is made and is not
    // meant to be seen.
    QVERIFY(!w->GridProgram->isVisibleTo(w));
    QCOMPARE(w->GridProgram->rowTexts(0),
             (QStringList{"SIRA", "GÜN", "SAAT", "GİRİŞ - ÇIKIŞ", "DERS SINIF", "DERS - GRUP", "DERSLİK", "ÖĞRETMEN"}));
    // Widths: shares 2, 2, 4, 4, 4, 10 of the list's width less 30 (no scroll bar needed).
    const double u = (g.widthTwips() - 30) / 26.0;
    // The six shares add up to 26. A list 7830 twips wide would give u = 300, so 3000 for the name
    // column and 600 for the tick column.
    QCOMPARE(g.colWidth(5), int(qRound(10 * u)));
    QCOMPARE(g.colWidth(0), int(qRound(2 * u)));

    // A level without pupils.
    w->ComboSinif->setCurrentIndex(7);
    // The heading row alone remains.
    QCOMPARE(g.rows(), 1);
    QVERIFY(!w->BtnYazdir->isEnabled());
}

// Printing is possible exactly while at least one pupil is ticked, so the button is checked after
// each kind of click.
void TestPupilTimetable::ticksEnablePrinting() {
    nineGraders();
    ExpectDialogs dialogs;
    FrmR1OgrenciElProgrami* w = openWindow();
    w->ComboSinif->setCurrentIndex(4);
    const Grid& g = *w->GridOgrenci;
    QCOMPARE(g.rows(), 5);
    w->GridOgrenci_Click(2, 0);
    QVERIFY(g.isChecked(2, 0));
    // A click on a tick box also makes its row the current one.
    QCOMPARE(g.row(), 2);
    QVERIFY(w->BtnYazdir->isEnabled());
    w->GridOgrenci_Click(2, 0);
    QVERIFY(!g.isChecked(2, 0));
    QVERIFY(!w->BtnYazdir->isEnabled());
    // A click on a name or number changes no tick.
    w->GridOgrenci_Click(3, 5);
    w->GridOgrenci_Click(3, 4);
    QCOMPARE(g.checkedCount(0), 0);
    QVERIFY(!w->BtnYazdir->isEnabled());
    // The heading box ticks all, then clears all; the current row stays.
    w->GridOgrenci_Click(0, 0);
    QCOMPARE(g.checkedCount(0), 4);
    QVERIFY(g.isChecked(0, 0));
    // Still the row of the last tick box clicked: neither the clicks on name and number in row 3
    // nor the heading box moved it.
    QCOMPARE(g.row(), 2);
    QVERIFY(w->BtnYazdir->isEnabled());
    w->GridOgrenci_Click(0, 0);
    QCOMPARE(g.checkedCount(0), 0);
    QVERIFY(!w->BtnYazdir->isEnabled());
    // Outside the cells nothing happens.
    w->GridOgrenci_Click(-1, -1);
    QCOMPARE(g.checkedCount(0), 0);
}

// One direction is shared by all headings and turns with each sort, whichever column is clicked:
// descending, ascending, descending.
void TestPupilTimetable::headingSortsTurnAbout() {
    nineGraders();
    ExpectDialogs dialogs;
    FrmR1OgrenciElProgrami* w = openWindow();
    w->ComboSinif->setCurrentIndex(4);
    const Grid& g = *w->GridOgrenci;
    QCOMPARE(listRows(g), (QStringList{"1|9. SINIF|A Şubesi|7|Ece Naz", "2|9. SINIF|A Şubesi|101|Ali Işık",
                                       "3|9. SINIF|B Şubesi|12|Deniz Ak", "4|9. SINIF|C Şubesi|3|Zeki Ay"}));
    w->GridOgrenci_Click(2, 0);
    // The first sort is descending; the numbers and ticks travel with their rows.
    w->GridOgrenci_Click(0, 4);
    // The numbers sort by value here too: 101, 12, 7, 3. In text order descending, 7 would lead
    // and 101 would be last.
    QCOMPARE(listRows(g), (QStringList{"+2|9. SINIF|A Şubesi|101|Ali Işık", "3|9. SINIF|B Şubesi|12|Deniz Ak",
                                       "1|9. SINIF|A Şubesi|7|Ece Naz", "4|9. SINIF|C Şubesi|3|Zeki Ay"}));
    QVERIFY(w->BtnYazdir->isEnabled());
    // The next, on any heading, ascending; then descending again.
    w->GridOgrenci_Click(0, 3);
    // Both A Şubesi pupils are equal in this column and keep the order of the sort before, Ali
    // ahead of Ece, so the sort has to be stable.
    QCOMPARE(listRows(g), (QStringList{"+2|9. SINIF|A Şubesi|101|Ali Işık", "1|9. SINIF|A Şubesi|7|Ece Naz",
                                       "3|9. SINIF|B Şubesi|12|Deniz Ak", "4|9. SINIF|C Şubesi|3|Zeki Ay"}));
    w->GridOgrenci_Click(0, 5);
    QCOMPARE(listRows(g), (QStringList{"4|9. SINIF|C Şubesi|3|Zeki Ay", "1|9. SINIF|A Şubesi|7|Ece Naz",
                                       "3|9. SINIF|B Şubesi|12|Deniz Ak", "+2|9. SINIF|A Şubesi|101|Ali Işık"}));
}

// Choosing a level reads the list again, so ticks last no longer than the list they were made on.
void TestPupilTimetable::anotherLevelClearsTheTicks() {
    nineGraders();
    pupil({"10. SINIF", "A Şubesi", "5", "Oya Gül"});
    ExpectDialogs dialogs;
    FrmR1OgrenciElProgrami* w = openWindow();
    w->ComboSinif->setCurrentIndex(4);
    w->GridOgrenci_Click(0, 0);
    QVERIFY(w->BtnYazdir->isEnabled());
    w->ComboSinif->setCurrentIndex(5);
    QCOMPARE(listRows(*w->GridOgrenci), QStringList{"1|10. SINIF|A Şubesi|5|Oya Gül"});
    QVERIFY(!w->BtnYazdir->isEnabled());
    // Going back to the first level does not bring its ticks back either.
    w->ComboSinif->setCurrentIndex(4);
    QCOMPARE(w->GridOgrenci->checkedCount(0), 0);
    QVERIFY(!w->BtnYazdir->isEnabled());
}

// Repeats the main steps with real events, to show that the widgets' signals reach the handlers
// the other tests call directly.
void TestPupilTimetable::realClicksOnAShownWindow() {
    nineGraders();
    ExpectDialogs dialogs;
    FrmR1OgrenciElProgrami* w = openWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The class level by the keyboard, then the grid's cells by the mouse.
    w->ComboSinif->setFocus();
    // Four steps down from index 0 reach index 4; the window has to react to the keyboard just as
    // it does to setCurrentIndex().
    for (int i = 0; i < 4; ++i) QTest::keyClick(w->ComboSinif, Qt::Key_Down);
    QCOMPARE(w->ComboSinif->currentText(), QStringLiteral("9. SINIF"));
    Grid* g = w->GridOgrenci;
    QCOMPARE(g->rows(), 5);
    clickCell(g, 3, 0);
    QVERIFY(g->isChecked(3, 0));
    QVERIFY(w->BtnYazdir->isEnabled());
    clickCell(g, 0, 4);
    QCOMPARE(g->text(1, 4), QStringLiteral("101"));
    // Row 3 was Deniz. Sorted by number, descending, Ali (101) is first and Deniz (12) second, so
    // the tick is now found in row 2.
    QVERIFY(g->isChecked(2, 0));
    // With one pupil already ticked, the heading box still ticks all four instead of turning each
    // tick over.
    clickCell(g, 0, 0);
    QCOMPARE(g->checkedCount(0), 4);
    clickCell(g, 0, 0);
    QCOMPARE(g->checkedCount(0), 0);
    QVERIFY(!w->BtnYazdir->isEnabled());
}

// Sheets follow the list as it stands when the report runs, not the order of ticking or the order
// numbers. The ticks are made as Zeki, Ali, Ece, and the sort by name, descending, makes the pages
// Zeki, Ece, Ali. Deniz stands between them in the list but is not ticked and gets no page.
void TestPupilTimetable::sheetPerTickedPupilInListOrder() {
    settings("Atatürk Lisesi", "2018-2019", "Can Er");
    insertRow("açıklama", {{"açıklama", "Kurslar saatinde başlar."}});
    nineGraders();
    ExpectDialogs dialogs;
    FrmR1OgrenciElProgrami* w = openWindow();
    w->ComboSinif->setCurrentIndex(4);
    Grid& g = *w->GridOgrenci;
    // Three of four ticked, then a heading sort by name, descending: Zeki, Ece, (Deniz), Ali.
    w->GridOgrenci_Click(rowOf(g, "Zeki Ay"), 0);
    w->GridOgrenci_Click(rowOf(g, "Ali Işık"), 0);
    w->GridOgrenci_Click(rowOf(g, "Ece Naz"), 0);
    w->GridOgrenci_Click(0, 5);

    // The report takes the window itself and reads the ticks on each run(), not here.
    RPR1OgrencielProgrami report(w);
    QVERIFY(report.run());
    QCOMPARE(report.caption(), QStringLiteral("ÖĞRENCİ EL PROGRAMI"));
    QCOMPARE(report.pageCount(), 3);
    QCOMPARE(pageHeaders(report), (QStringList{"9. SINIF / C Şubesi|3|Zeki Ay", "9. SINIF / A Şubesi|7|Ece Naz",
                                               "9. SINIF / A Şubesi|101|Ali Işık"}));
    const QList<ReportRows> pages = detailRowsByPage(report, kLabels);
    // One empty row closes the table of each pupil, so one course gives two detail rows.
    QCOMPARE(pages[0],
             (ReportRows{{"1", "SALI", "1-2. DERS", "08:30-10:00", "9. SINIF", "Fizik-1.GRUP", "Lab", "Ece Kaya"},
                         {"", "", "", "", "", "", "", ""}}));
    // Ali is on the third page, index 2. His Monday course comes first although it was added
    // second, and the row numbers follow the sorted order.
    QCOMPARE(pages[2],
             (ReportRows{{"1", "PAZARTESİ", "1-2. DERS", "08:30-10:00", "9. SINIF", "Fizik-2.GRUP", "Lab", "Ece Kaya"},
                         {"2", "SALI", "3-4. DERS", "10:10-11:40", "9. SINIF", "Kimya-1.GRUP", "12", "Ömer Şen"},
                         {"", "", "", "", "", "", "", ""}}));
    for (const ReportPage& p : report.pages()) {
        QCOMPARE(p.text(QStringLiteral("LBLokuladi"))->text, QStringLiteral("Atatürk Lisesi"));
        QCOMPARE(p.text(QStringLiteral("LBLogretimyili"))->text, QStringLiteral("2018-2019"));
        QCOMPARE(p.text(QStringLiteral("LBLaciklama"))->text, QStringLiteral("Kurslar saatinde başlar."));
        QVERIFY(p.hasText(QStringLiteral("     ÖĞRENCİ:")));
        QVERIFY(p.size.width() - p.margins.left() - p.margins.right() >= 11197);
    }
    // The list's current row followed the pupils; the working grid holds the last one's rows.
    QCOMPARE(g.text(g.row(), 5), QStringLiteral("Ali Işık"));
    // The heading and Ali's two courses: the empty closing row belongs to the sheet and is not in
    // the grid.
    QCOMPARE(w->GridProgram->rows(), 3);

    // Printed again from the window as it is now: one pupil fewer.
    w->GridOgrenci_Click(rowOf(g, "Ece Naz"), 0);
    // The same report object runs a second time and must drop the pages of the first run.
    QVERIFY(report.run());
    QCOMPARE(pageHeaders(report), (QStringList{"9. SINIF / C Şubesi|3|Zeki Ay", "9. SINIF / A Şubesi|101|Ali Işık"}));
}

// A ticked pupil gets a page even without a course. The window opens on the fifth level, so no
// level has to be chosen first.
void TestPupilTimetable::pupilWithoutCourses() {
    pupil({"5. SINIF", "A Şubesi", "1", "Ada Su"});
    pupil({"5. SINIF", "A Şubesi", "2", "Efe Can"});
    enrolment({"5. SINIF", "A Şubesi", "2", "Efe Can"}, {"5. SINIF", "Türkçe", "Ece Kaya"}, "1.GRUP", "SALI",
              "1-2. DERS");
    ExpectDialogs dialogs;
    FrmR1OgrenciElProgrami* w = openWindow();
    w->GridOgrenci_Click(0, 0);
    RPR1OgrencielProgrami report(w);
    QVERIFY(report.run());
    QCOMPARE(pageHeaders(report), (QStringList{"5. SINIF / A Şubesi|1|Ada Su", "5. SINIF / A Şubesi|2|Efe Can"}));
    const QList<ReportRows> pages = detailRowsByPage(report, kLabels);
    // The page of a pupil without courses: the headings, and the one empty row.
    QCOMPARE(pages[0], (ReportRows{{"", "", "", "", "", "", "", ""}}));
    // Efe's one course and the empty closing row.
    QCOMPARE(pages[1].size(), 2);
    // The column headings do not depend on there being courses.
    QVERIFY(report.pages()[0].hasText(QStringLiteral("KURS GÜNÜ")));
    // No note row: the note is empty.
    QVERIFY(!report.pages()[0].text(QStringLiteral("LBLaciklama")));
}

// When a table runs onto a second page the pupil's fields are printed there again, and the next
// pupil starts on a page of their own.
void TestPupilTimetable::longTimetableNamesThePupilOnEveryPage() {
    const QStringList ada{"7. SINIF", "A Şubesi", "1", "Ada Su"};
    const QStringList efe{"7. SINIF", "B Şubesi", "2", "Efe Can"};
    pupil(ada);
    pupil(efe);
    // Sixteen different lessons make sixteen rows, since each lesson and group gives one. The days
    // run through the week and start again: i = 7 gives day 7 and i = 8 gives day 1.
    for (int i = 1; i <= 16; ++i)
        enrolment(ada, {"7. SINIF", QStringLiteral("Ders %1").arg(i, 2, 10, QChar('0')), "Ece Kaya"}, "1.GRUP",
                  dayName((i - 1) % 7 + 1), "1-2. DERS");
    // Efe's numbering starts again at 1, which the last check relies on.
    enrolment(efe, {"7. SINIF", "Fen", "Ece Kaya"}, "1.GRUP", "SALI", "1-2. DERS");
    ExpectDialogs dialogs;
    FrmR1OgrenciElProgrami* w = openWindow();
    w->ComboSinif->setCurrentIndex(2);
    w->GridOgrenci_Click(0, 0);
    RPR1OgrencielProgrami report(w);
    QVERIFY(report.run());
    QCOMPARE(report.pageCount(), 3);
    QCOMPARE(pageHeaders(report), (QStringList{"7. SINIF / A Şubesi|1|Ada Su", "7. SINIF / A Şubesi|1|Ada Su",
                                               "7. SINIF / B Şubesi|2|Efe Can"}));
    const QList<ReportRows> pages = detailRowsByPage(report, {"LBL1", "LBL6"});
    // Sixteen courses and the closing row make 17. The sum is checked instead of each page's
    // share, so the place of the page break may move a little.
    QCOMPARE(pages[0].size() + pages[1].size(), 17);
    // The empty row comes once, at the end of the pupil's table, and not at the foot of the first
    // page.
    QCOMPARE(pages[1].last(), (QStringList{"", ""}));
    QCOMPARE(pages[2].first(), (QStringList{"1", "Fen-1.GRUP"}));
}

void TestPupilTimetable::longNoteStaysInItsBand_data() {
    QTest::addColumn<int>("noteLines");
    QTest::addColumn<int>("courses");
    QTest::addColumn<int>("pages");  // of the first pupil
    // Up to what the page leaves below the rows the foot grows; past that the note goes on at the foot
    // of further pages (44 to 48 lines gave every row a page of its own, 60 printed over the table
    // and 120 began above the paper).
    QTest::newRow("12 lines") << 12 << 6 << 1;
    QTest::newRow("26 lines") << 26 << 6 << 1;  // the most the first page leaves room for
    // One line past the limit is enough to add a page, and the 60 lines below still need no third.
    QTest::newRow("27 lines") << 27 << 6 << 2;
    QTest::newRow("46 lines") << 46 << 6 << 2;
    QTest::newRow("60 lines") << 60 << 6 << 2;
    QTest::newRow("120 lines") << 120 << 6 << 4;
    // Without courses the table is just its empty closing row.
    QTest::newRow("60 lines, no course") << 60 << 0 << 2;
}

// Prints a note of numbered lines for two pupils and checks three things: the text is complete for
// each pupil, the table stays whole on the first page, and the note neither covers the table nor
// leaves the paper.
void TestPupilTimetable::longNoteStaysInItsBand() {
    QFETCH(int, noteLines);
    QFETCH(int, courses);
    QFETCH(int, pages);
    usualChart();
    const QStringList ada{"5. SINIF", "A Şubesi", "1", "Ada Su"};
    const QStringList efe{"5. SINIF", "A Şubesi", "2", "Efe Can"};
    pupil(ada);
    pupil(efe);
    // One course a day from Monday; i serves as the day number, so courses must not go above 7.
    for (int i = 1; i <= courses; ++i)
        enrolment(ada, {"5. SINIF", QStringLiteral("Ders %1").arg(i), "Ece Kaya"}, "1.GRUP", dayName(i), "1-2. DERS");
    // The second pupil shows that the note starts again from its first line and does not go on
    // where Ada's pages ended.
    enrolment(efe, {"5. SINIF", "Fen", "Ece Kaya"}, "1.GRUP", "SALI", "3-4. DERS");
    // The number in front makes each line unique, so a lost, repeated or swapped line changes the
    // joined text.
    QStringList lines;
    for (int i = 1; i <= noteLines; ++i) lines << QStringLiteral("%1. Kurslara zamanında gelinir.").arg(i);
    const QString note = lines.join(QStringLiteral("\r\n"));
    insertRow("açıklama", {{"açıklama", note}});
    ExpectDialogs dialogs;
    FrmR1OgrenciElProgrami* w = openWindow();
    w->GridOgrenci_Click(0, 0);
    RPR1OgrencielProgrami report(w);
    QVERIFY(report.run());
    // Every line of the note once, in order, over each pupil's pages.
    const QStringList headers = pageHeaders(report);
    QCOMPARE(headers.count(QStringLiteral("5. SINIF / A Şubesi|1|Ada Su")), pages);
    for (const QString& pupil :
         {QStringLiteral("5. SINIF / A Şubesi|1|Ada Su"), QStringLiteral("5. SINIF / A Şubesi|2|Efe Can")}) {
        // Collects the note's parts from this pupil's pages in page order. The item is
        // dereferenced, so each page must have a part of the note, and a part must not end in a
        // line break of its own or the join would double it.
        QStringList printed;
        for (int i = 0; i < report.pageCount(); ++i)
            if (headers[i] == pupil) printed << report.pages()[i].text(QStringLiteral("LBLaciklama"))->text;
        QCOMPARE(printed.join(QStringLiteral("\r\n")), note);
    }
    // The rows all on the first page, the later pages without rows.
    QCOMPARE(detailRowsByPage(report, kLabels)[0].size(), courses + 1);
    // Ada is first in the list, so the pages from index 1 up to her page count are her further
    // pages; they carry the note but no table row.
    for (int i = 1; i < pages; ++i) QVERIFY(detailRowsByPage(report, kLabels)[i].isEmpty());
    for (const ReportPage& p : report.pages()) {
        // This is the note's own text; Label9, fetched next, is the caption above it and marks
        // where the foot begins.
        const PageItem* text = p.text(QStringLiteral("LBLaciklama"));
        const PageItem* caption = p.text(QStringLiteral("Label9"));
        // On the paper, below the table's heads and its rows, and every line inside the box.
        QVERIFY(text->rect.bottom() <= p.size.height() - p.margins.bottom() + 0.5);
        // The half unit in these comparisons allows for rounding; edges that just touch are
        // accepted.
        QVERIFY(caption->rect.top() >= p.text(QStringLiteral("Label18"))->rect.bottom() - 0.5);
        // Each printed row has one LBL1, so checking these cells covers all rows of the page. On
        // further pages there are none and the loop does nothing.
        for (const PageItem* cell : p.named(QStringLiteral("LBL1")))
            QVERIFY(cell->rect.bottom() <= caption->rect.top() + 0.5);
    }
    QCOMPARE(misfitText(report), QString());
    // Just one of the data rows keeps its PDF, so the file is not written over by another.
    if (noteLines == 120 && courses > 0)
        keepPdf(report, QStringLiteral("timetable-pupil-long-note.pdf"), report.pageCount());
}

// With no pupil ticked the run still succeeds. It makes one page without detail rows, whether the
// list is empty, as on the fifth level here, or has pupils with no tick.
void TestPupilTimetable::noTickedPupilPrintsNothing() {
    nineGraders();
    ExpectDialogs dialogs;
    FrmR1OgrenciElProgrami* w = openWindow();
    RPR1OgrencielProgrami report(w);
    QVERIFY(report.run());
    QCOMPARE(report.pageCount(), 1);
    QVERIFY(detailRows(report, kLabels).isEmpty());
    w->ComboSinif->setCurrentIndex(4);
    QVERIFY(report.run());
    QVERIFY(detailRows(report, kLabels).isEmpty());
}

// A failed read must end in the error box and a plain false or an empty list, both while printing
// and while the list is loaded.
void TestPupilTimetable::storeFailureShowsTheErrorBox() {
    nineGraders();
    ExpectDialogs dialogs;
    FrmR1OgrenciElProgrami* w = openWindow();
    w->ComboSinif->setCurrentIndex(4);
    w->GridOgrenci_Click(2, 0);
    // The time chart goes after the list is loaded and a pupil ticked, so the failure happens in
    // the report's own read and not earlier.
    Baglanti().exec(QStringLiteral(R"(DROP TABLE "zamançizelgesi")"));
    // The answer has to be set before the run, because the box opens inside run().
    dialogs.press(Dialogs::Ok);
    RPR1OgrencielProgrami report(w);
    QVERIFY(!report.run());
    QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
    QVERIFY(dialogs.last().text.startsWith(QStringLiteral("HATA OLUŞTU: ")));
    QVERIFY(!dialogs.busy());

    // A failing list read shows the box too, and leaves the list empty.
    Baglanti().exec(QStringLiteral(R"(ALTER TABLE "ögrenciler" RENAME TO "eski")"));
    // A second answer is needed, as changing the level raises a box of its own.
    dialogs.press(Dialogs::Ok);
    w->ComboSinif->setCurrentIndex(5);
    QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
    // The pupils of the level shown before are gone as well, and with them the tick, which is why
    // the button is disabled.
    QCOMPARE(w->GridOgrenci->rows(), 1);
    QVERIFY(!w->BtnYazdir->isEnabled());
}

// Follows the preview from the button: it opens with one sheet, is made again with two when
// printing is started a second time, and is gone once closed.
void TestPupilTimetable::printButtonShowsThePreview() {
    nineGraders();
    ExpectDialogs dialogs;
    FrmR1OgrenciElProgrami* w = openWindow();
    w->ComboSinif->setCurrentIndex(4);
    w->GridOgrenci_Click(1, 0);
    w->BtnYazdir->click();
    // The window hands out its report here; the pointer is set after printing and null again once
    // the preview is closed.
    QVERIFY(w->report());
    QVERIFY(w->report()->preview());
    QCOMPARE(w->report()->pageCount(), 1);
    QCOMPARE(w->report()->pages()[0].text(QStringLiteral("LBLadsoyad"))->text, QStringLiteral("Ece Naz"));
    // The window stays open behind its preview; a print started again reads it again.
    w->GridOgrenci_Click(2, 0);
    // Ece's tick is still there from the first print, so Ali's makes two pages.
    w->BtnYazdir->click();
    QCOMPARE(w->report()->pageCount(), 2);
    w->report()->toolbarClick(QStringLiteral("KAPAT"));
    // Closing deletes the report later, through the event loop; without this step the check for
    // null below would come too early.
    flushDeletes();
    QVERIFY(!w->report());
}

// Makes files for looking at, not for comparing, and is skipped when no directory is given for
// them. Its records are chosen to strain the layout: a long note, a long lesson name, a course
// without a slot and a table of two pages.
void TestPupilTimetable::smallSchoolArtifacts() {
    if (artifactsDir().isEmpty()) QSKIP("ULVENRA_TEST_ARTIFACTS is not set");
    settings("Atatürk Anadolu Lisesi", "2018-2019", "Hasan Yıldız");
    insertRow("açıklama", {{"açıklama",
                            "1. Kurslara zamanında gelinir; 15 dakikadan fazla geç kalan öğrenci o derse "
                            "girmiş sayılmaz.\r\n2. Devamsızlık sınırını aşan öğrencinin kurs kaydı "
                            "silinir.\r\n3. Derslik değişiklikleri okul panosunda duyurulur."}});
    nineGraders();
    const QStringList ali{"9. SINIF", "A Şubesi", "101", "Ali Işık"};
    // The long lesson name has to fit its cell in a narrow column.
    enrolment(ali, {"9. SINIF", "Türk Dili ve Edebiyatı (Paragraf ve Anlatım Teknikleri)", "Işıl Çağlar"}, "3.GRUP",
              "CUMA", "5-6. DERS", "Kütüphane");
    // No group, day, block or room: a row that is mostly empty.
    enrolment(ali, {"9. SINIF", "Biyoloji", "Ömer Şen"}, "", "", "");
    // A pupil whose rows run onto a second page.
    const QStringList zeki{"9. SINIF", "C Şubesi", "3", "Zeki Ay"};
    // Six days to a block: i = 1 to 6 take the first block, 7 to 12 the second, 13 and 14 the
    // third. With the course from nineGraders() Zeki has 15, too many for one page.
    for (int i = 1; i <= 14; ++i)
        enrolment(zeki, {"9. SINIF", QStringLiteral("Seçmeli Ders %1").arg(i), "Ece Kaya"}, "1.GRUP",
                  dayName((i - 1) % 6 + 1), RoomTimetable::blocks()[(i - 1) / 6], "Lab");
    ExpectDialogs dialogs;
    FrmR1OgrenciElProgrami* w = openWindow();
    w->ComboSinif->setCurrentIndex(4);
    w->GridOgrenci_Click(0, 0);
    // Takes the tick from Deniz, in row 3, and leaves three pupils.
    w->GridOgrenci_Click(3, 0);
    RPR1OgrencielProgrami report(w);
    QVERIFY(report.run());
    // Four pages: one for Ece, one for Ali and two for Zeki.
    keepPdf(report, QStringLiteral("timetable-pupil-sheets.pdf"), 4);
    // The window must be on screen before its picture is taken.
    QVERIFY(QTest::qWaitForWindowExposed(w));
    keepScreenshot(w, QStringLiteral("timetable-FrmR1OgrenciElProgrami.png"));
}

QTEST_MAIN(TestPupilTimetable)
#include "tst_pupiltimetable.moc"
