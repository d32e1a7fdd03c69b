/*
 * Checks a window that lists rooms and shows one room's week, and the report that prints a page or
 * more for each listed room. A test fills a fresh store, opens the window, which reads its room
 * list at opening, and then looks at the grids directly or at the pages left by a report run. The
 * report works through the window it is given: it moves the list's current row and reuses the
 * window's grid and room label, so a run changes what the window shows. Expected cells are written
 * out as text or, for the broad comparison, rebuilt by separate queries for each cell.
 */
#include <QDate>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "FrmR1DerslikProgrami.h"
#include "Genel.h"
#include "RPR1DerslikProgrami.h"
#include "ReportFiles.h"
#include "ReportRows.h"
#include "RoomTimetable.h"
#include "TestSupport.h"
#include "TimeChart.h"
#include "TimetableData.h"
#include "Veritabani.h"
#include "WindowFixture.h"
#include "grid/Grid.h"
#include "store/Store.h"
#include "text/Text.h"
#include "widgets/CaptionedFrame.h"

using namespace TimetableData;

// The room timetable window and its report.
namespace {

// Row 0 is the heading, so reading starts at row 1 and a grid without data rows gives an empty
// list.
QStringList column(const Grid& g, int col) {
    QStringList out;
    for (int r = 1; r < g.rows(); ++r) out << g.text(r, col);
    return out;
}

// One entry a page, so a room that runs onto a second page appears twice. The label is
// dereferenced directly, so every page must carry it.
QStringList roomHeaders(const Report& report) {
    QStringList out;
    for (const ReportPage& p : report.pages()) out << p.text(QStringLiteral("LBLderslik"))->text;
    return out;
}

// The 12 in the name stands for lessons 1-2, not for room 12. It is the whole text of a
// first-block cell without course groups under the usual chart.
const QString kTimes12 = QStringLiteral("(08:30-10:00)");

// What the store's own `=` finds for a room, cell by cell: the clock times and, after each, the course
// groups of that room, day and block in store order.
RoomTimetable::Cells roomAlone(const QString& room) {
    // The cells start with their clock times, and each group found is appended behind a line
    // break. A cell without groups therefore keeps its time alone, just as it is printed.
    RoomTimetable::Cells cells = RoomTimetable::GirisSaatiAl(TimeChart::read(Baglanti()));
    for (int b = 0; b < 6; ++b)
        for (int d = 0; d < 7; ++d) {
            // The values are bound and compared by the store, so case and trailing spaces follow
            // its rules and not those of QString. A NULL room, day or block matches nothing under
            // `=`. One query per cell, 42 for a room, keeps this result independent of the
            // report's single read.
            Query q = Baglanti().query(QStringLiteral(R"(SELECT "drssınıf", "dersadı", "grup", "ögretmen" FROM "program"
                                  WHERE "derslik" = ? AND "gün" = ? AND "saat" = ? ORDER BY rowid)"),
                                       {room, dayName(d + 1), RoomTimetable::blocks()[b]});
            while (q.next())
                cells[size_t(b)][size_t(d)] += QStringLiteral("\r\n%1 - %2\r\n%3\r\n%4")
                                                   .arg(q[u"drssınıf"], q[u"dersadı"], q[u"grup"], q[u"ögretmen"]);
        }
    return cells;
}

}  // namespace

// Qt Test calls init() and cleanup() around each test function, so no rows carry over between
// tests. Rows for the list must be stored before openWindow(). A report declared in a test is
// destroyed when the function returns, before cleanup() closes the window that the report refers
// to.
class TestRoomTimetable : public QObject, WindowFixture<FrmR1DerslikProgrami> {
    Q_OBJECT
private slots:
    void init() { newStore(); }
    void cleanup() { closeWindowAndStore(); }

