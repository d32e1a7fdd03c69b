#include <QRandomGenerator>
#include <QtTest>
#include <memory>

#include "MemoryRoster.h"
#include "PlacementRun.h"
#include "PlacementStore.h"
#include "StoreRoster.h"
#include "TestSupport.h"
#include "Veritabani.h"
#include "store/Store.h"

// The automatic placement without a window: the counts, the group list, the clash test, both methods,
// the group limit, the walk over several offerings and the removal. Every case runs on both rosters:
// the one that asks the store at every step and the one that keeps a copy in step with its writes.
namespace {

using namespace PlacementStore;
using PlacementRun::Method;

Store& db() {
    return Baglanti();
}

const OfferingKey kFizik{QStringLiteral("9. SINIF"), QStringLiteral("FİZİK"), QStringLiteral("Ece Kaya")};
const OfferingKey kKimya{QStringLiteral("9. SINIF"), QStringLiteral("KİMYA"), QStringLiteral("Ali Can")};

const QString kPzt12 = QStringLiteral("PAZARTESİ/1-2. DERS");
const QString kPzt34 = QStringLiteral("PAZARTESİ/3-4. DERS");
const QString kSali12 = QStringLiteral("SALI/1-2. DERS");
const QString kCuma56 = QStringLiteral("CUMA/5-6. DERS");

QString g(int n) {
    return groupName(n);
}

// "" stores NULL.
QVariant orNull(const QString& text) {
    return text.isNull() ? QVariant() : QVariant(text);
}

// A program row for course group n at "DAY/BLOCK".
void addGroup(const OfferingKey& o, int n, const QString& slot, const QString& derslik = QStringLiteral("D1")) {
    const QStringList s = slot.split(u'/');
    insertRow("program", {{"drssınıf", o.sinif},
                          {"dersadı", o.ders},
                          {"ögretmen", o.ogretmen},
                          {"grup", g(n)},
                          {"gün", s.value(0)},
                          {"saat", s.value(1)},
                          {"derslik", derslik}});
}

PupilKey pupil(int i, const QString& sube = QStringLiteral("A Şubesi")) {
    return {QStringLiteral("9. SINIF"), sube, QString::number(100 + i), QStringLiteral("Öğrenci %1").arg(i)};
}

// An enrolment; the placement columns stay NULL unless given ("DAY/BLOCK" for the slot).
qint64 enrol(const PupilKey& p, const OfferingKey& o, const QString& grup = QString(),
             const QString& slot = QString()) {
    const QStringList s = slot.split(u'/');
    return insertRow("ögrencidersleri", {{"ögrsınıf", p.sinif},
                                         {"şube", p.sube},
                                         {"ögrno", p.no},
                                         {"adsoyad", p.ad},
                                         {"drssınıf", o.sinif},
                                         {"dersadı", o.ders},
                                         {"ögretmen", o.ogretmen},
                                         {"grup", orNull(grup)},
                                         {"gün", slot.isNull() ? QVariant() : QVariant(s.value(0))},
                                         {"saat", slot.isNull() ? QVariant() : QVariant(s.value(1))}});
}

QString text(const QString& sql, const QVariantList& values = {}) {
    return db().text(sql, values);
}

QString grupOf(qint64 id) {
    return text(QStringLiteral(R"(SELECT "grup" FROM "ögrencidersleri" WHERE rowid = ?)"), {id});
}

// Every placement of the enrolments in store order, NULL as "<null>": what two runs must agree on.
QStringList placements() {
    QStringList out;
    for (const Row& r : db().select(QStringLiteral(R"(SELECT "grup", "gün", "saat", "derslik" FROM "ögrencidersleri"
                                                     ORDER BY rowid)"))) {
        QStringList cells;
        for (const char16_t* c : {u"grup", u"gün", u"saat", u"derslik"})
            cells << (r.isNull(c) ? QStringLiteral("<null>") : r.text(c));
        out << cells.join(u'|');
    }
    return out;
}

// The limit hook of a limit text; "-" for none ("Sınır Yok").
PlacementRun::Hooks limitHooks(const QString& limitText) {
    PlacementRun::Hooks hooks;
    if (limitText != u"-") hooks.limit = [limitText] { return std::optional<int>(wholeNumber(limitText)); };
    return hooks;
}

}  // namespace

Q_DECLARE_METATYPE(PlacementRun::Method)

class TestPlacementRun : public QObject {
    Q_OBJECT

