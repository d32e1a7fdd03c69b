/*
 * Gives course groups a day and block of the week, by hand one at a time or by a quick fill over
 * the ticked ones. A row of the group list becomes aktif_, its key seciliAnahtar_, and the
 * teacher's week is drawn with the cell of that key highlighted; a click in the week goes the
 * other way and finds the row. Saving and removing run inside runAction, after which the grids are
 * brought back in line with the store. The long runs let the message loop in to show progress, so
 * they set busy_, and the handlers of the grids return at once while it is set. load must build
 * the week grid before it fills the group list, because that filling already draws a week.
 */
#include "Frm80OgretmenDersProgramiHazirlama.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <algorithm>
#include <exception>

#include "Genel.h"
#include "GroupCount.h"
#include "GroupPlanStore.h"
#include "GroupsLayout.h"
#include "TimetableStore.h"
#include "UserAction.h"
#include "Veritabani.h"
#include "dialogs/Dialogs.h"
#include "grid/Grid.h"
#include "grid/GridColumns.h"
#include "grid/TickList.h"
#include "text/Fonts.h"
#include "text/Text.h"
#include "widgets/WrapButton.h"

namespace {

// The size in twips the window is designed for. load asks for no lower height than this, and
// fitTeacherRows takes what the window has beyond it as room to grow into.
constexpr int kDesignWidth = 13590;
constexpr int kDesignHeight = 7665;
constexpr int kListHeadingTwips = 480;
constexpr int kRowTwips = 300;

// Columns of the course group list.
constexpr int kColSira = 1;
constexpr int kColSinif = 2;
constexpr int kColDers = 3;
constexpr int kColGrup = 4;
constexpr int kColOgretmen = 5;
constexpr int kColGun = 6;
constexpr int kColSaat = 7;

// The text of a closed cell. chooseCell and GridGunSaatSifirla pass over cells that hold it, and
// since it is not empty the quick fill does not take such a cell as free.
const QString kClosed = QStringLiteral("x");
const QColor kWhite{0xFF, 0xFF, 0xFF};
const QColor kYellow{0xFF, 0xFF, 0x80};
const QColor kDarkGrey{0x40, 0x40, 0x40};
const QColor kCyan{0xC0, 0xFF, 0xFF};
const QColor kRed{0xFF, 0x00, 0x00};
const QColor kBlack{0x00, 0x00, 0x00};
const QColor kBlue{0x00, 0x00, 0xFF};
const QColor kDarkRed{0x80, 0x00, 0x00};
// The workspace colour of the main window's area: the closed cells.
const QColor kWorkspace{0xAB, 0xAB, 0xAB};

// Sets both roles because a label draws its text with WindowText and a button with ButtonText. The
// palette is a changed copy of the widget's own, so its other colours stay.
void setForeColor(QWidget* w, const QColor& color) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::ButtonText, color);
    w->setPalette(p);
}

// Lets the message loop run during a long action so that the window shows its progress: at once the first
// time, then at most every 100 ms (a repaint per step would take longer than the work itself).
void showProgress(QElapsedTimer& since) {
    // A timer that was not started yet is not valid, so the first call of a run gets through at
    // once.
    if (since.isValid() && since.elapsed() < 100) return;
    QCoreApplication::processEvents();
    since.start();
}

// A half goes to the even twip: 412.5 gives 412 and 413.5 gives 414.
int roundTwips(double twips) {
    return int(Text::roundHalfEven(twips));
}

}  // namespace

