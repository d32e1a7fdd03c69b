/*
 * Runs the SQLite-backed Store against real files in one temporary directory and checks what
 * reaches the disk and what is refused. A typical test opens a file, builds a table, writes
 * through exec or a Transaction, then reads back through text, select or first. No two tests share
 * a file name, but the data rows of one test do, so those tests clear the file's content before
 * building it. Where another program matters, a raw sqlite3 connection to the same file plays it,
 * sometimes on its own thread that must be joined before the test may return. Failures are
 * expected as StoreError and judged by code, cause and wording.
 */
#include <sqlite3.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "store/Store.h"

// Qt Test calls the private slots that take no arguments, and runs a slot once for each row of the
// slot of the same name ending in _data. Helpers that take arguments can therefore stand among the
// slots without being run as tests.
class TestStore : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // The directory lives as long as the test object, so a name used again in a later data row
    // leads to the same file with its earlier content.
    QString path(const QString& name) const { return dir_.filePath(name); }

    // Both columns name NOCASE, so =, IN and ORDER BY on them go through whatever NOCASE means on
    // the connection, which the Turkish tests rely on. The statement has no IF NOT EXISTS: on a
    // file that already holds the table it fails, so tests with data rows drop it first.
    void makePeople(Store& s) {
        s.exec(QStringLiteral("CREATE TABLE \"kişi\" (\"ad\" TEXT COLLATE NOCASE, \"no\" TEXT COLLATE NOCASE)"));
    }

