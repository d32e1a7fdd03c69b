/*
 * Edits table derslik through a two-column grid: column 0 carries a tick and a running number,
 * column 1 the room name painted in its colour. Adding and recolouring share one path: the handler
 * fills derslik_ and renk_, DerslikKaydet stores that pair, and DerslikAl rebuilds the grid from
 * the store. Deleting works from the ticks instead and then rebuilds the same way. A rebuild ticks
 * every row again, so ticks the user cleared do not outlive an add, a recolouring or a deletion.
 */
#include "Frm5DerslikGirisi.h"

#include <QPushButton>
#include <QResizeEvent>

#include "DerslikStore.h"
#include "Genel.h"
#include "UserAction.h"
#include "Veritabani.h"
#include "dialogs/Dialogs.h"
#include "grid/Grid.h"
#include "widgets/Controls.h"
#include "widgets/Twips.h"

namespace {
// Measures in twips (1/1440 inch). kDesignHeight serves only the first layout; load() sets the
// real height and Form_Resize recomputes from it.
constexpr int kWidth = 4830;
constexpr int kDesignHeight = 4380;
constexpr int kFrameTop = 660;
constexpr int kListTop = 300;
}  // namespace

Frm5DerslikGirisi::Frm5DerslikGirisi(QWidget* parent) : ChildWindow(parent) {
    setObjectName(QStringLiteral("Frm5DerslikGirisi"));
    setWindowTitle(QStringLiteral("DERSLİK GİRİŞİ"));

    BtnKaydet = makeButton(this, "BtnKaydet", QStringLiteral("Yeni Derslik Ekle..."));
    BtnSil = makeButton(this, "BtnSil", QStringLiteral("Derslik Sil"));
    BtnKapat = makeButton(this, "BtnKapat", QStringLiteral("Kapat"));
    FrameXP4 = makeFrame(this, "FrameXP4", QStringLiteral("Kayıtlı derslikler"));
    ListDerslik = makeGrid(FrameXP4, "ListDerslik");

    placeTwips(BtnKaydet, 120, 120, 1800, 420);
    placeTwips(BtnSil, 1980, 120, 1260, 420);
    placeTwips(BtnKapat, 3300, 120, 1260, 420);
    placeTwips(FrameXP4, 120, kFrameTop, kWidth - 360, kDesignHeight - kFrameTop - 500);
    placeTwips(ListDerslik, 120, kListTop, kWidth - 600, kDesignHeight - kFrameTop - 500 - kListTop - 100);

    connect(BtnKaydet, &QPushButton::clicked, this, &Frm5DerslikGirisi::BtnKaydet_Click);
    connect(BtnSil, &QPushButton::clicked, this, &Frm5DerslikGirisi::BtnSil_Click);
    connect(BtnKapat, &QPushButton::clicked, this, &Frm5DerslikGirisi::closeWindow);
    connect(ListDerslik, &Grid::clicked, this, &Frm5DerslikGirisi::ListDerslik_Click);
    connect(ListDerslik, &Grid::doubleClicked, this, &Frm5DerslikGirisi::ListDerslik_DblClick);
}

void Frm5DerslikGirisi::load() {
    BtnSil->setEnabled(false);
    Grid& g = *ListDerslik;
    g.setFixedRows(1);
    g.setFixedCols(0);
    g.setSelectionMode(Grid::Selection::ByRow);
    g.setRowHeightMin(300);
    g.setScrollBars(Grid::ScrollBars::Vertical);
    g.setEditable(Grid::Editing::None);
    g.setRows(1);
    g.setCols(2);
    g.setText(0, 0, QStringLiteral("SIRA"));
    // The head has a tick box too; clicking it passes the whole column to tickAll.
    g.setChecked(0, 0, true);
    g.setText(0, 1, QStringLiteral("DERSLİK"));
    g.setColAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    g.setColAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
    setSizeTwips(kWidth, standardHeightTwips());
    // Qt sends a resize event only when the size changes, and holds it back while a widget is
    // hidden, so the layout is also done directly here.
    Form_Resize();
    DerslikAl();
}

void Frm5DerslikGirisi::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    Form_Resize();
}

// The list takes the window's height; its two columns share its width two to eight.
void Frm5DerslikGirisi::Form_Resize() {
    // For a window height of 4380 the frame gets 4380 - 660 - 500 = 3220 twips and the list 3220 -
    // 300 - 100 = 2820.
    const int frameHeight = heightTwips() - topTwips(FrameXP4) - 500;
    ::setHeightTwips(FrameXP4, frameHeight);
    ::setHeightTwips(ListDerslik, frameHeight - topTwips(ListDerslik) - 100);
    // Integer division: a list 4235 wide gives w = 423 and columns of 846 and 3384, leaving 5
    // twips uncovered.
    const int w = ::widthTwips(ListDerslik) / 10;
    ListDerslik->setColWidth(0, 2 * w);
    ListDerslik->setColWidth(1, 8 * w);
}

