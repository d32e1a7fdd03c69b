#include "Row.h"

#include "text/Text.h"

int Row::indexIn(const QStringList& names, QStringView column) {
    for (int i = 0; i < names.size(); ++i)
        if (QStringView(names.at(i)) == column) return i;
    const QString folded = Text::fold(column);
    for (int i = 0; i < names.size(); ++i)
        if (Text::fold(names.at(i)) == folded) return i;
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
