/*
 * Tests the course fee approval from the bare calculation up to the printed letter. Four
 * data-driven tests call FeeTable directly: reading numbers, the hourly fee, the amounts of one
 * row and the persons built from timetable rows. The other tests fill the store, open the window,
 * change its boxes or grid cells and check what is recomputed, marked and printed. The store has
 * to be filled before openWindow(), because the window reads it while opening. The report takes
 * its contents from the window, so edits made before run() show in the letter.
 */
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "../timetable_reports/TimetableData.h"
#include "FeeTable.h"
#include "FrmR5KursUcretOnayi.h"
#include "Genel.h"
#include "InstitutionRows.h"
#include "Kurum.h"
#include "LetterBoxes.h"
#include "LetterLayout.h"
#include "LetterTextBox.h"
#include "ProgramRows.h"
#include "RPR5UcretOnayi3.h"
#include "ReportRows.h"
#include "SignatureLefts.h"
#include "TestSupport.h"
#include "Veritabani.h"
#include "WindowFixture.h"
#include "grid/Grid.h"
#include "text/Clock.h"
#include "text/Text.h"

using namespace TimetableData;
using Win = FrmR5KursUcretOnayi;

// The course fee approval: the fees, each person's weekly hours and amounts, the window's boxes and
// their handlers, the letter and its list.
namespace {

// The fields of one printed line, in the order of the grid's columns. detailRows() returns the
// texts in this order, so index 8 of a row is LBL9, the weekday amount.
const QStringList kCells{"LBL1", "LBL2", "LBL3", "LBL4", "LBL5", "LBL6", "LBL7", "LBL8", "LBL9", "LBL10", "LBL11"};

// Stores the one settings row the window opens with. With the default argument a single
// administrator is listed, so grid row 2 is the administrator and the timetable's teachers start
// at row 3; many row numbers in the tests below rely on that.
void fullSettings(const QStringList& yoneticiler = {"Hasan Yıldız", "", "", ""}) {
    using namespace InstitutionRows;
    // value() gives an empty string for a position the list does not have, so a caller may pass
    // fewer than four administrators.
    insertRow("Kurum", school() + courseDates() + courseManagers() + feeFigures() +
                           administrators({yoneticiler.value(0), yoneticiler.value(1), yoneticiler.value(2),
                                           yoneticiler.value(3)}));
}

// Timetable rows written as "teacher|day|block" ("<null>" stores NULL).
void timetable(const QStringList& rows) {
    // Numbers the lessons so that two rows with the same teacher, day and block still differ in
    // their lesson. The count starts again at 1 with each call.
    int n = 0;
    for (const QString& row : rows) {
        // split() keeps empty parts: "Zeki Ay|SALI|" has an empty block and "Zeki Ay||" an empty
        // day and block. An empty part and "<null>" are different cases for the tests of persons.
        const QStringList p = row.split(u'|');
        group(p[0], "9. SINIF", QStringLiteral("Ders %1").arg(++n), "1.GRUP", p.value(1), p.value(2));
    }
}

// A teacher with 4 weekday hours and one with 2 weekday and 2 weekend hours.
void smallTimetable() {
    // In this order the first teacher lands in grid row 3 and the second in row 4 when one
    // administrator is listed. Each timetable row stands for 2 hours, hence 4 weekday hours for
    // the first and 2 + 2 for the second.
    timetable({"Zeki Ay|PAZARTESİ|1-2. DERS", "Zeki Ay|SALI|3-4. DERS", "Ece Naz|CUMA|1-2. DERS",
               "Ece Naz|CUMARTESİ|3-4. DERS"});
}

// Columns 1, 2 and 5 to 10 of each data row, joined with "|".
QStringList tableRows(const Grid& g) {
    // Starts at row 2, below the two heading rows. Columns 0, 3 and 4 are left out: the running
    // number, the dates and the weeks are checked separately where they matter. Element 0 of the
    // result is therefore grid row 2.
    QStringList out;
    for (int r = 2; r < g.rows(); ++r) {
        QStringList cells{g.text(r, 1), g.text(r, 2)};
        for (int c = 5; c <= 10; ++c) cells << g.text(r, c);
        out << cells.join(u'|');
    }
    return out;
}

}  // namespace

// QObject has to be the first base class for moc. Qt Test runs the private slots in the order of
// their declaration, with init() and cleanup() around each test and around each data row of a
// test, so no row sees the store of the one before.
class TestFeeApproval : public QObject, WindowFixture<Win> {
    Q_OBJECT
private slots:
    void init() { newStore(); }
    void cleanup() {
        // Some tests also call cleanup() and init() themselves to start over with a new store.
        // Pointers and references to the window opened before must not be used after that.
        closeWindowAndStore();
        // Takes back the date that a test has pinned, so that it does not carry over into the next
        // one.
        Clock::setToday(QDate());
    }

    // Qt Test finds the data by the suffix: numbers_data() fills the table and numbers() runs once
    // for each of its rows. A renamed test needs its data function renamed with it.
    void numbers_data();
    void numbers();
    void hourlyFee_data();
    void hourlyFee();
    void rowAmounts_data();
    void rowAmounts();
    void persons_data();
    void persons();

    void openingBuildsTheTable();
    void emptyFeeSettingsComputeNothing();
    void invalidFeeKeepsTheFeeAndMarksTheBox();
    void hoursCellThatIsNotANumber();
    void editsAndTheirRecomputation();
    void boxesRewriteEveryRow();
    void storeFailureKeepsTheAdministrators();
    void rowsGrowToShowWrappedCells();
    void typingOnAShownWindow();

    void letterFromTheBoxes();
    void principalOnTheRight();
    void onlyHeadingRowsPrintsTheLetter();
    void longTableContinuesOnPage2();
    void printButtonShowsThePreview();
    void printRefusedWhileANumberIsMarked();
    void markedInputRefusesThePrint_data();
    void markedInputRefusesThePrint();
    void smallSchoolArtifacts();
};

void TestFeeApproval::numbers_data() {
    // The column names and types must match the QFETCH lines of the test. For a text that is not
    // valid the value column is not compared; 0.0 only fills the place.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");
    QTest::newRow("whole") << "280" << true << 280.0;
    QTest::newRow("decimal comma") << "0,083084" << true << 0.083084;
    QTest::newRow("blanks around") << " 4 " << true << 4.0;
    // A point is accepted as a thousands separator, a comma as the decimal sign: "1.000,5" is
    // 1000.5.
    QTest::newRow("grouped thousands") << "1.000,5" << true << 1000.5;
    QTest::newRow("decimal point is not the Turkish way") << "0.083084" << false << 0.0;
    // The locale would take each of these "." for grouping: "0.083" as 83.
    QTest::newRow("leading group of 0") << "0.083" << false << 0.0;
    QTest::newRow("leading group of 0, three decimals") << "0.354" << false << 0.0;
    QTest::newRow("leading group of 0 with blanks") << " 0.083 " << false << 0.0;
    // A group after a point needs exactly three digits. Without that rule "1.00", typed for one,
    // would be read as 100.
    QTest::newRow("group of two digits") << "1.00" << false << 0.0;
    QTest::newRow("group of four digits") << "1.0000" << false << 0.0;
    // Once a text is grouped, its first group may have one to three digits: "12.345.678" is a
    // number and "1000.000" is not.
    QTest::newRow("first group of four digits") << "1000.000" << false << 0.0;
    QTest::newRow("point after the comma") << "1,5.0" << false << 0.0;
    QTest::newRow("point without digits before") << ".5" << false << 0.0;
    QTest::newRow("thousands grouped rightly") << "12.345.678" << true << 12345678.0;
    QTest::newRow("negative thousands") << "-1.234" << true << -1234.0;
    QTest::newRow("one thousand") << "1.000" << true << 1000.0;
    // An exponent is accepted, so values close to the largest double, about 1.8e308, can be typed.
    // The tests of overflowing products further down depend on this.
    QTest::newRow("large but finite") << "1e308" << true << 1e308;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("words") << "iki" << false << 0.0;
    QTest::newRow("number then words") << "2 saat" << false << 0.0;
    // A text beyond the range of a double gives no value rather than infinity, which would
    // otherwise run through every later product and sum.
    QTest::newRow("too large") << "1e400" << false << 0.0;
}

