/*
 * Exercises the class/branch course list from the store queries through the window to the printed
 * pages. The tests write pupils, enrolments and entry times first, because opening the window
 * already lists the pairs and loads the first pair's courses. Store tests call the query functions
 * directly; window tests click in the pair list and compare the course grid; report tests hand the
 * open window to the report, which takes the ticked pairs and the chosen mode from it. Option1
 * stands for one list over all ticked pairs, Option2 for pair by pair, and the two differ in
 * numbering, paging and the note on a course without a slot. The store and the window are shared
 * through the fixture's fields and torn down after each test.
 */
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "AnaFrm.h"
#include "FrmR3OgrenciDersListesi.h"
#include "ListsFixture.h"
#include "PupilCourseStore.h"
#include "RPR3OgrenciDersListesi2.h"
#include "ReportFiles.h"
#include "ReportRows.h"
#include "grid/Grid.h"
#include "widgets/CaptionedFrame.h"
#include "widgets/Twips.h"

using namespace ListsFixture;
using F = FrmR3OgrenciDersListesi;

namespace {

// Ali is added before Ayşe but has the higher number, and "12" sorts before "7" as text. A list
// that shows 7 before 12 has therefore sorted by numeric value, not by text or by order of entry.
const Pupil kAli{"9. SINIF", "A Şubesi", "12", "Ali Işık"};
const Pupil kAyse{"9. SINIF", "A Şubesi", "7", "Ayşe Kaya"};
const Pupil kCan{"9. SINIF", "B Şubesi", "3", "Can Öz"};
const Pupil kEce{"10. SINIF", "A Şubesi", "5", "Ece Su"};

// The entry time depends on both day and block, so the groups differ in both: with times 15:00 and
// 15:10 stored for "9-10. DERS", the Tuesday group kKimya must show 15:10.
const Group kFizik{"9. SINIF", "FİZİK", "Zeki Ay", "1.GRUP", "PAZARTESİ", "1-2. DERS", "Z-1"};
const Group kKimya{"9. SINIF", "KİMYA", "Ece Kaya", "1.GRUP", "SALI", "9-10. DERS", "Z-2"};
const Group kTarih{"9. SINIF", "TARİH", "Can Er", "2.GRUP", "PAZARTESİ", "11-12. DERS", "Z-3"};

// The report's labels in the order of the course grid's ten columns, so an expected report row
// reads like a grid row.
const QStringList kCourseLabels{"LBLsira", "LBLsinif", "LBLogrno",    "LBLadsoyad", "LBLgun",
                                "LBLsaat", "LBLders",  "LBLogretmen", "LBLderslik", "LBLaciklama"};

// The course grid's rows, each the ten texts joined with "|".
QStringList courseRows(const Grid& g) {
    QStringList rows;
    // Row 0 is the heading, so the data starts at row 1 and a grid with rows() == 1 holds nothing.
    // An empty grid gives an empty list here.
    for (int r = 1; r < g.rows(); ++r) rows << g.rowTexts(r).join(u'|');
    return rows;
}

// Like courseRows for the pair list, but from three chosen columns: the tick column stays out, so
// the result does not change with the ticks. A row reads "1|10. SINIF|A Şubesi".
QStringList pairRows(const Grid& g) {
    QStringList rows;
    for (int r = 1; r < g.rows(); ++r)
        rows << QStringList{g.text(r, F::sSira), g.text(r, F::sSinif), g.text(r, F::sSube)}.join(u'|');
    return rows;
}

// Looks a pair up by its exact texts, because a pair's row depends on the other pairs in the list
// and on the current sorting. Gives -1 when the pair is not listed.
int pairRow(const Grid& g, const QString& sinif, const QString& sube) {
    for (int r = 1; r < g.rows(); ++r)
        if (g.text(r, F::sSinif) == sinif && g.text(r, F::sSube) == sube) return r;
    return -1;
}

}  // namespace

class TestPupilCourses : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup around each test function, and around each data row of
    // entryTimes, so no test sees another's pupils or time rows.
    void init() { store_ = std::make_unique<TempStore>(); }
    // Runs after a failed test too, where QCOMPARE has returned early; that is why the window is
    // deleted here and not at the end of the tests. The window goes before the store it reads
    // from.
    void cleanup() {
        if (window_) {
            window_->close();
            delete window_;
            // Cleared so that the next test, which may open no window, does not delete this one
            // again.
            window_ = nullptr;
        }
        store_.reset();
    }

    // The store work.
    void pairsAreDistinctByExactText();
    void entryTimes_data();
    void entryTimes();
    void coursesOfSeveralPairsReadOnce();

    // The window.
    void opensOnTheFirstPair();
    void courseWithoutASlot();
    void clicks();
    void headingSortRefillsTheCurrentPair();
    void oneListAcrossClasses();
    void emptySchool();

    // The report.
    void reportPairByPair();
    void reportOneList();
    void reportUntickedPairsNeverPrint();
    void reportReadsTheStoreAtEveryRun();
    void reportHeaderAndFooterOnEveryPage();
    void printButton();
    void insideTheMainWindow_shownWindow();

