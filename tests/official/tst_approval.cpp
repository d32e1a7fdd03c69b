/*
 * Checks one approval window from stored rows to printed letter. The helpers write settings,
 * course groups, enrolments and a time chart into a fresh store; the window reads them as it
 * opens, and the report then reads the window's boxes and grid when it runs. So store rows must be
 * written before openWindow, and box or cell edits made before the report's run. The first three
 * tests call ApprovalStore directly; the others go through the window, and the shared
 * mixedTimetable gives several of them the same six grid rows to compare against.
 */
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "../timetable_reports/TimetableData.h"
#include "ApprovalStore.h"
#include "FrmR4KursAcmaveGorevlendirmeOnayi.h"
#include "Genel.h"
#include "InstitutionRows.h"
#include "LetterBoxes.h"
#include "LetterLayout.h"
#include "LetterTextBox.h"
#include "RPR4GorevlendirmeOnayi.h"
#include "ReportRows.h"
#include "SignatureLefts.h"
#include "TestSupport.h"
#include "TimeChart.h"
#include "Veritabani.h"
#include "WindowFixture.h"
#include "grid/Grid.h"
#include "text/Text.h"

using namespace TimetableData;
using Win = FrmR4KursAcmaveGorevlendirmeOnayi;

// The course opening and duty approval: its grid of course groups, its boxes and their handlers, the
// letter and its list.
namespace {

// The printed row's ten labels in the order of grid columns 0 to 9, so index n of a row from
// detailRows is grid column n; index 7, for instance, is the total hours.
const QStringList kCells{"LBL1", "LBL2", "LBL3", "LBL4", "LBL5", "LBL6", "LBL7", "LBL8", "LBL9", "LBL10"};
const QString kAntet = QStringLiteral("T.C.\r\nMERKEZ KAYMAKAMLIĞI\r\nATATÜRK LİSESİ MÜDÜRLÜĞÜ\r\nKurum Kodu: 965432");

// Writes one settings row joined from three parts: school, course dates and course managers. The
// window reads it while opening, so a call after openWindow comes too late. The tests count on its
// 01.10.2018, 30.12.2018 and 12 weeks.
void fullSettings(const QString& ilce = QStringLiteral("MERKEZ"),
                  const QString& okul = QStringLiteral("ATATÜRK LİSESİ")) {
    using namespace InstitutionRows;
    insertRow("Kurum", school(ilce, okul) + courseDates() + courseManagers());
}

// A pupil's enrolment in a course group (the pupil's own columns do not matter here).
void enrol(const QString& sinif, const QString& ders, const QString& ogretmen, const QString& grup, int n = 1) {
    // Pupil numbers restart at 100 on each call, so two calls for one course group write the same
    // numbers again. The candidate count goes by enrolment rows, not by distinct numbers: calls
    // with n = 2 and n = 1 count as 3. With n = 0 nothing is written.
    for (int i = 0; i < n; ++i)
        enrolment({"9. SINIF", "A Şubesi", QString::number(100 + i), "Öğrenci"}, {sinif, ders, ogretmen}, grup, "", "");
}

// Columns 0 to 3 and 8, 9 of each data row, joined with "|".
QStringList gridRows(const Grid& g) {
    // Row 0 holds the headings, so the data starts at row 1. Columns 4 to 7 are left out because
    // hourCells compares them; the fifth field of the joined text is therefore column 8, not 4.
    QStringList out;
    for (int r = 1; r < g.rows(); ++r)
        out << QStringList{g.text(r, 0), g.text(r, 1), g.text(r, 2), g.text(r, 3), g.text(r, 8), g.text(r, 9)}.join(
            u'|');
    return out;
}

// Columns 4 to 7 of one row.
QStringList hourCells(const Grid& g, int r) {
    // In order: the two dates with a line break between them, the weeks, the weekly hours and the
    // total hours. The first two come from the boxes, and the total is weekly hours times weeks.
    return {g.text(r, 4), g.text(r, 5), g.text(r, 6), g.text(r, 7)};
}

}  // namespace

// Qt Test runs the private slots in the order of their declaration and feeds a slot from the one
// of the same name ending in _data. The tests don't rely on that order, since each builds its own
// rows.
class TestApproval : public QObject, WindowFixture<Win> {
    Q_OBJECT
private slots:
    // Runs before each test function and again before each of its data rows, so the rows that one
    // data row writes or deletes don't reach the next.
    void init() { newStore(); }
    void cleanup() { closeWindowAndStore(); }

    void candidatesOfACourseGroup();
    void blockAndClockTimes_data();
    void blockAndClockTimes();
    void totalHours_data();
    void totalHours();

    void gridOfTheTimetable();
    void openingFillsTheBoxes_data();
    void openingFillsTheBoxes();
    void boxesRewriteEveryRow();
    void cellEditRewritesTheBoxColumns();
    void emptySettingsLeaveTheirColumnsEmpty();
    void editOnAShownWindow();
    void storeFailureShowsTheErrorBox();

    void letterFromTheBoxes();
    void principalOnTheRight();
    void listOf25RowsContinuesOnPage2();
    void gridWithoutRowsPrintsTitleAndHeadings();
    void rowsGrowTogether();
    void printButtonShowsThePreview();
    // Has no expectations on the content of the letter; it keeps a screenshot and two PDF files
    // for viewing, and is skipped without a folder for them.
    void smallSchoolArtifacts();

private:
    // The timetable of the grid test: course groups of three teachers in a mixed store order.
    void mixedTimetable();
};

