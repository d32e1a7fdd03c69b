#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTextLayout>
#include <QtTest>

#include "AnaFrm.h"
#include "CalendarTestSupport.h"
#include "DerslikAtamaStore.h"
#include "DerslikStore.h"
#include "Frm5DerslikAtama.h"
#include "Genel.h"
#include "School.h"
#include "TestSupport.h"
#include "UserAction.h"
#include "Veritabani.h"
#include "grid/Grid.h"
#include "text/Text.h"
#include "widgets/MenuButton.h"

namespace {

const QString kP = QStringLiteral("PAZARTESİ");
const QString kS = QStringLiteral("SALI");
const QString k12 = QStringLiteral("1-2. DERS");
const QString k34 = QStringLiteral("3-4. DERS");
const QString k9 = QStringLiteral("9. SINIF");
const QString k10 = QStringLiteral("10. SINIF");

const QString kSilOnay = QStringLiteral("Öğretmenlere kayıt edilen tüm derslikler silinecek. EMİN MİSİNİZ?");
const QString kKullaniliyor = QStringLiteral(
    "Bu derslik başka bir öğretmen tarafından kullanılıyor. \r\nLütfen başka derslik seçiniz.\r\n\r\n"
    "Kullanılan derslik: ");

QString label(const QString& sinif, const QString& ders, const QString& grup) {
    return sinif + " - " + ders + "\r\n" + grup;
}

void addSlot(const QString& gun, const QString& saat) {
    insertRow("günsaat", {{"sıra", ""}, {"gün", gun}, {"saat", saat}});
}
void addOffering(const QString& sinif, const QString& ders, const QVariant& ogretmen) {
    insertRow("dersler", {{"drssınıf", sinif}, {"dersadı", ders}, {"ögretmen", ogretmen}, {"grupsayısı", "2"}});
}
// An enrolment, placed in a group (or not, with an empty group).
void addEnrolment(const QString& no, const QString& sinif, const QString& ders, const QString& ogretmen,
                  const QString& grup, const QVariant& derslik = QVariant()) {
    insertRow("ögrencidersleri", {{"ögrno", no},
                                  {"adsoyad", "Öğrenci " + no},
                                  {"drssınıf", sinif},
                                  {"dersadı", ders},
                                  {"ögretmen", ogretmen},
                                  {"grup", grup},
                                  {"derslik", derslik}});
}
void addRoom(const QString& name, const QVariant& renk) {
    insertRow("derslik", {{"derslik", name}, {"renk", renk}});
}

// The rooms of the course groups: "teacher|lesson|group|room" in store order (NULL shown as "<null>").
QStringList programRooms() {
    return tableRows(QStringLiteral(R"(SELECT "ögretmen", "dersadı", "grup", IFNULL("derslik", '<null>')
                                       FROM "program" ORDER BY rowid)"));
}
QStringList enrolmentRooms() {
    return tableRows(QStringLiteral(R"(SELECT "ögrno", IFNULL("derslik", '<null>') FROM "ögrencidersleri"
                                       ORDER BY rowid)"));
}

QColor rgb(int r, int g, int b) {
    return QColor(r, g, b);
}
QString renkOf(const QColor& c) {
    return QString::number(c.red() + 256 * c.green() + 65536 * c.blue());
}

const QColor kMavi = rgb(120, 200, 240);
const QColor kTuruncu = rgb(240, 180, 120);
const QColor kYesil = rgb(160, 230, 140);

// Two open slots, three teachers: Zeynep (two groups, one with a room), Ali (one group), Mert (none).
//   columns: 2 PAZARTESİ 1-2, 3 PAZARTESİ 3-4
//   rows:    2/3 Ali, 4/5 Mert, 6/7 Zeynep
void smallSchool() {
    addSlot(kP, k12);
    addSlot(kP, k34);
    addOffering(k9, "MATEMATİK", "Zeynep");
    addOffering(k10, "FİZİK", "Zeynep");
    addOffering(k9, "TÜRKÇE", "Ali");
    addOffering(k10, "KİMYA", "Mert");
    addRoom("A101", renkOf(kMavi));
    addRoom("B204", renkOf(kTuruncu));
    addRoom("Lab", renkOf(kYesil));
    addCourseGroup(k9, "MATEMATİK", "Zeynep", "1.GRUP", kP, k12);
    addCourseGroup(k10, "FİZİK", "Zeynep", "1.GRUP", kP, k34, "B204");
    addCourseGroup(k9, "TÜRKÇE", "Ali", "1.GRUP", kP, k12);
    addEnrolment("1", k9, "MATEMATİK", "Zeynep", "1.GRUP");
    addEnrolment("2", k9, "MATEMATİK", "Zeynep", "");  // not placed yet
    addEnrolment("3", k10, "FİZİK", "Zeynep", "1.GRUP", "B204");
    addEnrolment("4", k9, "TÜRKÇE", "Ali", "1.GRUP");
}

// Rows 2.. as "number|name|cell|cell..." (line breaks shown as "/").
QStringList gridRows(const Grid* g) {
    QStringList out;
    for (int r = 2; r < g->rows(); ++r) out << g->rowTexts(r).join('|').replace("\r\n", "/");
    return out;
}

void selectRoom(Frm5DerslikAtama& w, const QString& room) {
    const QList<QListWidgetItem*> items = w.ListBoxDerslik->findItems(room, Qt::MatchExactly);
    QVERIFY(!items.isEmpty());
    w.ListBoxDerslik->setCurrentItem(items.first());
    w.ListBoxDerslik_Click();
}

}  // namespace

class TestRoomAssignment : public QObject {
    Q_OBJECT
private slots:
    void init() {
        store_ = std::make_unique<TempStore>();
        setColourPalette();
    }
    void cleanup() {
        flushDeletes();
        store_.reset();
    }

    // The store procedures.
    void gridLabel();
    void roomColour_data();
    void roomColour();
    void writeRoomMatchesTeacherAndLabel();
    void writeRoomTakesEveryRowOfTheGroup();
    void writeRoomOverManyRows();

    // The grid.
    void gridShowsTeachersAgainstOpenSlots();
    void groupsOnTheGrid();
    void roomColours_data();
    void roomColours();
    void lastOfTwoGroupsInOneSlotShows();
    void noOpenSlot();
    void roomList();
    void emptyRoomList();

    // Editing.
    void assignOneGroup();
    void assignmentLeavesOtherGroupsAsStored();
    void clashIsRefused();
    void sameRoomInAnotherSlotIsAccepted();
    void clashInAnyOfTheGroupsSlots_data();
    void clashInAnyOfTheGroupsSlots();
    void emptyRoomListRefusesEveryAssignment();
    void wholeTeacher_data();
    void wholeTeacher();
    void wholeTeacherWithoutARoomDoesNothing();
    void removeARoom();
    void groupInTwoSlotColumns();
    void doubleClicksThatDoNothing_data();
    void doubleClicksThatDoNothing();
    void removeEveryRoom();
    void removeEveryRoomDeclined();
    void removeEveryRoomOnAnEmptyGrid();
    void assignFailureRollsBack();
    void removeEveryRoomFailureRollsBack();

    void insideTheMainWindowHidesTheHelpPane();
    void labelsShowWholeAtThirtySlotsOnShownWindow();
    void screenshot();

private:
    std::unique_ptr<TempStore> store_;
};

void TestRoomAssignment::gridLabel() {
    QCOMPARE(DerslikAtamaStore::roomGridLabel(k9, "MATEMATİK", "1.GRUP"),
             QStringLiteral("9. SINIF - MATEMATİK\r\n1.GRUP"));
    QCOMPARE(DerslikAtamaStore::roomGridLabel({}, {}, {}), QStringLiteral(" - \r\n"));
}

void TestRoomAssignment::roomColour_data() {
    QTest::addColumn<QVariantList>("renkler");  // rows of room "A101", in store order
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QColor>("expected");
    // Red is the low byte.
    QTest::newRow("red low byte") << QVariantList{"192"} << "A101" << rgb(192, 0, 0);
    QTest::newRow("mixed") << QVariantList{renkOf(kMavi)} << "A101" << kMavi;
    QTest::newRow("letter case") << QVariantList{renkOf(kMavi)} << "a101" << kMavi;
    QTest::newRow("last row counts") << QVariantList{"192", renkOf(kYesil)} << "A101" << kYesil;
    QTest::newRow("missing room") << QVariantList{"192"} << "B1" << QColor(Qt::white);
    QTest::newRow("largest") << QVariantList{"16777215"} << "A101" << QColor(Qt::white);
    QTest::newRow("too large") << QVariantList{"16777216"} << "A101" << QColor(Qt::white);
    QTest::newRow("negative") << QVariantList{"-1"} << "A101" << QColor(Qt::white);
    QTest::newRow("not a number") << QVariantList{"mavi"} << "A101" << QColor(Qt::white);
    QTest::newRow("fraction") << QVariantList{"12.5"} << "A101" << QColor(Qt::white);
    QTest::newRow("null") << QVariantList{QVariant()} << "A101" << QColor(Qt::white);
}

void TestRoomAssignment::roomColour() {
    QFETCH(QVariantList, renkler);
    QFETCH(QString, asked);
    QFETCH(QColor, expected);
    for (const QVariant& renk : renkler) addRoom("A101", renk);
    QCOMPARE(DerslikAtamaStore::RenkAl(Baglanti(), asked), expected);
}

void TestRoomAssignment::writeRoomMatchesTeacherAndLabel() {
    addCourseGroup(k9, "MATEMATİK", "Zeynep", "1.GRUP", kP, k12);
    addCourseGroup(k9, "MATEMATİK", "ZEYNEP", "2.GRUP", kP, k34);  // same teacher, letter case aside
    addCourseGroup(k9, "matematik", "Zeynep", "1.GRUP", kS, k12);  // another label: letter case counts
    addCourseGroup(k9, "MATEMATİK", "Ayşe", "1.GRUP", kP, k12);    // another teacher
    addEnrolment("1", k9, "MATEMATİK", "zeynep", "1.GRUP");        // placed
    addEnrolment("2", k9, "MATEMATİK", "Zeynep", "");              // not placed
    addEnrolment("3", k9, "MATEMATİK", "Ayşe", "1.GRUP");          // another teacher's group
    int written = 0;
    QVERIFY(runAction([&](Store& db) {
        written = DerslikAtamaStore::DerslikYaz(db, "Zeynep", {label(k9, "MATEMATİK", "1.GRUP")}, "A101");
    }));
    QCOMPARE(written, 2);
    QCOMPARE(programRooms(), QStringList({"Zeynep|MATEMATİK|1.GRUP|A101", "ZEYNEP|MATEMATİK|2.GRUP|<null>",
                                          "Zeynep|matematik|1.GRUP|<null>", "Ayşe|MATEMATİK|1.GRUP|<null>"}));
    QCOMPARE(enrolmentRooms(), QStringList({"1|A101", "2|<null>", "3|<null>"}));

    // Taking it off writes the empty text.
    QVERIFY(
        runAction([&](Store& db) { DerslikAtamaStore::DerslikSil(db, "ZEYNEP", {label(k9, "MATEMATİK", "1.GRUP")}); }));
    QCOMPARE(countRows("program", R"("derslik" = '')"), 1);
    QCOMPARE(countRows("ögrencidersleri", R"("derslik" = '')"), 1);
    QCOMPARE(countRows("program", R"("derslik" = 'A101')"), 0);
}

void TestRoomAssignment::writeRoomTakesEveryRowOfTheGroup() {
    // The slot is not matched: a group stored on two slots gets the room on both. A NULL part of
    // the label reads as "".
    addCourseGroup(k9, "MATEMATİK", "Zeynep", "1.GRUP", kP, k12);
    addCourseGroup(k9, "MATEMATİK", "Zeynep", "1.GRUP", kS, k34, "B204");
    insertRow("program", {{"drssınıf", QVariant()}, {"dersadı", "RESİM"}, {"ögretmen", "Zeynep"}, {"grup", ""}});
    QVERIFY(runAction([&](Store& db) {
        DerslikAtamaStore::DerslikYaz(db, "Zeynep", {label(k9, "MATEMATİK", "1.GRUP")}, "A101");
        DerslikAtamaStore::DerslikYaz(db, "Zeynep", {label("", "RESİM", "")}, "Lab");
    }));
    QCOMPARE(programRooms(),
             QStringList({"Zeynep|MATEMATİK|1.GRUP|A101", "Zeynep|MATEMATİK|1.GRUP|A101", "Zeynep|RESİM||Lab"}));
}

// Rows are written in batches of ids: every matching row of a large group gets the room, across the
// batches' edges, and the rows between them keep theirs.
void TestRoomAssignment::writeRoomOverManyRows() {
    {
        Transaction t(Baglanti());
        for (int i = 0; i < 1203; ++i) {
            addEnrolment(QString::number(i), k9, "MATEMATİK", "Zeynep", "1.GRUP");
            if (i % 250 == 0) addEnrolment("x" + QString::number(i), k9, "MATEMATİK", "Zeynep", "2.GRUP", "B204");
        }
        t.commit();
    }
    int written = 0;
    QVERIFY(runAction([&](Store& db) {
        written = DerslikAtamaStore::DerslikYaz(
            db, {{"Zeynep", {label(k9, "MATEMATİK", "1.GRUP")}}, {"Ayşe", {label(k9, "FİZİK", "1.GRUP")}}}, "A101");
    }));
    QCOMPARE(written, 1203);
    QCOMPARE(countRows("ögrencidersleri", R"("derslik" = 'A101')"), 1203);
    QCOMPARE(countRows("ögrencidersleri", R"("derslik" = 'B204' AND "grup" = '2.GRUP')"), 5);
}

void TestRoomAssignment::gridShowsTeachersAgainstOpenSlots() {
    // Slots in another stored order give their columns in that order.
    addSlot(kS, k34);
    addSlot(kP, k12);
    addOffering(k9, "MATEMATİK", "Zeynep");
    addOffering(k10, "FİZİK", "Zeynep");  // a teacher of two offerings: one pair
    addOffering(k9, "TÜRKÇE", "Ali");
    addOffering(k10, "KİMYA", "Mert");
    ExpectDialogs dialogs;
    Frm5DerslikAtama w;
    QVERIFY(w.open());
    const Grid* g = w.GridTablo;
    QCOMPARE(g->rows(), 8);
    QCOMPARE(g->cols(), 4);
    QCOMPARE(g->fixedRows(), 2);
    QCOMPARE(g->fixedCols(), 2);
    QCOMPARE(g->rowTexts(0), QStringList({"SIRA", "ÖĞRETMEN", kS, kP}));
    QCOMPARE(g->rowTexts(1), QStringList({"SIRA", "ÖĞRETMEN", k34, k12}));
    // Sorted by name, numbered 1, 3, 5; a teacher without groups has grey, empty cells.
    QCOMPARE(gridRows(g), QStringList({"1|Ali||", "1|Ali||", "3|Mert||", "3|Mert||", "5|Zeynep||", "5|Zeynep||"}));
    for (int r = 2; r < 8; ++r) {
        QCOMPARE(g->rowHeight(r), r % 2 == 0 ? 500 : 300);
        for (int c = 2; c < 4; ++c) QCOMPARE(g->cellBackColor(r, c), rgb(192, 192, 192));
    }
    // Number and name span the pair.
    QCOMPARE(g->mergedRange(4, 1), QRect(1, 4, 1, 2));
    QCOMPARE(g->mergedRange(0, 0), QRect(0, 0, 1, 2));
    QCOMPARE(w.LBLaciklama->text(),
             QStringLiteral("Derslik kaydetmek için; aşağıdaki tabloda dersin üzerine çift tıklatın. Derslik silmek "
                            "için; aşağıdaki tabloda kayıtlı dersliklerin üzerine çift tıklatın.Öğretmene çift "
                            "tıklatırsanız tüm derslere seçilen derslik kayıt edilir. "));
    // The slot columns share the grid's width less the head columns and a margin.
    QCOMPARE(g->colWidth(0), 500);
    QCOMPARE(g->colWidth(1), 1500);
    QVERIFY(qAbs(g->colWidth(2) - (g->widthTwips() - 2300) / 2) <= Text::kTwipsPerPixel);
}

void TestRoomAssignment::groupsOnTheGrid() {
    smallSchool();
    // A group on a slot that is not open, and one of a teacher with no offering, are not shown.
    addCourseGroup(k9, "TÜRKÇE", "Ali", "2.GRUP", kS, k12, "A101");
    addCourseGroup(k9, "BİYOLOJİ", "Deniz", "1.GRUP", kP, k12, "A101");
    ExpectDialogs dialogs;
    Frm5DerslikAtama w;
    QVERIFY(w.open());
    const Grid* g = w.GridTablo;
    QCOMPARE(gridRows(g),
             QStringList({"1|Ali|9. SINIF - TÜRKÇE/1.GRUP|", "1|Ali||", "3|Mert||", "3|Mert||",
                          "5|Zeynep|9. SINIF - MATEMATİK/1.GRUP|10. SINIF - FİZİK/1.GRUP", "5|Zeynep||B204"}));
    // Without a room: white above, grey below; with one: both in the room's colour.
    QCOMPARE(g->cellBackColor(6, 2), QColor(Qt::white));
    QCOMPARE(g->cellBackColor(7, 2), rgb(192, 192, 192));
    QCOMPARE(g->cellBackColor(6, 3), kTuruncu);
    QCOMPARE(g->cellBackColor(7, 3), kTuruncu);
    QCOMPARE(g->cellBackColor(2, 3), rgb(192, 192, 192));
    QCOMPARE(g->text(6, 2), label(k9, "MATEMATİK", "1.GRUP"));
}

void TestRoomAssignment::roomColours_data() {
    QTest::addColumn<QVariant>("renk");  // of room "A101"; invalid: no such room
    QTest::addColumn<QColor>("expected");
    QTest::newRow("stored colour") << QVariant(renkOf(kYesil)) << kYesil;
    QTest::newRow("dark red") << QVariant("192") << rgb(192, 0, 0);
    QTest::newRow("room missing") << QVariant() << QColor(Qt::white);
    QTest::newRow("colour not a number") << QVariant("açık mavi") << QColor(Qt::white);
    QTest::newRow("colour out of range") << QVariant("99999999") << QColor(Qt::white);
}

void TestRoomAssignment::roomColours() {
    QFETCH(QVariant, renk);
    QFETCH(QColor, expected);
    addSlot(kP, k12);
    addOffering(k9, "MATEMATİK", "Zeynep");
    if (renk.isValid()) addRoom("A101", renk);
    addCourseGroup(k9, "MATEMATİK", "Zeynep", "1.GRUP", kP, k12, "A101");
    ExpectDialogs dialogs;
    Frm5DerslikAtama w;
    QVERIFY(w.open());
    QCOMPARE(w.GridTablo->text(3, 2), QStringLiteral("A101"));
    QCOMPARE(w.GridTablo->cellBackColor(2, 2), expected);
    QCOMPARE(w.GridTablo->cellBackColor(3, 2), expected);
}

void TestRoomAssignment::lastOfTwoGroupsInOneSlotShows() {
    addSlot(kP, k12);
    addOffering(k9, "MATEMATİK", "Zeynep");
    addRoom("A101", renkOf(kMavi));
    addCourseGroup(k9, "MATEMATİK", "Zeynep", "1.GRUP", kP, k12, "A101");
    addCourseGroup(k9, "MATEMATİK", "zeynep", "2.GRUP", kP, k12);
    ExpectDialogs dialogs;
    Frm5DerslikAtama w;
    QVERIFY(w.open());
    QCOMPARE(gridRows(w.GridTablo), QStringList({"1|Zeynep|9. SINIF - MATEMATİK/2.GRUP", "1|Zeynep|"}));
    QCOMPARE(w.GridTablo->cellBackColor(2, 2), QColor(Qt::white));
    QCOMPARE(w.GridTablo->cellBackColor(3, 2), rgb(192, 192, 192));
}

void TestRoomAssignment::noOpenSlot() {
    addOffering(k9, "MATEMATİK", "Zeynep");
    addCourseGroup(k9, "MATEMATİK", "Zeynep", "1.GRUP", kP, k12);
    addRoom("A101", renkOf(kMavi));
    ExpectDialogs dialogs;
    Frm5DerslikAtama w;
    QVERIFY(w.open());
    QCOMPARE(w.GridTablo->cols(), 2);
    QCOMPARE(gridRows(w.GridTablo), QStringList({"1|Zeynep", "1|Zeynep"}));
    w.resize(w.width() + 40, w.height());
    // The whole-teacher double-click finds nothing to do.
    clickCell(w.GridTablo, 2, 1, true);
    QCOMPARE(programRooms(), QStringList({"Zeynep|MATEMATİK|1.GRUP|<null>"}));
}

void TestRoomAssignment::roomList() {
    addRoom("B204", renkOf(kTuruncu));
    addRoom("Çizim", renkOf(kYesil));
    addRoom("", "192");
    addRoom("a101", "192");
    addRoom("B204", "192");  // listed once
    addRoom("A101", renkOf(kMavi));
    addRoom("Z9", "1");
    ExpectDialogs dialogs;
    Frm5DerslikAtama w;
    QVERIFY(w.open());
    QStringList names;
    for (int i = 0; i < w.ListBoxDerslik->count(); ++i) names << w.ListBoxDerslik->item(i)->text();
    QCOMPARE(names, QStringList({"A101", "a101", "B204", "Çizim", "Z9"}));
    // The first is selected: the current room and its colour (the last row of that name, letter case aside).
    QCOMPARE(w.ListBoxDerslik->currentRow(), 0);
    QCOMPARE(w.currentRoom(), QStringLiteral("A101"));
    QCOMPARE(w.currentColour(), kMavi);
    // Another selection, by the keys too, makes its room the current one.
    w.ListBoxDerslik->setFocus();
    QTest::keyClick(w.ListBoxDerslik, Qt::Key_Down);
    QTest::keyClick(w.ListBoxDerslik, Qt::Key_Down);
    QCOMPARE(w.currentRoom(), QStringLiteral("B204"));
    QCOMPARE(w.currentColour(), rgb(192, 0, 0));
}

void TestRoomAssignment::emptyRoomList() {
    addRoom("", "192");
    ExpectDialogs dialogs;
    Frm5DerslikAtama w;
    QVERIFY(w.open());
    QCOMPARE(w.ListBoxDerslik->count(), 0);
    QVERIFY(w.ListBoxDerslik->currentItem() == nullptr);
    QCOMPARE(w.currentRoom(), QString());
}

void TestRoomAssignment::assignOneGroup() {
    smallSchool();
    ExpectDialogs dialogs;
    Frm5DerslikAtama w;
    QVERIFY(w.open());
    selectRoom(w, "Lab");
    clickCell(w.GridTablo, 6, 2, true);  // Zeynep's MATEMATİK, on its lesson cell
    QCOMPARE(programRooms(),
             QStringList({"Zeynep|MATEMATİK|1.GRUP|Lab", "Zeynep|FİZİK|1.GRUP|B204", "Ali|TÜRKÇE|1.GRUP|<null>"}));
    // Only the placed enrolment gets it.
    QCOMPARE(enrolmentRooms(), QStringList({"1|Lab", "2|<null>", "3|B204", "4|<null>"}));
    QCOMPARE(w.GridTablo->text(7, 2), QStringLiteral("Lab"));
    QCOMPARE(w.GridTablo->cellBackColor(6, 2), kYesil);
    QCOMPARE(w.GridTablo->cellBackColor(7, 2), kYesil);

    // On the room cell too.
    selectRoom(w, "A101");
    clickCell(w.GridTablo, 3, 2, true);  // Ali's TÜRKÇE, on its room cell
    QCOMPARE(programRooms().last(), QStringLiteral("Ali|TÜRKÇE|1.GRUP|A101"));
    QCOMPARE(enrolmentRooms().last(), QStringLiteral("4|A101"));
    QCOMPARE(w.GridTablo->cellBackColor(2, 2), kMavi);
}

void TestRoomAssignment::assignmentLeavesOtherGroupsAsStored() {
    smallSchool();
    ExpectDialogs dialogs;
    Frm5DerslikAtama w;
    QVERIFY(w.open());
    // Meanwhile the timetable moves Zeynep's FİZİK (its room goes with the old row) and another
    // window puts a room on her MATEMATİK: the grid still shows them as loaded.
    Baglanti().exec(QStringLiteral(R"(UPDATE "program" SET "derslik" = '', "gün" = 'SALI' WHERE "dersadı" = 'FİZİK')"));
    Baglanti().exec(QStringLiteral(R"(UPDATE "program" SET "derslik" = 'Lab' WHERE "dersadı" = 'MATEMATİK')"));
    selectRoom(w, "A101");
    clickCell(w.GridTablo, 2, 2, true);  // Ali's TÜRKÇE
    QCOMPARE(programRooms(),
             QStringList({"Zeynep|MATEMATİK|1.GRUP|Lab", "Zeynep|FİZİK|1.GRUP|", "Ali|TÜRKÇE|1.GRUP|A101"}));
    QCOMPARE(enrolmentRooms(), QStringList({"1|<null>", "2|<null>", "3|B204", "4|A101"}));
}

void TestRoomAssignment::clashIsRefused() {
    smallSchool();
    ExpectDialogs dialogs;
    Frm5DerslikAtama w;
    QVERIFY(w.open());
    selectRoom(w, "Lab");
    clickCell(w.GridTablo, 2, 2, true);  // Ali gets Lab on Monday 1-2
    // Zeynep's group in the same slot is refused.
    dialogs.press(Dialogs::Ok);
    clickCell(w.GridTablo, 7, 2, true);
    QCOMPARE(dialogs.prompts().size(), 1);
    QCOMPARE(dialogs.last().text, kKullaniliyor + "Lab");
    QCOMPARE(dialogs.last().title, QStringLiteral("UYARI"));
    QCOMPARE(dialogs.last().icon, Dialogs::Critical);
    QCOMPARE(programRooms().first(), QStringLiteral("Zeynep|MATEMATİK|1.GRUP|<null>"));
    QCOMPARE(w.GridTablo->text(7, 2), QString());
    QCOMPARE(w.GridTablo->cellBackColor(6, 2), QColor(Qt::white));
}

void TestRoomAssignment::sameRoomInAnotherSlotIsAccepted() {
    smallSchool();
    ExpectDialogs dialogs;
    Frm5DerslikAtama w;
    QVERIFY(w.open());
    selectRoom(w, "B204");  // Zeynep's FİZİK has it on Monday 3-4
    clickCell(w.GridTablo, 2, 2, true);
    QCOMPARE(programRooms().last(), QStringLiteral("Ali|TÜRKÇE|1.GRUP|B204"));
}

// A course group on two slots takes the room in both: a room that another teacher holds in either slot is
// refused, on the group's cell (with the message) and on the whole teacher (the group left as it is).
void TestRoomAssignment::clashInAnyOfTheGroupsSlots_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::newRow("the group's other slot") << 6 << 2;
    QTest::newRow("its room cell") << 7 << 2;
    QTest::newRow("the whole teacher") << 6 << 1;
}

void TestRoomAssignment::clashInAnyOfTheGroupsSlots() {
    QFETCH(int, row);
    QFETCH(int, col);
    smallSchool();
    addSlot(kS, k12);  // column 4
    // Zeynep's MATEMATİK also on Tuesday, where Ali has A101.
    addCourseGroup(k9, "MATEMATİK", "Zeynep", "1.GRUP", kS, k12);
    addCourseGroup(k9, "TÜRKÇE", "Ali", "2.GRUP", kS, k12, "A101");
    ExpectDialogs dialogs;
    Frm5DerslikAtama w;
    QVERIFY(w.open());
    const QStringList program = programRooms();
    const QStringList enrolments = enrolmentRooms();
    selectRoom(w, "A101");
    if (col >= 2) dialogs.press(Dialogs::Ok);
    clickCell(w.GridTablo, row, col, true);
    if (col >= 2) {
        QCOMPARE(dialogs.prompts().size(), 1);
        QCOMPARE(dialogs.last().text, kKullaniliyor + "A101");
        QCOMPARE(programRooms(), program);
        QCOMPARE(enrolmentRooms(), enrolments);
    } else {
        // FİZİK, on Monday 3-4 only, takes it; MATEMATİK keeps none.
        QCOMPARE(programRooms(),
                 QStringList({"Zeynep|MATEMATİK|1.GRUP|<null>", "Zeynep|FİZİK|1.GRUP|A101", "Ali|TÜRKÇE|1.GRUP|<null>",
                              "Zeynep|MATEMATİK|1.GRUP|<null>", "Ali|TÜRKÇE|2.GRUP|A101"}));
        QCOMPARE(dialogs.prompts().size(), 0);
    }
    // A101 stands once in the Tuesday column.
    QCOMPARE(countRows("program", R"("gün" = 'SALI' AND "derslik" = 'A101')"), 1);
    QCOMPARE(w.GridTablo->rowTexts(7), QStringList({"5", "Zeynep", "", col >= 2 ? "B204" : "A101", ""}));
}

void TestRoomAssignment::emptyRoomListRefusesEveryAssignment() {
    addSlot(kP, k12);
    addOffering(k9, "MATEMATİK", "Zeynep");
    addCourseGroup(k9, "MATEMATİK", "Zeynep", "1.GRUP", kP, k12);
    ExpectDialogs dialogs;
    Frm5DerslikAtama w;
    QVERIFY(w.open());
    for (int row : {2, 3}) {
        dialogs.press(Dialogs::Ok);
        clickCell(w.GridTablo, row, 2, true);
        QVERIFY(dialogs.last().text.endsWith(QStringLiteral("\r\n\r\nKullanılan derslik: ")));
        QCOMPARE(dialogs.last().text, kKullaniliyor);
    }
    QCOMPARE(programRooms(), QStringList({"Zeynep|MATEMATİK|1.GRUP|<null>"}));
}

void TestRoomAssignment::wholeTeacher_data() {
    QTest::addColumn<int>("row");
    QTest::newRow("lesson row") << 6;
    QTest::newRow("room row") << 7;
}

void TestRoomAssignment::wholeTeacher() {
    QFETCH(int, row);
    smallSchool();
    addSlot(kS, k12);  // column 4
    addCourseGroup(k10, "FİZİK", "Zeynep", "2.GRUP", kS, k12);
    addCourseGroup(k9, "TÜRKÇE", "Ali", "2.GRUP", kS, k12, "A101");
    addEnrolment("5", k10, "FİZİK", "Zeynep", "2.GRUP");
    ExpectDialogs dialogs;
    Frm5DerslikAtama w;
    QVERIFY(w.open());
    // A101 is Ali's on Tuesday: that column is skipped without a word; the other two get it, B204 replaced.
    selectRoom(w, "A101");
    clickCell(w.GridTablo, row, 1, true);
    QCOMPARE(programRooms(),
             QStringList({"Zeynep|MATEMATİK|1.GRUP|A101", "Zeynep|FİZİK|1.GRUP|A101", "Ali|TÜRKÇE|1.GRUP|<null>",
                          "Zeynep|FİZİK|2.GRUP|<null>", "Ali|TÜRKÇE|2.GRUP|A101"}));
    QCOMPARE(enrolmentRooms(), QStringList({"1|A101", "2|<null>", "3|A101", "4|<null>", "5|<null>"}));
    const Grid* g = w.GridTablo;
    QCOMPARE(g->rowTexts(7), QStringList({"5", "Zeynep", "A101", "A101", ""}));
    for (int r : {6, 7})
        for (int c : {2, 3}) QCOMPARE(g->cellBackColor(r, c), kMavi);
    QCOMPARE(g->cellBackColor(6, 4), QColor(Qt::white));
    QCOMPARE(g->cellBackColor(7, 4), rgb(192, 192, 192));

    // Again: every column now holds the room, so nothing changes.
    clickCell(w.GridTablo, row, 1, true);
    QCOMPARE(programRooms().size(), 5);
}

void TestRoomAssignment::wholeTeacherWithoutARoomDoesNothing() {
    smallSchool();
    addRoom("", "1");
    Baglanti().exec(QStringLiteral(R"(DELETE FROM "derslik" WHERE "derslik" <> '')"));
    ExpectDialogs dialogs;
    Frm5DerslikAtama w;
    QVERIFY(w.open());
    QCOMPARE(w.currentRoom(), QString());
    const QStringList before = programRooms();
    clickCell(w.GridTablo, 6, 1, true);
    clickCell(w.GridTablo, 7, 1, true);
    QCOMPARE(programRooms(), before);
    QCOMPARE(w.GridTablo->text(7, 3), QStringLiteral("B204"));
}

void TestRoomAssignment::removeARoom() {
    smallSchool();
    ExpectDialogs dialogs;
    Frm5DerslikAtama w;
    QVERIFY(w.open());
    clickCell(w.GridTablo, 6, 3, true);  // Zeynep's FİZİK has B204: no question, it goes
    QCOMPARE(programRooms().at(1), QStringLiteral("Zeynep|FİZİK|1.GRUP|"));
    QCOMPARE(enrolmentRooms().at(2), QStringLiteral("3|"));
    QCOMPARE(w.GridTablo->text(7, 3), QString());
    QCOMPARE(w.GridTablo->cellBackColor(6, 3), QColor(Qt::white));
    QCOMPARE(w.GridTablo->cellBackColor(7, 3), rgb(192, 192, 192));
    // The list's room is read again at the next double-click.
    QCOMPARE(w.ListBoxDerslik->currentItem()->text(), QStringLiteral("A101"));
    clickCell(w.GridTablo, 7, 3, true);
    QCOMPARE(programRooms().at(1), QStringLiteral("Zeynep|FİZİK|1.GRUP|A101"));
}

void TestRoomAssignment::groupInTwoSlotColumns() {
    smallSchool();
    addSlot(kS, k12);  // column 4
    addCourseGroup(k9, "MATEMATİK", "Zeynep", "1.GRUP", kS, k12);
    ExpectDialogs dialogs;
    Frm5DerslikAtama w;
    QVERIFY(w.open());
    QCOMPARE(w.GridTablo->text(6, 4), label(k9, "MATEMATİK", "1.GRUP"));
    selectRoom(w, "Lab");
    clickCell(w.GridTablo, 6, 4, true);
    // Both rows of the group and its placed enrolment; both columns show it.
    QCOMPARE(programRooms(), QStringList({"Zeynep|MATEMATİK|1.GRUP|Lab", "Zeynep|FİZİK|1.GRUP|B204",
                                          "Ali|TÜRKÇE|1.GRUP|<null>", "Zeynep|MATEMATİK|1.GRUP|Lab"}));
    QCOMPARE(enrolmentRooms().first(), QStringLiteral("1|Lab"));
    QCOMPARE(w.GridTablo->rowTexts(7), QStringList({"5", "Zeynep", "Lab", "B204", "Lab"}));
    QCOMPARE(w.GridTablo->cellBackColor(6, 2), kYesil);
    // Taking it off in one column takes it off both.
    clickCell(w.GridTablo, 7, 2, true);
    QCOMPARE(countRows("program", R"("derslik" = 'Lab')"), 0);
    QCOMPARE(w.GridTablo->rowTexts(7), QStringList({"5", "Zeynep", "", "B204", ""}));
}

void TestRoomAssignment::doubleClicksThatDoNothing_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::newRow("day head") << 0 << 2;
    QTest::newRow("block head") << 1 << 3;
    QTest::newRow("number") << 6 << 0;
    QTest::newRow("empty lesson cell") << 4 << 2;
    QTest::newRow("room cell of an empty slot") << 5 << 3;
}

