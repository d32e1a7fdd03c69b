/*
 * Lays out a fee approval letter on a landscape page and fills it when a run starts. The
 * constructor places the labels, a two-row table heading drawn box by box and an empty subreport
 * slot. reportStart copies the window's texts, places the signature blocks, writes their titles
 * and puts a row list made from the window's grid into the slot. The list class owns the column
 * positions, and the headings here pick them by index, so both must change together.
 */
#include "RPR5UcretOnayi3.h"

#include "FrmR5KursUcretOnayi.h"
#include "Kurum.h"
#include "LetterBoxes.h"
#include "LetterLayout.h"
#include "RPR5UcretOnayi3Liste.h"
#include "report/ReportTable.h"

namespace {
// The principal's and the branch manager's blocks change places at 12190 twips.
constexpr double kSwap = 12190;
}  // namespace

RPR5UcretOnayi3::RPR5UcretOnayi3(FrmR5KursUcretOnayi* frm) : ReportDesigner(frm), frm_(frm) {
    setObjectName(QStringLiteral("RPR5UcretOnayi3"));
    setCaption(QStringLiteral("ÜCRET ONAYI - BASKI ÖNİZLEME"));
    setDocumentName(QStringLiteral("ÜCRET ONAYI "));
    setOrientation(Landscape);
    setMargins(360);
    setDefaultFont(QStringLiteral("Tahoma"), 8.5);
    pageHeader().setHeight(0);
    pageFooter().setHeight(0);

    using namespace LetterLayout;
    auto& d = detail();
    // The subreport slot ends at 8858 + 496 = 9354, inside the 9375 of the section.
    d.setHeight(9375);
    d.addLabel(kResmiBaslik, 0, 0, 15780, 1134).size(8).bold().center();
    d.addLabel("Label1", 0, 1228, 661, 284, QStringLiteral("Sayı :"));
    d.addLabel(kSayi, 661, 1134, 6426, 378).bold();
    d.addLabel("Label2", 0, 1512, 661, 283, QStringLiteral("Konu :"));
    d.addLabel(kKonu, 661, 1512, 6426, 283).bold();
    d.addLabel(kTarih, 13890, 1228, 1984, 189).bold().right();
    d.addLabel(kGidenYer, 0, 1890, 15780, 283, QStringLiteral("İLÇE MİLLİ EĞİTİM MÜDÜRLÜĞÜNE")).bold().center();
    d.addLabel(kYaziMetni, 0, 2268, 15780, 1701);
    // The principal's block is stored at 12189; report start places both movable blocks. The
    // layout's two titles are the short ones, replaced at report start.
    addSignatureArea(d, {QRectF(12189, 4346, 3100, 284), QRectF(12189, 4630, 3100, 283), QRectF(0, 4630, 3100, 283),
                         QRectF(0, 4913, 3100, 284), QRectF(0, 5197, 3100, 283), QRectF(0, 5457, 3100, 496),
                         QRectF(6375, 5760, 3105, 285), QRectF(6375, 6045, 3105, 285), QRectF(6375, 6330, 3105, 285),
                         QRectF(6375, 6585, 3105, 495)});
    label(kSubeMuduruUnvani).setText(QStringLiteral("Şube Müdürü"));
    label(kIlceMuduruUnvani).setText(QStringLiteral("İlçe Milli Eğitim Müdürü"));
    d.addLabel("LBLtablobaslik", 94, 7370, 15686, 473).size(9).bold().center();

    // The headings: five over both rows, two groups over three sub-headings each.
    const auto& cols = RPR5UcretOnayi3Liste::columns();
    // Draws one framed heading box; the name arrives as UTF-8 and the callers give the place in
    // twips.
    const auto heading = [&](const char* name, const QString& text, double left, double top, double width,
                             double height) {
        d.addLabel(QString::fromUtf8(name), left, top, width, height, text)
            .font(QStringLiteral("Arial"), 8.5)
            .bold()
            .center()
            .middle()
            .frame();
    };
    const QStringList tall{QStringLiteral("SIRA NO"), QStringLiteral("ADI SOYADI"), QStringLiteral("GÖREVİ"),
                           QStringLiteral("KURSUN BAŞLAMA - BİTİŞ TARİHİ"), QStringLiteral("TOPLAM HAFTA SAYISI")};
    // The names run parallel to the texts in tall, and both must hold five entries for the loop
    // below.
    const char* const tallNames[] = {"Label21", "Label22", "Label23", "Label24", "Label25"};
    // Columns 0 to 4 stand 850 high, from 7937 to 8787, the same bottom edge as the sub-headings.
    for (int c = 0; c < 5; ++c) heading(tallNames[c], tall[c], cols[c].left, 7937, cols[c].width, 850);
    // The group spans columns 5 to 7, 1417 + 1418 + 1417 = 4252. The next one spans columns 8 to
    // 10, 1417 + 1559 + 1559 = 4535. These numbers are written out, so they must follow any change
    // of the column widths.
    heading("Label26", QStringLiteral("HAFTALIK DERS SAATİ"), 6945, 7937, 4252, 567);
    heading("Label27", QStringLiteral("HAFTALIK ÜCRET TUTARI (TL)"), 11197, 7937, 4535, 567);
    const QStringList sub{QStringLiteral("GÜNDÜZ"), QStringLiteral("GECE"), QStringLiteral("TOPLAM")};
    const char* const subNames[] = {"Label28", "Label29", "Label30", "Label31", "Label32", "Label33"};
    // The three texts serve both groups through i % 3: i = 4 takes the second text, GECE, and
    // stands over column 9 at 12614.
    for (int i = 0; i < 6; ++i) heading(subNames[i], sub[i % 3], cols[5 + i].left, 8504, cols[5 + i].width, 283);
    // The slot starts at left 0, so a column's left edge means the same place in the list as in
    // the headings.
    d.addSubReport("SubReport1", 0, 8858, 15874, 496);
}

// The school name comes first and the year after the fixed word between them, each parted by the
// blanks in the fixed texts.
QString RPR5UcretOnayi3::tabloBasligi(const QString& okulAdi, const QString& ogretimYili) {
    return okulAdi + QStringLiteral(" MÜDÜRLÜĞÜNDE ") + ogretimYili +
           QStringLiteral(
               " ÖĞRETİM YILINDA AÇILAN DESTEKLEME VE YETİŞTİRME KURSLARINDA GÖREV ALAN İDARECİ VE ÖĞRETMEN ÜCRET "
               "ONAY ÇİZELGESİ");
}

void RPR5UcretOnayi3::reportStart() {
    LetterLayout::copyBoxes(*this, *frm_->yazi);
    LetterLayout::placeSignatures(*this, frm_->yazi->mudurSolda(), kSwap);
    LetterLayout::writeTitles(*this);
    // The settings as the window's load left them.
    label(QStringLiteral("LBLtablobaslik")).setText(tabloBasligi(KrmOkulAdi, KrmOgretimYili));
    subReport(QStringLiteral("SubReport1")).setReport(new RPR5UcretOnayi3Liste(frm_->GridDersOgretmen));
}
