/*
 * Keeps a list of lesson offerings in step with the database and lets the user add, rename, delete
 * and print them. An offering is identified by class level, lesson and teacher together, and the
 * same three texts sit in columns 2 to 4 of both the entry grid and the list. Changes go through
 * runAction to OfferingStore, and adding and deleting then rebuild the list with DersOgretmenAl.
 * The tick boxes choose what is deleted, while a double-click copies the current row into the
 * entry grid for renaming. load must set up the grids before the list is first filled.
 */
#include "Frm4DersOgretmenGirisi.h"

#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

#include "Frm4OgretmenBilgiGirisi.h"
#include "Frm4OgretmenDegistir.h"
#include "Frm4SaatlikDers.h"
#include "Genel.h"
#include "KeyIndex.h"
#include "Listeler.h"
#include "OfferingStore.h"
#include "RPR3OgretmenDersDurumu.h"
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
// Compared exactly with the stored teacher text in DersOgretmenListele; a row holding it gets its
// teacher cell coloured.
const QString kSecilmedi = QStringLiteral("Seçilmedi");
constexpr int kWidth = 11520;
// The entry frame ends at 60 + 1650 = 1710 twips, which leaves a gap of 90 above the list frame.
constexpr int kListTop = 1800;
}  // namespace

Frm4DersOgretmenGirisi::Frm4DersOgretmenGirisi(QWidget* parent) : ChildWindow(parent) {
    setObjectName(QStringLiteral("Frm4DersOgretmenGirisi"));
    setWindowTitle(QStringLiteral("DERS VE ÖĞRETMEN GİRİŞİ"));

    FrameXP1 = makeFrame(this, "FrameXP1", QStringLiteral("Yeni Ders ve Öğretmen Girişi"));
    BtnYeni = makeButton(FrameXP1, "BtnYeni", QStringLiteral("Yeni"));
    BtnKaydet = makeButton(FrameXP1, "BtnKaydet", QStringLiteral("Kaydet"));
    BtnDersAdiDegistir = makeButton(FrameXP1, "BtnDersAdiDegistir", QStringLiteral("Ders Adını Değiştir"));
    BtnKapat = makeButton(FrameXP1, "BtnKapat", QStringLiteral("Kapat"));
    GridYeni = makeGrid(FrameXP1, "GridYeni");

    FrameXP2 = makeFrame(this, "FrameXP2", QStringLiteral("Ders ve Öğretmen Listesi"));
    BtnDersSil = makeButton(FrameXP2, "BtnDersSil", QStringLiteral("Seçili Dersleri SİL"));
    BtnOgretmenDegistir2 = makeButton(FrameXP2, "BtnOgretmenDegistir2", QStringLiteral("Ders Öğretmeni Değiştir..."));
    BtnDersSaati = makeButton(FrameXP2, "BtnDersSaati", QStringLiteral("Ders Saatini Değiştir ..."));
    BtnYazdir = makeButton(FrameXP2, "BtnYazdir", QStringLiteral("YAZDIR"));
    BtnOgretmenBilgileri = makeButton(FrameXP2, "BtnOgretmenBilgileri", QStringLiteral("Öğretmen Bilgi Girişi ..."));
    LBLsecilen = TickList::makeCounter(FrameXP2, "LBLsecilen");
    GridDersOgretmen = makeGrid(FrameXP2, "GridDersOgretmen");
    // The tick list works on the grid, its counter label and the delete button together, so ticks
    // should be changed through it or followed by a recount.
    ticks_ = new TickList(GridDersOgretmen, LBLsecilen, {BtnDersSil});

    // The design: the entry frame above, the list frame below it; heights follow the window (Form_Resize).
    placeTwips(FrameXP1, 120, 60, kWidth - 360, 1650);
    placeTwips(BtnYeni, 150, 300, 1500, 400);
    placeTwips(BtnKaydet, 1700, 300, 1500, 400);
    placeTwips(BtnDersAdiDegistir, 3250, 300, 2200, 400);
    // Measured from the right: 11520 - 360 - 1650 = 9510, so the button ends at 11010, 150 twips
    // short of the frame's edge at 11160.
    placeTwips(BtnKapat, kWidth - 360 - 1650, 300, 1500, 400);
    placeTwips(GridYeni, 150, 800, kWidth - 360 - 300, 700);
    placeTwips(FrameXP2, 120, kListTop, kWidth - 360, 4000);
    placeTwips(BtnDersSil, 150, 300, 1900, 400);
    placeTwips(BtnOgretmenDegistir2, 2100, 300, 2300, 400);
    placeTwips(BtnDersSaati, 4450, 300, 2200, 400);
    placeTwips(BtnYazdir, 6700, 300, 1100, 400);
    placeTwips(BtnOgretmenBilgileri, 7850, 300, 2100, 400);
    placeTwips(LBLsecilen, 9950, 300, kWidth - 360 - 150 - 9950, 400);
    placeTwips(GridDersOgretmen, 150, 800, kWidth - 360 - 300, 3000);

    connect(BtnYeni, &QPushButton::clicked, this, &Frm4DersOgretmenGirisi::BtnYeni_Click);
    connect(BtnKaydet, &QPushButton::clicked, this, &Frm4DersOgretmenGirisi::BtnKaydet_Click);
    connect(BtnDersAdiDegistir, &QPushButton::clicked, this, &Frm4DersOgretmenGirisi::BtnDersAdiDegistir_Click);
    connect(BtnKapat, &QPushButton::clicked, this, &Frm4DersOgretmenGirisi::closeWindow);
    connect(BtnDersSil, &QPushButton::clicked, this, &Frm4DersOgretmenGirisi::BtnDersSil_Click);
    connect(BtnOgretmenDegistir2, &QPushButton::clicked, this, &Frm4DersOgretmenGirisi::BtnOgretmenDegistir2_Click);
    connect(BtnDersSaati, &QPushButton::clicked, this, &Frm4DersOgretmenGirisi::BtnDersSaati_Click);
    connect(BtnYazdir, &QPushButton::clicked, this, &Frm4DersOgretmenGirisi::BtnYazdir_Click);
    connect(BtnOgretmenBilgileri, &QPushButton::clicked, this, &Frm4DersOgretmenGirisi::BtnOgretmenBilgileri_Click);
    connect(GridYeni, &Grid::beforeEdit, this, &Frm4DersOgretmenGirisi::GridYeni_BeforeEdit);
    connect(GridDersOgretmen, &Grid::doubleClicked, this, &Frm4DersOgretmenGirisi::GridDersOgretmen_DblClick);
    connect(GridDersOgretmen, &Grid::clicked, this, &Frm4DersOgretmenGirisi::GridDersOgretmen_Click);
}

