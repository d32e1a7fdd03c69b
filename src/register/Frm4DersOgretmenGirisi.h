#pragma once

#include <QPointer>
#include <QString>

#include "ChildWindow.h"
#include "HelperWindow.h"
#include "RPR3OgretmenDersDurumu.h"

class CaptionedFrame;
class Grid;
class QLabel;
class QPushButton;
class TickList;

// The lesson offerings of table dersler (one lesson of one class level taught by one teacher): adding,
// listing with the pupil counts, renaming the lesson of one offering, deleting the ticked offerings,
// the printed list, and the small windows that work on the offering in the list's current row.
class Frm4DersOgretmenGirisi : public ChildWindow {
    Q_OBJECT
public:
    explicit Frm4DersOgretmenGirisi(QWidget* parent = nullptr);

    // Reloads the list from dersler, sorted by class level and lesson, and recounts the ticks.
    // The small windows call it after their changes. A store failure is shown, never thrown.
    void DersOgretmenAl();

    // The small window opened last from this window's buttons, while it is open.
    HelperWindow* helper() const { return helper_; }
    RPR3OgretmenDersDurumu* report() const { return rapor_; }

    CaptionedFrame* FrameXP1;  // "Yeni Ders ve Öğretmen Girişi"
    CaptionedFrame* FrameXP2;  // "Ders ve Öğretmen Listesi"
    QPushButton* BtnYeni;
    QPushButton* BtnKaydet;
    QPushButton* BtnDersAdiDegistir;
    QPushButton* BtnKapat;
    QPushButton* BtnDersSil;
    QPushButton* BtnOgretmenDegistir2;
    QPushButton* BtnDersSaati;
    QPushButton* BtnYazdir;
    QPushButton* BtnOgretmenBilgileri;
    QLabel* LBLsecilen;
    Grid* GridYeni;
    Grid* GridDersOgretmen;

public slots:
    void BtnYeni_Click();
    void BtnKaydet_Click();
    void BtnDersAdiDegistir_Click();
    void BtnDersSil_Click();
    void BtnOgretmenDegistir2_Click();
    void BtnDersSaati_Click();
    void BtnYazdir_Click();
    void BtnOgretmenBilgileri_Click();
    void GridYeni_BeforeEdit(int row, int col);
    void GridDersOgretmen_DblClick();
    // A click on the list with the cell under the mouse.
    void GridDersOgretmen_Click(int mouseRow, int mouseCol);

protected:
    void load() override;
    void unload() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Resize();
    void GridAyarla();
    void DersSecimKontrol();
    void DersOgretmenListele();
    void openHelper(HelperWindow* window);
    // The first list row whose class level, lesson and teacher are exactly these; -1 when none.
    int findRow(const QString& sinif, const QString& ders, const QString& ogretmen) const;

    QPointer<HelperWindow> helper_;
    QPointer<RPR3OgretmenDersDurumu> rapor_;
    TickList* ticks_;
};
