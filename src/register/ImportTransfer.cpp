#include "ImportTransfer.h"

#include <sqlite3.h>

#include <QHash>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "ImportRules.h"
#include "ImportSource.h"
#include "store/Store.h"
#include "text/Text.h"

namespace {

StoreError lastError(sqlite3* db) {
    return StoreError(sqlite3_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)));
}

// Room in the connection's page cache for a whole transfer while it runs: with the default size the
// cache spills into the file half-way, which costs a sync of the journal and writes a page twice.
class CacheRoom {
public:
    explicit CacheRoom(Store& store) : store_(store), before_(store.text(QStringLiteral("PRAGMA cache_size"))) {
        store_.exec(QStringLiteral("PRAGMA cache_size = -65536"));  // KiB
    }
    ~CacheRoom() {
        try {
            store_.exec(QStringLiteral("PRAGMA cache_size = %1").arg(before_.toInt()));
        } catch (...) {
            // the default comes back with the next connection
        }
    }
    CacheRoom(const CacheRoom&) = delete;
    CacheRoom& operator=(const CacheRoom&) = delete;

private:
    Store& store_;
    QString before_;
};

}  // namespace

// Every text met during a transfer gets a number once: with it go the text folded the Turkish way
// (equal numbers for texts the store takes as equal: letter case not counting, a never-written
// column as "") and the text as the store keeps it (UTF-8), made once and bound as it is.
class ImportTransfer::Texts {
public:
    explicit Texts(qsizetype expected = 0) {
        entries_.reserve(size_t(expected));
        byFolded_.reserve(expected / 2);
    }
    // The number of a text met again and again (class, lesson, teacher, stored keys).
    quint32 id(const QString& text) {
        const auto known = byText_.constFind(text);
        if (known != byText_.constEnd()) return *known;
        const quint32 n = fresh(text);
        byText_.insert(text, n);
        return n;
    }
    // A number of its own for a text seldom met twice (a pupil's number or name): folded and
    // compared, not looked up as written.
    quint32 fresh(const QString& text) {
        const QString folded = Text::fold(text);
        auto same = byFolded_.constFind(folded);
        if (same == byFolded_.constEnd()) same = byFolded_.insert(folded, quint32(byFolded_.size()));
        entries_.push_back({text, {}, *same});
        return quint32(entries_.size() - 1);
    }
    // A number for a text that is written only, never compared.
    quint32 plain(const QString& text) {
        entries_.push_back({text, {}, 0});
        return quint32(entries_.size() - 1);
    }
    quint32 folded(quint32 id) const { return entries_[id].folded; }
    const QString& text(quint32 id) const { return entries_[id].text; }
    // Stays valid while this object lives: the entries may move, their bytes do not.
    const QByteArray& utf8(quint32 id) {
        Entry& e = entries_[id];
        if (e.utf8.isNull() && !e.text.isEmpty()) e.utf8 = e.text.toUtf8();
        return e.utf8;
    }
    // The class level and branch of a class text (few distinct ones: each is read once).
    struct ClassParts {
        bool hasLevel = false;
        quint32 level = 0, branch = 0;
    };
    ClassParts classOf(const QString& sinif) {
        const auto known = classes_.constFind(sinif);
        if (known != classes_.constEnd()) return *known;
        ClassParts parts;
        if (const std::optional<QString> level = ImportRules::OgrenciSinifAl(sinif)) {
            parts.hasLevel = true;
            parts.level = id(*level);
            parts.branch = id(ImportRules::OgrenciSubeAl(sinif));
        }
        classes_.insert(sinif, parts);
        return parts;
    }
    // The teacher named in a lesson cell of the newer layout; the cells repeat, so each is read once.
    quint32 teacherOf(const QString& cell) {
        const auto known = teachers_.constFind(cell);
        if (known != teachers_.constEnd()) return *known;
        const quint32 teacher = id(ImportRules::DersOgretmeniAl(cell));
        teachers_.insert(cell, teacher);
        return teacher;
    }

private:
    struct Entry {
        QString text;
        QByteArray utf8;
        quint32 folded;
    };
    std::vector<Entry> entries_;
    QHash<QString, quint32> byText_;
    QHash<QString, quint32> byFolded_;
    QHash<QString, quint32> teachers_;
    QHash<QString, ClassParts> classes_;
};

