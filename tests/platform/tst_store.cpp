#include <sqlite3.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "store/Store.h"

class TestStore : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }

    void makePeople(Store& s) {
        s.exec(QStringLiteral("CREATE TABLE \"kişi\" (\"ad\" TEXT COLLATE NOCASE, \"no\" TEXT COLLATE NOCASE)"));
    }

private slots:
    void turkishEquality_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("found");
        QTest::newRow("dotless i") << "ışık"
                                   << "IŞIK" << true;
        QTest::newRow("dotted i") << "istanbul"
                                  << "İSTANBUL" << true;
        QTest::newRow("i is not I") << "isparta"
                                    << "ISPARTA" << false;
        QTest::newRow("ı is not i") << "kılıç"
                                    << "kiliç" << false;
        QTest::newRow("other letters") << "öğrenci şube çay ü"
                                       << "ÖĞRENCİ ŞUBE ÇAY Ü" << true;
        QTest::newRow("blanks count") << "PAZARTESİ"
                                      << "PAZARTESİ " << false;
        QTest::newRow("different text") << "Fizik"
                                        << "Kimya" << false;
    }
    void turkishEquality() {
        QFETCH(QString, stored);
        QFETCH(QString, asked);
        QFETCH(bool, found);
        Store s;
        s.open(path(QStringLiteral("eq.db")));
        s.exec(QStringLiteral("DROP TABLE IF EXISTS \"kişi\""));
        makePeople(s);
        s.exec(QStringLiteral("INSERT INTO \"kişi\" VALUES (?, '1')"), {stored});
        QCOMPARE(s.exists(QStringLiteral("SELECT 1 FROM \"kişi\" WHERE \"ad\" = ?"), {asked}), found);
        QCOMPARE(s.exists(QStringLiteral("SELECT 1 FROM \"kişi\" WHERE \"ad\" IN (?)"), {asked}), found);
    }

    void turkishOrder() {
        Store s;
        s.open(path(QStringLiteral("order.db")));
        makePeople(s);
        const QStringList shuffled{"Ü", "d", "Ş", "İ", "ç", "O", "u", "s", "I", "Ö", "C", "ı"};
        for (const QString& v : shuffled) s.exec(QStringLiteral("INSERT INTO \"kişi\" (\"ad\") VALUES (?)"), {v});
        QStringList got;
        for (const Row& r : s.select(QStringLiteral("SELECT \"ad\" FROM \"kişi\" ORDER BY \"ad\", rowid")))
            got << r[u"ad"];
        // C < Ç < D, I (ı) < İ, O < Ö, S < Ş, U < Ü; case variants sit together in insertion order.
        QCOMPARE(got, (QStringList{"C", "ç", "d", "I", "ı", "İ", "O", "Ö", "s", "Ş", "u", "Ü"}));
    }

    void turkishLike_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("contains a number") << "%5%" << QStringList{"5", "15", "50"};
        QTest::newRow("case-blind, Turkish") << "%ışık%" << QStringList{"IŞIKLAR"};
        QTest::newRow("dotted İ") << "i%" << QStringList{"İnci"};
        QTest::newRow("one character") << "_5" << QStringList{"15"};
        QTest::newRow("exact") << "50" << QStringList{"50"};
    }
    void turkishLike() {
        QFETCH(QString, pattern);
        QFETCH(QStringList, found);
        Store s;
        s.open(path(QStringLiteral("like.db")));
        s.exec(QStringLiteral("DROP TABLE IF EXISTS \"kişi\""));
        makePeople(s);
        for (const char* v : {"5", "15", "50", "6", "IŞIKLAR", "İnci", "Irmak"})
            s.exec(QStringLiteral("INSERT INTO \"kişi\" (\"ad\") VALUES (?)"), {QString::fromUtf8(v)});
        QStringList got;
        for (const Row& r :
             s.select(QStringLiteral("SELECT \"ad\" FROM \"kişi\" WHERE \"ad\" LIKE ? ORDER BY rowid"), {pattern}))
            got << r[u"ad"];
        QCOMPARE(got, found);
    }

    void likeEscapeAndNull() {
        QVERIFY(Store::like(u"10!%", u"10%", u'!'));
        QVERIFY(!Store::like(u"10!%", u"100", u'!'));
        QVERIFY(Store::like(u"%", u""));
        QVERIFY(!Store::like(u"_", u""));
        Store s;
        s.open(path(QStringLiteral("likenull.db")));
        QCOMPARE(s.text(QStringLiteral("SELECT NULL LIKE 'a'")), QString());
    }

    void rowsByNameNullAsEmpty() {
        Store s;
        s.open(path(QStringLiteral("rows.db")));
        makePeople(s);
        s.exec(QStringLiteral("INSERT INTO \"kişi\" (\"ad\") VALUES (?)"), {QStringLiteral("Ali")});
        s.exec(QStringLiteral("INSERT INTO \"kişi\" (\"ad\", \"no\") VALUES (?, ?)"),
               {QStringLiteral("Veli"), QString()});
        const QList<Row> rows = s.select(QStringLiteral("SELECT * FROM \"kişi\" ORDER BY rowid"));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0][u"no"], QString());
        QVERIFY(rows[0].isNull(u"no"));
        QVERIFY(!rows[1].isNull(u"no"));                  // an empty text stays apart from NULL in the store
        QCOMPARE(rows[0][u"AD"], QStringLiteral("Ali"));  // column names match without regard to case
        QCOMPARE(rows[0][u"yok"], QString());
        QCOMPARE(s.text(QStringLiteral("SELECT count(*) FROM \"kişi\" WHERE \"no\" IS NULL")), QStringLiteral("1"));
        // A value with an apostrophe is only ever a value.
        s.exec(QStringLiteral("INSERT INTO \"kişi\" (\"ad\") VALUES (?)"),
               {QStringLiteral("O'Neil'); DROP TABLE x;--")});
        QCOMPARE(s.text(QStringLiteral("SELECT \"ad\" FROM \"kişi\" WHERE \"ad\" = ?"),
                        {QStringLiteral("o'neil'); drop table x;--")}),
                 QStringLiteral("O'Neil'); DROP TABLE x;--"));
    }

    void transactions() {
        Store s;
        s.open(path(QStringLiteral("tx.db")));
        makePeople(s);
        auto count = [&] { return s.text(QStringLiteral("SELECT count(*) FROM \"kişi\"")).toInt(); };
        {
            Transaction tx(s);
            s.exec(QStringLiteral("INSERT INTO \"kişi\" (\"ad\") VALUES ('a')"));
        }  // no commit: rolled back
        QCOMPARE(count(), 0);
        {
            Transaction tx(s);
            s.exec(QStringLiteral("INSERT INTO \"kişi\" (\"ad\") VALUES ('a')"));
            {
                Transaction inner(s);
                s.exec(QStringLiteral("INSERT INTO \"kişi\" (\"ad\") VALUES ('b')"));
            }  // the inner step alone is undone
            {
                Transaction inner(s);
                s.exec(QStringLiteral("INSERT INTO \"kişi\" (\"ad\") VALUES ('c')"));
                inner.commit();
            }
            tx.commit();
        }
        QCOMPARE(count(), 2);
        // A failure half-way leaves nothing of the action.
        try {
            Transaction tx(s);
            s.exec(QStringLiteral("INSERT INTO \"kişi\" (\"ad\") VALUES ('d')"));
            s.exec(QStringLiteral("INSERT INTO \"yok\" VALUES ('e')"));
            tx.commit();
            QFAIL("the insert into a missing table must fail");
        } catch (const StoreError&) {
        }
        QCOMPARE(count(), 2);
        // And the connection goes on working afterwards.
        Transaction tx(s);
        s.exec(QStringLiteral("INSERT INTO \"kişi\" (\"ad\") VALUES ('f')"));
        tx.commit();
        QCOMPARE(count(), 3);
    }

    void failuresCarryNumberAndText() {
        Store s;
        s.open(path(QStringLiteral("err.db")));
        try {
            s.exec(QStringLiteral("SELEC nonsense"));
            QFAIL("bad SQL must fail");
        } catch (const StoreError& e) {
            QCOMPARE(e.code(), SQLITE_ERROR);
            QVERIFY(!e.text().isEmpty());
        }
        try {
            s.dropTable(QStringLiteral("yok"));
            QFAIL("dropping a missing table must fail");
        } catch (const StoreError& e) {
            QVERIFY(e.text().contains(QStringLiteral("yok")));
        }
        Store closed;
        QVERIFY_THROWS_EXCEPTION(StoreError, closed.exec(QStringLiteral("SELECT 1")));
    }

    void openRefusesWhatIsNoStore() {
        const QString notDb = path(QStringLiteral("not.db"));
        QFile f(notDb);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("Standard Jet DB").repeated(100));
        f.close();
        Store s;
        try {
            s.open(notDb);
            QFAIL("a file that is no database must not open");
        } catch (const StoreError& e) {
            QCOMPARE(e.code(), SQLITE_NOTADB);
        }
        QVERIFY(!s.isOpen());

        QVERIFY_THROWS_EXCEPTION(StoreError, s.open(path(QStringLiteral("missing.db")), Store::Missing::Fail));
        QVERIFY(!QFile::exists(path(QStringLiteral("missing.db"))));
        QVERIFY_THROWS_EXCEPTION(StoreError, s.open(path(QStringLiteral("no/such/folder/x.db"))));

        const QString readOnly = path(QStringLiteral("ro.db"));
        {
            Store w;
            w.open(readOnly);
            w.exec(QStringLiteral("CREATE TABLE t (a TEXT)"));
        }
        QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadUser);
        if (QFileInfo(readOnly).isWritable()) QSKIP("running as a user that can write any file");
        QVERIFY_THROWS_EXCEPTION(StoreError, s.open(readOnly));
    }

    void schemaHelpers() {
        Store s;
        s.open(path(QStringLiteral("schema.db")));
        s.createTable(QStringLiteral("öğe"), QStringLiteral("sıra"));
        s.addColumn(QStringLiteral("öğe"), QStringLiteral("ad"));
        QVERIFY(s.tableExists(QStringLiteral("öğe")));
        QVERIFY(!s.tableExists(QStringLiteral("ÖĞE")));  // exact, letter case counting
        QCOMPARE(s.columns(QStringLiteral("öğe")), (QStringList{"sıra", "ad"}));
        // The store ignores case in names, the Turkish way: no second column or table of the same name.
        QVERIFY_THROWS_EXCEPTION(StoreError, s.addColumn(QStringLiteral("öğe"), QStringLiteral("AD")));
        QVERIFY_THROWS_EXCEPTION(StoreError, s.addColumn(QStringLiteral("öğe"), QStringLiteral("SIRA")));
        QVERIFY_THROWS_EXCEPTION(StoreError, s.createTable(QStringLiteral("ÖĞE"), QStringLiteral("x")));
        QVERIFY_THROWS_EXCEPTION(StoreError, s.addColumn(QStringLiteral("yok"), QStringLiteral("x")));
        QCOMPARE(s.columns(QStringLiteral("öğe")).size(), 2);
        s.dropTable(QStringLiteral("öğe"));
        QVERIFY(!s.tableExists(QStringLiteral("öğe")));
    }

    void backupIsAConsistentCopy() {
        Store s;
        s.open(path(QStringLiteral("live.db")));
        makePeople(s);
        Transaction tx(s);
        s.exec(QStringLiteral("INSERT INTO \"kişi\" VALUES ('Ayşe', '7')"));
        tx.commit();
        const QString copy = path(QStringLiteral("copy.ulv"));
        s.backupTo(copy);
        Store c;
        c.open(copy, Store::Missing::Fail);
        QCOMPARE(c.text(QStringLiteral("SELECT \"no\" FROM \"kişi\" WHERE \"ad\" = 'AYŞE'")), QStringLiteral("7"));
        QVERIFY_THROWS_EXCEPTION(StoreError, s.backupTo(path(QStringLiteral("no/such/dir/x.ulv"))));
    }

    void otherToolsStillReadTheFile() {
        const QString file = path(QStringLiteral("plain.db"));
        {
            Store s;
            s.open(file);
            makePeople(s);
            s.exec(QStringLiteral("INSERT INTO \"kişi\" VALUES ('b', '1'), ('A', '2')"));
        }
        // A plain SQLite connection, without our functions, reads and sorts with its own NOCASE.
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        QCOMPARE(sqlite3_prepare_v2(db, "SELECT \"ad\" FROM \"kişi\" ORDER BY \"ad\"", -1, &st, nullptr), SQLITE_OK);
        QStringList got;
        while (sqlite3_step(st) == SQLITE_ROW)
            got << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        sqlite3_close(db);
        QCOMPARE(got, (QStringList{"A", "b"}));
    }
};

QTEST_GUILESS_MAIN(TestStore)
#include "tst_store.moc"
