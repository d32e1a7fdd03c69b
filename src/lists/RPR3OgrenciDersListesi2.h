#pragma once

#include "ReportDesigner.h"

class FrmR3OgrenciDersListesi;

// The printed "KURS ÖĞRENCİ DERS LİSTESİ", portrait: a row per course of every pupil of the ticked
// class/branch pairs of the window, with the footer note on courses without a slot. With "Tek Liste"
// one list of all ticked pairs, numbered across them; with "Sınıf sınıf" the ticked pairs one after
// the other, each numbered from 1 on a new page, a pair without courses left out. The report fills
// the window's course grid itself through the window's two fills.
class RPR3OgrenciDersListesi2 : public ReportDesigner {
    Q_OBJECT
public:
    explicit RPR3OgrenciDersListesi2(FrmR3OgrenciDersListesi* frm);

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;

private:
    // Moves the pair counter to the next ticked pair with courses and loads it into the course grid.
    void SinifSubeOgrenciAl();
    bool pairMode() const;

    FrmR3OgrenciDersListesi* frm_;
    int pairCounter_ = 1;
};
