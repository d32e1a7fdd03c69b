/*
 * Fills a store with a made-up school. fillSchool first builds the school in memory as vectors
 * that refer to one another by index (offerings, teachers, pupils, groups, placements, absences),
 * each step reading what earlier ones left, and then writes it table by table in one transaction.
 * One Random drives the choices, so a draw added, dropped or moved shifts the draws after it for
 * the same seed. lengthenSchoolNames swaps the names in a filled store for long ones, and
 * storeContentHash reduces a store's contents to one value for comparison.
 */
#include "School.h"

#include <QCryptographicHash>
#include <QDate>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVector>
#include <algorithm>
#include <cmath>

#include "store/Store.h"

namespace {

// The generator's own random numbers (SplitMix64): the same on every machine and library, unlike the
// distributions of <random>.
class Random {
public:
    // The shifted copy carries the seed into the upper part of the state and the plain one into
    // the low bits; no two seeds give the same starting state.
    explicit Random(quint32 seed) : state_(0x5DEECE66DULL ^ (quint64(seed) << 17) ^ seed) {}
    // Returns the upper 32 bits of the mixed value. below scales them to its range by multiplying
    // and dropping the low 32 bits: a draw of 2147483648, half the range, with n = 5 gives 2. For
    // n of 0 or less it returns 0 without drawing.
    quint32 next() {
        quint64 z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return quint32((z ^ (z >> 31)) >> 32);
    }
    // 0 .. n - 1
    int below(int n) { return n <= 0 ? 0 : int((quint64(next()) * quint32(n)) >> 32); }
    // Takes one draw whatever p is. p = 0 is never true and p = 100 always, since below(100) ends
    // at 99.
    bool percent(int p) { return below(100) < p; }

private:
    quint64 state_;
};

// Has to stay as long as kFamilyNames, because teachers uses one length for both lists. It also
// steps through this list by 7, which reaches all 30 places only because 7 and 30 share no factor.
const QStringList kFirstNames = {"Ahmet",   "Zeynep", "Mehmet",  "Ayşe",  "Ali",     "Fatma", "Hasan", "Emine",
                                 "Mustafa", "Hatice", "İbrahim", "Elif",  "Hüseyin", "Merve", "Murat", "Özge",
                                 "Çağlar",  "Şule",   "Gökhan",  "Büşra", "Emre",    "Ece",   "Burak", "İrem",
                                 "Oğuz",    "Sıla",   "Kerem",   "Defne", "Yusuf",   "Nur"};
const QStringList kFamilyNames = {"Kaya",   "Ak",    "Demir",   "Yıldız", "Şahin",   "Çelik", "Öztürk", "Aydın",
                                  "Arslan", "Doğan", "Kılıç",   "Aslan",  "Çetin",   "Koç",   "Kurt",   "Özdemir",
                                  "Işık",   "Güneş", "Erdoğan", "Polat",  "Türkmen", "Çakır", "Uçar",   "Bulut",
                                  "Şimşek", "Özkan", "Aksoy",   "Ünal",   "Karaca",  "Güler"};

// Levels count from 0 inside fillSchool; this is added only where a class name is made, so level 3
// is written as class 8.
constexpr int kFirstLevel = 5;
constexpr int kLevels = 8;  // 5 .. 12
// Decides only how many groups an offering gets; placement does not hold a group to this size.
constexpr int kGroupSize = 35;
// fillSchool also applies it: from this many absences on, an enrolment gets an outcome.
constexpr int kLimit = 3;  // the absence limit written into the settings

struct Group {
    int slot = -1;  // index into the open slots, -1: not on the timetable
    // Set only for a group that already has a slot, as a room is booked for one slot.
    int room = -1;
    // Enrolments placed so far, compared to find the least full group.
    int load = 0;
};

// A lesson taught at one level by one teacher, all three held as indexes from 0. Level, lesson and
// teacher together tell one offering from another, and the written tables refer to it by those
// three texts.
struct Offering {
    int level = 0;
    int lesson = 0;
    int teacher = 0;
    QVector<int> pupils;
    QVector<Group> groups;
};

// offering is an index into all offerings, group one into that offering's own groups. A group set
// here has a slot, as placement picks no other.
struct Enrolment {
    int offering = 0;
    int group = -1;  // placed in this group, -1: not placed
    // Keeps the enrolment out of its table but not out of the vector, since absences point to it
    // by index.
    bool withdrawn = false;
};

struct Pupil {
    int level = 0;
    int branch = 0;
    QString number;
    // Repeats after 900 pupils (see pupilName), so only the number tells all pupils apart.
    QString name;
    QVector<Enrolment> enrolments;
};

// pupil is an index into all pupils and enrolment one into that pupil's own list, so neither list
// may be reordered or shortened once absences exist.
struct Absence {
    int pupil;
    int enrolment;
    QDate date;
    QString state;
};

// An INSERT of the given columns, prepared once for many rows.
class Insert {
public:
    // Table and column names go into the SQL text quoted, while the values stay as marks to be
    // bound: two columns give (?, ?). A failing prepare throws here, before any row is written.
    Insert(Store& store, const QString& table, const QStringList& columns) : q_(store.database()) {
        QStringList names, marks;
        for (const QString& c : columns) {
            names << Store::quote(c);
            marks << QStringLiteral("?");
        }
        const QString sql =
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(Store::quote(table), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        if (!q_.prepare(sql)) fail();
    }
    // NULL for a null QString, text otherwise.
    void row(const QStringList& values) {
        // Values are bound by place, so they must come in the order of the constructor's columns
        // and be as many; a shorter list would not set the last places anew.
        for (int i = 0; i < values.size(); ++i) q_.bindValue(i, values[i].isNull() ? QVariant() : QVariant(values[i]));
        if (!q_.exec()) fail();
    }

private:
    // Does not return: the query's last error becomes a StoreError, with the database's own
    // message if there is one and Qt's text otherwise. toInt gives 0 when the native code is not a
    // number.
    [[noreturn]] void fail() {
        const QSqlError e = q_.lastError();
        throw StoreError(e.nativeErrorCode().toInt(), e.databaseText().isEmpty() ? e.text() : e.databaseText());
    }
    QSqlQuery q_;
};

// Weights of the lessons: the first ones are chosen most.
int lessonWeight(int lesson) {
    // Integer division: 10000, 2500 and 1111 for the first three lessons, 39 for the sixteenth.
    // From index 100 on it would give 0, and a lesson of weight 0 is never picked.
    return 10000 / ((lesson + 1) * (lesson + 1));
}

// Takes minutes since midnight: 510 gives 08:30.
QString clock(int minutes) {
    return QStringLiteral("%1:%2")
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

namespace SchoolNames {

// fillSchool writes this text both as it is and in upper case, and lengthenSchoolNames looks for
// exactly those two spellings.
const QString kSchool = QStringLiteral("Ulvenra Anadolu Lisesi");
const QString kLongSchool =
    QStringLiteral("ÇANKAYA/ŞEHİT ÖĞRETMEN GÜLŞEN ÇAĞLAYAN KIZ ANADOLU İMAM HATİP LİSESİ VE ÇOK PROGRAMLI LİSE");

// The order matters: a lesson's index sets its weight, and a level with fewer offerings than
// lessons teaches only the first ones. Each name also needs an entry in lengthenSchoolNames, or it
// stays short there.
QStringList lessons() {
    return {"Matematik",       "Türk Dili ve Edebiyatı",
            "Fizik",           "Kimya",
            "Biyoloji",        "İngilizce",
            "Geometri",        "Tarih",
            "Coğrafya",        "Felsefe",
            "Din Kültürü",     "Almanca",
            "Türkçe",          "Fen Bilimleri",
            "Sosyal Bilgiler", "Matematik Uygulamaları"};
}

// The list for a small count is the start of the list for a larger one, so asking for more
// teachers does not rename the earlier ones.
QStringList teachers(int count) {
    // The first fifteen are those of the workbook benchmark.
    static const QStringList fixed = {"Ahmet Kaya",     "Zeynep Ak",    "Mehmet Demir",  "Ayşe Yıldız",
                                      "Ali Şahin",      "Fatma Çelik",  "Hasan Öztürk",  "Emine Aydın",
                                      "Mustafa Arslan", "Hatice Doğan", "İbrahim Kılıç", "Elif Aslan",
                                      "Hüseyin Çetin",  "Merve Koç",    "Murat Kurt"};
    QStringList out = fixed.mid(0, count);
    const int n = int(kFirstNames.size());  // the same as the family names: 30 × 30 different pairs
    // i counts tries, not names: a name already in the list is passed over.
    for (int i = 0; out.size() < count; ++i) {
        // Within 30 tries the first names all differ, and each further 30 shift the family names
        // by one, so 900 tries give 900 pairs: try 0 joins first name 3 with family name 0, try 30
        // first name 3 with family name 1. Numbered names follow from try 900.
        const QString name = i < n * n ? kFirstNames[(i * 7 + 3) % n] + u' ' + kFamilyNames[(i + i / n) % n]
                                       : QStringLiteral("Öğretmen %1").arg(i);
        if (!out.contains(name)) out << name;
    }
    return out;
}

// Pupil 31 gets first name 1 and family name (1 + 217) % 30 = 8. The first 900 pupils have
// different names; pupil 900 has that of pupil 0 again.
QString pupilName(int pupil) {
    const int f = pupil % kFirstNames.size();
    const int l = (pupil / kFirstNames.size() + pupil * 7) % kFamilyNames.size();
    return kFirstNames[f] + u' ' + kFamilyNames[l];
}

QString classLevel(int level) {
    return QStringLiteral("%1. SINIF").arg(level);
}

// Starts again at A after 26, so fillSchool allows no more than 26 branches in a level.
QString branch(int index) {
    return QString(QChar(u'A' + index % 26)) + QStringLiteral(" Şubesi");
}

// Has to start with Monday: fillSchool adds a day's index to a Monday to get a course date and
// treats indexes below 5 as weekdays. The names also serve as column names of the time chart.
QStringList days() {
    return {"PAZARTESİ", "SALI", "ÇARŞAMBA", "PERŞEMBE", "CUMA", "CUMARTESİ", "PAZAR"};
}

QStringList blocks() {
    return {"1-2. DERS", "3-4. DERS", "5-6. DERS", "7-8. DERS", "9-10. DERS", "11-12. DERS"};
}

QString group(int number) {
    return QStringLiteral("%1.GRUP").arg(number);
}

}  // namespace SchoolNames

// Sizes out of range are adjusted, not refused: 0 pupils become 1, openSlots is held to 1 .. 42,
// and 0 rooms or offerings stands for a number derived from the pupils. The summary is filled in
// during the writing.
SchoolSummary fillSchool(Store& store, const SchoolSize& size, quint32 seed) {
    using namespace SchoolNames;
    Random random(seed);
    const QStringList lessonNames = lessons();
    const QStringList dayNames = days();
    const QStringList blockNames = blocks();
    const int pupilCount = std::max(size.pupils, 1);

    // Open slots, day by day and block by block.
    const int slotCount = std::clamp(size.openSlots, 1, int(dayNames.size() * blockNames.size()));
    // Slots run through the 6 blocks of a day before the next day: slot 8 is day 1, block 2. With
    // fewer open slots the end of the week is what drops out.
    const auto slotDay = [&](int slot) { return slot / int(blockNames.size()); };
    const auto slotBlock = [&](int slot) { return slot % int(blockNames.size()); };
    // 3000 pupils give 20 rooms, 300 still give 4.
    const int roomCount = size.rooms > 0 ? size.rooms : std::max(4, pupilCount / 150);

    // Offerings: each level gets its share; the lessons come in order of how often they are chosen, and
    // the most chosen ones get a second and third teacher when the level has more offerings than lessons.
    const int offeringCount = std::max(size.offerings > 0 ? size.offerings : pupilCount / 20, 2 * kLevels);
    QVector<Offering> offerings;
    QVector<QVector<int>> levelLessons(kLevels);       // lessons taught at a level
    QVector<QVector<QVector<int>>> byLesson(kLevels);  // [level][lesson] -> offerings
    for (int level = 0; level < kLevels; ++level) {
        byLesson[level].resize(lessonNames.size());
        // The first levels take the remainder: 50 offerings give levels 0 and 1 seven each and the
        // others six. The minimum of 16 leaves every level at least two lessons to choose from.
        const int count = offeringCount / kLevels + (level < offeringCount % kLevels ? 1 : 0);
        for (int i = 0; i < count; ++i) {
            Offering o;
            o.level = level;
            // Starts over when the lessons are used up: offering 16 of a level is a second one of
            // lesson 0.
            o.lesson = i % int(lessonNames.size());
            // Asked before the offering is added, so a lesson enters levelLessons once however
            // many offerings it has.
            if (byLesson[level][o.lesson].isEmpty()) levelLessons[level] << o.lesson;
            byLesson[level][o.lesson] << int(offerings.size());
            offerings << o;
        }
    }
    // Teachers: one per three offerings of a lesson, each teaching its lesson at several levels.
    QVector<QVector<int>> lessonOfferings(lessonNames.size());
    for (int i = 0; i < offerings.size(); ++i) lessonOfferings[offerings[i].lesson] << i;
    QVector<int> teacherLesson;
    for (int lesson = 0; lesson < lessonNames.size(); ++lesson) {
        const QVector<int>& list = lessonOfferings[lesson];
        // Rounded up: 7 offerings give 3 teachers. A lesson without offerings gives 0, and then
        // the loop that divides by this number does not run.
        const int teachersOfLesson = (int(list.size()) + 2) / 3;
        const int first = int(teacherLesson.size());
        for (int t = 0; t < teachersOfLesson; ++t) teacherLesson << lesson;
        // Dealt out in turn: with 3 teachers, offerings 0, 3 and 6 go to the first. Offerings of
        // one lesson at one level stand side by side in the list, so they get different teachers.
        for (int k = 0; k < list.size(); ++k) offerings[list[k]].teacher = first + k % teachersOfLesson;
    }
    // A teacher's index is the place in teacherLesson, so both lists must keep the same length and
    // order.
    const QStringList teacherNames = teachers(int(teacherLesson.size()));

    // Pupils and their choices: distinct lessons of their level, by weight, one offering of each.
    QVector<Pupil> pupils(pupilCount);
    for (int p = 0; p < pupilCount; ++p) {
        Pupil& pupil = pupils[p];
        // Pupils fall into levels in even runs: of 100, pupils 0 to 12 are level 0 and pupil 13
        // opens level 1. The product is taken in 64 bits so that it cannot overflow.
        const int level = int(qint64(p) * kLevels / pupilCount);
        // Rounded up to get the first pupil whom the division above puts at this level: for level
        // 1 of 100 pupils, (100 + 7) / 8 = 13.
        const int first = int((qint64(level) * pupilCount + kLevels - 1) / kLevels);
        const int inLevel = int((qint64(level + 1) * pupilCount + kLevels - 1) / kLevels) - first;
        // Rounded to the nearest 35: 100 pupils give 117 / 35 = 3 branches, 13 pupils still 1.
        const int branches = std::clamp((inLevel + 17) / 35, 1, 26);
        pupil.level = level;
        pupil.branch = int(qint64(p - first) * branches / std::max(inLevel, 1));
        pupil.number = QString::number(100 + p);
        pupil.name = pupilName(p);
        // A copy, because each chosen lesson is taken out of it to keep the pupil's lessons
        // distinct; levelLessons serves the whole level.
        QVector<int> open = levelLessons[level];
        // 4 choices per pupil give 3, 4 or 5, but at least 1 and no more than the level teaches.
        const int wanted = std::min(int(open.size()), std::max(1, size.choicesPerPupil - 1 + random.below(3)));
        for (int c = 0; c < wanted; ++c) {
            int total = 0;
            for (int lesson : open) total += lessonWeight(lesson);
            // With lessons 0, 1 and 2 left the total is 13611; a draw of 11000 loses 10000 and
            // stops at lesson 1, as 1000 < 2500. The draw is below the total, so k stays inside
            // open.
            int pick = random.below(total), k = 0;
            while (pick >= lessonWeight(open[k])) pick -= lessonWeight(open[k++]);
            const QVector<int>& choices = byLesson[level][open[k]];
            const int o = choices[random.below(int(choices.size()))];
            open.remove(k);
            pupil.enrolments << Enrolment{o, -1, false};
            // The number of groups comes from this list, so all pupils must have chosen before the
            // groups are made.
            offerings[o].pupils << p;
        }
    }

    // Groups: one per 35 pupils, 1 to 4; most of them on a slot free for their teacher, some with a
    // room free at that slot.
    QVector<QVector<bool>> teacherBusy(teacherNames.size(), QVector<bool>(slotCount));
    QVector<QVector<bool>> roomBusy(roomCount, QVector<bool>(slotCount));
    for (Offering& o : offerings) {
        // 71 pupils give 3 groups, an offering nobody chose still gets 1, and 200 pupils share 4.
        o.groups.resize(std::clamp((int(o.pupils.size()) + kGroupSize - 1) / kGroupSize, 1, 4));
        for (Group& g : o.groups) {
            if (!random.percent(size.scheduledPercent)) continue;
            const int start = random.below(slotCount);
            // Tries each slot once from a random start, wrapping round: of 42 slots, start 40 goes
            // on with 41, 0, 1. Busy marks belong to the teacher, so groups of the same teacher's
            // other offerings count too. With nothing free the slot stays -1.
            for (int k = 0; k < slotCount && g.slot < 0; ++k) {
                const int s = (start + k) % slotCount;
                if (!teacherBusy[o.teacher][s]) {
                    teacherBusy[o.teacher][s] = true;
                    g.slot = s;
                }
            }
            // Without a slot there is nothing to book a room for, and g.slot would be no valid
            // index below.
            if (g.slot < 0 || !random.percent(size.roomPercent)) continue;
            const int startRoom = random.below(roomCount);
            for (int k = 0; k < roomCount && g.room < 0; ++k) {
                const int r = (startRoom + k) % roomCount;
                // Rooms are shared by all offerings. When each one is taken at this slot, the
                // group keeps its slot and goes without a room.
                if (!roomBusy[r][g.slot]) {
                    roomBusy[r][g.slot] = true;
                    g.room = r;
                }
            }
        }
    }

    // Placement: into the least full group on a slot the pupil has free.
    for (Pupil& pupil : pupils) {
        // Made anew for each pupil, so that no two lessons of a pupil share a slot.
        QVector<bool> used(slotCount);
        for (Enrolment& e : pupil.enrolments) {
            Offering& o = offerings[e.offering];
            if (!random.percent(size.placedPercent)) continue;
            int best = -1;
            for (int g = 0; g < o.groups.size(); ++g) {
                const Group& group = o.groups[g];
                // Strictly less, so the first of equal groups wins: loads 5, 3, 3 choose the
                // second group.
                if (group.slot >= 0 && !used[group.slot] && (best < 0 || group.load < o.groups[best].load)) best = g;
            }
            // Each group lacks a slot or clashes with another lesson of the pupil; the enrolment
            // stays unplaced.
            if (best < 0) continue;
            e.group = best;
            // Counted at once, because the next pupil's choice compares the loads.
            ++o.groups[best].load;
            used[o.groups[best].slot] = true;
        }
    }

    // Absences on the course dates of the placed enrolments (the group's weekday of every course week).
    // A pupil at the limit in a group was either withdrawn (the enrolment gone, the records "SİLİNDİ"),
    // restored ("AKTİF") or is still to be looked at (state empty).
    const QDate start(2023, 10, 2);  // a Monday
    const int weeks = std::max(size.weeks, 1);
    // The Sunday of the last course week: for one week, six days after the start.
    const QDate end = start.addDays(7 * weeks - 1);
    QVector<Absence> absences;
    for (int p = 0; p < pupils.size(); ++p) {
        for (int k = 0; k < pupils[p].enrolments.size(); ++k) {
            Enrolment& e = pupils[p].enrolments[k];
            if (e.group < 0) continue;
            const int day = slotDay(offerings[e.offering].groups[e.group].slot);
            // Where this enrolment's absences begin. They stand together at the end of the vector,
            // so they can be counted and marked by range; this holds only until the sort below.
            const qsizetype from = absences.size();
            for (int w = 0; w < weeks; ++w)
                if (random.percent(size.absencePercent))
                    absences << Absence{p, k, start.addDays(7 * w + day), QString()};
            if (absences.size() - from < kLimit) continue;
            // 0 withdraws, 1 restores and 2 leaves the states null.
            const int outcome = random.below(3);
            e.withdrawn = outcome == 0;
            if (outcome == 2) continue;
            for (qsizetype a = from; a < absences.size(); ++a)
                absences[a].state = outcome == 0 ? QStringLiteral("SİLİNDİ") : QStringLiteral("AKTİF");
        }
    }
    // Absences are entered date by date.
    std::stable_sort(absences.begin(), absences.end(),
                     [](const Absence& a, const Absence& b) { return a.date < b.date; });

    SchoolSummary summary;
    // Insert::row treats the two differently: this one is not null and is stored as text, the one
    // below becomes NULL.
    const QString empty = QLatin1String("");
    const QString null;
    // Spans all the inserts below; one that throws leaves the function before the commit.
    Transaction transaction(store);

    // The 20 values match the 20 columns by place. Dates, weeks and limit are the ones the
    // absences were made with, so the settings agree with the records.
    Insert(store, QStringLiteral("Kurum"),
           {"okuladı",         "ögretimyılı",     "müdüradı",          "düzenleyenadı",  "düzenleyenünvan",
            "Kurumilçe",       "KurumKodu",       "MaaşKatsayısı",     "GündüzGösterge", "GeceGösterge",
            "Yönetici1",       "Yönetici2",       "Yönetici3",         "Yönetici4",      "kursbaşlamatarihi",
            "kursbitiştarihi", "kurshaftasayısı", "devamsızlıksınırı", "şubemüdürü",     "ilçemüdürü"})
        .row({kSchool.toUpper(),
              "2023-2024",
              "Şükrü Çağlayan",
              "Gülşen Öztürk",
              "Müdür Yardımcısı",
              "ÇANKAYA",
              "964512",
              "0,354507",
              "140",
              "150",
              "İsmail Güneş",
              "Nilgün Işık",
              "Oya Erdoğan",
              "Cem Uçar",
              start.toString(QStringLiteral("dd.MM.yyyy")),
              end.toString(QStringLiteral("dd.MM.yyyy")),
              QString::number(weeks),
              QString::number(kLimit),
              "Tülay Aksoy",
              "Orhan Bulut"});
    summary.startDate = start.toString(QStringLiteral("dd.MM.yyyy"));
    summary.endDate = end.toString(QStringLiteral("dd.MM.yyyy"));

    Insert(store, QStringLiteral("açıklama"), {"açıklama"})
        .row({QStringLiteral("Kurslar okulumuzda yapılacaktır. Devamsızlık sınırı %1 derstir.").arg(kLimit)});

    Insert slotRows(store, QStringLiteral("günsaat"), {"sıra", "gün", "saat"});
    for (int s = 0; s < slotCount; ++s)
        slotRows.row({QString::number(s + 1), dayNames[slotDay(s)], blockNames[slotBlock(s)]});
    summary.openSlots = slotCount;

    // The time chart: weekday blocks of 80 minutes every 100 minutes from 08:30, weekend ones from 09:00.
    QStringList chartColumns{"saat", "durum"};
    chartColumns += dayNames;
    Insert chart(store, QStringLiteral("zamançizelgesi"), chartColumns);
    for (int b = 0; b < blockNames.size(); ++b)
        for (int exit = 0; exit < 2; ++exit) {
            QStringList row{blockNames[b], exit ? QStringLiteral("Çıkış") : QStringLiteral("Giriş")};
            // Block 1 on a weekday starts at 510 + 100 = 610 (10:10) and ends at 690 (11:30). The
            // times follow in the order of dayNames, as the columns do.
            for (int d = 0; d < dayNames.size(); ++d) row << clock((d < 5 ? 510 : 540) + b * 100 + exit * 80);
            chart.row(row);
        }

    QStringList roomNames;
    Insert rooms(store, QStringLiteral("derslik"), {"derslik", "renk"});
    for (int r = 0; r < roomCount; ++r) {
        // Room 0 is 101, room 9 is 110 and room 10 is 201, so no two rooms share a name.
        roomNames << QStringLiteral("Derslik %1%2").arg(1 + r / 10).arg(r % 10 + 1, 2, 10, QLatin1Char('0'));
        // Each of the three bytes lies in 160 .. 255, which keeps the colours pale.
        const int colour = (160 + random.below(96)) + 256 * (160 + random.below(96)) + 65536 * (160 + random.below(96));
        rooms.row({roomNames.last(), QString::number(colour)});
    }
    summary.rooms = roomCount;

    // Three of the six entries are KADROLU, so about half of the teachers get it.
    static const QStringList states = {"KADROLU", "KADROLU", "KADROLU", "SÖZLEŞMELİ", "ÜCRETLİ", "EMEKLİ"};
    Insert teacherRows(store, QStringLiteral("ögretmenler"),
                       {"ögretmen", "görev", "branş", "durum", "görevyeri", "kursgörevyeri"});
    for (int t = 0; t < teacherNames.size(); ++t)
        teacherRows.row({teacherNames[t], t == 0 ? QStringLiteral("MÜDÜR YARDIMCISI") : QStringLiteral("ÖĞRETMEN"),
                         lessonNames[teacherLesson[t]], states[random.below(int(states.size()))], kSchool, kSchool});
    summary.teachers = int(teacherNames.size());

    Insert offeringRows(store, QStringLiteral("dersler"),
                        {"drssınıf", "dersadı", "ögretmen", "grupsayısı", "drssaati", "blok"});
    for (const Offering& o : offerings) {
        offeringRows.row({classLevel(kFirstLevel + o.level), lessonNames[o.lesson], teacherNames[o.teacher],
                          QString::number(o.groups.size()), "2", "2"});
        // Counts groups without a slot too, which programRows does not.
        summary.groups += int(o.groups.size());
    }
    summary.offerings = int(offerings.size());

    Insert pupilRows(store, QStringLiteral("ögrenciler"),
                     {"ögrsınıf", "şube", "ögrno", "adsoyad", "okul", "ögrtlf", "velitlf"});
    for (int p = 0; p < pupils.size(); ++p) {
        const Pupil& pupil = pupils[p];
        // The remainders keep seven digits after each prefix: pupil 10 gets 1000370 and 2000530.
        pupilRows.row({classLevel(kFirstLevel + pupil.level), branch(pupil.branch), pupil.number, pupil.name, kSchool,
                       QStringLiteral("0532 %1").arg(1000000 + p * 37 % 9000000),
                       QStringLiteral("0505 %1").arg(2000000 + p * 53 % 7000000)});
    }
    summary.pupils = int(pupils.size());

    Insert programRows(store, QStringLiteral("program"),
                       {"drssınıf", "dersadı", "ögretmen", "grup", "gün", "saat", "derslik"});
    for (const Offering& o : offerings)
        for (int g = 0; g < o.groups.size(); ++g) {
            const Group& group = o.groups[g];
            if (group.slot < 0) continue;
            // The local variable group hides the function of that name, hence SchoolNames::group.
            programRows.row({classLevel(kFirstLevel + o.level), lessonNames[o.lesson], teacherNames[o.teacher],
                             SchoolNames::group(g + 1), dayNames[slotDay(group.slot)],
                             blockNames[slotBlock(group.slot)], group.room < 0 ? null : roomNames[group.room]});
            ++summary.programRows;
        }

    Insert enrolmentRows(
        store, QStringLiteral("ögrencidersleri"),
        {"ögrsınıf", "şube", "ögrno", "adsoyad", "drssınıf", "dersadı", "ögretmen", "gün", "saat", "derslik", "grup"});
    for (const Pupil& pupil : pupils)
        for (const Enrolment& e : pupil.enrolments) {
            // The absences of a withdrawn enrolment are still written below.
            if (e.withdrawn) continue;
            const Offering& o = offerings[e.offering];
            QStringList row{
                classLevel(kFirstLevel + pupil.level), branch(pupil.branch),  pupil.number,           pupil.name,
                classLevel(kFirstLevel + o.level),     lessonNames[o.lesson], teacherNames[o.teacher]};
            if (e.group < 0) {
                row << null << null << null << null;
            } else {
                // The slot is set for any group a pupil was placed in, so both lookups are in
                // range. A missing room is written as empty here, but as NULL in the program
                // table.
                const Group& g = o.groups[e.group];
                row << dayNames[slotDay(g.slot)] << blockNames[slotBlock(g.slot)]
                    << (g.room < 0 ? empty : roomNames[g.room]) << SchoolNames::group(e.group + 1);
                ++summary.placedEnrolments;
            }
            enrolmentRows.row(row);
            ++summary.enrolments;
        }

    Insert absenceRows(store, QStringLiteral("devamsızlık"),
                       {"ögrsınıf", "şube", "ögrno", "adsoyad", "drssınıf", "dersadı", "grup", "ögretmen",
                        "devamsızlıktarihi", "durum"});
    for (const Absence& a : absences) {
        const Pupil& pupil = pupils[a.pupil];
        // Its group is set, as only placed enrolments get absences.
        const Enrolment& e = pupil.enrolments[a.enrolment];
        const Offering& o = offerings[e.offering];
        absenceRows.row({classLevel(kFirstLevel + pupil.level), branch(pupil.branch), pupil.number, pupil.name,
                         classLevel(kFirstLevel + o.level), lessonNames[o.lesson], SchoolNames::group(e.group + 1),
                         teacherNames[o.teacher], a.date.toString(QStringLiteral("dd.MM.yyyy")),
                         a.state.isEmpty() ? null : a.state});
    }
    summary.absences = int(absences.size());

    transaction.commit();
    return summary;
}

namespace {

// Reads the result to its end, so the caller can change the tables with no query left open.
QStringList firstColumn(Store& store, const QString& sql) {
    QStringList out;
    Query q = store.query(sql);
    while (q.next()) out << q.text(0);
    return out;
}

// A person's name made 36 to 40 characters long with family names that follow it, whole words only: the
// longest that still fits first, the seed choosing among names of one length.
QString longPersonName(const QString& name, int seed) {
    static const QStringList kLong = {"Karaosmanoğlu",
                                      "Büyükşahinoğulları",
                                      "Hacıabdullahoğlu",
                                      "Çağlayangil",
                                      "Kuşçubaşıoğlu",
                                      "Yüzbaşıoğlu",
                                      "Küçükkaraağaç",
                                      "Gülşen",
                                      "Eroğlu",
                                      "Işık",
                                      "Ak"};
    // A name of 10 letters takes the 18-letter word (29 with the space), then one of 6 letters
    // (36), and is done. A name that already has 36 or more comes back unchanged.
    QString out = name;
    while (out.size() < 36) {
        const QString* best = nullptr;
        for (qsizetype k = 0; k < kLong.size(); ++k) {
            // The seed moves the starting point, and only a longer word replaces the best one, so
            // the first of equal length from there wins.
            const QString& word = kLong[(seed + k) % kLong.size()];
            if (out.size() + 1 + word.size() <= 40 && !out.contains(word) && (!best || word.size() > best->size()))
                best = &word;
        }
        // No unused word fits within 40 letters, so the name stays shorter than 36.
        if (!best) break;
        out += u' ' + *best;
    }
    return out;
}

}  // namespace

// Collects all replacements first and changes the tables afterwards, so the names read on the way
// are still the short ones.
void lengthenSchoolNames(Store& store) {
    using namespace SchoolNames;
    static const QHash<QString, QString> kLessons = {{"Matematik", "Matematik Problem Çözme Etüdü"},
                                                     {"Türk Dili ve Edebiyatı", "Türk Dili ve Edebiyatı Etütleri"},
                                                     {"Fizik", "Fizik Deney ve Problem Çözümü"},
                                                     {"Kimya", "Kimya Laboratuvar Uygulamaları"},
                                                     {"Biyoloji", "Biyoloji Konu Tekrarı Çalışma"},
                                                     {"İngilizce", "İngilizce Okuma ve Konuşma Dersi"},
                                                     {"Geometri", "Geometri Soru Çözüm Teknikleri"},
                                                     {"Tarih", "Tarih Konu Tekrarı Soru Çözümü"},
                                                     {"Coğrafya", "Coğrafya Harita Bilgisi Etüdü"},
                                                     {"Felsefe", "Felsefe Metin Okuma ve Yorumu"},
                                                     {"Din Kültürü", "Din Kültürü ve Ahlak Bilgisi"},
                                                     {"Almanca", "Almanca Dil Bilgisi Çalışması"},
                                                     {"Türkçe", "Türkçe Okuma Anlama Çalışması"},
                                                     {"Fen Bilimleri", "Fen Bilimleri Deney Çalışması"},
                                                     {"Sosyal Bilgiler", "Sosyal Bilgiler Konu Tekrarları"},
                                                     {"Matematik Uygulamaları", "Matematik Uygulamaları Etüdü"}};
    static const QStringList kRoomKinds = {"Fen Laboratuvarı", "Resim Atölyesi B", "Bilişim Sınıfı A",
                                           "Kütüphane Salonu"};
    static const QStringList kPeople = {"müdüradı",  "düzenleyenadı", "Yönetici1",  "Yönetici2",
                                        "Yönetici3", "Yönetici4",     "şubemüdürü", "ilçemüdürü"};

    // Every name once, with its long form: the same text is the same name in every table.
    QHash<QString, QString> longer;
    longer.insert(kSchool, kLongSchool);
    longer.insert(kSchool.toUpper(), kLongSchool);
    for (auto it = kLessons.begin(); it != kLessons.end(); ++it) longer.insert(it.key(), it.value());
    int seed = 0;
    for (const QString& name : firstColumn(store, QStringLiteral(R"(SELECT DISTINCT "ögretmen" FROM "dersler")")))
        longer.insert(name, longPersonName(name, seed++));
    for (const QString& column : kPeople) {
        const QString name = store.text(QStringLiteral("SELECT %1 FROM \"Kurum\"").arg(Store::quote(column)));
        // A name already collected from the teachers keeps its long form.
        if (!name.isEmpty() && !longer.contains(name)) longer.insert(name, longPersonName(name, seed++));
    }
    // A pupil who shares a teacher's name replaces that entry; since no table has changed yet,
    // both still end up with the same long form.
    for (const QString& name : firstColumn(store, QStringLiteral(R"(SELECT DISTINCT "adsoyad" FROM "ögrenciler")")))
        longer.insert(name, longPersonName(name, seed++));
    int room = 0;
    for (const QString& name :
         firstColumn(store, QStringLiteral(R"(SELECT "derslik" FROM "derslik" ORDER BY rowid)"))) {
        const QString number = name.section(u' ', -1);
        // The four kinds repeat, so the number is what keeps the rooms apart: rooms 0 and 4 become
        // the same kind with 101 and 105.
        longer.insert(name, kRoomKinds[room++ % kRoomKinds.size()] + u' ' + number);
    }

    Transaction transaction(store);
    // Lets one UPDATE per column do all the names. Its WHERE is needed: without it, a cell whose
    // text has no entry here would be set to NULL.
    store.exec(QStringLiteral("CREATE TEMP TABLE longer (old TEXT PRIMARY KEY, new TEXT)"));
    for (auto it = longer.begin(); it != longer.end(); ++it)
        store.exec(QStringLiteral("INSERT INTO temp.longer VALUES (?, ?)"), {it.key(), it.value()});
    // Matched exactly (the map's own collation): a name is replaced only where it is written the same.
    for (const QString& table : store.tableNames())
        for (const QString& column : store.columns(table))
            store.exec(QStringLiteral("UPDATE %1 SET %2 = (SELECT new FROM temp.longer WHERE old = %1.%2) "
                                      "WHERE %2 IN (SELECT old FROM temp.longer)")
                           .arg(Store::quote(table), Store::quote(column)));
    // Dropped so that the function can run again on the same connection, where CREATE would fail
    // if the table still existed.
    store.exec(QStringLiteral("DROP TABLE temp.longer"));
    // Sets the text in each row of the table. The limit 3 is written out here and has to be kept
    // equal to kLimit.
    store.exec(QStringLiteral(R"(UPDATE "açıklama" SET "açıklama" = ?)"),
               {QStringLiteral("Kurslar okulumuzun ana binasında ve fen laboratuvarlarında yapılacaktır.\r\n"
                               "Devamsızlık sınırı 3 derstir; sınırı aşan öğrencinin kurs kaydı silinir.\r\n"
                               "Öğrenciler kurs saatinden on dakika önce dersliklerinde hazır bulunmalıdır.\r\n"
                               "Kurs programında yapılacak değişiklikler okul panosunda duyurulacaktır.\r\n"
                               "Velilerimiz kurs devam durumunu rehberlik servisinden öğrenebilirler.\r\n"
                               "Cumartesi kursları saat 09.00'da başlar ve öğleden sonra sona erer.")});
    transaction.commit();
}

// Feeds table names, column names and rows to SHA-256 and returns the digest in hex. Rows go in by
// rowid, so the same rows entered in another order give another hash. Values count as text: the
// number 1 and the text "1" hash alike.
QByteArray storeContentHash(Store& store) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QSqlQuery tables(store.database());
    tables.setForwardOnly(true);
    QStringList names;
    // Sorted by name, so the order in which the tables were created does not count; SQLite's own
    // tables are left out.
    if (!tables.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                    "substr(name, 1, 7) <> 'sqlite_' ORDER BY name COLLATE BINARY")))
        throw StoreError(1, tables.lastError().text());
    while (tables.next()) names << tables.value(0).toString();
    for (const QString& table : names) {
        // Marker bytes announce each table, column, row and value, so that the same letters
        // divided differently do not run together. The t ends the hex escape; a letter from a to f
        // there would be read as part of it.
        hash.addData(QByteArrayView("\x01table"));
        hash.addData(table.toUtf8());
        QSqlQuery rows(store.database());
        rows.setForwardOnly(true);
        if (!rows.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(Store::quote(table))))
            throw StoreError(1, rows.lastError().text());
        // Taken before the first row, so a table without rows still adds its column names.
        const QSqlRecord record = rows.record();
        for (int c = 0; c < record.count(); ++c) {
            hash.addData(QByteArrayView("\x02"));
            hash.addData(record.fieldName(c).toUtf8());
        }
        while (rows.next()) {
            hash.addData(QByteArrayView("\x03"));
            for (int c = 0; c < record.count(); ++c) {
                const QVariant v = rows.value(c);
                // NULL has a marker of its own, which keeps it apart from an empty text.
                if (v.isNull()) {
                    hash.addData(QByteArrayView("\x04"));
                } else {
                    hash.addData(QByteArrayView("\x05"));
                    hash.addData(v.toString().toUtf8());
                    // Closes the value, so "ab", "c" differs from "a", "bc". The length is given
                    // because the view would otherwise end before the zero byte and add nothing.
                    hash.addData(QByteArrayView("\x00", 1));
                }
            }
        }
    }
    return hash.result().toHex();
}