void TestRoomAssignment::doubleClicksThatDoNothing() {
    QFETCH(int, row);
    QFETCH(int, col);
    smallSchool();
    ExpectDialogs dialogs;
    Frm5DerslikAtama w;
    QVERIFY(w.open());
    const QStringList program = programRooms();
    const QStringList enrolments = enrolmentRooms();
    const QStringList shown = gridRows(w.GridTablo);
    clickCell(w.GridTablo, row, col, true);
    QCOMPARE(programRooms(), program);
    QCOMPARE(enrolmentRooms(), enrolments);
    QCOMPARE(gridRows(w.GridTablo), shown);
}

void TestRoomAssignment::removeEveryRoom() {
    smallSchool();
    Baglanti().exec(QStringLiteral(R"(UPDATE "program" SET "derslik" = 'A101' WHERE "ögretmen" = 'Ali')"));
    Baglanti().exec(QStringLiteral(R"(UPDATE "ögrencidersleri" SET "derslik" = 'A101' WHERE "ögrno" = '4')"));
    // Groups not shown keep their rooms: a closed slot, a teacher with no offering.
    addCourseGroup(k9, "TÜRKÇE", "Ali", "2.GRUP", kS, k12, "Lab");
    addCourseGroup(k9, "BİYOLOJİ", "Deniz", "1.GRUP", kP, k12, "Lab");
    addEnrolment("6", k9, "BİYOLOJİ", "Deniz", "1.GRUP", "Lab");
    ExpectDialogs dialogs;
    Frm5DerslikAtama w;
    QVERIFY(w.open());
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    w.BtnDerslikSilTumu->click();
    QCOMPARE(dialogs.prompts().size(), 2);
    QCOMPARE(dialogs.prompts().first().text, kSilOnay);
    QCOMPARE(dialogs.prompts().first().title, QStringLiteral("SİLME ONAYI"));
    QCOMPARE(dialogs.prompts().first().icon, Dialogs::Question);
    QCOMPARE(dialogs.prompts().first().buttons, Dialogs::YesNo);
    QCOMPARE(dialogs.last().text, QStringLiteral("Derslikler silindi."));
    QCOMPARE(dialogs.last().title, QStringLiteral("BİLGİ"));
    QCOMPARE(dialogs.last().icon, Dialogs::Information);
    QCOMPARE(programRooms(), QStringList({"Zeynep|MATEMATİK|1.GRUP|", "Zeynep|FİZİK|1.GRUP|", "Ali|TÜRKÇE|1.GRUP|",
                                          "Ali|TÜRKÇE|2.GRUP|Lab", "Deniz|BİYOLOJİ|1.GRUP|Lab"}));
    QCOMPARE(enrolmentRooms(), QStringList({"1|", "2|<null>", "3|", "4|", "6|Lab"}));
    QCOMPARE(w.GridTablo->rowTexts(7), QStringList({"5", "Zeynep", "", ""}));
    QCOMPARE(w.GridTablo->cellBackColor(6, 3), QColor(Qt::white));
}

