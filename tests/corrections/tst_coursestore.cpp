#include <QHash>
#include <QSet>
#include <QtTest>
#include <memory>

#include "ConflictStore.h"
#include "CourseGroups.h"
#include "CourseMergeStore.h"
#include "CoursesFixture.h"
#include "GroupCount.h"
#include "StudentCoursesStore.h"
#include "UserAction.h"

// The store work of the course merge and of the pupil's courses, without a window.
using namespace CoursesFixture;
using CourseMergeStore::MergePupil;
using CourseMergeStore::NewCourse;

namespace {

GroupKey fizik(int n) {
    return GroupKey{{k9, "FİZİK", "Ece Kaya"}, QStringLiteral("%1.GRUP").arg(n)};
}
GroupKey kimya() {
    return GroupKey{{k9, "KİMYA", "Ali Can"}, "1.GRUP"};
}

// The pupil rows of the listed groups, as the window's hidden list hands them over.
QList<MergePupil> pupilsOf(const QList<GroupKey>& groups) {
    QList<MergePupil> out;
    for (const CourseMergeStore::Enrolment& e : CourseMergeStore::DersOgrenciGoster(Baglanti(), groups))
        out << MergePupil{e.pupil.no, e.pupil.ad, e.group};
    return out;
}

QList<CourseMergeStore::Renamed> lastRenamed;

void merge(const QList<GroupKey>& groups, const NewCourse& course, bool clash) {
    QVERIFY(runAction(
        [&](Store& s) { lastRenamed = CourseMergeStore::Birlestir(s, pupilsOf(groups), groups, course, clash); }));
}

// The groups renamed by the last merge: "FİZİK 3.GRUP→1.GRUP".
QStringList renamed() {
    QStringList out;
    for (const CourseMergeStore::Renamed& r : lastRenamed) out << r.offering.ders + " " + r.from + "→" + r.to;
    return out;
}

// What every window of the timetable and the placement reads: an offering's groups are 1..its count.
// The groups of dersler rows without a program row (the timetable window's "Kaydedilmeyen kurs
// sayısı"), and the program rows that are no group of a dersler row (which no window lists).
struct Coverage {
    int unsaved = 0;
    int outside = 0;
};
Coverage coverage() {
    QSet<QString> scheduled;
    QHash<QString, int> counts;
    for (const Row& r : Baglanti().select(R"(SELECT "drssınıf", "dersadı", "ögretmen", "grup" FROM "program")"))
        scheduled.insert(GroupKey::from(r).match(GroupKey::Whole, Nulls::AsEmpty).fold());
    Coverage c;
    for (const Row& r : Baglanti().select(R"(SELECT "drssınıf", "dersadı", "ögretmen", "grupsayısı" FROM "dersler")")) {
        const OfferingKey o = OfferingKey::from(r);
        const int n = GroupCount::read(r.text(u"grupsayısı"));
        counts[o.match(OfferingKey::Whole, Nulls::AsEmpty).fold()] = n;
        for (int g = 1; g <= n; ++g)
            if (!scheduled.contains(
                    GroupKey{o, QStringLiteral("%1.GRUP").arg(g)}.match(GroupKey::Whole, Nulls::AsEmpty).fold()))
                ++c.unsaved;
    }
    for (const Row& r : Baglanti().select(R"(SELECT "drssınıf", "dersadı", "ögretmen", "grup" FROM "program")")) {
        const GroupKey g = GroupKey::from(r);
        const int n = counts.value(g.offering.match(OfferingKey::Whole, Nulls::AsEmpty).fold(), 0);
        bool listed = false;
        for (int k = 1; k <= n && !listed; ++k)
            listed = g.sameAs(GroupKey{g.offering, QStringLiteral("%1.GRUP").arg(k)}, GroupKey::Whole);
        if (!listed) ++c.outside;
    }
    return c;
}

// FİZİK of 9. SINIF (Ece Kaya) planned in `count` groups; each scheduled group n on the n-th weekday
// 1-2. DERS in room D<n>, with pupil n enrolled and absent once. KİMYA (Ali Can) in one group on
// PERŞEMBE in D9 with pupil 9.
void lessonInGroups(const QString& count, const QList<int>& scheduled) {
    const QStringList days{"", "PAZARTESİ", "SALI", "ÇARŞAMBA"};
    addOffering(k9, "FİZİK", "Ece Kaya", count);
    addOffering(k9, "KİMYA", "Ali Can", "1");
    for (int n : scheduled) {
        const QString grup = QStringLiteral("%1.GRUP").arg(n);
        const QString room = QStringLiteral("D%1").arg(n);
        addCourseGroup(k9, "FİZİK", "Ece Kaya", grup, days[n], "1-2. DERS", room);
        enrol(n, "FİZİK", "Ece Kaya", grup, days[n], "1-2. DERS", room);
        addAbsence(n, "FİZİK", "Ece Kaya", grup, "0" + QString::number(n) + ".10.2026");
    }
    addCourseGroup(k9, "KİMYA", "Ali Can", "1.GRUP", "PERŞEMBE", "1-2. DERS", "D9");
    enrol(9, "KİMYA", "Ali Can", "1.GRUP", "PERŞEMBE", "1-2. DERS", "D9");
    addAbsence(9, "KİMYA", "Ali Can", "1.GRUP", "09.10.2026");
}

NewCourse newCourse(const QString& ders, const QString& ogretmen, const QString& grup, const QString& gun,
                    const QString& saat, const QString& derslik) {
    return NewCourse{GroupKey{{k9, ders, ogretmen}, grup}, gun, saat, derslik};
}

}  // namespace

