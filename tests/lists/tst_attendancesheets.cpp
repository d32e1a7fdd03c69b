/*
 * Tests the course dates, absence marks and attendance sheets of the window
 * FrmR2DersOgrenciListesi against a small school written into a fresh store. A test first writes
 * settings, open days, groups, enrolments and absences, then opens the window, which reads the
 * course dates at that moment. Ticked groups feed the pupil table and then a plain or signed
 * sheet, whose page items are compared as texts and rectangles. The sheets work out dates and
 * marks for themselves when they run, so several tests check that table and sheet may differ.
 * Clicking the print button is enough to fill a sheet; tests that build one directly call
 * DersOgrenciGoster() first.
 */
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "FrmR2DersOgrenciListesi.h"
#include "Genel.h"
#include "ListsFixture.h"
#include "ReportFiles.h"
#include "ReportFit.h"
#include "ReportRows.h"
#include "WindowFixture.h"
#include "grid/Grid.h"
#include "report/ReportText.h"
#include "text/Text.h"

using namespace ListsFixture;
using F = FrmR2DersOgrenciListesi;

namespace {

// Shown at opening when a course date is null or empty. The tests compare whole dialog texts, so a
// change of wording or line break in the window has to be made here too.
const QString kMissing = QStringLiteral(
    "Kurs başlama veya bitiş tarihleri girilmemiş. Kurum Bilgileri ekranından "
    "giriş yapınız.");
// Shown at opening when both dates are filled in but one cannot be read as a date, or the end lies
// before the start.
const QString kWrong = QStringLiteral(
    "KURS BAŞLAMA VE BİTİŞ TARİHLERİ HATALI... İŞLEM İPTAL EDİLDİ. \r\nKurum "
    "bilgileri bölümünden Kurs başlama ve bitiş tarihlerini kontrol edin.");
// The sheets' own refusal. It is the same text for missing, unreadable and reversed dates, unlike
// the two separate messages at opening.
const QString kSheetRefusal = QStringLiteral(
    "İŞLEM İPTAL EDİLDİ. \r\nKurum bilgileri bölümünden Kurs başlama ve bitiş tarihlerini kontrol edin.");
// Text of a sheet's date head that has no course date. The pupil table differs here: its unused
// date columns have empty heads.
const QString kEmptyDate = QStringLiteral("..../..../20....");

// The two groups share just the group name. Class, lesson, teacher, day, slot and room all differ,
// so a value carried over from one group's page to the next shows up in a comparison.
const Group kPazartesi{"9. SINIF", "FİZİK", "Zeki Ay", "1.GRUP", "PAZARTESİ", "1-2. DERS", "Z-1"};
const Group kCarsamba{"10. SINIF", "KİMYA", "Ece Kaya", "1.GRUP", "ÇARŞAMBA", "3-4. DERS", "Z-2"};

// The heads of the pupil table's date columns, 12 to the last.
QStringList dateHeads(const Grid& p) {
    // A table without date columns has exactly F::oFirstDate columns, so the loop does not run and
    // the list is empty.
    QStringList heads;
    for (int c = F::oFirstDate; c < p.cols(); ++c) heads << p.text(0, c);
    return heads;
}

// `count` dates from `first`, `step` days apart, as texts.
QStringList dates(const QString& first, int count, int step = 7) {
    // With the default step of 7 this gives one weekday's dates: "07.01.2019" and 10 end at 7
    // January plus 63 days, "11.03.2019". The first text must be a readable date.
    QStringList list;
    const QDate d = Text::parseDate(first);
    for (int i = 0; i < count; ++i) list << Text::formatDate(d.addDays(i * step));
    return list;
}

// The name of date head k or date cell k (1 to 41) of a sheet.
QString dateHead(int k) {
    // The offset of 11 lines the names up with the pupil table's columns: k = 1 gives "günLBL12",
    // column 12 being the first date column, and k = 41 gives "günLBL52".
    return QStringLiteral("günLBL%1").arg(11 + k);
}
// Detail cells share the numbering of the heads, so "lbl14" is the box under "günLBL14", the third
// date.
QString dateCell(int k) {
    return QStringLiteral("lbl%1").arg(11 + k);
}
// Both ends are included: 9 and 10 give "lbl20" and "lbl21".
QStringList dateCells(int first, int last) {
    QStringList names;
    for (int k = first; k <= last; ++k) names << dateCell(k);
    return names;
}

// The texts of a page's 41 date heads.
QStringList pageDateHeads(const ReportPage& page) {
    // Each head is dereferenced without a check, so the page must carry all 41. A refused sheet
    // has none; tests of refusals ask named() for an empty list instead.
    QStringList heads;
    for (int k = 1; k <= 41; ++k) heads << page.text(dateHead(k))->text;
    return heads;
}

// Takes its list by value and pads the copy to 41 heads. Ten dates are followed by 31 dotted ones,
// and an empty list becomes 41 dotted ones.
QStringList withEmptyDates(QStringList heads) {
    while (heads.size() < 41) heads << kEmptyDate;
    return heads;
}

}  // namespace

// QObject has to stay the first base, as moc requires. The fixture base supplies the store and
// window_, the open window that tick() works on.
class TestAttendanceSheets : public QObject, WindowFixture<F> {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and again before each data row, so no rows of
    // one case reach the next.
    void init() {
        newStore();
        setColourPalette();
    }
    // Runs after a failed check as well, since a failing QCOMPARE or QVERIFY just returns from the
    // test function.
    void cleanup() { closeWindowAndStore(); }

