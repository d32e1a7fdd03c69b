#pragma once

#include <QPointer>

#include "ChildWindow.h"
#include "RPR4GorevlendirmeOnayi.h"

class CaptionedFrame;
class Grid;
class LetterBoxes;
class QLabel;
class QLineEdit;
class QPushButton;

// The course opening and duty approval: the letter boxes above, and below them every course group of
// the timetable with its teacher, candidates, dates, weeks, hours, day and clock times, in the grid
// the letter prints as its table (RPR4GorevlendirmeOnayi). Boxes and grid may be edited before
// printing; nothing is stored.
class FrmR4KursAcmaveGorevlendirmeOnayi : public ChildWindow {
    Q_OBJECT
public:
    // The grid's columns.
    enum Col {
        ColSira,
        ColOgretmen,
        ColKurs,
        ColAday,
        ColTarih,
        ColHafta,
        ColHaftalikSaat,
        ColToplamSaat,
        ColGun,
        ColSaat,
        ColCount
    };

    explicit FrmR4KursAcmaveGorevlendirmeOnayi(QWidget* parent = nullptr);

    // Fills the grid: every course group of the timetable that has a day or clock times, by teacher,
    // then by class level (numerically) and course name, numbered from 1. A store failure is shown,
    // never thrown; the grid keeps what was read.
    void DersOgretmenAl();
    // Columns 4 and 5 and 7 of every row from the boxes (the dates; the weeks and the total hours).
    void BasBitTarihYaz();
    void HaftaSayisiYaz();

    RPR4GorevlendirmeOnayi* report() const { return rapor_; }

    CaptionedFrame* FrameKurs;  // "Kurs Bilgileri"
    CaptionedFrame* FrameOnay;  // "Onay Makamı"
    CaptionedFrame* FrameYazi;  // the letter, without caption
    CaptionedFrame* FrameGrid;  // "Görev Alan Öğretmenler ve Açılan Kurslar"
    QLabel* LabelBasTarih;
    QLineEdit* TXTbasTarih;
    QLabel* LabelBitTarih;
    QLineEdit* TXTbitTarih;
    QLabel* LabelHaftaSayisi;
    QLineEdit* TxtHaftaSayisi;
    QPushButton* BtnYazdir;
    QPushButton* BtnKapat;
    LetterBoxes* yazi;  // the letter boxes (LetterBoxes::Onay)
    Grid* GridDersOgretmen;

public slots:
    void BtnYazdir_Click();
    void GridDersOgretmen_AfterEdit(int row, int col);

protected:
    void load() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Resize();
    void GridAyarla();
    void DersOgretmenListele();
    void bandRows();

    QPointer<RPR4GorevlendirmeOnayi> rapor_;
};
