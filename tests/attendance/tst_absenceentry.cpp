/*
 * Tests the store functions for absences and the two windows built on them, one entering a single
 * date and one a whole term. A test gets a fresh store, fills it with the helpers below, opens a
 * window, works its grids through their click handlers or clicks on cells, and compares the grid
 * with the stored records. The windows open on the first group of their sorted list, so many tests
 * first select mathematics in row 2. Answers to message boxes are queued before the click that
 * raises them, and failOn makes the store refuse a statement in the middle of a save.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "AbsenceStore.h"
#include "AnaFrm.h"
#include "AttendanceFixture.h"
#include "Frm90DevamsizlikGirisi.h"
#include "Frm90DevamsizlikGirisi2.h"
#include "Genel.h"
#include "NumberSieve.h"
#include "TestSupport.h"
#include "grid/Grid.h"
#include "text/Clock.h"
#include "widgets/DatePicker.h"

using namespace AbsenceStore;

namespace {

// Three pupils of a Monday mathematics group and a Wednesday physics group.
const QStringList kAyse{"9. SINIF", "A Şubesi", "12", "Ayşe Işık"};
// Numbers and branches are chosen to show the sort order: 7 comes before 12 as a number but after
// it as text, and Can, with the smallest number, still stands last because his branch is B.
const QStringList kCan{"9. SINIF", "B Şubesi", "3", "Can Ak"};
const QStringList kEce{"9. SINIF", "A Şubesi", "7", "Ece Naz"};
// The key is level, lesson and teacher, then the group. Both groups are 1.GRUP of the same level,
// so only lesson and teacher tell them apart.
const GroupKey kMat{{"9. SINIF", "MATEMATİK", "Ali Öz"}, "1.GRUP"};
const GroupKey kFiz{{"9. SINIF", "FİZİK", "Zeki Ay"}, "1.GRUP"};

const QString kSaved = QStringLiteral("Kaydetme / değiştirme işlemi tamamlandı.");
const QString kMissingDates =
    QStringLiteral("Kurs başlama veya bitiş tarihleri girilmemiş. Kurum Bilgileri ekranından giriş yapınız.");

// Takes the four texts in the fixture's order: level, branch, number, name. They are read with [],
// so the list must hold all four; the fixture's own builders accept shorter ones.
PupilKey pupil(const QStringList& p) {
    return {p[0], p[1], p[2], p[3]};
}

void group(const GroupKey& g, const QString& gun = QStringLiteral("PAZARTESİ")) {
    fx::group(g.offering.sinif, g.offering.ders, g.grup, g.offering.ogretmen, gun);
}
void enrol(const QStringList& p, const GroupKey& g) {
    fx::enrol(p, g.offering.sinif, g.offering.ders, g.grup, g.offering.ogretmen);
}
// Gives back the rowid, which the key tests need to change one column of the record afterwards.
qint64 absence(const QStringList& p, const GroupKey& g, const QString& tarih) {
    return fx::absence(p, g.offering.sinif, g.offering.ders, g.grup, g.offering.ogretmen, tarih);
}

// The school: both groups with all three pupils in mathematics and Ayşe and Can in physics.
void school() {
    // Mathematics is stored first, but the windows sort by lesson name within a level and show
    // FİZİK in row 1 and MATEMATİK in row 2. That is why the tests click row 2 to get mathematics.
    group(kMat);
    group(kFiz, QStringLiteral("ÇARŞAMBA"));
    for (const QStringList& p : {kAyse, kCan, kEce}) enrol(p, kMat);
    for (const QStringList& p : {kAyse, kCan}) enrol(p, kFiz);
}

// The term of the bulk entry: 07.01.2019 (a Monday) to 15.03.2019, lessons on Monday and Wednesday.
void term(const QString& start = QStringLiteral("07.01.2019"), const QString& end = QStringLiteral("15.03.2019")) {
    // Opens only the two lesson days. With the default dates this gives ten Mondays (07.01 to
    // 11.03) and ten Wednesdays (09.01 to 13.03).
    fx::openDay(QStringLiteral("PAZARTESİ"));
    fx::openDay(QStringLiteral("ÇARŞAMBA"));
    fx::settings(start, end);
}

// Starts at row 1 to leave out the heading, so the size of the list is the number of data rows.
QStringList column(const Grid* g, int col) {
    QStringList list;
    for (int r = 1; r < g->rows(); ++r) list.append(g->text(r, col));
    return list;
}

QStringList heads(const Grid* g, int from) {
    QStringList list;
    for (int c = from; c < g->cols(); ++c) list.append(g->text(0, c));
    return list;
}

// The ticked cells of a grid from a column on, as "row:head".
QStringList ticks(const Grid* g, int from) {
    // Goes row by row and leaves out the boxes in the heading. The pupil's name is taken from
    // column 4, which fits the bulk grid only: in the grid of the entry per date the name is in
    // column 5.
    QStringList list;
    for (int r = 1; r < g->rows(); ++r)
        for (int c = from; c < g->cols(); ++c)
            if (g->isChecked(r, c)) list << QStringLiteral("%1:%2").arg(g->text(r, 4), g->text(0, c));
    return list;
}

// Sends a mouse move with no button held to the child widget under the middle of the cell. The
// position is counted in the grid and has to be turned into that child's own coordinates. The cell
// must be on screen, as an empty rectangle fails the check.
void hover(Grid* g, int row, int col) {
    const QRect r = g->cellRect(row, col);
    QVERIFY2(!r.isEmpty(), "cell not on screen");
    QWidget* w = g->childAt(r.center());
    QVERIFY(w);
    QMouseEvent move(QEvent::MouseMove, w->mapFrom(g, r.center()), w->mapToGlobal(w->mapFrom(g, r.center())),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// Plants a trigger that refuses the given statement on the absence table. ABORT undoes only the
// failing statement, so what the same transaction did before it stays until the caller rolls back.
// The trigger fires per row: a DELETE on an empty table would pass. Its name is fixed, so a store
// can take one call.
void failOn(const QString& event) {
    fx::db().exec(QStringLiteral("CREATE TRIGGER engel BEFORE %1 ON \"devamsızlık\" "
                                 "BEGIN SELECT RAISE(ABORT, 'disk dolu'); END")
                      .arg(event));
}

}  // namespace

class TestAbsenceEntry : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this before every test and before every data row, so no records carry over.
    // Today is set to Monday 14.01.2019, a lesson day of the mathematics group, which gives the
    // entry per date a known opening date.
    void init() {
        store_ = std::make_unique<TempStore>();
        setColourPalette();
        Clock::setToday(QDate(2019, 1, 14));
    }
    void cleanup() {
        flushDeletes();
        store_.reset();
    }

    // The store work.
    void courseGroupList();
    // A slot ending in _data supplies the rows for the test of the same name, which then runs once
    // per row.
    void saveKey_data();
    void saveKey();
    void markKey_data();
    void markKey();
    void countKey();
    void saveTwiceKeepsOneRecord();
    void pupilListedTwiceEndsAsTheLastRow();
    void deleteAllKeepsTheTable();
    void numberSieve_data();
    void numberSieve();
    void numbersWithLettersMatchTheStoreWay();

    // The entry per date.
    void perDateEmptyTimetable();
    void perDateOpensOnToday();
    void perDateSaveAndUntick();
    void perDateClicks();
    void perDateDeleteAll();
    void perDateSaveFailureShowsTheStoredState();

    // The bulk entry.
    void bulkMondayGroupGetsTenColumns();
    void bulkSaveAndUntick();
    void bulkKeepsAbsencesWithoutAColumn();
    void bulkFirstTimetableRowGivesTheDay();
    void bulkGroupWithoutLessonDayHasNoColumns();
    void bulkPeriods_data();
    void bulkPeriods();
    void bulkSaveFailureShowsTheStoredState();
    void bulkHeadTicksAndHoverOnAShownWindow();

    void screenshots();

private:
    // Lives from init() to cleanup(). Windows that a test holds as locals are gone when the test
    // function returns, before the store is dropped.
    std::unique_ptr<TempStore> store_;
};

// --- The store work -------------------------------------------------------------------------------

void TestAbsenceEntry::courseGroupList() {
    group(kMat);
    group(kFiz);
    group(kMat, QStringLiteral("SALI"));  // a second timetable row of one course group: listed twice
    // A timetable row with neither group nor teacher is still listed; both read as empty text and
    // its enrolment count is 0.
    insertRow(QStringLiteral("program"),
              {{"drssınıf", QStringLiteral("10. SINIF")}, {"dersadı", QStringLiteral("KİMYA")}});
    for (const QStringList& p : {kAyse, kCan, kEce}) enrol(p, kMat);
    // The store's way: letter case does not count; another teacher or group name is another course group.
    fx::enrol(kAyse, QStringLiteral("9. sınıf"), QStringLiteral("matematik"), QStringLiteral("1.grup"),
              QStringLiteral("ALİ ÖZ"));
    // Five enrolments now name this lesson, but only four belong to 1.GRUP: the three pupils and
    // Ayşe's second one in other letter case. This one in 2.GRUP must not be counted.
    fx::enrol(kAyse, kMat.offering.sinif, kMat.offering.ders, QStringLiteral("2.GRUP"), kMat.offering.ogretmen);
    const QList<CourseGroupRow> rows = DersOgretmenAl(fx::db());
    QCOMPARE(rows.size(), 4);
    QStringList list;
    for (const CourseGroupRow& r : rows)
        list << QStringList{r.group.offering.sinif, r.group.offering.ders, r.group.grup, r.group.offering.ogretmen,
                            QString::number(r.enrolments)}
                    .join(u'|');
    // The rows come in store order, one per timetable row. A group with two rows shows its full
    // count of 4 in both; the count is not divided between them.
    QCOMPARE(list, (QStringList{"9. SINIF|MATEMATİK|1.GRUP|Ali Öz|4", "9. SINIF|FİZİK|1.GRUP|Zeki Ay|0",
                                "9. SINIF|MATEMATİK|1.GRUP|Ali Öz|4", "10. SINIF|KİMYA|||0"}));
    // The pupil list agrees with the count. Ayşe comes twice in it, once for each of her matching
    // enrolments.
    QCOMPARE(DersOgrenciAl(fx::db(), kMat).size(), 4);
    QCOMPARE(DersOgrenciAl(fx::db(), kFiz).size(), 0);
}

void TestAbsenceEntry::saveKey_data() {
    // A stored record of Ayşe's mathematics on 14.01.2019, changed in one column; a save of Ayşe's
    // mark on that date removes it or not.
    QTest::addColumn<QString>("column");
    // A QVariant and not a text, so that a row can also put NULL in the column.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("removed");
    // Writes the value that is already there, which shows that the unchanged record is found.
    QTest::newRow("same") << "ögrno" << QVariant(QStringLiteral("12")) << true;
    QTest::newRow("other date") << "devamsızlıktarihi" << QVariant(QStringLiteral("21.01.2019")) << false;
    QTest::newRow("other number") << "ögrno" << QVariant(QStringLiteral("13")) << false;
    QTest::newRow("other name") << "adsoyad" << QVariant(QStringLiteral("Ayşe Işıkçı")) << false;
    QTest::newRow("other lesson") << "dersadı" << QVariant(QStringLiteral("FİZİK")) << false;
    QTest::newRow("name in other case") << "adsoyad" << QVariant(QStringLiteral("AYŞE IŞIK")) << true;
    QTest::newRow("lesson in other case") << "dersadı" << QVariant(QStringLiteral("matematik")) << true;
    QTest::newRow("dotless i is another letter") << "adsoyad" << QVariant(QStringLiteral("Ayşe Isık")) << false;
    // From here to the lesson level the changed column does not save the record: a save looks for
    // date, number, name and lesson only, and passes over group, teacher, class level, branch and
    // lesson level.
    QTest::newRow("other group") << "grup" << QVariant(QStringLiteral("2.GRUP")) << true;
    QTest::newRow("other teacher") << "ögretmen" << QVariant(QStringLiteral("Zeki Ay")) << true;
    QTest::newRow("other class level") << "ögrsınıf" << QVariant(QStringLiteral("10. SINIF")) << true;
    QTest::newRow("other branch") << "şube" << QVariant(QStringLiteral("C Şubesi")) << true;
    QTest::newRow("other lesson level") << "drssınıf" << QVariant(QStringLiteral("10. SINIF")) << true;
    // A NULL matches no value, so a record without number or date is not found by the save and
    // stays.
    QTest::newRow("missing number") << "ögrno" << QVariant() << false;
    QTest::newRow("missing date") << "devamsızlıktarihi" << QVariant() << false;
}

void TestAbsenceEntry::saveKey() {
    QFETCH(QString, column);
    QFETCH(QVariant, value);
    QFETCH(bool, removed);
    const qint64 id = absence(kAyse, kMat, QStringLiteral("14.01.2019"));
    // A bound parameter cannot stand for a column name, so the name is put into the text, quoted,
    // while value and rowid are bound.
    fx::db().exec(QStringLiteral("UPDATE \"devamsızlık\" SET %1 = ? WHERE rowid = ?").arg(Store::quote(column)),
                  {value, id});
    {
        Transaction t(fx::db());
        // The mark is unticked, so this save only removes. A record still there afterwards is one
        // whose key did not match.
        DevamsizlikKaydet(fx::db(), kMat, {{pupil(kAyse), QStringLiteral("14.01.2019"), false}});
        t.commit();
    }
    QCOMPARE(countRows(QStringLiteral("devamsızlık")), removed ? 0 : 1);
}

void TestAbsenceEntry::markKey_data() {
    // A stored record of Ayşe's mathematics on 14.01.2019, changed in one column: does Ayşe show as
    // absent in the mathematics group on that date, and on which dates in the bulk entry?
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("marked");
    QTest::newRow("same") << "ögrno" << QVariant(QStringLiteral("12")) << true;
    QTest::newRow("other branch") << "şube" << QVariant(QStringLiteral("C Şubesi")) << true;
    QTest::newRow("other group") << "grup" << QVariant(QStringLiteral("2.GRUP")) << true;
    QTest::newRow("other lesson level") << "drssınıf" << QVariant(QStringLiteral("10. SINIF")) << true;
    QTest::newRow("name in other case") << "adsoyad" << QVariant(QStringLiteral("ayşe ışık")) << true;
    // Here the key differs from that of a save: class level and teacher count for showing a mark,
    // but not for removing the record. A record of another teacher therefore shows no tick and is
    // still replaced when the pupil's mark is saved.
    QTest::newRow("other class level") << "ögrsınıf" << QVariant(QStringLiteral("10. SINIF")) << false;
    QTest::newRow("other teacher") << "ögretmen" << QVariant(QStringLiteral("Zeki Ay")) << false;
    QTest::newRow("other lesson") << "dersadı" << QVariant(QStringLiteral("FİZİK")) << false;
    // 120 begins with 12, so this row shows that the whole number is compared and not its
    // beginning.
    QTest::newRow("other number") << "ögrno" << QVariant(QStringLiteral("120")) << false;
    QTest::newRow("missing teacher") << "ögretmen" << QVariant() << false;
}

void TestAbsenceEntry::markKey() {
    QFETCH(QString, column);
    QFETCH(QVariant, value);
    QFETCH(bool, marked);
    const qint64 id = absence(kAyse, kMat, QStringLiteral("14.01.2019"));
    fx::db().exec(QStringLiteral("UPDATE \"devamsızlık\" SET %1 = ? WHERE rowid = ?").arg(Store::quote(column)),
                  {value, id});
    // Built after the update, so that it meets the changed record. The two questions below are
    // those of the two windows: is the pupil absent on one date, and on which dates at all.
    const Absences a(fx::db(), {pupil(kAyse)});
    QCOMPARE(a.DevamsizlikKontrol(pupil(kAyse), kMat, QStringLiteral("14.01.2019")), marked);
    // Holds for every data row: a record of 14.01.2019 must not mark the date a week later.
    QVERIFY(!a.DevamsizlikKontrol(pupil(kAyse), kMat, QStringLiteral("21.01.2019")));
    QCOMPARE(a.tarihler(pupil(kAyse), kMat), marked ? QStringList{"14.01.2019"} : QStringList{});
}

void TestAbsenceEntry::countKey() {
    // In the lesson: school number, name, lesson name and group name; in total: number and name.
    absence(kAyse, kMat, QStringLiteral("07.01.2019"));
    absence(kAyse, kMat, QStringLiteral("14.01.2019"));
    fx::absence(kAyse, QStringLiteral("10. SINIF"), kMat.offering.ders, kMat.grup, QStringLiteral("Zeki Ay"),
                QStringLiteral("15.01.2019"));  // other level, teacher
    fx::absence({"11. SINIF", "C Şubesi", "12", "AYŞE IŞIK"}, kMat.offering.sinif, kMat.offering.ders, kMat.grup,
                kMat.offering.ogretmen,
                QStringLiteral("16.01.2019"));  // other class, branch, case
    fx::absence(kAyse, kMat.offering.sinif, kMat.offering.ders, QStringLiteral("2.GRUP"), kMat.offering.ogretmen,
                QStringLiteral("17.01.2019"));           // other group: total only
    absence(kAyse, kFiz, QStringLiteral("09.01.2019"));  // other lesson: total only
    absence(kCan, kMat, QStringLiteral("07.01.2019"));   // another pupil
    fx::absence({"9. SINIF", "A Şubesi", QString(), "Ayşe Işık"}, kMat.offering.sinif, kMat.offering.ders, kMat.grup,
                kMat.offering.ogretmen,
                QStringLiteral("21.01.2019"));  // empty number: not hers
    insertRow(
        QStringLiteral("devamsızlık"),
        {{"adsoyad", QStringLiteral("Ayşe Işık")}, {"dersadı", kMat.offering.ders}, {"grup", kMat.grup}});  // no number
    const PupilKey noNumber{"", "", "", "Ayşe Işık"};
    const Absences a(fx::db(), {pupil(kAyse), pupil(kEce), noNumber});
    const Absences::Counts c = a.DevamsizlikSay(pupil(kAyse), kMat);
    // The four are 07.01, 14.01, 15.01 (other level and teacher) and 16.01 (other class, branch
    // and letter case). The total adds 17.01 from the other group and 09.01 from physics, which
    // makes six. Can's record and the two without a number belong to neither.
    QCOMPARE(c.ders, 4);
    QCOMPARE(c.toplam, 6);
    QCOMPARE(a.DevamsizlikSay(pupil(kEce), kMat).toplam, 0);
    // Two records carry this name without a number, one with an empty text and one where the
    // column was left out. Only one of them counts for a pupil whose number is empty.
    QCOMPARE(a.DevamsizlikSay(noNumber, kMat).ders, 1);
    // Only the pupils asked for are read.
    QCOMPARE(Absences(fx::db(), {pupil(kEce)}).DevamsizlikSay(pupil(kAyse), kMat).toplam, 0);
}

// The second round finds the records of the first, removes them and writes them again, so two
// records remain and not four. Can's unticked mark writes nothing.
void TestAbsenceEntry::saveTwiceKeepsOneRecord() {
    const QList<Mark> marks{{pupil(kAyse), QStringLiteral("14.01.2019"), true},
                            {pupil(kCan), QStringLiteral("14.01.2019"), false},
                            {pupil(kEce), QStringLiteral("14.01.2019"), true}};
    for (int i = 0; i < 2; ++i) {
        Transaction t(fx::db());
        DevamsizlikKaydet(fx::db(), kMat, marks);
        t.commit();
    }
    QCOMPARE(fx::absences(), (QStringList{"12|Ayşe Işık|MATEMATİK|1.GRUP|Ali Öz|14.01.2019|",
                                          "7|Ece Naz|MATEMATİK|1.GRUP|Ali Öz|14.01.2019|"}));
    // The nine values; sıra, puan and durum stay empty.
    const Row r = fx::db().first(QStringLiteral("SELECT * FROM \"devamsızlık\" ORDER BY rowid"));
    QCOMPARE((QStringList{r[u"ögrsınıf"], r[u"şube"], r[u"drssınıf"]}),
             (QStringList{"9. SINIF", "A Şubesi", "9. SINIF"}));
    // Asked with isNull because NULL and an empty text would look the same once read as strings.
    QVERIFY(r.isNull(u"sıra") && r.isNull(u"puan") && r.isNull(u"durum"));
}

void TestAbsenceEntry::pupilListedTwiceEndsAsTheLastRow() {
    // One pupil in two rows: the rows are saved from the top, each removing what the one before wrote.
    Transaction t(fx::db());
    DevamsizlikKaydet(
        fx::db(), kMat,
        {{pupil(kAyse), QStringLiteral("14.01.2019"), true}, {pupil(kAyse), QStringLiteral("14.01.2019"), false}});
    // Ticked, then unticked: the second row removes what the first has just written. The other
    // order below leaves one record. Both counts are taken inside the open transaction, which is
    // not committed.
    QCOMPARE(countRows(QStringLiteral("devamsızlık")), 0);
    DevamsizlikKaydet(
        fx::db(), kMat,
        {{pupil(kAyse), QStringLiteral("14.01.2019"), false}, {pupil(kAyse), QStringLiteral("14.01.2019"), true}});
    QCOMPARE(countRows(QStringLiteral("devamsızlık")), 1);
}

void TestAbsenceEntry::deleteAllKeepsTheTable() {
    absence(kAyse, kMat, QStringLiteral("14.01.2019"));
    // A record that carries a state has to go as well, so the delete must not filter on durum.
    fx::absence(kCan, kFiz.offering.sinif, kFiz.offering.ders, kFiz.grup, kFiz.offering.ogretmen,
                QStringLiteral("09.01.2019"), QStringLiteral("SİLİNDİ"));
    enrol(kAyse, kMat);
    {
        Transaction t(fx::db());
        TumDevamsizliklariSil(fx::db());
        t.commit();
    }
    QCOMPARE(countRows(QStringLiteral("devamsızlık")), 0);
    // Names and order of all twelve columns are compared, so a delete that rebuilt the table in
    // another shape would show here.
    QCOMPARE(fx::db().columns(QStringLiteral("devamsızlık")),
             (QStringList{"sıra", "ögrsınıf", "şube", "ögrno", "adsoyad", "puan", "drssınıf", "dersadı", "grup",
                          "ögretmen", "devamsızlıktarihi", "durum"}));
    QCOMPARE(countRows(QStringLiteral("ögrencidersleri")), 1);
}

void TestAbsenceEntry::numberSieve_data() {
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<int>("values");  // -1: every row is kept
    // Three texts but two values: the second 12 adds nothing.
    QTest::newRow("digits") << QStringList{"12", "305", "12"} << 2;
    QTest::newRow("a letter") << QStringList{"12", "12a"} << -1;
    QTest::newRow("a blank") << QStringList{"12 "} << -1;
    QTest::newRow("empty") << QStringList{""} << -1;
    QTest::newRow("none") << QStringList{} << -1;
    // Digits by Unicode, but not the characters 0 to 9. They must count as letters do, so no
    // condition is made.
    QTest::newRow("Arabic-Indic digits") << QStringList{QStringLiteral("١٢")} << -1;
}

void TestAbsenceEntry::numberSieve() {
    QFETCH(QStringList, numbers);
    QFETCH(int, values);
    const NumberSieve s = NumberSieve::of(numbers);
    // Condition and clause must be empty together. An empty result means that the numbers cannot
    // narrow the search and all rows have to be read.
    QCOMPARE(s.condition.isEmpty(), values < 0);
    QCOMPARE(s.where().isEmpty(), values < 0);
    if (values >= 0) QCOMPARE(s.values.size(), values);
}

void TestAbsenceEntry::numbersWithLettersMatchTheStoreWay() {
    // "12a" and "12A" are one number to the store; "012" and "12" are two.
    const QStringList lower{"9. SINIF", "A Şubesi", "12a", "Ayşe Işık"};
    absence({"9. SINIF", "A Şubesi", "12A", "Ayşe Işık"}, kMat, QStringLiteral("14.01.2019"));
    absence({"9. SINIF", "A Şubesi", "012", "Ayşe Işık"}, kMat, QStringLiteral("14.01.2019"));
    absence(kAyse, kMat, QStringLiteral("14.01.2019"));
    const Absences a(fx::db(), {pupil(lower), pupil(kAyse)});
    // Of the three records, 12A belongs to the pupil entered as 12a and 12 to the other one; 012
    // belongs to neither, though it is the same value as a number.
    QCOMPARE(a.DevamsizlikSay(pupil(lower), kMat).ders, 1);
    QCOMPARE(a.DevamsizlikSay(pupil(kAyse), kMat).ders, 1);
    QVERIFY(a.DevamsizlikKontrol(pupil(lower), kMat, QStringLiteral("14.01.2019")));
    {
        Transaction t(fx::db());
        DevamsizlikKaydet(
            fx::db(), kMat,
            {{pupil(lower), QStringLiteral("14.01.2019"), false}, {pupil(kAyse), QStringLiteral("14.01.2019"), false}});
        t.commit();
    }
    // Both marks were unticked, so the records 12A and 12 are gone and only 012 is left.
    QCOMPARE(fx::absences(), (QStringList{"012|Ayşe Işık|MATEMATİK|1.GRUP|Ali Öz|14.01.2019|"}));
}

// --- The entry per date --------------------------------------------------------------------------

void TestAbsenceEntry::perDateEmptyTimetable() {
    ExpectDialogs dialogs;
    Frm90DevamsizlikGirisi w;
    QVERIFY(w.open());
    QCOMPARE(w.windowTitle(), QStringLiteral("DEVAMSIZLIK GİRİŞİ"));
    // A grid without data still has its heading row, so 1 means empty.
    QCOMPARE(w.GridDersOgretmen->rows(), 1);
    QCOMPARE(w.GridDersOgretmen->rowTexts(0),
             (QStringList{"", "SIRA", "DERS SINIF", "DERS ADI", "GRUP", "ÖĞRETMENİ", "ÖĞRENCİ\nSAYISI"}));
    // Column 0 is in the grid but has no width, so the user sees SIRA first; the column numbers in
    // the tests count it.
    QCOMPARE(w.GridDersOgretmen->colWidth(0), 0);
    QCOMPARE(w.GridOgrenci->rowTexts(0).mid(1),
             (QStringList{"SIRA", "SINIFI", "ŞUBESİ", "ÖĞRENCİ NO", "ÖĞRENCİ AD SOYAD", "DERS DEVAMSIZLIK",
                          "TOPLAM DEVAMSIZLIK"}));
    QCOMPARE(w.GridOgrenci->cellChecked(0, 0), Grid::Check::Unchecked);
    QCOMPARE(w.GridOgrenci->rows(), 1);
    QVERIFY(w.TXT[0]->text().isEmpty() && w.TXT[1]->text().isEmpty());
    QCOMPARE(w.LBLsecilen->text(), QStringLiteral("Seçilen:"));
    // A save writes nothing and still reports completion.
    dialogs.press(Dialogs::Ok);
    w.BtnKaydet->click();
    QCOMPARE(dialogs.last().text, kSaved);
    QCOMPARE(dialogs.last().icon, Dialogs::Information);
    QCOMPARE(dialogs.last().title, QStringLiteral("BİLGİ"));
    // Before the save the label had no number. The save marks the pupils anew, and that writes the
    // count even when nobody is listed.
    QCOMPARE(w.LBLsecilen->text(), QStringLiteral("Seçilen: 0"));
    QCOMPARE(countRows(QStringLiteral("devamsızlık")), 0);
}

void TestAbsenceEntry::perDateOpensOnToday() {
    school();
    // As text "10. SINIF" would come before "9. SINIF", and BİYOLOJİ before both other lessons.
    // Standing last shows that the level is compared as a number, and before the lesson name.
    group({{"10. SINIF", "BİYOLOJİ", "Can Er"}, "1.GRUP"});
    absence(kAyse, kMat, QStringLiteral("14.01.2019"));  // today
    absence(kAyse, kMat, QStringLiteral("07.01.2019"));
    absence(kAyse, kFiz, QStringLiteral("09.01.2019"));
    absence(kCan, kMat, QStringLiteral("07.01.2019"));
    ExpectDialogs dialogs;
    Frm90DevamsizlikGirisi w;
    QVERIFY(w.open());
    QCOMPARE(w.DTPtarih->date(), QDate(2019, 1, 14));
    // By class level's number, then lesson name.
    QCOMPARE(column(w.GridDersOgretmen, 3), (QStringList{"FİZİK", "MATEMATİK", "BİYOLOJİ"}));
    QCOMPARE(column(w.GridDersOgretmen, 1), (QStringList{"1", "2", "3"}));
    QCOMPARE(column(w.GridDersOgretmen, 6), (QStringList{"2", "3", "0"}));
    // The first row's group is listed: by branch, within it by number.
    QCOMPARE(w.secilenGrup().offering.ders, QStringLiteral("FİZİK"));
    QCOMPARE(w.TXT[0]->text(), QStringLiteral("9. SINIF - FİZİK - 1.GRUP"));
    QCOMPARE(w.TXT[1]->text(), QStringLiteral("Zeki Ay"));
    w.GridDersOgretmen_Click(2, 3);
    QCOMPARE(w.TXT[0]->text(), QStringLiteral("9. SINIF - MATEMATİK - 1.GRUP"));
    const Grid* p = w.GridOgrenci;
    QCOMPARE(column(p, 5), (QStringList{"Ece Naz", "Ayşe Işık", "Can Ak"}));
    QCOMPARE(column(p, 1), (QStringList{"1", "2", "3"}));
    // Ayşe has 07.01 and 14.01 in mathematics, and 09.01 in physics brings her total to 3. Ece has
    // none, and a zero is shown as an empty cell.
    QCOMPARE(column(p, 6), (QStringList{"", "2", "1"}));
    QCOMPARE(column(p, 7), (QStringList{"", "3", "1"}));
    QVERIFY(p->cellFontBold(2, 7));
    // Today's absence is ticked and red; the others black.
    QVERIFY(p->isChecked(2, 0) && !p->isChecked(1, 0) && !p->isChecked(3, 0));
    QCOMPARE(p->cellForeColor(2, 5), QColor(255, 0, 0));
    QCOMPARE(p->cellForeColor(3, 5), QColor(0, 0, 0));
    QCOMPARE(w.LBLsecilen->text(), QStringLiteral("Seçilen: 1"));
    // Another date marks its own absences.
    w.DTPtarih->setDate(QDate(2019, 1, 7));
    QCOMPARE(column(p, 0).size(), 3);
    // On 07.01 Ayşe and Can were absent. The rows stay as they are on a change of date; only
    // ticks, colours and the label are set anew.
    QVERIFY(!p->isChecked(1, 0) && p->isChecked(2, 0) && p->isChecked(3, 0));
    QCOMPARE(p->cellForeColor(3, 2), QColor(255, 0, 0));
    QCOMPARE(w.LBLsecilen->text(), QStringLiteral("Seçilen: 2"));
    w.DTPtarih->setDate(QDate(2019, 1, 8));
    QCOMPARE(w.LBLsecilen->text(), QStringLiteral("Seçilen: 0"));
    // A date without absences has to take the red back as well, or the marks of the date before
    // would stay.
    QCOMPARE(p->cellForeColor(2, 5), QColor(0, 0, 0));
}

void TestAbsenceEntry::perDateSaveAndUntick() {
    school();
    absence(kCan, kMat, QStringLiteral("14.01.2019"));
    // Lies on a date that is not shown, so the saves below must leave it alone.
    absence(kCan, kMat, QStringLiteral("21.01.2019"));
    ExpectDialogs dialogs;
    Frm90DevamsizlikGirisi w;
    QVERIFY(w.open());
    w.GridDersOgretmen_Click(2, 3);  // mathematics
    Grid* p = w.GridOgrenci;
    QCOMPARE(column(p, 4), (QStringList{"7", "12", "3"}));
    // Tick Ece and Ayşe, untick Can, save: twice, as a user may.
    p->setChecked(1, 0, true);
    p->setChecked(2, 0, true);
    p->setChecked(3, 0, false);
    for (int i = 0; i < 2; ++i) {
        // Queued inside the loop because both saves end with their own message.
        dialogs.press(Dialogs::Ok);
        w.BtnKaydet->click();
        QCOMPARE(dialogs.last().text, kSaved);
    }
    // Can's older record keeps its place, then come the new ones in the order of the grid, Ece
    // before Ayşe. The second save replaced them without adding any.
    QCOMPARE(fx::absences(), (QStringList{"3|Can Ak|MATEMATİK|1.GRUP|Ali Öz|21.01.2019|",
                                          "7|Ece Naz|MATEMATİK|1.GRUP|Ali Öz|14.01.2019|",
                                          "12|Ayşe Işık|MATEMATİK|1.GRUP|Ali Öz|14.01.2019|"}));
    QCOMPARE(column(p, 6), (QStringList{"1", "1", "1"}));
    QCOMPARE(p->cellForeColor(1, 5), QColor(255, 0, 0));
    QCOMPARE(p->cellForeColor(3, 5), QColor(0, 0, 0));
    QCOMPARE(w.LBLsecilen->text(), QStringLiteral("Seçilen: 2"));

    // The tick-all box sets every tick; a save records every pupil and the marking clears the box.
    w.GridOgrenci_Click(0, 0);
    QCOMPARE(w.LBLsecilen->text(), QStringLiteral("Seçilen: 3"));
    dialogs.press(Dialogs::Ok);
    w.BtnKaydet->click();
    QCOMPARE(countRows(QStringLiteral("devamsızlık"), QStringLiteral("\"devamsızlıktarihi\" = '14.01.2019'")), 3);
    QCOMPARE(p->cellChecked(0, 0), Grid::Check::Unchecked);
    // Can has 2 now, the new 14.01 next to his 21.01, which the save did not touch.
    QCOMPARE(column(p, 6), (QStringList{"1", "1", "2"}));

    // Nothing ticked: the listed pupils lose their records of the date in the lesson, nothing else.
    w.GridOgrenci_Click(0, 0);
    // The box was clear after the save, so the first click set it and all ticks, and this second
    // one takes them all away.
    w.GridOgrenci_Click(0, 0);
    dialogs.press(Dialogs::Ok);
    w.BtnKaydet->click();
    QCOMPARE(fx::absences(), (QStringList{"3|Can Ak|MATEMATİK|1.GRUP|Ali Öz|21.01.2019|"}));
    QCOMPARE(column(p, 6), (QStringList{"", "", "1"}));
    QCOMPARE(column(p, 7), (QStringList{"", "", "1"}));
}

void TestAbsenceEntry::perDateClicks() {
    school();
    group(kMat);  // the mathematics group twice in the list
    ExpectDialogs dialogs;
    Frm90DevamsizlikGirisi w;
    QVERIFY(w.open());
    Grid* g = w.GridDersOgretmen;
    Grid* p = w.GridOgrenci;
    // Either row of a group listed twice shows its pupils.
    QCOMPARE(column(g, 3), (QStringList{"FİZİK", "MATEMATİK", "MATEMATİK"}));
    clickCell(g, 3, 4);
    // The heading and three pupils: although the group is in the list twice, no pupil is shown
    // twice.
    QCOMPARE(p->rows(), 4);
    clickCell(g, 2, 4);
    QCOMPARE(p->rows(), 4);
    // Outside the cells nothing happens; a head click sorts and lists the group now in the current row.
    w.GridDersOgretmen_Click(-1, -1);
    QCOMPARE(w.secilenGrup().offering.ders, QStringLiteral("MATEMATİK"));
    clickCell(g, 0, 5);  // by teacher: Ali Öz, Ali Öz, Zeki Ay; the current row (2) stays
    QCOMPARE(column(g, 5), (QStringList{"Ali Öz", "Ali Öz", "Zeki Ay"}));
    // SIRA is not numbered again after a sort but moves with its row, so physics, first at the
    // opening, keeps its 1 at the bottom.
    QCOMPARE(column(g, 1), (QStringList{"2", "3", "1"}));
    QCOMPARE(w.secilenGrup().offering.ders, QStringLiteral("MATEMATİK"));

    // The pupils: ticks by their box, a head sorts with the ticks and keeps SIRA, other cells nothing.
    clickCell(p, 2, 0);
    QCOMPARE(w.LBLsecilen->text(), QStringLiteral("Seçilen: 1"));
    clickCell(p, 2, 5);
    QCOMPARE(w.LBLsecilen->text(), QStringLiteral("Seçilen: 1"));
    clickCell(p, 0, 5);
    QCOMPARE(column(p, 5), (QStringList{"Ayşe Işık", "Can Ak", "Ece Naz"}));
    QCOMPARE(column(p, 1), (QStringList{"2", "3", "1"}));
    // Ayşe was ticked in row 2; sorted by name she stands in row 1 and must have her tick there.
    QVERIFY(p->isChecked(1, 0));
    clickCell(p, 0, 0);
    QCOMPARE(w.LBLsecilen->text(), QStringLiteral("Seçilen: 3"));
    clickCell(p, 0, 0);
    QCOMPARE(w.LBLsecilen->text(), QStringLiteral("Seçilen: 0"));
    // Moving the mouse over a pupil makes it the current row.
    hover(p, 3, 4);
    QCOMPARE(p->row(), 3);
    hover(p, 0, 4);
    // The heading is no pupil, so the current row stays where the last move over a pupil put it.
    QCOMPARE(p->row(), 3);
    // A tick saved after the sort belongs to the pupil shown.
    clickCell(p, 2, 0);
    dialogs.press(Dialogs::Ok);
    w.BtnKaydet->click();
    // Row 2 is Can since the sort by name. A save that still went by the old row order would have
    // written Ayşe.
    QCOMPARE(fx::absences(), (QStringList{"3|Can Ak|MATEMATİK|1.GRUP|Ali Öz|14.01.2019|"}));
    // Listing another group drops unsaved ticks.
    clickCell(p, 1, 0);
    // Physics is in row 3 here, not in row 1, because the list was sorted by teacher above.
    clickCell(g, 3, 2);
    QCOMPARE(w.secilenGrup().offering.ders, QStringLiteral("FİZİK"));
    QCOMPARE(w.LBLsecilen->text(), QStringLiteral("Seçilen: 0"));
}

void TestAbsenceEntry::perDateDeleteAll() {
    school();
    absence(kAyse, kMat, QStringLiteral("14.01.2019"));
    fx::absence(kCan, kFiz.offering.sinif, kFiz.offering.ders, kFiz.grup, kFiz.offering.ogretmen,
                QStringLiteral("09.01.2019"), QStringLiteral("SİLİNDİ"));
    ExpectDialogs dialogs;
    Frm90DevamsizlikGirisi w;
    QVERIFY(w.open());
    w.GridDersOgretmen_Click(2, 3);
    QCOMPARE(column(w.GridOgrenci, 6), (QStringList{"", "1", ""}));
    // With No nothing may be deleted: both records are counted again below, the one with a state
    // included.
    dialogs.press(Dialogs::No);
    w.BtnTumunuSil->click();
    QCOMPARE(dialogs.last().text, QStringLiteral("Kayıtlı tüm devamsızlıklar silinecek. Emin misiniz?"));
    QCOMPARE(dialogs.last().icon, Dialogs::Question);
    QCOMPARE(dialogs.last().buttons, Dialogs::YesNo);
    QCOMPARE(dialogs.last().title, QStringLiteral("UYARI"));
    QCOMPARE(countRows(QStringLiteral("devamsızlık")), 2);

    // Answers are used in the order queued: Yes for the question, Ok for the message at the end.
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    w.BtnTumunuSil->click();
    QCOMPARE(dialogs.last().text, QStringLiteral("İşlem tamamlandı."));
    QCOMPARE(countRows(QStringLiteral("devamsızlık")), 0);
    QCOMPARE(fx::db().columns(QStringLiteral("devamsızlık")).size(), 12);
    QCOMPARE(column(w.GridOgrenci, 6), (QStringList{"", "", ""}));
    QCOMPARE(column(w.GridOgrenci, 7), (QStringList{"", "", ""}));
    QCOMPARE(w.GridOgrenci->checkedCount(0), 0);
    QCOMPARE(w.GridOgrenci->cellForeColor(2, 5), QColor(0, 0, 0));

    // A failing delete leaves every record and says so.
    absence(kAyse, kMat, QStringLiteral("14.01.2019"));
    // Planted after a record was put back, since the trigger fires per deleted row and an empty
    // table would give it nothing to refuse.
    failOn(QStringLiteral("DELETE"));
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    w.BtnTumunuSil->click();
    QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
    QCOMPARE(countRows(QStringLiteral("devamsızlık")), 1);
}

void TestAbsenceEntry::perDateSaveFailureShowsTheStoredState() {
    school();
    absence(kAyse, kMat, QStringLiteral("14.01.2019"));
    ExpectDialogs dialogs;
    Frm90DevamsizlikGirisi w;
    QVERIFY(w.open());
    w.GridDersOgretmen_Click(2, 3);
    Grid* p = w.GridOgrenci;
    // Ece ticked, Ayşe unticked; the store refuses the insert after it has removed Ayşe's record.
    p->setChecked(1, 0, true);
    p->setChecked(2, 0, false);
    failOn(QStringLiteral("INSERT"));
    dialogs.press(Dialogs::Ok);
    w.BtnKaydet->click();
    // One prompt only: the error takes the place of the completion message and does not come in
    // addition to it.
    QCOMPARE(dialogs.prompts().size(), 1);
    QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
    QVERIFY(!dialogs.busy());
    QCOMPARE(fx::absences(), (QStringList{"12|Ayşe Işık|MATEMATİK|1.GRUP|Ali Öz|14.01.2019|"}));
    // Ticks and colours are read from the store again after the failure, so the user's unsaved
    // changes are gone and the grid shows what is really stored.
    QVERIFY(!p->isChecked(1, 0) && p->isChecked(2, 0));
    QCOMPARE(p->cellForeColor(2, 5), QColor(255, 0, 0));
    QCOMPARE(w.LBLsecilen->text(), QStringLiteral("Seçilen: 1"));
}

// --- The bulk entry -------------------------------------------------------------------------------

void TestAbsenceEntry::bulkMondayGroupGetsTenColumns() {
    school();
    term();
    ExpectDialogs dialogs;
    Frm90DevamsizlikGirisi2 w;
    QVERIFY(w.open());
    QCOMPARE(w.windowTitle(), QStringLiteral("TOPLU DEVAMSIZLIK GİRİŞİ"));
    // A heading and twenty course dates, ten Mondays and ten Wednesdays. Row 2 is therefore
    // Wednesday 09.01, the second lesson day of the term.
    QCOMPARE(w.GridTarih->rows(), 21);  // the hidden course-date list
    QCOMPARE(w.GridTarih->rowTexts(2), (QStringList{"2", "09.01.2019", "ÇARŞAMBA"}));
    QVERIFY(w.GridTarih->isHidden());
    // The first group by the list's order is physics on Wednesdays.
    QCOMPARE(w.secilenGrup().offering.ders, QStringLiteral("FİZİK"));
    // Five columns for the pupil and ten for the Wednesdays from 09.01 to 13.03.
    QCOMPARE(w.GridOgrenci->cols(), 15);
    w.GridDersOgretmen_Click(2, 3);
    const Grid* p = w.GridOgrenci;
    QCOMPARE(w.TXT[0]->text(), QStringLiteral("9. SINIF - MATEMATİK - 1.GRUP"));
    QCOMPARE(p->rowTexts(0).mid(0, 5), (QStringList{"SIRA", "SINIFI", "ŞUBESİ", "OKUL NO", "ÖĞRENCİ AD SOYAD"}));
    // The Mondays from 07.01 on; the next one, 18.03, would be after the end of the term on 15.03.
    QCOMPARE(heads(p, 5), (QStringList{"07.01.2019", "14.01.2019", "21.01.2019", "28.01.2019", "04.02.2019",
                                       "11.02.2019", "18.02.2019", "25.02.2019", "04.03.2019", "11.03.2019"}));
    QCOMPARE(p->fixedCols(), 5);
    QCOMPARE(p->rowHeight(0), 720);
    QCOMPARE(p->colWidth(4), 1800);
    QVERIFY(p->colWidth(5) >= 540);
    QCOMPARE(column(p, 3), (QStringList{"7", "12", "3"}));
    for (int c = 5; c < 15; ++c) {
        QCOMPARE(p->cellChecked(0, c), Grid::Check::Unchecked);
        for (int r = 1; r < 4; ++r) QCOMPARE(p->cellChecked(r, c), Grid::Check::Unchecked);
    }
}

void TestAbsenceEntry::bulkSaveAndUntick() {
    school();
    term();
    absence(kAyse, kMat, QStringLiteral("21.01.2019"));
    absence(kAyse, kMat, QStringLiteral("04.02.2019"));
    ExpectDialogs dialogs;
    Frm90DevamsizlikGirisi2 w;
    QVERIFY(w.open());
    w.GridDersOgretmen_Click(2, 3);
    Grid* p = w.GridOgrenci;
    QCOMPARE(ticks(p, 5), (QStringList{"Ayşe Işık:21.01.2019", "Ayşe Işık:04.02.2019"}));
    // A whole column by its head box, a cell by its own, one stored absence cleared.
    w.GridOgrenci_Click(0, 5);
    QVERIFY(p->isChecked(0, 5));
    // Date columns start at 5 with 07.01 and go on by a week: 6 is 14.01, 7 is 21.01 and 9 is
    // 04.02. This ticks Can on 14.01, and the next click clears Ayşe's stored 04.02.
    w.GridOgrenci_Click(3, 6);
    w.GridOgrenci_Click(2, 9);
    w.GridOgrenci_Click(1, 2);  // the pupil's own cells do nothing
    for (int i = 0; i < 2; ++i) {
        dialogs.press(Dialogs::Ok);
        w.BtnKaydet->click();
        QCOMPARE(dialogs.last().text, kSaved);
    }
    // Three records of the full column 07.01, Can's 14.01 and Ayşe's 21.01. The second save must
    // not raise the number.
    QCOMPARE(countRows(QStringLiteral("devamsızlık")), 5);
    QCOMPARE(ticks(p, 5), (QStringList{"Ece Naz:07.01.2019", "Ayşe Işık:07.01.2019", "Ayşe Işık:21.01.2019",
                                       "Can Ak:07.01.2019", "Can Ak:14.01.2019"}));
    // Unlike the tick-all box of the entry per date, which a save clears.
    QVERIFY(p->isChecked(0, 5));  // the head boxes keep their state
    QCOMPARE(countRows(QStringLiteral("devamsızlık"),
                       QStringLiteral("\"ögrno\" = '12' AND \"devamsızlıktarihi\" = '04.02.2019'")),
             0);
    // The head box again clears the column; saved, those records go.
    w.GridOgrenci_Click(0, 5);
    QVERIFY(!p->isChecked(0, 5) && !p->isChecked(2, 5));
    dialogs.press(Dialogs::Ok);
    w.BtnKaydet->click();
    QCOMPARE(ticks(p, 5), (QStringList{"Ayşe Işık:21.01.2019", "Can Ak:14.01.2019"}));
    QCOMPARE(countRows(QStringLiteral("devamsızlık")), 2);
}

void TestAbsenceEntry::bulkKeepsAbsencesWithoutAColumn() {
    school();
    term();
    // Tuesday is no lesson day, so this record has no column. A save only handles the dates that
    // have one, and this absence must outlive it.
    absence(kAyse, kMat, QStringLiteral("15.01.2019"));  // a Tuesday, entered per date
    absence(kAyse, kMat, QStringLiteral("14.01.2019"));
    ExpectDialogs dialogs;
    Frm90DevamsizlikGirisi2 w;
    QVERIFY(w.open());
    w.GridDersOgretmen_Click(2, 3);
    QCOMPARE(ticks(w.GridOgrenci, 5), (QStringList{"Ayşe Işık:14.01.2019"}));
    w.GridOgrenci_Click(2, 6);  // clear 14.01.2019
    dialogs.press(Dialogs::Ok);
    w.BtnKaydet->click();
    QCOMPARE(fx::absences(), (QStringList{"12|Ayşe Işık|MATEMATİK|1.GRUP|Ali Öz|15.01.2019|"}));
}

void TestAbsenceEntry::bulkFirstTimetableRowGivesTheDay() {
    term();
    group(kMat, QStringLiteral("ÇARŞAMBA"));
    group(kMat, QStringLiteral("PAZARTESİ"));
    enrol(kAyse, kMat);
    ExpectDialogs dialogs;
    Frm90DevamsizlikGirisi2 w;
    QVERIFY(w.open());
    QCOMPARE(w.GridDersOgretmen->rows(), 3);
    QCOMPARE(w.GridOgrenci->text(0, 5), QStringLiteral("09.01.2019"));
    w.GridDersOgretmen_Click(2, 3);
    // This list row is stored with Monday and still shows Wednesdays: the day comes from the
    // group's first timetable row in the store, whichever of its rows is clicked.
    QCOMPARE(w.GridOgrenci->text(0, 5), QStringLiteral("09.01.2019"));
    QCOMPARE(w.GridOgrenci->cols(), 15);
}

void TestAbsenceEntry::bulkGroupWithoutLessonDayHasNoColumns() {
    term();
    group(kMat);
    fx::group(kFiz.offering.sinif, kFiz.offering.ders, kFiz.grup, kFiz.offering.ogretmen, QString());  // no day yet
    fx::group(kFiz.offering.sinif, kFiz.offering.ders, kFiz.grup, kFiz.offering.ogretmen, QStringLiteral("SALI"));
    // The day is compared letter for letter here, while names and lessons match in any letter
    // case. This group ends up without date columns.
    group({{"9. SINIF", "KİMYA", "Can Er"}, "1.GRUP"}, QStringLiteral("pazartesi"));  // not a day name as written
    enrol(kAyse, kMat);
    enrol(kAyse, kFiz);
    absence(kAyse, kMat, QStringLiteral("07.01.2019"));
    ExpectDialogs dialogs;
    Frm90DevamsizlikGirisi2 w;
    QVERIFY(w.open());
    Grid* g = w.GridDersOgretmen;
    QCOMPARE(column(g, 3), (QStringList{"FİZİK", "FİZİK", "KİMYA", "MATEMATİK"}));
    // Mathematics is listed first on purpose: its ten columns have to disappear again when a group
    // without a day follows.
    w.GridDersOgretmen_Click(4, 3);
    QCOMPARE(w.GridOgrenci->cols(), 15);
    // Physics: its first timetable row has no day, so no date columns (none of mathematics).
    w.GridDersOgretmen_Click(1, 3);
    QCOMPARE(w.secilenGrup().offering.ders, QStringLiteral("FİZİK"));
    // Only the pupil's own five columns are left. The second physics row does have a day, but the
    // first one decides.
    QCOMPARE(w.GridOgrenci->cols(), 5);
    QCOMPARE(w.GridOgrenci->rows(), 2);
    // A save then writes nothing, the other lesson's absence stays.
    dialogs.press(Dialogs::Ok);
    // Without date columns there are no marks, so the save has nothing to write and nothing to
    // remove.
    w.BtnKaydet->click();
    QCOMPARE(countRows(QStringLiteral("devamsızlık")), 1);
    w.GridDersOgretmen_Click(3, 3);
    QCOMPARE(w.GridOgrenci->cols(), 5);
}

// Dates that cannot make a course period are said, as the class lists and the month sheet say them.
void TestAbsenceEntry::bulkPeriods_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("warning");
    // The number of date columns expected next to the pupil's five.
    QTest::addColumn<int>("columns");
    const QString wrong = QStringLiteral(
        "KURS BAŞLAMA VE BİTİŞ TARİHLERİ HATALI... İŞLEM İPTAL EDİLDİ. \r\nKurum bilgileri bölümünden Kurs "
        "başlama ve bitiş tarihlerini kontrol edin.");
    QTest::newRow("no dates") << ""
                              << "" << kMissingDates << 0;
    QTest::newRow("no end") << "07.01.2019"
                            << "" << kMissingDates << 0;
    QTest::newRow("start after end") << "15.03.2019"
                                     << "07.01.2019" << wrong << 0;
    // An end that is filled in but is not a date counts as wrong, not as missing, so the other
    // message appears.
    QTest::newRow("no date") << "07.01.2019"
                             << "bitmedi" << wrong << 0;
    QTest::newRow("a day no month has") << "31.02.2019"
                                        << "15.03.2019" << wrong << 0;
    // Start and end may be the same day. 14.01.2019 is a Monday, the group's lesson day, so it
    // gives one column.
    QTest::newRow("one day, the lesson day") << "14.01.2019"
                                             << "14.01.2019" << QString() << 1;
    // 16.01.2019 is a Wednesday, an open day of the school but not of this Monday group: a valid
    // period, no warning and no column.
    QTest::newRow("one day, another day") << "16.01.2019"
                                          << "16.01.2019" << QString() << 0;
}

void TestAbsenceEntry::bulkPeriods() {
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, warning);
    QFETCH(int, columns);
    group(kMat);
    enrol(kAyse, kMat);
    term(start, end);
    ExpectDialogs dialogs;
    const bool warned = !warning.isEmpty();
    // Queued before the window is made, because the warning comes during open(). An answer is
    // queued only where a warning is expected.
    if (warned) dialogs.press(Dialogs::Ok);
    Frm90DevamsizlikGirisi2 w;
    // Bad dates do not keep the window from opening: it comes up with its pupil listed but without
    // date columns.
    QVERIFY(w.open());
    QCOMPARE(dialogs.prompts().size(), warned ? 1 : 0);
    if (warned) {
        QCOMPARE(dialogs.last().text, warning);
        QCOMPARE(dialogs.last().icon, Dialogs::Critical);
        QCOMPARE(dialogs.last().title, QStringLiteral("UYARI"));
    }
    QCOMPARE(w.GridOgrenci->cols(), 5 + columns);
    QCOMPARE(w.GridOgrenci->rows(), 2);
    dialogs.press(Dialogs::Ok);
    w.BtnKaydet->click();
    QCOMPARE(dialogs.last().text, kSaved);
    // Nothing was ticked, so even the period with one column writes no record, while the save
    // still reports completion.
    QCOMPARE(countRows(QStringLiteral("devamsızlık")), 0);
}

void TestAbsenceEntry::bulkSaveFailureShowsTheStoredState() {
    school();
    term();
    absence(kAyse, kMat, QStringLiteral("21.01.2019"));
    ExpectDialogs dialogs;
    Frm90DevamsizlikGirisi2 w;
    QVERIFY(w.open());
    w.GridDersOgretmen_Click(2, 3);
    w.GridOgrenci_Click(0, 5);
    // Column 7 is 21.01, so this clears Ayşe's stored absence, while the click before ticked all
    // three pupils on 07.01. The refused insert must undo both parts.
    w.GridOgrenci_Click(2, 7);
    failOn(QStringLiteral("INSERT"));
    dialogs.press(Dialogs::Ok);
    w.BtnKaydet->click();
    QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
    QCOMPARE(fx::absences(), (QStringList{"12|Ayşe Işık|MATEMATİK|1.GRUP|Ali Öz|21.01.2019|"}));
    // The grid is filled from the store again: the column of new ticks is gone and the cleared one
    // is back.
    QCOMPARE(ticks(w.GridOgrenci, 5), (QStringList{"Ayşe Işık:21.01.2019"}));
}

void TestAbsenceEntry::bulkHeadTicksAndHoverOnAShownWindow() {
    school();
    term();
    ExpectDialogs dialogs;
    Frm90DevamsizlikGirisi2 w;
    QVERIFY(w.open());
    // The hover checks need cells that are really on screen, so the window has to be exposed
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    clickCell(w.GridDersOgretmen, 2, 3);
    Grid* p = w.GridOgrenci;
    QCOMPARE(p->cols(), 15);
    // A click on a date head's box ticks the column, a second clears it.
    clickCell(p, 0, 6);
    QCOMPARE(ticks(p, 5), (QStringList{"Ece Naz:14.01.2019", "Ayşe Işık:14.01.2019", "Can Ak:14.01.2019"}));
    clickCell(p, 0, 6);
    QVERIFY(ticks(p, 5).isEmpty());
    clickCell(p, 3, 8);
    QCOMPARE(ticks(p, 5), (QStringList{"Can Ak:28.01.2019"}));
    // A head of the pupil's columns sorts; the ticks go with their rows.
    clickCell(p, 0, 4);
    QCOMPARE(column(p, 4), (QStringList{"Ayşe Işık", "Can Ak", "Ece Naz"}));
    // Can was ticked in row 3 on 28.01 and is in row 2 after the sort by name; column 8 is still
    // that date.
    QVERIFY(p->isChecked(2, 8));

    // Hover: the date's head and the pupil's first five cells turn green.
    hover(p, 1, 6);
    QCOMPARE(p->cellBackColor(0, 6), RenkYesil);
    for (int c = 0; c < 5; ++c) QCOMPARE(p->cellBackColor(1, c), RenkYesil);
    QCOMPARE(p->row(), 1);
    QCOMPARE(p->col(), 6);
    // Along the row only the head changes.
    hover(p, 1, 7);
    // The heading left behind must turn grey again, or a trail of green dates would stay along the
    // mouse's way.
    QCOMPARE(p->cellBackColor(0, 6), RenkGri);
    QCOMPARE(p->cellBackColor(0, 7), RenkYesil);
    QCOMPARE(p->cellBackColor(1, 0), RenkYesil);
    // Another row: the first row's cells return to grey.
    hover(p, 2, 7);
    QCOMPARE(p->cellBackColor(1, 0), RenkGri);
    QCOMPARE(p->cellBackColor(2, 4), RenkYesil);
    // The column did not change, so its heading stays green while the row marks move.
    QCOMPARE(p->cellBackColor(0, 7), RenkYesil);
    // Over the pupil's own cells or the heads nothing changes.
    hover(p, 3, 2);
    hover(p, 0, 9);
    QCOMPARE(p->cellBackColor(2, 4), RenkYesil);
    QCOMPARE(p->cellBackColor(0, 9), RenkGri);
    // The moves over row 3's own cells and over the heading leave the current row at 2 as well,
    // not just the colours.
    QCOMPARE(p->row(), 2);

    // The five pupil columns stay in place when the dates scroll sideways.
    const QRect nameBefore = p->cellRect(1, 4);
    // Column 14 is the last date, so showing it scrolls the dates as far to the right as they go.
    p->showCell(1, 14);
    QTest::qWait(20);
    QCOMPARE(p->cellRect(1, 4), nameBefore);
    // The first date has either left the view or starts to the right of the names; it must not be
    // drawn over the fixed columns.
    QVERIFY(p->cellRect(1, 5).isEmpty() || p->cellRect(1, 5).left() >= nameBefore.right());
}

void TestAbsenceEntry::screenshots() {
    // The two windows with a few pupils; kept when ULVENRA_TEST_ARTIFACTS is set.
    term();
    const QStringList names{"Ayşe Işık",         "Çağrı Öztürk", "İsmail Şahin", "Gülşen Ünal",
                            "Ömer Faruk Yıldız", "Deniz Çelik",  "Elif Doğan",   "Barış Güneş"};
    const QList<GroupKey> groups{kMat,
                                 kFiz,
                                 {{"10. SINIF", "KİMYA", "Seda Kaya"}, "1.GRUP"},
                                 {{"10. SINIF", "KİMYA", "Seda Kaya"}, "2.GRUP"},
                                 {{"11. SINIF", "TÜRK DİLİ VE EDEBİYATI", "Hülya Şen"}, "1.GRUP"}};
    for (int i = 0; i < groups.size(); ++i)
        group(groups[i], i % 2 ? QStringLiteral("ÇARŞAMBA") : QStringLiteral("PAZARTESİ"));
    for (int i = 0; i < names.size(); ++i) {
        // Numbers run from 101 to 150 in steps of 7 and the branches alternate, so the sorted list
        // is not in the order of entry.
        const QStringList p{"9. SINIF", i % 2 ? "B Şubesi" : "A Şubesi", QString::number(101 + i * 7), names[i]};
        enrol(p, kMat);
        if (i % 3 == 0) enrol(p, kFiz);
        // The conditions overlap so that the pictures show different counts: pupil 4 is absent on
        // two dates, pupil 3 on none, pupil 5 only on 04.03 and the others on one date.
        if (i % 2 == 0) absence(p, kMat, QStringLiteral("14.01.2019"));
        if (i % 3 == 1) absence(p, kMat, QStringLiteral("28.01.2019"));
        if (i == 5) absence(p, kMat, QStringLiteral("04.03.2019"));
    }
    ExpectDialogs dialogs;
    // Inside a main window of a common screen's size, as the user sees them.
    AnaFrm main;
    main.resize(1600, 1000);
    main.show();
    auto* w = new Frm90DevamsizlikGirisi;
    QVERIFY(w->open());
    w->GridDersOgretmen_Click(2, 3);
    w->GridOgrenci->setChecked(2, 0, true);
    w->GridOgrenci_Click(-1, -1);
    QTest::qWait(50);
    keepScreenshot(w, QStringLiteral("Frm90DevamsizlikGirisi.png"));
    w->closeWindow();

    auto* b = new Frm90DevamsizlikGirisi2;
    QVERIFY(b->open());
    b->GridDersOgretmen_Click(2, 3);
    // Puts the mouse over row 3 and the date 21.01, so that the picture shows the green marks. The
    // clicks after it work the heading box of 14.01 and one cell under 28.01.
    b->GridOgrenci_MouseMove(3, 7);
    b->GridOgrenci_Click(0, 6);
    b->GridOgrenci_Click(4, 8);
    QTest::qWait(50);
    keepScreenshot(b, QStringLiteral("Frm90DevamsizlikGirisi2.png"));
}

QTEST_MAIN(TestAbsenceEntry)
#include "tst_absenceentry.moc"
