#include "RPR1OgretmenelProgrami.h"

#include <QLineEdit>

#include "FrmR1OgretmenElProgrami2.h"
#include "Kurum.h"
#include "LetterTextBox.h"
#include "Veritabani.h"
#include "dialogs/Dialogs.h"
#include "grid/Grid.h"
#include "report/ReportTable.h"

namespace {
const QString kOgretmenEtiketi = QStringLiteral("LBLogrtad");
}  // namespace

RPR1OgretmenelProgrami::RPR1OgretmenelProgrami(FrmR1OgretmenElProgrami2* frm) : ReportDesigner(frm), frm_(frm) {
    setObjectName(QStringLiteral("RPR1OgretmenelProgrami"));
    setCaption(QStringLiteral("BASKI ÖNİZLEME - ÖĞRETMEN EL PROGRAMI"));
    setDocumentName(QStringLiteral("ÖĞRETMEN EL PROGRAMI"));
    // The letter is 10488 twips wide: A4 portrait with 709-twip side margins.
    setMargins(709, 567, 709, 567);
    setDefaultFont(QStringLiteral("Tahoma"), 8.5);

    auto& ph = pageHeader();
    ph.setHeight(7440);
    ph.addLabel("LBLAntet", 0, 0, 10488, 1063).bold().center();
    // The bold captions stay on their line where the stand-in for Tahoma runs wider than their box.
    ph.addLabel("Label1", 0, 1205, 638, 283, QStringLiteral("Sayı :")).bold().wordWrap(false);
    ph.addLabel("LBLSayi", 709, 1205, 3543, 283);
    ph.addLabel("LBLTarih", 8362, 1205, 2126, 283).right();
    ph.addLabel("Label2", 0, 1488, 638, 284, QStringLiteral("Konu :")).bold().wordWrap(false);
    ph.addLabel("LBLKonu", 709, 1488, 3543, 284, QStringLiteral("Kurs Programı"));
    ph.addLabel(kOgretmenEtiketi, 0, 2055, 10488, 354).size(9).bold().center();
    ph.addLabel("LBlanayazi", 0, 2551, 10488, 1984);
    ph.addLabel("LBLmudur", 6803, 4890, 3614, 708).center();
    ph.addLabel("Label3", 142, 6378, 2551, 213, QStringLiteral("KURS PROGRAMINIZ:")).bold();

    detail().setHeight(630);
    pageFooter().setHeight(45);
    const QList<ReportColumn> columns{
        {"TBL1", "SIRA", "LBL1", 71, 638, ReportStyle::Center},
        {"TBL2", "KURS GÜNÜ", "LBL2", 709, 1488, ReportStyle::Center},
        {"TBL3", "KURS SAATİ", "LBL3", 2197, 1205, ReportStyle::Center},
        {"TBL4", "DERS GİRİŞ - ÇIKIŞ SAATLERİ", "LBL4", 3402, 1346, ReportStyle::Center},
        {"TBL5", "SINIF SEVİYESİ", "LBL5", 4748, 1134, ReportStyle::Center},
        {"TBL6", "DERS - GRUP ADI", "LBL6", 5882, 3118, ReportStyle::Center},
        {"TBL7", "KURSUN YAPILACAĞI DERSLİK", "LBL7", 9000, 1488, ReportStyle::Center},
    };
    ReportTable(ph, 6661, 780, detail(), 638)
        .headingLook([](ReportLabel& l) { l.middle(); })
        .detailLook([](ReportLabel& l) { l.middle(); })
        .add(columns);
}

const QStringList& RPR1OgretmenelProgrami::detailLabels() {
    static const QStringList names{"LBL1", "LBL2", "LBL3", "LBL4", "LBL5", "LBL6", "LBL7"};
    return names;
}

