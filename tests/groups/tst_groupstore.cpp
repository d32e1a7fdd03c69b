#include <QTest>
#include <limits>

#include "EnrolmentStore.h"
#include "GroupPlanStore.h"
#include "GroupsTestData.h"
#include "KeyIndex.h"

// The store work of the lesson-choice windows and of group planning, without a window.
class TestGroupStore : public QObject {
    Q_OBJECT
private slots:
    void init() { store_ = std::make_unique<TempStore>(); }
    void cleanup() { store_.reset(); }

    void groupCount_data();
    void groupCount();
    void groupingLimit_data();
    void groupingLimit();
    void openSlotsAreTheMaximum();
    void saveCountsByOfferingKey();

    void saveLookUp_data();
    void saveLookUp();
    void offeringSideSavesAPupilListedTwiceOnce();
    void pupilSideAsksAboutTheRowItJustAdded();
    void moveThenReSave();
    void deleteKeys_data();
    void deleteKeys();
    void countsAndMarksFindNullAsEmpty();

private:
    std::unique_ptr<TempStore> store_;
};

namespace {

Store& db() {
    return Baglanti();
}

const TestPupil kAli{"9. SINIF", "A Şubesi", "101", "Ali Yılmaz"};
const QString k9 = QStringLiteral("9. SINIF");
const QString kFizik = QStringLiteral("Fizik");

}  // namespace

// --- Group planning ---------------------------------------------------------------------------------

void TestGroupStore::groupCount_data() {
    QTest::addColumn<double>("pupils");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("count");
    QTest::newRow("none") << 0.0 << 24 << 12 << 1;
    QTest::newRow("at the limit") << 24.0 << 24 << 12 << 1;
    QTest::newRow("one over") << 25.0 << 24 << 12 << 2;
    QTest::newRow("twice the limit") << 48.0 << 24 << 12 << 2;
    QTest::newRow("one over twice") << 49.0 << 24 << 12 << 3;
    QTest::newRow("17 cut to the maximum") << 400.0 << 24 << 12 << 12;
    QTest::newRow("maximum 2") << 49.0 << 24 << 2 << 2;
    QTest::newRow("maximum 2, few pupils") << 10.0 << 24 << 2 << 1;
    QTest::newRow("maximum 1") << 49.0 << 24 << 1 << 1;
    QTest::newRow("a part of a pupil over") << 24.5 << 24 << 12 << 2;
    QTest::newRow("limit 1") << 7.0 << 1 << 12 << 7;
}

void TestGroupStore::groupCount() {
    QFETCH(double, pupils);
    QFETCH(int, limit);
    QFETCH(int, maximum);
    QFETCH(int, count);
    QCOMPARE(GroupPlanStore::groupCount(pupils, limit, maximum), count);
}

void TestGroupStore::groupingLimit_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");  // 0: refused
    QTest::newRow("24") << "24" << 24;
    QTest::newRow("24abc") << "24abc" << 24;
    QTest::newRow("blank first") << " 12" << 12;
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("1.5 to even") << "1.5" << 2;
    QTest::newRow("2.5 to even") << "2.5" << 2;
    QTest::newRow("largest") << "2147483647" << std::numeric_limits<int>::max();
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("0.4") << "0.4" << 0;
    QTest::newRow("0.5 to even") << "0.5" << 0;
    QTest::newRow("-3") << "-3" << 0;
    QTest::newRow("abc") << "abc" << 0;
    QTest::newRow("too large") << "99999999999" << 0;
    QTest::newRow("just too large") << "2147483648" << 0;
}

void TestGroupStore::groupingLimit() {
    QFETCH(QString, text);
    QFETCH(int, limit);
    QCOMPARE(GroupPlanStore::groupingLimit(text).value_or(0), limit);
}

void TestGroupStore::openSlotsAreTheMaximum() {
    QCOMPARE(GroupPlanStore::GunSaatSayimi(db()), 0);
    addOpenSlots(7);
    QCOMPARE(GroupPlanStore::GunSaatSayimi(db()), 7);
}