void TestApproval::candidatesOfACourseGroup() {
    // The key is class, course and teacher, plus the group. A pupil counts as a candidate when all
    // four agree.
    const GroupKey fizik{{"10. SINIF", "Fizik", "Zeki Ay"}, "1.GRUP"};
    enrol("10. SINIF", "Fizik", "Zeki Ay", "1.GRUP", 2);
    enrol("10. sınıf", "FİZİK", "zeki ay", "1.grup");  // the store's comparison: letter case does not count
    enrol("10. SINIF", "Fizik", "Zeki Ay", "2.GRUP");
    enrol("10. SINIF", "Fizik", "Ali Can", "1.GRUP");
    // Two rows from the first call and one from the call in other letter case make 3. The rows of
    // 2.GRUP and of Ali Can each differ in one part of the key and add nothing.
    QCOMPARE(ApprovalStore::DersOgrenciSay(Baglanti(), fizik), 3);
    // A NULL group matches no course group, not even one without a group; "" matches "".
    enrol("11. SINIF", "Tarih", "Işıl Ak", "<null>");
    enrol("11. SINIF", "Tarih", "Işıl Ak", "");
    const GroupKey tarih{{"11. SINIF", "Tarih", "Işıl Ak"}, ""};
    QCOMPARE(ApprovalStore::DersOgrenciSay(Baglanti(), tarih), 1);

    group("Zeki Ay", "10. SINIF", "Fizik", "1.GRUP", "SALI", "1-2. DERS");
    group("Işıl Ak", "11. SINIF", "Tarih", "<null>", "SALI", "1-2. DERS");
    // Day and block are both NULL here. courseGroups still returns such a group; it is the grid
    // that leaves it out, as gridOfTheTimetable shows.
    group("Ece Naz", "12. SINIF", "Kimya", "1.GRUP", "<null>", "<null>");
    const QList<ApprovalStore::CourseGroup> groups = ApprovalStore::courseGroups(Baglanti());
    // The three groups come back in the order they were stored, which is not the order of the
    // teachers' names; the grid's order by teacher is checked separately.
    QCOMPARE(groups.size(), 3);
    QCOMPARE(groups[0].adaySayisi, 3);
    // A NULL group reads as empty text, and QCOMPARE treats a null and an empty QString as equal.
    // With the key's group now "", the count is 1, from the enrolment stored with "" and not from
    // the one with NULL.
    QCOMPARE(groups[1].key.grup, QString());
    QCOMPARE(groups[1].adaySayisi, 1);
    QCOMPARE(groups[2].adaySayisi, 0);
    QCOMPARE(groups[2].gun, QString());
}

void TestApproval::blockAndClockTimes_data() {
    QTest::addColumn<QString>("gun");
    QTest::addColumn<QString>("saat");
    QTest::addColumn<QString>("times");
    QTest::newRow("usual") << "SALI"
                           << "3-4. DERS"
                           << "3-4. DERS\r\n(10:10-11:40)";
    QTest::newRow("another day") << "CUMARTESİ"
                                 << "1-2. DERS"
                                 << "1-2. DERS\r\n(09:00-10:30)";
    // Without chart rows for the block, even the block's name is dropped, so the grid cell stays
    // blank.
    QTest::newRow("block without chart rows") << "SALI"
                                              << "13-14. DERS"
                                              << "";
    // The block is compared letter for letter, unlike the candidate count, where letter case does
    // not matter.
    QTest::newRow("block in other letter case") << "SALI"
                                                << "3-4. ders"
                                                << "";
    // The block's entry and exit rows are found, so the name, the brackets and the dash are
    // written; just the two times between them are empty.
    QTest::newRow("empty day: empty times") << ""
                                            << "3-4. DERS"
                                            << "3-4. DERS\r\n(-)";
    QTest::newRow("unknown day: empty times") << "Salı"
                                              << "3-4. DERS"
                                              << "3-4. DERS\r\n(-)";
    // The chart is read before the day is looked up, and TimeChart::read gets no day at all. The
    // quote and the words after it therefore make one more unknown day, with the same result as
    // the row above.
    QTest::newRow("a day that would be SQL") << "SALI\" FROM x --"
                                             << "3-4. DERS"
                                             << "3-4. DERS\r\n(-)";
    // An entry row writes the block's name, a line break, the opening bracket, its time and the
    // dash. The closing bracket comes with the exit row, so here the text stops after the dash.
    QTest::newRow("entry only") << "SALI"
                                << "5-6. DERS"
                                << "5-6. DERS\r\n(12:00-";
    // An exit row appends just its time and the closing bracket. The block's "Ara" row, stored
    // after it with 13:00, leaves no trace in the text.
    QTest::newRow("exit only") << "SALI"
                               << "7-8. DERS"
                               << "13:30)";
    // Entries at 14:00 and 15:00 and an exit at 16:00: the second entry replaces the text begun by
    // the first, so 14:00 is gone.
    QTest::newRow("a second entry starts again") << "SALI"
                                                 << "9-10. DERS"
                                                 << "9-10. DERS\r\n(15:00-16:00)";
}

