#pragma once

#include <QElapsedTimer>
#include <QStringList>
#include <memory>

#include "ChildWindow.h"
#include "ImportRow.h"
#include "ImportTransfer.h"

class Grid;
class QCheckBox;
class CaptionedFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class Workbook;
class Worksheet;

// The three pages shared by both workbook import windows: what the sheet must look like, choosing
// the workbook and its sheet, and showing the rows to tick and transfer. The layouts differ in
// their texts, their grid and the way they read a sheet (the virtual steps below).
//
// While the display or the transfer lets the message loop run, the window is disabled and cannot
// be closed, so neither can start again before it ends.
class ImportWizard : public ChildWindow {
    Q_OBJECT
public:
    struct Texts {
        QString label1;
        QString label2;
        QString label9;
        QString showButton;
        bool boldButtons = false;
        QStringList columns;  // the expected columns drawn on page 1
    };

    ImportWizard(ImportLayout layout, const Texts& texts, QWidget* parent = nullptr);
    ~ImportWizard() override;

    // Page and button handlers (public: tests and scripts drive them as the user would).
    void ileriButon_Click();
    void GeriButon_Click();
    void KapatButon_Click();
    void List1_Click(int index);
    void PelidorXPButton3_Click();  // open
    void PelidorXPButton4_Click();  // display
    void PelidorXPButton6_Click();  // transfer
    void CBoxTumu_Click();
    void Grid1_Click(int row, int col);
    void SecimKontrol();

    int page() const { return page_; }
    const QString& selectedSheet() const { return sayfaAdi_; }
    bool isBusy() const { return busy_; }
    Grid* grid() const { return Grid1; }

    // What the user is told when the rows are shown.
    static QString displayMessage();

protected:
    void load() override;
    bool queryUnload() override;

    // The layout's grid at load.
    virtual void setUpGrid() = 0;
    // The layout's reading step: fills the grid from the sheet up to its last used row.
    virtual void readSheet(const Worksheet& sheet, int lastRow) = 0;
    // Steps of the layout after the select-all box has ticked every row.
    virtual void afterTicking() {}
    // Takes every data row out of the grid (after a display that failed).
    virtual void clearRows();

    // Runs queued window messages while a long step goes on.
    void letMessageLoopRun(bool userInput);
    // The row a long step has reached. It becomes the grid's current row, scrolled into view, when
    // the message loop runs and when the step ends (finishRows()). In between the grid is not
    // brought up to date, and when the loop runs only a few times a second: each time costs a
    // layout and a repaint of the grid. The window is not repainted before the step has run for
    // that long either: a short step shows only its end, without a repaint of the window
    // disabled.
    void beginRows();
    void noteRow(int row) { pendingRow_ = row; }
    void finishRows();

    ImportLayout layout_;
    Grid* Grid1;
    QCheckBox* CBoxTumu;
    QPushButton* PelidorXPButton6;

private:
    void showPage(int page);
    void displayFailed();

    CaptionedFrame* Frame1;
    CaptionedFrame* Frame2;
    CaptionedFrame* Frame3;
    QPlainTextEdit* Text1;
    QLineEdit* Text2;
    QListWidget* List1;
    QPushButton* GeriButon;
    QPushButton* ileriButon;
    QPushButton* KapatButon;
    QPushButton* PelidorXPButton3;
    QPushButton* PelidorXPButton4;

    void showRow(int row);

    // The workbook of the open action, kept for the display while its file stays as it was.
    std::unique_ptr<Workbook> book_;
    int pendingRow_ = -1;
    QElapsedTimer shown_;
    int page_ = 1;
    QString sayfaAdi_;
    bool busy_ = false;
};
