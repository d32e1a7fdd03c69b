#include "ImportTransfer.h"

#include <QSqlError>
#include <QSqlQuery>

#include "ImportRules.h"
#include "ImportSource.h"
#include "store/Store.h"
#include "text/Text.h"

namespace {

// The key of a row as the store compares it: Turkish case-blind, a never-written column as "".
QString keyOf(std::initializer_list<QString> values) {
    QString key;
    for (const QString& v : values) {
        key += Text::fold(v);
        key += QChar(0x1F);
    }
    return key;
}

QString errorText(const QSqlError& error) {
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

StoreError storeError(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return StoreError(ok ? code : 1, errorText(error));
}

}  // namespace

ImportTransfer::ImportTransfer(ImportLayout layout, Store& store) : layout_(layout), store_(store) {}

ImportTransfer::~ImportTransfer() = default;

void ImportTransfer::loadKeys() {
    offerings_.clear();
    pupils_.clear();
    enrolments_.clear();
    Query q = store_.query(QStringLiteral(R"(SELECT "drssınıf", "dersadı", "ögretmen" FROM "dersler")"));
    while (q.next()) offerings_.insert(keyOf({q[u"drssınıf"], q[u"dersadı"], q[u"ögretmen"]}));
    q = store_.query(QStringLiteral(R"(SELECT "ögrsınıf", "şube", "ögrno", "adsoyad" FROM "ögrenciler")"));
    while (q.next()) pupils_.insert(keyOf({q[u"ögrsınıf"], q[u"şube"], q[u"ögrno"], q[u"adsoyad"]}));
    q = store_.query(
        QStringLiteral(R"(SELECT "ögrsınıf", "şube", "ögrno", "drssınıf", "dersadı" FROM "ögrencidersleri")"));
    while (q.next())
        enrolments_.insert(keyOf({q[u"ögrsınıf"], q[u"şube"], q[u"ögrno"], q[u"drssınıf"], q[u"dersadı"]}));
}

// The statements of the steps, prepared once for the whole transfer.
struct ImportTransfer::Statements {
    QSqlQuery savepoint, release, rollbackTo;
    QSqlQuery offering, pupilNewer, pupilOlder, enrolment;
};

void ImportTransfer::prepare() {
    statements_ = std::make_unique<Statements>();
    Statements& s = *statements_;
    const auto make = [this](QSqlQuery& q, const QString& sql) {
        q = QSqlQuery(store_.database());
        if (!q.prepare(sql)) throw storeError(q.lastError());
    };
    make(s.savepoint, QStringLiteral("SAVEPOINT import_step"));
    make(s.release, QStringLiteral("RELEASE import_step"));
    make(s.rollbackTo, QStringLiteral("ROLLBACK TO import_step"));
    make(s.offering, QStringLiteral(R"(INSERT INTO "dersler" ("drssınıf", "dersadı", "ögretmen", "drssaati", "blok") )"
                                    "VALUES (?, ?, ?, '2', '2')"));
    make(s.pupilNewer,
         QStringLiteral(R"(INSERT INTO "ögrenciler" ("ögrsınıf", "şube", "ögrno", "adsoyad", "okul", "ögrtlf") )"
                        "VALUES (?, ?, ?, ?, ?, ?)"));
    make(s.pupilOlder,
         QStringLiteral(R"(INSERT INTO "ögrenciler" ("ögrsınıf", "şube", "ögrno", "adsoyad") VALUES (?, ?, ?, ?))"));
    make(s.enrolment,
         QStringLiteral(R"(INSERT INTO "ögrencidersleri" ("ögrsınıf", "şube", "ögrno", "adsoyad", "drssınıf", )"
                        R"("dersadı", "ögretmen") VALUES (?, ?, ?, ?, ?, ?, ?))"));
}

// One insert-if-missing: nothing when the key is known; otherwise the row is added inside a
// savepoint of its own, and a failure is recorded and skipped. Should the failure have taken the
// whole transaction with it, the transfer cannot go on and ends with the error.
void ImportTransfer::step(QSet<QString>& keys, const QString& key, QSqlQuery& insert, const QVariantList& values,
                          int& added) {
    if (keys.contains(key)) return;
    Statements& s = *statements_;
    if (!s.savepoint.exec()) throw storeError(s.savepoint.lastError());
    for (int i = 0; i < values.size(); ++i) {
        const QString v = values[i].toString();
        insert.bindValue(i, v.isNull() ? QString(QLatin1String("")) : v);
    }
    if (!insert.exec()) {
        const QSqlError error = insert.lastError();
        insert.finish();
        if (!s.rollbackTo.exec() || !s.release.exec()) throw storeError(error);
        rowFailed_ = true;
        const QString why = QStringLiteral("%1 (hata kodu %2)").arg(errorText(error), error.nativeErrorCode());
        if (!result_.errors.contains(why)) result_.errors.append(why);
        return;
    }
    if (!s.release.exec()) throw storeError(s.release.lastError());
    keys.insert(key);
    ++added;
}

void ImportTransfer::DersleriAktar() {
    step(offerings_, keyOf({row_.drssinif, row_.dersadi, row_.ogretmen}), statements_->offering,
         {row_.drssinif, row_.dersadi, row_.ogretmen}, result_.offeringsAdded);
}

void ImportTransfer::OgrencileriAktar() {
    const QString key = keyOf({row_.ogrsinif, row_.sube, row_.ogrno, row_.adsoyad});
    if (layout_ == ImportLayout::Newer)
        step(pupils_, key, statements_->pupilNewer,
             {row_.ogrsinif, row_.sube, row_.ogrno, row_.adsoyad, row_.okul, row_.ogrtlf}, result_.pupilsAdded);
    else
        step(pupils_, key, statements_->pupilOlder, {row_.ogrsinif, row_.sube, row_.ogrno, row_.adsoyad},
             result_.pupilsAdded);
}

void ImportTransfer::OgrenciDersleriAktar() {
    step(enrolments_, keyOf({row_.ogrsinif, row_.sube, row_.ogrno, row_.drssinif, row_.dersadi}),
         statements_->enrolment,
         {row_.ogrsinif, row_.sube, row_.ogrno, row_.adsoyad, row_.drssinif, row_.dersadi, row_.ogretmen},
         result_.enrolmentsAdded);
}

// Fills the pupil's part of the import row; false when the class text gives no class level (the
// row then keeps no value of an earlier row).
bool ImportTransfer::fillPupil(const ImportSource& source, int i) {
    row_ = ImportRow();
    const QString sinif = source.text(i, 4);
    if (layout_ == ImportLayout::Older) {
        row_.ogrno = source.text(i, 2);
        row_.adsoyad = source.text(i, 3);
    } else {
        row_.ogrno = source.text(i, 0);
        row_.adsoyad = source.text(i, 2);
        row_.okul = source.text(i, 3);
        row_.ogrtlf = source.text(i, 5);
    }
    const std::optional<QString> level = ImportRules::OgrenciSinifAl(sinif);
    if (!level) return false;
    row_.ogrsinif = *level;
    row_.sube = ImportRules::OgrenciSubeAl(sinif);
    row_.drssinif = row_.ogrsinif;
    return true;
}

ImportTransfer::Result ImportTransfer::run(const ImportSource& source) {
    result_ = Result();
    Transaction transaction(store_);
    loadKeys();
    prepare();
    const int rows = source.rowCount();
    const int columns = source.columnCount();
    for (int i = 1; i < rows; ++i) {
        if (!source.isTicked(i)) continue;
        if (i % messageLoopEvery() == 0) {
            if (showRow) showRow(i);
            if (letMessageLoopRun) letMessageLoopRun();
        }
        rowFailed_ = false;
        const bool hasClass = fillPupil(source, i);
        if (layout_ == ImportLayout::Older) {
            if (!hasClass) {
                ++result_.rowsWithoutClass;
                continue;
            }
            row_.dersadi = ImportRules::DersAdiTemizle(source.text(i, 5));
            row_.ogretmen = source.text(i, 6);
            DersleriAktar();
            OgrencileriAktar();
            OgrenciDersleriAktar();
        } else {
            bool anyLesson = false;
            for (int k = 6; k < columns; ++k) {
                const QString cell = source.text(i, k);
                if (cell.isEmpty()) continue;
                anyLesson = true;
                if (!hasClass) break;
                row_.dersadi = source.text(0, k);
                row_.ogretmen = ImportRules::DersOgretmeniAl(cell);
                DersleriAktar();
                OgrencileriAktar();
                OgrenciDersleriAktar();
            }
            if (!hasClass && anyLesson) ++result_.rowsWithoutClass;
        }
        if (rowFailed_) ++result_.rowsFailed;
    }
    if (showRow && rows > 1) showRow(rows - 1);
    statements_.reset();
    transaction.commit();
    return result_;
}

QString ImportTransfer::Result::message() const {
    if (ok()) return QStringLiteral("Aktarma işlemi başarıyla tamamlandı...");
    QString text =
        QStringLiteral("Aktarma işlemi tamamlandı, ancak %1 satır aktarılamadı.").arg(rowsWithoutClass + rowsFailed);
    if (rowsWithoutClass > 0)
        text += QStringLiteral(
                    "\r\n\r\n%1 satırın SINIF bilgisinden sınıf okunamadı (sınıf ile şube \"/\" ile "
                    "ayrılmalıdır, örneğin: 9. Sınıf / A Şubesi); bu satırlar aktarılmadı.")
                    .arg(rowsWithoutClass);
    if (rowsFailed > 0)
        text += QStringLiteral("\r\n\r\n%1 satırın bazı kayıtları veritabanına yazılamadı: %2")
                    .arg(rowsFailed)
                    .arg(errors.join(QStringLiteral("; ")));
    return text;
}
