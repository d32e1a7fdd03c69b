#include "ImportTransfer.h"

#include <sqlite3.h>

#include <QHash>
#include <array>
#include <unordered_set>

#include "ImportRules.h"
#include "ImportSource.h"
#include "store/Store.h"
#include "text/Text.h"

namespace {

StoreError lastError(sqlite3* db) {
    return StoreError(sqlite3_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)));
}

}  // namespace

// Every text met during a transfer folded once, the Turkish way: equal numbers for texts the store
// takes as equal (letter case not counting, a never-written column as "").
class ImportTransfer::Folding {
public:
    quint32 id(const QString& text) {
        const auto known = byText_.constFind(text);
        if (known != byText_.constEnd()) return *known;
        const QString folded = Text::fold(text);
        auto same = byFolded_.constFind(folded);
        if (same == byFolded_.constEnd()) same = byFolded_.insert(folded, quint32(byFolded_.size()));
        byText_.insert(text, *same);
        return *same;
    }

private:
    QHash<QString, quint32> byText_;
    QHash<QString, quint32> byFolded_;
};

// The statements of the transfer, prepared once and kept for its whole length.
class ImportTransfer::Statements {
public:
    Statements(sqlite3* db) : db_(db) {}
    ~Statements() {
        for (sqlite3_stmt* s : all_) sqlite3_finalize(s);
    }
    Statements(const Statements&) = delete;
    Statements& operator=(const Statements&) = delete;

    sqlite3_stmt* prepare(const QString& sql) {
        const QByteArray text = sql.toUtf8();
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, text.constData(), int(text.size()), &s, nullptr) != SQLITE_OK) throw lastError(db_);
        all_.push_back(s);
        return s;
    }

    sqlite3_stmt* offering = nullptr;
    sqlite3_stmt* pupilNewer = nullptr;
    sqlite3_stmt* pupilOlder = nullptr;
    sqlite3_stmt* enrolment = nullptr;

private:
    sqlite3* db_;
    std::vector<sqlite3_stmt*> all_;
};

ImportTransfer::ImportTransfer(ImportLayout layout, Store& store) : layout_(layout), store_(store) {}

ImportTransfer::~ImportTransfer() = default;

// The keys the store holds already: one pass over each table.
void ImportTransfer::loadKeys() {
    sqlite3* db = store_.handle();
    const auto read = [&](const QString& sql, KeySet& keys) {
        keys.clear();
        Statements s(db);
        sqlite3_stmt* q = s.prepare(sql);
        const int columns = sqlite3_column_count(q);
        int rc;
        while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
            Key key;
            for (int i = 0; i < columns; ++i) {
                const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(q, i));
                const int bytes = sqlite3_column_bytes16(q, i);
                key.values[size_t(i)] =
                    folding_->id(text ? QString(reinterpret_cast<const QChar*>(text), bytes / 2) : QString());
            }
            keys.insert(key);
        }
        if (rc != SQLITE_DONE) throw lastError(db);
    };
    read(QStringLiteral(R"(SELECT "drssınıf", "dersadı", "ögretmen" FROM "dersler")"), offerings_);
    read(QStringLiteral(R"(SELECT "ögrsınıf", "şube", "ögrno", "adsoyad" FROM "ögrenciler")"), pupils_);
    read(QStringLiteral(R"(SELECT "ögrsınıf", "şube", "ögrno", "drssınıf", "dersadı" FROM "ögrencidersleri")"),
         enrolments_);
}

void ImportTransfer::prepare() {
    Statements& s = *statements_;
    s.offering =
        s.prepare(QStringLiteral(R"(INSERT INTO "dersler" ("drssınıf", "dersadı", "ögretmen", "drssaati", "blok") )"
                                 "VALUES (?, ?, ?, '2', '2')"));
    s.pupilNewer = s.prepare(
        QStringLiteral(R"(INSERT INTO "ögrenciler" ("ögrsınıf", "şube", "ögrno", "adsoyad", "okul", "ögrtlf") )"
                       "VALUES (?, ?, ?, ?, ?, ?)"));
    s.pupilOlder = s.prepare(
        QStringLiteral(R"(INSERT INTO "ögrenciler" ("ögrsınıf", "şube", "ögrno", "adsoyad") VALUES (?, ?, ?, ?))"));
    s.enrolment = s.prepare(QStringLiteral(R"(INSERT INTO "ögrencidersleri" ("ögrsınıf", "şube", "ögrno", "adsoyad", )"
                                           R"("drssınıf", "dersadı", "ögretmen") VALUES (?, ?, ?, ?, ?, ?, ?))"));
}