// Makes the controls, puts them at their design places and connects their signals. The visible
// lists get their columns and rows in load, so nothing here reads the store.
Frm80OgretmenDersProgramiHazirlama::Frm80OgretmenDersProgramiHazirlama(QWidget* parent) : ChildWindow(parent) {
    setObjectName(QStringLiteral("Frm80OgretmenDersProgramiHazirlama"));
    setWindowTitle(QStringLiteral("ÖĞRETMEN DERS PROGRAMI HAZIRLAMA"));

    FrameXP4 = makeFrame(this, "FrameXP4", QStringLiteral("Öğretmen Ders Programı"));
    Label2 = makeLabel(FrameXP4, "Label2", QStringLiteral("(Kaydetmek istediğiniz yeri seçin.)"));
    Label2->setAlignment(Qt::AlignCenter);
    Label1 = makeLabel(FrameXP4, "Label1", QStringLiteral("Öğretmen:"));
    QFont bold = font();
    bold.setBold(true);
    TxtOgretmen = makeTextBox(FrameXP4, "TxtOgretmen", {}, bold);
    BtnSil2 = makeButton(FrameXP4, "BtnSil2", QStringLiteral("SİL"), true);
    BtnKaydet = makeButton(FrameXP4, "BtnKaydet", QStringLiteral("KAYDET"), true);
    BtnKapat = makeButton(FrameXP4, "BtnKapat", QStringLiteral("Kapat"));
    GridGunSaat = makeGrid(FrameXP4, "GridGunSaat");

    FrameXP1 = makeFrame(this, "FrameXP1", QStringLiteral("HIZLI PROGRAM HAZIRLAMA"));
    // Two lines where the caption is wider than its button.
    BtnHizliPrgHazirla = new WrapButton(QStringLiteral("PROGRAM HAZIRLA"), FrameXP1);
    BtnHizliPrgHazirla->setObjectName(QStringLiteral("BtnHizliPrgHazirla"));
    BtnHizliPrgHazirla->setFont(bold);
    BtnSil = new WrapButton(QStringLiteral("Öğretmen Program SİL"), FrameXP1);
    BtnSil->setObjectName(QStringLiteral("BtnSil"));
    FrameXP3 = makeFrame(FrameXP1, "FrameXP3", QStringLiteral("Hızlı Program için Günler ve Saatler"));
    Label5 = makeLabel(FrameXP3, "Label5", QStringLiteral("Gün ve saat seçin."), kTextBlue, true);
    Label5->setAlignment(Qt::AlignCenter);
    Label3 = makeLabel(FrameXP3, "Label3", QStringLiteral("Öğretmenin ders istediği günleri seçin."), kDarkRed);
    Label3->setAlignment(Qt::AlignCenter);
    OptDgtm[0] = new QRadioButton(QStringLiteral("Rastgele Dgtm"), FrameXP3);
    OptDgtm[0]->setObjectName(QStringLiteral("OptDgtm0"));
    OptDgtm[1] = new QRadioButton(QStringLiteral("Sıralı Dgtm"), FrameXP3);
    OptDgtm[1]->setObjectName(QStringLiteral("OptDgtm1"));
    for (QRadioButton* o : OptDgtm) setForeColor(o, kBlue);
    // The random search is the default. Radio buttons with one parent exclude each other, so the
    // quick fill reads this one alone and takes the sequential search when it is off.
    OptDgtm[0]->setChecked(true);
    GridGunSaat2 = makeGrid(FrameXP3, "GridGunSaat2");
    FrameXP2 = makeFrame(FrameXP1, "FrameXP2", QStringLiteral("Ders ve Öğretmen Listesi"));
    Label4 = makeHint(FrameXP2, "Label4",
                      QStringLiteral("ELLE KAYIT İÇİN; öğretmen satırına tıklatın, üstteki program tablosunda boş "
                                     "yeri seçip kaydedin."),
                      kTextBlue);
    LBLaciklama = makeHint(FrameXP2, "LBLaciklama",
                           QStringLiteral("HIZLI PROGRAM HAZIRLAMA İÇİN; öğretmenleri ve yandan günleri işaretleyin.  "
                                          "\"PROGRAM HAZIRLA\" butonuna tıklatın."),
                           kTextBlue);
    LBLtoplamDers = makeLabel(FrameXP2, "LBLtoplamDers");
    LBLtoplamDers->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LBLkaydedilmeyen = makeLabel(FrameXP2, "LBLkaydedilmeyen");
    LBLkaydedilmeyen->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    GridDersOgretmen = makeGrid(FrameXP2, "GridDersOgretmen");
    GridGruplar = makeGrid(this, "GridGruplar");
    // Stays hidden: its rows serve the quick fill as the order in which it goes through the
    // offerings. Its place at 14400 twips lies beyond the design width as well.
    GridGruplar->hide();

    placeTwips(FrameXP4, 75, 60, 13290, 4065);
    placeTwips(Label2, 2400, 120, 2535, 240);
    placeTwips(Label1, 225, 450, 990, 315);
    placeTwips(TxtOgretmen, 1275, 450, 3810, 285);
    placeTwips(BtnSil2, 5640, 300, 1530, 435);
    placeTwips(BtnKaydet, 7200, 300, 1530, 435);
    placeTwips(BtnKapat, 8760, 300, 1230, 435);
    placeTwips(GridGunSaat, 150, 825, 12930, 3090);
    placeTwips(FrameXP1, 75, 4140, 13290, 3420);
    placeTwips(BtnHizliPrgHazirla, 75, 375, 1500, 510);
    placeTwips(BtnSil, 1650, 375, 1650, 510);
    placeTwips(FrameXP3, 75, 900, 3285, 2385);
    placeTwips(Label5, 150, 375, 3030, 240);
    placeTwips(Label3, 150, 600, 2910, 255);
    placeTwips(OptDgtm[0], 225, 870, 1365, 195);
    placeTwips(OptDgtm[1], 1725, 870, 1365, 195);
    placeTwips(GridGunSaat2, 150, 1170, 2970, 1050);
    placeTwips(FrameXP2, 3450, 225, 9675, 3075);
    placeTwips(Label4, 75, 315, 6855, 240);
    placeTwips(LBLaciklama, 75, 555, 6780, 465);
    placeTwips(LBLtoplamDers, 7050, 375, 2445, 240);
    placeTwips(LBLkaydedilmeyen, 7050, 675, 2445, 240);
    placeTwips(GridDersOgretmen, 75, 1050, 9495, 1815);
    placeTwips(GridGruplar, 14400, 300, 3660, 4065);

    // BtnSil2 waits for a chosen cell with a group in it, the other two for a ticked row in the
    // group list (see DersSecimi).
    BtnSil2->setEnabled(false);
    BtnHizliPrgHazirla->setEnabled(false);
    BtnSil->setEnabled(false);

    connect(GridDersOgretmen, &Grid::clicked, this, &Frm80OgretmenDersProgramiHazirlama::GridDersOgretmen_Click);
    connect(GridGunSaat, &Grid::clicked, this, &Frm80OgretmenDersProgramiHazirlama::GridGunSaat_Click);
    connect(GridGunSaat, &Grid::doubleClicked, this, &Frm80OgretmenDersProgramiHazirlama::GridGunSaat_DblClick);
    connect(GridGunSaat2, &Grid::clicked, this, &Frm80OgretmenDersProgramiHazirlama::GridGunSaat2_Click);
    // The keys choose as a click does: a course group and its teacher's week, a slot of the week.
    connect(GridDersOgretmen, &Grid::currentRowMoved, this,
            &Frm80OgretmenDersProgramiHazirlama::GridDersOgretmen_Moved);
    connect(GridGunSaat, &Grid::currentCellMoved, this, &Frm80OgretmenDersProgramiHazirlama::GridGunSaat_Moved);
    connect(BtnKaydet, &QPushButton::clicked, this, &Frm80OgretmenDersProgramiHazirlama::BtnKaydet_Click);
    connect(BtnSil2, &QPushButton::clicked, this, &Frm80OgretmenDersProgramiHazirlama::BtnSil2_Click);
    connect(BtnSil, &QPushButton::clicked, this, &Frm80OgretmenDersProgramiHazirlama::BtnSil_Click);
    connect(BtnHizliPrgHazirla, &QPushButton::clicked, this,
            &Frm80OgretmenDersProgramiHazirlama::BtnHizliPrgHazirla_Click);
    connect(BtnKapat, &QPushButton::clicked, this, &Frm80OgretmenDersProgramiHazirlama::closeWindow);
}

// ---- Load, activation, closing, resizing ------------------------------------------------------------

void Frm80OgretmenDersProgramiHazirlama::load() {
    // The order below matters. The week grid needs its days and blocks before DersOgretmenAl draws
    // the first teacher's week into it, and KursSay counts the rows that DersOgretmenAl has
    // listed. A store failure in one part shows its box and the next part still runs.
    BusyCursor busy;
    // As high as the main window's area allows below its menu panel, never lower than designed.
    setSizeTwips(kDesignWidth, std::max(standardHeightTwips() + 100, kDesignHeight));
    BtnSil->setEnabled(false);
    // Cleared before the group list is filled, since listGroups sets it on meeting an offering
    // without groups, and activate looks at it afterwards.
    grupsuzDers_ = false;
    // The list is sorted by SINIF until the user clicks another heading; every refill sorts by the
    // column kept here.
    siralamaSutunu_ = 2;

    Grid& t = *GridGunSaat;
    t.setFont(Fonts::font(QStringLiteral("Arial Narrow"), 6.75));
    t.setRows(1);
    t.setCols(1);
    t.setFixedCols(1);
    t.setEditable(Grid::Editing::None);
    t.setScrollBars(Grid::ScrollBars::Vertical);
    t.setSelectionMode(Grid::Selection::Free);
    t.setWordWrap(true);
    t.setBackColorSel(kYellow);
    t.setForeColorSel(kDarkGrey);
    t.setText(0, 0, QStringLiteral("GÜN / SAAT"));
    t.setCellAlignment(0, 0, Qt::AlignCenter);
    t.setCellFontBold(0, 0, true);
    showStoreErrors([&] { buildTeacherGrid(); });

    Grid& s = *GridGunSaat2;
    // The narrow face: "11-12. DERS" is wider than the SAAT column in Tahoma, on Windows too.
    s.setFont(Fonts::font(QStringLiteral("Arial Narrow"), 8.25));
    s.setRows(1);
    s.setCols(4);
    s.setEditable(Grid::Editing::None);
    s.setScrollBars(Grid::ScrollBars::Vertical);
    s.setSelectionMode(Grid::Selection::ByRow);
    s.setRowHeightMin(kRowTwips);
    GridColumns::setHeadings(s, {QString(), QStringLiteral("SR"), QStringLiteral("GÜN"), QStringLiteral("SAAT")},
                             Qt::AlignCenter, false);
    s.setCellChecked(0, 0, Grid::Check::Unchecked);
    showStoreErrors([&] { fillOpenSlots(); });

    setUpChoiceList(
        *GridDersOgretmen, kListHeadingTwips,
        {QString(), QStringLiteral("SIRA"), QStringLiteral("SINIF"), QStringLiteral("DERS ADI"),
         QStringLiteral("GRUP ADI"), QStringLiteral("ÖĞRETMENİ"), QStringLiteral("GÜN"), QStringLiteral("SAAT")},
        8);
    GridDersOgretmen->setRowHeightMin(kRowTwips);
    GridDersOgretmen->setCellChecked(0, 0, Grid::Check::Unchecked);
    // The columns of all three visible grids exist by now, so their widths can be shared out.
    Form_Resize();
    DersOgretmenAl();

    GridGruplar->setRows(1);
    GridGruplar->setCols(5);
    showStoreErrors([&] { GruplarAl(); });
    KursSay();
}

