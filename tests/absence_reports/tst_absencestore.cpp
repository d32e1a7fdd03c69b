#include <QtTest>

#include "AbsenceFixtures.h"
#include "AbsenceReportStore.h"
#include "TableSnapshot.h"
#include "TestSupport.h"
#include "Veritabani.h"

// The reads and counts of the absence reports, without a window: which records, enrolments and
// pupils each question finds (the store's case-blind key columns, the exact lesson-group label).
using namespace AbsenceFixtures;
using namespace AbsenceReportStore;

namespace {

Store& db() {
    return Baglanti();
}

const QStringList kAli{"9. SINIF", "A Şubesi", "12", "Ali Işık"};
const QStringList kMat{"9. SINIF", "Matematik", "Ece Kaya"};
const QString kGrup = QStringLiteral("1.GRUP");
const QString kLabel = QStringLiteral("Matematik-1.GRUP");
const QString kTarih = QStringLiteral("05.02.2019");

// Another pupil of the 9th class level.
QStringList pupil9b() {
    return {"9. SINIF", "B Şubesi", "7", "Ece Su"};
}

}  // namespace

class TestAbsenceStore : public QObject {
    Q_OBJECT
private slots:
    void init() { store_ = std::make_unique<TempStore>(); }
    void cleanup() { store_.reset(); }

    void labelJoinsLessonAndGroup();
    void dateListIsDistinctByText();
    void courseGroupsInStoreOrderWithCounts();
    void groupPupilCount_data();
    void groupPupilCount();
    void nullKeyColumnsMatchNothing();
    void groupMark_data();
    void groupMark();
    void pupilTotals_data();
    void pupilTotals();
    void dateAndPupilRecords();
    void tableCount_data();
    void tableCount();
    void snapshotNamesMissingColumns();
    void readFailureIsThrown();

private:
    std::unique_ptr<TempStore> store_;
};

void TestAbsenceStore::labelJoinsLessonAndGroup() {
    absence(kAli, {"9. SINIF", "Fizik", "Can Er"}, "2.GRUP", kTarih);
    absence(kAli, {"9. SINIF", "<null>", "Can Er"}, "<null>", kTarih);
    const TableSnapshot s = readAbsences(db());
    QCOMPARE(dersGrup(s.row(0)), QStringLiteral("Fizik-2.GRUP"));
    QCOMPARE(dersGrup(s.row(1)), QStringLiteral("-"));
}

// Dates are texts: another writing of a day is another date; every state counts; store order.
void TestAbsenceStore::dateListIsDistinctByText() {
    absence(kAli, kMat, kGrup, "12.03.2019");
    absence(kAli, kMat, kGrup, "01.02.2019", "SİLİNDİ");
    absence(kAli, kMat, kGrup, "1.2.2019");
    absence(kAli, kMat, kGrup, "12.03.2019", "");
    absence(kAli, kMat, kGrup, "01.02.2019");
    QCOMPARE(DevamsizlikTarihleri(readAbsences(db())), (QStringList{"12.03.2019", "01.02.2019", "1.2.2019"}));
    QVERIFY(DevamsizlikTarihleri(TableSnapshot()).isEmpty());
}

// A group stored twice is listed twice with the full count; a missing value reads as "".
void TestAbsenceStore::courseGroupsInStoreOrderWithCounts() {
    group({"10. SINIF", "Fizik", "Can Er"}, "1.GRUP");
    group(kMat, kGrup);
    group(kMat, kGrup);
    group({"9. SINIF", "<null>", "<null>"}, "<null>");
    enrol(kAli, kMat, kGrup);
    enrol({"9. SINIF", "B Şubesi", "7", "Ece Su"}, kMat, kGrup);
    enrol({"9. SINIF", "B Şubesi", "8", "Can Su"}, kMat, "");
    const QList<CourseGroup> groups = courseGroups(db());
    QCOMPARE(groups.size(), 4);
    const auto text = [](const CourseGroup& g) {
        return QStringList{g.sinif, g.dersGrup, g.ogretmen, QString::number(g.ogrenciSayisi)}.join(u'|');
    };
    QCOMPARE(text(groups[0]), QStringLiteral("10. SINIF|Fizik-1.GRUP|Can Er|0"));
    QCOMPARE(text(groups[1]), QStringLiteral("9. SINIF|Matematik-1.GRUP|Ece Kaya|2"));
    QCOMPARE(text(groups[2]), QStringLiteral("9. SINIF|Matematik-1.GRUP|Ece Kaya|2"));
    QCOMPARE(text(groups[3]), QStringLiteral("9. SINIF|-||0"));
}

