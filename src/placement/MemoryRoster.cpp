/*
 * Holds the enrolments in memory for a placement run: the constructor reads "ögrencidersleri" and
 * "program" once, and the lists, clash tests and counts are answered from that copy. Key texts are
 * turned into small numbers through hashes, and the numbers index the vectors, so that the
 * enrolments of a pupil or an offering are reached by following a chain of row indexes. place()
 * changes an enrolment's placement and the counts together and notes the row as dirty; flush()
 * writes the dirty rows. Until flush() has run, a new placement stands in memory alone.
 */
#include "MemoryRoster.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>

#include "store/Store.h"
#include "text/Text.h"

using namespace PlacementStore;

namespace {

// Takes the connection's latest error, so it has to be called before another sqlite3 call on the
// same connection can replace it.
StoreError lastError(sqlite3* db) {
    return StoreError(sqlite3_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)));
}

// The enrolments walked with SQLite's own calls: the run reads a whole school's at every start, and
// a result row object per enrolment cost more than the run's own work. A column's text that is the
// same as in the row before (the same pupil, class level or day) is shared, not made again.
class Reader {
public:
    Reader(sqlite3* db, const char* sql, int columns) : db_(db), last_(size_t(columns)) {
        // When this throws, the destructor does not run; nothing leaks, since a failed prepare
        // leaves the statement null.
        if (sqlite3_prepare_v2(db, sql, -1, &st_, nullptr) != SQLITE_OK) throw lastError(db);
    }
    ~Reader() { sqlite3_finalize(st_); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    bool next() {
        const int rc = sqlite3_step(st_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throw lastError(db_);
    }
    qint64 number(int c) const { return sqlite3_column_int64(st_, c); }
    // Whether the column text(c) read last is NULL.
    bool isNull(int c) const { return last_[size_t(c)].null; }
    // The column's text, "" for NULL.
    const QString& text(int c) {
        Column& last = last_[size_t(c)];
        // The type is asked before sqlite3_column_text, which may convert the value and leave the
        // type undefined.
        last.null = sqlite3_column_type(st_, c) == SQLITE_NULL;
        const char* bytes = reinterpret_cast<const char*>(sqlite3_column_text(st_, c));
        // The byte count is asked after the text, so that it is the length of the UTF-8 form just
        // fetched.
        const size_t size = size_t(sqlite3_column_bytes(st_, c));
        // Compared with the last text read from this column, so a caller has to read the column in
        // each row for same() to mean "as in the row before". NULL and "" both have size 0 and
        // count as the same; isNull() tells them apart.
        last.same =
            last.read && last.bytes.size() == size && (size == 0 || std::memcmp(last.bytes.data(), bytes, size) == 0);
        if (!last.same) {
            last.bytes.assign(bytes ? bytes : "", size);
            last.text = QString::fromUtf8(bytes, qsizetype(size));
            last.read = true;
        }
        return last.text;
    }
    // Whether text(c) gave the same text as in the row before.
    bool same(int c) const { return last_[size_t(c)].same; }
    // The bytes text(c) read last.
    const std::string& bytes(int c) const { return last_[size_t(c)].bytes; }

private:
    struct Column {
        std::string bytes;
        QString text;
        // False until the column is first read; without it an empty text in the first row would
        // pass for a repeat of a row before it.
        bool read = false;
        bool same = false;
        bool null = false;
    };
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
    std::vector<Column> last_;
};

// Numbers of keys by their stored bytes, so that a key seen before is not folded again.
class ByBytes {
public:
    // The number of the key made of these columns' bytes (and `extra`), or -1 when it is new.
    int find(const Reader& r, std::initializer_list<int> columns, char extra = 0) {
        // Each text goes in behind its length, so that the columns "ab", "c" and "a", "bc" give
        // different keys. `extra` carries what the bytes cannot show, such as which columns are
        // NULL.
        key_.assign(1, extra);
        for (int c : columns) {
            const std::string& b = r.bytes(c);
            const quint32 size = quint32(b.size());
            key_.append(reinterpret_cast<const char*>(&size), sizeof size);
            key_ += b;
        }
        const auto known = numbers_.find(key_);
        return known == numbers_.end() ? -1 : known->second;
    }
    // Numbers the key find() looked for last.
    void add(int number) { numbers_.emplace(key_, number); }

private:
    // Left filled by find() for the add() that follows; another find() between the two would
    // number the wrong key.
    std::string key_;
    std::unordered_map<std::string, int> numbers_;
};

// In the order of the constructor's SELECT list; Columns comes last and so is the number of
// columns. A column added to one has to be added at the same place in the other.
enum Column { Id, Sinif, Sube, No, Ad, DrsSinif, Ders, Ogretmen, Grup, Gun, Saat, Derslik, Columns };

}  // namespace

int MemoryRoster::Keys::number(const QString& fold) {
    const auto known = numbers_.constFind(fold);
    if (known != numbers_.cend()) return *known;
    // Numbers run from 0 without gaps, in the order the keys are first met, which lets them index
    // byPupil_, byOffering_ and placed_ directly.
    const int n = int(numbers_.size());
    numbers_.insert(fold, n);
    return n;
}

// The reference is to the shared buffer key_, which the next call overwrites: use it at once and
// never hold two.
const QString& MemoryRoster::keyOf(std::initializer_list<const QString*> texts) {
    key_.resize(0);
    for (const QString* t : texts) {
        const qsizetype size = t->size();
        // The length goes before the text as two 16-bit units, low half first: a text of 3
        // characters is preceded by 3 and 0. Neighbouring texts thus cannot run into each other.
        key_ += QChar(char16_t(size & 0xFFFF));
        key_ += QChar(char16_t(size >> 16));
        for (QChar c : *t) key_ += QChar(Text::foldChar(c.unicode()));
    }
    return key_;
}

MemoryRoster::MemoryRoster(Store& store) : store_(store), write_(nullptr, sqlite3_finalize) {
    Reader q(store.handle(),
             R"(SELECT rowid, "ögrsınıf", "şube", "ögrno", "adsoyad", "drssınıf", "dersadı", "ögretmen", "grup",
                "gün", "saat", "derslik" FROM "ögrencidersleri" ORDER BY rowid)",
             Columns);
    ByBytes offeringBytes;
    ByBytes placementBytes;
    int pupilKey = -1;
    int pupilKeyNulls = -1;
    // Appends row `index` to the chain of `key`; `next` says which of the two links of an
    // enrolment is used. Rows come in rowid order, so each chain keeps store order.
    const auto chain = [this](std::vector<Chain>& chains, int key, int index, int Enrolment::*next) {
        if (key >= int(chains.size())) chains.resize(size_t(key) + 1);
        Chain& c = chains[size_t(key)];
        if (c.last >= 0)
            rows_[size_t(c.last)].*next = index;
        else
            c.first = index;
        c.last = index;
    };
    while (q.next()) {
        Enrolment e;
        e.id = q.number(Id);
        const int index = int(rows_.size());

        // The pupil as listed, and its key (class level, number and name): made once for the pupil's
        // rows one after the other.
        const PupilKey pupil{q.text(Sinif), q.text(Sube), q.text(No), q.text(Ad)};
        const bool sameKey = index > 0 && q.same(Sinif) && q.same(No) && q.same(Ad);
        // A changed branch alone makes a new listed pupil but keeps the key: the list shows the
        // branch, the matching ignores it.
        if (!sameKey || !q.same(Sube)) pupils_.push_back(pupil);
        e.pupil = int(pupils_.size()) - 1;
        const int nulls = (q.isNull(Sinif) ? 1 : 0) | (q.isNull(No) ? 2 : 0) | (q.isNull(Ad) ? 4 : 0);
        // The NULL marks are compared too, because a NULL after "" reads as the same text, yet the
        // first has no key and the second has one.
        if (!sameKey || nulls != pupilKeyNulls) {
            pupilKeyNulls = nulls;
            pupilKey = nulls ? -1 : pupilKeys_.number(keyOf({&pupil.sinif, &pupil.no, &pupil.ad}));
        }
        if (pupilKey >= 0) chain(byPupil_, pupilKey, index, &Enrolment::nextOfPupil);

        const OfferingKey o{q.text(DrsSinif), q.text(Ders), q.text(Ogretmen)};
        // An enrolment with a NULL in its offering key keeps offering -1: it joins no offering's
        // chain or counts, but still takes part in the pupil's clash test.
        if (!q.isNull(DrsSinif) && !q.isNull(Ders) && !q.isNull(Ogretmen)) {
            e.offering = offeringBytes.find(q, {DrsSinif, Ders, Ogretmen});
            if (e.offering < 0) {
                // Stored spellings that differ in bytes but fold alike get the same number here;
                // each spelling is then remembered, so folding is done once per spelling.
                e.offering = offeringKeys_.number(keyOf({&o.sinif, &o.ders, &o.ogretmen}));
                offeringBytes.add(e.offering);
                if (e.offering >= int(placed_.size())) placed_.resize(size_t(e.offering) + 1);
            }
            chain(byOffering_, e.offering, index, &Enrolment::nextOfOffering);
        }

        Placement placement{q.text(Grup), q.text(Gun), q.text(Saat), q.text(Derslik)};
        // NULL and "" have the same bytes, but a NULL group name is not counted and gets no key,
        // so the two must not share one placement.
        const char placementNulls = char((q.isNull(Grup) ? 1 : 0) | (q.isNull(Gun) ? 2 : 0));
        e.placement = placementBytes.find(q, {Grup, Gun, Saat, Derslik}, placementNulls);
        if (e.placement < 0) {
            placement.gunNull = q.isNull(Gun);
            if (!q.isNull(Grup)) placement.grupKey = groupNames_.number(keyOf({&placement.grup}));
            e.placement = int(placements_.size());
            placements_.push_back(std::move(placement));
            placementBytes.add(e.placement);
        }
        if (e.offering >= 0) {
            const Placement& p = placements_[size_t(e.placement)];
            // The two counts differ: a row counts as placed by its day, and as a group's member by
            // its group name, even when the day is empty.
            if (p.placed()) ++placed_[size_t(e.offering)];
            if (p.grupKey >= 0) ++groupCounts_[groupSlot(e.offering, p.grupKey)];
        }
        rows_.push_back(e);
    }
    // The course groups' slots; a group key with a NULL column matches nothing.
    Reader p(
        store.handle(),
        R"(SELECT "drssınıf", "dersadı", "ögretmen", "grup", "gün", "saat", "derslik" FROM "program" ORDER BY rowid)",
        7);
    while (p.next()) {
        // text() comes before isNull(), which reports on the last read.
        const QString sinif = p.text(0), ders = p.text(1), ogretmen = p.text(2), grup = p.text(3);
        if (p.isNull(0) || p.isNull(1) || p.isNull(2) || p.isNull(3)) continue;
        // Assigning overwrites, so of several program rows with the same group key the last in
        // rowid order gives the slot.
        slots_[keyOf({&sinif, &ders, &ogretmen, &grup})] = {p.text(4), p.text(5), p.text(6)};
    }
}

