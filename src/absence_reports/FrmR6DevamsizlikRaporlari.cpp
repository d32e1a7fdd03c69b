/*
 * Fills the absence report window: three visible lists (dates, course groups, pupils) and four
 * hidden grids that hold the report rows. Loading reads the absence records once and builds the
 * lists before the grids that take their headings or rows from them, so the order of its steps
 * matters. Later, the loaders fill a hidden grid for the current row of a list, either after a
 * read of their own or from snapshots handed in by a caller. The print buttons pass the window to
 * a report, and ticks and sorting are left to the tick lists.
 */
#include "FrmR6DevamsizlikRaporlari.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <exception>

#include "AbsenceReportStore.h"
#include "BusyCursor.h"
#include "Genel.h"
#include "Kurum.h"
#include "RPR6DersDevamsizlik2.h"
#include "RPR7TarihDevamsizlik2.h"
#include "RPR8OgrenciDevamsizlik2.h"
#include "RPR9DevamsizlikTablosu2.h"
#include "ReportDesigner.h"
#include "UserAction.h"
#include "Veritabani.h"
#include "grid/Grid.h"
#include "grid/GridColumns.h"
#include "grid/TickList.h"
#include "text/Text.h"
#include "widgets/Controls.h"
#include "widgets/Twips.h"

using namespace AbsenceReportStore;

namespace {

// In twips. The hidden grids are placed from beyond this width, so a change here moves them as
// well.
constexpr int kDesignWidth = 13965;
// The top of the three lists inside their frames, below the buttons. Form_Resize reads it back
// from the grids to work out their heights.
constexpr int kListTop = 1020;
// The rows that the column spreading counts the list's height in.
constexpr int kRowTwips = 240;
// The box lists these weeks without a gap from 0, so an entry's index equals its week number.
constexpr int kLowestWeek = 0;
constexpr int kHighestWeek = 30;

const QString kCrLf = QStringLiteral("\r\n");

// A grid with one heading row of centred headings; with a tick column, an unticked box in its heading.
void setUpGrid(Grid& g, const QStringList& headings, int headingTwips, bool tickColumn) {
    // Going back to one row drops the data rows and leaves the heading, so the grid can be set up
    // again on a later load.
    g.setRows(1);
    g.setCols(int(headings.size()));
    g.setRowHeight(0, headingTwips);
    GridColumns::setHeadings(g, headings, Qt::AlignCenter, true);
    if (tickColumn) g.setCellChecked(0, 0, Grid::Check::Unchecked);
}

// A visible list: read only, rows selected whole, long headings on two lines.
void setUpList(Grid& g, const QStringList& headings) {
    // The heading of 480 twips is two rows of kRowTwips, which is the room a wrapped heading
    // needs.
    setUpGrid(g, headings, 480, true);
    g.setEditable(Grid::Editing::None);
    g.setSelectionMode(Grid::Selection::ByRow);
    g.setScrollBars(Grid::ScrollBars::Vertical);
    g.setWordWrap(true);
}

// The column widths of a list: shares of its width less room for the vertical scroll bar while the
// rows (heading included) do not fit.
void spreadList(Grid& g, const QList<int>& shares) {
    GridColumns::spread(g, shares, GridColumns::scrollBarMargin(g, kRowTwips, kRowTwips, 30, 300),
                        GridColumns::Rounding::HalfEven);
}

// Numbers the data rows 1, 2, ... in a column.
void renumber(Grid& g, int col) {
    // To be called after the last sort: a sort carries the numbers along with their rows and
    // leaves them out of sequence.
    for (int r = 1; r < g.rows(); ++r) g.setText(r, col, QString::number(r));
}

}  // namespace

