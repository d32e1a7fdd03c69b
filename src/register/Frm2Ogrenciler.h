#pragma once

#include <QPointer>

#include "ChildWindow.h"

class CaptionedFrame;
class Grid;
class QLabel;
class QPushButton;
class Frm2OgrenciSinifNoDegistirme;
class Frm2OgrenciTelefon;
class TickList;

// The pupil register: adds pupils one at a time, lists them with a check box each, deletes the
// ticked ones with their enrolments and absences, and opens the bulk change of class, branch and
// number and the phone numbers for the same pupils.
class Frm2Ogrenciler : public ChildWindow {
    Q_OBJECT
public:
    explicit Frm2Ogrenciler(QWidget* parent = nullptr);

    // Refills the list from the store (every row unticked) and recounts the ticks.
    void OgrenciAl();

    // The event handlers, public so that the menu and tests can drive them.
    void BtnYeni_Click();
    void BtnKaydet_Click();
    void BtnOgrSil_Click();
    void Command1_Click();
    void Command2_Click();
    void GridOgrenci_Click(int mouseRow, int mouseCol);
    void GridOgrenci_DblClick();
    void GridYeni_BeforeEdit(int row, int col);

    // The two small windows while they are open (null otherwise).
    Frm2OgrenciSinifNoDegistirme* sinifNoPenceresi() const;
    Frm2OgrenciTelefon* telefonPenceresi() const;

    CaptionedFrame* FrameXP1;
    CaptionedFrame* FrameXP2;
    Grid* GridYeni;
    Grid* GridOgrenci;
    QPushButton* BtnYeni;
    QPushButton* BtnKaydet;
    QPushButton* BtnKapat;
    QPushButton* BtnOgrSil;
    QPushButton* Command1;
    QPushButton* Command2;
    QLabel* LBLsecilenogrenci;

protected:
    void load() override;
    void unload() override;

private:
    void fillList();
    void OgrenciSecimKontrol();
    void Form_Resize();

    QPointer<Frm2OgrenciSinifNoDegistirme> sinifNo_;
    QPointer<Frm2OgrenciTelefon> telefon_;
    TickList* ticks_;
};
