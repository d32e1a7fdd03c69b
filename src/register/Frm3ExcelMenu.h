#pragma once

#include "ChildWindow.h"

class QRadioButton;

// The choice of the workbook layout to import: the newer one (Frm3Excell2) or the older one (Frm3Excell).
class Frm3ExcelMenu : public ChildWindow {
    Q_OBJECT
public:
    explicit Frm3ExcelMenu(QWidget* parent = nullptr);

    void BtnDevam_Click();
    void Btniptal_Click();

protected:
    void load() override;

private:
    QRadioButton* Option1;
    QRadioButton* Option2;
};
