#include "Frm4SaatlikDers.h"

#include <QComboBox>
#include <QCoreApplication>

#include "ChildWindow.h"
#include "Frm4DersOgretmenGirisi.h"
#include "Genel.h"
#include "OfferingPupils.h"
#include "OfferingStore.h"
#include "UserAction.h"
#include "RegisterLayout.h"
#include "UserAction.h"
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
    return OfferingStore::newLessonName(ders, k);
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
    showStoreErrors([&] { OgrenciAl(); });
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
    BusyCursor busy;
    QCoreApplication::processEvents();
    LBLsinif->setText(list.text(list.row(), 2));
    LBLders->setText(list.text(list.row(), 3));
    LBLogretmen->setText(list.text(list.row(), 4));
    fillOfferingPupils(*GridOgrenciler, {LBLsinif->text(), LBLders->text(), LBLogretmen->text()});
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
    // Every pupil listed, ticked or not.
    QList<PupilKey> pupils;
    for (int r = 1; r < GridOgrenciler->rows(); ++r) pupils.append(pupilInRow(*GridOgrenciler, r));
    const OfferingKey offering{sinif, ders, ogretmen};
    {
        BusyCursor busy;
        QCoreApplication::processEvents();
        if (!runAction([&](Store& db) { OfferingStore::splitLesson(db, offering, pupils, lessonCount(saat)); })) return;
        frm_->DersOgretmenAl();
    }
    Dialogs::message(QStringLiteral("İŞLEM TAMAMLANDI."), Dialogs::Information, Dialogs::OkOnly,
                     QStringLiteral("BİLGİ"));
}
