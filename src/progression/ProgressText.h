#pragma once
// Number-to-text helpers shared by the stage and quest data: whole-number printing of a
// single-precision value and the "progress/target" text shown for a condition.
#include <string>

namespace ProgressText {
// A float printed with no decimals, as the game prints its single-precision numbers:
// rounded first to 7 significant digits, then to a whole number, halves away from zero
// (2.5 -> "3", 123456789 -> "123456800"). A value that rounds to zero prints "0", never
// "-0"; NaN and infinities print "NaN", "Infinity", "-Infinity".
std::string FormatF0(float value);
// "progress/target", each through FormatF0 (e.g. "0/3855").
std::string Join(float progress, float target);
// The same text written over `out`, reusing its storage (no allocation once it has room).
void JoinInto(std::string& out, float progress, float target);
}  // namespace ProgressText