class TestCourseStore : public QObject {
    Q_OBJECT
    std::unique_ptr<TempStore> store_;

private slots:
    void init() { store_ = std::make_unique<TempStore>(); }
    void cleanup() { store_.reset(); }

    // The course list's counts take the whole group key (letter case not counting), placed or not; a
    // NULL key column counts for no group; a group stored twice is listed twice.
    void courseListAndCounts() {
        twoOfferings();
        addCourseGroup(k9, "KİMYA", "Ali Can", "1.GRUP", "SALI", "3-4. DERS", "D4");
        enrol(5, "fizik", "ECE KAYA", "1.grup", "", "");
        enrol(6, "FİZİK", "Ece Kaya", QVariant(), QVariant(), QVariant());
        const QList<CourseGroups::CourseGroupRow> rows = CourseGroups::programRows(Baglanti());
        QStringList got;
        for (const auto& r : rows) got << r.key.offering.ders + " " + r.key.grup + " " + QString::number(r.count);
        QCOMPARE(got, (QStringList{"FİZİK 1.GRUP 3", "FİZİK 2.GRUP 1", "FİZİK 3.GRUP 1", "KİMYA 1.GRUP 2",
                                   "KİMYA 1.GRUP 2"}));
        QCOMPARE(CourseGroups::DersOgrenciSay(Baglanti(), fizik(1)), 3);
        QCOMPARE(CourseGroups::programRows(Baglanti(), QStringLiteral("10. SINIF")).size(), 0);
        QCOMPARE(CourseGroups::programRows(Baglanti(), QStringLiteral("9. sınıf")).size(), 5);
    }

    // The pupil list: the groups in list order, each one's enrolments in store order; an enrolment
    // with a NULL group is in no group.
    void pupilListOrder() {
        twoOfferings();
        enrol(6, "FİZİK", "Ece Kaya", QVariant(), QVariant(), QVariant());
        QStringList got;
        for (const auto& e : CourseMergeStore::DersOgrenciGoster(Baglanti(), {kimya(), fizik(1)}))
            got << e.pupil.no + " " + e.group.offering.ders;
        QCOMPARE(got, (QStringList{"1 KİMYA", "3 KİMYA", "1 FİZİK", "2 FİZİK"}));
    }

    // Two of three groups into a new group of a new offering: their pupils move with the new day,
    // block and room; group 3 is the offering's one group left, now 1.GRUP with its row and pupil;
    // the new offering gets a dersler row with group count "1".
    void mergeTwoOfThree() {
        twoOfferings();
        merge({fizik(1), fizik(2)}, newCourse("FİZİK İLERİ", "Oya Gül", "1.GRUP", "ÇARŞAMBA", "5-6. DERS", "D9"), true);
        QCOMPARE(enrolments(),
                 (QStringList{"1|FİZİK İLERİ|Oya Gül|1.GRUP|ÇARŞAMBA|5-6. DERS|D9",
                              "2|FİZİK İLERİ|Oya Gül|1.GRUP|ÇARŞAMBA|5-6. DERS|D9",
                              "3|FİZİK İLERİ|Oya Gül|1.GRUP|ÇARŞAMBA|5-6. DERS|D9",
                              "4|FİZİK|Ece Kaya|1.GRUP|CUMA|3-4. DERS|D3", "1|KİMYA|Ali Can|1.GRUP|SALI|3-4. DERS|D4",
                              "3|KİMYA|Ali Can|1.GRUP|SALI|3-4. DERS|D4"}));
        QCOMPARE(programRows(), (QStringList{"9. SINIF|FİZİK|Ece Kaya|1.GRUP|CUMA|3-4. DERS|D3",
                                             "9. SINIF|KİMYA|Ali Can|1.GRUP|SALI|3-4. DERS|D4",
                                             "9. SINIF|FİZİK İLERİ|Oya Gül|1.GRUP|ÇARŞAMBA|5-6. DERS|D9"}));
        QCOMPARE(offerings(), (QStringList{"9. SINIF|FİZİK|Ece Kaya|1", "9. SINIF|KİMYA|Ali Can|1",
                                           "9. SINIF|FİZİK İLERİ|Oya Gül|1"}));
        QCOMPARE(renamed(), QStringList{"FİZİK 3.GRUP→1.GRUP"});
    }