    std::unique_ptr<TempStore> store_;

    // The roster of this round of the test run (see initTestCase_data).
    std::unique_ptr<Roster> roster() {
        QFETCH_GLOBAL(bool, memory);
        if (memory) return std::make_unique<MemoryRoster>(db());
        return std::make_unique<StoreRoster>(db());
    }

    PlacementRun::Offering run(const OfferingKey& o, int groups, Method method, const QString& limit = "-") {
        auto r = roster();
        return PlacementRun::placeOffering(*r, o, groups, method, limitHooks(limit));
    }

private slots:
    void initTestCase_data() {
        QTest::addColumn<bool>("memory");
        QTest::newRow("store") << false;
        QTest::newRow("memory") << true;
    }
    void init() { store_ = std::make_unique<TempStore>(); }
    void cleanup() { store_.reset(); }

    void wholeNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("24") << "24" << 24;
        QTest::newRow("24.5 to even") << "24.5" << 24;
        QTest::newRow("25.5 to even") << "25.5" << 26;
        QTest::newRow("3 and a word") << "3x" << 3;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("negative") << "-2" << -2;
        QTest::newRow("past the range") << "99999999999" << std::numeric_limits<int>::max();
        QTest::newRow("below the range") << "-99999999999" << std::numeric_limits<int>::min();
    }
    void wholeNumber() {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(PlacementStore::wholeNumber(text), value);
    }

    // The placed count looks at "gün" alone: NULL and "" are unplaced, a blank is placed; the counts
    // of the list (one read) and of the run (a statement) agree, letter case not counting.
    void placedCounts_data() {
        QTest::addColumn<QVariant>("gun");
        QTest::addColumn<QVariant>("grup");
        QTest::addColumn<int>("placed");
        QTest::newRow("NULL") << QVariant() << QVariant("1.GRUP") << 0;
        QTest::newRow("empty") << QVariant("") << QVariant("1.GRUP") << 0;
        QTest::newRow("blank") << QVariant(" ") << QVariant() << 1;
        QTest::newRow("day") << QVariant("SALI") << QVariant("") << 1;
    }
    void placedCounts() {
        QFETCH(QVariant, gun);
        QFETCH(QVariant, grup);
        QFETCH(int, placed);
        const qint64 id = enrol(pupil(1), kFizik);
        db().exec(QStringLiteral(R"(UPDATE "ögrencidersleri" SET "gün" = ?, "grup" = ? WHERE rowid = ?)"),
                  {gun, grup, id});
        // Another spelling of the offering counts for it; a NULL teacher counts for nobody.
        enrol(pupil(2), {"9. sınıf", "fizik", "ECE KAYA"}, "1.GRUP", kSali12);
        insertRow("ögrencidersleri", {{"drssınıf", kFizik.sinif}, {"dersadı", kFizik.ders}, {"gün", "SALI"}});
        const OfferingCounts counts(db());
        QCOMPARE(counts.applicants(kFizik), 2);
        QCOMPARE(counts.placed(kFizik), placed + 1);
        QCOMPARE(DersOgrenciSay(db(), kFizik), 2);
        QCOMPARE(YerlesenOgrenciSay(db(), kFizik), placed + 1);
        QCOMPARE(roster()->placedCount(kFizik), placed + 1);
        QCOMPARE(counts.applicants({kFizik.sinif, kFizik.ders, QString()}), 0);
    }