void TestApproval::blockAndClockTimes() {
    QFETCH(QString, gun);
    QFETCH(QString, saat);
    QFETCH(QString, times);
    // Must come first, because the updates and the delete below change rows that it writes.
    usualChart();
    // Saturdays start later in this school.
    Baglanti().exec(QStringLiteral(
        R"(UPDATE "zamançizelgesi" SET "CUMARTESİ" = '09:00' WHERE "saat" = '1-2. DERS' AND "durum" = 'Giriş')"));
    Baglanti().exec(QStringLiteral(
        R"(UPDATE "zamançizelgesi" SET "CUMARTESİ" = '10:30' WHERE "saat" = '1-2. DERS' AND "durum" = 'Çıkış')"));
    // Clears the usual rows of three blocks, so that the lone entry, the lone exit and the double
    // entry stored next are the whole chart of those blocks.
    Baglanti().exec(
        QStringLiteral(R"(DELETE FROM "zamançizelgesi" WHERE "saat" IN ('5-6. DERS', '7-8. DERS', '9-10. DERS'))"));
    // One time for each of the seven days, so the result does not depend on which day the data row
    // asks for.
    chart("5-6. DERS", "Giriş", QStringList(7, "12:00"));
    chart("7-8. DERS", "Çıkış", QStringList(7, "13:30"));
    chart("7-8. DERS", "Ara", QStringList(7, "13:00"));
    chart("9-10. DERS", "Giriş", QStringList(7, "14:00"));
    chart("9-10. DERS", "Giriş", QStringList(7, "15:00"));
    chart("9-10. DERS", "Çıkış", QStringList(7, "16:00"));
    QCOMPARE(ApprovalStore::ZamanCizelgesiAl(TimeChart::read(Baglanti()), gun, saat), times);
}

void TestApproval::totalHours_data() {
    QTest::addColumn<QString>("haftalik");
    QTest::addColumn<QString>("hafta");
    QTest::addColumn<QString>("toplam");
    QTest::newRow("2 x 12") << "2"
                            << "12"
                            << "24";
    QTest::newRow("4 x 10") << "4"
                            << "10"
                            << "40";
    // The number at the start of the text counts and the words after it are ignored: 2 times 12 is
    // 24.
    QTest::newRow("leading number") << "2 saat"
                                    << "12 hafta"
                                    << "24";
    // Text that does not start with a digit counts as 0, so the product is "0" and not an empty
    // cell.
    QTest::newRow("no number") << "2"
                               << "on iki"
                               << "0";
    QTest::newRow("empty") << "2"
                           << ""
                           << "0";
    // The input is read with a decimal point, but the result is written with a comma: 1.5 times 3
    // gives "4,5".
    QTest::newRow("point decimal") << "1.5"
                                   << "3"
                                   << "4,5";
}

void TestApproval::totalHours() {
    QFETCH(QString, haftalik);
    QFETCH(QString, hafta);
    QFETCH(QString, toplam);
    QCOMPARE(ApprovalStore::toplamSaat(haftalik, hafta), toplam);
}

// Stores eight groups, of which six reach the grid. The two with neither day nor block are left
// out; the one with a block but no day stays. The store order differs from the grid's order by
// teacher, class level and course, so a grid that skipped the sort would fail the test. Comparing
// the classes as text would put 10. SINIF before 5. SINIF and 9. SINIF.
void TestApproval::mixedTimetable() {
    usualChart();
    group("Zeki Ay", "10. SINIF", "Fizik", "1.GRUP", "SALI", "1-2. DERS");
    group("Ali Can", "9. SINIF", "Kimya", "1.GRUP", "PAZARTESİ", "3-4. DERS");
    group("Zeki Ay", "5. SINIF", "Fen", "2.GRUP", "CUMA", "5-6. DERS");
    group("Ali Can", "9. SINIF", "Kimya", "2.GRUP", "", "");                         // not on the timetable
    group("Zeki Ay", "10. SINIF", "Biyoloji", "1.GRUP", "PERŞEMBE", "13-14. DERS");  // no chart rows
    group("Ali Can", "10. SINIF", "Kimya", "1.GRUP", "<null>", "1-2. DERS");         // no day
    // With a NULL group the course name in the grid ends in the bare dash: "11. SINIF Tarih-".
    group("Işıl Ak", "11. SINIF", "Tarih", "<null>", "SALI", "1-2. DERS");
    group("Işıl Ak", "11. SINIF", "Coğrafya", "1.GRUP", "<null>", "<null>");  // not on the timetable
    enrol("10. SINIF", "Fizik", "Zeki Ay", "1.GRUP", 2);
    // Stored in lower case to show that the grid's candidate count, like the store's own, ignores
    // letter case: Fen still gets 1.
    enrol("5. sınıf", "fen", "zeki ay", "2.grup");
    // Of this row and the next just the one with "" is counted, so the Tarih row of the grid shows
    // 1 candidate and not 2.
    enrol("11. SINIF", "Tarih", "Işıl Ak", "<null>");
    enrol("11. SINIF", "Tarih", "Işıl Ak", "");
}

