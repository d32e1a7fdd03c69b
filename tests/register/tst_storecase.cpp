#include <QPushButton>
#include <QTest>

#include "AnaFrm.h"
#include "Frm2Ogrenciler.h"
#include "Genel.h"
#include "TestSupport.h"
#include "Veritabani.h"
#include "grid/Grid.h"

// A store written by another tool whose pupil table and number column differ from ours only in
// Turkish letter case ("ÖGRENCİLER", "ÖGRNO"). After the start, deleting one ticked pupil deletes
// that pupil only, not every pupil of the same name in the class.
class TestStoreCase : public QObject {
    Q_OBJECT
private slots:
    void deletingOneTickedPupilKeepsTheNamesakes() {
        QTemporaryDir dir;
        resetSharedValues();
        VeritabaniYolu = dir.filePath(QStringLiteral("datakurs.db"));
        {
            Store s;
            s.open(VeritabaniYolu);
            s.exec(QStringLiteral(R"(CREATE TABLE "ÖGRENCİLER" ("sıra" TEXT, "ögrsınıf" TEXT, "şube" TEXT,
                                     "ÖGRNO" TEXT, "adsoyad" TEXT))"));
            s.exec(QStringLiteral(R"(INSERT INTO "ÖGRENCİLER" VALUES ('', '9. SINIF', 'A', '12', 'Ali Işık'),
                                     ('', '9. SINIF', 'A', '13', 'Ali Işık'), ('', '9. SINIF', 'A', '14', 'Ali Işık'))"));
        }
        AnaFrm main;
        QVERIFY(main.baslatVeyaBildir());
        {
            Frm2Ogrenciler w;
            QVERIFY(w.open());
            QCOMPARE(w.GridOgrenci->rows(), 4);
            int row = -1;
            for (int r = 1; r < w.GridOgrenci->rows(); ++r)
                if (w.GridOgrenci->text(r, 4) == QStringLiteral("13")) row = r;
            QVERIFY(row > 0);
            w.GridOgrenci_Click(row, 0);  // a click on the row's tick box
            QVERIFY(w.BtnOgrSil->isEnabled());
            ExpectDialogs dialogs;
            dialogs.press(Dialogs::Yes).press(Dialogs::Ok);
            w.BtnOgrSil->click();
            QCOMPARE(dialogs.last().text, QStringLiteral("Seçili Öğrenciler Silindi."));
        }
        QCOMPARE(Baglanti().text(QStringLiteral(R"(SELECT group_concat("ögrno") FROM "ögrenciler" ORDER BY rowid)")),
                 QStringLiteral("12,14"));
        VeritabaniKapat();
        VeritabaniYolu.clear();
    }
};

QTEST_MAIN(TestStoreCase)
#include "tst_storecase.moc"
