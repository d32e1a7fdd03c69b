#pragma once

#include <QPointer>

#include "ChildWindow.h"
#include "HandTimetableRows.h"
#include "PupilKey.h"
#include "RPR1OgrencielProgrami.h"

class CaptionedFrame;
class Grid;
class QComboBox;
class QLabel;
class QPushButton;
class TickList;

// The pupil hand timetables: a class level is chosen, pupils of that level are ticked and one sheet
// per ticked pupil is printed (RPR1OgrencielProgrami), in the list's order at the moment of printing.
// The working grid GridProgram is never shown: the sheet fills it per pupil and prints it.
class FrmR1OgrenciElProgrami : public ChildWindow {
    Q_OBJECT
public:
    explicit FrmR1OgrenciElProgrami(QWidget* parent = nullptr);

    // Refills the pupil list for the class level chosen in ComboSinif: by branch, then by number,
    // numbered from 1, nothing ticked, YAZDIR disabled. A store failure is shown, never thrown.
    void OgrenciAl();
    // The working grid holds the pupil's course rows (by class level, number and name; the branch
    // is not looked at), taken from the enrolments the sheet read when its run started.
    void OgrenciProgramAl(const PupilKey& pupil, const HandTimetableRows::PupilTimetables& source);

    RPR1OgrencielProgrami* report() const { return rapor_; }

    CaptionedFrame* FrameSinif;    // "SINIF (sınıf seçiniz)"
    CaptionedFrame* FrameOgrenci;  // "ÖĞRENCİLER (Öğrenci seçiniz)"
    CaptionedFrame* FrameProgram;  // "Öğrenci Kurs Programı", never shown
    QComboBox* ComboSinif;
    QPushButton* BtnYazdir;
    QPushButton* BtnKapat;
    QLabel* LabelSiralama;
    Grid* GridOgrenci;
    Grid* GridProgram;

public slots:
    void ComboSinif_Click();
    // A click on the list with the cell under the mouse.
    void GridOgrenci_Click(int mouseRow, int mouseCol);
    void BtnYazdir_Click();

protected:
    void load() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Resize();
    void GridAyarlaOgrenci();
    void OgrtSecimKontrol();
    void OgrenciListele();

    // The direction of the next sort by a heading: false descending, true ascending.
    bool siralama_ = false;
    TickList* ticks_;
    QPointer<RPR1OgrencielProgrami> rapor_;
};
