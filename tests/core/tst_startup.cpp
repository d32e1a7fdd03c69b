/*
 * Checks the program's start against store files on disk. Each test puts a path in the shared
 * VeritabaniYolu, prepares or leaves out the file there, and calls baslatVeyaBildir on an AnaFrm;
 * the outcome is read from its return value, the window title, the shared connection Baglanti()
 * and the scripted dialogs. The path has to be set before the call, because the start opens or
 * creates the store there. Tests whose start succeeds end with VeritabaniKapat, so that the shared
 * connection does not outlive its temporary folder.
 */
#include <QApplication>
#include <QFile>
#include <QTest>

#include "AnaFrm.h"
#include "Genel.h"
#include "Kurum.h"
#include "TestSupport.h"
#include "Veritabani.h"

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void firstStartMakesTheStore() {
        QTemporaryDir dir;
        resetSharedValues();
        VeritabaniYolu = dir.filePath(QStringLiteral("datakurs.db"));
        AnaFrm w;
        QVERIFY(w.baslatVeyaBildir());
        QVERIFY(QFile::exists(VeritabaniYolu));
        QCOMPARE(Baglanti().tableNames().size(), 12);
        // Kurum has no row yet, so nothing follows the dash in the title.
        QCOMPARE(w.windowTitle(), QStringLiteral("KURS İŞLEMLERİ - "));
        // The name goes straight into the table behind the open window, so a second start, with a
        // new AnaFrm on the same file, is needed to show that it is read from the store.
        Baglanti().exec(QStringLiteral("INSERT INTO \"Kurum\" (\"okuladı\") VALUES ('Işıklı Lisesi')"));
        VeritabaniKapat();

        AnaFrm again;
        QVERIFY(again.baslatVeyaBildir());
        QCOMPARE(again.windowTitle(), QStringLiteral("KURS İŞLEMLERİ - Işıklı Lisesi"));
        QCOMPARE(KrmOkulAdi, QStringLiteral("Işıklı Lisesi"));
        VeritabaniKapat();
    }

    // A store written by another tool, with names that differ from ours only in letter case: the start
    // renames them to our spelling and keeps their data; it used to refuse the store ("tablosu zaten var").
    void namesInOtherLetterCaseAreRenamedAtStart() {
        QTemporaryDir dir;
        resetSharedValues();
        VeritabaniYolu = dir.filePath(QStringLiteral("datakurs.db"));
        {
            // The inner block ends this connection's life before the program opens the same file
            // through its own.
            Store s;
            s.open(VeritabaniYolu);
            // SQLite itself ignores letter case in names for ASCII letters only. KURUM and Kurum
            // are one table to it, but ÖGRENCİLER and ögrenciler are two, so without the rename
            // the start would find no pupils table under its own spelling.
            s.exec(QStringLiteral(R"(CREATE TABLE "ÖGRENCİLER" ("SIRA" TEXT, "ÖGRSINIF" TEXT, "ŞUBE" TEXT, "ÖGRNO" TEXT,
                                     "ADSOYAD" TEXT))"));
            s.exec(QStringLiteral(R"(INSERT INTO "ÖGRENCİLER" VALUES ('1', '9. SINIF', 'A', '12', 'Ali Işık'),
                                     ('2', '9. SINIF', 'A', '13', 'Ali Işık'))"));
            s.exec(QStringLiteral(R"(CREATE INDEX "ad" ON "ÖGRENCİLER" ("ADSOYAD"))"));
            s.exec(QStringLiteral(R"(CREATE TABLE "KURUM" ("SIRA" TEXT, "OKULADI" TEXT))"));
            s.exec(QStringLiteral(R"(INSERT INTO "KURUM" VALUES ('', 'Işıklı Lisesi'))"));
            // Both spellings side by side: which one holds the data is not ours to guess.
            s.exec(QStringLiteral(R"(CREATE TABLE "dersler" ("sıra" TEXT, "DERSADI" TEXT, "dersadı" TEXT))"));
        }
        AnaFrm w;
        QVERIFY(w.baslatVeyaBildir());
        Store& s = Baglanti();
        QVERIFY(s.tableExists(QStringLiteral("ögrenciler")));
        QVERIFY(s.tableExists(QStringLiteral("Kurum")));
        // The same 12 as after a first start: the three tables made by hand were taken over, not
        // doubled by new ones beside them.
        QCOMPARE(s.tableNames().size(), 12);
        // The five old columns come first in their old order under the new spelling, and the four
        // that the old table lacked follow: 5 + 4 = 9.
        QCOMPARE(s.columns(QStringLiteral("ögrenciler")),
                 (QStringList{"sıra", "ögrsınıf", "şube", "ögrno", "adsoyad", "puan", "okul", "ögrtlf", "velitlf"}));
        QCOMPARE(s.text(QStringLiteral(R"(SELECT group_concat("ögrno") FROM "ögrenciler" WHERE "adsoyad" = ?)"),
                        {QStringLiteral("Ali Işık")}),
                 QStringLiteral("12,13"));
        QCOMPARE(KrmOkulAdi, QStringLiteral("Işıklı Lisesi"));
        QCOMPARE(w.windowTitle(), QStringLiteral("KURS İŞLEMLERİ - Işıklı Lisesi"));
        QCOMPARE(s.columns(QStringLiteral("dersler")).mid(0, 3), (QStringList{"sıra", "DERSADI", "dersadı"}));
        // One pupil's row goes by its key, its namesake in the class stays.
        s.exec(QStringLiteral(R"(DELETE FROM "ögrenciler" WHERE "ögrsınıf" = ? AND "şube" = ? AND "ögrno" = ?
                                 AND "adsoyad" = ?)"),
               {QStringLiteral("9. SINIF"), QStringLiteral("A"), QStringLiteral("12"), QStringLiteral("Ali Işık")});
        QCOMPARE(s.text(QStringLiteral(R"(SELECT group_concat("ögrno") FROM "ögrenciler")")), QStringLiteral("13"));
        VeritabaniKapat();
    }

    // A second copy of the program starts while the first is in the middle of a long action.
    void aSecondCopyStartsWhileTheFirstWrites() {
        QTemporaryDir dir;
        resetSharedValues();
        VeritabaniYolu = dir.filePath(QStringLiteral("datakurs.db"));
        {
            // The first window creates the tables and then closes the shared connection, so the
            // second start below meets a complete store that needs nothing written.
            AnaFrm first;
            QVERIFY(first.baslatVeyaBildir());
            Baglanti().exec(QStringLiteral("INSERT INTO \"Kurum\" (\"okuladı\") VALUES ('Işıklı Lisesi')"));
            VeritabaniKapat();
        }
        Store firstCopy;
        firstCopy.open(VeritabaniYolu);
        // The open transaction holds SQLite's write lock, which lets other connections read but
        // not write. The second start can therefore succeed only if it gets by without writing.
        Transaction writing(firstCopy);
        firstCopy.exec(QStringLiteral(R"(INSERT INTO "dersler" ("dersadı") VALUES ('Fizik'))"));
        // Keeps any wait for the lock short, so a start that did try to write would give up soon
        // instead of holding up the test.
        const BusyTimeout shortWait(100);
        ExpectDialogs dialogs;
        AnaFrm second;
        QVERIFY(second.baslatVeyaBildir());
        QCOMPARE(second.windowTitle(), QStringLiteral("KURS İŞLEMLERİ - Işıklı Lisesi"));
        writing.commit();
        // Baglanti() is the second copy's connection, so finding Fizik there shows that it sees
        // what the other connection committed after the start.
        QCOMPARE(Baglanti().text(QStringLiteral(R"(SELECT "dersadı" FROM "dersler")")), QStringLiteral("Fizik"));
        VeritabaniKapat();
    }

    // The common cause reads as a Turkish sentence, with SQLite's own text kept after it for support.
    void theStartFailureSaysWhyInTurkish() {
        QTemporaryDir dir;
        resetSharedValues();
        VeritabaniYolu = dir.filePath(QStringLiteral("datakurs.db"));
        QFile f(VeritabaniYolu);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A SQLite file opens with a fixed text header. These bytes do not have it, so SQLite
        // answers with code 26, its "not a database" result.
        f.write(QByteArray(4096, '\x02'));
        f.close();
        ExpectDialogs dialogs;
        dialogs.press(Dialogs::Ok);
        AnaFrm w;
        QVERIFY(!w.baslatVeyaBildir());
        // Only the end of the message is compared here; its opening sentence is checked in the
        // next test.
        QVERIFY2(dialogs.last().text.endsWith(QStringLiteral("Hata kodu: 26\nHata Adı: Dosya bir veri tabanı dosyası "
                                                             "değil ya da şifreli. (file is not a database)")),
                 qPrintable(dialogs.last().text));
    }

    // A failed start has to do three things together: return false, leave no open connection
    // behind, and tell the user in a critical box which file was meant.
    void aFileThatIsNoStoreEndsTheProgram() {
        QTemporaryDir dir;
        resetSharedValues();
        VeritabaniYolu = dir.filePath(QStringLiteral("datakurs.db"));
        QFile f(VeritabaniYolu);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, '\x01'));
        f.close();
        ExpectDialogs dialogs;
        dialogs.press(Dialogs::Ok);
        AnaFrm w;
        QVERIFY(!w.baslatVeyaBildir());
        QVERIFY(!Baglanti().isOpen());
        QCOMPARE(dialogs.last().icon, Dialogs::Critical);
        QVERIFY(dialogs.last().text.startsWith(QStringLiteral("Veri tabanı açılamadı, program kapatılacak.")));
        QVERIFY(dialogs.last().text.contains(VeritabaniYolu));
        // f is closed by now, so QFile takes the size from the file system and not from its own
        // earlier writes.
        QCOMPARE(f.size(), 4096);  // the file is left as it was
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