private:
    // Opens the window on whatever the store holds at this moment, so a test fills the store
    // first. The fixture keeps ownership; callers must not delete the result.
    F* openWindow() {
        window_ = new F;
        // Without this attribute close() leaves the object alive, and the delete in cleanup stays
        // the one place that destroys it.
        window_->setAttribute(Qt::WA_DeleteOnClose, false);
        window_->open();
        return window_;
    }
    // Calls the click handler on the tick column of the pair's row. A click on a ticked box clears
    // it again, so call this once per pair. The click also makes the row current and, in one-list
    // mode, refills the course grid.
    void tick(const QString& sinif, const QString& sube) {
        window_->GridSinifSube_Click(pairRow(*window_->GridSinifSube, sinif, sube), F::sSec);
    }
    // Pupils of three pairs: A (Ali, Ayşe: 3 courses), B (Can: none), 10/A (Ece: 2 courses).
    void threePairs() {
        // Five enrolments in all: two for Ali, one for Ayşe, two for Ece. Can stays without a
        // course so that his pair is listed but yields no rows. Ece, a tenth-class pupil, joins a
        // group of "9. SINIF", which shows that the lists print the pupil's class level and not
        // the group's.
        for (const Pupil& p : {kAli, kAyse, kCan, kEce}) pupil(p);
        enrol(kAli, kFizik);
        enrol(kAli, kKimya);
        enrol(kAyse, kFizik);
        enrol(kEce, kTarih);
        enrolUnplaced(kEce, "10. SINIF", "BİYOLOJİ", "Işıl Ak");
    }

    std::unique_ptr<TempStore> store_;
    // Set by openWindow alone; null in the store tests and in the main window test, where cleanup
    // then has no window to close.
    F* window_ = nullptr;
};

// Seven pupils make five pairs. Ali and Ayşe share one; the spelling "9. sınıf" stays apart from
// "9. SINIF"; a NULL class level and an empty one fall together as "". The comparison also fixes
// the order, which is that of first entry.
void TestPupilCourses::pairsAreDistinctByExactText() {
    for (const Pupil& p :
         {kAli, kAyse, kCan, Pupil{"9. sınıf", "A Şubesi", "1", "x"}, Pupil{QVariant(), "A Şubesi", "2", "y"},
          Pupil{"", "A Şubesi", "3", "z"}, Pupil{"9. SINIF", QVariant(), "4", "w"}})
        pupil(p);
    using PupilCourseStore::ClassBranch;
    QCOMPARE(PupilCourseStore::SinifSubeAl(db()), (QList<ClassBranch>{{"9. SINIF", "A Şubesi"},
                                                                      {"9. SINIF", "B Şubesi"},
                                                                      {"9. sınıf", "A Şubesi"},
                                                                      {"", "A Şubesi"},
                                                                      {"9. SINIF", ""}}));
}

// Three kinds of result are told apart: "(08:30)" when a time is found, "()" when the block has
// its "Giriş" row but no time for that day, and an empty text when no such row or no such day is
// found. The block may differ in letter case; the state and the day may not.
void TestPupilCourses::entryTimes_data() {
    QTest::addColumn<QString>("gun");
    QTest::addColumn<QString>("saat");
    QTest::addColumn<QString>("expected");
    QTest::newRow("entry time") << "PAZARTESİ"
                                << "1-2. DERS"
                                << "(08:30)";
    QTest::newRow("other day") << "SALI"
                               << "1-2. DERS"
                               << "(08:35)";
    QTest::newRow("no time on the day") << "SALI"
                                        << "3-4. DERS"
                                        << "()";
    QTest::newRow("NULL time") << "PAZARTESİ"
                               << "3-4. DERS"
                               << "()";
    QTest::newRow("no Giriş row") << "PAZARTESİ"
                                  << "5-6. DERS"
                                  << "";
    QTest::newRow("state compared exactly") << "PAZARTESİ"
                                            << "7-8. DERS"
                                            << "";
    QTest::newRow("last Giriş row wins") << "PAZARTESİ"
                                         << "9-10. DERS"
                                         << "(14:00)";
    QTest::newRow("block the store's way") << "PAZARTESİ"
                                           << "1-2. ders"
                                           << "(08:30)";
    QTest::newRow("unknown block") << "PAZARTESİ"
                                   << "13-14. DERS"
                                   << "";
    QTest::newRow("no slot") << ""
                             << ""
                             << "";
    QTest::newRow("day in lower case") << "pazartesi"
                                       << "1-2. DERS"
                                       << "";
    QTest::newRow("day with a blank") << "PAZARTESİ "
                                      << "1-2. DERS"
                                      << "";
    QTest::newRow("a column that is no day") << "durum"
                                             << "1-2. DERS"
                                             << "";
}

