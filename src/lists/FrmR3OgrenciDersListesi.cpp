/*
 * Lets the user tick class/branch pairs and gathers their pupils' courses in a grid that stays
 * hidden and serves as the report's source. Loading prepares both grids, lists the pairs and fills
 * the courses of the first one. From then on a click or a row move refills the course grid, either
 * for the current pair or for all ticked pairs, depending on the chosen list type. Each fill runs
 * in two steps that belong together: fillCourses writes the rows with redrawing off, then
 * sortCourses orders and numbers them and turns redrawing on again. A print can have the ticked
 * pairs read once beforehand, and fillCourses then takes courses from that copy instead of the
 * store.
 */
#include "FrmR3OgrenciDersListesi.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "FitToHeight.h"
#include "PupilCourseStore.h"
#include "RPR3OgrenciDersListesi2.h"
#include "UserAction.h"
#include "Veritabani.h"
#include "error/AppError.h"
#include "grid/Grid.h"
#include "grid/GridColumns.h"
#include "grid/TickList.h"
#include "text/Fonts.h"
#include "widgets/Controls.h"
#include "widgets/Twips.h"

using namespace PupilCourseStore;

namespace {
constexpr int kWidth = 4770;
}  // namespace

FrmR3OgrenciDersListesi::FrmR3OgrenciDersListesi(QWidget* parent) : ChildWindow(parent) {
    setObjectName(QStringLiteral("FrmR3OgrenciDersListesi"));
    setWindowTitle(QStringLiteral("ÖĞRENCİ DERS LİSTESİ"));
    setFont(Fonts::font(QStringLiteral("Tahoma"), 8.25));

    FrameXP3 = makeFrame(this, "FrameXP3", QStringLiteral("Liste Seçimi"));
    Option1 = new QRadioButton(QStringLiteral("Tek Liste"), FrameXP3);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QRadioButton(QStringLiteral("Sınıf sınıf"), FrameXP3);
    Option2->setObjectName(QStringLiteral("Option2"));
    BtnYazdir = makeButton(this, "BtnYazdir", QStringLiteral("YAZDIR"), true);
    BtnKapat = makeButton(this, "BtnKapat", QStringLiteral("Kapat"));
    FrameXP1 = makeFrame(this, "FrameXP1", QStringLiteral("SINIF VE ŞUBE"));
    GridSinifSube = makeGrid(FrameXP1, "GridSinifSube");
    LBLsecilen = TickList::makeCounter(FrameXP1, "LBLsecilen");
    LBLsecilen->setAlignment(Qt::AlignCenter);
    FrameXP2 = makeFrame(this, "FrameXP2", QStringLiteral("Öğrenci Listesi"));
    FrameXP2->hide();
    GridOgrenci = makeGrid(FrameXP2, "GridOgrenci");
    ticks_ = new TickList(GridSinifSube, LBLsecilen, {BtnYazdir});

    placeTwips(FrameXP3, 60, 60, 2265, 1230);
    placeTwips(Option1, 200, 380, 1950, 300);
    placeTwips(Option2, 200, 780, 1950, 300);
    placeTwips(BtnYazdir, 2550, 150, 2000, 465);
    placeTwips(BtnKapat, 2550, 700, 2000, 465);
    placeTwips(FrameXP1, 60, 1320, 4560, 4245);
    placeTwips(LBLsecilen, 2500, 200, 1950, 250);
    placeTwips(GridSinifSube, 112, 480, 4335, 3645);
    placeTwips(FrameXP2, 0, 0, 12000, 4000);
    placeTwips(GridOgrenci, 100, 300, 11800, 3600);

    connect(GridSinifSube, &Grid::clicked, this, &FrmR3OgrenciDersListesi::GridSinifSube_Click);
    // A class reached with the keys is listed as a clicked one is (the one list follows the ticks only).
    connect(GridSinifSube, &Grid::currentRowMoved, this, [this] {
        // With the one list chosen, a row move must not refill: it would replace the courses of
        // all ticked pairs with those of a single pair.
        if (!Option1->isChecked()) SinifSubeOgrenciGoster();
    });
    connect(BtnYazdir, &QPushButton::clicked, this, &FrmR3OgrenciDersListesi::BtnYazdir_Click);
    connect(BtnKapat, &QPushButton::clicked, this, &FrmR3OgrenciDersListesi::closeWindow);
}

