/*
 * Lets the user pick a class level, tick pupils and print a sheet for them. A change in ComboSinif
 * reloads the list through OgrenciAl(), which reads, sorts and numbers the pupils. Clicks on the
 * list either sort it by a heading or go to the tick list, which decides whether YAZDIR is
 * enabled. For printing, OgrenciProgramAl() puts one pupil's rows at a time into a hidden working
 * grid, replacing the use of the store with enrolments already read.
 */
#include "FrmR1OgrenciElProgrami.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

#include "BusyCursor.h"
#include "HandTimetableRows.h"
#include "UserAction.h"
#include "Veritabani.h"
#include "grid/Grid.h"
#include "grid/GridColumns.h"
#include "grid/TickList.h"
#include "widgets/CaptionedFrame.h"
#include "widgets/Controls.h"

namespace {
constexpr int kWidth = 8625;
}  // namespace

FrmR1OgrenciElProgrami::FrmR1OgrenciElProgrami(QWidget* parent) : ChildWindow(parent) {
    setObjectName(QStringLiteral("FrmR1OgrenciElProgrami"));
    setWindowTitle(QStringLiteral("ÖĞRENCİ EL PROGRAMI"));

    FrameSinif = makeFrame(this, "FrameSinif", QStringLiteral("SINIF (sınıf seçiniz)"));
    ComboSinif = new QComboBox(FrameSinif);
    ComboSinif->setObjectName(QStringLiteral("ComboSinif"));
    ComboSinif->setEditable(false);
    BtnYazdir = makeButton(this, "BtnYazdir", QStringLiteral("YAZDIR"), true);
    BtnKapat = makeButton(this, "BtnKapat", QStringLiteral("Kapat"));
    FrameOgrenci = makeFrame(this, "FrameOgrenci", QStringLiteral("ÖĞRENCİLER (Öğrenci seçiniz)"));
    LabelSiralama =
        makeLabel(FrameOgrenci, "LabelSiralama", QStringLiteral("(Sıralama için sütun başlıklarına tıklatınız.)"));
    GridOgrenci = makeGrid(FrameOgrenci, "GridOgrenci");
    FrameProgram = makeFrame(this, "FrameProgram", QStringLiteral("Öğrenci Kurs Programı"));
    FrameProgram->hide();
    GridProgram = makeGrid(FrameProgram, "GridProgram");

    // No counter: the list only enables YAZDIR while a pupil is ticked. A click on the heading box
    // turns it over even on an empty list.
    TickList::Options options;
    options.emptyListIgnoresClicks = false;
    // The tick list works on GridOgrenci and BtnYazdir, so both are created before it.
    ticks_ = new TickList(GridOgrenci, nullptr, {BtnYazdir}, options);

    placeTwips(FrameSinif, 105, 0, 3480, 960);
    placeTwips(ComboSinif, 105, 525, 3270, 315);
    placeTwips(BtnYazdir, 3675, 300, 1315, 495);
    placeTwips(BtnKapat, 5025, 300, 1315, 495);
    placeTwips(FrameOgrenci, 105, 900, 8385, 4110);
    placeTwips(LabelSiralama, 150, 375, 5115, 240);
    placeTwips(GridOgrenci, 105, 645, 8100, 3255);
    // Placed 300 twips past the window's design width; the frame is hidden as well.
    placeTwips(FrameProgram, kWidth + 300, 0, 8000, 3000);
    placeTwips(GridProgram, 100, 300, 7800, 2600);

    // Connected before load() fills the box, which is why load() has to silence the signal while
    // it adds the levels.
    connect(ComboSinif, &QComboBox::currentIndexChanged, this, &FrmR1OgrenciElProgrami::ComboSinif_Click);
    connect(BtnYazdir, &QPushButton::clicked, this, &FrmR1OgrenciElProgrami::BtnYazdir_Click);
    connect(BtnKapat, &QPushButton::clicked, this, &FrmR1OgrenciElProgrami::closeWindow);
    connect(GridOgrenci, &Grid::clicked, this, &FrmR1OgrenciElProgrami::GridOgrenci_Click);
}

void FrmR1OgrenciElProgrami::load() {
    setSizeTwips(kWidth, standardHeightTwips());
    BtnYazdir->setEnabled(false);
    {
        // A combo box makes its first item current and signals the change, which would load pupils
        // before the grid has its columns. The blocker stops that. Going back to -1 afterwards
        // makes the final setCurrentIndex(0) a real change, so its signal fills the list once.
        const QSignalBlocker quiet(ComboSinif);
        // These texts, "5. SINIF" to "12. SINIF", are also the values that OgrenciListele()
        // compares with the class column, so changing their form changes which pupils are found.
        for (int level = 5; level <= 12; ++level) ComboSinif->addItem(QStringLiteral("%1. SINIF").arg(level));
        ComboSinif->setCurrentIndex(-1);
    }
    siralama_ = false;

    Grid& p = *GridProgram;
    p.setRows(1);
    p.setCols(8);
    GridColumns::setHeadings(p, {QStringLiteral("SIRA"), QStringLiteral("GÜN"), QStringLiteral("SAAT"),
                                 QStringLiteral("GİRİŞ - ÇIKIŞ"), QStringLiteral("DERS SINIF"),
                                 QStringLiteral("DERS - GRUP"), QStringLiteral("DERSLİK"), QStringLiteral("ÖĞRETMEN")});

    Grid& g = *GridOgrenci;
    g.setRows(1);
    g.setCols(6);
    g.setEditable(Grid::Editing::None);
    g.setScrollBars(Grid::ScrollBars::Vertical);
    g.setRowHeight(0, 480);
    g.setCellChecked(0, 0, Grid::Check::Unchecked);
    GridColumns::setHeadings(
        g, {QStringLiteral("SEÇ"), QStringLiteral("SIRA"), QStringLiteral("SINIFI"), QStringLiteral("ŞUBESİ"),
            QStringLiteral("ÖĞRENCİ NO"), QStringLiteral("ÖĞRENCİ AD SOYAD")});
    g.setWordWrap(true);
    Form_Resize();
    // Choosing the first level fills the list.
    ComboSinif->setCurrentIndex(0);
}