// Builds the controls, places them at their design positions and connects them. Nothing is read
// from the store here; the headings and rows come with load.
FrmR6DevamsizlikRaporlari::FrmR6DevamsizlikRaporlari(QWidget* parent) : ChildWindow(parent) {
    setObjectName(QStringLiteral("FrmR6DevamsizlikRaporlari"));
    setWindowTitle(QStringLiteral("DEVAMSIZLIK RAPORLARI"));

    FrameXP1 = makeFrame(this, "FrameXP1", QStringLiteral("Devamsızlık Tarihleri"));
    BtnYazdirTarih = makeButton(FrameXP1, "BtnYazdirTarih", QString());
    GridTarihler = makeGrid(FrameXP1, "GridTarihler");

    FrameXP2 = makeFrame(this, "FrameXP2", QStringLiteral("Ders ve Öğretmen Listesi"));
    BtnYazdirDers = makeButton(FrameXP2, "BtnYazdirDers", QString());
    BtnYazdirDersTablo = makeButton(FrameXP2, "BtnYazdirDersTablo", QString());
    Command1 = makeButton(FrameXP2, "Command1", QStringLiteral("KAPAT"));
    GridDersOgretmen = makeGrid(FrameXP2, "GridDersOgretmen");

    FrameXP3 = makeFrame(this, "FrameXP3", QStringLiteral("Öğrenci Listesi"));
    BtnYazdirOgrenci = makeButton(FrameXP3, "BtnYazdirOgrenci", QString());
    Label1 = makeLabel(FrameXP3, "Label1", QStringLiteral("Bir dersten devamsızlığı"));
    ComboDevamsiniri = new QComboBox(FrameXP3);
    ComboDevamsiniri->setObjectName(QStringLiteral("ComboDevamsiniri"));
    ComboDevamsiniri->setEditable(false);
    Label2 = makeLabel(FrameXP3, "Label2", QStringLiteral("haftayı aşan öğrencileri listele "));
    Label3 = makeLabel(FrameXP3, "Label3", QStringLiteral("Sıralama için sütun başlıklarına tıklatın."),
                       QColor(0, 0, 192), true);
    GridOgrenci = makeGrid(FrameXP3, "GridOgrenci");

    // The report rows: grids that are never shown.
    GridDersOgrenci = makeGrid(this, "GridDersOgrenci");
    GridTarihOgrenci = makeGrid(this, "GridTarihOgrenci");
    GridOgrenciDevamsizlik = makeGrid(this, "GridOgrenciDevamsizlik");
    GridTablo = makeGrid(this, "GridTablo");
    for (Grid* g : {GridDersOgrenci, GridTarihOgrenci, GridOgrenciDevamsizlik, GridTablo}) {
        // Besides being hidden, the grids stand to the right of the design width, clear of the
        // frames.
        placeTwips(g, kDesignWidth + 600, 0, 3000, 1000);
        g->hide();
    }

    placeTwips(FrameXP1, 60, 0, 2715, 5370);
    placeTwips(BtnYazdirTarih, 120, 360, 2490, 540);
    placeTwips(GridTarihler, 120, kListTop, 2490, 4140);
    placeTwips(FrameXP2, 2835, 0, 11055, 3375);
    placeTwips(BtnYazdirDers, 60, 360, 2715, 540);
    placeTwips(BtnYazdirDersTablo, 2910, 360, 2415, 540);
    placeTwips(Command1, 9660, 360, 1215, 540);
    placeTwips(GridDersOgretmen, 75, kListTop, 10830, 2145);
    placeTwips(FrameXP3, 2835, 3420, 11055, 5370);
    placeTwips(BtnYazdirOgrenci, 120, 360, 2640, 540);
    // The sentence's first part ends at the box; it reaches further left than designed, as the
    // window's face is wider than the design's.
    placeTwips(Label1, 2880, 390, 2040, 240);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeTwips(ComboDevamsiniri, 4980, 360, 840, 315);
    placeTwips(Label2, 5880, 390, 3150, 240);
    placeTwips(Label3, 3240, 720, 5955, 255);
    placeTwips(GridOgrenci, 120, kListTop, 10830, 4140);

    TickList::Options listOptions;
    // The heading box of an empty list still turns over (nothing else can be ticked).
    listOptions.emptyListIgnoresClicks = false;
    // Each visible list has its own tick list, tied to the print button that works on its ticked
    // rows. BtnYazdirDersTablo belongs to none of them.
    ticksTarih_ = new TickList(GridTarihler, nullptr, {BtnYazdirTarih}, listOptions);
    ticksDers_ = new TickList(GridDersOgretmen, nullptr, {BtnYazdirDers}, listOptions);
    ticksOgrenci_ = new TickList(GridOgrenci, nullptr, {BtnYazdirOgrenci}, listOptions);

    connect(GridTarihler, &Grid::clicked, this, &FrmR6DevamsizlikRaporlari::GridTarihler_Click);
    connect(GridDersOgretmen, &Grid::clicked, this, &FrmR6DevamsizlikRaporlari::GridDersOgretmen_Click);
    connect(GridOgrenci, &Grid::clicked, this, &FrmR6DevamsizlikRaporlari::GridOgrenci_Click);
    // A pupil reached with the keys is loaded as a clicked one is.
    connect(GridOgrenci, &Grid::currentRowMoved, this,
            [this] { showStoreErrors([&] { OgrenciDevamsizlikGoster(); }); });
    connect(BtnYazdirTarih, &QPushButton::clicked, this, &FrmR6DevamsizlikRaporlari::BtnYazdirTarih_Click);
    connect(BtnYazdirDers, &QPushButton::clicked, this, &FrmR6DevamsizlikRaporlari::BtnYazdirDers_Click);
    connect(BtnYazdirOgrenci, &QPushButton::clicked, this, &FrmR6DevamsizlikRaporlari::BtnYazdirOgrenci_Click);
    connect(BtnYazdirDersTablo, &QPushButton::clicked, this, &FrmR6DevamsizlikRaporlari::BtnYazdirDersTablo_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmR6DevamsizlikRaporlari::closeWindow);
}