void FrmR3OgrenciDersListesi::load() {
    setSizeTwips(kWidth, standardHeightTwips());
    // Chosen before SinifSubeAl selects row 1, so the row-move handler stays idle and the explicit
    // fill there is the one that runs.
    Option1->setChecked(true);
    BtnYazdir->setEnabled(false);

    Grid& s = *GridSinifSube;
    s.setRows(1);
    s.setCols(sCols);
    s.setEditable(Grid::Editing::None);
    s.setSelectionMode(Grid::Selection::ByRow);
    s.setScrollBars(Grid::ScrollBars::Vertical);
    s.setRowHeight(0, 480);
    s.setRowHeightMin(300);
    GridColumns::setHeadings(s, {QStringLiteral("SIRA"), QStringLiteral("SINIF"), QStringLiteral("ŞUBE")},
                             Qt::AlignCenter, true, sSira);
    s.setCellChecked(0, sSec, Grid::Check::Unchecked);
    // The weights add up to 15, so the grid's 4335 twips give units of about 289: roughly 578,
    // 867, 1445 and 1445 twips.
    GridColumns::spread(s, {2, 3, 5, 5}, 0, GridColumns::Rounding::HalfEven);

    Grid& g = *GridOgrenci;
    g.setRows(1);
    g.setCols(cCols);
    g.setWordWrap(true);
    g.setRowHeightMin(480);
    GridColumns::setHeadings(
        g,
        {QStringLiteral("SIRA"), QStringLiteral("SINIF"), QStringLiteral("NO"), QStringLiteral("AD SOYAD"),
         QStringLiteral("GÜN"), QStringLiteral("SAAT"), QStringLiteral("DERS-GRUP"), QStringLiteral("ÖĞRETMEN"),
         QStringLiteral("DERSLİK"), QStringLiteral("AÇIKLAMA")},
        Qt::AlignCenter, false);
    // Resizes that came before the columns existed left the course grid's widths alone, so the
    // layout is run again here.
    Form_Resize();
    SinifSubeAl();
}

void FrmR3OgrenciDersListesi::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    Form_Resize();
}

// The window and the pair list take the main window's height; the width stays.
void FrmR3OgrenciDersListesi::Form_Resize() {
    fitFrameToHeight(heightTwips(), FrameXP1, GridSinifSube, 600, 200);
    GridOgrenciAyari();
}

void FrmR3OgrenciDersListesi::GridOgrenciAyari() {
    // A resize can arrive before load has created the columns, as setSizeTwips runs first there;
    // without this check widths would be set on missing columns.
    if (GridOgrenci->cols() < cCols) return;
    GridColumns::spread(*GridOgrenci, {2, 3, 3, 4, 4, 4, 4, 8, 4, 5}, 300, GridColumns::Rounding::HalfEven);
}

void FrmR3OgrenciDersListesi::SinifSubeAl() {
    Grid& s = *GridSinifSube;
    s.setRedraw(false);
    s.clearRows();
    showStoreErrors([&] {
        for (const ClassBranch& p : PupilCourseStore::SinifSubeAl(Baglanti())) {
            const int r = s.addRow();
            s.setCellChecked(r, sSec, Grid::Check::Unchecked);
            s.setRowTexts(r, {QString::number(r), p.sinif, p.sube}, sSira);
        }
    });
    // Branch first, then class: the later sort keeps the order of equal rows. For example 5-B,
    // 6-A, 5-A becomes 6-A, 5-A, 5-B and then 5-A, 5-B, 6-A. The numbers given while reading are
    // stale after that and are rewritten.
    s.sort(sSube, Grid::Sort::GenericAscending);
    s.sort(sSinif, Grid::Sort::GenericAscending);
    for (int r = 1; r < s.rows(); ++r) s.setText(r, sSira, QString::number(r));
    s.setRedraw(true);
    if (s.rows() > 1) {
        s.setRow(1);
        SinifSubeOgrenciGoster();
    }
}

void FrmR3OgrenciDersListesi::GridSinifSube_Click(int mouseRow, int mouseCol) {
    Grid& s = *GridSinifSube;
    if (mouseRow < 0 || mouseCol < 0 || s.rows() <= 1) return;
    ticks_->click(mouseRow, mouseCol);
    // A click on the heading (row 0) reaches the tick list but leaves the current row as it was,
    // so the fill by pair still has a pair to show.
    if (mouseRow > 0) s.setRow(mouseRow);
    if (Option1->isChecked())
        TekListeOgrenciGoster();
    else
        SinifSubeOgrenciGoster();
    DersSecimKontrol();
}

void FrmR3OgrenciDersListesi::DersSecimKontrol() {
    ticks_->recount();
}

void FrmR3OgrenciDersListesi::SinifSubeOgrenciGoster() {
    const Grid& s = *GridSinifSube;
    if (s.rows() <= 1) return;
    // Row 0 is the heading, so a current row of 0 or below falls back to the first pair.
    const int r = std::max(s.row(), 1);
    RPRsinif = s.text(r, sSinif);
    RPRSube = s.text(r, sSube);
    fillCourses({r}, pairNote());
    sortCourses(false);
}

void FrmR3OgrenciDersListesi::TekListeOgrenciGoster() {
    Grid& s = *GridSinifSube;
    if (s.rows() <= 1) return;
    const int current = s.row();
    QList<int> ticked;
    for (int r = 1; r < s.rows(); ++r)
        if (s.isChecked(r, sSec)) ticked.append(r);
    // The last ticked pair is the one kept in RPRsinif and RPRSube; with rows 2 and 5 ticked that
    // is row 5. Without ticks both keep their old values, and the fill still runs to clear earlier
    // rows.
    if (!ticked.isEmpty()) {
        RPRsinif = s.text(ticked.last(), sSinif);
        RPRSube = s.text(ticked.last(), sSube);
    }
    fillCourses(ticked, oneListNote());
    sortCourses(true);
    s.setRow(current);
}

