/*
 * Lets the user pick one of two workbook layouts and opens the matching import window. The
 * constructor builds two radio buttons and two push buttons, load sets the starting choice, and
 * BtnDevam_Click turns that choice into a call of showWindow on Frm3Excell2 or Frm3Excell. Both
 * push buttons end in closeWindow, the cancel button without opening anything.
 */
#include "Frm3ExcelMenu.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "Frm3Excell.h"
#include "Frm3Excell2.h"
#include "widgets/CaptionedFrame.h"

Frm3ExcelMenu::Frm3ExcelMenu(QWidget* parent) : ChildWindow(parent) {
    setObjectName(QStringLiteral("Frm3ExcelMenu"));
    setWindowTitle(QStringLiteral("EXCELL' DEN VERİ ALMA İŞLEMLERİ"));

    // Qt's parent links own these widgets: the frame belongs to the window and its children to the
    // frame, so the local pointers need no delete.
    auto* frame = new CaptionedFrame(QStringLiteral("Verilerin alınacağı Excel şablonu seçimi"), this);
    frame->setObjectName(QStringLiteral("FrameXP1"));
    auto* picture = new QLabel(frame);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(48, 48));
    Option1 = new QRadioButton(QStringLiteral("Yeni Şablon (2019 - 2020 Eğitim Öğretim Yılı ve sonrası)"), frame);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QRadioButton(QStringLiteral("Eski Şablon (2019 - 2020 Eğitim Öğretim Yılından öncesi)"), frame);
    Option2->setObjectName(QStringLiteral("Option2"));
    auto* devam = new QPushButton(QStringLiteral("DEVAM ET ..."), frame);
    devam->setObjectName(QStringLiteral("BtnDevam"));
    auto* iptal = new QPushButton(QStringLiteral("İPTAL"), frame);
    iptal->setObjectName(QStringLiteral("Btniptal"));

    auto* options = new QVBoxLayout;
    options->addWidget(Option1);
    options->addWidget(Option2);
    auto* top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addLayout(options, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(devam);
    buttons->addWidget(iptal);
    auto* inner = new QVBoxLayout(frame);
    inner->setContentsMargins(10, 22, 10, 10);
    inner->addLayout(top);
    inner->addLayout(buttons);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(frame);

    connect(devam, &QPushButton::clicked, this, &Frm3ExcelMenu::BtnDevam_Click);
    connect(iptal, &QPushButton::clicked, this, &Frm3ExcelMenu::Btniptal_Click);
}

void Frm3ExcelMenu::load() {
    // With a button checked from the start, BtnDevam_Click finds a choice even when the user
    // touches neither option. The two buttons share a parent, so Qt unchecks one when the other is
    // checked.
    Option1->setChecked(true);
    setSizeTwips(7200, 2700);
}

void Frm3ExcelMenu::BtnDevam_Click() {
    if (Option1->isChecked())
        Frm3Excell2::showWindow();
    else if (Option2->isChecked())
        Frm3Excell::showWindow();
    closeWindow();
}

void Frm3ExcelMenu::Btniptal_Click() {
    closeWindow();
}
