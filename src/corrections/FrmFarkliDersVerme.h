#pragma once

#include <QColor>

#include "ChildWindow.h"
#include "CourseGroups.h"
#include "StudentCoursesStore.h"

class CaptionedFrame;
class Grid;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// A pupil's courses: the pupils of a class level with their number of enrolments (the pupil list), the
// courses of the pupil picked (double-click deletes one), and the course groups of the timetable, of
// the class level or all of them, coloured by slot and class level (double-click gives the pupil that
// group, replacing on request a course of the same lesson or in the same slot).
//
// The pupil list GridOgrenci: 0 hidden, 1 SIRA, 2 SINIF, 3 ŞUBE, 4 NO, 5 AD SOYAD, 6 DS.
// The pupil's course list GridOgrenciDersleri: 0 SIRA, 1 DERS SINIF, 2 DERS ADI, 3 GRUP, 4 ÖĞRETMEN,
//   5 GÜN, 6 SAAT, 7 DERSLİK.
// The course-group list GridDigerKurslar: 0 SIRA, 1 DERS SINIF, 2 DERS ADI, 3 GRUP, 4 ÖĞRETMEN, 5 GÜN,
//   6 SAAT, 7 DERSLİK, 8 ÖGR (enrolments of the group).
class FrmFarkliDersVerme : public ChildWindow {
    Q_OBJECT
public:
    explicit FrmFarkliDersVerme(QWidget* parent = nullptr);

    static constexpr int kMenuButton = 15;

    CaptionedFrame* FrameXP1;
    QLabel* Label1;
    QComboBox* ComboSinif;
    CaptionedFrame* FrameXP2;
    Grid* GridOgrenci;
    CaptionedFrame* FrameXP3;
    QLabel* Label2;
    QLineEdit* TxtOgrenci;
    QPushButton* BtnKapat;
    QLabel* Label4;
    Grid* GridOgrenciDersleri;
    CaptionedFrame* FrameXP4;
    QLabel* Label3;
    QCheckBox* CboxTumKurslar;
    Grid* GridDigerKurslar;

    // The class text and the pupil shown (set when a pupil's courses are shown).
    QString SinifAdi;
    QString AktifSube;
    QString AktifOgrNo;
    QString AktifOgrAd;

    void OgrenciAl();
    void OgrenciDersGoster();
    // DigerKursAl1 or DigerKursAl2, as the check box stands.
    void DigerKursAl();
    void KursOgrenciSay();
    void Renklendir();

    // The colour of slot run n (0 the first) and of the class level of item i of the class list.
    static QColor slotColour(int run);
    static QColor classColour(int item);

public slots:
    void ComboSinif_Click();
    void CboxTumKurslar_Click();
    void GridOgrenci_Click(int mouseRow, int mouseCol);
    void GridDigerKurslar_DblClick(int mouseRow, int mouseCol);
    void GridOgrenciDersleri_DblClick(int mouseRow, int mouseCol);

protected:
    void load() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Resize();
    void GridAyarlaOgrenciler();
    void GridAyarlaOgrencidersleri();
    void GridAyarlaDigerKurslar();
    // After an action: the pupil's courses, the groups' counts and the pupil's DS read again.
    void refreshAfterAction();
    StudentCoursesStore::DeletionKey deletionKey(int row) const;
};
