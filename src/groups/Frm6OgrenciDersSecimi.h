#pragma once

#include "ChildWindow.h"
#include "OfferingKey.h"
#include "PupilKey.h"

class CaptionedFrame;
class Grid;
class QLabel;
class QLineEdit;
class QPushButton;
class TickList;

// The enrolments from the side of one pupil: every pupil with the number of lessons, those without
// any in red; for the pupil in the list's current row, every offering of every class level with its
// pupil count, the pupil's own painted green. The pupil is enrolled in the ticked offerings, or taken
// off their lessons (absences stay).
class Frm6OgrenciDersSecimi : public ChildWindow {
    Q_OBJECT
public:
    explicit Frm6OgrenciDersSecimi(QWidget* parent = nullptr);

    QLabel* Label6;  // the hint lines at the top
    QLabel* Label7;
    CaptionedFrame* FrameXP1;  // "Öğrenci Listesi"
    Grid* GridOgrenci;
    CaptionedFrame* FrameXP2;  // "Ders ve Öğretmen Listesi"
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
    Grid* GridDersOgretmen;

public slots:
    // Clicks with the cell under the mouse (−1 outside the cells).
    void GridOgrenci_Click(int mouseRow, int mouseCol);
    void GridDersOgretmen_Click(int mouseRow, int mouseCol);
    void BtnKaydet_Click();
    void BtnSil_Click();

protected:
    void load() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Resize();
    void OgrenciAl();
    void OgrenciDersSay();
    void DersOgretmenAl();
    void OgrenciDersGoster();
    void DersSecimKontrol();
    void GridAyarlaOgrenci();
    void GridAyarlaDersOgretmen();
    // The pupil in the pupil list's current row.
    PupilKey currentPupil() const;
    QList<OfferingKey> tickedOfferings() const;

    TickList* ticks_;
};
