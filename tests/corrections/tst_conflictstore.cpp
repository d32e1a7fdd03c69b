/*
 * Checks the store functions behind the course conflicts by writing a few rows, calling the
 * function and comparing what it returns, or what the tables then hold, as plain text lines.
 * init() gives each test, and each data row of a test, its own TempStore, and db() hands the store
 * to the function under test. Rows go in as lines split at "|" and results come back joined the
 * same way, so an expected value reads field by field. The order of insertion is part of the test
 * data, since results are compared in store order.
 */
#include <QtTest>
#include <memory>

#include "ConflictRows.h"
#include "ConflictStore.h"
#include "TestSupport.h"
#include "Veritabani.h"
#include "store/Store.h"

// The course conflicts' store work without a window: the conflicts, a pupil's courses, the available
// and the lesson's course groups with their counts, the course change, the deletion, the other groups
// of an offering with their "DOLU" marks and the group change.
namespace {

using namespace ConflictRows;

using namespace ConflictStore;

// Asks for the connection at each call, so no reference is carried over from one test's store to
// the next.
Store& db() {
    return Baglanti();
}

// A program row from "class|lesson|teacher|group|day|block|room".
void group(const QString& fields) {
    // The first six fields are read by index and must be there, even if empty: "9. SINIF|FİZİK|Ece
    // Kaya|3.GRUP||" splits into six, with day and block empty. The room may be left out, as
    // f.value(6) gives an empty text where f[6] would run past the end.
    const QStringList f = fields.split(u'|');
    insertRow("program", {{"drssınıf", cell(f[0])},
                          {"dersadı", cell(f[1])},
                          {"ögretmen", cell(f[2])},
                          {"grup", cell(f[3])},
                          {"gün", cell(f[4])},
                          {"saat", cell(f[5])},
                          {"derslik", cell(f.value(6))}});
}

// The group count is a text so that a test can also give an empty one or "2,5".
void offering(const QString& sinif, const QString& ders, const QString& ogretmen, const QString& grupSayisi) {
    insertRow("dersler", {{"drssınıf", sinif}, {"dersadı", ders}, {"ögretmen", ogretmen}, {"grupsayısı", grupSayisi}});
}

// Every enrolment as "no|lesson|teacher|group|day|block|room", store order.
QStringList enrolments() {
    // NULL and empty look the same in these lines, and the class levels do not show: an enrolment
    // with nothing after the teacher reads "12|KİMYA|Ece Kaya||||".
    QStringList out;
    // Without ORDER BY, SQL promises no order, and a list comparison could fail although the rows
    // are right.
    for (const Row& r : db().select(QStringLiteral(R"(SELECT "ögrno", "dersadı", "ögretmen", "grup", "gün", "saat",
        "derslik" FROM "ögrencidersleri" ORDER BY rowid)")))
        out << QStringList{r.text(u"ögrno"), r.text(u"dersadı"), r.text(u"ögretmen"), r.text(u"grup"),
                           r.text(u"gün"),   r.text(u"saat"),    r.text(u"derslik")}
                   .join(u'|');
    return out;
}

// The last field is the count: "FİZİK|Ece Kaya|3.GRUP|||0" is a group without a slot and without
// enrolments. Class level and room are left out.
QStringList groupTexts(const QList<ProgramGroup>& groups) {
    QStringList out;
    for (const ProgramGroup& g : groups)
        out << QStringList{g.dersAdi, g.ogretmen, g.grup, g.gun, g.saat, QString::number(g.count)}.join(u'|');
    return out;
}

// An empty last field means the group is not marked, as in "1.GRUP|D1|PAZARTESİ|1-2. DERS|".
QStringList choiceTexts(const QList<GroupChoice>& groups) {
    QStringList out;
    for (const GroupChoice& g : groups)
        out << QStringList{g.grup, g.derslik, g.gun, g.saat, g.dolu ? QStringLiteral("DOLU") : QString()}.join(u'|');
    return out;
}

// The fields go by position, the group before the teacher, then room, day and block. They are
// texts alike, so two swapped values would still compile. Tests copy this and set their own group.
const Course kAliFizik2{"12", "Ali Can", "9. SINIF", "FİZİK", "2.GRUP", "Ece Kaya", "", "", ""};

}  // namespace

class TestConflictStore : public QObject {
    Q_OBJECT
    std::unique_ptr<TempStore> store_;

private slots:
    // Qt Test calls this before each data row as well, so the enrolments of one case never meet
    // those of the next. The _data functions run before it, which is why they only hold texts and
    // leave the inserting to the test body.
    void init() { store_ = std::make_unique<TempStore>(); }
    // Runs after a failed test too. Letting the store go here means the old one is gone before
    // init() builds the next; assignment alone would build the new one while the old one still
    // lived.
    void cleanup() { store_.reset(); }

    // A conflict is an enrolment with neither a day nor a block; NULL counts as empty.
    void conflicts_data() {
        QTest::addColumn<QString>("gun");
        QTest::addColumn<QString>("saat");
        QTest::addColumn<bool>("conflict");
        QTest::newRow("both NULL") << "~"
                                   << "~" << true;
        QTest::newRow("both empty") << ""
                                    << "" << true;
        QTest::newRow("NULL and empty") << "~"
                                        << "" << true;
        QTest::newRow("day only") << "SALI"
                                  << "~" << false;
        QTest::newRow("block only") << ""
                                    << "1-2. DERS" << false;
        QTest::newRow("placed") << "SALI"
                                << "1-2. DERS" << false;
        // A single space is a day as far as the conflict goes: only NULL and the text of no length
        // count as empty, so trimming the value would break this case.
        QTest::newRow("blank day") << " "
                                   << "" << false;
    }
    void conflicts() {
        QFETCH(QString, gun);
        QFETCH(QString, saat);
        QFETCH(bool, conflict);
        // Group and room are NULL here, and the expected Conflict shows the group read back as an
        // empty text.
        enrol("9. SINIF|12|Ali Can|9. SINIF|FİZİK|Ece Kaya|~|" + gun + "|" + saat);
        const QList<Conflict> found = CakisanOgrenciAl(db());
        // A failed QCOMPARE returns from the test, so first() below is reached only with one
        // element in the list.
        QCOMPARE(found.size(), conflict ? 1 : 0);
        if (conflict)
            QCOMPARE(found.first(), (Conflict{"9. SINIF", "12", "Ali Can", "9. SINIF", "FİZİK", "", "Ece Kaya"}));
    }

    // Store order, two rows for a pupil with two unplaced enrolments.
    void conflictsInStoreOrder() {
        // The closing bar gives an empty day, while block and room, left out, are NULL; the mix is
        // still a conflict. The placed FİZİK row that follows must be missing from the result.
        enrol("10. SINIF|7|Can Er|10. SINIF|TARİH|Oya Gül|1.GRUP|");
        enrol("9. SINIF|12|Ali Can|9. SINIF|FİZİK|Ece Kaya|1.GRUP|SALI|1-2. DERS");
        enrol("9. SINIF|12|Ali Can|9. SINIF|KİMYA|Tan Su");
        enrol("9. SINIF|12|Ali Can|9. SINIF|BİYOLOJİ|Tan Su");
        QStringList got;
        for (const Conflict& c : CakisanOgrenciAl(db())) got << c.ogrNo + u'|' + c.dersAdi + u'|' + c.grup;
        QCOMPARE(got, (QStringList{"7|TARİH|1.GRUP", "12|KİMYA|", "12|BİYOLOJİ|"}));
    }

    // The pupil's courses: number and name, any class, letter case not counting, a NULL never found.
    void pupilCourses() {
        // Two of the four rows match. The second does so despite its class and its capitals, where
        // "İ" has to meet "i", which plain ASCII folding would not do; the third fails on the
        // number and the fourth on its NULL number.
        enrol("9. SINIF|12|Ali Can|9. SINIF|FİZİK|Ece Kaya|1.GRUP|SALI|1-2. DERS|D1");
        enrol("10. SINIF|12|ALİ CAN|10. SINIF|TARİH|Oya Gül");
        enrol("9. SINIF|13|Ali Can|9. SINIF|KİMYA|Tan Su");
        enrol("9. SINIF|~|Ali Can|9. SINIF|KİMYA|Tan Su");
        const QList<Course> found = OgrKursAl(db(), "12", "Ali Can");
        QCOMPARE(found.size(), 2);
        QCOMPARE(found[0],
                 (Course{"12", "Ali Can", "9. SINIF", "FİZİK", "1.GRUP", "Ece Kaya", "D1", "SALI", "1-2. DERS"}));
        QCOMPARE(found[1].dersAdi, QStringLiteral("TARİH"));
    }

    // The available groups of a class level: busy slots out (exact texts), each group once, every lesson
    // and teacher of the level, the count of each group key whether placed or not.
    void availableGroups() {
        // Three groups remain of these eight rows: PAZARTESİ is busy, 3.GRUP falls to the empty
        // busy slot, the doubled 2.GRUP becomes one line, and the last two rows have another class
        // level or none.
        group("9. SINIF|FİZİK|Ece Kaya|1.GRUP|PAZARTESİ|1-2. DERS");
        group("9. SINIF|FİZİK|Ece Kaya|2.GRUP|SALI|1-2. DERS");
        group("9. SINIF|FİZİK|Ece Kaya|2.GRUP|SALI|1-2. DERS");
        group("9. SINIF|FİZİK|Ece Kaya|3.GRUP||");
        group("9. SINIF|KİMYA|Tan Su|1.GRUP|SALI|1-2. ders");
        group("9. SINIF|FİZİK|Oya Gül|1.GRUP|CUMA|3-4. DERS");
        group("10. SINIF|FİZİK|Ece Kaya|1.GRUP|CUMA|5-6. DERS");
        group("~|FİZİK|Ece Kaya|1.GRUP|CUMA|5-6. DERS");
        // The count 2 of 2.GRUP comes from this enrolment and the next, which differs in letter
        // case and has no slot. The third has a NULL group and adds to no count.
        enrol("9. SINIF|12|Ali Can|9. SINIF|FİZİK|Ece Kaya|2.GRUP|SALI|1-2. DERS");
        enrol("9. SINIF|13|Ece Su|9. sınıf|fizik|ECE KAYA|2.grup");
        enrol("9. SINIF|14|Can Er|9. SINIF|FİZİK|Ece Kaya|~");
        const QList<Slot> busy{{"PAZARTESİ", "1-2. DERS"}, {"", ""}};
        QCOMPARE(groupTexts(MusaitKursAl(db(), "9. SINIF", busy)),
                 (QStringList{"FİZİK|Ece Kaya|2.GRUP|SALI|1-2. DERS|2", "KİMYA|Tan Su|1.GRUP|SALI|1-2. ders|0",
                              "FİZİK|Oya Gül|1.GRUP|CUMA|3-4. DERS|0"}));
        // The lesson's groups: every row, duplicates and groups without a slot too; any teacher.
        QCOMPARE(groupTexts(DersPrgAl(db(), "9. SINIF", "FİZİK")),
                 (QStringList{"FİZİK|Ece Kaya|1.GRUP|PAZARTESİ|1-2. DERS|0", "FİZİK|Ece Kaya|2.GRUP|SALI|1-2. DERS|2",
                              "FİZİK|Ece Kaya|2.GRUP|SALI|1-2. DERS|2", "FİZİK|Ece Kaya|3.GRUP|||0",
                              "FİZİK|Oya Gül|1.GRUP|CUMA|3-4. DERS|0"}));
        // An empty class level finds nothing, not even the program row whose class is NULL.
        QVERIFY(MusaitKursAl(db(), "", {}).isEmpty());
    }

    // The course change writes the conflict's own enrolment and no other.
    void courseChange_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("expected");
        const QString gf = "9. SINIF|12|Ali Can|9. SINIF|FİZİK|";
        // Taking simply the first match would overwrite the pupil's placed FİZİK enrolment and
        // leave the conflict standing.
        QTest::newRow("the unplaced row, though another comes first")
            << QStringList{gf + "Ece Kaya|1.GRUP|SALI|1-2. DERS", gf + "Ece Kaya|~|~|~"}
            << QStringList{"12|FİZİK|Ece Kaya|1.GRUP|SALI|1-2. DERS|", "12|KİMYA|Tan Su|1.GRUP|CUMA|3-4. DERS|D4"};
        QTest::newRow("no unplaced row left: the first")
            << QStringList{gf + "Ece Kaya|1.GRUP|SALI|1-2. DERS", gf + "Ece Kaya|2.GRUP|PAZARTESİ|1-2. DERS"}
            << QStringList{"12|KİMYA|Tan Su|1.GRUP|CUMA|3-4. DERS|D4", "12|FİZİK|Ece Kaya|2.GRUP|PAZARTESİ|1-2. DERS|"};
        QTest::newRow("another teacher's placed row stays")
            << QStringList{gf + "Oya Gül|1.GRUP|SALI|1-2. DERS", gf + "Ece Kaya||"}
            << QStringList{"12|FİZİK|Oya Gül|1.GRUP|SALI|1-2. DERS|", "12|KİMYA|Tan Su|1.GRUP|CUMA|3-4. DERS|D4"};
        // The enrolment's own class is 10. SINIF and the conflict's is 9. SINIF, so the expected
        // line is the row as inserted.
        QTest::newRow("another class of the pupil: nothing")
            << QStringList{"10. SINIF|12|Ali Can|9. SINIF|FİZİK|Ece Kaya||"} << QStringList{"12|FİZİK|Ece Kaya||||"};
        QTest::newRow("letter case does not count") << QStringList{"9. sınıf|12|ALİ CAN|9. SINIF|fizik|Ece Kaya||"}
                                                    << QStringList{"12|KİMYA|Tan Su|1.GRUP|CUMA|3-4. DERS|D4"};
    }
    void courseChange() {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, expected);
        for (const QString& r : rows) enrol(r);
        const Conflict c{"9. SINIF", "12", "Ali Can", "9. SINIF", "FİZİK", "", "Ece Kaya"};
        const ProgramGroup picked{"9. SINIF", "KİMYA", "1.GRUP", "Tan Su", "D4", "CUMA", "3-4. DERS"};
        const QStringList before = enrolments();
        const bool written = DersDegistir(db(), c, picked);
        // The return value needs no column of its own: it must be true exactly when the expected
        // lines differ from those before the call. Only the case of another class expects false.
        QCOMPARE(written, before != expected);
        QCOMPARE(enrolments(), expected);
    }

