#include "Frm4SaatlikDers.h"

#include <QComboBox>
#include <QHash>
#include <QCoreApplication>

#include "ChildWindow.h"
#include "Frm4DersOgretmenGirisi.h"
#include "Genel.h"
#include "OfferingPupils.h"
#include "PupilKeys.h"
#include "RegisterLayout.h"
#include "Veritabani.h"
#include "dialogs/Dialogs.h"
#include "text/Fonts.h"
#include "widgets/CaptionedFrame.h"

namespace {
constexpr int kWidth = 10470;
constexpr int kDesignHeight = 6075;

}  // namespace

Frm4SaatlikDers::Frm4SaatlikDers(Frm4DersOgretmenGirisi* opener) : HelperWindow(opener), frm_(opener) {
    setObjectName(QStringLiteral("Frm4SaatlikDers"));
    setWindowTitle(QStringLiteral("DERS SAATİNİ ARTTIRMA"));
    const QColor blue = Text::colorFromWindows(0xC00000);

    FrameXP2 = makeFrame(this, "FrameXP2", QStringLiteral("AÇIKLAMA"));
    Label1 = makeLabel(FrameXP2, "Label1",
                       QStringLiteral("Bu program her ders 2 saat olacak düşüncesiyle hazırlanmıştır. Ancak ders "
                                      "saatlerini 2 nin katları olacak şekilde arttırabilirsiniz. "),
                       Text::colorFromWindows(0x000080), true);
    Label3 = makeLabel(FrameXP2, "Label3",
                       QStringLiteral("Aşağıdaki ders için öğrenciler listelenmiştir. Bu öğrenciler aynı dersin adı "
                                      "değiştirilerek bir kez daha kaydedilecektir. Öğrenciye kaydedilen ders sayısı "
                                      "ve bu dersin saati artacaktır."),
                       Text::colorFromWindows(0x000040), true);
    Label5 = makeLabel(FrameXP2, "Label5",
                       QStringLiteral("Ders sonuna ; 4 saatlik dersler için 12 ve 34 kodları, 6 saatlik dersler için "
                                      "12, 34 ve 56 kodları eklenir."),
                       Text::colorFromWindows(0x004000), true);
    for (QLabel* l : {Label1, Label3, Label5}) l->setWordWrap(true);

    FrameXP1 = makeFrame(this, "FrameXP1", QStringLiteral("DERSİ SEÇENLER"));
    auto* dersLabel = makeLabel(FrameXP1, "Label2", QStringLiteral("DERS :"));
    auto* ogretmenLabel = makeLabel(FrameXP1, "Label4", QStringLiteral("ÖĞRETMEN :"));
    auto* saatLabel = makeLabel(FrameXP1, "Label6", QStringLiteral("DERS SAATİ :"));
    LBLsinif = makeLabel(FrameXP1, "LBLsinif", {}, blue, true);
    LBLders = makeLabel(FrameXP1, "LBLders", {}, blue, true);
    LBLogretmen = makeLabel(FrameXP1, "LBLogretmen", {}, blue, true);
    ComboDersSaati = new QComboBox(FrameXP1);
    ComboDersSaati->setObjectName(QStringLiteral("ComboDersSaati"));
    ComboDersSaati->setEditable(false);
    BtnKaydet = makeButton(FrameXP1, "BtnKaydet", QStringLiteral("Ders Saatini Arttır"), true);
    BtnKapat = makeButton(FrameXP1, "BtnKapat", QStringLiteral("KAPAT"));
    GridOgrenciler = makeGrid(FrameXP1, "GridOgrenciler");

    placeTwips(FrameXP2, 120, 60, kWidth - 240, 1700);
    placeTwips(Label1, 150, 280, kWidth - 240 - 300, 420);
    placeTwips(Label3, 150, 720, kWidth - 240 - 300, 560);
    placeTwips(Label5, 150, 1300, kWidth - 240 - 300, 320);
    placeTwips(FrameXP1, 120, 1850, kWidth - 240, 4000);
    placeTwips(dersLabel, 150, 300, 1300, 300);
    placeTwips(LBLsinif, 1500, 300, 1300, 300);
    placeTwips(LBLders, 2850, 300, 4000, 300);
    placeTwips(ogretmenLabel, 150, 650, 1300, 300);
    placeTwips(LBLogretmen, 1500, 650, 5350, 300);
    placeTwips(saatLabel, 150, 1020, 1300, 300);
    placeTwips(ComboDersSaati, 1500, 990, 1000, 330);
    const int buttonLeft = kWidth - 240 - 150 - 2200;
    placeTwips(BtnKaydet, buttonLeft - 2300, 900, 2200, 450);
    placeTwips(BtnKapat, buttonLeft, 900, 2200, 450);
    placeTwips(GridOgrenciler, 150, 1450, kWidth - 240 - 300, 2300);

    connect(BtnKaydet, &QPushButton::clicked, this, &Frm4SaatlikDers::BtnKaydet_Click);
    connect(BtnKapat, &QPushButton::clicked, this, &Frm4SaatlikDers::closeWindow);
}

