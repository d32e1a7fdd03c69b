#pragma once

#include "ChildWindow.h"
#include "OfferingKey.h"

class CaptionedFrame;
class Grid;
class QLabel;
class QLineEdit;
class QPushButton;
class TickList;

// The enrolments from the side of one lesson offering: every offering with its pupil count; for the
// offering in the list's current row, every pupil of its class level with the pupil's lesson count,
// those enrolled in it painted green. The ticked pupils are enrolled in the offering, or taken off
// it together with their absences of that lesson.
class Frm7DersOgrenciSecimi : public ChildWindow {
    Q_OBJECT
public:
    explicit Frm7DersOgrenciSecimi(QWidget* parent = nullptr);

    CaptionedFrame* FrameXP2;  // "Ders ve Öğretmen Listesi"
    Grid* GridDersOgretmen;
    CaptionedFrame* FrameXP1;  // "Öğrenci Listesi"
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QPushButton* BtnKaydet;
    QPushButton* BtnSil;
    QPushButton* BtnKapat;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* LBLsecilen;
    Grid* GridOgrenci;

public slots:
    // Clicks with the cell under the mouse (−1 outside the cells).
    void GridDersOgretmen_Click(int mouseRow, int mouseCol);
    void GridOgrenci_Click(int mouseRow, int mouseCol);
    void BtnKaydet_Click();
    void BtnSil_Click();

protected:
    void load() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Resize();
    void DersOgretmenAl();
    void DersOgrenciSay();
    void DersOgrenciGoster();
    void SinifOgrenciAl();
    void OgrenciSecimKontrol();
    void GridAyarlaDersOgretmen();
    void GridAyarlaOgrenci();
    // The offering in the offering list's current row.
    OfferingKey currentOffering() const;

    TickList* ticks_;
};