void TestFeeApproval::numbers() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, value);
    const std::optional<double> v = FeeTable::readNumber(text);
    // This comparison comes first because a failed QCOMPARE leaves the function: the dereference
    // in the next line is reached only when a value exists. For doubles QCOMPARE allows a tiny
    // relative difference, so 0,083084 need not match to the last bit.
    QCOMPARE(v.has_value(), valid);
    if (valid) QCOMPARE(*v, value);
}

void TestFeeApproval::hourlyFee_data() {
    QTest::addColumn<QString>("gosterge");
    QTest::addColumn<QString>("katsayi");
    QTest::addColumn<QString>("fee");  // "" when it cannot be computed
    // The hourly fee is not rounded to two decimals: 280 × 0,083084 = 23,26352. Rounding it to
    // 23,26 here would make 100 hours cost 2.326,00 instead of 2.326,35.
    QTest::newRow("day") << "280"
                         << "0,083084"
                         << "23,26352";
    QTest::newRow("evening") << "300"
                             << "0,083084"
                             << "24,9252";
    // The text has no trailing zeros or decimal comma when the product is whole: 1000 × 0,5 is
    // "500", not "500,00". The amounts in the table, in contrast, are shown with two decimals.
    QTest::newRow("whole result") << "1000"
                                  << "0,5"
                                  << "500";
    QTest::newRow("coefficient with a point") << "280"
                                              << "0.083084"
                                              << "";
    QTest::newRow("empty indicator") << ""
                                     << "0,083084"
                                     << "";
    // Read with the point as a separator, the coefficient would be 83 and the fee 280 × 83 =
    // 23240. The factor has to be refused before anything is multiplied.
    QTest::newRow("coefficient 0.083 is not 83") << "280"
                                                 << "0.083"
                                                 << "";
    // Both factors are valid numbers, but 1e308 × 10 is beyond the range of a double. The check on
    // the factors is not enough; the product has to be checked too.
    QTest::newRow("product not finite") << "1e308"
                                        << "10"
                                        << "";
}

void TestFeeApproval::hourlyFee() {
    QFETCH(QString, gosterge);
    QFETCH(QString, katsayi);
    QFETCH(QString, fee);
    const std::optional<double> v = FeeTable::ucret(gosterge, katsayi);
    // No fee is compared as an empty text: QString() equals "" in a QCOMPARE, so the empty
    // expectation of the data rows matches a missing value.
    QCOMPARE(v ? FeeTable::numberText(*v) : QString(), fee);
}

// The rows are computed with the fees 23,26352 for weekday hours and 24,9252 for weekend hours,
// which the test passes in. The two flags tell which hours cell the window has to mark.
void TestFeeApproval::rowAmounts_data() {
    QTest::addColumn<QString>("gunduz");
    QTest::addColumn<QString>("gece");
    QTest::addColumn<QStringList>("cells");  // total hours, weekday, weekend and total amount
    QTest::addColumn<bool>("gunduzGecersiz");
    QTest::addColumn<bool>("geceGecersiz");
    // 4 × 23,26352 = 93,05408, shown as 93,05. Empty weekend hours are no mistake: their amount
    // stays empty, they add nothing to the total and their flag stays false.
    QTest::newRow("4 weekday hours") << "4"
                                     << "" << QStringList{"4", "93,05", "", "93,05"} << false << false;
    QTest::newRow("both") << "4"
                          << "2" << QStringList{"6", "93,05", "49,85", "142,90"} << false << false;
    // The total adds the unrounded amounts: 93,05408 + 49,8504.
    QTest::newRow("half hours in the total and the amount")
        << "1,5"
        << "" << QStringList{"1,5", "34,90", "", "34,90"} << false << false;
    // Amounts are written with a point between the thousands: 100 × 23,26352 = 2326,352 becomes
    // "2.326,35".
    QTest::newRow("thousands grouped") << "100"
                                       << "" << QStringList{"100", "2.326,35", "", "2.326,35"} << false << false;
    // A typed "0" and an empty cell differ here: 0 hours give the amount 0,00, an empty cell gives
    // an empty amount. The total is the same in both cases.
    QTest::newRow("zero hours still have an amount")
        << "0"
        << "2" << QStringList{"2", "0,00", "49,85", "49,85"} << false << false;
    // Without hours on either side the total hours are "0", while the three amounts stay empty.
    QTest::newRow("no hours") << ""
                              << "" << QStringList{"0", "", "", ""} << false << false;
    // Hours that are no number are left out of both totals and raise their own flag; the other
    // side is computed as usual, 2 × 24,9252 = 49,85.
    QTest::newRow("weekday hours not a number") << "iki"
                                                << "2" << QStringList{"2", "", "49,85", "49,85"} << true << false;
    QTest::newRow("weekend hours with a point") << "4"
                                                << "1.5" << QStringList{"4", "93,05", "", "93,05"} << false << true;
    QTest::newRow("weekday hours 0.5 are not 5") << "0.5"
                                                 << "2" << QStringList{"2", "", "49,85", "49,85"} << true << false;
    // 1e307 is a number, but times 23,26352 it is about 2.3e308, more than a double holds. The
    // hours are then treated like invalid ones: no amount, not in the total hours, and flagged.
    QTest::newRow("amount not finite") << "1e307"
                                       << "2" << QStringList{"2", "", "49,85", "49,85"} << true << false;
    // Each amount is finite, their sum is not.
    QTest::newRow("amounts too large to add") << "7e306"
                                              << "7e306" << QStringList{"", "", "", ""} << true << true;
}

void TestFeeApproval::rowAmounts() {
    QFETCH(QString, gunduz);
    QFETCH(QString, gece);
    QFETCH(QStringList, cells);
    QFETCH(bool, gunduzGecersiz);
    QFETCH(bool, geceGecersiz);
    // The order of the arguments is weekday hours, weekend hours, weekday fee, weekend fee. The
    // fees are multiplied here in the same way as in the hourly fee, so they reach rowAmounts()
    // unrounded.
    const FeeTable::Amounts a = FeeTable::rowAmounts(gunduz, gece, 280 * 0.083084, 300 * 0.083084);
    QCOMPARE((QStringList{a.toplamSaat, a.gunduzTutar, a.geceTutar, a.toplamTutar}), cells);
    QCOMPARE(a.gunduzGecersiz, gunduzGecersiz);
    QCOMPARE(a.geceGecersiz, geceGecersiz);
}

