/*
 * Shares the applicants of one offering out among its course groups, by one of two methods.
 * placeOffering() takes the lists from the roster, lets the method walk them and then flushes the
 * roster. The methods decide from these lists and ask the roster about clashes; placeInto()
 * changes the roster and the lists together, so that the next decision sees the last placement.
 */
#include "PlacementRun.h"

#include <algorithm>

#include "Roster.h"
#include "text/Text.h"

using namespace PlacementStore;

namespace PlacementRun {

namespace {

// Without a limit hook, or when it gives no value, no group is full. With a limit of 20, a count
// of 19 has room and 20 has none.
bool full(const Hooks& hooks, int count) {
    if (!hooks.limit) return false;
    const std::optional<int> limit = hooks.limit();
    return limit && count >= *limit;
}

// Places applicant a into group g and renews what the lists show of it.
void placeInto(Roster& roster, Offering& o, int a, int g, const Hooks& hooks) {
    if (hooks.yield) hooks.yield();
    Applicant& applicant = o.applicants[a];
    CourseGroup& group = o.groups[g];
    roster.place(applicant.pupil, o.key, group);
    applicant.grup = group.grup;
    applicant.gun = group.gun;
    applicant.saat = group.saat;
    // Asked from the roster rather than raised by one, since one placing can change several
    // enrolments or none.
    group.count = roster.groupCount({o.key, group.grup});
    const int placed = roster.placedCount(o.key);
    if (hooks.placed) hooks.placed(a, g, placed);
}

}  // namespace

Offering take(Roster& roster, const OfferingKey& key, int grupSayisi) {
    Offering o;
    o.key = key;
    o.grupSayisi = grupSayisi;
    o.groups = roster.groups(key, grupSayisi);
    o.applicants = roster.applicants(key);
    return o;
}

void ProgramKaydetKarisik(Roster& roster, Offering& o, const Hooks& hooks) {
    const int last = int(o.groups.size()) - 1;
    int p = 0;  // the group pointer: carries over from one applicant to the next
    for (int a = 0; a < o.applicants.size(); ++a) {
        if (hooks.yield) hooks.yield();
        // Every group is tried at least once; the pass counter k stops the walk once it has come
        // round to the pointer again (the first group is tried at most three times).
        for (int k = 0; k <= p;) {
            // With two full groups and p at 0 the tries are 0, 1, 0, 1, 0; then k is 2 and p is 1,
            // and the walk ends.
            if (p > last) {
                ++k;
                p = 0;
            }
            if (o.groups.isEmpty()) break;
            const CourseGroup& group = o.groups[p];
            if (full(hooks, group.count)) {
                ++p;
                continue;
            }
            // A group with room but no slot ends the whole walk, for the later applicants too.
            if (!group.hasSlot()) return;
            // An applicant already placed does not use up a turn: p stays for the next one.
            if (!o.applicants[a].grup.isEmpty()) break;
            if (roster.clashes(o.applicants[a].pupil, group.gun, group.saat)) {
                ++p;
                continue;
            }
            placeInto(roster, o, a, p, hooks);
            ++p;
            break;
        }
    }
}

int kota(int applicants, int grupSayisi) {
    // Keeps the division from a zero divisor.
    if (grupSayisi == 0) return 0;
    return int(Text::roundHalfEven(double(applicants) / double(grupSayisi)));
}

void ProgramKaydetDiger(Roster& roster, Offering& o, const Hooks& hooks) {
    if (o.groups.isEmpty()) return;
    const int quota = kota(int(o.applicants.size()), o.grupSayisi);
    for (int g = 0; g < o.groups.size(); ++g) {
        // Each group starts again from the first applicant, so those who clashed with an earlier
        // group get another try.
        int s = 0;
        if (full(hooks, o.groups[g].count)) continue;
        // Counts this walk's placings only; members the group already had do not use up the quota.
        int c = 0;
        if (!o.groups[g].hasSlot()) return;
        while (c < quota && !full(hooks, o.groups[g].count)) {
            if (s >= o.applicants.size()) return;  // the groups after this one are not tried
            if (o.applicants[s].grup.isEmpty() &&
                !roster.clashes(o.applicants[s].pupil, o.groups[g].gun, o.groups[g].saat)) {
                placeInto(roster, o, s, g, hooks);
                ++c;
            }
            ++s;
        }
    }
}

Offering placeOffering(Roster& roster, const OfferingKey& key, int grupSayisi, Method method, const Hooks& hooks) {
    Offering o = take(roster, key, grupSayisi);
    if (method == Method::Karisik)
        ProgramKaydetKarisik(roster, o, hooks);
    else
        ProgramKaydetDiger(roster, o, hooks);
    roster.flush();
    return o;
}

void runOrder(QList<ListRow>& rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ListRow& a, const ListRow& b) { return a.applicants < b.applicants; });
    // The later sort decides first, and being stable it keeps the order by applicants among equal
    // group numbers: (2 groups, 30), (1, 40), (2, 10) become (1, 40), (2, 10), (2, 30).
    std::stable_sort(rows.begin(), rows.end(), [](const ListRow& a, const ListRow& b) {
        return Text::leadingNumber(a.grupSayisi) < Text::leadingNumber(b.grupSayisi);
    });
}

}  // namespace PlacementRun