// --- Load ---------------------------------------------------------------------------------------------

void FrmR6DevamsizlikRaporlari::load() {
    // As high as the main window leaves room for; the width as designed.
    setSizeTwips(kDesignWidth, standardHeightTwips());
    // The three prints tied to tick lists start disabled, as nothing is ticked yet. The table
    // print needs no tick and can be used at once.
    BtnYazdirTarih->setEnabled(false);
    BtnYazdirDers->setEnabled(false);
    BtnYazdirOgrenci->setEnabled(false);
    BtnYazdirDersTablo->setEnabled(true);
    // An exception from a read or a fill shows its message and closes the window. The return then
    // skips the final layout of grids that may be half filled.
    try {
        KurumBilgiAl();
        // Cleared first, so that a second load does not list the weeks twice.
        ComboDevamsiniri->clear();
        for (int w = kLowestWeek; w <= kHighestWeek; ++w) ComboDevamsiniri->addItem(QString::number(w));
        ComboDevamsiniri->setCurrentIndex(0);

        BtnYazdirTarih->setText(QStringLiteral("YAZDIR") + kCrLf + QStringLiteral("(Tarihe göre devamsızlık)"));
        BtnYazdirDers->setText(QStringLiteral("YAZDIR") + kCrLf + QStringLiteral("(Derse göre devamsızlık)"));
        BtnYazdirDersTablo->setText(QStringLiteral("YAZDIR") + kCrLf + QStringLiteral("(Ders Devamsızlık Tablo)"));
        BtnYazdirOgrenci->setText(QStringLiteral("YAZDIR") + kCrLf + QStringLiteral("(Öğrenciye göre devamsızlık)"));

        setUpList(*GridTarihler, {QString(), QStringLiteral("SIRA"), QStringLiteral("TARİH")});
        GridAyariTarihler();
        setUpGrid(*GridTarihOgrenci,
                  {QString(), QStringLiteral("SIRA"), QStringLiteral("SINIF"), QStringLiteral("ŞUBE"),
                   QStringLiteral("ÖĞR. NO"), QStringLiteral("ÖĞRENCİ AD SOYAD"), QStringLiteral("DERS-GRUP"),
                   QStringLiteral("ÖĞRETMEN")},
                  720, true);
        setUpGrid(*GridDersOgrenci,
                  {QString(), QStringLiteral("SR"), QStringLiteral("SINIF"), QStringLiteral("ŞUBE"),
                   QStringLiteral("ÖĞR. NO"), QStringLiteral("ÖĞRENCİ AD SOYAD")},
                  720, true);

        // The absence records are read once; the date list, the pupils' totals and the table count them.
        const TableSnapshot absences = readAbsences(Baglanti());
        // This must come before OgrenciTarihAl and TabloTarihAl, which copy the sorted dates from
        // GridTarihler into their headings.
        DevamsizlikTarihYukle(absences);
        OgrenciTarihAl();

        setUpList(*GridDersOgretmen,
                  {QString(), QStringLiteral("SIRA"), QStringLiteral("DERS SINIF"), QStringLiteral("DERS - GRUP ADI"),
                   QStringLiteral("DERS ÖĞRETMENİ"), QStringLiteral("ÖĞRENCİ SAYISI")});
        GridDersOgretmen->setColAlignment(kColOgrenciSayisi, Qt::AlignCenter);
        // This must come before TabloOgretmenAl, which takes its rows from this list.
        DersOgretmenAl();
        GridAyariDersOgretmen();

        setUpList(*GridOgrenci, {QString(), QStringLiteral("SIRA"), QStringLiteral("SINIFI"), QStringLiteral("ŞUBESİ"),
                                 QStringLiteral("ÖĞRENCİ NO"), QStringLiteral("ÖĞRENCİ AD SOYAD"),
                                 QStringLiteral("TOPLAM DEVAMSIZLIK")});
        GridOgrenci->setColAlignment(kColToplam, Qt::AlignCenter);
        OgrenciAl(absences);
        GridAyariOgrenci();

        setUpGrid(*GridOgrenciDevamsizlik,
                  {QString(), QStringLiteral("SIRA"), QStringLiteral("DEVAMSIZLIK TARİHİ"), QStringLiteral("SINIFI"),
                   QStringLiteral("DERSİ"), QStringLiteral("DERS ÖĞRETMENİ"), QStringLiteral("AÇIKLAMA")},
                  480, true);

        // The headings are filled up with empty ones to kTabloSutunu columns. TabloDevamsizlikSay2
        // takes the first empty heading as the end of the dates, so the spare columns must stay
        // without text.
        QStringList tableHeads{QStringLiteral("SIRA"),      QStringLiteral("SINIF"),
                               QStringLiteral("DERS-GRUP"), QStringLiteral("DERS ADI"),
                               QStringLiteral("ÖĞRETMEN"),  QStringLiteral("KURSA KAYITLI ÖĞRENCİ SAYISI")};
        while (tableHeads.size() < kTabloSutunu) tableHeads << QString();
        setUpGrid(*GridTablo, tableHeads, 480, false);
        // The counting step comes last because it reads the dates from the headings and the groups
        // from the rows that the two steps before it write.
        TabloTarihAl();
        TabloOgretmenAl();
        TabloDevamsizlikSay2(absences);
    } catch (const std::exception& e) {
        HataGoster(e);
        closeWindow();
        return;
    }
    // The lists were spread while some were still empty. They are spread again now that their rows
    // are in, as the room kept for a scroll bar depends on the number of rows.
    Form_Resize();
}

