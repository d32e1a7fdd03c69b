#include "Frm90DevamsizlikGirisi.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "AttendanceAction.h"
#include "AttendanceLayout.h"
#include "Genel.h"
#include "Veritabani.h"
#include "dialogs/Dialogs.h"
#include "grid/Grid.h"
#include "text/Clock.h"
#include "text/Fonts.h"
#include "text/Text.h"
#include "widgets/CaptionedFrame.h"
#include "widgets/Controls.h"
#include "widgets/DatePicker.h"
#include "widgets/Twips.h"
#include "widgets/WrapButton.h"

using namespace Frm90DevamsizlikGirisiStore;

namespace {

constexpr int kWidth = 15945;

// Columns of the pupil list.
enum { cTik = 0, cSira, cSinif, cSube, cNo, cAd, cDers, cToplam, cPupilCols };
// Columns of the course-group list (the first is never shown).
enum { gSira = 1, gSinif, gDers, gGrup, gOgretmen, gSayi, gCols };

const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

QString countText(int n) {
    return n == 0 ? QString() : QString::number(n);
}

}  // namespace

Frm90DevamsizlikGirisi::Frm90DevamsizlikGirisi(QWidget* parent) : ChildWindow(parent) {
    setObjectName(QStringLiteral("Frm90DevamsizlikGirisi"));
    setWindowTitle(QStringLiteral("DEVAMSIZLIK GİRİŞİ"));

    FrameXP2 = makeFrame(this, "FrameXP2", QStringLiteral("Ders ve Öğretmen Listesi"));
    GridDersOgretmen = makeGrid(FrameXP2, "GridDersOgretmen");
    FrameXP1 = makeFrame(this, "FrameXP1", QStringLiteral("Kurs Devamsızlık Tarihini Seçiniz."));
    Label1 = makeLabel(FrameXP1, "Label1", QStringLiteral("Tarih: "));
    DTPtarih = new DatePicker(FrameXP1);
    DTPtarih->setObjectName(QStringLiteral("DTPtarih"));
    // The two long captions take two lines on their narrow buttons.
    BtnKaydet = new WrapButton(QStringLiteral("KAYDET / DEĞİŞTİR"), this);
    BtnKaydet->setObjectName(QStringLiteral("BtnKaydet"));
    BtnTumunuSil = new WrapButton(QStringLiteral("TÜM DEVAMSIZLIKLARI SİL"), this);
    BtnTumunuSil->setObjectName(QStringLiteral("BtnTumunuSil"));
    BtnKapat = makeButton(this, "BtnKapat", QStringLiteral("Kapat"));
    FrameXP3 = makeFrame(this, "FrameXP3", QStringLiteral("Kurs Öğrenci Listesi"));
    LBLsecilen = makeLabel(FrameXP3, "LBLsecilen", QStringLiteral("Seçilen:"));
    LBLsecilen->setAlignment(Qt::AlignCenter);
    Label2 = makeLabel(FrameXP3, "Label2", QStringLiteral("Ders :"));
    Label3 = makeLabel(FrameXP3, "Label3", QStringLiteral("Öğretmen:"));
    for (int i = 0; i < 2; ++i) {
        TXT[i] = new QLineEdit(FrameXP3);
        TXT[i]->setObjectName(QStringLiteral("TXT_%1").arg(i));
        TXT[i]->setReadOnly(true);
        QFont f = TXT[i]->font();
        f.setBold(true);
        TXT[i]->setFont(f);
        QPalette p = TXT[i]->palette();
        p.setColor(QPalette::Text, QColor(64, 64, 64));
        TXT[i]->setPalette(p);
    }
    Label4 = makeLabel(FrameXP3, "Label4", QStringLiteral("Devamsızlık yapan öğrencileri aşağıdaki listeden seçin."),
                       QColor(0, 0, 192));
    GridOgrenci = makeGrid(FrameXP3, "GridOgrenci");

    placeTwips(FrameXP2, 75, 0, 7290, 5790);
    placeTwips(GridDersOgretmen, 75, 450, 7140, 5190);
    placeTwips(FrameXP1, 7425, 0, 3990, 1020);
    placeTwips(Label1, 450, 480, 690, 240);
    placeTwips(DTPtarih, 1200, 450, 1815, 315);
    placeTwips(BtnKaydet, 11550, 225, 1365, 690);
    placeTwips(BtnTumunuSil, 12975, 225, 1590, 690);
    placeTwips(BtnKapat, 14625, 225, 1140, 690);
    placeTwips(FrameXP3, 7425, 1050, 8415, 4740);
    placeTwips(LBLsecilen, 6825, 105, 1365, 240);
    placeTwips(Label2, 225, 375, 900, 215);
    placeTwips(TXT[0], 1275, 340, 5490, 285);
    placeTwips(Label3, 225, 710, 900, 215);
    placeTwips(TXT[1], 1275, 675, 5490, 285);
    placeTwips(Label4, 525, 1050, 7575, 210);
    placeTwips(GridOgrenci, 75, 1350, 8190, 3240);
    for (QLabel* l : {Label1, Label2, Label3, Label4}) widenToText(l);
    // Narrow type lets the class levels and the heads fit the design's columns.
    GridDersOgretmen->setFont(Fonts::font(QStringLiteral("Arial Narrow"), 8.25));
    GridOgrenci->setFont(Fonts::font(QStringLiteral("Arial Narrow"), 8.25));

    connect(GridDersOgretmen, &Grid::clicked, this, &Frm90DevamsizlikGirisi::GridDersOgretmen_Click);
    connect(GridOgrenci, &Grid::clicked, this, &Frm90DevamsizlikGirisi::GridOgrenci_Click);
    connect(GridOgrenci, &Grid::hovered, this, &Frm90DevamsizlikGirisi::GridOgrenci_MouseMove);
    connect(DTPtarih, &DatePicker::dateChanged, this, &Frm90DevamsizlikGirisi::DTPtarih_Change);
    connect(BtnKaydet, &QPushButton::clicked, this, &Frm90DevamsizlikGirisi::BtnKaydet_Click);
    connect(BtnTumunuSil, &QPushButton::clicked, this, &Frm90DevamsizlikGirisi::BtnTumunuSil_Click);
    connect(BtnKapat, &QPushButton::clicked, this, &Frm90DevamsizlikGirisi::closeWindow);
}

