/*
 * Builds a teacher and lesson list with a boxed title, school details beside it and a table below.
 * The layout is fixed once in the constructor; reportStart then handles the school labels, and
 * fetchData copies one row of the window's grid per call. Grid and report are tied together only
 * by column numbers and label names, so a change to either side must be made in both.
 */
#include "RPR3OgretmenDersDurumu.h"

#include "Frm4DersOgretmenGirisi.h"
#include "grid/Grid.h"
#include "report/ReportTable.h"

RPR3OgretmenDersDurumu::RPR3OgretmenDersDurumu(Frm4DersOgretmenGirisi* frm) : ReportDesigner(frm), frm_(frm) {
    setObjectName(QStringLiteral("RPR3OgretmenDersDurumu"));
    setCaption(QStringLiteral("BASKI ÖNİZLEME - ÖĞRETMEN DERSLERİ "));
    setDocumentName(QStringLiteral("ÖĞRETMEN DERSLERİ "));
    // The table is 11055 twips wide: A4 portrait with 425-twip side margins holds it.
    setMargins(425, 567, 425, 567);
    setDefaultFont(QStringLiteral("Tahoma"), 7);

    auto& ph = pageHeader();
    // The heading row fills the header to its lower edge: 992 + 567 = 1559. A taller heading needs
    // a taller header.
    ph.setHeight(1559);
    ph.addLabel("Label1", 0, 0, 4819, 850, QStringLiteral("YETİŞTİRME VE DESTEKLEME KURSLARI ÖĞRETMEN / DERS LİSTESİ"))
        .size(12)
        .bold()
        .center()
        .middle()
        .wordWrap(true)
        .frame();
    // The two lines of school details are 425 high each, together the 850 of the title box.
    // Across, 4819 + 992 + 5244 gives 11055, the width of the table.
    ph.addLabel("Label19", 4819, 0, 992, 425, QStringLiteral("Okul :")).size(7).left().middle().frame();
    ph.addLabel("LBLokul", 5811, 0, 5244, 425).size(7).bold().left().middle().frame();
    ph.addLabel("Label20", 4819, 425, 992, 425, QStringLiteral("Öğretim Yılı :")).size(7).left().middle().frame();
    ph.addLabel("LBLogretimyili", 5811, 425, 5244, 425).size(7).bold().left().middle().frame();
    detail().setHeight(283);
    // Every left edge is the sum of the widths before it, such as 567 + 992 = 1559; the last
    // column ends at 8504 + 2551 = 11055.
    const QList<ReportColumn> columns{
        {"Label21", "SIRA NO", "LBL1", 0, 567, ReportStyle::Left},
        {"Label32", "SINIF", "LBL2", 567, 992, ReportStyle::Left, 6},
        {"Label27", "DERS ADI", "LBL3", 1559, 2835, ReportStyle::Left},
        {"Label28", "ÖĞRETMEN", "LBL4", 4394, 3118, ReportStyle::Left},
        {"Label29", "ÖĞRENCİ SAYISI", "LBL5", 7512, 992, ReportStyle::Center},
        {"Label30", "AÇIKLAMA", "LBL6", 8504, 2551, ReportStyle::Left},
    };
    ReportTable(ph, 992, 567, detail(), 283)
        .headingLook([](ReportLabel& l) { l.size(8).middle().backColor(Qt::white); })
        .detailLook([](ReportLabel& l) { l.size(7).middle(); })
        .add(columns);
}

void RPR3OgretmenDersDurumu::reportStart() {
    writeSchoolLabels();
}

void RPR3OgretmenDersDurumu::fetchData(bool& eof) {
    const Grid& g = *frm_->GridDersOgretmen;
    const int r = fetchGridRow(g, eof);
    if (r < 0) return;
    // LBL6 is left out on purpose of the layout: no grid column feeds it, so its cell prints
    // without text.
    copyCells(g, r, {{1, "LBL1"}, {2, "LBL2"}, {3, "LBL3"}, {4, "LBL4"}, {5, "LBL5"}});
}
