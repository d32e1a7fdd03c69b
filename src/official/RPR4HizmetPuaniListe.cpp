/*
 * Prints a staff list as a landscape report of its own. The constructor frames the school and
 * title boxes, the column headings and one row of cells; reportStart writes the school, year and
 * principal into them. The rows come through LetterList from the window's staff grid, so this
 * class fetches none itself.
 */
#include "RPR4HizmetPuaniListe.h"

#include "FrmR8HizmetPuani.h"
#include "Kurum.h"
#include "LetterTexts.h"
#include "report/ReportTable.h"

// The base class is given frm->GridOgretmen before the body runs, so frm must be valid and its
// grid already set by then.
RPR4HizmetPuaniListe::RPR4HizmetPuaniListe(FrmR8HizmetPuani* frm) : LetterList(frm->GridOgretmen, 1, 10, frm) {
    setObjectName(QStringLiteral("RPR4HizmetPuaniListe"));
    setCaption(QStringLiteral("BASKI ÖNİZLEME - HİZMET PUANI ÖĞRETMEN LİSTESİ"));
    setDocumentName(QStringLiteral("HİZMET PUANI ÖĞRETMEN LİSTESİ"));
    setOrientation(Landscape);
    // A print width of 15945 twips on A4 landscape.
    setMargins(446, 567, 447, 567);
    setDefaultFont(QStringLiteral("Tahoma"), 8.5);

    auto& h = pageHeader();
    // The headings start at 921 and are 567 high, so they end at 1488, exactly the height of the
    // page header, and the first row follows without a gap.
    h.setHeight(1488);
    h.addLabel("Label1", 71, 0, 1063, 567, QStringLiteral("Okul Adı :")).size(8).middle().frame();
    h.addLabel("LBLokuladi", 1134, 0, 7370, 567).size(9).bold().middle().frame();
    h.addLabel("Label2", 71, 567, 1063, 283, QStringLiteral("Öğretim Yılı :")).size(8).middle().frame();
    h.addLabel("LBLogretimyili", 1134, 567, 7370, 283).size(9).bold().middle().frame();
    h.addLabel("LBLbaslik", 8504, 0, 7370, 850,
               QStringLiteral("DESTEKLEME VE YETİŞTİRME KURSLARINDA GÖREV ALAN ÖĞRETMENLER LİSTESİ"))
        .size(11.5)
        .bold()
        .center()
        .middle()
        .frame();

    detail().setHeight(420);
    using S = ReportStyle::HAlign;
    // The columns join edge to edge from 71 to 14315 + 1559 = 15874, the same right edge as the
    // title box above, 8504 + 7370.
    ReportTable(h, 921, 567, detail(), 425)
        .headingLook([](ReportLabel& l) { l.size(8).middle(); })
        .detailLook([](ReportLabel& l) { l.middle(); })
        .growing()
        .add({{"Label11", "SIRA NO", cellLabel(0), 71, 638, S::Center},
              {"Label12", "TC NO", cellLabel(1), 709, 1275, S::Center},
              {"Label13", "ADI SOYADI", cellLabel(2), 1984, 1559},
              {"Label14", "BRANŞI", cellLabel(3), 3543, 1205},
              {"Label15", "GÖREV YERİ", cellLabel(4), 4748, 2551, S::Left, 7},
              {"Label16", "KURS MERKEZİ", cellLabel(5), 7299, 2551, S::Left, 7},
              {"Label17", "KURS GÖREVİ", cellLabel(6), 9850, 1276},
              {"Label18", "KURSTA VERDİĞİ DERS", cellLabel(7), 11126, 1630},
              {"Label19", "KURS BAŞLAMA TARİHİ", cellLabel(8), 12756, 1559, S::Center},
              {"Label20", "KURS BİTİŞ TARİHİ", cellLabel(9), 14315, 1559, S::Center}});

    pageFooter().setHeight(795);
    pageFooter().addLabel("LBLmuduradi", 9638, 71, 6236, 709).center();
}

// Joins the date line, the name and the title with line breaks. An empty name still leaves its
// line, so the title does not move up.
QString RPR4HizmetPuaniListe::mudurImzasi(const QString& mudurAdi) {
    return LetterTexts::kTarihSatiri + QStringLiteral("\r\n") + mudurAdi + QStringLiteral("\r\n") +
           LetterTexts::kOkulMuduru;
}

void RPR4HizmetPuaniListe::reportStart() {
    // The settings as the window's load left them.
    label(QStringLiteral("LBLokuladi")).setText(KrmOkulAdi);
    label(QStringLiteral("LBLogretimyili")).setText(KrmOgretimYili);
    label(QStringLiteral("LBLmuduradi")).setText(mudurImzasi(KrmMudurAdi));
}
