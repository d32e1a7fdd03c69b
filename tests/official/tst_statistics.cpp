/*
 * Checks the course statistics at three levels: the lists StatisticsStore computes, the grids
 * FrmR9istatistik fills from them, and the pages RPRistatistik prints from the picked grid. Small
 * helpers write rows into the store, and smallSchool() writes one fixed school whose results are
 * kept by hand in kTeacherRows, kClassRows and kLessonRows; change its data and those tables must
 * follow. The tables carry the row number of the grids, which the store's lists lack. Data has to
 * be in place before the window opens or an option is clicked, as a statistic is computed then and
 * not refreshed afterwards.
 */
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "FrmR9istatistik.h"
#include "Genel.h"
#include "RPRistatistik.h"
#include "ReportFiles.h"
#include "ReportRows.h"
#include "StatisticsStore.h"
#include "TestSupport.h"
#include "Veritabani.h"
#include "WindowFixture.h"
#include "grid/Grid.h"
#include "report/ReportPreview.h"
#include "report/ReportText.h"
#include "widgets/CaptionedFrame.h"

namespace {

// Nothing is cached here: each call asks Baglanti() again, and init() makes a new store before
// every test.
Store& db() {
    return Baglanti();
}

// Classes are ordered as texts in the grids, so "10. SINIF" comes before "5. SINIF" and "9.
// SINIF". The expected tables below depend on that.
const QString k5 = QStringLiteral("5. SINIF");
const QString k9 = QStringLiteral("9. SINIF");
const QString k10 = QStringLiteral("10. SINIF");
// Separates the lines inside one cell; a cell with n lines splits into n parts.
const QString kBr = QStringLiteral("\r\n");

// The keys are QVariant and not QString so that a test can write a NULL, as emptyAndNullKeys()
// does with QVariant().
void addOffering(const QVariant& sinif, const QVariant& ders, const QVariant& ogretmen) {
    insertRow(QStringLiteral("dersler"), {{"drssınıf", sinif}, {"dersadı", ders}, {"ögretmen", ogretmen}});
}

// `count` enrolments of the offering, each of its own pupil.
void enrol(const QVariant& sinif, const QVariant& ders, const QVariant& ogretmen, int count) {
    // Pupil numbers start at 100 on every call, so a second call for the same offering repeats
    // them. The statistics count the rows, not distinct numbers: 2 pupils and then 1 more give 3.
    // A count of 0 writes nothing.
    for (int i = 0; i < count; ++i)
        insertRow(QStringLiteral("ögrencidersleri"), {{"ögrsınıf", sinif},
                                                      {"ögrno", QString::number(100 + i)},
                                                      {"adsoyad", QStringLiteral("Öğrenci %1").arg(i)},
                                                      {"drssınıf", sinif},
                                                      {"dersadı", ders},
                                                      {"ögretmen", ogretmen}});
}

// The day is the same for every group, and the group name may repeat between offerings. Zeki Ay's
// 1.GRUP and 2.GRUP in the 9th class and 1.GRUP in the 10th count as three groups.
void addGroup(const QVariant& sinif, const QVariant& ders, const QVariant& ogretmen, const QString& grup) {
    insertRow(QStringLiteral("program"),
              {{"drssınıf", sinif}, {"dersadı", ders}, {"ögretmen", ogretmen}, {"grup", grup}, {"gün", "SALI"}});
}

// `values` must hold five texts in the order of the fields below, as they are read by index
// without a check. They show up in columns 2 to 6 of the teacher grid.
void addTeacher(const QString& ogretmen, const QStringList& values) {
    insertRow(QStringLiteral("ögretmenler"), {{"ögretmen", ogretmen},
                                              {"görev", values[0]},
                                              {"branş", values[1]},
                                              {"durum", values[2]},
                                              {"görevyeri", values[3]},
                                              {"kursgörevyeri", values[4]}});
}

// Three teachers, four classes and lessons, three lessons; an enrolment and a group outside the
// offerings, which count nowhere.
void smallSchool() {
    Transaction batch(db());  // one write to the disk, not one per row
    const QString mat = QStringLiteral("Matematik"), fiz = QStringLiteral("Fizik"), tur = QStringLiteral("Türkçe");
    const QString zeki = QStringLiteral("Zeki Ay"), ali = QStringLiteral("Ali Veli"),
                  cagla = QStringLiteral("Çağla Su");
    // The order of these five calls is part of the test: SinifAl() and DersAl() list what they
    // meet first, so statisticsOfASmallSchool() expects 9-Matematik, 10-Fizik, 5-Türkçe,
    // 10-Matematik. The second 9-Matematik, by another teacher, adds no class row of its own.
    addOffering(k9, mat, zeki);
    addOffering(k10, fiz, ali);
    addOffering(k9, mat, ali);
    addOffering(k5, tur, cagla);
    addOffering(k10, mat, zeki);
    enrol(k9, mat, zeki, 3);
    enrol(k10, fiz, ali, 2);
    enrol(k9, mat, ali, 1);
    enrol(k10, mat, zeki, 4);
    // There is no Kimya offering in the 11th class, so these 5 pupils stay out of Zeki Ay's total:
    // 4 + 3 = 7, not 12.
    enrol(QStringLiteral("11. SINIF"), QStringLiteral("Kimya"), zeki, 5);
    addGroup(k9, mat, zeki, QStringLiteral("1.GRUP"));
    addGroup(k9, mat, zeki, QStringLiteral("2.GRUP"));
    addGroup(k10, mat, zeki, QStringLiteral("1.GRUP"));
    addGroup(k10, fiz, ali, QStringLiteral("1.GRUP"));
    addGroup(k9, QStringLiteral("Kimya"), QStringLiteral("Deniz Er"), QStringLiteral("1.GRUP"));
    // Zeki Ay gets two records, the later one spelt in capitals. The teacher's line keeps the
    // spelling of the offering but takes the later record's fields, so "Kadrolu" gives way to an
    // empty text. Çağla Su has no record at all and still gets a line, with those five fields
    // empty.
    addTeacher(zeki, {"Öğretmen", "Matematik", "Kadrolu", "A Lisesi", "A Lisesi"});
    addTeacher(ali, {"Öğretmen", "Fizik", "Ücretli", "B Lisesi", "A Lisesi"});
    // The last record wins, the empty texts of it too.
    addTeacher(QStringLiteral("ZEKİ AY"), {"Müdür Yardımcısı", "Matematik", "", "C Lisesi", "A Lisesi"});
    addTeacher(QStringLiteral("Deniz Er"), {"Öğretmen", "Kimya", "Kadrolu", "A Lisesi", "A Lisesi"});
    batch.commit();
}

// Columns: row number, teacher, the five record fields, one line per offering with its pupils, the
// sum of those pupils, the groups, and twice the groups. For Zeki Ay that is 4 + 3 = 7 pupils, 1 +
// 2 = 3 groups and 2 * 3 = 6.
const QList<QStringList> kTeacherRows{
    {"1", "Ali Veli", "Öğretmen", "Fizik", "Ücretli", "B Lisesi", "A Lisesi",
     "10. SINIF - Fizik - 2\r\n9. SINIF - Matematik - 1", "3", "1", "2"},
    {"2", "Çağla Su", "", "", "", "", "", "5. SINIF - Türkçe - 0", "0", "0", "0"},
    {"3", "Zeki Ay", "Müdür Yardımcısı", "Matematik", "", "C Lisesi", "A Lisesi",
     "10. SINIF - Matematik - 4\r\n9. SINIF - Matematik - 3", "7", "3", "6"},
};
// One row per class and lesson, with a line for each teacher. 9-Matematik has 1 + 3 = 4 pupils;
// its 2 groups are both Zeki Ay's, as the group count is for the whole row and not split by
// teacher.
const QList<QStringList> kClassRows{
    {"1", "10. SINIF", "Fizik", "Ali Veli - 2", "2", "1"},
    {"2", "10. SINIF", "Matematik", "Zeki Ay - 4", "4", "1"},
    {"3", "5. SINIF", "Türkçe", "Çağla Su - 0", "0", "0"},
    {"4", "9. SINIF", "Matematik", "Ali Veli - 1\r\nZeki Ay - 3", "4", "2"},
};
// One row per lesson, with separate class lines for pupils and for groups. Matematik in the 9th
// class joins both teachers, 3 + 1 = 4, and with the 10th class's 4 makes 8. A class without
// pupils or groups is listed with 0, not left out.
const QList<QStringList> kLessonRows{
    {"1", "Fizik", "10. SINIF - 2", "2", "10. SINIF - 1", "1"},
    {"2", "Matematik", "10. SINIF - 4\r\n9. SINIF - 4", "8", "10. SINIF - 1\r\n9. SINIF - 2", "3"},
    {"3", "Türkçe", "5. SINIF - 0", "0", "5. SINIF - 0", "0"},
};

// Row 0 holds the headings, so a grid without data gives an empty list.
QList<QStringList> dataRows(const Grid& g) {
    QList<QStringList> rows;
    for (int r = 1; r < g.rows(); ++r) rows << g.rowTexts(r);
    return rows;
}

// Names of the report's cell labels from column 0 on. detailRows() is given them in column order,
// so its rows can be compared with the grid's directly.
QStringList cellNames(int cols) {
    QStringList names;
    for (int c = 0; c < cols; ++c) names << RunTimeLabels::cellName(c);
    return names;
}

}  // namespace