    // The course dates of the window.
    void courseDates_data();
    void courseDates();
    void refusals_data();
    void refusals();

    // The "D" marks of the pupil table.
    void marks();
    void marksPastTheFortyFirstDate();

    // The sheets.
    void eachGroupItsOwnDates();
    void nineDatesAfterTen();
    void groupOnContinuationPages();
    void signedSheetHeads();
    void twoTimetableRowsOnTwoDaysTickedTwice();
    void groupsWholeCourse_data();
    void groupsWholeCourse();
    void sheetRefusesWrongDates();
    void sheetWithoutDateColumns();
    void groupWithoutADayName();
    void printButtonPicksTheSheet();
    void longTextsFit_data();
    void longTextsFit();

private:
    // Needs an open window and a group that is already in its list. The row is looked up by class,
    // lesson and group name, so of two timetable rows of one group this reaches the first.
    void tick(const Group& g) { tickGroup(window_, g); }
    // Ten weeks from Monday 07.01.2019 with courses on Monday and Wednesday.
    void tenWeeks(const QString& end = QStringLiteral("15.03.2019")) {
        // Gives 20 course dates, 10 Mondays and 10 Wednesdays; the second Monday slot adds no
        // further date. The last Wednesday is 13.03.2019, so an end of 12.03.2019 leaves 10
        // Mondays but 9 Wednesdays.
        settings("07.01.2019", end);
        openDay("PAZARTESİ");
        openDay("PAZARTESİ", "3-4. DERS");
        openDay("ÇARŞAMBA");
    }
};

// Each row holds the course's start and end, its open weekdays and the dates expected as column
// heads. Both end days belong to the course, which the rows with start equal to end pin down.
void TestAttendanceSheets::courseDates_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QStringList>("days");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("10 Mondays") << "07.01.2019"
                                << "11.03.2019" << QStringList{"PAZARTESİ"} << dates("07.01.2019", 10);
    // The span is one week, Monday to Sunday, so each of the two open days occurs once and the
    // days between them leave no gap in the columns.
    QTest::newRow("a closed day skipped")
        << "07.01.2019"
        << "13.01.2019" << QStringList{"PAZARTESİ", "CUMA"} << QStringList{"07.01.2019", "11.01.2019"};
    QTest::newRow("start equals end") << "09.01.2019"
                                      << "09.01.2019" << QStringList{"ÇARŞAMBA"} << QStringList{"09.01.2019"};
    // 08.01.2019 is a Tuesday and just Wednesday is open: a valid course with no dates, which is
    // not refused like a wrong one.
    QTest::newRow("start equals end on a closed day") << "08.01.2019"
                                                      << "08.01.2019" << QStringList{"ÇARŞAMBA"} << QStringList{};
    QTest::newRow("no open day") << "07.01.2019"
                                 << "11.03.2019" << QStringList{} << QStringList{};
    // Twelve full weeks of five weekdays make 60 dates, more than the table has columns for.
    QTest::newRow("60 dates, the first 41")
        << "07.01.2019"
        << "29.03.2019" << QStringList{"PAZARTESİ", "SALI", "ÇARŞAMBA", "PERŞEMBE", "CUMA"} << [] {
               // Walks the calendar from the first Monday, skips Saturday and Sunday (Qt numbers
               // them 6 and 7) and stops at 41 dates. Eight weeks give 40, so the last is Monday
               // 04.03.2019.
               QStringList d;
               for (QDate day(2019, 1, 7); d.size() < 41; day = day.addDays(1))
                   if (day.dayOfWeek() <= 5) d << Text::formatDate(day);
               return d;
           }();
}

void TestAttendanceSheets::courseDates() {
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QStringList, days);
    QFETCH(QStringList, expected);
    // Settings and open days must be in the store before openWindow(), because the table's date
    // columns are built when the window opens.
    settings(start, end);
    for (const QString& d : days) openDay(d);
    ExpectDialogs dialogs;
    F* w = openWindow();
    const Grid& p = *w->GridOgrenci;
    // Valid dates always give 41 date columns here, even with no course date at all; the columns
    // left over keep an empty head.
    QCOMPARE(p.cols(), F::oFirstDate + 41);
    QStringList heads = expected;
    while (heads.size() < 41) heads << QString();
    QCOMPARE(dateHeads(p), heads);
    // The course-date list holds every date, past the 41st too.
    const Grid& t = *w->GridTarih;
    // Row 0 is the head, hence the minus one. The comparison is "at least" because the 60-date
    // case expects 41 texts while the list goes on past them.
    QVERIFY(t.rows() - 1 >= expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(t.text(i + 1, 0), QString::number(i + 1));
        QCOMPARE(t.text(i + 1, 1), expected[i]);
        // Compares the weekday shown beside the date with the one computed from the date itself,
        // both as numbers with Monday as 1.
        QCOMPARE(dayNumber(t.text(i + 1, 2)), Text::parseDate(expected[i]).dayOfWeek());
    }
}

// The first two rows lack a date, null in one and empty in the other, and must both count as
// missing. The rest are filled in but reversed or unreadable; 31.02.2019 has the right shape but
// no such day exists.
void TestAttendanceSheets::refusals_data() {
    QTest::addColumn<QVariant>("start");
    QTest::addColumn<QVariant>("end");
    QTest::addColumn<QString>("message");
    QTest::newRow("no start") << QVariant() << QVariant("15.03.2019") << kMissing;
    QTest::newRow("empty end") << QVariant("07.01.2019") << QVariant("") << kMissing;
    QTest::newRow("end before start") << QVariant("15.03.2019") << QVariant("07.01.2019") << kWrong;
    QTest::newRow("no date") << QVariant("07.01.2019") << QVariant("31.02.2019") << kWrong;
    QTest::newRow("no date at all") << QVariant("ocak") << QVariant("15.03.2019") << kWrong;
}