// The first check may close the window; then there is no later activation to listen for, and the
// connection is left out.
void Frm80OgretmenDersProgramiHazirlama::activate() {
    checkGrupsuzDers();
    if (isClosing()) return;
    // Every later activation checks again (a refill may have met an offering without groups).
    if (QMdiSubWindow* sub = subWindow(); sub && sub->mdiArea())
        connect(sub->mdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* activated) {
            if (activated && activated == subWindow()) checkGrupsuzDers();
        });
}

// Shown once: closing the box activates the window again.
void Frm80OgretmenDersProgramiHazirlama::checkGrupsuzDers() {
    // grupsuzDers_ comes from listGroups, warned_ from an earlier showing of the box, and a window
    // already closing needs no warning.
    if (!grupsuzDers_ || warned_ || isClosing()) return;
    warned_ = true;
    Dialogs::message(QStringLiteral("Bazı öğretmenlerin ders grupları oluşturulmamış. Önce dersleri gruplama "
                                    "işlemi yapın. Grup oluşmayan öğretmenlerin derslerini silin."),
                     Dialogs::Critical, Dialogs::OkOnly, QStringLiteral("UYARI"));
    closeWindow();
}

// Refuses while a long run is under way: the run works on this window's grids between its calls of
// processEvents, and a close let in there would end the window in the middle of it.
bool Frm80OgretmenDersProgramiHazirlama::queryUnload() {
    return !busy_;
}

void Frm80OgretmenDersProgramiHazirlama::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    Form_Resize();
}

// Works from the outside in, because each inner size is derived from the frame around it. With a
// height of 7665 and FrameXP1 at 4140, that frame gets about 3025 twips, FrameXP3 at 900 within it
// about 2025, and GridGunSaat2 at 1170 within that about 755. Changing the order would size the
// inner grids by the old frames.
void Frm80OgretmenDersProgramiHazirlama::Form_Resize() {
    ::setHeightTwips(FrameXP1, heightTwips() - ::topTwips(FrameXP1) - 500);
    ::setWidthTwips(FrameXP2, ::widthTwips(FrameXP1) - ::leftTwips(FrameXP2) - 400);
    ::setHeightTwips(FrameXP2, ::heightTwips(FrameXP1) - ::topTwips(FrameXP2) - 100);
    ::setWidthTwips(GridDersOgretmen, ::widthTwips(FrameXP2) - ::leftTwips(GridDersOgretmen) - 100);
    ::setHeightTwips(GridDersOgretmen, ::heightTwips(FrameXP2) - ::topTwips(GridDersOgretmen) - 100);
    ::setHeightTwips(FrameXP3, ::heightTwips(FrameXP1) - ::topTwips(FrameXP3) - 100);
    ::setHeightTwips(GridGunSaat2, ::heightTwips(FrameXP3) - ::topTwips(GridGunSaat2) - 100);
    // The two count labels end 50 twips short of the list's right edge; the second takes the first
    // one's left edge, both having the same design width.
    const int listRight = ::leftTwips(GridDersOgretmen) + ::widthTwips(GridDersOgretmen);
    ::setLeftTwips(LBLtoplamDers, listRight - 50 - ::widthTwips(LBLtoplamDers));
    ::setLeftTwips(LBLkaydedilmeyen, ::leftTwips(LBLtoplamDers));
    // Column widths come last, since they are shares of the grid widths set above.
    setGroupListWidths();
    setDayWidths();
    setOpenSlotWidths();
}

// ---- The teacher grid ------------------------------------------------------------------------------

bool Frm80OgretmenDersProgramiHazirlama::isClosedCell(int row, int col) const {
    // Goes by the positions noted in buildTeacherGrid and not by the cell's text, because a
    // group's key may stand in a closed cell.
    return closed_.contains({row, col});
}

// Makes one row for each block and one column for each day that occurs among the open slots, then
// closes the crossings that are no open slot. Slots on Monday 1-2 and Tuesday 3-4 give two rows
// and two columns, with Monday 3-4 and Tuesday 1-2 closed.
void Frm80OgretmenDersProgramiHazirlama::buildTeacherGrid() {
    Grid& t = *GridGunSaat;
    Store& db = Baglanti();
    const QList<OpenSlot> openSlots = TimetableStore::openSlots(db);
    QStringList days;
    QStringList blocks;
    for (const OpenSlot& s : openSlots) {
        if (!blocks.contains(s.saat)) blocks.append(s.saat);
        if (!days.contains(s.gun)) days.append(s.gun);
    }
    // Rows by the block number the label begins with; the days stay in the order they first come.
    std::stable_sort(blocks.begin(), blocks.end(), [](const QString& a, const QString& b) {
        // As text "11-12" would come before "9-10"; by number 9 comes before 11.
        return Text::leadingNumber(a) < Text::leadingNumber(b);
    });
    t.setRows(1 + int(blocks.size()));
    t.setCols(1 + int(days.size()));
    for (int r = 1; r < t.rows(); ++r) t.setText(r, 0, blocks[r - 1]);
    for (int c = 1; c < t.cols(); ++c) {
        t.setText(0, c, days[c - 1]);
        // The box at the left of a cell, the group's three lines beside it.
        t.setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
        t.setCellAlignment(0, c, Qt::AlignCenter);
    }
    // With no block there is no row to share the height out to.
    if (!blocks.isEmpty()) fitTeacherRows();
    setDayWidths();

    const QSet<QString> open = TimetableStore::openSlotFolds(db);
    closed_.clear();
    for (int r = 1; r < t.rows(); ++r)
        for (int c = 1; c < t.cols(); ++c) {
            if (open.contains(TimetableStore::slotFold(t.text(0, c), t.text(r, 0)))) {
                t.setText(r, c, QString());
                t.setCellChecked(r, c, Grid::Check::Unchecked);
                t.setCellBackColor(r, c, kWhite);
            } else {
                // The position is noted besides the text, so that OgretmenProgramTemizle can close
                // the cell again after a group was drawn over it.
                closed_.insert({r, c});
                closeCell(r, c);
            }
        }
    clearTeacherCell();
}