// The keys of one table: open addressing in one block, as a transfer looks a key up for every step.
class ImportTransfer::KeySet {
public:
    bool contains(const Key& key) const {
        if (slots_.empty()) return false;
        const quint64 h = hashOf(key);
        const quint32 tag = quint32(h) | 1;
        for (size_t i = size_t(h >> shift_);; i = (i + 1) & mask_) {
            const Slot& s = slots_[i];
            if (s.tag == 0) return false;
            if (s.tag == tag && s.key == key) return true;
        }
    }
    void insert(const Key& key) {
        if ((count_ + 1) * 10 > slots_.size() * 7) grow(qMax<size_t>(64, slots_.size() * 2));
        if (place(key)) ++count_;
    }
    void reserve(size_t more) {
        size_t size = qMax<size_t>(64, slots_.size());
        while (size * 7 < (count_ + more) * 10) size *= 2;
        if (size > slots_.size()) grow(size);
    }

private:
    struct Slot {
        quint32 tag = 0;  // 0: free
        Key key;
    };
    // The slot comes from the top bits of the hash, which every value stirs; the tag from the rest.
    static quint64 hashOf(const Key& key) {
        quint64 h = 0x9E3779B97F4A7C15ull;
        for (const quint32 v : key.values) h = (h ^ v) * 0xFF51AFD7ED558CCDull;
        return h ^ (h >> 29);
    }
    bool place(const Key& key) {
        const quint64 h = hashOf(key);
        const quint32 tag = quint32(h) | 1;
        for (size_t i = size_t(h >> shift_);; i = (i + 1) & mask_) {
            Slot& s = slots_[i];
            if (s.tag == 0) {
                s = {tag, key};
                return true;
            }
            if (s.tag == tag && s.key == key) return false;
        }
    }
    void grow(size_t size) {  // size: a power of two
        std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(size));
        mask_ = size - 1;
        shift_ = 64;
        for (size_t n = size; n > 1; n >>= 1) --shift_;
        for (const Slot& s : old)
            if (s.tag != 0) place(s.key);
    }

    std::vector<Slot> slots_;
    size_t mask_ = 0;
    int shift_ = 64;
    size_t count_ = 0;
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
    const auto read = [&](const QString& sql, std::unique_ptr<KeySet>& keys) {
        keys = std::make_unique<KeySet>();
        Statements s(db);
        sqlite3_stmt* q = s.prepare(sql);
        const int columns = sqlite3_column_count(q);
        int rc;
        while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
            Key key;
            for (int i = 0; i < columns; ++i) {
                const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(q, i));
                const int bytes = sqlite3_column_bytes16(q, i);
                key.values[size_t(i)] = texts_->folded(
                    texts_->id(text ? QString(reinterpret_cast<const QChar*>(text), bytes / 2) : QString()));
            }
            keys->insert(key);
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
// transfer cannot go on and ends with the error. True when the store holds the key afterwards.
bool ImportTransfer::step(KeySet& keys, const Key& key, sqlite3_stmt* insert, std::initializer_list<quint32> values,
                          int& added) {
    if (keys.contains(key)) return true;
    int i = 0;
    for (const quint32 v : values) {
        const QByteArray& text = texts_->utf8(v);
        sqlite3_bind_text(insert, ++i, text.isEmpty() ? "" : text.constData(), int(text.size()), SQLITE_STATIC);
    }
    const int rc = sqlite3_step(insert);
    if (rc != SQLITE_DONE) {
        sqlite3* db = store_.handle();
        const StoreError error(sqlite3_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)));
        sqlite3_reset(insert);
        if (sqlite3_get_autocommit(db)) throw error;
        rowFailed_ = true;
        const QString why = QStringLiteral("%1 (hata kodu %2)").arg(error.text()).arg(error.code());
        if (!result_.errors.contains(why)) result_.errors.append(why);
        return false;
    }
    sqlite3_reset(insert);
    keys.insert(key);
    ++added;
    return true;
}