    // After a merge an offering's groups are 1..its count again, which the timetable window, the quick
    // fill, the placement, the group change and the fee letter all read: the groups left are numbered
    // from 1 in their order (the new group keeps its number while it is within the count), their
    // timetable rows, pupils and absences following; no group is left planned without a row unless it
    // was before, and no program row is a group no window lists.
    void mergeKeepsGroupsOneToCount_data() {
        QTest::addColumn<QString>("count");          // FİZİK's group count
        QTest::addColumn<QList<int>>("scheduled");   // its groups in program, each with a pupil
        QTest::addColumn<QList<int>>("merged");      // its groups in the merge list
        QTest::addColumn<QString>("into");           // the new group: "lesson|group|day|room"
        QTest::addColumn<QStringList>("offerings");  // lesson|count
        QTest::addColumn<QStringList>("program");    // FİZİK's rows: group|day|room
        // Each pupil's enrolment and its absence (of the same lesson): no|lesson|group|day|room|absence's group.
        QTest::addColumn<QStringList>("pupils");
        QTest::addColumn<int>("unsaved");
        QTest::addColumn<QStringList>("told");  // the groups renamed
        const QString kimya9 = QStringLiteral("9|KİMYA|1.GRUP|PERŞEMBE|D9|1.GRUP");
        QTest::newRow("both groups into the first")
            << "2" << QList<int>{1, 2} << QList<int>{1, 2} << "FİZİK|1.GRUP|PAZARTESİ|D1"
            << QStringList{"FİZİK|1", "KİMYA|1"} << QStringList{"1.GRUP|PAZARTESİ|D1"}
            << QStringList{"1|FİZİK|1.GRUP|PAZARTESİ|D1|1.GRUP", "2|FİZİK|1.GRUP|PAZARTESİ|D1|1.GRUP", kimya9} << 0
            << QStringList{};
        QTest::newRow("two of three into another lesson")
            << "3" << QList<int>{1, 2, 3} << QList<int>{1, 2} << "KİMYA|1.GRUP|PERŞEMBE|D9"
            << QStringList{"FİZİK|1", "KİMYA|1"} << QStringList{"1.GRUP|ÇARŞAMBA|D3"}
            << QStringList{"1|KİMYA|1.GRUP|PERŞEMBE|D9|1.GRUP", "2|KİMYA|1.GRUP|PERŞEMBE|D9|1.GRUP",
                           "3|FİZİK|1.GRUP|ÇARŞAMBA|D3|1.GRUP", kimya9}
            << 0 << QStringList{"FİZİK 3.GRUP→1.GRUP"};
        QTest::newRow("the last of three into another lesson")
            << "3" << QList<int>{1, 2, 3} << QList<int>{3} << "KİMYA|1.GRUP|PERŞEMBE|D9"
            << QStringList{"FİZİK|2", "KİMYA|1"} << QStringList{"1.GRUP|PAZARTESİ|D1", "2.GRUP|SALI|D2"}
            << QStringList{"1|FİZİK|1.GRUP|PAZARTESİ|D1|1.GRUP", "2|FİZİK|2.GRUP|SALI|D2|2.GRUP",
                           "3|KİMYA|1.GRUP|PERŞEMBE|D9|1.GRUP", kimya9}
            << 0 << QStringList{};
        QTest::newRow("the only scheduled of three into another lesson")
            << "3" << QList<int>{1} << QList<int>{1} << "KİMYA|1.GRUP|PERŞEMBE|D9" << QStringList{"FİZİK|2", "KİMYA|1"}
            << QStringList{} << QStringList{"1|KİMYA|1.GRUP|PERŞEMBE|D9|1.GRUP", kimya9} << 2
            << QStringList{"FİZİK 2.GRUP→1.GRUP", "FİZİK 3.GRUP→2.GRUP"};
        QTest::newRow("one group changed in place")
            << "1" << QList<int>{1} << QList<int>{1} << "FİZİK|1.GRUP|SALI|D7" << QStringList{"FİZİK|1", "KİMYA|1"}
            << QStringList{"1.GRUP|SALI|D7"} << QStringList{"1|FİZİK|1.GRUP|SALI|D7|1.GRUP", kimya9} << 0
            << QStringList{};
        QTest::newRow("one of three changed in place")
            << "3" << QList<int>{1, 2, 3} << QList<int>{2} << "FİZİK|2.GRUP|CUMA|D7"
            << QStringList{"FİZİK|3", "KİMYA|1"}
            << QStringList{"1.GRUP|PAZARTESİ|D1", "3.GRUP|ÇARŞAMBA|D3", "2.GRUP|CUMA|D7"}
            << QStringList{"1|FİZİK|1.GRUP|PAZARTESİ|D1|1.GRUP", "2|FİZİK|2.GRUP|CUMA|D7|2.GRUP",
                           "3|FİZİK|3.GRUP|ÇARŞAMBA|D3|3.GRUP", kimya9}
            << 0 << QStringList{};
        // One group is left: it is 1.GRUP, whatever number was asked for.
        QTest::newRow("both groups into the second")
            << "2" << QList<int>{1, 2} << QList<int>{1, 2} << "FİZİK|2.GRUP|SALI|D2"
            << QStringList{"FİZİK|1", "KİMYA|1"} << QStringList{"1.GRUP|SALI|D2"}
            << QStringList{"1|FİZİK|1.GRUP|SALI|D2|1.GRUP", "2|FİZİK|1.GRUP|SALI|D2|1.GRUP", kimya9} << 0
            << QStringList{"FİZİK 2.GRUP→1.GRUP"};
        // Into a group of the lesson that stays: its pupils join it (the new timetable row beside its own).
        QTest::newRow("one into another group of the lesson")
            << "3" << QList<int>{1, 2, 3} << QList<int>{1} << "FİZİK|3.GRUP|ÇARŞAMBA|D3"
            << QStringList{"FİZİK|2", "KİMYA|1"}
            << QStringList{"1.GRUP|SALI|D2", "2.GRUP|ÇARŞAMBA|D3", "2.GRUP|ÇARŞAMBA|D3"}
            << QStringList{"1|FİZİK|2.GRUP|ÇARŞAMBA|D3|2.GRUP", "2|FİZİK|1.GRUP|SALI|D2|1.GRUP",
                           "3|FİZİK|2.GRUP|ÇARŞAMBA|D3|2.GRUP", kimya9}
            << 0 << QStringList{"FİZİK 3.GRUP→2.GRUP", "FİZİK 2.GRUP→1.GRUP"};
        QTest::newRow("into a new lesson under a later number")
            << "3" << QList<int>{1, 2, 3} << QList<int>{3} << "FİZİK II|4.GRUP|CUMA|D7"
            << QStringList{"FİZİK|2", "KİMYA|1", "FİZİK II|1"} << QStringList{"1.GRUP|PAZARTESİ|D1", "2.GRUP|SALI|D2"}
            << QStringList{"1|FİZİK|1.GRUP|PAZARTESİ|D1|1.GRUP", "2|FİZİK|2.GRUP|SALI|D2|2.GRUP",
                           "3|FİZİK II|1.GRUP|CUMA|D7|1.GRUP", kimya9}
            << 0 << QStringList{"FİZİK II 4.GRUP→1.GRUP"};
    }
    void mergeKeepsGroupsOneToCount() {
        QFETCH(QString, count);
        QFETCH(QList<int>, scheduled);
        QFETCH(QList<int>, merged);
        QFETCH(QString, into);
        QFETCH(QStringList, offerings);
        QFETCH(QStringList, program);
        QFETCH(QStringList, pupils);
        QFETCH(int, unsaved);
        QFETCH(QStringList, told);
        lessonInGroups(count, scheduled);
        QList<GroupKey> groups;
        for (int n : merged) groups << fizik(n);
        const QStringList to = into.split(u'|');
        const QString teacher = to[0] == u"KİMYA" ? QStringLiteral("Ali Can") : QStringLiteral("Ece Kaya");
        merge(groups, newCourse(to[0], teacher, to[1], to[2], "1-2. DERS", to[3]), true);

        QCOMPARE(lines("dersler", {"dersadı", "grupsayısı"}), offerings);
        QCOMPARE(lines("program", {"grup", "gün", "derslik"}, R"("dersadı" = 'FİZİK')"), program);
        QStringList got;
        for (const Row& r : Baglanti().select(R"(SELECT e."ögrno", e."dersadı", e."grup", e."gün", e."derslik",
                                                        d."grup" AS "absence" FROM "ögrencidersleri" e
                                                 JOIN "devamsızlık" d ON d."ögrno" = e."ögrno" AND
                                                      d."dersadı" = e."dersadı" AND d."ögretmen" = e."ögretmen"
                                                 ORDER BY e.rowid)"))
            got << QStringList{r.text(u"ögrno"), r.text(u"dersadı"), r.text(u"grup"),
                               r.text(u"gün"),   r.text(u"derslik"), r.text(u"absence")}
                       .join(u'|');
        QCOMPARE(got, pupils);
        const Coverage c = coverage();
        QCOMPARE(c.unsaved, unsaved);
        QCOMPARE(c.outside, 0);
        QCOMPARE(renamed(), told);
    }

    // The absences of a pupil withdrawn from a merged group (no enrolment left to move) keep its name
    // while no group takes that name after the merge; once the numbering gives the name to another
    // group they go with the merge into the new group instead, so that no absence list, limit list or
    // restore puts the pupil into a group the pupil was never in. A kept group's follow its new name.
    void absencesOfWithdrawnPupils_data() {
        QTest::addColumn<QString>("count");      // FİZİK's group count, every group scheduled with a pupil
        QTest::addColumn<QList<int>>("merged");  // its groups in the merge list
        QTest::addColumn<QString>("into");       // the new group: "lesson|group|day"
        QTest::addColumn<int>("withdrawn");      // the group pupil 7 was withdrawn from
        QTest::addColumn<QString>("after");      // the lesson and group of pupil 7's absences after the merge
        QTest::newRow("two of three elsewhere, the first's name taken by the third")
            << "3" << QList<int>{1, 2} << "KİMYA|1.GRUP|PERŞEMBE" << 1 << "KİMYA|1.GRUP";
        QTest::newRow("two of three elsewhere, the second's name no group takes")
            << "3" << QList<int>{1, 2} << "KİMYA|1.GRUP|PERŞEMBE" << 2 << "FİZİK|2.GRUP";
        QTest::newRow("one into another group of the lesson, its name taken by the second")
            << "3" << QList<int>{1} << "FİZİK|3.GRUP|ÇARŞAMBA" << 1 << "FİZİK|2.GRUP";
        QTest::newRow("the last of three elsewhere")
            << "3" << QList<int>{3} << "KİMYA|1.GRUP|PERŞEMBE" << 3 << "FİZİK|3.GRUP";
        QTest::newRow("a kept group numbered again")
            << "3" << QList<int>{1} << "KİMYA|1.GRUP|PERŞEMBE" << 3 << "FİZİK|2.GRUP";
        QTest::newRow("both groups into the first, the second's")
            << "2" << QList<int>{1, 2} << "FİZİK|1.GRUP|PAZARTESİ" << 2 << "FİZİK|2.GRUP";
        QTest::newRow("both groups into the first, the first's")
            << "2" << QList<int>{1, 2} << "FİZİK|1.GRUP|PAZARTESİ" << 1 << "FİZİK|1.GRUP";
        QTest::newRow("one group changed in place")
            << "3" << QList<int>{2} << "FİZİK|2.GRUP|CUMA" << 2 << "FİZİK|2.GRUP";
    }
    void absencesOfWithdrawnPupils() {
        QFETCH(QString, count);
        QFETCH(QList<int>, merged);
        QFETCH(QString, into);
        QFETCH(int, withdrawn);
        QFETCH(QString, after);
        QList<int> all;
        for (int n = 1; n <= count.toInt(); ++n) all << n;
        lessonInGroups(count, all);
        insertRow("devamsızlık", {{"ögrsınıf", k9},
                                  {"ögrno", "7"},
                                  {"adsoyad", pupilName(7)},
                                  {"drssınıf", k9},
                                  {"dersadı", "FİZİK"},
                                  {"ögretmen", "Ece Kaya"},
                                  {"grup", QStringLiteral("%1.GRUP").arg(withdrawn)},
                                  {"devamsızlıktarihi", "12.10.2026"},
                                  {"durum", "SİLİNDİ"}});
        QList<GroupKey> groups;
        for (int n : merged) groups << fizik(n);
        const QStringList to = into.split(u'|');
        const QString teacher = to[0] == u"KİMYA" ? QStringLiteral("Ali Can") : QStringLiteral("Ece Kaya");
        merge(groups, newCourse(to[0], teacher, to[1], to[2], "1-2. DERS", "D7"), true);
        const QStringList got =
            lines("devamsızlık", {"dersadı", "grup", "devamsızlıktarihi", "durum"}, R"("ögrno" = '7')");
        QCOMPARE(got, QStringList{after + "|12.10.2026|SİLİNDİ"});
    }

    // A second merge on the first one's result: FİZİK's one group left (its old 3.GRUP, 1.GRUP now) into
    // KİMYA as well. FİZİK has no group left and goes; every pupil and absence is in KİMYA 1.GRUP.
    void secondMerge() {
        lessonInGroups("3", {1, 2, 3});
        const NewCourse kimya1 = newCourse("KİMYA", "Ali Can", "1.GRUP", "PERŞEMBE", "1-2. DERS", "D9");
        merge({fizik(1), fizik(2)}, kimya1, true);
        merge({fizik(1)}, kimya1, true);
        QCOMPARE(offerings(), QStringList{"9. SINIF|KİMYA|Ali Can|1"});
        QCOMPARE(countRows("ögrencidersleri", R"("dersadı" = 'KİMYA' AND "grup" = '1.GRUP' AND "gün" = 'PERŞEMBE')"),
                 4);
        QCOMPARE(countRows("devamsızlık", R"("dersadı" = 'KİMYA' AND "grup" = '1.GRUP')"), 4);
        QCOMPARE(countRows("program", R"("dersadı" = 'FİZİK')"), 0);
        QCOMPARE(coverage().unsaved, 0);
        QCOMPARE(coverage().outside, 0);
        QVERIFY(renamed().isEmpty());
    }

    // A failure at any step, the numbering of the groups left and the counts included, takes the whole
    // merge back.
    void failureTakesTheMergeBack_data() {
        QTest::addColumn<QString>("trigger");
        QTest::newRow("moving the pupils") << R"(BEFORE UPDATE ON "ögrencidersleri" WHEN NEW."dersadı" = 'KİMYA')";
        QTest::newRow("numbering the timetable rows") << R"(BEFORE UPDATE OF "grup" ON "program")";
        QTest::newRow("numbering the pupils") << R"(BEFORE UPDATE ON "ögrencidersleri" WHEN NEW."dersadı" = 'FİZİK')";
        QTest::newRow("numbering the absences") << R"(BEFORE UPDATE ON "devamsızlık" WHEN NEW."dersadı" = 'FİZİK')";
        QTest::newRow("the count") << R"(BEFORE UPDATE ON "dersler")";
    }
    void failureTakesTheMergeBack() {
        QFETCH(QString, trigger);
        lessonInGroups("3", {1, 2, 3});
        Baglanti().exec("CREATE TRIGGER engel " + trigger + " BEGIN SELECT RAISE(ABORT, 'engellendi'); END");
        const QStringList before = enrolments() + programRows() + offerings() + absences();
        const QList<GroupKey> groups{fizik(1), fizik(2)};
        ExpectDialogs dialogs;
        dialogs.press(Dialogs::Ok);
        QVERIFY(!runAction([&](Store& s) {
            CourseMergeStore::Birlestir(s, pupilsOf(groups), groups,
                                        newCourse("KİMYA", "Ali Can", "1.GRUP", "PERŞEMBE", "1-2. DERS", "D9"), true);
        }));
        QVERIFY(dialogs.last().text.contains("engellendi"));
        QCOMPARE(enrolments() + programRows() + offerings() + absences(), before);
        QVERIFY(dialogs.verify());
    }

    // Every group of an offering merged: its dersler row goes; a new offering equal to one that is
    // not merged gets no second dersler row, while its program row is added beside the other; an
    // offering keeps the count of its groups left.
    void offeringRows_data() {
        QTest::addColumn<QList<GroupKey>>("groups");
        QTest::addColumn<QString>("ders");
        QTest::addColumn<QString>("ogretmen");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("last group of an offering")
            << QList<GroupKey>{kimya()} << "KİMYA II"
            << "Ali Can" << QStringList{"9. SINIF|FİZİK|Ece Kaya|3", "9. SINIF|KİMYA II|Ali Can|1"};
        QTest::newRow("into an existing offering")
            << QList<GroupKey>{fizik(3)} << "KİMYA"
            << "Ali Can" << QStringList{"9. SINIF|FİZİK|Ece Kaya|2", "9. SINIF|KİMYA|Ali Can|1"};
        // The offering's own row stays, with the one group it has now.
        QTest::newRow("every group into the same offering")
            << QList<GroupKey>{fizik(1), fizik(2), fizik(3)} << "FİZİK"
            << "Ece Kaya" << QStringList{"9. SINIF|FİZİK|Ece Kaya|1", "9. SINIF|KİMYA|Ali Can|1"};
    }
    void offeringRows() {
        QFETCH(QList<GroupKey>, groups);
        QFETCH(QString, ders);
        QFETCH(QString, ogretmen);
        QFETCH(QStringList, expected);
        twoOfferings();
        merge(groups, newCourse(ders, ogretmen, "1.GRUP", "PERŞEMBE", "1-2. DERS", ""), true);
        QCOMPARE(offerings(), expected);
        QCOMPARE(countRows("program", R"("dersadı" = ? AND "grup" = '1.GRUP')", {ders}), ders == u"KİMYA" ? 2 : 1);
    }

    // An offering's dersler row goes only when none of its groups is left; a group that was never
    // scheduled is still a group of the offering, and the count says how many are left.
    void offeringRowOnlyWhenEveryGroupIsGone_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QStringList>("scheduled");  // the groups of FİZİK in program
        QTest::addColumn<QStringList>("merged");
        QTest::addColumn<QString>("into");  // the new group's lesson (Ece Kaya, 1.GRUP)
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("the only scheduled of three, onto itself")
            << "3" << QStringList{"1.GRUP"} << QStringList{"1.GRUP"} << "FİZİK"
            << QStringList{"9. SINIF|FİZİK|Ece Kaya|3"};
        QTest::newRow("the only scheduled of three, elsewhere")
            << "3" << QStringList{"1.GRUP"} << QStringList{"1.GRUP"} << "FİZİK II"
            << QStringList{"9. SINIF|FİZİK|Ece Kaya|2", "9. SINIF|FİZİK II|Ece Kaya|1"};
        QTest::newRow("two of three, the third unscheduled")
            << "3" << QStringList{"1.GRUP", "2.GRUP"} << QStringList{"1.GRUP", "2.GRUP"} << "FİZİK II"
            << QStringList{"9. SINIF|FİZİK|Ece Kaya|1", "9. SINIF|FİZİK II|Ece Kaya|1"};
        QTest::newRow("every group, elsewhere")
            << "2" << QStringList{"1.GRUP", "2.GRUP"} << QStringList{"1.GRUP", "2.GRUP"} << "FİZİK II"
            << QStringList{"9. SINIF|FİZİK II|Ece Kaya|1"};
        QTest::newRow("every group, letter case of a name")
            << "2" << QStringList{"1.grup", "2.GRUP"} << QStringList{"1.grup", "2.GRUP"} << "FİZİK II"
            << QStringList{"9. SINIF|FİZİK II|Ece Kaya|1"};
        QTest::newRow("no count yet") << "" << QStringList{"1.GRUP"} << QStringList{"1.GRUP"} << "FİZİK II"
                                      << QStringList{"9. SINIF|FİZİK II|Ece Kaya|1"};
        // Read as the most groups an offering can have; one of them is gone.
        QTest::newRow("a count far past any list")
            << "2000000000" << QStringList{"1.GRUP"} << QStringList{"1.GRUP"} << "FİZİK II"
            << QStringList{"9. SINIF|FİZİK|Ece Kaya|32766", "9. SINIF|FİZİK II|Ece Kaya|1"};
    }
    void offeringRowOnlyWhenEveryGroupIsGone() {
        QFETCH(QString, count);
        QFETCH(QStringList, scheduled);
        QFETCH(QStringList, merged);
        QFETCH(QString, into);
        QFETCH(QStringList, expected);
        addOffering(k9, "FİZİK", "Ece Kaya", count);
        const QStringList days{"PAZARTESİ", "SALI", "ÇARŞAMBA"};
        for (int i = 0; i < scheduled.size(); ++i)
            addCourseGroup(k9, "FİZİK", "Ece Kaya", scheduled[i], days[i], "1-2. DERS", "D1");
        QList<GroupKey> groups;
        for (const QString& g : merged) groups << GroupKey{{k9, "FİZİK", "Ece Kaya"}, g};
        merge(groups, newCourse(into, "Ece Kaya", "1.GRUP", "CUMA", "1-2. DERS", "D5"), true);
        QCOMPARE(offerings(), expected);
        QCOMPARE(countRows("program", R"("gün" = 'CUMA')"), 1);
    }