    // The group list: one row per group 1 .. n, with the slot of its program row (the last of several),
    // and its count; the window's one-read version gives the same.
    void groupList() {
        addGroup(kFizik, 1, kPzt12, "A1");
        addGroup(kFizik, 1, kSali12, "A2");  // a second row of group 1: the last one read wins
        addGroup(kFizik, 3, kCuma56, "A3");
        addGroup(kKimya, 2, kPzt34);
        enrol(pupil(1), kFizik, "1.grup", kSali12);  // the store's letter case does not count
        enrol(pupil(2), kFizik, "3.GRUP", QString());
        enrol(pupil(3), kFizik, "2.GRUP", QString());
        enrol(pupil(4), kKimya, "1.GRUP", QString());  // another offering's group 1
        const QList<CourseGroup> expected{
            {g(1), "SALI", "1-2. DERS", "A2", 1}, {g(2), "", "", "", 1}, {g(3), "CUMA", "5-6. DERS", "A3", 1}};
        const auto same = [](const QList<CourseGroup>& a, const QList<CourseGroup>& b) {
            if (a.size() != b.size()) return false;
            for (int i = 0; i < a.size(); ++i)
                if (a[i].grup != b[i].grup || a[i].gun != b[i].gun || a[i].saat != b[i].saat ||
                    a[i].derslik != b[i].derslik || a[i].count != b[i].count)
                    return false;
            return true;
        };
        QVERIFY(same(roster()->groups(kFizik, 3), expected));
        QVERIFY(same(loadOffering(db(), kFizik, 3).groups, expected));
        QVERIFY(!expected[1].hasSlot());
        QVERIFY(roster()->groups(kFizik, 0).isEmpty());
        QVERIFY(roster()->groups(kFizik, -2).isEmpty());
    }

    // The applicants come by branch (generic order: empty first, numbers by value, then text), those of
    // one branch in store order.
    void applicantsByBranch() {
        enrol(pupil(1, "B Şubesi"), kFizik);
        enrol(pupil(2, "A Şubesi"), kFizik);
        enrol(pupil(3, "10"), kFizik);
        enrol(pupil(4, "B Şubesi"), kFizik);
        enrol(pupil(5, "9"), kFizik);
        enrol(pupil(6, ""), kFizik);
        enrol(pupil(7, "A Şubesi"), kFizik);
        QStringList order;
        for (const Applicant& a : roster()->applicants(kFizik)) order << a.pupil.ad.mid(8);
        QCOMPARE(order, QStringList({"6", "5", "3", "2", "7", "1", "4"}));
        QStringList again;
        for (const Applicant& a : loadOffering(db(), kFizik, 1).applicants) again << a.pupil.ad.mid(8);
        QCOMPARE(again, order);
    }

