#pragma once

#include <QPointer>

#include "ChildWindow.h"
#include "HandTimetableRows.h"
#include "RPR1OgretmenelProgrami.h"

class CaptionedFrame;
class Grid;
class LetterTextBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TickList;

// The teacher hand timetables: every teacher of the timetable with a tick, and the letter's header,
// number and date boxes; one letter per ticked teacher is printed (RPR1OgretmenelProgrami), in the
// list's order at the moment of printing. The working grid GridProgram and the current-teacher box
// TXTogretmen stand in a frame that is never shown: the letter fills them per teacher and prints them.
class FrmR1OgretmenElProgrami2 : public ChildWindow {
    Q_OBJECT
public:
    explicit FrmR1OgretmenElProgrami2(QWidget* parent = nullptr);

    // Refills the teacher list: each teacher of program once, by name, numbered from 1, nothing
    // ticked, YAZDIR disabled. A store failure is shown, never thrown.
    void OgretmenAl();
    // TXTogretmen holds the teacher and the working grid the teacher's course rows, taken from the
    // timetable the letter read when its run started.
    void OgretmenProgramAl(const QString& ogretmen, const HandTimetableRows::TeacherTimetables& source);

    RPR1OgretmenelProgrami* report() const { return rapor_; }

    CaptionedFrame* FrameYazi;      // "Resmi yazı bilgileri"
    CaptionedFrame* FrameOgretmen;  // "Öğretmenler"
    CaptionedFrame* FrameProgram;   // "Kurs Programı", never shown
    QLabel* LabelAntet;
    LetterTextBox* TXTantet;
    QLabel* LabelSayi;
    QLineEdit* TXTsayi;
    QLabel* LabelTarih;
    QLineEdit* TXTtarih;
    QLabel* LabelIpucu;
    QPushButton* BtnYazdir;
    QPushButton* BtnKapat;
    Grid* GridOgretmen;
    QLabel* LabelOgretmen;
    QLineEdit* TXTogretmen;
    Grid* GridProgram;

public slots:
    // A click on the list with the cell under the mouse (−1 outside the cells).
    void GridOgretmen_Click(int mouseRow, int mouseCol);
    void BtnYazdir_Click();

protected:
    void load() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Resize();
    void GridOgretmenAyarla();
    void OgrtSecimKontrol();
    void OgretmenListele();

    TickList* ticks_;
    QPointer<RPR1OgretmenelProgrami> rapor_;
};
