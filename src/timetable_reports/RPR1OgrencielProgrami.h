#pragma once

#include <optional>

#include "HandTimetableRows.h"
#include "PupilKey.h"
#include "ReportDesigner.h"

class FrmR1OgrenciElProgrami;

// The pupil hand timetable sheets: one page per ticked pupil of the pupil window's list, in the list's
// order when the report runs. Each page: the school, the pupil (class level / branch, number, name),
// the pupil's course rows from the window's working grid, one empty row, and the timetable notes at
// its foot. The page header names the pupil whose rows the page holds, continuation pages included.
class RPR1OgrencielProgrami : public ReportDesigner {
    Q_OBJECT
public:
    explicit RPR1OgrencielProgrami(FrmR1OgrenciElProgrami* frm);

    // The detail cells, column 0 of the working grid first.
    static const QStringList& detailLabels();

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;

private:
    void OgrenciSecimi();
    void AciklamaYukle();
    void emptyDetail();

    FrmR1OgrenciElProgrami* frm_;
    int listeSatiri_ = 1;  // the list row of the current pupil
    int dersSatiri_ = 1;   // the next course row of the working grid
    bool bitti_ = false;
    PupilKey ogrenci_;  // the current pupil as the list shows it
    // The enrolments and the time chart, read once when the run starts.
    std::optional<HandTimetableRows::PupilTimetables> kaynak_;
};