QString Frm4SaatlikDers::newLessonName(const QString& ders, int k) {
    return ders + QStringLiteral("%1-%2").arg(2 * k - 1).arg(2 * k);
}

int Frm4SaatlikDers::lessonCount(const QString& hours) {
    return hours.toInt() / 2;
}

void Frm4SaatlikDers::load() {
    placeAtMainTopLeft(this);
    Form_Resize();
    ComboDersSaati->clear();
    ComboDersSaati->addItems({QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("10"),
                              QStringLiteral("12"), QStringLiteral("14")});
    ComboDersSaati->setCurrentIndex(0);

    setUpOfferingPupilGrid(*GridOgrenciler);
    try {
        OgrenciAl();
    } catch (const StoreError& e) {
        Dialogs::normalCursor();
        HataGoster(e);
    }
    GridAyarlaOgrenci();
}

void Frm4SaatlikDers::Form_Resize() {
    const int height = std::max(ChildWindow::standardHeightTwips(), kDesignHeight);
    setSizeTwips(kWidth, height);
    setHeightTwips(FrameXP1, height - topTwips(FrameXP1) - 700);
    setHeightTwips(GridOgrenciler, heightTwips(FrameXP1) - topTwips(GridOgrenciler) - 200);
}

void Frm4SaatlikDers::GridAyarlaOgrenci() {
    spreadColumns(*GridOgrenciler, {1, 2, 4, 4, 4, 14});
}

void Frm4SaatlikDers::OgrenciAl() {
    const Grid& list = *frm_->GridDersOgretmen;
    if (list.rows() < 2 || list.row() < 1) return;
    Dialogs::busyCursor();
    QCoreApplication::processEvents();
    LBLsinif->setText(list.text(list.row(), 2));
    LBLders->setText(list.text(list.row(), 3));
    LBLogretmen->setText(list.text(list.row(), 4));
    fillOfferingPupils(*GridOgrenciler, LBLsinif->text(), LBLders->text(), LBLogretmen->text());
    Dialogs::normalCursor();
}

void Frm4SaatlikDers::BtnKaydet_Click() {
    const QString sinif = LBLsinif->text();
    const QString ders = LBLders->text();
    const QString ogretmen = LBLogretmen->text();
    const QString saat = ComboDersSaati->currentText();
    const QString soru = sinif + QStringLiteral("-") + ders + QStringLiteral(" (") + ogretmen + QStringLiteral(")") +
                         QStringLiteral(" dersi ") + saat + QStringLiteral(" saate çıkarılacak.") +
                         QStringLiteral("\r\n\r\nDEVAM EDELİM Mİ?");
    if (Dialogs::message(soru, Dialogs::Question, Dialogs::YesNo, QStringLiteral("ONAYLA")) != Dialogs::Yes) return;
    Dialogs::busyCursor();
    QCoreApplication::processEvents();
    try {
        Bol(sinif, ders, ogretmen, lessonCount(saat));
    } catch (const StoreError& e) {
        HataGoster(e);
        return;
    }
    frm_->DersOgretmenAl();
    Dialogs::normalCursor();
    Dialogs::message(QStringLiteral("İŞLEM TAMAMLANDI."), Dialogs::Information, Dialogs::OkOnly,
                     QStringLiteral("BİLGİ"));
}

