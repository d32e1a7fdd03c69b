/*
 * Lists the rooms and prepares a hidden grid from which their timetables are printed. load()
 * shapes both grids and fills the list through DerslikAl(). DerslikProgramAl() then takes the room
 * in the list's current row, looks up its week and writes it to the hidden grid and label. The
 * current row is therefore the input of the printing step: it must stand on the wanted room before
 * the call.
 */
#include "FrmR1DerslikProgrami.h"

#include <QLabel>
#include <QPushButton>

#include "BusyCursor.h"
#include "Genel.h"
#include "RoomTimetable.h"
#include "UserAction.h"
#include "Veritabani.h"
#include "grid/Grid.h"
#include "grid/GridColumns.h"
#include "widgets/CaptionedFrame.h"
#include "widgets/Controls.h"

namespace {
constexpr int kWidth = 4845;
constexpr int kHeight = 6525;
}  // namespace

FrmR1DerslikProgrami::FrmR1DerslikProgrami(QWidget* parent) : ChildWindow(parent) {
    setObjectName(QStringLiteral("FrmR1DerslikProgrami"));
    setWindowTitle(QStringLiteral("DERSLİK PROGRAMI"));

    FrameDerslik = makeFrame(this, "FrameDerslik", QStringLiteral("Derslikler"));
    GridDerslik = makeGrid(FrameDerslik, "GridDerslik");
    BtnYazdir = makeButton(FrameDerslik, "BtnYazdir", QStringLiteral("YAZDIR"), true);
    BtnKapat = makeButton(FrameDerslik, "BtnKapat", QStringLiteral("KAPAT"));
    FrameProgram = makeFrame(this, "FrameProgram", QStringLiteral("Derslikte Yapılan Dersler"));
    FrameProgram->hide();
    GridProgram = makeGrid(FrameProgram, "GridProgram");
    LBLderslik = makeLabel(FrameProgram, "LBLderslik");

    placeTwips(FrameDerslik, 75, 0, 4665, 6450);
    placeTwips(GridDerslik, 75, 435, 2790, 5865);
    placeTwips(BtnYazdir, 3075, 525, 1395, 525);
    placeTwips(BtnKapat, 3075, 1125, 1395, 525);
    // The frame starts at 5145 twips, to the right of the window's width of 4995 set in load(),
    // and its grid and label are hidden along with it.
    placeTwips(FrameProgram, kWidth + 300, 0, 12000, 6000);
    placeTwips(LBLderslik, 100, 300, 4000, 300);
    placeTwips(GridProgram, 100, 700, 11800, 5200);

    connect(BtnYazdir, &QPushButton::clicked, this, &FrmR1DerslikProgrami::BtnYazdir_Click);
    connect(BtnKapat, &QPushButton::clicked, this, &FrmR1DerslikProgrami::closeWindow);
}

void FrmR1DerslikProgrami::load() {
    // The design's size is the room inside the window's frame.
    setSizeTwips(kWidth + 150, kHeight + 450);

    Grid& p = *GridProgram;
    p.setRows(7);
    p.setCols(8);
    p.setWordWrap(true);
    // Row 0 takes the days and column 0 the blocks, which leaves rows 1 to 6 and columns 1 to 7
    // for the cells that writeRoom() fills.
    p.setRowTexts(0, {QStringLiteral("DERS SAATLERİ")});
    for (int d = 1; d <= 7; ++d) p.setText(0, d, dayName(d));
    for (int r = 1; r <= 6; ++r) p.setText(r, 0, RoomTimetable::blocks()[r - 1]);

    Grid& g = *GridDerslik;
    g.setRows(1);
    g.setCols(2);
    g.setEditable(Grid::Editing::None);
    g.setScrollBars(Grid::ScrollBars::Vertical);
    GridColumns::setHeadings(g, {QStringLiteral("SIRA"), QStringLiteral("DERSLİK")}, Qt::AlignLeft | Qt::AlignVCenter);
    g.setColAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    g.setColAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
    g.setColWidth(0, 600);
    // The name column takes what the number column leaves of the list's width.
    g.setColWidth(1, g.widthTwips() - 600);
    DerslikAl();
}

void FrmR1DerslikProgrami::DerslikAl() {
    Grid& g = *GridDerslik;
    g.setRedraw(false);
    g.clearRows();
    // A failure is shown inside this call, so the steps below still run and drawing is switched on
    // again.
    showStoreErrors([&] {
        Query q = Baglanti().query(QStringLiteral(R"(SELECT "derslik" FROM "derslik" ORDER BY rowid)"));
        while (q.next()) g.addRow({QString(), q[u"derslik"]});
    });
    // Numbers by value among the names; the numeric sort then keeps that order among equal numbers.
    g.sort(1, Grid::Sort::GenericAscending);
    g.sort(1, Grid::Sort::NumericAscending);
    // Numbered after both sorts, so that the numbers follow the final order and not the order of
    // reading.
    for (int r = 1; r < g.rows(); ++r) g.setText(r, 0, QString::number(r));
    if (g.rows() > 1) g.setRow(1);
    g.setRedraw(true);
}

void FrmR1DerslikProgrami::writeRoom(const QString& derslik, const RoomTimetable::Cells& cells) {
    LBLderslik->setText(derslik);
    // The cells count from 0 and the grid's first row and column are headings, so cells[0][0] goes
    // to row 1, column 1.
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 7; ++c) GridProgram->setText(r, c, cells[size_t(r - 1)][size_t(c - 1)]);
}

void FrmR1DerslikProgrami::DerslikProgramAl() {
    BusyCursor busy;
    // Read whole before the grid is written: a failure leaves the last room as it was.
    DerslikProgramAl(RoomTimetable::Week::read(Baglanti()));
}

// Takes the week as an argument so that one read can serve many rooms; the overload without
// arguments reads the store on each call.
void FrmR1DerslikProgrami::DerslikProgramAl(const RoomTimetable::Week& week) {
    const QString derslik = GridDerslik->text(GridDerslik->row(), 1);
    writeRoom(derslik, week.of(derslik));
}

void FrmR1DerslikProgrami::BtnYazdir_Click() {
    // rapor_ is a QPointer, which turns null by itself when the report is destroyed, so it cannot
    // keep pointing at a deleted one.
    RPR1DerslikProgrami* report = ReportDesigner::reuse(rapor_, this);
    report->setPreviewZoom(Report::WholePage);
    report->show();
}