// Each count goes into every row of its key as the store compares; the later of two counts for one
// key stays; "", "0" and any text are written unchecked.
void TestGroupStore::saveCountsByOfferingKey() {
    addOffering(k9, kFizik, "Ece Kaya", "9");
    addOffering("9. sınıf", "FİZİK", "ECE KAYA", "8");
    db().exec(R"(INSERT INTO "dersler" ("drssınıf", "dersadı", "grupsayısı") VALUES ('9. SINIF', 'Kimya', '7'))");
    addOffering(k9, "Biyoloji", "Can Er", "6");
    addOffering(k9, "KIMYA", "", "5");  // ı is not i
    GroupPlanStore::GrupKaydet(db(), {{{k9, kFizik, "Ece Kaya"}, "2"},
                                      {{k9, "Kimya", ""}, "abc"},
                                      {{k9, kFizik, "ece kaya"}, "3"},
                                      {{k9, "Tarih", "Ece Kaya"}, "4"}});
    QCOMPARE(queryRows(R"(SELECT "dersadı", "grupsayısı" FROM "dersler" ORDER BY rowid)"),
             (QStringList{"Fizik|3", "FİZİK|3", "Kimya|abc", "Biyoloji|6", "KIMYA|5"}));
    QCOMPARE(GroupPlanStore::offerings(db()).at(2).key.ogretmen, QString());
    QCOMPARE(GroupPlanStore::offerings(db()).at(4).grupSayisi, QStringLiteral("5"));
}

// --- Lesson choices -----------------------------------------------------------------------------------

// An existing enrolment of the pupil, a save of one offering from either side: which row is found,
// what it becomes, and whether its placement stays.
void TestGroupStore::saveLookUp_data() {
    QTest::addColumn<QString>("side");
    QTest::addColumn<QStringList>("existing");  // class, lesson, teacher of the placed enrolment
    QTest::addColumn<QStringList>("offering");  // the offering saved
    QTest::addColumn<QStringList>("after");     // the enrolments afterwards (offering, group, day, block, room)
    const QString placed = QStringLiteral("|1.GRUP|SALI|1-2. DERS|D-1");
    const QString unplaced = QStringLiteral("||||D-1");
    const QStringList fizikEce{k9, kFizik, "Ece Kaya"};

    QTest::newRow("offering side, same offering")
        << "offering" << fizikEce << fizikEce << QStringList{"9. SINIF|Fizik|Ece Kaya" + placed};
    QTest::newRow("offering side, letter case only") << "offering" << QStringList{"9. sınıf", "FİZİK", "ECE KAYA"}
                                                     << fizikEce << QStringList{"9. SINIF|Fizik|Ece Kaya" + placed};
    QTest::newRow("offering side, other teacher") << "offering" << fizikEce << QStringList{k9, kFizik, "Can Er"}
                                                  << QStringList{"9. SINIF|Fizik|Can Er" + unplaced};
    QTest::newRow("offering side, other class level") << "offering" << QStringList{"10. SINIF", kFizik, "Ece Kaya"}
                                                      << fizikEce << QStringList{"9. SINIF|Fizik|Ece Kaya" + unplaced};
    QTest::newRow("offering side, other lesson")
        << "offering" << fizikEce << QStringList{k9, "Kimya", "Ece Kaya"}
        << QStringList{"9. SINIF|Fizik|Ece Kaya" + placed, "9. SINIF|Kimya|Ece Kaya|<null>|<null>|<null>|<null>"};

    QTest::newRow("pupil side, same offering")
        << "pupil" << fizikEce << fizikEce << QStringList{"9. SINIF|Fizik|Ece Kaya" + placed};
    QTest::newRow("pupil side, other teacher")
        << "pupil" << fizikEce << QStringList{k9, kFizik, "Can Er"} << QStringList{"9. SINIF|Fizik|Can Er" + unplaced};
    QTest::newRow("pupil side, other class level")
        << "pupil" << QStringList{"10. SINIF", kFizik, "Ece Kaya"} << fizikEce
        << QStringList{"10. SINIF|Fizik|Ece Kaya" + placed, "9. SINIF|Fizik|Ece Kaya|<null>|<null>|<null>|<null>"};
    QTest::newRow("pupil side, answered No") << "pupil-no" << fizikEce << QStringList{k9, kFizik, "Can Er"}
                                             << QStringList{"9. SINIF|Fizik|Ece Kaya" + placed};
}