    // One group changed in place (another room): its pupils stay placed at the day and block (the
    // clearing of the clash option leaves the group's own enrolments alone, and the rewrite sets them
    // again anyway); the other groups of the offering keep their dersler row with its count.
    void changeOneGroupInPlace() {
        twoOfferings();
        merge({fizik(2)}, newCourse("FİZİK", "Ece Kaya", "2.GRUP", "SALI", "1-2. DERS", "D7"), true);
        QCOMPARE(enrolments(R"("ögrno" = '3')"), (QStringList{"3|FİZİK|Ece Kaya|2.GRUP|SALI|1-2. DERS|D7",
                                                              "3|KİMYA|Ali Can|1.GRUP|SALI|3-4. DERS|D4"}));
        QCOMPARE(offerings(), (QStringList{"9. SINIF|FİZİK|Ece Kaya|3", "9. SINIF|KİMYA|Ali Can|1"}));
        QCOMPARE(countRows("program", fizik(2).match(GroupKey::Whole, Nulls::NoMatch)), 1);
        QCOMPARE(countRows("program"), 4);
    }

    // The clash option: on, the pupils' other lessons at the new slot lose day and block (group and
    // room stay); off, both lessons keep the slot.
    void clashOption_data() {
        QTest::addColumn<bool>("clash");
        QTest::addColumn<QString>("kimyaOfPupil1");
        QTest::newRow("on") << true << "1|KİMYA|Ali Can|1.GRUP|||D4";
        QTest::newRow("off") << false << "1|KİMYA|Ali Can|1.GRUP|SALI|3-4. DERS|D4";
    }
    void clashOption() {
        QFETCH(bool, clash);
        QFETCH(QString, kimyaOfPupil1);
        twoOfferings();
        merge({fizik(1)}, newCourse("FİZİK", "Ece Kaya", "1.GRUP", "SALI", "3-4. DERS", "D1"), clash);
        QCOMPARE(enrolments(R"("ögrno" = '1')"),
                 (QStringList{"1|FİZİK|Ece Kaya|1.GRUP|SALI|3-4. DERS|D1", kimyaOfPupil1}));
        // Pupil 3 is not in the merged group: the clash clearing does not reach them.
        QCOMPARE(enrolments(R"("ögrno" = '3' AND "dersadı" = 'KİMYA')"),
                 (QStringList{"3|KİMYA|Ali Can|1.GRUP|SALI|3-4. DERS|D4"}));
    }

