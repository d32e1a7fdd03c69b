#include "RPR3OgretmenDersDurumu.h"

#include "Frm4DersOgretmenGirisi.h"
#include "grid/Grid.h"

RPR3OgretmenDersDurumu::RPR3OgretmenDersDurumu(Frm4DersOgretmenGirisi* frm) : ReportDesigner(frm), frm_(frm) {
    setObjectName(QStringLiteral("RPR3OgretmenDersDurumu"));
    setCaption(QStringLiteral("BASKI ÖNİZLEME - ÖĞRETMEN DERSLERİ "));
    setDocumentName(QStringLiteral("ÖĞRETMEN DERSLERİ "));
    // The table is 11055 twips wide: A4 portrait with 425-twip side margins holds it.
    setMargins(425, 567, 425, 567);
    setDefaultFont(QStringLiteral("Tahoma"), 7);

    auto& ph = pageHeader();
    ph.setHeight(1559);
    ph.addLabel("Label1", 0, 0, 4819, 850, QStringLiteral("YETİŞTİRME VE DESTEKLEME KURSLARI ÖĞRETMEN / DERS LİSTESİ"))
        .size(12)
        .bold()
        .center()
        .middle()
        .wordWrap(true)
        .frame();
    ph.addLabel("Label19", 4819, 0, 992, 425, QStringLiteral("Okul :")).size(7).left().middle().frame();
    ph.addLabel("LBLokul", 5811, 0, 5244, 425).size(7).bold().left().middle().frame();
    ph.addLabel("Label20", 4819, 425, 992, 425, QStringLiteral("Öğretim Yılı :")).size(7).left().middle().frame();
    ph.addLabel("LBLogretimyili", 5811, 425, 5244, 425).size(7).bold().left().middle().frame();
    struct Heading {
        const char* name;
        const char* caption;
        int left;
        int width;
    };
    const Heading headings[] = {{"Label21", "SIRA NO", 0, 567},           {"Label32", "SINIF", 567, 992},
                                {"Label27", "DERS ADI", 1559, 2835},      {"Label28", "ÖĞRETMEN", 4394, 3118},
                                {"Label29", "ÖĞRENCİ SAYISI", 7512, 992}, {"Label30", "AÇIKLAMA", 8504, 2551}};
    for (const Heading& h : headings)
        ph.addLabel(h.name, h.left, 992, h.width, 567, QString::fromUtf8(h.caption))
            .size(8)
            .bold()
            .center()
            .middle()
            .wordWrap(true)
            .backColor(Qt::white)
            .frame();

    auto& d = detail();
    d.setHeight(283);
    d.addLabel("LBL1", 0, 0, 567, 283).size(7).left().middle().frame();
    d.addLabel("LBL2", 567, 0, 992, 283).size(6).left().middle().frame();
    d.addLabel("LBL3", 1559, 0, 2835, 283).size(7).left().middle().frame();
    d.addLabel("LBL4", 4394, 0, 3118, 283).size(7).left().middle().frame();
    d.addLabel("LBL5", 7512, 0, 992, 283).size(7).center().middle().frame();
    d.addLabel("LBL6", 8504, 0, 2551, 283).size(7).left().middle().frame();
}

void RPR3OgretmenDersDurumu::reportStart() {
    writeSchoolLabels();
}

void RPR3OgretmenDersDurumu::fetchData(bool& eof) {
    const Grid& g = *frm_->GridDersOgretmen;
    const int r = fetchGridRow(g, eof);
    if (r < 0) return;
    copyCells(g, r, {{1, "LBL1"}, {2, "LBL2"}, {3, "LBL3"}, {4, "LBL4"}, {5, "LBL5"}});
}