void TestGroupStore::saveLookUp() {
    QFETCH(QString, side);
    QFETCH(QStringList, existing);
    QFETCH(QStringList, offering);
    QFETCH(QStringList, after);
    // The enrolment carries the pupil's old class and branch; the save writes the present ones.
    enrol({"8. SINIF", "C Şubesi", kAli.no, kAli.ad}, existing[0], existing[1], existing[2], "1.GRUP", "SALI",
          "1-2. DERS", "D-1");
    const OfferingKey o{offering[0], offering[1], offering[2]};
    const PupilKey pupil{kAli.sinif, kAli.sube, kAli.no, kAli.ad};
    QList<OfferingKey> asked;
    if (side == "offering") {
        EnrolmentStore::DersOgrenciEkle(db(), o, {pupil});
    } else {
        EnrolmentStore::OgrenciDersEkle(db(), pupil, {o}, [&](const OfferingKey& k) {
            asked << k;
            return side == "pupil";
        });
    }
    QStringList rows;
    for (const QString& r : enrolmentRows()) rows << r.section(u'|', 4);
    QCOMPARE(rows, after);
    // A row written takes the pupil's present class and branch; a rewritten one keeps its score and school.
    for (const QString& r : enrolmentRows())
        if (r.section(u'|', 4, 6) == offering.join(u'|'))
            QCOMPARE(r.section(u'|', 0, 1), QStringLiteral("9. SINIF|A Şubesi"));
    QCOMPARE(queryRows(R"(SELECT "puan", "okul" FROM "ögrencidersleri" ORDER BY rowid LIMIT 1)"),
             QStringList{"85|Merkez"});
    // The pupil side asks about an offering whose lesson the pupil has at that class level, only.
    if (side != "offering") QCOMPARE(asked.size(), after.size() == 1 ? 1 : 0);
}

// Two pupils of one number and name: the second finds the row the first one wrote.
void TestGroupStore::offeringSideSavesAPupilListedTwiceOnce() {
    const OfferingKey o{k9, kFizik, "Ece Kaya"};
    EnrolmentStore::DersOgrenciEkle(db(), o,
                                    {{k9, "A Şubesi", "101", "Ali Yılmaz"}, {k9, "B Şubesi", "101", "ALİ YILMAZ"}});
    QCOMPARE(enrolmentRows(),
             QStringList{"9. SINIF|B Şubesi|101|ALİ YILMAZ|9. SINIF|Fizik|Ece Kaya|<null>|<null>|<null>|<null>"});
}

// Two offerings of one class level and lesson: the first adds the enrolment, the second asks about that
// very row and, on Yes, leaves it with its teacher.
void TestGroupStore::pupilSideAsksAboutTheRowItJustAdded() {
    const PupilKey pupil{kAli.sinif, kAli.sube, kAli.no, kAli.ad};
    QList<OfferingKey> asked;
    EnrolmentStore::OgrenciDersEkle(db(), pupil, {{k9, kFizik, "Ece Kaya"}, {k9, kFizik, "Can Er"}},
                                    [&](const OfferingKey& o) {
                                        asked << o;
                                        return true;
                                    });
    QCOMPARE(asked, (QList<OfferingKey>{{k9, kFizik, "Can Er"}}));
    QCOMPARE(enrolmentRows(), QStringList{"9. SINIF|A Şubesi|101|Ali Yılmaz|9. SINIF|Fizik|Can Er||||<null>"});
}

// A placed enrolment saved into teacher A's offering from teacher B's is unplaced there; saved again
// into A's it keeps the placement it has been given since.
void TestGroupStore::moveThenReSave() {
    enrol(kAli, k9, kFizik, "B Hoca", "2.GRUP", "CUMA", "3-4. DERS", "D-2");
    const OfferingKey a{k9, kFizik, "A Hoca"};
    const PupilKey pupil{kAli.sinif, kAli.sube, kAli.no, kAli.ad};
    EnrolmentStore::DersOgrenciEkle(db(), a, {pupil});
    QCOMPARE(enrolmentRows(), QStringList{"9. SINIF|A Şubesi|101|Ali Yılmaz|9. SINIF|Fizik|A Hoca||||D-2"});
    db().exec(R"(UPDATE "ögrencidersleri" SET "grup" = '1.GRUP', "gün" = 'SALI', "saat" = '1-2. DERS')");
    EnrolmentStore::DersOgrenciEkle(db(), a, {pupil});
    EnrolmentStore::OgrenciDersEkle(db(), pupil, {a}, [](const OfferingKey&) { return true; });
    QCOMPARE(enrolmentRows(),
             QStringList{"9. SINIF|A Şubesi|101|Ali Yılmaz|9. SINIF|Fizik|A Hoca|1.GRUP|SALI|1-2. DERS|D-2"});
}

// Which enrolments and absences each side's delete takes: the offering side by number, name, class level
// and lesson with the absences alike; the pupil side by number, name and lesson, absences kept.
void TestGroupStore::deleteKeys_data() {
    QTest::addColumn<QString>("side");
    QTest::addColumn<QStringList>("enrolments");
    QTest::addColumn<QStringList>("absences");
    QTest::newRow("offering side") << "offering"
                                   << QStringList{"10. SINIF|Fizik|Ece Kaya", "9. SINIF|Kimya|Ece Kaya",
                                                  "9. SINIF|Fizik|Ece Kaya|other pupil"}
                                   << QStringList{"10. SINIF|Fizik", "9. SINIF|Kimya"};
    QTest::newRow("pupil side") << "pupil"
                                << QStringList{"9. SINIF|Kimya|Ece Kaya", "9. SINIF|Fizik|Ece Kaya|other pupil"}
                                << QStringList{"9. SINIF|Fizik", "9. SINIF|Fizik", "9. SINIF|Fizik", "10. SINIF|Fizik",
                                               "9. SINIF|Kimya"};
}