void FrmR6DevamsizlikRaporlari::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    Form_Resize();
}

// The course-group frame takes half the window's height and the pupil frame the rest; the date frame
// the whole. Widths stay as designed.
void FrmR6DevamsizlikRaporlari::Form_Resize() {
    const int h = heightTwips();
    // With a height of 9000 and the frame at the top, this frame gets 4500 - 600 = 3900 twips and
    // its list 3900 - 1020 - 200 = 2680.
    const int xp2 = h / 2 - 600;
    ::setHeightTwips(FrameXP2, xp2);
    ::setHeightTwips(GridDersOgretmen, xp2 - topTwips(GridDersOgretmen) - 200);
    ::setHeightTwips(FrameXP1, h - 500);
    ::setHeightTwips(GridTarihler, h - 500 - topTwips(GridTarihler) - 200);
    // Placed under the course-group frame with a gap of 100 twips; in the example that is at 4000.
    setTopTwips(FrameXP3, topTwips(FrameXP2) + xp2 + 100);
    // This height makes the pupil frame end at h - 500, level with the date frame: 9000 - 3900 -
    // 600 = 4500, and 4000 + 4500 = 8500. Since xp2 is taken off here and added to the top above,
    // the rounding of h / 2 does not disturb this.
    const int xp3 = h - xp2 - topTwips(FrameXP2) - 600;
    ::setHeightTwips(FrameXP3, xp3);
    ::setHeightTwips(GridOgrenci, xp3 - topTwips(GridOgrenci) - 200);
    // The widths depend on whether the rows fit the new heights, so the columns are spread after
    // the grids are resized.
    GridAyariTarihler();
    GridAyariDersOgretmen();
    GridAyariOgrenci();
}

void FrmR6DevamsizlikRaporlari::GridAyariTarihler() {
    // Tick, number and date share the width as 1, 2 and 5 parts of 8: 2400 twips without a scroll
    // bar would give 300, 600 and 1500.
    spreadList(*GridTarihler, {1, 2, 5});
}

void FrmR6DevamsizlikRaporlari::GridAyariDersOgretmen() {
    // There is one share per column, 35 parts together, of which the label and the teacher take
    // 24. A column added to the headings in load needs a share here.
    spreadList(*GridDersOgretmen, {1, 2, 4, 12, 12, 4});
}

