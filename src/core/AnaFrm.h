#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>

class QLabel;
class QMdiArea;
class ChildWindow;
class Grid;
class MenuButton;
class ucSSTab;

// The main window: a multiple-document window that holds every child window of the program. At the
// top its menu panel (the six-tab menu, a picture, the help toggle and the date label), at the right
// the help pane (the workflow steps and the hints), the free area for the child windows in between.
class AnaFrm : public QMainWindow {
    Q_OBJECT
public:
    explicit AnaFrm(QWidget* parent = nullptr);
    ~AnaFrm() override;

    // The start-up: placement, selected tabs, palette, date label, store, schema (names that differ
    // from ours only in letter case renamed first), settings, help grid and caption, in that order.
    // Throws StoreError when the store cannot be opened or prepared; the program must not go on then.
    void baslat();

    // The start-up as the program runs it: on a store failure the user is told in Turkish and the
    // answer is false (the program must end then).
    bool baslatVeyaBildir();

    QMdiArea* mdiArea() const { return mdi_; }

    // Caption: "KURS İŞLEMLERİ - " and the school name of the settings in memory.
    void refreshCaption();

    // Sizes of the window's fixed parts and its least size, in twips.
    static constexpr int kMenuPanelHeightTwips = 1890;
    static constexpr int kHelpPaneWidthTwips = 4410;
    static constexpr int kMinWidthTwips = 14760;
    static constexpr int kMinHeightTwips = 10000;

    // The window's outer size (its frame included), in twips: what child windows size themselves by.
    int widthTwips() const;
    int heightTwips() const;

    // The window table of the menu: which window each menu button opens.
    using WindowFactory = std::function<ChildWindow*()>;
    static void registerWindow(int index, WindowFactory factory);
    static bool hasWindow(int index);
    // A click on menu button `index`: loads and shows its window, or brings the open one to the front.
    void BtnMenu_Click(int index);
    // The open window of a menu index, or null.
    ChildWindow* openWindow(int index) const;

    // Closes every window of the program but the main window and `keep`: the child windows of the
    // area (report previews too) and the small windows of their own. A restore needs it: they would
    // go on showing, and could write back, the data of the store it replaces. False when one of them
    // refused to close.
    bool closeOtherWindows(QWidget* keep);

    // The help toggle: hides the help pane and reads "Göster", or shows it and reads "Gizle".
    void BtnYardim_Click();

    // The text of the date label for a program file: its last-modified date as "dd.MM.yyyy", or the
    // program's release date when the file is missing.
    static QString tarihEtiketi(const QString& programFile);
    // The program file whose date the label shows (the running program unless set otherwise).
    void setProgramFile(const QString& path) { programFile_ = path; }

    // Fills the help grid with the workflow steps, then sets its column widths.
    void GridYardimHazirla();
    // Column widths of the help grid from its width (leaving room for a scroll bar when needed).
    void GridYardimAyarla();

    // The controls other windows use or tests look at.
    QWidget* picture1() const { return picture1_; }  // the help pane
    QWidget* picture2() const { return picture2_; }  // the menu panel
    QWidget* picture3() const { return picture3_; }  // the right-hand area of the menu panel
    ucSSTab* ucSSTab1() const { return ucSSTab1_; }  // the menu
    ucSSTab* ucSSTab2() const { return ucSSTab2_; }  // the help tabs
    MenuButton* btnYardim() const { return btnYardim_; }
    QLabel* lblTarih() const { return lblTarih_; }
    Grid* gridYardim() const { return gridYardim_; }
    // The menu button of an index, or null for an index without one.
    MenuButton* btnMenu(int index) const;

    static AnaFrm* instance();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenuPanel();
    void buildHelpPane();
    void placeOnScreen();
    void applySizeRules();

    static std::map<int, WindowFactory>& windowTable();
    QMdiArea* mdi_;
    QWidget* picture1_ = nullptr;
    QWidget* picture2_ = nullptr;
    QWidget* picture3_ = nullptr;
    ucSSTab* ucSSTab1_ = nullptr;
    ucSSTab* ucSSTab2_ = nullptr;
    QLabel* image2_ = nullptr;
    MenuButton* btnYardim_ = nullptr;
    QLabel* lblTarih_ = nullptr;
    Grid* gridYardim_ = nullptr;
    std::map<int, MenuButton*> menuButtons_;
    std::map<int, QPointer<ChildWindow>> open_;
    QString programFile_;
    bool askingToClose_ = false;
};