// One insert-if-missing: nothing when the key is known; otherwise the row is added. A statement that
// fails leaves the store as it was before the statement (SQLite undoes a failed statement whole), so
// the failure is recorded and skipped. Should it have taken the whole transaction with it, the
// transfer cannot go on and ends with the error.
void ImportTransfer::step(KeySet& keys, const Key& key, sqlite3_stmt* insert,
                          std::initializer_list<const QString*> values, int& added) {
    if (keys.count(key)) return;
    int i = 0;
    for (const QString* v : values) sqlite3_bind_text16(insert, ++i, v->utf16(), int(v->size()) * 2, SQLITE_STATIC);
    const int rc = sqlite3_step(insert);
    if (rc != SQLITE_DONE) {
        sqlite3* db = store_.handle();
        const StoreError error(sqlite3_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)));
        sqlite3_reset(insert);
        if (sqlite3_get_autocommit(db)) throw error;
        rowFailed_ = true;
        const QString why = QStringLiteral("%1 (hata kodu %2)").arg(error.text()).arg(error.code());
        if (!result_.errors.contains(why)) result_.errors.append(why);
        return;
    }
    sqlite3_reset(insert);
    keys.insert(key);
    ++added;
}

void ImportTransfer::DersleriAktar() {
    const Key key{{drssinif_, folding_->id(row_.dersadi), folding_->id(row_.ogretmen)}};
    step(offerings_, key, statements_->offering, {&row_.drssinif, &row_.dersadi, &row_.ogretmen},
         result_.offeringsAdded);
}

void ImportTransfer::OgrencileriAktar() {
    const Key key{{ogrsinif_, sube_, ogrno_, adsoyad_}};
    if (layout_ == ImportLayout::Newer)
        step(pupils_, key, statements_->pupilNewer,
             {&row_.ogrsinif, &row_.sube, &row_.ogrno, &row_.adsoyad, &row_.okul, &row_.ogrtlf}, result_.pupilsAdded);
    else
        step(pupils_, key, statements_->pupilOlder, {&row_.ogrsinif, &row_.sube, &row_.ogrno, &row_.adsoyad},
             result_.pupilsAdded);
}

void ImportTransfer::OgrenciDersleriAktar() {
    const Key key{{ogrsinif_, sube_, ogrno_, drssinif_, folding_->id(row_.dersadi)}};
    step(enrolments_, key, statements_->enrolment,
         {&row_.ogrsinif, &row_.sube, &row_.ogrno, &row_.adsoyad, &row_.drssinif, &row_.dersadi, &row_.ogretmen},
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
    // the pupil's part of every key of the row, folded once
    ogrsinif_ = drssinif_ = folding_->id(row_.ogrsinif);
    sube_ = folding_->id(row_.sube);
    ogrno_ = folding_->id(row_.ogrno);
    adsoyad_ = folding_->id(row_.adsoyad);
    return true;
}

ImportTransfer::Result ImportTransfer::run(const ImportSource& source) {
    result_ = Result();
    folding_ = std::make_unique<Folding>();
    Transaction transaction(store_);
    loadKeys();
    statements_ = std::make_unique<Statements>(store_.handle());
    prepare();
    const int rows = source.rowCount();
    const int columns = source.columnCount();
    // the lesson names of the newer layout's headings
    QStringList headings;
    if (layout_ == ImportLayout::Newer)
        for (int k = 0; k < columns; ++k) headings.append(source.text(0, k));
    try {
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
                    row_.dersadi = headings[k];
                    row_.ogretmen = ImportRules::DersOgretmeniAl(cell);
                    DersleriAktar();
                    OgrencileriAktar();
                    OgrenciDersleriAktar();
                }
                if (!hasClass && anyLesson) ++result_.rowsWithoutClass;
            }
            if (rowFailed_) ++result_.rowsFailed;
        }
    } catch (...) {
        statements_.reset();
        throw;
    }
    if (showRow && rows > 1) showRow(rows - 1);
    statements_.reset();
    folding_.reset();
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