void FrmR6DevamsizlikRaporlari::GridAyariOgrenci() {
    spreadList(*GridOgrenci, {2, 3, 5, 5, 5, 10, 5});
}

// The distinct dates of the absence records, in date order.
void FrmR6DevamsizlikRaporlari::DevamsizlikTarihYukle(const TableSnapshot& absences) {
    Grid& g = *GridTarihler;
    g.clearRows();
    for (const QString& tarih : DevamsizlikTarihleri(absences)) {
        const int r = g.addRow({QString(), QString(), tarih});
        g.setText(r, kColSira, QString::number(r));
        g.setChecked(r, kColTick, false);
    }
    // The rows arrive in store order and their dates are plain text, so they are sorted as dates;
    // the numbers given above are then out of order and are written again.
    TarihSirala(g, kColTarih);
    renumber(g, kColSira);
}

// The date columns of the course-group rows: at least 34, headed by the dates in list order, then
// the count column.
void FrmR6DevamsizlikRaporlari::OgrenciTarihAl() {
    Grid& g = *GridDersOgrenci;
    // Starts from the minimum width, so columns left by an earlier load do not add up. Three dates
    // fill the first 3 of the 34 columns and leave 31 with empty headings.
    g.setCols(kColIlkTarih + kMinTarihSutunu);
    for (int i = 1; i < GridTarihler->rows(); ++i) {
        // List row 1 heads the first date column. The grid grows by one column when a date no
        // longer fits: with 36 dates, the 35th and the 36th each add one.
        const int c = i + kColIlkTarih - 1;
        if (c >= g.cols()) g.setCols(c + 1);
        g.setText(0, c, GridTarihler->text(i, kColTarih));
    }
    // The count column is added last, behind the spare date columns. DersOgrenciGoster finds it as
    // the last column of the grid, so no other column may follow it.
    g.setCols(g.cols() + 1);
    g.setText(0, g.cols() - 1, QStringLiteral("TOPLAM"));
    for (int c = kColIlkTarih; c < g.cols(); ++c) g.setCellAlignment(0, c, Qt::AlignCenter);
}

void FrmR6DevamsizlikRaporlari::DersOgretmenAl() {
    Grid& g = *GridDersOgretmen;
    g.setRedraw(false);
    g.clearRows();
    // The groups stay in timetable order until a click on a heading sorts them.
    for (const CourseGroup& group : courseGroups(Baglanti())) {
        const int r = g.addRow(
            {QString(), QString(), group.sinif, group.dersGrup, group.ogretmen, QString::number(group.ogrenciSayisi)});
        g.setText(r, kColSira, QString::number(r));
        g.setChecked(r, kColTick, false);
    }
    // Makes the first group current, since DersOgrenciGoster does nothing while the heading is the
    // current row.
    if (g.rows() > 1) g.setRow(1);
    g.setRedraw(true);
}

void FrmR6DevamsizlikRaporlari::OgrenciAl(const TableSnapshot& absences) {
    Grid& g = *GridOgrenci;
    g.setRedraw(false);
    g.clearRows();
    // The totals are counted from the snapshot that also gave the date list, so both show the same
    // state of the records.
    for (const Pupil& p : pupils(Baglanti(), absences)) {
        const int r =
            g.addRow({QString(), QString(), p.key.sinif, p.key.sube, p.key.no, p.key.ad, QString::number(p.toplam)});
        g.setChecked(r, kColTick, false);
    }
    // Class level, then branch, then school number: least significant key first.
    g.sort(kColOgrNo, Grid::Sort::NumericAscending);
    // Rows that tie here must keep the order of the sort before, or the school numbers would no
    // longer ascend within a branch. The other chains of sorts in this window rest on the same
    // rule.
    g.sort(kColSube, Grid::Sort::GenericAscending);
    // Compared by number, "9. SINIF" comes before "10. SINIF"; compared as text they would change
    // places.
    g.sort(kColSinif, Grid::Sort::NumericAscending);
    renumber(g, kColSira);
    g.setRedraw(true);
}

// --- The absence table --------------------------------------------------------------------------------

