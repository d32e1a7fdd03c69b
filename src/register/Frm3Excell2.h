#pragma once

#include "ImportWizard.h"

// Import of the newer workbook layout: one row per pupil, one column per lesson; the grid takes
// the sheet's own headings.
class Frm3Excell2 : public ImportWizard {
    Q_OBJECT
public:
    explicit Frm3Excell2(QWidget* parent = nullptr);
    // Opens the window, or brings the open one to the front unchanged.
    static Frm3Excell2* showWindow();

protected:
    void setUpGrid() override;
    void readSheet(const Worksheet& sheet, int lastRow) override;
    void afterTicking() override;
    void clearRows() override;
};