// The current cell lies in the head column until a cell is clicked or highlighted: KAYDET then has no
// slot to put a group on.
void Frm80OgretmenDersProgramiHazirlama::clearTeacherCell() {
    Grid& t = *GridGunSaat;
    t.setCurrentCell(t.rows() > 1 ? 1 : 0, 0);
}

// The rows share the grid's height less the head row's 300 twips, but each holds the three lines of a
// group's key (class, lesson and group, teacher). Where the share is lower, the grid grows into the
// height the window has beyond its design, pushing the quick-fill frame down, and scrolls beyond that.
void Frm80OgretmenDersProgramiHazirlama::fitTeacherRows() {
    // Needs at least one block, since the height is divided by their number; buildTeacherGrid
    // leaves the call out when there is none.
    Grid& t = *GridGunSaat;
    const int blocks = t.rows() - 1;
    // Three lines, the pixel above and below the text and the grid line.
    const int threeLines = Text::pixelsToTwips(3 * QFontMetrics(t.font()).lineSpacing() + 3);
    // Seven blocks at 500 twips a row need 300 + 3500 = 3800, which is 710 more than the design's
    // 3090. A window 8665 high has 1000 to spare and gives the 710; one 8000 high gives just its
    // 335. The upper bound must not be negative for std::clamp, which the least height asked for
    // in load provides.
    const int grow = std::clamp(300 + blocks * threeLines - t.heightTwips(), 0, heightTwips() - kDesignHeight);
    if (grow > 0) {
        ::setHeightTwips(GridGunSaat, t.heightTwips() + grow);
        ::setHeightTwips(FrameXP4, ::heightTwips(FrameXP4) + grow);
        ::setTopTwips(FrameXP1, ::topTwips(FrameXP1) + grow);
        // FrameXP1 has moved down, so its height and all that depends on it must be worked out
        // again.
        Form_Resize();
    }
    // In 3090 twips seven blocks would get 2790 / 7, rounded to 399 each; if three lines need 500,
    // the rows take 500 and the grid scrolls.
    const int height = std::max(roundTwips(double(t.heightTwips() - 300) / double(blocks)), threeLines);
    for (int r = 1; r < t.rows(); ++r) t.setRowHeight(r, height);
}

void Frm80OgretmenDersProgramiHazirlama::setDayWidths() {
    Grid& t = *GridGunSaat;
    const int days = t.cols() - 1;
    // Form_Resize also gets here before the days are known; without a day there is nothing to
    // divide by.
    if (days < 1) return;
    // The margin is the part of the width the days do not share, with the block column in it; it
    // is larger from ten blocks on. At 12930 twips with five days and eight blocks a day gets
    // (12930 - 1050) / 5 = 2376. No day goes below 800, so with many days the columns may be wider
    // than the grid.
    const int margin = t.rows() > 10 ? 1300 : 1050;
    const int width = roundTwips(double(t.widthTwips() - margin) / double(days));
    for (int c = 1; c < t.cols(); ++c) t.setColWidth(c, std::max(width, 800));
}

void Frm80OgretmenDersProgramiHazirlama::closeCell(int row, int col) {
    Grid& t = *GridGunSaat;
    t.setText(row, col, kClosed);
    t.setCellChecked(row, col, Grid::Check::None);
    t.setCellBackColor(row, col, kWorkspace);
}

// Does not take an earlier highlight away: callers run GridGunSaatSifirla first, or two cells
// would look chosen.
void Frm80OgretmenDersProgramiHazirlama::highlightCell(int row, int col) {
    Grid& t = *GridGunSaat;
    t.setCellChecked(row, col, Grid::Check::Checked);
    t.setCellBackColor(row, col, kYellow);
}

// Takes the highlight off the open cells and leaves their texts alone. Closed cells are passed
// over, or they would get a box and a white ground.
void Frm80OgretmenDersProgramiHazirlama::GridGunSaatSifirla() {
    Grid& t = *GridGunSaat;
    for (int r = 1; r < t.rows(); ++r)
        for (int c = 1; c < t.cols(); ++c)
            if (t.text(r, c) != kClosed) {
                t.setCellChecked(r, c, Grid::Check::Unchecked);
                t.setCellBackColor(r, c, kWhite);
            }
}

// Empties the week of the teacher shown before. The highlight is left to GridGunSaatSifirla.
void Frm80OgretmenDersProgramiHazirlama::OgretmenProgramTemizle() {
    Grid& t = *GridGunSaat;
    for (int r = 1; r < t.rows(); ++r)
        for (int c = 1; c < t.cols(); ++c) {
            // A program row may lie on a slot that is not open, and its key then replaced the "x";
            // closing the cell anew brings back text, ground and missing box.
            if (isClosedCell(r, c))
                closeCell(r, c);
            else if (t.text(r, c) != kClosed)
                t.setText(r, c, QString());
        }
}

// Compares the heading text exactly and gives -1 for a day without a column; callers take any
// result below 1 as not in the grid.
int Frm80OgretmenDersProgramiHazirlama::dayColumn(const QString& gun) const {
    for (int c = 1; c < GridGunSaat->cols(); ++c)
        if (GridGunSaat->text(0, c) == gun) return c;
    return -1;
}

int Frm80OgretmenDersProgramiHazirlama::blockRow(const QString& saat) const {
    for (int r = 1; r < GridGunSaat->rows(); ++r)
        if (GridGunSaat->text(r, 0) == saat) return r;
    return -1;
}

// Reads the week of aktif_'s teacher from the store. The read is finished before the other
// overload clears anything, so when it throws, the week drawn before stays on the screen.
void Frm80OgretmenDersProgramiHazirlama::drawTeacherGrid() {
    drawTeacherGrid(TimetableStore::teacherProgram(Baglanti(), aktif_.offering.ogretmen));
}

// Draws a week the caller already holds, which lets the quick fill draw twice for each group
// without a read. seciliAnahtar_ must be set beforehand, since it decides which cell is
// highlighted and becomes the current one.
void Frm80OgretmenDersProgramiHazirlama::drawTeacherGrid(const QList<TimetableStore::ProgramRow>& program) {
    Grid& t = *GridGunSaat;
    OgretmenProgramTemizle();
    BtnSil2->setEnabled(false);
    GridGunSaatSifirla();
    for (const TimetableStore::ProgramRow& p : program) {
        const int r = blockRow(p.saat);
        const int c = dayColumn(p.gun);
        // A slot whose day or block has no column or row here is left out of the drawing.
        if (r < 1 || c < 1) continue;
        const QString key = TimetableStore::cellKey(p.group);
        // A closed cell is written to as well, so a group on a slot that is not open is still seen
        // and can be chosen. When two groups share a slot, the later row's key is the one that
        // stays.
        t.setText(r, c, key);
        // Making it the current cell matters to KAYDET and SİL, which both work on the grid's
        // current cell.
        if (key == seciliAnahtar_) {
            t.setCurrentCell(r, c);
            highlightCell(r, c);
            BtnSil2->setEnabled(true);
        }
    }
}

void Frm80OgretmenDersProgramiHazirlama::OgretmenProgramAl() {
    showStoreErrors([&] { drawTeacherGrid(); });
}