// QObject has to be the first base for moc. QtTest runs init() and cleanup() around each test
// function, and around each data row of reportTables(), so no test sees rows that another one
// wrote.
class TestStatistics : public QObject, WindowFixture<FrmR9istatistik> {
    Q_OBJECT
private slots:
    void init() {
        newStore();
        setColourPalette();
    }
    void cleanup() { closeWindowAndStore(); }

    // The store work.
    void statisticsOfASmallSchool();
    void onlyWhatDerslerListsCounts();
    void namesDifferingInCaseGiveTwoLinesCountingBoth();
    void lessonLinesPerClass();
    void emptyAndNullKeys();
    void countsAreNotLimitedTo16Bits();

    // The window.
    void opensOnTheTeacherStatistic();
    void optionsComputeTheirStatistic();
    void classesSortAsTexts();
    void storeFailureShowsTheErrorBox();

    // The report.
    void reportTables_data();
    void reportTables();
    void reportPrintsTheWholeTable();
    void cellOfManyLinesPrintsEveryLine();
    void headingOnlyGridPrintsTitleAndHeadings();
    void reprintAfterChangingTheStatistic();
    void reportFiles();
};

// --- The store work ---------------------------------------------------------------------------------

void TestStatistics::statisticsOfASmallSchool() {
    smallSchool();
    // In the order found: teachers by the store's order of names, the others in store order.
    QList<QStringList> teachers;
    // mid(1) drops the row number, which is in the grid but not in the store's lists.
    for (const QStringList& r : kTeacherRows) teachers << r.mid(1);
    QCOMPARE(StatisticsStore::DersOgretmenAl(db()), teachers);
    // The expected rows are taken out of their sorted order because the store's list is unsorted;
    // the window's grid shows the same rows sorted.
    QCOMPARE(StatisticsStore::SinifAl(db()), (QList<QStringList>{kClassRows[3].mid(1), kClassRows[0].mid(1),
                                                                 kClassRows[2].mid(1), kClassRows[1].mid(1)}));
    QCOMPARE(StatisticsStore::DersAl(db()),
             (QList<QStringList>{kLessonRows[1].mid(1), kLessonRows[0].mid(1), kLessonRows[2].mid(1)}));
}