// An open small window works on this window's list: it goes with it.
void Frm4DersOgretmenGirisi::unload() {
    // helper_ is a QPointer and is null once the small window has been destroyed, so a window
    // closed earlier by the user is not closed twice.
    if (helper_) helper_->closeWindow();
}

void Frm4DersOgretmenGirisi::load() {
    setSizeTwips(kWidth, standardHeightTwips());
    BtnDersAdiDegistir->setEnabled(false);
    BtnDersSil->setEnabled(false);

    // The entry grid: a heading row and one entry row; the first two columns are not shown.
    GridYeni->setRows(2);
    // Class, lesson and teacher take columns 2 to 4 as they do in the list, so
    // GridDersOgretmen_DblClick can copy cells under the same column number.
    GridYeni->setCols(5);
    GridYeni->setEditable(Grid::Editing::KeyboardMouse);
    GridYeni->setScrollBars(Grid::ScrollBars::None);
    GridYeni->setRowTexts(
        0, {QString(), QString(), QStringLiteral("SINIF"), QStringLiteral("DERS ADI"), QStringLiteral("ÖĞRETMENİ")});
    for (int c = 0; c < 5; ++c) GridYeni->setCellAlignment(0, c, Qt::AlignCenter);
    GridColumns::spread(*GridYeni, {0, 0, 4, 4, 4}, 300, GridColumns::Rounding::WholeUnit);
    // This grid shows no scroll bars, so the 300 twips held back as margin in the spread are given
    // to the teacher column.
    GridYeni->setColWidth(4, GridYeni->colWidth(4) + 300);
    GridYeni->setCurrentCell(1, 2);

    // The list: read-only, a high heading row, a tick box per row and a tick-all box in the heading.
    Grid& g = *GridDersOgretmen;
    setUpList(g, 6, 600,
              {QStringLiteral("SIRA"), QStringLiteral("SINIF"), QStringLiteral("DERS ADI"), QStringLiteral("ÖĞRETMENİ"),
               QStringLiteral("ÖĞRENCİ SAYISI")},
              1, Qt::AlignLeft | Qt::AlignVCenter);
    g.setCellChecked(0, 0, Grid::Check::Unchecked);
    g.setWordWrap(true);
    // The frame and grid get their height before the rows are loaded; DersOgretmenAl then sets the
    // column widths again for the filled list.
    Form_Resize();
    DersOgretmenAl();
}

