#include "Row.h"

#include "text/Text.h"

int Row::indexOf(QStringView column) const {
    if (!names_) return -1;
    for (int i = 0; i < names_->size(); ++i)
        if (QStringView(names_->at(i)) == column) return i;
    const QString folded = Text::fold(column);
    for (int i = 0; i < names_->size(); ++i)
        if (Text::fold(names_->at(i)) == folded) return i;
    return -1;
}

QString Row::text(QStringView column) const { return text(indexOf(column)); }

QString Row::text(int index) const {
    if (index < 0 || index >= values_.size()) return {};
    const QVariant& v = values_[index];
    return v.isNull() ? QString() : v.toString();
}

bool Row::isNull(QStringView column) const {
    const int i = indexOf(column);
    return i < 0 || values_[i].isNull();
}

QVariant Row::value(QStringView column) const {
    const int i = indexOf(column);
    return i < 0 ? QVariant() : values_[i];
}

const QStringList& Row::columns() const {
    static const QStringList empty;
    return names_ ? *names_ : empty;
}
