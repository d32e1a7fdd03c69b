#pragma once

#include <QPointer>

#include "ChildWindow.h"
#include "FrmR7DevamsizlikSiniriniAsanlarStore.h"
#include "RPRDevamsizlikSiniriAsanlar.h"

class CaptionedFrame;
class Grid;
class QLabel;
class QLineEdit;
class QPushButton;

// The pupils whose absences in a lesson have reached a limit (in weeks): a scan of the absence records
// lists them; the ticked ones can be withdrawn from their course group (the enrolment goes, the absence
// records are marked "SİLİNDİ") or taken back ("AKTİF"), and the list can be printed.
class FrmR7DevamsizlikSiniriniAsanlar : public ChildWindow {
    Q_OBJECT
public:
    explicit FrmR7DevamsizlikSiniriniAsanlar(QWidget* parent = nullptr);

    // Columns of the list.
    enum Column { cTik = 0, cSira, cSinif, cSube, cNo, cAd, cDrsSinif, cDers, cGrup, cOgretmen, cSayi, cDurum, cCols };

    // The event handlers, public so that tests can drive them as the user would.
    void TxtSinir_Change();
    void BtnGoster_Click();  // the scan (DevamsizlikGoster)
    void GridDevamsizlar_Click(int mouseRow, int mouseCol);
    void BtnSil_Click();     // the withdrawal (OgrenciCikar)
    void BtnGeriAl_Click();  // the restore (OgrenciGeriAl)
    void BtnYazdir_Click();

    RPRDevamsizlikSiniriAsanlar* rapor() const { return rapor_; }

    CaptionedFrame* FrameXP1;  // "DEVAMSIZLIK SINIRI BELİRLEME"
    CaptionedFrame* FrameXP2;  // "DEVAMSIZ ÖĞRENCİLER LİSTESİ"
    QLabel* Label1;
    QLabel* Label2;
    QLabel* LBLtarama;
    QLineEdit* TxtSinir;
    QPushButton* BtnGoster;
    QPushButton* BtnYazdir;
    QPushButton* BtnSil;
    QPushButton* BtnGeriAl;
    QPushButton* BtnKapat;
    Grid* GridDevamsizlar;

protected:
    void load() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Resize();
    void GridAyarlaDevamsizlar();
    void OgrenciSecimKontrol();
    // The ticked rows (their grid rows and values) for a withdrawal or a restore.
    QList<int> tickedRows() const;
    FrmR7DevamsizlikSiniriniAsanlarStore::LimitRow rowValues(int row) const;
    void setState(int row, const QString& state);
    // Runs a withdrawal or restore over the ticked rows, the window closed to input meanwhile.
    bool runOverTicked(const std::function<void(Store&, const QList<FrmR7DevamsizlikSiniriniAsanlarStore::LimitRow>&,
                                                const std::function<void(int)>&)>& work,
                       QList<int>& rows);
    // Lets queued window messages run (no user input), at most every 50 ms unless `now`.
    void letTheLoopRun(bool now = false);

    QPointer<RPRDevamsizlikSiniriAsanlar> rapor_;
    qint64 lastLoopRun_ = 0;
};