private slots:
    // The letter pairs are ı/I and i/İ. That is why "ışık" finds "IŞIK" while "isparta" does not
    // find "ISPARTA": the capital of its first letter would be İ.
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
        // The asked text has one trailing blank more than the stored one. A comparison that
        // trimmed blanks would call them equal.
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
        // All data rows open eq.db, so from the second row on the table is already there with the
        // previous row's text in it.
        s.exec(QStringLiteral("DROP TABLE IF EXISTS \"kişi\""));
        makePeople(s);
        s.exec(QStringLiteral("INSERT INTO \"kişi\" VALUES (?, '1')"), {stored});
        // A bound parameter has no collation of its own, so the column on the left decides how the
        // two texts compare. IN is asked separately because it must follow the same rule as =.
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
        // The underscore stands for exactly one character, so "15" fits and the bare "5" does not.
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
        // The results are read back by rowid, so the order of this list is also the order in which
        // the expected matches are given.
        for (const char* v : {"5", "15", "50", "6", "IŞIKLAR", "İnci", "Irmak"})
            s.exec(QStringLiteral("INSERT INTO \"kişi\" (\"ad\") VALUES (?)"), {QString::fromUtf8(v)});
        QStringList got;
        for (const Row& r :
             s.select(QStringLiteral("SELECT \"ad\" FROM \"kişi\" WHERE \"ad\" LIKE ? ORDER BY rowid"), {pattern}))
            got << r[u"ad"];
        QCOMPARE(got, found);
    }

    void likeEscapeAndNull() {
        // The escape character makes the % after it an ordinary character: "10!%" matches the text
        // "10%" alone. Were the % still a wildcard, "100" would match as well.
        QVERIFY(Store::like(u"10!%", u"10%", u'!'));
        QVERIFY(!Store::like(u"10!%", u"100", u'!'));
        // A % is content with no characters at all, while _ needs one, so the two differ on an
        // empty text.
        QVERIFY(Store::like(u"%", u""));
        QVERIFY(!Store::like(u"_", u""));
        Store s;
        s.open(path(QStringLiteral("likenull.db")));
        // LIKE with NULL on one side gives NULL, which text() hands back as an empty string. A
        // result of false would read "0" instead.
        QCOMPARE(s.text(QStringLiteral("SELECT NULL LIKE 'a'")), QString());
    }

    void rowsByNameNullAsEmpty() {
        Store s;
        s.open(path(QStringLiteral("rows.db")));
        makePeople(s);
        // This insert leaves "no" out, so the column is NULL. The next one binds a null QString,
        // which has to arrive as an empty text. The later count of NULL rows is therefore 1 and
        // not 2.
        s.exec(QStringLiteral("INSERT INTO \"kişi\" (\"ad\") VALUES (?)"), {QStringLiteral("Ali")});
        s.exec(QStringLiteral("INSERT INTO \"kişi\" (\"ad\", \"no\") VALUES (?, ?)"),
               {QStringLiteral("Veli"), QString()});
        const QList<Row> rows = s.select(QStringLiteral("SELECT * FROM \"kişi\" ORDER BY rowid"));
        QCOMPARE(rows.size(), 2);
        // A null QString equals an empty one, so this comparison cannot tell NULL from an empty
        // text. That is what the isNull checks below are for.
        QCOMPARE(rows[0][u"no"], QString());
        QVERIFY(rows[0].isNull(u"no"));
        QVERIFY(!rows[1].isNull(u"no"));                  // an empty text stays apart from NULL in the store
        QCOMPARE(rows[0][u"AD"], QStringLiteral("Ali"));  // column names match without regard to case
        QVERIFY_THROWS_EXCEPTION(StoreError, rows[0][u"yok"]);
        QCOMPARE(s.text(QStringLiteral("SELECT count(*) FROM \"kişi\" WHERE \"no\" IS NULL")), QStringLiteral("1"));
        // A value with an apostrophe is only ever a value.
        s.exec(QStringLiteral("INSERT INTO \"kişi\" (\"ad\") VALUES (?)"),
               {QStringLiteral("O'Neil'); DROP TABLE x;--")});
        // The search text differs from the stored one in letter case alone, so the row is found
        // through the column's collation and comes back in its stored spelling.
        QCOMPARE(s.text(QStringLiteral("SELECT \"ad\" FROM \"kişi\" WHERE \"ad\" = ?"),
                        {QStringLiteral("o'neil'); drop table x;--")}),
                 QStringLiteral("O'Neil'); DROP TABLE x;--"));
    }

    // A misspelled name is an error the day it is written, never an empty value.
    void misspelledColumnsThrow_data() {
        // SQLite can be built or set to read a double-quoted name that matches no column as a
        // string. "adi" = 'Ali' would then compare two texts and quietly find nothing, and the
        // index would be built on a constant. Each statement here must fail instead.
        QTest::addColumn<QString>("sql");
        QTest::newRow("in the condition") << R"(SELECT * FROM "kişi" WHERE "adi" = 'Ali')";
        QTest::newRow("in the list") << R"(SELECT "ad", "numara" FROM "kişi")";
        QTest::newRow("in an update") << R"(UPDATE "kişi" SET "no" = '1' WHERE "soyad" = 'x')";
        QTest::newRow("in an insert") << R"(INSERT INTO "kişi" ("ad", "yas") VALUES ('a', '1'))";
        QTest::newRow("in an order") << R"(SELECT "ad" FROM "kişi" ORDER BY "sıra")";
        QTest::newRow("in an index") << R"(CREATE INDEX "i" ON "kişi" ("adi"))";
    }
    void misspelledColumnsThrow() {
        QFETCH(QString, sql);
        Store s;
        s.open(path(QStringLiteral("strict.db")));
        s.exec(QStringLiteral("DROP TABLE IF EXISTS \"kişi\""));
        makePeople(s);
        s.exec(QStringLiteral("INSERT INTO \"kişi\" VALUES ('Ali', '1')"));
        try {
            s.exec(sql);
            // QFAIL leaves the slot at once, so the handler below sees nothing but errors thrown
            // by exec.
            QFAIL("a name that is no column must fail");
        } catch (const StoreError& e) {
            QCOMPARE(e.code(), SQLITE_ERROR);
        }
        // The row made above must still be the only one with '1'. Had the insert gone through, the
        // count would be 2.
        QCOMPARE(s.text(QStringLiteral("SELECT count(*) FROM \"kişi\" WHERE \"no\" = '1'")), QStringLiteral("1"));
    }

    void rowLookupsOfAMissingColumnThrow() {
        Store s;
        s.open(path(QStringLiteral("strictrow.db")));
        makePeople(s);
        s.exec(QStringLiteral("INSERT INTO \"kişi\" VALUES ('Ali', NULL)"));
        const Row row = s.first(QStringLiteral("SELECT \"ad\", \"no\" FROM \"kişi\""));
        QCOMPARE(row[u"AD"], QStringLiteral("Ali"));
        QVERIFY(row.isNull(u"no"));
        // Caught by hand because the content matters too: the code is the store's own
        // NoSuchColumn, not one of SQLite's, and the text must name the column that was asked for.
        try {
            row.text(u"numara");
            QFAIL("a column the row lacks must throw");
        } catch (const StoreError& e) {
            QCOMPARE(e.code(), int(StoreError::NoSuchColumn));
            QVERIFY(e.text().contains(QStringLiteral("numara")));
        }
        QVERIFY_THROWS_EXCEPTION(StoreError, row.isNull(u"numara"));
        QVERIFY_THROWS_EXCEPTION(StoreError, row.value(u"numara"));
        // Columns count from 0, so with two of them 2 is the first index out of range.
        QVERIFY_THROWS_EXCEPTION(StoreError, row.text(2));
        QCOMPARE(row.indexOf(u"numara"), -1);  // asking whether it is there is no error

        // The same strictness while stepping through a live result. The table does have a column
        // "no", but this SELECT does not fetch it, so for the result it is missing.
        Query q = s.query(QStringLiteral("SELECT \"ad\" FROM \"kişi\""));
        QVERIFY(q.next());
        QCOMPARE(q[u"ad"], QStringLiteral("Ali"));
        QVERIFY_THROWS_EXCEPTION(StoreError, q.text(u"no"));
        QVERIFY_THROWS_EXCEPTION(StoreError, q.isNull(u"no"));

        // Only the empty row of no result reads "" for any name.
        const Row none = s.first(QStringLiteral("SELECT \"ad\" FROM \"kişi\" WHERE \"ad\" = 'yok'"));
        QVERIFY(none.isEmpty());
        QCOMPARE(none[u"herhangi"], QString());
        QVERIFY(none.isNull(u"herhangi"));
        // A default-made Row behaves like the row of an empty result: there are no columns to
        // check a name against.
        QCOMPARE(Row()[u"ad"], QString());
    }

    void transactions() {
        Store s;
        s.open(path(QStringLiteral("tx.db")));
        makePeople(s);
        auto count = [&] { return s.text(QStringLiteral("SELECT count(*) FROM \"kişi\"")).toInt(); };
        {
            // The destructor undoes the work unless commit() was called before, so leaving the
            // block is itself the step under test.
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
        // 'a' came from the outer transaction and 'c' from the committed inner one; 'b' was
        // undone. That leaves two rows.
        QCOMPARE(count(), 2);
        // A failure half-way leaves nothing of the action.
        try {
            Transaction tx(s);
            s.exec(QStringLiteral("INSERT INTO \"kişi\" (\"ad\") VALUES ('d')"));
            // The exception leaves the block before commit(), so tx is destroyed on the way to the
            // handler and takes the 'd' row with it.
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

    // Another copy of the program writing: a write transaction waits for its lock at the start (up to
    // the busy timeout) instead of reading old data and failing half-way.
    void writeTransactionsWaitForAnotherWriter() {
        const QString file = path(QStringLiteral("lock.db"));
        Store s;
        s.open(file);
        makePeople(s);
        // Set once the other connection has its lock. Without this signal the store could start
        // first, find an empty table and never have to wait.
        std::atomic<bool> holding{false};
        std::thread other([&] {
            sqlite3* db = nullptr;
            sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
            sqlite3_busy_timeout(db, 5000);
            // BEGIN IMMEDIATE takes the write lock at once, and the inserted row stays invisible
            // to the store until the COMMIT 400 ms later.
            sqlite3_exec(db, "BEGIN IMMEDIATE; INSERT INTO \"kişi\" VALUES ('Öteki', '2')", nullptr, nullptr, nullptr);
            holding = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(db);
        });
        while (!holding) std::this_thread::yield();
        QElapsedTimer clock;
        clock.start();
        try {
            // The wait has to happen here, before the count is read. The count then includes the
            // other writer's row, so before is 1 and '2' is written. A count taken too early would
            // be 0 and lead to '1' or to a failed write.
            Transaction tx(s);
            const int before = s.text(QStringLiteral("SELECT count(*) FROM \"kişi\"")).toInt();
            s.exec(QStringLiteral("INSERT INTO \"kişi\" VALUES (?, ?)"),
                   {QStringLiteral("Bu"), QString::number(before + 1)});
            tx.commit();
        } catch (const StoreError& e) {
            // Destroying a thread that is still joinable ends the whole process, so it is joined
            // before QFAIL leaves the slot.
            other.join();
            QFAIL(qPrintable(e.text()));
        }
        other.join();
        // The clock starts a little after the lock was taken, so the bound lies below the full 400
        // ms.
        QVERIFY(clock.elapsed() >= 300);
        QCOMPARE(s.text(QStringLiteral("SELECT group_concat(\"no\") FROM \"kişi\" ORDER BY rowid")),
                 QStringLiteral("2,2"));
    }

    // A lock held longer than the busy timeout: the action fails at its start, before it wrote anything.
    void aLockHeldTooLongFailsAtTheStart() {
        const QString file = path(QStringLiteral("lock2.db"));
        Store s;
        s.open(file);
        makePeople(s);
        // The lock below is held by this same thread and is not released meanwhile, so the wait
        // can end in no other way than by running out.
        s.setBusyTimeout(200);
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        QElapsedTimer clock;
        clock.start();
        try {
            // The constructor itself throws. tx then never exists and its destructor does not run,
            // so the constructor has to leave the store ready for the next transaction.
            Transaction tx(s);
            QFAIL("the lock is held by the other connection");
        } catch (const StoreError& e) {
            // SQLite keeps the primary code in the low byte of an extended one.
            // SQLITE_BUSY_SNAPSHOT, for example, is 517 = 2 * 256 + 5, and the mask leaves 5,
            // SQLITE_BUSY.
            QCOMPARE(e.code() & 0xff, SQLITE_BUSY);
            QCOMPARE(e.cause(), AppError::Cause::Busy);
        }
        QVERIFY(clock.elapsed() >= 150);
        // The lock must be gone before the store writes again below, or that transaction would
        // time out as well.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        // The store goes on working, and its next transaction is an outermost one again.
        Transaction tx(s);
        s.exec(QStringLiteral("INSERT INTO \"kişi\" VALUES ('a', '1')"));
        tx.commit();
        // Autocommit is 1 only when no transaction is open. Had the store taken this one for an
        // inner step after the failed start, its commit would have left the outer one open and the
        // value at 0.
        QCOMPARE(sqlite3_get_autocommit(s.handle()), 1);
    }

    // A table of `rows` rows of about `bytes` bytes each, in one transaction.
    void makeWide(Store& s, int rows, int bytes) {
        Transaction tx(s);
        s.exec(QStringLiteral("CREATE TABLE \"geniş\" (\"a\" TEXT)"));
        // The recursive part counts i from 1 up to rows; because the first SELECT is
        // unconditional, there is at least one row. hex() writes two characters per byte, so 1000
        // wanted characters need a blob of 500. Its output holds digits and A to F, never an x, so
        // an x at the end later marks a changed row.
        s.exec(QStringLiteral(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)
                                 INSERT INTO "geniş" SELECT hex(randomblob(?)) FROM n)"),
               {rows, bytes / 2});
        tx.commit();
    }
    // An action of many statements that together change every row of the table.
    static void changeEveryRow(Store& s, int statements) {
        // Statement k takes the rows whose rowid leaves the remainder k, so the statements share
        // out the table without overlap and each row gets one x. With 8000 rows and 20 statements
        // that is 400 rows each.
        for (int k = 0; k < statements; ++k)
            s.exec(QStringLiteral(R"(UPDATE "geniş" SET "a" = "a" || 'x' WHERE rowid % ? = ?)"), {statements, k});
    }

    // An action on a whole school changes more than SQLite's default 2 MB page cache: its changes stay
    // in memory until the commit instead of being written into the file half-way (which syncs the
    // journal and waits for another program's readers at each statement).
    void largeActionsStayInMemoryUntilTheCommit() {
        Store s;
        s.open(path(QStringLiteral("large.db")));
        makeWide(s, 8000, 1000);  // 8 MB
        int spilled = 0, highest = 0;
        // The final 1 resets the counter, so pages spilled while the table was being filled do not
        // count.
        sqlite3_db_status(s.handle(), SQLITE_DBSTATUS_CACHE_SPILL, &spilled, &highest, 1);
        Transaction tx(s);
        changeEveryRow(s, 20);
        // Read while the transaction is still open, so the figure covers just the updates and not
        // the writing done by the commit.
        sqlite3_db_status(s.handle(), SQLITE_DBSTATUS_CACHE_SPILL, &spilled, &highest, 0);
        tx.commit();
        QCOMPARE(spilled, 0);
        QCOMPARE(s.text(QStringLiteral(R"(SELECT count(*) FROM "geniş" WHERE "a" LIKE '%x')")), QStringLiteral("8000"));
    }

    // Another program reads for a long time while an action's changes go beyond the page cache (made
    // small here to stand for a larger action). Every statement of the action meets the reader's lock;
    // the action still fails within the busy timeout in all, with the lock's cause, and leaves the
    // store as it was. Once the reader is gone, the same action goes through.
    void aReaderFailsALargeActionWithinTheTimeout() {
        const QString file = path(QStringLiteral("reader.db"));
        Store s;
        s.open(file);
        makeWide(s, 2000, 400);
        // These two settings undo the large cache for this connection: beyond 8 pages, changed
        // pages go into the file in the middle of the action. That write needs the lock which a
        // reader blocks; with everything in memory the action would meet the reader only at its
        // commit.
        s.exec(QStringLiteral("PRAGMA cache_size = 8"));
        s.exec(QStringLiteral("PRAGMA cache_spill = 8"));
        s.setBusyTimeout(100);
        constexpr int statements = 1000;  // waiting the timeout at each would take 100 s

        // Guards the two flags below. Each thread changes its flag under the mutex and then
        // notifies, so neither can miss the other's signal.
        std::mutex mutex;
        std::condition_variable changed;
        bool holding = false, actionDone = false;
        std::thread reader([&] {
            sqlite3* db = nullptr;
            sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
            // A plain BEGIN takes no lock yet; the SELECT takes the read lock and the open
            // transaction keeps it after the statement has ended. That is why holding is set only
            // after this call.
            sqlite3_exec(db, "BEGIN; SELECT count(*) FROM \"geniş\";", nullptr, nullptr, nullptr);
            std::unique_lock lock(mutex);
            holding = true;
            changed.notify_all();
            // Gives up long before an action waiting at every statement would end.
            changed.wait_for(lock, std::chrono::seconds(60), [&] { return actionDone; });
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(db);
        });
        {
            std::unique_lock lock(mutex);
            // The condition is checked before sleeping, so it does not matter if the reader has
            // already notified. Waiting also frees the mutex, which the reader needs to set the
            // flag.
            changed.wait(lock, [&] { return holding; });
        }
        // Stays -1 if the action goes through, so an action that did not fail is caught by the
        // comparison with Busy.
        int cause = -1;
        try {
            Transaction tx(s);
            changeEveryRow(s, statements);
            tx.commit();
        } catch (const StoreError& e) {
            cause = int(e.cause());
        }
        {
            // Set whether the action failed or not. Without it the join below would last until the
            // reader's own 60 seconds are over.
            std::lock_guard lock(mutex);
            actionDone = true;
        }
        changed.notify_all();
        reader.join();
        // The checks start only after the join, because a failed check leaves the slot, and the
        // thread must not be joinable then.
        QCOMPARE(cause, int(AppError::Cause::Busy));
        QCOMPARE(sqlite3_get_autocommit(s.handle()), 1);
        const QString changedRows = QStringLiteral(R"(SELECT count(*) FROM "geniş" WHERE "a" LIKE '%x')");
        QCOMPARE(s.text(changedRows), QStringLiteral("0"));

        // The cache is still tiny and the timeout still short, so it is the reader's absence alone
        // that lets the same 1000 statements through.
        Transaction tx(s);
        changeEveryRow(s, statements);
        tx.commit();
        QCOMPARE(s.text(changedRows), QStringLiteral("2000"));
    }

    // The common causes read as a Turkish sentence, with the original text kept after it.
    void commonCausesInTurkish_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("cause");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("not a database") << SQLITE_NOTADB << int(AppError::Cause::NotADatabase)
                                        << "Dosya bir veri tabanı dosyası değil ya da şifreli.";
        QTest::newRow("damaged") << SQLITE_CORRUPT << int(AppError::Cause::Damaged) << "Veri tabanı dosyası bozuk.";
        QTest::newRow("busy") << SQLITE_BUSY << int(AppError::Cause::Busy)
                              << "Veri tabanı başka bir program tarafından kullanılıyor (kilitli).";
        QTest::newRow("locked") << SQLITE_LOCKED << int(AppError::Cause::Busy) << "Veri tabanı başka bir program";
        // Extended codes must lead to the same cause as their primary code, here SQLITE_BUSY.
        QTest::newRow("busy, extended") << SQLITE_BUSY_SNAPSHOT << int(AppError::Cause::Busy) << "Veri tabanı başka";
        QTest::newRow("disk full") << SQLITE_FULL << int(AppError::Cause::DiskFull) << "Diskte yer kalmadı.";
        QTest::newRow("read-only") << SQLITE_READONLY << int(AppError::Cause::NoPermission)
                                   << "Dosyaya erişim izni yok ya da dosya salt okunur.";
        QTest::newRow("read-only, extended")
            << SQLITE_READONLY_DBMOVED << int(AppError::Cause::NoPermission) << "Dosyaya";
        QTest::newRow("no permission") << SQLITE_PERM << int(AppError::Cause::NoPermission) << "Dosyaya erişim";
        QTest::newRow("cannot open") << SQLITE_CANTOPEN << int(AppError::Cause::CannotOpen) << "Dosya açılamadı";
        QTest::newRow("disk failure") << SQLITE_IOERR_WRITE << int(AppError::Cause::InputOutput) << "Dosya okunurken";
        // A cause without a sentence of its own starts straight with the original text.
        QTest::newRow("other") << SQLITE_CONSTRAINT << int(AppError::Cause::Other) << "original";
        QTest::newRow("ours") << int(StoreError::NotAProgramDatabase) << int(AppError::Cause::Other) << "original";
    }
    void commonCausesInTurkish() {
        QFETCH(int, code);
        QFETCH(int, cause);
        QFETCH(QString, sentence);
        const StoreError e(code, QStringLiteral("original"));
        QCOMPARE(int(e.cause()), cause);
        QVERIFY2(e.describe().startsWith(sentence), qPrintable(e.describe()));
        // Both forms are allowed: the bare text where there is no sentence, and the text in
        // brackets after one, as in "Diskte yer kalmadı. (original)".
        QVERIFY(e.describe().endsWith(QStringLiteral("original")) ||
                e.describe().endsWith(QStringLiteral("(original)")));
        // The number is looked for only with positive codes, as SQLite's error codes are.
        if (code > 0) QVERIFY(e.describeWithCode().contains(QString::number(code)));
        QVERIFY(e.describeWithCode().contains(QStringLiteral("original")));
    }

    // SQLite's general error code carries texts a user can meet in a store another tool made or in an
    // action that went on after SQLite had ended its transaction: each reads as a Turkish sentence, with
    // SQLite's own text after it.
    void storeShapesInTurkish_data() {
        QTest::addColumn<QString>("made");     // how the store was made
        QTest::addColumn<QString>("failing");  // the statement that fails
        QTest::addColumn<int>("cause");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("a view named like the table")
            << "CREATE VIEW \"program\" AS SELECT 1 AS a"
            << "CREATE TABLE \"program\" (a TEXT)" << int(AppError::Cause::NameInUse)
            << "Veri tabanında programın bir tablosunun adını taşıyan";
        QTest::newRow("an index named like the table")
            << "CREATE TABLE t (a TEXT); CREATE INDEX \"program\" ON t (a)"
            << "CREATE TABLE \"program\" (a TEXT)" << int(AppError::Cause::NameInUse)
            << "Veri tabanında programın bir tablosunun adını taşıyan";
        QTest::newRow("a table without row ids")
            << "CREATE TABLE \"program\" (a TEXT PRIMARY KEY) WITHOUT ROWID"
            << "SELECT a FROM \"program\" ORDER BY rowid" << int(AppError::Cause::NoRowIds)
            << "Veri tabanındaki bir tablo satır numaraları olmadan (WITHOUT ROWID)";
        // With the table's name in front, SQLite's message names the column differently than for a
        // bare rowid, so recognising one form does not cover the other.
        QTest::newRow("a row id by its table's name") << "CREATE TABLE \"program\" (a TEXT PRIMARY KEY) WITHOUT ROWID"
                                                      << "UPDATE \"program\" SET a = 'x' WHERE \"program\".rowid = 1"
                                                      << int(AppError::Cause::NoRowIds) << "Veri tabanındaki bir tablo";
        // COMMIT with no transaction open gives the same error as a commit after SQLite has rolled
        // back by itself, so no real failure has to be staged.
        QTest::newRow("a commit after SQLite ended the transaction")
            << "CREATE TABLE t (a TEXT)"
            << "COMMIT" << int(AppError::Cause::WorkUndone)
            << "İşlem bir hata yüzünden yarıda kaldı; yaptığı değişikliklerin hiçbiri kaydedilmedi.";
        // This is worded like the message for a missing row id, but b is an ordinary column name
        // and must not be reported as NoRowIds.
        QTest::newRow("another text of the general code")
            << "CREATE TABLE t (a TEXT)"
            << "SELECT b FROM t" << int(AppError::Cause::Other) << "no such column: b";
    }
    void storeShapesInTurkish() {
        QFETCH(QString, made);
        QFETCH(QString, failing);
        QFETCH(int, cause);
        QFETCH(QString, sentence);
        // The rows leave tables, views and indexes of various kinds behind, so the whole file is
        // removed, and before the store opens it.
        QFile::remove(path(QStringLiteral("shape.db")));
        Store s;
        s.open(path(QStringLiteral("shape.db")));
        // Statements are parted by a semicolon and a blank and run one at a time, so a statement
        // in the data must not contain that pair itself.
        for (const QString& statement : made.split(QStringLiteral("; "))) s.exec(statement);
        try {
            s.exec(failing);
            QFAIL("the statement must fail");
        } catch (const StoreError& e) {
            QCOMPARE(int(e.cause()), cause);
            QVERIFY2(e.describe().startsWith(sentence), qPrintable(e.describe()));
            QVERIFY2(e.describe().contains(e.text()), qPrintable(e.describe()));
        }
    }

    void aFileThatIsNoDatabaseSaysSoInTurkish() {
        const QString notDb = path(QStringLiteral("junk.db"));
        QFile f(notDb);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // SQLite reads a file's header at the first real access and not when the connection is
        // made. For the refusal to come from open(), the store has to touch the content there.
        f.write(QByteArray(4096, 'x'));
        f.close();
        Store s;
        try {
            s.open(notDb);
            QFAIL("a file that is no database must not open");
        } catch (const AppError& e) {
            QCOMPARE(e.describe(),
                     QStringLiteral("Dosya bir veri tabanı dosyası değil ya da şifreli. (file is not a database)"));
        }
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
            // The error must name the table, so that a user can tell which one was missing.
            QVERIFY(e.text().contains(QStringLiteral("yok")));
        }
        Store closed;
        QVERIFY_THROWS_EXCEPTION(StoreError, closed.exec(QStringLiteral("SELECT 1")));
    }

    void openRefusesWhatIsNoStore() {
        const QString notDb = path(QStringLiteral("not.db"));
        QFile f(notDb);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file needs content: SQLite takes an empty file for a new, empty database and would
        // open it.
        f.write(QByteArray("Standard Jet DB").repeated(100));
        f.close();
        Store s;
        try {
            s.open(notDb);
            QFAIL("a file that is no database must not open");
        } catch (const StoreError& e) {
            QCOMPARE(e.code(), SQLITE_NOTADB);
        }
        // A refused open leaves the store closed, which lets the same object be used for the
        // attempts below.
        QVERIFY(!s.isOpen());

        // Without Missing::Fail an absent file is created, as other tests rely on. With it the
        // open fails, and it must not leave an empty file behind either.
        QVERIFY_THROWS_EXCEPTION(StoreError, s.open(path(QStringLiteral("missing.db")), Store::Missing::Fail));
        QVERIFY(!QFile::exists(path(QStringLiteral("missing.db"))));
        // Creating a missing file does not extend to creating the folders above it.
        QVERIFY_THROWS_EXCEPTION(StoreError, s.open(path(QStringLiteral("no/such/folder/x.db"))));

        const QString readOnly = path(QStringLiteral("ro.db"));
        {
            // The inner block closes this connection before the permissions are taken away.
            Store w;
            w.open(readOnly);
            w.exec(QStringLiteral("CREATE TABLE t (a TEXT)"));
        }
        QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadUser);
        // An administrator account can write in spite of the permission bits, and the refusal
        // could then not be provoked.
        if (QFileInfo(readOnly).isWritable()) QSKIP("running as a user that can write any file");
        // SQLite could open such a file for reading, but the store refuses it at open instead of
        // failing at the first write.
        QVERIFY_THROWS_EXCEPTION(StoreError, s.open(readOnly));
    }

    void schemaHelpers() {
        Store s;
        s.open(path(QStringLiteral("schema.db")));
        // The second argument names the table's first column, so a new table is never without one.
        s.createTable(QStringLiteral("öğe"), QStringLiteral("sıra"));
        s.addColumn(QStringLiteral("öğe"), QStringLiteral("ad"));
        QVERIFY(s.tableExists(QStringLiteral("öğe")));
        QVERIFY(!s.tableExists(QStringLiteral("ÖĞE")));  // exact, letter case counting
        QCOMPARE(s.columns(QStringLiteral("öğe")), (QStringList{"sıra", "ad"}));
        // The store ignores case in names, the Turkish way: no second column or table of the same name.
        QVERIFY_THROWS_EXCEPTION(StoreError, s.addColumn(QStringLiteral("öğe"), QStringLiteral("AD")));
        // SQLite folds only ASCII letters in names, so to it "SIRA" and "sıra" are two different
        // columns. The store has to catch this pair itself, and likewise "ÖĞE" against "öğe"
        // below.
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
        // With Missing::Fail a copy that was never written is an error here, not a freshly made
        // empty store.
        c.open(copy, Store::Missing::Fail);
        // ş and Ş match only under the Turkish rules, so the copy has to be usable with the same
        // comparison as the live file.
        QCOMPARE(c.text(QStringLiteral("SELECT \"no\" FROM \"kişi\" WHERE \"ad\" = 'AYŞE'")), QStringLiteral("7"));
        QVERIFY_THROWS_EXCEPTION(StoreError, s.backupTo(path(QStringLiteral("no/such/dir/x.ulv"))));
    }

    void otherToolsStillReadTheFile() {
        const QString file = path(QStringLiteral("plain.db"));
        {
            Store s;
            s.open(file);
            makePeople(s);
            // Inserted as b, A, so the expected A, b can only come from sorting.
            s.exec(QStringLiteral("INSERT INTO \"kişi\" VALUES ('b', '1'), ('A', '2')"));
        }
        // A plain SQLite connection, without our functions, reads and sorts with its own NOCASE.
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        // The table's definition names its collation, and a connection that does not know the name
        // cannot prepare this sort. NOCASE is built into SQLite; a name of our own would lock
        // other tools out.
        QCOMPARE(sqlite3_prepare_v2(db, "SELECT \"ad\" FROM \"kişi\" ORDER BY \"ad\"", -1, &st, nullptr), SQLITE_OK);
        QStringList got;
        while (sqlite3_step(st) == SQLITE_ROW)
            got << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        // A connection with an unfinished statement refuses to close, so the statement goes first.
        sqlite3_finalize(st);
        sqlite3_close(db);
        QCOMPARE(got, (QStringList{"A", "b"}));
    }
};

// Runs with a core application and needs no display. The moc file is included at the end because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestStore)
#include "tst_store.moc"