void TestAbsenceStore::groupPupilCount_data() {
    QTest::addColumn<QStringList>("offering");
    QTest::addColumn<QString>("grup");
    QTest::addColumn<int>("count");
    QTest::newRow("the same") << kMat << kGrup << 1;
    QTest::newRow("class level in other letters") << QStringList{"9. sınıf", "Matematik", "Ece Kaya"} << kGrup << 1;
    QTest::newRow("teacher in other letters") << QStringList{"9. SINIF", "Matematik", "ECE KAYA"} << kGrup << 1;
    QTest::newRow("lesson in other letters") << QStringList{"9. SINIF", "matematik", "Ece Kaya"} << kGrup << 0;
    QTest::newRow("group in other letters") << kMat << "1.grup" << 0;
    QTest::newRow("another group") << kMat << "2.GRUP" << 0;
    QTest::newRow("not placed") << kMat << "" << 0;
    QTest::newRow("another class level") << QStringList{"10. SINIF", "Matematik", "Ece Kaya"} << kGrup << 0;
    QTest::newRow("another teacher") << QStringList{"9. SINIF", "Matematik", "Eca Kaya"} << kGrup << 0;
    QTest::newRow("teacher with a blank") << QStringList{"9. SINIF", "Matematik", "Ece Kaya "} << kGrup << 0;
}

// Class level and teacher as the store compares them, the label exactly.
void TestAbsenceStore::groupPupilCount() {
    QFETCH(QStringList, offering);
    QFETCH(QString, grup);
    QFETCH(int, count);
    group(kMat, kGrup);
    enrol(kAli, offering, grup);
    enrol(pupil9b(), offering, grup);
    // The list's count and the group's pupils agree.
    QCOMPARE(courseGroups(db()).value(0).ogrenciSayisi, 2 * count);
    QCOMPARE(DersOgrencileri(readEnrolments(db()), kMat[0], kLabel, kMat[2]).size(), 2 * count);
}

// A NULL key column is found by no value, not even "" (the lists show it as ""); "" is found by "".
void TestAbsenceStore::nullKeyColumnsMatchNothing() {
    group({"", "Fizik", "Can Er"}, "1.GRUP");
    group({"<null>", "Fizik", "Can Er"}, "1.GRUP");
    enrol(kAli, {"<null>", "Fizik", "Can Er"}, "1.GRUP");
    enrol(kAli, {"", "Fizik", "Can Er"}, "1.GRUP");
    enrol(kAli, {"", "Fizik", "Can Er"}, "<null>");
    QCOMPARE(DersOgrencileri(readEnrolments(db()), "", "Fizik-1.GRUP", "Can Er").size(), 1);
    // A group without a class level is listed with "" and counts the enrolments stored with "".
    const QList<CourseGroup> groups = courseGroups(db());
    QCOMPARE(groups[0].ogrenciSayisi, 1);
    QCOMPARE(groups[1].sinif, QString());
    QCOMPARE(groups[1].ogrenciSayisi, 1);
    absence({"9. SINIF", "A Şubesi", "<null>", "Ali Işık"}, kMat, kGrup, kTarih);
    absence({"9. SINIF", "A Şubesi", "", "Ali Işık"}, kMat, kGrup, kTarih);
    absence({"9. SINIF", "A Şubesi", "", "Ali Işık"}, kMat, kGrup, "<null>");
    const TableSnapshot s = readAbsences(db());
    // The record without a date is read by no report: it is on no day.
    QCOMPARE(DevamsizlikSay(s, "", "Ali Işık"), 1);
    QCOMPARE(TarihDevamsizliklari(s, "").size(), 0);
    QCOMPARE(TarihDevamsizliklari(s, kTarih).size(), 2);
    // A record without a date stands on no date column, nor does one on a column without a date.
    QCOMPARE(DateColumns({"", kTarih, "06.02.2019", kTarih})
                 .count(s, DersDevamsizliklari(s, "", "Ali Işık", kMat[2], kLabel)),
             (QList<int>{0, 1, 0, 1}));
}

