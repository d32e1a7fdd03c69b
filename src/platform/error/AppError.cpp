/*
 * Puts together the sentence a user reads from a failure's cause, original text and number.
 * describe() and describeWithCode() both ask causeText() first, and take its empty result as the
 * sign that the original text has to speak for itself.
 */
#include "error/AppError.h"

QString AppError::causeText(Cause cause) {
    switch (cause) {
        case Cause::Other:
            return {};
        case Cause::NotADatabase:
            return QStringLiteral("Dosya bir veri tabanı dosyası değil ya da şifreli.");
        case Cause::Damaged:
            return QStringLiteral("Veri tabanı dosyası bozuk.");
        case Cause::Busy:
            return QStringLiteral(
                "Veri tabanı başka bir program tarafından kullanılıyor (kilitli). Diğer programdaki işlem bitince ya da "
                "program kapatılınca tekrar deneyiniz.");
        case Cause::DiskFull:
            return QStringLiteral("Diskte yer kalmadı.");
        case Cause::NoPermission:
            return QStringLiteral("Dosyaya erişim izni yok ya da dosya salt okunur.");
        case Cause::CannotOpen:
            return QStringLiteral("Dosya açılamadı: dosya ya da klasörü bulunamadı veya erişim izni yok.");
        case Cause::InputOutput:
            return QStringLiteral("Dosya okunurken ya da yazılırken disk hatası oluştu.");
        case Cause::NotAWorkbook:
            return QStringLiteral("Dosya bir Excel çalışma kitabı (.xls, .xlsx) değil.");
        case Cause::DamagedWorkbook:
            return QStringLiteral("Excel çalışma kitabı bozuk, okunamadı.");
        case Cause::WorkUndone:
            return QStringLiteral(
                "İşlem bir hata yüzünden yarıda kaldı; yaptığı değişikliklerin hiçbiri kaydedilmedi.");
        case Cause::NameInUse:
            return QStringLiteral(
                "Veri tabanında programın bir tablosunun adını taşıyan bir görünüm (view) ya da indeks "
                "var; bu tablo oluşturulamıyor.");
        case Cause::NoRowIds:
            return QStringLiteral(
                "Veri tabanındaki bir tablo satır numaraları olmadan (WITHOUT ROWID) oluşturulmuş; "
                "program bu tabloyu kullanamaz.");
    }
    // Reached only by a value that is no enumerator. The switch has no default, so a compiler that
    // checks enum switches can point out a Cause added without a sentence.
    return {};
}

QString AppError::describe() const {
    const QString sentence = causeText(cause_);
    if (sentence.isEmpty()) return text_;
    // Without an original text the sentence stands alone, so no empty brackets appear. Both
    // strings go into one arg() call, which keeps a "%1" inside the original text from being taken
    // for a placeholder.
    return text_.isEmpty() ? sentence : QStringLiteral("%1 (%2)").arg(sentence, text_);
}

// Code 26 with the text "file is not a database" and Cause::NotADatabase ends in "(Hata kodu: 26,
// file is not a database)"; with Cause::Other the text comes first and the brackets hold only the
// number.
QString AppError::describeWithCode() const {
    // The program's own numbers below 1 mean nothing to support.
    if (code_ <= 0) return describe();
    const QString sentence = causeText(cause_);
    if (sentence.isEmpty()) return QStringLiteral("%1 (Hata kodu: %2)").arg(text_).arg(code_);
    return QStringLiteral("%1 (Hata kodu: %2, %3)").arg(sentence).arg(code_).arg(text_);
}
