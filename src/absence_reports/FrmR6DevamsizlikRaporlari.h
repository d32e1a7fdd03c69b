#pragma once

#include <QPointer>
#include <QString>

#include "ChildWindow.h"

class CaptionedFrame;
class Grid;
class QComboBox;
class QLabel;
class QPushButton;
class TableSnapshot;
class TickList;
class RPR6DersDevamsizlik2;
class RPR7TarihDevamsizlik2;
class RPR8OgrenciDevamsizlik2;
class RPR9DevamsizlikTablosu2;

// The absence reports: three lists to tick (the absence dates, the course groups of the timetable,
// the pupils with their absence totals) and four prints: the absentees per ticked date, the absences
// per ticked course group, the absences of the ticked pupils over a number of weeks, and the table of
// attendance counts of every course group by date.
//
// The load reads the store once and fills the lists and the hidden grids the reports read: the
// absence table (GridTablo) is computed then; the other hidden grids are refilled by the public
// loaders for each item while a report prints. The window writes nothing.
class FrmR6DevamsizlikRaporlari : public ChildWindow {
    Q_OBJECT
public:
    explicit FrmR6DevamsizlikRaporlari(QWidget* parent = nullptr);

    // Columns of the grids.
    static constexpr int kColTick = 0;
    static constexpr int kColSira = 1;
    // GridTarihler
    static constexpr int kColTarih = 2;
    // GridDersOgretmen
    static constexpr int kColDersSinif = 2;
    static constexpr int kColDersGrup = 3;
    static constexpr int kColOgretmen = 4;
    static constexpr int kColOgrenciSayisi = 5;
    // GridOgrenci (and the first ones of GridDersOgrenci and GridTarihOgrenci)
    static constexpr int kColSinif = 2;
    static constexpr int kColSube = 3;
    static constexpr int kColOgrNo = 4;
    static constexpr int kColAdSoyad = 5;
    static constexpr int kColToplam = 6;
    // GridDersOgrenci: the first date column; at least 34 date columns, then the count column.
    static constexpr int kColIlkTarih = 6;
    static constexpr int kMinTarihSutunu = 34;
    // GridTablo: the first date column, and its columns at least.
    static constexpr int kColTabloIlkTarih = 6;
    static constexpr int kTabloSutunu = 40;

    // The public loaders the reports call for each item they print. Each loads the current row of its
    // list; with a snapshot it counts from it, else it reads the store itself. Store failures are
    // thrown.
    // The pupils of the current course group into GridDersOgrenci, with their marks and totals.
    void DersOgrenciGoster();
    void DersOgrenciGoster(const TableSnapshot& enrolments, const TableSnapshot& absences);
    // The absentees of the current date into GridTarihOgrenci.
    void TarihOgrenciGoster();
    void TarihOgrenciGoster(const TableSnapshot& absences);
    // The absences of the current pupil into GridOgrenciDevamsizlik, in date order.
    void OgrenciDevamsizlikGoster();
    void OgrenciDevamsizlikGoster(const TableSnapshot& absences);

    // The total of the pupil that the pupil report is testing against the threshold.
    int RPRdevamSiniri = 0;

    // The designers of the four prints, once made (null before the first print and after "KAPAT").
    RPR6DersDevamsizlik2* dersRaporu() const;
    RPR7TarihDevamsizlik2* tarihRaporu() const;
    RPR8OgrenciDevamsizlik2* ogrenciRaporu() const;
    RPR9DevamsizlikTablosu2* tabloRaporu() const;

    CaptionedFrame* FrameXP1;  // "Devamsızlık Tarihleri"
    QPushButton* BtnYazdirTarih;
    Grid* GridTarihler;
    CaptionedFrame* FrameXP2;  // "Ders ve Öğretmen Listesi"
    QPushButton* BtnYazdirDers;
    QPushButton* BtnYazdirDersTablo;
    QPushButton* Command1;
    Grid* GridDersOgretmen;
    CaptionedFrame* FrameXP3;  // "Öğrenci Listesi"
    QPushButton* BtnYazdirOgrenci;
    QLabel* Label1;
    QComboBox* ComboDevamsiniri;
    QLabel* Label2;
    QLabel* Label3;
    Grid* GridOgrenci;
    // Never shown: the rows the reports print.
    Grid* GridDersOgrenci;
    Grid* GridTarihOgrenci;
    Grid* GridOgrenciDevamsizlik;
    Grid* GridTablo;

public slots:
    void GridTarihler_Click(int row, int col);
    void GridDersOgretmen_Click(int row, int col);
    void GridOgrenci_Click(int row, int col);
    void BtnYazdirTarih_Click();
    void BtnYazdirDers_Click();
    void BtnYazdirOgrenci_Click();
    void BtnYazdirDersTablo_Click();

protected:
    void load() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Resize();
    void GridAyariTarihler();
    void GridAyariDersOgretmen();
    void GridAyariOgrenci();
    void DevamsizlikTarihYukle(const TableSnapshot& absences);
    void OgrenciTarihAl();
    void DersOgretmenAl();
    void OgrenciAl(const TableSnapshot& absences);
    void TabloTarihAl();
    void TabloOgretmenAl();
    void TabloDevamsizlikSay2(const TableSnapshot& absences);
    void TarihSecimKontrol();

    // The tick lists (their print buttons follow the ticks).
    TickList* ticksTarih_ = nullptr;
    TickList* ticksDers_ = nullptr;
    TickList* ticksOgrenci_ = nullptr;
    QPointer<RPR6DersDevamsizlik2> rapor6_;
    QPointer<RPR7TarihDevamsizlik2> rapor7_;
    QPointer<RPR8OgrenciDevamsizlik2> rapor8_;
    QPointer<RPR9DevamsizlikTablosu2> rapor9_;
};
