/*
 * Collects the details of an official letter, lists the teachers of the timetable with tick boxes
 * and prints hand timetables for them. load() fills in the date and the letterhead, sets up both
 * grids and calls OgretmenAl() for the list. Clicks pass through the tick list, and
 * OgrtSecimKontrol() has it count again so that YAZDIR matches the ticks. For printing,
 * OgretmenProgramAl() writes one teacher's name and rows into hidden controls, replacing those of
 * the teacher before.
 */
#include "FrmR1OgretmenElProgrami2.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

#include "BusyCursor.h"
#include "CourseTableStore.h"
#include "Kurum.h"
#include "LetterBoxes.h"
#include "LetterTextBox.h"
#include "LetterTexts.h"
#include "UserAction.h"
#include "Veritabani.h"
#include "grid/Grid.h"
#include "grid/GridColumns.h"
#include "grid/TickList.h"
#include "widgets/CaptionedFrame.h"
#include "widgets/Controls.h"

namespace {

constexpr int kWidth = 5745;

}  // namespace

FrmR1OgretmenElProgrami2::FrmR1OgretmenElProgrami2(QWidget* parent) : ChildWindow(parent) {
    setObjectName(QStringLiteral("FrmR1OgretmenElProgrami2"));
    setWindowTitle(QStringLiteral("ÖĞRETMEN EL PROGRAMI"));

    FrameYazi = makeFrame(this, "FrameYazi", QStringLiteral("Resmi yazı bilgileri"));
    LabelAntet = makeLabel(FrameYazi, "LabelAntet", QStringLiteral("Kurum anteti:"));
    // The design text given here is more than a placeholder: load() reads it back from the box and
    // passes it to LetterTexts::antet().
    TXTantet = new LetterTextBox(FrameYazi, "TXTantet", LetterTexts::kAntetTasarim, Qt::AlignHCenter);
    LabelSayi = makeLabel(FrameYazi, "LabelSayi", QStringLiteral("Sayı:"));
    TXTsayi = LetterBoxes::makeBox(FrameYazi, "TXTsayi", QStringLiteral("135.04/"));
    LabelTarih = makeLabel(FrameYazi, "LabelTarih", QStringLiteral("Tarih:"));
    TXTtarih = LetterBoxes::makeBox(FrameYazi, "TXTtarih");
    FrameOgretmen = makeFrame(this, "FrameOgretmen", QStringLiteral("Öğretmenler"));
    LabelIpucu = makeLabel(FrameOgretmen, "LabelIpucu", QStringLiteral("(Yazdırmak için öğretmen seçiniz.)"));
    BtnYazdir = makeButton(FrameOgretmen, "BtnYazdir", QStringLiteral("YAZDIR"), true);
    BtnKapat = makeButton(FrameOgretmen, "BtnKapat", QStringLiteral("Kapat"));
    GridOgretmen = makeGrid(FrameOgretmen, "GridOgretmen");
    FrameProgram = makeFrame(this, "FrameProgram", QStringLiteral("Kurs Programı"));
    FrameProgram->hide();
    LabelOgretmen = makeLabel(FrameProgram, "LabelOgretmen", QStringLiteral("Öğretmen:"));
    TXTogretmen = LetterBoxes::makeBox(FrameProgram, "TXTogretmen", QString(), Qt::AlignLeft, true);
    GridProgram = makeGrid(FrameProgram, "GridProgram");

    // No counter: the list only enables YAZDIR while a teacher is ticked. A tick leaves the current
    // row where it is; the heading box turns over even on an empty list.
    TickList::Options options;
    options.emptyListIgnoresClicks = false;
    options.tickMakesRowCurrent = false;
    // Created after GridOgretmen and BtnYazdir, since it is handed both pointers.
    ticks_ = new TickList(GridOgretmen, nullptr, {BtnYazdir}, options);

    placeTwips(FrameYazi, 75, 0, 5565, 2790);
    placeTwips(LabelAntet, 225, 450, 2000, 225);
    placeTwips(TXTantet, 150, 675, 5265, 1140);
    placeTwips(LabelSayi, 300, 1980, 600, 285);
    placeTwips(TXTsayi, 900, 1950, 2265, 315);
    placeTwips(LabelTarih, 300, 2355, 600, 285);
    placeTwips(TXTtarih, 900, 2325, 2265, 315);
    placeTwips(FrameOgretmen, 75, 2850, 5565, 3675);
    placeTwips(LabelIpucu, 150, 450, 2820, 285);
    placeTwips(BtnYazdir, 3000, 375, 1140, 390);
    placeTwips(BtnKapat, 4200, 375, 1140, 390);
    placeTwips(GridOgretmen, 75, 900, 5340, 2565);
    // Beyond the window's right edge.
    placeTwips(FrameProgram, 6150, 375, 4815, 2655);
    placeTwips(LabelOgretmen, 120, 330, 900, 285);
    placeTwips(TXTogretmen, 1050, 300, 3645, 315);
    placeTwips(GridProgram, 120, 700, 4575, 1850);

    connect(GridOgretmen, &Grid::clicked, this, &FrmR1OgretmenElProgrami2::GridOgretmen_Click);
    connect(BtnYazdir, &QPushButton::clicked, this, &FrmR1OgretmenElProgrami2::BtnYazdir_Click);
    connect(BtnKapat, &QPushButton::clicked, this, &FrmR1OgretmenElProgrami2::closeWindow);
}