void FrmR6DevamsizlikRaporlari::TabloTarihAl() {
    Grid& g = *GridTablo;
    const int dates = GridTarihler->rows() - 1;
    // The grid is widened when the dates need more room and is not narrowed when they need less;
    // the columns left over keep their empty headings.
    if (g.cols() < kColTabloIlkTarih + dates) g.setCols(kColTabloIlkTarih + dates);
    for (int i = 1; i <= dates; ++i) g.setText(0, i + kColTabloIlkTarih - 1, GridTarihler->text(i, kColTarih));
}

void FrmR6DevamsizlikRaporlari::TabloOgretmenAl() {
    Grid& g = *GridTablo;
    const Grid& list = *GridDersOgretmen;
    g.clearRows();
    for (int i = 1; i < list.rows(); ++i) {
        const QString sinif = list.text(i, kColDersSinif);
        const QString ders = list.text(i, kColDersGrup);
        // The cells are the number, class level, label, both of these on two lines, teacher and
        // pupil count. TabloDevamsizlikSay2 reads columns 1, 2, 4 and 5 by these positions, so the
        // order must change in both places.
        g.addRow({QString(), sinif, ders, sinif + kCrLf + ders, list.text(i, kColOgretmen),
                  list.text(i, kColOgrenciSayisi)});
    }
    // Teacher, then lesson-group label, then class level: least significant key first.
    g.sort(1, Grid::Sort::NumericAscending);
    g.sort(2, Grid::Sort::GenericAscending);
    g.sort(4, Grid::Sort::GenericAscending);
    renumber(g, 0);
}

// The attendance count of every course group on every listed date: its pupils less the absent ones
// (at most all of them), "-" when none of the group is recorded absent that day.
void FrmR6DevamsizlikRaporlari::TabloDevamsizlikSay2(const TableSnapshot& absences) {
    Grid& g = *GridTablo;
    // The dates up to the first column without one.
    QStringList heads;
    for (int c = kColTabloIlkTarih; c < g.cols() && !g.text(0, c).isEmpty(); ++c) heads << g.text(0, c);
    // Built once for the whole table, so the headings are folded a single time and not again for
    // each group.
    const DateColumns dates(heads);
    for (int r = 1; r < g.rows(); ++r) {
        // The pupil count comes back from the cell's text, where TabloOgretmenAl copied it from
        // the course-group list.
        const int mevcut = int(Text::leadingNumber(g.text(r, 5)));
        const QList<int> absent =
            dates.count(absences, GrupDevamsizliklari(absences, g.text(r, 1), g.text(r, 2), g.text(r, 4)));
        for (int j = 0; j < absent.size(); ++j) {
            // The absent figure counts records and can exceed the pupils placed, so it is capped
            // to keep the result from going below 0. With 20 pupils, 3 records give "17", 25
            // records give "0" and no record gives "-". A group without pupils gets "-" even if it
            // has records.
            const int yok = qMin(absent[j], mevcut);
            g.setText(r, kColTabloIlkTarih + j, yok == 0 ? QStringLiteral("-") : QString::number(mevcut - yok));
        }
    }
}

// --- The public loaders ---------------------------------------------------------------------------------

void FrmR6DevamsizlikRaporlari::DersOgrenciGoster() {
    // Checked before the reads, so an empty list costs no trip to the store.
    if (GridDersOgretmen->rows() <= 1) return;
    Store& db = Baglanti();
    // Both tables are read afresh for this one group. A caller that goes through many groups can
    // read them once and call the other overload for each.
    DersOgrenciGoster(readEnrolments(db), readAbsences(db));
}