void TestRoomAssignment::removeEveryRoomDeclined() {
    smallSchool();
    ExpectDialogs dialogs;
    Frm5DerslikAtama w;
    QVERIFY(w.open());
    const QStringList program = programRooms();
    dialogs.press(Dialogs::No);
    w.BtnDerslikSilTumu->click();
    QCOMPARE(programRooms(), program);
    QCOMPARE(w.GridTablo->text(7, 3), QStringLiteral("B204"));
}

void TestRoomAssignment::removeEveryRoomOnAnEmptyGrid() {
    ExpectDialogs dialogs;
    Frm5DerslikAtama w;
    QVERIFY(w.open());
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    w.BtnDerslikSilTumu->click();
    QCOMPARE(dialogs.last().text, QStringLiteral("Derslikler silindi."));
}

void TestRoomAssignment::assignFailureRollsBack() {
    smallSchool();
    addSlot(kS, k12);
    addCourseGroup(k10, "FİZİK", "Zeynep", "2.GRUP", kS, k12);
    addEnrolment("5", k10, "FİZİK", "Zeynep", "2.GRUP");
    Baglanti().exec(QStringLiteral(R"(CREATE TRIGGER engel BEFORE UPDATE ON "ögrencidersleri"
                                      WHEN NEW."ögrno" = '5' BEGIN SELECT RAISE(ABORT, 'disk dolu'); END)"));
    ExpectDialogs dialogs;
    Frm5DerslikAtama w;
    QVERIFY(w.open());
    const QStringList program = programRooms();
    const QStringList enrolments = enrolmentRooms();
    const QStringList shown = gridRows(w.GridTablo);
    // The whole-teacher assignment fails on its last group: nothing of it stays, the grid included.
    selectRoom(w, "Lab");
    dialogs.press(Dialogs::Ok);
    clickCell(w.GridTablo, 6, 1, true);
    QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
    QCOMPARE(programRooms(), program);
    QCOMPARE(enrolmentRooms(), enrolments);
    QCOMPARE(gridRows(w.GridTablo), shown);
    QCOMPARE(w.GridTablo->cellBackColor(6, 2), QColor(Qt::white));
    // A single one too.
    dialogs.press(Dialogs::Ok);
    clickCell(w.GridTablo, 6, 4, true);
    QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
    QCOMPARE(programRooms(), program);
    QCOMPARE(gridRows(w.GridTablo), shown);
}

void TestRoomAssignment::removeEveryRoomFailureRollsBack() {
    smallSchool();
    Baglanti().exec(QStringLiteral(R"(UPDATE "program" SET "derslik" = 'A101' WHERE "ögretmen" = 'Ali')"));
    Baglanti().exec(QStringLiteral(R"(CREATE TRIGGER engel BEFORE UPDATE ON "ögrencidersleri"
                                      WHEN NEW."ögrno" = '3' BEGIN SELECT RAISE(ABORT, 'disk dolu'); END)"));
    ExpectDialogs dialogs;
    Frm5DerslikAtama w;
    QVERIFY(w.open());
    const QStringList program = programRooms();
    const QStringList enrolments = enrolmentRooms();
    dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
    w.BtnDerslikSilTumu->click();
    QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
    QCOMPARE(programRooms(), program);
    QCOMPARE(enrolmentRooms(), enrolments);
    QCOMPARE(w.GridTablo->text(3, 2), QStringLiteral("A101"));
    // The same on one group's removal.
    dialogs.press(Dialogs::Ok);
    clickCell(w.GridTablo, 7, 3, true);
    QCOMPARE(dialogs.last().title, QStringLiteral("HATA UYARISI"));
    QCOMPARE(programRooms(), program);
    QCOMPARE(w.GridTablo->text(7, 3), QStringLiteral("B204"));
}

void TestRoomAssignment::insideTheMainWindowHidesTheHelpPane() {
    smallSchool();
    ExpectDialogs dialogs;
    AnaFrm::registerWindow(Frm5DerslikAtama::kMenuButton, [] { return new Frm5DerslikAtama; });
    AnaFrm main;
    main.resize(1400, 960);
    main.show();
    QVERIFY(main.picture1()->isVisible());
    main.BtnMenu_Click(Frm5DerslikAtama::kMenuButton);
    auto* w = qobject_cast<Frm5DerslikAtama*>(main.openWindow(Frm5DerslikAtama::kMenuButton));
    QVERIFY(w && w->subWindow());
    QCOMPARE(w->subWindow()->pos(), QPoint(0, 0));
    QVERIFY(!main.picture1()->isVisible());
    QCOMPARE(main.btnYardim()->caption1(), QStringLiteral("Göster"));
    // The grid reaches down and across the window.
    QVERIFY(w->GridTablo->geometry().bottom() < w->FrameXP1->height());
    QVERIFY(w->FrameXP1->geometry().right() < w->width());
    QVERIFY(w->GridTablo->width() > w->width() / 2);
    // A double-click as the user makes it.
    clickCell(w->GridTablo, 6, 2, true);
    QCOMPARE(programRooms().first(), QStringLiteral("Zeynep|MATEMATİK|1.GRUP|A101"));
    // Closing leaves the pane hidden; the toggle shows it again.
    w->closeWindow();
    flushDeletes();
    QVERIFY(!main.picture1()->isVisible());
    main.BtnYardim_Click();
    QVERIFY(main.picture1()->isVisible());
}

namespace {
// The cells below the heads whose text does not show whole, as the grid paints it: 3 pixels free at each
// side and 1 above and below, broken between words when the grid wraps, else only at its line breaks.
QStringList cutCells(const Grid& g) {
    QStringList cut;
    const QFontMetricsF fm(g.font());
    for (int r = 2; r < g.rows(); ++r)
        for (int c = 2; c < g.cols(); ++c) {
            QString text = g.text(r, c);
            if (text.isEmpty()) continue;
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            const double width = Text::twipsToPixels(g.colWidth(c)) - 6;
            int lines = 0;
            bool tooWide = false;
            for (const QString& paragraph : text.split(u'\n')) {
                if (!g.wordWrap()) {
                    ++lines;
                    tooWide = tooWide || fm.horizontalAdvance(paragraph) > width;
                    continue;
                }
                QTextLayout layout(paragraph, g.font());
                QTextOption option;
                option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
                layout.setTextOption(option);
                layout.beginLayout();
                for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                    line.setLineWidth(width);
                    ++lines;
                }
                layout.endLayout();
            }
            const double height = lines * fm.height() + (lines - 1) * std::max(0.0, fm.leading());
            if (tooWide || height > Text::twipsToPixels(g.rowHeight(r)) - 2)
                cut << QStringLiteral("%1,%2 %3").arg(r).arg(c).arg(text.replace(u'\n', u'/'));
        }
    return cut;
}

// The heads whose longest word is wider than the head as the grid paints it (its columns, merged, less 3
// pixels at each side, in the head's own size): such a word breaks inside.
QStringList brokenHeads(const Grid& g) {
    QStringList broken;
    for (int r = 0; r < 2; ++r)
        for (int c = 2; c < g.cols(); ++c) {
            const QRect merged = g.mergedRange(r, c);
            int width = 0;
            for (int k = merged.left(); k <= merged.right(); ++k) width += g.colWidth(k);
            QFont f = g.font();
            f.setBold(g.cellFontBold(r, c));
            if (g.cellFontSize(r, c) > 0) f.setPointSizeF(g.cellFontSize(r, c));
            for (const QString& word : g.text(r, c).split(u' ', Qt::SkipEmptyParts))
                if (QFontMetricsF(f).horizontalAdvance(word) > Text::twipsToPixels(width) - 6)
                    broken << QStringLiteral("%1,%2 %3").arg(r).arg(c).arg(g.text(r, c));
        }
    return broken;
}
}  // namespace

// The whole generated school, 30 open slots on a 1500-pixel main window: every course group's label and
// room shows whole in its narrow column, the rows as high as their texts need; a day's head spans its
// slots and holds its word ("PAZARTESİ" broke inside the word in one slot's width, even at 6 pt).
void TestRoomAssignment::labelsShowWholeAtThirtySlotsOnShownWindow() {
    fillSchool(Baglanti(), {.pupils = 600, .openSlots = 30}, 7);
    ExpectDialogs dialogs;
    AnaFrm::registerWindow(Frm5DerslikAtama::kMenuButton, [] { return new Frm5DerslikAtama; });
    AnaFrm main;
    main.resize(1500, 900);
    main.show();
    main.BtnMenu_Click(Frm5DerslikAtama::kMenuButton);
    auto* w = qobject_cast<Frm5DerslikAtama*>(main.openWindow(Frm5DerslikAtama::kMenuButton));
    QVERIFY(w);
    w->setSizeTwips(main.widthTwips() - 300, ChildWindow::standardHeightTwips());
    QTest::qWait(50);
    const Grid& g = *w->GridTablo;
    QCOMPARE(g.cols(), 32);
    keepScreenshot(&main, QStringLiteral("Frm5DerslikAtama-30-slots.png"));
    QCOMPARE(cutCells(g), QStringList());
    QCOMPARE(brokenHeads(g), QStringList());
    // Each day's head over its slots, in one piece; the blocks below keep a column each.
    QStringList days;
    for (int c = 2; c < g.cols(); c = g.mergedRange(0, c).right() + 1) {
        QVERIFY(g.mergedRange(0, c).width() > 1);
        days << g.text(0, c);
    }
    QCOMPARE(days.removeDuplicates(), 0);
    for (int c = 2; c < g.cols(); ++c) QCOMPARE(g.mergedRange(1, c).width(), 1);
}

void TestRoomAssignment::screenshot() {
    const QStringList days{kP, kS, QStringLiteral("ÇARŞAMBA")};
    const QStringList blocks{k12, k34, QStringLiteral("5-6. DERS")};
    for (const QString& d : days)
        for (const QString& b : blocks) addSlot(d, b);
    const QList<QPair<QString, QColor>> rooms{{"A101", kMavi},
                                              {"A102", kTuruncu},
                                              {"B204", kYesil},
                                              {"Fizik Lab.", rgb(230, 150, 210)},
                                              {"Kimya Lab.", rgb(200, 200, 110)},
                                              {"Çizim", rgb(140, 170, 245)}};
    for (const auto& [name, colour] : rooms) addRoom(name, renkOf(colour));
    const QStringList teachers{"Ayşe Kaya", "Mehmet Demir", "Zeynep Ak", "Ali Öztürk", "Elif Şahin"};
    const QStringList lessons{"MATEMATİK", "FİZİK", "KİMYA", "TÜRKÇE", "BİYOLOJİ"};
    for (int t = 0; t < teachers.size(); ++t) {
        addOffering(k9, lessons[t], teachers[t]);
        for (int g = 0; g < 4; ++g) {
            const int slot = (t * 2 + g * 2) % 9;
            const QVariant room = (t + g) % 3 == 0 ? QVariant() : QVariant(rooms[(t + g) % rooms.size()].first);
            addCourseGroup(k9, lessons[t], teachers[t], QStringLiteral("%1.GRUP").arg(g + 1), days[slot / 3],
                           blocks[slot % 3], room);
        }
    }
    addCourseGroup(k9, "KİMYA", "Zeynep Ak", "9.GRUP", kS, k34, "Eski Oda");  // a room no longer entered
    ExpectDialogs dialogs;
    AnaFrm::registerWindow(Frm5DerslikAtama::kMenuButton, [] { return new Frm5DerslikAtama; });
    AnaFrm main;
    main.resize(1500, 900);
    main.show();
    main.BtnMenu_Click(Frm5DerslikAtama::kMenuButton);
    auto* w = qobject_cast<Frm5DerslikAtama*>(main.openWindow(Frm5DerslikAtama::kMenuButton));
    QVERIFY(w);
    // The offscreen screen is smaller than the main window: size the window as on a large screen.
    w->setSizeTwips(main.widthTwips() - 300, ChildWindow::standardHeightTwips());
    QTest::qWait(50);
    keepScreenshot(&main, QStringLiteral("Frm5DerslikAtama.png"));
}

QTEST_MAIN(TestRoomAssignment)
#include "tst_roomassignment.moc"