    // The deletion takes the offering from the pupil by number and name, in every class, placed or not;
    // another teacher's enrolment, another pupil and the absences stay.
    void deletion() {
        // The first two enrolments go. Each of the other three differs from the key in one part:
        // teacher, number, then lesson.
        enrol("9. SINIF|12|Ali Can|9. SINIF|FİZİK|Ece Kaya||");
        enrol("10. SINIF|12|Ali Can|9. SINIF|FİZİK|Ece Kaya|1.GRUP|SALI|1-2. DERS");
        enrol("9. SINIF|12|Ali Can|9. SINIF|FİZİK|Oya Gül||");
        enrol("9. SINIF|13|Ali Can|9. SINIF|FİZİK|Ece Kaya||");
        enrol("9. SINIF|12|Ali Can|9. SINIF|KİMYA|Ece Kaya||");
        // The absence names the same pupil, lesson and teacher, so a deletion that reached this
        // table would bring the count to 0.
        insertRow("devamsızlık", {{"ögrno", "12"},
                                  {"adsoyad", "Ali Can"},
                                  {"drssınıf", "9. SINIF"},
                                  {"dersadı", "FİZİK"},
                                  {"ögretmen", "Ece Kaya"},
                                  {"grup", "1.GRUP"}});
        QCOMPARE(DersSil(db(), "12", "Ali Can", "9. SINIF", "FİZİK", "Ece Kaya"), 2);
        QCOMPARE(enrolments(), (QStringList{"12|FİZİK|Oya Gül||||", "13|FİZİK|Ece Kaya||||", "12|KİMYA|Ece Kaya||||"}));
        QCOMPARE(countRows("devamsızlık"), 1);
    }