// Empty tables must give empty lists and not an error. Then the other tables are filled while
// "dersler" stays empty, which must change nothing.
void TestStatistics::onlyWhatDerslerListsCounts() {
    QVERIFY(StatisticsStore::DersOgretmenAl(db()).isEmpty());
    QVERIFY(StatisticsStore::SinifAl(db()).isEmpty());
    QVERIFY(StatisticsStore::DersAl(db()).isEmpty());
    // A teacher with a record and groups but no offering has no line.
    addTeacher(QStringLiteral("Deniz Er"), {"Öğretmen", "Kimya", "Kadrolu", "A Lisesi", "A Lisesi"});
    addGroup(k9, QStringLiteral("Kimya"), QStringLiteral("Deniz Er"), QStringLiteral("1.GRUP"));
    enrol(k9, QStringLiteral("Kimya"), QStringLiteral("Deniz Er"), 2);
    QVERIFY(StatisticsStore::DersOgretmenAl(db()).isEmpty());
    QVERIFY(StatisticsStore::SinifAl(db()).isEmpty());
}

void TestStatistics::namesDifferingInCaseGiveTwoLinesCountingBoth() {
    addOffering(k9, QStringLiteral("Fizik"), QStringLiteral("Ali Veli"));
    addOffering(k9, QStringLiteral("fizik"), QStringLiteral("ALİ VELİ"));
    // Spelt unlike either offering, yet it counts for both. The match follows Turkish casing,
    // where İ pairs with i.
    enrol(k9, QStringLiteral("FİZİK"), QStringLiteral("ali veli"), 2);
    addGroup(k9, QStringLiteral("Fizik"), QStringLiteral("Ali veli"), QStringLiteral("1.GRUP"));
    const QList<QStringList> teachers = StatisticsStore::DersOgretmenAl(db());
    QCOMPARE(teachers.size(), 2);
    for (const QStringList& t : teachers) {
        // Each line covers both offerings (the store takes them as one), and counts them twice.
        QCOMPARE(t.mid(6), (QStringList{"9. SINIF - Fizik - 2\r\n9. SINIF - fizik - 2", "4", "1", "2"}));
    }
    // Both spellings survive as they were written; neither line takes over the other's.
    QCOMPARE(QStringList({teachers[0][0], teachers[1][0]}), (QStringList{"Ali Veli", "ALİ VELİ"}));
    // The pupils are summed over the teacher lines, 2 + 2 = 4, while the one group is counted for
    // the row as a whole and stays 1.
    QCOMPARE(StatisticsStore::SinifAl(db()),
             (QList<QStringList>{{k9, "Fizik", "Ali Veli - 2\r\nALİ VELİ - 2", "4", "1"},
                                 {k9, "fizik", "Ali Veli - 2\r\nALİ VELİ - 2", "4", "1"}}));
}

