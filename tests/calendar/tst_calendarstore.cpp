/*
 * Checks the database functions for open lesson slots, the time chart and the rooms, and the room
 * colours, with no window involved. A new TempStore is made before every test and dropped after
 * it, so no test relies on rows left by another. Most tests seed rows with plain SQL or direct
 * inserts, call the function under test, then compare the raw table in rowid order as well as what
 * the reader function returns. The two replace functions run inside a Transaction that the caller
 * opens and commits.
 */
#include <QtTest>

#include "CalendarNames.h"
#include "CalendarTestSupport.h"
#include "DerslikStore.h"
#include "GunSaatStore.h"
#include "RoomColourGenerator.h"
#include "TestSupport.h"
#include "Veritabani.h"
#include "ZamanCizelgesiStore.h"

// The store work of the course calendar, without its windows.
using namespace DerslikStore;
using namespace GunSaatStore;
using namespace ZamanCizelgesiStore;

namespace {

// Asks for the connection at each call instead of keeping a reference, since the store behind it
// is renewed between tests.
Store& db() {
    return Baglanti();
}

// Inserts directly, bypassing DerslikKaydet, so that a test can seed two rows of the same name.
void addRoom(const QString& name, const QString& renk) {
    insertRow("derslik", {{"derslik", name}, {"renk", renk}});
}

// Rowid order shows which of several equal rows was changed and that new ones come last.
QStringList rooms() {
    return tableRows(QStringLiteral(R"(SELECT "derslik", "renk" FROM "derslik" ORDER BY rowid)"));
}

}  // namespace

// Qt Test runs the private slots by name: init and cleanup surround every test and every data row,
// and a slot ending in _data feeds the slot of the same name without that ending.
class TestCalendarStore : public QObject {
    Q_OBJECT
private slots:
    void init() { store_ = std::make_unique<TempStore>(); }
    void cleanup() { store_.reset(); }

    void names() {
        QCOMPARE(gunAdlari(), QStringList({"PAZARTESİ", "SALI", "ÇARŞAMBA", "PERŞEMBE", "CUMA", "CUMARTESİ", "PAZAR"}));
        QCOMPARE(dersSaatleri(),
                 QStringList({"1-2. DERS", "3-4. DERS", "5-6. DERS", "7-8. DERS", "9-10. DERS", "11-12. DERS"}));
    }

    // --- günsaat ---------------------------------------------------------------------------------

    void openSlotsReplacedInTheGivenOrder() {
        // This earlier row must be gone afterwards; without it, appending would pass as replacing.
        db().exec(QStringLiteral(R"(INSERT INTO "günsaat" ("sıra", "gün", "saat") VALUES ('1', 'CUMA', '1-2. DERS'))"));
        const QList<OpenSlot> openSlots{{"PAZARTESİ", "1-2. DERS"}, {"SALI", "3-4. DERS"}, {"PAZAR", "11-12. DERS"}};
        Transaction t(db());
        replaceOpenSlots(db(), openSlots);
        t.commit();
        // "sıra" is counted from 1 in list order, not taken from the weekday: PAZAR, third in the
        // list, gets 3.
        QCOMPARE(tableRows(QStringLiteral(R"(SELECT "sıra", "gün", "saat" FROM "günsaat" ORDER BY rowid)")),
                 QStringList({"1|PAZARTESİ|1-2. DERS", "2|SALI|3-4. DERS", "3|PAZAR|11-12. DERS"}));
        QCOMPARE(readOpenSlots(db()), openSlots);
        // The table is emptied, never dropped: its columns stay in their order.
        QCOMPARE(db().columns(QStringLiteral("günsaat")), QStringList({"sıra", "gün", "saat"}));
    }

    void openSlotsReadAsStoredWithNullAsEmpty() {
        db().exec(
            QStringLiteral(R"(INSERT INTO "günsaat" ("gün", "saat") VALUES ('salı', NULL), (NULL, '3-4. DERS'))"));
        QCOMPARE(readOpenSlots(db()), QList<OpenSlot>({{"salı", ""}, {"", "3-4. DERS"}}));
    }

