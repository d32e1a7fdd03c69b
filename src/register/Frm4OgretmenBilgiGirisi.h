#pragma once

#include "HelperWindow.h"

class CaptionedFrame;
class Frm4DersOgretmenGirisi;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The teacher record (duty, branch, status, school of duty, place of duty in the course) of the
// teacher in the offerings list's current row; one record per teacher name.
class Frm4OgretmenBilgiGirisi : public HelperWindow {
    Q_OBJECT
public:
    explicit Frm4OgretmenBilgiGirisi(Frm4DersOgretmenGirisi* opener);

    CaptionedFrame* FrameXP1;  // "Öğretmen Bilgileri"
    QLabel* LBL[6];
    // TXT[0] the name (not editable), TXT[2] branch, TXT[4] school of duty, TXT[5] place of duty in the
    // course; TXT[1] and TXT[3] stay empty (the two lists stand in their places).
    QLineEdit* TXT[6] = {};
    QComboBox* CMBgorev;
    QComboBox* CMBdurum;
    QPushButton* BtnKaydet;
    QPushButton* BtnKapat;

public slots:
    void BtnKaydet_Click();

protected:
    void load() override;

private:
    void OgretmenBilgiAl();

    Frm4DersOgretmenGirisi* frm_;
    QString ogretmen_;
    bool ogretmenAlindi_ = false;
};