MemoryRoster::~MemoryRoster() = default;

int MemoryRoster::pupilNumber(const PupilKey& pupil) {
    // -2 means nothing has been asked yet, while -1 is a remembered "no such pupil". The
    // remembered number stays right because pupil and offering keys are numbered in the
    // constructor alone.
    if (lastPupilNumber_ == -2 || !(pupil == lastPupil_)) {
        lastPupil_ = pupil;
        lastPupilNumber_ = pupilKeys_.find(keyOf({&pupil.sinif, &pupil.no, &pupil.ad}));
    }
    return lastPupilNumber_;
}

int MemoryRoster::offeringNumber(const OfferingKey& offering) {
    if (lastOfferingNumber_ == -2 || !(offering == lastOffering_)) {
        lastOffering_ = offering;
        lastOfferingNumber_ = offeringKeys_.find(keyOf({&offering.sinif, &offering.ders, &offering.ogretmen}));
    }
    return lastOfferingNumber_;
}

int MemoryRoster::placementOf(const CourseGroup& group) {
    const auto same = [&group](const Placement& p) {
        return !p.gunNull && p.grup == group.grup && p.gun == group.gun && p.saat == group.saat &&
               p.derslik == group.derslik;
    };
    if (lastPlacement_ >= 0 && same(placements_[size_t(lastPlacement_)])) return lastPlacement_;
    // Placements read from the store are not entered in this hash, so a course group's first use
    // adds an entry of its own even if an equal one was read.
    const QString key = QStringList{group.grup, group.gun, group.saat, group.derslik}.join(QChar(0x1F));
    auto known = placementNumbers_.constFind(key);
    if (known == placementNumbers_.cend()) {
        Placement p{group.grup, group.gun, group.saat, group.derslik};
        p.grupKey = groupNames_.number(keyOf({&group.grup}));
        known = placementNumbers_.insert(key, int(placements_.size()));
        placements_.push_back(std::move(p));
    }
    lastPlacement_ = *known;
    return lastPlacement_;
}