// Runs once per data row, each time on a fresh store with the same time rows. The last two
// arguments of timeRow are the times for "PAZARTESİ" and "SALI", so "1-2. DERS" gives 08:30 on the
// one and 08:35 on the other.
void TestPupilCourses::entryTimes() {
    QFETCH(QString, gun);
    QFETCH(QString, saat);
    QFETCH(QString, expected);
    timeRow("1-2. DERS", "Giriş", "08:30", "08:35");
    timeRow("1-2. DERS", "Çıkış", "10:00", "10:05");
    // A stored NULL and a stored empty text must look the same to the reader: both give "()".
    timeRow("3-4. DERS", "Giriş", QVariant(), "");
    timeRow("5-6. DERS", "Çıkış", "11:00");
    timeRow("7-8. DERS", "giriş", "12:00");
    timeRow("9-10. DERS", "Giriş", "13:00");
    // A second "Giriş" row for the same block: the later one replaces 13:00 with 14:00.
    timeRow("9-10. DERS", "Giriş", "14:00");
    // A row without a block must not disturb the lookups of the others, nor give the course
    // without a slot a time.
    timeRow(QVariant(), "Giriş", "15:00");
    const PupilCourseStore::TimeChart chart(db());
    QCOMPARE(chart.GirisSaatiAl(gun, saat), expected);
}

// Enrolments are matched to a pair without regard to letter case, unlike the pair list itself,
// which keeps spellings apart. So the pupil of "9. sınıf"/"a şubesi" turns up under "9. SINIF"/"A
// Şubesi". Within a pair the courses come in the order they were entered; sorting by number is
// left to the window.
void TestPupilCourses::coursesOfSeveralPairsReadOnce() {
    threePairs();
    enrol(Pupil{QVariant(), "A Şubesi", "9", "Nul"}, kFizik);
    enrol(Pupil{"9. sınıf", "a şubesi", "8", "Küçük"}, kFizik);
    using PupilCourseStore::ClassBranch;
    const QList<ClassBranch> pairs{
        {"9. SINIF", "A Şubesi"}, {"9. SINIF", "B Şubesi"}, {"10. SINIF", "A Şubesi"}, {"", "A Şubesi"}};
    const auto names = [](const QList<PupilCourseStore::Course>& list) {
        QStringList n;
        for (const auto& c : list) n << c.ad + u'/' + c.ders;
        return n;
    };
    // Several pairs in one read give what a read per pair gives.
    const QList<QList<PupilCourseStore::Course>> all = PupilCourseStore::coursesOf(db(), pairs);
    // Compares the result by position: entry i of the joint read must belong to pairs[i], also
    // where a pair has no courses and its entry is an empty list.
    for (int i = 0; i < pairs.size(); ++i)
        QCOMPARE(names(all[i]), names(PupilCourseStore::coursesOf(db(), {pairs[i]})[0]));
    // Ali (12) stands before Ayşe (7) and Küçük (8) because he was enrolled first.
    QCOMPARE(names(all[0]), (QStringList{"Ali Işık/FİZİK", "Ali Işık/KİMYA", "Ayşe Kaya/FİZİK", "Küçük/FİZİK"}));
    QVERIFY(all[1].isEmpty());
    QCOMPARE(names(all[2]), (QStringList{"Ece Su/TARİH", "Ece Su/BİYOLOJİ"}));
    QVERIFY(all[3].isEmpty());  // a NULL class level matches no pair
}

