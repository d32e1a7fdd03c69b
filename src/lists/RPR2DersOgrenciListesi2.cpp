#include "RPR2DersOgrenciListesi2.h"

#include "FrmR2DersOgrenciListesi.h"
#include "grid/Grid.h"
#include "report/ReportTable.h"

using F = FrmR2DersOgrenciListesi;

RPR2DersOgrenciListesi2::RPR2DersOgrenciListesi2(FrmR2DersOgrenciListesi* frm) : ReportDesigner(frm), frm_(frm) {
    setObjectName(QStringLiteral("RPR2DersOgrenciListesi2"));
    setCaption(QStringLiteral("BASKI ÖNİZLEME - KURS ÖĞRENCİ LİSTESİ"));
    setDocumentName(QStringLiteral("KURS ÖĞRENCİ LİSTESİ"));
    // The table is 11055 twips wide (11160 printable): A4 portrait with 360-twip side margins.
    setMargins(360, 567, 360, 567);
    setDefaultFont(QStringLiteral("Arial"), 8);

    auto& ph = pageHeader();
    ph.setHeight(1845);
    ph.addLabel("Label1", 0, 0, 3496, 1417, QStringLiteral("KURS ÖĞRENCİ LİSTESİ"))
        .font(QStringLiteral("Tahoma"), 16)
        .bold()
        .center()
        .middle()
        .wordWrap(true)
        .frame();
    const auto caption = [&](const char* name, double left, double top, double height, const QString& text) {
        ph.addLabel(QString::fromUtf8(name), left, top, 850, height, text).size(7).left().middle().frame();
    };
    const auto value = [&](const char* name, double left, double top, double width, double height) {
        ph.addLabel(QString::fromUtf8(name), left, top, width, height).size(8).bold().left().middle().frame();
    };
    caption("Label2", 3496, 0, 378, QStringLiteral("Okul :"));
    value("LBLokul", 4346, 0, 3308, 378);
    caption("Label3", 7654, 0, 378, QStringLiteral("Öğretim Yılı :"));
    value("LBLogretimyili", 8504, 0, 2551, 378);
    // A long school name is set smaller first; one that still needs more lines makes its row taller.
    ph.label(QStringLiteral("LBLokul")).wordWrap(true).shrinkToFit();
    ph.growTogether({QStringLiteral("Label2"), QStringLiteral("LBLokul"), QStringLiteral("Label3"),
                     QStringLiteral("LBLogretimyili")});
    // The title beside the rows ends where they end.
    ph.stretchWithRows(QStringLiteral("Label1"));
    caption("Label4", 3496, 378, 283, QStringLiteral("Sınıf :"));
    value("LBLsinif", 4346, 378, 3308, 283);
    caption("Label5", 7654, 378, 283, QStringLiteral("Gün :"));
    value("LBLgun", 8504, 378, 2551, 283);
    caption("Label6", 3496, 661, 378, QStringLiteral("Ders :"));
    value("LBLders", 4346, 661, 3308, 378);
    caption("Label7", 7654, 661, 378, QStringLiteral("Saat :"));
    value("LBLsaat", 8504, 661, 2551, 378);
    caption("Label8", 3496, 1039, 378, QStringLiteral("Öğretmen :"));
    value("LBLogretmen", 4346, 1039, 3308, 378);
    caption("Label9", 7654, 1039, 378, QStringLiteral("Derslik :"));
    value("LBLderslik", 8504, 1039, 2551, 378);

    detail().setHeight(180);
    ReportTable(ph, 1488, 355, detail(), 213)
        .headingLook([](ReportLabel& l) { l.size(8).left().middle(); })
        .detailLook([](ReportLabel& l) { l.size(7).middle(); })
        .add({{"Label10", "SR", "LBLogrsira", 0, 496, ReportStyle::Center},
              {"Label11", "SINIF", "LBLogrsinif", 496, 850},
              {"Label12", "ŞUBE", "LBLogrsube", 1346, 851},
              {"Label13", "NO", "LBLogrno", 2197, 709},
              // The name column ends where the notes begin (the design let them overlap by 71 twips).
              {"Label14", "      AD SOYAD", "LBLograd", 2906, 4960},
              {"Label15", "     AÇIKLAMA", "LBLograciklama", 7866, 3189}});

    pageFooter().setHeight(210);
    pageFooter().addLabel("LBLtarih", 0, 0, 1701, 212, QStringLiteral("....../....../20......")).size(7);
}

void RPR2DersOgrenciListesi2::reportStart() {
    writeSchoolLabels();
    writeDateLabel();
}

void RPR2DersOgrenciListesi2::fetchData(bool& eof) {
    const Grid& p = *frm_->GridOgrenci;
    // A change of the course group (class level, lesson-group or teacher) starts a new page run.
    const int r = fetchGridRow(p, eof, {F::oOgretmen, F::oDersGrup, F::oDersSinif});
    if (r < 0) return;
    label(QStringLiteral("LBLogrsira")).setText(QString::number(groupNumber()));
    copyCells(p, r, {{F::oSinif, "LBLogrsinif"}, {F::oSube, "LBLogrsube"}, {F::oNo, "LBLogrno"}, {F::oAd, "LBLograd"}});
    // BaslikYaz: the page header of the group's pages, written with its first row.
    if (groupStarted())
        copyCells(p, r,
                  {{F::oDersSinif, "LBLsinif"},
                   {F::oDersGrup, "LBLders"},
                   {F::oOgretmen, "LBLogretmen"},
                   {F::oGun, "LBLgun"},
                   {F::oSaat, "LBLsaat"},
                   {F::oDerslik, "LBLderslik"}});
}
