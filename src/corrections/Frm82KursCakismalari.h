#pragma once

#include <QPointer>
#include <QString>

#include "ChildWindow.h"
#include "ConflictStore.h"
#include "FrmGrupDegistirme.h"
#include "RPR6CakisanOgrenciler.h"

class CaptionedFrame;
class FrmGrupDegistirme;
class Grid;
class QLabel;
class QLineEdit;
class QPushButton;
class RPR6CakisanOgrenciler;

// The course conflicts: every enrolment left without a slot (a conflict), and for the selected one the
// pupil's courses (the conflict's lesson in red), the course groups of its lesson on the timetable and
// the course groups of its class level the pupil can move to without a clash. "KURS DEĞİŞTİR " (or a
// double-click on the available list) moves the conflict into the picked group, "DERS SİL" deletes the
// enrolment, "GRUP DEĞİŞTİR" (or a double-click on the pupil's courses) moves one of the pupil's
// courses to another group of its offering, "YAZDIR" prints the conflict list.
//
// GridOgrenci (the conflicts): 0 SIRA, 1 ÖGR SINIF, 2 NO, 3 AD SOYAD, 4 DERS SINIF, 5 DERS, 6 GRUP,
//   7 ÖĞRETMEN.
// GridOgrKurslari (the pupil's courses): 0 SIRA, 1 NO, 2 AD SOYAD, 3 DERS SINIF, 4 DERS ADI, 5 GRUP,
//   6 ÖĞRETMEN, 7 DERSLİK, 8 GÜN, 9 SAAT.
// GridMusaitKurslar and GridDersPrg (course groups): 0 SIRA, 1 DERS SINIF, 2 DERS ADI, 3 GRUP,
//   4 ÖĞRETMEN, 5 DERSLİK, 6 GÜN, 7 SAAT, 8 ÖĞR. SAY.
class Frm82KursCakismalari : public ChildWindow {
    Q_OBJECT
public:
    explicit Frm82KursCakismalari(QWidget* parent = nullptr);
    ~Frm82KursCakismalari() override;

    static constexpr int kMenuButton = 12;

    CaptionedFrame* FrameXP1;  // "Öğrenci Listesi"
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* BtnDersSil;
    QPushButton* BtnYazdir;
    QPushButton* BtnKapat;
    QLabel* Label3;
    QLabel* LBLogrencisayisi;
    Grid* GridOgrenci;
    CaptionedFrame* FrameXP2;  // "Öğrencinin Diğer Kursları"
    QLabel* Label4;
    QLineEdit* TXTogrenci;
    QPushButton* BtnGrupDegistir;
    Grid* GridOgrKurslari;
    CaptionedFrame* FrameXP3;  // the lesson's groups on the timetable
    Grid* GridDersPrg;
    CaptionedFrame* FrameXP4;  // "Müsait Kurslar"
    QLabel* Label5;
    QLabel* Label6;
    QPushButton* BtnKursDegistir;
    QLineEdit* TxtSinif;
    QLineEdit* TxtDers;
    QLineEdit* TxtOgretmen;
    QLineEdit* TxtGrup;
    Grid* GridMusaitKurslar;

    // The selected conflict (columns 1 to 7 of its row); none while the list is empty.
    ConflictStore::Conflict secili;
    bool seciliVar = false;
    // The course last picked in the available list.
    ConflictStore::ProgramGroup secilenKurs;

    void CakisanOgrenciAl();
    // Refill the pupil's courses and the available courses of the selected conflict (the group change
    // window calls them after a change).
    void OgrKursAl();
    void MusaitKursAl();
    void KursDersSec();
    void DersPrgAl();
    void TxtTemmizle();
    void BtnEnb();

    FrmGrupDegistirme* grupDegistirme() const { return grupDegistirme_; }
    RPR6CakisanOgrenciler* rapor() const { return rapor_; }

public slots:
    void GridOgrenci_Click(int mouseRow, int mouseCol);
    void GridMusaitKurslar_Click(int mouseRow, int mouseCol);
    void GridMusaitKurslar_DblClick(int mouseRow, int mouseCol);
    void GridOgrKurslari_DblClick(int mouseRow, int mouseCol);
    void BtnKursDegistir_Click();
    void BtnDersSil_Click();
    void BtnGrupDegistir_Click();
    void BtnYazdir_Click();

protected:
    void load() override;
    void unload() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Resize();
    void GridOgrenciAyari();
    void GridAyariOgrKurslari();
    void GridAyariMusait();
    void GridAyariDersPrg();
    void selectConflict(int row);
    void DersDegistir();
    void showGroups(Grid& g, const QList<ConflictStore::ProgramGroup>& groups);

    QPointer<FrmGrupDegistirme> grupDegistirme_;
    QPointer<RPR6CakisanOgrenciler> rapor_;
    bool loaded_ = false;
};