// Follows the window from its opening to a first click. On opening, one-list mode is already
// chosen although nothing is ticked, and the grid still shows the first pair's courses with the
// pair-by-pair note. The count label has no number until a click has been handled, then reads
// "Seçilen: 0".
void TestPupilCourses::opensOnTheFirstPair() {
    threePairs();
    timeRow("1-2. DERS", "Giriş", "08:30");
    timeRow("9-10. DERS", "Giriş", "15:00", "15:10");
    ExpectDialogs dialogs;
    F* w = openWindow();
    QCOMPARE(w->windowTitle(), QStringLiteral("ÖĞRENCİ DERS LİSTESİ"));
    QVERIFY(w->Option1->isChecked());
    QVERIFY(!w->BtnYazdir->isEnabled());
    QCOMPARE(w->LBLsecilen->text(), QStringLiteral("Seçilen:"));
    // Generic order: "10. SINIF" before "9. SINIF".
    QCOMPARE(pairRows(*w->GridSinifSube),
             (QStringList{"1|10. SINIF|A Şubesi", "2|9. SINIF|A Şubesi", "3|9. SINIF|B Şubesi"}));
    QCOMPARE(w->GridSinifSube->row(), 1);
    QCOMPARE(w->RPRsinif, QStringLiteral("10. SINIF"));
    QCOMPARE(w->RPRSube, QStringLiteral("A Şubesi"));
    // The first pair's courses: the one without a slot (block 0) before the 11-12 block.
    QCOMPARE(courseRows(*w->GridOgrenci),
             (QStringList{"1|10. SINIF\r\nA Şubesi|5|Ece Su||\r\n|BİYOLOJİ-|Işıl Ak||(*)Kurs çakıştı vaya açılamadı.",
                          "2|10. SINIF\r\nA Şubesi|5|Ece Su|PAZARTESİ|11-12. DERS\r\n|TARİH-2.GRUP|Can Er|Z-3|"}));
    // By number, by name descending, by block ("Sınıf sınıf": a click lists the row's pair).
    w->Option2->setChecked(true);
    // Row 2 is 9/A in the generic order. The option has to be set before the click, since the
    // click is what reads it; in one-list mode the grid would show the ticked pairs, and there are
    // none.
    clickCell(w->GridSinifSube, 2, F::sSinif);
    QCOMPARE(courseRows(*w->GridOgrenci),
             (QStringList{"1|9. SINIF\r\nA Şubesi|7|Ayşe Kaya|PAZARTESİ|1-2. DERS\r\n(08:30)|FİZİK-1.GRUP|Zeki Ay|Z-1|",
                          "2|9. SINIF\r\nA Şubesi|12|Ali Işık|PAZARTESİ|1-2. DERS\r\n(08:30)|FİZİK-1.GRUP|Zeki Ay|Z-1|",
                          "3|9. SINIF\r\nA Şubesi|12|Ali Işık|SALI|9-10. DERS\r\n(15:10)|KİMYA-1.GRUP|Ece Kaya|Z-2|"}));
    QCOMPARE(w->LBLsecilen->text(), QStringLiteral("Seçilen: 0"));
}

// The note on a course without a slot depends on the mode in force when the grid was last filled,
// not on the option shown now. The same course of Ece's is read three times here: after opening,
// after a tick in one-list mode, and after a click in pair mode.
void TestPupilCourses::courseWithoutASlot() {
    threePairs();
    ExpectDialogs dialogs;
    F* w = openWindow();
    const QString pairLine =
        QStringLiteral("1|10. SINIF\r\nA Şubesi|5|Ece Su||\r\n|BİYOLOJİ-|Işıl Ak||(*)Kurs çakıştı vaya açılamadı.");
    QCOMPARE(courseRows(*w->GridOgrenci).first(), pairLine);
    tick("10. SINIF", "A Şubesi");  // "Tek Liste": the one-list note
    QCOMPARE(courseRows(*w->GridOgrenci).first(),
             QStringLiteral("1|10. SINIF\r\nA Şubesi|5|Ece Su||\r\n|BİYOLOJİ-|Işıl Ak||(*)Kursa yerleşemedi."));
    w->Option2->setChecked(true);  // the option alone changes nothing ...
    QCOMPARE(courseRows(*w->GridOgrenci).first().endsWith(F::oneListNote()), true);
    clickCell(w->GridSinifSube, 1, F::sSube);  // ... until the next click
    QCOMPARE(courseRows(*w->GridOgrenci).first(), pairLine);
}

