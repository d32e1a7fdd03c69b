#pragma once

#include <QPointer>

#include "ChildWindow.h"
#include "RPRKursGruplari.h"

class CaptionedFrame;
class Grid;
class QLabel;
class QLineEdit;
class QPushButton;

// Group planning: how many course groups each lesson offering opens. The offering list holds each
// offering's pupil count and its group count, proposed from a pupil limit per group or typed by hand;
// the totals beside it add up each teacher's groups per class level, in red where a teacher gets more
// groups than there are open slots (rows of günsaat), and the save is refused while such a teacher
// exists. The counts in the list are the window's working copy until they are saved; a count that is
// not a whole number from 0 to 32767 is marked and refused at the save.
class Frm91KursGruplama2 : public ChildWindow {
    Q_OBJECT
public:
    explicit Frm91KursGruplama2(QWidget* parent = nullptr);

    // The most groups one teacher may get, read once at load (0 while günsaat is empty).
    int maxGrupSayisi() const { return maxGrup_; }
    RPRKursGruplari* report() const { return rapor_; }

    CaptionedFrame* FrameXP2;  // "Ders ve Öğretmen Listesi"
    QLabel* Label1;
    QLineEdit* TxtKisitlama;
    QLabel* Label4;
    QLabel* Label2;
    QLineEdit* TxtEnFazlaGrup;
    QLabel* Label6;
    QPushButton* BtnGrupla;
    QPushButton* BtnKaydet;
    QLabel* Label7;
    Grid* GridDersOgretmen;
    CaptionedFrame* FrameXP1;  // "Öğretmenlerin Toplam Grupları"
    QPushButton* BtnYazdir;
    QPushButton* BtnKapat;
    QLabel* Label3;
    QLabel* Label5;
    Grid* GridToplamGrup;

public slots:
    void GridDersOgretmen_Click(int mouseRow, int mouseCol);
    void GridDersOgretmen_BeforeEdit(int row, int col);
    void GridDersOgretmen_AfterEdit(int row, int col);
    void BtnGrupla_Click();
    void BtnKaydet_Click();
    void BtnYazdir_Click();

protected:
    void load() override;
    void activate() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Resize();
    void DersOgretmenAl();
    void DersOgretmenListele();
    void GunSaatSayimi();
    void GridAyarlaDersOgretmen();
    void Grupla();
    void GrupKaydet();
    void MaxGrupKontrolEt();
    void markInvalidCounts();
    // Whether every count can be saved; else the invalid ones are marked and named in a warning.
    bool countsValid();
    // The totals' heading columns: "SR", "ÖĞRETMEN", one per class level present, "TOPLAM".
    void setUpTotals();
    void ToplamGrupOgetmenAl();
    void OgretmenGrupSay();

    int maxGrup_ = 0;
    bool fazla_ = false;  // a teacher over the maximum, as the last save check found
    QPointer<RPRKursGruplari> rapor_;
};