// Bad dates are reported twice, at opening and again when the sheet starts, with different texts.
// The window stays usable in between: the list opens and the group can be ticked.
void TestAttendanceSheets::refusals() {
    QFETCH(QVariant, start);
    QFETCH(QVariant, end);
    QFETCH(QString, message);
    settings(start, end);
    openDay("PAZARTESİ");
    addGroup(kPazartesi);
    enrol(pupilNo(1), kPazartesi);
    ExpectDialogs dialogs;
    // The answer is queued before openWindow() because the message appears while the window is
    // opening.
    dialogs.press(Dialogs::Ok);
    F* w = openWindow();
    QCOMPARE(dialogs.last().text, message);
    QCOMPARE(dialogs.last().title, QStringLiteral("UYARI"));
    QCOMPARE(dialogs.last().icon, Dialogs::Critical);
    // The list still opens; the pupil table has no date columns.
    QCOMPARE(w->GridDersOgretmen->rows(), 2);
    // Here the date columns are absent altogether, unlike a valid course without dates, which
    // keeps 41 columns with empty heads.
    QCOMPARE(w->GridOgrenci->cols(), int(F::oFirstDate));
    QCOMPARE(w->GridTarih->rows(), 1);
    // The sheets refuse the same dates when they start and print no rows.
    tick(kPazartesi);
    // The sheet raises a message of its own, so a second answer has to be queued before the click.
    dialogs.press(Dialogs::Ok);
    w->BtnYazdir->click();
    QCOMPARE(dialogs.last().text, kSheetRefusal);
    QVERIFY(w->plainSheet()->refused());
    // A refused run still leaves one page, but without detail rows or date heads.
    QCOMPARE(w->plainSheet()->pageCount(), 1);
    QVERIFY(w->plainSheet()->pages()[0].named(QStringLiteral("lbl0")).isEmpty());
    QVERIFY(w->plainSheet()->pages()[0].named(dateHead(1)).isEmpty());
}

// The absence count and the "D" marks come from the same absences, yet need not agree: a day
// recorded twice counts twice but fills one cell. Absences outside the course dates or for another
// lesson add to neither.
void TestAttendanceSheets::marks() {
    tenWeeks();
    addGroup(kPazartesi);
    const Pupil ali = pupilNo(1);
    const Pupil can = pupilNo(2);
    enrol(ali, kPazartesi);
    enrol(can, kPazartesi);
    absence(ali, kPazartesi, "14.01.2019");
    absence(ali, kPazartesi, "14.01.2019");  // recorded twice: one "D", a count of 2
    absence(ali, kPazartesi, "12.01.2019");  // a Saturday: no course date
    absence(ali, kPazartesi, "18.03.2019");  // after the course
    absence(ali, kCarsamba, "21.01.2019");   // another lesson
    absence(can, kPazartesi, "09.01.2019");  // a Wednesday counts in the table, whatever the group's day
    ExpectDialogs dialogs;
    F* w = openWindow();
    tick(kPazartesi);
    QVERIFY(w->DersOgrenciGoster());
    const Grid& p = *w->GridOgrenci;
    // The position among the heads plus the first date column gives the table column. The heads
    // run 07.01, 09.01, 14.01, so 14.01 is at index 2, two columns after F::oFirstDate.
    const int col1401 = dateHeads(p).indexOf("14.01.2019") + F::oFirstDate;
    const int col0901 = dateHeads(p).indexOf("09.01.2019") + F::oFirstDate;
    QCOMPARE(p.text(1, F::oAd), ali.ad.toString());
    QCOMPARE(p.text(1, F::oDevamsizlik), QStringLiteral("2"));
    QCOMPARE(p.text(1, col1401), QStringLiteral("D"));
    QCOMPARE(p.text(2, F::oDevamsizlik), QStringLiteral("1"));
    QCOMPARE(p.text(2, col0901), QStringLiteral("D"));
    // Counting over the whole table catches a stray mark in a cell the checks above do not look
    // at: one "D" for each pupil and no more.
    int marks = 0;
    for (int r = 1; r < p.rows(); ++r)
        for (int c = F::oFirstDate; c < p.cols(); ++c) marks += p.text(r, c) == QStringLiteral("D");
    QCOMPARE(marks, 2);
}

// Forty dates fill eight weeks, so column 41 is Monday 04.03.2019. The absence on the next day is
// a course date without a column, and it is left out of the count too, which stays at 1.
void TestAttendanceSheets::marksPastTheFortyFirstDate() {
    settings("07.01.2019", "29.03.2019");
    for (const char* day : {"PAZARTESİ", "SALI", "ÇARŞAMBA", "PERŞEMBE", "CUMA"}) openDay(QString::fromUtf8(day));
    addGroup(kPazartesi);
    const Pupil ali = pupilNo(1);
    enrol(ali, kPazartesi);
    absence(ali, kPazartesi, "04.03.2019");  // the 41st course date
    absence(ali, kPazartesi, "05.03.2019");  // the 42nd: no column
    ExpectDialogs dialogs;
    F* w = openWindow();
    tick(kPazartesi);
    QVERIFY(w->DersOgrenciGoster());
    const Grid& p = *w->GridOgrenci;
    QCOMPARE(p.text(0, F::oLastDate), QStringLiteral("04.03.2019"));
    QCOMPARE(p.text(1, F::oLastDate), QStringLiteral("D"));
    QCOMPARE(p.text(1, F::oDevamsizlik), QStringLiteral("1"));
}