    // A pupil in two of the merged groups, and a pupil with the same enrolment twice: every moved
    // enrolment keeps the new slot (the clearing leaves out rows already in the new group).
    void movedRowsKeepTheirSlot() {
        twoOfferings();
        enrol(5, "FİZİK", "Ece Kaya", "1.GRUP", "PAZARTESİ", "1-2. DERS", "D1");
        enrol(5, "FİZİK", "Ece Kaya", "2.GRUP", "SALI", "1-2. DERS", "D2");
        enrol(6, "FİZİK", "Ece Kaya", "2.GRUP", "SALI", "1-2. DERS", "D2");
        enrol(6, "FİZİK", "Ece Kaya", "2.GRUP", "SALI", "1-2. DERS", "D2");
        merge({fizik(1), fizik(2)}, newCourse("FİZİK", "Ece Kaya", "1.GRUP", "PERŞEMBE", "1-2. DERS", "D5"), true);
        const QString moved = QStringLiteral("|FİZİK|Ece Kaya|1.GRUP|PERŞEMBE|1-2. DERS|D5");
        QCOMPARE(enrolments(R"("ögrno" IN ('5', '6'))"),
                 (QStringList{"5" + moved, "5" + moved, "6" + moved, "6" + moved}));
    }

    // No group listed: nothing moves or goes; the new program and dersler rows are added. A blank
    // group name (the window refuses it) is no group: no dersler row counts it.
    void emptyMergeList() {
        twoOfferings();
        const QStringList before = enrolments();
        merge({}, newCourse("TARİH", "Can Er", "1.GRUP", "", "", ""), true);
        QCOMPARE(enrolments(), before);
        QCOMPARE(programRows().size(), 5);
        QCOMPARE(programRows().last(), "9. SINIF|TARİH|Can Er|1.GRUP|||");
        QCOMPARE(offerings().last(), "9. SINIF|TARİH|Can Er|1");
        merge({}, newCourse("MÜZİK", "Can Er", "", "", "", ""), true);
        QCOMPARE(programRows().last(), "9. SINIF|MÜZİK|Can Er||||");
        QCOMPARE(offerings().last(), "9. SINIF|TARİH|Can Er|1");
    }

