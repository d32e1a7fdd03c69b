#pragma once

#include <QPushButton>

// A push button whose caption breaks onto several lines when it is wider than the button, as the
// designs' narrow buttons with long captions show them. text() stays the caption as given.
class WrapButton : public QPushButton {
    Q_OBJECT
public:
    explicit WrapButton(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