void Frm4DersOgretmenGirisi::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    Form_Resize();
}

// The list frame and its grid take the window's height; the column widths follow.
void Frm4DersOgretmenGirisi::Form_Resize() {
    // In a window 8000 twips high the frame gets 8000 - 1800 - 500 = 5700, and the grid, which
    // starts at 800 inside it, gets 5700 - 800 - 100 = 4800.
    const int frameHeight = heightTwips() - topTwips(FrameXP2) - 500;
    ::setHeightTwips(FrameXP2, frameHeight);
    ::setHeightTwips(GridDersOgretmen, frameHeight - topTwips(GridDersOgretmen) - 100);
    GridAyarla();
}

void Frm4DersOgretmenGirisi::GridAyarla() {
    Grid& g = *GridDersOgretmen;
    // The six columns share the width in 25 parts, 8 each for lesson and teacher. The margin is
    // computed from the grid's present state, which is why this runs after a reload as well as
    // after a resize.
    GridColumns::spread(g, {1, 2, 3, 8, 8, 3}, GridColumns::scrollBarMargin(g, 300, 300),
                        GridColumns::Rounding::WholeUnit);
}

// Rebuilds the whole list: ticks are lost, the current row moves to the first offering, and rows
// are numbered afresh. Drawing is off from the clearing to the renumbering, so the unsorted stages
// are not painted.
void Frm4DersOgretmenGirisi::DersOgretmenAl() {
    Grid& g = *GridDersOgretmen;
    g.setRedraw(false);
    g.clearRows();
    showStoreErrors([&] { DersOgretmenListele(); });
    // By lesson first; the stable sort by the class level's number then keeps that order within a level.
    g.sort(3, Grid::Sort::GenericAscending);
    // For example 9 Matematik, 10 Fizik, 9 Fizik is first ordered by lesson to 10 Fizik, 9 Fizik,
    // 9 Matematik, and then by level to 9 Fizik, 9 Matematik, 10 Fizik. Swapping the two sorts
    // would make the lesson the main order.
    g.sort(2, Grid::Sort::NumericAscending);
    // DersOgretmenListele numbered the rows in rowid order and the sorts moved those numbers with
    // their rows, so they are written again from 1.
    for (int r = 1; r < g.rows(); ++r) g.setText(r, 1, QString::number(r));
    // The small windows work on the current row, so one is chosen whenever the list has a row
    // below the heading.
    if (g.rows() > 1) g.setRow(1);
    g.setRedraw(true);
    GridAyarla();
    DersSecimKontrol();
}

void Frm4DersOgretmenGirisi::DersOgretmenListele() {
    Grid& g = *GridDersOgretmen;
    Store& db = Baglanti();
    // The enrolments are counted per offering key in one read: a count statement per offering would
    // go through every enrolment once for each offering, seconds for a whole school.
    const KeyIndex counts = OfferingStore::enrolmentsByOffering(db);
    Query q = db.query(QStringLiteral(R"(SELECT "drssınıf", "dersadı", "ögretmen" FROM "dersler" ORDER BY rowid)"));
    while (q.next()) {
        const int r = g.addRow();
        g.setCellChecked(r, 0, Grid::Check::Unchecked);
        const OfferingKey o = OfferingKey::from(q);
        // The number of entries found under the full key is the pupil count; an offering with no
        // enrolments shows 0.
        const int count = int(counts.rows(OfferingStore::whole(o)).size());
        g.setRowTexts(r, {QString::number(r), o.sinif, o.ders, o.ogretmen, QString::number(count)}, 1);
        // In the Windows colour order red is the lowest byte, so 255 is pure red.
        if (o.ogretmen == kSecilmedi) g.setCellForeColor(r, 4, Text::colorFromWindows(255));
    }
}