    // Both methods on one offering. Columns: the groups' slots ("-": no program row), the applicants'
    // other lessons ("DAY/BLOCK" slots joined by ","), the applicants already placed (their group), the
    // limit text (null: no limit) and the group each applicant ends in, in branch order.
    void methods_data() {
        QTest::addColumn<Method>("method");
        QTest::addColumn<QStringList>("times");
        QTest::addColumn<int>("applicants");
        QTest::addColumn<QStringList>("busy");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QList<int>>("counts");
        const QStringList three{kPzt12, kPzt34, kSali12};
        const QString none = QStringLiteral("-");

        QTest::newRow("mixed: 5 in 3 free groups")
            << Method::Karisik << three << 5 << QStringList() << QStringList() << none
            << QStringList{g(1), g(2), g(3), g(1), g(2)} << QList<int>{2, 2, 1};
        QTest::newRow("mixed: a clash with group 1 sends the pupil to 2, the next starts at 3")
            << Method::Karisik << three << 3 << QStringList{kPzt12} << QStringList() << none
            << QStringList{g(2), g(3), g(1)} << QList<int>{1, 1, 1};
        QTest::newRow("mixed: clashing with every group, unplaced; the next starts at 2")
            << Method::Karisik << three << 2 << QStringList{kPzt12 + "," + kPzt34 + "," + kSali12} << QStringList()
            << none << QStringList{"", g(2)} << QList<int>{0, 1, 0};
        QTest::newRow("mixed: one group, a clash; the next takes group 1")
            << Method::Karisik << QStringList{kPzt12} << 2 << QStringList{kPzt12} << QStringList() << none
            << QStringList{"", g(1)} << QList<int>{1};
        QTest::newRow("mixed: already placed, passed over with the pointer kept")
            << Method::Karisik << three << 3 << QStringList() << QStringList{g(2)} << none
            << QStringList{g(2), g(1), g(2)} << QList<int>{1, 2, 0};
        QTest::newRow("mixed: already placed at a full group moves the pointer")
            << Method::Karisik << three << 3 << QStringList() << QStringList{g(1)} << "1"
            << QStringList{g(1), g(2), g(3)} << QList<int>{1, 1, 1};
        QTest::newRow("mixed: group 2 without a program row ends the offering")
            << Method::Karisik << QStringList{kPzt12, "-", kSali12} << 3 << QStringList() << QStringList() << none
            << QStringList{g(1), "", ""} << QList<int>{1, 0, 0};
        QTest::newRow("mixed: no groups") << Method::Karisik << QStringList() << 2 << QStringList() << QStringList()
                                          << none << QStringList{"", ""} << QList<int>{};
        QTest::newRow("mixed: limit 2.5 is 2")
            << Method::Karisik << QStringList{kPzt12} << 4 << QStringList() << QStringList() << "2.5"
            << QStringList{g(1), g(1), "", ""} << QList<int>{2};
        QTest::newRow("mixed: limit 3.5 is 4")
            << Method::Karisik << QStringList{kPzt12} << 5 << QStringList() << QStringList() << "3.5"
            << QStringList{g(1), g(1), g(1), g(1), ""} << QList<int>{4};
        QTest::newRow("mixed: limit 1x is 1") << Method::Karisik << three << 4 << QStringList() << QStringList() << "1x"
                                              << QStringList{g(1), g(2), g(3), ""} << QList<int>{1, 1, 1};
        QTest::newRow("mixed: a limit of letters places nobody")
            << Method::Karisik << three << 2 << QStringList() << QStringList() << "abc" << QStringList{"", ""}
            << QList<int>{0, 0, 0};
        QTest::newRow("mixed: a limit past the range is no limit")
            << Method::Karisik << QStringList{kPzt12} << 3 << QStringList() << QStringList() << "99999999999"
            << QStringList{g(1), g(1), g(1)} << QList<int>{3};

        QTest::newRow("same class: 25 in 2, 12 + 12 and one left")
            << Method::AyniSinif << QStringList{kPzt12, kPzt34} << 25 << QStringList() << QStringList() << none
            << QStringList(12, g(1)) + QStringList(12, g(2)) + QStringList{""} << QList<int>{12, 12};
        QTest::newRow("same class: 1 in 2, nobody")
            << Method::AyniSinif << QStringList{kPzt12, kPzt34} << 1 << QStringList() << QStringList() << none
            << QStringList{""} << QList<int>{0, 0};
        QTest::newRow("same class: 1 in 1") << Method::AyniSinif << QStringList{kPzt12} << 1 << QStringList()
                                            << QStringList() << none << QStringList{g(1)} << QList<int>{1};
        QTest::newRow("same class: a clash with group 1 goes to group 2")
            << Method::AyniSinif << QStringList{kPzt12, kPzt34} << 4 << QStringList{kPzt12} << QStringList() << none
            << QStringList{g(2), g(1), g(1), g(2)} << QList<int>{2, 2};
        QTest::newRow("same class: the scan ends before the quota, the later groups get nobody")
            << Method::AyniSinif << QStringList{kPzt12, kPzt34} << 4 << QStringList{kPzt12, kPzt12, kPzt12}
            << QStringList() << none << QStringList{"", "", "", g(1)} << QList<int>{1, 0};
        QTest::newRow("same class: group 2 without a program row ends the offering")
            << Method::AyniSinif << QStringList{kPzt12, "-"} << 4 << QStringList() << QStringList() << none
            << QStringList{g(1), g(1), "", ""} << QList<int>{2, 0};
        QTest::newRow("same class: no groups") << Method::AyniSinif << QStringList() << 2 << QStringList()
                                               << QStringList() << none << QStringList{"", ""} << QList<int>{};
        QTest::newRow("same class: already placed are passed over")
            << Method::AyniSinif << QStringList{kPzt12, kPzt34} << 4 << QStringList() << QStringList{g(2), g(2)} << none
            << QStringList{g(2), g(2), g(1), g(1)} << QList<int>{2, 2};
        QTest::newRow("same class: a limit of letters places nobody")
            << Method::AyniSinif << QStringList{kPzt12} << 2 << QStringList() << QStringList() << "abc"
            << QStringList{"", ""} << QList<int>{0};
    }
    void methods() {
        QFETCH(Method, method);
        QFETCH(QStringList, times);
        QFETCH(int, applicants);
        QFETCH(QStringList, busy);
        QFETCH(QStringList, before);
        QFETCH(QString, limit);
        QFETCH(QStringList, after);
        QFETCH(QList<int>, counts);
        for (int n = 1; n <= times.size(); ++n)
            if (times[n - 1] != u"-") addGroup(kFizik, n, times[n - 1]);
        QList<qint64> ids;
        for (int i = 0; i < applicants; ++i) {
            const QString grup = before.value(i);
            const QString slot = grup.isEmpty() ? QString() : times.value(grup.left(1).toInt() - 1);
            ids << enrol(pupil(i), kFizik, grup.isEmpty() ? QString() : grup, slot);
            // Other lessons of the pupil, placed at the given times.
            for (const QString& s : busy.value(i).split(u',', Qt::SkipEmptyParts))
                enrol(pupil(i), {"9. SINIF", "DERS " + s, "Öğretmen"}, g(1), s);
        }
        const PlacementRun::Offering o = run(kFizik, int(times.size()), method, limit);
        QStringList groups;
        for (qint64 id : ids) groups << grupOf(id);
        QCOMPARE(groups, after);
        QList<int> shown;
        for (const CourseGroup& c : o.groups) shown << c.count;
        QCOMPARE(shown, counts);
        // What the run's lists hold is what the store holds.
        for (int i = 0; i < o.applicants.size(); ++i) QCOMPARE(o.applicants[i].grup, after[i]);
        QCOMPARE(YerlesenOgrenciSay(db(), kFizik), int(after.size() - after.count(QString())));
    }

