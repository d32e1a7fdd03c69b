#pragma once

#include <QFlags>
#include <QObject>
#include <QString>

#include "Kurum.h"
#include "LetterTexts.h"

class LetterTextBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

// The letter boxes of an official letter window (course opening approval, fee approval,
// service-point letter): the editable texts that its letter designer copies into its labels when its
// report starts. Each window makes the boxes it has, places them (their places differ from window to
// window) and runs the shared load steps; nothing of them is stored.
//
//     yazi = new LetterBoxes(FrameYazi, FrameOnay, LetterBoxes::Onay,
//                            {QStringLiteral(".............................. .135.04/ ........"),
//                             QStringLiteral("Kurs Açma Ve Görevlendirme Onayı"), LetterTexts::kIlgiYonerge, govde});
//     placeTwips(yazi->TXTantet, 180, 360, 12840, 945);  ... (captions: yazi->LabelSayi, ...)
//     // load, after KurumBilgiAl():
//     const InstitutionSettings s = institutionSettings();
//     yazi->antetYaz(s); yazi->gidenYerYaz(s); yazi->tarihYaz(); yazi->imzalarYaz(s);
//     // the letter designer's report start (LetterLayout.h):
//     LetterLayout::copyBoxes(*this, *frm_->yazi);
//     LetterLayout::placeSignatures(*this, frm_->yazi->mudurSolda(), 8500);
//
// Object names are the boxes' names in the design (TXTantet, TxtSayi, TxtTarih, TxtKonu, TxtGidenYer,
// Txtilgi, Txtyazimetni, TXTOkulMuduru, TXTsubeMuduru, TXTilceMEM, OptMudur0, OptMudur1, TxtMudur).
// A box the window does not have stays null.
class LetterBoxes : public QObject {
    Q_OBJECT
public:
    enum Box {
        Antet = 0x1,       // TXTantet: the header, multi-line, centred
        Sayi = 0x2,        // TxtSayi after "Sayı :", with the hint beside it
        Tarih = 0x4,       // TxtTarih after "Tarih :", centred
        Konu = 0x8,        // TxtKonu after "Konu :"
        GidenYer = 0x10,   // TxtGidenYer: the addressee, centred, bold
        Ilgi = 0x20,       // Txtilgi: the reference line
        YaziMetni = 0x40,  // Txtyazimetni: the body, multi-line
        Imzalar = 0x80,    // the three signatory boxes with their captions, and the option OptMudur
        Mudur = 0x100,     // TxtMudur: the principal's signature, two lines, centred (letters without approval)
    };
    Q_DECLARE_FLAGS(Boxes, Box)
    // The boxes of the course opening approval and of the fee approval.
    static constexpr Box Onay = Box(Antet | Sayi | Tarih | Konu | GidenYer | Ilgi | YaziMetni | Imzalar);

    // The texts the boxes show when the window opens (the others open empty, or as the family's
    // design has them: the header placeholder, the addressee).
    struct Tasarim {
        QString sayi;
        QString konu;
        QString ilgi = LetterTexts::kIlgiYonerge;
        QString yaziMetni;
    };

    // Makes the boxes in the letter's frame; the signatory boxes with their captions go into
    // `imzaFrame` (the frame "Onay Makamı"), the option buttons into the letter's frame. The object
    // is a child of the letter's frame.
    LetterBoxes(QWidget* yaziFrame, QWidget* imzaFrame, Boxes boxes, const Tasarim& tasarim);

    // --- The load's shared steps (run after KurumBilgiAl) ---------------------------------------
    // The header box takes the letter header only when the district and the school name are both
    // set; otherwise it keeps its placeholder for the coordinator to complete.
    void antetYaz(const InstitutionSettings& s);
    // The addressee: the district followed by " İLÇE MİLLİ EĞİTİM MÜDÜRLÜĞÜNE", always (an empty
    // district leaves a leading blank).
    void gidenYerYaz(const InstitutionSettings& s);
    // The date box: today.
    void tarihYaz();
    // The principal, the branch manager and the district director from the settings.
    void imzalarYaz(const InstitutionSettings& s);
    // The principal's signature box: the principal's name, a line break, "Okul Müdürü".
    void mudurYaz(const InstitutionSettings& s);

    // Whether "MÜDÜR ADI SOLDA" (OptMudur index 1) is selected: the principal's block then prints at
    // the left margin and the branch manager's block on the right.
    bool mudurSolda() const;

    Boxes boxes() const { return boxes_; }

    // A one-line text box of a letter window, named (the object name) as its design names it.
    static QLineEdit* makeBox(QWidget* parent, const char* name, const QString& text = {},
                              Qt::Alignment alignment = Qt::AlignLeft, bool bold = false);

    LetterTextBox* TXTantet = nullptr;
    QLabel* LabelSayi = nullptr;  // "Sayı :"
    QLineEdit* TxtSayi = nullptr;
    QLabel* LabelSayiIpucu = nullptr;  // the hint, dark blue
    QLabel* LabelTarih = nullptr;      // "Tarih :"
    QLineEdit* TxtTarih = nullptr;
    QLabel* LabelKonu = nullptr;  // "Konu :"
    QLineEdit* TxtKonu = nullptr;
    QLineEdit* TxtGidenYer = nullptr;
    QLineEdit* Txtilgi = nullptr;
    LetterTextBox* Txtyazimetni = nullptr;
    QLabel* LabelOkulMuduru = nullptr;  // "Okul Müdürü :"
    QLineEdit* TXTOkulMuduru = nullptr;
    QLabel* LabelSubeMuduru = nullptr;  // "Şube Müdürü :"
    QLineEdit* TXTsubeMuduru = nullptr;
    QLabel* LabelIlceMEM = nullptr;  // "İlçe Milli Eğitim Müdürü :"
    QLineEdit* TXTilceMEM = nullptr;
    // Index 0 "MÜDÜR ADI SAĞDA", index 1 "MÜDÜR ADI SOLDA" (selected when the window opens).
    QRadioButton* OptMudur[2] = {nullptr, nullptr};
    LetterTextBox* TxtMudur = nullptr;

private:
    Boxes boxes_;
};
Q_DECLARE_OPERATORS_FOR_FLAGS(LetterBoxes::Boxes)