    void roomListByNumber();
    void roomGridOfTheCurrentRoom();
    void pagePerRoomInListOrder();
    void groupsInOneCellPrintWhole();
    void printedRoomsMatchTheStoreOneByOne();
    void longRoomNamedOnEveryPage();
    void noRoomPrintsNothing();
    void storeFailureShowsTheErrorBox();
    void printButtonShowsTheWholePage();
    void smallSchoolArtifacts();
};

void TestRoomTimetable::roomListByNumber() {
    room("101");
    room("12");
    room("Lab");
    room("3");
    room("<null>");
    room("Atölye");
    ExpectDialogs dialogs;
    FrmR1DerslikProgrami* w = openWindow();
    QCOMPARE(w->windowTitle(), QStringLiteral("DERSLİK PROGRAMI"));
    const Grid& g = *w->GridDerslik;
    // Numbers by value; a name that is no number counts as 0 in the numeric sort and keeps its
    // alphabetical place before the numbers.
    QCOMPARE(column(g, 1), (QStringList{"", "Atölye", "Lab", "3", "12", "101"}));
    // These numbers are positions in the sorted list, not the order of insertion: room 101 was
    // stored first and is row 6.
    QCOMPARE(column(g, 0), (QStringList{"1", "2", "3", "4", "5", "6"}));
    QCOMPARE(g.rowTexts(0), (QStringList{"SIRA", "DERSLİK"}));
    QVERIFY(g.cellFontBold(0, 1));
    QCOMPARE(g.colWidth(0), 600);
    // The name column takes all the width that the number column leaves.
    QCOMPARE(g.colWidth(1), g.widthTwips() - 600);
    QCOMPARE(g.row(), 1);
    QVERIFY(!w->FrameProgram->isVisibleTo(w));
    const Grid& p = *w->GridProgram;
    // One heading row and six blocks of two lessons.
    QCOMPARE(p.rows(), 7);
    QCOMPARE(p.rowTexts(0),
             (QStringList{"DERS SAATLERİ", "PAZARTESİ", "SALI", "ÇARŞAMBA", "PERŞEMBE", "CUMA", "CUMARTESİ", "PAZAR"}));
    QCOMPARE(column(p, 0),
             (QStringList{"1-2. DERS", "3-4. DERS", "5-6. DERS", "7-8. DERS", "9-10. DERS", "11-12. DERS"}));
    QVERIFY(w->BtnYazdir->isEnabled());
}

void TestRoomTimetable::roomGridOfTheCurrentRoom() {
    usualChart();
    room("12");
    room("3");
    group("Ece Kaya", "9. SINIF", "Fizik", "1.GRUP", "SALI", "1-2. DERS", "12");
    group("Ömer Şen", "10. SINIF", "Kimya", "2.GRUP", "PAZAR", "11-12. DERS", "3");
    ExpectDialogs dialogs;
    FrmR1DerslikProgrami* w = openWindow();
    // Room 12 was stored first but sorts after 3, so it is row 2. DerslikProgramAl() loads
    // whichever room is the list's current row, so the row must be set before the call.
    w->GridDerslik->setRow(2);
    w->DerslikProgramAl();
    const Grid& p = *w->GridProgram;
    QCOMPARE(w->LBLderslik->text(), QStringLiteral("12"));
    QCOMPARE(p.text(1, 2), kTimes12 + QStringLiteral("\r\n9. SINIF - Fizik\r\n1.GRUP\r\nEce Kaya"));
    // This slot belongs to a group in room 3, so for room 12 it shows the clock time alone.
    QCOMPARE(p.text(6, 7), QStringLiteral("(16:50-18:20)"));
    // Another room: its own courses, the last room's are gone.
    w->GridDerslik->setRow(1);
    w->DerslikProgramAl();
    QCOMPARE(w->LBLderslik->text(), QStringLiteral("3"));
    QCOMPARE(p.text(1, 2), kTimes12);
    QCOMPARE(p.text(6, 7), QStringLiteral("(16:50-18:20)\r\n10. SINIF - Kimya\r\n2.GRUP\r\nÖmer Şen"));
}