    void openSlotsFailureInsideTheActionLeavesTheOldRows() {
        db().exec(QStringLiteral(R"(INSERT INTO "günsaat" ("sıra", "gün", "saat") VALUES ('1', 'CUMA', '1-2. DERS'))"));
        // Comes after the seed row, which the trigger would otherwise reject too.
        failInserts(QStringLiteral("günsaat"));
        {
            // The block ends the Transaction without a commit, so the query below sees the table
            // after the rollback.
            Transaction t(db());
            QVERIFY_THROWS_EXCEPTION(StoreError, replaceOpenSlots(db(), {{"SALI", "1-2. DERS"}}));
        }
        QCOMPARE(tableRows(QStringLiteral(R"(SELECT "sıra", "gün", "saat" FROM "günsaat")")),
                 QStringList({"1|CUMA|1-2. DERS"}));
    }

    // --- zamançizelgesi --------------------------------------------------------------------------

    void timeChartWritesEmptyCellsAsEmptyText() {
        // The second row gives only one of its seven day cells, to show that short lists are
        // filled up.
        QList<TimeChartRow> rows{{"1-2. DERS", "Giriş", {"08:30", "", "", "", "", "", ""}},
                                 {"1-2. DERS", "Çıkış", {"10:00"}}};
        Transaction t(db());
        replaceTimeChart(db(), rows);
        t.commit();
        QCOMPARE(tableRows(QStringLiteral(R"(SELECT * FROM "zamançizelgesi" ORDER BY rowid)")),
                 QStringList({"1-2. DERS|Giriş|08:30||||||", "1-2. DERS|Çıkış|10:00||||||"}));
        // Empty cells, also the ones not given, are stored as empty text, not as missing values.
        QCOMPARE(countRows("zamançizelgesi", R"("SALI" IS NULL OR "PAZAR" IS NULL)"), 0);
        // Reading back yields all seven cells, so the short row is widened before the comparison.
        rows[1].gunler = QStringList({"10:00", "", "", "", "", "", ""});
        QCOMPARE(readTimeChart(db()), rows);
        QCOMPARE(db().columns(QStringLiteral("zamançizelgesi")).size(), 9);
    }

    void timeChartFirstMatchingRowWins_data() {
        QTest::addColumn<QString>("saat");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("pazartesi");  // "<none>" when no row matches
        QTest::newRow("first of two") << "1-2. DERS"
                                      << "Giriş"
                                      << "08:30";
        QTest::newRow("exit") << "1-2. DERS"
                              << "Çıkış"
                              << "10:00";
        QTest::newRow("other case is no match") << "3-4. DERS"
                                                << "Giriş"
                                                << "<none>";
        QTest::newRow("trailing blank is no match") << "3-4. DERS"
                                                    << "Çıkış"
                                                    << "<none>";
    }
    void timeChartFirstMatchingRowWins() {
        QFETCH(QString, saat);
        QFETCH(QString, durum);
        QFETCH(QString, pazartesi);
        // The third row repeats the first key with 09:00, so a search that kept the last match
        // would fail. The last two rows differ from the searched keys only by case and by a
        // trailing blank.
        const QList<TimeChartRow> rows{{"1-2. DERS", "Giriş", {"08:30"}},
                                       {"1-2. DERS", "Çıkış", {"10:00"}},
                                       {"1-2. DERS", "Giriş", {"09:00"}},
                                       {"3-4. ders", "Giriş", {"10:10"}},
                                       {"3-4. DERS", "Çıkış ", {"11:40"}}};
        const TimeChartRow* row = findTimeChartRow(rows, saat, durum);
        QCOMPARE(row ? row->gunler.value(0) : QStringLiteral("<none>"), pazartesi);
    }

    // --- derslik ---------------------------------------------------------------------------------

