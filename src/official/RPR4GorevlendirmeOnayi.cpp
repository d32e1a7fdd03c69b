/*
 * Lays out an approval letter and fills it when a run starts. The constructor puts the labels and
 * an empty subreport slot at set positions in the detail. reportStart then takes over the window's
 * texts, places the signature blocks and gives the slot a row list made from the window's grid.
 * Headings here and cells in that list take their positions from one shared column list, so the
 * slot and the headings must keep the same left origin.
 */
#include "RPR4GorevlendirmeOnayi.h"

#include "FrmR4KursAcmaveGorevlendirmeOnayi.h"
#include "Kurum.h"
#include "LetterBoxes.h"
#include "LetterLayout.h"
#include "RPR4GorevlendirmeOnayiListe.h"
#include "report/ReportTable.h"

namespace {
// The principal's and the branch manager's blocks change places at 8500 twips.
constexpr double kSwap = 8500;
}  // namespace

RPR4GorevlendirmeOnayi::RPR4GorevlendirmeOnayi(FrmR4KursAcmaveGorevlendirmeOnayi* frm)
    : ReportDesigner(frm), frm_(frm) {
    setObjectName(QStringLiteral("RPR4GorevlendirmeOnayi"));
    setCaption(QStringLiteral("BASKI ÖNİZLEME"));
    // A print width of 11190 twips on A4 portrait.
    setMargins(358, 567, 358, 567);
    setDefaultFont(QStringLiteral("Tahoma"), 8.5);
    pageHeader().setHeight(0);
    pageFooter().setHeight(0);

    using namespace LetterLayout;
    auto& d = detail();
    // The lowest item is the subreport slot, 8787 + 945 = 9732, which the 9765 of the section
    // covers.
    d.setHeight(9765);
    d.addLabel(kResmiBaslik, 0, 0, 11126, 1134).size(9).bold().center();
    d.addLabel("Label1", 0, 1205, 638, 283, QStringLiteral("Sayı :"));
    d.addLabel(kSayi, 638, 1205, 3897, 283).bold();
    d.addLabel("Label2", 0, 1488, 638, 284, QStringLiteral("Konu :"));
    d.addLabel(kKonu, 638, 1488, 3897, 284).bold();
    d.addLabel(kTarih, 9567, 1205, 1559, 283).bold().right();
    d.addLabel(kGidenYer, 0, 1984, 11126, 284).bold().center();
    d.addLabel(kIlgi, 0, 2480, 11126, 284);
    d.addLabel(kYaziMetni, 0, 2835, 11126, 708);
    // The principal's block is stored at 8504; report start places both movable blocks.
    addSignatureArea(d, {QRectF(8504, 4110, 2622, 284), QRectF(8504, 4394, 2622, 283), QRectF(0, 4252, 2622, 283),
                         QRectF(0, 4535, 2622, 284), QRectF(0, 4819, 2622, 283), QRectF(0, 5102, 2622, 567),
                         QRectF(4290, 5670, 2610, 285), QRectF(4290, 5955, 2610, 285), QRectF(4290, 6240, 2610, 285),
                         QRectF(4290, 6525, 2610, 495)});
    d.addLabel("LBLtablobaslik", 0, 7299, 11126, 496).size(9).bold().center();
    QList<ReportColumn> headings;
    // n counts up inside the loop, so the ten columns give the names Label21 to Label30 in column
    // order.
    int n = 0;
    for (const auto& c : RPR4GorevlendirmeOnayiListe::columns())
        headings.append(
            {QStringLiteral("Label%1").arg(21 + n++), QString::fromUtf8(c.heading), QString(), c.left, c.width});
    // Headings only: the cell names are empty and the row height is 0, since the subreport
    // supplies the rows. The headings end at 7843 + 850 = 8693, above the slot at 8787.
    ReportTable(d, 7843, 850, d, 0)
        .headingLook([](ReportLabel& l) { l.font(QStringLiteral("Arial"), 8.5).middle(); })
        .add(headings);
    d.addSubReport("SubReport1", 0, 8787, 11150, 945);
}

// An empty school year leaves the title starting with the blank of the fixed text.
QString RPR4GorevlendirmeOnayi::tabloBasligi(const QString& ogretimYili) {
    return ogretimYili + QStringLiteral(
                             " ÖĞRETİM YILINDA AÇILACAK KURSLAR VE KURSLARDA GÖREV ALACAK ÖĞRETMENLERİN "
                             "GÖREVLENDİRME ÇİZELGESİ");
}

void RPR4GorevlendirmeOnayi::reportStart() {
    LetterLayout::copyBoxes(*this, *frm_->yazi);
    LetterLayout::placeSignatures(*this, frm_->yazi->mudurSolda(), kSwap);
    LetterLayout::writeTitles(*this);
    // The settings as the window's load left them.
    label(QStringLiteral("LBLtablobaslik")).setText(tabloBasligi(KrmOgretimYili));
    // The list is made anew at each start, from the grid the window holds at that moment.
    subReport(QStringLiteral("SubReport1")).setReport(new RPR4GorevlendirmeOnayiListe(frm_->GridDersOgretmen));
}