void TestStatistics::lessonLinesPerClass() {
    // One lesson by several teachers in one class gives one line for the class, with all its pupils;
    // an empty class gives none.
    addOffering(k9, QStringLiteral("Fizik"), QStringLiteral("Ali Veli"));
    // Gets a group below but no pupils, so its class line must read "10. SINIF - 0" and not
    // vanish.
    addOffering(k10, QStringLiteral("Fizik"), QStringLiteral("Ali Veli"));
    addOffering(k9, QStringLiteral("Fizik"), QStringLiteral("Zeki Ay"));
    addOffering(QString(), QStringLiteral("Fizik"), QStringLiteral("Can Er"));
    enrol(k9, QStringLiteral("Fizik"), QStringLiteral("Ali Veli"), 2);
    enrol(k9, QStringLiteral("Fizik"), QStringLiteral("Zeki Ay"), 3);
    enrol(k9, QStringLiteral("Fizik"), QStringLiteral("Kimse"), 1);  // any teacher of the class counts
    // Left out together with its empty class: the 9th class gives 2 + 3 + 1 = 6 and the lesson's
    // total is 6 as well, not 10.
    enrol(QString(), QStringLiteral("Fizik"), QStringLiteral("Can Er"), 4);
    addGroup(k9, QStringLiteral("Fizik"), QStringLiteral("Zeki Ay"), QStringLiteral("1.GRUP"));
    addGroup(k10, QStringLiteral("Fizik"), QStringLiteral("Ali Veli"), QStringLiteral("1.GRUP"));
    QCOMPARE(
        StatisticsStore::DersAl(db()),
        (QList<QStringList>{{"Fizik", "10. SINIF - 0\r\n9. SINIF - 6", "6", "10. SINIF - 1\r\n9. SINIF - 1", "2"}}));
}

void TestStatistics::emptyAndNullKeys() {
    // A NULL reads as "" in the lines and is counted as "" (the lists show it so).
    addOffering(k9, QStringLiteral("Fizik"), QVariant());
    // Both offerings fall under one teacher named "", unlike the spellings that differ in case,
    // which keep two rows. Each offering still has its own line, and each line counts both
    // enrolments, 2 + 1 = 3, so the total is 6.
    addOffering(k9, QStringLiteral("Fizik"), QString());
    enrol(k9, QStringLiteral("Fizik"), QVariant(), 2);
    enrol(k9, QStringLiteral("Fizik"), QString(), 1);
    addGroup(k9, QStringLiteral("Fizik"), QVariant(), QStringLiteral("1.GRUP"));
    addTeacher(QString(), {"Öğretmen", "", "", "", ""});
    QCOMPARE(StatisticsStore::DersOgretmenAl(db()),
             (QList<QStringList>{
                 {"", "Öğretmen", "", "", "", "", "9. SINIF - Fizik - 3\r\n9. SINIF - Fizik - 3", "6", "1", "2"}}));
    // An apostrophe is an ordinary letter.
    addOffering(k9, QStringLiteral("Türk Dili'ni"), QStringLiteral("O'Neil"));
    enrol(k9, QStringLiteral("Türk Dili'ni"), QStringLiteral("O'Neil"), 1);
    // The new lesson is last because DersAl() lists lessons in the order found, Fizik first.
    QCOMPARE(StatisticsStore::DersAl(db()).last(),
             (QStringList{"Türk Dili'ni", "9. SINIF - 1", "1", "9. SINIF - 0", "0"}));
}

void TestStatistics::countsAreNotLimitedTo16Bits() {
    addOffering(k9, QStringLiteral("Fizik"), QStringLiteral("Ali Veli"));
    // 33000 rows pass 32767, the top of a signed 16-bit number. A recursive query makes them in
    // one statement instead of 33000 calls of insertRow().
    db().exec(QStringLiteral(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 33000)
                                INSERT INTO "ögrencidersleri" ("drssınıf", "dersadı", "ögretmen")
                                SELECT '9. SINIF', 'Fizik', 'Ali Veli' FROM n)"));
    // 17000 groups would fit in 16 bits, but the column with twice the groups, 34000, would not,
    // so the doubling is tested too.
    db().exec(QStringLiteral(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 17000)
                                INSERT INTO "program" ("drssınıf", "dersadı", "ögretmen") SELECT '9. SINIF',
                                'Fizik', 'Ali Veli' FROM n)"));
    const QStringList t = StatisticsStore::DersOgretmenAl(db()).first();
    QCOMPARE(t.mid(6), (QStringList{"9. SINIF - Fizik - 33000", "33000", "17000", "34000"}));
}

// --- The window -------------------------------------------------------------------------------------