    // Absences follow the moved pupils with their dates and states, and the groups renamed; those of a
    // pupil no longer in the group go with the merge, as FİZİK's 1.GRUP is another group now.
    void absencesFollowThePupils() {
        twoOfferings();
        addAbsence(1, "FİZİK", "Ece Kaya", "1.GRUP", "01.10.2026");
        addAbsence(1, "FİZİK", "Ece Kaya", "1.GRUP", "08.10.2026");
        addAbsence(9, "FİZİK", "Ece Kaya", "1.GRUP", "01.10.2026");  // left the group
        addAbsence(4, "FİZİK", "Ece Kaya", "3.GRUP", "01.10.2026");
        merge({fizik(1)}, newCourse("FİZİK B", "Oya Gül", "4.GRUP", "CUMA", "1-2. DERS", ""), false);
        // FİZİK B has one group: 1.GRUP; FİZİK's 2.GRUP and 3.GRUP are its 1.GRUP and 2.GRUP now.
        QCOMPARE(absences(), (QStringList{"1|9. SINIF|FİZİK B|Oya Gül|1.GRUP|01.10.2026|Y",
                                          "1|9. SINIF|FİZİK B|Oya Gül|1.GRUP|08.10.2026|Y",
                                          "9|9. SINIF|FİZİK B|Oya Gül|1.GRUP|01.10.2026|Y",
                                          "4|9. SINIF|FİZİK|Ece Kaya|2.GRUP|01.10.2026|Y"}));
        QCOMPARE(renamed(), (QStringList{"FİZİK 2.GRUP→1.GRUP", "FİZİK 3.GRUP→2.GRUP", "FİZİK B 4.GRUP→1.GRUP"}));
    }