void Frm90DevamsizlikGirisi::load() {
    setSizeTwips(kWidth, standardHeightTwips());
    Form_Resize();
    {
        const QSignalBlocker quiet(DTPtarih);
        DTPtarih->setDate(Clock::today());
    }

    Grid& g = *GridDersOgretmen;
    g.setRows(1);
    g.setCols(gCols);
    g.setSelectionMode(Grid::Selection::ByRow);
    g.setWordWrap(true);
    g.setRowHeight(0, 480);
    g.setRowTexts(0, {QString(), QStringLiteral("SIRA"), QStringLiteral("DERS SINIF"), QStringLiteral("DERS ADI"),
                      QStringLiteral("GRUP"), QStringLiteral("ÖĞRETMENİ"), QStringLiteral("ÖĞRENCİ\nSAYISI")});
    for (int c = gSira; c <= gOgretmen; ++c) g.setCellAlignment(0, c, Qt::AlignCenter);
    g.setColAlignment(gSayi, Qt::AlignLeft | Qt::AlignVCenter);
    {
        const double unit = (::widthTwips(&g) - 300) / 26.0;
        const int weights[] = {0, 2, 3, 7, 3, 8, 3};
        for (int c = 0; c < gCols; ++c)
            g.setColWidth(c, int(Text::roundHalfEven(weights[c] * unit)) + (c == gSayi ? 300 : 0));
    }

    Grid& p = *GridOgrenci;
    p.setRows(1);
    p.setCols(cPupilCols);
    p.setSelectionMode(Grid::Selection::ByRow);
    p.setWordWrap(true);
    p.setRowHeight(0, 480);
    p.setRowTexts(0, {QString(), QStringLiteral("SIRA"), QStringLiteral("SINIFI"), QStringLiteral("ŞUBESİ"),
                      QStringLiteral("ÖĞRENCİ NO"), QStringLiteral("ÖĞRENCİ AD SOYAD"),
                      QStringLiteral("DERS DEVAMSIZLIK"), QStringLiteral("TOPLAM DEVAMSIZLIK")});
    p.setChecked(0, 0, false);
    for (int c = cSira; c <= cAd; ++c) p.setCellAlignment(0, c, Qt::AlignCenter);
    p.setColAlignment(cDers, Qt::AlignCenter);
    p.setColAlignment(cToplam, Qt::AlignCenter);
    {
        const double unit = ::widthTwips(&p) / 31.0;
        const int weights[] = {1, 2, 3, 3, 3, 9, 5, 5};
        for (int c = 0; c < cPupilCols; ++c) p.setColWidth(c, int(Text::roundHalfEven(weights[c] * unit)));
    }

    // A list that cannot be read leaves the window open with what was set up.
    try {
        DersOgretmenAl();
    } catch (const StoreError&) {
    }
}

