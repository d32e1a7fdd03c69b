#include "workbook/XlsReader.h"

#include <freexl.h>

#include <QFile>

#include "workbook/CellText.h"

namespace {

QString describe(int rc) {
    switch (rc) {
        case FREEXL_FILE_NOT_FOUND:
            return QStringLiteral("dosya bulunamadı");
        case FREEXL_INSUFFICIENT_MEMORY:
            return QStringLiteral("bellek yetmedi");
        case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
            return QStringLiteral("dosyada çalışma kitabı bulunamadı (şifreli bir dosya da olabilir)");
        case FREEXL_CRAFTED_FILE:
            return QStringLiteral("dosyanın yapısı ağır biçimde bozuk");
        case FREEXL_UNSUPPORTED_CHARSET:
            return QStringLiteral("dosyanın karakter kümesi desteklenmiyor");
        case FREEXL_INVALID_CHARACTER:
            return QStringLiteral("dosyada geçersiz karakter var");
        default:
            return QStringLiteral("dosya yapısı geçersiz (freexl %1)").arg(rc);
    }
}

[[noreturn]] void fail(int rc) {
    if (rc == FREEXL_INSUFFICIENT_MEMORY)
        throw WorkbookError(WorkbookError::TooLarge,
                            QStringLiteral("Excel dosyası okunamayacak kadar büyük: %1.").arg(describe(rc)));
    if (rc == FREEXL_BIFF_WORKBOOK_NOT_FOUND)
        throw WorkbookError(WorkbookError::NotAWorkbook,
                            QStringLiteral("Dosya bir Excel çalışma kitabı değil: %1.").arg(describe(rc)));
    throw WorkbookError(WorkbookError::Damaged,
                        QStringLiteral("Excel dosyası bozuk ya da okunamıyor: %1.").arg(describe(rc)));
}

// freexl gives dates as "yyyy-mm-dd", "yyyy-mm-dd hh:mm:ss" and times as "hh:mm:ss".
QString dateText(const char* text) {
    return CellText::isoDate(QString::fromUtf8(text));
}

}  // namespace

XlsReader::XlsReader(const QString& path) {
    const QByteArray encoded = QFile::encodeName(path);
    int rc = freexl_open(encoded.constData(), &handle_);
    if (rc != FREEXL_OK) {
        if (handle_) freexl_close(handle_);
        handle_ = nullptr;
        fail(rc);
    }
    unsigned int info = 0;
    if (freexl_get_info(handle_, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED) {
        freexl_close(handle_);
        handle_ = nullptr;
        throw WorkbookError(WorkbookError::Encrypted,
                            QStringLiteral("Excel dosyası parola ile korunuyor; parolasını kaldırıp yeniden deneyin."));
    }
    unsigned int count = 0;
    rc = freexl_get_info(handle_, FREEXL_BIFF_SHEET_COUNT, &count);
    if (rc != FREEXL_OK) {
        freexl_close(handle_);
        handle_ = nullptr;
        fail(rc);
    }
    if (count > unsigned(Workbook::Limits::sheets)) count = Workbook::Limits::sheets + 1;  // refused by the caller
    for (unsigned int i = 0; i < count; ++i) {
        const char* name = nullptr;
        rc = freexl_get_worksheet_name(handle_, (unsigned short)i, &name);
        if (rc != FREEXL_OK) {
            freexl_close(handle_);
            handle_ = nullptr;
            fail(rc);
        }
        names_.append(QString::fromUtf8(name ? name : ""));
    }
}

XlsReader::~XlsReader() {
    if (handle_) freexl_close(handle_);
}

void XlsReader::readSheet(int index, Worksheet& sheet, qint64 cellBudget) {
    int rc = freexl_select_active_worksheet(handle_, (unsigned short)index);
    if (rc != FREEXL_OK) fail(rc);
    unsigned int rows = 0;
    unsigned short columns = 0;
    rc = freexl_worksheet_dimensions(handle_, &rows, &columns);
    if (rc != FREEXL_OK) fail(rc);
    if (rows > unsigned(Workbook::Limits::rows) || columns > Workbook::Limits::columns)
        throw WorkbookError(WorkbookError::TooLarge,
                            QStringLiteral("\"%1\" sayfası satır ya da sütun sınırını aşıyor.").arg(sheet.name()));
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue value;
            rc = freexl_get_cell_value(handle_, r, c, &value);
            if (rc != FREEXL_OK) fail(rc);
            QString text;
            switch (value.type) {
                case FREEXL_CELL_INT:
                    text = CellText::number(double(value.value.int_value));
                    break;
                case FREEXL_CELL_DOUBLE:
                    text = CellText::number(value.value.double_value);
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                    text = QString::fromUtf8(value.value.text_value ? value.value.text_value : "");
                    break;
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME:
                    text = dateText(value.value.text_value ? value.value.text_value : "");
                    break;
                default:
                    break;
            }
            if (text.isEmpty()) continue;
            sheet.setCell(int(r) + 1, int(c) + 1, text);
            if (sheet.nonEmptyCount() > cellBudget)
                throw WorkbookError(
                    WorkbookError::TooLarge,
                    QStringLiteral("Excel dosyası okunamayacak kadar büyük: dolu hücre sayısı %1 sınırını aşıyor.")
                        .arg(Workbook::Limits::cells));
        }
    }
}