void TestApproval::gridOfTheTimetable() {
    fullSettings();
    mixedTimetable();
    ExpectDialogs dialogs;
    Win* w = openWindow();
    QCOMPARE(w->windowTitle(), QStringLiteral("KURS AÇMA VE GÖREVLENDİRME ONAYI"));
    const Grid& g = *w->GridDersOgretmen;
    QCOMPARE(g.rowTexts(0), (QStringList{"SIRA", "ÖĞRETMENİ", "AÇILAN KURSUN ADI", "ADAY KURSİYER SAYISI",
                                         "BAŞLAMA - BİTİŞ TARİHİ", "HAFTA SAYISI", "HAFTALIK ÇALIŞMA SAATİ",
                                         "TOPLAM ÇALIŞMA SAATİ", "KURS GÜNLERİ", "DERS SAATLERİ"}));
    // By teacher, then the class level as a number, then the course name; numbered in that order.
    QCOMPARE(gridRows(g), (QStringList{"1|Ali Can|9. SINIF Kimya-1.GRUP|0|PAZARTESİ|3-4. DERS\r\n(10:10-11:40)",
                                       "2|Ali Can|10. SINIF Kimya-1.GRUP|0||1-2. DERS\r\n(-)",
                                       "3|Işıl Ak|11. SINIF Tarih-|1|SALI|1-2. DERS\r\n(08:30-10:00)",
                                       "4|Zeki Ay|5. SINIF Fen-2.GRUP|1|CUMA|5-6. DERS\r\n(11:50-13:20)",
                                       "5|Zeki Ay|10. SINIF Biyoloji-1.GRUP|0|PERŞEMBE|",
                                       "6|Zeki Ay|10. SINIF Fizik-1.GRUP|2|SALI|1-2. DERS\r\n(08:30-10:00)"}));
    // The dates and weeks from the settings reached every row; 2 hours a week.
    for (int r = 1; r < g.rows(); ++r)
        QCOMPARE(hourCells(g, r), (QStringList{"01.10.2018\r\n30.12.2018", "12", "2", "24"}));
    // Groups without candidates in red text, every cell; every second row on grey.
    for (int r = 1; r < g.rows(); ++r) {
        // True for rows 1, 2 and 5 of this timetable. For the other rows an invalid QColor is
        // expected, which means that the cell has no text colour of its own.
        const bool red = g.text(r, 3) == u"0";
        for (int c = 0; c < g.cols(); ++c) QCOMPARE(g.cellForeColor(r, c), red ? QColor(255, 0, 0) : QColor());
        // Rows 2, 4 and 6 are grey; the heading is row 0, so the first data row stays without a
        // colour. Column 5 stands for the whole row here.
        QCOMPARE(g.cellBackColor(r, 5), r % 2 == 0 ? QColor(224, 224, 224) : QColor());
    }
    // Set-up: a 720-twip heading, wrapped cells, editable, widths in units of (width − 300) / 34.
    QCOMPARE(g.rowHeight(0), 720);
    QCOMPARE(g.rowHeightMin(), 500);
    QVERIFY(g.wordWrap());
    QCOMPARE(g.fixedCols(), 0);
    QCOMPARE(g.editable(), Grid::Editing::KeyboardMouse);
    const double unit = (g.widthTwips() - 300) / 34.0;
    // The shares add up to 34, so the ten columns together fill the grid's width less 300 twips.
    // At a width of 10500, one unit is 300 and the first column is 600. A changed share needs a
    // new divisor above.
    const QList<int> shares{2, 5, 4, 3, 4, 3, 3, 3, 4, 3};
    for (int c = 0; c < 10; ++c) QCOMPARE(g.colWidth(c), int(Text::roundHalfEven(shares[c] * unit)));
    QCOMPARE(g.cellAlignment(1, 3) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(g.cellAlignment(1, 7) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(g.cellAlignment(1, 1) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    // The heading is centred even over column 1, whose data cells are aligned left.
    QCOMPARE(g.cellAlignment(0, 1) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

void TestApproval::openingFillsTheBoxes_data() {
    QTest::addColumn<QString>("ilce");
    QTest::addColumn<QString>("okul");
    QTest::addColumn<QString>("antet");
    QTest::addColumn<QString>("gidenYer");
    QTest::newRow("both set") << "MERKEZ"
                              << "ATATÜRK LİSESİ" << kAntet << "MERKEZ İLÇE MİLLİ EĞİTİM MÜDÜRLÜĞÜNE";
    // The letterhead needs both district and school; with either one empty the box keeps its
    // designed text. The recipient line depends on the district alone.
    QTest::newRow("district only") << "MERKEZ"
                                   << "" << LetterTexts::kAntetTasarim << "MERKEZ İLÇE MİLLİ EĞİTİM MÜDÜRLÜĞÜNE";
    // The recipient is the district followed by a fixed ending that starts with a blank, so an
    // empty district leaves that blank at the front.
    QTest::newRow("school only") << ""
                                 << "ATATÜRK LİSESİ" << LetterTexts::kAntetTasarim << " İLÇE MİLLİ EĞİTİM MÜDÜRLÜĞÜNE";
}

void TestApproval::openingFillsTheBoxes() {
    QFETCH(QString, ilce);
    QFETCH(QString, okul);
    QFETCH(QString, antet);
    QFETCH(QString, gidenYer);
    fullSettings(ilce, okul);
    ExpectDialogs dialogs;
    Win* w = openWindow();
    const LetterBoxes& y = *w->yazi;
    QCOMPARE(y.TXTantet->text(), antet);
    QCOMPARE(y.TxtGidenYer->text(), gidenYer);
    QCOMPARE(y.TxtTarih->text(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    QCOMPARE(y.TXTOkulMuduru->text(), QStringLiteral("Hasan Yıldız"));
    QCOMPARE(y.TXTsubeMuduru->text(), QStringLiteral("Ayşe Kara"));
    QCOMPARE(y.TXTilceMEM->text(), QStringLiteral("Mehmet Öz"));
    QCOMPARE(w->TXTbasTarih->text(), QStringLiteral("01.10.2018"));
    QCOMPARE(w->TXTbitTarih->text(), QStringLiteral("30.12.2018"));
    QCOMPARE(w->TxtHaftaSayisi->text(), QStringLiteral("12"));
    // The load leaves the number, subject, reference and body as designed.
    QCOMPARE(y.TxtSayi->text(), QStringLiteral(".............................. .135.04/ ........"));
    QCOMPARE(y.TxtKonu->text(), QStringLiteral("Kurs Açma Ve Görevlendirme Onayı"));
    QCOMPARE(y.Txtilgi->text(), LetterTexts::kIlgiYonerge);
    QCOMPARE(
        y.Txtyazimetni->text(),
        QString(15, u' ') +
            QStringLiteral("İlgi Yönerge kapsamında okulumuzda açılacak kurslar ile görevlendirilecek öğretmenlere "
                           "dair teklif aşağıda sunulmuştur. \r\nMakamlarınızca da uygun görüldüğü takdirde "
                           "olurlarınıza arz ederim.\r\n"));
    // The principal's name stands on the left until the other option button is chosen.
    QVERIFY(y.mudurSolda());
}

void TestApproval::boxesRewriteEveryRow() {
    fullSettings();
    mixedTimetable();
    ExpectDialogs dialogs;
    Win* w = openWindow();
    const Grid& g = *w->GridDersOgretmen;
    // At each keystroke.
    w->TxtHaftaSayisi->clear();
    // An empty box counts as 0 weeks, so the total becomes "0" while the weeks cell itself goes
    // empty.
    QCOMPARE(hourCells(g, 3), (QStringList{"01.10.2018\r\n30.12.2018", "", "2", "0"}));
    QTest::keyClick(w->TxtHaftaSayisi, Qt::Key_1);
    // After the first key the box holds "1", and the total is already 2 times 1. The next key
    // makes it "10" and the total 20.
    QCOMPARE(hourCells(g, 3), (QStringList{"01.10.2018\r\n30.12.2018", "1", "2", "2"}));
    QTest::keyClick(w->TxtHaftaSayisi, Qt::Key_0);
    for (int r = 1; r < g.rows(); ++r)
        QCOMPARE(hourCells(g, r), (QStringList{"01.10.2018\r\n30.12.2018", "10", "2", "20"}));
    // The extra character goes into the cells as typed: the box text is copied, not parsed as a
    // date.
    QTest::keyClicks(w->TXTbitTarih, QStringLiteral("!"));
    QCOMPARE(g.text(6, 4), QStringLiteral("01.10.2018\r\n30.12.2018!"));
    w->TXTbasTarih->setText(QStringLiteral("08.10.2018"));
    QCOMPARE(g.text(1, 4), QStringLiteral("08.10.2018\r\n30.12.2018!"));
}

void TestApproval::cellEditRewritesTheBoxColumns() {
    fullSettings();
    mixedTimetable();
    ExpectDialogs dialogs;
    Win* w = openWindow();
    Grid& g = *w->GridDersOgretmen;
    w->TxtHaftaSayisi->setText(QStringLiteral("10"));
    const auto edit = [&](int r, int c, const QString& text) { editCellText(g, r, c, text); };
    // 4 hours a week for 10 weeks: 40.
    edit(2, 6, QStringLiteral("4"));
    // The edited cell gives 4 times 10 = 40 in its own row. Row 1 keeps its 2 hours, so an edit
    // does not spread to other rows.
    QCOMPARE(hourCells(g, 2), (QStringList{"01.10.2018\r\n30.12.2018", "10", "4", "40"}));
    QCOMPARE(hourCells(g, 1), (QStringList{"01.10.2018\r\n30.12.2018", "10", "2", "20"}));
    // Edits of the weeks, the total or the dates are replaced from the boxes; other edits stay.
    edit(3, 5, QStringLiteral("99"));
    edit(4, 7, QStringLiteral("99"));
    edit(5, 4, QStringLiteral("bugün"));
    edit(5, 1, QStringLiteral("Ali Veli Can"));
    QCOMPARE(hourCells(g, 3), (QStringList{"01.10.2018\r\n30.12.2018", "10", "2", "20"}));
    QCOMPARE(hourCells(g, 4), (QStringList{"01.10.2018\r\n30.12.2018", "10", "2", "20"}));
    QCOMPARE(hourCells(g, 5), (QStringList{"01.10.2018\r\n30.12.2018", "10", "2", "20"}));
    QCOMPARE(g.text(5, 1), QStringLiteral("Ali Veli Can"));
    // The next change of the weeks uses the edited weekly hours.
    w->TxtHaftaSayisi->setText(QStringLiteral("12"));
    // 4 times 12 is 48: the handler reads the weekly hours from each row's cell, so a hand edit
    // outlives a change in the box.
    QCOMPARE(g.text(2, 7), QStringLiteral("48"));
    // The printed row shows the edits.
    RPR4GorevlendirmeOnayi report(w);
    QVERIFY(report.run());
    const ReportRows rows = detailRows(report, kCells);
    QCOMPARE(rows.size(), 6);
    // The report's rows start at 0 and have no heading, so rows[1] is grid row 2, and rows[4]
    // below is grid row 5.
    QCOMPARE(rows[1], (QStringList{"2", "Ali Can", "10. SINIF Kimya-1.GRUP", "0", "01.10.2018\r\n30.12.2018", "12", "4",
                                   "48", "", "1-2. DERS\r\n(-)"}));
    QCOMPARE(rows[4][1], QStringLiteral("Ali Veli Can"));
}

void TestApproval::emptySettingsLeaveTheirColumnsEmpty() {
    // No settings row is stored, so the dates and weeks boxes have nothing to fill them. The
    // weekly hours of 2 do not come from the settings and still appear.
    mixedTimetable();
    ExpectDialogs dialogs;
    Win* w = openWindow();
    const Grid& g = *w->GridDersOgretmen;
    QCOMPARE(g.rows(), 7);
    // The total stays empty here, whereas clearing a filled weeks box, as in boxesRewriteEveryRow,
    // writes "0".
    for (int r = 1; r < g.rows(); ++r) QCOMPARE(hourCells(g, r), (QStringList{"", "", "2", ""}));
    QCOMPARE(w->yazi->TXTantet->text(), LetterTexts::kAntetTasarim);
    QCOMPARE(w->yazi->TxtGidenYer->text(), QStringLiteral(" İLÇE MİLLİ EĞİTİM MÜDÜRLÜĞÜNE"));
    // A single end date still writes the dates column.
    w->TXTbitTarih->setText(QStringLiteral("30.12.2018"));
    // The line break is written even when the first date is empty, so the end date keeps its place
    // on the second line.
    QCOMPARE(g.text(1, 4), QStringLiteral("\r\n30.12.2018"));
}

void TestApproval::editOnAShownWindow() {
    fullSettings();
    mixedTimetable();
    ExpectDialogs dialogs;
    Win* w = openWindow();
    // The mouse and key events below need a window that is really on the screen; without the wait
    // they could be sent too early.
    QVERIFY(QTest::qWaitForWindowExposed(w));
    Grid* g = w->GridDersOgretmen;
    w->TxtHaftaSayisi->setText(QStringLiteral("10"));
    // A double-click opens the editor on the weekly hours; Enter keeps the edit.
    clickCell(g, 1, 6, true);
    // The editor opens and closes through the event loop, so its state is polled instead of being
    // checked once.
    QTRY_VERIFY(g->isEditing());
    auto* editor = qobject_cast<QLineEdit*>(g->editor());
    QVERIFY(editor);
    // Selects the old "2", so that typing 4 replaces it instead of adding a second digit.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("4"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!g->isEditing());
    QCOMPARE(hourCells(*g, 1), (QStringList{"01.10.2018\r\n30.12.2018", "10", "4", "40"}));
    // Typing in a box rewrites the rows as it goes.
    w->TxtHaftaSayisi->setFocus();
    w->TxtHaftaSayisi->selectAll();
    QTest::keyClicks(w->TxtHaftaSayisi, QStringLiteral("8"));
    // 4 weekly hours, kept from the cell edit, times 8 weeks.
    QCOMPARE(hourCells(*g, 1), (QStringList{"01.10.2018\r\n30.12.2018", "8", "4", "32"}));
    // The option buttons are one group.
    QTest::mouseClick(w->yazi->OptMudur[0], Qt::LeftButton, {}, QPoint(8, w->yazi->OptMudur[0]->height() / 2));
    QVERIFY(w->yazi->OptMudur[0]->isChecked());
    QVERIFY(!w->yazi->mudurSolda());
}

void TestApproval::storeFailureShowsTheErrorBox() {
    fullSettings();
    mixedTimetable();
    // Done after the rows are stored and before the window reads them. The settings are in another
    // table, so the boxes can still be filled although the grid's rows cannot be read.
    Baglanti().exec(QStringLiteral(R"(ALTER TABLE "ögrencidersleri" RENAME TO "eski")"));
    ExpectDialogs dialogs;
    // The answer has to be set before openWindow, because the error box appears while the window
    // is opening and waits for a button.
    dialogs.press(Dialogs::Ok);
    Win* w = openWindow();
    QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
    QVERIFY(dialogs.last().text.startsWith(QStringLiteral("HATA OLUŞTU: ")));
    QVERIFY(!dialogs.busy());
    // The window opens with what it has: the boxes, an empty table that still prints.
    QCOMPARE(w->GridDersOgretmen->rows(), 1);
    // Filled from the settings in spite of the error, so the failed read of the course groups does
    // not stop the rest of the opening.
    QCOMPARE(w->TxtHaftaSayisi->text(), QStringLiteral("12"));
    RPR4GorevlendirmeOnayi report(w);
    QVERIFY(report.run());
    QVERIFY(detailRows(report, kCells).isEmpty());
}

void TestApproval::letterFromTheBoxes() {
    fullSettings();
    mixedTimetable();
    ExpectDialogs dialogs;
    Win* w = openWindow();
    // The coordinator's edits of the boxes print.
    w->yazi->Txtyazimetni->setText(QStringLiteral("Birinci paragraf.\r\n\r\nİkinci paragraf."));
    w->yazi->TxtSayi->setText(QStringLiteral("12345678 .135.04/ 321"));
    RPR4GorevlendirmeOnayi report(w);
    QVERIFY(report.run());
    QCOMPARE(report.caption(), QStringLiteral("BASKI ÖNİZLEME"));
    QCOMPARE(report.pageCount(), 1);
    const ReportPage& p = report.pages()[0];
    QVERIFY(p.size.width() - p.margins.left() - p.margins.right() >= 11150);
    using namespace LetterLayout;
    QCOMPARE(p.text(kResmiBaslik)->text, kAntet);
    QCOMPARE(p.text(kSayi)->text, QStringLiteral("12345678 .135.04/ 321"));
    QCOMPARE(p.text(kKonu)->text, QStringLiteral("Kurs Açma Ve Görevlendirme Onayı"));
    QCOMPARE(p.text(kTarih)->text, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    QCOMPARE(p.text(kGidenYer)->text, QStringLiteral("MERKEZ İLÇE MİLLİ EĞİTİM MÜDÜRLÜĞÜNE"));
    QCOMPARE(p.text(kIlgi)->text, LetterTexts::kIlgiYonerge);
    QCOMPARE(p.text(kYaziMetni)->text, QStringLiteral("Birinci paragraf.\r\n\r\nİkinci paragraf."));
    QCOMPARE(p.text(kOkulMuduru)->text, QStringLiteral("Hasan Yıldız"));
    QCOMPARE(p.text(kSubeMuduru)->text, QStringLiteral("Ayşe Kara"));
    QCOMPARE(p.text(kIlceMEM)->text, QStringLiteral("Mehmet Öz"));
    QCOMPARE(p.text(kIlceMuduruUnvani)->text, QStringLiteral("Kaymakan A.\r\nİlçe Milli Eğitim Müdürü"));
    QCOMPARE(p.text(kSubeMuduruUnvani)->text, QStringLiteral("İlçe Milli Eğitim Müdürü A.\r\nŞube Müdürü"));
    // "MÜDÜR ADI SOLDA", as the window opens: the principal at the margin, the branch manager at 8500.
    QCOMPARE(signatureLefts(p), (QList<double>{0, 8500, 4290}));
    QCOMPARE(p.text(QStringLiteral("LBLtablobaslik"))->text,
             QStringLiteral("2018-2019 ÖĞRETİM YILINDA AÇILACAK KURSLAR VE KURSLARDA GÖREV ALACAK ÖĞRETMENLERİN "
                            "GÖREVLENDİRME ÇİZELGESİ"));
    // hasText searches by the printed words, while text looks a label up by name. The print says
    // "SIRA NO" where the grid's heading says "SIRA", so the two sets of headings must be kept up
    // separately.
    QVERIFY(p.hasText(QStringLiteral("SIRA NO")));
    QVERIFY(p.hasText(QStringLiteral("DERS SAATLERİ")));
    QCOMPARE(p.text(QStringLiteral("Label21"))->format().family, QStringLiteral("Arial"));
    QVERIFY(p.text(QStringLiteral("Label21"))->borders().any());
    // The list: the grid's rows in its order, two-line cells whole.
    const ReportRows rows = detailRows(report, kCells);
    QCOMPARE(rows.size(), 6);
    QCOMPARE(rows[0], (QStringList{"1", "Ali Can", "9. SINIF Kimya-1.GRUP", "0", "01.10.2018\r\n30.12.2018", "12", "2",
                                   "24", "PAZARTESİ", "3-4. DERS\r\n(10:10-11:40)"}));
    QCOMPARE(rows[5][2], QStringLiteral("10. SINIF Fizik-1.GRUP"));
    const PageItem* cell = p.text(QStringLiteral("LBL2"));
    QCOMPARE(cell->format().family, QStringLiteral("Arial Narrow"));
    QCOMPARE(cell->format().align, ReportStyle::Left);
    QCOMPARE(p.text(QStringLiteral("LBL3"))->format().size, 7.0);
    // The rows start right under the headings.
    QCOMPARE(cell->rect.top() - p.margins.top(), 8787.0);

    // An empty school year: the title begins with the blank.
    KrmOgretimYili.clear();
    // The school year is read during the run, so clearing it after the report was built still
    // changes the title. The page is fetched again below, because p was taken from the first run.
    QVERIFY(report.run());
    QVERIFY(
        report.pages()[0].text(QStringLiteral("LBLtablobaslik"))->text.startsWith(QStringLiteral(" ÖĞRETİM YILINDA")));
}

void TestApproval::principalOnTheRight() {
    fullSettings();
    ExpectDialogs dialogs;
    Win* w = openWindow();
    w->yazi->OptMudur[0]->setChecked(true);
    RPR4GorevlendirmeOnayi report(w);
    QVERIFY(report.run());
    const ReportPage& p = report.pages()[0];
    using namespace LetterLayout;
    // The principal and the branch manager change places; the district director's block stays at
    // 4290 in both layouts.
    QCOMPARE(signatureLefts(p), (QList<double>{8500, 0, 4290}));
    // And back again in the same preview.
    w->yazi->OptMudur[1]->setChecked(true);
    // The same report object is laid out a second time, so each run has to set both blocks'
    // positions itself and not rely on the designed ones.
    QVERIFY(report.run());
    QCOMPARE(signatureLefts(report.pages()[0]), (QList<double>{0, 8500, 4290}));
}

void TestApproval::listOf25RowsContinuesOnPage2() {
    fullSettings();
    usualChart();
    // The numbers are padded to two digits because the grid sorts teachers by name: unpadded,
    // "Öğretmen 10" would come before "Öğretmen 2" and the last row would not be teacher 25. The
    // days repeat every five rows, so row 6 has the day of row 1.
    for (int i = 1; i <= 25; ++i)
        group(QStringLiteral("Öğretmen %1").arg(i, 2, 10, QChar('0')), "9. SINIF", "Matematik", "1.GRUP",
              dayName((i - 1) % 5 + 1), "1-2. DERS");
    ExpectDialogs dialogs;
    Win* w = openWindow();
    RPR4GorevlendirmeOnayi report(w);
    QVERIFY(report.run());
    QCOMPARE(report.pageCount(), 2);
    const QList<ReportRows> pages = detailRowsByPage(report, kCells);
    QVERIFY(!pages[0].isEmpty());
    QVERIFY(!pages[1].isEmpty());
    // No row is lost or printed twice at the page break; the checks of the first and last number
    // confirm the order across it.
    QCOMPARE(pages[0].size() + pages[1].size(), 25);
    QCOMPARE(pages[0].first()[0], QStringLiteral("1"));
    QCOMPARE(pages[1].last()[0], QStringLiteral("25"));
    QCOMPARE(pages[1].last()[1], QStringLiteral("Öğretmen 25"));
    // The title, the headings and the letter print once, above the first row.
    const ReportPage& second = report.pages()[1];
    QCOMPARE(report.pages()[0].named(QStringLiteral("LBLtablobaslik")).size(), 1);
    for (const QString& name : QStringList{"LBLtablobaslik", "Label21", "Label30", "LBLresmibaslik"})
        QVERIFY2(second.named(name).isEmpty(), qPrintable(name));
    // Page 2 continues from its top margin.
    QCOMPARE(second.text(QStringLiteral("LBL1"))->rect.top(), second.margins.top());
}

void TestApproval::gridWithoutRowsPrintsTitleAndHeadings() {
    fullSettings();
    ExpectDialogs dialogs;
    Win* w = openWindow();
    QCOMPARE(w->GridDersOgretmen->rows(), 1);
    RPR4GorevlendirmeOnayi report(w);
    QVERIFY(report.run());
    QCOMPARE(report.pageCount(), 1);
    QVERIFY(detailRows(report, kCells).isEmpty());
    const ReportPage& p = report.pages()[0];
    QVERIFY(p.text(QStringLiteral("LBLtablobaslik")));
    QVERIFY(p.hasText(QStringLiteral("SIRA NO")));
    QVERIFY(p.hasText(QStringLiteral("Hasan Yıldız")));
}

void TestApproval::rowsGrowTogether() {
    fullSettings();
    usualChart();
    group("Zeki Ay", "10. SINIF", "Fizik", "1.GRUP", "SALI", "1-2. DERS");
    ExpectDialogs dialogs;
    Win* w = openWindow();
    RPR4GorevlendirmeOnayi report(w);
    QVERIFY(report.run());
    const ReportPage& p = report.pages()[0];
    // Two lines of 8.5-point narrow type need more than the designed 378 twips; every cell of the
    // row takes the tallest need, so the frames join.
    const double height = p.text(QStringLiteral("LBL5"))->rect.height();
    // LBL5 holds the two dates on two lines, so it must grow. A height of 378 would mean that the
    // second line did not fit.
    QVERIFY2(height > 378, qPrintable(QString::number(height)));
    for (const QString& name : kCells) {
        const auto items = p.named(name);
        // One course group gives one printed row, so each label name occurs once. Cells with a
        // single line, such as LBL1, must still be as tall as LBL5.
        QCOMPARE(items.size(), 1);
        QCOMPARE(items[0]->rect.height(), height);
    }
}

void TestApproval::printButtonShowsThePreview() {
    fullSettings();
    mixedTimetable();
    ExpectDialogs dialogs;
    Win* w = openWindow();
    w->BtnYazdir->click();
    QVERIFY(w->report());
    QVERIFY(w->report()->preview());
    QCOMPARE(detailRows(*w->report(), kCells).size(), 6);
    // The window stays open behind its preview; printing again reads it again.
    w->TxtHaftaSayisi->setText(QStringLiteral("10"));
    w->BtnYazdir->click();
    // Index 7 is the total: 2 hours times the new 10 weeks. A preview that kept its first reading
    // would still show 24.
    QCOMPARE(detailRows(*w->report(), kCells).first()[7], QStringLiteral("20"));
    w->report()->toolbarClick(QStringLiteral("KAPAT"));
    // Closing deletes the preview through a deferred delete, so the pending deletes must run
    // before report() can be expected to be null.
    flushDeletes();
    QVERIFY(!w->report());
    w->BtnKapat->click();
    flushDeletes();
    // From here on w may point to a deleted window, so the check goes through window_ and accepts
    // either a window that is gone or one that is closing.
    QVERIFY(!window_ || window_->isClosing());
}

void TestApproval::smallSchoolArtifacts() {
    if (artifactsDir().isEmpty()) QSKIP("ULVENRA_TEST_ARTIFACTS is not set");
    fullSettings(QStringLiteral("ÇANKAYA"), QStringLiteral("Atatürk Anadolu Lisesi"));
    usualChart();
    const QStringList teachers{"Ayşe Yılmaz",  "Mehmet Demir",   "Zeynep Çelik", "Ömer Şahin", "Işıl Doğan",
                               "Gülşen Aydın", "Hüseyin Öztürk", "Çağla Arslan", "Emre Koç",   "Fatma Kurt"};
    const QStringList lessons{"Matematik", "Fizik",    "Kimya",     "Biyoloji", "Türk Dili ve Edebiyatı",
                              "Tarih",     "Coğrafya", "İngilizce", "Felsefe",  "Geometri"};
    for (int i = 0; i < 24; ++i) {
        const QString sinif = QStringLiteral("%1. SINIF").arg(9 + i % 4);
        // The ten teachers and lessons repeat from i = 10 on; the group number rises with each
        // round, so 0, 10 and 20 give 1.GRUP, 2.GRUP and 3.GRUP, and no two groups share a key.
        const QString grup = QStringLiteral("%1.GRUP").arg(1 + i / 10);
        // Day and block both follow i % 6: the first is day 1 with "1-2. DERS", the sixth is day 6
        // with "11-12. DERS".
        group(teachers[i % 10], sinif, lessons[i % 10], grup, dayName(1 + i % 6),
              QStringLiteral("%1-%2. DERS").arg(1 + 2 * (i % 6)).arg(2 + 2 * (i % 6)));
        // Groups 3, 10 and 17 get no pupils, so that the pictures include red rows; the others get
        // 5 + i, from 5 up to 28.
        enrol(sinif, lessons[i % 10], teachers[i % 10], grup, i % 7 == 3 ? 0 : 5 + i);
    }
    ExpectDialogs dialogs;
    Win* w = openWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    keepScreenshot(w, QStringLiteral("official-FrmR4KursAcmaveGorevlendirmeOnayi.png"));
    RPR4GorevlendirmeOnayi report(w);
    QVERIFY(report.run());
    keepPdf(report, QStringLiteral("official-approval-letter.pdf"), 2);
    // The same report is run again with the other signature layout and kept under a second name,
    // so both variants can be compared.
    w->yazi->OptMudur[0]->setChecked(true);
    QVERIFY(report.run());
    keepPdf(report, QStringLiteral("official-approval-letter-principal-right.pdf"), 2);
}

// Makes the QApplication that the widgets need and runs the test slots. The moc file is included
// below because the Q_OBJECT class is declared in a .cpp file; without it the class's meta-object
// code would be missing at link time.
QTEST_MAIN(TestApproval)
#include "tst_approval.moc"
