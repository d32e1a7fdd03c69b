#pragma once

#include <QSet>
#include <QString>

#include "ChildWindow.h"
#include "GroupKey.h"
#include "QuickFill.h"
#include "TimetableStore.h"

class CaptionedFrame;
class Grid;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Timetable preparation: every course group of every lesson offering gets its one weekly slot in its
// teacher's week. The course group list holds one row per group (an offering with group count n has
// the groups "1.GRUP" .. "n.GRUP") with the slot it has; the teacher grid shows the current group's
// teacher's week (closed cells "x", free cells, cells taken by the teacher's groups, the highlight);
// the open-slot list holds the slots the quick fill may use. A group is put on a slot by hand
// (KAYDET, a double-click), taken off (SİL, "Öğretmen Program SİL"), or placed by the quick fill
// (random or sequential search over the ticked open slots, offerings served by class level, then by
// group count). While an offering has no group, the window warns once and closes when it is activated.
class Frm80OgretmenDersProgramiHazirlama : public ChildWindow {
    Q_OBJECT
public:
    explicit Frm80OgretmenDersProgramiHazirlama(QWidget* parent = nullptr);

    // The generator of the random search (tests give a scripted sequence of values in [0, 1)).
    void setRandomSource(QuickFill::Draw draw) { draw_ = std::move(draw); }

    // The current course group and slot, and the highlight key.
    const GroupKey& aktifGrup() const { return aktif_; }
    const QString& aktifGun() const { return aktifGun_; }
    const QString& aktifSaat() const { return aktifSaat_; }
    const QString& seciliAnahtar() const { return seciliAnahtar_; }
    bool grupsuzDers() const { return grupsuzDers_; }
    // Whether a data cell of the teacher grid was closed when the grid was built.
    bool isClosedCell(int row, int col) const;

    CaptionedFrame* FrameXP4;  // "Öğretmen Ders Programı"
    QLabel* Label2;
    QLabel* Label1;
    QLineEdit* TxtOgretmen;
    QPushButton* BtnSil2;
    QPushButton* BtnKaydet;
    QPushButton* BtnKapat;
    Grid* GridGunSaat;
    CaptionedFrame* FrameXP1;  // "HIZLI PROGRAM HAZIRLAMA"
    QPushButton* BtnHizliPrgHazirla;
    QPushButton* BtnSil;
    CaptionedFrame* FrameXP3;  // "Hızlı Program için Günler ve Saatler"
    QLabel* Label5;
    QLabel* Label3;
    QRadioButton* OptDgtm[2];  // "Rastgele Dgtm", "Sıralı Dgtm"
    Grid* GridGunSaat2;
    CaptionedFrame* FrameXP2;  // "Ders ve Öğretmen Listesi"
    QLabel* Label4;
    QLabel* LBLaciklama;
    QLabel* LBLtoplamDers;
    QLabel* LBLkaydedilmeyen;
    Grid* GridDersOgretmen;
    Grid* GridGruplar;  // hidden: the offerings in the order the quick fill serves them

public slots:
    void GridDersOgretmen_Click(int mouseRow, int mouseCol);
    void GridDersOgretmen_Moved();
    void GridGunSaat_Click(int mouseRow, int mouseCol);
    void GridGunSaat_Moved(int row, int col);
    void GridGunSaat_DblClick(int mouseRow, int mouseCol);
    void GridGunSaat2_Click(int mouseRow, int mouseCol);
    void BtnKaydet_Click();
    void BtnSil2_Click();
    void BtnSil_Click();
    void BtnHizliPrgHazirla_Click();

protected:
    void load() override;
    void activate() override;
    bool queryUnload() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Resize();
    void checkGrupsuzDers();

    // The teacher grid: built once at load from the open slots.
    void buildTeacherGrid();
    void fitTeacherRows();
    void setDayWidths();
    void GridGunSaatSifirla();
    void OgretmenProgramTemizle();
    // Draws the current teacher's week; throws on a failed read (drawTeacherGrid), or shows it
    // (OgretmenProgramAl).
    void drawTeacherGrid();
    void drawTeacherGrid(const QList<TimetableStore::ProgramRow>& program);
    void OgretmenProgramAl();
    void clearTeacherCell();
    void closeCell(int row, int col);
    void highlightCell(int row, int col);
    // What a click and the keys do with a data cell: the highlight, the slot, SİL; false on a closed cell.
    bool chooseCell(int row, int col);
    int dayColumn(const QString& gun) const;
    int blockRow(const QString& saat) const;

    // The open-slot list.
    void fillOpenSlots();
    void setOpenSlotWidths();

    // The course group list.
    void DersOgretmenAl();
    void listGroups();
    void setGroupListWidths();
    void paintBands();
    void renumber();
    GroupKey groupInRow(int row) const;
    QString keyInRow(int row) const;
    // Takes the list's current row into the current course group (nothing when the list is empty).
    void takeCurrentGroup();
    void OgretmenGoster();
    void showTeacher();
    void PrgOgretmenGoster();
    void KursSay();
    // KursSay in parts: the rows without a day or block, whether a row has both, the labels.
    int unsavedCount() const;
    bool isSaved(int row) const;
    void showCounts(int unsaved);
    void DersSecimi();

    // The hidden offering list.
    void GruplarAl();

    // KAYDET and the double-click: the current group onto the current cell's slot. False when the user
    // kept the slot for the teacher's other group there: nothing changed, nothing is drawn again.
    bool Kaydet();
    // The question before a group joins another of its teacher's groups on one slot.
    static QString teachesAlready(const GroupKey& group, const QList<GroupKey>& others);
    void HizliProgramHazirla();
    // One run over the offerings; throws at the first failure (the caller's action then takes back the
    // whole run).
    void runQuickFill(Store& db);
    QList<QuickFill::SlotRow> openSlotRows() const;

    GroupKey aktif_;
    QString aktifGun_;
    QString aktifSaat_;
    QString seciliAnahtar_;
    QString silinecekAnahtar_;
    int siralamaSutunu_ = 2;
    bool grupsuzDers_ = false;
    bool warned_ = false;
    // A removal or a quick fill runs: no second action starts and the window does not close.
    bool busy_ = false;
    QSet<QPair<int, int>> closed_;
    qint16 slotPointer_ = 1;
    QuickFill::Draw draw_ = QuickFill::systemDraw;
};