    // Enrolments of a merged offering in no group (NULL or "" group) do not move.
    void unplacedEnrolmentsStay() {
        twoOfferings();
        enrol(7, "KİMYA", "Ali Can", QVariant(), QVariant(), QVariant(), QVariant());
        enrol(8, "KİMYA", "Ali Can", "", "", "");
        merge({kimya()}, newCourse("KİMYA", "Can Er", "1.GRUP", "SALI", "3-4. DERS", "D4"), true);
        QCOMPARE(enrolments(R"("ögrno" IN ('7', '8'))"),
                 (QStringList{"7|KİMYA|Ali Can|∅|∅|∅|∅", "8|KİMYA|Ali Can||||"}));
        QCOMPARE(countRows("ögrencidersleri", R"("ögretmen" = 'Can Er')"), 2);
    }

    // Keys match without regard to letter case and take the new texts; a NULL day or block is never
    // at the new slot, not even at an empty one.
    void lettersAndNulls() {
        twoOfferings();
        enrol(5, "fizik", "ECE KAYA", "1.grup", "PAZARTESİ", "1-2. DERS", "D1");
        enrol(5, "TARİH", "Can Er", "1.GRUP", QVariant(), QVariant(), QVariant());
        enrol(5, "MÜZİK", "Can Er", "1.GRUP", "", "", "");
        addAbsence(5, "FİZİK", "ece kaya", "1.GRUP", "01.10.2026");
        merge({fizik(1)}, newCourse("FİZİK", "Ece Kaya", "5.GRUP", "", "", ""), true);
        // Three groups are left: the new one is the last.
        QCOMPARE(
            enrolments(R"("ögrno" = '5')"),
            (QStringList{"5|FİZİK|Ece Kaya|3.GRUP|||", "5|TARİH|Can Er|1.GRUP|∅|∅|∅", "5|MÜZİK|Can Er|1.GRUP|||"}));
        QCOMPARE(absences().first(), "5|9. SINIF|FİZİK|Ece Kaya|3.GRUP|01.10.2026|Y");
    }

