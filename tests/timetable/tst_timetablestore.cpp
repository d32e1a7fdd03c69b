/*
 * Runs the program and enrolment functions of TimetableStore on real rows in a temporary store,
 * and the two QuickFill searches on plain lists. A store test fills the tables with addProgram()
 * and enrolIn(), makes its call, then reads back through programRows() and placements(), whose
 * rowid order makes the expected lists depend on the order of insertion. The searches read no
 * table: they get the open slots, a rule saying which are free and, for the random one, a scripted
 * row of draws, so each result repeats exactly. Their pointer goes in by reference and is checked
 * as an output as well.
 */
#include <QTest>

#include "GroupsTestData.h"
#include "QuickFill.h"
#include "TimetableStore.h"

// Timetable preparation's store work and its two slot searches, without a window.
class TestTimetableStore : public QObject {
    Q_OBJECT
private slots:
    // Runs before every data row, not just once per function, so rows stored for one case cannot
    // reach the next.
    void init() { store_ = std::make_unique<TempStore>(); }
    // Runs after a failed check too. The old store is gone before init() builds the next; the
    // assignment there alone would build the new one while the old still existed.
    void cleanup() { store_.reset(); }

    void cellKey();
    void slotsByGroupLastRowWins();
    void removalByKey_data();
    void removalByKey();
    void removalByColumnsIgnoresCase_data();
    void removalByColumnsIgnoresCase();
    void programByTeacher();
    void moveReplacesEveryRow();
    void holdsSlot_data();
    void holdsSlot();

    void randomSearch_data();
    void randomSearch();
    void sequentialSearch_data();
    void sequentialSearch();

private:
    std::unique_ptr<TempStore> store_;
};

namespace {

const QString k9 = QStringLiteral("9. SINIF");
const GroupKey kFizik1{{k9, "Fizik", "Ece Kaya"}, "1.GRUP"};
const GroupKey kFizik2{{k9, "Fizik", "Ece Kaya"}, "2.GRUP"};

// One text per row with the columns joined by "|" and NULL shown as "<null>", so an emptied column
// ("") and a NULL one stay distinguishable in the expected lists.
QStringList programRows() {
    return queryRows(QStringLiteral(R"(SELECT "drssınıf", "dersadı", "ögretmen", "grup", "gün", "saat", "derslik"
                                       FROM "program" ORDER BY rowid)"));
}

// "gün|saat|grup|derslik" of every enrolment.
QStringList placements() {
    return queryRows(
        QStringLiteral(R"(SELECT "gün", "saat", "grup", "derslik" FROM "ögrencidersleri" ORDER BY rowid)"));
}

// Open-slot rows from "G1/S1+" texts ("+" ticked).
QList<QuickFill::SlotRow> slotRows(const QStringList& texts) {
    QList<QuickFill::SlotRow> rows;
    for (QString t : texts) {
        const bool ticked = t.endsWith(u'+');
        // The mark has to go before the split, or it would stay on the block: "SALI/1-2. DERS+"
        // becomes {"SALI", "1-2. DERS", true}. The loop variable is a copy, so the caller's list
        // keeps its marks. Each text needs a slash, since parts[1] is read unchecked.
        if (ticked) t.chop(1);
        const QStringList parts = t.split(u'/');
        rows.append({parts[0], parts[1], ticked});
    }
    return rows;
}

}  // namespace

// The key is three lines joined with CR LF: class level, lesson and group joined by a hyphen,
// teacher. MProgSil() and holdsSlot() are handed this same text, so its form may not change on one
// side only.
void TestTimetableStore::cellKey() {
    QCOMPARE(TimetableStore::cellKey(kFizik1), QStringLiteral("9. SINIF\r\nFizik-1.GRUP\r\nEce Kaya"));
    QCOMPARE(TimetableStore::groupName(12), QStringLiteral("12.GRUP"));
}

// The list shows the slot of the row read last; the match follows the store (letter case not counting)
// and a NULL key column matches nothing.
void TestTimetableStore::slotsByGroupLastRowWins() {
    addProgram(kFizik1, "SALI", "1-2. DERS");
    // Same group as the row above in other letters: both fold to one key, so CUMA replaces SALI
    // and the size stays 1.
    addProgram({{k9, "FİZİK", "ece kaya"}, "1.grup"}, "CUMA", "3-4. DERS");
    // The group column is left out and so is NULL. Were this row counted, the result would hold a
    // second entry, or PAZAR, which is stored last, would win.
    Baglanti().exec(R"(INSERT INTO "program" ("drssınıf", "dersadı", "ögretmen", "gün", "saat")
                       VALUES ('9. SINIF', 'Fizik', 'Ece Kaya', 'PAZAR', '1-2. DERS'))");
    const auto held = TimetableStore::slotsByGroup(Baglanti());
    QCOMPARE(held.size(), 1);
    QCOMPARE(held.value(TimetableStore::groupFold(kFizik1)), (OpenSlot{"CUMA", "3-4. DERS"}));
    QVERIFY(!held.contains(TimetableStore::groupFold(kFizik2)));
}

// Taking a group off by its key: exact texts, every program row of it, its pupils' day, block and group
// emptied while their room stays; nothing for an empty key, "x" or another group's key.
void TestTimetableStore::removalByKey_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("program");
    QTest::addColumn<QStringList>("placed");
    // The lists follow the order in which removalByKey() stores its rows; the cases pick from them
    // by position, so both have to change together.
    const QStringList allProgram{"9. SINIF|Fizik|Ece Kaya|1.GRUP|SALI|1-2. DERS|D1",
                                 "9. SINIF|Fizik|Ece Kaya|1.GRUP|CUMA|1-2. DERS|<null>",
                                 "9. SINIF|Fizik|Ece Kaya|2.GRUP|SALI|3-4. DERS|D2"};
    const QStringList allPlaced{"SALI|1-2. DERS|1.GRUP|D1", "SALI|1-2. DERS|1.GRUP|D1", "SALI|3-4. DERS|2.GRUP|D2"};
    // mid(2) leaves only the row of group 2: the CUMA row goes as well, although no pupil is
    // placed there. The emptied columns read "" and not "<null>", hence "|||D1".
    QTest::newRow("group 1") << TimetableStore::cellKey(kFizik1) << allProgram.mid(2)
                             << QStringList{"|||D1", "SALI|1-2. DERS|1.GRUP|D1", "SALI|3-4. DERS|2.GRUP|D2"};
    QTest::newRow("group 2") << TimetableStore::cellKey(kFizik2) << allProgram.mid(0, 2)
                             << QStringList{allPlaced[0], allPlaced[1], "|||D2"};
    QTest::newRow("empty key") << QString() << allProgram << allPlaced;
    QTest::newRow("closed cell") << QStringLiteral("x") << allProgram << allPlaced;
    // Only the enrolment written in those letters.
    QTest::newRow("other case") << TimetableStore::cellKey({{k9, "FİZİK", "Ece Kaya"}, "1.GRUP"}) << allProgram
                                << QStringList{allPlaced[0], "|||D1", allPlaced[2]};
}

