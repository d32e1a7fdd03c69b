#pragma once

#include "GroupKey.h"
#include "PupilKey.h"

class Grid;
class QLineEdit;
class QWidget;
class Store;

// What the absence entry per date and the bulk entry share: the course-group list (one row per
// timetable row with its number of enrolments), the two text boxes that name the selected group and
// its teacher, and the order of a group's pupils.
namespace CourseGroupList {

// Columns of the list; column 0 is never shown.
enum Column { Sira = 1, Sinif, Ders, Grup, Ogretmen, Sayi, Cols };

// The list's heads (a 480-twip head row, the count column left-aligned) in narrow type, which lets the
// class levels fit the design's columns.
void setUp(Grid& grid);
// The widths: unit = (the list's width − margin) / 26; the columns take 2, 3, 7, 3, 8 and 3 units,
// rounded half to even, the count column 300 twips more.
void spread(Grid& grid, int marginTwips);
// DersOgretmenAl: the timetable rows with their enrolment counts, by lesson name, then (stable) by
// the number that begins the class level, numbered from 1. Store failures are thrown.
void fill(Grid& grid, Store& store);
// The course group of a list row.
GroupKey groupInRow(const Grid& grid, int row);
// A click on the list: false when it selects nothing (an empty list, or outside the rows and
// columns); a heading first sorts by its column; the row then current is the one to list.
bool click(Grid& grid, int row, int col);

// Makes the group in the list's current row (the first when none is) the selected one: the text boxes
// show it and its teacher.
GroupKey select(const Grid& grid, QLineEdit* const (&texts)[2]);

// A text box that shows the selected group or its teacher: bold, dark grey, read-only.
QLineEdit* makeTextBox(QWidget* parent, int index);
// "9. SINIF - FİZİK - 1.GRUP", as the first text box shows a group.
QString caption(const GroupKey& group);

// The pupil of a row whose class level, branch, number and name stand in four columns from `firstCol`.
PupilKey pupilInRow(const Grid& grid, int row, int firstCol);
// A group's pupils by branch and, within a branch, by school number; then numbered from 1.
void sortPupils(Grid& grid, int siraCol, int subeCol, int noCol);

}  // namespace CourseGroupList
