#pragma once

#include <optional>

#include "HandTimetableRows.h"
#include "ReportDesigner.h"

class FrmR1OgretmenElProgrami2;

// The teacher hand timetable letters: one letter per ticked teacher of the window's list, in the
// list's order when the report runs. The whole letter (header, number, subject, date, "Sayın: " and
// the teacher, the body, the principal's block and the table's headings) is the page header, so a
// table that runs over a page repeats the letter above its continued rows. The teacher's course
// rows follow from the window's working grid, then one empty row and a page break; the empty row is
// left out where it would stand alone on a page (a teacher whose rows just fill the first page).
//
// Every page names the teacher whose rows it holds: the next teacher is loaded only at the fetch
// after the empty row, so the page of the empty row still names its teacher.
class RPR1OgretmenelProgrami : public ReportDesigner {
    Q_OBJECT
public:
    explicit RPR1OgretmenelProgrami(FrmR1OgretmenElProgrami2* frm);

    // The detail cells, column 0 of the working grid first.
    static const QStringList& detailLabels();
    // The body of the letter for a school year.
    static QString anaYazi(const QString& ogretimYili);

protected:
    void reportStart() override;
    void fetchData(bool& eof) override;
    void pageStart() override;

private:
    void OgretmenSecimi();
    void emptyDetail();

    FrmR1OgretmenElProgrami2* frm_;
    int ogretmenSatiri_ = 1;        // T: the list row of the current teacher
    int dersSatiri_ = 1;            // R: the next course row of the working grid
    bool bitti_ = false;            // no further ticked teacher
    bool sonrakiOgretmen_ = false;  // the last letter is closed: load the next teacher at the next fetch
    // The timetable and the time chart, read once when the run starts.
    std::optional<HandTimetableRows::TeacherTimetables> kaynak_;
};