void TestFeeApproval::persons_data() {
    QTest::addColumn<QStringList>("yoneticiler");
    QTest::addColumn<QStringList>("program");  // teacher|day|block, in store order
    QTest::addColumn<QStringList>("rows");     // name|role|weekday|weekend|total
    // Each different pair of day and block counts 2 hours, credited to the weekend on Saturday and
    // Sunday and to the weekday side on the other days. The hours do not come from the numbers in
    // the block's text.
    QTest::newRow("weekday and weekend") << QStringList()
                                         << QStringList{"Zeki Ay|PAZARTESİ|1-2. DERS", "Zeki Ay|CUMARTESİ|3-4. DERS"}
                                         << QStringList{"Zeki Ay|Öğretmen|2|2|4"};
    QTest::newRow("Sunday is weekend, Friday is not")
        << QStringList() << QStringList{"Zeki Ay|PAZAR|1-2. DERS", "Zeki Ay|CUMA|11-12. DERS"}
        << QStringList{"Zeki Ay|Öğretmen|2|2|4"};
    // FeeTable::rows() returns "0" for a side without hours once a person has any slot. The window
    // shows such a cell empty, so the same teacher reads "4||4" in the tests of the grid.
    QTest::newRow("weekday only keeps 0 weekend hours")
        << QStringList() << QStringList{"Zeki Ay|PAZARTESİ|1-2. DERS", "Zeki Ay|SALI|1-2. DERS"}
        << QStringList{"Zeki Ay|Öğretmen|4|0|4"};
    QTest::newRow("a slot counted once") << QStringList()
                                         << QStringList{"Zeki Ay|SALI|1-2. DERS", "Zeki Ay|SALI|1-2. DERS"}
                                         << QStringList{"Zeki Ay|Öğretmen|2|0|2"};
    // Only the person's name is matched regardless of letter case. Two spellings of a block are
    // two slots and give 2 × 2 = 4 hours.
    QTest::newRow("slots compared exactly")
        << QStringList() << QStringList{"Zeki Ay|SALI|1-2. DERS", "Zeki Ay|SALI|1-2. ders"}
        << QStringList{"Zeki Ay|Öğretmen|4|0|4"};
    // An empty day and a NULL day are treated alike: the row counts no hours, and a teacher with
    // no other rows does not appear in the list at all.
    QTest::newRow("no day: dropped") << QStringList()
                                     << QStringList{"Zeki Ay||1-2. DERS", "Ece Naz|<null>|<null>",
                                                    "Can Er|SALI|1-2. DERS"}
                                     << QStringList{"Can Er|Öğretmen|2|0|2"};
    // The day alone decides whether a row counts. An empty block is still a slot and brings its 2
    // hours.
    QTest::newRow("a slot without block counts")
        << QStringList() << QStringList{"Zeki Ay|SALI|"} << QStringList{"Zeki Ay|Öğretmen|2|0|2"};
    // Persons keep the order in which the store first mentions them; a later row adds its hours to
    // the entry already there instead of opening a new one.
    QTest::newRow("store order") << QStringList()
                                 << QStringList{"Zeki Ay|SALI|1-2. DERS", "Ali Can|SALI|1-2. DERS",
                                                "Zeki Ay|CUMA|1-2. DERS"}
                                 << QStringList{"Zeki Ay|Öğretmen|4|0|4", "Ali Can|Öğretmen|2|0|2"};
    // An administrator without counted slots gets 2 weekend hours and an empty weekday cell, not
    // "0". Empty names among the administrators are skipped without leaving a gap.
    QTest::newRow("administrators without courses")
        << QStringList{"Hasan Yıldız", "", "Ayşe Kara", "Can Er"} << QStringList()
        << QStringList{"Hasan Yıldız|Yönetici||2|2", "Ayşe Kara|Yönetici||2|2", "Can Er|Yönetici||2|2"};
    // The 2 weekend hours are not added to teaching hours: two weekday slots give 4|0|4 and not
    // 4|2|6. The role stays that of the administrator and the person is not listed a second time
    // as a teacher.
    QTest::newRow("an administrator who teaches")
        << QStringList{"Zeki Ay", "Ayşe Kara"} << QStringList{"Zeki Ay|SALI|1-2. DERS", "Zeki Ay|ÇARŞAMBA|1-2. DERS"}
        << QStringList{"Zeki Ay|Yönetici|4|0|4", "Ayşe Kara|Yönetici||2|2"};
    // A timetable row without a day counts as no teaching, so the administrator falls back to the
    // 2 weekend hours, as if the row did not exist.
    QTest::newRow("an administrator whose courses have no day")
        << QStringList{"Zeki Ay"} << QStringList{"Zeki Ay||"} << QStringList{"Zeki Ay|Yönetici||2|2"};
    // Listed once under the first spelling met, every spelling's slots counted once: 3 slots, 6 hours.
    QTest::newRow("a name in two letter cases")
        << QStringList()
        << QStringList{"Ali Veli|PAZARTESİ|1-2. DERS", "ALİ VELİ|PAZARTESİ|1-2. DERS", "ALİ VELİ|SALI|3-4. DERS",
                       "ali veli|CUMARTESİ|1-2. DERS"}
        << QStringList{"Ali Veli|Öğretmen|4|2|6"};
    // The name is shown as the settings spell it, while the hours are found under the timetable's
    // capitals. The match needs Turkish case rules: the capital of "ı" is "I".
    QTest::newRow("an administrator in another letter case")
        << QStringList{"Işıl Ak"} << QStringList{"IŞIL AK|SALI|1-2. DERS"} << QStringList{"Işıl Ak|Yönetici|2|0|2"};
    QTest::newRow("an administrator twice")
        << QStringList{"Hasan Yıldız", "HASAN YILDIZ"} << QStringList() << QStringList{"Hasan Yıldız|Yönetici||2|2"};
    // The Turkish pairs: I and ı, İ and i; "ISIK" and "isik" are two people.
    QTest::newRow("dotted and dotless i are two letters")
        << QStringList() << QStringList{"ISIK|SALI|1-2. DERS", "isik|SALI|3-4. DERS"}
        << QStringList{"ISIK|Öğretmen|2|0|2", "isik|Öğretmen|2|0|2"};
    // A NULL teacher is nobody's: "" is listed from it, but has only the slots stored under "".
    QTest::newRow("no teacher") << QStringList() << QStringList{"<null>|SALI|1-2. DERS", "|CUMA|1-2. DERS"}
                                << QStringList{"|Öğretmen|2|0|2"};
}

void TestFeeApproval::persons() {
    QFETCH(QStringList, yoneticiler);
    QFETCH(QStringList, program);
    QFETCH(QStringList, rows);
    timetable(program);
    QStringList out;
    // The timetable goes through the store and readProgramRows() instead of being built in memory,
    // so the difference between NULL and an empty text is part of what is tested. The
    // administrators are passed directly; no settings row is needed.
    for (const FeeTable::Person& p : FeeTable::rows(yoneticiler, readProgramRows(Baglanti())))
        out << QStringList{p.ad, p.gorev, p.gunduzSaat, p.geceSaat, p.toplamSaat}.join(u'|');
    QCOMPARE(out, rows);
}