// The table mixes Mondays and Wednesdays in its columns, but each page must show its own group's
// weekday from the first box on. A box number therefore means a different date on each page.
void TestAttendanceSheets::eachGroupItsOwnDates() {
    tenWeeks();
    addGroup(kPazartesi);
    addGroup(kCarsamba);
    const Pupil ali = pupilNo(1);
    const Pupil ece = pupilNo(2, "10. SINIF");
    const Pupil can = pupilNo(3, "10. SINIF");
    enrol(ali, kPazartesi);
    enrol(ece, kCarsamba);
    enrol(can, kCarsamba);
    absence(ece, kCarsamba, "23.01.2019");  // the third Wednesday
    absence(ali, kPazartesi, "07.01.2019");
    ExpectDialogs dialogs;
    F* w = openWindow();
    tick(kPazartesi);
    tick(kCarsamba);
    w->BtnYazdir->click();
    RPR2DersYoklamaListesi4* sheet = w->plainSheet();
    QVERIFY(sheet);
    QCOMPARE(sheet->orientation(), Report::Landscape);
    QCOMPARE(sheet->previewZoom(), int(Report::WholePage));
    QCOMPARE(sheet->pageCount(), 2);
    const ReportPage& monday = sheet->pages()[0];
    const ReportPage& wednesday = sheet->pages()[1];
    // Page order follows the ticked groups, Monday first. Its ten dates end on 11.03.2019 and the
    // Wednesday page's on 13.03.2019, with 31 dotted heads after them.
    QCOMPARE(pageDateHeads(monday), withEmptyDates(dates("07.01.2019", 10)));
    QCOMPARE(pageDateHeads(wednesday), withEmptyDates(dates("09.01.2019", 10)));
    QCOMPARE(wednesday.text(QStringLiteral("LBLsinif"))->text, QStringLiteral("10. SINIF"));
    QCOMPARE(wednesday.text(QStringLiteral("LBLders"))->text, QStringLiteral("KİMYA-1.GRUP"));
    QCOMPARE(wednesday.text(QStringLiteral("LBLogretmen"))->text, QStringLiteral("Ece Kaya"));
    QCOMPARE(wednesday.text(QStringLiteral("LBLgun"))->text, QStringLiteral("ÇARŞAMBA"));
    QCOMPARE(wednesday.text(QStringLiteral("LBLsaat"))->text, QStringLiteral("3-4. DERS"));
    QCOMPARE(wednesday.text(QStringLiteral("LBLderslik"))->text, QStringLiteral("Z-2"));
    // The heads read upwards; the fixed heads carry the pupil table's heads.
    QCOMPARE(monday.text(dateHead(1))->format().angle, 900);
    QCOMPARE(monday.text(dateHead(1))->rect.height(), 720.0);
    QCOMPARE(monday.text(QStringLiteral("günLBL10"))->text, QStringLiteral("ÖĞRENCİ AD SOYAD"));
    QCOMPARE(monday.text(QStringLiteral("günLBL10"))->format().angle, 0);
    QVERIFY(monday.text(QStringLiteral("günLBL10"))->format().bold);
    // "D" in date cell 3 of Ece's row, nothing in Can's; numbering restarts per group.
    const QStringList cells = QStringList{"lbl0", "lbl7", "lbl8", "lbl9", "lbl10"} + dateCells(1, 4);
    QCOMPARE(detailRows(*sheet, cells),
             (ReportRows{{"1", "9. SINIF", "A Şubesi", "1", "Öğrenci 01", "D", "", "", ""},
                         {"1", "10. SINIF", "A Şubesi", "2", "Öğrenci 02", "", "", "D", ""},
                         {"2", "10. SINIF", "A Şubesi", "3", "Öğrenci 03", "", "", "", ""}}));
    QCOMPARE(monday.text(QStringLiteral("LBLokul"))->text, QStringLiteral("Atatürk Lisesi"));
    QCOMPARE(monday.text(QStringLiteral("LBLtarih"))->text, Text::formatDate(QDate::currentDate()));

    keepPdf(*sheet, QStringLiteral("lists-attendance-sheet.pdf"), 2);
}

// The longer group prints first and the shorter one second, so a tenth date or mark left over from
// the first page would show in box 10 of the second.
void TestAttendanceSheets::nineDatesAfterTen() {
    tenWeeks(QStringLiteral("12.03.2019"));  // 10 Mondays, 9 Wednesdays
    addGroup(kPazartesi);
    addGroup(kCarsamba);
    const Pupil ali = pupilNo(1);
    const Pupil ece = pupilNo(2, "10. SINIF");
    enrol(ali, kPazartesi);
    enrol(ece, kCarsamba);
    absence(ali, kPazartesi, "11.03.2019");  // the tenth Monday
    ExpectDialogs dialogs;
    F* w = openWindow();
    tick(kPazartesi);
    tick(kCarsamba);
    // Fills the pupil table by hand, because this sheet is built directly and not through the
    // print button.
    QVERIFY(w->DersOgrenciGoster());
    RPR2DersYoklamaListesi4 sheet(w);
    QVERIFY(sheet.run());
    QCOMPARE(sheet.pageCount(), 2);
    QCOMPARE(sheet.pages()[0].text(dateHead(10))->text, QStringLiteral("11.03.2019"));
    QCOMPARE(sheet.pages()[1].text(dateHead(9))->text, QStringLiteral("06.03.2019"));
    QCOMPARE(sheet.pages()[1].text(dateHead(10))->text, kEmptyDate);
    // One list of rows per page, boxes 9 and 10 alone: the mark of the tenth Monday on page one,
    // and two empty boxes on page two.
    const QList<ReportRows> pages = detailRowsByPage(sheet, dateCells(9, 10));
    QCOMPARE(pages, (QList<ReportRows>{{{"", "D"}}, {{"", ""}}}));
}

