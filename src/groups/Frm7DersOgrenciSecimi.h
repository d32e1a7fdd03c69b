#pragma once

#include "ChoiceWindow.h"
#include "OfferingKey.h"

// The enrolments from the side of one lesson offering: every offering with its pupil count; for the
// offering in the list's current row, every pupil of its class level with the pupil's lesson count,
// those enrolled in it painted green. The ticked pupils are enrolled in the offering, or taken off
// it together with their absences of that lesson.
class Frm7DersOgrenciSecimi : public ChoiceWindow {
    Q_OBJECT
public:
    explicit Frm7DersOgrenciSecimi(QWidget* parent = nullptr);

public slots:
    // Clicks with the cell under the mouse (−1 outside the cells).
    void GridDersOgretmen_Click(int mouseRow, int mouseCol);
    void GridOgrenci_Click(int mouseRow, int mouseCol);
    void BtnKaydet_Click();
    void BtnSil_Click();

protected:
    void load() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Resize();
    void DersOgretmenAl();
    void DersOgrenciSay();
    void DersOgrenciGoster();
    void SinifOgrenciAl();
    void OgrenciSecimKontrol();
    void GridAyarlaDersOgretmen();
    void GridAyarlaOgrenci();
    // The offering in the offering list's current row.
    OfferingKey currentOffering() const;
};
