#pragma once

#include <QStringList>
#include <QVariant>

#include "TestSupport.h"

// Enrolment rows of the conflict tests written from one line of text.
namespace ConflictRows {

// "~" stores NULL.
inline QVariant cell(const QString& text) {
    return text == u"~" ? QVariant() : QVariant(text);
}

// An enrolment from "class|no|name|lesson class|lesson|teacher|group|day|block|room"; "~" and the
// fields left out store NULL; the branch is "A".
inline qint64 enrol(const QString& fields) {
    static const QStringList names{"ögrsınıf", "ögrno", "adsoyad", "drssınıf", "dersadı",
                                   "ögretmen", "grup",  "gün",     "saat",     "derslik"};
    const QStringList f = fields.split(u'|');
    QList<std::pair<QString, QVariant>> values{{"şube", "A"}};
    for (int i = 0; i < names.size(); ++i) values.append({names[i], i < f.size() ? cell(f[i]) : QVariant()});
    return insertRow("ögrencidersleri", values);
}

}  // namespace ConflictRows
