/*
 * Runs the procedures of PupilStore, OfferingStore and TeacherStore against a temporary database.
 * Small helpers insert raw rows, a test calls one procedure, and column() or countRows() reads
 * back what the tables then hold. Enrolments, groups and absences repeat the texts of the pupil
 * and offering keys instead of pointing to a row id, so a change of key has to reach several
 * tables; much of what is checked here is that it does. Keys are written as plain string lists,
 * where "<null>" stands for a database NULL, and cell(), pk() and ok() turn them into stored
 * values or lookup keys.
 */
#include <QtTest>

#include "OfferingStore.h"
#include "PupilStore.h"
#include "TeacherStore.h"
#include "TestSupport.h"
#include "Veritabani.h"

// The register's store procedures, without a window.
namespace {

Store& db() {
    return Baglanti();
}

using Cells = QList<std::pair<QString, QVariant>>;

// A text of the given form: "<null>" stores NULL.
QVariant cell(const QString& text) {
    return text == u"<null>" ? QVariant() : QVariant(text);
}

// The list holds class level, branch, number and name in that order, and all four are read by
// index, so a shorter list must not be passed. The returned value is compared with rowid by the
// deletion test.
qint64 pupil(const QStringList& k, const QString& tlf = {}) {
    return insertRow("ögrenciler", {{"ögrsınıf", cell(k[0])},
                                    {"şube", cell(k[1])},
                                    {"ögrno", cell(k[2])},
                                    {"adsoyad", cell(k[3])},
                                    {"ögrtlf", tlf}});
}

// The list is class level, lesson and teacher. The group count is left unset, so it reads as NULL
// later.
qint64 offering(const QStringList& o) {
    return insertRow("dersler", {{"drssınıf", cell(o[0])}, {"dersadı", cell(o[1])}, {"ögretmen", cell(o[2])}});
}

// The group decides the whole placement: with "1.GRUP" the row also gets a day, hours and a room,
// and without a group these three are empty texts. Neither the pupil nor the offering is inserted
// here; a test that needs them adds them itself.
qint64 enrol(const QStringList& p, const QStringList& o, const QString& grup = {}) {
    return insertRow("ögrencidersleri", {{"ögrsınıf", cell(p[0])},
                                         {"şube", cell(p[1])},
                                         {"ögrno", cell(p[2])},
                                         {"adsoyad", cell(p[3])},
                                         {"drssınıf", cell(o[0])},
                                         {"dersadı", cell(o[1])},
                                         {"ögretmen", cell(o[2])},
                                         {"grup", grup},
                                         {"gün", grup.isEmpty() ? "" : "SALI"},
                                         {"saat", grup.isEmpty() ? "" : "1-2. DERS"},
                                         {"derslik", grup.isEmpty() ? "" : "A1"}});
}

// Adds only the timetable row of a group. The offering it belongs to needs its own call to
// offering().
qint64 group(const QStringList& o, const QString& grup) {
    return insertRow("program", {{"drssınıf", cell(o[0])},
                                 {"dersadı", cell(o[1])},
                                 {"ögretmen", cell(o[2])},
                                 {"grup", grup},
                                 {"gün", "SALI"},
                                 {"saat", "1-2. DERS"}});
}

// The date is fixed because the tests look only at which pupil and offering an absence belongs to.
qint64 absence(const QStringList& p, const QStringList& o) {
    return insertRow("devamsızlık", {{"ögrsınıf", cell(p[0])},
                                     {"şube", cell(p[1])},
                                     {"ögrno", cell(p[2])},
                                     {"adsoyad", cell(p[3])},
                                     {"drssınıf", cell(o[0])},
                                     {"dersadı", cell(o[1])},
                                     {"ögretmen", cell(o[2])},
                                     {"devamsızlıktarihi", "01.10.2018"}});
}

// Unlike cell(), this turns "<null>" into an empty string: a lookup key has no NULL, and the
// procedures are expected to find a NULL column by an empty text.
PupilKey pk(const QStringList& k) {
    return {k[0] == u"<null>" ? QString() : k[0], k[1] == u"<null>" ? QString() : k[1],
            k[2] == u"<null>" ? QString() : k[2], k[3] == u"<null>" ? QString() : k[3]};
}

// Same rule as pk(), for the three parts of an offering key.
OfferingKey ok(const QStringList& o) {
    return {o[0] == u"<null>" ? QString() : o[0], o[1] == u"<null>" ? QString() : o[1],
            o[2] == u"<null>" ? QString() : o[2]};
}

// One column of a table in store order, NULL as "<null>".
QStringList column(const QString& table, const QString& col) {
    QStringList out;
    // Ordering by rowid makes the position in the result follow the order of insertion here, so
    // expected lists can be written in the order in which a test added its rows.
    for (const Row& r :
         db().select(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(Store::quote(col), Store::quote(table))))
        out << (r.isNull(col) ? QStringLiteral("<null>") : r.text(col));
    return out;
}

const QStringList kAli{"9. SINIF", "A Şubesi", "12", "Ali Işık"};
const QStringList kAyse{"9. SINIF", "B Şubesi", "14", "Ayşe Kaya"};
const QStringList kFizik{"9. SINIF", "Fizik", "Ece Kaya"};

}  // namespace