// Fifty pupils need two pages and the single pupil of the other group starts a third. Numbering
// runs on over a page break within a group, restarts with a new group, and the heads are repeated
// on the continuation page.
void TestAttendanceSheets::groupOnContinuationPages() {
    tenWeeks();
    addGroup(kPazartesi);
    addGroup(kCarsamba);
    for (int i = 1; i <= 50; ++i) enrol(pupilNo(i), kPazartesi);
    enrol(pupilNo(60, "10. SINIF"), kCarsamba);  // a group with a single pupil
    ExpectDialogs dialogs;
    F* w = openWindow();
    // A click on the head of the tick column, row 0, ticks the whole list, so both groups are
    // printed.
    clickCell(w->GridDersOgretmen, 0, F::gSec);
    w->CBoximzaliYoklama->setChecked(true);
    for (bool signedSheet : {false, true}) {
        w->CBoximzaliYoklama->setChecked(signedSheet);
        w->BtnYazdir->click();
        // The casts bring the two sheet types to their common base Report, so one set of checks
        // serves both.
        Report* sheet = signedSheet ? static_cast<Report*>(w->signedSheet()) : w->plainSheet();
        QVERIFY(sheet);
        const QList<ReportRows> pages = detailRowsByPage(*sheet, {"lbl0"});
        QCOMPARE(pages.size(), 3);
        QCOMPARE(pages[0].first(), QStringList{"1"});
        // The number of rows that fit is not fixed here. If page one holds 30, page two has to
        // begin with 31.
        QCOMPARE(pages[1].first(), QStringList{QString::number(pages[0].size() + 1)});
        QCOMPARE(pages[1].last(), QStringList{"50"});
        QCOMPARE(pages[2], (ReportRows{{"1"}}));
        for (int i = 0; i < 2; ++i) {
            const ReportPage& page = sheet->pages()[i];
            // Compares the beginning only, because the signed sheet's head joins lesson and
            // teacher to the class while the plain sheet prints the class alone.
            QVERIFY(page.text(QStringLiteral("LBLsinif"))->text.startsWith(QStringLiteral("9. SINIF")));
            QCOMPARE(page.text(dateHead(10))->text, QStringLiteral("11.03.2019"));
        }
        QCOMPARE(sheet->pages()[2].text(dateHead(1))->text, QStringLiteral("09.01.2019"));
        keepPdf(*sheet,
                signedSheet ? QStringLiteral("lists-signed-attendance-sheet-pages.pdf")
                            : QStringLiteral("lists-attendance-sheet-pages.pdf"),
                3);
    }
}

// The signed sheet gathers into LBLsinif and LBLgun what the plain sheet spreads over separate
// heads, and splits each date column's head into a signature part and a date part.
void TestAttendanceSheets::signedSheetHeads() {
    tenWeeks();
    addGroup(kCarsamba);
    const Pupil ece = pupilNo(2, "10. SINIF");
    enrol(ece, kCarsamba);
    absence(ece, kCarsamba, "23.01.2019");
    ExpectDialogs dialogs;
    F* w = openWindow();
    tick(kCarsamba);
    QVERIFY(w->DersOgrenciGoster());
    RPR2DersYoklamaListesi5 sheet(w);
    QVERIFY(sheet.run());
    QCOMPARE(sheet.pageCount(), 1);
    const ReportPage& page = sheet.pages()[0];
    QCOMPARE(page.text(QStringLiteral("LBLsinif"))->text, QStringLiteral("10. SINIF - KİMYA-1.GRUP - Ece Kaya"));
    QCOMPARE(page.text(QStringLiteral("LBLgun"))->text, QStringLiteral("ÇARŞAMBA - 3-4. DERS"));
    QCOMPARE(page.text(QStringLiteral("LBLderslik"))->text, QStringLiteral("Z-2"));
    // Fixed heads four rows high; every box has "imza" reading upwards above a small horizontal date.
    const PageItem* ad = page.text(QStringLiteral("imza10"));
    QCOMPARE(ad->text, QStringLiteral("ÖĞRENCİ AD SOYAD"));
    QCOMPARE(ad->rect.height(), 960.0);
    QCOMPARE(ad->format().size, 7.0);
    // All 41 columns are checked, those without a date as well: they keep "imza" and carry the
    // dotted text below it. The date starts at the same left edge and exactly at the bottom of the
    // signature part, with no gap or overlap.
    for (int k = 1; k <= 41; ++k) {
        const PageItem* imza = page.text(QStringLiteral("imza%1").arg(11 + k));
        const PageItem* date = page.text(dateHead(k));
        QCOMPARE(imza->text, QStringLiteral("imza"));
        QCOMPARE(imza->format().angle, 900);
        QCOMPARE(imza->format().size, 6.0);
        QCOMPARE(date->format().angle, 0);
        QCOMPARE(date->format().size, 5.0);
        QVERIFY(!date->format().bold);
        QCOMPARE(date->rect.left(), imza->rect.left());
        QCOMPARE(date->rect.top(), imza->rect.bottom());
        QCOMPARE(date->text, k <= 10 ? dates("09.01.2019", 10)[k - 1] : kEmptyDate);
    }
    // Fixes the start of the first date column relative to the first fixed head, 14 times 292 or
    // 4088 units to the right. Changing a fixed column's width on this sheet shifts it.
    QCOMPARE(page.text(QStringLiteral("imza12"))->rect.left(),
             page.text(QStringLiteral("imza0"))->rect.left() + 14 * 292);
    QCOMPARE(detailRows(sheet, QStringList{"lbl0", "lbl10"} + dateCells(1, 4)),
             (ReportRows{{"1", "Öğrenci 02", "", "", "D", ""}}));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("imzali.pdf"));
    sheet.exportPdf(pdf);
    keepArtifact(pdf, QStringLiteral("lists-signed-attendance-sheet.pdf"));
}