    void roomColourText_data() {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("text");
        QTest::newRow("red in the low byte") << QColor(255, 0, 0) << "255";
        QTest::newRow("blue in the high byte") << QColor(0, 0, 255) << "16711680";
        // Red + green * 256 + blue * 65536: 100 + 38400 + 13107200 = 13145700.
        QTest::newRow("mixed") << QColor(100, 150, 200) << "13145700";
        QTest::newRow("black") << QColor(0, 0, 0) << "0";
    }
    void roomColourText() {
        QFETCH(QColor, colour);
        QFETCH(QString, text);
        // Needs the namespace, because this slot has the same name and would hide the function.
        QCOMPARE(DerslikStore::roomColourText(colour), text);
        // Black must come back as a colour too: "0" is a value, not a missing one.
        QCOMPARE(roomColour(text), std::optional<QColor>(colour));
    }

    void roomColourOfOtherTexts_data() {
        QTest::addColumn<QString>("renk");
        QTest::newRow("empty") << "";
        QTest::newRow("word") << "mavi";
        QTest::newRow("fraction") << "12.5";
        QTest::newRow("negative") << "-1";
        // One above 16777215, the largest value three bytes can hold.
        QTest::newRow("too large") << "16777216";
    }
    void roomColourOfOtherTexts() {
        QFETCH(QString, renk);
        QVERIFY(!roomColour(renk));
    }

    void storingANewRoomAddsARow() {
        addRoom("B12", "0");
        DerslikKaydet(db(), "A101", QColor(100, 150, 200));
        QCOMPARE(rooms(), QStringList({"B12|0", "A101|13145700"}));
        QCOMPARE(readRooms(db()), QList<Room>({{"B12", "0"}, {"A101", "13145700"}}));
    }

    // A stored room is matched the Turkish case-blind way; only its first row changes, to the name as given.
    void storingAKnownRoomChangesItsFirstRow_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("given");
        QTest::newRow("latin") << "A101"
                               << "a101";
        QTest::newRow("dotted i") << "İŞLİK"
                                  << "işlik";
        QTest::newRow("dotless i") << "KIRMIZI"
                                   << "kırmızı";
    }
    void storingAKnownRoomChangesItsFirstRow() {
        QFETCH(QString, stored);
        QFETCH(QString, given);
        addRoom(stored, "1");
        addRoom("B12", "2");
        addRoom(stored, "3");
        QVERIFY(roomExists(db(), given));
        DerslikKaydet(db(), given, QColor(1, 2, 3));
        // 1 + 2 * 256 + 3 * 65536 = 197121. The third row keeps its old spelling and colour.
        QCOMPARE(rooms(), QStringList({given + "|197121", "B12|2", stored + "|3"}));
        // Deleting takes every match, unlike storing: both the renamed first row and the untouched
        // third one go.
        QCOMPARE(DerslikSil(db(), given), 2);
        QCOMPARE(rooms(), QStringList({"B12|2"}));
    }

    void dottedAndDotlessIAreDifferentRooms() {
        // The Turkish lower case of DI is "dı", so "di" names another room and deletes nothing.
        addRoom("DI", "1");
        QVERIFY(roomExists(db(), "dı"));
        QVERIFY(!roomExists(db(), "di"));
        QCOMPARE(DerslikSil(db(), "di"), 0);
    }

    void colourGenerator() {
        RoomColourGenerator a, b;
        a.seed(7);
        b.seed(7);
        // Equal seeds must give equal sequences, with each channel from 100 to 249.
        for (int i = 0; i < 200; ++i) {
            const QColor c = a.next();
            QCOMPARE(b.next(), c);
            for (int channel : {c.red(), c.green(), c.blue()}) {
                QVERIFY(channel >= 100);
                QVERIFY(channel <= 249);
            }
        }
        a.script({QColor(1, 2, 3), QColor(4, 5, 6)});
        QCOMPARE(a.next(), QColor(1, 2, 3));
        QCOMPARE(a.next(), QColor(4, 5, 6));
        // Scripted colours use up no random draws: after them, a continues at its 201st draw,
        // level with b.
        QCOMPARE(a.next(), b.next());
    }

private:
    std::unique_ptr<TempStore> store_;
};

// The class is declared in a .cpp file, so its moc output has to be included here.
QTEST_MAIN(TestCalendarStore)
#include "tst_calendarstore.moc"
