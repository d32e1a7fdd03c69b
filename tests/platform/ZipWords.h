#pragma once

#include <zip.h>

#include <QString>
#include <QStringList>

// The zip library's own (English) reasons for all its error codes, as it words them without a
// system error behind them ("Zlib error", "Not a zip archive"): none of them may reach the user.
inline const QStringList& zipLibraryReasons() {
    static const QStringList reasons = [] {
        QStringList list;
        for (int code = 1; code < 64; ++code) {
            zip_error_t error;
            zip_error_init_with_code(&error, code);
            const QString text = QString::fromUtf8(zip_error_strerror(&error));
            zip_error_fini(&error);
            const QString reason = text.section(u':', 0, 0).trimmed();
            if (!reason.isEmpty() && !reason.startsWith(QStringLiteral("Unknown error")) && !list.contains(reason))
                list << reason;
        }
        return list;
    }();
    return reasons;
}

// The first of the zip library's reasons that a text holds, "" when it holds none.
inline QString zipLibraryReasonIn(const QString& text) {
    for (const QString& reason : zipLibraryReasons())
        if (text.contains(reason, Qt::CaseInsensitive)) return reason;
    return QString();
}
