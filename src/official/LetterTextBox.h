#pragma once

#include <QTextEdit>

// A multi-line text box of a letter window (the header, the body): plain text with a vertical scroll
// bar, its lines centred or left-aligned. Its text comes and goes with CR LF line breaks, as the
// settings' letter header holds them and as the letter prints them, whatever the editor keeps inside.
//     TXTantet = new LetterTextBox(frame, "TXTantet", LetterTexts::kAntetTasarim, Qt::AlignHCenter);
//     label.setText(TXTantet->text());
class LetterTextBox : public QTextEdit {
    Q_OBJECT
public:
    LetterTextBox(QWidget* parent, const char* name, const QString& text = {}, Qt::Alignment alignment = Qt::AlignLeft);

    // The text, lines joined by CR LF.
    QString text() const;
    // Replaces the text; "\r\n", "\r" and "\n" each break a line.
    void setText(const QString& text);

private:
    void alignAll();
    Qt::Alignment alignment_;
};
