#pragma once

#include <QRectF>
#include <QString>

class LetterBoxes;
class Report;
class ReportSection;

// What the official letter designers share (course opening approval, fee approval, service-point
// letter): the labels that take the window's boxes, and the signature area of three blocks — the
// principal's (name over "Okul Müdürü"), the branch manager's approval ("Uygun görüşle arz ederim.",
// a date line, the name, the two-line title) and, centred below them, the district director's
// ("U Y G U N D U R", a date line, the name, the two-line title).
//
// A letter designer adds the area in its constructor and places it at report start:
//     LetterLayout::addSignatureArea(detail(), {...the rectangles of its design...});
//     // reportStart(), in this order:
//     LetterLayout::copyBoxes(*this, *frm_->yazi);
//     LetterLayout::placeSignatures(*this, frm_->yazi->mudurSolda(), 8500);
//     LetterLayout::writeTitles(*this);
namespace LetterLayout {

// The labels that print the boxes, by the boxes they print.
inline const QString kResmiBaslik = QStringLiteral("LBLresmibaslik");  // TXTantet
inline const QString kSayi = QStringLiteral("LBLsayi");                // TxtSayi
inline const QString kKonu = QStringLiteral("LBLkonu");                // TxtKonu
inline const QString kTarih = QStringLiteral("LBLtarih");              // TxtTarih
inline const QString kGidenYer = QStringLiteral("LBLgidenyer");        // TxtGidenYer
inline const QString kIlgi = QStringLiteral("LBLilgi");                // Txtilgi
inline const QString kYaziMetni = QStringLiteral("LBLyazimetni");      // Txtyazimetni
inline const QString kOkulMuduru = QStringLiteral("LBLokulmuduru");    // TXTOkulMuduru, or TxtMudur
inline const QString kSubeMuduru = QStringLiteral("LBLsubemuduru");    // TXTsubeMuduru
inline const QString kIlceMEM = QStringLiteral("LBLilceMEM");          // TXTilceMEM
// The fixed lines of the signature area.
inline const QString kOkulMuduruUnvani = QStringLiteral("LBLokulmuduruUnvani");  // "Okul Müdürü"
inline const QString kSubeUygun = QStringLiteral("LBLsubeUygun");                // "Uygun görüşle arz ederim."
inline const QString kSubeTarih = QStringLiteral("LBLsubeTarih");                // "...../...../20....."
inline const QString kSubeMuduruUnvani = QStringLiteral("LBLsubeMuduruUnvani");  // two lines
inline const QString kIlceUygun = QStringLiteral("LBLilceUygun");                // "U Y G U N D U R"
inline const QString kIlceTarih = QStringLiteral("LBLilceTarih");                // "...../...../20....."
inline const QString kIlceMuduruUnvani = QStringLiteral("LBLilceMuduruUnvani");  // two lines

// The places of the signature area's labels (twips in their section). The principal's and the branch
// manager's blocks take their left edges at report start (placeSignatures); the rectangles' lefts
// are where the design stores them.
struct SignatureArea {
    QRectF okulMuduru, okulMuduruUnvani;                        // principal's block
    QRectF subeUygun, subeTarih, subeMuduru, subeMuduruUnvani;  // branch manager's block
    QRectF ilceUygun, ilceTarih, ilceMEM, ilceMuduruUnvani;     // district director's block
};

// Adds the area's ten labels with the family's looks, in the report's default font: the three names
// and "U Y G U N D U R" bold, every label centred.
void addSignatureArea(ReportSection& section, const SignatureArea& area);

// Report start: the principal's block at the left margin and the branch manager's at `swap` when
// the principal is to stand on the left (OptMudur index 1), else the principal's at `swap` and the
// branch manager's at the margin. The district director's block stays where it is. `swap` is 8500
// on the course opening approval and 12190 on the fee approval.
void placeSignatures(Report& report, bool mudurSolda, double swap);

// Report start: the two approval titles (LetterTexts::kSubeMuduruUnvani, kIlceMuduruUnvani).
void writeTitles(Report& report);

// Report start: each box of the window into the label of its name above; a box the window lacks
// or a label the letter lacks is passed over. The texts go as the boxes hold them, line breaks
// included.
void copyBoxes(Report& report, const LetterBoxes& boxes);

}  // namespace LetterLayout