void TestRoomTimetable::pagePerRoomInListOrder() {
    settings("Atatürk Lisesi", "2018-2019", "Can Er");
    usualChart();
    room("101");
    room("12");
    room("3");
    group("Ece Kaya", "9. SINIF", "Fizik", "1.GRUP", "SALI", "1-2. DERS", "12");
    group("Ömer Şen", "10. SINIF", "Kimya", "2.GRUP", "CUMA", "5-6. DERS", "101");
    ExpectDialogs dialogs;
    FrmR1DerslikProgrami* w = openWindow();
    RPR1DerslikProgrami report(w);
    QVERIFY(report.run());
    QCOMPARE(report.caption(), QStringLiteral("DERSLİK PROGRAMI"));
    QCOMPARE(report.pageCount(), 3);
    QCOMPARE(roomHeaders(report), (QStringList{"3", "12", "101"}));
    const QList<ReportRows> pages = detailRowsByPage(report, RPR1DerslikProgrami::detailLabels());
    QCOMPARE(pages.size(), 3);
    const QStringList blocks{"1-2. DERS", "3-4. DERS", "5-6. DERS", "7-8. DERS", "9-10. DERS", "11-12. DERS"};
    for (const ReportRows& rows : pages) {
        QCOMPARE(rows.size(), 6);
        for (int r = 0; r < 6; ++r) QCOMPARE(rows[r][0], blocks[r]);
    }
    // A room without course groups: the clock times alone.
    QCOMPARE(pages[0][0],
             (QStringList{"1-2. DERS", kTimes12, kTimes12, kTimes12, kTimes12, kTimes12, kTimes12, kTimes12}));
    // The indexes are page, block and column. Column 0 holds the block's name, so column 2 is
    // Tuesday, and page 1 is room 12, second in the list.
    QCOMPARE(pages[1][0][2], kTimes12 + QStringLiteral("\r\n9. SINIF - Fizik\r\n1.GRUP\r\nEce Kaya"));
    // Page 2 is room 101, row 2 the 5-6 block and column 5 Friday.
    QCOMPARE(pages[2][2][5], QStringLiteral("(11:50-13:20)\r\n10. SINIF - Kimya\r\n2.GRUP\r\nÖmer Şen"));
    const QString today = Text::formatDate(QDate::currentDate());
    for (const ReportPage& p : report.pages()) {
        QCOMPARE(p.text(QStringLiteral("LBLokul"))->text, QStringLiteral("Atatürk Lisesi"));
        QCOMPARE(p.text(QStringLiteral("LBLogretimyili"))->text, QStringLiteral("2018-2019"));
        QCOMPARE(p.text(QStringLiteral("LBLtarih"))->text, today);
        QCOMPARE(p.text(QStringLiteral("LBLokulmuduru"))->text, QStringLiteral("Can Er\r\nOkul Müdürü"));
        QVERIFY(p.hasText(QStringLiteral("KURS DERSLİK PROGRAMI")));
        QVERIFY(p.size.width() - p.margins.left() - p.margins.right() >= 15307);
    }
    // The list's current row followed the rooms; the grid holds the last room.
    QCOMPARE(w->GridDerslik->row(), 3);
    QCOMPARE(w->LBLderslik->text(), QStringLiteral("101"));
}

