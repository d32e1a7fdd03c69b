#pragma once

#include <QColor>
#include <QString>

#include "ChildWindow.h"

class CaptionedFrame;
class Grid;
class QLabel;
class QListWidget;
class QPushButton;

// Putting rooms on course groups. The grid shows a pair of rows per teacher (the course groups above,
// their rooms below, numbered 1, 3, 5, ...) against one column per open slot, each course group in its
// room's colour. A double-click on a course group puts the room selected in the list on it, or takes
// its room off; a double-click on a teacher puts the room on every course group of the teacher whose
// slot does not hold it yet. A room another teacher has in a slot the course group stands on is refused.
class Frm5DerslikAtama : public ChildWindow {
    Q_OBJECT
public:
    explicit Frm5DerslikAtama(QWidget* parent = nullptr);

    // The menu button that opens the window.
    static constexpr int kMenuButton = 13;

    // The event handlers, public so that tests can drive them.
    void GridTablo_DblClick(int mouseRow, int mouseCol);
    void BtnDerslikSilTumu_Click();
    void ListBoxDerslik_Click();

    // The room the next assignment puts, and its colour.
    const QString& currentRoom() const { return derslik_; }
    const QColor& currentColour() const { return renk_; }

    CaptionedFrame* FrameXP2;
    QListWidget* ListBoxDerslik;
    CaptionedFrame* FrameXP1;
    QPushButton* BtnDerslikSilTumu;
    QPushButton* BtnKapat;
    QLabel* LBLaciklama;
    Grid* GridTablo;

protected:
    void load() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Resize();
    void GunSaatAl();
    void OgretmenAl();
    void OgretmenDersAl();
    void GridTabloTemizle();
    void GridTabloAyarla();
    void fitRows();
    void DerslikAl();
    void RenkAl();
    // Whether a cell of the column, below the heads and outside the teacher pair of `lessonRow`, holds
    // the current room.
    bool DerslikKontrolEt(int col, int lessonRow) const;
    // The slot columns in which the teacher's lesson row shows the course group.
    QList<int> columnsOf(int lessonRow, const QString& label) const;
    // Whether another teacher holds the current room in a slot of the course group.
    bool clashes(int lessonRow, const QString& label) const;
    // One course group gets the current room, or the teacher's every course group whose slot lacks it.
    void assignOne(int lessonRow, int col);
    void assignTeacher(int lessonRow);
    void DerslikSil(int lessonRow, int col);
    // Shows the room on every cell of the pair that holds the course group.
    void showRoom(int lessonRow, const QString& label, const QString& room, const QColor& colour);

    QString derslik_;
    QColor renk_ = Qt::white;
};