// One group can have timetable rows on two days. The sheet keeps them on one page and takes the
// dates from the first row's day, so the pupil stands there twice, both times under Monday dates.
void TestAttendanceSheets::twoTimetableRowsOnTwoDaysTickedTwice() {
    tenWeeks();
    const Group wednesdayRow{"9. SINIF", "FİZİK", "Zeki Ay", "1.GRUP", "ÇARŞAMBA", "3-4. DERS", "Z-1"};
    addGroup(kPazartesi);
    addGroup(wednesdayRow);
    const Pupil ali = pupilNo(1);
    enrol(ali, kPazartesi);
    absence(ali, kPazartesi, "09.01.2019");  // the first Wednesday
    absence(ali, kPazartesi, "14.01.2019");  // the second Monday
    ExpectDialogs dialogs;
    F* w = openWindow();
    // The head click is needed here: tick() finds a group by class, lesson and name, which are the
    // same in both rows, and would tick just the first.
    clickCell(w->GridDersOgretmen, 0, F::gSec);
    QVERIFY(w->DersOgrenciGoster());
    QCOMPARE(w->GridOgrenci->text(1, F::oGun), QStringLiteral("PAZARTESİ"));
    QCOMPARE(w->GridOgrenci->text(2, F::oGun), QStringLiteral("ÇARŞAMBA"));
    RPR2DersYoklamaListesi4 sheet(w);
    QVERIFY(sheet.run());
    QCOMPARE(sheet.pageCount(), 1);
    // Both rows under the group's Monday dates, with the Monday marks only.
    QCOMPARE(pageDateHeads(sheet.pages()[0]), withEmptyDates(dates("07.01.2019", 10)));
    // The Wednesday absence has no box on this page. 14.01.2019 is the second Monday, so box 2 is
    // marked in both rows.
    QCOMPARE(detailRows(sheet, QStringList{"lbl0"} + dateCells(1, 2)), (ReportRows{{"1", "", "D"}, {"2", "", "D"}}));
}

void TestAttendanceSheets::groupsWholeCourse_data() {
    QTest::addColumn<QString>("end");
    QTest::addColumn<QStringList>("openDays");
    QTest::addColumn<QString>("gun");
    QTest::addColumn<QString>("first");   // the group's first date
    QTest::addColumn<int>("count");       // its dates on the sheet
    QTest::addColumn<QString>("absent");  // a date with an absence of the pupil
    QTest::addColumn<int>("box");         // its box, 0 for none
    const QStringList sixDays{"PAZARTESİ", "SALI", "ÇARŞAMBA", "PERŞEMBE", "CUMA", "CUMARTESİ"};
    const QStringList weekdays{"PAZARTESİ", "SALI", "ÇARŞAMBA", "PERŞEMBE", "CUMA"};
    // 84 course dates: the first 41 of them hold only 7 Thursdays; the group has 14.
    QTest::newRow("six days a week, a Thursday group") << "12.04.2019" << sixDays << "PERŞEMBE"
                                                       << "10.01.2019" << 14 << "11.04.2019" << 14;
    // The table's 41 columns reach into the ninth week and hold 9 of the 14 Mondays. The absence
    // on 08.04.2019, the last Monday, lies beyond them and must still land in box 14.
    QTest::newRow("every weekday, a Monday group") << "12.04.2019" << weekdays << "PAZARTESİ"
                                                   << "07.01.2019" << 14 << "08.04.2019" << 14;
    // 50 Mondays: the first 41 of them; an absence on the 42nd has no box.
    QTest::newRow("more than 41 dates") << "20.12.2019" << QStringList{"PAZARTESİ"} << "PAZARTESİ"
                                        << "07.01.2019" << 41 << "21.10.2019" << 0;
    // Forty weeks after 07.01.2019 is 14.10.2019, so this absence falls on the last box; the row
    // before uses the following Monday, the first one without a box.
    QTest::newRow("the 41st date") << "20.12.2019" << QStringList{"PAZARTESİ"} << "PAZARTESİ"
                                   << "07.01.2019" << 41 << "14.10.2019" << 41;
}

