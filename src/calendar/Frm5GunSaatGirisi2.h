#pragma once

#include "ChildWindow.h"

class CaptionedFrame;
class Grid;
class QLabel;
class QPushButton;

// The open slots: a tick grid of the seven days (columns) and six two-lesson blocks (rows). A ticked
// cell is a slot on which courses run; a tick box in a day's head sets the whole day. KAYDET replaces
// table günsaat with the ticked cells, day by day and block by block.
class Frm5GunSaatGirisi2 : public ChildWindow {
    Q_OBJECT
public:
    explicit Frm5GunSaatGirisi2(QWidget* parent = nullptr);

    // The event handlers, public so that tests can drive them.
    void GrdGunSaat_Click(int mouseRow, int mouseCol);
    void BtnKaydet_Click();
    void BtnZamanCizelgesi_Click();

    // Back colours of an open and a closed slot.
    static QColor acikRenk();    // white
    static QColor kapaliRenk();  // light grey, the grid's own back colour

    CaptionedFrame* FrameXP1;
    QLabel* Label1;
    Grid* GrdGunSaat;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* BtnZamanCizelgesi;
    QPushButton* BtnKaydet;
    QPushButton* BtnKapat;

protected:
    void load() override;

private:
    void GridHazirla();
    void GunSaatAl();
    void setSlot(int row, int col, bool open);
};