void Frm80OgretmenDersProgramiHazirlama::GridGunSaat_Click(int mouseRow, int mouseCol) {
    if (busy_) return;
    if (mouseRow <= 0 || mouseCol <= 0) return;
    if (!chooseCell(mouseRow, mouseCol)) return;
    // For an empty cell the key is empty too and matches no row of the list, so the current group
    // stays and KAYDET can put it on this slot. For a filled one PrgOgretmenGoster makes its group
    // the current one.
    seciliAnahtar_ = GridGunSaat->text(mouseRow, mouseCol);
    PrgOgretmenGoster();
}

// A cell reached with the keys is highlighted as a clicked one, but the group in it does not become the
// current one: the keys take the current group to another slot (KAYDET asks first when the teacher has
// another group there), and the group's own cell is highlighted again after it was saved.
void Frm80OgretmenDersProgramiHazirlama::GridGunSaat_Moved(int row, int col) {
    if (busy_) return;
    if (row <= 0 || col <= 0) return;
    chooseCell(row, col);
}

// False for a closed cell. The old highlight is gone and the current cell has moved by then, but
// aktifGun_ and aktifSaat_ keep their values.
bool Frm80OgretmenDersProgramiHazirlama::chooseCell(int row, int col) {
    Grid& t = *GridGunSaat;
    GridGunSaatSifirla();
    t.setCurrentCell(row, col);
    const QString text = t.text(row, col);
    if (text == kClosed) return false;
    if (!text.isEmpty()) BtnSil2->setEnabled(true);
    highlightCell(row, col);
    aktifGun_ = t.text(0, col);
    aktifSaat_ = t.text(row, 0);
    return true;
}

// Kaydet gives false when the user declines a second group on the slot; the week is then left as
// it is, with the clicked cell still highlighted. Otherwise OgretmenGoster draws it again around
// the current group's own cell.
void Frm80OgretmenDersProgramiHazirlama::GridGunSaat_DblClick(int, int) {
    if (busy_) return;
    // The click of the double-click has run by now.
    if (Kaydet()) OgretmenGoster();
}

// ---- The open-slot list -----------------------------------------------------------------------------

void Frm80OgretmenDersProgramiHazirlama::fillOpenSlots() {
    Grid& s = *GridGunSaat2;
    s.clearRows();
    for (const OpenSlot& slot : TimetableStore::openSlots(Baglanti())) {
        const int r = s.addRow();
        s.setCellChecked(r, 0, Grid::Check::Unchecked);
        s.setRowTexts(r, {QString::number(r), slot.gun, slot.saat}, 1);
    }
    setOpenSlotWidths();
}

void Frm80OgretmenDersProgramiHazirlama::setOpenSlotWidths() {
    Grid& s = *GridGunSaat2;
    // The wider margin applies as soon as the rows do not fit. A list 1050 high holds the head and
    // two slots (900), margin 40; with a third slot the rows need 1200 and the margin is 300.
    const int margin = s.heightTwips() < s.rows() * kRowTwips ? 300 : 40;
    GridColumns::spread(s, {2, 3, 6, 5}, margin, GridColumns::Rounding::HalfEven);
    // With the scroll bar's margin "11-12. DERS" is wider than the SAAT column even in the narrow face:
    // such a label is set a little smaller rather than cut.
    for (int c : {2, 3}) GridColumns::fitCellText(s, c);
}

// A sort here changes more than the view: openSlotRows hands the rows to the quick fill in the
// order they stand in. The SR numbers move with their rows.
void Frm80OgretmenDersProgramiHazirlama::GridGunSaat2_Click(int mouseRow, int mouseCol) {
    if (busy_) return;
    Grid& s = *GridGunSaat2;
    if (mouseRow < 0 || mouseCol < 0) return;
    // The corner lies in row 0 too, so it must be tested before the headings that sort.
    if (mouseRow == 0 && mouseCol == 0)
        s.tickAll(0);
    else if (mouseRow == 0)
        s.sort(mouseCol, Grid::Sort::GenericAscending);
    else if (mouseCol == 0)
        s.toggleChecked(mouseRow, 0);
}

// Unticked rows are handed over as well, marked as such, so an entry's index is its list row less
// one whatever is ticked.
QList<QuickFill::SlotRow> Frm80OgretmenDersProgramiHazirlama::openSlotRows() const {
    const Grid& s = *GridGunSaat2;
    QList<QuickFill::SlotRow> rows;
    for (int r = 1; r < s.rows(); ++r) rows.append({s.text(r, 2), s.text(r, 3), s.isChecked(r, 0)});
    return rows;
}

// ---- The course group list --------------------------------------------------------------------------

void Frm80OgretmenDersProgramiHazirlama::DersOgretmenAl() {
    // Fills the list from the store, then sorts, numbers and colours it in that order, since
    // numbers and bands depend on where the rows end up. All ticks are lost and row 1 becomes
    // current, so callers that want the old row back note it before and set it after.
    BusyCursor busy;
    Grid& g = *GridDersOgretmen;
    g.clearRows();
    showStoreErrors([&] { listGroups(); });
    g.sort(siralamaSutunu_, Grid::Sort::GenericAscending);
    renumber();
    paintBands();
    // With an empty list aktif_ and the drawn week stay as they were.
    if (g.rows() > 1) {
        g.setRow(1);
        g.showCell(1, kColSira);
        OgretmenGoster();
    }
    setGroupListWidths();
}

void Frm80OgretmenDersProgramiHazirlama::listGroups() {
    Grid& g = *GridDersOgretmen;
    Store& db = Baglanti();
    // All held slots are read once into a hash; looking them up per group would cost a query for
    // each row.
    const QHash<QString, OpenSlot> held = TimetableStore::slotsByGroup(db);
    for (const GroupPlanStore::Offering& o : GroupPlanStore::offerings(db)) {
        const int n = GroupCount::read(o.grupSayisi);
        // Such an offering gets no row at all. The flag is what tells checkGrupsuzDers about it at
        // the next activation.
        if (n == 0) grupsuzDers_ = true;
        for (int number = 1; number <= n; ++number) {
            const GroupKey group{o.key, TimetableStore::groupName(number)};
            const int r = g.addRow();
            g.setCellChecked(r, 0, Grid::Check::Unchecked);
            // A group without a slot gets empty GÜN and SAAT texts, and those are what isSaved
            // goes by. An offering with three groups, one of them placed, gives three rows, two of
            // them unsaved.
            const auto slot = held.constFind(TimetableStore::groupFold(group));
            const OpenSlot shown = slot == held.constEnd() ? OpenSlot() : *slot;
            g.setRowTexts(r,
                          {QString::number(r), group.offering.sinif, group.offering.ders, group.grup,
                           group.offering.ogretmen, shown.gun, shown.saat},
                          kColSira);
        }
    }
}

// Called after a refill but not after a click on a heading, where the numbers move with their
// rows.
void Frm80OgretmenDersProgramiHazirlama::renumber() {
    Grid& g = *GridDersOgretmen;
    for (int r = 1; r < g.rows(); ++r) g.setText(r, kColSira, QString::number(r));
}