class TestRegisterStore : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() and cleanup() around each data row as well as each plain test, so the
    // row counts below start from a new store and no data row sees what another one wrote.
    void init() { store_ = std::make_unique<TempStore>(); }
    void cleanup() { store_.reset(); }

    void addFindsCaseVariantsAndNulls_data();
    void addFindsCaseVariantsAndNulls();
    void deletePupilsEverywhere_data();
    void deletePupilsEverywhere();
    void changeKeysAndMissingPupils();
    void savePhonesAndMissingPupils();
    void rename_data();
    void rename();
    void deleteOfferingsWithNullKeys();
    void moveUnplacesAndDropsAnEmptySource();
    void splitDropsTheGroupsAndPlacement();
    void splitIsOneTransaction();
    void teacherDetails();

private:
    std::unique_ptr<TempStore> store_;
};

void TestRegisterStore::addFindsCaseVariantsAndNulls_data() {
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<bool>("adds");
    QTest::newRow("same") << kAli << kAli << false;
    // The pairs i/İ and ı/I differ from English case rules: "ALİ IŞIK" has to match "Ali Işık",
    // which a plain ASCII comparison would miss.
    QTest::newRow("case variant") << kAli << QStringList{"9. sınıf", "a şubesi", "12", "ALİ IŞIK"} << false;
    QTest::newRow("another branch") << kAli << QStringList{"9. SINIF", "B Şubesi", "12", "Ali Işık"} << true;
    // A stored NULL branch and an added empty branch count as the same key, so no second row may
    // appear.
    QTest::newRow("NULL found as empty") << QStringList{"9. SINIF", "<null>", "12", "Ali Işık"}
                                         << QStringList{"9. SINIF", "", "12", "Ali Işık"} << false;
}

void TestRegisterStore::addFindsCaseVariantsAndNulls() {
    QFETCH(QStringList, stored);
    QFETCH(QStringList, added);
    QFETCH(bool, adds);
    pupil(stored);
    // The pupil data serves for the offering too: the branch stands in as the lesson and the
    // pupil's name as the teacher. One data row thus checks the same matching rule in both stores.
    offering({stored[0], stored[1], stored[3]});
    QCOMPARE(PupilStore::addPupil(db(), pk(added)), adds);
    QCOMPARE(OfferingStore::addOffering(db(), ok({added[0], added[1], added[3]})), adds);
    QCOMPARE(countRows("ögrenciler"), adds ? 2 : 1);
    QCOMPARE(countRows("dersler"), adds ? 2 : 1);
    // Both rows are NULL here: the first comes from offering(), which leaves the column out, the
    // second from addOffering().
    if (adds) QCOMPARE(column("dersler", "grupsayısı"), (QStringList{"<null>", "<null>"}));
}

void TestRegisterStore::deletePupilsEverywhere_data() {
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("as stored") << kAli << kAli;
    QTest::newRow("case variant") << kAli << QStringList{"9. SINIF", "A ŞUBESİ", "12", "ali ışık"};
    // The list shows a NULL as "": the pupil is found by what the list shows.
    QTest::newRow("NULL branch") << QStringList{"9. SINIF", "<null>", "12", "Ali Işık"}
                                 << QStringList{"9. SINIF", "", "12", "Ali Işık"};
    QTest::newRow("NULL number") << QStringList{"9. SINIF", "A Şubesi", "<null>", "Ali Işık"}
                                 << QStringList{"9. SINIF", "A Şubesi", "", "Ali Işık"};
}

