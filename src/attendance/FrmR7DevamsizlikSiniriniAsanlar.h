#pragma once

#include <QPointer>

#include "AbsenceLimitStore.h"
#include "ChildWindow.h"
#include "RPRDevamsizlikSiniriAsanlar.h"

class CaptionedFrame;
class Grid;
class QLabel;
class QLineEdit;
class QPushButton;
class TickList;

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
    AbsenceLimitStore::LimitRow rowValues(int row) const;
    void setState(int row, const QString& state);
    using RowsWork =
        std::function<void(Store&, const QList<AbsenceLimitStore::LimitRow>&, const std::function<void(int)>&)>;
    // Runs a withdrawal or a restore over the ticked rows as one action, the window closed to input
    // meanwhile; the ticked rows in `rows`. True when it was stored.
    bool runOverTicked(const RowsWork& work, QList<int>& rows);
    // Lets queued window messages run, at most every 50 ms unless `now`.
    void letTheLoopRun(bool now = false);

    TickList* ticks_ = nullptr;
    QPointer<RPRDevamsizlikSiniriAsanlar> rapor_;
    qint64 lastLoopRun_ = 0;
};
