#include "Frm2OgrenciTelefon.h"

#include <QPushButton>

#include "ChildWindow.h"
#include "Frm2Ogrenciler.h"
#include "Genel.h"
#include "PupilKeys.h"
#include "RPR2OgrenciTelefon.h"
#include "RegisterLayout.h"
#include "Veritabani.h"
#include "dialogs/Dialogs.h"
#include "grid/Grid.h"
#include "text/Fonts.h"
#include "text/Text.h"
#include "widgets/CaptionedFrame.h"

namespace {

constexpr int kWidth = 12300;
constexpr int kFrameTop = 780;
constexpr int kGridTop = 300;

}  // namespace

Frm2OgrenciTelefon::Frm2OgrenciTelefon(Frm2Ogrenciler* opener) : HelperWindow(opener) {
    setObjectName(QStringLiteral("Frm2OgrenciTelefon"));
    setWindowTitle(QStringLiteral("ÖĞRENCİ İLETİŞİM BİLGİLERİ"));

    Command1 = makeButton(this, "Command1", QStringLiteral("YAZDIR"));
    BtnKaydet = makeButton(this, "BtnKaydet", QStringLiteral("DEĞİŞİKLİKLERİ KAYDET"));
    BtnKapat = makeButton(this, "BtnKapat", QStringLiteral("KAPAT"));
    FrameXP1 = makeFrame(this, "FrameXP1", QStringLiteral("ÖĞRENCİ LİSTESİ"));
    GridOgrenci = makeGrid(FrameXP1, "GridOgrenci");
    GridOgrenci->setFont(Fonts::font(QStringLiteral("Arial Narrow"), 8.25));

    placeTwips(Command1, 120, 120, 1500, 500);
    placeTwips(BtnKaydet, 1740, 120, 3000, 500);
    placeTwips(BtnKapat, 4860, 120, 1500, 500);

    connect(Command1, &QPushButton::clicked, this, &Frm2OgrenciTelefon::Command1_Click);
    connect(BtnKaydet, &QPushButton::clicked, this, &Frm2OgrenciTelefon::TlfKaydet);
    connect(BtnKapat, &QPushButton::clicked, this, &Frm2OgrenciTelefon::closeWindow);
    connect(GridOgrenci, &Grid::clicked, this, &Frm2OgrenciTelefon::GridOgrenci_Click);
}

void Frm2OgrenciTelefon::load() {
    placeAtMainTopLeft(this);
    Form_Resize();

    GridOgrenci->setRows(1);
    GridOgrenci->setCols(8);
    GridOgrenci->setFixedCols(6);
    GridOgrenci->setWordWrap(true);
    GridOgrenci->setRowHeight(0, 720);
    GridOgrenci->setEditable(Grid::Editing::KeyboardMouse);
    GridOgrenci->setRowTexts(0, {QString(), QStringLiteral("SIRA"), QStringLiteral("SINIFI"), QStringLiteral("ŞUBESİ"),
                                 QStringLiteral("ÖĞRENCİ NO"), QStringLiteral("ÖĞRENCİ AD SOYAD"),
                                 QStringLiteral("ÖGRENCİ TELEFON NO"), QStringLiteral("VELİ TELEFON NO")});
    for (int c = 0; c < 8; ++c) {
        GridOgrenci->setCellAlignment(0, c, Qt::AlignCenter);
        GridOgrenci->setCellFontBold(0, c, true);
    }
    AyarlaGridogrenci();
    OgrenciAl();
}

void Frm2OgrenciTelefon::Form_Resize() {
    // The window's height counts its title bar; the client area is about 400 twips less.
    const int height = ChildWindow::standardHeightTwips();
    setSizeTwips(kWidth, height - 400);
    const int frameHeight = height - kFrameTop - 500;
    placeTwips(FrameXP1, 120, kFrameTop, kWidth - 240, frameHeight);
    placeTwips(GridOgrenci, 120, kGridTop, kWidth - 480, frameHeight - kGridTop - 100);
}

void Frm2OgrenciTelefon::AyarlaGridogrenci() {
    const double u = (Text::pixelsToTwips(GridOgrenci->width()) - 300) / 38.0;
    const int units[] = {0, 2, 4, 4, 4, 12, 6, 6};
    for (int c = 0; c < 8; ++c) GridOgrenci->setColWidth(c, int(units[c] * u));
}

void Frm2OgrenciTelefon::OgrenciAl() {
    GridOgrenci->clearRows();
    try {
        const QList<Row> rows = Baglanti().select(QStringLiteral(
            "SELECT \"ögrsınıf\", \"şube\", \"ögrno\", \"adsoyad\", \"ögrtlf\", \"velitlf\" FROM \"ögrenciler\" "
            "ORDER BY rowid"));
        for (const Row& r : rows)
            GridOgrenci->addRow({QString(), QString::number(GridOgrenci->rows()), r[u"ögrsınıf"], r[u"şube"],
                                 r[u"ögrno"], r[u"adsoyad"], r[u"ögrtlf"], r[u"velitlf"]});
    } catch (const StoreError& e) {
        HataGoster(e);
    }
}

void Frm2OgrenciTelefon::GridOgrenci_Click(int mouseRow, int mouseCol) {
    if (mouseRow < 0 || mouseCol < 0) return;
    if (mouseRow == 0) GridOgrenci->sort(mouseCol, Grid::Sort::GenericAscending);
    for (int r = 1; r < GridOgrenci->rows(); ++r) GridOgrenci->setText(r, 1, QString::number(r));
}

void Frm2OgrenciTelefon::TlfKaydet() {
    if (GridOgrenci->isEditing()) GridOgrenci->commitEdit();
    Dialogs::busyCursor();
    try {
        Store& db = Baglanti();
        Transaction t(db);
        const PupilKeys keys(db, QStringLiteral("ögrenciler"));
        // Every row is written, changed or not; where two rows find the same pupil the later one decides.
        for (int r = 1; r < GridOgrenci->rows(); ++r) {
            const QList<qint64> ids = keys.rows(GridOgrenci->text(r, 2), GridOgrenci->text(r, 3),
                                                GridOgrenci->text(r, 4), GridOgrenci->text(r, 5));
            for (qint64 id : ids)
                db.exec(QStringLiteral("UPDATE \"ögrenciler\" SET \"ögrtlf\" = ?, \"velitlf\" = ? WHERE rowid = ?"),
                        {GridOgrenci->text(r, 6), GridOgrenci->text(r, 7), id});
        }
        t.commit();
    } catch (const StoreError& e) {
        HataGoster(e);
        return;
    }
    Dialogs::normalCursor();
    Dialogs::message(QStringLiteral("KAYIT TAMAMLANDI."), Dialogs::Information, Dialogs::OkOnly,
                     QStringLiteral("BİLGİ"));
}

void Frm2OgrenciTelefon::Command1_Click() {
    if (GridOgrenci->isEditing()) GridOgrenci->commitEdit();
    // The preview is a window of its own above this one (inside the main window it would stand
    // behind this window), over the main window's area.
    ReportDesigner::reuse(rapor_, this)->showAbove(this);
}

RPR2OgrenciTelefon* Frm2OgrenciTelefon::rapor() const {
    return rapor_;
}