void Frm4DersOgretmenGirisi::DersSecimKontrol() {
    ticks_->recount();
}

int Frm4DersOgretmenGirisi::findRow(const QString& sinif, const QString& ders, const QString& ogretmen) const {
    const Grid& g = *GridDersOgretmen;
    for (int r = 1; r < g.rows(); ++r)
        if (g.text(r, 2) == sinif && g.text(r, 3) == ders && g.text(r, 4) == ogretmen) return r;
    return -1;
}

void Frm4DersOgretmenGirisi::BtnYeni_Click() {
    BtnDersAdiDegistir->setEnabled(false);
    // An edit still open is dropped before the cells are emptied, so its text does not come back
    // into the new entry.
    GridYeni->cancelEdit();
    for (int c = 0; c < GridYeni->cols(); ++c) GridYeni->setText(1, c, QString());
    GridYeni->setCurrentCell(1, 2);
    GridYeni->setFocus();
    GridYeni->editCell();
}

void Frm4DersOgretmenGirisi::GridYeni_BeforeEdit(int, int col) {
    // The choice list is set on the grid, not on a column, so it is replaced before each edit;
    // otherwise the class levels would still be offered in the lesson and teacher cells.
    GridYeni->setComboList(col == 2 ? classLevelList() : QString());
}

void Frm4DersOgretmenGirisi::BtnKaydet_Click() {
    // Text still in the open editor is not yet in the cell, so it is committed before the three
    // cells are read.
    if (GridYeni->isEditing()) GridYeni->commitEdit();
    const QString sinif = GridYeni->text(1, 2);
    const QString ders = GridYeni->text(1, 3);
    const QString ogretmen = GridYeni->text(1, 4);
    if (sinif.isEmpty() || ders.isEmpty() || ogretmen.isEmpty()) {
        Dialogs::message(QStringLiteral("Ders bilgilerinden Sınıf, Ders Adı ve Öğretmen Adı bilgileri boş olamaz. "),
                         Dialogs::Critical, Dialogs::OkOnly, QStringLiteral("UYARI"));
        return;
    }
    bool kayitli = false;
    // addOffering returns false for an offering that is already stored, hence the negation. A
    // false from runAction means the action did not go through, and the entry row and list then
    // stay as they are.
    if (!runAction([&](Store& db) { kayitli = !OfferingStore::addOffering(db, {sinif, ders, ogretmen}); })) return;
    if (kayitli)
        Dialogs::message(QStringLiteral("Bu ders ve öğretmeni kayıtlı..."), Dialogs::Critical, Dialogs::OkOnly,
                         QStringLiteral("UYARI"));
    DersOgretmenAl();
    // The row is looked up by its key because the reload has sorted the list. A duplicate takes
    // this path too, so after the warning the user is shown the existing offering.
    const int r = findRow(sinif, ders, ogretmen);
    if (r > 0) {
        GridDersOgretmen->setCurrentCell(r, 2);
        GridDersOgretmen->showCell(r, 2);
    }
}

void Frm4DersOgretmenGirisi::GridDersOgretmen_DblClick() {
    const Grid& g = *GridDersOgretmen;
    // Row 0 is the heading, so nothing is copied from an empty list or when the current row is not
    // an offering.
    if (g.rows() < 2 || g.row() < 1) return;
    for (int c = 2; c <= 4; ++c) GridYeni->setText(1, c, g.text(g.row(), c));
    BtnDersAdiDegistir->setEnabled(true);
}

