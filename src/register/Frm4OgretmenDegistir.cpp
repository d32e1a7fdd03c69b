#include "Frm4OgretmenDegistir.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSet>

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
#include "grid/Grid.h"
#include "grid/TickList.h"
#include "text/Fonts.h"
#include "widgets/CaptionedFrame.h"

namespace {
constexpr int kWidth = 10470;
constexpr int kLowerHeight = 3000;
// Below this the pupil list would shrink to nothing on a low screen.
constexpr int kLeastHeight = 7200;
}  // namespace

Frm4OgretmenDegistir::Frm4OgretmenDegistir(Frm4DersOgretmenGirisi* opener) : HelperWindow(opener), frm_(opener) {
    setObjectName(QStringLiteral("Frm4OgretmenDegistir"));
    setWindowTitle(QStringLiteral("ÖĞRETMEN DEĞİŞTİRME"));

    const QColor blue = Text::colorFromWindows(0xC00000);

    FrameXP1 = makeFrame(this, "FrameXP1", QStringLiteral("DERSİ SEÇEN ÖĞRENCİLER"));
    auto* dersLabel = makeLabel(FrameXP1, "Label2", QStringLiteral("DERS :"));
    auto* ogretmenLabel = makeLabel(FrameXP1, "Label3", QStringLiteral("ÖĞRETMEN :"));
    LBLsinif = makeLabel(FrameXP1, "LBLsinif", {}, blue, true);
    LBLders = makeLabel(FrameXP1, "LBLders", {}, blue, true);
    LBLogretmen = makeLabel(FrameXP1, "LBLogretmen", {}, blue, true);
    LBLogrSayisi = makeLabel(FrameXP1, "LBLogrSayisi", QStringLiteral("Öğrenci Sayısı :"));
    LBLsecilen = makeLabel(FrameXP1, "LBLsecilen", QStringLiteral("Seçilen:"));
    LBLogrSayisi->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LBLsecilen->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    GridOgrenciler = makeGrid(FrameXP1, "GridOgrenciler");

    FrameXP2 = makeFrame(this, "FrameXP2", QStringLiteral("AYNI DERSİN DİĞER ÖĞRETMENLERİ"));
    Label1 =
        makeLabel(FrameXP2, "Label1",
                  QStringLiteral("Yukarıda seçtiğiniz öğrencileri, aşağıdaki öğretmenlere kaydetmek için öğretmene "
                                 "tıklatın ve \"KAYDET/DEĞİŞTİR\"  butonunu kullanın. Yeni öğretmen eklemek için "
                                 "\"YENİ ÖĞRETMEN\" butonunu kullanın."),
                  Text::colorFromWindows(0x000080));
    Label1->setWordWrap(true);
    GridOgretmen = makeGrid(FrameXP2, "GridOgretmen");
    BtnKaydet = makeButton(FrameXP2, "BtnKaydet", QStringLiteral("KAYDET / DEĞİŞTİR"), true);
    BtnYeni = makeButton(FrameXP2, "BtnYeni", QStringLiteral("YENİ ÖĞRETMEN"), true);
    BtnKapat = makeButton(FrameXP2, "BtnKapat", QStringLiteral("KAPAT"));
    TickList::Options tickOptions;
    tickOptions.headingClickSetsColumn = true;
    ticks_ = new TickList(GridOgrenciler, LBLsecilen, {BtnKaydet}, tickOptions);

    placeTwips(FrameXP1, 120, 60, kWidth - 240, 4000);
    placeTwips(dersLabel, 150, 300, 1100, 300);
    placeTwips(LBLsinif, 1300, 300, 1300, 300);
    placeTwips(LBLders, 2650, 300, 4000, 300);
    placeTwips(ogretmenLabel, 150, 650, 1100, 300);
    placeTwips(LBLogretmen, 1300, 650, 5350, 300);
    placeTwips(LBLogrSayisi, 6800, 300, kWidth - 240 - 150 - 6800, 300);
    placeTwips(LBLsecilen, 6800, 650, kWidth - 240 - 150 - 6800, 300);
    placeTwips(GridOgrenciler, 150, 1050, kWidth - 240 - 300, 2700);
    placeTwips(FrameXP2, 120, 4200, kWidth - 240, kLowerHeight);
    placeTwips(Label1, 150, 280, kWidth - 240 - 300, 600);
    placeTwips(GridOgretmen, 150, 950, kWidth - 240 - 300 - 2350, 1900);
    const int buttonLeft = kWidth - 240 - 150 - 2200;
    placeTwips(BtnKaydet, buttonLeft, 950, 2200, 450);
    placeTwips(BtnYeni, buttonLeft, 1480, 2200, 450);
    placeTwips(BtnKapat, buttonLeft, 2010, 2200, 450);

    connect(BtnKaydet, &QPushButton::clicked, this, &Frm4OgretmenDegistir::BtnKaydet_Click);
    connect(BtnYeni, &QPushButton::clicked, this, &Frm4OgretmenDegistir::BtnYeni_Click);
    connect(BtnKapat, &QPushButton::clicked, this, &Frm4OgretmenDegistir::closeWindow);
    connect(GridOgrenciler, &Grid::clicked, this, &Frm4OgretmenDegistir::GridOgrenciler_Click);
}