// Lists every room once (the first row of a name gives its colour), ticked, sorted by name and numbered.
// An empty name is not listed, nor a name that the list already shows, its head included.
void Frm5DerslikGirisi::DerslikAl() {
    Grid& g = *ListDerslik;
    g.setRedraw(false);
    g.clearRows();
    // The result is ignored on purpose of flow: after a failed read the lines below still run, so
    // redrawing is switched on again and the button state is refreshed.
    showStoreErrors([&] {
        for (const Room& room : DerslikStore::readRooms(Baglanti())) {
            if (room.derslik.isEmpty()) continue;
            bool listed = false;
            // The comparison is exact, so two names that differ only in letter case get a row
            // each.
            for (int r = 0; r < g.rows() && !listed; ++r) listed = g.text(r, 1) == room.derslik;
            if (listed) continue;
            // g.rows() is read before the row is added, so the first room gets 1. The number is
            // provisional until the sort.
            const int r = g.addRow({QString::number(g.rows()), room.derslik});
            g.setChecked(r, 0, true);
            if (const std::optional<QColor> colour = DerslikStore::roomColour(room.renk))
                g.setCellBackColor(r, 1, *colour);
        }
    });
    g.sort(1, Grid::Sort::GenericAscending);
    // Numbering has to follow the sort, or the numbers would show the store's order.
    for (int r = 1; r < g.rows(); ++r) g.setText(r, 0, QString::number(r));
    g.setRedraw(true);
    SecimKontrol();
}

// Derives the delete button's state from the ticks in column 0, so it must run after every change
// to them. The current cell is put back as it was.
void Frm5DerslikGirisi::SecimKontrol() {
    const int row = ListDerslik->row();
    const int col = ListDerslik->col();
    BtnSil->setEnabled(false);
    if (ListDerslik->checkedCount(0) > 0) BtnSil->setEnabled(true);
    ListDerslik->setCurrentCell(row, col);
}

void Frm5DerslikGirisi::ListDerslik_Click(int mouseRow, int mouseCol) {
    Grid& g = *ListDerslik;
    BtnSil->setEnabled(false);
    const int row = g.row();
    const int col = g.col();
    if (mouseRow == 0 && mouseCol == 0)
        g.tickAll(0);
    else if (mouseRow >= 1 && mouseCol == 0)
        g.toggleChecked(mouseRow, 0);
    g.setCurrentCell(row, col);
    SecimKontrol();
}

// Draws a new colour on each call. One is used up even if the user then declines to overwrite an
// existing room.
void Frm5DerslikGirisi::BackRenkBelirle() {
    renk_ = renkUreteci_.next();
}

void Frm5DerslikGirisi::BtnKaydet_Click() {
    const QString ad =
        Dialogs::input(QStringLiteral("Yeni derslik adını giriniz."), QStringLiteral("YENİ DERSLİK GİRİŞİ"));
    if (ad.isEmpty()) return;
    derslik_ = ad;
    BackRenkBelirle();
    DerslikKaydet();
    DerslikAl();
}

// Stores the current room with the current colour; a room the store already holds (in any letter case)
// is changed only when the user agrees.
void Frm5DerslikGirisi::DerslikKaydet() {
    bool kayitli = false;
    // A failed lookup must end here: kayitli would still be false, and the write would go ahead
    // without the question.
    if (!showStoreErrors([&] { kayitli = DerslikStore::roomExists(Baglanti(), derslik_); })) return;
    if (kayitli &&
        Dialogs::message(QStringLiteral("Bu derslik kayıtlı...(") + derslik_ + QStringLiteral(")\r\nDeğitirilsin mi?"),
                         Dialogs::Question, Dialogs::YesNo, QStringLiteral("UYARI")) != Dialogs::Yes)
        return;
    runAction([&](Store& db) { DerslikStore::DerslikKaydet(db, derslik_, renk_); });
}

void Frm5DerslikGirisi::ListDerslik_DblClick(int mouseRow, int mouseCol) {
    Grid& g = *ListDerslik;
    // Only a name cell below the head reacts; column 0 is left to the tick boxes.
    if (mouseRow < 1 || mouseRow >= g.rows() || mouseCol != 1) return;
    const int row = g.row();
    const int col = g.col();
    const QColor current = g.cellBackColor(mouseRow, 1);
    const std::optional<QColor> chosen = Dialogs::color(current.isValid() ? current : QColor(Qt::white));
    if (!chosen) return;
    derslik_ = g.text(mouseRow, 1);
    renk_ = *chosen;
    // The colour is painted before it is stored. The room normally exists already, so
    // DerslikKaydet asks first; on a refusal the reload below brings the stored colour back.
    g.setCellBackColor(mouseRow, 1, renk_);
    DerslikKaydet();
    DerslikAl();
    g.setCurrentCell(row, col);
}

void Frm5DerslikGirisi::BtnSil_Click() {
    if (Dialogs::message(QStringLiteral("Seçili derslikler silinecek. EMİN MİSİNİZ?"), Dialogs::Question,
                         Dialogs::YesNo, QStringLiteral("UYARI")) != Dialogs::Yes)
        return;
    Grid& g = *ListDerslik;
    const int row = g.row();
    const int col = g.col();
    QStringList rooms;
    // Names are collected from row 1, past the head, before the store is touched, so the deletion
    // does not depend on the grid.
    for (int r = 1; r < g.rows(); ++r)
        if (g.isChecked(r, 0)) rooms.append(g.text(r, 1));
    runAction([&](Store& db) {
        for (const QString& room : rooms) DerslikStore::DerslikSil(db, room);
    });
    g.setCurrentCell(row, col);
    DerslikAl();
}
