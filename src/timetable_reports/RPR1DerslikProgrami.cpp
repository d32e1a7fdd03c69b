/*
 * Lays out and fills the weekly timetable pages of the rooms. At the start of a run the whole week
 * is read once and the first room is loaded into the window. Each fetch then copies one row of the
 * window's program grid into the detail labels, and after a room's last row the next room is
 * loaded. The window's selected list row, room label and grid are thus working state of the run,
 * and a fetch that leaves eof untouched has no more records.
 */
#include "RPR1DerslikProgrami.h"

#include <QLabel>

#include "FrmR1DerslikProgrami.h"
#include "Kurum.h"
#include "Veritabani.h"
#include "dialogs/Dialogs.h"
#include "grid/Grid.h"
#include "report/ReportTable.h"

RPR1DerslikProgrami::RPR1DerslikProgrami(FrmR1DerslikProgrami* frm) : ReportDesigner(frm), frm_(frm) {
    setObjectName(QStringLiteral("RPR1DerslikProgrami"));
    setCaption(QStringLiteral("DERSLİK PROGRAMI"));
    setDocumentName(QStringLiteral("DERSLİK PROGRAMI"));
    // The table is 15307 twips wide: A4 landscape with 765-twip side margins holds it.
    setOrientation(Landscape);
    setMargins(765, 567, 765, 567);
    setDefaultFont(QStringLiteral("Tahoma"), 8);

    auto& ph = pageHeader();
    // The table headings start at 1205 and are 496 high, so they end at 1701, the header's bottom
    // edge, and meet the first detail row without a gap.
    ph.setHeight(1701);
    ph.addLabel("Label1", 0, 0, 9354, 567, QStringLiteral("KURS DERSLİK PROGRAMI")).size(16).bold().middle();
    ph.addLabel("LBLderslik", 9354, 0, 5953, 1134).size(18).bold().center().middle();
    ph.addLabel("Label2", 0, 567, 1134, 283, QStringLiteral("Okul Adı:")).middle();
    ph.addLabel("LBLokul", 1134, 567, 8220, 283).bold().middle();
    ph.addLabel("Label3", 0, 850, 1134, 284, QStringLiteral("Öğretim Yılı :")).middle();
    ph.addLabel("LBLogretimyili", 1134, 850, 8220, 284).bold().middle();

    detail().setHeight(1134);
    const QList<ReportColumn> columns{
        {"Label11", "DERS SAATLERİ", "LBLderssaati", 0, 1417, ReportStyle::Center},
        {"Label12", "PAZARTESİ", "LBLpzt", 1417, 1985, ReportStyle::Center},
        {"Label13", "SALI", "LBLsal", 3402, 1984, ReportStyle::Center},
        {"Label14", "ÇARŞAMBA", "LBLcrs", 5386, 1984, ReportStyle::Center},
        {"Label15", "PERŞEMBE", "LBLprs", 7370, 1984, ReportStyle::Center},
        {"Label16", "CUMA", "LBLcum", 9354, 1985, ReportStyle::Center},
        {"Label17", "CUMARTESİ", "LBLcmt", 11339, 1984, ReportStyle::Center},
        {"Label18", "PAZAR", "LBLpaz", 13323, 1984, ReportStyle::Center},
    };
    // A day cell holds the clock times and three lines per course group: it takes its whole text, and
    // the block's eight cells grow together so that their frames join.
    ReportTable(ph, 1205, 496, detail(), 1134)
        .headingLook([](ReportLabel& l) { l.size(9).middle().backColor(QColor(224, 224, 224)); })
        .detailLook([](ReportLabel& l) { l.size(7).middle().canGrow(); })
        .growing()
        .add(columns);
    // Must follow the table's set-up, whose detail look gives every cell size 7.
    label(QStringLiteral("LBLderssaati")).size(8).bold();

    auto& pf = pageFooter();
    pf.setHeight(780);
    pf.addLabel("LBLtarih", 10276, 0, 4535, 213, QStringLiteral("....../....../20......")).center();
    pf.addLabel("LBLokulmuduru", 10276, 213, 4535, 567, QStringLiteral("OkulMüdürü")).bold().center();
}

// The position in this list is the grid column, so the order must match the grid and the length
// must stay at the eight that fetchData loops over.
const QStringList& RPR1DerslikProgrami::detailLabels() {
    static const QStringList names{"LBLderssaati", "LBLpzt", "LBLsal", "LBLcrs",
                                   "LBLprs",       "LBLcum", "LBLcmt", "LBLpaz"};
    return names;
}

void RPR1DerslikProgrami::reportStart() {
    writeSchoolLabels();
    label(QStringLiteral("LBLokulmuduru")).setText(KrmMudurAdi + QStringLiteral("\r\nOkul Müdürü"));
    writeDateLabel();
    derslikSatiri_ = 1;
    saatSatiri_ = 1;
    hafta_.reset();
    // Row 0 is the heading. With no room below it hafta_ stays empty, and the first fetch stops
    // because 1 > 0.
    if (frm_->GridDerslik->rows() > 1) {
        hafta_ = RoomTimetable::Week::read(Baglanti());
        DerslikProgramAl();
    }
}

// Needs hafta_ filled and derslikSatiri_ on an existing row. The window's method is passed only
// the week, so the row is selected first.
void RPR1DerslikProgrami::DerslikProgramAl() {
    frm_->GridDerslik->setRow(derslikSatiri_);
    frm_->DerslikProgramAl(*hafta_);
}

void RPR1DerslikProgrami::fetchData(bool& eof) {
    Dialogs::busyCursor();
    // The break set after the previous room's last row would otherwise still apply to this record.
    detail().setNewPage(ReportSection::None);
    const Grid& list = *frm_->GridDerslik;
    if (derslikSatiri_ > list.rows() - 1) {
        Dialogs::normalCursor();
        return;
    }
    const Grid& program = *frm_->GridProgram;
    for (int c = 0; c < 8; ++c) label(detailLabels()[c]).setText(program.text(saatSatiri_, c));
    // The engine lays a page header out after the page's first record: written at every record, the
    // header names the room whose row it is, on continuation pages too.
    label(QStringLiteral("LBLderslik")).setText(frm_->LBLderslik->text());
    // With a heading and six block rows, the step from 6 to 7 passes the last row: back to block 1
    // and on to the next room.
    if (++saatSatiri_ > program.rows() - 1) {
        saatSatiri_ = 1;
        ++derslikSatiri_;
        detail().setNewPage(ReportSection::After);
        // This replaces the window's room name and grid, so it must come after both were copied
        // into the labels above.
        if (derslikSatiri_ <= list.rows() - 1) DerslikProgramAl();
    }
    eof = false;
}
