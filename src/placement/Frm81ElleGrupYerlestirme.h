#pragma once

#include <QColor>
#include <QString>

#include "ChildWindow.h"
#include "Frm81ElleGrupYerlestirmeStore.h"

class CaptionedFrame;
class Grid;
class QLabel;
class QPushButton;
class QRadioButton;

// The manual placement: the course groups of the timetable with their counts, the offerings with their
// applicants ("ÖS") against those registered in their groups ("KYT"), and for the picked course group
// the applicants of its offering (with the clash mark "VAR") and its members. A double-click on an
// applicant places the pupil into the picked group, giving way to a clashing lesson when the user
// agrees; a double-click on a member takes the pupil out. Each is one action (one transaction), after
// which the counts and both lower lists are read again.
//
// GridGrupOgretmen (course groups): 0 SIRA, 1 DERS SINIF, 2 DERS, 3 ÖĞRETMENİ, 4 GRUP, 5 ÖĞRENCİ SAYISI,
//   6 GÜN, 7 SAAT, 8 DERSLİK.
// GridDersOgretmen (offerings): 0 SR, 1 SINIF, 2 DERS, 3 ÖĞRETMENİ, 4 ÖS, 5 KYT; light red while ÖS > KYT.
// GridDersiSecenler (applicants): 0 SIRA, 1 SINIFI, 2 ŞUBESİ, 3 ÖĞRENCİ NO, 4 ÖĞRENCİ AD SOYAD, 5 GRUBU,
//   6 ÇKŞMA.
// GridGruptakiOgrenciler (members): 0 SIRA, 1 SINIFI, 2 ŞUBESİ, 3 ÖĞRENCİ NO, 4 ÖĞRENCİ AD SOYAD.
class Frm81ElleGrupYerlestirme : public ChildWindow {
    Q_OBJECT
public:
    explicit Frm81ElleGrupYerlestirme(QWidget* parent = nullptr);

    static constexpr int kMenuButton = 10;

    enum GroupCol { GSira = 0, GSinif, GDers, GOgretmen, GGrup, GSayi, GGun, GSaat, GDerslik };
    enum OfferingCol { DSr = 0, DSinif, DDers, DOgretmen, DOs, DKyt };
    enum PupilCol { PSira = 0, PSinif, PSube, PNo, PAd, PGrup, PCakisma };

    // The window's colours and the direction of the next heading sort (one for the three lists).
    QColor KirmiziSatir;
    QColor YesilSatir;
    QColor YaziKirmizi;
    QColor YaziYesil;
    bool ArtanSirala = true;

    // The picked course group (empty until the first pick).
    ElleGrupStore::PickedGroup Secilen;
    bool secildi = false;
    // The picked pupil (class level, number and name matter; the branch is not matched).
    PupilKey SeciliOgrenci;

    CaptionedFrame* FrameXP6;
    QPushButton* Command1;  // "KAPAT"
    QLabel* LBLaciklama;
    CaptionedFrame* FrameXP2;  // "Öğretmen Grupları Listesi"
    QLabel* Label3;
    Grid* GridGrupOgretmen;
    CaptionedFrame* FrameXP4;  // "Öğretmenler ve dersleri"
    QLabel* Label4;
    Grid* GridDersOgretmen;
    CaptionedFrame* FrameXP1;  // "Dersi seçen öğrenciler [...]"
    QLabel* Label1;
    QLabel* LBLtoplamogrenci;
    QLabel* LBLgrubuOlmayanOgrenci;
    QRadioButton* OPTgoster[2];  // "Tümünü göster", "Grubu olmayanları göster"
    Grid* GridDersiSecenler;
    CaptionedFrame* FrameXP3;  // "Ders grubundaki öğrenciler [...]"
    QLabel* Label2;
    Grid* GridGruptakiOgrenciler;

    // The offering list with its applicant counts, sorted by class level, then lesson.
    void DersOgretmenAl();
    // The course groups list with its counts; then the pick of row 1, or the message that the
    // timetable is missing.
    void GrupOgretmenAl();
    // Every group count, every registered total and every offering row's colour, read again.
    void GrupOgrenciSay();
    // The applicants list as the option buttons say.
    void DersOgrenciGoster();
    // The members list of the picked group.
    void GrupOgrenciAl();

public slots:
    void GridGrupOgretmen_Click(int mouseRow, int mouseCol);
    void GridDersiSecenler_DblClick(int mouseRow, int mouseCol);
    void GridGruptakiOgrenciler_DblClick(int mouseRow, int mouseCol);
    void GridDersiSecenler_Click(int mouseRow, int mouseCol);
    void GridGruptakiOgrenciler_Click(int mouseRow, int mouseCol);

protected:
    void load() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Resize();
    void GridAyarlaGridGrupOgretmen();
    void GridAyarlaGridDersOgretmen();
    void GridAyarlaDersiSecenler();
    void GridAyarlaGruptakiOgrenciler();
    void GrupOgrTopla();
    void pick();
    void fillApplicants(bool onlyWithoutGroup);
    // A heading click on one of the three lists: sorts it, the direction alternating between them.
    void headingSort(Grid& grid, int col);
    // The pupil of a row of a lower list (columns 1 to 4).
    PupilKey pupilInRow(const Grid& grid, int row) const;
    // Refills the counts and both lower lists after a placement or a removal.
    void refill();

    // The counts the load reads once for both upper lists.
    std::optional<ElleGrupStore::Counts> loadCounts_;
};