void Frm90DevamsizlikGirisi::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    Form_Resize();
}

// The two list frames and their grids take the window's height; widths and columns stay.
void Frm90DevamsizlikGirisi::Form_Resize() {
    for (auto [frame, grid] : {std::pair{FrameXP2, GridDersOgretmen}, std::pair{FrameXP3, GridOgrenci}}) {
        const int frameHeight = heightTwips() - topTwips(frame) - 500;
        ::setHeightTwips(frame, frameHeight);
        ::setHeightTwips(grid, frameHeight - topTwips(grid) - 100);
    }
}

void Frm90DevamsizlikGirisi::DersOgretmenAl() {
    Grid& g = *GridDersOgretmen;
    g.clearRows();
    const QList<CourseGroupRow> rows = Frm90DevamsizlikGirisiStore::DersOgretmenAl(Baglanti());
    g.setRedraw(false);
    for (const CourseGroupRow& r : rows)
        g.addRow({QString(), QString(), r.group.sinif, r.group.ders, r.group.grup, r.group.ogretmen,
                  QString::number(r.enrolments)});
    // By lesson, then (stable) by the number that begins the class level.
    g.sort(gDers, Grid::Sort::GenericAscending);
    g.sort(gSinif, Grid::Sort::NumericAscending);
    for (int r = 1; r < g.rows(); ++r) g.setText(r, gSira, QString::number(r));
    g.setRedraw(true);
    if (g.rows() > 1) {
        g.setRow(1);
        DersOgrenciGoster();
    }
}

Pupil Frm90DevamsizlikGirisi::pupilOf(int row) const {
    const Grid& p = *GridOgrenci;
    return {p.text(row, cSinif), p.text(row, cSube), p.text(row, cNo), p.text(row, cAd)};
}

void Frm90DevamsizlikGirisi::DersOgrenciGoster() {
    const Grid& g = *GridDersOgretmen;
    if (g.rows() < 2) return;
    Dialogs::busyCursor();
    const int r = std::max(g.row(), 1);
    grup_ = {g.text(r, gSinif), g.text(r, gDers), g.text(r, gGrup), g.text(r, gOgretmen)};
    TXT[0]->setText(grup_.sinif + QStringLiteral(" - ") + grup_.ders + QStringLiteral(" - ") + grup_.grup);
    TXT[1]->setText(grup_.ogretmen);

    Grid& p = *GridOgrenci;
    p.clearRows();
    try {
        const QList<Pupil> pupils = DersOgrenciAl(Baglanti(), grup_);
        p.setRedraw(false);
        for (const Pupil& o : pupils) {
            const int row = p.addRow({QString(), QString(), o.sinif, o.sube, o.no, o.ad});
            p.setChecked(row, cTik, false);
            p.setCellFontBold(row, cToplam, true);
        }
        // By branch, within a branch by school number.
        p.sort(cNo, Grid::Sort::NumericAscending);
        p.sort(cSube, Grid::Sort::GenericAscending);
        for (int row = 1; row < p.rows(); ++row) p.setText(row, cSira, QString::number(row));
        p.setRedraw(true);
        showStoredState(true);
    } catch (const StoreError& e) {
        p.setRedraw(true);
        HataGoster(e);
    }
    OgrenciSecimKontrol();
    Dialogs::normalCursor();
}

