#pragma once
// One place for diagnostic lines: everything goes to standard error, and tests can
// capture what was written to check that a fault was reported.
#include <string>
#include <string_view>

namespace Log {
// Diagnostics: kept for tests (capture) but printed only when verbose is on
// (--verbose or UPRUSH_VERBOSE=1), so a player's terminal stays quiet.
void Info(std::string_view line);
// Whether an Info line would go anywhere; callers skip building costly lines when not.
bool InfoWanted();
void Warn(std::string_view line);
void Error(std::string_view line);
// How many error lines have been written so far (a session that had one keeps its replay).
unsigned ErrorCount();

// Lines are also kept here while capturing is on (tests read them back).
void StartCapture();
std::string StopCapture();
// Silences standard error (tests that expect noise).
void SetQuiet(bool quiet);
void SetVerbose(bool verbose);
}  // namespace Log
