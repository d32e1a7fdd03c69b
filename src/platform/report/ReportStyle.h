#pragma once

#include <QColor>
#include <QString>

// Looks shared by the report controls and the page items they become. Geometry is in twips
// (1440 to the inch, 20 to the point) throughout the report engine.
namespace ReportStyle {

// Horizontal alignment, with the engine's codes (0 left, 1 right, 2 centre).
enum HAlign { Left = 0, Right = 1, Center = 2 };
// Vertical alignment (0 top, 1 middle, 2 bottom).
enum VAlign { Top = 0, Middle = 1, Bottom = 2 };

}  // namespace ReportStyle

// The font and the placing of a text in its box.
struct TextFormat {
    QString family = QStringLiteral("Arial");  // a Windows family name; mapped to an installed font when drawn
    double size = 10;                          // points, fractions allowed (8.25)
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor foreColor = Qt::black;
    ReportStyle::HAlign align = ReportStyle::Left;
    ReportStyle::VAlign valign = ReportStyle::Top;
    bool wordWrap = true;
    int angle = 0;  // tenths of a degree; 900 turns the text to read upwards

    bool operator==(const TextFormat&) const = default;
};

// One side of a box frame: no line when width is 0.
struct BorderLine {
    double width = 0;  // twips; 15 is a thin line
    QColor color = Qt::black;
    bool operator==(const BorderLine&) const = default;
    bool isOn() const { return width > 0; }
};

struct Borders {
    BorderLine left, top, right, bottom;
    bool operator==(const Borders&) const = default;
    bool any() const { return left.isOn() || top.isOn() || right.isOn() || bottom.isOn(); }
    // The same thin line on all four sides.
    static Borders all(const QColor& color = Qt::black, double width = 15) {
        Borders b;
        b.left = b.top = b.right = b.bottom = BorderLine{width, color};
        return b;
    }
};