QString RPR1OgretmenelProgrami::anaYazi(const QString& ogretimYili) {
    const QString girinti(10, u' ');
    const QString satirSonu = QStringLiteral("\r\n\r\n");
    return girinti + QStringLiteral("İlgi: MEB Destekleme ve Yetiştirme Kursları Yönergesi") + satirSonu + girinti +
           ogretimYili +
           QStringLiteral(
               " öğretim yılında ilgi yönetmelik doğrultusunda kurumumuzda açılan Destekleme ve "
               "Yetiştirme ") +
           QStringLiteral(
               "Kurslarında aldığınız görev sonucunda hazırlanan kurs ders programınız aşağıya tablo "
               "şeklinde çıkartılmıştır.  ") +
           satirSonu + girinti +
           QStringLiteral(
               "Görevinizi titizlikle yerine getireceğinize ve herhangi aksaklığa meydan vermeden "
               "çalışacağınıza olan inancımla birlikte; ") +
           satirSonu + girinti + QStringLiteral("Gereğini rica ederim.");
}

void RPR1OgretmenelProgrami::reportStart() {
    KurumBilgiAl();
    label(QStringLiteral("LBLAntet")).setText(frm_->TXTantet->text());
    label(QStringLiteral("LBLTarih")).setText(frm_->TXTtarih->text());
    label(QStringLiteral("LBLSayi")).setText(frm_->TXTsayi->text());
    label(QStringLiteral("LBLmudur")).setText(KrmMudurAdi + QStringLiteral("\r\nOkul Müdürü"));
    label(QStringLiteral("LBlanayazi")).setText(anaYazi(KrmOgretimYili));
    dersSatiri_ = 1;
    ogretmenSatiri_ = 1;
    bitti_ = false;
    sonrakiOgretmen_ = false;
    kaynak_.emplace(Baglanti());
    OgretmenSecimi();
}

// From the current list row on, the first ticked row with a name: its rows go into the working grid.
// Past the last row the run ends and the working grid keeps the last teacher's rows.
void RPR1OgretmenelProgrami::OgretmenSecimi() {
    Grid& g = *frm_->GridOgretmen;
    for (;;) {
        if (ogretmenSatiri_ > g.rows() - 1) {
            bitti_ = true;
            return;
        }
        g.setCurrentCell(ogretmenSatiri_, 0);
        if (!g.text(ogretmenSatiri_, 2).isEmpty() && g.isChecked(ogretmenSatiri_, 0)) break;
        ++ogretmenSatiri_;
    }
    frm_->OgretmenProgramAl(g.text(ogretmenSatiri_, 2), *kaynak_);
}

void RPR1OgretmenelProgrami::emptyDetail() {
    for (const QString& name : detailLabels()) label(name).setText(QString());
}

// A page's header is laid out after its first record: the addressee is the teacher the window holds
// then, whose rows the page prints (continuation pages and a page of the closing row alone included).
void RPR1OgretmenelProgrami::pageStart() {
    label(kOgretmenEtiketi).setText(QStringLiteral("Sayın: ") + frm_->TXTogretmen->text());
}

void RPR1OgretmenelProgrami::fetchData(bool& eof) {
    Dialogs::busyCursor();
    detail().setNewPage(ReportSection::None);
    detail().setOnlyWhereItFits(false);
    emptyDetail();
    if (sonrakiOgretmen_) {
        sonrakiOgretmen_ = false;
        OgretmenSecimi();
    }
    if (bitti_ || ogretmenSatiri_ > frm_->GridOgretmen->rows() - 1) {
        Dialogs::normalCursor();
        return;
    }
    const Grid& program = *frm_->GridProgram;
    if (dersSatiri_ > program.rows() - 1) {
        // The teacher's rows are all printed: an empty row closes the letter, and a page break. The next
        // teacher is loaded at the next fetch, so that this row's page still names this teacher. The
        // empty row is left out where it would stand alone on a page of its own.
        ++ogretmenSatiri_;
        dersSatiri_ = 1;
        detail().setNewPage(ReportSection::After);
        detail().setOnlyWhereItFits(true);
        sonrakiOgretmen_ = true;
        eof = false;
        return;
    }
    for (int c = 0; c < detailLabels().size(); ++c) label(detailLabels()[c]).setText(program.text(dersSatiri_, c));
    ++dersSatiri_;
    eof = false;
}
