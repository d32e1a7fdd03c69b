#pragma once

#include "HelperWindow.h"
#include "OfferingKey.h"

class CaptionedFrame;
class Frm4DersOgretmenGirisi;
class Grid;
class QLabel;
class QPushButton;
class TickList;

// Moves ticked pupils of one lesson offering (the offerings list's current row) to another teacher
// of the same lesson: the upper list holds the offering's pupils, the lower one the other teachers.
class Frm4OgretmenDegistir : public HelperWindow {
    Q_OBJECT
public:
    explicit Frm4OgretmenDegistir(Frm4DersOgretmenGirisi* opener);

    CaptionedFrame* FrameXP1;  // "DERSİ SEÇEN ÖĞRENCİLER"
    CaptionedFrame* FrameXP2;  // "AYNI DERSİN DİĞER ÖĞRETMENLERİ"
    QLabel* LBLsinif;
    QLabel* LBLders;
    QLabel* LBLogretmen;
    QLabel* LBLogrSayisi;
    QLabel* LBLsecilen;
    QLabel* Label1;
    Grid* GridOgrenciler;
    Grid* GridOgretmen;
    QPushButton* BtnKaydet;
    QPushButton* BtnYeni;
    QPushButton* BtnKapat;

public slots:
    void BtnKaydet_Click();
    void BtnYeni_Click();
    // A click on the pupil list with the cell under the mouse.
    void GridOgrenciler_Click(int mouseRow, int mouseCol);

protected:
    void load() override;

private:
    void OgrenciAl();
    void DigerOgretmenAl();
    void GridAyarlaOgrenci();
    void GridAyarlaOgretmen();
    void DersSecimKontrol();
    void Form_Resize();
    // The offering on show (the source of the move).
    OfferingKey kaynak() const;
    void showPupilCount();

    Frm4DersOgretmenGirisi* frm_;
    TickList* ticks_;
};
