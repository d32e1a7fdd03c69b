/*
 * Checks that a key finds the same rows through SQL and in memory. A key such as PupilKey or
 * OfferingKey, given a choice of columns and a rule for NULL, yields a KeyMatch holding a
 * condition and its values; the store runs it as a WHERE clause, while KeyIndex reads a table once
 * and answers the same question from memory. The two agree only if storeFold treats letters as the
 * store's NOCASE comparison does, so that is tested by itself. Each test, and each data row, works
 * on a new temporary store reached through Baglanti().
 */
#include <QtTest>

#include "GroupKey.h"
#include "KeyIndex.h"
#include "OfferingKey.h"
#include "PupilKey.h"
#include "TestSupport.h"
#include "Veritabani.h"

// The key types: the condition they write, what the store finds by it, and the in-memory fold that
// must agree with the store.
class TestStoreKeys : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup around each data row, not just each test. storeFinds relies
    // on this: it inserts its five rows anew for each data row, and in a shared store the counts
    // would add up.
    void init() { store_ = std::make_unique<TempStore>(); }
    // Ends the old store before init makes the next. Without this, the assignment in init would
    // build the new store while the old one was still alive.
    void cleanup() { store_.reset(); }

    void whereText_data();
    void whereText();
    void storeFinds_data();
    void storeFinds();
    void foldAgreesWithTheStore_data();
    void foldAgreesWithTheStore();
    void indexFollowsTheNullRule();
    void indexKeptTrueByTheCaller();
    void joinedKeysAndRows();
    void keyMatchStatements();

private:
    std::unique_ptr<TempStore> store_;
};

void TestStoreKeys::whereText_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("expected");
    // One placeholder per column, in the fixed order class, lesson, teacher. The values are bound
    // by position, so this order must match that of the values.
    QTest::newRow("offering, whole") << OfferingKey::columns(OfferingKey::Whole, Nulls::NoMatch).where()
                                     << R"("drssınıf" = ? AND "dersadı" = ? AND "ögretmen" = ?)";
    QTest::newRow("pupil, number and name")
        << PupilKey::columns(PupilKey::No | PupilKey::Ad, Nulls::NoMatch).where() << R"("ögrno" = ? AND "adsoyad" = ?)";
    // IFNULL gives an expression, and in SQLite an expression does not inherit its column's
    // collation. COLLATE NOCASE is therefore written out here, while the plain form above can
    // leave it to the column.
    QTest::newRow("pupil, NULL as empty")
        << PupilKey::columns(PupilKey::Sinif | PupilKey::Ad, Nulls::AsEmpty).where()
        << R"(IFNULL("ögrsınıf", '') COLLATE NOCASE = ? AND IFNULL("adsoyad", '') COLLATE NOCASE = ?)";
    // The prefix is quoted and put before each column, for statements that join tables sharing
    // column names.
    QTest::newRow("group, qualified") << GroupKey::columns(GroupKey::Ders | GroupKey::Grup, Nulls::NoMatch).where("p")
                                      << R"("p"."dersadı" = ? AND "p"."grup" = ?)";
    QTest::newRow("select list")
        << OfferingKey::columns(OfferingKey::Sinif | OfferingKey::Ogretmen, Nulls::NoMatch).list()
        << R"("drssınıf", "ögretmen")";
}

void TestStoreKeys::whereText() {
    QFETCH(QString, where);
    QFETCH(QString, expected);
    QCOMPARE(where, expected);
}

