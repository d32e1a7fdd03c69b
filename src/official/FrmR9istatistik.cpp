/*
 * Reads the statistic chosen by a radio button into a hidden grid and opens the report that prints
 * it. load() checks the first button, sets up the columns and then fills the first grid; a later
 * click takes the same path through OPT_Click(), selected() and the matching reader. The readers
 * share fill(), which writes, sorts and numbers the lines, so the columns must exist before it
 * runs. A click refills one grid, and the other two keep what they held.
 */
#include "FrmR9istatistik.h"

#include <QPushButton>
#include <QRadioButton>

#include "BusyCursor.h"
#include "StatisticsStore.h"
#include "UserAction.h"
#include "Veritabani.h"
#include "grid/Grid.h"
#include "grid/GridColumns.h"
#include "widgets/Controls.h"

FrmR9istatistik::FrmR9istatistik(QWidget* parent) : ChildWindow(parent) {
    setObjectName(QStringLiteral("FrmR9istatistik"));
    setWindowTitle(QStringLiteral("İSTATİSTİKLER"));

    FrameXP4 = makeFrame(this, "FrameXP4", QString());
    const char* captions[3] = {"Öğretmen İstatistikleri", "Sınıf İstatistikleri", "Ders İstatistikleri"};
    for (int i = 0; i < 3; ++i) {
        // Qt makes radio buttons with the same parent exclude one another, so the three must stay
        // together in FrameXP4. selected() indexes them by Statistic, so the captions have to
        // follow that order.
        OPT[i] = new QRadioButton(QString::fromUtf8(captions[i]), FrameXP4);
        OPT[i]->setObjectName(QStringLiteral("OPT_%1").arg(i));
        placeTwips(OPT[i], 225, 600 + 375 * i, 2400, 255);  // room for the captions in our fonts
        // clicked is not emitted by setChecked(), which is why load() calls OPT_Click() itself.
        // Clicking the button already chosen reads the statistic again.
        connect(OPT[i], &QRadioButton::clicked, this, &FrmR9istatistik::OPT_Click);
    }
    BtnYazdir = makeButton(FrameXP4, "BtnYazdir", QStringLiteral("YAZDIR"), true);
    Command1 = makeButton(FrameXP4, "Command1", QStringLiteral("KAPAT"));

    // The statistics are work tables the report reads; nobody sees them.
    FrameXP1 = makeFrame(this, "FrameXP1", QStringLiteral("ÖĞRETMEN İSTATİSTİK"));
    FrameXP2 = makeFrame(this, "FrameXP2", QStringLiteral("SINIF İSTATİSTİK"));
    FrameXP3 = makeFrame(this, "FrameXP3", QStringLiteral("DERS İSTATİSTİK"));
    GridOgretmen = makeGrid(FrameXP1, "GridOgretmen");
    GridSinif = makeGrid(FrameXP2, "GridSinif");
    GridDers = makeGrid(FrameXP3, "GridDers");

    placeTwips(FrameXP4, 75, 0, 4815, 1890);
    placeTwips(BtnYazdir, 2700, 450, 1890, 540);
    placeTwips(Command1, 2700, 1125, 1890, 540);
    for (CaptionedFrame* f : {FrameXP1, FrameXP2, FrameXP3}) placeTwips(f, 5400, 0, 11190, 3090);
    // The size matters although the grids stay hidden, because GridAyarla() divides their width
    // among the columns.
    for (Grid* g : {GridOgretmen, GridSinif, GridDers}) placeTwips(g, 120, 240, 10950, 2730);

    connect(BtnYazdir, &QPushButton::clicked, this, &FrmR9istatistik::BtnYazdir_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmR9istatistik::closeWindow);
}

void FrmR9istatistik::load() {
    // The design is 2040 high with its frame cut off at the bottom; the whole frame shows here.
    setSizeTwips(5010, 2300);
    OPT[Ogretmen]->setChecked(true);
    FrameVibFalse();
    GridAyarla();
    OPT_Click();
}

// Ders is the fallback: it is returned whenever neither of the first two buttons is checked.
FrmR9istatistik::Statistic FrmR9istatistik::selected() const {
    if (OPT[Ogretmen]->isChecked()) return Ogretmen;
    if (OPT[Sinif]->isChecked()) return Sinif;
    return Ders;
}

Grid* FrmR9istatistik::grid(Statistic s) const {
    switch (s) {
        case Ogretmen:
            return GridOgretmen;
        case Sinif:
            return GridSinif;
        case Ders:
            return GridDers;
    }
    // Reached only by a value that matches none of the cases; it keeps the result from being
    // undefined.
    return GridOgretmen;
}

void FrmR9istatistik::FrameVibFalse() {
    for (CaptionedFrame* f : {FrameXP1, FrameXP2, FrameXP3}) f->hide();
}

