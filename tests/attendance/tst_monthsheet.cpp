/*
 * Tests the monthly attendance sheet of the teachers at four levels: the calendar and total rules,
 * the reading and writing of the DevamTakip table, the grid window, and the printed report. Tests
 * that need data seed the dersler, program, Kurum and DevamTakip tables through the helpers below.
 * The window tests then open the window on a pinned day, edit cells or press its buttons, and
 * compare grid texts, colours and stored rows. The report tests go one step further and build the
 * report from the open window, so what they check has passed through the grid first. Seeding has
 * to come before the opening, because the window reads teachers and sheet as it opens.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "Frm90DevamTakip.h"
#include "Genel.h"
#include "MonthSheet.h"
#include "MonthSheetStore.h"
#include "RPR9DevamTakip.h"
#include "ReportFiles.h"
#include "ReportRows.h"
#include "TestSupport.h"
#include "UserAction.h"
#include "Veritabani.h"
#include "WindowFixture.h"
#include "grid/Grid.h"
#include "report/ReportPreview.h"
#include "text/Clock.h"

namespace {

// The connection is the one the window works on too, so rows seeded through it show up in the
// grid, and rows the window saves can be read back here.
Store& db() {
    return Baglanti();
}

// One row in dersler is enough to give a teacher a line in the sheet; several rows for the same
// teacher still give one line. The name is a QVariant so that a test can store NULL as well as an
// empty string.
void addOffering(const QVariant& ogretmen, const QString& ders = QStringLiteral("Matematik")) {
    insertRow(QStringLiteral("dersler"),
              {{"drssınıf", QStringLiteral("9. SINIF")}, {"dersadı", ders}, {"ögretmen", ogretmen}});
}

// One timetable group. On the weekday it names, each group is worth 2 hours when the window fills
// the month, so two groups on a Monday make every Monday of the course "4". A NULL or empty day is
// allowed here, to test that such a group adds nothing.
void addGroup(const QVariant& ogretmen, const QVariant& gun, const QString& grup = QStringLiteral("1.GRUP")) {
    insertRow(QStringLiteral("program"), {{"drssınıf", QStringLiteral("9. SINIF")},
                                          {"dersadı", QStringLiteral("Matematik")},
                                          {"ögretmen", ogretmen},
                                          {"grup", grup},
                                          {"gün", gun},
                                          {"saat", QStringLiteral("1-2. DERS")}});
}

// A stored sheet with the given day cells (day -> text); the other days stay NULL.
qint64 storeSheet(const QVariant& ogretmen, const QString& yil, const QString& ay, const QMap<int, QString>& days,
                  const QString& toplam = {}) {
    // Teacher, year and month together are the key by which a sheet is found again; the year is
    // stored as text, like the other two.
    QList<std::pair<QString, QVariant>> values{{"ögretmen", ogretmen}, {"yıl", yil}, {"ay", ay}};
    for (auto it = days.begin(); it != days.end(); ++it)
        values.append({MonthSheetStore::dayColumn(it.key()), it.value()});
    // Without a total the column stays NULL. Tests use that to show that the window counts the day
    // cells itself instead of trusting the stored total.
    if (!toplam.isEmpty()) values.append({"Toplam", toplam});
    // The returned id is what storedRow() looks up, so a test can follow one particular row even
    // when several rows share teacher and month.
    return insertRow(QStringLiteral("DevamTakip"), values);
}

// The stored day cells and total of one DevamTakip row.
QStringList storedRow(qint64 id) {
    // The list has 35 entries: teacher, year and month at 0 to 2, day d at index d + 2, the total
    // last. Day 1 is therefore at index 3 and day 31 at index 33. NULL cells read as "".
    const Row row = db().first(QStringLiteral(R"(SELECT * FROM "DevamTakip" WHERE rowid = ?)"), {id});
    QStringList cells{row[u"ögretmen"], row[u"yıl"], row[u"ay"]};
    for (int d = 1; d <= 31; ++d) cells << row[MonthSheetStore::dayColumn(d)];
    cells << row[u"Toplam"];
    return cells;
}

// Turns a day of the month into its grid column. Day 1 is column 2, after SIRA and AD SOYAD, and
// day 31 is column 32. The report numbers its labels by the same columns, so the result also
// serves for the label names.
int dayCol(int day) {
    return day + Frm90DevamTakip::kColFirstDay - 1;
}

// The comparison is exact, unlike the store's, so the name must be spelled as the grid shows it.
// The search starts below the two heading rows and gives -1 when the name is not there.
int teacherRow(const Grid& g, const QString& name) {
    for (int r = Frm90DevamTakip::kFirstRow; r < g.rows(); ++r)
        if (g.text(r, Frm90DevamTakip::kColAd) == name) return r;
    return -1;
}

// The weekday heads of the day columns 1 to 31, joined.
QString weekdayRow(const Grid& g) {
    // Days past the end of the month have an empty head but are still joined. A month of 29 days
    // thus ends in two blanks, which the expected string must have as well.
    QStringList heads;
    for (int d = 1; d <= 31; ++d) heads << g.text(1, dayCol(d));
    return heads.join(u' ');
}

// Gives 31 entries whatever the length of the month, with day d at index d - 1, so that text left
// over past the end of the month is noticed too.
QStringList dayTexts(const Grid& g, int row) {
    QStringList days;
    for (int d = 1; d <= 31; ++d) days << g.text(row, dayCol(d));
    return days;
}

// Fills the day columns past the end of the month and wins over every other colour, marks
// included.
const QColor kGrey(64, 64, 64);
// In the window this is for leave and report marks only; the printed report uses it for the
// absence mark as well.
const QColor kLightRed(255, 128, 128);
// The absence mark in the window. The report has no such colour, which is why the two are compared
// side by side further down.
const QColor kLightBlue(192, 192, 255);
// Saturday and Sunday columns of the grid; the report uses the full yellow below for them.
const QColor kLightYellow(255, 255, 192);
// Every second teacher row, beginning with the second one; the first teacher row is white.
const QColor kCyan(192, 255, 255);
const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);

const QString kSubat = QStringLiteral("ŞUBAT");

// The course period of the settings ("Ders Saatlerini Göster" fills only the days within it); a
// Kurum row is added when there is none.
void setCoursePeriod(const QVariant& start, const QVariant& end) {
    // An UPDATE on an empty table changes no row and reports no error, so without this insert the
    // dates would simply be lost.
    if (countRows(QStringLiteral("Kurum")) == 0) db().exec(QStringLiteral(R"(INSERT INTO "Kurum" DEFAULT VALUES)"));
    // Only the two dates are written. A test may therefore insert a Kurum row with a school name
    // first and set the period afterwards without losing the name.
    db().exec(QStringLiteral(R"(UPDATE "Kurum" SET "kursbaşlamatarihi" = ?, "kursbitiştarihi" = ?)"), {start, end});
}

// A school year that holds every month the tests fill.
void wholeYearCourse() {
    setCoursePeriod(QStringLiteral("01.09.2023"), QStringLiteral("30.06.2024"));
}

}  // namespace

// Qt Test runs the private slots as tests, in the order of their declaration. The fixture is a
// private base, as nothing outside the class needs it; it opens the window and keeps it in window_
// until cleanup().
class TestMonthSheet : public QObject, WindowFixture<Frm90DevamTakip> {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function, and before every row of a data-driven one.
    // The exact row counts below rely on it: a row stored for one data row must not be there for
    // the next.
    void init() {
        newStore();
        setColourPalette();
    }
    void cleanup() {
        // The window goes together with the store it reads from. The line after it replaces the
        // day pinned by openWindow(), so that it does not carry over into the next test.
        closeWindowAndStore();
        Clock::setToday(QDate());
    }

    // The calendar rules.
    void monthNamesAndNumbers();
    // Qt Test pairs this slot with the one of the same name without _data: it fills the table
    // first, then the test runs once for each row. Renaming only one of the two breaks the pair.
    void monthLength_data();
    void monthLength();
    void weekdayHeadsAndDayNames();
    void marks_data();
    void marks();
    void dayTotals_data();
    void dayTotals();

    // The store work.
    void storeTeachersAreDistinctUnderTheStoreCase();
    void storeLoadTakesTheLastRowOfTheMonth();
    void storeSaveWritesEveryRowOfTheMonthOrAddsOne();
    void storeWeeklyGroups();

    // The window.
    void opensOnTheCurrentMonth();
    void yearOutsideTheListSelectsTheNearest_data();
    void yearOutsideTheListSelectsTheNearest();
    void monthChangeWaitsForBothBoxes();
    void monthLengthsInTheWindow_data();
    void monthLengthsInTheWindow();
    void thirtyOneDaysThenThirty();
    void teacherRowsAreDistinctUnderTheStoreCase();
    void lessonHoursFromTheTimetable();
    void lessonHoursOnlyWithinTheCourse_data();
    void lessonHoursOnlyWithinTheCourse();
    void lessonHoursWithOrWithoutACoursePeriod_data();
    void lessonHoursWithOrWithoutACoursePeriod();
    void colours_data();
    void colours();
    void pastMonthEndStaysGreyAndCounts();
    void halvesRoundToEven();
    void typingACellColoursAndTotals_shownWindow();
    void saveTwiceUpdatesTheSameRows();
    void saveWritesEveryStoredRowOfTheMonth();
    void saveWithoutTeachers();
    void saveFailureRollsBack();
    void printButtonShowsThePreview();
    void printWithoutTheSettingsShowsTheErrorBox();
    void screenshot();

    // The report.
    void reportLayout();
    void reportRowsColoursAndSentence();
    void reportSentenceOnTheLastPageOnly();
    void reportWithoutTeachers();

private:
    // The day has to be pinned before the window is made, because the window selects its year and
    // month from the clock while opening. The default falls in February 2024, which begins on a
    // Thursday, has its Mondays on 5, 12, 19 and 26, and with 29 days leaves two grey columns.
    Frm90DevamTakip* openWindow(const QDate& today = QDate(2024, 2, 10)) {
        Clock::setToday(today);
        return WindowFixture::openWindow();
    }
    // Each box that changes runs the month change by itself. Going from February 2024 to December
    // 2023 therefore passes through February 2023, and cells typed but not saved are dropped on
    // the way.
    static void selectMonth(Frm90DevamTakip* w, int yil, const QString& ay) {
        w->ComboYil->setCurrentText(QString::number(yil));
        w->ComboAy->setCurrentText(ay);
    }
    // Writes the text straight into the grid and then calls the handler that recolours and totals,
    // as happens after a real edit. No editor is involved, so focus and a shown window are not
    // needed; typingACellColoursAndTotals_shownWindow() covers the real keys.
    static void typeCell(Frm90DevamTakip* w, int row, int day, const QString& text) {
        w->GridOgretmenler->setText(row, dayCol(day), text);
        w->GridOgretmenler_AfterEdit();
    }
};

// --- The calendar rules -----------------------------------------------------------------------------

void TestMonthSheet::monthNamesAndNumbers() {
    QCOMPARE(MonthSheet::monthNames().size(), 12);
    QCOMPARE(MonthSheet::AyNoAl(QStringLiteral("OCAK")), 1);
    QCOMPARE(MonthSheet::AyNoAl(kSubat), 2);
    QCOMPARE(MonthSheet::AyNoAl(QStringLiteral("ARALIK")), 12);
    // The name has to match exactly, in capitals; anything else gives 0, which is no month.
    QCOMPARE(MonthSheet::AyNoAl(QStringLiteral("Şubat")), 0);
    QCOMPARE(MonthSheet::AyAdiAl(8), QStringLiteral("AĞUSTOS"));
    // Months run from 1 to 12, and a number on either side gives an empty name. The 0 that
    // AyNoAl() returns for an unknown name thus leads to an empty name, not to a wrong month.
    QCOMPARE(MonthSheet::AyAdiAl(0), QString());
    QCOMPARE(MonthSheet::AyAdiAl(13), QString());
}

void TestMonthSheet::monthLength_data() {
    QTest::addColumn<int>("yil");
    QTest::addColumn<int>("ay");
    QTest::addColumn<int>("days");
    // The leap years among the rows can be divided by 4: 2048 / 4 = 512 gives 29 days, while 2050
    // leaves a remainder of 2 and has 28. The years all lie in the range the year box offers, 2018
    // to 2050.
    QTest::newRow("February 2024") << 2024 << 2 << 29;
    QTest::newRow("February 2023") << 2023 << 2 << 28;
    QTest::newRow("February 2020") << 2020 << 2 << 29;
    QTest::newRow("February 2048") << 2048 << 2 << 29;
    QTest::newRow("February 2050") << 2050 << 2 << 28;
    QTest::newRow("January") << 2019 << 1 << 31;
    QTest::newRow("April") << 2019 << 4 << 30;
    QTest::newRow("June") << 2019 << 6 << 30;
    QTest::newRow("September") << 2019 << 9 << 30;
    QTest::newRow("November") << 2019 << 11 << 30;
    QTest::newRow("December") << 2019 << 12 << 31;
}

void TestMonthSheet::monthLength() {
    // QFETCH finds the column by the variable's name and checks its type, so both must agree with
    // the addColumn() call in the data function.
    QFETCH(int, yil);
    QFETCH(int, ay);
    QFETCH(int, days);
    QCOMPARE(MonthSheet::AyUzunlugu(yil, ay), days);
}

void TestMonthSheet::weekdayHeadsAndDayNames() {
    QStringList heads, names;
    // Runs one step past each end of the week. Days count from Monday = 1 to Sunday = 7, as
    // QDate::dayOfWeek() does, and both 0 and 8 must give an empty text.
    for (int d = 0; d <= 8; ++d) {
        heads << MonthSheet::weekdayHead(d);
        names << MonthSheet::GunAdiAl(d);
    }
    QCOMPARE(heads, (QStringList{"", "Pzt", "Sal", "Çrş", "Prş", "Cum", "Cmt", "Paz", ""}));
    QCOMPARE(names, (QStringList{"", "PAZARTESİ", "SALI", "ÇARŞAMBA", "PERŞEMBE", "CUMA", "CUMARTESİ", "PAZAR", ""}));
}

void TestMonthSheet::marks_data() {
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("mark");
    // The marks travel through the table as int, and the test casts its result the same way before
    // comparing.
    const int none = int(MonthSheet::Mark::None), absent = int(MonthSheet::Mark::Absent),
              leave = int(MonthSheet::Mark::Leave), report = int(MonthSheet::Mark::Report);
    QTest::newRow("G") << "G" << absent;
    QTest::newRow("g") << "g" << absent;
    QTest::newRow("İ") << "İ" << leave;
    QTest::newRow("i") << "i" << leave;
    QTest::newRow("R") << "R" << report;
    QTest::newRow("r") << "r" << report;
    // A cell is a mark only if it consists of that single letter. Blanks are not trimmed, so "G "
    // and " G" are ordinary text.
    QTest::newRow("G and a blank") << "G " << none;
    QTest::newRow("blank and G") << " G" << none;
    QTest::newRow("dotless capital I") << "I" << none;
    QTest::newRow("dotless small ı") << "ı" << none;
    QTest::newRow("GG") << "GG" << none;
    QTest::newRow("empty") << "" << none;
    QTest::newRow("hours") << "2" << none;
}

void TestMonthSheet::marks() {
    QFETCH(QString, cell);
    QFETCH(int, mark);
    QCOMPARE(int(MonthSheet::mark(cell)), mark);
}

void TestMonthSheet::dayTotals_data() {
    QTest::addColumn<QStringList>("days");
    QTest::addColumn<int>("total");
    QTest::newRow("2.5 + 1.5") << QStringList{"2.5", "1.5"} << 4;
    // Halves go to the even neighbour: 2.5 becomes 2, while 3.5 becomes 4.
    QTest::newRow("2.5 alone rounds down") << QStringList{"2.5"} << 2;
    QTest::newRow("3.5 rounds up") << QStringList{"3.5"} << 4;
    // Shows that the sum is not added up first and rounded once at the end. That would give 1.5 +
    // 1.5 = 3, but 4 is expected: the first 1.5 has already become 2 when the second is added.
    QTest::newRow("1.5 + 1.5") << QStringList{"1.5", "1.5"} << 4;
    QTest::newRow("marks count nothing") << QStringList{"G", "i", "R", "2"} << 2;
    // A text that does not begin with a number counts 0, even if digits follow later, as in "x4".
    QTest::newRow("not marks count nothing") << QStringList{"G ", "I", "ı", "x4"} << 0;
    // Only the number at the start of the cell is read, after skipping blanks. The comma is no
    // decimal sign and ends the number, so the three cells give 4 + 2 + 3 = 9.
    QTest::newRow("leading number") << QStringList{" 4", "2 saat", "3,5"} << 9;
    QTest::newRow("empty") << QStringList{"", ""} << 0;
}

void TestMonthSheet::dayTotals() {
    QFETCH(QStringList, days);
    QFETCH(int, total);
    QCOMPARE(MonthSheet::DersToplama(days), total);
}

// --- The store work ---------------------------------------------------------------------------------

void TestMonthSheet::storeTeachersAreDistinctUnderTheStoreCase() {
    addOffering(QStringLiteral("Ali Veli"));
    // Same teacher to the store, since its comparison folds Turkish case, i with İ. The spelling
    // read first is the one that stays in the list.
    addOffering(QStringLiteral("ALİ VELİ"), QStringLiteral("Fizik"));
    addOffering(QStringLiteral("ali veli"), QStringLiteral("Kimya"));
    addOffering(QStringLiteral("ALI VELI"));  // dotless: another name to the store
    // NULL and the empty string in the next line come out as one nameless entry.
    addOffering(QVariant());
    addOffering(QString(), QStringLiteral("Fizik"));
    // The list comes in the order of reading, not sorted: the empty name is last here, whereas the
    // window puts it first.
    QCOMPARE(MonthSheetStore::DersOgretmenleri(db()), (QStringList{"Ali Veli", "ALI VELI", ""}));
}

void TestMonthSheet::storeLoadTakesTheLastRowOfTheMonth() {
    // The "G" on day 2 is there to be lost. The later row replaces this sheet as a whole, so day 2
    // has to come back empty and not be filled in from the earlier row.
    storeSheet(QStringLiteral("Ali Veli"), "2024", kSubat, {{1, "2"}, {2, "G"}});
    storeSheet(QStringLiteral("ALİ VELİ"), "2024", kSubat, {{1, "4"}});
    storeSheet(QStringLiteral("Ali Veli"), "2024", QStringLiteral("MART"), {{1, "6"}});
    storeSheet(QStringLiteral("Ali Veli"), "2023", kSubat, {{1, "8"}});
    storeSheet(QVariant(), "2024", kSubat, {{1, "9"}});
    // The answer has one sheet per requested name, in the order of the names, and the spelling
    // asked for need not be the stored one. An empty list means that nothing is stored, which
    // differs from a stored sheet of 31 empty cells.
    const QList<QStringList> sheets = MonthSheetStore::DevamTakipAl(
        db(), {QStringLiteral("ali veli"), QStringLiteral("Can Er"), QString()}, "2024", kSubat);
    QCOMPARE(sheets.size(), 3);
    QStringList expected(31, QString());
    expected[0] = QStringLiteral("4");
    QCOMPARE(sheets[0], expected);  // the row read last; NULL cells read as ""
    QVERIFY(sheets[1].isEmpty());   // no stored sheet
    QVERIFY(sheets[2].isEmpty());   // a NULL name is no name
}

void TestMonthSheet::storeSaveWritesEveryRowOfTheMonthOrAddsOne() {
    const qint64 first = storeSheet(QStringLiteral("Ali Veli"), "2024", kSubat, {{1, "2"}});
    // A second row for the same teacher and month, with other capitals and a day 3 that the save
    // must clear.
    const qint64 second = storeSheet(QStringLiteral("ALİ VELİ"), "2024", kSubat, {{3, "4"}});
    const qint64 march = storeSheet(QStringLiteral("Ali Veli"), "2024", QStringLiteral("MART"), {{1, "6"}});
    QStringList days(31, QString());
    days[0] = QStringLiteral("3");
    // Index 30 is day 31, which February does not have. The save writes all 31 columns regardless
    // of the month's length.
    days[30] = QStringLiteral("G");
    QStringList other(31, QString());
    // The save runs inside an action that hands it the store and reports success as a bool, which
    // is checked here before any row is looked at.
    QVERIFY(runAction([&](Store& s) {
        MonthSheetStore::DevamTakipKaydet(s, "2024", kSubat,
                                          {{QStringLiteral("Ali Veli"), days, QStringLiteral("3")},
                                           {QStringLiteral("Can Er"), other, QStringLiteral("0")}});
    }));
    const QStringList saved = QStringList{"Ali Veli", "2024", kSubat} + days + QStringList{"3"};
    QCOMPARE(storedRow(first), saved);
    // The comparison includes the name: the save also writes the spelling it was given, so the row
    // stored as "ALİ VELİ" now reads "Ali Veli".
    QCOMPARE(storedRow(second), saved);
    QCOMPARE(storedRow(march)[3], QStringLiteral("6"));
    // Three rows were there before. Both February rows were updated in place, the March row was
    // left alone, and only "Can Er", who had none, was added.
    QCOMPARE(countRows(QStringLiteral("DevamTakip")), 4);
    QCOMPARE(countRows(QStringLiteral("DevamTakip"), R"("ögretmen" = 'Can Er' AND "Toplam" = '0')"), 1);
}

void TestMonthSheet::storeWeeklyGroups() {
    addGroup(QStringLiteral("Ali Veli"), QStringLiteral("PAZARTESİ"));
    // Written in other capitals in both the name and the day, yet counted with the group before
    // it: the count for Monday is 2.
    addGroup(QStringLiteral("ALİ VELİ"), QStringLiteral("pazartesi"), QStringLiteral("2.GRUP"));
    addGroup(QStringLiteral("Ali Veli"), QStringLiteral("SALI"));
    addGroup(QStringLiteral("Ali Veli"), QVariant());
    addGroup(QStringLiteral("Ali Veli"), QString());
    addGroup(QVariant(), QStringLiteral("PAZARTESİ"));
    const MonthSheetStore::WeeklyGroups groups(db());
    QCOMPARE(groups.count(QStringLiteral("Ali Veli"), QStringLiteral("PAZARTESİ")), 2);
    QCOMPARE(groups.count(QStringLiteral("Ali Veli"), QStringLiteral("SALI")), 1);
    QCOMPARE(groups.count(QStringLiteral("Ali Veli"), QStringLiteral("CUMA")), 0);
    // There is a Monday group whose teacher is NULL, but an empty name does not find it. The
    // nameless row of the grid therefore gets no hours.
    QCOMPARE(groups.count(QString(), QStringLiteral("PAZARTESİ")), 0);
}

// --- The window -------------------------------------------------------------------------------------

void TestMonthSheet::opensOnTheCurrentMonth() {
    // Entered in reverse alphabetical order, so that the grid rows below show the sorting.
    addOffering(QStringLiteral("Zeki Ay"));
    addOffering(QStringLiteral("Ece Kaya"));
    // Stored without a total. The "2" expected in the last column can only come from counting the
    // cells: 2 hours plus a mark that counts nothing.
    storeSheet(QStringLiteral("Zeki Ay"), "2024", kSubat, {{5, "2"}, {6, "G"}});
    ExpectDialogs dialogs;
    Frm90DevamTakip* w = openWindow(QDate(2024, 2, 10));
    const Grid& g = *w->GridOgretmenler;
    QCOMPARE(w->windowTitle(), QStringLiteral("ÖĞRETMEN DEVAM - TAKİP"));
    // 2018 to 2050, both included.
    QCOMPARE(w->ComboYil->count(), 33);
    QCOMPARE(w->ComboYil->itemText(0), QStringLiteral("2018"));
    QCOMPARE(w->ComboYil->currentText(), QStringLiteral("2024"));
    QCOMPARE(w->ComboAy->currentText(), kSubat);
    QCOMPARE(w->ComboAy->count(), 12);

    // Number, name, 31 days and total: 1 + 1 + 31 + 1. The count of day columns is fixed; a
    // shorter month leaves its last columns grey instead of removing them.
    QCOMPARE(g.cols(), 34);
    QCOMPARE(g.fixedRows(), 2);
    QCOMPARE(g.fixedCols(), 2);
    QCOMPARE(g.rowTexts(0).mid(0, 3), (QStringList{"SIRA", "AD SOYAD", "1"}));
    QCOMPARE(g.text(0, 32), QStringLiteral("31"));
    QCOMPARE(g.text(0, 33), QStringLiteral("Toplam"));
    QCOMPARE(g.text(1, 0), QStringLiteral("SIRA"));
    QCOMPARE(g.text(1, 33), QStringLiteral("Toplam"));
    QCOMPARE(g.mergedRange(0, 1).height(), 2);  // AD SOYAD once across both heading rows
    QCOMPARE(g.rowHeight(0), 500);
    QCOMPARE(g.rowHeight(1), 300);
    QVERIFY(g.cellFontBold(0, 33));
    QCOMPARE(g.cellFontSize(1, dayCol(1)), 7.0);
    // 1 February 2024 is a Thursday. The string holds 29 heads, and its two closing blanks come
    // from the empty heads of days 30 and 31.
    QCOMPARE(weekdayRow(g),
             QStringLiteral("Prş Cum Cmt Paz Pzt Sal Çrş Prş Cum Cmt Paz Pzt Sal Çrş Prş Cum Cmt Paz Pzt "
                            "Sal Çrş Prş Cum Cmt Paz Pzt Sal Çrş Prş  "));

    // Teachers sorted and numbered; the saved sheet loaded; a teacher without one shows Toplam "0".
    QCOMPARE(g.rows(), 4);
    QCOMPARE(g.rowTexts(2).mid(0, 2), (QStringList{"1", "Ece Kaya"}));
    QCOMPARE(g.rowTexts(3).mid(0, 2), (QStringList{"2", "Zeki Ay"}));
    QCOMPARE(g.text(2, 33), QStringLiteral("0"));
    QCOMPARE(g.text(3, dayCol(5)), QStringLiteral("2"));
    QCOMPARE(g.text(3, dayCol(6)), QStringLiteral("G"));
    QCOMPARE(g.text(3, 33), QStringLiteral("2"));
    QCOMPARE(g.cellBackColor(3, dayCol(6)), kLightBlue);
    QCOMPARE(g.cellBackColor(2, dayCol(30)), kGrey);
    QCOMPARE(g.cellBackColor(3, dayCol(31)), kGrey);
    QCOMPARE(g.cellBackColor(2, dayCol(3)), kLightYellow);
    QVERIFY(!dialogs.busy());
}

void TestMonthSheet::yearOutsideTheListSelectsTheNearest_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("year");
    // A year outside the list is moved to the nearer end, 2016 to 2018 and 2061 to 2050. Only the
    // year is moved; the month stays that of the current day.
    QTest::newRow("before the list") << QDate(2016, 3, 5) << "2018";
    QTest::newRow("after the list") << QDate(2061, 3, 5) << "2050";
    QTest::newRow("first year") << QDate(2018, 3, 5) << "2018";
    QTest::newRow("last year") << QDate(2050, 3, 5) << "2050";
}

void TestMonthSheet::yearOutsideTheListSelectsTheNearest() {
    QFETCH(QDate, today);
    QFETCH(QString, year);
    addOffering(QStringLiteral("Zeki Ay"));
    // Stored under the year expected in the box, not the year of the clock, so the loaded "6"
    // shows that the sheet is read for what the boxes say.
    storeSheet(QStringLiteral("Zeki Ay"), year, QStringLiteral("MART"), {{2, "6"}});
    ExpectDialogs dialogs;
    Frm90DevamTakip* w = openWindow(today);
    QCOMPARE(w->ComboYil->currentText(), year);
    QCOMPARE(w->ComboAy->currentText(), QStringLiteral("MART"));
    // The month change ran: the month's heads and its saved sheet.
    QCOMPARE(w->yil(), year.toInt());
    QCOMPARE(w->GridOgretmenler->text(2, dayCol(2)), QStringLiteral("6"));
    // March has 31 days in any year, so its last head must be filled for all the data rows.
    QVERIFY(!w->GridOgretmenler->text(1, dayCol(31)).isEmpty());
}

void TestMonthSheet::monthChangeWaitsForBothBoxes() {
    addOffering(QStringLiteral("Zeki Ay"));
    storeSheet(QStringLiteral("Zeki Ay"), "2024", QStringLiteral("MART"), {{1, "6"}});
    ExpectDialogs dialogs;
    Frm90DevamTakip* w = openWindow();
    Grid& g = *w->GridOgretmenler;
    // The unsaved "5" serves as a marker: any reload of the sheet would wipe it or replace it with
    // a stored value.
    typeCell(w, 2, 1, QStringLiteral("5"));
    // An empty month box: nothing runs, the sheet stays as it is.
    w->ComboAy->setCurrentIndex(-1);
    QCOMPARE(g.text(2, dayCol(1)), QStringLiteral("5"));
    // The window's month is the one on show, not the content of the box, which is empty at this
    // point.
    QCOMPARE(w->ay(), kSubat);
    // Now the month box gets a value while the year box is empty, the opposite case; again nothing
    // may be loaded.
    w->ComboYil->setCurrentIndex(-1);
    w->ComboAy->setCurrentText(QStringLiteral("MART"));
    QCOMPARE(g.text(2, dayCol(1)), QStringLiteral("5"));
    // Both boxes hold a value: the month is shown, the unsaved entry dropped.
    w->ComboYil->setCurrentText(QStringLiteral("2024"));
    QCOMPARE(w->ay(), QStringLiteral("MART"));
    QCOMPARE(g.text(2, dayCol(1)), QStringLiteral("6"));
    QCOMPARE(g.text(2, 33), QStringLiteral("6"));
}

void TestMonthSheet::monthLengthsInTheWindow_data() {
    QTest::addColumn<int>("yil");
    QTest::addColumn<QString>("ay");
    QTest::addColumn<int>("days");
    QTest::newRow("February 2024") << 2024 << kSubat << 29;
    QTest::newRow("February 2023") << 2023 << kSubat << 28;
    QTest::newRow("April 2024") << 2024 << "NİSAN" << 30;
    QTest::newRow("January 2019") << 2019 << "OCAK" << 31;
}

void TestMonthSheet::monthLengthsInTheWindow() {
    QFETCH(int, yil);
    QFETCH(QString, ay);
    QFETCH(int, days);
    addOffering(QStringLiteral("Zeki Ay"));
    ExpectDialogs dialogs;
    // Opens on a month that is in none of the data rows, so that the sheet checked was reached by
    // changing the boxes and not by the opening.
    Frm90DevamTakip* w = openWindow(QDate(2019, 7, 1));
    selectMonth(w, yil, ay);
    const Grid& g = *w->GridOgretmenler;
    QCOMPARE(w->ayUzunlugu(), days);
    for (int d = 1; d <= 31; ++d) {
        // Compares two truth values, so it checks both directions: heads within the month must be
        // filled, and those past its end must be empty.
        QCOMPARE(g.text(1, dayCol(d)).isEmpty(), d > days);
        QCOMPARE(g.cellBackColor(2, dayCol(d)) == kGrey, d > days);
    }
    // The first weekday head is that of the 1st.
    QCOMPARE(g.text(1, dayCol(1)), MonthSheet::weekdayHead(QDate(yil, MonthSheet::AyNoAl(ay), 1).dayOfWeek()));
}

void TestMonthSheet::thirtyOneDaysThenThirty() {
    addOffering(QStringLiteral("Zeki Ay"));
    ExpectDialogs dialogs;
    Frm90DevamTakip* w = openWindow();
    const Grid& g = *w->GridOgretmenler;
    // The 31st of March 2024 is a Sunday, so the column that was grey in February has to take the
    // weekend colour now.
    selectMonth(w, 2024, QStringLiteral("MART"));
    QCOMPARE(g.text(1, dayCol(31)), QStringLiteral("Paz"));
    QCOMPARE(g.cellBackColor(2, dayCol(31)), kLightYellow);
    typeCell(w, 2, 31, QStringLiteral("3"));
    QCOMPARE(g.text(2, 33), QStringLiteral("3"));
    // From 31 days to 30. The last column must lose its head, its colour and the typed "3", and
    // the total must fall to "0"; otherwise hours of a day that April does not have would be left
    // over.
    w->ComboAy->setCurrentText(QStringLiteral("NİSAN"));
    QCOMPARE(g.text(1, dayCol(31)), QString());
    QCOMPARE(g.text(1, dayCol(30)), QStringLiteral("Sal"));
    QCOMPARE(g.cellBackColor(2, dayCol(31)), kGrey);
    QCOMPARE(g.text(2, dayCol(31)), QString());
    QCOMPARE(g.text(2, 33), QStringLiteral("0"));
}

void TestMonthSheet::teacherRowsAreDistinctUnderTheStoreCase() {
    // Inserted before the period is set, so that wholeYearCourse() finds this row and updates it.
    db().exec(QStringLiteral(R"(INSERT INTO "Kurum" ("okuladı") VALUES ('Atatürk Lisesi'))"));
    wholeYearCourse();
    addOffering(QStringLiteral("Ali Veli"));
    addOffering(QStringLiteral("ALİ VELİ"), QStringLiteral("Fizik"));
    addOffering(QStringLiteral("Ece Kaya"));
    addOffering(QVariant());
    addGroup(QStringLiteral("Ali Veli"), QStringLiteral("PAZARTESİ"));
    ExpectDialogs dialogs;
    Frm90DevamTakip* w = openWindow();
    const Grid& g = *w->GridOgretmenler;
    // Two heading rows and three teachers: the nameless one first, then "Ali Veli" once for both
    // spellings, then "Ece Kaya".
    QCOMPARE(g.rows(), 5);
    QCOMPARE(g.rowTexts(2).mid(0, 2), (QStringList{"1", ""}));
    QCOMPARE(g.rowTexts(3).mid(0, 2), (QStringList{"2", "Ali Veli"}));
    QCOMPARE(g.rowTexts(4).mid(0, 2), (QStringList{"3", "Ece Kaya"}));

    // One sheet per teacher is filled, saved and counted.
    w->BtnDersSaatiAl->click();
    // Four Mondays in February 2024 at 2 hours each.
    QCOMPARE(g.text(3, 33), QStringLiteral("8"));
    // The answer is lined up before the click, because the save ends with a message box and the
    // click does not return until that box is closed.
    dialogs.press(Dialogs::Ok);
    w->BtnKaydet->click();
    // The nameless teacher is saved like the others, so there is one row for each line of the
    // grid.
    QCOMPARE(countRows(QStringLiteral("DevamTakip")), 3);
    RPR9DevamTakip report(w);
    QVERIFY(report.run());
    // With a second line for "ALİ VELİ" the same hours would be counted twice and the report would
    // say 16.
    QCOMPARE(report.totalHours(), 8);
}

void TestMonthSheet::lessonHoursFromTheTimetable() {
    wholeYearCourse();
    addOffering(QStringLiteral("Zeki Ay"));
    addOffering(QStringLiteral("Ece Kaya"));
    addGroup(QStringLiteral("Zeki Ay"), QStringLiteral("PAZARTESİ"));
    addGroup(QStringLiteral("zeki ay"), QStringLiteral("pazartesi"), QStringLiteral("2.GRUP"));
    addGroup(QStringLiteral("Zeki Ay"), QString(), QStringLiteral("3.GRUP"));                    // no day: adds nothing
    // Ends in the dotless capital I, so it is a different word from PAZARTESİ and matches no
    // weekday.
    addGroup(QStringLiteral("Zeki Ay"), QStringLiteral("PAZARTESI"), QStringLiteral("4.GRUP"));  // no day name
    addGroup(QStringLiteral("Ece Kaya"), QStringLiteral("CUMARTESİ"));
    ExpectDialogs dialogs;
    Frm90DevamTakip* w = openWindow();
    Grid& g = *w->GridOgretmenler;
    const int zeki = teacherRow(g, QStringLiteral("Zeki Ay")), ece = teacherRow(g, QStringLiteral("Ece Kaya"));
    // Two entries that the fill must remove: a mark on a day without lessons, and hours on day 30,
    // past the end of February.
    typeCell(w, zeki, 1, QStringLiteral("G"));
    typeCell(w, zeki, 30, QStringLiteral("5"));
    w->BtnDersSaatiAl->click();

    QStringList expected(31, QString());
    // Two groups on Monday make 2 × 2 = 4 hours, and four Mondays make the total of 16 below.
    for (int d : {5, 12, 19, 26}) expected[d - 1] = QStringLiteral("4");
    QCOMPARE(dayTexts(g, zeki), expected);  // the typed mark and the day past the end are gone
    QCOMPARE(g.text(zeki, 33), QStringLiteral("16"));
    // Day 1 had turned light blue for the mark. The fill has to recolour the row too, or the
    // colour would stay behind without its text.
    QCOMPARE(g.cellBackColor(zeki, dayCol(1)), kCyan);  // the second teacher row
    expected = QStringList(31, QString());
    // The Saturdays of February 2024: 4 × 2 = 8 hours. Weekend days are filled like any other if
    // the timetable has a group there.
    for (int d : {3, 10, 17, 24}) expected[d - 1] = QStringLiteral("2");
    QCOMPARE(dayTexts(g, ece), expected);
    QCOMPARE(g.text(ece, 33), QStringLiteral("8"));
    QCOMPARE(g.cellBackColor(ece, dayCol(3)), kLightYellow);
    QVERIFY(!dialogs.busy());
}

void TestMonthSheet::lessonHoursOnlyWithinTheCourse_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("yil");
    QTest::addColumn<QString>("ay");
    QTest::addColumn<QList<int>>("days");  // the days filled with Monday's 2 hours
    // The first month of a term starting on Thursday 07.12.2023: not the Monday before it.
    QTest::newRow("first month") << "07.12.2023"
                                 << "11.03.2024" << 2023 << "ARALIK" << QList<int>{11, 18, 25};
    QTest::newRow("a month within") << "07.12.2023"
                                    << "11.03.2024" << 2024 << "ŞUBAT" << QList<int>{5, 12, 19, 26};
    // The end date is a Monday and counts.
    QTest::newRow("last month") << "07.12.2023"
                                << "11.03.2024" << 2024 << "MART" << QList<int>{4, 11};
    QTest::newRow("before the course") << "07.12.2023"
                                       << "11.03.2024" << 2023 << "KASIM" << QList<int>{};
    QTest::newRow("after the course") << "07.12.2023"
                                      << "11.03.2024" << 2024 << "NİSAN" << QList<int>{};
    // Start and end on the same Monday still give one filled day, so both ends of the period
    // count.
    QTest::newRow("one day") << "18.12.2023"
                             << "18.12.2023" << 2023 << "ARALIK" << QList<int>{18};
    // Were "7.12.2023" not understood, the whole month would be filled, as the next test shows,
    // and Monday the 4th would appear. Its absence proves that the date was read.
    QTest::newRow("dates without leading zeros") << "7.12.2023"
                                                 << "1.3.2024" << 2023 << "ARALIK" << QList<int>{11, 18, 25};
}

// Hours are credited only on course days: the printed pay statement adds the sheet's totals.
void TestMonthSheet::lessonHoursOnlyWithinTheCourse() {
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(int, yil);
    QFETCH(QString, ay);
    QFETCH(QList<int>, days);
    setCoursePeriod(start, end);
    addOffering(QStringLiteral("Zeki Ay"));
    addGroup(QStringLiteral("Zeki Ay"), QStringLiteral("PAZARTESİ"));
    ExpectDialogs dialogs;
    Frm90DevamTakip* w = openWindow();
    selectMonth(w, yil, ay);
    w->BtnDersSaatiAl->click();
    const Grid& g = *w->GridOgretmenler;
    QStringList expected(31, QString());
    for (int d : days) expected[d - 1] = QStringLiteral("2");
    QCOMPARE(dayTexts(g, 2), expected);
    QCOMPARE(g.text(2, 33), QString::number(2 * days.size()));
    RPR9DevamTakip report(w);
    QVERIFY(report.run());
    // The report has no calculation of its own for the period; its total must agree with what the
    // grid shows, otherwise hours outside the course would be paid.
    QCOMPARE(report.totalHours(), int(2 * days.size()));
}

void TestMonthSheet::lessonHoursWithOrWithoutACoursePeriod_data() {
    QTest::addColumn<QVariant>("start");
    QTest::addColumn<QVariant>("end");
    QTest::addColumn<QList<int>>("days");  // the Mondays of October 2023 filled with 2 hours
    QTest::addColumn<QString>("word");     // what the window says of the period; "" for nothing
    const QList<int> month{2, 9, 16, 23, 30};
    const QString missing =
        QStringLiteral("Kurs başlama veya bitiş tarihi girilmediği için ayın bütün günleri dolduruldu.");
    const QString wrong =
        QStringLiteral("Kurs başlama ve bitiş tarihleri hatalı olduğu için ayın bütün günleri dolduruldu.");
    // 11 October 2023 is a Wednesday and the 25th also, so of the month's five Mondays only the
    // 16th and the 23rd lie between them.
    QTest::newRow("both dates, within the month")
        << QVariant("11.10.2023") << QVariant("25.10.2023") << QList<int>{16, 23} << QString();
    QTest::newRow("both dates, around the month")
        << QVariant("01.09.2023") << QVariant("30.06.2024") << month << QString();
    // Two invalid values mean that the test writes no Kurum row at all. The next row has the
    // settings, but with empty dates; both must lead to the same message.
    QTest::newRow("no settings") << QVariant() << QVariant() << month << missing;
    QTest::newRow("no dates") << QVariant("") << QVariant("") << month << missing;
    QTest::newRow("only the start") << QVariant("11.10.2023") << QVariant("") << month << missing;
    QTest::newRow("only the end") << QVariant() << QVariant("25.10.2023") << month << missing;
    // Well formed, but there is no such day. This counts as a wrong date, not as a missing one,
    // and so gets the other message.
    QTest::newRow("a day no month has") << QVariant("31.02.2023") << QVariant("25.10.2023") << month << wrong;
    QTest::newRow("not a date") << QVariant("11.10.2023") << QVariant("mart") << month << wrong;
    // Both dates are valid by themselves; it is their order that makes the period unusable.
    QTest::newRow("end before start") << QVariant("25.10.2023") << QVariant("11.10.2023") << month << wrong;
}

// With a course period the sheet takes its days only; without one it takes every day of the month (the
// sheet has always been filled so), and the window says why: no box, nothing left unfilled. On a shown
// window, as the coordinator fills a month.
void TestMonthSheet::lessonHoursWithOrWithoutACoursePeriod() {
    QFETCH(QVariant, start);
    QFETCH(QVariant, end);
    QFETCH(QList<int>, days);
    QFETCH(QString, word);
    // QVariant("") is valid although its text is empty, so "no dates" does store a row, and only
    // "no settings" goes without one.
    if (start.isValid() || end.isValid()) setCoursePeriod(start, end);
    addOffering(QStringLiteral("Zeki Ay"));
    addGroup(QStringLiteral("Zeki Ay"), QStringLiteral("PAZARTESİ"));
    ExpectDialogs dialogs;
    Frm90DevamTakip* w = openWindow();
    // The label's isVisible() below is true only while the window itself is shown, and the mouse
    // click needs the window on screen as well.
    QVERIFY(QTest::qWaitForWindowExposed(w));
    selectMonth(w, 2023, QStringLiteral("EKİM"));
    // A mark on Sunday the 1st. The fill replaces the whole month, so it has to be gone in both
    // cases, with a course period and without.
    typeCell(w, 2, 1, QStringLiteral("G"));
    QTest::mouseClick(w->BtnDersSaatiAl, Qt::LeftButton);
    QStringList expected(31, QString());
    for (int d : days) expected[d - 1] = QStringLiteral("2");
    QCOMPARE(dayTexts(*w->GridOgretmenler, 2), expected);
    QCOMPARE(w->GridOgretmenler->text(2, 33), QString::number(2 * days.size()));
    QCOMPARE(w->LblKursDonemi->isVisible(), !word.isEmpty());
    if (!word.isEmpty()) QCOMPARE(w->LblKursDonemi->text(), word);
    QVERIFY(dialogs.verify());
    // currentDataTag() returns a plain C string. Wrapped in a QLatin1String the text is compared,
    // not the two addresses.
    if (QTest::currentDataTag() == QLatin1String("a day no month has"))
        keepScreenshot(w, QStringLiteral("Frm90DevamTakip-without-period.png"));
    // Another month is filled again or typed in: the word goes with the hours it spoke of.
    selectMonth(w, 2023, QStringLiteral("KASIM"));
    QVERIFY(!w->LblKursDonemi->isVisible());
}

void TestMonthSheet::colours_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("day");
    // 0 for the first teacher row and 1 for the second, which have different background colours.
    QTest::addColumn<int>("teacher");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("total");
    // February 2024: the 5th is a Monday, the 3rd a Saturday, the 4th a Sunday.
    QTest::newRow("G") << "G" << 5 << 0 << kLightBlue << "0";
    // The rows together fix the order of the colours: a mark wins over the weekend, the weekend
    // over the row colour. So "g" on a Saturday is light blue, and "2" on a Saturday in the second
    // row is light yellow and not cyan.
    QTest::newRow("g on a Saturday") << "g" << 3 << 0 << kLightBlue << "0";
    QTest::newRow("İ") << "İ" << 5 << 1 << kLightRed << "0";
    QTest::newRow("i") << "i" << 5 << 0 << kLightRed << "0";
    QTest::newRow("R on a Sunday") << "R" << 4 << 0 << kLightRed << "0";
    QTest::newRow("r") << "r" << 5 << 1 << kLightRed << "0";
    QTest::newRow("G and a blank, even row") << "G " << 5 << 0 << kWhite << "0";
    QTest::newRow("G and a blank, odd row") << "G " << 5 << 1 << kCyan << "0";
    QTest::newRow("dotless capital I") << "I" << 5 << 0 << kWhite << "0";
    QTest::newRow("dotless small ı on a Saturday") << "ı" << 3 << 0 << kLightYellow << "0";
    QTest::newRow("hours on a Saturday") << "2" << 3 << 1 << kLightYellow << "2";
    QTest::newRow("hours, odd row") << "2.5" << 5 << 1 << kCyan << "2";
    QTest::newRow("empty") << "" << 5 << 0 << kWhite << "0";
}

void TestMonthSheet::colours() {
    QFETCH(QString, text);
    QFETCH(int, day);
    QFETCH(int, teacher);
    QFETCH(QColor, colour);
    QFETCH(QString, total);
    addOffering(QStringLiteral("Ali Veli"));
    addOffering(QStringLiteral("Zeki Ay"));
    ExpectDialogs dialogs;
    Frm90DevamTakip* w = openWindow();
    const Grid& g = *w->GridOgretmenler;
    // The teachers are already in alphabetical order, so 0 is "Ali Veli" in row 2 and 1 is "Zeki
    // Ay" in row 3.
    const int row = Frm90DevamTakip::kFirstRow + teacher;
    typeCell(w, row, day, text);
    QCOMPARE(g.cellBackColor(row, dayCol(day)), colour);
    QCOMPARE(g.text(row, 33), total);
    // Whole rows alternate: the first teacher row is white, the next light cyan.
    const QColor rowColour = teacher == 0 ? kWhite : kCyan;
    // A mark colours only its own cell: number, name and total keep the colour of the row.
    for (int c : {0, 1, 33}) QCOMPARE(g.cellBackColor(row, c), rowColour);
}

void TestMonthSheet::pastMonthEndStaysGreyAndCounts() {
    addOffering(QStringLiteral("Zeki Ay"));
    ExpectDialogs dialogs;
    Frm90DevamTakip* w = openWindow();
    Grid& g = *w->GridOgretmenler;
    // Days 30 and 31 do not exist in February, yet the cells can be filled. The grey wins over the
    // mark, the hours on the 31st still enter the total, and both are saved.
    typeCell(w, 2, 30, QStringLiteral("G"));
    typeCell(w, 2, 31, QStringLiteral("3"));
    QCOMPARE(g.cellBackColor(2, dayCol(30)), kGrey);
    QCOMPARE(g.cellBackColor(2, dayCol(31)), kGrey);
    QCOMPARE(g.text(2, 33), QStringLiteral("3"));
    dialogs.press(Dialogs::Ok);
    w->BtnKaydet->click();
    // Needs no condition, since the only teacher has one row after the save.
    const Row row = db().first(QStringLiteral(R"(SELECT "gün30", "gün31", "Toplam" FROM "DevamTakip")"));
    QCOMPARE(row[u"gün30"], QStringLiteral("G"));
    QCOMPARE(row[u"gün31"], QStringLiteral("3"));
    QCOMPARE(row[u"Toplam"], QStringLiteral("3"));
}

void TestMonthSheet::halvesRoundToEven() {
    addOffering(QStringLiteral("Zeki Ay"));
    ExpectDialogs dialogs;
    Frm90DevamTakip* w = openWindow();
    // Alone, 2.5 goes down to the even 2. After 1.5 is added in the next cell the total is 4.
    typeCell(w, 2, 1, QStringLiteral("2.5"));
    QCOMPARE(w->GridOgretmenler->text(2, 33), QStringLiteral("2"));
    typeCell(w, 2, 2, QStringLiteral("1.5"));
    QCOMPARE(w->GridOgretmenler->text(2, 33), QStringLiteral("4"));
}

void TestMonthSheet::typingACellColoursAndTotals_shownWindow() {
    addOffering(QStringLiteral("Zeki Ay"));
    ExpectDialogs dialogs;
    Frm90DevamTakip* w = openWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    Grid* g = w->GridOgretmenler;
    clickCell(g, 2, dayCol(5));
    // Keys go to the focus proxy, as the grid itself does not take the focus. A letter typed on a
    // cell opens the editor with that letter in it, and Return closes the editor and runs the
    // colouring and totalling.
    QTest::keyClick(g->focusProxy(), 'G');
    QVERIFY(g->isEditing());
    QTest::keyClick(g->editor(), Qt::Key_Return);
    QCOMPARE(g->text(2, dayCol(5)), QStringLiteral("G"));
    QCOMPARE(g->cellBackColor(2, dayCol(5)), kLightBlue);
    QCOMPARE(g->row(), 2);  // the current cell stays where the edit left it
    clickCell(g, 2, dayCol(6));
    QTest::keyClick(g->focusProxy(), '3');
    // The ".5" has to be added to the "3" that opened the editor. If the first key were lost or
    // selected and overwritten, the cell would hold 0.5 and the total would be 0 instead of 4.
    QTest::keyClicks(qobject_cast<QLineEdit*>(g->editor()), QStringLiteral(".5"));
    QTest::keyClick(g->editor(), Qt::Key_Return);
    QCOMPARE(g->text(2, 33), QStringLiteral("4"));
    // The fixed columns take no edit.
    clickCell(g, 2, 1);
    QTest::keyClick(g->focusProxy(), 'x');
    QVERIFY(!g->isEditing());
    QCOMPARE(g->text(2, 1), QStringLiteral("Zeki Ay"));
}

void TestMonthSheet::saveTwiceUpdatesTheSameRows() {
    addOffering(QStringLiteral("Zeki Ay"));
    addOffering(QStringLiteral("Ece Kaya"));
    ExpectDialogs dialogs;
    Frm90DevamTakip* w = openWindow();
    // Row 3 is "Zeki Ay", as the teachers are sorted and "Ece Kaya" comes first.
    typeCell(w, 3, 5, QStringLiteral("2"));
    dialogs.press(Dialogs::Ok);
    w->BtnKaydet->click();
    QCOMPARE(dialogs.last().text, QStringLiteral("Kayıt işlemi tamamlandı."));
    QCOMPARE(dialogs.last().title, QStringLiteral("BİLGİ"));
    QCOMPARE(dialogs.last().icon, Dialogs::Information);
    QCOMPARE(countRows(QStringLiteral("DevamTakip")), 2);
    const QString key = QStringLiteral(R"("ögretmen" = ? AND "yıl" = '2024' AND "ay" = ?)");
    QCOMPARE(countRows(QStringLiteral("DevamTakip"), key + R"( AND "gün5" = '2' AND "Toplam" = '2')",
                       {QStringLiteral("Zeki Ay"), kSubat}),
             1);
    // Empty cells are saved as empty strings. With NULL in the column the condition "gün5" = ''
    // would not be true in SQL and the count would be 0.
    QCOMPARE(countRows(QStringLiteral("DevamTakip"), key + R"( AND "gün5" = '' AND "Toplam" = '0')",
                       {QStringLiteral("Ece Kaya"), kSubat}),
             1);

    typeCell(w, 3, 5, QStringLiteral("R"));
    // "R" replaces the 2 hours and counts nothing, so the total of the second save is the 4 of day
    // 6 alone.
    typeCell(w, 3, 6, QStringLiteral("4"));
    dialogs.press(Dialogs::Ok);
    w->BtnKaydet->click();
    QCOMPARE(countRows(QStringLiteral("DevamTakip")), 2);
    QCOMPARE(countRows(QStringLiteral("DevamTakip"), key + R"( AND "gün5" = 'R' AND "gün6" = '4' AND "Toplam" = '4')",
                       {QStringLiteral("Zeki Ay"), kSubat}),
             1);

    // Shown again after a month change, the saved sheet comes back.
    w->ComboAy->setCurrentText(QStringLiteral("MART"));
    QCOMPARE(w->GridOgretmenler->text(3, dayCol(5)), QString());
    w->ComboAy->setCurrentText(kSubat);
    QCOMPARE(w->GridOgretmenler->text(3, dayCol(5)), QStringLiteral("R"));
    QCOMPARE(w->GridOgretmenler->cellBackColor(3, dayCol(5)), kLightRed);
}

void TestMonthSheet::saveWritesEveryStoredRowOfTheMonth() {
    addOffering(QStringLiteral("Zeki Ay"));
    // Two rows for one teacher and month, as the table allows. Updating only one of them would be
    // dangerous: if that were the first, the next load would read the last row and show the old
    // sheet again.
    const qint64 first = storeSheet(QStringLiteral("Zeki Ay"), "2024", kSubat, {{1, "2"}}, "2");
    const qint64 last = storeSheet(QStringLiteral("ZEKİ AY"), "2024", kSubat, {{1, "4"}}, "4");
    ExpectDialogs dialogs;
    Frm90DevamTakip* w = openWindow();
    QCOMPARE(w->GridOgretmenler->text(2, dayCol(1)), QStringLiteral("4"));  // the row read last
    typeCell(w, 2, 2, QStringLiteral("1"));
    dialogs.press(Dialogs::Ok);
    w->BtnKaydet->click();
    QCOMPARE(storedRow(first), storedRow(last));
    // Indexes 3 and 4 are days 1 and 2. The "4" comes from the row that was loaded, the "1" was
    // typed, and together they make the total of 5.
    QCOMPARE(storedRow(first).mid(3, 2), (QStringList{"4", "1"}));
    QCOMPARE(storedRow(first).last(), QStringLiteral("5"));
    // What the window shows after the save is what a new load reads.
    w->ComboAy->setCurrentText(QStringLiteral("MART"));
    w->ComboAy->setCurrentText(kSubat);
    QCOMPARE(w->GridOgretmenler->text(2, dayCol(2)), QStringLiteral("1"));
    QCOMPARE(w->GridOgretmenler->text(2, 33), QStringLiteral("5"));
}

void TestMonthSheet::saveWithoutTeachers() {
    ExpectDialogs dialogs;
    Frm90DevamTakip* w = openWindow();
    // Only the two heading rows. Saving an empty sheet is no error: it adds no row and still
    // reports completion.
    QCOMPARE(w->GridOgretmenler->rows(), 2);
    dialogs.press(Dialogs::Ok);
    w->BtnKaydet->click();
    QCOMPARE(dialogs.last().text, QStringLiteral("Kayıt işlemi tamamlandı."));
    QCOMPARE(countRows(QStringLiteral("DevamTakip")), 0);
}

void TestMonthSheet::saveFailureRollsBack() {
    addOffering(QStringLiteral("Ali Veli"));
    addOffering(QStringLiteral("Zeki Ay"));
    // With a stored row "Ali Veli" is updated, while "Zeki Ay" without one has to be inserted. The
    // trigger acts on inserts only, so the failure comes after a write that has already succeeded.
    storeSheet(QStringLiteral("Ali Veli"), "2024", kSubat, {{1, "2"}}, "2");
    // The update of the first teacher goes through; the insert of the second fails.
    db().exec(QStringLiteral(
        R"(CREATE TRIGGER engel BEFORE INSERT ON "DevamTakip" BEGIN SELECT RAISE(ABORT, 'engellendi'); END)"));
    ExpectDialogs dialogs;
    Frm90DevamTakip* w = openWindow();
    typeCell(w, 2, 1, QStringLiteral("6"));
    dialogs.press(Dialogs::Ok);
    w->BtnKaydet->click();
    QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
    QCOMPARE(dialogs.prompts().size(), 1);  // no completion message
    QCOMPARE(countRows(QStringLiteral("DevamTakip")), 1);
    // The stored "2" is still there although the update to "6" had gone through: all teachers are
    // saved as one unit, or none of them.
    QCOMPARE(countRows(QStringLiteral("DevamTakip"), R"("gün1" = '2' AND "Toplam" = '2')"), 1);
    // The sheet on screen is kept for another try.
    QCOMPARE(w->GridOgretmenler->text(2, dayCol(1)), QStringLiteral("6"));
}

void TestMonthSheet::printButtonShowsThePreview() {
    addOffering(QStringLiteral("Zeki Ay"));
    ExpectDialogs dialogs;
    Frm90DevamTakip* w = openWindow();
    // An open edit is kept and printed.
    w->GridOgretmenler->setCurrentCell(2, dayCol(5));
    w->GridOgretmenler->editCell();
    // Sets the text but leaves the editor open, so the grid cell does not have the "3" yet.
    // Printing must close the edit first, or the report would show an empty cell and 0 hours.
    if (auto* line = qobject_cast<QLineEdit*>(w->GridOgretmenler->editor())) line->setText(QStringLiteral("3"));
    w->BtnYazdir->click();
    RPR9DevamTakip* report = w->report();
    QVERIFY(report);
    QVERIFY(report->preview());
    QCOMPARE(report->preview()->windowTitle(), QStringLiteral("ÖĞRETMEN DEVAM-TAKİP ÇİZELGESİ - BASKI ÖNİZLEME"));
    // Label numbers follow the grid columns, so lbl6 is day 5.
    QCOMPARE(report->pages()[0].text(QStringLiteral("lbl6"))->text, QStringLiteral("3"));
    QCOMPARE(report->totalHours(), 3);
    // Printed again, the same designer answers.
    w->BtnYazdir->click();
    QCOMPARE(w->report(), report);
    report->closePreview();
    w->BtnKapat->click();
    // Deletes that Qt has put off until the event loop are carried out here. After that the window
    // is either gone or on its way out, and the check below accepts both.
    flushDeletes();
    QVERIFY(!window_ || window_->isClosing());
}

void TestMonthSheet::printWithoutTheSettingsShowsTheErrorBox() {
    addOffering(QStringLiteral("Zeki Ay"));
    ExpectDialogs dialogs;
    Frm90DevamTakip* w = openWindow();
    // Dropped after the opening, so the window itself comes up normally and it is the printing
    // that runs into the missing table.
    db().exec(QStringLiteral(R"(DROP TABLE "Kurum")"));
    dialogs.press(Dialogs::Ok);
    w->BtnYazdir->click();
    QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
    // The report object may or may not have been made by then; what matters is that no preview
    // appears after the error.
    QVERIFY(!w->report() || !w->report()->preview());
}

void TestMonthSheet::screenshot() {
    wholeYearCourse();
    addOffering(QStringLiteral("Ali Veli"));
    addOffering(QStringLiteral("Ece Kaya"));
    addOffering(QStringLiteral("Zeki Ay"));
    addOffering(QStringLiteral("Işıl Şen"));
    addGroup(QStringLiteral("Ali Veli"), QStringLiteral("PAZARTESİ"));
    addGroup(QStringLiteral("Ali Veli"), QStringLiteral("PAZARTESİ"), QStringLiteral("2.GRUP"));
    addGroup(QStringLiteral("Ece Kaya"), QStringLiteral("CUMARTESİ"));
    addGroup(QStringLiteral("Zeki Ay"), QStringLiteral("SALI"));
    addGroup(QStringLiteral("Işıl Şen"), QStringLiteral("ÇARŞAMBA"));
    ExpectDialogs dialogs;
    Frm90DevamTakip* w = openWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->BtnDersSaatiAl->click();
    Grid& g = *w->GridOgretmenler;
    // The entries follow the fill, since filling would wipe them. The first three replace lesson
    // hours with each kind of mark on 12, 13 and 14 February; the last puts hours on a grey day.
    typeCell(w, teacherRow(g, QStringLiteral("Ali Veli")), 12, QStringLiteral("G"));
    typeCell(w, teacherRow(g, QStringLiteral("Zeki Ay")), 13, QStringLiteral("R"));
    typeCell(w, teacherRow(g, QStringLiteral("Işıl Şen")), 14, QStringLiteral("İ"));
    typeCell(w, teacherRow(g, QStringLiteral("Ece Kaya")), 30, QStringLiteral("2"));
    QTest::qWait(50);
    keepScreenshot(w, QStringLiteral("attendance-month-sheet.png"));
}

// --- The report -------------------------------------------------------------------------------------

void TestMonthSheet::reportLayout() {
    addOffering(QStringLiteral("Zeki Ay"));
    ExpectDialogs dialogs;
    Frm90DevamTakip* w = openWindow();
    RPR9DevamTakip report(w);
    QVERIFY(report.run());
    QCOMPARE(report.unit(), 405);
    QCOMPARE(report.orientation(), Report::Landscape);
    QCOMPARE(report.caption(), QStringLiteral("ÖĞRETMEN DEVAM-TAKİP ÇİZELGESİ - BASKI ÖNİZLEME"));
    QCOMPARE(report.pages()[0].documentName, QStringLiteral("ÖĞRETMEN DEVAM-TAKİP ÇİZELGESİ"));

    const auto geometry = [&](const QString& name) { return report.label(name).geometry(); };
    // All widths are multiples of the 405 unit: number 1, name 5, each day 1, total 3. Number,
    // name and total are 1040 high and span both heading lines; the day columns split that height
    // into 520 for the day number and 520 for the weekday.
    QCOMPARE(geometry("trhLBL0"), QRectF(0, 500, 405, 1040));
    QCOMPARE(geometry("trhLBL1"), QRectF(405, 500, 2025, 1040));
    QCOMPARE(geometry("trhLBL2"), QRectF(2430, 500, 405, 520));
    // Day 31 starts at 2430 + 30 × 405 = 14580 and ends at 14985, just where the total column
    // begins.
    QCOMPARE(geometry("trhLBL32"), QRectF(2430 + 30 * 405, 500, 405, 520));
    QCOMPARE(geometry("trhLBL33"), QRectF(14985, 500, 1215, 1040));
    QCOMPARE(geometry("günLBL2"), QRectF(2430, 1020, 405, 520));
    QCOMPARE(geometry("lbl0"), QRectF(0, 0, 405, 260));
    QCOMPARE(geometry("lbl1"), QRectF(405, 0, 2025, 260));
    QCOMPARE(geometry("lbl33"), QRectF(14985, 0, 1215, 260));
    // These columns have no weekday, and their single head already covers both lines.
    QVERIFY(!report.findLabel(QStringLiteral("günLBL0")));
    QVERIFY(!report.findLabel(QStringLiteral("günLBL1")));
    QVERIFY(!report.findLabel(QStringLiteral("günLBL33")));
    QCOMPARE(report.label("trhLBL0").text(), QStringLiteral("SIRA"));
    QCOMPARE(report.label("trhLBL1").text(), QStringLiteral("AD SOYAD"));
    // The label number is the column, so the day is one less: trhLBL7 stands over day 6.
    QCOMPARE(report.label("trhLBL7").text(), QStringLiteral("6"));
    QCOMPARE(report.label("trhLBL33").text(), QStringLiteral("Toplam"));
    QCOMPARE(report.label("günLBL2").text(), QStringLiteral("Prş"));
    QCOMPARE(report.label("günLBL32").text(), QString());  // 31 February
    QCOMPARE(report.label("trhLBL2").format().size, 8.0);
    QVERIFY(report.label("trhLBL2").format().bold);
    QCOMPARE(report.label("lbl1").format().align, ReportStyle::Left);
    QCOMPARE(report.label("lbl2").format().align, ReportStyle::Center);
    QCOMPARE(report.label("lbl2").format().size, 7.0);
    QCOMPARE(report.label("lbl33").format().size, 9.0);
    QVERIFY(!report.label("lbl33").format().bold);

    // The weekday heads of Saturdays and Sundays are yellow from the start.
    QCOMPARE(report.label("günLBL4").backColor(), kYellow);  // the 3rd, Saturday
    QCOMPARE(report.label("günLBL5").backColor(), kYellow);  // the 4th, Sunday
    QCOMPARE(report.label("günLBL6").backColor(), kWhite);   // the 5th, Monday

    // The whole 16200-twip table lies on the paper within the margins; the heads fit the header.
    const ReportPage& p = report.pages()[0];
    QCOMPARE(p.size.width(), 16838.0);
    const PageItem* right = p.text(QStringLiteral("trhLBL33"));
    QVERIFY(right);
    // The sum of the widths: 405 + 2025 + 31 × 405 + 1215 = 16200. On paper 16838 wide this leaves
    // 638 for the left and right margins together, so a wider column would push the table past the
    // margin.
    QCOMPARE(right->rect.right() - p.text(QStringLiteral("trhLBL0"))->rect.left(), 16200.0);
    QVERIFY(p.text(QStringLiteral("trhLBL0"))->rect.left() >= p.margins.left());
    QVERIFY(right->rect.right() <= p.size.width() - p.margins.right());
    const PageItem* cell = p.text(QStringLiteral("lbl33"));
    QVERIFY(cell);
    QVERIFY(cell->rect.top() >= p.text(QStringLiteral("günLBL2"))->rect.bottom());
    QCOMPARE(cell->rect.size(), QSizeF(1215, 260));
}

void TestMonthSheet::reportRowsColoursAndSentence() {
    db().exec(QStringLiteral(R"(INSERT INTO "Kurum" ("okuladı", "Kurumilçe", "müdüradı", "düzenleyenadı",
                                "düzenleyenünvan") VALUES ('Atatürk Lisesi', 'Merkez', 'Ayşe Demir', 'Can Er',
                                'Müdür Yardımcısı'))"));
    addOffering(QStringLiteral("Zeki Ay"));
    addOffering(QStringLiteral("Ece Kaya"));
    ExpectDialogs dialogs;
    Frm90DevamTakip* w = openWindow(QDate(2019, 1, 15));
    Grid& g = *w->GridOgretmenler;
    // January 2019: the 5th is a Saturday, the 7th a Monday.
    typeCell(w, 2, 5, QStringLiteral("G"));
    typeCell(w, 2, 7, QStringLiteral("G"));
    // Printed as typed, "2.5", but counted as 2 in the total column and in the sentence.
    typeCell(w, 2, 8, QStringLiteral("2.5"));
    typeCell(w, 3, 6, QStringLiteral("3"));
    typeCell(w, 3, 9, QStringLiteral("İ"));
    typeCell(w, 3, 10, QStringLiteral("G "));
    QCOMPARE(g.cellBackColor(2, dayCol(7)), kLightBlue);  // the window shows "G" light blue ...

    RPR9DevamTakip report(w);
    QVERIFY(report.run());
    QCOMPARE(report.pageCount(), 1);
    const ReportPage& p = report.pages()[0];
    QCOMPARE(p.text(QStringLiteral("Lblokuladi"))->text, QStringLiteral("Merkez/Atatürk Lisesi"));
    QCOMPARE(p.text(QStringLiteral("LBLayyil"))->text, QStringLiteral("OCAK/2019"));
    QCOMPARE(p.text(QStringLiteral("LBLduzenleyen"))->text, QStringLiteral("Can Er\r\nMüdür Yardımcısı"));
    QCOMPARE(p.text(QStringLiteral("LBLokulMuduru"))->text, QStringLiteral("Ayşe Demir\r\nOkul Müdürü"));

    // Picks number, name, days 5 to 10 and the total, which are the columns with entries in this
    // test.
    QStringList cells{"lbl0", "lbl1"};
    for (int d = 5; d <= 10; ++d) cells << RunTimeLabels::cellName(dayCol(d));
    cells << QStringLiteral("lbl33");
    QCOMPARE(detailRows(report, cells), (ReportRows{{"1", "Ece Kaya", "G", "", "G", "2.5", "", "", "2"},
                                                    {"2", "Zeki Ay", "", "3", "", "", "İ", "G ", "3"}}));
    // All items with a cell's name on the page, in the order of the teacher rows, so the first
    // colour belongs to "Ece Kaya" and the second to "Zeki Ay".
    const auto colours = [&](int c) {
        QList<QColor> list;
        for (const PageItem* i : p.named(RunTimeLabels::cellName(c))) list << i->back();
        return list;
    };
    // ... and the report light red, over a Saturday's yellow too.
    QCOMPARE(colours(dayCol(7)), (QList<QColor>{kLightRed, kWhite}));
    QCOMPARE(colours(dayCol(5)), (QList<QColor>{kLightRed, kYellow}));
    QCOMPARE(colours(dayCol(6)), (QList<QColor>{kYellow, kYellow}));
    QCOMPARE(colours(dayCol(9)), (QList<QColor>{kWhite, kLightRed}));
    QCOMPARE(colours(dayCol(10)), (QList<QColor>{kWhite, kWhite}));  // "G " is no mark
    QCOMPARE(colours(1), (QList<QColor>{kWhite, kWhite}));
    // The weekend's day-number heads are yellow once a teacher row is printed.
    QCOMPARE(p.text(QStringLiteral("trhLBL6"))->back(), kYellow);
    QCOMPARE(p.text(QStringLiteral("trhLBL8"))->back(), kWhite);
    // The sentence adds the totals of the rows, 2 + 3.
    QCOMPARE(p.text(QStringLiteral("LBLaciklama"))->text,
             QStringLiteral("Yukarıdaki görevlilerce OCAK-2019 ayında toplam 5 saat ekders okutulmuştur."));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("devam-takip.pdf"));
    report.exportPdf(pdf);
    QCOMPARE(pdfPageCount(pdf), 1);
}

void TestMonthSheet::reportSentenceOnTheLastPageOnly() {
    db().exec(QStringLiteral(R"(INSERT INTO "Kurum" ("okuladı", "Kurumilçe", "müdüradı", "düzenleyenadı",
                                "düzenleyenünvan") VALUES ('Atatürk Anadolu Lisesi', 'Merkez', 'Ayşe Demir',
                                'Can Er', 'Müdür Yardımcısı'))"));
    wholeYearCourse();
    for (int i = 1; i <= 40; ++i) {
        // Padded to two digits, because the teachers are sorted as text: without the zero
        // "Öğretmen 10" would come before "Öğretmen 2", and the first and last rows checked below
        // would be others.
        const QString name = QStringLiteral("Öğretmen %1").arg(i, 2, 10, QLatin1Char('0'));
        addOffering(name);
        addGroup(name, QStringLiteral("PAZARTESİ"));
        addGroup(name, QStringLiteral("PERŞEMBE"), QStringLiteral("2.GRUP"));
    }
    ExpectDialogs dialogs;
    Frm90DevamTakip* w = openWindow();
    w->BtnDersSaatiAl->click();  // Mondays 4 × 2 and Thursdays 5 × 2 hours: 18 a teacher
    Grid& g = *w->GridOgretmenler;
    // Monday the 5th loses its 2 hours, so this teacher has 16. The "r" in the next line is on a
    // Saturday without lessons and takes nothing away. All together: 40 × 18 - 2 = 718.
    typeCell(w, 2, 5, QStringLiteral("G"));
    typeCell(w, 3, 3, QStringLiteral("r"));
    QCOMPARE(g.text(2, 33), QStringLiteral("16"));

    RPR9DevamTakip report(w);
    const QString sentence =
        QStringLiteral("Yukarıdaki görevlilerce ŞUBAT-2024 ayında toplam 718 saat ekders okutulmuştur.");
    // The same report object is run twice. Pages and hours must start afresh: sums carried over
    // from the first run would give 1436 in the second.
    for (int run = 0; run < 2; ++run) {
        QVERIFY(report.run());
        QCOMPARE(report.pageCount(), 2);
        const ReportPage& first = report.pages()[0];
        const ReportPage& last = report.pages()[1];
        // On the first page the label may be missing or be there without text; both count as no
        // sentence.
        QVERIFY(!first.text(QStringLiteral("LBLaciklama")) ||
                first.text(QStringLiteral("LBLaciklama"))->text.isEmpty());
        QCOMPARE(last.text(QStringLiteral("LBLaciklama"))->text, sentence);
        const QList<ReportRows> pages = detailRowsByPage(report, {"lbl0", "lbl1", "lbl33"});
        QCOMPARE(pages.size(), 2);
        QCOMPARE(pages[0].first(), (QStringList{"1", "Öğretmen 01", "16"}));
        QCOMPARE(pages[1].last(), (QStringList{"40", "Öğretmen 40", "18"}));
        // No teacher is lost or printed twice where the page breaks.
        QCOMPARE(pages[0].size() + pages[1].size(), 40);
        for (const ReportPage& p : report.pages()) {
            // Every page has its heads once, and the footer names the preparer and the principal.
            QCOMPARE(p.named(QStringLiteral("trhLBL33")).size(), 1);
            QCOMPARE(p.text(QStringLiteral("LBLokulMuduru"))->text, QStringLiteral("Ayşe Demir\r\nOkul Müdürü"));
        }
    }

    keepPdf(report, QStringLiteral("attendance-month-sheet-report.pdf"), 2);
}

void TestMonthSheet::reportWithoutTeachers() {
    ExpectDialogs dialogs;
    Frm90DevamTakip* w = openWindow();
    RPR9DevamTakip report(w);
    // No teacher and no settings row are stored by this test, and the report still has to build
    // its page: heads, no detail rows, and the sentence with 0 hours.
    QVERIFY(report.run());
    QCOMPARE(report.pageCount(), 1);
    const ReportPage& p = report.pages()[0];
    QCOMPARE(p.named(QStringLiteral("trhLBL0")).size(), 1);
    QCOMPARE(p.named(QStringLiteral("günLBL2")).size(), 1);
    QVERIFY(p.named(QStringLiteral("lbl0")).isEmpty());
    QCOMPARE(p.text(QStringLiteral("LBLaciklama"))->text,
             QStringLiteral("Yukarıdaki görevlilerce ŞUBAT-2024 ayında toplam 0 saat ekders okutulmuştur."));
    // Only the weekday heads of the weekend are yellow: no teacher row turned the day numbers.
    for (int c = 2; c <= 32; ++c) {
        // Whether a column is a weekend is read from the weekday printed in it, so the expected
        // colour follows the page and not a list of dates.
        const bool weekend =
            MonthSheet::isWeekendHead(p.text(RunTimeLabels::headName(QStringLiteral("günLBL"), c))->text);
        QCOMPARE(p.text(RunTimeLabels::headName(QStringLiteral("günLBL"), c))->back(), weekend ? kYellow : kWhite);
        QCOMPARE(p.text(RunTimeLabels::headName(QStringLiteral("trhLBL"), c))->back(), kWhite);
    }
}

// Supplies main() with the application object that widgets need. The moc file has to be included
// after it because a class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(TestMonthSheet)
#include "tst_monthsheet.moc"