void FrmR6DevamsizlikRaporlari::DersOgrenciGoster(const TableSnapshot& enrolments, const TableSnapshot& absences) {
    const Grid& list = *GridDersOgretmen;
    const int current = list.row();
    // Row 0 is the heading, so a current row below 1 means that no group is chosen. The hidden
    // grid then keeps the rows it had.
    if (list.rows() <= 1 || current < 1) return;
    BusyCursor busy;
    const QString sinif = list.text(current, kColDersSinif);
    const QString ders = list.text(current, kColDersGrup);
    const QString ogretmen = list.text(current, kColOgretmen);

    Grid& g = *GridDersOgrenci;
    g.clearRows();
    // Relies on OgrenciTarihAl having put the count column last.
    const int countCol = g.cols() - 1;
    QStringList heads;
    for (int c = kColIlkTarih; c < countCol; ++c) heads << g.text(0, c);
    // The empty headings are passed on too, so that entry j of a count belongs to column
    // kColIlkTarih + j. They match no record and stay unmarked.
    const DateColumns dates(heads);
    // The total row's sums, which the sorts below do not change.
    QList<int> sums(heads.size() + 1, 0);
    for (int i : DersOgrencileri(enrolments, sinif, ders, ogretmen)) {
        const Row& e = enrolments.row(i);
        // Absences are looked up by number and name together with the group's teacher and label;
        // the class level and branch of the enrolment are just shown.
        const QString no = e[u"ögrno"];
        const QString ad = e[u"adsoyad"];
        const int r = g.addRow({QString(), QString(), e[u"ögrsınıf"], e[u"şube"], no, ad});
        g.setText(r, kColSira, QString::number(r));
        g.setChecked(r, kColTick, false);
        // A column is marked once, however many records stand on its date.
        const QList<int> absent = dates.count(absences, DersDevamsizliklari(absences, no, ad, ogretmen, ders));
        // Counts marked columns and not records: two records on one date give a single "X" and add
        // 1.
        int count = 0;
        for (int j = 0; j < absent.size(); ++j) {
            if (absent[j] == 0) continue;
            g.setText(r, kColIlkTarih + j, QStringLiteral("X"));
            ++sums[j];
            ++count;
        }
        g.setText(r, countCol, count > 0 ? QString::number(count) : QString());
        // The last sum belongs to the count column. There is one sum more than there are date
        // columns, so its index leads to countCol when the total row is written.
        sums.last() += count;
    }
    // Class level by its number, then branch, then school number.
    g.sort(kColOgrNo, Grid::Sort::NumericAscending);
    g.sort(kColSube, Grid::Sort::GenericAscending);
    g.sort(kColSinif, Grid::Sort::NumericAscending);
    // Numbered before the total row is added, so that row gets no number; being added after the
    // sorts, it also stays at the bottom.
    renumber(g, kColSira);

    // The number of "X" per date column and of all the pupils' counts; nothing where it is 0.
    const int total = g.addRow();
    g.setText(total, kColAdSoyad, QStringLiteral("TOPLAM"));
    for (int j = 0; j < sums.size(); ++j)
        if (sums[j] != 0) g.setText(total, kColIlkTarih + j, QString::number(sums[j]));
}

void FrmR6DevamsizlikRaporlari::TarihOgrenciGoster() {
    if (GridTarihler->rows() <= 1) return;
    // The whole set of dated records is read, and the overload then picks out those of the current
    // date.
    TarihOgrenciGoster(readAbsences(Baglanti()));
}

void FrmR6DevamsizlikRaporlari::TarihOgrenciGoster(const TableSnapshot& absences) {
    const Grid& list = *GridTarihler;
    const int current = list.row();
    if (list.rows() <= 1 || current < 1) return;
    BusyCursor busy;
    // Taken from the current row, not from the ticked rows. A caller that prints several dates has
    // to move the current row before each call.
    const QString tarih = list.text(current, kColTarih);
    Grid& g = *GridTarihOgrenci;
    g.clearRows();
    for (int i : TarihDevamsizliklari(absences, tarih)) {
        const Row& a = absences.row(i);
        const int r = g.addRow({QString(), QString(), a[u"ögrsınıf"], a[u"şube"], a[u"ögrno"], a[u"adsoyad"],
                                a[u"dersadı"], a[u"ögretmen"]});
        g.setText(r, kColSira, QString::number(r));
        g.setChecked(r, kColTick, false);
    }
    // Class level as text ("10. SINIF" before "9. SINIF"), then branch, then school number.
    g.sort(kColOgrNo, Grid::Sort::NumericAscending);
    g.sort(kColSube, Grid::Sort::GenericAscending);
    g.sort(kColSinif, Grid::Sort::GenericAscending);
    // The numbers given while adding follow store order, so they are written again to run 1, 2, 3
    // in the sorted order.
    renumber(g, kColSira);
}

void FrmR6DevamsizlikRaporlari::OgrenciDevamsizlikGoster() {
    const Grid& list = *GridOgrenci;
    const int current = list.row();
    if (list.rows() <= 1 || current < 1) return;
    // The branch is left empty because neither the read nor the search that follows compares it.
    const PupilKey pupil{list.text(current, kColSinif), QString(), list.text(current, kColOgrNo),
                         list.text(current, kColAdSoyad)};
    // The narrower read is searched again by the same class level, number and name in the
    // overload, which therefore works just as well on a snapshot of all pupils.
    OgrenciDevamsizlikGoster(readPupilAbsences(Baglanti(), pupil));
}