void TestRoomTimetable::groupsInOneCellPrintWhole() {
    usualChart();
    room("12");
    group("Ece Kaya", "9. SINIF", "Fizik", "1.GRUP", "SALI", "3-4. DERS", "12");
    group("Ömer Şen", "10. SINIF", "Kimya ve Çevre Bilimleri Uygulamaları", "2.GRUP", "SALI", "3-4. DERS", "12");
    ExpectDialogs dialogs;
    FrmR1DerslikProgrami* w = openWindow();
    RPR1DerslikProgrami report(w);
    QVERIFY(report.run());
    QCOMPARE(report.pageCount(), 1);
    const QString cell = QStringLiteral(
        "(10:10-11:40)\r\n9. SINIF - Fizik\r\n1.GRUP\r\nEce Kaya\r\n10. SINIF - Kimya ve "
        "Çevre Bilimleri Uygulamaları\r\n2.GRUP\r\nÖmer Şen");
    // With a single label asked for, each detail row is a list of one text. Index 1 is the 3-4
    // block.
    QCOMPARE(detailRows(report, {"LBLsal"})[1], QStringList{cell});
    // The row of the cell grew to hold its whole text, its eight cells together; the others did not.
    const ReportPage& p = report.pages()[0];
    const QList<const PageItem*> sal = p.named(QStringLiteral("LBLsal"));
    QVERIFY2(sal[1]->rect.height() > 1134, qPrintable(QString::number(sal[1]->rect.height())));
    QCOMPARE(sal[0]->rect.height(), 1134.0);
    for (const QString& name : RPR1DerslikProgrami::detailLabels()) {
        const QList<const PageItem*> cells = p.named(name);
        QCOMPARE(cells[1]->rect.height(), sal[1]->rect.height());
        QCOMPARE(cells[1]->rect.top(), sal[1]->rect.top());
        // The next row starts exactly where the grown one ends, so the rows neither overlap nor
        // leave a gap.
        QCOMPARE(cells[2]->rect.top(), sal[1]->rect.bottom());
    }
}

// The print reads the timetable once for all rooms: each room's page holds what the store finds for
// that room alone, rooms, days and blocks compared the store's way.
void TestRoomTimetable::printedRoomsMatchTheStoreOneByOne() {
    usualChart();
    // These names differ only slightly, by dotted and dotless i, a trailing space or letter case,
    // so matching them in any other way than the store does would move groups to the wrong page.
    for (const char* r : {"Fizik Lab", "FIZIK LAB", "12", "12 ", "", "Spor Salonu"}) room(QString::fromUtf8(r));
    const char* taught[] = {"FİZİK LAB", "fizik lab", "FIZIK LAB", "fızık lab",   "12",
                            "12 ",       "",          "<null>",    "Spor salonu", "Yok"};
    int n = 0;
    for (const char* r : taught) {
        // Even k goes to Friday and odd k to Tuesday, in block k % 6. The two groups of one k
        // spell the day in different case, so both reach the same cell only if days are compared
        // without regard to case. For k = 7 that is Tuesday, 3-4.
        const int k = n++;
        group(QStringLiteral("Öğretmen %1").arg(k), "9. SINIF", QStringLiteral("Ders %1").arg(k), "1.GRUP",
              k % 2 ? "salı" : "CUMA", RoomTimetable::blocks()[k % 6], QString::fromUtf8(r));
        // A second group in the same cell keeps store order.
        group(QStringLiteral("Öğretmen %1b").arg(k), "10. SINIF", "Kimya", "2.GRUP", k % 2 ? "SALI" : "cuma",
              RoomTimetable::blocks()[k % 6], QString::fromUtf8(r));
    }
    // Neither of these two belongs in a cell: one has no day, the other names a block that is not
    // among the six.
    group("Ece Kaya", "9. SINIF", "Fizik", "1.GRUP", "<null>", "1-2. DERS", "12");
    group("Ece Kaya", "9. SINIF", "Fizik", "1.GRUP", "SALI", "13-14. DERS", "12");
    ExpectDialogs dialogs;
    FrmR1DerslikProgrami* w = openWindow();
    RPR1DerslikProgrami report(w);
    QVERIFY(report.run());
    const QStringList rooms = column(*w->GridDerslik, 1);
    QCOMPARE(rooms.size(), 6);
    const QList<ReportRows> pages = detailRowsByPage(report, RPR1DerslikProgrami::detailLabels());
    QCOMPARE(pages.size(), rooms.size());
    int courses = 0;
    for (int i = 0; i < rooms.size(); ++i) {
        const RoomTimetable::Cells alone = roomAlone(rooms[i]);
        for (int b = 0; b < 6; ++b)
            for (int d = 0; d < 7; ++d) {
                // Page i is paired with list row i, which holds only while every room fits on one
                // page; the page count above makes sure of that. Column d + 1 skips the block's
                // name.
                QCOMPARE(pages[i][b][d + 1], alone[size_t(b)][size_t(d)]);
                // Each group adds one " - " between class and course, and the clock times have no
                // spaces around their dash, so this counts groups. It also keeps the comparison
                // from passing on empty cells alone.
                courses += int(alone[size_t(b)][size_t(d)].count(QStringLiteral(" - ")));
            }
    }
    // "FİZİK LAB", "fizik lab" (twice each) and every other room but "Yok" and NULL are printed.
    QCOMPARE(courses, 16);
}