void TestStatistics::opensOnTheTeacherStatistic() {
    // The school has to be written before openWindow(), because the window computes the teacher
    // statistic while it opens.
    smallSchool();
    ExpectDialogs dialogs;
    FrmR9istatistik* w = openWindow();
    QCOMPARE(w->windowTitle(), QStringLiteral("İSTATİSTİKLER"));
    QVERIFY(w->OPT[0]->isChecked());
    QCOMPARE(w->OPT[0]->text(), QStringLiteral("Öğretmen İstatistikleri"));
    QCOMPARE(w->OPT[2]->text(), QStringLiteral("Ders İstatistikleri"));
    QCOMPARE(w->selected(), FrmR9istatistik::Ogretmen);
    for (CaptionedFrame* f : {w->FrameXP1, w->FrameXP2, w->FrameXP3}) QVERIFY(!f->isVisible());
    QCOMPARE(w->GridOgretmen->cols(), 11);
    QCOMPARE(w->GridSinif->cols(), 6);
    QCOMPARE(w->GridDers->cols(), 6);
    QCOMPARE(w->GridOgretmen->text(0, 7), QStringLiteral("SINIF VE DERSE GÖRE ÖĞRETMENİ TERCİH EDEN ÖĞRENCİ SAYISI"));
    QCOMPARE(w->GridSinif->text(0, 5), QStringLiteral("OLUŞTURULAN GRUP SAYISI"));
    QCOMPARE(w->GridDers->text(0, 1), QStringLiteral("DERS"));
    QVERIFY(w->GridDers->cellFontBold(0, 3));
    QCOMPARE(dataRows(*w->GridOgretmen), kTeacherRows);
    // The other statistics wait for their option.
    QCOMPARE(w->GridSinif->rows(), 1);
    QCOMPARE(w->GridDers->rows(), 1);
    QVERIFY(!dialogs.busy());
}

void TestStatistics::optionsComputeTheirStatistic() {
    smallSchool();
    ExpectDialogs dialogs;
    FrmR9istatistik* w = openWindow();
    // click() and not setChecked(): the computing hangs on the click, as the repeated click
    // further down shows.
    w->OPT[1]->click();
    QCOMPARE(w->selected(), FrmR9istatistik::Sinif);
    QCOMPARE(dataRows(*w->GridSinif), kClassRows);
    w->OPT[2]->click();
    QCOMPARE(dataRows(*w->GridDers), kLessonRows);
    // A grid keeps its lines until its statistic is computed again.
    enrol(k5, QStringLiteral("Türkçe"), QStringLiteral("Çağla Su"), 2);
    QCOMPARE(dataRows(*w->GridSinif), kClassRows);
    w->OPT[1]->click();
    // Row 3 is the 5th class, since "5" sorts after "10". Its pupils go from 0 to 2 and its groups
    // stay 0.
    QCOMPARE(w->GridSinif->rowTexts(3), (QStringList{"3", "5. SINIF", "Türkçe", "Çağla Su - 2", "2", "0"}));
    // Clicking the option already picked computes it again.
    enrol(k5, QStringLiteral("Türkçe"), QStringLiteral("Çağla Su"), 1);
    w->OPT[1]->click();
    // 2 + 1 = 3, though the second enrol() repeats pupil number 100.
    QCOMPARE(w->GridSinif->text(3, 4), QStringLiteral("3"));
    QVERIFY(!dialogs.busy());
}

void TestStatistics::classesSortAsTexts() {
    // Written in mixed order so that neither the order of entry nor the order by number passes: as
    // texts it is 10, 11, 12, 5, 9.
    for (const char* sinif : {"9. SINIF", "12. SINIF", "5. SINIF", "10. SINIF", "11. SINIF"})
        addOffering(QString::fromUtf8(sinif), QStringLiteral("Fizik"), QStringLiteral("Ali Veli"));
    addOffering(k10, QStringLiteral("Biyoloji"), QStringLiteral("Ali Veli"));
    ExpectDialogs dialogs;
    FrmR9istatistik* w = openWindow();
    w->OPT[1]->click();
    QStringList order;
    // The row number is joined in to prove that the rows are numbered after sorting. Biyoloji is
    // written last and must still come out as number 1.
    for (int r = 1; r < w->GridSinif->rows(); ++r)
        order << w->GridSinif->text(r, 0) + u' ' + w->GridSinif->text(r, 1) + u' ' + w->GridSinif->text(r, 2);
    QCOMPARE(order, (QStringList{"1 10. SINIF Biyoloji", "2 10. SINIF Fizik", "3 11. SINIF Fizik", "4 12. SINIF Fizik",
                                 "5 5. SINIF Fizik", "6 9. SINIF Fizik"}));
    // The teacher's offering lines follow the store's order of classes, too.
    QCOMPARE(w->GridOgretmen->text(1, 7).split(kBr).first(), QStringLiteral("10. SINIF - Fizik - 0"));
    QCOMPARE(w->GridOgretmen->text(1, 7).split(kBr).last(), QStringLiteral("9. SINIF - Fizik - 0"));
}

void TestStatistics::storeFailureShowsTheErrorBox() {
    smallSchool();
    ExpectDialogs dialogs;
    FrmR9istatistik* w = openWindow();
    // Dropped only after the window has opened, so the teacher statistic is already in its grid
    // and the next one has to fail.
    db().exec(QStringLiteral(R"(DROP TABLE "program")"));
    // The answer must be set up before the click, as the error box comes up during it.
    dialogs.press(Dialogs::Ok);
    w->OPT[2]->click();
    QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
    // The failed statistic leaves its grid with the headings alone, and the teacher grid keeps its
    // earlier rows.
    QCOMPARE(w->GridDers->rows(), 1);
    QCOMPARE(dataRows(*w->GridOgretmen), kTeacherRows);
}