void FrmR6DevamsizlikRaporlari::OgrenciDevamsizlikGoster(const TableSnapshot& absences) {
    const Grid& list = *GridOgrenci;
    const int current = list.row();
    if (list.rows() <= 1 || current < 1) return;
    BusyCursor busy;
    Grid& g = *GridOgrenciDevamsizlik;
    g.clearRows();
    for (int i : OgrenciDevamsizliklari(absences, list.text(current, kColSinif), list.text(current, kColOgrNo),
                                        list.text(current, kColAdSoyad))) {
        const Row& a = absences.row(i);
        // The last cell, under the heading AÇIKLAMA, is left empty.
        const int r = g.addRow(
            {QString(), QString(), a[u"devamsızlıktarihi"], a[u"drssınıf"], dersGrup(a), a[u"ögretmen"], QString()});
        g.setText(r, kColSira, QString::number(r));
        g.setChecked(r, kColTick, false);
    }
    // Column 2 holds the date of the absence in this grid, so the pupil's records end up in date
    // order.
    TarihSirala(g, 2);
    renumber(g, kColSira);
}

// --- Clicks and prints ---------------------------------------------------------------------------------------

// The dates stay in date order: a heading click sorts nothing.
void FrmR6DevamsizlikRaporlari::GridTarihler_Click(int row, int col) {
    // A click that falls on no cell comes with a negative row or column and is ignored.
    if (row < 0 || col < 0) return;
    if (row == 0 && col != kColTick) {
        // The click ends here and does not reach the tick list, whose heading clicks sort; the
        // ticks are merely counted again.
        TarihSecimKontrol();
        return;
    }
    // What is left are clicks on the heading's box and on the data rows.
    ticksTarih_->click(row, col);
}

// Ticks, and a heading click sorts the list (the order the groups print in).
void FrmR6DevamsizlikRaporlari::GridDersOgretmen_Click(int row, int col) {
    ticksDers_->click(row, col);
}

// A click on a pupil's cell loads the pupil's absences (nothing shows them but the print).
void FrmR6DevamsizlikRaporlari::GridOgrenci_Click(int row, int col) {
    if (row < 0 || col < 0) return;
    if (row >= 1 && col != kColTick) {
        // The row is made current before loading, because OgrenciDevamsizlikGoster takes the pupil
        // from the current row and not from an argument.
        GridOgrenci->setRow(row);
        // Runs inside showStoreErrors, as this read is made long after load and is not covered by
        // its try block.
        showStoreErrors([&] { OgrenciDevamsizlikGoster(); });
    }
    // Reached after a load as well, so clicks on the boxes and on the headings that sort the list
    // are handled here too.
    ticksOgrenci_->click(row, col);
}

void FrmR6DevamsizlikRaporlari::TarihSecimKontrol() {
    ticksTarih_->recount();
}

void FrmR6DevamsizlikRaporlari::BtnYazdirTarih_Click() {
    // No rows are loaded by the print handlers themselves. They pass on the window, through which
    // a report can reach the lists and call the public loaders.
    ReportDesigner::reuse(rapor7_, this)->show();
}

void FrmR6DevamsizlikRaporlari::BtnYazdirDers_Click() {
    ReportDesigner::reuse(rapor6_, this)->show();
}

void FrmR6DevamsizlikRaporlari::BtnYazdirOgrenci_Click() {
    ReportDesigner::reuse(rapor8_, this)->show();
}

void FrmR6DevamsizlikRaporlari::BtnYazdirDersTablo_Click() {
    ReportDesigner::reuse(rapor9_, this)->show();
}

// Gives back the pointer that the print button hands to ReportDesigner::reuse and makes no report
// itself, so it is of use after that button's handler has run. The three getters below work in the
// same way.
RPR6DersDevamsizlik2* FrmR6DevamsizlikRaporlari::dersRaporu() const {
    return rapor6_;
}

RPR7TarihDevamsizlik2* FrmR6DevamsizlikRaporlari::tarihRaporu() const {
    return rapor7_;
}

RPR8OgrenciDevamsizlik2* FrmR6DevamsizlikRaporlari::ogrenciRaporu() const {
    return rapor8_;
}

RPR9DevamsizlikTablosu2* FrmR6DevamsizlikRaporlari::tabloRaporu() const {
    return rapor9_;
}