// The sheet is the teacher's paper for the group's whole course, whatever the pupil table's 41 date
// columns (the first 41 course dates of every weekday) hold.
void TestAttendanceSheets::groupsWholeCourse() {
    QFETCH(QString, end);
    QFETCH(QStringList, openDays);
    QFETCH(QString, gun);
    QFETCH(QString, first);
    QFETCH(int, count);
    QFETCH(QString, absent);
    QFETCH(int, box);
    settings("07.01.2019", end);
    for (const QString& day : openDays) openDay(day);
    const Group group{"9. SINIF", "FİZİK", "Zeki Ay", "1.GRUP", gun, "1-2. DERS", "Z-1"};
    addGroup(group);
    const Pupil ali = pupilNo(1);
    enrol(ali, group);
    enrol(pupilNo(2), group);
    absence(ali, group, absent);
    ExpectDialogs dialogs;
    F* w = openWindow();
    tick(group);
    QVERIFY(w->DersOgrenciGoster());
    // The table stays at 41 date columns whatever the course length, so the dates beyond them can
    // reach the sheet only through its own reading of the store.
    QCOMPARE(w->GridOgrenci->cols(), F::oFirstDate + 41);
    for (bool signedSheet : {false, true}) {
        // Both sheets are run through their common base AttendanceSheet, and each lives for one
        // pass of the loop.
        std::unique_ptr<AttendanceSheet> sheet;
        if (signedSheet)
            sheet = std::make_unique<RPR2DersYoklamaListesi5>(w);
        else
            sheet = std::make_unique<RPR2DersYoklamaListesi4>(w);
        QVERIFY(sheet->run());
        QCOMPARE(sheet->pageCount(), 1);
        QCOMPARE(pageDateHeads(sheet->pages()[0]), withEmptyDates(dates(first, count)));
        QStringList aliRow(41, QString()), otherRow(41, QString());
        // Boxes count from 1 and the list from 0, so box 14 is entry 13. A box of 0 leaves the row
        // empty: the absence lies past the 41st date and must not be squeezed into another box.
        if (box > 0) aliRow[box - 1] = QStringLiteral("D");
        QCOMPARE(detailRows(*sheet, dateCells(1, 41)), (ReportRows{aliRow, otherRow}));
    }
}

// The window opens with valid dates, so the refusal can come only from the sheet reading the
// settings again when it runs.
void TestAttendanceSheets::sheetRefusesWrongDates() {
    tenWeeks();
    addGroup(kPazartesi);
    enrol(pupilNo(1), kPazartesi);
    ExpectDialogs dialogs;
    F* w = openWindow();
    tick(kPazartesi);
    // settings() deletes the old row before inserting, so the reversed dates replace the valid
    // ones instead of standing beside them.
    settings("15.03.2019", "07.01.2019");  // changed after the window opened
    dialogs.press(Dialogs::Ok);
    w->CBoximzaliYoklama->setChecked(true);
    w->BtnYazdir->click();
    QCOMPARE(dialogs.last().text, kSheetRefusal);
    QCOMPARE(dialogs.last().title, QStringLiteral("UYARI"));
    RPR2DersYoklamaListesi5* sheet = w->signedSheet();
    QVERIFY(sheet && sheet->refused());
    QCOMPARE(sheet->pageCount(), 1);
    QVERIFY(sheet->pages()[0].named(QStringLiteral("lbl0")).isEmpty());
    QVERIFY(sheet->pages()[0].named(QStringLiteral("imza12")).isEmpty());
    // Right dates again: the same designer prints.
    settings("07.01.2019", "15.03.2019");
    // The pointer from the first click is used again on purpose: the click reruns the same object,
    // and the run has to clear the earlier refusal and fill in the rows.
    w->BtnYazdir->click();
    QVERIFY(!sheet->refused());
    QCOMPARE(detailRows(*sheet, {"lbl0"}), (ReportRows{{"1"}}));
}

// The sheet reads the course dates and the marks when it starts: a pupil table filled without date
// columns (no dates at the window's opening) still prints the group's dates and marks.
void TestAttendanceSheets::sheetWithoutDateColumns() {
    // No settings are written before the window opens, so it finds no course dates and the table
    // is built without date columns.
    openDay("PAZARTESİ");
    addGroup(kPazartesi);
    const Pupil ali = pupilNo(1);
    enrol(ali, kPazartesi);
    absence(ali, kPazartesi, "14.01.2019");
    ExpectDialogs dialogs;
    dialogs.press(Dialogs::Ok);  // no dates at opening
    F* w = openWindow();
    // The dates arrive after opening. The table does not gain columns from them, as the check
    // after the click shows, but the sheet picks them up.
    settings("07.01.2019", "15.03.2019");
    tick(kPazartesi);
    w->BtnYazdir->click();
    QCOMPARE(w->GridOgrenci->cols(), F::oFirstDate);
    RPR2DersYoklamaListesi4* sheet = w->plainSheet();
    QVERIFY(sheet);
    QCOMPARE(pageDateHeads(sheet->pages()[0]), withEmptyDates(dates("07.01.2019", 10)));
    QCOMPARE(detailRows(*sheet, QStringList{"lbl0", "lbl10"} + dateCells(1, 3)),
             (ReportRows{{"1", "Öğrenci 01", "", "D", ""}}));
}

