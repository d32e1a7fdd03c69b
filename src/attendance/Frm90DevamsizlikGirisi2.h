#pragma once

#include "AbsenceStore.h"
#include "ChildWindow.h"
#include "CourseDates.h"

class CaptionedFrame;
class Grid;
class QLabel;
class QLineEdit;
class QPushButton;

// Bulk absence entry: the pupils of one course group with one tick column per course date on the
// group's lesson day; ticked cells become absence records of that pupil, lesson and date when saved,
// cleared ones are removed. A tick box in each date head ticks or clears the whole column.
class Frm90DevamsizlikGirisi2 : public ChildWindow {
    Q_OBJECT
public:
    explicit Frm90DevamsizlikGirisi2(QWidget* parent = nullptr);

    const GroupKey& secilenGrup() const { return grup_; }

    // The event handlers, public so that tests can drive them as the user would.
    void GridDersOgretmen_Click(int mouseRow, int mouseCol);
    void GridOgrenci_Click(int mouseRow, int mouseCol);
    void GridOgrenci_MouseMove(int mouseRow, int mouseCol);
    void BtnKaydet_Click();

    // The pupil list's first date column; the five before it stay in place when the dates scroll.
    static constexpr int kFirstDateCol = 5;

    CaptionedFrame* FrameXP1;
    CaptionedFrame* FrameXP2;  // "Ders ve Öğretmen Listesi"
    CaptionedFrame* FrameXP3;  // "Kurs Öğrenci Listesi"
    QLabel* Label2;
    QLabel* Label4;
    QLineEdit* TXT[2];  // the selected course group and its teacher
    QPushButton* BtnKaydet;
    QPushButton* BtnKapat;
    Grid* GridDersOgretmen;
    Grid* GridOgrenci;
    Grid* GridTarih;  // hidden: the course dates (running number, date text, day name)

protected:
    void load() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Resize();
    void TarihGoster();
    void DersOgretmenAl();
    void DersOgrenciGoster();
    void OgretmenTarihAl();
    void DevamsizlikKontrol();
    void GridAyarlaOgretmen();
    void GridAyarlaOgrenci();
    void RenkSifirlaSatir();
    void RenkSifirlaSutun();
    PupilKey pupilOf(int row) const;
    QList<PupilKey> listedPupils() const;

    GroupKey grup_;
    int hoverRow_ = 0;
    int hoverCol_ = 0;
};
