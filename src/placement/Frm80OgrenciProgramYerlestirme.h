#pragma once

#include <QString>

#include "ChildWindow.h"
#include "PlacementRun.h"

class CaptionedFrame;
class Grid;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TickList;

// The automatic placement: every lesson offering with its group count, its applicants and those still
// unplaced, the two totals, the placement mode and the group limit, and the course groups of the
// offering on the current row. "ÖĞRENCİLERİ GRUPLARA YERLEŞTİR" places the applicants of the ticked
// offerings into their course groups without clashes (PlacementRun, on a copy of the enrolments kept in
// step with its writes), "ÖĞRENCİLERİ GRUPTAN ÇIKAR - SİL" empties their placements; each is one
// action (one transaction).
//
// The offering list GridDersOgretmen (row 0 the headings):
//   0 tick, 1 SIRA, 2 SINIF, 3 DERS ADI, 4 ÖĞRETMENİ, 5 GRUP SAYISI (as stored),
//   6 BAŞVURAN ÖĞRENCİ SAYISI, 7 YERLEŞMEYEN ÖĞRENCİ SAYISI (red rows while above 0).
// The group list ListGrup (no heading row; row r is group r + 1): name, day, block, count, room.
// The working lists GridOgrenci (the applicants) and GridOgrenciDersleri (the first applicant's
// lessons) are never shown.
class Frm80OgrenciProgramYerlestirme : public ChildWindow {
    Q_OBJECT
public:
    explicit Frm80OgrenciProgramYerlestirme(QWidget* parent = nullptr);

    static constexpr int kMenuButton = 11;

    enum Col { ColTick = 0, ColSira, ColSinif, ColDers, ColOgretmen, ColGrupSayisi, ColBasvuran, ColYerlesmeyen };

    // The working offering and its counts (the offering last taken from a row of the list).
    QString AktifDrsSinif;
    QString AktifDersAdi;
    QString AktifOgretmen;
    int GrupSayisi = 0;
    int BasvuranSayisi = 0;
    int YerlesenSayisi = 0;

    CaptionedFrame* FrameXP8;
    QPushButton* BtnYerlestir;
    QPushButton* BtnSil;
    QPushButton* BtnKapat;
    CaptionedFrame* FrameXP1;  // "Toplamlar"
    QLabel* Label2;
    QLabel* LBL1;  // the total of column 6
    QLabel* Label3;
    QLabel* LBL2;              // the total of column 7
    CaptionedFrame* FrameXP2;  // "Gruplara yerleştirme nasıl yapılsın"
    QRadioButton* OPT[2];  // "Karışık yerleştir  - (ÖNERİLEN)", "Aynı sınıftaki öğrencileri aynı gruba ver"
    CaptionedFrame* FrameXP7;           // the group limit
    QRadioButton* OptBoxGrupSiniri[2];  // "Sınır Yok - Tüm öğrencileri dağıt", "Sınır belirle"
    QLabel* Label5;
    QLineEdit* TXTsinir;
    CaptionedFrame* FrameXP3;  // "Öğretmenin grupları", then the offering shown
    Grid* ListGrup;
    CaptionedFrame* FrameXP6;  // "Ders ve Öğretmen Listesi"
    QLabel* Label4;
    Grid* GridDersOgretmen;
    CaptionedFrame* FrameXP4;  // hidden: "Öğrenci dersleri"
    Grid* GridOgrenciDersleri;
    CaptionedFrame* FrameXP5;  // hidden: "Dersi ve öğretmeni seçen öğrenciler"
    Grid* GridOgrenci;
    QLabel* Label1;
    QLabel* LBLogrSayisi;

    // Fills the offering list from dersler with the counts, sorted by class level, then lesson.
    void DersOgretmenAl();
    // Recomputes LBL1 and LBL2 from the list.
    void TopluOgrenciSay();
    // Takes the offering on the current row up: its course groups, its applicants, the first
    // applicant's lessons. A store failure is shown, never thrown.
    void DersOgrenciAl();
    // The group limit as it reads now: none while "Sınır Yok" is selected.
    std::optional<int> GrupSiniri() const;
    PlacementRun::Method method() const;

public slots:
    void BtnYerlestir_Click();
    void BtnSil_Click();
    void GridDersOgretmen_Click(int mouseRow, int mouseCol);
    void ListGrup_Click(int mouseRow, int mouseCol);
    void OptBoxGrupSiniri_Click();

protected:
    void load() override;
    void activate() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Resize();
    void Form_Activate();
    void GridAyarlaDersOgretmen();
    void ListgrupAyarla();
    void GridAyarlaOgrencidersleri();
    void GridAyarlaOgrenci();
    void DersSecimi();
    void DersOgretmenListele();
    // The counts and colours of every row, read again from the store.
    void recountAll();
    void showOffering(int row);
    void setWorkingOffering(int row);
    void GrupListele(const QList<PlacementStore::CourseGroup>& groups);
    void showApplicants(const QList<PlacementStore::Applicant>& applicants);
    void OgrenciDersAl(const QList<PlacementStore::Lesson>& lessons);
    void placeRows(Store& store);
    // The unplaced count of a row, its colour when above 0.
    void setUnplaced(int row, int unplaced);

    TickList* ticks_;
    bool activated_ = false;
    bool checking_ = false;
};
