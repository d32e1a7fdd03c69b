#include "ImportRules.h"

#include "Genel.h"

QString ImportRules::trimBlanks(const QString& text) {
    qsizetype begin = 0, end = text.size();
    while (begin < end && text[begin] == u' ') ++begin;
    while (end > begin && text[end - 1] == u' ') --end;
    return text.mid(begin, end - begin);
}

std::optional<QString> ImportRules::OgrenciSinifAl(const QString& sinif) {
    const qsizetype slash = sinif.indexOf(u'/');  // 0-based; the position p of the rule is slash + 1
    if (slash < 0) return std::nullopt;
    QString part;
    if (sinif[0] >= u'0' && sinif[0] <= u'9') {
        part = sinif.left(slash - 1);  // the first p - 2 characters
    } else {
        // s is the 1-based position of the last "-" before the "/" (0 when none): s = dash + 1
        const qsizetype dash = slash > 0 ? sinif.lastIndexOf(u'-', slash - 1) : -1;
        const qsizetype length = slash - dash - 3;  // p - s - 3
        if (length < 0) return std::nullopt;
        part = sinif.mid(dash + 2, length);  // from position s + 2
    }
    for (QChar& c : part) c = HarfBuyut(c);
    return trimBlanks(part);
}

QString ImportRules::OgrenciSubeAl(const QString& sinif) {
    const qsizetype slash = sinif.indexOf(u'/');
    // From position p + 2 (1-based), that is index slash + 2; without a "/" from position 2.
    const qsizetype from = slash < 0 ? 1 : slash + 2;
    if (from >= sinif.size()) return {};
    return trimBlanks(sinif.mid(from, 8));
}

QString ImportRules::DersOgretmeniAl(const QString& hucre) {
    static const QString notChosen = QStringLiteral("Öğretmen Seçilmedi");
    static const QString notPlaced = QStringLiteral(" (Kursa Yerleşmedi)");
    const QString rest = hucre.size() > 8 ? hucre.mid(8) : QString();
    QString teacher;
    if (rest.left(18) == notChosen) {
        // no teacher
    } else if (rest.size() >= 19 && rest.endsWith(notPlaced)) {
        teacher = rest.size() > 20 ? rest.left(rest.size() - 20) : QString();
    } else {
        qsizetype at = rest.indexOf(QStringLiteral("Kurs ID:"));
        const qsizetype plain = rest.indexOf(QStringLiteral("Kurs "));
        if (at < 0 || (plain >= 0 && plain < at)) at = plain;
        // at is 0-based: the position s of the rule is at + 1; the teacher is the first s - 2 characters
        if (at >= 2) teacher = rest.left(at - 1);
    }
    return trimBlanks(teacher);
}

QString ImportRules::DersAdiTemizle(const QString& ders) {
    static const QString removed = QStringLiteral("!'+%&/()=?*\\-");
    QString out;
    out.reserve(ders.size());
    for (const QChar c : ders)
        if (!removed.contains(c)) out += c;
    return trimBlanks(out);
}
