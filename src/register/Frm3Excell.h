#pragma once

#include "ImportWizard.h"

// Import of the older workbook layout: one row per pupil and lesson, the teacher typed beside it;
// the grid's columns are fixed.
class Frm3Excell : public ImportWizard {
    Q_OBJECT
public:
    explicit Frm3Excell(QWidget* parent = nullptr);
    // Opens the window, or brings the open one to the front unchanged.
    static Frm3Excell* showWindow();

protected:
    void setUpGrid() override;
    void readSheet(const Worksheet& sheet, int lastRow) override;
};
