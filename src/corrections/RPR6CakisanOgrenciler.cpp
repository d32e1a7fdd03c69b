/*
 * Lays out and fills a printed list of pupils with clashing courses, one line per row of the
 * conflicts window's pupil grid. The constructor places the page header and the detail line on the
 * same column edges, and fetchData later copies grid cells into the detail labels by name. A label
 * name used there must therefore match one created in the constructor.
 */
#include "RPR6CakisanOgrenciler.h"

#include "Frm82KursCakismalari.h"
#include "grid/Grid.h"
#include "report/ReportTable.h"

RPR6CakisanOgrenciler::RPR6CakisanOgrenciler(Frm82KursCakismalari* frm) : ReportDesigner(frm), frm_(frm) {
    setObjectName(QStringLiteral("RPR6CakisanOgrenciler"));
    setCaption(QStringLiteral("BASKI ÖNİZLEME - ÇAKIŞAN ÖĞRENCİLER LİSTESİ"));
    setDocumentName(QStringLiteral("ÇAKIŞAN ÖĞRENCİLER LİSTESİ"));
    // The table is 11055 twips wide: A4 portrait with 425-twip side margins holds it.
    setMargins(425, 567, 425, 567);
    setDefaultFont(QStringLiteral("Tahoma"), 7);

    auto& ph = pageHeader();
    // The height is the top of the column heads, 992, plus their height, 567.
    ph.setHeight(1559);
    ph.addLabel("Label1", 0, 0, 5386, 850, QStringLiteral("KURSU ÇAKIŞAN ÖĞRENCİLER LİSTESİ"))
        .size(16)
        .bold()
        .center()
        .middle()
        .wordWrap(true)
        .frame();
    // The two rows on the right are 354 and 496 high, together the 850 of the title beside them.
    ph.addLabel("Label19", 5386, 0, 921, 354, QStringLiteral("Okul :")).size(7).left().middle().frame();
    ph.addLabel("LBLokul", 6307, 0, 4748, 354).size(7).bold().left().middle().frame();
    ph.addLabel("Label20", 5386, 354, 921, 496, QStringLiteral("Öğretim Yılı :")).size(7).left().middle().frame();
    ph.addLabel("LBLogretimyili", 6307, 354, 4748, 496).size(7).bold().left().middle().frame();
    // The pupil's three columns stand under one head.
    ph.addLabel("Label21", 0, 992, 567, 567, QStringLiteral("SIRA NO"))
        .size(8)
        .bold()
        .center()
        .middle()
        .wordWrap(true)
        .frame();
    // Spans the three columns below it: 1205 + 850 + 2268 = 4323. Its 284 puts their heads at
    // 1276, and their 283 ends level with the full-height heads at 1559.
    ph.addLabel("Label22", 567, 992, 4323, 284, QStringLiteral("ÖĞRENCİ")).size(8).bold().center().middle().frame();
    detail().setHeight(283);
    ReportTable(ph, 1276, 283, detail(), 283)
        .headingLook([](ReportLabel& l) { l.size(8).middle(); })
        .detailLook([](ReportLabel& l) { l.size(7).middle(); })
        .add({{"Label32", "SINIF", "", 567, 1205},
              {"Label23", "NO", "", 1772, 850},
              {"Label24", "AD SOYAD", "", 2622, 2268}});
    // These heads have no second level, so they take the full 567.
    ReportTable(ph, 992, 567, detail(), 283)
        .headingLook([](ReportLabel& l) { l.size(8).middle(); })
        .detailLook([](ReportLabel& l) { l.size(7).middle(); })
        .add({{"Label27", "DERS", "", 4890, 1913},
              {"Label28", "ÖĞRETMEN", "", 6803, 1843},
              {"Label29", "DERSLİK", "", 8646, 921},
              {"Label30", "AÇIKLAMA", "", 9567, 1488}});
    // A lesson name wider than its column takes two lines: the whole line grows with it.
    ReportTable(ph, 0, 0, detail(), 283)
        .detailLook([](ReportLabel& l) { l.size(7).middle(); })
        .growing()
        .add({{"", "", "LBLsira", 0, 567},
              {"", "", "LBLsinif", 567, 1205, ReportStyle::Left, 6},
              {"", "", "LBLogrno", 1772, 850},
              {"", "", "LBLadsoyad", 2622, 2268},
              {"", "", "LBLders", 4890, 1913},
              {"", "", "LBLogretmen", 6803, 1843},
              {"", "", "LBLderslik", 8646, 921},
              {"", "", "LBLaciklama", 9567, 1488}});
}

void RPR6CakisanOgrenciler::reportStart() {
    writeSchoolLabels();
}

void RPR6CakisanOgrenciler::fetchData(bool& eof) {
    const Grid& g = *frm_->GridOgrenci;
    // Rows are read from the grid while the report runs, so the output follows its current order.
    // A negative result means there is no row to copy.
    const int r = fetchGridRow(g, eof);
    if (r < 0) return;
    copyCells(g, r, {{0, "LBLsira"}, {1, "LBLsinif"}, {2, "LBLogrno"}, {3, "LBLadsoyad"}, {7, "LBLogretmen"}});
    // Columns 4 and 5 share one label, joined by a hyphen.
    label(QStringLiteral("LBLders")).setText(g.text(r, 4) + u'-' + g.text(r, 5));
}
