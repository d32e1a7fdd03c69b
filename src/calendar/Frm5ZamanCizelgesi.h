#pragma once

#include <QPointer>

#include "ChildWindow.h"

class CaptionedFrame;
class Frm5KopyalaYapistir;
class Grid;
class QLabel;
class QPushButton;

// The time chart: the clock times at which each two-lesson block begins ("Giriş") and ends ("Çıkış")
// on each day, typed as free text into a grid of twelve rows (two per block) and seven day columns.
// KAYDET replaces table zamançizelgesi with the twelve rows; "Kopyala/Yapıştır ..." copies one day's
// column into other days of the grid.
class Frm5ZamanCizelgesi : public ChildWindow {
    Q_OBJECT
public:
    explicit Frm5ZamanCizelgesi(QWidget* parent = nullptr);
    ~Frm5ZamanCizelgesi() override;

    // The main menu button that opens this window.
    static constexpr int kMenuButton = 5;
    // Opens the window, or brings the open one to the front unchanged: through the main menu when the
    // program runs, so that the menu and the open slots window share one time chart.
    static Frm5ZamanCizelgesi* showWindow();

    // The event handlers, public so that tests can drive them.
    void BtnKaydet_Click();
    void BtnKopyalaYapistir_Click();

    // The copy window while it is open (null otherwise).
    Frm5KopyalaYapistir* kopyalaPenceresi() const;

    CaptionedFrame* FrameXP1;
    Grid* GridZamanCizelgesi;
    QLabel* Label2;
    QLabel* Label1;
    QLabel* Label3;
    QPushButton* BtnKopyalaYapistir;
    QPushButton* BtnKaydet;
    QPushButton* BtnKapat;

protected:
    void load() override;
    void unload() override;

private:
    void GridHazirla();
    void ZamanCigelgesiAl();

    QPointer<Frm5KopyalaYapistir> kopyala_;
};
