#pragma once

#include <QPointer>

#include "ConflictStore.h"
#include "HelperWindow.h"

class CaptionedFrame;
class Frm82KursCakismalari;
class Grid;
class QLabel;
class QLineEdit;
class QPushButton;

// Moves one enrolment of the pupil selected in the course conflicts window (its course list's current
// row when this window opens) into another course group of the same offering. The other groups are
// listed with their room, day and block; "DOLU" marks a group whose slot the pupil already has for
// another lesson, and such a group cannot be picked. "GRUP DEĞİŞTİR" writes the picked group into
// the enrolment as one action, refreshes the conflicts window's course lists and closes. While it is
// open the main window (every child window with it) takes no input.
//
// GridMusaitKurslar: 0 SIRA, 1 DERS SINIF, 2 DERS, 3 GRUP, 4 ÖĞRETMEN, 5 DERSLİK, 6 GÜN, 7 SAAT, 8 DURUM.
class FrmGrupDegistirme : public HelperWindow {
    Q_OBJECT
public:
    explicit FrmGrupDegistirme(Frm82KursCakismalari* frm);

    CaptionedFrame* FrameXP1;  // "Değiştirilecek kurs grubu"
    QLineEdit* Txt[9];         // no, name, class level, lesson, group, teacher, room, day, block
    QLabel* lbl[9];
    QPushButton* BtnDegistir;
    QPushButton* BtnKapat;
    CaptionedFrame* FrameXP2;  // "Kursun Diğer Grupları"
    Grid* GridMusaitKurslar;

    // The enrolment in the boxes.
    ConflictStore::Course enrolment() const;

public slots:
    void GridMusaitKurslar_Click();
    void BtnDegistir_Click();

protected:
    void load() override;

private:
    void DersGrupAl();
    void GridAyarla();

    QPointer<Frm82KursCakismalari> frm_;
};