// Renames the offering named in the entry row, not the one in the list's current row. The store
// reports the outcome, and the two refusals leave both grids unchanged.
void Frm4DersOgretmenGirisi::BtnDersAdiDegistir_Click() {
    if (GridYeni->isEditing()) GridYeni->commitEdit();
    const QString sinif = GridYeni->text(1, 2);
    const QString ders = GridYeni->text(1, 3);
    const QString ogretmen = GridYeni->text(1, 4);
    const QString yeniAd =
        Dialogs::input(QStringLiteral("Yeni ders adını giriniz.\r\n\r\n") + sinif + QStringLiteral(" - ") + ders +
                           QStringLiteral(" (") + ogretmen + QStringLiteral(") dersinin adı değiştirilir."),
                       QStringLiteral("DERS ADI DEĞİŞTİR"));
    // An empty answer ends the rename with nothing written, so a lesson cannot get an empty name
    // here.
    if (yeniAd.isEmpty()) return;
    const OfferingKey eski{sinif, ders, ogretmen};
    OfferingStore::Rename result;
    if (!runAction([&](Store& db) { result = OfferingStore::DersAdiDegistir(db, eski, yeniAd); })) return;
    if (result.outcome == OfferingStore::Rename::NoSuchOffering) {
        // The entry row was edited after the double-click, or the offering was deleted meanwhile.
        Dialogs::message(eski.caption() + QStringLiteral(" dersi kayıtlı değil. Ders adı değiştirilmedi."),
                         Dialogs::Exclamation, Dialogs::OkOnly, QStringLiteral("UYARI"));
        return;
    }
    if (result.outcome == OfferingStore::Rename::NameTaken) {
        // Two offerings under one key would be listed, counted and deleted as one.
        Dialogs::message(result.existing.caption() + QStringLiteral(" dersi zaten kayıtlı. Ders adı değiştirilmedi."),
                         Dialogs::Exclamation, Dialogs::OkOnly, QStringLiteral("UYARI"));
        return;
    }
    const int r = findRow(sinif, ders, ogretmen);
    // The cell is changed in place without a reload, so ticks and the current row survive; the row
    // moves to its sorted place at the next DersOgretmenAl.
    if (r > 0) GridDersOgretmen->setText(r, 3, yeniAd);
    // The entry row follows the new name, so that a second rename straight afterwards looks for
    // the offering under its present key.
    GridYeni->setText(1, 3, yeniAd);
}

void Frm4DersOgretmenGirisi::GridDersOgretmen_Click(int mouseRow, int mouseCol) {
    ticks_->click(mouseRow, mouseCol);
}

void Frm4DersOgretmenGirisi::BtnDersSil_Click() {
    if (Dialogs::message(QStringLiteral("Seçili dersler ve öğretmenleri silinecek. EMİN MİSİNİZ?"), Dialogs::Question,
                         Dialogs::YesNo, QStringLiteral("UYARI")) != Dialogs::Yes)
        return;
    Grid& g = *GridDersOgretmen;
    const int current = g.row();
    QList<OfferingKey> offerings;
    // The ticked rows are turned into keys first, because row numbers mean nothing to the store
    // and no longer hold once the list is reloaded.
    for (int r : ticks_->tickedRows()) offerings.append(offeringInRow(g, r));
    if (!runAction([&](Store& db) { OfferingStore::deleteOfferings(db, offerings); })) return;
    g.setRow(current);
    DersOgretmenAl();
    Dialogs::message(QStringLiteral("Seçili Dersler Silindi."), Dialogs::Information, Dialogs::OkOnly,
                     QStringLiteral("BİLGİ"));
}

void Frm4DersOgretmenGirisi::openHelper(HelperWindow* window) {
    // The pointer clears itself when the window is destroyed, so helper() needs no notice of the
    // closing.
    helper_ = window;
    window->open();
}

void Frm4DersOgretmenGirisi::BtnOgretmenDegistir2_Click() {
    openHelper(new Frm4OgretmenDegistir(this));
}

void Frm4DersOgretmenGirisi::BtnDersSaati_Click() {
    openHelper(new Frm4SaatlikDers(this));
}

void Frm4DersOgretmenGirisi::BtnOgretmenBilgileri_Click() {
    openHelper(new Frm4OgretmenBilgiGirisi(this));
}

void Frm4DersOgretmenGirisi::BtnYazdir_Click() {
    // rapor_ is kept between clicks and passed to reuse, so the report window is tracked in one
    // place and report() can return it.
    ReportDesigner::reuse(rapor_, this)->show();
}
