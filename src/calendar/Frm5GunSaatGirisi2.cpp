/*
 * Keeps each slot's state in the grid itself: the tick is what gets saved, and the back colour
 * mirrors it for the user. On loading, the grid is first built with every slot closed, then the
 * stored slots are opened by matching their day and block texts against the heads. Saving walks
 * the grid, turns the ticked cells back into those texts and hands the whole list to the store.
 * Clicks change only the grid until then.
 */
#include "Frm5GunSaatGirisi2.h"

#include <QLabel>
#include <QPushButton>

#include "CalendarNames.h"
#include "Frm5ZamanCizelgesi.h"
#include "GunSaatStore.h"
#include "UserAction.h"
#include "Veritabani.h"
#include "dialogs/Dialogs.h"
#include "grid/Grid.h"
#include "text/Text.h"
#include "widgets/Controls.h"
#include "widgets/Twips.h"

namespace {
constexpr int kWidth = 10950;
constexpr int kHeight = 6030;
// These counts index gunAdlari() and dersSaatleri(), which must hold at least seven and six
// entries.
constexpr int kBodyRows = 6;
constexpr int kDays = 7;
}  // namespace

QColor Frm5GunSaatGirisi2::acikRenk() {
    return Text::colorFromWindows(0xFFFFFF);
}
QColor Frm5GunSaatGirisi2::kapaliRenk() {
    return Text::colorFromWindows(0xE0E0E0);
}

Frm5GunSaatGirisi2::Frm5GunSaatGirisi2(QWidget* parent) : ChildWindow(parent) {
    setObjectName(QStringLiteral("Frm5GunSaatGirisi2"));
    setWindowTitle(QStringLiteral("GÜN VE SAAT GİRİŞİ"));

    FrameXP1 = makeFrame(this, "FrameXP1", QStringLiteral("Kurs yapılacak günler ve ders saatleri"));
    Label1 = makeLabel(FrameXP1, "Label1", QStringLiteral("Kurs yapılacak saatleri tablodan seçiniz."));
    GrdGunSaat = makeGrid(FrameXP1, "GrdGunSaat");
    Label2 = makeLabel(FrameXP1, "Label2", QStringLiteral("Gri : kurs yok"));
    Label3 = makeLabel(FrameXP1, "Label3", QStringLiteral("Beyaz : kurs var"));
    for (QLabel* legend : {Label2, Label3}) {
        legend->setAlignment(Qt::AlignCenter);
        legend->setFrameShape(QFrame::Box);
        // A QLabel paints its Window colour only with this set. The legends take their colours
        // from the same functions as the cells, so the two cannot drift apart.
        legend->setAutoFillBackground(true);
        QPalette p = legend->palette();
        p.setColor(QPalette::Window, legend == Label2 ? kapaliRenk() : acikRenk());
        legend->setPalette(p);
    }
    BtnZamanCizelgesi = makeButton(FrameXP1, "BtnZamanCizelgesi", QStringLiteral("ZAMAN ÇİZELGESİ ..."));
    BtnKaydet = makeButton(FrameXP1, "BtnKaydet", QStringLiteral("KAYDET"), true);
    BtnKapat = makeButton(FrameXP1, "BtnKapat", QStringLiteral("KAPAT"));

    placeTwips(FrameXP1, 120, 60, 10620, 5400);
    placeTwips(Label1, 120, 270, 6000, 255);
    placeTwips(GrdGunSaat, 120, 540, 10395, 4215);
    placeTwips(Label2, 120, 4800, 1800, 255);
    placeTwips(Label3, 120, 5070, 1800, 255);
    placeTwips(BtnZamanCizelgesi, 2100, 4830, 2400, 450);
    placeTwips(BtnKaydet, 7260, 4830, 1560, 450);
    placeTwips(BtnKapat, 8955, 4830, 1560, 450);

    connect(GrdGunSaat, &Grid::clicked, this, &Frm5GunSaatGirisi2::GrdGunSaat_Click);
    connect(BtnKaydet, &QPushButton::clicked, this, &Frm5GunSaatGirisi2::BtnKaydet_Click);
    connect(BtnZamanCizelgesi, &QPushButton::clicked, this, &Frm5GunSaatGirisi2::BtnZamanCizelgesi_Click);
    connect(BtnKapat, &QPushButton::clicked, this, &Frm5GunSaatGirisi2::closeWindow);
}

void Frm5GunSaatGirisi2::load() {
    setSizeTwips(kWidth, kHeight);
    // The grid must be built first: GunSaatAl finds its cells by the head texts written here, and
    // building closes every slot.
    GridHazirla();
    GunSaatAl();
}

