#pragma once

#include <QFont>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QRectF>
#include <QVariant>
#include <QWidget>

#include "DrelmoGlobal.h"

class QTimer;

// A push button with a white face, a picture and up to two lines of caption (the first bold), and a
// one-pixel border whose colour shows its state: normal (grey), hovered or focused (highlight), pressed
// (orange, drawn shrunk inward) and disabled (silver, with the second picture and silver captions).
// It raises Click when pressed and released on its face; a disabled button ignores the mouse.
//
// Lengths of the layout are twips (15 to a pixel) of the button's own face. The smallest button is
// 240 x 240 twips (16 x 16 pixels).
class DRELMO_EXPORT Drelmo : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(QFont Font READ font WRITE setFont)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(uint BorderColor READ BorderColor WRITE setBorderColor)
    Q_PROPERTY(QString Caption1 READ Caption1 WRITE setCaption1)
    Q_PROPERTY(QString Caption2 READ Caption2 WRITE setCaption2)
    Q_PROPERTY(int PicturePosition READ PicturePosition WRITE setPicturePosition)
    Q_PROPERTY(QPixmap PictureTrue READ PictureTrue WRITE setPictureTrue)
    Q_PROPERTY(QPixmap PictureFalse READ PictureFalse WRITE setPictureFalse)

public:
    // An OLE colour: 0x00BBGGRR, or a system colour 0x800000NN.
    using OleColor = quint32;
    // Persisted properties, in the order written; keys match without regard to case when read.
    using PropertyBag = QList<QPair<QString, QVariant>>;
    enum VisualState { Normal = 0, Hovered = 1, Disabled = 4 };
    enum Element { HitSurface, BorderRect, FirstPicture, SecondPicture, FirstCaption, SecondCaption };
    static constexpr int kTwipsPerPixel = 15;
    static constexpr int kMinimumTwips = 240;
    static constexpr int kHoverPollMs = 10;

    // The name is the button's object name and its first caption (the host's name for the instance).
    explicit Drelmo(QWidget* parent = nullptr, const QString& name = QString());
    ~Drelmo() override;

    // The button's own enabled state (setEnabled is QWidget's; a disabled button shows state 4).
    bool Enabled() const;
    OleColor ForeColor() const { return foreColor_; }
    void setForeColor(OleColor colour);
    OleColor BorderColor() const { return borderColor_; }
    void setBorderColor(OleColor colour);
    QString Caption1() const { return caption1_; }
    void setCaption1(const QString& text);
    QString Caption2() const { return caption2_; }
    void setCaption2(const QString& text);
    // 1 puts the picture above the captions, 0 left of them; above 1 becomes 1; any other value keeps
    // pictures and captions where they are.
    int PicturePosition() const { return picturePosition_.toInt(); }
    void setPicturePosition(int position);
    // The picture shown while enabled / disabled; until set, the library's own pictures are shown.
    QPixmap PictureTrue() const { return pictureTrue_; }
    void setPictureTrue(const QPixmap& picture);
    QPixmap PictureFalse() const { return pictureFalse_; }
    void setPictureFalse(const QPixmap& picture);

    // Lay out the first picture, the second picture, the captions.
    void zImageTResize();
    void zImageFResize();
    void zLabelResize();

    // All seven keys, always: Caption1, Caption2, PictureTrue, PictureFalse, PicturePosition, Enabled,
    // Font. A picture never set is written as an empty value, so that loading shows the library's picture.
    PropertyBag WriteProperties() const;
    // Missing keys keep what the button holds. Throws DrelmoError 13 for a PicturePosition that is
    // not a whole number (nothing is changed then).
    void ReadProperties(const PropertyBag& bag);

    // What the face shows now, for hosts and tests: an element's place in twips and whether it shows,
    // a caption's text colour, the border's colour and the visual state.
    QRectF elementRect(Element element) const;
    bool elementVisible(Element element) const;
    QColor captionColour(Element element) const;
    QColor borderLineColour() const { return borderLine_; }
    int visualState() const { return state_; }
    // The library's own pictures (88 x 88 blue, 90 x 90 grey).
    static QPixmap defaultPictureTrue();
    static QPixmap defaultPictureFalse();

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Caption {
        QString text;
        QRectF rect;
        bool bold = false;
        bool centred = true;
        QColor colour = Qt::black;
    };

    double W() const { return double(width()) * kTwipsPerPixel; }
    double H() const { return double(height()) * kTwipsPerPixel; }
    QColor oleColour(OleColor colour) const;
    QFont captionFont(bool bold) const;
    double captionHeight(const Caption& c, double widthTwips) const;
    void layoutPicture(QRectF& r);
    void fullRelayout();
    void ensureLayout() const;
    void setVisualState(int state);
    void applyBorderState();
    void startHover();
    void onHoverTick();

    QString caption1_, caption2_;
    QPixmap pictureTrue_, pictureFalse_;
    bool pictureTrueSet_ = false, pictureFalseSet_ = false;
    QPixmap shownTrue_, shownFalse_;  // what the two picture elements show
    QString picturePosition_ = QStringLiteral("1");
    OleColor foreColor_ = 0, borderColor_ = 0;
    int state_ = Normal;
    bool ownEnabled_ = true;

    QRectF hit_, border_, picTrue_, picFalse_;
    bool picTrueVisible_ = true, picFalseVisible_ = false;
    Caption cap1_, cap2_;
    QColor borderLine_;
    QTimer* hover_ = nullptr;
    QSize laidOutSize_;
};