void TestTimetableStore::removalByKey() {
    QFETCH(QString, key);
    QFETCH(QStringList, program);
    QFETCH(QStringList, placed);
    addProgram(kFizik1, "SALI", "1-2. DERS", "D1");
    addProgram(kFizik1, "CUMA", "1-2. DERS");
    addProgram(kFizik2, "SALI", "3-4. DERS", "D2");
    enrolIn("1", kFizik1, "SALI", "1-2. DERS", "D1");
    // The same group written in other letters: the key compares exactly, so it stays placed.
    enrolIn("2", {{k9, "FİZİK", "Ece Kaya"}, "1.GRUP"}, "SALI", "1-2. DERS", "D1");
    enrolIn("3", kFizik2, "SALI", "3-4. DERS", "D2");
    // The key alone names the group; neither day nor block is passed, which is why rows on several
    // slots go in one call.
    TimetableStore::MProgSil(Baglanti(), key);
    QCOMPARE(programRows(), program);
    QCOMPARE(placements(), placed);
}

// "Öğretmen Program SİL" matches by the four columns as the store compares: letter case does not count, a
// NULL column matches nothing. The removal of many groups finds the same rows as the two statements.
void TestTimetableStore::removalByColumnsIgnoresCase_data() {
    // Both ways run on the same rows and must end in the same tables, so the expected lists stand
    // once, in the test itself.
    QTest::addColumn<bool>("batched");
    QTest::newRow("statements") << false;
    QTest::newRow("many groups") << true;
}

