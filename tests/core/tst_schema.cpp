/*
 * Checks that preparing a store yields the program's tables and columns, whether the store starts
 * empty, partial or already complete. expectedSchema() is the reference list that the tests
 * compare with what the store reports through Baglanti(). Every test constructs its own TempStore
 * first, since the Baglanti() calls that follow work on that store. The tests cover column order,
 * types and collation, repeated preparation, letter case, emptying a table, Turkish text matching,
 * and when the schema step needs the write lock.
 */
#include <QTest>

#include "TestSupport.h"
#include "Veritabani.h"

// The tables and columns the program's store must have, in creation order.
static const QList<QPair<QString, QStringList>>& expectedSchema() {
    // The lambda runs once, on the first call; later calls return a reference to the same static
    // list, so callers may hold references into it.
    static const QList<QPair<QString, QStringList>> schema = [] {
        // Four leading columns, gün1 to gün31 and Toplam make 36 columns, in exactly this order
        // because the tests compare whole lists.
        QStringList devamTakip{"sıra", "ögretmen", "yıl", "ay"};
        for (int i = 1; i <= 31; ++i) devamTakip << QStringLiteral("gün%1").arg(i);
        devamTakip << "Toplam";
        return QList<QPair<QString, QStringList>>{
            {"açıklama", {"sıra", "açıklama"}},
            {"derslik", {"sıra", "derslik", "renk"}},
            {"DevamTakip", devamTakip},
            {"Kurum",
             {"sıra", "okuladı", "ögretimyılı", "dönem", "müdüradı", "düzenleyenadı", "düzenleyenünvan", "Kurumilçe",
              "KurumKodu", "MaaşKatsayısı", "GündüzGösterge", "GeceGösterge", "Yönetici1", "Yönetici2", "Yönetici3",
              "Yönetici4", "kursbaşlamatarihi", "kursbitiştarihi", "kurshaftasayısı", "devamsızlıksınırı", "şubemüdürü",
              "ilçemüdürü"}},
            {"günsaat", {"sıra", "gün", "saat"}},
            {"zamançizelgesi", {"saat", "durum", "PAZARTESİ", "SALI", "ÇARŞAMBA", "PERŞEMBE", "CUMA", "CUMARTESİ", "PAZAR"}},
            {"ögrenciler", {"sıra", "ögrsınıf", "şube", "puan", "ögrno", "adsoyad", "okul", "ögrtlf", "velitlf"}},
            {"dersler", {"sıra", "drssınıf", "dersadı", "ögretmen", "grupsayısı", "drssaati", "blok"}},
            {"ögretmenler", {"sıra", "ögretmen", "görev", "branş", "durum", "görevyeri", "kursgörevyeri"}},
            {"program", {"sıra", "drssınıf", "dersadı", "ögretmen", "grup", "gün", "saat", "derslik"}},
            {"ögrencidersleri",
             {"sıra", "ögrsınıf", "şube", "ögrno", "adsoyad", "puan", "drssınıf", "dersadı", "ögretmen", "okul", "gün",
              "saat", "derslik", "grup"}},
            {"devamsızlık",
             {"sıra", "ögrsınıf", "şube", "ögrno", "adsoyad", "puan", "drssınıf", "dersadı", "grup", "ögretmen",
              "devamsızlıktarihi", "durum"}},
        };
    }();
    return schema;
}

class TestSchema : public QObject {
    Q_OBJECT
    QString schemaSql() {
        // Joins the stored CREATE statements in rowid order, so one string comparison shows an
        // added, changed or reordered schema entry, and counting a phrase in it covers all tables
        // at once.
        QStringList all;
        for (const Row& r : Baglanti().select(QStringLiteral("SELECT sql FROM sqlite_master ORDER BY rowid")))
            all << r[u"sql"];
        return all.join(u'\n');
    }

private slots:
    void emptyStoreGetsTheWholeSchema() {
        TempStore store;
        QStringList names;
        for (const auto& t : expectedSchema()) names << t.first;
        // List equality also checks the order, and fails on a table that is not in the expected
        // list.
        QCOMPARE(Baglanti().tableNames(), names);
        int columns = 0;
        for (const auto& t : expectedSchema()) {
            QCOMPARE(Baglanti().columns(t.first), t.second);
            columns += int(t.second.size());
            for (const Row& c : Baglanti().select(QStringLiteral("PRAGMA table_info(%1)").arg(Store::quote(t.first))))
                QCOMPARE(c[u"type"], QStringLiteral("TEXT"));
        }
        // A fixed total guards the reference list itself: 2+3+36+22+3+9+9+7+7+8+14+12 = 132.
        // Adding a column means changing this number and the collation count below.
        QCOMPARE(columns, 132);
        QCOMPARE(schemaSql().count(QStringLiteral("COLLATE NOCASE")), 132);
        // A second run adds nothing.
        const QString before = schemaSql();
        // Constructing the TempStore already prepared the schema, as the checks above show, so
        // this call is the repeat.
        TablolariHazirla();
        QCOMPARE(schemaSql(), before);
    }