void FrmR1OgrenciElProgrami::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    Form_Resize();
}

// The pupil frame and its list take the window's height; the column widths follow.
void FrmR1OgrenciElProgrami::Form_Resize() {
    // With the window 7000 twips high and the frame at 900, the frame gets 7000 - 900 - 500 =
    // 5600. The list at 645 inside it then gets 5600 - 645 - 100 = 4855.
    const int frameHeight = heightTwips() - topTwips(FrameOgrenci) - 500;
    ::setHeightTwips(FrameOgrenci, frameHeight);
    ::setHeightTwips(GridOgrenci, frameHeight - topTwips(GridOgrenci) - 100);
    GridAyarlaOgrenci();
}

void FrmR1OgrenciElProgrami::GridAyarlaOgrenci() {
    Grid& g = *GridOgrenci;
    // The weights add up to 26, so the name column takes 10 parts of 26 of the width to be shared.
    // The margin depends on the list's rows, so this runs after a refill as well as after a
    // resize.
    GridColumns::spread(g, {2, 2, 4, 4, 4, 10}, GridColumns::scrollBarMargin(g, 240), GridColumns::Rounding::HalfEven);
}

void FrmR1OgrenciElProgrami::ComboSinif_Click() {
    OgrenciAl();
}

void FrmR1OgrenciElProgrami::OgrenciAl() {
    Grid& g = *GridOgrenci;
    g.setRedraw(false);
    g.clearRows();
    showStoreErrors([&] { OgrenciListele(); });
    // By number first; the stable sort by branch then keeps that order within a branch.
    g.sort(4, Grid::Sort::NumericAscending);
    g.sort(3, Grid::Sort::GenericAscending);
    for (int r = 1; r < g.rows(); ++r) g.setText(r, 1, QString::number(r));
    if (g.rows() > 1) g.setRow(1);
    g.setRedraw(true);
    GridAyarlaOgrenci();
    // The new rows come in unticked, so there is nothing to print until the next tick.
    BtnYazdir->setEnabled(false);
}

void FrmR1OgrenciElProgrami::OgrenciListele() {
    Grid& g = *GridOgrenci;
    Query q = Baglanti().query(
        QStringLiteral(
            R"(SELECT "ögrsınıf", "şube", "ögrno", "adsoyad" FROM "ögrenciler" WHERE "ögrsınıf" = ? ORDER BY rowid)"),
        {ComboSinif->currentText()});
    while (q.next()) {
        const PupilKey p = PupilKey::from(q);
        // The row count is taken before the row is added and still includes the heading, so the
        // first pupil gets 1. OgrenciAl() writes the numbers again after sorting.
        const int r = g.addRow({QString(), QString::number(g.rows()), p.sinif, p.sube, p.no, p.ad});
        g.setCellChecked(r, 0, Grid::Check::Unchecked);
    }
}

void FrmR1OgrenciElProgrami::GridOgrenci_Click(int mouseRow, int mouseCol) {
    Grid& g = *GridOgrenci;
    // A click on a heading other than the tick box sorts and goes no further; a click on the tick
    // box in row 0 falls through to the tick list.
    if (mouseRow == 0 && mouseCol > 0) {
        // The numbers of column 1 travel with their rows.
        g.sort(mouseCol, siralama_ ? Grid::Sort::GenericAscending : Grid::Sort::GenericDescending);
        // One direction serves all the headings: after a first click sorts descending, the next
        // sorts ascending even if it is on another column.
        siralama_ = !siralama_;
        OgrtSecimKontrol();
        return;
    }
    ticks_->click(mouseRow, mouseCol);
    OgrtSecimKontrol();
}

void FrmR1OgrenciElProgrami::OgrtSecimKontrol() {
    ticks_->recount();
    GridOgrenci->setCol(0);
}

// The rows come from the source passed in, so printing many pupils needs no store query here for
// each of them. The grid holds one pupil at a time, and the next call replaces the rows.
void FrmR1OgrenciElProgrami::OgrenciProgramAl(const PupilKey& pupil, const HandTimetableRows::PupilTimetables& source) {
    BusyCursor busy;
    HandTimetableRows::fill(*GridProgram, source.rows(pupil));
}

void FrmR1OgrenciElProgrami::BtnYazdir_Click() {
    ReportDesigner::reuse(rapor_, this)->show();
}