// The split in one transaction. Enrolments are matched by the whole offering key and the whole pupil
// key, so the same lesson of another teacher or class level is left alone; a pupil never gets a
// second enrolment in one new offering, so a repeated run adds nothing.
//
// The enrolments of the class level and teacher (the old offering and every new one) are read once
// and looked up in memory, the way the store compares texts: a statement per pupil and lesson would
// go through every enrolment of the school each time, many seconds for a large lesson.
void Frm4SaatlikDers::Bol(const QString& sinif, const QString& ders, const QString& ogretmen, int n) {
    const Grid& p = *GridOgrenciler;
    if (p.rows() < 2) return;
    Store& db = Baglanti();
    Transaction t(db);
    const QVariantList oldKey{sinif, ders, ogretmen};
    // Lesson and pupil key -> the enrolments' row ids, in store order. A missing value matches nothing.
    QHash<QString, QList<qint64>> enrolments;
    Query q = db.query(QStringLiteral(R"(SELECT rowid AS "_id", "dersadı", "ögrsınıf", "şube", "ögrno", "adsoyad"
                                          FROM "ögrencidersleri" WHERE "drssınıf" = ? AND "ögretmen" = ?
                                          AND "dersadı" IS NOT NULL AND "ögrsınıf" IS NOT NULL AND "şube" IS NOT NULL
                                          AND "ögrno" IS NOT NULL AND "adsoyad" IS NOT NULL ORDER BY rowid)"),
                       {sinif, ogretmen});
    while (q.next())
        enrolments[storeKey({q[u"dersadı"], q[u"ögrsınıf"], q[u"şube"], q[u"ögrno"], q[u"adsoyad"]})].append(
            q[u"_id"].toLongLong());
    db.exec(QStringLiteral(R"(DELETE FROM "dersler" WHERE )") + kOfferingWhere, oldKey);
    for (int k = 1; k <= n; ++k) {
        const QString yeniAd = newLessonName(ders, k);
        const QVariantList newKey{sinif, yeniAd, ogretmen};
        for (int r = 1; r < p.rows(); ++r) {
            const QVariantList pupil{p.text(r, 2), p.text(r, 3), p.text(r, 4), p.text(r, 5)};
            const QString oldAt = storeKey({ders, p.text(r, 2), p.text(r, 3), p.text(r, 4), p.text(r, 5)});
            const QString newAt = storeKey({yeniAd, p.text(r, 2), p.text(r, 3), p.text(r, 4), p.text(r, 5)});
            const bool hasNew = !enrolments.value(newAt).isEmpty();
            QList<qint64>& old = enrolments[oldAt];
            if (!old.isEmpty()) {
                // The old enrolment becomes the new lesson with its placement, unless the pupil holds
                // that lesson already.
                const qint64 id = old.takeFirst();
                if (hasNew) {
                    db.exec(QStringLiteral(R"(DELETE FROM "ögrencidersleri" WHERE rowid = ?)"), {id});
                } else {
                    db.exec(QStringLiteral(R"(UPDATE "ögrencidersleri" SET "dersadı" = ? WHERE rowid = ?)"),
                            {yeniAd, id});
                    enrolments[newAt].append(id);
                }
            } else if (!hasNew) {
                db.exec(QStringLiteral(R"(INSERT INTO "ögrencidersleri" ("ögrsınıf", "şube", "ögrno", "adsoyad",
                                          "drssınıf", "dersadı", "ögretmen") VALUES (?, ?, ?, ?, ?, ?, ?))"),
                        pupil + newKey);
                enrolments[newAt].append(db.lastInsertRowId());
            }
            if (!db.exists(QStringLiteral(R"(SELECT 1 FROM "dersler" WHERE )") + kOfferingWhere, newKey))
                db.exec(QStringLiteral(R"(INSERT INTO "dersler" ("drssınıf", "dersadı", "ögretmen") VALUES (?, ?, ?))"),
                        newKey);
        }
    }
    t.commit();
}