// Walks the pair list through its kinds of click: outside the cells, the heading box, a row's box
// and a row's other cell. The checks follow the count label, the print button, which needs at
// least one tick, and the course grid together, because one click changes all three.
void TestPupilCourses::clicks() {
    threePairs();
    ExpectDialogs dialogs;
    F* w = openWindow();
    Grid& s = *w->GridSinifSube;
    const QStringList before = courseRows(*w->GridOgrenci);
    w->GridSinifSube_Click(-1, -1);  // outside the cells: nothing
    QCOMPARE(w->LBLsecilen->text(), QStringLiteral("Seçilen:"));
    clickCell(&s, 0, F::sSec);  // the heading box ticks every pair
    QCOMPARE(w->LBLsecilen->text(), QStringLiteral("Seçilen: 3"));
    QVERIFY(w->BtnYazdir->isEnabled());
    QCOMPARE(w->GridOgrenci->rows() - 1, 5);  // "Tek Liste": every ticked pair's courses
    // Clears row 2, which is 9/A with three of the five courses. Left ticked are 10/A with two and
    // 9/B with none, hence two rows in the grid.
    clickCell(&s, 2, F::sSec);
    QCOMPARE(w->LBLsecilen->text(), QStringLiteral("Seçilen: 2"));
    QCOMPARE(s.row(), 2);
    QCOMPARE(w->GridOgrenci->rows() - 1, 2);
    // The heading box shows ticked: a click clears every tick, whatever the rows held.
    clickCell(&s, 0, F::sSec);
    QCOMPARE(w->LBLsecilen->text(), QStringLiteral("Seçilen: 0"));
    QVERIFY(!w->BtnYazdir->isEnabled());
    QCOMPARE(s.checkedCount(F::sSec), 0);
    // Nothing ticked in one-list mode leaves the course grid with its heading row alone.
    QCOMPARE(w->GridOgrenci->rows(), 1);
    // In "Sınıf sınıf" a click on a row's other cell makes it current and lists its pair.
    w->Option2->setChecked(true);
    clickCell(&s, 1, F::sSinif);
    QCOMPARE(courseRows(*w->GridOgrenci), before);
}

// Sorting moves the pairs under the current row, so the course grid has to be refilled or it would
// show the courses of a pair that now stands elsewhere. RPRsinif and RPRSube must name the new
// pair as well.
void TestPupilCourses::headingSortRefillsTheCurrentPair() {
    threePairs();
    ExpectDialogs dialogs;
    F* w = openWindow();
    Grid& s = *w->GridSinifSube;
    w->Option2->setChecked(true);
    // Both sorts keep the earlier order among equal keys. By branch descending, 9/B comes first
    // and the two "A Şubesi" rows stay 10 before 9; by class level afterwards, 9/B stays ahead of
    // 9/A.
    s.sort(F::sSube, Grid::Sort::GenericDescending);
    QCOMPARE(pairRows(s), (QStringList{"3|9. SINIF|B Şubesi", "1|10. SINIF|A Şubesi", "2|9. SINIF|A Şubesi"}));
    s.setRow(1);
    clickCell(&s, 0, F::sSinif);  // by class level: "SIRA" keeps its numbers
    QCOMPARE(pairRows(s), (QStringList{"1|10. SINIF|A Şubesi", "3|9. SINIF|B Şubesi", "2|9. SINIF|A Şubesi"}));
    // The course grid holds the pair that now stands in the current row.
    QVERIFY(s.row() >= 1);
    QCOMPARE(w->RPRsinif, s.text(s.row(), F::sSinif));
    QCOMPARE(w->RPRSube, s.text(s.row(), F::sSube));
    const QString pairText = s.text(s.row(), F::sSinif) + QStringLiteral("\r\n") + s.text(s.row(), F::sSube);
    for (int r = 1; r < w->GridOgrenci->rows(); ++r) QCOMPARE(w->GridOgrenci->text(r, F::cSinif), pairText);
}

// Two pairs of one class level are entered and ticked with B before A, so neither the order of
// entry nor that of the ticks can produce the expected A before B by accident. The pairs from
// threePairs stay unticked and must not appear.
void TestPupilCourses::oneListAcrossClasses() {
    threePairs();
    for (const Pupil& p : {Pupil{"5. SINIF", "B Şubesi", "1", "Bora"}, Pupil{"5. SINIF", "A Şubesi", "2", "Arda"}})
        pupil(p);
    enrol(Pupil{"5. SINIF", "B Şubesi", "1", "Bora"}, kFizik);
    enrol(Pupil{"5. SINIF", "A Şubesi", "2", "Arda"}, kKimya);
    enrol(Pupil{"5. SINIF", "A Şubesi", "2", "Arda"}, kFizik);
    ExpectDialogs dialogs;
    F* w = openWindow();
    tick("5. SINIF", "B Şubesi");
    tick("5. SINIF", "A Şubesi");
    QStringList lines;
    // Keeps the first four fields: running number, pair, pupil number and name. Arda's two courses
    // therefore differ here in the running number alone.
    for (const QString& row : courseRows(*w->GridOgrenci)) lines << row.section(u'|', 0, 3);
    // All of A before B, numbered across both.
    QCOMPARE(lines, (QStringList{"1|5. SINIF\r\nA Şubesi|2|Arda", "2|5. SINIF\r\nA Şubesi|2|Arda",
                                 "3|5. SINIF\r\nB Şubesi|1|Bora"}));
    // The current row is the pair clicked last, whatever place its courses take in the list.
    QCOMPARE(w->GridSinifSube->row(), pairRow(*w->GridSinifSube, "5. SINIF", "A Şubesi"));
}