// --- The report -------------------------------------------------------------------------------------

void TestStatistics::reportTables_data() {
    // QtTest pairs this function with reportTables() by name. QFETCH looks the columns up by these
    // names and needs the same types, so a change here must be made there too.
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("tableWidth");
    QTest::addColumn<int>("rowHeight");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QList<int>>("widths");
    // Each width is a whole multiple of the unit, and the table is as wide as their sum. For the
    // teacher table 1+4+2+2+2+3+3+5+2+2+2 = 28 units, and 28 * 396 = 11088.
    QTest::newRow("teacher") << 0 << 396 << 11088 << 500 << " - ÖĞRETMEN"
                             << QList<int>{396, 1584, 792, 792, 792, 1188, 1188, 1980, 792, 792, 792};
    // The class table has 1+2+4+4+2+2 = 15 units of 713, which is 10695.
    QTest::newRow("class") << 1 << 713 << 10695 << 500 << " - SINIF" << QList<int>{713, 1426, 2852, 2852, 1426, 1426};
    // The lesson table has 1+6+3+2+3+2 = 17 units of 669, which is 11373. Its rows are 700 high
    // instead of 500.
    QTest::newRow("lesson") << 2 << 669 << 11373 << 700 << " - DERS" << QList<int>{669, 4014, 2007, 1338, 2007, 1338};
}

void TestStatistics::reportTables() {
    QFETCH(int, option);
    QFETCH(int, unit);
    QFETCH(int, tableWidth);
    QFETCH(int, rowHeight);
    QFETCH(QString, suffix);
    QFETCH(QList<int>, widths);
    // The report's title takes the school's name and year from this record, so it must be there
    // before the report runs.
    db().exec(
        QStringLiteral(R"(INSERT INTO "Kurum" ("okuladı", "ögretimyılı") VALUES ('Atatürk Lisesi', '2024-2025'))"));
    smallSchool();
    ExpectDialogs dialogs;
    FrmR9istatistik* w = openWindow();
    w->OPT[option]->click();
    RPRistatistik report(w);
    QVERIFY(report.run());
    QCOMPARE(report.unit(), unit);
    QCOMPARE(report.caption(), QStringLiteral("DYK İSTATİSTİK RAPORU"));
    const ReportPage& p = report.pages()[0];
    QCOMPARE(p.documentName, QStringLiteral("DYK İSTATİSTİK RAPORU"));
    QCOMPARE(p.text(QStringLiteral("Label1"))->text,
             QStringLiteral("Atatürk Lisesi\r\n2024-2025 ÖĞRETİM YILI DYK İSTATİSTİK RAPORU") + suffix);

    const Grid& g = *w->grid(FrmR9istatistik::Statistic(option));
    // Running left edge: each column must start exactly where the one before it ends, with no gap
    // or overlap, and the final value is the table's width.
    int left = 0;
    for (int c = 0; c < g.cols(); ++c) {
        const ReportLabel& head = report.label(RunTimeLabels::headName(QStringLiteral("basLBL"), c));
        // Headings are two rows high, 1000 for the teacher table and 1400 for the lessons, and
        // start 800 down in their section. The cells start at 0 in theirs.
        QCOMPARE(head.geometry(), QRectF(left, 800, widths[c], 2 * rowHeight));
        QCOMPARE(head.text(), g.text(0, c));
        QCOMPARE(head.format().size, 7.0);
        QVERIFY(head.format().bold);
        QCOMPARE(head.backColor(), QColor(255, 255, 255));
        const ReportLabel& cellLabel = report.label(RunTimeLabels::cellName(c));
        QCOMPARE(cellLabel.geometry(), QRectF(left, 0, widths[c], rowHeight));
        QVERIFY(!cellLabel.format().bold);
        QCOMPARE(cellLabel.format().valign, ReportStyle::Middle);
        QCOMPARE(cellLabel.backColor(), QColor(255, 255, 255));
        left += widths[c];
    }
    QCOMPARE(left, tableWidth);
    const RPRistatistik::Table& t = RPRistatistik::table(option);
    for (int c = 0; c < g.cols(); ++c) {
        // Size and alignment differ by column, so they are compared with the report's own table
        // description instead of being repeated here.
        QCOMPARE(report.label(RunTimeLabels::cellName(c)).format().size, t.columns[c].size);
        QCOMPARE(int(report.label(RunTimeLabels::cellName(c)).format().align), t.columns[c].align);
    }
    QCOMPARE(report.label(QStringLiteral("lbl0")).format().align, ReportStyle::Center);
    QCOMPARE(report.label(QStringLiteral("lbl1")).format().align, ReportStyle::Left);

    // The rows are the grid's, in its order; a cell of several lines keeps the row's height.
    const QList<QStringList> expected = option == 0 ? kTeacherRows : option == 1 ? kClassRows : kLessonRows;
    QCOMPARE(detailRows(report, cellNames(g.cols())), expected);
    // Column 7 holds the teacher table's offering lines and column 3 the class table's teacher
    // lines. Two lines, the most in this school, still fit a row of 500.
    for (const PageItem* i : p.named(RunTimeLabels::cellName(g.cols() == 11 ? 7 : 3)))
        QCOMPARE(i->rect.height(), double(rowHeight));
}