    // --- The pupil's courses -----------------------------------------------------------------------

    // The pupils of a class level with their enrolments counted by number and name (any class level).
    void pupilsWithCounts() {
        twoOfferings();
        addPupil(1);
        addPupil(2, "10. SINIF");
        addPupil(3);
        addPupil(4, "9. sınıf");
        enrol(1, "TARİH", "Can Er", "1.GRUP", "", "", "", "10. SINIF");
        QStringList got;
        for (const auto& p : StudentCoursesStore::OgrenciAl(Baglanti(), k9))
            got << p.pupil.no + ":" + QString::number(p.ds);
        QCOMPARE(got, (QStringList{"1:3", "3:2", "4:1"}));
        QCOMPARE(StudentCoursesStore::OgrenciDersSay(Baglanti(), "1", pupilName(1)), 3);
        QCOMPARE(ConflictStore::OgrKursAl(Baglanti(), "1", pupilName(1)).size(), 3);
    }

    // The deletion matches class level, lesson, group and teacher of the pupil's (number and name)
    // enrolments; a NULL group or teacher counts as empty; another teacher's enrolment stays.
    void deletion_data() {
        QTest::addColumn<QVariant>("grup");
        QTest::addColumn<QVariant>("ogretmen");
        QTest::addColumn<QString>("keyGrup");
        QTest::addColumn<QString>("keyOgretmen");
        QTest::addColumn<int>("deleted");
        QTest::newRow("placed") << QVariant("2.GRUP") << QVariant("Mert Ak") << "2.GRUP"
                                << "Mert Ak" << 1;
        QTest::newRow("letter case") << QVariant("2.grup") << QVariant("MERT AK") << "2.GRUP"
                                     << "Mert Ak" << 1;
        QTest::newRow("other teacher") << QVariant("2.GRUP") << QVariant("Oya Gül") << "2.GRUP"
                                       << "Mert Ak" << 0;
        QTest::newRow("other group") << QVariant("3.GRUP") << QVariant("Mert Ak") << "2.GRUP"
                                     << "Mert Ak" << 0;
        QTest::newRow("group empty") << QVariant("") << QVariant("Mert Ak") << ""
                                     << "Mert Ak" << 1;
        QTest::newRow("group NULL") << QVariant() << QVariant("Mert Ak") << ""
                                    << "Mert Ak" << 1;
        QTest::newRow("teacher NULL") << QVariant("2.GRUP") << QVariant() << "2.GRUP"
                                      << "" << 1;
    }
    void deletion() {
        QFETCH(QVariant, grup);
        QFETCH(QVariant, ogretmen);
        QFETCH(QString, keyGrup);
        QFETCH(QString, keyOgretmen);
        QFETCH(int, deleted);
        twoOfferings();
        insertRow("ögrencidersleri", {{"ögrsınıf", "9. SINIF"},
                                      {"ögrno", "1"},
                                      {"adsoyad", pupilName(1)},
                                      {"drssınıf", k9},
                                      {"dersadı", "BİYOLOJİ"},
                                      {"ögretmen", ogretmen},
                                      {"grup", grup}});
        addAbsence(1, "BİYOLOJİ", "Mert Ak", "2.GRUP", "01.10.2026");
        const int before = countRows("ögrencidersleri");
        int n = -1;
        QVERIFY(runAction([&](Store& s) {
            n = StudentCoursesStore::OgrenciKursSil(s, "1", pupilName(1), {k9, "BİYOLOJİ", keyGrup, keyOgretmen});
        }));
        QCOMPARE(n, deleted);
        QCOMPARE(countRows("ögrencidersleri"), before - deleted);
        QCOMPARE(countRows("devamsızlık"), 1);
    }

    // The new enrolment: the pupil as shown and the group's seven values; an identical one stays beside.
    void adding() {
        twoOfferings();
        CourseGroups::CourseGroupRow g;
        g.key = kimya();
        g.gun = "SALI";
        g.saat = "3-4. DERS";
        g.derslik = "D4";
        const PupilKey p{"9. SINIF", "B", "3", pupilName(3)};
        QVERIFY(runAction([&](Store& s) { StudentCoursesStore::OgrenciKursEkle(s, p, g); }));
        QCOMPARE(lines("ögrencidersleri",
                       {"ögrsınıf", "şube", "ögrno", "adsoyad", "drssınıf", "dersadı", "grup", "ögretmen", "gün",
                        "saat", "derslik", "sıra", "puan", "okul"},
                       R"("ögrno" = '3' AND "dersadı" = 'KİMYA')"),
                 (QStringList{"9. SINIF|A|3|Öğrenci 3|9. SINIF|KİMYA|1.GRUP|Ali Can|SALI|3-4. DERS|D4|∅|∅|∅",
                              "9. SINIF|B|3|Öğrenci 3|9. SINIF|KİMYA|1.GRUP|Ali Can|SALI|3-4. DERS|D4|∅|∅|∅"}));
    }
};

QTEST_MAIN(TestCourseStore)
#include "tst_coursestore.moc"