// With no pupils the heading box has nothing to tick: clicking it must neither count a tick nor
// enable printing.
void TestPupilCourses::emptySchool() {
    ExpectDialogs dialogs;
    F* w = openWindow();
    QCOMPARE(w->GridSinifSube->rows(), 1);
    QCOMPARE(w->GridOgrenci->rows(), 1);
    clickCell(w->GridSinifSube, 0, F::sSec);
    QVERIFY(!w->BtnYazdir->isEnabled());
    QCOMPARE(w->GridSinifSube->checkedCount(F::sSec), 0);
}

// The ticks are set in another order than the list's, but the pages follow the list: 10/A, then
// 9/A. Numbering starts at 1 again for each pair.
void TestPupilCourses::reportPairByPair() {
    threePairs();
    // This pair stands between 10/A and 9/A and is not ticked, so the print has to step over a row
    // in the middle of the list.
    pupil(Pupil{"11. SINIF", "A Şubesi", "1", "Ufuk"});
    ExpectDialogs dialogs;
    F* w = openWindow();
    tick("9. SINIF", "A Şubesi");
    tick("9. SINIF", "B Şubesi");
    tick("10. SINIF", "A Şubesi");
    w->Option2->setChecked(true);
    RPR3OgrenciDersListesi2 report(w);
    QVERIFY(report.run());
    // 10/A (2 courses) then 9/A (3); 9/B has none and gets no page; no page after the last pair.
    const QList<ReportRows> pages = detailRowsByPage(report, {"LBLsira", "LBLogrno", "LBLders", "LBLaciklama"});
    QCOMPARE(pages,
             (QList<ReportRows>{
                 {{"1", "5", "BİYOLOJİ-", "(*)Kurs çakıştı vaya açılamadı."}, {"2", "5", "TARİH-2.GRUP", ""}},
                 {{"1", "7", "FİZİK-1.GRUP", ""}, {"2", "12", "FİZİK-1.GRUP", ""}, {"3", "12", "KİMYA-1.GRUP", ""}}}));
    // The report leaves the list on the last pair it looked at and the grid with the last pair loaded.
    QCOMPARE(w->GridSinifSube->row(), pairRow(*w->GridSinifSube, "9. SINIF", "B Şubesi"));
    QCOMPARE(w->RPRSube, QStringLiteral("B Şubesi"));
    QCOMPARE(w->GridOgrenci->rows(), 1);

    // The directory and the PDF in it are removed when the test returns, so the file is handed to
    // keepArtifact before that.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("ogrenci-ders-listesi.pdf"));
    report.exportPdf(pdf);
    QCOMPARE(pdfPageCount(pdf), 2);
    keepArtifact(pdf, QStringLiteral("lists-pupil-course-list-by-pair.pdf"));
}

// One report object is run three times with different ticks and options, so each run must take its
// choices from the window afresh and drop the rows of the run before.
void TestPupilCourses::reportOneList() {
    threePairs();
    ExpectDialogs dialogs;
    F* w = openWindow();
    tick("9. SINIF", "A Şubesi");
    tick("9. SINIF", "B Şubesi");
    tick("10. SINIF", "A Şubesi");
    RPR3OgrenciDersListesi2 report(w);
    QVERIFY(report.run());
    QCOMPARE(report.pageCount(), 1);
    // No entry times are stored here, so the block text ends in "\r\n" with nothing after it. The
    // running number goes on from 10/A to 9/A, where pair by pair would start again at 1.
    QCOMPARE(detailRows(report, kCourseLabels),
             (ReportRows{{"1", "10. SINIF\r\nA Şubesi", "5", "Ece Su", "", "\r\n", "BİYOLOJİ-", "Işıl Ak", "",
                          "(*)Kursa yerleşemedi."},
                         {"2", "10. SINIF\r\nA Şubesi", "5", "Ece Su", "PAZARTESİ", "11-12. DERS\r\n", "TARİH-2.GRUP",
                          "Can Er", "Z-3", ""},
                         {"3", "9. SINIF\r\nA Şubesi", "7", "Ayşe Kaya", "PAZARTESİ", "1-2. DERS\r\n", "FİZİK-1.GRUP",
                          "Zeki Ay", "Z-1", ""},
                         {"4", "9. SINIF\r\nA Şubesi", "12", "Ali Işık", "PAZARTESİ", "1-2. DERS\r\n", "FİZİK-1.GRUP",
                          "Zeki Ay", "Z-1", ""},
                         {"5", "9. SINIF\r\nA Şubesi", "12", "Ali Işık", "SALI", "9-10. DERS\r\n", "KİMYA-1.GRUP",
                          "Ece Kaya", "Z-2", ""}}));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("ogrenci-ders-listesi.pdf"));
    report.exportPdf(pdf);
    keepArtifact(pdf, QStringLiteral("lists-pupil-course-list-one-list.pdf"));

    // No ticked pair has a course: no rows.
    clickCell(w->GridSinifSube, 0, F::sSec);
    // The heading click before this one ticks every pair and this one clears them all, whatever
    // single ticks were set; then 9/B alone is ticked, the pair without courses.
    clickCell(w->GridSinifSube, 0, F::sSec);
    tick("9. SINIF", "B Şubesi");
    QVERIFY(report.run());
    QCOMPARE(detailRows(report, kCourseLabels), ReportRows{});
    w->Option2->setChecked(true);
    QVERIFY(report.run());
    // A print without rows still has one page, in contrast to an empty pair among others, which
    // adds none.
    QCOMPARE(report.pageCount(), 1);
    QCOMPARE(detailRows(report, kCourseLabels), ReportRows{});
}