void Frm4OgretmenDegistir::load() {
    placeAtMainTopLeft(this);
    BtnKaydet->setEnabled(false);
    Form_Resize();

    setUpOfferingPupilGrid(*GridOgrenciler);
    showStoreErrors([&] { OgrenciAl(); });
    GridAyarlaOgrenci();

    setUpList(*GridOgretmen, 5, 500,
              {QStringLiteral("SIRA"), QStringLiteral("SINIF"), QStringLiteral("DERS"), QStringLiteral("ÖĞRETMEN"),
               QStringLiteral("ÖGR. SAY.")},
              0);
    showStoreErrors([&] { DigerOgretmenAl(); });
    GridAyarlaOgretmen();
}

// The window takes the usual height; the lower frame keeps its height at the bottom and the upper
// frame with the pupil list takes the rest.
void Frm4OgretmenDegistir::Form_Resize() {
    const int height = std::max(ChildWindow::standardHeightTwips(), kLeastHeight);
    setSizeTwips(kWidth, height);
    setTopTwips(FrameXP2, height - kLowerHeight - 600);
    setHeightTwips(FrameXP1, height - kLowerHeight - 700);
    setHeightTwips(GridOgrenciler, heightTwips(FrameXP1) - topTwips(GridOgrenciler) - 200);
}

void Frm4OgretmenDegistir::GridAyarlaOgrenci() {
    spreadColumns(*GridOgrenciler, {1, 2, 4, 4, 4, 14});
}

void Frm4OgretmenDegistir::GridAyarlaOgretmen() {
    spreadColumns(*GridOgretmen, {1, 1, 2, 4, 2});
}

void Frm4OgretmenDegistir::showPupilCount() {
    LBLogrSayisi->setText(QStringLiteral("Öğrenci Sayısı : ") + QString::number(GridOgrenciler->rows() - 1));
}

void Frm4OgretmenDegistir::OgrenciAl() {
    const Grid& list = *frm_->GridDersOgretmen;
    if (list.rows() < 2 || list.row() < 1) return;
    BusyCursor busy;
    QCoreApplication::processEvents();
    LBLsinif->setText(list.text(list.row(), 2));
    LBLders->setText(list.text(list.row(), 3));
    LBLogretmen->setText(list.text(list.row(), 4));
    LBLogrSayisi->setText(QStringLiteral("Öğrenci Sayısı : 0"));
    fillOfferingPupils(*GridOgrenciler, kaynak());
    showPupilCount();
}

OfferingKey Frm4OgretmenDegistir::kaynak() const {
    return {LBLsinif->text(), LBLders->text(), LBLogretmen->text()};
}