void TestGroupStore::deleteKeys() {
    QFETCH(QString, side);
    QFETCH(QStringList, enrolments);
    QFETCH(QStringList, absences);
    const TestPupil other{k9, "A Şubesi", "102", "Ayşe Işık"};
    enrol(kAli, k9, kFizik, "Ece Kaya", "1.GRUP");
    enrol({"10. SINIF", "A Şubesi", kAli.no, "ali yılmaz"}, k9, "FİZİK", "Can Er");  // another teacher, letter case
    enrol(kAli, "10. SINIF", kFizik, "Ece Kaya");
    enrol(kAli, k9, "Kimya", "Ece Kaya");
    enrol(other, k9, kFizik, "Ece Kaya");
    addAbsence(kAli, k9, kFizik, "Ece Kaya", "1.GRUP", "01.10.2018", "");
    addAbsence(kAli, k9, kFizik, "Can Er", "2.GRUP", "08.10.2018", "AKTİF");
    addAbsence(kAli, k9, kFizik, "Ece Kaya", "1.GRUP", "15.10.2018", "SİLİNDİ");
    addAbsence(kAli, "10. SINIF", kFizik, "Ece Kaya", "1.GRUP", "01.10.2018", "");
    addAbsence(kAli, k9, "Kimya", "Ece Kaya", "1.GRUP", "01.10.2018", "");
    const PupilKey pupil{kAli.sinif, kAli.sube, kAli.no, kAli.ad};
    const OfferingKey fizik{k9, kFizik, "Ece Kaya"};
    if (side == "offering")
        EnrolmentStore::DersOgrencileriSil(db(), fizik, {pupil, pupil});
    else
        EnrolmentStore::OgrenciDersleriSil(db(), pupil, {fizik, {"12. SINIF", "fizik", "Kimse"}});
    QStringList rows;
    for (const QString& r : enrolmentRows())
        rows << r.section(u'|', 4, 6) + (r.section(u'|', 2, 2) == kAli.no ? QString() : QStringLiteral("|other pupil"));
    QCOMPARE(rows, enrolments);
    QCOMPARE(queryRows(R"(SELECT "drssınıf", "dersadı" FROM "devamsızlık" ORDER BY rowid)"), absences);
}

// Counts and marks find a pupil by number and name and an offering by its key as the lists show them:
// a NULL as "", letter case not counting.
void TestGroupStore::countsAndMarksFindNullAsEmpty() {
    db().exec(R"(INSERT INTO "ögrenciler" ("ögrsınıf", "adsoyad") VALUES ('9. SINIF', 'Nur Ak'))");
    db().exec(
        R"(INSERT INTO "ögrencidersleri" ("ögrsınıf", "adsoyad", "drssınıf", "dersadı") VALUES ('9. SINIF', 'NUR AK', '9. SINIF', 'Fizik'))");
    db().exec(
        R"(INSERT INTO "ögrencidersleri" ("ögrno", "adsoyad", "drssınıf", "dersadı", "ögretmen") VALUES ('', 'Nur Ak', '9. SINIF', 'Kimya', ''))");
    const QList<PupilKey> pupils = EnrolmentStore::SinifOgrencileri(db(), "9. sınıf");
    QCOMPARE(pupils.size(), 1);
    QCOMPARE(pupils[0], (PupilKey{k9, "", "", "Nur Ak"}));
    QCOMPARE(EnrolmentStore::OgrenciDersSay(db(), pupils[0]), 2);
    const KeyIndex counts = EnrolmentStore::enrolmentsByPupil(db());
    QCOMPARE(counts.rows(EnrolmentStore::byNumberAndName(pupils[0])).size(), 2);
    QCOMPARE(EnrolmentStore::OgrenciDersleri(db(), pupils[0]),
             (QList<OfferingKey>{{k9, kFizik, ""}, {k9, "Kimya", ""}}));
    QCOMPARE(EnrolmentStore::DersOgrencileri(db(), {k9, "kimya", QString()}).size(), 1);
}

QTEST_MAIN(TestGroupStore)
#include "tst_groupstore.moc"
