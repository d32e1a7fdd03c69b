#pragma once

#include "ChildWindow.h"

class CaptionedFrame;
class Grid;
class QPushButton;

// The institution settings window: the twenty values of the one row of Kurum, label and value in a grid.
class Frm1Kurum : public ChildWindow {
    Q_OBJECT
public:
    explicit Frm1Kurum(QWidget* parent = nullptr);

    void GridAyarla();
    void VeriAl();
    void PelidorXPButton1_Click();  // save
    void PelidorXPButton2_Click();  // close
    void GrdKurum_AfterEdit(int row, int col);

    CaptionedFrame* FrameXP1;
    Grid* GrdKurum;
    QPushButton* PelidorXPButton1;
    QPushButton* PelidorXPButton2;

protected:
    void load() override;
};
