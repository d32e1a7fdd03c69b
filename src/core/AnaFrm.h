#pragma once

#include <QMainWindow>

class QMdiArea;

// The main window: a multiple-document window that holds every child window of the program.
class AnaFrm : public QMainWindow {
    Q_OBJECT
public:
    explicit AnaFrm(QWidget* parent = nullptr);

    // The start-up: palette, store, schema, settings and caption. Throws StoreError when the
    // store cannot be opened or prepared; the program must not go on then.
    void baslat();

    QMdiArea* mdiArea() const { return mdi_; }

    // The start-up as the program runs it: on a store failure the user is told in Turkish and the
    // answer is false (the program must end then).
    bool baslatVeyaBildir();

    static AnaFrm* instance();

private:
    QMdiArea* mdi_;
};