    // The other groups of the offering, their slots and "DOLU" marks.
    void otherGroups_data() {
        QTest::addColumn<QString>("own");  // the enrolment's group
        QTest::addColumn<QStringList>("others");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("own group left out")
            << "2.GRUP" << QStringList{} << QStringList{"1.GRUP|D1|PAZARTESİ|1-2. DERS|", "3.GRUP|D3|CUMA|3-4. DERS|"};
        // "2.grup" is not taken for the own group, so 2.GRUP stays listed. It shows D2b and SALI
        // 5-6. DERS: of two program rows for one group, the later gives room and slot.
        QTest::newRow("group name compared exactly")
            << "2.grup" << QStringList{}
            << QStringList{"1.GRUP|D1|PAZARTESİ|1-2. DERS|", "2.GRUP|D2b|SALI|5-6. DERS|", "3.GRUP|D3|CUMA|3-4. DERS|"};
        QTest::newRow("another lesson at that slot: DOLU")
            << "2.GRUP" << QStringList{"9. SINIF|12|Ali Can|9. SINIF|KİMYA|Tan Su|1.GRUP|CUMA|3-4. DERS"}
            << QStringList{"1.GRUP|D1|PAZARTESİ|1-2. DERS|", "3.GRUP|D3|CUMA|3-4. DERS|DOLU"};
        // Class level and teacher differ here, yet the equal lesson name alone keeps the mark
        // away.
        QTest::newRow("same lesson name never DOLU")
            << "2.GRUP" << QStringList{"10. SINIF|12|Ali Can|10. SINIF|FİZİK|Oya Gül|1.GRUP|CUMA|3-4. DERS"}
            << QStringList{"1.GRUP|D1|PAZARTESİ|1-2. DERS|", "3.GRUP|D3|CUMA|3-4. DERS|"};
        QTest::newRow("the pupil's enrolment of another class level counts")
            << "2.GRUP" << QStringList{"10. SINIF|12|Ali Can|10. SINIF|TARİH|Oya Gül|1.GRUP|PAZARTESİ|1-2. DERS"}
            << QStringList{"1.GRUP|D1|PAZARTESİ|1-2. DERS|DOLU", "3.GRUP|D3|CUMA|3-4. DERS|"};
        QTest::newRow("day and block compared exactly")
            << "2.GRUP" << QStringList{"9. SINIF|12|Ali Can|9. SINIF|KİMYA|Tan Su|1.GRUP|cuma|3-4. DERS"}
            << QStringList{"1.GRUP|D1|PAZARTESİ|1-2. DERS|", "3.GRUP|D3|CUMA|3-4. DERS|"};
    }
    void otherGroups() {
        QFETCH(QString, own);
        QFETCH(QStringList, others);
        QFETCH(QStringList, expected);
        offering("9. SINIF", "FİZİK", "Ece Kaya", "3");
        // If the teacher were ignored, this offering would add its groups, 4.GRUP among them, to
        // the list.
        offering("9. SINIF", "FİZİK", "Oya Gül", "4");
        group("9. SINIF|FİZİK|Ece Kaya|1.GRUP|PAZARTESİ|1-2. DERS|D1");
        group("9. SINIF|FİZİK|Ece Kaya|2.GRUP|SALI|1-2. DERS|D2");
        group("9. SINIF|FİZİK|Ece Kaya|2.GRUP|SALI|5-6. DERS|D2b");
        group("9. SINIF|FİZİK|Ece Kaya|3.GRUP|CUMA|3-4. DERS|D3");
        for (const QString& o : others) enrol(o);
        Course e = kAliFizik2;
        e.grup = own;
        QCOMPARE(choiceTexts(DersGrupAl(db(), e)), expected);
    }

