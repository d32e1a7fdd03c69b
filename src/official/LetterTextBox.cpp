/*
 * Holds plain text in Qt's editor with single line feeds and converts at both ends, in setText()
 * and text().
 */
#include "LetterTextBox.h"

#include <QTextCursor>

LetterTextBox::LetterTextBox(QWidget* parent, const char* name, const QString& text, Qt::Alignment alignment)
    : QTextEdit(parent), alignment_(alignment) {
    setObjectName(QString::fromUtf8(name));
    setAcceptRichText(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    setText(text);
}

QString LetterTextBox::text() const {
    QString t = toPlainText();
    // Soft breaks become line feeds first, so that the next step gives them CR LF too.
    t.replace(QChar::LineSeparator, u'\n');
    t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return t;
}

void LetterTextBox::setText(const QString& text) {
    QString t = text;
    // Pairs go first; otherwise "a\r\nb" would end up with two breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    setPlainText(t);
    // Alignment is applied to existing paragraphs, so it must follow the new text.
    alignAll();
}

// A new line typed later takes the alignment of the line it is typed in.
void LetterTextBox::alignAll() {
    QTextCursor c(document());
    c.select(QTextCursor::Document);
    QTextBlockFormat f;
    f.setAlignment(alignment_);
    c.mergeBlockFormat(f);
}
