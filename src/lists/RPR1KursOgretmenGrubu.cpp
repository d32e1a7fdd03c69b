/*
 * Prints the window's course group grid as a table, one detail line per grid row. The constructor
 * lays out the labels by name, reportStart fills the title and the two totals, and fetchData then
 * moves one grid row into the detail labels per call. The label names are the link between these
 * steps: a name changed in the layout must change in the code that fills it too.
 */
#include "RPR1KursOgretmenGrubu.h"

#include <QLabel>

#include "FrmR2DersOgrenciListesi.h"
#include "Kurum.h"
#include "grid/Grid.h"
#include "report/ReportTable.h"

using F = FrmR2DersOgrenciListesi;

RPR1KursOgretmenGrubu::RPR1KursOgretmenGrubu(FrmR2DersOgrenciListesi* frm) : ReportDesigner(frm), frm_(frm) {
    setObjectName(QStringLiteral("RPR1KursOgretmenGrubu"));
    setCaption(QStringLiteral("BASKI ÖNİZLEME - KURS GRUPLARI LİSTESİ"));
    setDocumentName(QStringLiteral("KURS GRUPLARI LİSTESİ"));
    // The table runs from 71 to 10913 twips (11025 printable): A4 portrait with 425-twip side margins.
    setMargins(425, 567, 425, 567);
    setDefaultFont(QStringLiteral("Tahoma"), 8);

    // Three blocks side by side share their edges: the title ends at 71 + 8079 = 8150, the
    // captions at 8150 + 1417 = 9567 and the totals at 9567 + 1346 = 10913, the table's right
    // edge. The two 425 rows of totals are together as high as the title's 850.
    auto& ph = pageHeader();
    ph.setHeight(1335);
    ph.addLabel("LBLbaslik", 71, 0, 8079, 850).size(12).bold().center().middle().wordWrap(true).frame();
    ph.addLabel("Label2", 8150, 0, 1417, 425, QStringLiteral("Toplam Grup:")).size(8).left().middle().frame();
    ph.addLabel("LBLtopgrup", 9567, 0, 1346, 425, QStringLiteral("0")).size(10).bold().center().middle().frame();
    ph.addLabel("Label3", 8150, 425, 1417, 425, QStringLiteral("Toplam Öğrenci:")).size(8).left().middle().frame();
    ph.addLabel("LBLtopogr", 9567, 425, 1346, 425, QStringLiteral("0")).size(10).bold().center().middle().frame();

    detail().setHeight(255);
    // A long lesson, block or room name runs over two lines: the row grows to its tallest cell.
    ReportTable(ph, 921, 425, detail(), 283)
        .growing()
        .headingLook([](ReportLabel& l) { l.size(7).middle().wordWrap(true); })
        .detailLook([](ReportLabel& l) { l.size(7).middle(); })
        .add({{"Label4", "SIRA", "LBL1", 71, 496, ReportStyle::Center},
              {"Label5", "SINIF", "LBL2", 567, 850},
              {"Label6", "DERS - GRUP ADI", "LBL3", 1417, 2552},
              {"Label7", "ÖĞRETMEN", "LBL4", 3969, 1913},
              {"Label8", "ÖĞRENCİ SAYISI", "LBL5", 5882, 921, ReportStyle::Center},
              {"Label9", "KURS GÜNÜ", "LBL6", 6803, 921},
              {"Label10", "KURS SAATİ", "LBL7", 7724, 922},
              {"Label11", "KURS DERSLİĞİ", "LBL8", 8646, 921},
              {"Label12", "AÇIKLAMA", "LBL9", 9567, 1346}});
    pageFooter().setHeight(0);
}

// KurumBilgiAl comes first because the title is put together from KrmOkulAdi and KrmOgretimYili
// right after it.
void RPR1KursOgretmenGrubu::reportStart() {
    KurumBilgiAl();
    label(QStringLiteral("LBLbaslik"))
        .setText(KrmOkulAdi + QStringLiteral("\r\n") + KrmOgretimYili +
                 QStringLiteral(" ÖĞRETİM YILI KURS GRUPLARI LİSTESİ"));
    // The totals are the texts the window shows at this moment; nothing is counted again from the
    // printed rows.
    label(QStringLiteral("LBLtopgrup")).setText(frm_->LBLtoplamGrup->text());
    label(QStringLiteral("LBLtopogr")).setText(frm_->LBLtoplamOgrenci->text());
}

void RPR1KursOgretmenGrubu::fetchData(bool& eof) {
    const Grid& g = *frm_->GridDersOgretmen;
    // A negative row means there is nothing to print, and the labels are left as they are.
    const int r = fetchGridRow(g, eof);
    if (r < 0) return;
    copyCells(g, r,
              {{F::gSira, "LBL1"},
               {F::gSinif, "LBL2"},
               {F::gOgretmen, "LBL4"},
               {F::gSayi, "LBL5"},
               {F::gGun, "LBL6"},
               {F::gSaat, "LBL7"},
               {F::gDerslik, "LBL8"}});
    // Two grid columns share one printed cell, which is why LBL3 is not in the copy above: lesson
    // "FİZİK" and group "A" print as "FİZİK-A".
    label(QStringLiteral("LBL3")).setText(g.text(r, F::gDers) + u'-' + g.text(r, F::gGrup));
    label(QStringLiteral("LBL9")).setText(QString());
}