void TestStatistics::reportPrintsTheWholeTable() {
    smallSchool();
    ExpectDialogs dialogs;
    FrmR9istatistik* w = openWindow();
    // The class table is left out because its 10695 twips are less than the 10755 checked below.
    for (int option : {0, 2}) {
        w->OPT[option]->click();
        RPRistatistik report(w);
        QVERIFY(report.run());
        const ReportPage& p = report.pages()[0];
        const int cols = w->grid(FrmR9istatistik::Statistic(option))->cols();
        const PageItem* first = p.text(QStringLiteral("basLBL0"));
        const PageItem* last = p.text(RunTimeLabels::headName(QStringLiteral("basLBL"), cols - 1));
        const PageItem* lastCell = p.named(RunTimeLabels::cellName(cols - 1)).last();
        // Wider than the sections' 10755 twips, and on the paper whole.
        QVERIFY(last->rect.right() - first->rect.left() > 10755);
        // With the left edge at 360, the right edges lie at 11448 and 11733 twips, and the paper
        // has to be at least that wide.
        QCOMPARE(last->rect.right() - first->rect.left(), option == 0 ? 11088.0 : 11373.0);
        QCOMPARE(lastCell->rect.right(), last->rect.right());
        QVERIFY(last->rect.right() <= p.size.width());
        QCOMPARE(first->rect.left(), 360.0);
    }
}

// A lesson chosen in all eight class levels lists eight lines in its cells; the row grows to hold
// them, and the cells of the row stay one height so that their frames join.
void TestStatistics::cellOfManyLinesPrintsEveryLine() {
    {
        // The inner block ends the transaction before the window opens and reads the rows.
        Transaction batch(db());
        for (int level = 5; level <= 12; ++level) {
            const QString sinif = QStringLiteral("%1. SINIF").arg(level);
            addOffering(sinif, QStringLiteral("Matematik"), QStringLiteral("Zeki Ay"));
            enrol(sinif, QStringLiteral("Matematik"), QStringLiteral("Zeki Ay"), 2);
            addGroup(sinif, QStringLiteral("Matematik"), QStringLiteral("Zeki Ay"), QStringLiteral("1.GRUP"));
        }
        batch.commit();
    }
    ExpectDialogs dialogs;
    FrmR9istatistik* w = openWindow();
    w->OPT[2]->click();
    RPRistatistik report(w);
    QVERIFY(report.run());
    const ReportPage& p = report.pages()[0];
    const PageItem* choices = p.text(RunTimeLabels::cellName(2));
    QVERIFY(choices);
    QCOMPARE(choices->text.split(kBr).size(), 8);
    // The text is measured with the cell's own format and width, so the check holds for wrapped
    // lines as well.
    QVERIFY(choices->rect.height() >= ReportText::height(choices->text, choices->format(), choices->rect.width()));
    for (int c = 0; c < 6; ++c) QCOMPARE(p.text(RunTimeLabels::cellName(c))->rect.height(), choices->rect.height());
}

void TestStatistics::headingOnlyGridPrintsTitleAndHeadings() {
    db().exec(
        QStringLiteral(R"(INSERT INTO "Kurum" ("okuladı", "ögretimyılı") VALUES ('Atatürk Lisesi', '2024-2025'))"));
    ExpectDialogs dialogs;
    FrmR9istatistik* w = openWindow();
    // With no offerings, all three statistics are empty. The reports are printed one after another
    // from the same window, with the preview closed only at the end.
    for (int option = 0; option < 3; ++option) {
        w->OPT[option]->click();
        QCOMPARE(w->grid(FrmR9istatistik::Statistic(option))->rows(), 1);
        w->BtnYazdir->click();
        RPRistatistik* report = w->report();
        QVERIFY(report && report->preview());
        QCOMPARE(report->pageCount(), 1);
        const ReportPage& p = report->pages()[0];
        QVERIFY(p.text(QStringLiteral("Label1"))->text.startsWith(QStringLiteral("Atatürk Lisesi\r\n")));
        QCOMPARE(p.text(QStringLiteral("basLBL0"))->text, QStringLiteral("SIRA"));
        // basLBL5 is the last heading of the two six-column tables and is in the teacher table
        // too, so one name serves all three options.
        QCOMPARE(p.named(QStringLiteral("basLBL5")).size(), 1);
        // Without data rows no detail line may be printed, not even an empty one.
        QVERIFY(p.named(QStringLiteral("lbl0")).isEmpty());
    }
    w->report()->closePreview();
    QVERIFY(dialogs.prompts().isEmpty());
}