void Frm4OgretmenDegistir::DigerOgretmenAl() {
    Grid& t = *GridOgretmen;
    t.clearRows();
    Store& db = Baglanti();
    // Every teacher of the lesson at the class level (the store's case rules).
    const KeyMatch lesson = kaynak().match(OfferingKey::Sinif | OfferingKey::Ders, Nulls::AsEmpty);
    const QList<Row> rows =
        db.select(QStringLiteral(R"(SELECT "drssınıf", "dersadı", "ögretmen" FROM "dersler" WHERE )") + lesson.where() +
                      QStringLiteral(" ORDER BY rowid"),
                  lesson.values());
    for (const Row& row : rows) {
        const OfferingKey o = OfferingKey::from(row);
        if (o.ogretmen == LBLogretmen->text()) continue;
        const int r = t.addRow();
        t.setRow(r);
        t.setRowTexts(r, {QString::number(r), o.sinif, o.ders, o.ogretmen,
                          QString::number(OfferingStore::DersOgrenciSay(db, o))});
    }
    t.sort(2, Grid::Sort::GenericAscending);
    t.sort(1, Grid::Sort::NumericAscending);
    for (int r = 1; r < t.rows(); ++r) t.setText(r, 0, QString::number(r));
    DersSecimKontrol();
}

void Frm4OgretmenDegistir::DersSecimKontrol() {
    ticks_->recount();
}

void Frm4OgretmenDegistir::GridOgrenciler_Click(int mouseRow, int mouseCol) {
    ticks_->click(mouseRow, mouseCol);
}

void Frm4OgretmenDegistir::BtnYeni_Click() {
    const QString ad =
        Dialogs::input(QStringLiteral("Yeni öğretmenin adını giriniz.\r\n\r\n(") + LBLsinif->text() +
                           QStringLiteral("-") + LBLders->text() + QStringLiteral(" dersine giren yeni öğretmen)"),
                       QStringLiteral("YENİ ÖĞRETMEN"));
    if (ad.isEmpty()) return;
    Grid& t = *GridOgretmen;
    int count = 0;
    if (!showStoreErrors([&] {
            count = OfferingStore::DersOgrenciSay(Baglanti(), {LBLsinif->text(), LBLders->text(), ad});
        }))
        return;
    const int r = t.addRow();
    t.setRowTexts(r, {QString::number(r), LBLsinif->text(), LBLders->text(), ad, QString::number(count)});
    t.setCurrentCell(r, 1);
    t.showCell(r, 1);
}

void Frm4OgretmenDegistir::BtnKaydet_Click() {
    const OfferingKey from = kaynak();
    const Grid& t = *GridOgretmen;
    if (t.rows() < 2 || t.row() < 1) {
        Dialogs::message(QStringLiteral("Öğrencilerin kaydedileceği öğretmeni aşağıdaki listeden seçiniz. Listede "
                                        "öğretmen yoksa \"YENİ ÖĞRETMEN\" butonuyla ekleyiniz."),
                         Dialogs::Exclamation, Dialogs::OkOnly, QStringLiteral("UYARI"));
        return;
    }
    const OfferingKey to = offeringInRow(t, t.row(), 1);
    // The store does not tell letter case apart: a target that it takes for the source is no move.
    if (to.sameAs(from, OfferingKey::Whole)) {
        Dialogs::message(QStringLiteral("Seçilen öğretmen, öğrencilerin şu anki öğretmeniyle aynıdır. Başka bir "
                                        "öğretmen seçiniz."),
                         Dialogs::Exclamation, Dialogs::OkOnly, QStringLiteral("UYARI"));
        return;
    }
    const QString soru = from.sinif + QStringLiteral("-") + from.ders + QStringLiteral(" (") + from.ogretmen +
                         QStringLiteral(")\r\nadlı derse kayıtlı olan seçili öğrenciler\r\n\r\n") + to.sinif +
                         QStringLiteral("-") + to.ders + QStringLiteral(" (") + to.ogretmen +
                         QStringLiteral(")\r\n adlı derse kayıt edilecek. \r\n\r\nDEVAM EDELİM Mİ?");
    if (Dialogs::message(soru, Dialogs::Question, Dialogs::YesNo, QStringLiteral("ONAYLA")) != Dialogs::Yes) return;
    Grid& p = *GridOgrenciler;
    const QList<int> ticked = ticks_->tickedRows();
    QList<PupilKey> pupils;
    for (int r : ticked) pupils.append(pupilInRow(p, r));
    if (!runAction([&](Store& db) { OfferingStore::movePupils(db, from, to, pupils); })) return;
    for (int i = int(ticked.size()) - 1; i >= 0; --i) p.removeRow(ticked[i]);
    showPupilCount();
    showStoreErrors([&] { DigerOgretmenAl(); });
    frm_->DersOgretmenAl();
}