void TestStoreKeys::storeFinds_data() {
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("nulls");
    QTest::addColumn<QStringList>("key");
    QTest::addColumn<int>("found");
    // Rows: "9. SINIF/A Şubesi/12/Ali Işık", "9. sınıf/a şubesi/12/ALİ IŞIK", "10. SINIF/B Şubesi/12/Ali Işık",
    // "9. SINIF/NULL/12/Ali Işık", "9. SINIF/''/12/Ali Işık".
    const int whole = PupilKey::Whole;
    const int noAd = PupilKey::No | PupilKey::Ad;
    const int no = int(Nulls::NoMatch), empty = int(Nulls::AsEmpty);
    // Finds the first two rows, which differ from the key and from each other in letter case only.
    QTest::newRow("whole key, letter case not counting")
        << whole << no << QStringList{"9. SINIF", "A ŞUBESİ", "12", "ali ışık"} << 2;
    // Class and branch are not among the chosen columns, so the empty texts in the key are not
    // compared, and all five rows share the number and the name.
    QTest::newRow("number and name: every class and branch")
        << noAd << no << QStringList{"", "", "12", "ALİ IŞIK"} << 5;
    // ALI has the dotless capital I, whose small form is ı, and ISIK has S where the stored name
    // has ş, so no row fits.
    QTest::newRow("dotless i is not i") << noAd << no << QStringList{"", "", "12", "ALI ISIK"} << 0;
    // Only the fifth row, with a real empty text, is found. In SQL a comparison with NULL is not
    // true, so the fourth row drops out.
    QTest::newRow("NULL matches no empty text") << whole << no << QStringList{"9. SINIF", "", "12", "Ali Işık"} << 1;
    // IFNULL turns the fourth row's NULL into empty text, so the fourth and fifth rows both match.
    QTest::newRow("NULL as empty text") << whole << empty << QStringList{"9. SINIF", "", "12", "Ali Işık"} << 2;
    QTest::newRow("as empty still ignores letter case")
        << whole << empty << QStringList{"9. sınıf", "A şubesi", "12", "ALİ IŞIK"} << 2;
}

// Runs one key through both ways of searching, the SQL condition and the in-memory index, and
// holds both to the same expected count.
void TestStoreKeys::storeFinds() {
    QFETCH(int, columns);
    QFETCH(int, nulls);
    QFETCH(QStringList, key);
    QFETCH(int, found);
    const auto add = [](const QVariant& sinif, const QVariant& sube) {
        insertRow(QStringLiteral("ögrenciler"), {{QStringLiteral("ögrsınıf"), sinif},
                                                 {QStringLiteral("şube"), sube},
                                                 {QStringLiteral("ögrno"), QStringLiteral("12")},
                                                 {QStringLiteral("adsoyad"), QStringLiteral("Ali Işık")}});
    };
    add(QStringLiteral("9. SINIF"), QStringLiteral("A Şubesi"));
    insertRow(QStringLiteral("ögrenciler"), {{QStringLiteral("ögrsınıf"), QStringLiteral("9. sınıf")},
                                             {QStringLiteral("şube"), QStringLiteral("a şubesi")},
                                             {QStringLiteral("ögrno"), QStringLiteral("12")},
                                             {QStringLiteral("adsoyad"), QStringLiteral("ALİ IŞIK")}});
    add(QStringLiteral("10. SINIF"), QStringLiteral("B Şubesi"));
    // This row and the next differ only in NULL against empty text, which is what separates the
    // two rules for NULL.
    add(QStringLiteral("9. SINIF"), QVariant());
    add(QStringLiteral("9. SINIF"), QStringLiteral(""));
    // The four texts go in the order class, branch, number, name, as in the data rows.
    const PupilKey p{key[0], key[1], key[2], key[3]};
    const KeyMatch m = p.match(PupilKey::Columns(columns), Nulls(nulls));
    QCOMPARE(countRows(QStringLiteral("ögrenciler"), m), found);
    // The index reads the table once and finds the same rows in memory.
    const KeyIndex index(Baglanti(), QStringLiteral("ögrenciler"), m.columns());
    QCOMPARE(index.rows(m).size(), found);
}

// The rows carry no expected result: the store's own answer is the yardstick, and the fold must
// give the same one, whether equal or not.
void TestStoreKeys::foldAgreesWithTheStore_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::newRow("i and İ") << "fizik"
                             << "FİZİK";
    QTest::newRow("ı and I") << "ışık"
                             << "IŞIK";
    QTest::newRow("i and I") << "fizik"
                             << "FIZIK";
    QTest::newRow("trailing blank") << "Fizik"
                                    << "Fizik ";
    QTest::newRow("ç ğ ö ş ü") << "çağöşü"
                               << "ÇAĞÖŞÜ";
    QTest::newRow("empty") << ""
                           << "";
}

