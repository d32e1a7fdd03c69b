#include "Frm2OgrenciTelefon.h"

#include <QPushButton>

#include "ChildWindow.h"
#include "Frm2Ogrenciler.h"
#include "Genel.h"
#include "PupilStore.h"
#include "RPR2OgrenciTelefon.h"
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
    // The numbers are typed one under another: Enter goes on to the next pupil, Tab to the other number.
    GridOgrenci->setEditAdvance(Grid::EditAdvance::Table);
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
    GridColumns::spread(*GridOgrenci, {0, 2, 4, 4, 4, 12, 6, 6}, 300, GridColumns::Rounding::Down);
}

void Frm2OgrenciTelefon::OgrenciAl() {
    GridOgrenci->clearRows();
    showStoreErrors([&] {
        Query q = Baglanti().query(QStringLiteral(
            R"(SELECT "ögrsınıf", "şube", "ögrno", "adsoyad", "ögrtlf", "velitlf" FROM "ögrenciler" ORDER BY rowid)"));
        while (q.next()) {
            const PupilKey p = PupilKey::from(q);
            GridOgrenci->addRow({QString(), QString::number(GridOgrenci->rows()), p.sinif, p.sube, p.no, p.ad,
                                 q[u"ögrtlf"], q[u"velitlf"]});
        }
    });
}

void Frm2OgrenciTelefon::GridOgrenci_Click(int mouseRow, int mouseCol) {
    if (mouseRow < 0 || mouseCol < 0) return;
    if (mouseRow == 0) GridOgrenci->sort(mouseCol, Grid::Sort::GenericAscending);
    for (int r = 1; r < GridOgrenci->rows(); ++r) GridOgrenci->setText(r, 1, QString::number(r));
}

void Frm2OgrenciTelefon::TlfKaydet() {
    if (GridOgrenci->isEditing()) GridOgrenci->commitEdit();
    QList<PupilStore::Phones> phones;
    for (int r = 1; r < GridOgrenci->rows(); ++r)
        phones.append({pupilInRow(*GridOgrenci, r), GridOgrenci->text(r, 6), GridOgrenci->text(r, 7)});
    QList<PupilKey> missing;
    {
        BusyCursor busy;
        if (!runAction([&](Store& db) { missing = PupilStore::savePhones(db, phones); })) return;
    }
    if (!missing.isEmpty()) {
        // A pupil changed or deleted since the list was loaded: its numbers went nowhere.
        QString text = QStringLiteral("Şu öğrenciler kayıtlı değil, telefon numaraları kaydedilmedi:\r\n\r\n") +
                       pupilLines(missing);
        if (missing.size() < phones.size())
            text += QStringLiteral("\r\n\r\nListedeki diğer öğrencilerin telefon numaraları kaydedildi.");
        Dialogs::message(text, Dialogs::Exclamation, Dialogs::OkOnly, QStringLiteral("UYARI"));
        return;
    }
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