void TestStatistics::reprintAfterChangingTheStatistic() {
    smallSchool();
    ExpectDialogs dialogs;
    FrmR9istatistik* w = openWindow();
    w->BtnYazdir->click();
    RPRistatistik* report = w->report();
    QVERIFY(report && report->preview());
    // Column 10 exists only in the eleven-column teacher table, so its label shows which table is
    // laid out.
    QVERIFY(report->findLabel(QStringLiteral("basLBL10")));
    QCOMPARE(detailRows(*report, {"lbl1"}), (ReportRows{{"Ali Veli"}, {"Çağla Su"}, {"Zeki Ay"}}));

    w->OPT[1]->click();
    w->BtnYazdir->click();
    // The window keeps one report object and lays it out again, so `report` is still good after
    // the second print.
    QCOMPARE(w->report(), report);
    QCOMPARE(report->statistic(), 1);
    // Only the class table: none of the teacher table's labels is left.
    QVERIFY(!report->findLabel(QStringLiteral("basLBL6")));
    QVERIFY(!report->findLabel(QStringLiteral("lbl6")));
    for (const ReportPage& p : report->pages()) {
        QVERIFY(p.named(QStringLiteral("basLBL10")).isEmpty());
        QVERIFY(p.named(QStringLiteral("lbl10")).isEmpty());
        QCOMPARE(p.named(QStringLiteral("basLBL1")).size(), 1);
        QVERIFY(p.text(QStringLiteral("Label1"))->text.endsWith(QStringLiteral(" - SINIF")));
    }
    QCOMPARE(report->label(QStringLiteral("basLBL1")).text(), QStringLiteral("SINIF"));
    QCOMPARE(detailRows(*report, cellNames(6)), kClassRows);
    report->closePreview();
    // The preview is closed before the window. The deletion may be deferred, hence flushDeletes();
    // after it the window is either gone or at least closing.
    w->Command1->click();
    flushDeletes();
    QVERIFY(!window_ || window_->isClosing());
}

void TestStatistics::reportFiles() {
    db().exec(QStringLiteral(R"(INSERT INTO "Kurum" ("okuladı", "ögretimyılı") VALUES ('Atatürk Anadolu Lisesi',
                                '2024-2025'))"));
    smallSchool();
    // Enough lines for a second page of the teacher table.
    Transaction batch(db());
    // With the three teachers of smallSchool() this makes 43 rows; at 500 twips or more each they
    // need at least 21500 twips of height.
    for (int t = 1; t <= 40; ++t) {
        // Padded to two digits, "Öğretmen 01", so that the order of names is also the order of
        // numbers.
        const QString name = QStringLiteral("Öğretmen %1").arg(t, 2, 10, QLatin1Char('0'));
        addOffering(QStringLiteral("%1. SINIF").arg(9 + t % 4), QStringLiteral("Ders %1").arg(t % 7), name);
        // The remainder moves on by one, so a teacher's two offerings are never in the same class:
        // t = 3 gives the 12th and then the 9th.
        addOffering(QStringLiteral("%1. SINIF").arg(9 + (t + 1) % 4), QStringLiteral("Ders %1").arg(t % 7), name);
        // Gives 0 to 4 pupils; every fifth teacher has none and prints a line with 0.
        enrol(QStringLiteral("%1. SINIF").arg(9 + t % 4), QStringLiteral("Ders %1").arg(t % 7), name, t % 5);
        addGroup(QStringLiteral("%1. SINIF").arg(9 + t % 4), QStringLiteral("Ders %1").arg(t % 7), name,
                 QStringLiteral("1.GRUP"));
        addTeacher(name, {"Öğretmen", "Branş", "Kadrolu", "Atatürk Anadolu Lisesi", "Atatürk Anadolu Lisesi"});
    }
    batch.commit();
    ExpectDialogs dialogs;
    FrmR9istatistik* w = openWindow();
    QTemporaryDir dir;
    const QStringList names{"teacher", "class", "lesson"};
    for (int option = 0; option < 3; ++option) {
        w->OPT[option]->click();
        RPRistatistik report(w);
        QVERIFY(report.run());
        // The headings must be repeated on every page, once each.
        for (const ReportPage& p : report.pages()) QCOMPARE(p.named(QStringLiteral("basLBL0")).size(), 1);
        const QString pdf = dir.filePath(names[option] + QStringLiteral(".pdf"));
        report.exportPdf(pdf);
        QCOMPARE(pdfPageCount(pdf), report.pageCount());
        // The temporary directory deletes its files when the test ends, so the PDF has to be kept
        // before that.
        keepArtifact(pdf, QStringLiteral("official-statistics-%1.pdf").arg(names[option]));
    }
}

// The class is declared in a .cpp file, so its moc output has to be included here, after the
// class.
QTEST_MAIN(TestStatistics)
#include "tst_statistics.moc"