// The current row and the ticks are separate things: the current pair may be unticked, and then it
// must stay out of the print in both modes. Ayşe's one course and Ali's two give the numbers 7,
// 12, 12.
void TestPupilCourses::reportUntickedPairsNeverPrint() {
    threePairs();
    ExpectDialogs dialogs;
    F* w = openWindow();
    tick("9. SINIF", "A Şubesi");
    // The current row is the unticked 10/A pair.
    w->GridSinifSube_Click(pairRow(*w->GridSinifSube, "10. SINIF", "A Şubesi"), F::sSinif);
    for (bool byPair : {false, true}) {
        // Both buttons are set because unchecking one radio button does not choose the other.
        w->Option2->setChecked(byPair);
        w->Option1->setChecked(!byPair);
        RPR3OgrenciDersListesi2 report(w);
        QVERIFY(report.run());
        QCOMPARE(detailRows(report, {"LBLogrno"}), (ReportRows{{"7"}, {"12"}, {"12"}}));
    }
}

// A print pair by pair reads the ticked pairs once at its start: a later print, in either mode, and
// a click in the list read the store again.
void TestPupilCourses::reportReadsTheStoreAtEveryRun() {
    threePairs();
    ExpectDialogs dialogs;
    F* w = openWindow();
    tick("9. SINIF", "A Şubesi");
    w->Option2->setChecked(true);
    RPR3OgrenciDersListesi2 report(w);
    QVERIFY(report.run());
    QCOMPARE(detailRows(report, {"LBLogrno", "LBLders"}),
             (ReportRows{{"7", "FİZİK-1.GRUP"}, {"12", "FİZİK-1.GRUP"}, {"12", "KİMYA-1.GRUP"}}));
    // The same report object is still in use, so a row kept from the first run would show up as
    // Ayşe's missing second course.
    enrol(kAyse, kTarih);
    for (bool byPair : {true, false}) {
        w->Option2->setChecked(byPair);
        w->Option1->setChecked(!byPair);
        QVERIFY(report.run());
        QCOMPARE(
            detailRows(report, {"LBLogrno", "LBLders"}),
            (ReportRows{{"7", "FİZİK-1.GRUP"}, {"7", "TARİH-2.GRUP"}, {"12", "FİZİK-1.GRUP"}, {"12", "KİMYA-1.GRUP"}}));
    }
    w->Option2->setChecked(true);
    QVERIFY(report.run());
    // Deletes Ayşe's two enrolments straight in the store, behind the window's back. The click
    // then has to show the heading and Ali's two courses, three rows, and not what the print just
    // before had read.
    db().exec(QStringLiteral(R"(DELETE FROM "ögrencidersleri" WHERE "ögrno" = '7')"));
    w->GridSinifSube_Click(pairRow(*w->GridSinifSube, "9. SINIF", "A Şubesi"), F::sSinif);
    QCOMPARE(w->GridOgrenci->rows(), 3);
}