    void missingColumnsAreAddedAtTheEnd() {
        // With false the store starts without the program's tables; otherwise the CREATE
        // statements below would collide with them.
        TempStore store(false);
        Store& s = Baglanti();
        s.exec(QStringLiteral("CREATE TABLE \"dersler\" (\"sıra\" TEXT, \"dersadı\" TEXT, \"eski\" INTEGER)"));
        s.exec(QStringLiteral("INSERT INTO \"dersler\" VALUES ('1', 'Fizik', 42)"));
        // A column with other letter case stands for the schema's column: no second one is made.
        s.exec(QStringLiteral("CREATE TABLE \"ögretmenler\" (\"sıra\" TEXT, \"Ögretmen\" TEXT, \"GÖREV\" TEXT)"));
        TablolariHazirla();
        // The three existing columns keep their places, the unknown eski included, and the five
        // missing ones follow in schema order, making eight.
        QCOMPARE(s.columns(QStringLiteral("dersler")),
                 (QStringList{"sıra", "dersadı", "eski", "drssınıf", "ögretmen", "grupsayısı", "drssaati", "blok"}));
        const Row r = s.first(QStringLiteral("SELECT * FROM \"dersler\""));
        QCOMPARE(r[u"dersadı"], QStringLiteral("Fizik"));
        QCOMPARE(r[u"eski"], QStringLiteral("42"));
        // QString equality treats null and empty alike, so this holds for a NULL as well as for an
        // empty text.
        QCOMPARE(r[u"ögretmen"], QString());
        // SQLite folds only ASCII letters in names, so it would accept ögretmen beside Ögretmen.
        // The match has to be made with Unicode case rules before a column is added.
        QCOMPARE(s.columns(QStringLiteral("ögretmenler")),
                 (QStringList{"sıra", "Ögretmen", "GÖREV", "branş", "durum", "görevyeri", "kursgörevyeri"}));
    }

    void tableTests() {
        TempStore store;
        QVERIFY(TabloVarmi(QStringLiteral("Kurum")));
        // TabloVar holds the result of the latest TabloVarmi call, so each check of it must
        // directly follow its call.
        QVERIFY(TabloVar);
        QVERIFY(!TabloVarmi(QStringLiteral("kurum")));  // letter case counts
        QVERIFY(!TabloVar);
        QVERIFY_THROWS_EXCEPTION(StoreError, TabloSil(QStringLiteral("yok")));
        // A column the store refuses is skipped without a word.
        SutunEkle(Baglanti(), QStringLiteral("yok"), QStringLiteral("x"));
        // RENK and renk are the same name to SQLite, so the column is a duplicate and the table
        // keeps its three columns.
        SutunEkle(Baglanti(), QStringLiteral("derslik"), QStringLiteral("RENK"));
        QCOMPARE(Baglanti().columns(QStringLiteral("derslik")), (QStringList{"sıra", "derslik", "renk"}));
    }

    void emptyingATableRemakesItExactly() {
        TempStore store;
        // The extra column tells remaking from mere deletion: deleting the rows would leave fazla
        // in place.
        Baglanti().exec(QStringLiteral("ALTER TABLE \"günsaat\" ADD COLUMN \"fazla\" TEXT"));
        Baglanti().exec(QStringLiteral("INSERT INTO \"günsaat\" (\"gün\") VALUES ('SALI')"));
        emptyTable(QStringLiteral("günsaat"));
        QCOMPARE(Baglanti().columns(QStringLiteral("günsaat")), (QStringList{"sıra", "gün", "saat"}));
        QCOMPARE(Baglanti().text(QStringLiteral("SELECT count(*) FROM \"günsaat\"")), QStringLiteral("0"));
    }

