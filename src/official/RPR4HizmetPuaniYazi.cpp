/*
 * Lays out a cover letter in a detail of fixed height and fills it from the window's boxes at
 * report start. It has one signature label at a fixed place, so a single copying step is enough
 * and no blocks are moved.
 */
#include "RPR4HizmetPuaniYazi.h"

#include "FrmR8HizmetPuani.h"
#include "LetterLayout.h"

RPR4HizmetPuaniYazi::RPR4HizmetPuaniYazi(FrmR8HizmetPuani* frm) : ReportDesigner(frm), frm_(frm) {
    setObjectName(QStringLiteral("RPR4HizmetPuaniYazi"));
    setCaption(QStringLiteral("BASKI ÖNİZLEME - HİZMET PUANI YAZISI"));
    setDocumentName(QStringLiteral("HİZMET PUANI YAZISI"));
    // A print width of 10515 twips on A4 portrait.
    setMargins(695, 850, 696, 850);
    setDefaultFont(QStringLiteral("Tahoma"), 10);
    pageHeader().setHeight(0);
    pageFooter().setHeight(75);

    using namespace LetterLayout;
    auto& d = detail();
    // The last label ends at 8575 + 283 = 8858, inside the 8865 of the section.
    d.setHeight(8865);
    d.addLabel(kResmiBaslik, 0, 0, 10488, 1134).bold().center();
    d.addLabel("Label1", 0, 1205, 638, 283, QStringLiteral("Sayı:"));
    d.addLabel(kSayi, 638, 1205, 3543, 283).bold();
    d.addLabel("Label2", 0, 1488, 638, 496, QStringLiteral("Konu:"));
    d.addLabel(kKonu, 638, 1488, 3543, 496).bold();
    d.addLabel(kTarih, 8929, 1205, 1559, 283).right();
    d.addLabel(kGidenYer, 0, 2409, 10488, 284).bold().center();
    d.addLabel(kIlgi, 0, 2906, 10488, 354);
    d.addLabel(kYaziMetni, 0, 3260, 10488, 1842);
    d.addLabel(kOkulMuduru, 6803, 5669, 3685, 567).center();
    d.addLabel("Label3", 0, 8291, 2906, 284, QStringLiteral("Ekler:")).bold();
    // The page count stays a dotted blank, because the staff list is a separate report and nothing
    // here counts its pages.
    d.addLabel("Label4", 0, 8575, 2906, 283, QStringLiteral("1. Öğretmen listesi (..... sayfa)"));
}

void RPR4HizmetPuaniYazi::reportStart() {
    // The settings as the window's load left them.
    LetterLayout::copyBoxes(*this, *frm_->yazi);
}