void TestTimetableStore::removalByColumnsIgnoresCase() {
    QFETCH(bool, batched);
    addProgram(kFizik1, "SALI", "1-2. DERS", "D1");
    addProgram(kFizik1, "CUMA", "1-2. DERS", "D1");
    addProgram(kFizik2, "SALI", "3-4. DERS", "D2");
    enrolIn("1", {{k9, "FİZİK", "Ece Kaya"}, "1.GRUP"}, "SALI", "1-2. DERS", "D1");
    enrolIn("2", kFizik2, "SALI", "3-4. DERS", "D2");
    // An enrolment with a NULL group. It fits in the other three columns and still has to keep its
    // placement, the last entry expected below.
    Baglanti().exec(R"(INSERT INTO "ögrencidersleri" ("drssınıf", "dersadı", "ögretmen", "gün", "saat", "derslik")
                       VALUES ('9. SINIF', 'Fizik', 'Ece Kaya', 'SALI', '1-2. DERS', 'D1'))");
    // Lesson, teacher and group differ in case from the program rows, teacher and group from the
    // enrolment too, so an exact comparison would remove nothing.
    const GroupKey upper{{k9, "FİZİK", "ECE KAYA"}, "1.grup"};
    if (batched) {
        TimetableStore::GroupRemoval removal(Baglanti());
        removal.remove(upper);
        // Naming a group a second time must do no harm. The tables are read only after finish().
        removal.remove(upper);
        removal.finish();
    } else {
        // Two calls are needed here to reach what one GroupRemoval does: the program rows gone and
        // the pupils' placements emptied.
        TimetableStore::ProgramSil(Baglanti(), upper);
        TimetableStore::OgrenciProgramSil(Baglanti(), upper);
    }
    QCOMPARE(programRows(), QStringList{"9. SINIF|Fizik|Ece Kaya|2.GRUP|SALI|3-4. DERS|D2"});
    QCOMPARE(placements(), (QStringList{"|||D1", "SALI|3-4. DERS|2.GRUP|D2", "SALI|1-2. DERS|<null>|D1"}));
}

// One read for every teacher's week: the rows the teacher's own read gives, in store order.
void TestTimetableStore::programByTeacher() {
    addProgram(kFizik1, "SALI", "1-2. DERS");
    // Another teacher's row between the two wanted ones, so a week that was not filtered by
    // teacher would show.
    addProgram({{k9, "Kimya", "Can Er"}, "1.GRUP"}, "SALI", "1-2. DERS");
    addProgram({{k9, "Tarih", "ECE KAYA"}, "1.GRUP"}, "CUMA", "1-2. DERS");
    const auto weeks = TimetableStore::programByTeacher(Baglanti());
    const auto own = TimetableStore::teacherProgram(Baglanti(), "Ece Kaya");
    // The map is keyed by the folded name, so "Ece Kaya" and "ECE KAYA" share one week.
    const auto week = weeks.value(TimetableStore::teacherFold("Ece Kaya"));
    // Both sizes are checked before the loop, because a failed QCOMPARE leaves the function and so
    // keeps the indexes below in range.
    QCOMPARE(week.size(), 2);
    QCOMPARE(own.size(), 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(week[i].group, own[i].group);
        QCOMPARE(week[i].gun, own[i].gun);
    }
    QCOMPARE(week[1].group.offering.ders, QStringLiteral("Tarih"));
}

// A move takes every row of the group and adds one, without a room.
void TestTimetableStore::moveReplacesEveryRow() {
    addProgram(kFizik1, "SALI", "1-2. DERS", "D1");
    addProgram(kFizik1, "CUMA", "1-2. DERS", "D1");
    TimetableStore::moveGroup(Baglanti(), kFizik1, "PAZARTESİ", "5-6. DERS");
    QCOMPARE(programRows(), QStringList{"9. SINIF|Fizik|Ece Kaya|1.GRUP|PAZARTESİ|5-6. DERS|<null>"});
}

// A group holds the slot only if it has at least one row and all its rows lie there: two equal
// rows pass, while a second row on CUMA or no row at all fails.
void TestTimetableStore::holdsSlot_data() {
    QTest::addColumn<QStringList>("rows");  // "gün/saat" of group 1's program rows
    QTest::addColumn<QString>("gun");
    QTest::addColumn<bool>("holds");
    QTest::newRow("its slot") << QStringList{"SALI/1-2. DERS"} << "SALI" << true;
    QTest::newRow("two rows there") << QStringList{"SALI/1-2. DERS", "SALI/1-2. DERS"} << "SALI" << true;
    QTest::newRow("another slot") << QStringList{"CUMA/1-2. DERS"} << "SALI" << false;
    QTest::newRow("one row elsewhere") << QStringList{"SALI/1-2. DERS", "CUMA/1-2. DERS"} << "SALI" << false;
    QTest::newRow("other letters") << QStringList{"Salı/1-2. DERS"} << "SALI" << false;
    QTest::newRow("no slot") << QStringList{} << "SALI" << false;
}

void TestTimetableStore::holdsSlot() {
    QFETCH(QStringList, rows);
    QFETCH(QString, gun);
    QFETCH(bool, holds);
    for (const QString& r : rows) addProgram(kFizik1, r.section(u'/', 0, 0), r.section(u'/', 1, 1));
    // Group 2 sits on the slot asked about in each case, so a check that ignored the group would
    // answer true for "another slot" and "no slot".
    addProgram(kFizik2, gun, "1-2. DERS");
    QCOMPARE(TimetableStore::holdsSlot(Baglanti(), TimetableStore::cellKey(kFizik1), gun, "1-2. DERS"), holds);
}

