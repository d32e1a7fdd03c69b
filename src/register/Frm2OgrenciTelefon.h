#pragma once

#include <QPointer>

#include "HelperWindow.h"

class CaptionedFrame;
class Frm2Ogrenciler;
class Grid;
class QPushButton;
class RPR2OgrenciTelefon;

// The pupils' own and their parents' phone numbers, typed straight into the list, saved into the
// register and printed as the phone list. The register window stays disabled while it is open.
class Frm2OgrenciTelefon : public HelperWindow {
    Q_OBJECT
public:
    explicit Frm2OgrenciTelefon(Frm2Ogrenciler* opener);

    void OgrenciAl();
    void TlfKaydet();
    void Command1_Click();
    void GridOgrenci_Click(int mouseRow, int mouseCol);

    // The printed list while it is loaded (null otherwise).
    RPR2OgrenciTelefon* rapor() const;

    QPushButton* Command1;
    QPushButton* BtnKaydet;
    QPushButton* BtnKapat;
    CaptionedFrame* FrameXP1;
    Grid* GridOgrenci;

protected:
    void load() override;

private:
    void AyarlaGridogrenci();
    void Form_Resize();

    QPointer<RPR2OgrenciTelefon> rapor_;
};
