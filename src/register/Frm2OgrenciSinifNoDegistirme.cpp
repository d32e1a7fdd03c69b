#include "Frm2OgrenciSinifNoDegistirme.h"

#include <QMdiArea>
#include <QPushButton>

#include "AnaFrm.h"
#include "ChildWindow.h"
#include "Frm2Ogrenciler.h"
#include "Genel.h"
#include "Listeler.h"
#include "PupilStore.h"
#include "UserAction.h"
#include "RegisterLayout.h"
#include "UserAction.h"
#include "Veritabani.h"
#include "dialogs/Dialogs.h"
#include "grid/Grid.h"
#include "text/Fonts.h"
#include "text/Text.h"
#include "widgets/CaptionedFrame.h"

namespace {

constexpr int kWidth = 12300;
constexpr int kListTop = 1740;
constexpr int kGridTop = 300;

}  // namespace

Frm2OgrenciSinifNoDegistirme::Frm2OgrenciSinifNoDegistirme(Frm2Ogrenciler* opener)
    : HelperWindow(opener), register_(opener) {
    setObjectName(QStringLiteral("Frm2OgrenciSinifNoDegistirme"));
    setWindowTitle(QStringLiteral("ÖĞRENCİ SINIF, ŞUBE VE NUMARA DEĞİŞTİRME"));

    FrameXP2 = makeFrame(this, "FrameXP2", QStringLiteral("ÖĞRENCİ ARAMA"));
    GridArama = makeGrid(FrameXP2, "GridArama");
    GridArama->setFont(Fonts::font(QStringLiteral("Arial Narrow"), 8.25));
    BtnBul = makeButton(FrameXP2, "BtnBul", QStringLiteral("BUL"));
    BtnTemizle = makeButton(FrameXP2, "BtnTemizle", QStringLiteral("TEMİZLE"));
    BtnKaydet = makeButton(this, "BtnKaydet", QStringLiteral("DEĞİŞİKLİKLERİ KAYDET"), true);
    BtnKapat = makeButton(this, "BtnKapat", QStringLiteral("KAPAT"));
    FrameXP1 = makeFrame(this, "FrameXP1", QStringLiteral("ÖĞRENCİ LİSTESİ"));
    GridOgrenci = makeGrid(FrameXP1, "GridOgrenci");
    GridOgrenci->setFont(Fonts::font(QStringLiteral("Arial Narrow"), 8.25));

    placeTwips(FrameXP2, 120, 60, 7900, 1560);
    placeTwips(GridArama, 120, 330, 6100, 600);
    placeTwips(BtnBul, 6340, 330, 1400, 450);
    placeTwips(BtnTemizle, 6340, 870, 1400, 450);
    placeTwips(BtnKaydet, 8160, 480, 2500, 700);
    placeTwips(BtnKapat, 10760, 480, 1300, 700);

    connect(BtnKaydet, &QPushButton::clicked, this, &Frm2OgrenciSinifNoDegistirme::SinifNoKaydet);
    connect(BtnKapat, &QPushButton::clicked, this, &Frm2OgrenciSinifNoDegistirme::closeWindow);
    connect(BtnBul, &QPushButton::clicked, this, &Frm2OgrenciSinifNoDegistirme::OgrenciArama);
    connect(BtnTemizle, &QPushButton::clicked, this, &Frm2OgrenciSinifNoDegistirme::BtnTemizle_Click);
    connect(GridOgrenci, &Grid::clicked, this, &Frm2OgrenciSinifNoDegistirme::GridOgrenci_Click);
    connect(GridOgrenci, &Grid::beforeEdit, this, &Frm2OgrenciSinifNoDegistirme::GridOgrenci_BeforeEdit);
    connect(GridArama, &Grid::beforeEdit, this, &Frm2OgrenciSinifNoDegistirme::GridArama_BeforeEdit);
}