void TestRoomTimetable::longRoomNamedOnEveryPage() {
    usualChart();
    room("Spor Salonu");
    room("5");
    // The last block's Thursday cell needs more than the room that the page has left under five rows.
    for (int i = 1; i <= 12; ++i)
        group(QStringLiteral("Öğretmen %1").arg(i), "9. SINIF", QStringLiteral("Beden Eğitimi %1").arg(i), "1.GRUP",
              "PERŞEMBE", "11-12. DERS", "Spor Salonu");
    ExpectDialogs dialogs;
    FrmR1DerslikProgrami* w = openWindow();
    RPR1DerslikProgrami report(w);
    QVERIFY(report.run());
    QCOMPARE(report.pageCount(), 3);
    // "Spor Salonu" counts as 0 in the numeric sort and so comes before 5.
    QCOMPARE(roomHeaders(report), (QStringList{"Spor Salonu", "Spor Salonu", "5"}));
    const QList<ReportRows> pages = detailRowsByPage(report, {"LBLderssaati"});
    QCOMPARE(pages[0].size(), 5);
    // Only the last block moves to the second page. Its Thursday cell has 37 lines: the clock time
    // and three for each of the 12 groups.
    QCOMPARE(pages[1], ReportRows{{"11-12. DERS"}});
    // The next room starts on a new page although the one before holds a single row.
    QCOMPARE(pages[2].size(), 6);
    // The tall cell is printed whole on the page it starts.
    const PageItem* tall = report.pages()[1].text(QStringLiteral("LBLprs"));
    QVERIFY(tall->text.endsWith(QStringLiteral("Öğretmen 12")));
    QVERIFY(tall->rect.height() > 4 * 1134);
}

void TestRoomTimetable::noRoomPrintsNothing() {
    ExpectDialogs dialogs;
    FrmR1DerslikProgrami* w = openWindow();
    QCOMPARE(w->GridDerslik->rows(), 1);
    RPR1DerslikProgrami report(w);
    // An empty list is no failure: the run succeeds and gives one page without detail rows.
    QVERIFY(report.run());
    QCOMPARE(report.pageCount(), 1);
    QVERIFY(detailRows(report, RPR1DerslikProgrami::detailLabels()).isEmpty());
}

void TestRoomTimetable::storeFailureShowsTheErrorBox() {
    room("12");
    ExpectDialogs dialogs;
    FrmR1DerslikProgrami* w = openWindow();
    // The table is renamed only after the window has opened, so that the failing read is the
    // report's own.
    Baglanti().exec(QStringLiteral(R"(ALTER TABLE "program" RENAME TO "eski")"));
    // The answer is set before the run, because the box opens while run() is still working.
    dialogs.press(Dialogs::Ok);
    RPR1DerslikProgrami report(w);
    QVERIFY(!report.run());
    QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
    QVERIFY(!dialogs.busy());
    // The room grid keeps what it held: nothing of the failed room.
    QCOMPARE(w->LBLderslik->text(), QString());

    Baglanti().exec(QStringLiteral(R"(DROP TABLE "derslik")"));
    dialogs.press(Dialogs::Ok);
    w->DerslikAl();
    QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
    // The room read at opening is gone too: after a failed list read only the heading row remains.
    QCOMPARE(w->GridDerslik->rows(), 1);
}

