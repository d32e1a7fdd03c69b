#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

// The captioned frame of the windows: an etched border with a caption set into its top edge.
// Controls are placed inside it at fixed positions, as on the windows' designs.
class CaptionedFrame : public QWidget {
    Q_OBJECT
public:
    explicit CaptionedFrame(const QString& caption = {}, QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    // Sets the caption (an empty caption leaves the border whole).
    void setCaption(const QString& caption);
    // Whether the caption is bold (default yes).
    bool captionBold() const { return bold_; }
    void setCaptionBold(bool bold);
    // Colour of the caption; invalid: the window's text colour.
    QColor captionColor() const { return captionColor_; }
    void setCaptionColor(const QColor& color);
    // Font of the caption; by default the frame's own font (bold as captionBold() says).
    QFont captionFont() const;
    void setCaptionFont(const QFont& font);
    // Back colour inside the frame; invalid: the parent's background shows through.
    QColor backColor() const { return backColor_; }
    void setBackColor(const QColor& color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    bool bold_ = true;
    bool ownFont_ = false;
    QFont captionFont_;
    QColor captionColor_;
    QColor backColor_;
};
