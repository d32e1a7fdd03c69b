#pragma once

#include "ReportControl.h"
#include "ReportStyle.h"

// A label or a text box: a text in a box, with its font, alignment, frame and colours. Both behave
// alike here; the text box only keeps the name the layout gives it.
// The setters return the label, so that a layout reads as one line per control:
//     ph.addLabel("Label1", 0, 0, 11126, 496, "BAŞLIK").size(16).bold().center().frame();
class ReportLabel : public ReportControl {
public:
    ReportLabel(const QString& name, const QRectF& geometry, const QString& text, const TextFormat& format,
                bool textBox = false)
        : ReportControl(Label, name, geometry), text_(text), format_(format), textBox_(textBox) {}

    bool isTextBox() const { return textBox_; }

    const QString& text() const { return text_; }
    ReportLabel& setText(const QString& t) { text_ = t; return *this; }
    // The caption and the text are one and the same.
    const QString& caption() const { return text_; }
    ReportLabel& setCaption(const QString& t) { return setText(t); }

    const TextFormat& format() const { return format_; }
    ReportLabel& setFormat(const TextFormat& f) { format_ = f; return *this; }

    // Font.
    ReportLabel& font(const QString& family) { format_.family = family; return *this; }
    ReportLabel& font(const QString& family, double points) { format_.family = family; format_.size = points; return *this; }
    ReportLabel& size(double points) { format_.size = points; return *this; }
    ReportLabel& bold(bool on = true) { format_.bold = on; return *this; }
    ReportLabel& italic(bool on = true) { format_.italic = on; return *this; }
    ReportLabel& underline(bool on = true) { format_.underline = on; return *this; }
    // Alignment: the engine's codes (0 left, 1 right, 2 centre; 0 top, 1 middle, 2 bottom) or the shortcuts.
    ReportLabel& align(int code) { format_.align = ReportStyle::HAlign(code); return *this; }
    ReportLabel& valign(int code) { format_.valign = ReportStyle::VAlign(code); return *this; }
    ReportLabel& left() { return align(ReportStyle::Left); }
    ReportLabel& right() { return align(ReportStyle::Right); }
    ReportLabel& center() { return align(ReportStyle::Center); }
    ReportLabel& middle() { return valign(ReportStyle::Middle); }
    ReportLabel& wordWrap(bool on) { format_.wordWrap = on; return *this; }
    // Text angle in tenths of a degree: 900 reads upwards.
    ReportLabel& angle(int tenths) { format_.angle = tenths; return *this; }
    ReportLabel& foreColor(const QColor& c) { format_.foreColor = c; return *this; }

    // Back colour; an invalid colour (the default) leaves the label transparent.
    const QColor& backColor() const { return back_; }
    ReportLabel& backColor(const QColor& c) { back_ = c; return *this; }
    ReportLabel& setBackColor(const QColor& c) { return backColor(c); }
    ReportLabel& transparent() { back_ = QColor(); return *this; }
    // Opaque: keeps the back colour, or white when none is set yet.
    ReportLabel& opaque() { if (!back_.isValid()) back_ = Qt::white; return *this; }

    // Frame: per side, or a thin line on all four sides.
    const Borders& borders() const { return borders_; }
    ReportLabel& setBorders(const Borders& b) { borders_ = b; return *this; }
    ReportLabel& frame(const QColor& color = Qt::black, double width = 15) { borders_ = Borders::all(color, width); return *this; }
    ReportLabel& noFrame() { borders_ = Borders(); return *this; }

    // Growing: the label takes its whole text, line breaks included. When the text needs more lines
    // than the label's height holds (broken as painted, see ReportText.h), the label prints taller,
    // and its section with it: what lies below the label in the section moves down by as much. A
    // label that is not marked keeps its height and its text is cut at the bottom. Turned text
    // (an angle other than 0 or 180 degrees) does not grow. To make several labels one row that grows
    // to its tallest member, see ReportSection::growTogether().
    bool grows() const { return grows_; }
    ReportLabel& canGrow(bool on = true) { grows_ = on; return *this; }

    // Shrinking: where the text does not fit its box whole (a word broken, or lines below the box), it
    // is printed smaller, half a point at a time down to floorPoints, at the largest size that fits
    // (the floor when none does); a growing label then grows by what still needs room. 0: never.
    double shrinkFloor() const { return shrinkFloor_; }
    ReportLabel& shrinkToFit(double floorPoints = 6) { shrinkFloor_ = floorPoints; return *this; }
    // The size the present text prints in: the format's, or less where the label shrinks.
    double printSize() const;

    // Geometry shortcuts that keep the chain going.
    ReportLabel& at(double l, double t, double w, double h) { setGeometry(l, t, w, h); return *this; }
    ReportLabel& show(bool on = true) { setVisible(on); return *this; }

private:
    QString text_;
    TextFormat format_;
    QColor back_;
    Borders borders_;
    bool textBox_;
    bool grows_ = false;
    double shrinkFloor_ = 0;
    // The last size worked out, for the text, box and format it was worked out for (page headers are
    // laid out again on every page).
    struct FitCache {
        QString text;
        QSizeF box;
        TextFormat format;
        double size = 0;
    };
    mutable FitCache fitCache_;
};
