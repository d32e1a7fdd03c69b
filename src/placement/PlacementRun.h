#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "PlacementStore.h"

class Roster;

// The automatic placement of an offering's applicants into its course groups, free of any window:
// the two methods as the placement window runs them, on a Roster (the store itself or a copy kept in
// step). The caller runs it inside one transaction.
namespace PlacementRun {

enum class Method {
    Karisik,    // "Karışık yerleştir": the groups in turn, each applicant starting after the last placement
    AyniSinif,  // "Aynı sınıftaki öğrencileri aynı gruba ver": each group takes up to a quota from the top
};

// What the caller's window adds to a run.
struct Hooks {
    // The group limit at this test (GrupSiniri, read again at every test); none while no limit applies.
    std::function<std::optional<int>()> limit;
    // Lets the message loop run: once per applicant of the mixed method and once before each placement.
    std::function<void()> yield;
    // After each placement: the applicant placed, the group that took it (its count renewed) and the
    // offering's placed count (YerlesenOgrenciSay).
    std::function<void(int applicant, int group, int placed)> placed;
};

// An offering taken up (DersOgrenciAl): its key, its group count as the list shows it, its course
// groups and its applicants in branch order. The methods renew the group counts and the applicants'
// placements as they place.
struct Offering {
    OfferingKey key;
    int grupSayisi = 0;
    QList<PlacementStore::CourseGroup> groups;
    QList<PlacementStore::Applicant> applicants;
};
Offering take(Roster& roster, const OfferingKey& key, int grupSayisi);

// ProgramKaydetKarisik: for each applicant in turn, the groups from the pointer on (wrapping round),
// passing over full groups and clashing ones; a group without a slot ends the offering.
void ProgramKaydetKarisik(Roster& roster, Offering& offering, const Hooks& hooks = {});
// ProgramKaydetDiger: each group in turn takes the first unplaced applicants without a clash, up to
// the quota applicants ÷ group count (rounded half to even).
void ProgramKaydetDiger(Roster& roster, Offering& offering, const Hooks& hooks = {});
// The quota of the same-class method: 25 in 2 gives 12, 27 in 2 gives 14, 1 in 2 gives 0.
int kota(int applicants, int grupSayisi);

// Takes the offering up, runs the method and writes what the roster holds back (flush). Returns the
// offering as the method left it.
Offering placeOffering(Roster& roster, const OfferingKey& key, int grupSayisi, Method method, const Hooks& hooks = {});

// A row of the offering list, as the run orders them.
struct ListRow {
    OfferingKey key;
    QString grupSayisi;  // as stored
    int applicants = 0;
};
// The run's order: by applicants, then by group count (both by their leading numbers, ascending, a
// stable sort each): fewer groups first, and among equal group counts fewer applicants first.
void runOrder(QList<ListRow>& rows);

}  // namespace PlacementRun
