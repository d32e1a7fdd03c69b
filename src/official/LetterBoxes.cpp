/*
 * Creates the letter window's input widgets chosen by a set of flags and fills them in two stages:
 * the constructor puts in the design's texts, then the load steps write the institution's settings
 * over them. Widgets whose flag is unset stay null, and the load steps and mudurSolda() test for
 * that, so a window may call them whichever boxes it has. The widgets belong to the Qt frames
 * given to the constructor, which also places no widget itself.
 */
#include "LetterBoxes.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "LetterTextBox.h"
#include "widgets/Controls.h"

namespace {

const QColor kKoyuMavi(0, 0, 128);

// Both options get the same parent, and Qt makes radio buttons with one parent exclusive, so no
// button group is needed.
QRadioButton* makeOption(QWidget* parent, const char* name, const QString& caption) {
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(QString::fromUtf8(name));
    QPalette p = o->palette();
    p.setColor(QPalette::WindowText, kKoyuMavi);
    o->setPalette(p);
    QFont f = o->font();
    f.setBold(true);
    o->setFont(f);
    return o;
}

}  // namespace

// Callers give the horizontal alignment only; the vertical centring is added here, since
// setAlignment replaces both.
QLineEdit* LetterBoxes::makeBox(QWidget* parent, const char* name, const QString& text, Qt::Alignment alignment,
                                bool bold) {
    auto* b = new QLineEdit(text, parent);
    b->setObjectName(QString::fromUtf8(name));
    b->setAlignment(alignment | Qt::AlignVCenter);
    if (bold) {
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
    }
    return b;
}

// Each flag is tested by itself, so any combination works: Antet | Mudur (0x101) makes just
// TXTantet and TxtMudur.
LetterBoxes::LetterBoxes(QWidget* yaziFrame, QWidget* imzaFrame, Boxes boxes, const Tasarim& tasarim)
    : QObject(yaziFrame), boxes_(boxes) {
    setObjectName(QStringLiteral("LetterBoxes"));
    if (boxes & Antet)
        TXTantet = new LetterTextBox(yaziFrame, "TXTantet", LetterTexts::kAntetTasarim, Qt::AlignHCenter);
    if (boxes & Sayi) {
        LabelSayi = makeLabel(yaziFrame, "LabelSayi", QStringLiteral("Sayı :"));
        TxtSayi = makeBox(yaziFrame, "TxtSayi", tasarim.sayi);
        LabelSayiIpucu = makeLabel(yaziFrame, "LabelSayiIpucu", LetterTexts::kSayiIpucu, kKoyuMavi);
    }
    if (boxes & Tarih) {
        LabelTarih = makeLabel(yaziFrame, "LabelTarih", QStringLiteral("Tarih :"));
        TxtTarih = makeBox(yaziFrame, "TxtTarih", QString(), Qt::AlignHCenter);
    }
    if (boxes & Konu) {
        LabelKonu = makeLabel(yaziFrame, "LabelKonu", QStringLiteral("Konu :"));
        TxtKonu = makeBox(yaziFrame, "TxtKonu", tasarim.konu);
    }
    if (boxes & GidenYer)
        TxtGidenYer = makeBox(yaziFrame, "TxtGidenYer", LetterTexts::kGidenYerTasarim, Qt::AlignHCenter, true);
    if (boxes & Ilgi) Txtilgi = makeBox(yaziFrame, "Txtilgi", tasarim.ilgi);
    if (boxes & YaziMetni) Txtyazimetni = new LetterTextBox(yaziFrame, "Txtyazimetni", tasarim.yaziMetni);
    if (boxes & Imzalar) {
        // A window without a separate signatory frame may pass null; its signatory boxes then go
        // into the letter's frame.
        QWidget* f = imzaFrame ? imzaFrame : yaziFrame;
        LabelOkulMuduru = makeLabel(f, "LabelOkulMuduru", QStringLiteral("Okul Müdürü :"));
        TXTOkulMuduru = makeBox(f, "TXTOkulMuduru");
        LabelSubeMuduru = makeLabel(f, "LabelSubeMuduru", QStringLiteral("Şube Müdürü :"));
        TXTsubeMuduru = makeBox(f, "TXTsubeMuduru");
        LabelIlceMEM = makeLabel(f, "LabelIlceMEM", QStringLiteral("İlçe Milli Eğitim Müdürü :"));
        TXTilceMEM = makeBox(f, "TXTilceMEM");
        OptMudur[0] = makeOption(yaziFrame, "OptMudur0", QStringLiteral("MÜDÜR ADI SAĞDA"));
        OptMudur[1] = makeOption(yaziFrame, "OptMudur1", QStringLiteral("MÜDÜR ADI SOLDA"));
        // Checked before the user picks, so mudurSolda() starts out true in windows with signatory
        // boxes.
        OptMudur[1]->setChecked(true);
    }
    if (boxes & Mudur) {
        TxtMudur = new LetterTextBox(yaziFrame, "TxtMudur", QString(), Qt::AlignHCenter);
        // Two lines fit; a scroll bar only when more are typed.
        TxtMudur->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
}

// The box's present text goes in as the fallback, so with the district or school name empty the
// same text is written back.
void LetterBoxes::antetYaz(const InstitutionSettings& s) {
    if (TXTantet) TXTantet->setText(LetterTexts::antet(s.ilce, s.okulAdi, s.antet, TXTantet->text()));
}

void LetterBoxes::gidenYerYaz(const InstitutionSettings& s) {
    if (TxtGidenYer) TxtGidenYer->setText(LetterTexts::gidenYer(s.ilce));
}

void LetterBoxes::tarihYaz() {
    if (TxtTarih) TxtTarih->setText(LetterTexts::bugun());
}

// Unlike the header, these have no condition: an empty setting empties its box.
void LetterBoxes::imzalarYaz(const InstitutionSettings& s) {
    if (TXTOkulMuduru) TXTOkulMuduru->setText(s.mudurAdi);
    if (TXTsubeMuduru) TXTsubeMuduru->setText(s.subeMuduru);
    if (TXTilceMEM) TXTilceMEM->setText(s.ilceMuduru);
}

void LetterBoxes::mudurYaz(const InstitutionSettings& s) {
    if (TxtMudur) TxtMudur->setText(s.mudurAdi + QStringLiteral("\r\n") + LetterTexts::kOkulMuduru);
}

// Without the option buttons the answer is false, which placeSignatures() takes as the principal
// standing at `swap`.
bool LetterBoxes::mudurSolda() const {
    return OptMudur[1] && OptMudur[1]->isChecked();
}
