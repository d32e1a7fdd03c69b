#pragma once

#include "ChildWindow.h"

class CaptionedFrame;
class Grid;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The course merge: every course group of the timetable with its number of enrolments (the course
// list), the course groups gathered for merging (the merge list, filled with the "+" button that
// follows the mouse over the course list's first column, emptied with the "-" button over the merge
// list's), the new course group's data, and "BİRLEŞTİR / DEĞİŞTİR", which turns the listed groups
// into the new one as one action (CourseMergeStore::Birlestir). With one group listed the same
// action changes that group's data.
//
// The course list GridDersOgretmen and the merge list GridBirlestirme (row 0 the headings):
//   0 "+" / "-", 1 SIRA, 2 DERS SINIF, 3 DERS ADI, 4 GRUP, 5 ÖĞRETMENİ, 6 GÜN, 7 SAAT, 8 DERSLİK, 9 ÖĞR. SAY.
// The pupil list GridOgrenci (never shown) holds the enrolments of the listed groups, all ticked:
//   0 tick, 1 SIRA, 2 SINIF, 3 ŞUBE, 4 NO, 5 AD SOYAD, 6 DERS SINIF, 7 DERS ADI, 8 GRUP, 9 ÖĞRETMEN, 10-12 empty.
class Frm92GrupBirlestirme : public ChildWindow {
    Q_OBJECT
public:
    explicit Frm92GrupBirlestirme(QWidget* parent = nullptr);

    static constexpr int kMenuButton = 14;

    enum Col { ColButton = 0, ColSira, ColSinif, ColDers, ColGrup, ColOgretmen, ColGun, ColSaat, ColDerslik, ColSay };

    QLabel* Label8;
    QPushButton* BtnKapat;
    CaptionedFrame* FrameXP2;
    QLabel* Label1;
    Grid* GridDersOgretmen;
    QPushButton* BtnEkle;
    CaptionedFrame* FrameXP1;
    QLabel* Label5;
    QLabel* Label12;
    QLabel* LBLderslerfarkli;
    Grid* GridBirlestirme;
    QPushButton* BtnCikar;
    CaptionedFrame* FrameXP4;
    QLabel* Label6;
    QCheckBox* CBcakisma;
    QLabel* LblInput[7];
    QLineEdit* TXTsinif;
    QLineEdit* TXTders;
    QComboBox* TxtGrup;
    QLineEdit* TXTOgretmen;
    QComboBox* TxtGun;
    QComboBox* TxtSaat;
    QLineEdit* TxtDerslik;
    QPushButton* BtnBirlestir;
    QPushButton* BtnTemizle;
    CaptionedFrame* FrameXP3;
    Grid* GridOgrenci;

    // The load: empty lists and drop-down lists, the course list read again (also after a merge).
    void Form_Load();
    void DersOgretmenAl();
    bool DersVarmi() const;
    void DerslerFarklimi();
    void DersOgrenciGoster();
    void EnbTrue();

public slots:
    void BtnEkle_Click();
    void BtnCikar_Click();
    void BtnTemizle_Click();
    void BtnBirlestir_Click();
    void GridDersOgretmen_Click(int mouseRow, int mouseCol);
    void GridDersOgretmen_MouseMove(int mouseRow, int mouseCol);
    void GridBirlestirme_MouseMove(int mouseRow, int mouseCol);
    void GridBirlestirme_DblClick(int mouseRow, int mouseCol);

protected:
    void load() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Resize();
    void GridAyariDersOgretmen();
    void GridAyariBirlestirme();
    void GridAyariOgrenci();
    void setUpCourseGrid(Grid& g, const QString& firstHead);

    int ekleRow_ = -1;   // the row under "+"
    int cikarRow_ = -1;  // the row under "-"
};