    // A group holding 20 with the limit 24 takes 4 more, by either method.
    void limitWithPupilsPresent_data() {
        QTest::addColumn<Method>("method");
        QTest::newRow("mixed") << Method::Karisik;
        QTest::newRow("same class") << Method::AyniSinif;
    }
    void limitWithPupilsPresent() {
        QFETCH(Method, method);
        addGroup(kFizik, 1, kPzt12);
        for (int i = 0; i < 20; ++i) enrol(pupil(i, "A Şubesi"), kFizik, g(1), kPzt12);
        for (int i = 20; i < 30; ++i) enrol(pupil(i, "B Şubesi"), kFizik);
        const PlacementRun::Offering o = run(kFizik, 1, method, "24");
        QCOMPARE(o.groups[0].count, 24);
        QCOMPARE(countRows("ögrencidersleri", R"("grup" = '1.GRUP')"), 24);
        QCOMPARE(countRows("ögrencidersleri", R"("grup" IS NULL)"), 6);
    }

    // The placement writes the pupil's enrolment of this offering only: another teacher's or class
    // level's enrolment of the same lesson keeps its placement (or its lack of one), and is placed by
    // its own offering later on. The branch is not matched.
    void otherOfferingsOfTheLessonUntouched() {
        const OfferingKey otherTeacher{kFizik.sinif, kFizik.ders, "Ali Can"};
        const OfferingKey otherLevel{"10. SINIF", kFizik.ders, kFizik.ogretmen};
        addGroup(kFizik, 1, kPzt12, "F1");
        addGroup(otherTeacher, 1, kSali12, "F2");
        const PupilKey p = pupil(1);
        const qint64 mine = enrol(p, kFizik);
        const qint64 teacher = enrol(p, otherTeacher);
        const qint64 level = enrol(p, otherLevel);
        const qint64 otherBranch = enrol({p.sinif, "B Şubesi", p.no, p.ad}, kFizik);
        auto r = roster();
        PlacementRun::placeOffering(*r, kFizik, 1, Method::Karisik);
        QCOMPARE(grupOf(mine), g(1));
        QCOMPARE(grupOf(otherBranch), g(1));  // the same pupil in another branch: written with it
        QVERIFY(db().first(QStringLiteral(R"(SELECT "grup" FROM "ögrencidersleri" WHERE rowid = ?)"), {teacher})
                    .isNull(u"grup"));
        QVERIFY(db().first(QStringLiteral(R"(SELECT "grup" FROM "ögrencidersleri" WHERE rowid = ?)"), {level})
                    .isNull(u"grup"));
        // The other teacher's offering places the pupil on its own.
        PlacementRun::placeOffering(*r, otherTeacher, 1, Method::Karisik);
        QCOMPARE(text(QStringLiteral(R"(SELECT "grup" || "gün" || "derslik" FROM "ögrencidersleri" WHERE rowid = ?)"),
                      {teacher}),
                 "1.GRUPSALIF2");
        QCOMPARE(text(QStringLiteral(R"(SELECT "grup" || "gün" || "derslik" FROM "ögrencidersleri" WHERE rowid = ?)"),
                      {mine}),
                 "1.GRUPPAZARTESİF1");
    }

