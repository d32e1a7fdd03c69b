#pragma once

#include "HelperWindow.h"

class CaptionedFrame;
class Frm4DersOgretmenGirisi;
class Grid;
class QComboBox;
class QLabel;
class QPushButton;

// Replaces the lesson offering of the offerings list's current row by 2 to 7 two-hour offerings of the
// same class level and teacher, named by the lesson followed by "1-2", "3-4", ..., and enrols every
// pupil of the old offering in each of them.
class Frm4SaatlikDers : public HelperWindow {
    Q_OBJECT
public:
    explicit Frm4SaatlikDers(Frm4DersOgretmenGirisi* opener);

    // The name of the k-th two-hour lesson (k from 1): the lesson followed by "1-2", "3-4", ...
    static QString newLessonName(const QString& ders, int k);
    // The number of two-hour lessons for an hours text of the list ("4" gives 2 ... "14" gives 7).
    static int lessonCount(const QString& hours);

    CaptionedFrame* FrameXP1;  // "DERSİ SEÇENLER"
    CaptionedFrame* FrameXP2;  // "AÇIKLAMA"
    QLabel* Label1;
    QLabel* Label3;
    QLabel* Label5;
    QLabel* LBLsinif;
    QLabel* LBLders;
    QLabel* LBLogretmen;
    QComboBox* ComboDersSaati;
    QPushButton* BtnKaydet;
    QPushButton* BtnKapat;
    Grid* GridOgrenciler;

public slots:
    void BtnKaydet_Click();

protected:
    void load() override;

private:
    void OgrenciAl();
    void GridAyarlaOgrenci();
    void Form_Resize();

    Frm4DersOgretmenGirisi* frm_;
};