// Every second row light cyan, wherever a sort moved the rows.
void Frm80OgretmenDersProgramiHazirlama::paintBands() {
    Grid& g = *GridDersOgretmen;
    // Odd rows are set too: after a sort a row that was cyan may stand on an odd place.
    for (int r = 1; r < g.rows(); ++r) g.setRowBackColor(r, r % 2 == 0 ? kCyan : QColor());
}

void Frm80OgretmenDersProgramiHazirlama::setGroupListWidths() {
    Grid& g = *GridDersOgretmen;
    GridColumns::spread(g, {2, 3, 5, 12, 5, 12, 6, 6}, 300, GridColumns::Rounding::HalfEven);
    // The shares add up to 51. At a width of 9495 the spread divides about 9195 twips, so SAAT
    // with 6 shares gets about 1082, and the 300 held back bring it to about 1382.
    g.setColWidth(kColSaat, g.colWidth(kColSaat) + 300);
}

// The list shows the group name before the teacher, but the key takes class level, lesson and
// teacher first and the group name last.
GroupKey Frm80OgretmenDersProgramiHazirlama::groupInRow(int row) const {
    const Grid& g = *GridDersOgretmen;
    return {{g.text(row, kColSinif), g.text(row, kColDers), g.text(row, kColOgretmen)}, g.text(row, kColGrup)};
}

// The same text drawTeacherGrid puts into a cell, so rows of the list and cells of the week can be
// compared directly.
QString Frm80OgretmenDersProgramiHazirlama::keyInRow(int row) const {
    return TimetableStore::cellKey(groupInRow(row));
}

// Without a valid current row aktif_ keeps the group it had.
void Frm80OgretmenDersProgramiHazirlama::takeCurrentGroup() {
    const Grid& g = *GridDersOgretmen;
    if (g.row() >= 1 && g.row() < g.rows()) aktif_ = groupInRow(g.row());
}

// The order counts: key and teacher are taken from aktif_, and the drawing looks for
// seciliAnahtar_ to highlight the group's cell.
void Frm80OgretmenDersProgramiHazirlama::OgretmenGoster() {
    BusyCursor busy;
    takeCurrentGroup();
    seciliAnahtar_ = TimetableStore::cellKey(aktif_);
    showTeacher();
    OgretmenProgramAl();
}

void Frm80OgretmenDersProgramiHazirlama::showTeacher() {
    TxtOgretmen->setText(aktif_.offering.ogretmen);
}

// The way back from a cell of the week to its row in the list. The week is not drawn again,
// because the clicked cell is highlighted already. When no row has the key, row and aktif_ stay.
void Frm80OgretmenDersProgramiHazirlama::PrgOgretmenGoster() {
    Grid& g = *GridDersOgretmen;
    for (int r = 1; r < g.rows(); ++r)
        if (keyInRow(r) == seciliAnahtar_) {
            g.setRow(r);
            g.showCell(r, kColSira);
            takeCurrentGroup();
            return;
        }
}

// Recounts the whole list. The long runs keep a count of their own and call showCounts directly.
void Frm80OgretmenDersProgramiHazirlama::KursSay() {
    showCounts(unsavedCount());
}

int Frm80OgretmenDersProgramiHazirlama::unsavedCount() const {
    const Grid& g = *GridDersOgretmen;
    int unsaved = 0;
    for (int r = 1; r < g.rows(); ++r)
        if (!isSaved(r)) ++unsaved;
    return unsaved;
}

// Day and block must both be there; a row with one of them counts as unsaved.
bool Frm80OgretmenDersProgramiHazirlama::isSaved(int row) const {
    const Grid& g = *GridDersOgretmen;
    return !g.text(row, kColGun).isEmpty() && !g.text(row, kColSaat).isEmpty();
}

void Frm80OgretmenDersProgramiHazirlama::showCounts(int unsaved) {
    const Grid& g = *GridDersOgretmen;
    LBLtoplamDers->setText(QStringLiteral("Toplam kurs sayısı: ") + QString::number(g.rows() - 1));
    LBLkaydedilmeyen->setText(QStringLiteral("Kaydedilmeyen kurs sayısı: ") + QString::number(unsaved));
    setForeColor(LBLkaydedilmeyen, unsaved == 0 ? kBlack : kRed);
}

void Frm80OgretmenDersProgramiHazirlama::DersSecimi() {
    // The tick-all box follows the rows: "Öğretmen Program SİL" clears every row it handles.
    TickList::followRows(*GridDersOgretmen);
    // Both buttons work on ticked rows, so they are off while none is ticked.
    const bool any = GridDersOgretmen->checkedCount(0) > 0;
    BtnSil->setEnabled(any);
    BtnHizliPrgHazirla->setEnabled(any);
}

void Frm80OgretmenDersProgramiHazirlama::GridDersOgretmen_Click(int mouseRow, int mouseCol) {
    if (busy_) return;
    Grid& g = *GridDersOgretmen;
    // With the head row alone there is nothing to sort, tick or show.
    if (g.rows() < 2 || mouseRow < 0 || mouseCol < 0) return;
    if (mouseRow == 0 && mouseCol != 0) {
        g.sort(mouseCol, Grid::Sort::GenericAscending);
        // Kept so that the next refill lists the groups in the order the user chose.
        siralamaSutunu_ = mouseCol;
        paintBands();
    } else if (mouseRow == 0) {
        g.tickAll(0);
    } else if (mouseCol == 0) {
        g.toggleChecked(mouseRow, 0);
    }
    // Runs after all three cases, so that group, teacher and week agree with whatever row is
    // current afterwards.
    OgretmenGoster();
    DersSecimi();
}

void Frm80OgretmenDersProgramiHazirlama::GridDersOgretmen_Moved() {
    if (busy_) return;
    OgretmenGoster();
}

// ---- The hidden offering list -----------------------------------------------------------------------