    // A group without a program row shows no slot; it is DOLU when the pupil holds another lesson
    // without a slot. An offering held twice lists its groups twice; one with no groups lists none.
    void otherGroupsEdges() {
        offering("9. SINIF", "FİZİK", "Ece Kaya", "2");
        // "2,5" lists 1.GRUP and 2.GRUP, the same as "2" does.
        offering("9. SINIF", "FİZİK", "Ece Kaya", "2,5");
        offering("9. SINIF", "KİMYA", "Tan Su", "1");
        offering("9. SINIF", "BİYOLOJİ", "Tan Su", "");
        Course e = kAliFizik2;
        // An empty own group equals no group name, so none is left out.
        e.grup = "";
        QCOMPARE(choiceTexts(DersGrupAl(db(), e)),
                 (QStringList{"1.GRUP||||", "2.GRUP||||", "1.GRUP||||", "2.GRUP||||"}));
        // The NULL day and block of this enrolment meet the empty slot of a group without a
        // program row.
        enrol("9. SINIF|12|Ali Can|9. SINIF|KİMYA|Tan Su");
        QCOMPARE(choiceTexts(DersGrupAl(db(), e)).first(), QStringLiteral("1.GRUP||||DOLU"));
        e.dersAdi = "KİMYA";
        e.ogretmen = "Tan Su";
        e.grup = "1.GRUP";
        // The offering's single group is the pupil's own, so no other is left.
        QVERIFY(DersGrupAl(db(), e).isEmpty());
        e.dersAdi = "BİYOLOJİ";
        QVERIFY(DersGrupAl(db(), e).isEmpty());
        e.dersAdi = "YOK";
        QVERIFY(DersGrupAl(db(), e).isEmpty());
    }

