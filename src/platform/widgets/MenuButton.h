#pragma once

#include <QAbstractButton>
#include <QPixmap>

// The menu push button of the main window: two caption lines and a picture, to the left of the
// captions or above them. One of an indexed set; its click carries its index.
class MenuButton : public QAbstractButton {
    Q_OBJECT
public:
    // Where the picture stands (the stored values 0 and 1).
    enum class PicturePosition { Left = 0, Top = 1 };

    explicit MenuButton(int index = -1, QWidget* parent = nullptr);

    int index() const { return index_; }
    void setIndex(int index) { index_ = index; }
    QString caption1() const { return caption1_; }
    void setCaption1(const QString& caption);
    QString caption2() const { return caption2_; }
    void setCaption2(const QString& caption);
    // The picture shown while the button is enabled.
    QPixmap pictureTrue() const { return pictureTrue_; }
    void setPictureTrue(const QPixmap& picture);
    // The picture shown while the button is disabled (the enabled one, greyed, when there is none).
    QPixmap pictureFalse() const { return pictureFalse_; }
    void setPictureFalse(const QPixmap& picture);
    PicturePosition picturePosition() const { return position_; }
    void setPicturePosition(PicturePosition position);

    QSize sizeHint() const override;

signals:
    // The button was clicked; carries its index.
    void indexClicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int index_;
    QString caption1_;
    QString caption2_;
    QPixmap pictureTrue_;
    QPixmap pictureFalse_;
    PicturePosition position_ = PicturePosition::Top;
};
