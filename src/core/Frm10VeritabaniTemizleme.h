/*
 * Declares a window whose click slots question the user and whose VeritabaniYedekle and
 * VeritabaniGeriYukle then work on the file named in dosyaAdi_, which must be set before either is
 * called.
 */
#pragma once

#include <QList>

#include "ChildWindow.h"
#include "error/AppError.h"

class CaptionedFrame;
class QCheckBox;
class QLabel;
class QPushButton;

// Backup, restore and cleaning of the store.
class Frm10VeritabaniTemizleme : public ChildWindow {
    Q_OBJECT
public:
    explicit Frm10VeritabaniTemizleme(QWidget* parent = nullptr);

    void CBox_Click(int index);
    void BtnSil_Click();
    void BtnYedekAl_Click();
    void BtnGeriYukle_Click();
    void BtnKapat_Click();
    void VeritabaniYedekle();
    void VeritabaniGeriYukle();

    CaptionedFrame* FrameXP1;
    CaptionedFrame* FrameXP2;
    CaptionedFrame* FrameXP3;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    // A box's position here is its number for CBox_Click and for the deletion, so the order must
    // not change on its own.
    QList<QCheckBox*> CBox;
    QPushButton* BtnSil;
    QPushButton* BtnYedekAl;
    QPushButton* BtnGeriYukle;
    QPushButton* BtnKapat;

protected:
    void load() override;

private:
    void showCopyFailure(const AppError& error);
    QString dosyaAdi_;  // the file of the last backup or restore
};