QList<Applicant> MemoryRoster::applicants(const OfferingKey& offering) {
    QList<Applicant> list;
    const int o = offeringNumber(offering);
    if (o < 0) return list;
    // Goes through enrolments, not pupils: a pupil enrolled twice in the offering is listed twice.
    for (int i = byOffering_[size_t(o)].first; i >= 0; i = rows_[size_t(i)].nextOfOffering) {
        const Enrolment& e = rows_[size_t(i)];
        const Placement& p = placements_[size_t(e.placement)];
        list.append({pupils_[size_t(e.pupil)], p.grup, p.gun, p.saat});
    }
    sortByBranch(list);
    return list;
}

QList<CourseGroup> MemoryRoster::groups(const OfferingKey& offering, int grupSayisi) {
    QList<CourseGroup> list;
    const int o = offeringNumber(offering);
    for (int n = 1; n <= grupSayisi; ++n) {
        const QString name = groupName(n);
        // A group without a program row gets a default slot and is still listed, so the list has
        // `grupSayisi` entries, numbered from 1.
        const Slot slot = slots_.value(keyOf({&offering.sinif, &offering.ders, &offering.ogretmen, &name}));
        const int g = groupNames_.find(keyOf({&name}));
        const int count = o < 0 || g < 0 ? 0 : groupCounts_.value(groupSlot(o, g));
        list.append({name, slot.gun, slot.saat, slot.derslik, count});
    }
    return list;
}

