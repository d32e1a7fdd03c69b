#pragma once

#include <optional>

#include "ReportDesigner.h"
#include "RoomTimetable.h"

class FrmR1DerslikProgrami;

// The room timetables: one page per room of the room window's list, in the list's order, each with
// the room's six block rows (the clock times and the course groups of every day). The day cells take
// their whole text and a block row grows to its tallest cell; the page header names the room whose
// rows the page holds, continuation pages included.
class RPR1DerslikProgrami : public ReportDesigner {
    Q_OBJECT
public:
    explicit RPR1DerslikProgrami(FrmR1DerslikProgrami* frm);

    // The detail cells, column 0 of the room grid (the block) first.
    static const QStringList& detailLabels();

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;

private:
    void DerslikProgramAl();

    FrmR1DerslikProgrami* frm_;
    int derslikSatiri_ = 1;                     // the list row of the current room
    int saatSatiri_ = 1;                        // the next block row of the room grid
    std::optional<RoomTimetable::Week> hafta_;  // read once at the start of a run
};
