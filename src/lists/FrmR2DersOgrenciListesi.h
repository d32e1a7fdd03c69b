#pragma once

#include <QHash>
#include <QPointer>
#include <QString>

#include "ChildWindow.h"
#include "GroupKey.h"
#include "RPR1KursOgretmenGrubu.h"
#include "RPR2DersOgrenciListesi2.h"
#include "RPR2DersYoklamaListesi4.h"
#include "RPR2DersYoklamaListesi5.h"

class CaptionedFrame;
class Grid;
class ProgressBar;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TickList;

// The course groups of the timetable (one row per row of program) with their pupil counts. For the
// ticked groups it prints the pupil list or the attendance sheet (plain or signed) over the course
// dates; "TABLOYU YAZDIR" prints the whole list of groups with its totals.
//
// The reports read the window's hidden pupil table, filled at every "RAPOR YAZDIR": one row per
// enrolment of a ticked group, by group (class level, lesson-group, teacher) and within a group by
// name or by class level, branch and number; after the pupil's texts the absence count and 41 date
// columns headed by the course dates (the first 41 of them; empty heads after the last), "D" where
// the pupil has an absence record on the head's date. Without course dates (missing or wrong in the
// settings) the table has no date columns. The attendance sheets take their dates and marks from the
// store, not from these columns (AttendanceSheet).
class FrmR2DersOgrenciListesi : public ChildWindow {
    Q_OBJECT
public:
    explicit FrmR2DersOgrenciListesi(QWidget* parent = nullptr);

    // Columns of the course-group list.
    enum GroupColumn { gSec = 0, gSira, gSinif, gDers, gGrup, gOgretmen, gSayi, gGun, gSaat, gDerslik, gCols };
    // Columns of the pupil table; the date columns follow the absence count.
    enum PupilColumn {
        oSira = 0,
        oDersSinif,
        oDersGrup,
        oOgretmen,
        oGun,
        oSaat,
        oDerslik,
        oSinif,
        oSube,
        oNo,
        oAd,
        oDevamsizlik,
        oFirstDate,
        oCols = oFirstDate
    };
    static constexpr int kDateCols = 41;
    static constexpr int oLastDate = oFirstDate + kDateCols - 1;

    // DersOgrenciGoster: fills the pupil table for the ticked course groups. False when the store
    // could not be read (the error box has been shown; the table keeps what was filled).
    bool DersOgrenciGoster();
    // The course group of a row of the pupil table as last filled (its lesson and group name apart,
    // which the table shows joined); empty texts for a row the fill did not write.
    GroupKey groupInPupilRow(int row) const;

    RPR2DersOgrenciListesi2* pupilList() const { return ogrenciListesi_; }
    RPR2DersYoklamaListesi4* plainSheet() const { return yoklama4_; }
    RPR2DersYoklamaListesi5* signedSheet() const { return yoklama5_; }
    RPR1KursOgretmenGrubu* groupTable() const { return tablo_; }

    CaptionedFrame* FrameXP1;  // "Ders ve Öğretmen Listesi"
    QLabel* Label1;            // the hint
    QLabel* LBLsecilen;
    QLabel* Label2;  // "Toplam Grup:"
    QLabel* LBLtoplamGrup;
    QLabel* Label3;  // "Toplam Öğrenci:"
    QLabel* LBLtoplamOgrenci;
    ProgressBar* ProgYukleme;
    Grid* GridDersOgretmen;
    CaptionedFrame* FrameXP2;  // "Rapor Seçimi"
    QRadioButton* OptRapor[2];
    QCheckBox* CBoximzaliYoklama;
    CaptionedFrame* FrameXP3;  // "Liste Sıralama"
    QRadioButton* Option2;     // "Ad soyad"
    QRadioButton* Option1;     // "Sınıf-No"
    QPushButton* BtnYazdir;
    QPushButton* BtnTabloYazdir;
    QPushButton* BtnKapat;
    Grid* GridOgrenci;  // hidden: the reports' rows
    Grid* GridTarih;    // hidden: the course dates

public slots:
    void BtnYazdir_Click();
    void BtnTabloYazdir_Click();
    void GridDersOgretmen_Click(int mouseRow, int mouseCol);

protected:
    void load() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Resize();
    void GridAyarla();
    void fitRowHeights();
    void DersOgretmenAl();
    void TarihGoster();
    void renumberGroups();
    void sortPupils();

    TickList* ticks_;
    // The course groups of the pupil table by the texts of its columns 1 to 3.
    QHash<QString, GroupKey> pupilGroups_;
    QPointer<RPR2DersOgrenciListesi2> ogrenciListesi_;
    QPointer<RPR2DersYoklamaListesi4> yoklama4_;
    QPointer<RPR2DersYoklamaListesi5> yoklama5_;
    QPointer<RPR1KursOgretmenGrubu> tablo_;
};