bool MemoryRoster::clashes(const PupilKey& pupil, const QString& gun, const QString& saat) {
    const int k = pupilNumber(pupil);
    if (k < 0) return false;
    // All the pupil's enrolments are looked at, whatever their offering, including those placed
    // earlier in this run.
    for (int i = byPupil_[size_t(k)].first; i >= 0; i = rows_[size_t(i)].nextOfPupil) {
        const Placement& p = placements_[size_t(rows_[size_t(i)].placement)];
        if (p.saat == saat && p.gun == gun) return true;
    }
    return false;
}

void MemoryRoster::place(const PupilKey& pupil, const OfferingKey& offering, const CourseGroup& group) {
    const int k = pupilNumber(pupil);
    const int o = offeringNumber(offering);
    if (k < 0 || o < 0) return;
    // Has to come before the loop: it may add to placements_, and a growing vector would leave the
    // references taken below dangling.
    const int now = placementOf(group);
    for (int i = byPupil_[size_t(k)].first; i >= 0; i = rows_[size_t(i)].nextOfPupil) {
        Enrolment& e = rows_[size_t(i)];
        // There is no stop at the first match: each enrolment of the pupil in this offering takes
        // the placement.
        if (e.offering != o) continue;
        const Placement& before = placements_[size_t(e.placement)];
        // The old placement is taken out of the counts before the new one is added. Moving from a
        // group of 5 to one of 3 leaves 4 and 4; placing into the same group again changes
        // nothing.
        if (before.grupKey >= 0) --groupCounts_[groupSlot(o, before.grupKey)];
        if (before.placed()) --placed_[size_t(o)];
        e.placement = now;
        const Placement& after = placements_[size_t(now)];
        ++groupCounts_[groupSlot(o, after.grupKey)];
        if (after.placed()) ++placed_[size_t(o)];
        // The flag keeps a row moved several times from entering dirty_ twice; flush() writes its
        // latest placement.
        if (!e.dirty) {
            e.dirty = true;
            dirty_.append(i);
        }
    }
}

int MemoryRoster::groupCount(const GroupKey& group) {
    const int o = offeringNumber(group.offering);
    const int g = groupNames_.find(keyOf({&group.grup}));
    return o < 0 || g < 0 ? 0 : groupCounts_.value(groupSlot(o, g));
}

int MemoryRoster::placedCount(const OfferingKey& offering) {
    const int o = offeringNumber(offering);
    return o < 0 ? 0 : placed_[size_t(o)];
}

void MemoryRoster::flush() {
    if (dirty_.isEmpty()) return;
    sqlite3* db = store_.handle();
    // Prepared at the first flush that has rows to write and kept for the later ones; write_
    // finalizes it.
    if (!write_) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db,
                               R"(UPDATE "ögrencidersleri" SET "grup" = ?, "gün" = ?, "saat" = ?, "derslik" = ?
                                  WHERE rowid = ?)",
                               -1, &st, nullptr) != SQLITE_OK)
            throw lastError(db);
        write_.reset(st);
    }
    sqlite3_stmt* st = write_.get();
    // In store order, each enrolment by its row id: the pages are met one after the other.
    std::sort(dirty_.begin(), dirty_.end());
    const auto bind = [st](int at, const QByteArray& text) {
        // A text, even "", never NULL, as the store's own binding writes it.
        sqlite3_bind_text(st, at, text.constData(), int(text.size()), SQLITE_STATIC);
    };
    for (int i : std::as_const(dirty_)) {
        Enrolment& e = rows_[size_t(i)];
        e.dirty = false;
        Placement& p = placements_[size_t(e.placement)];
        // The UTF-8 texts are made once per placement and kept there. SQLITE_STATIC makes no copy,
        // so they must stay unchanged until the step is done.
        if (p.utf8.isEmpty()) p.utf8 = {p.grup.toUtf8(), p.gun.toUtf8(), p.saat.toUtf8(), p.derslik.toUtf8()};
        for (int c = 0; c < 4; ++c) bind(c + 1, p.utf8[c]);
        sqlite3_bind_int64(st, 5, e.id);
        if (sqlite3_step(st) != SQLITE_DONE) {
            // The error is taken before the reset, which is itself a call on the connection.
            const StoreError failure = lastError(db);
            sqlite3_reset(st);
            dirty_.clear();
            throw failure;
        }
        sqlite3_reset(st);
    }
    dirty_.clear();
}
