#pragma once

#include <QPointer>
#include <QString>

#include "ChildWindow.h"
#include "RPR9DevamTakip.h"

class CaptionedFrame;
class Grid;
class QComboBox;
class QLabel;
class QPushButton;

// The teacher month sheets: for a year and month, one row per teacher of the lesson offerings with a
// cell per day (hours given, or a mark for a day missed) and the month total. The cells are typed,
// or filled from the weekly timetable (two hours per course group on that weekday); "KAYDET" stores
// the month's sheets in DevamTakip and "YAZDIR" prints what the grid shows.
//
// The grid: two heading rows (day numbers; weekday heads of the month), columns SIRA, AD SOYAD,
// days 1 to 31 and Toplam. Days past the month's end stay dark grey (and editable).
class Frm90DevamTakip : public ChildWindow {
    Q_OBJECT
public:
    explicit Frm90DevamTakip(QWidget* parent = nullptr);

    // Grid columns.
    static constexpr int kColSira = 0;
    static constexpr int kColAd = 1;
    static constexpr int kColFirstDay = 2;  // day d is column d + 1
    static constexpr int kColToplam = 33;
    static constexpr int kCols = 34;
    // The first teacher row (two heading rows above it).
    static constexpr int kFirstRow = 2;

    // The year and month shown (0 and "" before both boxes hold a value).
    int yil() const { return yil_; }
    const QString& ay() const { return ay_; }
    int ayUzunlugu() const { return ayUzunlugu_; }

    RPR9DevamTakip* report() const { return rapor_; }

    CaptionedFrame* FrameXP1;  // "Öğretmenler"
    QLabel* LabelYil;
    QLabel* LabelAy;
    QComboBox* ComboYil;
    QComboBox* ComboAy;
    QLabel* LabelR;
    QLabel* LabelI;
    QLabel* LabelG;
    QPushButton* BtnDersSaatiAl;
    QPushButton* BtnKaydet;
    QPushButton* BtnYazdir;
    QPushButton* BtnKapat;
    QLabel* LblKursDonemi;  // after a fill without a course period: that every day was filled
    Grid* GridOgretmenler;

public slots:
    void BtnDersSaatiAl_Click();
    void BtnKaydet_Click();
    void BtnYazdir_Click();
    // Click or Change of either box: the month's calendar and its saved sheets.
    void ComboTarih_Change();
    void GridOgretmenler_AfterEdit();

protected:
    void load() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Resize();
    void GridHazirla();
    void DersOgretmenAl();
    void GridAyarlaOgretmen();
    void TakvimSifirla();
    void TakvimHazirla();
    void DevamTakipAl();
    void TakvimRenklendir();
    void DersToplama();
    // The day texts of a teacher row, day 1 to 31.
    QStringList dayCells(int row) const;
    // Closes an open cell editor, keeping what was typed.
    void finishEdit();

    int yil_ = 0;
    QString ay_;
    int ayNo_ = 0;
    int ayUzunlugu_ = 0;
    QPointer<RPR9DevamTakip> rapor_;
};
