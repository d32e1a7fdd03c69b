#pragma once

#include <QPointer>

#include "ChildWindow.h"
#include "RPRistatistik.h"

class CaptionedFrame;
class Grid;
class QPushButton;
class QRadioButton;

// The statistics of the course plan: per teacher, per class and lesson, and per lesson. The option
// picked is computed at once into its hidden grid (a work table the report reads); "YAZDIR" prints
// the grid of the option picked as it stands.
//
// The grids (row 0 the headings, then one line each, numbered from 1 in column 0):
//   GridOgretmen: SIRA, AD SOYAD, GÖREVİ, BRANŞI, DURUMU, GÖREV YERİ, KURS GÖREV YERİ, the teacher's
//                 offerings with their pupils, pupil total, course groups, lesson hours; by name;
//   GridSinif:    SIRA, SINIF, DERS, the teachers with their pupils, pupil total, course groups; by
//                 class, then lesson ("10. SINIF" before "5. SINIF": classes sort as texts);
//   GridDers:     SIRA, DERS, the classes with their pupils, pupil total, the classes with their
//                 course groups, group total; by lesson.
class FrmR9istatistik : public ChildWindow {
    Q_OBJECT
public:
    explicit FrmR9istatistik(QWidget* parent = nullptr);

    enum Statistic { Ogretmen = 0, Sinif = 1, Ders = 2 };
    // The statistic of the first option picked.
    Statistic selected() const;
    // The grid of a statistic.
    Grid* grid(Statistic s) const;

    RPRistatistik* report() const { return rapor_; }

    CaptionedFrame* FrameXP4;
    QRadioButton* OPT[3];  // "Öğretmen İstatistikleri", "Sınıf İstatistikleri", "Ders İstatistikleri"
    QPushButton* BtnYazdir;
    QPushButton* Command1;     // "KAPAT"
    CaptionedFrame* FrameXP1;  // hidden: GridOgretmen
    CaptionedFrame* FrameXP2;  // hidden: GridSinif
    CaptionedFrame* FrameXP3;  // hidden: GridDers
    Grid* GridOgretmen;
    Grid* GridSinif;
    Grid* GridDers;

public slots:
    // A click on any option: computes the statistic picked.
    void OPT_Click();
    void BtnYazdir_Click();

protected:
    void load() override;

private:
    void FrameVibFalse();
    void GridAyarla();
    void DersOgretmenAl();
    void SinifAl();
    void DersAl();
    // Fills a grid with the lines (columns from 1 on), sorts it by the columns given (the last one
    // orders first) and numbers the lines.
    static void fill(Grid& grid, const QList<QStringList>& lines, std::initializer_list<int> sortColumns);

    QPointer<RPRistatistik> rapor_;
};
