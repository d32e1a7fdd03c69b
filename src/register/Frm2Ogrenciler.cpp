#include "Frm2Ogrenciler.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "Frm2OgrenciSinifNoDegistirme.h"
#include "Frm2OgrenciTelefon.h"
#include "Genel.h"
#include "Listeler.h"
#include "PupilStore.h"
#include "UserAction.h"
#include "RegisterLayout.h"
#include "UserAction.h"
#include "Veritabani.h"
#include "dialogs/Dialogs.h"
#include "grid/Grid.h"
#include "grid/GridColumns.h"
#include "grid/TickList.h"
#include "text/Fonts.h"
#include "text/Text.h"
#include "widgets/CaptionedFrame.h"

namespace {

constexpr int kWidth = 10935;
constexpr int kListTop = 1620;
constexpr int kGridTop = 900;

}  // namespace

Frm2Ogrenciler::Frm2Ogrenciler(QWidget* parent) : ChildWindow(parent) {
    setObjectName(QStringLiteral("Frm2Ogrenciler"));
    setWindowTitle(QStringLiteral("ÖĞRENCİ GİRİŞİ"));

    FrameXP2 = makeFrame(this, "FrameXP2", QStringLiteral("Yeni Öğrenci Girişi"));
    GridYeni = makeGrid(FrameXP2, "GridYeni");
    BtnYeni = makeButton(FrameXP2, "BtnYeni", QStringLiteral("Yeni"));
    BtnKaydet = makeButton(FrameXP2, "BtnKaydet", QStringLiteral("Kaydet"));
    BtnKapat = makeButton(FrameXP2, "BtnKapat", QStringLiteral("KAPAT"));

    FrameXP1 = makeFrame(this, "FrameXP1", QStringLiteral("Öğrenci Listesi"));
    BtnOgrSil = makeButton(FrameXP1, "BtnOgrSil", QStringLiteral("Seçili Öğrencileri SİL"));
    Command1 = makeButton(FrameXP1, "Command1", QStringLiteral("Öğrenci Sınıf ve Numara DEĞİŞTİRME"));
    Command2 = makeButton(FrameXP1, "Command2", QStringLiteral("Öğrenci İletişim Bilgileri"));
    LBLsecilenogrenci = TickList::makeCounter(FrameXP1, "LBLsecilenogrenci");
    GridOgrenci = makeGrid(FrameXP1, "GridOgrenci");
    // The heading box turns over even on an empty list; a tick leaves the current row where it is.
    TickList::Options tickOptions;
    tickOptions.emptyListIgnoresClicks = false;
    tickOptions.tickMakesRowCurrent = false;
    ticks_ = new TickList(GridOgrenci, LBLsecilenogrenci, {BtnOgrSil}, tickOptions);
    GridOgrenci->setFont(Fonts::font(QStringLiteral("Arial Narrow"), 8.25));

    placeTwips(FrameXP2, 120, 60, kWidth - 360, 1455);
    placeTwips(GridYeni, 120, 330, 7500, 660);
    placeTwips(BtnYeni, 7800, 380, 840, 495);
    placeTwips(BtnKaydet, 8720, 380, 840, 495);
    placeTwips(BtnKapat, 9640, 380, 840, 495);
    placeTwips(BtnOgrSil, 120, 300, 2300, 495);
    placeTwips(Command1, 2500, 300, 3400, 495);
    placeTwips(Command2, 5980, 300, 2500, 495);
    placeTwips(LBLsecilenogrenci, 8560, 300, 1800, 495);

    connect(BtnYeni, &QPushButton::clicked, this, &Frm2Ogrenciler::BtnYeni_Click);
    connect(BtnKaydet, &QPushButton::clicked, this, &Frm2Ogrenciler::BtnKaydet_Click);
    connect(BtnKapat, &QPushButton::clicked, this, &Frm2Ogrenciler::closeWindow);
    connect(BtnOgrSil, &QPushButton::clicked, this, &Frm2Ogrenciler::BtnOgrSil_Click);
    connect(Command1, &QPushButton::clicked, this, &Frm2Ogrenciler::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Frm2Ogrenciler::Command2_Click);
    connect(GridOgrenci, &Grid::clicked, this, &Frm2Ogrenciler::GridOgrenci_Click);
    connect(GridOgrenci, &Grid::doubleClicked, this, &Frm2Ogrenciler::GridOgrenci_DblClick);
    connect(GridYeni, &Grid::beforeEdit, this, &Frm2Ogrenciler::GridYeni_BeforeEdit);
}

