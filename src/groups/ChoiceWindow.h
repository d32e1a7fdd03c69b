#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include "ChildWindow.h"

class CaptionedFrame;
class Grid;
class QLabel;
class QLineEdit;
class QPushButton;
class TickList;

// What the two lesson-choice windows share: a pupil list and an offering list, each in its frame,
// and in one of the frames, above its tick list, the panel of the row chosen in the other list: three
// captioned boxes that show it, "Kaydet", "Sil" and "Kapat", the green-rows hint, the course-change
// hint and the tick counter.
class ChoiceWindow : public ChildWindow {
    Q_OBJECT
public:
    CaptionedFrame* FrameXP1;  // "Öğrenci Listesi"
    Grid* GridOgrenci;
    CaptionedFrame* FrameXP2;  // "Ders ve Öğretmen Listesi"
    Grid* GridDersOgretmen;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QPushButton* BtnKaydet;
    QPushButton* BtnSil;
    QPushButton* BtnKapat;
    QLabel* Label4;  // the green-rows hint
    QLabel* Label5;  // the course-change hint
    QLabel* LBLsecilen;

protected:
    explicit ChoiceWindow(QWidget* parent);

    // Makes the panel's controls in `frame` and places them: the three captions, the boxes in
    // `textFont` (the default font when it is the default), the buttons and the counter in a column at
    // `buttonsLeft` ("Kapat" `kapatWidth` wide). "Kapat" closes the window.
    void makeChoicePanel(CaptionedFrame* frame, const QStringList& captions, const QFont& textFont,
                         const QString& greenHint, int buttonsLeft, int kapatWidth);

    TickList* ticks_ = nullptr;
};