    // One run over several offerings: the second one sees the placements of the first (in the store
    // or in the roster's copy), whatever the letter case of the pupil's key in the other enrolment.
    void clashesAcrossOfferings() {
        addGroup(kKimya, 1, kPzt12);
        addGroup(kFizik, 1, kPzt12);
        addGroup(kFizik, 2, kPzt34);
        const PupilKey a = pupil(1);
        const PupilKey b = pupil(2);
        enrol(a, kKimya);
        enrol({a.sinif.toLower(), "X", a.no, a.ad.toUpper()}, kFizik);
        enrol(b, kFizik);
        auto r = roster();
        PlacementRun::placeOffering(*r, kKimya, 1, Method::Karisik);
        PlacementRun::placeOffering(*r, kFizik, 2, Method::AyniSinif);
        QCOMPARE(placements(), QStringList({"1.GRUP|PAZARTESİ|1-2. DERS|D1", "2.GRUP|PAZARTESİ|3-4. DERS|D1",
                                            "1.GRUP|PAZARTESİ|1-2. DERS|D1"}));
    }

    // A pupil's enrolments one after the other, one with a NULL class level and one with an empty one:
    // the same texts as listed, but not the same pupil to the store (NULL matches nothing), so the
    // placed NULL one makes no clash.
    void nullAndEmptyKeyInARow() {
        addGroup(kFizik, 1, kPzt12);
        addGroup(kFizik, 2, kPzt34);
        const PupilKey p = pupil(1);
        insertRow("ögrencidersleri", {{"ögrsınıf", QVariant()},
                                      {"ögrno", p.no},
                                      {"adsoyad", p.ad},
                                      {"drssınıf", kKimya.sinif},
                                      {"dersadı", kKimya.ders},
                                      {"ögretmen", kKimya.ogretmen},
                                      {"grup", g(1)},
                                      {"gün", "PAZARTESİ"},
                                      {"saat", "1-2. DERS"}});
        const qint64 empty = enrol({"", p.sube, p.no, p.ad}, kFizik);
        run(kFizik, 2, Method::Karisik);
        QCOMPARE(grupOf(empty), g(1));
    }

