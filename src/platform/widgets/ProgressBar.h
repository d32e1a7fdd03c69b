#pragma once

#include <QProgressBar>

// The progress bar of long fills: a value from 0 to a maximum, with an optional caption on the bar.
class ProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget* parent = nullptr);

    // Sets the maximum and puts the value back to 0; a maximum of 0 or less shows an empty bar
    // (not the busy animation an empty range would give).
    void setLimit(int maximum);
    // Adds to the value, never past the maximum.
    void advance(int step = 1);
    // Text shown on the bar; empty shows none.
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

private:
    QString caption_;
};
