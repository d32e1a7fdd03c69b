#pragma once

#include <QString>

#include "HelperWindow.h"

class CaptionedFrame;
class Frm2Ogrenciler;
class Grid;
class QPushButton;

// Changes the class level, branch and school number of many pupils at once: every pupil is listed
// with three cells for the new values, preset to the present ones; a save writes every row whose
// three cells are filled into the register, the enrolments and the absences. A search grid hides
// the rows that do not match. The register window stays disabled while it is open and reloads its
// list when it closes.
class Frm2OgrenciSinifNoDegistirme : public HelperWindow {
    Q_OBJECT
public:
    explicit Frm2OgrenciSinifNoDegistirme(Frm2Ogrenciler* opener);

    void OgrenciAl();
    void SinifNoKaydet();
    void OgrenciArama();
    void BtnTemizle_Click();
    void GridOgrenci_Click(int mouseRow, int mouseCol);
    void GridOgrenci_BeforeEdit(int row, int col);
    void GridArama_BeforeEdit(int row, int col);

    CaptionedFrame* FrameXP2;
    Grid* GridArama;
    QPushButton* BtnBul;
    QPushButton* BtnTemizle;
    QPushButton* BtnKaydet;
    QPushButton* BtnKapat;
    CaptionedFrame* FrameXP1;
    Grid* GridOgrenci;

protected:
    void load() override;
    void unload() override;

private:
    void AyarlaGridogrenci();
    void AyarlaGridArama();
    void Form_Resize();
    // One search pass: rows whose text in the column contains the criterion (letter case counting)
    // show at the given height, other rows with a text there are hidden, rows without one keep theirs.
    void arama(const QString& aranan, int aramaSutunu, int yukseklik);
    void SinifArama(const QString& aranan, int aramaSutunu);
    void SubeArama(const QString& aranan, int aramaSutunu);
    void NoArama(const QString& aranan, int aramaSutunu);
    void AdSoyadArama(const QString& aranan, int aramaSutunu);

    Frm2Ogrenciler* register_;
};