namespace {
// A pair by its exact texts.
QString pairKey(const ClassBranch& p) {
    // The length in front keeps pairs apart that join to the same text: "1" with "1A" gives
    // "1:11A", while "11" with "A" gives "2:11A".
    return QString::number(p.sinif.size()) + u':' + p.sinif + p.sube;
}
}  // namespace

void FrmR3OgrenciDersListesi::readTickedPairs(const Report* print) {
    // Cleared first and set again only after the chart and all lists are stored, so a non-null
    // pairsFor_ means that pairChart_ holds a value. fillCourses relies on this when it
    // dereferences the chart.
    pairsFor_ = nullptr;
    pairCourses_.clear();
    pairChart_.reset();
    if (!print) return;
    const Grid& s = *GridSinifSube;
    QList<ClassBranch> pairs;
    for (int r = 1; r < s.rows(); ++r)
        if (s.isChecked(r, sSec)) pairs.append({s.text(r, sSinif), s.text(r, sSube)});
    // A failure here is not shown: each pair's fill then reads the store itself and says so.
    try {
        BusyCursor busy;
        pairChart_.emplace(Baglanti());
        const QList<QList<Course>> lists = coursesOf(Baglanti(), pairs);
        // Lists are matched to pairs by position, so coursesOf must return them in the order of
        // the pairs passed in.
        for (int i = 0; i < pairs.size(); ++i) pairCourses_.insert(pairKey(pairs[i]), lists[i]);
        pairsFor_ = print;
    } catch (const AppError&) {
        pairCourses_.clear();
        pairChart_.reset();
    }
}

// Leaves redrawing off on every path, including a failed read, so each call must be followed by
// sortCourses.
void FrmR3OgrenciDersListesi::fillCourses(const QList<int>& pairRows, const QString& note) {
    BusyCursor busy;
    Grid& g = *GridOgrenci;
    g.setRedraw(false);
    g.clearRows();
    // Lets pending events such as repaints through, but holds back user input so that a click
    // cannot start a second fill inside this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const Grid& s = *GridSinifSube;
    QList<ClassBranch> pairs;
    for (int r : pairRows) pairs.append({s.text(r, sSinif), s.text(r, sSube)});
    const auto write = [&](const TimeChart& chart, const QList<QList<Course>>& lists) {
        for (const QList<Course>& list : lists) {
            for (const Course& c : list) {
                const int r = g.addRow();
                // The number stays empty until sortCourses. A course without a day has no slot,
                // and only such a row gets the note.
                g.setRowTexts(r, {QString(), c.sinif + QStringLiteral("\r\n") + c.sube, c.no, c.ad, c.gun,
                                  c.saat + QStringLiteral("\r\n") + chart.GirisSaatiAl(c.gun, c.saat),
                                  c.ders + u'-' + c.grup, c.ogretmen, c.derslik, c.gun.isEmpty() ? note : QString()});
            }
        }
    };
    // Inside a print that read the ticked pairs at its start, a ticked pair's courses are at hand.
    if (pairsFor_ && pairsFor_->isRunning()) {
        QList<QList<Course>> lists;
        for (const ClassBranch& p : pairs) {
            const auto it = pairCourses_.constFind(pairKey(p));
            if (it == pairCourses_.constEnd()) {
                // One pair missing from the copy discards the whole lookup: the list count then
                // differs from the pair count (0 against 1), and the store is read instead.
                lists.clear();
                break;
            }
            lists.append(*it);
        }
        if (lists.size() == pairs.size()) {
            write(*pairChart_, lists);
            return;
        }
    }
    // Chart and courses are both read before the first row is written, so a failure in either
    // leaves the grid empty rather than half filled.
    showStoreErrors([&] { write(TimeChart(Baglanti()), coursesOf(Baglanti(), pairs)); });
}

// By number, within it by name (descending), within it by the block's first lesson; in one list
// by class and branch first. Numbered from 1 down the list.
void FrmR3OgrenciDersListesi::sortCourses(bool oneList) {
    Grid& g = *GridOgrenci;
    // Least significant key first. The numeric sort puts a block starting with lesson 9 before one
    // starting with 11, which a comparison as text would reverse.
    g.sort(cSaat, Grid::Sort::NumericAscending);
    g.sort(cAd, Grid::Sort::GenericDescending);
    g.sort(cNo, Grid::Sort::GenericAscending);
    // The cell holds class and branch together, so one sort covers both. In a fill for a single
    // pair the cell is the same in all rows.
    if (oneList) g.sort(cSinif, Grid::Sort::GenericAscending);
    for (int row = 1; row < g.rows(); ++row) g.setText(row, cSira, QString::number(row));
    g.setRedraw(true);
}

void FrmR3OgrenciDersListesi::BtnYazdir_Click() {
    // The slot is public and can be called while the button is disabled, so the tick count is
    // checked here too.
    if (ticks_->count() == 0) return;
    ReportDesigner::reuse(rapor_, this)->show();
}