void FrmR1OgretmenElProgrami2::load() {
    setSizeTwips(kWidth, standardHeightTwips());
    BtnYazdir->setEnabled(false);
    TXTtarih->setText(LetterTexts::bugun());
    // The school's details are read first because the letterhead on the next line is built from
    // the Krm values. A store failure is shown here and loading goes on, so the window still opens
    // with its list.
    showStoreErrors([] { KurumBilgiAl(); });
    TXTantet->setText(LetterTexts::antet(KrmIlce, KrmOkulAdi, KrmAntet, TXTantet->text()));

    Grid& p = *GridProgram;
    // One heading row and seven columns; the course rows are put in later by OgretmenProgramAl().
    p.setRows(1);
    p.setCols(7);
    GridColumns::setHeadings(
        p, {QStringLiteral("SIRA"), QStringLiteral("GÜN"), QStringLiteral("SAAT"), QStringLiteral("GİRİŞ-ÇIKIŞ"),
            QStringLiteral("DERS SINIF"), QStringLiteral("DERS ADI"), QStringLiteral("DERSLİK")});

    Grid& g = *GridOgretmen;
    g.setRows(1);
    g.setCols(3);
    g.setEditable(Grid::Editing::None);
    g.setScrollBars(Grid::ScrollBars::Vertical);
    g.setRowHeight(0, 600);
    GridColumns::setHeadings(g, {QString(), QStringLiteral("SIRA"), QStringLiteral("ÖĞRETMEN")});
    // The heading row needs a box of its own, because a click on row 0, column 0 is passed on to
    // the tick list.
    g.setCellChecked(0, 0, Grid::Check::Unchecked);
    OgretmenAl();
    // Comes last, when the list has its columns and rows, since the column widths depend on both.
    Form_Resize();
}

void FrmR1OgretmenElProgrami2::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    Form_Resize();
}

// The teacher frame and its list take the window's height; the column widths follow.
void FrmR1OgretmenElProgrami2::Form_Resize() {
    // With the window 7000 twips high and the frame at 2850, the frame gets 7000 - 2850 - 500 =
    // 3650. The list at 900 inside it then gets 3650 - 900 - 100 = 2650.
    const int frameHeight = heightTwips() - topTwips(FrameOgretmen) - 500;
    ::setHeightTwips(FrameOgretmen, frameHeight);
    ::setHeightTwips(GridOgretmen, frameHeight - topTwips(GridOgretmen) - 100);
    GridOgretmenAyarla();
}

// Units of a twelfth of the list's width, less room for the scroll bar while the rows do not fit.
void FrmR1OgretmenElProgrami2::GridOgretmenAyarla() {
    Grid& g = *GridOgretmen;
    GridColumns::spread(g, {1, 2, 9}, GridColumns::scrollBarMargin(g, g.defaultRowHeight()),
                        GridColumns::Rounding::HalfEven);
}

void FrmR1OgretmenElProgrami2::OgretmenAl() {
    Grid& g = *GridOgretmen;
    g.setRedraw(false);
    g.clearRows();
    // The heading box is cleared together with the rows, or a tick left from the old list would
    // stand above new rows that are all unticked.
    g.setCellChecked(0, 0, Grid::Check::Unchecked);
    // A failure is shown inside this call, so the sorting, the redraw and the count below still
    // take place with the rows that were added.
    showStoreErrors([&] { OgretmenListele(); });
    g.sort(2, Grid::Sort::GenericAscending);
    // The numbers given while adding rows are written again here, because the grid's sort may have
    // moved the rows.
    for (int r = 1; r < g.rows(); ++r) g.setText(r, 1, QString::number(r));
    if (g.rows() > 1) g.setRow(1);
    g.setRedraw(true);
    // The number of rows decides whether room is kept for the scroll bar, so the widths are worked
    // out again after each refill.
    GridOgretmenAyarla();
    // No row is ticked after a refill, and the recount brings YAZDIR into line with that.
    OgrtSecimKontrol();
}

void FrmR1OgretmenElProgrami2::OgretmenListele() {
    Grid& g = *GridOgretmen;
    // Each teacher of the timetable once; a teacher without a course group is not listed.
    for (const QString& name : CourseTableStore::ListBoxOgretmenAl(Baglanti())) {
        // The row count still includes the heading and not yet the new row, so the first teacher
        // gets 1.
        const int r = g.addRow({QString(), QString::number(g.rows()), name});
        g.setCellChecked(r, 0, Grid::Check::Unchecked);
    }
}

void FrmR1OgretmenElProgrami2::GridOgretmen_Click(int mouseRow, int mouseCol) {
    // A negative row or column names no cell, so the click is dropped before it can reach the tick
    // list.
    if (mouseRow < 0 || mouseCol < 0) return;
    // A heading other than the tick-all box does not sort this list.
    if (mouseRow == 0 && mouseCol != 0) {
        OgrtSecimKontrol();
        return;
    }
    ticks_->click(mouseRow, mouseCol);
    OgrtSecimKontrol();
}

void FrmR1OgretmenElProgrami2::OgrtSecimKontrol() {
    ticks_->recount();
}

// The timetables are read beforehand and passed in, so going from teacher to teacher needs no
// query here. The name box and the grid are written together and must stay a pair, as both
// describe the same teacher.
void FrmR1OgretmenElProgrami2::OgretmenProgramAl(const QString& ogretmen,
                                                 const HandTimetableRows::TeacherTimetables& source) {
    BusyCursor busy;
    TXTogretmen->setText(ogretmen);
    HandTimetableRows::fill(*GridProgram, source.rows(ogretmen));
}

void FrmR1OgretmenElProgrami2::BtnYazdir_Click() {
    // The report is kept in a QPointer, which becomes null when the report is destroyed, so a
    // later click does not meet a stale pointer.
    ReportDesigner::reuse(rapor_, this)->show();
}
