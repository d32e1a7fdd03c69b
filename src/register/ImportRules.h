#pragma once

#include <QString>
#include <optional>

// The text rules of the workbook import: class level and branch of a pupil's class text
// ("9. Sınıf / A Şubesi"), the teacher of a lesson cell of the newer layout, and the cleaning of a
// lesson name of the older layout. Both wizard windows use the same rules.
class ImportRules {
public:
    // The class level: the part before the "/" (after the last "-" before it when the text does not
    // start with a digit), in Turkish capitals, blanks trimmed. No value when the text has no "/" or
    // the part would have a negative length: such a text gives no class level.
    static std::optional<QString> OgrenciSinifAl(const QString& sinif);
    // The branch: at most 8 characters from the second one after the "/", blanks trimmed.
    static QString OgrenciSubeAl(const QString& sinif);
    // The teacher of a lesson cell: the text after its first 8 characters, up to the markers
    // "Kurs ID:" / "Kurs " or " (Kursa Yerleşmedi)"; none for "Öğretmen Seçilmedi".
    static QString DersOgretmeniAl(const QString& hucre);
    // A lesson name with ! ' + % & / ( ) = ? * \ - removed and blanks trimmed.
    static QString DersAdiTemizle(const QString& ders);

    // Leading and trailing blanks removed (blanks only: other white space stays).
    static QString trimBlanks(const QString& text);
};
