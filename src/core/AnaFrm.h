#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>

class QMdiArea;
class ChildWindow;

// The main window: a multiple-document window that holds every child window of the program.
class AnaFrm : public QMainWindow {
    Q_OBJECT
public:
    explicit AnaFrm(QWidget* parent = nullptr);
    ~AnaFrm() override;

    // The start-up: palette, store, schema, settings and caption. Throws StoreError when the
    // store cannot be opened or prepared; the program must not go on then.
    void baslat();

    QMdiArea* mdiArea() const { return mdi_; }

    // Caption: "KURS İŞLEMLERİ - " and the school name of the settings in memory.
    void refreshCaption();

    // The height of the menu panel at the top, in twips.
    static constexpr int kMenuPanelHeightTwips = 1890;

    // The window table of the menu: which window each menu button opens.
    using WindowFactory = std::function<ChildWindow*()>;
    static void registerWindow(int index, WindowFactory factory);
    static bool hasWindow(int index);
    // A click on menu button `index`: loads and shows its window, or brings the open one to the front.
    void BtnMenu_Click(int index);
    // The open window of a menu index, or null.
    ChildWindow* openWindow(int index) const;

    // The start-up as the program runs it: on a store failure the user is told in Turkish and the
    // answer is false (the program must end then).
    bool baslatVeyaBildir();

    static AnaFrm* instance();

private:
    static std::map<int, WindowFactory>& windowTable();
    QMdiArea* mdi_;
    std::map<int, QPointer<ChildWindow>> open_;
};