    void turkishMatchingOnEveryTable() {
        TempStore store;
        for (const auto& t : expectedSchema()) {
            const QString table = Store::quote(t.first);
            // Index 1 is the second column, which every table in the list has; in most it is the
            // first one after sıra.
            const QString column = Store::quote(t.second[1]);
            Baglanti().exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (?), (?), (?)").arg(table, column),
                            {QStringLiteral("ışık"), QStringLiteral("istanbul"), QStringLiteral("isparta")});
            auto count = [&](const QString& v) {
                return Baglanti()
                    .text(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?").arg(table, column), {v})
                    .toInt();
            };
            QCOMPARE(count(QStringLiteral("IŞIK")), 1);
            QCOMPARE(count(QStringLiteral("İSTANBUL")), 1);
            QCOMPARE(count(QStringLiteral("ISPARTA")), 0);
        }
    }

    // Another copy of the program is in the middle of a write: the schema step asks for the write
    // lock only when it has something to change, so a copy whose store is complete starts meanwhile.
    void schemaStepLocksOnlyForAChange_data() {
        QTest::addColumn<QStringList>("change");  // statements run on a complete store
        QTest::addColumn<bool>("complete");
        QTest::newRow("complete") << QStringList() << true;
        QTest::newRow("a column missing") << QStringList{R"(ALTER TABLE "program" DROP COLUMN "derslik")"} << false;
        QTest::newRow("a table missing") << QStringList{R"(DROP TABLE "açıklama")"} << false;
        QTest::newRow("a column in other letter case")
            << QStringList{R"(ALTER TABLE "ögrenciler" RENAME COLUMN "ögrno" TO "ÖGRNO")"} << false;
        // Goes by way of ara because SQLite refuses a new table name that differs from the current
        // one only in ASCII letter case.
        QTest::newRow("a table in other letter case")
            << QStringList{R"(ALTER TABLE "dersler" RENAME TO "ara")", R"(ALTER TABLE "ara" RENAME TO "DERSLER")"}
            << false;
        // Which of the two holds the data is not the step's to guess: it leaves both, every time.
        QTest::newRow("a column in two other letter cases")
            << QStringList{R"(ALTER TABLE "ögrenciler" RENAME COLUMN "ögrno" TO "ÖGRNO")",
                           R"(ALTER TABLE "ögrenciler" ADD COLUMN "ögrNO" TEXT)"}
            << true;
    }
    void schemaStepLocksOnlyForAChange() {
        QFETCH(QStringList, change);
        QFETCH(bool, complete);
        TempStore store;
        for (const QString& sql : change) Baglanti().exec(sql);
        QCOMPARE(schemaIsComplete(Baglanti()), complete);
        {
            // Keeps the wait for the lock short, as the incomplete cases are expected to run into
            // it.
            const BusyTimeout shortWait(100);
            Store other;
            other.open(store.path());
            // Declared after other, so it is destroyed first, while its connection still exists.
            // Leaving the block ends the write, and the later prepareStoreSchema() call can get
            // the lock.
            Transaction writing(other);
            other.exec(QStringLiteral(R"(INSERT INTO "dersler" ("dersadı") VALUES ('Fizik'))"));
            if (complete) {
                // Must return normally despite the held lock; a StoreError escaping here would
                // fail the test.
                prepareStoreSchema();
            } else {
                try {
                    prepareStoreSchema();
                    QFAIL("the change needs the write lock the other copy holds");
                } catch (const StoreError& e) {
                    // The cause matters as well as the throw: another kind of store error would
                    // not show that the lock was what stopped the change.
                    QCOMPARE(e.cause(), AppError::Cause::Busy);
                }
            }
        }
        // With the lock gone the same call must complete the store, which also shows that the
        // refused attempt can simply be repeated.
        prepareStoreSchema();
        QVERIFY(schemaIsComplete(Baglanti()));
        // Letter case is ignored because the row with two other spellings keeps ÖGRNO and ögrNO,
        // and neither equals ögrno exactly.
        for (const auto& t : expectedSchema())
            for (const QString& column : t.second)
                QVERIFY2(Baglanti().columns(t.first).contains(column, Qt::CaseInsensitive), qPrintable(column));
    }
};

QTEST_GUILESS_MAIN(TestSchema)
#include "tst_schema.moc"
