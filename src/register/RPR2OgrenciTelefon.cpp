/*
 * Lays out and feeds a phone list printed from the grid of the window that opened it. The
 * constructor fixes the title, headings and one detail line; after that each fetchData call moves
 * one grid row into the detail labels. The cells are read from the live grid at that moment, so
 * the window must outlast the printing.
 */
#include "RPR2OgrenciTelefon.h"

#include "Frm2OgrenciTelefon.h"
#include "Kurum.h"
#include "grid/Grid.h"
#include "report/ReportTable.h"

RPR2OgrenciTelefon::RPR2OgrenciTelefon(Frm2OgrenciTelefon* frm) : ReportDesigner(frm), frm_(frm) {
    setObjectName(QStringLiteral("RPR2OgrenciTelefon"));
    setCaption(QStringLiteral("BASKI ÖNİZLEME"));
    setDocumentName(QStringLiteral("Ögrenci iletişim bilgileri"));
    // The table's 11126 twips and two side margins of 360 make 11846, just inside the 11906 of A4
    // portrait.
    setMargins(360);
    setDefaultFont(QStringLiteral("Tahoma"), 8);
    const QColor grey(0x80, 0x80, 0x80);

    pageHeader().setHeight(1140);
    pageHeader()
        .addLabel(QStringLiteral("Label1"), 0, 0, 11126, 496, QStringLiteral("ÖĞRENCİ İLETİŞİM BİLGİLERİ"))
        .size(16)
        .bold()
        .center()
        .frame(grey);
    detail().setHeight(350);
    // Each column starts where the one before ends, for example 496 + 850 = 1346, and the last
    // ends at 8504 + 2622 = 11126, the width of the title. Changing one width means shifting all
    // columns after it.
    const QList<ReportColumn> columns{
        {"Label21", "SIRA", "LBLogrsira", 0, 496, ReportStyle::Center, 7},
        {"Label22", "SINIF", "LBLogrsinif", 496, 850, ReportStyle::Left, 7},
        {"Label23", "ŞUBE", "LBLogrsube", 1346, 851, ReportStyle::Left, 7},
        {"Label24", "NO", "LBLogrno", 2197, 850, ReportStyle::Center, 7},
        {"Label25", "AD SOYAD", "LBLograd", 3047, 2835, ReportStyle::Left, 7},
        {"Label28", "ÖĞRENCİ TELEFON", "LBLogrTlf", 5882, 2622, ReportStyle::Center, 8},
        {"Label29", "VELİ TELEFON", "LBLveliTlf", 8504, 2622, ReportStyle::Center, 8},
    };
    ReportTable(pageHeader(), 567, 496, detail(), 350)
        .headingLook([grey](ReportLabel& l) { l.size(8.5).frame(grey); })
        .detailLook([grey](ReportLabel& l) { l.frame(grey); })
        .add(columns);
}

void RPR2OgrenciTelefon::reportStart() {
    // The settings are loaded as every report does; the page header prints none of them.
    KurumBilgiAl();
}

void RPR2OgrenciTelefon::fetchData(bool& eof) {
    const Grid& grid = *frm_->GridOgrenci;
    const int r = fetchGridRow(grid, eof);
    // A negative index means there is no row to copy, so the grid must not be read with it.
    if (r < 0) return;
    // The names must match the detail labels in the constructor's column list. Grid column 0 is
    // not printed.
    copyCells(grid, r,
              {{1, "LBLogrsira"},
               {2, "LBLogrsinif"},
               {3, "LBLogrsube"},
               {4, "LBLogrno"},
               {5, "LBLograd"},
               {6, "LBLogrTlf"},
               {7, "LBLveliTlf"}});
}
