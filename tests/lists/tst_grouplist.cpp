/*
 * Tests the course-group list in two ways: on the store alone, and through the window and its
 * prints. A typical test writes timetable rows, enrolments and perhaps absences with the fixture,
 * then opens the window, ticks groups and presses a print button or fills the pupil table itself.
 * It then compares the texts of the grids and report pages with rows written out by hand. The data
 * has to be in the store before the window opens. Tests that give no course dates through
 * settings() must also have an Ok ready for the message shown on opening.
 */
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "FrmR2DersOgrenciListesi.h"
#include "Genel.h"
#include "GroupListStore.h"
#include "ListsFixture.h"
#include "ReportFiles.h"
#include "ReportFit.h"
#include "ReportRows.h"
#include "WindowFixture.h"
#include "grid/Grid.h"
#include "widgets/CaptionedFrame.h"
#include "widgets/ProgressBar.h"
#include "widgets/Twips.h"

using namespace ListsFixture;
using F = FrmR2DersOgrenciListesi;

namespace {

// The two FİZİK groups share class level, lesson and teacher and differ in the group name, so they
// show whether that part of the key is honoured. KİMYA and TARİH differ from them in lesson and
// teacher, and KİMYA in class level too. The last three values are day, hours and room, which are
// no part of a GroupKey.
const Group kFizik1{"9. SINIF", "FİZİK", "Zeki Ay", "1.GRUP", "PAZARTESİ", "1-2. DERS", "Z-1"};
const Group kFizik2{"9. SINIF", "FİZİK", "Zeki Ay", "2.GRUP", "ÇARŞAMBA", "3-4. DERS", "Z-2"};
const Group kKimya{"10. SINIF", "KİMYA", "Ece Kaya", "1.GRUP", "SALI", "1-2. DERS", "Z-3"};
const Group kTarih{"9. SINIF", "TARİH", "Can Er", "1.GRUP", "PAZARTESİ", "5-6. DERS", "Z-4"};

// The list's columns SIRA to DERSLİK, one line per row.
QStringList listRows(const Grid& g) {
    // Row 0 holds the heads, so the loop starts at 1 and an empty list gives an empty result. The
    // cut at SIRA leaves the tick column out of the comparison.
    QStringList rows;
    for (int r = 1; r < g.rows(); ++r) rows << g.rowTexts(r).mid(F::gSira).join(u'|');
    return rows;
}

// The pupil table's texts of columns 0 to 11, one line per row.
QStringList pupilRows(const Grid& p) {
    // The date columns start at oFirstDate and exist only when course dates are set. Cutting there
    // keeps the result at twelve texts a row either way, ending with DEVAMSIZLIK.
    QStringList rows;
    for (int r = 1; r < p.rows(); ++r) rows << p.rowTexts(r).mid(0, F::oFirstDate).join(u'|');
    return rows;
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, and pairs a slot with the one of
// the same name ending in _data, which supplies its rows. QObject has to stay the first base
// class, because moc requires it.
class TestGroupList : public QObject, WindowFixture<F> {
    Q_OBJECT
private slots:
    // Runs before each test function and again before each of its data rows, so nothing recorded
    // for one row can be counted in the next.
    void init() {
        newStore();
        setColourPalette();
    }
    // Also runs after a failed comparison, which leaves the test function at once. Closing the
    // window at the end of a test would be skipped in that case.
    void cleanup() { closeWindowAndStore(); }

    // The store work.
    void storeCountsPerTimetableRow();
    void storeAbsenceKey_data();
    void storeAbsenceKey();

    // The window.
    void opensWithTheSortedListAndTotals();
    void emptyTimetable();
    void clicks();
    void columnWidths();
    void pupilTableOfTheTickedGroups();
    void pupilOrderByClassAndNumber();
    void readFailureShowsTheErrorBox();

    // The reports.
    void pupilListPagePerGroup();
    void pupilListTwoRowsOfOneGroup();
    void pupilListLongSchoolName_data();
    void pupilListLongSchoolName();
    void groupTable();
    void groupTableRowsGrowWithTheirTallestCell();
    void printsTakeTheListsRowsWhateverTheTurkishCase_data();
    void printsTakeTheListsRowsWhateverTheTurkishCase();

private:
    // Needs an open window, since it works on window_. A second call for the same group takes the
    // tick off again, which pupilTableOfTheTickedGroups relies on.
    void tick(const Group& g) { tickGroup(window_, g); }
};

// Follows the enrolments through both ways of reading them: the count DersOgretmenAl gives with
// each timetable row, and the lists that Enrolments returns by key. The two have to agree, or a
// print would show other pupils than the list counted.
void TestGroupList::storeCountsPerTimetableRow() {
    addGroup(kFizik1);
    addGroup(kKimya);
    addGroup(kFizik1);  // a group with two timetable rows comes twice, with one count
    // A timetable row with a NULL teacher. Day, hours and room are left to Group's defaults, which
    // appear in the last expected row as PAZARTESİ, 1-2. DERS and Z-1.
    addGroup(Group{"9. SINIF", "FİZİK", QVariant(), "1.GRUP"});
    for (int i = 1; i <= 3; ++i) enrol(pupilNo(i), kFizik1);
    enrol(pupilNo(4), Group{"9. sınıf", "fizik", "ZEKİ AY", "1.grup"});   // the store's way
    enrol(pupilNo(5), Group{"9. SINIF", "FİZİK", QVariant(), "1.GRUP"});  // NULL matches nothing
    // An empty teacher does match the timetable's NULL one: this pupil alone makes the count of 1
    // in the last expected row.
    enrol(pupilNo(6), Group{"9. SINIF", "FİZİK", "", "1.GRUP"});
    enrol(pupilNo(7), kKimya);
    QStringList got;
    for (const GroupListStore::CourseGroup& c : GroupListStore::DersOgretmenAl(db()))
        got << QStringList{c.group.offering.sinif,
                           c.group.offering.ders,
                           c.group.grup,
                           c.group.offering.ogretmen,
                           QString::number(c.ogrenciSayisi),
                           c.gun,
                           c.saat,
                           c.derslik}
                   .join(u'|');
    // The rows come in the order they were added, so sorting is left to the window. The 4 is
    // pupils 1 to 3 plus pupil 4, whose enrolment differs only in letter case.
    QCOMPARE(got, (QStringList{"9. SINIF|FİZİK|1.GRUP|Zeki Ay|4|PAZARTESİ|1-2. DERS|Z-1",
                               "10. SINIF|KİMYA|1.GRUP|Ece Kaya|1|SALI|1-2. DERS|Z-3",
                               "9. SINIF|FİZİK|1.GRUP|Zeki Ay|4|PAZARTESİ|1-2. DERS|Z-1",
                               "9. SINIF|FİZİK|1.GRUP||1|PAZARTESİ|1-2. DERS|Z-1"}));
    // Built without a list of groups, Enrolments reads them all, and serves below as the measure
    // for the restricted read.
    const GroupListStore::Enrolments enrolments(db());
    QCOMPARE(enrolments.of({{"9. SINIF", "FİZİK", "Zeki Ay"}, "1.GRUP"}).size(), 4);
    QCOMPARE(enrolments.of({{"9. SINIF", "FİZİK", ""}, "1.GRUP"}).first().no, QStringLiteral("6"));
    // A print reads only its groups' rows, and finds them as the whole read does (letter case too).
    const GroupKey fizik{{"9. SINIF", "FİZİK", "Zeki Ay"}, "1.GRUP"};
    const GroupListStore::Enrolments ofFizik(db(), QList<GroupKey>{fizik});
    QCOMPARE(ofFizik.of(fizik), enrolments.of(fizik));
    // KİMYA has a pupil in the store, but it was not among the groups asked for, so its list is
    // empty.
    QCOMPARE(ofFizik.of({{"10. SINIF", "KİMYA", "Ece Kaya"}, "1.GRUP"}).size(), 0);
    // An empty list of groups means no groups. It must not be taken as no restriction, which would
    // bring back all four pupils.
    QCOMPARE(GroupListStore::Enrolments(db(), QList<GroupKey>{}).of(fizik).size(), 0);
}

// Each row varies what is recorded, while storeAbsenceKey asks the same question every time: pupil
// 1 in the first FİZİK group. The column "found" is 1 where the record belongs to that question
// and 0 where it does not.
void TestGroupList::storeAbsenceKey_data() {
    QTest::addColumn<Pupil>("recorded");
    QTest::addColumn<Group>("group");
    QTest::addColumn<int>("found");
    const Pupil p = pupilNo(1);
    QTest::newRow("same") << p << kFizik1 << 1;
    // Lesson class and teacher take no part in matching an absence, and neither does the pupil's
    // branch in the next row. What has to agree is the lesson, the group name and the pupil's
    // class level, number and name.
    QTest::newRow("another teacher and lesson class") << p << Group{"10. SINIF", "FİZİK", "Başka", "1.GRUP"} << 1;
    QTest::newRow("another branch") << Pupil{"9. SINIF", "B Şubesi", "1", p.ad} << kFizik1 << 1;
    QTest::newRow("letter case") << Pupil{"9. sınıf", "A Şubesi", "1", QStringLiteral("ÖĞRENCİ 01")}
                                 << Group{"9. SINIF", "fizik", "Zeki Ay", "1.grup"} << 1;
    QTest::newRow("another group") << p << kFizik2 << 0;
    QTest::newRow("another lesson") << p << kTarih << 0;
    QTest::newRow("another pupil class level") << Pupil{"10. SINIF", "A Şubesi", "1", p.ad} << kFizik1 << 0;
    QTest::newRow("another number") << Pupil{"9. SINIF", "A Şubesi", "2", p.ad} << kFizik1 << 0;
    // A NULL name matches nothing, even though class level, branch and number are all those of the
    // pupil asked for.
    QTest::newRow("NULL name") << Pupil{"9. SINIF", "A Şubesi", "1", QVariant()} << kFizik1 << 0;
}

void TestGroupList::storeAbsenceKey() {
    QFETCH(Pupil, recorded);
    QFETCH(Group, group);
    QFETCH(int, found);
    // The same date is recorded twice on purpose. Equal dates are not merged, so a matching record
    // gives 2 entries and any other gives 0, hence the 2 * found below.
    absence(recorded, group, QStringLiteral("07.01.2019"));
    absence(recorded, group, QStringLiteral("07.01.2019"));
    // The key comes from pupilNo(1) and not from the recorded pupil. Built from the latter, the
    // lookup would follow each variation and the rows meant to find nothing would lose their
    // sense.
    const Pupil p = pupilNo(1);
    const PupilKey pupil{p.sinif.toString(), p.sube.toString(), p.no.toString(), p.ad.toString()};
    const GroupKey fizik{{"9. SINIF", "FİZİK", "Zeki Ay"}, "1.GRUP"};
    QCOMPARE(GroupListStore::AbsenceDates(db()).of(pupil, fizik).size(), 2 * found);
    // Read for the printed group alone: the same records.
    QCOMPARE(GroupListStore::AbsenceDates(db(), QList<GroupKey>{fizik}).of(pupil, fizik).size(), 2 * found);
}

// The groups are added out of order, so the expected rows can only come from the window's own
// sorting. One room is NULL and another is empty, and both show as an empty text.
void TestGroupList::opensWithTheSortedListAndTotals() {
    addGroup(kTarih);
    addGroup(kKimya);
    addGroup(kFizik2);
    addGroup(kFizik1);
    addGroup(Group{"10. SINIF", "BİYOLOJİ", "Işıl Ak", "10.GRUP", "CUMA", "7-8. DERS", QVariant()});
    addGroup(Group{"10. SINIF", "BİYOLOJİ", "Işıl Ak", "2.GRUP", "CUMA", "5-6. DERS", ""});
    for (int i = 1; i <= 3; ++i) enrol(pupilNo(i), kFizik1);
    enrol(pupilNo(1), kTarih);
    enrol(pupilNo(1, "10. SINIF"), kKimya);
    // The answer is set up before openWindow, because the message appears while the window is
    // opening.
    ExpectDialogs dialogs;
    dialogs.press(Dialogs::Ok);  // no course dates in the settings
    F* w = openWindow();
    QCOMPARE(w->windowTitle(), QStringLiteral("DERS ÖĞRENCİ ve YOKLAMA LİSTESİ"));
    // By class level's number, within it by lesson, within a lesson by group (as texts: "10.GRUP" first).
    QCOMPARE(listRows(*w->GridDersOgretmen), (QStringList{"1|9. SINIF|FİZİK|1.GRUP|Zeki Ay|3|PAZARTESİ|1-2. DERS|Z-1",
                                                          "2|9. SINIF|FİZİK|2.GRUP|Zeki Ay|0|ÇARŞAMBA|3-4. DERS|Z-2",
                                                          "3|9. SINIF|TARİH|1.GRUP|Can Er|1|PAZARTESİ|5-6. DERS|Z-4",
                                                          "4|10. SINIF|BİYOLOJİ|10.GRUP|Işıl Ak|0|CUMA|7-8. DERS|",
                                                          "5|10. SINIF|BİYOLOJİ|2.GRUP|Işıl Ak|0|CUMA|5-6. DERS|",
                                                          "6|10. SINIF|KİMYA|1.GRUP|Ece Kaya|1|SALI|1-2. DERS|Z-3"}));
    QCOMPARE(w->LBLtoplamGrup->text(), QStringLiteral("6"));
    // The sum of the groups' counts, 3 + 1 + 1, not the number of different pupils: pupil 1 of 9.
    // SINIF is in FİZİK and in TARİH and counts in both.
    QCOMPARE(w->LBLtoplamOgrenci->text(), QStringLiteral("5"));
    // No number stands after the label until the first click on a cell of the list, as the test of
    // clicks shows.
    QCOMPARE(w->LBLsecilen->text(), QStringLiteral("Seçilen:"));
    // The pupil prints need a ticked group, but the table of groups takes the whole list and can
    // be printed at once.
    QVERIFY(!w->BtnYazdir->isEnabled());
    QVERIFY(w->BtnTabloYazdir->isEnabled());
    QVERIFY(w->ProgYukleme->isHidden());
    QVERIFY(w->GridOgrenci->isHidden() && w->GridTarih->isHidden());
    QVERIFY(w->OptRapor[1]->isChecked() && w->Option2->isChecked() && !w->CBoximzaliYoklama->isChecked());
    // Without course dates no date columns are added, so the pupil table ends with DEVAMSIZLIK.
    QCOMPARE(w->GridOgrenci->cols(), int(F::oFirstDate));
    QCOMPARE(w->GridOgrenci->rowTexts(0).last(), QStringLiteral("DEVAMSIZLIK"));
}

// With no timetable rows the list keeps its head row alone. Clicking the head of the tick column
// then ticks nothing and leaves the pupil print disabled, while the table of groups still prints
// one page with totals of 0 and no detail cells.
void TestGroupList::emptyTimetable() {
    ExpectDialogs dialogs;
    dialogs.press(Dialogs::Ok);
    F* w = openWindow();
    QCOMPARE(w->GridDersOgretmen->rows(), 1);
    QCOMPARE(w->LBLtoplamGrup->text(), QStringLiteral("0"));
    QCOMPARE(w->LBLtoplamOgrenci->text(), QStringLiteral("0"));
    clickCell(w->GridDersOgretmen, 0, F::gSec);
    QVERIFY(!w->BtnYazdir->isEnabled());
    w->BtnTabloYazdir->click();
    QVERIFY(w->groupTable());
    QCOMPARE(w->groupTable()->pageCount(), 1);
    const ReportPage& p = w->groupTable()->pages()[0];
    QCOMPARE(p.text(QStringLiteral("LBLtopgrup"))->text, QStringLiteral("0"));
    QCOMPARE(p.text(QStringLiteral("LBLtopogr"))->text, QStringLiteral("0"));
    QVERIFY(p.named(QStringLiteral("LBL1")).isEmpty());
}

// Walks through one sequence of clicks in which each step starts from the state the one before it
// left, so the steps can't be reordered. The counts 0, 2 and 12 are chosen for the sorting at the
// end: compared as texts, "12" would come before "2".
void TestGroupList::clicks() {
    addGroup(kFizik1);
    addGroup(kKimya);
    addGroup(kTarih);
    for (int i = 1; i <= 12; ++i) enrol(pupilNo(i), kTarih);
    for (int i = 1; i <= 2; ++i) enrol(pupilNo(i), kKimya);
    ExpectDialogs dialogs;
    dialogs.press(Dialogs::Ok);
    F* w = openWindow();
    Grid& g = *w->GridDersOgretmen;
    // The handler is called directly, since a click on a real cell can't produce -1, -1.
    w->GridDersOgretmen_Click(-1, -1);  // outside the cells: the counter stays
    QCOMPARE(w->LBLsecilen->text(), QStringLiteral("Seçilen:"));
    clickCell(&g, 2, F::gSira);  // another cell: only the counter
    QCOMPARE(w->LBLsecilen->text(), QStringLiteral("Seçilen: 0"));
    clickCell(&g, 2, F::gSec);
    QCOMPARE(w->LBLsecilen->text(), QStringLiteral("Seçilen: 1"));
    QVERIFY(w->BtnYazdir->isEnabled());
    // The head of the tick column ticks every row, including the one already ticked, so the count
    // goes from 1 to 3. A second click takes all three ticks off.
    clickCell(&g, 0, F::gSec);
    QCOMPARE(w->LBLsecilen->text(), QStringLiteral("Seçilen: 3"));
    clickCell(&g, 0, F::gSec);
    QCOMPARE(w->LBLsecilen->text(), QStringLiteral("Seçilen: 0"));
    QVERIFY(!w->BtnYazdir->isEnabled());
    // A head sorts by its column (the pupil count by value) and renumbers "SIRA".
    clickCell(&g, 1, F::gSec);
    clickCell(&g, 0, F::gSayi);
    QCOMPARE(listRows(g), (QStringList{"1|9. SINIF|FİZİK|1.GRUP|Zeki Ay|0|PAZARTESİ|1-2. DERS|Z-1",
                                       "2|10. SINIF|KİMYA|1.GRUP|Ece Kaya|2|SALI|1-2. DERS|Z-3",
                                       "3|9. SINIF|TARİH|1.GRUP|Can Er|12|PAZARTESİ|5-6. DERS|Z-4"}));
    QVERIFY(g.isChecked(1, F::gSec));  // the tick goes with its row
    QCOMPARE(w->LBLsecilen->text(), QStringLiteral("Seçilen: 1"));
}

// Recomputes the widths from the grid's own width, so the test holds whatever size the window
// opens with.
void TestGroupList::columnWidths() {
    addGroup(kFizik1);
    ExpectDialogs dialogs;
    dialogs.press(Dialogs::Ok);
    F* w = openWindow();
    const Grid& g = *w->GridDersOgretmen;
    // All rows fit: a unit is (width - 30) / 410, each column rounded half to even.
    const double unit = (g.widthTwips() - 30) / 410.0;
    // These shares add up to 410, the divisor above. Each width is rounded by itself, with a half
    // going to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14.
    const int units[] = {10, 20, 30, 70, 30, 100, 30, 40, 30, 50};
    for (int c = 0; c < F::gCols; ++c) QCOMPARE(g.colWidth(c), int(Text::roundHalfEven(units[c] * unit)));
    // The grid takes the window's height less its frame's top and margins.
    QCOMPARE(::heightTwips(w->FrameXP1), w->heightTwips() - topTwips(w->FrameXP1) - 600);
}

// Fills the pupil table without printing. It covers the order of the rows, a pupil who is in
// several groups, a NULL branch shown as empty text, and a group without pupils.
void TestGroupList::pupilTableOfTheTickedGroups() {
    addGroup(kFizik1);
    addGroup(kKimya);
    addGroup(kTarih);
    const Pupil zeynep{"9. SINIF", "B Şubesi", "4", "Zeynep Ak"};
    // A 10. SINIF pupil enrolled in a 9. SINIF lesson: the group's class level and the pupil's own
    // stand in separate columns and may differ.
    const Pupil ali{"10. SINIF", "A Şubesi", "12", "Ali Işık"};
    const Pupil ayse{"9. SINIF", QVariant(), "7", "Ayşe Kaya"};
    enrol(zeynep, kFizik1);
    enrol(ali, kFizik1);
    enrol(ayse, kFizik1);
    enrol(ali, kKimya);
    enrol(zeynep, kTarih);
    const Group empty{"11. SINIF", "EDEBİYAT", "Işıl Ak", "1.GRUP"};
    addGroup(empty);
    ExpectDialogs dialogs;
    dialogs.press(Dialogs::Ok);
    F* w = openWindow();
    // TARİH is ticked before FİZİK, yet FİZİK comes first in the table: the order of ticking has
    // no effect.
    tick(kTarih);
    tick(kFizik1);
    // Puts the current row on a group that isn't ticked. Filling the table must leave it there, as
    // checked further down, and must not add that group's pupils.
    w->GridDersOgretmen->setRow(groupRow(*w->GridDersOgretmen, kKimya));
    QVERIFY(w->DersOgrenciGoster());
    // By group (class level, lesson-group, teacher), within a group by name; numbered over the table.
    QCOMPARE(pupilRows(*w->GridOgrenci),
             (QStringList{"1|9. SINIF|FİZİK-1.GRUP|Zeki Ay|PAZARTESİ|1-2. DERS|Z-1|10. SINIF|A Şubesi|12|Ali Işık|0",
                          "2|9. SINIF|FİZİK-1.GRUP|Zeki Ay|PAZARTESİ|1-2. DERS|Z-1|9. SINIF||7|Ayşe Kaya|0",
                          "3|9. SINIF|FİZİK-1.GRUP|Zeki Ay|PAZARTESİ|1-2. DERS|Z-1|9. SINIF|B Şubesi|4|Zeynep Ak|0",
                          "4|9. SINIF|TARİH-1.GRUP|Can Er|PAZARTESİ|5-6. DERS|Z-4|9. SINIF|B Şubesi|4|Zeynep Ak|0"}));
    QCOMPARE(w->GridDersOgretmen->row(), groupRow(*w->GridDersOgretmen, kKimya));
    QVERIFY(w->ProgYukleme->isHidden());
    // The hidden bar keeps its last caption, which names TARİH because that is the last ticked
    // group loaded.
    QCOMPARE(w->ProgYukleme->caption(), QStringLiteral("Öğrenciler Yükleniyor.9. SINIF-TARİH-1.GRUP"));
    // A ticked group without pupils adds no row; the bar copes with a count of 0.
    tick(kTarih);
    // Together with the line above, this takes off the two earlier ticks, so the group without
    // pupils is the only one left for the second fill.
    tick(kFizik1);
    tick(empty);
    QCOMPARE(w->GridDersOgretmen->text(groupRow(*w->GridDersOgretmen, empty), F::gSayi), QStringLiteral("0"));
    QVERIFY(w->DersOgrenciGoster());
    QCOMPARE(w->GridOgrenci->rows(), 1);
    QVERIFY(w->ProgYukleme->isHidden());
}

// The expected order is the exact reverse of the order of enrolment and of the order by name, so
// neither of those could pass for the sorting that Option1 selects. By value 9 comes before 10,
// where texts would put "10" first, and the number "x", which has no value, comes before both.
void TestGroupList::pupilOrderByClassAndNumber() {
    addGroup(kFizik1);
    const QList<Pupil> pupils{{"10. SINIF", "A Şubesi", "3", "Ada"},
                              {"9. SINIF", "B Şubesi", "2", "Bora"},
                              {"9. SINIF", "A Şubesi", "10", "Cem"},
                              {"9. SINIF", "A Şubesi", "9", "Deniz"},
                              {"9. SINIF", "A Şubesi", "x", "Efe"}};
    for (const Pupil& p : pupils) enrol(p, kFizik1);
    ExpectDialogs dialogs;
    dialogs.press(Dialogs::Ok);
    F* w = openWindow();
    // Set before DersOgrenciGoster, which puts the rows in order while it fills the table.
    w->Option1->setChecked(true);
    tick(kFizik1);
    QVERIFY(w->DersOgrenciGoster());
    QStringList order;
    for (int r = 1; r < w->GridOgrenci->rows(); ++r) order << w->GridOgrenci->text(r, F::oAd);
    // "9. SINIF" before "10. SINIF", then by branch, then by number's value.
    QCOMPARE(order, (QStringList{"Efe", "Deniz", "Cem", "Bora", "Ada"}));
}

// Makes the fill fail halfway: the table of absences is dropped only after the window has opened,
// so opening succeeds and the print button meets the error. The box must appear, no report may be
// left behind, and the progress bar must be hidden again.
void TestGroupList::readFailureShowsTheErrorBox() {
    addGroup(kFizik1);
    enrol(pupilNo(1), kFizik1);
    ExpectDialogs dialogs;
    dialogs.press(Dialogs::Ok);
    F* w = openWindow();
    tick(kFizik1);
    db().exec(QStringLiteral(R"(DROP TABLE "devamsızlık")"));
    // The answer for the error box has to be ready before the click, because the box opens inside
    // click().
    dialogs.press(Dialogs::Ok);
    w->BtnYazdir->click();
    QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
    QVERIFY(!w->pupilList() && !w->plainSheet() && !w->signedSheet());  // no report after a failed fill
    QVERIFY(w->ProgYukleme->isHidden());
}

// Prints groups of 12, 1 and 31 pupils. Each starts a new page, numbers its pupils from 1 again
// and shows its own head fields.
void TestGroupList::pupilListPagePerGroup() {
    settings("07.01.2019", "15.03.2019");
    const Group g12 = kFizik1;
    const Group g1 = kFizik2;
    const Group g30 = kTarih;
    addGroup(g12);
    addGroup(g1);
    addGroup(g30);
    for (int i = 1; i <= 12; ++i) enrol(pupilNo(i), g12);
    enrol(pupilNo(99, "10. SINIF"), g1);
    for (int i = 1; i <= 30; ++i) enrol(pupilNo(100 + i), g30);
    // Enrolled last but first on its page, since the pupils are ordered by name and "Öğrenci 05"
    // comes before "Öğrenci 101".
    enrol(pupilNo(5), g30);  // also in the first group: listed under each
    ExpectDialogs dialogs;
    F* w = openWindow();
    for (const Group& g : {g12, g1, g30}) tick(g);
    // OptRapor[0] selects the pupil list. The window opens with OptRapor[1], the attendance
    // sheets.
    w->OptRapor[0]->setChecked(true);
    w->BtnYazdir->click();
    RPR2DersOgrenciListesi2* report = w->pupilList();
    QVERIFY(report);
    const QList<ReportRows> pages = detailRowsByPage(*report, {"LBLogrsira", "LBLogrno"});
    QCOMPARE(report->pageCount(), 3);
    QCOMPARE(pages[0].size(), 12);
    QCOMPARE(pages[1], (ReportRows{{"1", "99"}}));
    QCOMPARE(pages[2].size(), 31);
    QCOMPARE(pages[2].first(), (QStringList{"1", "5"}));
    QCOMPARE(pages[2].last(), (QStringList{"31", "130"}));
    const ReportPage& second = report->pages()[1];
    QCOMPARE(second.text(QStringLiteral("LBLsinif"))->text, QStringLiteral("9. SINIF"));
    QCOMPARE(second.text(QStringLiteral("LBLders"))->text, QStringLiteral("FİZİK-2.GRUP"));
    QCOMPARE(second.text(QStringLiteral("LBLogretmen"))->text, QStringLiteral("Zeki Ay"));
    QCOMPARE(second.text(QStringLiteral("LBLgun"))->text, QStringLiteral("ÇARŞAMBA"));
    QCOMPARE(second.text(QStringLiteral("LBLsaat"))->text, QStringLiteral("3-4. DERS"));
    QCOMPARE(second.text(QStringLiteral("LBLderslik"))->text, QStringLiteral("Z-2"));
    QCOMPARE(second.text(QStringLiteral("LBLokul"))->text, QStringLiteral("Atatürk Lisesi"));
    QCOMPARE(second.text(QStringLiteral("LBLogretimyili"))->text, QStringLiteral("2018-2019"));
    QCOMPARE(report->pages()[2].text(QStringLiteral("LBLders"))->text, QStringLiteral("TARİH-1.GRUP"));
    // Index 12 is the thirteenth detail row of the whole report: the twelve of the first page come
    // before it, so it is the single pupil of the second group.
    QCOMPARE(detailRows(*report, {"LBLogrsinif", "LBLogrsube", "LBLograd", "LBLograciklama"}).at(12),
             (QStringList{"10. SINIF", "A Şubesi", "Öğrenci 99", ""}));

    keepPdf(*report, QStringLiteral("lists-pupil-list.pdf"), 3);
}

// The same group stands in the timetable twice. Its 40 pupils are therefore counted and listed
// twice, 80 rows in all, but the second timetable row starts neither a new page nor a new
// numbering.
void TestGroupList::pupilListTwoRowsOfOneGroup() {
    addGroup(kFizik1);
    addGroup(kFizik1);
    for (int i = 1; i <= 40; ++i) enrol(pupilNo(i), kFizik1);
    ExpectDialogs dialogs;
    dialogs.press(Dialogs::Ok);
    F* w = openWindow();
    clickCell(w->GridDersOgretmen, 0, F::gSec);
    QCOMPARE(w->LBLtoplamOgrenci->text(), QStringLiteral("80"));
    // The report below is built on the window without the print button, so the pupil table has to
    // be filled here first.
    QVERIFY(w->DersOgrenciGoster());
    RPR2DersOgrenciListesi2 report(w);
    QVERIFY(report.run());
    // One run numbered 1 to 80, each pupil twice on consecutive lines, the group on every page.
    const ReportRows rows = detailRows(report, {"LBLogrsira", "LBLogrno"});
    QCOMPARE(rows.size(), 80);
    QCOMPARE(rows[0], (QStringList{"1", "1"}));
    QCOMPARE(rows[1], (QStringList{"2", "1"}));
    QCOMPARE(rows[79], (QStringList{"80", "40"}));
    QVERIFY(report.pageCount() >= 2);
    for (const ReportPage& p : report.pages())
        QCOMPARE(p.text(QStringLiteral("LBLders"))->text, QStringLiteral("FİZİK-1.GRUP"));
}

void TestGroupList::pupilListLongSchoolName_data() {
    QTest::addColumn<QString>("okul");
    QTest::addColumn<bool>("smaller");
    QTest::addColumn<bool>("taller");
    QTest::newRow("one line") << "Atatürk Lisesi" << false << false;
    // Three lines at the designed size: smaller, and in the box.
    QTest::newRow("three lines") << "Şehit Piyade Er Mehmet Ali Karaosmanoğlu Mesleki ve Teknik Anadolu Lisesi" << true
                                 << false;
    // Too long even at the smallest size: its row grows, the rows below move down.
    QTest::newRow("longer still") << "Şehit Piyade Er Mehmet Ali Karaosmanoğlu ve Şehit Jandarma Er Ahmet Yıldırım "
                                     "Mesleki ve Teknik Anadolu Lisesi Fen ve Sosyal Bilimler Bölümü"
                                  << true << true;
}

// Follows the school name through its two ways of fitting. The font shrinks first, and only if
// that isn't enough does the row grow, taking its neighbours along and pushing down what stands
// below.
void TestGroupList::pupilListLongSchoolName() {
    QFETCH(QString, okul);
    QFETCH(bool, smaller);
    QFETCH(bool, taller);
    settings("07.01.2019", "15.03.2019", okul);
    addGroup(kFizik1);
    enrol(pupilNo(1), kFizik1);
    ExpectDialogs dialogs;
    F* w = openWindow();
    tick(kFizik1);
    w->OptRapor[0]->setChecked(true);
    w->BtnYazdir->click();
    RPR2DersOgrenciListesi2* report = w->pupilList();
    QVERIFY(report);
    const ReportPage& p = report->pages()[0];
    const PageItem* name = p.text(QStringLiteral("LBLokul"));
    QCOMPARE(name->text, okul);
    // 8 is the designed font size, and 378 in the next check is the designed height of the box in
    // twips. The name of three lines gets a smaller font in an unchanged box, the longest one both
    // a smaller font and a taller box.
    QCOMPARE(name->format().size < 8, smaller);
    QCOMPARE(name->rect.height() > 378, taller);
    // The row's frames join; what stands below follows it.
    for (const QString& cell : QStringList{"Label2", "Label3", "LBLogretimyili"})
        QCOMPARE(p.text(cell)->rect.height(), name->rect.height());
    QCOMPARE(p.text(QStringLiteral("LBLsinif"))->rect.top(), name->rect.bottom());
    // The title beside the rows ends with them.
    QCOMPARE(p.text(QStringLiteral("Label1"))->rect.bottom(), p.text(QStringLiteral("LBLogretmen"))->rect.bottom());
    // An empty result means that no text on the pages overflows its box.
    QCOMPARE(misfitText(*report), QString());
}

// The print follows the list as it is currently sorted: after the click on the teacher's head the
// rows run Can Er, Can Er, Ece Kaya, Zeki Ay and are numbered 1 to 4 in that order.
void TestGroupList::groupTable() {
    settings("07.01.2019", "15.03.2019");
    addGroup(kFizik1);
    addGroup(kKimya);
    addGroup(kTarih);
    addGroup(kTarih);
    for (int i = 1; i <= 3; ++i) enrol(pupilNo(i), kTarih);
    ExpectDialogs dialogs;
    F* w = openWindow();
    clickCell(w->GridDersOgretmen, 0, F::gOgretmen);  // by teacher
    tick(kKimya);                                     // ticks make no difference
    w->BtnTabloYazdir->click();
    RPR1KursOgretmenGrubu* report = w->groupTable();
    QVERIFY(report);
    const ReportPage& p = report->pages()[0];
    QCOMPARE(p.text(QStringLiteral("LBLbaslik"))->text,
             QStringLiteral("Atatürk Lisesi\r\n2018-2019 ÖĞRETİM YILI KURS GRUPLARI LİSTESİ"));
    QCOMPARE(p.text(QStringLiteral("LBLtopgrup"))->text, QStringLiteral("4"));
    // TARİH has two timetable rows with 3 pupils each, and the total adds up the rows: 3 + 3 + 0 +
    // 0.
    QCOMPARE(p.text(QStringLiteral("LBLtopogr"))->text, QStringLiteral("6"));
    QCOMPARE(detailRows(*report, {"LBL1", "LBL2", "LBL3", "LBL4", "LBL5", "LBL6", "LBL7", "LBL8", "LBL9"}),
             (ReportRows{{"1", "9. SINIF", "TARİH-1.GRUP", "Can Er", "3", "PAZARTESİ", "5-6. DERS", "Z-4", ""},
                         {"2", "9. SINIF", "TARİH-1.GRUP", "Can Er", "3", "PAZARTESİ", "5-6. DERS", "Z-4", ""},
                         {"3", "10. SINIF", "KİMYA-1.GRUP", "Ece Kaya", "0", "SALI", "1-2. DERS", "Z-3", ""},
                         {"4", "9. SINIF", "FİZİK-1.GRUP", "Zeki Ay", "0", "PAZARTESİ", "1-2. DERS", "Z-1", ""}}));
    keepPdf(*report, QStringLiteral("lists-course-group-table.pdf"), 1);
}

void TestGroupList::groupTableRowsGrowWithTheirTallestCell() {
    settings("07.01.2019", "15.03.2019",
             QStringLiteral("Şehit Öğretmen Ayşe Yıldırım Mesleki ve Teknik Anadolu Lisesi"));
    const Group inkilap{
        "12. SINIF",   "T.C. İnkılap Tarihi ve Atatürkçülük", "Ayşe Nur Karaosmanoğlu", "1.GRUP", "PERŞEMBE",
        "11-12. DERS", "Fen Bilimleri Laboratuvarı 2"};
    addGroup(kFizik1);
    addGroup(inkilap);
    addGroup(kKimya);
    ExpectDialogs dialogs;
    F* w = openWindow();
    w->BtnTabloYazdir->click();
    RPR1KursOgretmenGrubu* report = w->groupTable();
    QVERIFY(report);
    const QStringList cells{"LBL1", "LBL2", "LBL3", "LBL4", "LBL5", "LBL6", "LBL7", "LBL8", "LBL9"};
    const ReportPage& p = report->pages()[0];
    // The position of the long row is looked up by its text, so the loop below doesn't depend on
    // where the sorting puts it. indexOf gives -1 when the text isn't there, hence the check that
    // follows.
    const int row =
        int(detailRows(*report, {"LBL3"}).indexOf(QStringList{"T.C. İnkılap Tarihi ve Atatürkçülük-1.GRUP"}));
    QVERIFY(row >= 0);
    // Each row's cells as high as its tallest one; the long row taller than designed, the next one
    // right below it.
    for (int r = 0; r < 3; ++r) {
        const double h = p.named("LBL1")[r]->rect.height();
        // 283 twips is the designed height of a row. The two short rows must keep it, so a report
        // that stretched every row alike would fail here.
        QCOMPARE(h > 283, r == row);
        for (const QString& c : cells) QCOMPARE(p.named(c)[r]->rect.height(), h);
        if (r < 2) QCOMPARE(p.named("LBL1")[r + 1]->rect.top(), p.named("LBL1")[r]->rect.bottom());
    }
    QCOMPARE(misfitText(*report), QString());
    keepPdf(*report, QStringLiteral("lists-course-group-table-long-names.pdf"), 1);
}

// The functions defined after this are still run, because moc takes the slots from the class
// declaration. The generated file has to be included here, since the class with Q_OBJECT stands in
// a source file and not in a header.
QTEST_MAIN(TestGroupList)
#include "tst_grouplist.moc"

void TestGroupList::printsTakeTheListsRowsWhateverTheTurkishCase_data() {
    QTest::addColumn<int>("report");  // 0 the pupil list, 1 the attendance sheet, 2 the signed sheet
    QTest::newRow("pupil list") << 0;
    QTest::newRow("attendance sheet") << 1;
    QTest::newRow("signed attendance sheet") << 2;
}

// A print of ticked groups reads only their enrolments and absences; it takes exactly the rows the
// list counts for them, where a lesson, group, teacher or class level is written in other letter case
// the Turkish way (i/İ, ı/I, ş/Ş, ç/Ç, ğ/Ğ, ö/Ö, ü/Ü), and leaves out those whose letters differ by
// the Turkish rule though not by the English one ("INGILIZCE" is not "İngilizce").
void TestGroupList::printsTakeTheListsRowsWhateverTheTurkishCase() {
    QFETCH(int, report);
    settings("07.01.2019", "15.03.2019",
             QStringLiteral("Şehit Öğretmen Ayşe Küçükçelebioğlu Mesleki ve Teknik "
                            "Anadolu Lisesi"));
    // The groups below name no day and so meet on Group's default, PAZARTESİ, the day opened here.
    // The first course date, 07.01.2019, is a Monday, so the absences recorded for it fall on a
    // lesson.
    openDay("PAZARTESİ");
    const Group ingilizce{"9. SINIF", "İngilizce", "Işıl Şahin Gökçeoğlu", "1.GRUP"};
    const Group turkDili{"10. SINIF", "TÜRK DİLİ VE EDEBİYATI", "ÇAĞRI ÖZGÜR DEMİRCİOĞLU", "1.GRUP"};
    const Group cografya{"11. SINIF", "Coğrafya", "Ümit Ağaoğlu Şenyürek", "2.GRUP"};
    for (const Group& g : {ingilizce, turkDili, cografya}) addGroup(g);
    // Gives the pupil the same spelling of the class level as the enrolment. Pupil 4 is thus "9.
    // sınıf" in both places and must still be found.
    const auto enrolAs = [](int no, const QString& sinif, const QString& ders, const QString& ogretmen,
                            const QString& grup) {
        enrol(pupilNo(no, sinif), {sinif, ders, ogretmen, grup});
    };
    // The tens of a pupil's number tell the group: 1 to 7 belong to the first, 11 to 13 to the
    // second, 21 and 22 to the third. Pupils 5, 6, 7 and 13 must be left out, which leaves 4, 2
    // and 2.
    enrolAs(1, "9. SINIF", "İngilizce", "Işıl Şahin Gökçeoğlu", "1.GRUP");
    enrolAs(2, "9. SINIF", "ingilizce", "IŞIL ŞAHİN GÖKÇEOĞLU", "1.grup");
    enrolAs(3, "9. SINIF", "İNGİLİZCE", "ışıl şahin gökçeoğlu", "1.GRUP");
    enrolAs(4, "9. sınıf", "İngilizce", "Işıl Şahin Gökçeoğlu", "1.GRUP");
    enrolAs(5, "9. SINIF", "INGILIZCE", "Işıl Şahin Gökçeoğlu", "1.GRUP");  // dotless: another lesson
    enrolAs(6, "9. SINIF", "ingılızce", "Işıl Şahin Gökçeoğlu", "1.GRUP");  // dotless: another lesson
    enrolAs(7, "9. SINIF", "İngilizce", "Isil Sahin Gokceoglu", "1.GRUP");  // another teacher
    enrolAs(11, "10. SINIF", "Türk Dili ve Edebiyatı", "Çağrı Özgür Demircioğlu", "1.GRUP");
    enrolAs(12, "10. SINIF", "türk dili ve edebiyatı", "çağrı özgür demircioğlu", "1.grup");
    enrolAs(13, "10. SINIF", "TURK DILI VE EDEBIYATI", "ÇAĞRI ÖZGÜR DEMİRCİOĞLU", "1.GRUP");  // another lesson
    enrolAs(21, "11. SINIF", "COĞRAFYA", "ümit ağaoğlu şenyürek", "2.grup");
    enrolAs(22, "11. SINIF", "coğrafya", "ÜMİT AĞAOĞLU ŞENYÜREK", "2.GRUP");
    // Absences on the first Monday: in the group's lesson and group name in other letters, and in another.
    absence(pupilNo(2), {"9. SINIF", "İNGİLİZCE", "Işıl Şahin Gökçeoğlu", "1.grup"}, "07.01.2019");
    // Dotless letters make this another lesson, so the absence must not be counted for pupil 3,
    // although he is in the group himself.
    absence(pupilNo(3), {"9. SINIF", "INGILIZCE", "Işıl Şahin Gökçeoğlu", "1.GRUP"}, "07.01.2019");
    // The teacher's name is cut short here, and the absence still counts: the teacher is no part
    // of what an absence is matched by.
    absence(pupilNo(12, "10. SINIF"), {"10. SINIF", "TÜRK DİLİ VE EDEBİYATI", "Çağrı", "1.GRUP"}, "07.01.2019");

    ExpectDialogs dialogs;
    F* w = openWindow();
    const Grid& list = *w->GridDersOgretmen;
    for (const Group& g : {ingilizce, turkDili, cografya}) tick(g);
    // What the window's own list takes: the count of each group.
    QStringList counts;
    // Read before printing and used again below, so the printed pages are measured against what
    // the list itself showed.
    for (const Group& g : {ingilizce, turkDili, cografya}) counts << list.text(groupRow(list, g), F::gSayi);
    QCOMPARE(counts, (QStringList{"4", "2", "2"}));

    // The signed sheet is the attendance choice with the box ticked, so reports 1 and 2 share
    // OptRapor[1] and differ only in CBoximzaliYoklama.
    w->OptRapor[report == 0 ? 0 : 1]->setChecked(true);
    w->CBoximzaliYoklama->setChecked(report == 2);
    w->BtnYazdir->click();
    // The three reports are of different classes, and the conditional expression needs one common
    // type, hence the casts to Report*.
    Report* printed = report == 0   ? static_cast<Report*>(w->pupilList())
                      : report == 1 ? static_cast<Report*>(w->plainSheet())
                                    : static_cast<Report*>(w->signedSheet());
    QVERIFY(printed);
    const QString name = report == 0 ? QStringLiteral("LBLograd") : QStringLiteral("lbl10");
    QStringList pages;
    for (const ReportRows& page : detailRowsByPage(*printed, {name})) {
        QStringList names;
        for (const QStringList& row : page) names << row.first();
        pages << names.join(u',');
    }
    QCOMPARE(pages, (QStringList{"Öğrenci 01,Öğrenci 02,Öğrenci 03,Öğrenci 04", "Öğrenci 11,Öğrenci 12",
                                 "Öğrenci 21,Öğrenci 22"}));
    // Names are joined by commas, so a page has one more name than commas: three commas in the
    // first page's text mean 4 pupils, as the list counted.
    for (int i = 0; i < 3; ++i) QCOMPARE(QString::number(pages[i].count(u',') + 1), counts[i]);
    // The absences the print takes: pupil 2's in the group's letters, not pupil 3's in another lesson.
    const Grid& p = *w->GridOgrenci;
    // Only pupils with at least one absence are gathered, as name and count, so anyone counted by
    // mistake would show up as an extra entry.
    QStringList absent;
    for (int r = 1; r < p.rows(); ++r)
        if (p.text(r, F::oDevamsizlik) != u"0") absent << p.text(r, F::oAd) + ":" + p.text(r, F::oDevamsizlik);
    QCOMPARE(absent, (QStringList{"Öğrenci 02:1", "Öğrenci 12:1"}));
    // Both attendance sheets mark the absence with a D in lbl12. Pupil 2 alone has it, and pupil
    // 3's cell stays empty because his record is for another lesson.
    if (report != 0)
        QCOMPARE(detailRowsByPage(*printed, {"lbl10", "lbl12"})[0],
                 (ReportRows{{"Öğrenci 01", ""}, {"Öğrenci 02", "D"}, {"Öğrenci 03", ""}, {"Öğrenci 04", ""}}));
    QCOMPARE(misfitText(*printed), QString());
}