    // The offering handled twice in one run (two rows of dersler with its key): the second pass finds
    // every applicant placed and changes nothing.
    void secondPassPlacesNobody() {
        addGroup(kFizik, 1, kPzt12);
        addGroup(kFizik, 2, kPzt34);
        for (int i = 0; i < 5; ++i) enrol(pupil(i), kFizik);
        auto r = roster();
        PlacementRun::placeOffering(*r, kFizik, 2, Method::Karisik);
        const QStringList once = placements();
        const PlacementRun::Offering o = PlacementRun::placeOffering(*r, kFizik, 2, Method::AyniSinif);
        QCOMPARE(placements(), once);
        QCOMPARE(o.groups[0].count + o.groups[1].count, 5);
    }

    // The removal empties the four placement columns of the offering's enrolments and of no others.
    void removal() {
        const OfferingKey otherTeacher{kFizik.sinif, kFizik.ders, "Ali Can"};
        enrol(pupil(1), kFizik, g(1), kPzt12);
        enrol(pupil(2), {"9. sınıf", "fizik", "ece kaya"}, g(2), kPzt34);
        enrol(pupil(1), otherTeacher, g(1), kSali12);
        enrol(pupil(1), kKimya, g(1), kCuma56);
        QFETCH_GLOBAL(bool, memory);  // the window's removal of several offerings in one write, or one by one
        if (memory)
            QCOMPARE(removePlacements(db(), {kFizik, {"10. SINIF", "YOK", "Kimse"}}), 2);
        else
            QCOMPARE(OgrenciProgramSil(db(), kFizik), 2);
        QCOMPARE(placements(),
                 QStringList({"|||", "|||", "1.GRUP|SALI|1-2. DERS|<null>", "1.GRUP|CUMA|5-6. DERS|<null>"}));
        QCOMPARE(YerlesenOgrenciSay(db(), kFizik), 0);
        QCOMPARE(DersOgrenciSay(db(), kFizik), 2);
    }

    // The run order: fewer groups first, among equal group counts fewer applicants first, rows equal on
    // both in their order.
    void runOrder() {
        QList<PlacementRun::ListRow> rows{{{"9. SINIF", "A", "x"}, "2", 30}, {{"9. SINIF", "B", "x"}, "1", 50},
                                          {{"9. SINIF", "C", "x"}, "2", 10}, {{"9. SINIF", "D", "x"}, "", 5},
                                          {{"9. SINIF", "E", "x"}, "1", 50}, {{"9. SINIF", "F", "x"}, "10", 1}};
        PlacementRun::runOrder(rows);
        QString order;
        for (const auto& r : rows) order += r.key.ders;
        QCOMPARE(order, "DBECAF");
    }

