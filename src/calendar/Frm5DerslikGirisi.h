#pragma once

#include <QColor>
#include <QString>

#include "ChildWindow.h"
#include "RoomColourGenerator.h"

class CaptionedFrame;
class Grid;
class QPushButton;

// The rooms, each listed once in the colour that marks it on screen: adding a room (with a random
// colour), giving a room another colour (double-click on its name) and deleting the ticked rooms.
// Only table derslik changes: the course groups and enrolments that carry a room keep it.
class Frm5DerslikGirisi : public ChildWindow {
    Q_OBJECT
public:
    explicit Frm5DerslikGirisi(QWidget* parent = nullptr);

    // The event handlers, public so that tests can drive them.
    void BtnKaydet_Click();
    void BtnSil_Click();
    void ListDerslik_Click(int mouseRow, int mouseCol);
    void ListDerslik_DblClick(int mouseRow, int mouseCol);

    // Where the colours of new rooms come from (tests seed it or queue colours).
    RoomColourGenerator& renkUreteci() { return renkUreteci_; }

    QPushButton* BtnKaydet;
    QPushButton* BtnSil;
    QPushButton* BtnKapat;
    CaptionedFrame* FrameXP4;
    Grid* ListDerslik;

protected:
    void load() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Resize();
    void BackRenkBelirle();
    void DerslikKaydet();
    void DerslikAl();
    void SecimKontrol();

    RoomColourGenerator renkUreteci_;
    // The room being stored and its colour.
    QString derslik_;
    QColor renk_;
};
