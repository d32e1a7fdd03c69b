#pragma once

#include "ChildWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The about box: what the program is for, its version and where its data lives.
class Frm0Hakkinda : public ChildWindow {
    Q_OBJECT
public:
    explicit Frm0Hakkinda(QWidget* parent = nullptr);

    QLabel* aciklama1() const { return aciklama1_; }
    // The two boxes of the contact block (0: the version, 1: the data file); they can be read and
    // copied, never changed.
    QLineEdit* txt(int index) const { return txt_[index]; }
    QPushButton* command1() const { return command1_; }

protected:
    void load() override;

private:
    QLabel* aciklama1_;
    QLineEdit* txt_[2];
    QPushButton* command1_;
};