// Sixty pupils with two courses each and Can with one make 121 rows, enough for at least three
// pages, so that a page in the middle is checked too and not just the first and last.
void TestPupilCourses::reportHeaderAndFooterOnEveryPage() {
    settings("07.01.2019", "15.03.2019");
    for (int i = 1; i <= 60; ++i) {
        const Pupil p{"9. SINIF", "A Şubesi", QString::number(i), QStringLiteral("Öğrenci %1").arg(i)};
        pupil(p);
        enrol(p, kFizik);
        enrol(p, kKimya);
    }
    pupil(kCan);
    enrol(kCan, kTarih);
    ExpectDialogs dialogs;
    F* w = openWindow();
    tick("9. SINIF", "A Şubesi");
    tick("9. SINIF", "B Şubesi");
    RPR3OgrenciDersListesi2 report(w);
    for (bool byPair : {false, true}) {
        w->Option2->setChecked(byPair);
        w->Option1->setChecked(!byPair);
        QVERIFY(report.run());
        QVERIFY(report.pageCount() >= 3);
        const QList<ReportRows> pages = detailRowsByPage(report, {"LBLsira"});
        int rows = 0;
        for (const ReportRows& p : pages) rows += p.size();
        QCOMPARE(rows, 121);
        // The last row printed is Can's course: number 121 when counted through, number 1 when his
        // pair is counted on its own.
        QCOMPARE(pages.last().last(), QStringList{byPair ? "1" : "121"});
        for (const ReportPage& p : report.pages()) {
            QVERIFY(p.hasText(QStringLiteral("KURS ÖĞRENCİ DERS LİSTESİ")));
            QCOMPARE(p.text(QStringLiteral("LBLokul"))->text, QStringLiteral("Atatürk Lisesi"));
            QCOMPARE(p.text(QStringLiteral("LBLogretimyili"))->text, QStringLiteral("2018-2019"));
            QVERIFY(p.hasText(QStringLiteral("AD SOYAD")));
            QVERIFY(
                p.hasText(QStringLiteral("(*) Kurs, öğrencinin diğer dersi ile çakışmıştır veya Öğrenci sayısı "
                                         "yeterli olmadığından açılamamıştır.")));
            QCOMPARE(p.text(QStringLiteral("LBLtarih"))->text, Text::formatDate(QDate::currentDate()));
        }
        if (byPair) QCOMPARE(pages.last().size(), 1);  // 9/B alone on its page
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("ogrenci-ders-listesi.pdf"));
    // Exports the last run of the loop, the print pair by pair.
    report.exportPdf(pdf);
    QCOMPARE(pdfPageCount(pdf), report.pageCount());
    keepArtifact(pdf, QStringLiteral("lists-pupil-course-list-pages.pdf"));
}

// The button builds the report and opens its preview. Closing the preview from its toolbar also
// disposes of the report, but by a deferred delete, so the pending deletes have to be run before
// report() can be expected to be null.
void TestPupilCourses::printButton() {
    threePairs();
    ExpectDialogs dialogs;
    F* w = openWindow();
    tick("9. SINIF", "A Şubesi");
    w->BtnYazdir->click();
    QVERIFY(w->report());
    QCOMPARE(w->report()->caption(), QStringLiteral("BASKI ÖNİZLEME"));
    QCOMPARE(w->report()->pageCount(), 1);
    QVERIFY(w->report()->preview());
    w->report()->toolbarClick(QStringLiteral("KAPAT"));
    flushDeletes();
    QVERIFY(!w->report());
}

// Here the main window makes and opens the window through its registered number, so window_ stays
// null. The QPointer turns null when the window is destroyed, which is how the last check sees
// that closing really deleted it.
void TestPupilCourses::insideTheMainWindow_shownWindow() {
    threePairs();
    ExpectDialogs dialogs;
    AnaFrm::registerWindow(25, [] { return new F; });
    AnaFrm main;
    main.resize(1400, 900);
    main.show();
    main.BtnMenu_Click(25);
    QPointer<F> w = qobject_cast<F*>(main.openWindow(25));
    QVERIFY(w && w->subWindow());
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // The window takes the main window's height; the pair list stretches with it.
    QVERIFY(qAbs(w->heightTwips() - ChildWindow::standardHeightTwips()) < 15);
    QVERIFY(qAbs(::heightTwips(w->GridSinifSube) - (::heightTwips(w->FrameXP1) - topTwips(w->GridSinifSube) - 200)) <
            15);
    QVERIFY(!w->FrameXP2->isVisible());
    clickCell(w->GridSinifSube, 2, F::sSec);
    // Polls until the button is enabled, as the click may be handled a little later in the event
    // loop.
    QTRY_VERIFY(w->BtnYazdir->isEnabled());
    keepScreenshot(&main, QStringLiteral("lists-pupil-course-list-window.png"));
    w->BtnYazdir->click();
    QVERIFY(w->report() && w->report()->preview());
    keepScreenshot(&main, QStringLiteral("lists-pupil-course-list-preview.png"));
    // Closes the window while its preview is still open, so the deletion must cope with a live
    // report.
    w->closeWindow();
    flushDeletes();
    QVERIFY(!w);
}

QTEST_MAIN(TestPupilCourses)
#include "tst_pupilcourses.moc"
