/*
 * Checks the absence limit from the stored records up to the window and its printed list, with a
 * fresh temporary store for each test. Helpers write absences, timetable rows and enrolments from
 * plain string lists; the code under test then counts, withdraws or restores, and the tables are
 * read back as joined text lines, so that one comparison covers a whole table. The window tests
 * queue the dialog answers first, then click, then look at the grid, the last message and the
 * store. The report prints what the window lists at that moment, so it has no detail lines until a
 * scan has run.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "AbsenceLimitStore.h"
#include "AnaFrm.h"
#include "AttendanceFixture.h"
#include "FrmR7DevamsizlikSiniriniAsanlar.h"
#include "Genel.h"
#include "RPRDevamsizlikSiniriAsanlar.h"
#include "ReportFiles.h"
#include "ReportFit.h"
#include "ReportRows.h"
#include "TestSupport.h"
#include "grid/Grid.h"
#include "text/Clock.h"

using namespace AbsenceLimitStore;
using F = FrmR7DevamsizlikSiniriniAsanlar;

namespace {

// Both kinds of list are read by position. A pupil is class level, branch, number, name; a group
// is class level, lesson, group, teacher. Swapping two entries still compiles and only shows up as
// wrong rows.
const QStringList kAyse{"9. SINIF", "A Şubesi", "12", "Ayşe Işık"};
const QStringList kCan{"9. SINIF", "B Şubesi", "3", "Can Ak"};
const QStringList kEce{"10. SINIF", "A Şubesi", "7", "Ece Naz"};
const QStringList kMat1{"9. SINIF", "MATEMATİK", "1.GRUP", "Ali Öz"};
const QStringList kMat2{"9. SINIF", "MATEMATİK", "2.GRUP", "Ali Öz"};
const QStringList kMatB{"9. SINIF", "MATEMATİK", "1.GRUP", "Zeki Ay"};  // the same lesson by another teacher
const QStringList kFiz{"9. SINIF", "FİZİK", "1.GRUP", "Zeki Ay"};

const QString kDone = QStringLiteral("İşlem tamamlandı.");

// `n` absences of a pupil in a course group, on successive Mondays.
void absences(const QStringList& p, const QStringList& g, int n, const QVariant& durum = QVariant()) {
    // Each call starts again at 07.01.2019, so n = 3 gives 07.01, 14.01 and 21.01. Two calls for
    // one pupil write records with the same dates, and the scan still counts each record. A null
    // `durum` stands for a record without a state, which the scan lists as "AKTİF".
    for (int i = 0; i < n; ++i)
        fx::absence(p, g[0], g[1], g[2], g[3], QDate(2019, 1, 7).addDays(7 * i).toString(QStringLiteral("dd.MM.yyyy")),
                    durum);
}
void group(const QStringList& g, const QString& gun, const QString& saat, const QString& derslik) {
    fx::group(g[0], g[1], g[2], g[3], gun, saat, derslik);
}
void enrol(const QStringList& p, const QStringList& g) {
    fx::enrol(p, g[0], g[1], g[2], g[3]);
}

// Builds the key part of a listed row, which is what withdrawal and restoring are given here. The
// count and the state are not filled in. The teacher g[3] belongs to the offering, the group name
// g[2] stands beside it.
LimitRow row(const QStringList& p, const QStringList& g) {
    LimitRow r;
    r.pupil = {p[0], p[1], p[2], p[3]};
    r.group = {{g[0], g[1], g[3]}, g[2]};
    return r;
}

// The pupil's branch is left out of the line, so a test that cares about it has to check
// `pupil.sube` by itself.
QString text(const LimitRow& r) {
    return QStringList{r.pupil.sinif,
                       r.pupil.no,
                       r.pupil.ad,
                       r.group.offering.sinif,
                       r.group.offering.ders,
                       r.group.grup,
                       r.group.offering.ogretmen,
                       QString::number(r.sayi),
                       r.durum}
        .join(u'|');
}

QStringList scan(int limit) {
    QStringList list;
    for (const LimitRow& r : DevamsizlikGoster(fx::db(), limit).rows) list << text(r);
    return list;
}

// The enrolments as "ögrno|dersadı|grup|ögretmen|gün|saat|derslik|şube|puan".
QStringList enrolments() {
    // Ordered by rowid, so a newly inserted enrolment appears behind those already there. A null
    // "puan" is written as "-" to tell it from an empty text.
    QStringList list;
    for (const Row& r : fx::db().select(QStringLiteral(R"(SELECT * FROM "ögrencidersleri" ORDER BY rowid)")))
        list << QStringList{r[u"ögrno"],    r[u"dersadı"], r[u"grup"],
                            r[u"ögretmen"], r[u"gün"],     r[u"saat"],
                            r[u"derslik"],  r[u"şube"],    r.isNull(u"puan") ? "-" : r[u"puan"]}
                    .join(u'|');
    return list;
}

// A record without a state ends in a bare separator, as in "12|2.GRUP|", which is how the tests
// see that a record was left untouched.
QStringList states() {
    QStringList list;
    for (const Row& r :
         fx::db().select(QStringLiteral(R"(SELECT "ögrno", "grup", "durum" FROM "devamsızlık" ORDER BY rowid)")))
        list << r[u"ögrno"] + u'|' + r[u"grup"] + u'|' + r[u"durum"];
    return list;
}

// A grid row's columns 1 to 11 joined.
QString gridRow(const Grid* g, int r) {
    // Column 0 holds the tick box and is dropped. Ticks therefore never make two row texts differ;
    // tests look at them with isChecked() or checkedCount().
    return g->rowTexts(r).mid(1).join(u'|');
}

// Row 0 is the heading, so a grid without results gives an empty list.
QStringList gridRows(const Grid* g) {
    QStringList list;
    for (int r = 1; r < g->rows(); ++r) list << gridRow(g, r);
    return list;
}

// Opens the window and scans with a limit; the list is then the window's grid.
void openAndScan(F& w, ExpectDialogs& dialogs, const QString& limit) {
    // The answer is queued before the click because click() runs the whole scan, closing message
    // included, before it returns.
    QVERIFY(w.open());
    w.TxtSinir->setText(limit);
    dialogs.press(Dialogs::Ok);
    w.BtnGoster->click();
    QCOMPARE(dialogs.last().text, QStringLiteral("İşlem tamamlandı."));
}

// Makes one kind of write to one table fail from now on. The trigger fires for each affected row,
// so a statement that matches no row still succeeds. In SQLite, ABORT undoes only the failing
// statement and leaves the transaction open; taking back the earlier statements is up to the code
// under test. Call it after the fixture records are written, or it stops those too.
void failOn(const QString& table, const QString& event) {
    fx::db().exec(QStringLiteral("CREATE TRIGGER engel BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'disk dolu'); END")
                      .arg(event, Store::quote(table)));
}

}  // namespace

// Each data-driven slot is paired with a slot of the same name ending in _data, which Qt Test runs
// first to fill its table. init() and cleanup() run around every data row too, so no row sees the
// records, triggers or changed tables of another.
class TestAbsenceLimit : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // The store comes first, since the fixture helpers and the window work on it. The fixed
        // day makes the report date predictable: reportLines() expects 18.03.2019.
        store_ = std::make_unique<TempStore>();
        setColourPalette();
        Clock::setToday(QDate(2019, 3, 18));
    }
    void cleanup() {
        // Pending deletions are carried out while the store still exists; after the reset, an
        // object that is only now destroyed would find it gone.
        flushDeletes();
        store_.reset();
    }

    // The store work.
    void limitText_data();
    void limitText();
    void scanCountsAndSkips();
    void scanMatchesTheStoreWay();
    void withdrawal();
    void restore();

    // The window.
    void limitFromTheSettings_data();
    void limitFromTheSettings();
    void limitBox_data();
    void limitBox();
    void scanList();
    void clicksAndButtons();
    void withdrawAndRestoreInTheWindow();
    void failureKeepsTheStates_data();
    void failureKeepsTheStates();
    void buttonsAreOffWhileTheScanRuns();
    void scanThatCannotReadSaysSo();

    // The report.
    void reportLines();
    void longLessonTextGrowsItsRow();
    void screenshotAndPdf();

private:
    std::unique_ptr<TempStore> store_;
};

// --- The store work -------------------------------------------------------------------------------

void TestAbsenceLimit::limitText_data() {
    // Halves go to the even neighbour: 1.5 and 2.5 both give 2, 3.5 gives 4. Text after a leading
    // number is ignored, and 99999 is cut to 32767. Whether a text is too small cannot be told
    // from the limit: "0.7" and "1" both give 1, but only "0.7" counts as too small.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("tooSmall");
    QTest::newRow("empty") << "" << 1 << true;
    QTest::newRow("0") << "0" << 1 << true;
    QTest::newRow("-2") << "-2" << 1 << true;
    QTest::newRow("0.7") << "0.7" << 1 << true;
    QTest::newRow("letters") << "üç" << 1 << true;
    QTest::newRow("1") << "1" << 1 << false;
    QTest::newRow("1.5") << "1.5" << 2 << false;
    QTest::newRow("2.5") << "2.5" << 2 << false;
    QTest::newRow("3.5") << "3.5" << 4 << false;
    QTest::newRow("4 hafta") << "4 hafta" << 4 << false;
    QTest::newRow("32767") << "32767" << 32767 << false;
    QTest::newRow("99999") << "99999" << 32767 << false;
}

void TestAbsenceLimit::limitText() {
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(bool, tooSmall);
    QCOMPARE(limitOf(text), limit);
    // The two functions are checked on the same text because they must agree: whatever is too
    // small also has to give the limit 1.
    QCOMPARE(limitTextTooSmall(text), tooSmall);
}

void TestAbsenceLimit::scanCountsAndSkips() {
    // Groups do not split the count: 2 + 2 records in two groups of MATEMATİK make 4, and each
    // group gets its own row showing 4.
    absences(kAyse, kMat1, 2);
    absences(kAyse, kMat2, 2);
    absences(kCan, kMat1, 1);
    absences(kCan, kMatB, 3);  // the count does not look at the teacher: Can has 4 in MATEMATİK
    // The state is no part of what makes a row. Three "SİLİNDİ" records and one "AKTİF" give a
    // single row with the count 4, and it shows "SİLİNDİ", the state of the records written first.
    absences(kEce, kFiz, 3, QStringLiteral("SİLİNDİ"));
    absences(kEce, kFiz, 1, QStringLiteral("AKTİF"));
    // A count equal to the limit is enough to be listed. The total is the number of records read,
    // 2 + 2 + 1 + 3 + 3 + 1 = 12, not the number of rows.
    const ScanResult s = DevamsizlikGoster(fx::db(), 4);
    QCOMPARE(s.total, 12);
    QStringList list;
    for (const LimitRow& r : s.rows) list << text(r);
    QCOMPARE(list, (QStringList{"9. SINIF|12|Ayşe Işık|9. SINIF|MATEMATİK|1.GRUP|Ali Öz|4|AKTİF",
                                "9. SINIF|12|Ayşe Işık|9. SINIF|MATEMATİK|2.GRUP|Ali Öz|4|AKTİF",
                                "9. SINIF|3|Can Ak|9. SINIF|MATEMATİK|1.GRUP|Ali Öz|4|AKTİF",
                                "9. SINIF|3|Can Ak|9. SINIF|MATEMATİK|1.GRUP|Zeki Ay|4|AKTİF",
                                "10. SINIF|7|Ece Naz|9. SINIF|FİZİK|1.GRUP|Zeki Ay|4|SİLİNDİ"}));
    QCOMPARE(s.rows[0].pupil.sube, QStringLiteral("A Şubesi"));
    // With the limit 3 a pupil with three records is listed, one with two is not.
    absences({"9. SINIF", "C Şubesi", "40", "Efe Can"}, kFiz, 2);
    // The two FİZİK rows expected below are this pupil with 3 records and kEce with 4.
    absences({"9. SINIF", "C Şubesi", "41", "Eda Su"}, kFiz, 3);
    QCOMPARE(scan(3).filter(QStringLiteral("|FİZİK|")).size(), 2);
    QVERIFY(scan(3).filter(QStringLiteral("Efe Can")).isEmpty());
    // No pupil has more than 4 records in one lesson, so the limit 5 leaves nothing.
    QCOMPARE(scan(5).size(), 0);

    // Progress: once before the records, then before each.
    QList<int> seen;
    // The five records added above bring the total to 12 + 5 = 17. The calls run from 0 to 17,
    // which makes 18, whatever the limit is.
    DevamsizlikGoster(fx::db(), 1, [&](int n, int total) {
        QCOMPARE(total, 17);
        seen << n;
    });
    QCOMPARE(seen.size(), 18);
    QCOMPARE(seen.first(), 0);
    QCOMPARE(seen.last(), 17);

    // An empty table gives no rows and 0 records.
    fx::db().exec(QStringLiteral(R"(DELETE FROM "devamsızlık")"));
    QCOMPARE(DevamsizlikGoster(fx::db(), 1).total, 0);
}

void TestAbsenceLimit::scanMatchesTheStoreWay() {
    // The count: class level, lesson name, number and name the store's way (letter case does not count).
    absences(kAyse, kMat1, 1);
    absences({"9. sınıf", "A Şubesi", "12", "AYŞE IŞIK"}, kMat2, 1);
    absences(kAyse, {"9. SINIF", "matematik", "3.GRUP", "Ali Öz"}, 1);
    absences({"10. SINIF", "A Şubesi", "12", "Ayşe Işık"}, kMat1, 1);  // another class level: not counted
    // A record without a class level counts for nobody.
    insertRow(QStringLiteral("devamsızlık"), {{"ögrno", QStringLiteral("12")},
                                              {"adsoyad", QStringLiteral("Ayşe Işık")},
                                              {"dersadı", QStringLiteral("MATEMATİK")},
                                              {"grup", QStringLiteral("1.GRUP")}});
    // Three of the five records belong together. If the other class level were counted as well the
    // rows would show 4, and with the record lacking a class level 5. Those two reach only counts
    // below 3 and get no row.
    const QStringList rows = scan(3);
    // The skip rule compares exactly: each spelling is a row of its own, each with the same count.
    QCOMPARE(rows, (QStringList{"9. SINIF|12|Ayşe Işık|9. SINIF|MATEMATİK|1.GRUP|Ali Öz|3|AKTİF",
                                "9. sınıf|12|AYŞE IŞIK|9. SINIF|MATEMATİK|2.GRUP|Ali Öz|3|AKTİF",
                                "9. SINIF|12|Ayşe Işık|9. SINIF|matematik|3.GRUP|Ali Öz|3|AKTİF"}));
}

void TestAbsenceLimit::withdrawal() {
    group(kMat1, "PAZARTESİ", "1-2. DERS", "D1");
    enrol(kAyse, kMat1);
    // This group has no timetable row, yet its enrolment reads PAZARTESİ, 1-2. DERS, D1 below: the
    // fixture's enrolments carry those values whatever the group.
    enrol(kAyse, kFiz);
    enrol(kCan, kMat1);
    // Branch and teacher play no part: both enrolments of Ayşe in mathematics group 1 go.
    enrol({"9. SINIF", "Z Şubesi", "12", "ayşe ışık"}, kMatB);
    enrol(kAyse, kMat2);
    absences(kAyse, kMat1, 3);
    absences(kAyse, kMat2, 1);
    insertRow(QStringLiteral("ögrenciler"),
              {{"ögrsınıf", kAyse[0]}, {"şube", kAyse[1]}, {"ögrno", kAyse[2]}, {"adsoyad", kAyse[3]}});
    QList<int> before;
    {
        Transaction t(fx::db());
        // The row is passed twice on purpose. The callback gets the index before each row, hence 0
        // and 1, and the second pass finds nothing left to do without failing. The caller owns the
        // transaction and has to commit it.
        OgrenciCikar(fx::db(), {row(kAyse, kMat1), row(kAyse, kMat1)}, [&](int i) { before << i; });
        t.commit();
    }
    QCOMPARE(before, (QList<int>{0, 1}));
    // Five enrolments were written and two are gone. The pupil's other lesson and his other group
    // in the same lesson both remain.
    QCOMPARE(enrolments(), (QStringList{"12|FİZİK|1.GRUP|Zeki Ay|PAZARTESİ|1-2. DERS|D1|A Şubesi|-",
                                        "3|MATEMATİK|1.GRUP|Ali Öz|PAZARTESİ|1-2. DERS|D1|B Şubesi|-",
                                        "12|MATEMATİK|2.GRUP|Ali Öz|PAZARTESİ|1-2. DERS|D1|A Şubesi|-"}));
    // Only the records of the withdrawn group change state; the one for 2.GRUP still has none.
    QCOMPARE(states(), (QStringList{"12|1.GRUP|SİLİNDİ", "12|1.GRUP|SİLİNDİ", "12|1.GRUP|SİLİNDİ", "12|2.GRUP|"}));
    // Withdrawal deletes enrolments alone. The pupil and all 3 + 1 absence records have to
    // survive, since the scan below still needs them to reach its count of 4.
    QCOMPARE(countRows(QStringLiteral("ögrenciler")), 1);
    QCOMPARE(countRows(QStringLiteral("devamsızlık")), 4);
    // A withdrawn pupil stays on the list, "SİLİNDİ".
    QCOMPARE(scan(4).first(), QStringLiteral("9. SINIF|12|Ayşe Işık|9. SINIF|MATEMATİK|1.GRUP|Ali Öz|4|SİLİNDİ"));
}

void TestAbsenceLimit::restore() {
    // Two timetable rows of the group: the last one gives day, block and room.
    group(kMat1, "PAZARTESİ", "1-2. DERS", "D1");
    group(kFiz, "SALI", "3-4. DERS", "D2");
    group(kMat1, "ÇARŞAMBA", "5-6. DERS", "D7");
    absences(kAyse, kMat1, 3, QStringLiteral("SİLİNDİ"));
    // No timetable row exists for this group, so the restored enrolment comes out with empty day,
    // block and room instead of being refused.
    absences(kCan, kMat2, 3, QStringLiteral("SİLİNDİ"));
    enrol(kEce, kFiz);  // Ece still has her enrolment
    int skipped = -1;
    {
        Transaction t(fx::db());
        // Rows one and two are inserted. The third is skipped because the enrolment is still
        // there, the fourth because the first has just put it back, so the return value is 2.
        // Existing enrolments are thus looked up row by row and not once at the start.
        skipped = OgrenciGeriAl(fx::db(), {row(kAyse, kMat1), row(kCan, kMat2), row(kEce, kFiz), row(kAyse, kMat1)});
        t.commit();
    }
    QCOMPARE(skipped, 2);
    QCOMPARE(enrolments(), (QStringList{"7|FİZİK|1.GRUP|Zeki Ay|PAZARTESİ|1-2. DERS|D1|A Şubesi|-",
                                        "12|MATEMATİK|1.GRUP|Ali Öz|ÇARŞAMBA|5-6. DERS|D7|A Şubesi|-",
                                        "3|MATEMATİK|2.GRUP|Ali Öz||||B Şubesi|-"}));
    // The enrolment of kEce has rowid 1, which makes 2 the first one inserted by the restore. Its
    // school and score are null, not empty texts.
    const Row r = fx::db().first(QStringLiteral(R"(SELECT * FROM "ögrencidersleri" WHERE rowid = 2)"));
    QVERIFY(r.isNull(u"okul") && r.isNull(u"puan"));
    QCOMPARE(r[u"ögrsınıf"], QStringLiteral("9. SINIF"));
    // Every record of the two restored groups is set back, all 3 + 3 of them.
    QCOMPARE(states(), (QStringList{"12|1.GRUP|AKTİF", "12|1.GRUP|AKTİF", "12|1.GRUP|AKTİF", "3|2.GRUP|AKTİF",
                                    "3|2.GRUP|AKTİF", "3|2.GRUP|AKTİF"}));
    // Restoring again inserts nothing.
    Transaction t(fx::db());
    // The one row is skipped, so 1 comes back and the table keeps its 3 enrolments.
    QCOMPARE(OgrenciGeriAl(fx::db(), {row(kAyse, kMat1)}), 1);
    QCOMPARE(countRows(QStringLiteral("ögrencidersleri")), 3);
}

// --- The window -----------------------------------------------------------------------------------

void TestAbsenceLimit::limitFromTheSettings_data() {
    // Without a settings row the box shows 1. With a row, a missing, empty or zero limit is read
    // as 3. A negative one is not treated like zero: "-2" is taken as it is and then raised to 1.
    QTest::addColumn<bool>("hasRow");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no settings") << false << QVariant() << "1";
    QTest::newRow("missing") << true << QVariant() << "3";
    QTest::newRow("empty") << true << QVariant(QStringLiteral("")) << "3";
    QTest::newRow("0") << true << QVariant(QStringLiteral("0")) << "3";
    QTest::newRow("negative") << true << QVariant(QStringLiteral("-2")) << "1";
    QTest::newRow("5") << true << QVariant(QStringLiteral("5")) << "5";
}

void TestAbsenceLimit::limitFromTheSettings() {
    QFETCH(bool, hasRow);
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);
    // A null `stored` writes a settings row without a limit, which is a different case from having
    // no row.
    if (hasRow) fx::settings(QStringLiteral("07.01.2019"), QStringLiteral("15.03.2019"), stored);
    ExpectDialogs dialogs;
    F w;
    QVERIFY(w.open());
    QCOMPARE(w.TxtSinir->text(), shown);
}

void TestAbsenceLimit::limitBox_data() {
    // The pupils in limitBox() have 4, 3, 2 and 1 absences, so the limits 1, 2, 3 and 4 list 4, 3,
    // 2 and 1 rows. The box keeps a fraction as typed and only the scan rounds it: "2.5" stays in
    // the box but lists the 3 pupils with at least 2.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("rows");
    QTest::newRow("empty") << ""
                           << "1" << 4;
    QTest::newRow("0") << "0"
                       << "1" << 4;
    QTest::newRow("-2") << "-2"
                        << "1" << 4;
    QTest::newRow("2.5") << "2.5"
                         << "2.5" << 3;  // the limit 2
    QTest::newRow("3.5") << "3.5"
                         << "3.5" << 1;  // the limit 4
    QTest::newRow("3") << "3"
                       << "3" << 2;
}

void TestAbsenceLimit::limitBox() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, rows);
    absences(kAyse, kMat1, 4);
    absences(kCan, kMat1, 3);
    absences(kEce, kFiz, 2);
    absences({"9. SINIF", "C Şubesi", "40", "Efe Can"}, kFiz, 1);
    ExpectDialogs dialogs;
    F w;
    QVERIFY(w.open());
    // Emptying the box with a key puts 1 back at once, before any button is pressed.
    w.TxtSinir->selectAll();
    QTest::keyClick(w.TxtSinir, Qt::Key_Delete);
    QCOMPARE(w.TxtSinir->text(), QStringLiteral("1"));
    // Starting from 7 makes the next text a real change, and it tells a box that falls back to 1
    // from one that returns to its previous text.
    w.TxtSinir->setText(QStringLiteral("7"));
    w.TxtSinir->setText(typed);
    QCOMPARE(w.TxtSinir->text(), shown);
    dialogs.press(Dialogs::Ok);
    w.BtnGoster->click();
    QCOMPARE(dialogs.last().text, kDone);
    // One row less, for the heading.
    QCOMPARE(w.GridDevamsizlar->rows() - 1, rows);
}

void TestAbsenceLimit::scanList() {
    fx::settings(QStringLiteral("07.01.2019"), QStringLiteral("15.03.2019"), QStringLiteral("4"));
    // Written first but listed sixth: class levels are ordered by number, whereas as text "10.
    // SINIF" would come before "9. SINIF".
    absences(kEce, kFiz, 4, QStringLiteral("SİLİNDİ"));
    // Group 2 is written before group 1. The sort keys of the two rows are equal, and the list
    // below keeps them in this order.
    absences(kAyse, kMat2, 2);
    absences(kAyse, kMat1, 2);
    // Pupil numbers are compared as numbers too, so 5 stands before 12.
    absences({"9. SINIF", "A Şubesi", "5", "Zehra Ak"}, kFiz, 4);
    absences(kCan, kFiz, 5);
    absences({"11. SINIF", "A Şubesi", "2", "Ali Veli"}, kFiz, 4);
    absences({"9. SINIF", "A Şubesi", "12", "Ahmet Can"}, kFiz, 4);  // same number as Ayşe, another name
    ExpectDialogs dialogs;
    F w;
    QVERIFY(w.open());
    QCOMPARE(w.windowTitle(), QStringLiteral("DEVAMSIZLIK SINIRINI AŞAN ÖĞRENCİLER "));
    const Grid* g = w.GridDevamsizlar;
    QCOMPARE(g->rows(), 1);  // no scan at load
    QCOMPARE(g->cols(), 12);
    QCOMPARE(g->rowHeight(0), 600);
    QCOMPARE(g->rowTexts(0).mid(1),
             (QStringList{"SIRA", "SINIF", "ŞUBE", "ÖĞR.\n NO", "ÖĞRENCİ\n AD SOYAD", "DERS\n SINIF", "DERS\n ADI",
                          "DERS\n GRUBU", "DERS\n ÖĞRETMENİ", "DEVAMSIZLIK\nSAYISI", "ÖĞRENCİNİN\nDURUMU"}));
    QCOMPARE(g->cellChecked(0, 0), Grid::Check::Unchecked);
    // Withdrawing and restoring need a ticked row, so both buttons start disabled.
    QVERIFY(!w.BtnSil->isEnabled() && !w.BtnGeriAl->isEnabled());
    QCOMPARE(w.TxtSinir->text(), QStringLiteral("4"));

    dialogs.press(Dialogs::Ok);
    w.BtnGoster->click();
    QCOMPARE(dialogs.last().text, kDone);
    QCOMPARE(dialogs.last().title, QStringLiteral("BİLGİ"));
    QCOMPARE(dialogs.last().icon, Dialogs::Information);
    // The progress text and the busy state must both be gone once the scan has ended.
    QVERIFY(w.LBLtarama->text().isEmpty());
    QVERIFY(!dialogs.busy());
    // By class level (its number), branch, number, name; renumbered.
    QCOMPARE(gridRows(g), (QStringList{"1|9. SINIF|A Şubesi|5|Zehra Ak|9. SINIF|FİZİK|1.GRUP|Zeki Ay|4|AKTİF",
                                       "2|9. SINIF|A Şubesi|12|Ahmet Can|9. SINIF|FİZİK|1.GRUP|Zeki Ay|4|AKTİF",
                                       "3|9. SINIF|A Şubesi|12|Ayşe Işık|9. SINIF|MATEMATİK|2.GRUP|Ali Öz|4|AKTİF",
                                       "4|9. SINIF|A Şubesi|12|Ayşe Işık|9. SINIF|MATEMATİK|1.GRUP|Ali Öz|4|AKTİF",
                                       "5|9. SINIF|B Şubesi|3|Can Ak|9. SINIF|FİZİK|1.GRUP|Zeki Ay|5|AKTİF",
                                       "6|10. SINIF|A Şubesi|7|Ece Naz|9. SINIF|FİZİK|1.GRUP|Zeki Ay|4|SİLİNDİ",
                                       "7|11. SINIF|A Şubesi|2|Ali Veli|9. SINIF|FİZİK|1.GRUP|Zeki Ay|4|AKTİF"}));
    // An active pupil's state is green, a withdrawn one's dark red. Row 6 is the only "SİLİNDİ" in
    // the list.
    QCOMPARE(g->cellForeColor(1, 11), QColor(0x00, 0x80, 0x00));
    QCOMPARE(g->cellForeColor(6, 11), QColor(0xC0, 0x00, 0x00));
    QCOMPARE(g->cellChecked(3, 0), Grid::Check::Unchecked);
    QVERIFY(g->cellAlignment(2, 10) & Qt::AlignHCenter);
    // The twelve columns together have to fill the grid: their sum may be off by at most 12 from
    // its width less 30 or from its width less 300.
    int total = 0;
    for (int c = 0; c < 12; ++c) total += g->colWidth(c);
    QVERIFY(qAbs(total - (::widthTwips(g) - 30)) <= 12 || qAbs(total - (::widthTwips(g) - 300)) <= 12);

    // An empty table: the list empties and the message still comes.
    fx::db().exec(QStringLiteral(R"(DELETE FROM "devamsızlık")"));
    // An answer serves one dialog only, so the second scan needs its own.
    dialogs.press(Dialogs::Ok);
    w.BtnGoster->click();
    // Only the heading is left; the rows of the first scan must not linger.
    QCOMPARE(g->rows(), 1);
}

void TestAbsenceLimit::clicksAndButtons() {
    absences(kAyse, kMat1, 1);
    absences(kCan, kMat1, 1);
    absences(kEce, kFiz, 1);
    ExpectDialogs dialogs;
    F w;
    openAndScan(w, dialogs, QStringLiteral("1"));
    Grid* g = w.GridDevamsizlar;
    QCOMPARE(g->rows(), 4);
    // The click handler is called directly with a row and a column, so no mouse position has to be
    // worked out. Column 0 toggles the tick, and the two buttons follow whether something is
    // ticked.
    w.GridDevamsizlar_Click(2, 0);
    QVERIFY(g->isChecked(2, 0));
    QVERIFY(w.BtnSil->isEnabled() && w.BtnGeriAl->isEnabled());
    w.GridDevamsizlar_Click(2, 0);
    QVERIFY(!w.BtnSil->isEnabled() && !w.BtnGeriAl->isEnabled());
    // The head box ticks every row and keeps the current row.
    g->setRow(3);
    w.GridDevamsizlar_Click(0, 0);
    QCOMPARE(g->checkedCount(0), 3);
    QCOMPARE(g->row(), 3);
    // A head sorts without renumbering; other cells and the space below the rows change nothing.
    w.GridDevamsizlar_Click(0, 5);
    QCOMPARE(g->text(1, 5), QStringLiteral("Ayşe Işık"));
    QCOMPARE(g->text(1, 1), QStringLiteral("1"));
    w.GridDevamsizlar_Click(0, 4);
    QCOMPARE(g->text(1, 1), QStringLiteral("2"));
    w.GridDevamsizlar_Click(0, 1);
    QCOMPARE(g->text(1, 1), QStringLiteral("1"));
    w.GridDevamsizlar_Click(2, 5);
    w.GridDevamsizlar_Click(-1, -1);
    // The ticks have moved with their rows through three sorts.
    QCOMPARE(g->checkedCount(0), 3);
    QVERIFY(w.BtnSil->isEnabled());
    // A new scan keeps the head box and the buttons as they were, the rows come unticked.
    dialogs.press(Dialogs::Ok);
    w.BtnGoster->click();
    QCOMPARE(g->checkedCount(0), 0);
    QVERIFY(g->isChecked(0, 0));
    QVERIFY(w.BtnSil->isEnabled());
    // With nothing ticked a withdrawal asks, changes nothing and still closes with its message.
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    w.BtnSil->click();
    QCOMPARE(dialogs.last().text, QStringLiteral("Seçili öğrencilerin dersleri silindi."));
    // All three records still have no state, so nothing was written.
    QCOMPARE(states(), (QStringList{"12|1.GRUP|", "3|1.GRUP|", "7|1.GRUP|"}));
}

void TestAbsenceLimit::withdrawAndRestoreInTheWindow() {
    group(kMat1, "PAZARTESİ", "1-2. DERS", "D1");
    enrol(kAyse, kMat1);
    enrol(kCan, kMat1);
    absences(kAyse, kMat1, 3);
    absences(kCan, kMat1, 3);
    ExpectDialogs dialogs;
    F w;
    openAndScan(w, dialogs, QStringLiteral("3"));
    Grid* g = w.GridDevamsizlar;
    QCOMPARE(g->text(1, 5), QStringLiteral("Ayşe Işık"));
    w.GridDevamsizlar_Click(1, 0);

    // Answering No ends it after the question: no second answer is queued, and both enrolments are
    // still there.
    dialogs.press(Dialogs::No);
    w.BtnSil->click();
    QCOMPARE(dialogs.last().text, QStringLiteral("Seçili öğrencilerin dersleri SİLİNECEK. Emin misiniz?"));
    QCOMPARE(dialogs.last().title, QStringLiteral("SİLME ONAYI"));
    QCOMPARE(dialogs.last().icon, Dialogs::Question);
    QCOMPARE(dialogs.last().buttons, Dialogs::YesNo);
    QCOMPARE(countRows(QStringLiteral("ögrencidersleri")), 2);

    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    w.BtnSil->click();
    QCOMPARE(dialogs.last().text, QStringLiteral("Seçili öğrencilerin dersleri silindi."));
    QCOMPARE(dialogs.last().title, QStringLiteral("BİLGİ"));
    // The state is changed in the grid row itself, without a new scan. The unticked second row has
    // to keep its own.
    QCOMPARE(g->text(1, 11), QStringLiteral("SİLİNDİ"));
    QCOMPARE(g->cellForeColor(1, 11), QColor(0xC0, 0x00, 0x00));
    QCOMPARE(g->text(2, 11), QStringLiteral("AKTİF"));
    QCOMPARE(countRows(QStringLiteral("ögrencidersleri")), 1);
    QCOMPARE(countRows(QStringLiteral("ögrencidersleri"), QStringLiteral("\"ögrno\" = '12'")), 0);
    // The restore below relies on this: it works on the row ticked before the withdrawal.
    QVERIFY(g->isChecked(1, 0));  // ticks stay
    QVERIFY(w.isEnabled());

    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    w.BtnGeriAl->click();
    // The last prompt is the closing message, so the question is the one before it.
    QCOMPARE(dialogs.prompts()[dialogs.prompts().size() - 2].text,
             QStringLiteral("Seçili öğrenciler, dersleriyle birlikte kurs programına GERİ ALINACAK. Emin misiniz?"));
    QCOMPARE(dialogs.prompts()[dialogs.prompts().size() - 2].title, QStringLiteral("GERİ ALMA ONAYI"));
    QCOMPARE(dialogs.last().text, QStringLiteral("Seçili öğrenciler kurs programına geri alındı."));
    QCOMPARE(g->text(1, 11), QStringLiteral("AKTİF"));
    QCOMPARE(g->cellForeColor(1, 11), QColor(0x00, 0x80, 0x00));
    // The enrolment returns as a new record behind the other one. Day, block and room come from
    // the timetable row written at the start.
    QCOMPARE(enrolments(), (QStringList{"3|MATEMATİK|1.GRUP|Ali Öz|PAZARTESİ|1-2. DERS|D1|B Şubesi|-",
                                        "12|MATEMATİK|1.GRUP|Ali Öz|PAZARTESİ|1-2. DERS|D1|A Şubesi|-"}));
    // Restoring again: no second enrolment.
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    w.BtnGeriAl->click();
    QCOMPARE(countRows(QStringLiteral("ögrencidersleri")), 2);
}

void TestAbsenceLimit::failureKeepsTheStates_data() {
    // Each action writes to two tables, enrolments and absences. Failing each write in turn shows
    // that neither change may stay without the other.
    QTest::addColumn<bool>("withdraw");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("event");
    QTest::newRow("withdraw: enrolment") << true << "ögrencidersleri"
                                         << "DELETE";
    QTest::newRow("withdraw: state") << true << "devamsızlık"
                                     << "UPDATE";
    QTest::newRow("restore: enrolment") << false << "ögrencidersleri"
                                        << "INSERT";
    QTest::newRow("restore: state") << false << "devamsızlık"
                                    << "UPDATE";
}

void TestAbsenceLimit::failureKeepsTheStates() {
    QFETCH(bool, withdraw);
    QFETCH(QString, table);
    QFETCH(QString, event);
    group(kMat1, "PAZARTESİ", "1-2. DERS", "D1");
    // Withdrawal needs enrolments, or its DELETE would match no row and the trigger would not
    // fire. For restoring they must be absent, because an existing enrolment is skipped and no
    // INSERT would be tried.
    if (withdraw) {
        enrol(kAyse, kMat1);
        enrol(kCan, kMat1);
    }
    absences(kAyse, kMat1, 3, withdraw ? QVariant() : QVariant(QStringLiteral("SİLİNDİ")));
    absences(kCan, kMat1, 3, withdraw ? QVariant() : QVariant(QStringLiteral("SİLİNDİ")));
    // Store and grid are both recorded before the failure and compared afterwards, so the window
    // may not show a state that was rolled back.
    const QStringList enrolledBefore = enrolments();
    const QStringList statesBefore = states();
    ExpectDialogs dialogs;
    F w;
    openAndScan(w, dialogs, QStringLiteral("3"));
    const QStringList shown = gridRows(w.GridDevamsizlar);
    // The head box ticks both pupils, so the action has more than one row to work on.
    w.GridDevamsizlar_Click(0, 0);
    // Set only now, after the fixture records and the scan, so that the button's own write is the
    // first to hit it.
    failOn(table, event);
    // Yes answers the question, Ok the error message that takes the place of the success message.
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    (withdraw ? w.BtnSil : w.BtnGeriAl)->click();
    QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
    QCOMPARE(enrolments(), enrolledBefore);
    QCOMPARE(states(), statesBefore);
    QCOMPARE(gridRows(w.GridDevamsizlar), shown);
    QVERIFY(w.isEnabled());
    QVERIFY(!dialogs.busy());
}

void TestAbsenceLimit::buttonsAreOffWhileTheScanRuns() {
    // A scan long enough to let the message loop run: meanwhile no button takes a click.
    {
        // One transaction around all 6000 inserts, since SQLite would otherwise commit each by
        // itself, which is far slower.
        Transaction t(fx::db());
        // i % 500 spreads the records over 500 pupils, 6000 / 500 = 12 each. The limit 12 set
        // below therefore lists every one of them. The date is just a running number.
        for (int i = 0; i < 6000; ++i)
            fx::absence({"9. SINIF", "A Şubesi", QString::number(i % 500), QStringLiteral("Öğrenci %1").arg(i % 500)},
                        kMat1[0], kMat1[1], kMat1[2], kMat1[3], QString::number(i));
        t.commit();
    }
    ExpectDialogs dialogs;
    F w;
    QVERIFY(w.open());
    w.TxtSinir->setText(QStringLiteral("12"));
    int checks = 0;
    bool everEnabled = false;
    QStringList progress;
    // A timer with interval 0 fires whenever events are processed. It is started right before
    // click() and stopped right after, so every check falls inside that call.
    QTimer probe;
    connect(&probe, &QTimer::timeout, this, [&] {
        ++checks;
        everEnabled = everEnabled || w.BtnGoster->isEnabled() || w.BtnYazdir->isEnabled() || w.BtnKapat->isEnabled();
        progress << w.LBLtarama->text();
    });
    probe.start(0);
    dialogs.press(Dialogs::Ok);
    w.BtnGoster->click();
    probe.stop();
    // Without this the next check would pass even if the probe had never run.
    QVERIFY(checks > 0);
    QVERIFY(!everEnabled);
    QVERIFY(progress.first().startsWith(QStringLiteral("Öğrenciler taranıyor... ")));
    // The progress counts records, 6000, not the 500 pupils.
    QVERIFY(progress.first().endsWith(QStringLiteral("/6000")));
    // 500 pupils and the heading.
    QCOMPARE(w.GridDevamsizlar->rows(), 501);
    QVERIFY(w.BtnGoster->isEnabled());
}

void TestAbsenceLimit::scanThatCannotReadSaysSo() {
    absences(kAyse, kMat1, 3);
    ExpectDialogs dialogs;
    F w;
    QVERIFY(w.open());
    // A table another tool left without its state column.
    fx::db().exec(QStringLiteral(R"(ALTER TABLE "devamsızlık" DROP COLUMN "durum")"));
    dialogs.press(Dialogs::Ok);
    w.BtnGoster->click();
    // A single prompt means the error alone was shown, with no "done" message after it.
    QCOMPARE(dialogs.prompts().size(), 1);
    QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
    // A failed scan leaves the heading alone, and below, the progress text cleared and the window
    // usable again.
    QCOMPARE(w.GridDevamsizlar->rows(), 1);
    QVERIFY(w.LBLtarama->text().isEmpty());
    QVERIFY(w.isEnabled());
    QVERIFY(!dialogs.busy());
}

// --- The report -----------------------------------------------------------------------------------

void TestAbsenceLimit::reportLines() {
    fx::settings(QStringLiteral("07.01.2019"), QStringLiteral("15.03.2019"), QStringLiteral("3"));
    absences(kAyse, kMat1, 3);
    // Group and teacher are empty here. The report keeps the separators around them, which gives
    // "9. SINIF-FİZİK- ()" below.
    absences(kCan, {"9. SINIF", "FİZİK", "", ""}, 3, QStringLiteral("SİLİNDİ"));
    ExpectDialogs dialogs;
    F w;
    QVERIFY(w.open());
    // Before any scan: the headings alone.
    {
        RPRDevamsizlikSiniriAsanlar report(&w);
        QVERIFY(report.run());
        QCOMPARE(report.pageCount(), 1);
        // A report without detail lines still runs and has its one page.
        QVERIFY(detailRows(report, {"LBL1"}).isEmpty());
    }
    dialogs.press(Dialogs::Ok);
    w.BtnGoster->click();
    w.GridDevamsizlar_Click(0, 4);  // by number: printed as listed, with the row numbers of the scan
    QCOMPARE(w.GridDevamsizlar->text(1, 5), QStringLiteral("Can Ak"));

    RPRDevamsizlikSiniriAsanlar report(&w);
    QVERIFY(report.run());
    QCOMPARE(report.caption(), QStringLiteral("BASKI ÖNİZLEME - DEVAMSIZLIK SINIRINI AŞAN ÖĞRENCİLER"));
    QCOMPARE(report.documentName(), QStringLiteral("DEVAMSIZLIK SINIRINI AŞAN ÖĞRENCİLER"));
    QCOMPARE(report.pageCount(), 1);
    const ReportPage& p = report.pages()[0];
    QCOMPARE(p.text(QStringLiteral("LBLOkul"))->text, QStringLiteral("Atatürk Anadolu Lisesi"));
    QCOMPARE(p.text(QStringLiteral("LBLDonem"))->text, QStringLiteral("2018-2019"));
    QCOMPARE(p.text(QStringLiteral("LBLtarih"))->text, QStringLiteral("Rapor Tarihi : 18.03.2019"));
    QVERIFY(p.hasText(QStringLiteral("DESTEKLEME VE YETİŞTİRME KURSLARINDA ")));
    QVERIFY(p.hasText(QStringLiteral("DEVAMSIZLIK SINIRINI AŞAN ÖĞRENCİLER LİSTESİ")));
    QVERIFY(p.hasText(QStringLiteral("KURSTA KATILDIĞI DERS")));
    // The lesson cell LBL6 joins four values as "level-lesson-group (teacher)". The first line
    // carries 2, the number given by the scan, although it is printed first.
    QCOMPARE(detailRows(report, {"LBL1", "LBL2", "LBL3", "LBL4", "LBL5", "LBL6", "LBL7", "LBL8"}),
             (ReportRows{{"2", "9. SINIF", "B Şubesi", "3", "Can Ak", "9. SINIF-FİZİK- ()", "3", "SİLİNDİ"},
                         {"1", "9. SINIF", "A Şubesi", "12", "Ayşe Işık", "9. SINIF-MATEMATİK-1.GRUP (Ali Öz)", "3",
                          "AKTİF"}}));
    QVERIFY(p.size.width() - p.margins.left() - p.margins.right() >= 10530);
}

void TestAbsenceLimit::longLessonTextGrowsItsRow() {
    fx::settings(QStringLiteral("07.01.2019"), QStringLiteral("15.03.2019"), QStringLiteral("3"));
    const QStringList inkilap{"12. SINIF", "T.C. İnkılap Tarihi ve Atatürkçülük", "1.GRUP", "Ayşe Nur Karaosmanoğlu"};
    absences(kAyse, kMat1, 3);
    absences(kCan, inkilap, 4);
    absences(kEce, kFiz, 3);
    ExpectDialogs dialogs;
    F w;
    // The scan puts the long lesson in the middle, branch B of level 9, with a row of normal
    // height before and after it.
    openAndScan(w, dialogs, QStringLiteral("3"));
    RPRDevamsizlikSiniriAsanlar report(&w);
    QVERIFY(report.run());
    const ReportPage& p = report.pages()[0];
    const QList<const PageItem*> lessons = p.named(QStringLiteral("LBL6"));
    QCOMPARE(lessons.size(), 3);
    // The row of the long lesson (three lines with its teacher) as high as its lines need, every cell
    // of it as high; the other rows as designed.
    for (int r = 0; r < 3; ++r) {
        // The comparison works both ways: the long row has to be higher than 283, and the others
        // must not be.
        const bool isLong = lessons[r]->text.contains(QStringLiteral("İnkılap"));
        QCOMPARE(lessons[r]->rect.height() > 283, isLong);
        for (const QString& cell : QStringList{"LBL1", "LBL2", "LBL3", "LBL4", "LBL5", "LBL7", "LBL8"})
            QCOMPARE(p.named(cell)[r]->rect.height(), lessons[r]->rect.height());
        // (a designed row is two twips higher than its cells)
        if (r > 0) QVERIFY(qAbs(lessons[r]->rect.top() - lessons[r - 1]->rect.bottom() - 1) <= 1);
    }
    // An empty text is the expected result here: no misfit to report.
    QCOMPARE(misfitText(report), QString());
}

void TestAbsenceLimit::screenshotAndPdf() {
    // The window with a scanned list and the printed list; kept when ULVENRA_TEST_ARTIFACTS is set.
    fx::settings(QStringLiteral("07.01.2019"), QStringLiteral("15.03.2019"), QStringLiteral("3"));
    const QStringList names{"Ayşe Işık",   "Çağrı Öztürk", "İsmail Şahin", "Gülşen Ünal", "Ömer Faruk Yıldız",
                            "Deniz Çelik", "Elif Doğan",   "Barış Güneş",  "Zeynep Koç",  "Oğuz Kağan Er"};
    const QList<QStringList> groups{kMat1,
                                    kMat2,
                                    kFiz,
                                    {"10. SINIF", "KİMYA", "1.GRUP", "Seda Kaya"},
                                    {"11. SINIF", "TÜRK DİLİ VE EDEBİYATI", "1.GRUP", "Hülya Şen"}};
    // Ten pupils with two groups each. For i = 4 that is level 10, number 129, 4 absences in the
    // fifth group and 1 in the second. The first group always reaches the limit 3; the second does
    // only where i % 4 is 2 or 3, so 10 + 4 = 14 rows are listed. No pupil gets both mathematics
    // groups, whose counts would add up.
    for (int i = 0; i < names.size(); ++i) {
        const QStringList p{QStringLiteral("%1. SINIF").arg(9 + i % 3), i % 2 ? "B Şubesi" : "A Şubesi",
                            QString::number(101 + i * 7), names[i]};
        absences(p, groups[i % groups.size()], 3 + i % 3,
                 i % 4 == 1 ? QVariant(QStringLiteral("SİLİNDİ")) : QVariant());
        absences(p, groups[(i + 2) % groups.size()], 1 + i % 4);
    }
    ExpectDialogs dialogs;
    // Inside a main window of a common screen's size, as the user sees it.
    AnaFrm main;
    main.resize(1600, 1000);
    main.show();
    auto* w = new F;
    QVERIFY(w->open());
    dialogs.press(Dialogs::Ok);
    w->BtnGoster->click();
    w->GridDevamsizlar_Click(2, 0);
    w->GridDevamsizlar_Click(5, 0);
    // Lets pending paint events run before the picture is taken.
    QTest::qWait(50);
    keepScreenshot(w, QStringLiteral("FrmR7DevamsizlikSiniriniAsanlar.png"));

    RPRDevamsizlikSiniriAsanlar report(w);
    QVERIFY(report.run());
    keepPdf(report, QStringLiteral("RPRDevamsizlikSiniriAsanlar.pdf"), 1);
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc code has to be included here,
// after the class.
QTEST_MAIN(TestAbsenceLimit)
#include "tst_absencelimit.moc"