void TestRegisterStore::deletePupilsEverywhere() {
    QFETCH(QStringList, stored);
    QFETCH(QStringList, listed);
    pupil(stored);
    const qint64 other = pupil(kAyse);
    enrol(stored, kFizik);
    const qint64 otherEnrolment = enrol(kAyse, kFizik);
    absence(stored, kFizik);
    int progressCalls = 0;
    // The callback receives the zero-based index of the pupil, so one pupil gives a single call
    // with 0. A failing QCOMPARE returns from the lambda only, which leaves the counter at 0 and
    // makes the check after the call fail too.
    PupilStore::deletePupils(db(), {pk(listed)}, [&](int i) {
        QCOMPARE(i, 0);
        ++progressCalls;
    });
    QCOMPARE(progressCalls, 1);
    // Comparing row ids shows that the surviving row is Ayşe's original one and not merely that
    // one row is left.
    QCOMPARE(column("ögrenciler", "rowid"), QStringList{QString::number(other)});
    QCOMPARE(column("ögrencidersleri", "rowid"), QStringList{QString::number(otherEnrolment)});
    // Deleting a pupil removes the absences as well, whereas deleting an offering keeps them.
    QCOMPARE(countRows("devamsızlık"), 0);
}

void TestRegisterStore::changeKeysAndMissingPupils() {
    const QStringList nullBranch{"9. SINIF", "<null>", "7", "Can Öz"};
    pupil(kAli);
    pupil(kAyse);
    pupil(nullBranch);
    enrol(kAli, kFizik, "1.GRUP");
    enrol(nullBranch, kFizik);
    absence(kAyse, kFizik);
    const PupilKey gone{"9. SINIF", "C Şubesi", "99", "Yok Kimse"};
    // Ali and Ayşe swap their numbers; Can gets his branch; a pupil deleted meanwhile is reported.
    const QList<PupilKey> missing =
        PupilStore::changeKeys(db(), {{pk(kAli), {"9. SINIF", "A Şubesi", "14", "Ali Işık"}},
                                      {pk(kAyse), {"9. SINIF", "B Şubesi", "12", "Ayşe Kaya"}},
                                      {gone, {"9. SINIF", "C Şubesi", "98", "Yok Kimse"}},
                                      {{"9. SINIF", "", "7", "Can Öz"}, {"9. SINIF", "D Şubesi", "7", "Can Öz"}}});
    // The missing pupil is reported by the old key, and the other three changes are still carried
    // out.
    QCOMPARE(missing, QList<PupilKey>{gone});
    QCOMPARE(column("ögrenciler", "ögrno"), (QStringList{"14", "12", "7"}));
    QCOMPARE(column("ögrenciler", "şube"), (QStringList{"A Şubesi", "B Şubesi", "D Şubesi"}));
    // Only Ali and Can were enrolled: Ali's row goes from 12 to 14, and Can's keeps 7 while his
    // key gains a branch.
    QCOMPARE(column("ögrencidersleri", "ögrno"), (QStringList{"14", "7"}));
    // A new key does not cost a pupil the place in a group.
    QCOMPARE(column("ögrencidersleri", "grup"), (QStringList{"1.GRUP", ""}));
    // The absence is Ayşe's, so it follows her from 14 to 12.
    QCOMPARE(column("devamsızlık", "ögrno"), QStringList{"12"});
}

void TestRegisterStore::savePhonesAndMissingPupils() {
    pupil(kAli, "1");
    pupil({"9. SINIF", "<null>", "7", "Can Öz"}, "2");
    const PupilKey gone{"9. SINIF", "C Şubesi", "99", "Yok Kimse"};
    // Each entry is a key, the pupil's phone and the parent's phone. The last key differs from the
    // stored pupil in letter case and has an empty branch for a NULL one, and both must still
    // match.
    const QList<PupilKey> missing = PupilStore::savePhones(
        db(), {{pk(kAli), "0532", ""}, {gone, "0533", "0534"}, {{"9. SINIF", "", "7", "CAN ÖZ"}, "0535", "0536"}});
    QCOMPARE(missing, QList<PupilKey>{gone});
    QCOMPARE(column("ögrenciler", "ögrtlf"), (QStringList{"0532", "0535"}));
    // Ali's empty second phone is written as an empty text; the column does not stay NULL.
    QCOMPARE(column("ögrenciler", "velitlf"), (QStringList{"", "0536"}));
}