    // The group change moves every row of the old group key of the pupil (number and name); a group never
    // written counts as empty.
    void groupChange_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("own");
        QTest::addColumn<int>("moved");
        const QString ali = "9. SINIF|12|Ali Can|9. SINIF|FİZİK|Ece Kaya|";
        QTest::newRow("placed") << QStringList{ali + "1.GRUP|PAZARTESİ|1-2. DERS|D1"} << "1.GRUP" << 1;
        QTest::newRow("placement removed (empty group)") << QStringList{ali + "||"} << "" << 1;
        // Plain SQL equality never matches NULL, so comparing the column directly with the empty
        // own group would move 0 rows.
        QTest::newRow("group never written (NULL)") << QStringList{ali + "~|~|~"} << "" << 1;
        // The second row has another class and no slot; neither is part of the key, so both rows
        // move.
        QTest::newRow("two matching rows, two classes")
            << QStringList{ali + "1.GRUP|PAZARTESİ|1-2. DERS", "10. SINIF|12|Ali Can|9. SINIF|FİZİK|Ece Kaya|1.GRUP"}
            << "1.GRUP" << 2;
        QTest::newRow("another group stays") << QStringList{ali + "3.GRUP|CUMA|3-4. DERS"} << "1.GRUP" << 0;
        QTest::newRow("another teacher stays")
            << QStringList{"9. SINIF|12|Ali Can|9. SINIF|FİZİK|Oya Gül|1.GRUP"} << "1.GRUP" << 0;
    }
    void groupChange() {
        QFETCH(QStringList, rows);
        QFETCH(QString, own);
        QFETCH(int, moved);
        for (const QString& r : rows) enrol(r);
        Course e = kAliFizik2;
        e.grup = own;
        const GroupChoice picked{"9. SINIF", "FİZİK", "2.GRUP", "Ece Kaya", "D2", "SALI", "1-2. DERS"};
        QCOMPARE(GrupDegistir(db(), e, picked), moved);
        // No case starts with a row in 2.GRUP, so the rows counted here are the moved ones, and
        // they must carry the picked day, block and room.
        QCOMPARE(countRows("ögrencidersleri", R"("grup" = '2.GRUP' AND "gün" = 'SALI' AND "saat" = '1-2. DERS'
            AND "derslik" = 'D2' AND "dersadı" = 'FİZİK')"),
                 moved);
        // The rows are changed in place: a move that added or dropped an enrolment would fail
        // here.
        QCOMPARE(countRows("ögrencidersleri"), int(rows.size()));
    }
};

// A Q_OBJECT class defined in a .cpp file needs its moc code included after it, or the meta-object
// would be missing at link time.
QTEST_MAIN(TestConflictStore)
#include "tst_conflictstore.moc"