// The grids are never shown; their layout follows the design all the same.
void FrmR9istatistik::GridAyarla() {
    // One grid's layout. headings and shares need the same length, and centred holds column
    // indexes counted from 0. Shares are relative to their own sum: in GridDers they add up to
    // 200, so the subject's 70 takes 35 percent of the usable width.
    struct Design {
        Grid* grid;
        QStringList headings;
        QList<int> shares;
        QList<int> centred;
        int rowHeight;
        int headingHeight;
    };
    const QList<Design> designs{
        {GridOgretmen,
         {"SIRA", "AD SOYAD", "GÖREVİ", "BRANŞI", "DURUMU", "GÖREV YERİ", "KURS GÖREV YERİ",
          "SINIF VE DERSE GÖRE ÖĞRETMENİ TERCİH EDEN ÖĞRENCİ SAYISI", "ÖĞRETMENİ TERCİH EDEN TOPLAM ÖĞRENCİ SAYISI",
          "ÖĞRETMENİN TOPLAM GRUP SAYISI", "ÖĞRETMENİN TOPLAM DERS SAATİ"},
         {10, 30, 20, 20, 20, 45, 45, 60, 30, 30, 30},
         {8, 9, 10},
         720,
         1000},
        {GridSinif,
         {"SIRA", "SINIF", "DERS", "ÖĞRETMENE GÖRE DERSİ TERCİH EDEN ÖĞRENCİ SAYISI",
          "DERSİ TERCİH EDEN TOPLAM ÖĞRENCİ SAYISI", "OLUŞTURULAN GRUP SAYISI"},
         {10, 20, 30, 40, 30, 30},
         {4, 5},
         720,
         800},
        {GridDers,
         {"SIRA", "DERS", "TERCİH EDEN ÖĞRENCİ SAYISI", "TOPLAM ÖĞRENCİ SAYISI", "OLUŞTURULAN GRUP SAYISI",
          "TOPLAM GRUP SAYISI"},
         {10, 70, 40, 20, 40, 20},
         {3, 5},
         900,
         0},
    };
    for (const Design& d : designs) {
        Grid& g = *d.grid;
        g.setRows(1);
        g.setCols(int(d.headings.size()));
        g.setRowHeightMin(d.rowHeight);
        // A headingHeight of 0, as for GridDers, means that no separate height is set for the
        // heading row.
        if (d.headingHeight > 0) g.setRowHeight(0, d.headingHeight);
        g.setWordWrap(true);
        GridColumns::setHeadings(g, d.headings, Qt::AlignLeft | Qt::AlignVCenter, true);
        GridColumns::spread(g, d.shares, 300, GridColumns::Rounding::HalfEven);
        for (int c = 0; c < g.cols(); ++c)
            g.setColAlignment(c, (d.centred.contains(c) ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    }
}

void FrmR9istatistik::OPT_Click() {
    // Stays in scope until the function returns, so it covers the whole read.
    BusyCursor busy;
    FrameVibFalse();
    switch (selected()) {
        case Ogretmen:
            DersOgretmenAl();
            break;
        case Sinif:
            SinifAl();
            break;
        case Ders:
            DersAl();
            break;
    }
}

// Replaces the grid's lines. Column 0 is the order number, so a line's texts start at column 1.
void FrmR9istatistik::fill(Grid& grid, const QList<QStringList>& lines, std::initializer_list<int> sortColumns) {
    grid.setRows(1);
    for (const QStringList& line : lines) {
        const int r = grid.addRow();
        grid.setText(r, 0, QString::number(r));
        grid.setRowTexts(r, line, 1);
    }
    // The last column sorted becomes the main key, provided the sort keeps equal rows in their
    // order. With {2, 1}, the rows 11 Fizik, 10 Kimya, 10 Fizik become 11 Fizik, 10 Fizik, 10
    // Kimya after column 2, and 10 Fizik, 10 Kimya, 11 Fizik after column 1.
    for (int c : sortColumns) grid.sort(c, Grid::Sort::GenericAscending);
    // Sorting moves the numbers along with their rows, so they are written again from 1.
    for (int r = 1; r < grid.rows(); ++r) grid.setText(r, 0, QString::number(r));
}

// A store failure shows the standard error box; the grid keeps the lines read before it (none).
void FrmR9istatistik::DersOgretmenAl() {
    // fill() also clears the grid, but its lines are read before it is entered; if that read
    // fails, this call is what removes the previous lines.
    GridOgretmen->setRows(1);
    showStoreErrors([&] { fill(*GridOgretmen, StatisticsStore::DersOgretmenAl(Baglanti()), {1}); });
}

void FrmR9istatistik::SinifAl() {
    GridSinif->setRows(1);
    // Ordered by class, and by subject within a class.
    showStoreErrors([&] { fill(*GridSinif, StatisticsStore::SinifAl(Baglanti()), {2, 1}); });
}

void FrmR9istatistik::DersAl() {
    GridDers->setRows(1);
    // Ordered by subject; lines of the same subject follow the text in column 2.
    showStoreErrors([&] { fill(*GridDers, StatisticsStore::DersAl(Baglanti()), {2, 1}); });
}

void FrmR9istatistik::BtnYazdir_Click() {
    // rapor_ is handed over so that a report already open can be used again instead of a second
    // one being made.
    ReportDesigner::reuse(rapor_, this)->show();
}
