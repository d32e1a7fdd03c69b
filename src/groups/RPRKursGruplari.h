#pragma once

#include "ReportDesigner.h"

class Frm91KursGruplama2;

// The printed teacher totals of group planning: the totals table of the window as it stands (unsaved
// counts included), one ruled row per teacher and "GENEL TOPLAM" last, always eleven columns wide,
// those the table lacks printed empty.
class RPRKursGruplari : public ReportDesigner {
    Q_OBJECT
public:
    explicit RPRKursGruplari(Frm91KursGruplama2* frm);

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;

private:
    // The head cells from the totals' heading row.
    void TabloBaslikYaz();

    Frm91KursGruplama2* frm_;
};