void TestStoreKeys::foldAgreesWithTheStore() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    // COLLATE binds more tightly than the equals sign, so it belongs to the second value and
    // governs the whole comparison. Without it two bound texts would be compared byte by byte. The
    // answer comes back as the text 1 or 0.
    const bool storeEqual = Baglanti().text(QStringLiteral("SELECT ? = ? COLLATE NOCASE"), {a, b}) == u"1";
    QCOMPARE(storeFold({a}) == storeFold({b}), storeEqual);
    // Class and teacher differ in letter case only, so whether the two keys are the same rests on
    // a and b alone.
    const OfferingKey x{QStringLiteral("9. SINIF"), a, QStringLiteral("Ece")},
        y{QStringLiteral("9. sınıf"), b, QStringLiteral("ECE")};
    QCOMPARE(x.sameAs(y, OfferingKey::Whole), storeEqual);
    // Texts never run together: ("ab", "c") is not ("a", "bc").
    QVERIFY(storeFold({"ab", "c"}) != storeFold({"a", "bc"}));
}

void TestStoreKeys::indexFollowsTheNullRule() {
    // The teacher is left out, so that column is NULL in the row.
    insertRow(QStringLiteral("dersler"), {{QStringLiteral("drssınıf"), QStringLiteral("9. SINIF")},
                                          {QStringLiteral("dersadı"), QStringLiteral("Fizik")}});
    const OfferingKey noTeacher{QStringLiteral("9. SINIF"), QStringLiteral("FİZİK"), QString()};
    const KeyIndex strict(Baglanti(), QStringLiteral("dersler"),
                          OfferingKey::columns(OfferingKey::Whole, Nulls::NoMatch));
    // Under NoMatch a row with NULL in a key column cannot be found, not even by a key whose
    // teacher is empty.
    QVERIFY(!strict.contains(noTeacher.match(OfferingKey::Whole, Nulls::NoMatch)));
    const KeyIndex lists(Baglanti(), QStringLiteral("dersler"),
                         OfferingKey::columns(OfferingKey::Whole, Nulls::AsEmpty));
    // The same row and key now meet, since both teachers count as empty text; Fizik and FİZİK meet
    // through the letter fold.
    QCOMPARE(lists.rows(noTeacher.match(OfferingKey::Whole, Nulls::AsEmpty)).size(), 1);
    // A condition narrows what is read.
    const KeyIndex none(Baglanti(), QStringLiteral("dersler"), OfferingKey::columns(OfferingKey::Whole, Nulls::AsEmpty),
                        OfferingKey{QStringLiteral("10. SINIF"), {}, {}}.match(OfferingKey::Sinif, Nulls::NoMatch));
    // The same lookup succeeded in the index above. It fails here because the condition asks for
    // class 10 and the row is of class 9, so the row was not read into the index.
    QVERIFY(!none.contains(noTeacher.match(OfferingKey::Whole, Nulls::AsEmpty)));
}

// The index is a copy in memory that does not follow the table by itself. A caller who changes
// rows must take out the old entry and add the new one, as this test does without touching the
// table.
void TestStoreKeys::indexKeptTrueByTheCaller() {
    const qint64 a = insertRow(QStringLiteral("derslik"), {{QStringLiteral("derslik"), QStringLiteral("A1")}});
    const qint64 b = insertRow(QStringLiteral("derslik"), {{QStringLiteral("derslik"), QStringLiteral("a1")}});
    const KeyColumns rooms({QStringLiteral("derslik")}, Nulls::NoMatch);
    KeyIndex index(Baglanti(), QStringLiteral("derslik"), rooms);
    const KeyMatch a1(rooms, {QStringLiteral("A1")});
    // Rows with the same key are listed in the order they were inserted, which decides what
    // takeFirst hands out.
    QCOMPARE(index.rows(a1), (QList<qint64>{a, b}));
    QCOMPARE(index.takeFirst(a1), std::optional<qint64>(a));
    // Files row a under its new key, as after renaming room A1 to B2; the earlier takeFirst
    // already removed it from the old key.
    index.add(KeyMatch(rooms, {QStringLiteral("B2")}), a);
    QCOMPARE(index.rows(a1), QList<qint64>{b});
    QCOMPARE(index.rows(KeyMatch(rooms, {QStringLiteral("b2")})), QList<qint64>{a});
    QCOMPARE(index.takeFirst(a1), std::optional<qint64>(b));
    // Both rows are used up, so the result is an empty optional and not some row number.
    QVERIFY(!index.takeFirst(a1));
}

