#pragma once

#include <QCheckBox>

// A check box whose caption breaks onto several lines when it is wider than the box, as the narrow
// frames' long captions need. text() stays the caption as given; a click anywhere on it toggles it.
class WrapCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit WrapCheckBox(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};