void Frm5GunSaatGirisi2::GridHazirla() {
    Grid& g = *GrdGunSaat;
    g.setRows(kBodyRows + 1);
    g.setCols(kDays + 1);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setEditable(Grid::Editing::None);
    // Everything fits without scrolling: 8 columns of 1295 make 10360 of the 10395 twips
    // available, and 7 rows of 600 make 4200 of 4215. A larger cell or another row needs a larger
    // grid.
    g.setScrollBars(Grid::ScrollBars::None);
    // The corner's text takes two lines where the font is wider than the design's.
    g.setWordWrap(true);
    g.setBackColorFixed(Text::colorFromWindows(0xC0C0C0));
    g.setBackColorSel(kapaliRenk());
    g.setRowHeightMin(600);
    for (int r = 0; r <= kBodyRows; ++r) g.setRowHeight(r, 600);
    for (int c = 0; c <= kDays; ++c) {
        g.setColWidth(c, 1295);
        g.setColAlignment(c, Qt::AlignCenter);
    }
    g.setText(0, 0, QStringLiteral("DERS SAATLERİ"));
    g.setCellFontBold(0, 0, true);
    for (int c = 1; c <= kDays; ++c) {
        g.setText(0, c, gunAdlari()[c - 1]);
        g.setCellFontBold(0, c, true);
        // The head's tick is not derived from the blocks below it. After loading it is clear even
        // if all six are open, so the first click opens the day and the second closes it.
        g.setChecked(0, c, false);
    }
    for (int r = 1; r <= kBodyRows; ++r) {
        g.setText(r, 0, dersSaatleri()[r - 1]);
        g.setCellFontBold(r, 0, true);
    }
    g.setBackColor(kapaliRenk());
    for (int r = 1; r <= kBodyRows; ++r)
        for (int c = 1; c <= kDays; ++c) {
            // GunSaatAl only opens slots, so each one has to start closed, in tick and colour
            // alike.
            g.setChecked(r, c, false);
            g.setCellBackColor(r, c, kapaliRenk());
        }
}

// Ticks the stored slots: a row ticks the cell whose day head and block label it names exactly (letter
// case counting); a row that names none ticks nothing.
void Frm5GunSaatGirisi2::GunSaatAl() {
    // Stored duplicates do no harm, since they open the same cell again. A row that matches no
    // cell is absent from the grid and so is not written back by the next save.
    const QList<OpenSlot> openSlots = GunSaatStore::readOpenSlots(Baglanti());
    for (const OpenSlot& s : openSlots)
        for (int c = 1; c <= kDays; ++c)
            for (int r = 1; r <= kBodyRows; ++r)
                if (s.gun == GrdGunSaat->text(0, c) && s.saat == GrdGunSaat->text(r, 0)) setSlot(r, c, true);
}

// Opens or closes a slot. The selection colour follows the cell, so that the current cell shows its
// state rather than a highlight.
void Frm5GunSaatGirisi2::setSlot(int row, int col, bool open) {
    GrdGunSaat->setChecked(row, col, open);
    GrdGunSaat->setCellBackColor(row, col, open ? acikRenk() : kapaliRenk());
    GrdGunSaat->setBackColorSel(open ? acikRenk() : kapaliRenk());
}

void Frm5GunSaatGirisi2::GrdGunSaat_Click(int mouseRow, int mouseCol) {
    Grid& g = *GrdGunSaat;
    // Row 0 is let through because the day heads react; column 0, with the block labels, does not.
    if (mouseRow < 0 || mouseCol < 1 || mouseRow > kBodyRows || mouseCol > kDays) return;
    if (mouseRow == 0) {
        // A day head sets all six blocks of the day to its own new state.
        const bool open = g.toggleChecked(0, mouseCol);
        // All six blocks take the head's state whatever they were before: with blocks 1 and 3 open
        // and the head clear, a click opens all six.
        for (int r = 1; r <= kBodyRows; ++r) setSlot(r, mouseCol, open);
        return;
    }
    g.setCurrentCell(mouseRow, mouseCol);
    const bool open = g.toggleChecked(mouseRow, mouseCol);
    g.setCellBackColor(mouseRow, mouseCol, open ? acikRenk() : kapaliRenk());
}

void Frm5GunSaatGirisi2::BtnKaydet_Click() {
    Grid& g = *GrdGunSaat;
    QList<OpenSlot> openSlots;
    // Days are the outer loop, so a tick in row 2 of the first day is listed before one in row 1
    // of the second.
    for (int c = 1; c <= kDays; ++c)
        for (int r = 1; r <= kBodyRows; ++r) {
            // The selection colour is matched to each cell as the walk passes, so no highlight
            // hides its state. The current cell ends up at row 6, column 7.
            g.setCurrentCell(r, c);
            g.setBackColorSel(g.cellBackColor(r, c));
            // The head texts themselves are what is stored, so rewording a day or block label
            // would stop GunSaatAl from matching rows saved earlier.
            if (g.isChecked(r, c)) openSlots.append({g.text(0, c), g.text(r, 0)});
        }
    // With nothing ticked the empty list is passed on as well, without a question. On failure the
    // method ends before the success message, and the ticks stay for another try.
    if (!runAction([&](Store& db) { GunSaatStore::replaceOpenSlots(db, openSlots); })) return;
    Dialogs::message(QStringLiteral("Kayıt işlemi tamamlandı."), Dialogs::Information, Dialogs::OkOnly,
                     QStringLiteral("BİLGİ"));
}

// Saves nothing: unsaved ticks simply stay in this grid while the chart opens.
void Frm5GunSaatGirisi2::BtnZamanCizelgesi_Click() {
    Frm5ZamanCizelgesi::showWindow();
}
