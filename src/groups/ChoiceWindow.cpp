/*
 * Builds the panel shared by the lesson-choice windows and wires its closing button. The frames,
 * the two lists and the tick list are left to the derived window, which must create the frame
 * before it calls makeChoicePanel and may use the boxes, buttons and counter only after it.
 */
#include "ChoiceWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "GroupsLayout.h"
#include "grid/TickList.h"

ChoiceWindow::ChoiceWindow(QWidget* parent) : ChildWindow(parent) {}

void ChoiceWindow::makeChoicePanel(CaptionedFrame* frame, const QStringList& captions, const QFont& textFont,
                                   const QString& greenHint, int buttonsLeft, int kapatWidth) {
    // A caption missing from the list gives an empty label, since value() returns an empty string
    // past the end.
    Label1 = makeLabel(frame, "Label1", captions.value(0));
    Label2 = makeLabel(frame, "Label2", captions.value(1));
    Label3 = makeLabel(frame, "Label3", captions.value(2));
    Text1 = makeTextBox(frame, "Text1", kTextBlue, textFont);
    Text2 = makeTextBox(frame, "Text2", kTextBlue, textFont);
    Text3 = makeTextBox(frame, "Text3", kTextBlue, textFont);
    BtnKaydet = makeButton(frame, "BtnKaydet", QStringLiteral("Kaydet"));
    BtnSil = makeButton(frame, "BtnSil", QStringLiteral("Sil"));
    BtnKapat = makeButton(frame, "BtnKapat", QStringLiteral("Kapat"));
    Label4 = makeHint(frame, "Label4", greenHint, kHintGreen);
    // After the groups are made, pupils change their courses elsewhere.
    Label5 = makeHint(frame, "Label5",
                      QStringLiteral("Grupları oluşturduktan sonra öğrenci ekleyip ders atamak istiyorsanız "
                                     "\"KURS DEĞİŞTİRME - EKLEME - SİLME\" bölümünü kullanın."),
                      kTextBlue);
    LBLsecilen = TickList::makeCounter(frame, "LBLsecilen");

    placeTwips(Label1, 150, 450, 800, 240);
    placeTwips(Label2, 150, 750, 800, 240);
    placeTwips(Label3, 150, 1050, 800, 240);
    placeTwips(Text1, 975, 375, 2940, 315);
    placeTwips(Text2, 975, 675, 2940, 315);
    placeTwips(Text3, 975, 975, 2940, 315);
    placeTwips(BtnKaydet, buttonsLeft, 300, 1530, 400);
    placeTwips(BtnSil, buttonsLeft, 720, 1530, 400);
    placeTwips(BtnKapat, buttonsLeft, 1125, kapatWidth, 400);
    placeTwips(Label4, 150, 1350, 3780, 225);
    // This hint ends at 150 + 4815 = 4965 and shares its height with the counter below, so
    // `buttonsLeft` has to lie beyond that; 5010 leaves 45 twips between them.
    placeTwips(Label5, 150, 1650, 4815, 420);
    placeTwips(LBLsecilen, buttonsLeft, 1875, 1485, 240);

    connect(BtnKapat, &QPushButton::clicked, this, &ChoiceWindow::closeWindow);
}
