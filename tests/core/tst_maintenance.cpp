/*
 * Checks backup, restore and cleaning on real database files in temporary folders. A TempStore
 * provides the live store that Baglanti() reaches; a test fills it, calls backupStore,
 * restoreStore or cleanStore, and then looks at the rows, the settings in memory or the files left
 * in the folder. For calls that must fail, the checks ask that the live data is still there. Files
 * to restore from are mostly built with a second Store inside a block of its own, so that this
 * object is gone before restoreStore reads the file.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include "Kurum.h"
#include "StoreMaintenance.h"
#include "TestSupport.h"
#include "Veritabani.h"

namespace {
// QVERIFY returns from this helper only, so after a failed open the test is marked as failed but
// the caller runs on. The bytes are on disk when the helper returns, because QFile closes in its
// destructor.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

void fillEveryTable() {
    // Puts one row into each table of the schema by filling its second column, so each table needs
    // at least two. The cleaning test can then tell an emptied table (0 rows) from a kept one (1
    // row).
    for (const TableSchema& t : schemaTables())
        Baglanti().exec(QStringLiteral("INSERT INTO %1 (%2) VALUES ('x')").arg(Store::quote(t.name), Store::quote(t.columns[1])));
}
}  // namespace

class TestMaintenance : public QObject {
    Q_OBJECT
private slots:
    void backupToANewName() {
        TempStore store;
        Baglanti().exec(QStringLiteral("INSERT INTO \"ögrenciler\" (\"adsoyad\") VALUES ('Ayşe Işık')"));
        const QString target = QDir(store.dir()).filePath(QStringLiteral("yedek.ulv"));
        backupStore(target);
        QVERIFY(Baglanti().isOpen());
        // The two files are the live store and the backup. Hidden files are counted too, so a
        // temporary file with a leading dot would be noticed.
        QCOMPARE(QDir(store.dir()).entryList(QDir::Files | QDir::Hidden).size(), 2);  // no temporary file left
        // Files made by QTemporaryFile are readable by their owner alone; a finished backup must
        // be open to other users as well.
        QVERIFY(QFileInfo(target).permissions() & QFileDevice::ReadOther);
        Store copy;
        // With Missing::Fail a backup that was never written is an error here. The plain open used
        // for the hand-made files creates the file instead.
        copy.open(target, Store::Missing::Fail);
        QCOMPARE(copy.text(QStringLiteral("SELECT \"adsoyad\" FROM \"ögrenciler\"")), QStringLiteral("Ayşe Işık"));
    }

    void backupReplacesAnOlderFileOnlyWhenComplete() {
        TempStore store;
        QTemporaryDir other;
        const QString target = other.filePath(QStringLiteral("yedek.ulv"));
        writeFile(target, "older backup");
        backupStore(target);
        // The older content is 12 bytes long, so a size above 100 shows that it was replaced.
        QVERIFY(QFile(target).size() > 100);
        checkProgramDatabase(target);

        // When the copy cannot take the name, what stands there is left as it was, and no temporary file stays.
        const QString taken = other.filePath(QStringLiteral("klasor.ulv"));
        // A folder that is not empty cannot be replaced by a file, which makes the backup fail at
        // the name it was given.
        QVERIFY(QDir().mkpath(taken + QStringLiteral("/icerik")));
        QVERIFY_THROWS_EXCEPTION(StoreError, backupStore(taken));
        QVERIFY(QFileInfo(taken + QStringLiteral("/icerik")).isDir());
        // The listing takes files only, so the folder klasor.ulv does not appear and the backup
        // from the first half is the single entry.
        QCOMPARE(QDir(other.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("yedek.ulv")});
    }

    void backupOntoTheLiveFileIsRefused() {
        TempStore store;
        Baglanti().exec(QStringLiteral("INSERT INTO \"dersler\" (\"dersadı\") VALUES ('Fizik')"));
        QVERIFY(isLiveStorePath(store.path()));
        // The same file written with "./" in its path must be recognised too, so comparing the two
        // path texts as they stand is not enough.
        QVERIFY(isLiveStorePath(QDir(store.dir()).filePath(QStringLiteral("./datakurs.db"))));
        QVERIFY_THROWS_EXCEPTION(StoreError, backupStore(store.path()));
        QCOMPARE(countRows(QStringLiteral("dersler")), 1);
    }

    void restoreOfAnOlderCopyGetsTheNewColumns() {
        TempStore store;
        QTemporaryDir other;
        const QString old = other.filePath(QStringLiteral("eski.ulv"));
        {
            Store s;
            s.open(old);
            // The old copy has just the four tables a restore insists on, with fewer columns than
            // today. The pupils table starts with 3 columns and must have 9 afterwards, and the 4
            // tables must become 12.
            s.exec(QStringLiteral("CREATE TABLE \"ögrenciler\" (\"sıra\" TEXT, \"ögrsınıf\" TEXT, \"adsoyad\" TEXT)"));
            s.exec(QStringLiteral("INSERT INTO \"ögrenciler\" VALUES ('', '9. SINIF', 'Eski Öğrenci')"));
            s.exec(QStringLiteral("CREATE TABLE \"Kurum\" (\"sıra\" TEXT, \"okuladı\" TEXT)"));
            s.exec(QStringLiteral("INSERT INTO \"Kurum\" VALUES ('', 'Eski Okul')"));
            s.exec(QStringLiteral("CREATE TABLE \"dersler\" (\"sıra\" TEXT, \"dersadı\" TEXT)"));
            s.exec(QStringLiteral("CREATE TABLE \"ögrencidersleri\" (\"sıra\" TEXT, \"ögrno\" TEXT)"));
        }
        // This lesson exists only in the live store. Its absence after the restore shows that the
        // copy replaces the data and is not merged into it.
        Baglanti().exec(QStringLiteral("INSERT INTO \"dersler\" (\"dersadı\") VALUES ('Fizik')"));
        restoreStore(old);
        QCOMPARE(Baglanti().tableNames().size(), 12);
        QCOMPARE(Baglanti().columns(QStringLiteral("ögrenciler")).size(), 9);
        QCOMPARE(Baglanti().text(QStringLiteral("SELECT \"adsoyad\" FROM \"ögrenciler\"")), QStringLiteral("Eski Öğrenci"));
        QCOMPARE(countRows(QStringLiteral("dersler")), 0);
        QCOMPARE(KrmOkulAdi, QStringLiteral("Eski Okul"));
        QCOMPARE(Baglanti().path(), store.path());  // the program goes on with its own file
    }

    // A copy whose tables cannot be brought up to date (a table stored under a name that differs
    // only in letter case): the restore fails and the store, the settings and the next start-up
    // stay as they were.
    void restoreThatCannotBePreparedChangesNothing_data() {
        QTest::addColumn<QString>("clash");
        QTest::newRow("lessons in capitals") << "DERSLER";
        QTest::newRow("pupils in capitals") << "ÖGRENCİLER";
    }
    void restoreThatCannotBePreparedChangesNothing() {
        QFETCH(QString, clash);
        TempStore store;
        Baglanti().exec(QStringLiteral("INSERT INTO \"Kurum\" (\"okuladı\") VALUES ('Bizim Okul')"));
        Baglanti().exec(QStringLiteral("INSERT INTO \"dersler\" (\"dersadı\") VALUES ('Fizik')"));
        // Loads the school name into memory before the restore, so that the check on KrmOkulAdi at
        // the end has a value that could have been lost.
        KurumBilgiAl();
        QTemporaryDir other;
        const QString file = other.filePath(QStringLiteral("yabanci.ulv"));
        {
            Store s;
            s.open(file);
            s.exec(QStringLiteral("CREATE TABLE \"Kurum\" (\"sıra\" TEXT, \"okuladı\" TEXT)"));
            s.exec(QStringLiteral("INSERT INTO \"Kurum\" VALUES ('', 'Yabancı Okul')"));
            s.exec(QStringLiteral("CREATE TABLE %1 (\"sıra\" TEXT)").arg(Store::quote(clash)));
        }
        QVERIFY_THROWS_EXCEPTION(StoreError, restoreStore(file));
        QVERIFY(Baglanti().isOpen());
        QCOMPARE(Baglanti().tableNames().size(), 12);
        // contains() tells capitals from small letters here, so the store's own table does not
        // count as the clashing one.
        QVERIFY(!Baglanti().tableNames().contains(clash));
        QCOMPARE(Baglanti().text(QStringLiteral("SELECT \"okuladı\" FROM \"Kurum\"")), QStringLiteral("Bizim Okul"));
        QCOMPARE(Baglanti().text(QStringLiteral("SELECT \"dersadı\" FROM \"dersler\"")), QStringLiteral("Fizik"));
        QCOMPARE(KrmOkulAdi, QStringLiteral("Bizim Okul"));
        TablolariHazirla();  // the next start-up still finds its store
    }

    // A copy whose settings table is empty leaves the settings in memory as they were.
    void restoreOfACopyWithoutSettings() {
        TempStore store;
        Baglanti().exec(QStringLiteral("INSERT INTO \"Kurum\" (\"okuladı\") VALUES ('Bizim Okul')"));
        KurumBilgiAl();
        QTemporaryDir other;
        const QString file = other.filePath(QStringLiteral("bos.ulv"));
        {
            Store s;
            s.open(file);
            s.exec(QStringLiteral("CREATE TABLE \"Kurum\" (\"sıra\" TEXT, \"okuladı\" TEXT)"));
            // These three tables are there because a file without them would be refused before its
            // settings were looked at. Their single column is enough for that.
            for (const char* table : {"ögrenciler", "dersler", "ögrencidersleri"})
                s.exec(QStringLiteral("CREATE TABLE %1 (\"sıra\" TEXT)").arg(Store::quote(QString::fromUtf8(table))));
        }
        restoreStore(file);
        // The row of the live store is gone although its school name stays in memory, since
        // loading from a table without rows sets nothing.
        QCOMPARE(countRows(QStringLiteral("Kurum")), 0);
        QCOMPARE(KrmOkulAdi, QStringLiteral("Bizim Okul"));
    }

    void restoreRefusesWhatIsNotOurs_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("sqlite");
        QTest::newRow("empty file") << QByteArray() << false;
        // The length 19 is given because the bytes begin with a zero; without it QByteArray would
        // stop there and the content would be empty. Repeated 200 times it makes 3800 bytes.
        QTest::newRow("an old Access file") << QByteArray("\x00\x01\x00\x00Standard Jet DB", 19).repeated(200) << false;
        QTest::newRow("random bytes") << QByteArray(8192, '\x7f') << false;
        // The content is not used in this row; the flag makes the test build a real database with
        // one unrelated table, which opens well but must still be refused.
        QTest::newRow("another program's database") << QByteArray() << true;
    }
    void restoreRefusesWhatIsNotOurs() {
        QFETCH(QByteArray, content);
        QFETCH(bool, sqlite);
        TempStore store;
        Baglanti().exec(QStringLiteral("INSERT INTO \"Kurum\" (\"okuladı\") VALUES ('Bizim Okul')"));
        KurumBilgiAl();
        QTemporaryDir other;
        const QString file = other.filePath(QStringLiteral("x.ulv"));
        if (sqlite) {
            Store s;
            s.open(file);
            s.exec(QStringLiteral("CREATE TABLE muhasebe (tutar TEXT)"));
        } else {
            writeFile(file, content);
        }
        QVERIFY_THROWS_EXCEPTION(StoreError, restoreStore(file));
        QVERIFY(Baglanti().isOpen());
        QCOMPARE(Baglanti().text(QStringLiteral("SELECT \"okuladı\" FROM \"Kurum\"")), QStringLiteral("Bizim Okul"));
        QCOMPARE(KrmOkulAdi, QStringLiteral("Bizim Okul"));
        // A path without a file must fail as well and not be taken for a new, empty database.
        QVERIFY_THROWS_EXCEPTION(StoreError, restoreStore(other.filePath(QStringLiteral("yok.ulv"))));
    }

    // A file that lacks any table every store of the program has is refused with the reason, before
    // anything changes (a file holding only "program" used to empty the pupils).
    void restoreRefusesAFileWithoutAProgramTable_data() {
        QTest::addColumn<QStringList>("tables");
        QTest::addColumn<QString>("reason");
        // The reason names just the tables that are missing. The program table is present here but
        // does not make up for the missing pupils.
        QTest::newRow("no pupils") << QStringList{"dersler", "ögrencidersleri", "Kurum", "program"}
                                   << "Seçilen dosya bu programın veri tabanı değil: ögrenciler tablosu yok.";
        QTest::newRow("no lessons") << QStringList{"ögrenciler", "ögrencidersleri", "Kurum"}
                                    << "Seçilen dosya bu programın veri tabanı değil: dersler tablosu yok.";
        QTest::newRow("no enrolments") << QStringList{"ögrenciler", "dersler", "Kurum"}
                                       << "Seçilen dosya bu programın veri tabanı değil: ögrencidersleri tablosu yok.";
        QTest::newRow("no settings") << QStringList{"ögrenciler", "dersler", "ögrencidersleri"}
                                     << "Seçilen dosya bu programın veri tabanı değil: Kurum tablosu yok.";
        // Several missing tables are listed with commas in a fixed order, and the wording changes
        // from "tablosu" to "tabloları".
        QTest::newRow("only the timetable") << QStringList{"program"}
                                            << "Seçilen dosya bu programın veri tabanı değil: ögrenciler, dersler, "
                                               "ögrencidersleri, Kurum tabloları yok.";
    }
    void restoreRefusesAFileWithoutAProgramTable() {
        QFETCH(QStringList, tables);
        QFETCH(QString, reason);
        TempStore store;
        Baglanti().exec(QStringLiteral("INSERT INTO \"ögrenciler\" (\"adsoyad\") VALUES ('Kalan Öğrenci')"));
        QTemporaryDir other;
        const QString file = other.filePath(QStringLiteral("yabanci.ulv"));
        {
            Store s;
            s.open(file);
            for (const QString& t : tables)
                s.exec(QStringLiteral("CREATE TABLE %1 (\"sıra\" TEXT)").arg(Store::quote(t)));
        }
        try {
            restoreStore(file);
            // Reached only when restoreStore returns without an exception, which would mean that
            // the file was accepted.
            QFAIL("the file must be refused");
        } catch (const StoreError& e) {
            // Comparing the code as well as the text keeps another StoreError, such as one from
            // opening the file, from passing as this refusal.
            QCOMPARE(e.code(), int(StoreError::NotAProgramDatabase));
            QCOMPARE(e.text(), reason);
        }
        QCOMPARE(countRows(QStringLiteral("ögrenciler")), 1);
        // The refusal comes before the store is kept as a backup, so no second file may stand
        // beside it.
        QCOMPARE(QDir(store.dir()).entryList(QDir::Files), QStringList{QStringLiteral("datakurs.db")});
    }

    // Before the store is replaced it is kept as an ordinary backup beside it, named with the date and
    // time, so that a wrong choice can be undone by restoring that file.
    void restoreKeepsTheStoreAsABackupBesideIt() {
        TempStore store;
        Baglanti().exec(QStringLiteral("INSERT INTO \"ögrenciler\" (\"adsoyad\") VALUES ('Bu Yılın Öğrencisi')"));
        QTemporaryDir other;
        const QString copy = other.filePath(QStringLiteral("yedek.ulv"));
        backupStore(copy);
        // Changed after the backup, so that the copy and the live store differ: the copy holds "Bu
        // Yılın Öğrencisi", and the store kept by the restore must hold "Sonra Değişen".
        Baglanti().exec(QStringLiteral("UPDATE \"ögrenciler\" SET \"adsoyad\" = 'Sonra Değişen'"));
        // The name carries whole seconds, so its time can seem to lie before the start: begun at
        // 14:30:05.700, the stamp reads 14:30:05.000. Going back one second puts the lower bound
        // at 14:30:04.700.
        const QDateTime started = QDateTime::currentDateTime().addSecs(-1);
        const QString kept = restoreStore(copy);
        // The kept file belongs in the folder of the live store, not in that of the chosen copy.
        QCOMPARE(QFileInfo(kept).absolutePath(), QFileInfo(store.path()).absolutePath());
        // The pattern is anchored at both ends, so a numbered name such as one ending in _2 would
        // not match; the group captures the date and time for the check below.
        const QRegularExpression name(QStringLiteral("^datakurs_(\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d)\\.ulv$"));
        const QRegularExpressionMatch m = name.match(QFileInfo(kept).fileName());
        QVERIFY2(m.hasMatch(), qPrintable(kept));
        const QDateTime stamp = QDateTime::fromString(m.captured(1), QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
        QVERIFY(stamp >= started && stamp <= QDateTime::currentDateTime());
        QVERIFY(QFileInfo(kept).permissions() & QFileDevice::ReadOther);  // an ordinary file
        checkProgramDatabase(kept);
        QCOMPARE(Baglanti().text(QStringLiteral("SELECT \"adsoyad\" FROM \"ögrenciler\"")),
                 QStringLiteral("Bu Yılın Öğrencisi"));
        {
            Store before;
            before.open(kept, Store::Missing::Fail);
            QCOMPARE(before.text(QStringLiteral("SELECT \"adsoyad\" FROM \"ögrenciler\"")),
                     QStringLiteral("Sonra Değişen"));
        }
        // The kept file undoes the restore.
        restoreStore(kept);
        QCOMPARE(Baglanti().text(QStringLiteral("SELECT \"adsoyad\" FROM \"ögrenciler\"")),
                 QStringLiteral("Sonra Değişen"));
        // A name already taken in the same second gets a number.
        const QDateTime when(QDate(2024, 5, 1), QTime(14, 30, 5));
        const QString first = restoreBackupPath(when);
        QCOMPARE(QFileInfo(first).fileName(), QStringLiteral("datakurs_2024-05-01_14-30-05.ulv"));
        // Any file takes the name, whatever it contains; the next call for the same second must
        // then step aside to _2.
        writeFile(first, "x");
        QCOMPARE(QFileInfo(restoreBackupPath(when)).fileName(), QStringLiteral("datakurs_2024-05-01_14-30-05_2.ulv"));
    }

    // A copy that cannot be brought up to date (two tables that both stand for one of ours) is undone,
    // and the backup made for it goes again: the store is as it was.
    void aRestoreThatCannotBePreparedLeavesNoBackup() {
        TempStore store;
        Baglanti().exec(QStringLiteral("INSERT INTO \"dersler\" (\"dersadı\") VALUES ('Fizik')"));
        QTemporaryDir other;
        const QString file = other.filePath(QStringLiteral("iki.ulv"));
        {
            Store s;
            s.open(file);
            for (const char* t : {"ögrenciler", "dersler", "ögrencidersleri", "Kurum", "DEVAMSIZLIK", "Devamsızlık"})
                s.exec(QStringLiteral("CREATE TABLE %1 (\"sıra\" TEXT)").arg(Store::quote(QString::fromUtf8(t))));
        }
        QVERIFY_THROWS_EXCEPTION(StoreError, restoreStore(file));
        QCOMPARE(countRows(QStringLiteral("dersler")), 1);
        QCOMPARE(Baglanti().tableNames().size(), 12);
        // The live store must be alone in its folder again; a backup left from the failed restore
        // would be listed here.
        QCOMPARE(QDir(store.dir()).entryList(QDir::Files), QStringList{QStringLiteral("datakurs.db")});
    }

    void restoreOfTheLiveFileItselfIsRefused() {
        TempStore store;
        Baglanti().exec(QStringLiteral("INSERT INTO \"dersler\" (\"dersadı\") VALUES ('Fizik')"));
        // refused for what it is, not after waiting for a lock on itself
        try {
            restoreStore(store.path());
            QFAIL("restored");
        } catch (const StoreError& e) {
            QVERIFY2(e.text().contains(u"programın şu anda kullandığı veri tabanı dosyasıdır"_qs),
                     qPrintable(e.text()));
        }
        QCOMPARE(countRows(QStringLiteral("dersler")), 1);
    }

    void cleaningEmptiesTheTickedBoxesOnly() {
        TempStore store;
        fillEveryTable();
        // Box 2 covers three tables at once: the pupils, their lessons and their absences.
        // DevamTakip is not among them and keeps its row.
        cleanStore({2});
        for (const char* emptied : {"ögrenciler", "ögrencidersleri", "devamsızlık"})
            QCOMPARE(countRows(QString::fromUtf8(emptied)), 0);
        for (const char* kept : {"ögretmenler", "derslik", "DevamTakip", "açıklama", "Kurum", "dersler", "program",
                                    "günsaat", "zamançizelgesi"})
            QCOMPARE(countRows(QString::fromUtf8(kept)), 1);
        // Cleaning takes the rows, not the layout: the emptied table must still have its 14
        // columns.
        QCOMPARE(Baglanti().columns(QStringLiteral("ögrencidersleri")).size(), 14);

        // Continues from the state the first cleaning left. These four boxes empty five more
        // tables, and the last four tables keep their rows through both calls.
        cleanStore({0, 1, 3, 4});
        for (const char* emptied : {"Kurum", "dersler", "program", "günsaat", "zamançizelgesi"})
            QCOMPARE(countRows(QString::fromUtf8(emptied)), 0);
        for (const char* kept : {"ögretmenler", "derslik", "DevamTakip", "açıklama"})
            QCOMPARE(countRows(QString::fromUtf8(kept)), 1);
    }

    void aFailedCleaningChangesNothing() {
        TempStore store(false);
        // A lessons table stored by another version under other letter case: it is not found, and the
        // table of the right name cannot be made beside it.
        Baglanti().exec(QStringLiteral("CREATE TABLE \"DERSLER\" (\"sıra\" TEXT)"));
        Baglanti().exec(QStringLiteral("INSERT INTO \"DERSLER\" VALUES ('1')"));
        // The other tables are made by hand with their first column only, so that dersler is the
        // one name of the schema that is missing.
        for (const TableSchema& t : schemaTables())
            if (t.name != QStringLiteral("dersler")) Baglanti().createTable(t.name, t.columns.first());
        Baglanti().exec(QStringLiteral("INSERT INTO \"Kurum\" (\"sıra\") VALUES ('k')"));
        // Two boxes are ticked and one of them cannot be carried out. The rows of both tables must
        // survive, so a cleaning happens as a whole or not at all.
        QVERIFY_THROWS_EXCEPTION(StoreError, cleanStore({0, 1}));
        QCOMPARE(countRows(QStringLiteral("Kurum")), 1);
        QCOMPARE(countRows(QStringLiteral("DERSLER")), 1);
    }
};

QTEST_GUILESS_MAIN(TestMaintenance)
#include "tst_maintenance.moc"
