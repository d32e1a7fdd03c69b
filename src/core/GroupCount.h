#pragma once

#include <QString>
#include <optional>

// The number of course groups of a lesson offering, "grupsayısı" of dersler, which the store keeps as
// text. Every window that turns a stored count into groups reads it through read(), so that no stored
// value, however large or odd, asks for more groups than a list can hold.
namespace GroupCount {

// The most course groups one offering can have.
constexpr int kMost = 32767;

// A stored count as a number of groups: the number its text begins with (0 when it begins with none),
// rounded to a whole number, halves to the even one, then held to 0..kMost. "" and "abc" give 0, "2.5"
// gives 2, "3.5" gives 4, "-1" gives 0, "2000000000" gives kMost.
int read(const QString& grupSayisi);

// A count typed in the group planning: a whole number from 0 to kMost written in digits, blanks around
// it aside ("3", " 12 ", "007"). None for anything else: "", "2.5", "-1", "+3", "3 grup", "40000".
std::optional<int> typed(const QString& text);

}  // namespace GroupCount