// "Pazartesi" in mixed case is not taken as a day name. The table, which ignores the group's day,
// still marks 07.01.2019, while the sheet cannot choose a weekday and prints 41 dotted heads and
// no marks.
void TestAttendanceSheets::groupWithoutADayName() {
    tenWeeks();
    const Group noDay{"9. SINIF", "FİZİK", "Zeki Ay", "1.GRUP", "Pazartesi", "1-2. DERS", "Z-1"};
    addGroup(noDay);
    const Pupil ali = pupilNo(1);
    enrol(ali, noDay);
    absence(ali, noDay, "07.01.2019");
    ExpectDialogs dialogs;
    F* w = openWindow();
    tick(noDay);
    QVERIFY(w->DersOgrenciGoster());
    QCOMPARE(w->GridOgrenci->text(1, F::oFirstDate), QStringLiteral("D"));
    RPR2DersYoklamaListesi4 sheet(w);
    QVERIFY(sheet.run());
    QCOMPARE(pageDateHeads(sheet.pages()[0]), withEmptyDates({}));
    QCOMPARE(detailRows(sheet, dateCells(1, 2)), (ReportRows{{"", ""}}));
}

// Each report object is null until its first print. The choice "OptRapor[0]" leads to the pupil
// list even though the box for the signed sheet is still ticked.
void TestAttendanceSheets::printButtonPicksTheSheet() {
    tenWeeks();
    addGroup(kPazartesi);
    enrol(pupilNo(1), kPazartesi);
    ExpectDialogs dialogs;
    F* w = openWindow();
    tick(kPazartesi);
    w->BtnYazdir->click();
    QVERIFY(w->plainSheet() && !w->signedSheet() && !w->pupilList());
    w->CBoximzaliYoklama->setChecked(true);
    w->BtnYazdir->click();
    QVERIFY(w->signedSheet());
    w->OptRapor[0]->setChecked(true);
    w->BtnYazdir->click();
    QVERIFY(w->pupilList());
    // Printing again refreshes the same designer.
    RPR2DersOgrenciListesi2* list = w->pupilList();
    w->BtnYazdir->click();
    QCOMPARE(w->pupilList(), list);
}

void TestAttendanceSheets::longTextsFit_data() {
    QTest::addColumn<bool>("signedSheet");
    QTest::newRow("plain") << false;
    QTest::newRow("signed") << true;
}

// Uses texts long enough to wrap or shrink, on both sheets. The pupil with the long name stands
// among two short ones, so the height of the grown row can be compared with its neighbours.
void TestAttendanceSheets::longTextsFit() {
    QFETCH(bool, signedSheet);
    tenWeeks();
    const Group inkilap{
        "12. SINIF", "T.C. İnkılap Tarihi ve Atatürkçülük", "Ayşe Nur Karaosmanoğlu", "1.GRUP", "PAZARTESİ",
        "1-2. DERS", "Fen Bilimleri Laboratuvarı 2"};
    addGroup(inkilap);
    const Pupil longName{"12. SINIF", "A Şubesi", "1234", "Muhammed Emirhan Karaosmanoğlu"};
    enrol(pupilNo(1, "12. SINIF"), inkilap);
    enrol(longName, inkilap);
    enrol(pupilNo(3, "12. SINIF"), inkilap);
    ExpectDialogs dialogs;
    F* w = openWindow();
    tick(inkilap);
    w->CBoximzaliYoklama->setChecked(signedSheet);
    w->BtnYazdir->click();
    Report* sheet = signedSheet ? static_cast<Report*>(w->signedSheet()) : w->plainSheet();
    QVERIFY(sheet);
    const ReportPage& page = sheet->pages()[0];
    // The long name takes two lines, and its row with it: every box of the row as high, the next row
    // right below.
    const QList<const PageItem*> names = page.named(QStringLiteral("lbl10"));
    QCOMPARE(names.size(), 3);
    // Looks the long name up by its text instead of relying on the sort order. The search has no
    // end check, so the name must be on the page in full.
    int row = 0;
    while (names[row]->text != longName.ad.toString()) ++row;
    // Any other row gives the ordinary height; the remainder wraps round, so a long name in row 2
    // is compared with row 0.
    const double usual = names[(row + 1) % 3]->rect.height();
    for (int r = 0; r < 3; ++r) {
        // True for exactly the row with the long name, so this fails both if that row does not
        // grow and if another one does.
        QCOMPARE(names[r]->rect.height() > usual, r == row);
        for (const QString& cell : QStringList{"lbl0", "lbl7", "lbl8", "lbl9"} + dateCells(1, 41))
            QCOMPARE(page.named(cell)[r]->rect.height(), names[r]->rect.height());
        if (r > 0) QCOMPARE(page.named(QStringLiteral("lbl0"))[r]->rect.top(), names[r - 1]->rect.bottom());
    }
    // No head breaks inside a word ("SIRA", "ÖĞRENCİ NO" set smaller where they need it).
    const QString prefix = signedSheet ? QStringLiteral("imza") : QStringLiteral("günLBL");
    for (int col : {F::oSira, F::oSinif, F::oSube, F::oNo, F::oAd}) {
        const PageItem* head = page.text(prefix + QString::number(col));
        // Lays the text out again in the head's own font and box and fails if a word had to be
        // split. The size check beside it keeps the shrinking from going below 6.
        QVERIFY2(!ReportText::fit(head->text, head->format(), head->rect.size()).wordBroken, qPrintable(head->text));
        QVERIFY(head->format().size >= 6);
    }
    QCOMPARE(misfitText(*sheet), QString());
    keepPdf(*sheet,
            signedSheet ? QStringLiteral("lists-signed-attendance-sheet-long-texts.pdf")
                        : QStringLiteral("lists-attendance-sheet-long-texts.pdf"),
            1);
}

// Supplies main() together with the application object that the widgets need. The moc output is
// included after it because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestAttendanceSheets)
#include "tst_attendancesheets.moc"