void Frm2Ogrenciler::load() {
    Form_Resize();

    GridYeni->setRows(2);
    GridYeni->setCols(6);
    GridYeni->setEditable(Grid::Editing::KeyboardMouse);
    GridYeni->setScrollBars(Grid::ScrollBars::None);
    GridYeni->setWordWrap(true);
    GridYeni->setRowHeight(1, 300);
    GridYeni->setRowTexts(0, {QString(), QString(), QStringLiteral("SINIFI"), QStringLiteral("ŞUBESİ"),
                              QStringLiteral("ÖĞRENCİ NO"), QStringLiteral("ÖĞRENCİ AD SOYAD")});
    for (int c = 0; c < 6; ++c) GridYeni->setCellAlignment(0, c, Qt::AlignCenter);
    GridColumns::spread(*GridYeni, {0, 0, 4, 4, 4, 8}, 0, GridColumns::Rounding::Down);

    GridOgrenci->setRows(1);
    GridOgrenci->setCols(8);
    GridOgrenci->setWordWrap(true);
    GridOgrenci->setRowHeight(0, 480);
    GridOgrenci->setRowTexts(0, {QString(), QStringLiteral("SIRA"), QStringLiteral("SINIFI"), QStringLiteral("ŞUBESİ"),
                                 QStringLiteral("ÖĞRENCİ NO"), QStringLiteral("ÖĞRENCİ AD SOYAD")});
    GridOgrenci->setChecked(0, 0, false);
    for (int c = 0; c < 8; ++c) {
        GridOgrenci->setCellAlignment(0, c, Qt::AlignCenter);
        GridOgrenci->setCellFontBold(0, c, true);
    }
    GridColumns::spread(*GridOgrenci, {1, 2, 4, 4, 4, 8}, 300, GridColumns::Rounding::Down);

    // The counter keeps its caption and the delete button stays off until the first tick.
    BtnOgrSil->setEnabled(false);
    fillList();
}

// The small windows work for this one and go with it.
void Frm2Ogrenciler::unload() {
    if (sinifNo_) sinifNo_->closeWindow();
    if (telefon_) telefon_->closeWindow();
}

void Frm2Ogrenciler::Form_Resize() {
    const int height = standardHeightTwips();
    setSizeTwips(kWidth, height);
    const int frameHeight = height - kListTop - 500;
    placeTwips(FrameXP1, 120, kListTop, kWidth - 360, frameHeight);
    placeTwips(GridOgrenci, 120, kGridTop, kWidth - 600, frameHeight - kGridTop - 100);
}

void Frm2Ogrenciler::fillList() {
    GridOgrenci->clearRows();
    const QList<Row> rows = Baglanti().select(
        QStringLiteral("SELECT \"ögrsınıf\", \"şube\", \"ögrno\", \"adsoyad\" FROM \"ögrenciler\" ORDER BY rowid"));
    for (const Row& r : rows) {
        const int i = GridOgrenci->addRow(
            {QString(), QString::number(GridOgrenci->rows()), r[u"ögrsınıf"], r[u"şube"], r[u"ögrno"], r[u"adsoyad"]});
        GridOgrenci->setChecked(i, 0, false);
    }
}

void Frm2Ogrenciler::OgrenciAl() {
    showStoreErrors([&] { fillList(); });
    OgrenciSecimKontrol();
}

void Frm2Ogrenciler::OgrenciSecimKontrol() {
    ticks_->recount();
}

void Frm2Ogrenciler::BtnYeni_Click() {
    for (int c = 0; c < 6; ++c) GridYeni->setText(1, c, QString());
    GridYeni->setCurrentCell(1, 2);
    GridYeni->setFocus();
    GridYeni->editCell();
}

