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
        QCOMPARE(w.windowTitle(), QStringLiteral("KURS İŞLEMLERİ - "));
        Baglanti().exec(QStringLiteral("INSERT INTO \"Kurum\" (\"okuladı\") VALUES ('Işıklı Lisesi')"));
        VeritabaniKapat();

        AnaFrm again;
        QVERIFY(again.baslatVeyaBildir());
        QCOMPARE(again.windowTitle(), QStringLiteral("KURS İŞLEMLERİ - Işıklı Lisesi"));
        QCOMPARE(KrmOkulAdi, QStringLiteral("Işıklı Lisesi"));
        VeritabaniKapat();
    }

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
        QCOMPARE(f.size(), 4096);  // the file is left as it was
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