void TestRegisterStore::rename_data() {
    QTest::addColumn<QStringList>("old");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("existing");
    QTest::newRow("renamed") << kFizik << "İleri Fizik" << int(OfferingStore::Rename::Renamed) << "";
    // An offering must not collide with itself when only the letter case of its name changes.
    QTest::newRow("letter case of its own name") << kFizik << "FİZİK" << int(OfferingStore::Rename::Renamed) << "";
    // The name is taken because class level and teacher are equal too. The caption shows the
    // stored spelling "KİMYA", not the typed "kimya".
    QTest::newRow("onto another offering, other letter case")
        << kFizik << "kimya" << int(OfferingStore::Rename::NameTaken) << "9. SINIF - KİMYA (Ece Kaya)";
    // Biyoloji belongs to Can Er, so Ece Kaya may have a lesson of that name: the teacher is part
    // of the key.
    QTest::newRow("onto the same lesson of another teacher")
        << kFizik << "Biyoloji" << int(OfferingStore::Rename::Renamed) << "";
    QTest::newRow("no such offering") << QStringList{"9. SINIF", "Fizik", "Can Er"} << "Yeni"
                                      << int(OfferingStore::Rename::NoSuchOffering) << "";
    QTest::newRow("NULL teacher found as empty")
        << QStringList{"10. SINIF", "Tarih", ""} << "Yakın Tarih" << int(OfferingStore::Rename::Renamed) << "";
}

void TestRegisterStore::rename() {
    QFETCH(QStringList, old);
    QFETCH(QString, newName);
    QFETCH(int, outcome);
    QFETCH(QString, existing);
    offering(kFizik);
    offering({"9. SINIF", "KİMYA", "Ece Kaya"});
    offering({"9. SINIF", "Biyoloji", "Can Er"});
    offering({"10. SINIF", "Tarih", "<null>"});
    group(kFizik, "1.GRUP");
    enrol(kAli, kFizik, "1.GRUP");
    absence(kAli, kFizik);
    enrol(kAyse, {"10. SINIF", "Tarih", "<null>"});
    const QStringList before = column("dersler", "dersadı");
    const OfferingStore::Rename r = OfferingStore::DersAdiDegistir(db(), ok(old), newName);
    QCOMPARE(int(r.outcome), outcome);
    if (!existing.isEmpty()) QCOMPARE(r.existing.caption(), existing);
    // A refused rename must leave the lesson names as they were and no enrolment under the new
    // name.
    if (outcome != OfferingStore::Rename::Renamed) {
        QCOMPARE(column("dersler", "dersadı"), before);
        QCOMPARE(countRows("ögrencidersleri", R"("dersadı" = ?)", {newName}), 0);
        return;
    }
    // NULLs are matched as empty so that the renamed Tarih row, whose teacher is NULL, is counted
    // under its key with an empty teacher.
    const KeyMatch renamed = OfferingKey{old[0], newName, old[2]}.match(OfferingKey::Whole, Nulls::AsEmpty);
    QCOMPARE(countRows("dersler", renamed), 1);
    // Only Fizik was given a group and an absence, so the two tables hold 1 renamed row for it and
    // 0 for Tarih.
    const int carried = old == kFizik ? 1 : 0;
    QCOMPARE(countRows("program", renamed), carried);
    QCOMPARE(countRows("devamsızlık", renamed), carried);
    // Both offerings that get renamed have one enrolment, Ali's in Fizik or Ayşe's in Tarih, so
    // the count is 1 either way.
    QCOMPARE(countRows("ögrencidersleri", renamed), 1);
    QCOMPARE(countRows("dersler"), 4);
}

void TestRegisterStore::deleteOfferingsWithNullKeys() {
    const QStringList noTeacher{"10. SINIF", "Tarih", "<null>"};
    offering(kFizik);
    offering(noTeacher);
    group(noTeacher, "1.GRUP");
    enrol(kAli, noTeacher);
    absence(kAli, noTeacher);
    // The key differs from the stored row twice, in letter case and in the empty text for the NULL
    // teacher.
    OfferingStore::deleteOfferings(db(), {ok({"10. SINIF", "TARİH", ""})});
    QCOMPARE(column("dersler", "dersadı"), QStringList{"Fizik"});
    QCOMPARE(countRows("program") + countRows("ögrencidersleri"), 0);
    QCOMPARE(countRows("devamsızlık"), 1);  // absences stay on record
}

