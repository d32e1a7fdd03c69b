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
//
// The notes at the foot take the room the pupil's rows leave on the page (at least the box the
// layout gives them); a note longer than that goes on, by whole lines, at the foot of further pages
// of the same pupil after the rows, which hold the page header and the rest of the note only.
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
    // The list row after the current pupil, and the next ticked pupil from there.
    void nextPupil();
    // The note lines for the foot of the pupil's first page, after `rows` detail rows, from the first;
    // then for each further page, from the next line on.
    void noteForFirstPage(int rows);
    void noteForNextPage();
    void setNote(int lines);

    FrmR1OgrenciElProgrami* frm_;
    int listeSatiri_ = 1;  // the list row of the current pupil
    int dersSatiri_ = 1;   // the next course row of the working grid
    bool bitti_ = false;
    PupilKey ogrenci_;           // the current pupil as the list shows it
    bool pupilStarted_ = false;  // the current pupil's first record is printed
    bool notePages_ = false;     // the pupil's rows are printed: pages of the rest of the note follow
    QStringList noteLines_;      // the notes broken into lines as they print
    int noteNext_ = 0;           // the first note line not yet printed for the current pupil
    // The enrolments and the time chart, read once when the run starts.
    std::optional<HandTimetableRows::PupilTimetables> kaynak_;
};