void Frm2Ogrenciler::GridYeni_BeforeEdit(int, int col) {
    if (col == 2)
        GridYeni->setComboList(classLevelList());
    else if (col == 3)
        GridYeni->setComboList(branchList());
    else
        GridYeni->setComboList(QString());
}

void Frm2Ogrenciler::BtnKaydet_Click() {
    if (GridYeni->isEditing()) GridYeni->commitEdit();
    const QString sinif = GridYeni->text(1, 2);
    const QString sube = GridYeni->text(1, 3);
    const QString no = GridYeni->text(1, 4);
    const QString ad = GridYeni->text(1, 5);
    if (sinif.isEmpty() || sube.isEmpty() || no.isEmpty() || ad.isEmpty()) {
        Dialogs::message(QStringLiteral("Öğrenci bilgilerinden Sınıf, Şube, No ve Adsoyad bilgileri boş olamaz. "),
                         Dialogs::Critical, Dialogs::OkOnly, QStringLiteral("UYARI"));
        return;
    }
    bool kayitli = false;
    if (!runAction([&](Store& db) { kayitli = !PupilStore::addPupil(db, {sinif, sube, no, ad}); })) return;
    if (kayitli)
        Dialogs::message(QStringLiteral("Bu öğrenci kayıtlı..."), Dialogs::Critical, Dialogs::OkOnly,
                         QStringLiteral("UYARI"));
    OgrenciAl();
    for (int r = 1; r < GridOgrenci->rows(); ++r) {
        if (GridOgrenci->text(r, 2) == sinif && GridOgrenci->text(r, 3) == sube && GridOgrenci->text(r, 4) == no &&
            GridOgrenci->text(r, 5) == ad) {
            GridOgrenci->setCurrentCell(r, 2);
            GridOgrenci->showCell(r, 2);
            break;
        }
    }
}

void Frm2Ogrenciler::GridOgrenci_Click(int mouseRow, int mouseCol) {
    ticks_->click(mouseRow, mouseCol);
}

void Frm2Ogrenciler::GridOgrenci_DblClick() {
    const int r = GridOgrenci->row();
    if (r < 1 || r >= GridOgrenci->rows()) return;
    for (int c = 2; c <= 5; ++c) GridYeni->setText(1, c, GridOgrenci->text(r, c));
}

void Frm2Ogrenciler::BtnOgrSil_Click() {
    if (Dialogs::message(QStringLiteral("Seçili öğrenciler silinecek. EMİN MİSİNİZ?"), Dialogs::Question,
                         Dialogs::YesNo, QStringLiteral("UYARI")) != Dialogs::Yes)
        return;
    const int current = GridOgrenci->row();
    const QList<int> rows = ticks_->tickedRows();
    QList<PupilKey> pupils;
    for (int r : rows) pupils.append(pupilInRow(*GridOgrenci, r));
    bool ok = false;
    {
        BusyCursor busy;
        {
            // The window takes no input while the rows go, but it still repaints and shows how far the
            // run has come; a repaint for every row would make a long list slow to delete.
            WindowDisabled off(this);
            ok = runAction([&](Store& db) {
                PupilStore::deletePupils(db, pupils, [&](int i) {
                    if (i > 0) GridOgrenci->showCell(rows[i - 1], 2);
                    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                });
            });
        }
        OgrenciAl();
        if (current >= 1 && current < GridOgrenci->rows()) GridOgrenci->setRow(current);
    }
    if (ok)
        Dialogs::message(QStringLiteral("Seçili Öğrenciler Silindi."), Dialogs::Information, Dialogs::OkOnly,
                         QStringLiteral("BİLGİ"));
}

void Frm2Ogrenciler::Command1_Click() {
    if (sinifNo_) return;
    sinifNo_ = new Frm2OgrenciSinifNoDegistirme(this);
    sinifNo_->open();
}

void Frm2Ogrenciler::Command2_Click() {
    if (telefon_) return;
    telefon_ = new Frm2OgrenciTelefon(this);
    telefon_->open();
}

Frm2OgrenciSinifNoDegistirme* Frm2Ogrenciler::sinifNoPenceresi() const {
    return sinifNo_;
}

Frm2OgrenciTelefon* Frm2Ogrenciler::telefonPenceresi() const {
    return telefon_;
}
