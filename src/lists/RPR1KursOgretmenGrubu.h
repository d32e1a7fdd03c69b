#pragma once

#include "ReportDesigner.h"

class FrmR2DersOgrenciListesi;

// The printed table of all course groups, portrait: one line per row of the course group list in
// its present order (ticked or not) with the pupil count, day, block and room and an empty column for
// notes, under a title with the school and the list's two totals.
class RPR1KursOgretmenGrubu : public ReportDesigner {
    Q_OBJECT
public:
    explicit RPR1KursOgretmenGrubu(FrmR2DersOgrenciListesi* frm);

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;

private:
    FrmR2DersOgrenciListesi* frm_;
};
