/*
 * Builds a window with a banner, a picture, a description and two read-only fields, and fills in
 * its texts in a separate step. The constructor creates and arranges the widgets while the
 * description and both fields are still empty; load() then sets the window's size and writes the
 * texts, taking the data file's path as it stands at that moment. The close button is wired
 * straight to ChildWindow::closeWindow.
 */
#include "Frm0Hakkinda.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "MenuIcons.h"
#include "Veritabani.h"
#include "text/Fonts.h"

namespace {

// The band across the top: the banner drawn at whatever width the window gives it.
class Banner : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The picture is requested for the widget's current size on every paint, so a resized window
    // gets a fitting one and no copy is kept here that could go stale.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawPixmap(0, 0, MenuIcons::banner(size()));
    }
};

QLabel* caption(const QString& name, const QString& text, QWidget* parent, bool bold = false) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(Fonts::font(QStringLiteral("Tahoma"), 8.25, bold));
    return l;
}

}  // namespace

Frm0Hakkinda::Frm0Hakkinda(QWidget* parent) : ChildWindow(parent) {
    setObjectName(QStringLiteral("Frm0Hakkinda"));
    setWindowTitle(QStringLiteral("PROGRAM HAKKINDA"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* image1 = new Banner(this);
    image1->setObjectName(QStringLiteral("Image1"));
    // Only the height is pinned; the width comes from the outer layout, which stretches the banner
    // between its side margins.
    image1->setFixedHeight(64);

    auto* image2 = new QLabel(this);
    image2->setObjectName(QStringLiteral("Image2"));
    image2->setPixmap(MenuIcons::programPicture(96));
    image2->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    aciklama1_ = caption(QStringLiteral("Aciklama1"), QString(), this);
    aciklama1_->setWordWrap(true);
    aciklama1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* contact = new QGridLayout;
    contact->setHorizontalSpacing(8);
    contact->setVerticalSpacing(4);
    contact->addWidget(caption(QStringLiteral("Label1"), QStringLiteral("Program Bilgileri"), this, true), 0, 0, 1, 2);
    contact->addWidget(caption(QStringLiteral("Label2"), QStringLiteral("Sürüm:"), this), 1, 0);
    contact->addWidget(caption(QStringLiteral("Label3"), QStringLiteral("Veri dosyası:"), this), 2, 0);
    // Box i goes to grid row i + 1 because row 0 holds the heading that spans both columns: txt_0
    // lands beside "Sürüm:" and txt_1 beside "Veri dosyası:". load() relies on this order.
    for (int i = 0; i < 2; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txt_%1").arg(i));
        box->setFrame(false);
        // Read-only keeps the text selectable and copyable while no key, paste or drop changes it.
        box->setReadOnly(true);
        box->setFont(Fonts::font(QStringLiteral("Tahoma"), 8.25));
        QPalette boxPal = box->palette();
        boxPal.setColor(QPalette::Text, QColor(0, 0, 128));
        boxPal.setColor(QPalette::Base, Qt::white);
        box->setPalette(boxPal);
        contact->addWidget(box, i + 1, 1);
        txt_[i] = box;
    }
    contact->setColumnStretch(1, 1);

    command1_ = new QPushButton(QStringLiteral("KAPAT"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setFont(Fonts::font(QStringLiteral("Tahoma"), 8.25));
    command1_->setMinimumSize(96, 28);
    connect(command1_, &QPushButton::clicked, this, &ChildWindow::closeWindow);

    auto* text = new QVBoxLayout;
    text->addWidget(aciklama1_);
    text->addSpacing(8);
    text->addLayout(contact);
    // Takes up the spare height, so the close button stays at the bottom while the description and
    // the fields stay together at the top.
    text->addStretch(1);
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch(1);
    closeRow->addWidget(command1_);
    text->addLayout(closeRow);

    auto* lower = new QHBoxLayout;
    lower->setSpacing(16);
    lower->addWidget(image2);
    lower->addLayout(text, 1);

    // Constructed on the window itself, this layout becomes the window's own; the nested layouts
    // added below pass to it and are deleted with it.
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(12, 12, 12, 12);
    rows->setSpacing(14);
    rows->addWidget(image1);
    rows->addLayout(lower, 1);
}

void Frm0Hakkinda::load() {
    setSizeTwips(7200, 5100);
    aciklama1_->setText(
        QStringLiteral("Bu Program;\nDestekleme ve Yetiştirme Kurslarının planlanması, öğrenci "
                       "gruplarının oluşturulması ve öğrencilerin bu gruplara dağıtılması amacıyla "
                       "tasarlanmıştır.\n"));
    // The two literals are joined at compile time, so ULVENRA_VERSION has to be a plain string
    // literal.
    txt_[0]->setText(QStringLiteral("Ulvenra " ULVENRA_VERSION));
    txt_[1]->setText(VeritabaniYolu);
    // setText leaves the cursor at the end, which would scroll a long path to its tail; position 0
    // shows its beginning.
    txt_[1]->setCursorPosition(0);
}