    // A made-up school with the awkward cases mixed in (letter case, NULL and blank keys, duplicate
    // enrolments and program rows, pupils of one number and name in two branches, slots spelt in
    // another letter case, groups without a slot, pupils already placed), run with each method and
    // limit: both rosters end with the same placements, and the copy's counts match the store.
    void rostersAgree_data() {
        QTest::addColumn<Method>("method");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 1; seed <= 4; ++seed) {
            QTest::addRow("mixed, no limit, %u", seed) << Method::Karisik << QStringLiteral("-") << seed;
            QTest::addRow("mixed, limit 4, %u", seed) << Method::Karisik << QStringLiteral("4") << seed;
            QTest::addRow("same class, no limit, %u", seed) << Method::AyniSinif << QStringLiteral("-") << seed;
            QTest::addRow("same class, limit 3, %u", seed) << Method::AyniSinif << QStringLiteral("3") << seed;
        }
    }
    void rostersAgree() {
        QFETCH_GLOBAL(bool, memory);
        if (memory) QSKIP("compares both rosters in one round");
        QFETCH(Method, method);
        QFETCH(QString, limit);
        QFETCH(quint32, seed);
        QRandomGenerator rnd(seed);
        Transaction filling(db());
        const QStringList days{"PAZARTESİ", "SALI", "pazartesi"};
        const QStringList blocks{"1-2. DERS", "3-4. DERS", ""};
        QList<OfferingKey> offerings;
        for (int i = 0; i < 6; ++i)
            offerings << OfferingKey{"9. SINIF", QStringLiteral("DERS %1").arg(i % 4),
                                     QStringLiteral("Öğretmen %1").arg(i % 3)};
        offerings << OfferingKey{"9. sınıf", "ders 0", "ÖĞRETMEN 0"};
        for (const OfferingKey& o : offerings)
            for (int n = 1; n <= 3; ++n)
                if (rnd.bounded(5) > 0) addGroup(o, n, days[rnd.bounded(3)] + "/" + blocks[rnd.bounded(3)]);
        const QList<QVariant> branches{QVariant("A"), QVariant("B"), QVariant(), QVariant(" "), QVariant("2")};
        for (int p = 0; p < 40; ++p) {
            const int picks = 1 + int(rnd.bounded(5));
            for (int k = 0; k < picks; ++k) {
                const OfferingKey& o = offerings[rnd.bounded(int(offerings.size()))];
                const bool placed = rnd.bounded(6) == 0;
                insertRow("ögrencidersleri",
                          {{"ögrsınıf", rnd.bounded(10) == 0 ? QVariant() : QVariant("9. SINIF")},
                           {"şube", branches[rnd.bounded(int(branches.size()))]},
                           {"ögrno", QString::number(p % 30)},
                           {"adsoyad", rnd.bounded(8) == 0 ? QStringLiteral("ÖĞRENCİ %1").arg(p % 30)
                                                           : QStringLiteral("öğrenci %1").arg(p % 30)},
                           {"drssınıf", o.sinif},
                           {"dersadı", o.ders},
                           {"ögretmen", rnd.bounded(20) == 0 ? QVariant() : QVariant(o.ogretmen)},
                           {"grup", placed ? QVariant(g(1 + rnd.bounded(3))) : QVariant()},
                           {"gün", placed ? QVariant(days[rnd.bounded(3)]) : QVariant()},
                           {"saat", placed ? QVariant(blocks[rnd.bounded(2)]) : QVariant()}});
            }
        }
        filling.commit();
        QStringList results[2];
        QList<int> placed[2];
        for (int kind = 0; kind < 2; ++kind) {
            Transaction t(db());
            std::unique_ptr<Roster> r;
            if (kind == 0)
                r = std::make_unique<StoreRoster>(db());
            else
                r = std::make_unique<MemoryRoster>(db());
            for (const OfferingKey& o : offerings) {
                PlacementRun::placeOffering(*r, o, 3, method, limitHooks(limit));
                placed[kind] << r->placedCount(o);
                QCOMPARE(placed[kind].last(), YerlesenOgrenciSay(db(), o));
                for (const CourseGroup& c : r->groups(o, 3)) QCOMPARE(c.count, GrupOgrenciSay(db(), {o, c.grup}));
            }
            results[kind] = placements();
            t.rollback();
        }
        QCOMPARE(results[1], results[0]);
        QCOMPARE(placed[1], placed[0]);
        QVERIFY(placed[0] != QList<int>(placed[0].size(), 0));
    }
};

QTEST_MAIN(TestPlacementRun)
#include "tst_placementrun.moc"