void Frm2OgrenciSinifNoDegistirme::load() {
    placeAtMainTopLeft(this);
    Form_Resize();

    GridOgrenci->setRows(1);
    GridOgrenci->setCols(9);
    GridOgrenci->setFixedCols(6);
    GridOgrenci->setWordWrap(true);
    GridOgrenci->setRowHeight(0, 720);
    GridOgrenci->setEditable(Grid::Editing::KeyboardMouse);
    // New numbers are typed one under another: Enter goes on to the next pupil, Tab along the row.
    GridOgrenci->setEditAdvance(Grid::EditAdvance::Table);
    GridOgrenci->setRowTexts(
        0, {QString(), QStringLiteral("SIRA"), QStringLiteral("SINIFI"), QStringLiteral("ŞUBESİ"),
            QStringLiteral("ÖĞRENCİ NO"), QStringLiteral("ÖĞRENCİ AD SOYAD"), QStringLiteral("YENİ SINIFI"),
            QStringLiteral("YENİ ŞUBESİ"), QStringLiteral("YENİ OKUL NUMARASI")});
    for (int c = 1; c < 9; ++c) {
        GridOgrenci->setCellAlignment(0, c, Qt::AlignCenter);
        GridOgrenci->setCellFontBold(0, c, true);
    }
    AyarlaGridogrenci();
    OgrenciAl();

    GridArama->setRows(2);
    GridArama->setCols(4);
    GridArama->setEditable(Grid::Editing::KeyboardMouse);
    GridArama->setScrollBars(Grid::ScrollBars::None);
    GridArama->setRowHeight(1, 300);
    GridArama->setRowTexts(0, {QStringLiteral("SINIFI"), QStringLiteral("ŞUBESİ"), QStringLiteral("ÖĞRENCİ NO"),
                               QStringLiteral("ÖĞRENCİ AD SOYAD")});
    for (int c = 0; c < 4; ++c) {
        GridArama->setCellAlignment(0, c, Qt::AlignCenter);
        GridArama->setCellFontBold(0, c, true);
    }
    AyarlaGridArama();
}

void Frm2OgrenciSinifNoDegistirme::unload() {
    if (auto* frm = qobject_cast<Frm2Ogrenciler*>(opener())) frm->OgrenciAl();
}

void Frm2OgrenciSinifNoDegistirme::Form_Resize() {
    // The window's height counts its title bar; the client area is about 400 twips less.
    const int height = ChildWindow::standardHeightTwips();
    setSizeTwips(kWidth, height - 400);
    const int frameHeight = height - kListTop - 500;
    placeTwips(FrameXP1, 120, kListTop, kWidth - 240, frameHeight);
    placeTwips(GridOgrenci, 120, kGridTop, kWidth - 480, frameHeight - kGridTop - 100);
}

void Frm2OgrenciSinifNoDegistirme::AyarlaGridogrenci() {
    GridColumns::spread(*GridOgrenci, {0, 2, 4, 4, 4, 12, 4, 4, 4}, 300, GridColumns::Rounding::HalfAwayFromZero);
}

void Frm2OgrenciSinifNoDegistirme::AyarlaGridArama() {
    GridColumns::spread(*GridArama, {1, 1, 2, 4}, 40, GridColumns::Rounding::HalfAwayFromZero);
}

void Frm2OgrenciSinifNoDegistirme::OgrenciAl() {
    GridOgrenci->clearRows();
    showStoreErrors([&] {
        Query q = Baglanti().query(
            QStringLiteral(R"(SELECT "ögrsınıf", "şube", "ögrno", "adsoyad" FROM "ögrenciler" ORDER BY rowid)"));
        while (q.next()) {
            const PupilKey p = PupilKey::from(q);
            GridOgrenci->addRow(
                {QString(), QString::number(GridOgrenci->rows()), p.sinif, p.sube, p.no, p.ad, p.sinif, p.sube, p.no});
        }
    });
}

void Frm2OgrenciSinifNoDegistirme::GridOgrenci_BeforeEdit(int, int col) {
    if (col == 6)
        GridOgrenci->setComboList(classLevelList());
    else if (col == 7)
        GridOgrenci->setComboList(branchList());
    else
        GridOgrenci->setComboList(QString());
}

void Frm2OgrenciSinifNoDegistirme::GridArama_BeforeEdit(int, int col) {
    if (col == 0)
        GridArama->setComboList(classLevelList());
    else if (col == 1)
        GridArama->setComboList(branchList());
    else
        GridArama->setComboList(QString());
}