void TestTimetableStore::randomSearch_data() {
    QTest::addColumn<QStringList>("openSlots");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QString>("found");  // "gün/saat", "" when none
    QTest::addColumn<int>("pointer");
    QTest::addColumn<int>("used");  // draws taken
    const QStringList two{"PAZARTESİ/1-2. DERS", "SALI/1-2. DERS+"};
    // The cases fit a pick of int(draw * rows) + 1: of two rows, 0.1 and 0.2 give row 1, while
    // 0.5, 0.7 and 0.9 give row 2.
    QTest::newRow("first draw") << two << QList<double>{0.5} << "SALI/1-2. DERS" << 2 << 1;
    // Row 1 is not ticked: 98 misses, then the 99th draw hits.
    QList<double> hit(98, 0.1);
    hit << 0.9;
    QTest::newRow("hit on the 99th draw") << two << hit << "SALI/1-2. DERS" << 2 << 99;
    // 99 misses: the 100th draw ends the search although it would hit.
    QList<double> miss(99, 0.1);
    miss << 0.9 << 0.9;
    // 100 draws of the 101 offered are used. The pointer ends on 2, not 1, so the last draw still
    // moves it although that row is not tried.
    QTest::newRow("99 misses") << two << miss << "" << 2 << 100;
    // 0.2 lands on the ticked row the teacher already has taken, 0.7 on the free one: a tick alone
    // is not enough.
    QTest::newRow("taken cell") << QStringList{"SALI/3-4. DERS+", "SALI/1-2. DERS+"} << QList<double>{0.2, 0.7}
                                << "SALI/1-2. DERS" << 2 << 2;
    // Without rows nothing is drawn and the pointer keeps the 1 it came with.
    QTest::newRow("no slot") << QStringList{} << QList<double>{0.5} << "" << 1 << 0;
}

void TestTimetableStore::randomSearch() {
    QFETCH(QStringList, openSlots);
    QFETCH(QList<double>, draws);
    QFETCH(QString, found);
    QFETCH(int, pointer);
    QFETCH(int, used);
    int next = 0;
    // Counts each draw, and gives 0.0 past the end of the list instead of reading outside it; a
    // search that draws too often then fails on the count.
    const auto draw = [&] { return draws.value(next++, 0.0); };
    // The teacher has a group on Tuesday's 3-4.
    const auto isFree = [](const QString& gun, const QString& saat) { return gun != "SALI" || saat != "3-4. DERS"; };
    qint16 p = 1;
    const QuickFill::Result r = QuickFill::randomSearch(slotRows(openSlots), isFree, draw, p);
    QCOMPARE(r.found ? r.gun + u'/' + r.saat : QString(), found);
    QCOMPARE(int(p), pointer);
    QCOMPARE(next, used);
}

void TestTimetableStore::sequentialSearch_data() {
    QTest::addColumn<QStringList>("openSlots");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("found");
    QTest::addColumn<int>("pointer");
    const QStringList three{"PAZARTESİ/1-2. DERS+", "SALI/3-4. DERS+", "CUMA/1-2. DERS+"};
    QTest::newRow("from the first") << three << 1 << "PAZARTESİ/1-2. DERS" << 1;
    // Starting on row 2 meets the taken SALI cell, so the search moves on to row 3.
    QTest::newRow("taken skipped") << three << 2 << "CUMA/1-2. DERS" << 3;
    // Row 2 is free but not ticked; the search goes on from the top and ends on row 1.
    QTest::newRow("wraps round") << QStringList{"PAZARTESİ/1-2. DERS+", "CUMA/1-2. DERS"} << 2 << "PAZARTESİ/1-2. DERS"
                                 << 1;
    // After a full round without a hit the pointer is back where it started, here 2.
    QTest::newRow("none free") << QStringList{"SALI/3-4. DERS+", "CUMA/1-2. DERS"} << 2 << "" << 2;
    // A start beyond the last row, 9 of 3, counts as row 1.
    QTest::newRow("past the end") << three << 9 << "PAZARTESİ/1-2. DERS" << 1;
    QTest::newRow("no slot") << QStringList{} << 1 << "" << 1;
}

void TestTimetableStore::sequentialSearch() {
    QFETCH(QStringList, openSlots);
    QFETCH(int, start);
    QFETCH(QString, found);
    QFETCH(int, pointer);
    const auto isFree = [](const QString& gun, const QString& saat) { return gun != "SALI" || saat != "3-4. DERS"; };
    qint16 p = qint16(start);
    const QuickFill::Result r = QuickFill::sequentialSearch(slotRows(openSlots), isFree, p);
    QCOMPARE(r.found ? r.gun + u'/' + r.saat : QString(), found);
    QCOMPARE(int(p), pointer);
}

QTEST_MAIN(TestTimetableStore)
#include "tst_timetablestore.moc"