void TestFeeApproval::openingBuildsTheTable() {
    // The empty second and fourth places must not produce rows, and the third administrator also
    // teaches in the small timetable, which moves that teacher up to grid row 3.
    fullSettings({"Hasan Yıldız", "", "Zeki Ay", ""});
    smallTimetable();
    // The same slot twice must count 2 hours and not 4. The last entry has no day and must not
    // appear in the grid.
    timetable({"Can Er|SALI|5-6. DERS", "Can Er|SALI|5-6. DERS", "Nur Su||"});
    // The letter's date and the budget year of its body are today's.
    Clock::setToday(QDate(2019, 1, 15));
    ExpectDialogs dialogs;
    Win* w = openWindow();
    QCOMPARE(w->windowTitle(), QStringLiteral("ÜCRET ONAYI"));
    QCOMPARE(w->TxtMaasKatsayisi->text(), QStringLiteral("0,083084"));
    QCOMPARE(w->TxtGunduzUcret->text(), QStringLiteral("23,26352"));
    QCOMPARE(w->TxtGeceUcret->text(), QStringLiteral("24,9252"));
    const Grid& g = *w->GridDersOgretmen;
    QCOMPARE(g.fixedRows(), 2);
    // The heading of a group is repeated in its three columns; equal neighbouring texts are what
    // lets them show as one merged cell, checked further down.
    QCOMPARE(g.rowTexts(0), (QStringList{"SIRA", "ADI SOYADI", "GÖREVİ", "KURSUN BAŞLAMA - BİTİŞ TARİHİ",
                                         "TOPLAM HAFTA SAYISI", "HAFTALIK DERS SAATİ", "HAFTALIK DERS SAATİ",
                                         "HAFTALIK DERS SAATİ", "TUTAR (TL)", "TUTAR (TL)", "TUTAR (TL)"}));
    QCOMPARE(g.rowTexts(1).mid(5), (QStringList{"GÜNDÜZ\r\n(Hafta içi)", "GECE\r\n(Hafta sonu)", "TOPLAM",
                                                "GÜNDÜZ\r\n(Hafta içi)", "GECE\r\n(Hafta sonu)", "TOPLAM"}));
    // The administrator who teaches is paid for the teaching hours; a weekday-only teacher shows
    // empty weekend hours and amount; the teacher without a day is gone.
    QCOMPARE(tableRows(g),
             (QStringList{"Hasan Yıldız|Yönetici||2|2||49,85|49,85", "Zeki Ay|Yönetici|4||4|93,05||93,05",
                          "Ece Naz|Öğretmen|2|2|4|46,53|49,85|96,38", "Can Er|Öğretmen|2||2|46,53||46,53"}));
    for (int r = 2; r < g.rows(); ++r) {
        // Rows 0 and 1 are headings, so data row 2 carries the number 1.
        QCOMPARE(g.text(r, 0), QString::number(r - 1));
        QCOMPARE(g.text(r, 3), QStringLiteral("01.10.2018\r\n30.12.2018"));
        QCOMPARE(g.text(r, 4), QStringLiteral("12"));
        // Odd grid rows have the grey band, even ones no colour of their own, which reads as an
        // invalid QColor().
        QCOMPARE(g.cellBackColor(r, 1), r % 2 == 1 ? QColor(224, 224, 224) : QColor());
        QVERIFY(!w->isMarked(r, 5));
    }
    // The headings of the first five columns span both rows, the groups their three columns; equal
    // roles, dates and weeks of neighbouring rows show as one cell.
    QCOMPARE(g.mergedRange(0, 1), QRect(1, 0, 1, 2));
    // mergedRange() is asked by row and column, but the QRect holds the column first: QRect(5, 0,
    // 3, 1) starts at column 5 of row 0 and is three columns wide and one row high.
    QCOMPARE(g.mergedRange(0, 5), QRect(5, 0, 3, 1));
    QCOMPARE(g.mergedRange(0, 9), QRect(8, 0, 3, 1));
    // The four data rows have the same dates and merge over the full height, while only rows 4 and
    // 5 share the role of teacher. Hours are not merged, even where neighbours are equal.
    QCOMPARE(g.mergedRange(2, 3), QRect(3, 2, 1, 4));
    QCOMPARE(g.mergedRange(4, 2), QRect(2, 4, 1, 2));
    QCOMPARE(g.mergedRange(2, 5), QRect(5, 2, 1, 1));
    // Set-up: word wrap, a 720-twip second heading, editable, widths in units of (width − 300) / 24.
    QVERIFY(g.wordWrap());
    QCOMPARE(g.rowHeight(1), 720);
    QCOMPARE(g.rowHeightMin(), 300);
    QCOMPARE(g.editable(), Grid::Editing::KeyboardMouse);
    // 24 is the sum of the shares below: 1 + 3 × 3 + 7 × 2. A changed share needs this divisor
    // changed with it.
    const double unit = (g.widthTwips() - 300) / 24.0;
    const QList<int> shares{1, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2};
    for (int c = 0; c < 11; ++c) QCOMPARE(g.colWidth(c), int(Text::roundHalfEven(shares[c] * unit)));
    // The mask takes away the vertical part of the alignment, so the comparison does not depend on
    // it.
    QCOMPARE(g.cellAlignment(2, 3) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(g.cellAlignment(2, 10) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(g.cellAlignment(2, 1) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    QCOMPARE(g.cellAlignment(1, 4) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    // The boxes.
    const LetterBoxes& y = *w->yazi;
    QCOMPARE(y.TXTantet->text(),
             QStringLiteral("T.C.\r\nMERKEZ KAYMAKAMLIĞI\r\nATATÜRK LİSESİ MÜDÜRLÜĞÜ\r\nKurum Kodu: 965432"));
    QCOMPARE(y.TxtSayi->text(), QStringLiteral(".............................. .841.01/ ........"));
    QCOMPARE(y.TxtKonu->text(), QStringLiteral("Kurs Ücret Onayı"));
    QCOMPARE(y.TxtGidenYer->text(), QStringLiteral("MERKEZ İLÇE MİLLİ EĞİTİM MÜDÜRLÜĞÜNE"));
    QCOMPARE(y.TxtTarih->text(), QStringLiteral("15.01.2019"));
    QCOMPARE(y.TXTOkulMuduru->text(), QStringLiteral("Hasan Yıldız"));
    QCOMPARE(y.TXTsubeMuduru->text(), QStringLiteral("Ayşe Kara"));
    QCOMPARE(y.TXTilceMEM->text(), QStringLiteral("Mehmet Öz"));
    QCOMPARE(y.LabelIlceMEM->text(), QStringLiteral("İlçe M.Eğ. Müd :"));
    // This window has no such box, so the pointer stays null and code working on LetterBoxes has
    // to check it before use.
    QVERIFY(!y.Txtilgi);
    QVERIFY(y.mudurSolda());
    QCOMPARE(w->TXTbasTarih->text(), QStringLiteral("01.10.2018"));
    QCOMPARE(w->TxtHaftaSayisi->text(), QStringLiteral("12"));
    // The body is assembled from the settings, the boxes and the date: the school year comes from
    // the settings, the budget year 2019 from the pinned day, and both multiplications from the
    // texts of the fee boxes. A change in one of these texts shows up in this comparison.
    QCOMPARE(
        y.Txtyazimetni->text(),
        QStringLiteral("               2018-2019 Eğitim Öğretim Yılında ATATÜRK LİSESİ Müdürlüğünde açılan Destekleme "
                       "ve Yetiştirme Kurslarında görev alan personelinin ücretle okuttukları ders saati ve sayısı "
                       "aşağıda belirtilmiştir.\r\n\r\n               Adı geçen öğretmenlere, 2006/11350 sayılı "
                       "Bakanlar Kurulu kararı ile kabul edilen, 16.12.2006 tarih ve 26378 sayılı Resmi Gazetede "
                       "yayımlanan esaslara göre, okutacakları her ders saatinin, 14/7/1965 tarihli ve 657 sayılı "
                       "Devlet Memurları Kanununun 176 ncı maddesi gereği, ") +
            QStringLiteral("2019 Mali Yılı Bütçesinde belirtilen memur maaş katsayısının gündüz gösterge çarpımı "
                           "280x0,083084=23,26352 TL gündüz ücreti ile memur maaş katsayısının gece gösterge çarpımı "
                           "300x0,083084=24,9252 TL gece ücreti üzerinden hesaplanarak, belirtilen başlama ve bitiş "
                           "tarihleri arasında geçerli olmak üzere ödenmesini olurlarınıza arz ederim."));
}

void TestFeeApproval::emptyFeeSettingsComputeNothing() {
    // Only the school's name and one administrator are stored. Fee figures, dates, weeks and
    // district are absent, and the window has to open without them.
    insertRow("Kurum", {{"okuladı", "ATATÜRK LİSESİ"}, {"Yönetici1", "Hasan Yıldız"}});
    smallTimetable();
    ExpectDialogs dialogs;
    Win* w = openWindow();
    QCOMPARE(w->TxtGunduzUcret->text(), QString());
    QCOMPARE(w->TxtGeceUcret->text(), QString());
    // Each empty fee box holds no number: marked, and the letter with "0x0=0" is not printed.
    for (const QLineEdit* box : {w->TxtMaasKatsayisi, w->TxtGunduzGosterge, w->TxtGeceGosterge})
        QVERIFY2(Win::isMarked(box), qPrintable(box->objectName()));
    QVERIFY(w->anyMarked());
    // The answer is set up before the click, because the warning appears while the click is being
    // handled.
    dialogs.press(Dialogs::Ok);
    w->BtnYazdir->click();
    QVERIFY(!w->report());
    QCOMPARE(dialogs.last().title, QStringLiteral("UYARI"));
    QVERIFY(w->yazi->Txtyazimetni->text().contains(QStringLiteral("gündüz gösterge çarpımı 0x0=0 TL gündüz")));
    QVERIFY(w->yazi->Txtyazimetni->text().contains(QStringLiteral("gece gösterge çarpımı 0x0=0 TL gece")));
    // The amounts at a fee of 0; the dates and weeks empty.
    QCOMPARE(tableRows(*w->GridDersOgretmen),
             (QStringList{"Hasan Yıldız|Yönetici||2|2||0,00|0,00", "Zeki Ay|Öğretmen|4||4|0,00||0,00",
                          "Ece Naz|Öğretmen|2|2|4|0,00|0,00|0,00"}));
    // The cell joins the start and the end date with a line break, so two empty dates still leave
    // the break itself.
    QCOMPARE(w->GridDersOgretmen->text(2, 3), QStringLiteral("\r\n"));
    // Without the data for a letterhead the box keeps the default text. The addressee in the next
    // line is still composed, with nothing in front of the space where the district would stand.
    QCOMPARE(w->yazi->TXTantet->text(), LetterTexts::kAntetTasarim);
    QCOMPARE(w->yazi->TxtGidenYer->text(), QStringLiteral(" İLÇE MİLLİ EĞİTİM MÜDÜRLÜĞÜNE"));
    // No administrators and no timetable: only the headings.
    cleanup();
    init();
    Win* empty = openWindow();
    QCOMPARE(empty->GridDersOgretmen->rows(), 2);
}

void TestFeeApproval::invalidFeeKeepsTheFeeAndMarksTheBox() {
    fullSettings();
    smallTimetable();
    ExpectDialogs dialogs;
    Win* w = openWindow();
    const Grid& g = *w->GridDersOgretmen;
    // A coefficient with a decimal point is not a Turkish number: both fees stay, the box is marked,
    // and the body shows what was typed.
    w->TxtMaasKatsayisi->setText(QStringLiteral("0.09"));
    QVERIFY(Win::isMarked(w->TxtMaasKatsayisi));
    QVERIFY(!Win::isMarked(w->TxtGunduzGosterge));
    QCOMPARE(w->TxtGunduzUcret->text(), QStringLiteral("23,26352"));
    QCOMPARE(w->TxtGeceUcret->text(), QStringLiteral("24,9252"));
    QVERIFY(w->yazi->Txtyazimetni->text().contains(QStringLiteral("280x0.09=23,26352 TL gündüz")));
    // Row 3 is the teacher with 4 weekday hours: the amount stays 4 × 23,26352 = 93,05, computed
    // from the fee that was kept.
    QCOMPARE(g.text(3, 8), QStringLiteral("93,05"));
    // Corrected, the fees and the amounts follow and the mark goes.
    w->TxtMaasKatsayisi->setText(QStringLiteral("0,09"));
    QVERIFY(!Win::isMarked(w->TxtMaasKatsayisi));
    // 280 × 0,09 = 25,2 and 300 × 0,09 = 27. Both fees follow because the coefficient is a factor
    // of both; the row's amount becomes 4 × 25,2 = 100,80.
    QCOMPARE(w->TxtGunduzUcret->text(), QStringLiteral("25,2"));
    QCOMPARE(w->TxtGeceUcret->text(), QStringLiteral("27"));
    QCOMPARE(g.text(3, 8), QStringLiteral("100,80"));
    // An indicator that is not a number keeps its own fee only.
    w->TxtGeceGosterge->setText(QStringLiteral("üç yüz"));
    QVERIFY(Win::isMarked(w->TxtGeceGosterge));
    QCOMPARE(w->TxtGeceUcret->text(), QStringLiteral("27"));
    // The day fee is computed while the other indicator is still marked: 300 × 0,09 = 27. A
    // mistake in one indicator does not hold up the other fee, and correcting one box does not
    // clear the other's mark.
    w->TxtGunduzGosterge->setText(QStringLiteral("300"));
    QCOMPARE(w->TxtGunduzUcret->text(), QStringLiteral("27"));
    QVERIFY(!Win::isMarked(w->TxtGunduzGosterge));
    QVERIFY(Win::isMarked(w->TxtGeceGosterge));
    // Emptied, the box holds no number either.
    w->TxtGunduzGosterge->clear();
    QVERIFY(Win::isMarked(w->TxtGunduzGosterge));
    QCOMPARE(w->TxtGunduzUcret->text(), QStringLiteral("27"));
}

void TestFeeApproval::hoursCellThatIsNotANumber() {
    fullSettings();
    smallTimetable();
    ExpectDialogs dialogs;
    Win* w = openWindow();
    Grid& g = *w->GridDersOgretmen;
    const auto edit = [&](int r, int c, const QString& text) { editCellText(g, r, c, text); };
    // Ece Naz: 2 weekday and 2 weekend hours.
    edit(4, 5, QStringLiteral("iki"));
    // The typed text stays in the cell for correction. Its amount is emptied and the totals go on
    // with the weekend hours alone.
    QCOMPARE(tableRows(g)[2], QStringLiteral("Ece Naz|Öğretmen|iki|2|2||49,85|49,85"));
    QVERIFY(w->isMarked(4, 5));
    QVERIFY(!w->isMarked(4, 6));
    // Half hours count as typed, in the total as in the amount.
    edit(4, 5, QStringLiteral("1,5"));
    // 1,5 × 23,26352 = 34,90 and 2 × 24,9252 = 49,85; the sum before rounding is 84,74568, shown
    // as 84,75.
    QCOMPARE(tableRows(g)[2], QStringLiteral("Ece Naz|Öğretmen|1,5|2|3,5|34,90|49,85|84,75"));
    QVERIFY(!w->isMarked(4, 5));
    // The unmarked cell takes its row's band colour again (row 4 is the third data row: white).
    QCOMPARE(g.cellBackColor(4, 5), QColor());
    edit(3, 6, QStringLiteral("x"));
    QVERIFY(w->isMarked(3, 6));
    // The mark colours a single cell. Its neighbour in the same row keeps the grey of the band.
    QCOMPARE(g.cellBackColor(3, 5), QColor(224, 224, 224));
    // Emptying an hours cell clears its mark, unlike a fee box, which stays marked when empty: no
    // hours are allowed, a missing factor is not.
    edit(3, 6, QString());
    QCOMPARE(g.cellBackColor(3, 6), QColor(224, 224, 224));
}

void TestFeeApproval::editsAndTheirRecomputation() {
    fullSettings();
    smallTimetable();
    ExpectDialogs dialogs;
    Win* w = openWindow();
    Grid& g = *w->GridDersOgretmen;
    const auto edit = [&](int r, int c, const QString& text) { editCellText(g, r, c, text); };
    // Taken before the edits, so the comparison shows that the computed columns return to exactly
    // the same texts. Columns 3 and 4 are not part of tableRows() and are compared on their own
    // below.
    const QStringList before = tableRows(g);
    // Computed columns and the columns from the boxes are rewritten; the others stay.
    edit(3, 7, QStringLiteral("99"));
    edit(3, 8, QStringLiteral("1,00"));
    edit(3, 10, QStringLiteral("5"));
    edit(3, 3, QStringLiteral("bugün"));
    edit(3, 4, QStringLiteral("8"));
    QCOMPARE(tableRows(g), before);
    QCOMPARE(g.text(3, 3), QStringLiteral("01.10.2018\r\n30.12.2018"));
    QCOMPARE(g.text(3, 4), QStringLiteral("12"));
    edit(3, 1, QStringLiteral("Zeki Ay Can"));
    edit(3, 0, QStringLiteral("7"));
    edit(3, 2, QStringLiteral("Usta Öğretici"));
    edit(3, 6, QStringLiteral("2"));
    // The new name, role and hours survive the recomputation that follows each edit; only the
    // totals and amounts are derived again. 4 + 2 hours give 93,05 + 49,85 = 142,90.
    QCOMPARE(tableRows(g)[1], QStringLiteral("Zeki Ay Can|Usta Öğretici|4|2|6|93,05|49,85|142,90"));
    QCOMPARE(g.text(3, 0), QStringLiteral("7"));
    // A "0" typed as hours is emptied; its amount follows at the next recomputation.
    edit(3, 6, QStringLiteral("0"));
    QCOMPARE(g.text(3, 6), QString());
    // Changing the weeks touches no factor of the amounts, but it runs the recomputation over the
    // rows, and this is what empties the amount left behind by the "0".
    w->TxtHaftaSayisi->setText(QStringLiteral("10"));
    QCOMPARE(tableRows(g)[1], QStringLiteral("Zeki Ay Can|Usta Öğretici|4||4|93,05||93,05"));
    // The printed row shows the window's cells.
    RPR5UcretOnayi3 report(w);
    QVERIFY(report.run());
    const ReportRows rows = detailRows(report, kCells);
    QCOMPARE(rows.size(), 3);
    // The line carries the edited number, name and role and the new 10 weeks, so the report takes
    // them from the grid and does not read the store again.
    QCOMPARE(rows[1], (QStringList{"7", "Zeki Ay Can", "Usta Öğretici", "01.10.2018\r\n30.12.2018", "10", "4", "", "4",
                                   "93,05", "", "93,05"}));
}

void TestFeeApproval::boxesRewriteEveryRow() {
    fullSettings();
    smallTimetable();
    ExpectDialogs dialogs;
    Win* w = openWindow();
    const Grid& g = *w->GridDersOgretmen;
    // The text is typed at the end of the box, which gives "30.12.2018!". The dates are carried
    // over as text, without being checked as a date.
    QTest::keyClicks(w->TXTbitTarih, QStringLiteral("!"));
    w->TxtHaftaSayisi->clear();
    for (int r = 2; r < g.rows(); ++r) {
        QCOMPARE(g.text(r, 3), QStringLiteral("01.10.2018\r\n30.12.2018!"));
        QCOMPARE(g.text(r, 4), QString());
    }
    // The weeks multiply nothing: the amounts are per week.
    QCOMPARE(g.text(3, 10), QStringLiteral("93,05"));
    // The day indicator, typed key by key: each keystroke recomputes.
    w->TxtGunduzGosterge->clear();
    QVERIFY(Win::isMarked(w->TxtGunduzGosterge));
    QTest::keyClicks(w->TxtGunduzGosterge, QStringLiteral("300"));
    QVERIFY(!Win::isMarked(w->TxtGunduzGosterge));
    QCOMPARE(w->TxtGunduzUcret->text(), QStringLiteral("24,9252"));
    // 300 × 0,083084 = 24,9252, and 4 hours of it make 99,7008, shown as 99,70.
    QCOMPARE(g.text(3, 8), QStringLiteral("99,70"));
    // The body is rewritten, the coordinator's own edit of it lost.
    w->yazi->Txtyazimetni->setText(QStringLiteral("Kendi metnim."));
    w->TxtGeceGosterge->setText(QStringLiteral("310"));
    QVERIFY(w->yazi->Txtyazimetni->text().contains(QStringLiteral("310x0,083084=25,75604 TL gece")));
}

void TestFeeApproval::storeFailureKeepsTheAdministrators() {
    fullSettings({"Hasan Yıldız", "Ayşe Kara", "", ""});
    smallTimetable();
    // Renaming the table makes the query for the timetable fail while the settings stay readable.
    // Both administrators then appear with their 2 weekend hours, as if no timetable existed.
    Baglanti().exec(QStringLiteral(R"(ALTER TABLE "program" RENAME TO "eski")"));
    ExpectDialogs dialogs;
    // Set up before the window opens, because the error box comes up during opening.
    dialogs.press(Dialogs::Ok);
    Win* w = openWindow();
    QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
    QCOMPARE(tableRows(*w->GridDersOgretmen),
             (QStringList{"Hasan Yıldız|Yönetici||2|2||49,85|49,85", "Ayşe Kara|Yönetici||2|2||49,85|49,85"}));
}

void TestFeeApproval::rowsGrowToShowWrappedCells() {
    // A lone row: its dates are not merged with a neighbour and need two lines.
    fullSettings({"Hasan Yıldız", "", "", ""});
    ExpectDialogs dialogs;
    Win* w = openWindow();
    Grid& g = *w->GridDersOgretmen;
    QCOMPARE(g.rows(), 3);
    const int lone = g.rowHeight(2);
    // 300 is the least row height the grid allows, so anything above it shows that the row has
    // grown for its two lines of dates.
    QVERIFY2(lone > 300, qPrintable(QString::number(lone)));
    // Rows with equal dates share one merged cell: short names keep the least height; a name too
    // long for its column makes its row taller.
    cleanup();
    init();
    fullSettings({"", "", "", ""});
    // No administrators this time, so the teachers start at row 2 and the long name is in row 3,
    // between two short ones. The neighbours show that a tall row does not change the height of
    // the others.
    timetable({"Zeki Ay|SALI|1-2. DERS", "Abdurrahman Gazi Karamanoğlu Uzunhasanoğlu|SALI|1-2. DERS",
               "Ece Naz|SALI|1-2. DERS"});
    Win* v = openWindow();
    const Grid& h = *v->GridDersOgretmen;
    QCOMPARE(h.rowHeight(2), 300);
    QVERIFY(h.rowHeight(3) > 300);
    QCOMPARE(h.rowHeight(4), 300);
    // An edit that shortens the name brings the row back.
    Grid& e = *v->GridDersOgretmen;
    editCellText(e, 3, 1, QStringLiteral("Gazi"));
    QCOMPARE(e.rowHeight(3), 300);
}

void TestFeeApproval::typingOnAShownWindow() {
    fullSettings();
    smallTimetable();
    ExpectDialogs dialogs;
    Win* w = openWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    Grid* g = w->GridDersOgretmen;
    // A double-click opens the editor on the weekday hours; Enter keeps the edit and recomputes.
    clickCell(g, 3, 5, true);
    // The double-click is handled through the event loop, so the editor may open a little later;
    // QTRY_VERIFY keeps processing events until it does or the time runs out.
    QTRY_VERIFY(g->isEditing());
    auto* editor = qobject_cast<QLineEdit*>(g->editor());
    QVERIFY(editor);
    // Selects the old "4" so that the key replaces it; otherwise the cell could end up as "46".
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("6"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!g->isEditing());
    // 6 × 23,26352 = 139,58112, shown as 139,58. The total follows from the weekday side alone.
    QCOMPARE(tableRows(*g)[1], QStringLiteral("Zeki Ay|Öğretmen|6||6|139,58||139,58"));
    // Typing into a fee box: the mark shows while the text is not a number.
    w->TxtMaasKatsayisi->setFocus();
    w->TxtMaasKatsayisi->selectAll();
    // "0," counts as a number, so the box does not light up halfway through typing "0,1". Deleting
    // both characters leaves it empty, and that is marked.
    QTest::keyClicks(w->TxtMaasKatsayisi, QStringLiteral("0,"));
    QVERIFY(!Win::isMarked(w->TxtMaasKatsayisi));
    QTest::keyClick(w->TxtMaasKatsayisi, Qt::Key_Backspace);
    QTest::keyClick(w->TxtMaasKatsayisi, Qt::Key_Backspace);
    QVERIFY(Win::isMarked(w->TxtMaasKatsayisi));
    QCOMPARE(w->TxtMaasKatsayisi->palette().color(QPalette::Base), QColor(255, 170, 170));
    QVERIFY(!w->TxtMaasKatsayisi->toolTip().isEmpty());
    QTest::keyClicks(w->TxtMaasKatsayisi, QStringLiteral("0,1"));
    QVERIFY(!Win::isMarked(w->TxtMaasKatsayisi));
    // Without the mark the box has the window's own background again rather than a fixed white, so
    // the check also holds under another colour scheme. 280 × 0,1 then gives the fee 28.
    QCOMPARE(w->TxtMaasKatsayisi->palette().color(QPalette::Base), w->palette().color(QPalette::Base));
    QCOMPARE(w->TxtGunduzUcret->text(), QStringLiteral("28"));
    keepScreenshot(w, QStringLiteral("official-FrmR5KursUcretOnayi-typing.png"));
}

void TestFeeApproval::letterFromTheBoxes() {
    fullSettings({"Hasan Yıldız", "", "", ""});
    smallTimetable();
    ExpectDialogs dialogs;
    Win* w = openWindow();
    // Changed after opening and before run(): the letter has to show the box as it stands, not the
    // text composed when the window opened.
    w->yazi->TxtSayi->setText(QStringLiteral("12345678 .841.01/ 77"));
    RPR5UcretOnayi3 report(w);
    QVERIFY(report.run());
    QCOMPARE(report.caption(), QStringLiteral("ÜCRET ONAYI - BASKI ÖNİZLEME"));
    QCOMPARE(report.documentName(), QStringLiteral("ÜCRET ONAYI "));
    QCOMPARE(report.orientation(), Report::Landscape);
    QCOMPARE(report.pageCount(), 1);
    const ReportPage& p = report.pages()[0];
    QVERIFY(p.size.width() - p.margins.left() - p.margins.right() >= 15874);
    using namespace LetterLayout;
    QCOMPARE(p.text(kResmiBaslik)->text, w->yazi->TXTantet->text());
    QCOMPARE(p.text(kSayi)->text, QStringLiteral("12345678 .841.01/ 77"));
    QCOMPARE(p.text(kKonu)->text, QStringLiteral("Kurs Ücret Onayı"));
    QCOMPARE(p.text(kGidenYer)->text, QStringLiteral("MERKEZ İLÇE MİLLİ EĞİTİM MÜDÜRLÜĞÜNE"));
    QCOMPARE(p.text(kYaziMetni)->text, w->yazi->Txtyazimetni->text());
    QCOMPARE(p.text(kOkulMuduru)->text, QStringLiteral("Hasan Yıldız"));
    QCOMPARE(p.text(kSubeMuduru)->text, QStringLiteral("Ayşe Kara"));
    QCOMPARE(p.text(kIlceMEM)->text, QStringLiteral("Mehmet Öz"));
    QCOMPARE(p.text(kIlceMuduruUnvani)->text, QStringLiteral("Kaymakan A.\r\nİlçe Milli Eğitim Müdürü"));
    QCOMPARE(p.text(kSubeMuduruUnvani)->text, QStringLiteral("İlçe Milli Eğitim Müdürü A.\r\nŞube Müdürü"));
    // "MÜDÜR ADI SOLDA", as the window opens: the principal at the margin, the branch manager at 12190.
    QCOMPARE(signatureLefts(p), (QList<double>{0, 12190, 6375}));
    QCOMPARE(p.text(QStringLiteral("LBLtablobaslik"))->text,
             QStringLiteral("ATATÜRK LİSESİ MÜDÜRLÜĞÜNDE 2018-2019 ÖĞRETİM YILINDA AÇILAN DESTEKLEME VE YETİŞTİRME "
                            "KURSLARINDA GÖREV ALAN İDARECİ VE ÖĞRETMEN ÜCRET ONAY ÇİZELGESİ"));
    for (const char* heading : {"SIRA NO", "ADI SOYADI", "GÖREVİ", "KURSUN BAŞLAMA - BİTİŞ TARİHİ",
                                "TOPLAM HAFTA SAYISI", "HAFTALIK DERS SAATİ", "HAFTALIK ÜCRET TUTARI (TL)"})
        QVERIFY2(p.hasText(QString::fromUtf8(heading)), heading);
    QCOMPARE(p.named(QStringLiteral("Label28")).first()->text, QStringLiteral("GÜNDÜZ"));
    QCOMPARE(p.named(QStringLiteral("Label33")).first()->text, QStringLiteral("TOPLAM"));
    // The list: one line per data row, from the first, with the cells as the window shows them.
    QCOMPARE(
        detailRows(report, kCells),
        (ReportRows{
            {"1", "Hasan Yıldız", "Yönetici", "01.10.2018\r\n30.12.2018", "12", "", "2", "2", "", "49,85", "49,85"},
            {"2", "Zeki Ay", "Öğretmen", "01.10.2018\r\n30.12.2018", "12", "4", "", "4", "93,05", "", "93,05"},
            {"3", "Ece Naz", "Öğretmen", "01.10.2018\r\n30.12.2018", "12", "2", "2", "4", "46,53", "49,85", "96,38"}}));
    const PageItem* name = p.text(QStringLiteral("LBL2"));
    QCOMPARE(name->format().align, ReportStyle::Left);
    QCOMPARE(p.text(QStringLiteral("LBL4"))->format().align, ReportStyle::Center);
    QCOMPARE(p.text(QStringLiteral("LBL9"))->format().size, 9.0);
    QVERIFY(name->borders().any());
    // The lines start right under the sub-headings, and the two-line dates make a row taller than
    // designed with every cell of it.
    QCOMPARE(name->rect.top() - p.margins.top(), 8868.0);
    QVERIFY(p.text(QStringLiteral("LBL4"))->rect.height() > 425);
    // The last cell holds one short line but is as tall as the dates, so the borders of the row
    // end at one height.
    QCOMPARE(p.text(QStringLiteral("LBL11"))->rect.height(), p.text(QStringLiteral("LBL4"))->rect.height());
}

void TestFeeApproval::principalOnTheRight() {
    fullSettings();
    ExpectDialogs dialogs;
    Win* w = openWindow();
    // The first of the two radio buttons puts the principal on the right; the window opens with
    // the other choice in effect.
    w->yazi->OptMudur[0]->setChecked(true);
    RPR5UcretOnayi3 report(w);
    QVERIFY(report.run());
    const ReportPage& p = report.pages()[0];
    using namespace LetterLayout;
    // The principal and the branch manager swap their places, 0 and 12190. The third signature
    // stays in the middle at 6375.
    QCOMPARE(signatureLefts(p), (QList<double>{12190, 0, 6375}));
    // Tops stay.
    QCOMPARE(p.text(kOkulMuduru)->rect.top() - p.margins.top(), 4346.0);
    QCOMPARE(p.text(kSubeMuduru)->rect.top() - p.margins.top(), 5197.0);
}

void TestFeeApproval::onlyHeadingRowsPrintsTheLetter() {
    // Neither administrators nor a timetable are stored, so the grid ends after its two heading
    // rows and the list has no lines to print. The letter and the table's headings still have to
    // appear on one page.
    insertRow("Kurum", {{"okuladı", "ATATÜRK LİSESİ"}, {"MaaşKatsayısı", "0,083084"}});
    ExpectDialogs dialogs;
    Win* w = openWindow();
    QCOMPARE(w->GridDersOgretmen->rows(), 2);
    RPR5UcretOnayi3 report(w);
    QVERIFY(report.run());
    QCOMPARE(report.pageCount(), 1);
    QVERIFY(detailRows(report, kCells).isEmpty());
    QVERIFY(report.pages()[0].hasText(QStringLiteral("HAFTALIK ÜCRET TUTARI (TL)")));
    QVERIFY(report.pages()[0].text(QStringLiteral("LBLtablobaslik")));
}

void TestFeeApproval::longTableContinuesOnPage2() {
    fullSettings({"", "", "", ""});
    QStringList rows;
    // The number is padded to two digits, "Öğretmen 01" to "Öğretmen 20", so twenty different
    // persons are listed, one line each.
    for (int i = 1; i <= 20; ++i) rows << QStringLiteral("Öğretmen %1|SALI|1-2. DERS").arg(i, 2, 10, QChar('0'));
    timetable(rows);
    ExpectDialogs dialogs;
    Win* w = openWindow();
    RPR5UcretOnayi3 report(w);
    QVERIFY(report.run());
    QCOMPARE(report.pageCount(), 2);
    const QList<ReportRows> pages = detailRowsByPage(report, kCells);
    QVERIFY(!pages[0].isEmpty());
    QVERIFY(!pages[1].isEmpty());
    // How many lines fit on the first page is left open; what counts is that both pages have some,
    // that none is lost or doubled, and that the last one closes page 2.
    QCOMPARE(pages[0].size() + pages[1].size(), 20);
    QCOMPARE(pages[1].last()[1], QStringLiteral("Öğretmen 20"));
    // The letter and the headings print once, above the first line.
    const ReportPage& second = report.pages()[1];
    for (const QString& name : QStringList{"LBLtablobaslik", "Label21", "Label28", "LBLresmibaslik"})
        QVERIFY2(second.named(name).isEmpty(), qPrintable(name));
    // The first line of the second page starts 10 below the margin, since no heading is repeated
    // above it.
    QCOMPARE(second.text(QStringLiteral("LBL1"))->rect.top(), second.margins.top() + 10);
}

void TestFeeApproval::printButtonShowsThePreview() {
    fullSettings();
    smallTimetable();
    ExpectDialogs dialogs;
    Win* w = openWindow();
    w->BtnYazdir->click();
    QVERIFY(w->report());
    // The button builds the report and its preview in one step; report() stays set as long as the
    // preview is open.
    QVERIFY(w->report()->preview());
    QCOMPARE(detailRows(*w->report(), kCells).size(), 3);
    // Printing again reads the window again.
    w->TxtGunduzGosterge->setText(QStringLiteral("300"));
    // Clicked while the first preview is still open. The next line must show the amount for the
    // new indicator, 4 × 24,9252 = 99,70.
    w->BtnYazdir->click();
    QCOMPARE(detailRows(*w->report(), kCells)[1][8], QStringLiteral("99,70"));
    // Closing only schedules the deletion. flushDeletes() carries it out, and report() is null
    // only after that.
    w->report()->toolbarClick(QStringLiteral("KAPAT"));
    flushDeletes();
    QVERIFY(!w->report());
    w->BtnKapat->click();
    flushDeletes();
    // The window may already be gone or may still be closing at this point; both are accepted.
    QVERIFY(!window_ || window_->isClosing());
}

// A fee box or an hours cell that holds no number would print a letter whose text ("280x0.09=...")
// and amounts do not belong together: printing is refused with a warning until it is corrected.
void TestFeeApproval::printRefusedWhileANumberIsMarked() {
    fullSettings();
    smallTimetable();
    ExpectDialogs dialogs;
    Win* w = openWindow();
    w->TxtMaasKatsayisi->setText(QStringLiteral("0.09"));
    dialogs.press(Dialogs::Ok);
    w->BtnYazdir->click();
    QVERIFY(!w->report());
    QCOMPARE(dialogs.last().title, QStringLiteral("UYARI"));
    QVERIFY(dialogs.last().text.contains(QStringLiteral("sayı")));
    // Clears the first mark, so the second refusal can come only from the hours cell edited below.
    w->TxtMaasKatsayisi->setText(QStringLiteral("0,09"));
    Grid& g = *w->GridDersOgretmen;
    // The cell is edited through the grid's own editor: choose the cell, open the editor, set its
    // text, commit. The commit is what triggers the recomputation and the mark.
    g.setCurrentCell(4, 5);
    g.editCell();
    qobject_cast<QLineEdit*>(g.editor())->setText(QStringLiteral("iki"));
    g.commitEdit();
    dialogs.press(Dialogs::Ok);
    w->BtnYazdir->click();
    QVERIFY(!w->report());
    // Corrected, it prints.
    g.setCurrentCell(4, 5);
    g.editCell();
    qobject_cast<QLineEdit*>(g.editor())->setText(QStringLiteral("2"));
    g.commitEdit();
    w->BtnYazdir->click();
    // No answer is set up before this click, because with both mistakes corrected no warning is
    // expected.
    QVERIFY(w->report() && w->report()->preview());
    w->report()->toolbarClick(QStringLiteral("KAPAT"));
    flushDeletes();
    QVERIFY(dialogs.verify());
}

void TestFeeApproval::markedInputRefusesThePrint_data() {
    QTest::addColumn<QString>("katsayi");
    QTest::addColumn<QString>("gunduz");  // the day indicator
    QTest::addColumn<QString>("saat");    // Zeki Ay's weekday hours ("" leaves them)
    QTest::addColumn<QString>("marked");  // the box marked, or "hours" for the cell
    QTest::addColumn<QString>("fee");     // the day fee box
    QTest::newRow("coefficient 0.083") << "0.083"
                                       << "280"
                                       << ""
                                       << "TxtMaasKatsayisi"
                                       << "23,26352";
    QTest::newRow("coefficient 0.354") << "0.354"
                                       << "280"
                                       << ""
                                       << "TxtMaasKatsayisi"
                                       << "23,26352";
    // Two digits after the point do not form a group, so "2.80" is neither 280 nor 2,8.
    QTest::newRow("indicator grouped by two") << "0,083084"
                                              << "2.80"
                                              << ""
                                              << "TxtGunduzGosterge"
                                              << "23,26352";
    QTest::newRow("empty coefficient") << ""
                                       << "280"
                                       << ""
                                       << "TxtMaasKatsayisi"
                                       << "23,26352";
    // The coefficient is set first and gives 2800 with the stored indicator. Then 1e308 × 10
    // overflows: both factors are numbers, so the fee box is the one marked, and it keeps 2800.
    QTest::newRow("product not finite") << "10"
                                        << "1e308"
                                        << ""
                                        << "TxtGunduzUcret"
                                        << "2800";  // 280 × 10, kept
    QTest::newRow("hours 0.5") << "0,083084"
                               << "280"
                               << "0.5"
                               << "hours"
                               << "23,26352";
    // The fee itself is fine here, but 1e307 × 23,26352 is not finite, so the mark falls on the
    // hours cell.
    QTest::newRow("hours whose amount is not finite") << "0,083084"
                                                      << "280"
                                                      << "1e307"
                                                      << "hours"
                                                      << "23,26352";
}

// What is no number, or a product too large to compute, is marked and no letter prints: the letter
// would show a fee 1000 times too large ("280x0.083=23240"), or one not computed from its factors.
void TestFeeApproval::markedInputRefusesThePrint() {
    QFETCH(QString, katsayi);
    QFETCH(QString, gunduz);
    QFETCH(QString, saat);
    QFETCH(QString, marked);
    QFETCH(QString, fee);
    fullSettings();
    smallTimetable();
    ExpectDialogs dialogs;
    Win* w = openWindow();
    // The order matters for the expected fee: the coefficient is applied with the indicator from
    // the settings before the new indicator arrives.
    w->TxtMaasKatsayisi->setText(katsayi);
    w->TxtGunduzGosterge->setText(gunduz);
    if (!saat.isEmpty()) editCellText(*w->GridDersOgretmen, 3, 5, saat);
    if (marked == u"hours") {
        QVERIFY(w->isMarked(3, 5));
        QCOMPARE(w->GridDersOgretmen->text(3, 8), QString());
    } else {
        // The box is looked up by its object name, so the names in the data table have to be those
        // of the widgets.
        QVERIFY(Win::isMarked(w->findChild<QLineEdit*>(marked)));
    }
    QCOMPARE(w->TxtGunduzUcret->text(), fee);
    dialogs.press(Dialogs::Ok);
    w->BtnYazdir->click();
    QVERIFY(!w->report());
    QCOMPARE(dialogs.last().title, QStringLiteral("UYARI"));
}

void TestFeeApproval::smallSchoolArtifacts() {
    // Produces files to look at and does nothing unless a folder for them is set; QSKIP leaves the
    // test at this point.
    if (artifactsDir().isEmpty()) QSKIP("ULVENRA_TEST_ARTIFACTS is not set");
    using namespace InstitutionRows;
    insertRow("Kurum", school(QStringLiteral("ÇANKAYA"), QStringLiteral("Atatürk Anadolu Lisesi")) + courseDates() +
                           courseManagers() + feeFigures() + administrators({"Hasan Yıldız", "Gülşen Aydın"}));
    const QStringList teachers{"Ayşe Yılmaz",  "Mehmet Demir",   "Zeynep Çelik", "Ömer Şahin", "Işıl Doğan",
                               "Gülşen Aydın", "Hüseyin Öztürk", "Çağla Arslan", "Emre Koç",   "Fatma Kurt"};
    // The remainders spread 24 lessons over ten teachers, four grades, seven days and six blocks.
    // For i = 8 this gives the ninth teacher, "9. SINIF", the second day and "5-6. DERS". Weekend
    // days are included, so both fee columns are filled.
    for (int i = 0; i < 24; ++i)
        group(teachers[i % 10], QStringLiteral("%1. SINIF").arg(9 + i % 4), QStringLiteral("Ders %1").arg(i), "1.GRUP",
              dayName(1 + i % 7), QStringLiteral("%1-%2. DERS").arg(1 + 2 * (i % 6)).arg(2 + 2 * (i % 6)));
    ExpectDialogs dialogs;
    Win* w = openWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    keepScreenshot(w, QStringLiteral("official-FrmR5KursUcretOnayi.png"));
    RPR5UcretOnayi3 report(w);
    QVERIFY(report.run());
    // Twelve people: the table runs on to a second page.
    keepPdf(report, QStringLiteral("official-fee-letter.pdf"), 2);
    // The preview's two exports, with the list's lines.
    QTemporaryDir dir;
    for (const QString& name : {QStringLiteral("official-fee-letter.xls"), QStringLiteral("official-fee-letter.rtf")}) {
        const QString path = dir.filePath(name);
        // The ending of the name picks the export. The file has to be kept within the loop's
        // scope, because the temporary folder is deleted with dir at the end of the test.
        name.endsWith(u".xls") ? report.exportXls(path) : report.exportRtf(path);
        QVERIFY(QFileInfo(path).size() > 0);
        keepArtifact(path, name);
    }
    w->yazi->OptMudur[0]->setChecked(true);
    // The same report object is run again after the change and must print the new side of the
    // signatures.
    QVERIFY(report.run());
    keepPdf(report, QStringLiteral("official-fee-letter-principal-right.pdf"), 2);
}

// Supplies main() with an application object for the widgets. The .moc file included after it
// holds the meta-object code of the test class, which is needed because the class with Q_OBJECT is
// declared in a .cpp file.
QTEST_MAIN(TestFeeApproval)
#include "tst_feeapproval.moc"