void TestAbsenceStore::groupMark_data() {
    QTest::addColumn<QStringList>("pupil");
    QTest::addColumn<QStringList>("offering");
    QTest::addColumn<QString>("grup");
    QTest::addColumn<QString>("tarih");
    QTest::addColumn<QString>("durum");
    QTest::addColumn<bool>("marked");
    QTest::newRow("the same") << kAli << kMat << kGrup << kTarih << "AKTİF" << true;
    QTest::newRow("withdrawn") << kAli << kMat << kGrup << kTarih << "SİLİNDİ" << true;
    QTest::newRow("another class level of the group")
        << kAli << QStringList{"10. SINIF", "Matematik", "Ece Kaya"} << kGrup << kTarih << "" << true;
    QTest::newRow("the pupil under another class level and branch")
        << QStringList{"10. SINIF", "C Şubesi", "12", "Ali Işık"} << kMat << kGrup << kTarih << "" << true;
    QTest::newRow("teacher in other letters")
        << kAli << QStringList{"9. SINIF", "Matematik", "ECE KAYA"} << kGrup << kTarih << "" << true;
    QTest::newRow("name in other letters")
        << QStringList{"9. SINIF", "A Şubesi", "12", "ALİ IŞIK"} << kMat << kGrup << kTarih << "" << true;
    QTest::newRow("name with I for İ") << QStringList{"9. SINIF", "A Şubesi", "12", "ALI IŞIK"} << kMat << kGrup
                                       << kTarih << "" << false;
    QTest::newRow("lesson in other letters")
        << kAli << QStringList{"9. SINIF", "MATEMATİK", "Ece Kaya"} << kGrup << kTarih << "" << false;
    QTest::newRow("another group") << kAli << kMat << "2.GRUP" << kTarih << "" << false;
    QTest::newRow("the date written otherwise") << kAli << kMat << kGrup << "5.2.2019"
                                                << "" << false;
    QTest::newRow("another teacher") << kAli << QStringList{"9. SINIF", "Matematik", "Can Er"} << kGrup << kTarih << ""
                                     << false;
    QTest::newRow("another number") << QStringList{"9. SINIF", "A Şubesi", "13", "Ali Işık"} << kMat << kGrup << kTarih
                                    << "" << false;
}

// Whether Ali (number 12) of the group Matematik-1.GRUP of Ece Kaya was absent on 05.02.2019.
void TestAbsenceStore::groupMark() {
    QFETCH(QStringList, pupil);
    QFETCH(QStringList, offering);
    QFETCH(QString, grup);
    QFETCH(QString, tarih);
    QFETCH(QString, durum);
    QFETCH(bool, marked);
    absence(pupil, offering, grup, tarih, durum);
    const TableSnapshot s = readAbsences(db());
    QCOMPARE(OgrenciDevamsizlikAl(s, kTarih, "12", "Ali Işık", "Ece Kaya", kLabel), marked);
    // The columns of a row, counted at once, give the same answer.
    const QList<int> columns =
        DateColumns({"04.02.2019", kTarih}).count(s, DersDevamsizliklari(s, "12", "Ali Işık", "Ece Kaya", kLabel));
    QCOMPARE(columns, (QList<int>{0, marked ? 1 : 0}));
}

void TestAbsenceStore::pupilTotals_data() {
    QTest::addColumn<QStringList>("pupil");
    QTest::addColumn<int>("toplam");
    QTest::newRow("the same") << kAli << 3;
    QTest::newRow("another class level and branch") << QStringList{"10. SINIF", "C Şubesi", "12", "Ali Işık"} << 3;
    QTest::newRow("name in other letters") << QStringList{"9. SINIF", "A Şubesi", "12", "ali ışık"} << 3;
    QTest::newRow("another number") << QStringList{"9. SINIF", "A Şubesi", "21", "Ali Işık"} << 0;
    QTest::newRow("no number") << QStringList{"9. SINIF", "A Şubesi", "<null>", "Ali Işık"} << 0;
}

// A pupil's total: every record under the number and name, whatever the group, level or state.
void TestAbsenceStore::pupilTotals() {
    QFETCH(QStringList, pupil);
    QFETCH(int, toplam);
    AbsenceFixtures::pupil(pupil);
    absence(kAli, kMat, kGrup, kTarih);
    absence({"11. SINIF", "B Şubesi", "12", "ALİ IŞIK"}, {"11. SINIF", "Fizik", "Can Er"}, "2.GRUP", "06.02.2019",
            "SİLİNDİ");
    absence({"9. SINIF", "<null>", "12", "Ali Işık"}, kMat, kGrup, "07.02.2019", "<null>");
    absence({"9. SINIF", "A Şubesi", "12", "Ali Işıl"}, kMat, kGrup, kTarih);
    const QList<Pupil> list = pupils(db(), readAbsences(db()));
    QCOMPARE(list.size(), 1);
    QCOMPARE(list[0].toplam, toplam);
    QCOMPARE(list[0].key.sinif, pupil[0]);
}