void TestRegisterStore::moveUnplacesAndDropsAnEmptySource() {
    // The target is not inserted into the offerings, yet it is expected there afterwards: the move
    // has to create it.
    const QStringList target{"9. SINIF", "Fizik", "Can Er"};
    offering(kFizik);
    group(kFizik, "1.GRUP");
    enrol(kAli, kFizik, "1.GRUP");
    enrol(kAyse, kFizik, "1.GRUP");
    enrol(kAyse, target, "2.GRUP");
    absence(kAli, kFizik);
    OfferingStore::movePupils(db(), ok(kFizik), ok(target), {pk(kAli), pk(kAyse)});
    // Both enrolled pupils leave, so Ece Kaya's offering is empty and is removed together with its
    // group.
    QCOMPARE(column("dersler", "ögretmen"), QStringList{"Can Er"});
    QCOMPARE(countRows("program"), 0);
    // Ali is moved and unplaced; Ayşe keeps the enrolment she held in the target.
    QCOMPARE(column("ögrencidersleri", "adsoyad"), (QStringList{"Ali Işık", "Ayşe Kaya"}));
    QCOMPARE(column("ögrencidersleri", "grup"), (QStringList{"", "2.GRUP"}));
    // Absences move with the pupil to the target offering.
    QCOMPARE(column("devamsızlık", "ögretmen"), QStringList{"Can Er"});
}

void TestRegisterStore::splitDropsTheGroupsAndPlacement() {
    offering(kFizik);
    offering({"9. SINIF", "Fizik", "Can Er"});
    group(kFizik, "1.GRUP");
    group(kFizik, "2.GRUP");
    group({"9. SINIF", "Fizik", "Can Er"}, "1.GRUP");
    enrol(kAli, kFizik, "1.GRUP");
    enrol(kAyse, kFizik, "2.GRUP");
    OfferingStore::splitLesson(db(), ok(kFizik), {pk(kAli), pk(kAyse)}, 2);
    // The remaining "Fizik" is Can Er's row; Ece Kaya's has been replaced by the two parts.
    QCOMPARE(column("dersler", "dersadı"), (QStringList{"Fizik", "Fizik1-2", "Fizik3-4"}));
    // The old offering's groups went with it; the other teacher's group stays.
    QCOMPARE(column("program", "ögretmen"), QStringList{"Can Er"});
    // No enrolment keeps a place in a group that is gone.
    QCOMPARE(countRows("ögrencidersleri"), 4);
    // Two pupils in two parts make 2 x 2 = 4 enrolments. Two of them hold empty texts for the
    // placement and two hold NULL, so the two counts together cover all four; a change in how an
    // absent place is stored shows up here.
    QCOMPARE(countRows("ögrencidersleri", R"("grup" = '' AND "gün" = '' AND "saat" = '' AND "derslik" = '')"), 2);
    QCOMPARE(countRows("ögrencidersleri", R"("grup" IS NULL AND "gün" IS NULL)"), 2);
    // A second run adds nothing.
    OfferingStore::splitLesson(db(), ok(kFizik), {pk(kAli), pk(kAyse)}, 2);
    QCOMPARE(countRows("ögrencidersleri"), 4);
    QCOMPARE(countRows("dersler"), 3);
}

void TestRegisterStore::splitIsOneTransaction() {
    offering(kFizik);
    group(kFizik, "1.GRUP");
    enrol(kAli, kFizik, "1.GRUP");
    // The trigger has to come after offering(), since it aborts every later insert into this
    // table. It makes the split fail at the point where it adds a new offering.
    db().exec(R"(CREATE TRIGGER engel BEFORE INSERT ON "dersler" BEGIN SELECT RAISE(ABORT, 'engellendi'); END)");
    {
        // The block closes this transaction, uncommitted, before the counts are read. RAISE(ABORT)
        // undoes only the failing statement, so earlier steps of the split need the rollback to
        // disappear.
        Transaction t(db());
        QVERIFY_THROWS_EXCEPTION(StoreError, OfferingStore::splitLesson(db(), ok(kFizik), {pk(kAli)}, 2));
    }
    QCOMPARE(countRows("dersler"), 1);
    QCOMPARE(countRows("program"), 1);
    QCOMPARE(column("ögrencidersleri", "grup"), QStringList{"1.GRUP"});
}

void TestRegisterStore::teacherDetails() {
    // The result is true when the teacher is new and false when an existing row is updated. The
    // second call finds the teacher despite the capitals.
    QVERIFY(TeacherStore::saveDetails(db(), {"Ece Kaya", "ÖĞRETMEN", "Fizik", "KADROLU", "Lise", ""}));
    QVERIFY(!TeacherStore::saveDetails(db(), {"ECE KAYA", "MÜDÜR YARDIMCISI", "Fizik", "KADROLU", "Lise", "Merkez"}));
    // One row remains, and it takes over the new spelling of the name along with the other
    // details.
    QCOMPARE(column("ögretmenler", "ögretmen"), QStringList{"ECE KAYA"});
    QCOMPARE(column("ögretmenler", "kursgörevyeri"), QStringList{"Merkez"});
}

QTEST_MAIN(TestRegisterStore)
#include "tst_registerstore.moc"