void TestRoomTimetable::printButtonShowsTheWholePage() {
    room("12");
    ExpectDialogs dialogs;
    FrmR1DerslikProgrami* w = openWindow();
    w->BtnYazdir->click();
    QVERIFY(w->report());
    QCOMPARE(w->report()->previewZoom(), int(Report::WholePage));
    QVERIFY(w->report()->preview());
    QCOMPARE(w->report()->pageCount(), 1);
    w->report()->toolbarClick(QStringLiteral("KAPAT"));
    // The report is deleted later and not inside the click, so pending deletes must run before
    // report() turns null.
    flushDeletes();
    QVERIFY(!w->report());
}

void TestRoomTimetable::smallSchoolArtifacts() {
    if (artifactsDir().isEmpty()) QSKIP("ULVENRA_TEST_ARTIFACTS is not set");
    settings("Atatürk Anadolu Lisesi", "2018-2019", "Hasan Yıldız");
    usualChart();
    for (const char* r : {"101", "12", "3", "Fizik Laboratuvarı", "Spor Salonu"}) room(QString::fromUtf8(r));
    // A room whose last block runs onto a second page.
    for (int i = 1; i <= 12; ++i)
        group(QStringLiteral("Öğretmen %1").arg(i), "9. SINIF", QStringLiteral("Beden Eğitimi %1").arg(i), "1.GRUP",
              "PERŞEMBE", "11-12. DERS", "Spor Salonu");
    const char* teachers[] = {"Ece Kaya", "Ömer Şen", "Işıl Çağlar", "Zeki Ay"};
    const char* lessons[] = {"Matematik", "Fizik", "Türk Dili ve Edebiyatı", "Kimya"};
    const char* rooms[] = {"101", "12", "3", "Fizik Laboratuvarı"};
    int n = 0;
    for (int d = 1; d <= 5; ++d)
        for (int b = 0; b < 6; b += (d % 2) + 1) {
            const int k = n++;
            // Teacher, class and room all follow k % 4, so each teacher keeps one room and one
            // class, while the course changes every second k. For k = 5, on Tuesday 5-6, Ömer Şen
            // teaches 10. SINIF in room 12, with course index 2 and 3.GRUP.
            group(QString::fromUtf8(teachers[k % 4]), QStringLiteral("%1. SINIF").arg(9 + k % 4),
                  QString::fromUtf8(lessons[(k / 2) % 4]), QStringLiteral("%1.GRUP").arg(k % 3 + 1), dayName(d),
                  RoomTimetable::blocks()[b], QString::fromUtf8(rooms[k % 4]));
        }
    // Two groups in one cell.
    group("Zeki Ay", "12. SINIF", "Biyoloji", "2.GRUP", "SALI", "3-4. DERS", "12");
    group("Işıl Çağlar", "11. SINIF", "Tarih", "1.GRUP", "SALI", "3-4. DERS", "12");
    ExpectDialogs dialogs;
    FrmR1DerslikProgrami* w = openWindow();
    RPR1DerslikProgrami report(w);
    QVERIFY(report.run());
    // Five rooms, one of them on two pages, make the 6.
    keepPdf(report, QStringLiteral("timetable-room-timetables.pdf"), 6);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    keepScreenshot(w, QStringLiteral("timetable-FrmR1DerslikProgrami.png"));
}

// The class with Q_OBJECT is declared in this source file and not in a header, so its moc output
// has to be included here.
QTEST_MAIN(TestRoomTimetable)
#include "tst_roomtimetable.moc"
