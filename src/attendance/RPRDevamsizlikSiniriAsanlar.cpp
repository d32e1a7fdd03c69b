/*
 * Lays out a printed list with one detail line per grid row and fills it from the window passed to
 * the constructor. The constructor places and names the labels of the page header and the detail
 * line. reportStart writes the school, school year and date labels, and fetchData copies one grid
 * row into the detail labels. The label names are the only link between layout and filling, so a
 * name changed in the constructor must also change in the method that writes it.
 */
#include "RPRDevamsizlikSiniriAsanlar.h"

#include "FrmR7DevamsizlikSiniriniAsanlar.h"
#include "grid/Grid.h"

RPRDevamsizlikSiniriAsanlar::RPRDevamsizlikSiniriAsanlar(FrmR7DevamsizlikSiniriniAsanlar* frm)
    : ReportDesigner(frm), frm_(frm) {
    setObjectName(QStringLiteral("RPRDevamsizlikSiniriAsanlar"));
    setCaption(QStringLiteral("BASKI ÖNİZLEME - DEVAMSIZLIK SINIRINI AŞAN ÖĞRENCİLER"));
    setDocumentName(QStringLiteral("DEVAMSIZLIK SINIRINI AŞAN ÖĞRENCİLER"));
    // The list is 10530 twips wide: A4 portrait with 680-twip side margins holds it.
    setMargins(680, 567, 680, 567);
    setDefaultFont(QStringLiteral("Tahoma"), 8.5);

    auto& ph = pageHeader();
    // The column heads start at 1488 and are 709 high, ending at 2197, so this height just holds
    // them.
    ph.setHeight(2205);
    ph.addLabel("Label1", 0, 0, 10488, 354, QStringLiteral("DESTEKLEME VE YETİŞTİRME KURSLARINDA "))
        .size(12)
        .bold()
        .center();
    ph.addLabel("Label6", 0, 354, 10488, 355, QStringLiteral("DEVAMSIZLIK SINIRINI AŞAN ÖĞRENCİLER LİSTESİ"))
        .size(14)
        .bold()
        .center();
    ph.addLabel("Label2", 0, 850, 1417, 284, QStringLiteral("OKUL ADI:")).size(8.5).left();
    ph.addLabel("LBLOkul", 1417, 850, 9000, 284).size(8.5).bold().left();
    ph.addLabel("Label3", 0, 1134, 1417, 283, QStringLiteral("ÖĞRETİM YILI :")).size(8.5).left();
    ph.addLabel("LBLDonem", 1417, 1134, 5882, 283).size(8.5).bold().left();
    ph.addLabel("LBLtarih", 7866, 1205, 2622, 212).size(7).right();
    struct Head {
        const char* name;
        const char* text;
        int left, top, width, height;
        double size;
    };
    // Each column starts where the one before it ends, the last ending at 9567 + 921 = 10488.
    // "ÖĞRENCİNİN" spans four columns (567 + 4677 = 5244), and its 355 plus the 354 of the heads
    // below it equals the 709 of the single heads.
    const Head heads[] = {
        {"LBLsirano", "SIRA NO", 0, 1488, 567, 709, 8.5},
        {"Label5", "ÖĞRENCİNİN", 567, 1488, 4677, 355, 8.5},
        {"LBLogrt", "SINIFI", 567, 1843, 850, 354, 8.5},
        {"LBLsinif1", "ŞUBESİ", 1417, 1843, 851, 354, 8.5},
        {"LBLsinif2", "NO", 2268, 1843, 638, 354, 8.5},
        {"LBLsinif3", "ADI SOYADI", 2906, 1843, 2338, 354, 8.5},
        {"LBLsinif4", "KURSTA KATILDIĞI DERS", 5244, 1488, 3614, 709, 8.5},
        {"Label4", "DVMSIZ SAYISI", 8858, 1488, 709, 709, 7},
        {"Label7", "DURUMU", 9567, 1488, 921, 709, 7},
    };
    for (const Head& h : heads)
        ph.addLabel(h.name, h.left, h.top, h.width, h.height, QString::fromUtf8(h.text))
            .size(h.size)
            .bold()
            .center()
            .middle()
            .wordWrap(true)
            .frame()
            .shrinkToFit();

    auto& d = detail();
    d.setHeight(285);
    struct Cell {
        const char* name;
        int left, width;
        double size;
        bool centred;
    };
    // These left edges and widths repeat those of the heads above; change both tables together or
    // the frames no longer line up.
    const Cell cells[] = {
        {"LBL1", 0, 567, 7, true},    {"LBL2", 567, 850, 7, false},   {"LBL3", 1417, 851, 7, false},
        {"LBL4", 2268, 638, 7, true}, {"LBL5", 2906, 2338, 7, false}, {"LBL6", 5244, 3614, 6, false},
        {"LBL7", 8858, 709, 7, true}, {"LBL8", 9567, 921, 7, true},
    };
    QStringList row;
    for (const Cell& c : cells) {
        ReportLabel& l = d.addLabel(c.name, c.left, 0, c.width, 283).size(c.size).middle().frame();
        if (c.centred)
            l.center();
        else
            l.left();
        row << l.name();
    }
    // A lesson with its group and teacher may take three lines: the row grows to hold them.
    d.growTogether(row);
    pageFooter().setHeight(0);
}

void RPRDevamsizlikSiniriAsanlar::reportStart() {
    writeSchoolLabels(QStringLiteral("LBLOkul"), QStringLiteral("LBLDonem"));
    writeDateLabel(QStringLiteral("LBLtarih"), QStringLiteral("Rapor Tarihi : "));
}

void RPRDevamsizlikSiniriAsanlar::fetchData(bool& eof) {
    // The grid is read through the window at each call, so the window must stay alive while rows
    // are being fetched.
    const Grid& g = *frm_->GridDevamsizlar;
    const int r = fetchGridRow(g, eof);
    // A negative row means there is nothing to copy, and the labels stay untouched.
    if (r < 0) return;
    using F = FrmR7DevamsizlikSiniriniAsanlar;
    copyCells(g, r,
              {{F::cSira, "LBL1"},
               {F::cSinif, "LBL2"},
               {F::cSube, "LBL3"},
               {F::cNo, "LBL4"},
               {F::cAd, "LBL5"},
               {F::cSayi, "LBL7"},
               {F::cDurum, "LBL8"}});
    // Five grid columns are not copied singly but joined here or left to copyCells; the separators
    // are fixed, so four empty texts would print as "-- ()".
    label(QStringLiteral("LBL6"))
        .setText(g.text(r, F::cDrsSinif) + u'-' + g.text(r, F::cDers) + u'-' + g.text(r, F::cGrup) +
                 QStringLiteral(" (") + g.text(r, F::cOgretmen) + u')');
}
