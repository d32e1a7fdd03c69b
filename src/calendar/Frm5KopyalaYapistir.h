#pragma once

#include <QPointer>
#include <QStringList>

#include "HelperWindow.h"

class CaptionedFrame;
class Frm5ZamanCizelgesi;
class Grid;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// Copies the twelve entry and exit times of one day's column of the time chart grid into the columns
// of the days ticked below, then closes. Only the grid changes: the times reach the store when the
// time chart is saved. While it is open the main window (and every window in it) takes no input.
class Frm5KopyalaYapistir : public HelperWindow {
    Q_OBJECT
public:
    explicit Frm5KopyalaYapistir(Frm5ZamanCizelgesi* chart);

    // The event handlers, public so that tests can drive them.
    void CBgun1_Click();
    void Check1_Click();
    void BtnKopyala_Click();

    // The source day, after the last choice in CBgun1.
    const QString& kopyalanacakGun() const { return KopyalanacakGun; }

    CaptionedFrame* Frame1;
    CaptionedFrame* Frame2;
    QComboBox* CBgun1;
    QLabel* Label1;
    QCheckBox* Check1[7];
    QPushButton* BtnKopyala;
    QPushButton* BtnKapat;

protected:
    void load() override;

private:
    QPointer<Grid> grid_;
    QString KopyalanacakGun;
    QStringList KopyalananSaatler;
};
