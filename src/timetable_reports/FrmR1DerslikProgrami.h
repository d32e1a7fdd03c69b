#pragma once

#include <QPointer>

#include "ChildWindow.h"
#include "RPR1DerslikProgrami.h"
#include "RoomTimetable.h"

class CaptionedFrame;
class Grid;
class QLabel;
class QPushButton;

// The room timetables: the school's rooms in a list, and a page per room of the list printed by
// RPR1DerslikProgrami. The room grid GridProgram (the six blocks against the seven days) and
// LBLderslik are never shown: the report fills them room after room through DerslikProgramAl.
class FrmR1DerslikProgrami : public ChildWindow {
    Q_OBJECT
public:
    explicit FrmR1DerslikProgrami(QWidget* parent = nullptr);

    // Refills the room list from table derslik: by name, numbers by value (3, 12, 101), numbered from 1.
    // A store failure is shown, never thrown.
    void DerslikAl();
    // The room grid and LBLderslik for the room in the list's current row. Throws StoreError: the
    // report that runs it shows the failure.
    void DerslikProgramAl();
    // The same from a read of every room's timetable, for printing the rooms one after another.
    void DerslikProgramAl(const RoomTimetable::Week& week);

    RPR1DerslikProgrami* report() const { return rapor_; }

    CaptionedFrame* FrameDerslik;  // "Derslikler"
    CaptionedFrame* FrameProgram;  // "Derslikte Yapılan Dersler", never shown
    Grid* GridDerslik;
    Grid* GridProgram;
    QLabel* LBLderslik;
    QPushButton* BtnYazdir;
    QPushButton* BtnKapat;

public slots:
    void BtnYazdir_Click();

protected:
    void load() override;

private:
    void writeRoom(const QString& derslik, const RoomTimetable::Cells& cells);

    QPointer<RPR1DerslikProgrami> rapor_;
};