void ImportTransfer::setLesson(quint32 dersadi, quint32 ogretmen) {
    dersadi_ = dersadi;
    ogretmen_ = ogretmen;
    row_.dersadi = texts_->text(dersadi);
    row_.ogretmen = texts_->text(ogretmen);
}

void ImportTransfer::DersleriAktar() {
    const Key key{{texts_->folded(ogrsinif_), texts_->folded(dersadi_), texts_->folded(ogretmen_)}};
    step(*offerings_, key, statements_->offering, {ogrsinif_, dersadi_, ogretmen_}, result_.offeringsAdded);
}

// The pupil's key is the same for every lesson of the row: once the store holds it, it is not looked
// up again.
void ImportTransfer::OgrencileriAktar() {
    if (pupilStored_) return;
    const Key key{{texts_->folded(ogrsinif_), texts_->folded(sube_), texts_->folded(ogrno_), texts_->folded(adsoyad_)}};
    if (layout_ == ImportLayout::Newer)
        pupilStored_ = step(*pupils_, key, statements_->pupilNewer,
                            {ogrsinif_, sube_, ogrno_, adsoyad_, okul_, ogrtlf_}, result_.pupilsAdded);
    else
        pupilStored_ =
            step(*pupils_, key, statements_->pupilOlder, {ogrsinif_, sube_, ogrno_, adsoyad_}, result_.pupilsAdded);
}

void ImportTransfer::OgrenciDersleriAktar() {
    const Key key{{texts_->folded(ogrsinif_), texts_->folded(sube_), texts_->folded(ogrno_), texts_->folded(ogrsinif_),
                   texts_->folded(dersadi_)}};
    step(*enrolments_, key, statements_->enrolment,
         {ogrsinif_, sube_, ogrno_, adsoyad_, ogrsinif_, dersadi_, ogretmen_}, result_.enrolmentsAdded);
}

// Fills the pupil's part of the import row; false when the class text gives no class level (the
// row then keeps no value of an earlier row).
bool ImportTransfer::fillPupil(const ImportSource& source, int i) {
    row_ = ImportRow();
    pupilStored_ = false;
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
    const Texts::ClassParts parts = texts_->classOf(sinif);
    if (!parts.hasLevel) return false;
    ogrsinif_ = parts.level;
    sube_ = parts.branch;
    ogrno_ = texts_->fresh(row_.ogrno);
    adsoyad_ = texts_->fresh(row_.adsoyad);
    okul_ = texts_->plain(row_.okul);
    ogrtlf_ = texts_->plain(row_.ogrtlf);
    row_.ogrsinif = row_.drssinif = texts_->text(ogrsinif_);
    row_.sube = texts_->text(sube_);
    return true;
}

ImportTransfer::Result ImportTransfer::run(const ImportSource& source) {
    result_ = Result();
    const int rows = source.rowCount();
    const int columns = source.columnCount();
    texts_ = std::make_unique<Texts>(qsizetype(rows) * 5);  // four of a row and a few more
    Transaction transaction(store_);
    const CacheRoom room(store_);
    loadKeys();
    // room for the keys the rows may add, so that the tables seldom grow on the way
    pupils_->reserve(size_t(rows));
    enrolments_->reserve(size_t(rows) * (layout_ == ImportLayout::Newer ? size_t(qMax(columns - 6, 0)) / 2 : 1));
    statements_ = std::make_unique<Statements>(store_.handle());
    prepare();
    // the lesson names of the newer layout's headings
    std::vector<quint32> headings;
    if (layout_ == ImportLayout::Newer)
        for (int k = 0; k < columns; ++k) headings.push_back(texts_->id(source.text(0, k)));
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
                setLesson(texts_->id(ImportRules::DersAdiTemizle(source.text(i, 5))), texts_->id(source.text(i, 6)));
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
                    setLesson(headings[size_t(k)], texts_->teacherOf(cell));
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
    texts_.reset();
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