void Frm2OgrenciSinifNoDegistirme::GridOgrenci_Click(int mouseRow, int mouseCol) {
    if (mouseRow < 0 || mouseCol < 0) return;
    if (mouseRow == 0) {
        GridOgrenci->setCol(mouseCol);
        GridOgrenci->sort(mouseCol, Grid::Sort::GenericAscending);
    }
    for (int r = 1; r < GridOgrenci->rows(); ++r) GridOgrenci->setText(r, 1, QString::number(r));
}

void Frm2OgrenciSinifNoDegistirme::SinifNoKaydet() {
    if (GridOgrenci->isEditing()) GridOgrenci->commitEdit();
    QList<PupilStore::Change> changes;
    for (int r = 1; r < GridOgrenci->rows(); ++r) {
        const PupilKey from = pupilInRow(*GridOgrenci, r);
        const PupilKey to{GridOgrenci->text(r, 6), GridOgrenci->text(r, 7), GridOgrenci->text(r, 8), from.ad};
        if (to.sinif.isEmpty() || to.sube.isEmpty() || to.no.isEmpty()) continue;
        changes.append({from, to});
    }
    QList<PupilKey> missing;
    {
        BusyCursor busy;
        // On failure nothing was written; the edits stay in the list so that the user can try again.
        if (!runAction([&](Store& db) { missing = PupilStore::changeKeys(db, changes); })) return;
        OgrenciAl();
    }
    if (!missing.isEmpty())
        Dialogs::message(
            QStringLiteral("Şu öğrenciler kayıtlı değil, sınıf, şube ve numaraları değiştirilmedi:\r\n\r\n") +
                pupilLines(missing),
            Dialogs::Exclamation, Dialogs::OkOnly, QStringLiteral("UYARI"));
}

void Frm2OgrenciSinifNoDegistirme::OgrenciArama() {
    if (GridArama->isEditing()) GridArama->commitEdit();
    for (int r = 1; r < GridOgrenci->rows(); ++r) GridOgrenci->setRowHeight(r, 300);
    const QString sinif = GridArama->text(1, 0);
    const QString sube = GridArama->text(1, 1);
    const QString no = GridArama->text(1, 2);
    const QString ad = GridArama->text(1, 3);
    // Each filled criterion runs its own pass; the passes do not narrow one another.
    if (!sinif.isEmpty()) SinifArama(sinif, 2);
    if (!sube.isEmpty()) SubeArama(sube, 3);
    if (!no.isEmpty()) NoArama(no, 4);
    if (!ad.isEmpty()) AdSoyadArama(ad, 5);
}

void Frm2OgrenciSinifNoDegistirme::SinifArama(const QString& aranan, int aramaSutunu) {
    arama(aranan, aramaSutunu, 280);
}

void Frm2OgrenciSinifNoDegistirme::SubeArama(const QString& aranan, int aramaSutunu) {
    arama(aranan, aramaSutunu, 280);
}

void Frm2OgrenciSinifNoDegistirme::NoArama(const QString& aranan, int aramaSutunu) {
    arama(aranan, aramaSutunu, 240);
}

void Frm2OgrenciSinifNoDegistirme::AdSoyadArama(const QString& aranan, int aramaSutunu) {
    arama(aranan, aramaSutunu, 280);
}

void Frm2OgrenciSinifNoDegistirme::arama(const QString& aranan, int aramaSutunu, int yukseklik) {
    BusyCursor busy;
    GridOgrenci->setCol(aramaSutunu);
    GridOgrenci->sort(aramaSutunu, Grid::Sort::GenericAscending);
    GridOgrenci->sort(aramaSutunu, Grid::Sort::NumericAscending);
    for (int r = 1; r < GridOgrenci->rows(); ++r) {
        const QString text = GridOgrenci->text(r, aramaSutunu);
        if (text.isEmpty()) continue;
        GridOgrenci->setRowHeight(r, text.contains(aranan, Qt::CaseSensitive) ? yukseklik : 0);
    }
}

void Frm2OgrenciSinifNoDegistirme::BtnTemizle_Click() {
    if (GridArama->isEditing()) GridArama->cancelEdit();
    for (int c = 0; c < 4; ++c) GridArama->setText(1, c, QString());
    for (int r = 1; r < GridOgrenci->rows(); ++r) GridOgrenci->setRowHeight(r, 240);
}