// A date's records whatever group or state; a pupil's records by class level, number and name.
void TestAbsenceStore::dateAndPupilRecords() {
    absence(kAli, kMat, kGrup, kTarih);                                              // 0
    absence(kAli, {"9. SINIF", "Fizik", "Can Er"}, "2.GRUP", kTarih, "SİLİNDİ");     // 1
    absence({"10. SINIF", "A Şubesi", "12", "Ali Işık"}, kMat, kGrup, kTarih);       // 2
    absence({"9. sınıf", "B Şubesi", "12", "Ali Işık"}, kMat, kGrup, "06.02.2019");  // 3
    absence(kAli, kMat, kGrup, "5.2.2019");                                          // 4
    const TableSnapshot s = readAbsences(db());
    QCOMPARE(TarihDevamsizliklari(s, kTarih), (QList<int>{0, 1, 2}));
    QCOMPARE(OgrenciDevamsizliklari(s, "9. SINIF", "12", "Ali Işık"), (QList<int>{0, 1, 3, 4}));
    // The narrow read for one pupil holds the same records.
    const TableSnapshot one = readPupilAbsences(db(), {"9. SINIF", "", "12", "ALİ IŞIK"});
    QCOMPARE(one.size(), 4);
    QCOMPARE(OgrenciDevamsizliklari(one, "9. SINIF", "12", "Ali Işık").size(), 4);
}

void TestAbsenceStore::tableCount_data() {
    QTest::addColumn<QStringList>("offering");
    QTest::addColumn<QString>("grup");
    QTest::addColumn<QString>("tarih");
    QTest::addColumn<int>("count");
    QTest::newRow("the same") << kMat << kGrup << kTarih << 1;
    QTest::newRow("class level and teacher in other letters")
        << QStringList{"9. sınıf", "Matematik", "ECE KAYA"} << kGrup << kTarih << 1;
    QTest::newRow("lesson in other letters")
        << QStringList{"9. SINIF", "matematik", "Ece Kaya"} << kGrup << kTarih << 0;
    QTest::newRow("the second group") << kMat << "2.GRUP" << kTarih << 0;
    QTest::newRow("another class level") << QStringList{"10. SINIF", "Matematik", "Ece Kaya"} << kGrup << kTarih << 0;
    QTest::newRow("another date") << kMat << kGrup << "06.02.2019" << 0;
}

// The absent count of one cell of the absence table.
void TestAbsenceStore::tableCount() {
    QFETCH(QStringList, offering);
    QFETCH(QString, grup);
    QFETCH(QString, tarih);
    QFETCH(int, count);
    absence(kAli, offering, grup, tarih, "SİLİNDİ");
    QCOMPARE(TabloDevamsizlikSay(readAbsences(db()), kTarih, kMat[0], kLabel, kMat[2]), count);
}

// A key column that was not read is an error, not an empty match.
void TestAbsenceStore::snapshotNamesMissingColumns() {
    absence(kAli, kMat, kGrup, kTarih);
    const TableSnapshot s = readAbsences(db());
    const KeyMatch wrong(KeyColumns({QStringLiteral("devamsizliktarihi")}, Nulls::NoMatch), {kTarih});
    QVERIFY_THROWS_EXCEPTION(StoreError, s.find(wrong));
    // A column of the table that was not read, also on an empty table.
    const KeyMatch unread(KeyColumns({QStringLiteral("durum")}, Nulls::NoMatch), {QStringLiteral("AKTİF")});
    QVERIFY_THROWS_EXCEPTION(StoreError, s.find(unread));
    db().exec(QStringLiteral(R"(DELETE FROM "devamsızlık")"));
    QVERIFY_THROWS_EXCEPTION(StoreError, readAbsences(db()).find(wrong));
    // A column the table does not have fails the read.
    QVERIFY_THROWS_EXCEPTION(StoreError, TableSnapshot(db(), "devamsızlık", {"devamsizliktarihi"}));
}

void TestAbsenceStore::readFailureIsThrown() {
    db().exec(QStringLiteral(R"(DROP TABLE "program")"));
    QVERIFY_THROWS_EXCEPTION(StoreError, courseGroups(db()));
}

QTEST_MAIN(TestAbsenceStore)
#include "tst_absencestore.moc"