void Frm90DevamsizlikGirisi::showStoredState(bool counts) {
    Grid& p = *GridOgrenci;
    const Absences absences(Baglanti());
    const QString tarih = DTPtarih->dateText();
    const int current = p.row();
    p.setRedraw(false);
    p.setChecked(0, cTik, false);
    for (int r = 1; r < p.rows(); ++r) {
        const Pupil o = pupilOf(r);
        if (counts) {
            const Absences::Counts c = absences.DevamsizlikSay(o, grup_);
            p.setText(r, cDers, countText(c.ders));
            p.setText(r, cToplam, countText(c.toplam));
        }
        const bool absent = absences.DevamsizlikKontrol(o, grup_, tarih);
        p.setChecked(r, cTik, absent);
        p.setRowForeColor(r, absent ? kRed : kBlack);
    }
    if (current >= 1 && current < p.rows()) p.setRow(current);
    p.setRedraw(true);
}

void Frm90DevamsizlikGirisi::OgrenciSecimKontrol() {
    LBLsecilen->setText(Grid::counterText(GridOgrenci->checkedCount(cTik)));
}

void Frm90DevamsizlikGirisi::GridDersOgretmen_Click(int mouseRow, int mouseCol) {
    Grid& g = *GridDersOgretmen;
    if (g.rows() < 2 || mouseRow < 0 || mouseCol < 0) return;
    if (mouseRow == 0)
        g.sort(mouseCol, Grid::Sort::GenericAscending);
    else
        g.setRow(mouseRow);
    DersOgrenciGoster();
}

void Frm90DevamsizlikGirisi::GridOgrenci_Click(int mouseRow, int mouseCol) {
    Grid& p = *GridOgrenci;
    if (mouseRow < 0 || mouseCol < 0) return;
    if (mouseRow == 0 && mouseCol == cTik)
        p.tickAll(cTik);
    else if (mouseRow == 0)
        p.sort(mouseCol, Grid::Sort::GenericAscending);
    else if (mouseCol == cTik)
        p.toggleChecked(mouseRow, cTik);
    OgrenciSecimKontrol();
}

void Frm90DevamsizlikGirisi::GridOgrenci_MouseMove(int mouseRow, int) {
    if (mouseRow >= 1 && mouseRow < GridOgrenci->rows()) GridOgrenci->setRow(mouseRow);
}

void Frm90DevamsizlikGirisi::DTPtarih_Change() {
    try {
        showStoredState(false);
    } catch (const StoreError& e) {
        HataGoster(e);
    }
    OgrenciSecimKontrol();
}

void Frm90DevamsizlikGirisi::BtnKaydet_Click() {
    const Grid& p = *GridOgrenci;
    const QString tarih = DTPtarih->dateText();
    QList<Mark> marks;
    for (int r = 1; r < p.rows(); ++r) marks.append({pupilOf(r), tarih, p.isChecked(r, cTik)});
    Dialogs::busyCursor();
    const bool saved = runStoreAction([&](Store& db) { DevamsizlikKaydet(db, grup_, marks); });
    // The counts, ticks and colours show what is stored now: the new state, or the old one after a failure.
    try {
        showStoredState(true);
    } catch (const StoreError& e) {
        if (saved) HataGoster(e);
    }
    OgrenciSecimKontrol();
    Dialogs::normalCursor();
    if (saved)
        Dialogs::message(QStringLiteral("Kaydetme / değiştirme işlemi tamamlandı."), Dialogs::Information,
                         Dialogs::OkOnly, QStringLiteral("BİLGİ"));
}

void Frm90DevamsizlikGirisi::BtnTumunuSil_Click() {
    if (Dialogs::message(QStringLiteral("Kayıtlı tüm devamsızlıklar silinecek. Emin misiniz?"), Dialogs::Question,
                         Dialogs::YesNo, QStringLiteral("UYARI")) != Dialogs::Yes)
        return;
    Dialogs::busyCursor();
    if (!runStoreAction([](Store& db) { TumDevamsizliklariSil(db); })) return;
    DersOgrenciGoster();
    Dialogs::normalCursor();
    Dialogs::message(QStringLiteral("İşlem tamamlandı."), Dialogs::Information, Dialogs::OkOnly,
                     QStringLiteral("BİLGİ"));
}
