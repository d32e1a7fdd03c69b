#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <optional>

#include "ChildWindow.h"
#include "PupilCourseStore.h"
#include "RPR3OgrenciDersListesi2.h"

class CaptionedFrame;
class Grid;
class QLabel;
class QPushButton;
class QRadioButton;
class TickList;

// The courses of the pupils of the ticked class/branch pairs: for every enrolment the day, the block
// with its entry clock time, the lesson-group, the teacher and the room, with a note on a course
// without a slot. "YAZDIR" prints them as one list ("Tek Liste") or pair by pair from a new page each
// ("Sınıf sınıf").
//
// The visible list holds the distinct pairs of the pupils; the hidden course grid holds what the last
// fill read: the pair in the list's current row (SinifSubeOgrenciGoster) or every ticked pair
// (TekListeOgrenciGoster). The report calls both fills itself.
class FrmR3OgrenciDersListesi : public ChildWindow {
    Q_OBJECT
public:
    explicit FrmR3OgrenciDersListesi(QWidget* parent = nullptr);

    // Columns of the pair list and of the course grid.
    enum PairColumn { sSec = 0, sSira, sSinif, sSube, sCols };
    enum CourseColumn { cSira = 0, cSinif, cNo, cAd, cGun, cSaat, cDersGrup, cOgretmen, cDerslik, cAciklama, cCols };

    // The notes of a course without a slot, per fill.
    static QString pairNote() { return QStringLiteral("(*)Kurs çakıştı vaya açılamadı."); }
    static QString oneListNote() { return QStringLiteral("(*)Kursa yerleşemedi."); }

    // The courses of the pair in the list's current row (nothing while the list is empty).
    void SinifSubeOgrenciGoster();
    // The courses of every ticked pair, in one list numbered across the pairs.
    void TekListeOgrenciGoster();
    // For a print that fills the course grid pair by pair: the time chart and the enrolments of the
    // ticked pairs are read once now, and every SinifSubeOgrenciGoster while `print` runs takes its
    // pair's courses from them. nullptr forgets what an earlier print read.
    void readTickedPairs(const Report* print);

    RPR3OgrenciDersListesi2* report() const { return rapor_; }

    // The pair being read.
    QString RPRsinif;
    QString RPRSube;

    CaptionedFrame* FrameXP3;  // "Liste Seçimi"
    QRadioButton* Option1;     // "Tek Liste"
    QRadioButton* Option2;     // "Sınıf sınıf"
    QPushButton* BtnYazdir;
    QPushButton* BtnKapat;
    CaptionedFrame* FrameXP1;  // "SINIF VE ŞUBE"
    Grid* GridSinifSube;
    QLabel* LBLsecilen;
    CaptionedFrame* FrameXP2;  // "Öğrenci Listesi", never shown
    Grid* GridOgrenci;

public slots:
    void BtnYazdir_Click();
    void GridSinifSube_Click(int mouseRow, int mouseCol);

protected:
    void load() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Resize();
    void GridOgrenciAyari();
    void SinifSubeAl();
    void DersSecimKontrol();
    // Reads the pairs' enrolments into the course grid with the note for a course without a slot.
    void fillCourses(const QList<int>& pairRows, const QString& note);
    void sortCourses(bool oneList);

    TickList* ticks_;
    QPointer<RPR3OgrenciDersListesi2> rapor_;
    // What readTickedPairs read, valid while its print runs.
    QPointer<const Report> pairsFor_;
    QHash<QString, QList<PupilCourseStore::Course>> pairCourses_;
    std::optional<PupilCourseStore::TimeChart> pairChart_;
};
