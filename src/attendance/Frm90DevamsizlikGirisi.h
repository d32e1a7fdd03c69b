#pragma once

#include "AbsenceStore.h"
#include "ChildWindow.h"

class CaptionedFrame;
class DatePicker;
class Grid;
class QLabel;
class QLineEdit;
class QPushButton;
class TickList;

// Absence entry per date: the user picks a date and a course group, ticks the pupils who were absent
// and saves; each tick is one absence record of that pupil, lesson and date. The window also empties
// the whole absence table on request.
class Frm90DevamsizlikGirisi : public ChildWindow {
    Q_OBJECT
public:
    explicit Frm90DevamsizlikGirisi(QWidget* parent = nullptr);

    // The course group whose pupils are listed (empty texts before the first listing).
    const GroupKey& secilenGrup() const { return grup_; }

    // The event handlers, public so that tests can drive them as the user would.
    void GridDersOgretmen_Click(int mouseRow, int mouseCol);
    void GridOgrenci_Click(int mouseRow, int mouseCol);
    void GridOgrenci_MouseMove(int mouseRow, int mouseCol);
    void DTPtarih_Change();
    void BtnKaydet_Click();
    void BtnTumunuSil_Click();

    CaptionedFrame* FrameXP1;  // "Kurs Devamsızlık Tarihini Seçiniz."
    CaptionedFrame* FrameXP2;  // "Ders ve Öğretmen Listesi"
    CaptionedFrame* FrameXP3;  // "Kurs Öğrenci Listesi"
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* LBLsecilen;
    DatePicker* DTPtarih;
    QPushButton* BtnKaydet;
    QPushButton* BtnTumunuSil;
    QPushButton* BtnKapat;
    QLineEdit* TXT[2];  // the selected course group and its teacher
    Grid* GridDersOgretmen;
    Grid* GridOgrenci;

protected:
    void load() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Resize();
    void DersOgretmenAl();
    void DersOgrenciGoster();
    // Counts and marks of every listed pupil from one read of the absence records.
    void showStoredState(bool counts);
    PupilKey pupilOf(int row) const;
    QList<PupilKey> listedPupils() const;

    GroupKey grup_;
    TickList* ticks_ = nullptr;
};