void Frm80OgretmenDersProgramiHazirlama::GruplarAl() {
    // Columns: number, class level, lesson, teacher, group count. runQuickFill reads 1 to 3 to
    // find the rows of each offering in the visible list.
    Grid& o = *GridGruplar;
    o.setRows(1);
    for (const GroupPlanStore::Offering& offering : GroupPlanStore::offerings(Baglanti())) {
        const int r = o.addRow();
        o.setRowTexts(
            r, {QString::number(r), offering.key.sinif, offering.key.ders, offering.key.ogretmen, offering.grupSayisi});
        // Lets the window paint while the list fills. User input is held back, because busy_ is
        // not set here and a click would reach the handlers in the middle of load.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // Class level first, within one level the offerings with fewer groups first (the sorts are stable).
    o.sort(4, Grid::Sort::GenericAscending);
    // This sort must come second. Level 10 with 1 group, 9 with 3 and 9 with 2 become 10/1, 9/2,
    // 9/3 by count, then 9/2, 9/3, 10/1 by level. Sorting as numbers puts 9 before 10.
    o.sort(1, Grid::Sort::NumericAscending);
    for (int r = 1; r < o.rows(); ++r) o.setText(r, 0, QString::number(r));
}

// ---- Setting and removing slots by hand -------------------------------------------------------------

void Frm80OgretmenDersProgramiHazirlama::BtnKaydet_Click() {
    if (busy_) return;
    Kaydet();
}

// Expects at least one other group, as the sentence is built around their names; the noun's ending
// follows whether there is one or more.
QString Frm80OgretmenDersProgramiHazirlama::teachesAlready(const GroupKey& group, const QList<GroupKey>& others) {
    QStringList names;
    for (const GroupKey& other : others) names << other.offering.sinif + u' ' + other.offering.ders + u' ' + other.grup;
    return group.offering.ogretmen + QStringLiteral(" bu saatte ") + names.join(QStringLiteral(", ")) +
           (others.size() > 1 ? QStringLiteral(" gruplarını") : QStringLiteral(" grubunu")) +
           QStringLiteral(" okutuyor. Yine de kaydedilsin mi?");
}

// Puts the list's current group on the week's current cell. False means that the user answered No
// to the question about a second group; a missing choice, a slot already held and a store failure
// all give true, as does a save.
bool Frm80OgretmenDersProgramiHazirlama::Kaydet() {
    Grid& t = *GridGunSaat;
    Grid& g = *GridDersOgretmen;
    const int r = t.row();
    const int c = t.col();
    // A head text is no day or block, and without a row there is no group to put anywhere.
    if (g.rows() < 2 || g.row() < 1 || r < 1 || c < 1 || r >= t.rows() || c >= t.cols()) {
        Dialogs::message(QStringLiteral("Önce listeden bir ders grubu seçin, sonra üstteki programda kaydetmek "
                                        "istediğiniz gün ve saati seçin."),
                         Dialogs::Exclamation, Dialogs::OkOnly, QStringLiteral("UYARI"));
        return true;
    }
    aktifGun_ = t.text(0, c);
    aktifSaat_ = t.text(r, 0);
    takeCurrentGroup();
    silinecekAnahtar_ = TimetableStore::cellKey(aktif_);
    // Copies, so that the checks, the question and the write all speak of the same group and slot,
    // even though the members can change with each choice.
    const GroupKey group = aktif_;
    const QString gun = aktifGun_;
    const QString saat = aktifSaat_;

    // Saving a group onto the slot it holds would only unplace its pupils and drop its room.
    bool holds = false;
    QList<GroupKey> others;
    // Two ways out with nothing written: a failed read, which has shown its box, and a slot the
    // group already holds, which needs no message.
    if (!showStoreErrors([&] {
            holds = TimetableStore::holdsSlot(Baglanti(), silinecekAnahtar_, gun, saat);
            if (!holds) others = TimetableStore::othersOnSlot(Baglanti(), group, gun, saat);
        }) ||
        holds)
        return true;
    // A teacher in two groups at once is no timetable: the user says whether it is meant.
    if (!others.isEmpty() && Dialogs::message(teachesAlready(group, others), Dialogs::Question, Dialogs::YesNo,
                                              QStringLiteral("UYARI")) != Dialogs::Yes)
        return false;
    // The row gets its new texts after the action has succeeded; written earlier, they would show
    // a slot the store does not have if the move failed.
    if (runAction([&](Store& db) { TimetableStore::moveGroup(db, group, gun, saat); })) {
        g.setText(g.row(), kColGun, gun);
        g.setText(g.row(), kColSaat, saat);
    }
    OgretmenProgramAl();
    KursSay();
    return true;
}

void Frm80OgretmenDersProgramiHazirlama::BtnSil2_Click() {
    if (busy_) return;
    Grid& t = *GridGunSaat;
    Grid& g = *GridDersOgretmen;
    // The key comes from the cell and not from aktif_: a cell reached with the keys may hold
    // another group than the list's current one.
    silinecekAnahtar_ = t.text(t.row(), t.col());
    // The key's lines are parted by "\r\n" in the grid, the question's by a plain "\n".
    const QString question = QStringList{silinecekAnahtar_.split(QStringLiteral("\r\n")).join(u'\n'),
                                         QStringLiteral("Dersi kurs programından silinecek."),
                                         QString(),
                                         QStringLiteral("(Öğrencilerin programı da silinir."),
                                         QStringLiteral("Öğrencileri yeniden bu gruba yerleştirmeniz gerekir.)"),
                                         QString(),
                                         QStringLiteral("EMİN MİSİNİZ?")}
                                 .join(u'\n');
    if (Dialogs::message(question, Dialogs::Question, Dialogs::YesNo, QStringLiteral("SİLME ONAYI")) != Dialogs::Yes)
        return;
    const QString key = silinecekAnahtar_;
    // The result is not needed: the refill below reads the store again and so shows the group with
    // or without its slot, whichever is true.
    runAction([&](Store& db) { TimetableStore::MProgSil(db, key); });
    // DersOgretmenAl makes row 1 current, so the place in the list is noted here.
    const int remembered = g.row();
    DersOgretmenAl();
    // The refill drew another teacher's week, whose current cell may lie on a group of this one.
    clearTeacherCell();
    if (remembered >= 1 && remembered < g.rows()) {
        g.setRow(remembered);
        g.showCell(remembered, kColSira);
        OgretmenGoster();
    }
    KursSay();
    // The refill has left all rows unticked, so both buttons go off and the tick-all box follows.
    DersSecimi();
}

// Takes the slots of all ticked groups away in one transaction. The rows are emptied on the screen
// as the run goes on, so a failure needs a refill to undo what is shown.
void Frm80OgretmenDersProgramiHazirlama::BtnSil_Click() {
    if (busy_) return;
    if (Dialogs::message(QStringLiteral("SEÇİLİ DERSLERİN KURS PROGRAMI SİLİNECEK.   EMİN MİSİNİZ?\n\n(Öğretmenlerin "
                                        "ve öğrencilerin programı silinir.\nÖğrencileri yeniden gruplara "
                                        "yerleştirmeniz gerekir.)"),
                         Dialogs::Question, Dialogs::YesNo, QStringLiteral("SİLME ONAYI")) != Dialogs::Yes)
        return;
    Grid& g = *GridDersOgretmen;
    const int remembered = g.row();
    bool done = false;
    {
        // The inner block gives the cursor and the window back before the list and the week are
        // put in order below. While it lasts, clicks let in by showProgress find the window
        // disabled.
        BusyCursor busy;
        WindowDisabled off(this);
        busy_ = true;
        // One action: the list shows the removals as they happen, and a failure takes back all of them.
        done = runAction([&](Store& db) {
            TimetableStore::GroupRemoval removal(db);
            QElapsedTimer shown;
            // The counts follow the rows as they empty, without a recount of the list for each.
            int unsaved = unsavedCount();
            for (int r = 1; r < g.rows(); ++r) {
                if (!g.isChecked(r, 0)) continue;
                // The row must be current before takeCurrentGroup, which reads it into aktif_, the
                // group that is then removed.
                g.setRow(r);
                g.showCell(r, kColSira);
                showProgress(shown);
                takeCurrentGroup();
                // Has to be asked before the two texts are emptied. With 5 unsaved groups and
                // three ticked rows, one of them without a slot already, the count ends at 7.
                if (isSaved(r)) ++unsaved;
                g.setText(r, kColGun, QString());
                g.setText(r, kColSaat, QString());
                showTeacher();
                removal.remove(aktif_);
                showCounts(unsaved);
                // A row that is done loses its tick, so after a full run nothing is ticked and
                // DersSecimi turns the buttons off.
                g.setChecked(r, 0, false);
                showProgress(shown);
            }
            removal.finish();
        });
        busy_ = false;
    }
    // Rolled back: the list shows what the store holds, not removals that did not happen.
    if (!done) DersOgretmenAl();
    // The loop has moved the current row, and a refill sets it to 1; either way the user's row
    // comes back.
    if (remembered >= 1 && remembered < g.rows()) {
        g.setRow(remembered);
        g.showCell(remembered, kColSira);
    }
    takeCurrentGroup();
    showTeacher();
    // Must come before the drawing, which may make the current group's cell the current one;
    // afterwards it would undo that.
    clearTeacherCell();
    OgretmenProgramAl();
    KursSay();
    DersSecimi();
}

// ---- The quick fill ----------------------------------------------------------------------------------

void Frm80OgretmenDersProgramiHazirlama::BtnHizliPrgHazirla_Click() {
    if (busy_) return;
    HizliProgramHazirla();
}

// Asks, runs the fill as one action and puts the user's row back. The closing message appears
// after a run that was kept; after a failed one the list is read again instead.
void Frm80OgretmenDersProgramiHazirlama::HizliProgramHazirla() {
    if (Dialogs::message(QStringLiteral("Öğretmen ders programları otomatik olarak hızlıca hazırlanacak. Daha önce "
                                        "elle yaptığınız programlar etkilenmez. \n\nDEVAM EDELİM Mİ?"),
                         Dialogs::Information, Dialogs::YesNo, QStringLiteral("ONAYLA")) != Dialogs::Yes)
        return;
    Grid& g = *GridDersOgretmen;
    // Set once for the run and passed to every search in it, so it does not start over for each
    // group.
    slotPointer_ = 1;
    const int remembered = g.row();
    bool done = false;
    {
        // The block ends before the closing message, so the box opens over an enabled window with
        // the normal cursor.
        BusyCursor busy;
        WindowDisabled off(this);
        busy_ = true;
        // One action: a failure anywhere in the run, or at its commit, takes back every group the run
        // placed (a full disk or a disk error makes SQLite end the transaction itself, so no part of
        // it could be kept anyway).
        done = runAction([&](Store& db) { runQuickFill(db); });
        busy_ = false;
    }
    // Taken back: the list shows what the store holds, not the slots the run had shown.
    if (!done) DersOgretmenAl();
    if (remembered >= 1 && remembered < g.rows()) {
        g.setRow(remembered);
        g.showCell(remembered, kColSira);
    }
    // The run left aktif_ and the drawn week at the last group it handled; this brings back those
    // of the remembered row.
    OgretmenGoster();
    KursSay();
    DersSecimi();
    if (!done) return;
    Dialogs::message(QStringLiteral("Ders Programı hazırlandı."), Dialogs::Information, Dialogs::OkOnly,
                     QStringLiteral("BİLGİ"));
}

// Goes through the offerings in GridGruplar's order and, within each, through its ticked rows
// without a day. For each such row it draws the teacher's week, searches the open slots against
// that drawing, saves what was found and draws again. Exceptions pass to the caller's runAction,
// which takes the whole run back.
void Frm80OgretmenDersProgramiHazirlama::runQuickFill(Store& db) {
    Grid& g = *GridDersOgretmen;
    const Grid& o = *GridGruplar;
    const Grid& t = *GridGunSaat;
    const bool random = OptDgtm[0]->isChecked();
    // Looks at the week as it is drawn, so the right teacher's week must be in the grid before
    // each search. Closed cells hold "x" and are not empty; a slot without a row or column counts
    // as not free.
    const QuickFill::IsFree isFree = [&](const QString& gun, const QString& saat) {
        const int r = blockRow(saat);
        const int c = dayColumn(gun);
        return r >= 1 && c >= 1 && t.text(r, c).isEmpty();
    };
    // The teachers' weeks from one read of program, kept up to date as the run saves.
    QHash<QString, QList<TimetableStore::ProgramRow>> weeks = TimetableStore::programByTeacher(db);
    // The list's rows of each offering (texts as shown), in list order, and the count of unsaved rows
    // kept as the run saves: neither is looked for again in the whole list for every group.
    const auto offeringOf = [](const QString& sinif, const QString& ders, const QString& ogretmen) {
        // The separator character keeps the parts apart: without it "A" with "BC" and "AB" with
        // "C" would give the same key.
        return QStringList{sinif, ders, ogretmen}.join(QChar(0x1F));
    };
    // Holds row numbers, which stay right because nothing sorts or refills the list during the
    // run.
    QHash<QString, QList<int>> rowsOf;
    for (int r = 1; r < g.rows(); ++r)
        rowsOf[offeringOf(g.text(r, kColSinif), g.text(r, kColDers), g.text(r, kColOgretmen))].append(r);
    int unsaved = unsavedCount();
    QElapsedTimer shown;
    for (int k = 1; k < o.rows(); ++k) {
        showProgress(shown);
        // An offering without rows in the visible list gives an empty list here and is passed
        // over.
        for (int r : rowsOf.value(offeringOf(o.text(k, 1), o.text(k, 2), o.text(k, 3)))) {
            if (!g.isChecked(r, 0)) continue;
            g.showCell(r, kColSira);
            // A ticked group that already has a day keeps its slot, whether it was set by hand or
            // by an earlier run.
            if (!g.text(r, kColGun).isEmpty()) continue;
            g.setRow(r);
            takeCurrentGroup();
            seciliAnahtar_ = TimetableStore::cellKey(aktif_);
            showTeacher();
            // The [] adds an empty week for a teacher who has none yet. The reference stays valid
            // for this row, since nothing else is put into weeks before the next one.
            QList<TimetableStore::ProgramRow>& week = weeks[TimetableStore::teacherFold(aktif_.offering.ogretmen)];
            drawTeacherGrid(week);
            const QList<QuickFill::SlotRow> rows = openSlotRows();
            const QuickFill::Result found = random ? QuickFill::randomSearch(rows, isFree, draw_, slotPointer_)
                                                   : QuickFill::sequentialSearch(rows, isFree, slotPointer_);
            aktifGun_ = found.gun;
            aktifSaat_ = found.saat;
            // Without a free slot the group stays unsaved and ticked, and the run goes on with the
            // next.
            if (found.found) {
                TimetableStore::ProgramKaydet(db, aktif_, aktifGun_, aktifSaat_);
                // Keeps the copy in step with the store. If the teacher's first group went to
                // Monday 1-2, the next drawing fills that cell and the search for the second group
                // no longer sees it as free.
                week.append({aktif_, aktifGun_, aktifSaat_});
                const bool was = isSaved(r);
                g.setText(r, kColGun, aktifGun_);
                g.setText(r, kColSaat, aktifSaat_);
                // Counts down when the row has really turned from unsaved to saved, the same test
                // unsavedCount uses, so both ways of counting agree at the end.
                if (!was && isSaved(r)) --unsaved;
            }
            // The second drawing shows the new slot, highlighted because seciliAnahtar_ is this
            // group's key.
            drawTeacherGrid(week);
            showCounts(unsaved);
        }
    }
}