void TestStoreKeys::joinedKeysAndRows() {
    // A group key is an offering key, here the inner braces, plus the group's name.
    const GroupKey g{{QStringLiteral("9. SINIF"), QStringLiteral("Fizik"), QStringLiteral("Ece Kaya")},
                     QStringLiteral("1.GRUP")};
    const PupilKey p{QStringLiteral("9. SINIF"), QStringLiteral("A Şubesi"), QStringLiteral("12"),
                     QStringLiteral("Ali")};
    // An enrolment by its group and its pupil's number and name.
    const KeyMatch m = g.match(GroupKey::Whole, Nulls::NoMatch) + p.match(PupilKey::No | PupilKey::Ad, Nulls::NoMatch);
    // The sum puts the left side's columns first, then the right side's. The values below follow
    // the same order, 4 + 2 = 6 of each, because they are bound by position.
    QCOMPARE(m.columns().names(), (QStringList{"drssınıf", "dersadı", "ögretmen", "grup", "ögrno", "adsoyad"}));
    QCOMPARE(m.values(), (QVariantList{"9. SINIF", "Fizik", "Ece Kaya", "1.GRUP", "12", "Ali"}));
    // Name, lesson and group are written in another letter case than in the keys, so finding the
    // row also shows that the joined condition ignores case.
    insertRow(QStringLiteral("ögrencidersleri"), {{"ögrsınıf", "9. SINIF"},
                                                  {"şube", "A Şubesi"},
                                                  {"ögrno", "12"},
                                                  {"adsoyad", "ALİ"},
                                                  {"drssınıf", "9. SINIF"},
                                                  {"dersadı", "fizik"},
                                                  {"ögretmen", "Ece Kaya"},
                                                  {"grup", "1.grup"}});
    QCOMPARE(countRows(QStringLiteral("ögrencidersleri"), m), 1);
    // The keys read back from a row, NULL as "".
    const Row r = Baglanti().first(QStringLiteral(R"(SELECT * FROM "ögrencidersleri")"));
    // This comparison is exact: the key holds ALİ as the row has it, not folded. Ignoring letter
    // case is left to sameAs, used below.
    QCOMPARE(PupilKey::from(r), (PupilKey{"9. SINIF", "A Şubesi", "12", "ALİ"}));
    QCOMPARE(GroupKey::from(r).grup, QStringLiteral("1.grup"));
    QVERIFY(GroupKey::from(r).sameAs(g, GroupKey::Whole));
    // A row without columns gives an empty key rather than an error.
    QCOMPARE(OfferingKey::from(Row()), OfferingKey());
    QCOMPARE(g.offering.caption(), QStringLiteral("9. SINIF - Fizik (Ece Kaya)"));
}

void TestStoreKeys::keyMatchStatements() {
    const OfferingKey o{QStringLiteral("9. SINIF"), QStringLiteral("Fizik"), QStringLiteral("Ece")};
    // Ece and ECE are one teacher to the key, so the statements below should touch two rows; Can
    // is there to show that they leave other rows alone.
    for (const char* teacher : {"Ece", "ECE", "Can"})
        insertRow(QStringLiteral("program"), {{"drssınıf", "9. SINIF"}, {"dersadı", "Fizik"}, {"ögretmen", teacher}});
    const KeyMatch m = o.match(OfferingKey::Whole, Nulls::NoMatch);
    QVERIFY(m.existsIn(Baglanti(), QStringLiteral("program")));
    QCOMPARE(m.countIn(Baglanti(), QStringLiteral("program")), 2);
    // The list at the end holds the value for the placeholder in the SET text; those for the
    // condition come from m. The number of changed rows is returned.
    QCOMPARE(m.update(Baglanti(), QStringLiteral("program"), QStringLiteral(R"("grup" = ?)"), {"2.GRUP"}), 2);
    QCOMPARE(countRows(QStringLiteral("program"), QStringLiteral(R"("grup" = '2.GRUP')")), 2);
    QCOMPARE(m.deleteFrom(Baglanti(), QStringLiteral("program")), 2);
    QCOMPARE(countRows(QStringLiteral("program")), 1);
}

QTEST_MAIN(TestStoreKeys)
#include "tst_storekeys.moc"
