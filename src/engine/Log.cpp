/*
 * Sends each line to an optional in-memory capture and to standard error, with file-wide flags
 * deciding which of the two receive it.
 */
#include "engine/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
bool capturing = false;
bool quiet = false;
// An unset variable, an empty one and "0" all leave verbose off.
bool verbose = [] {
  const char* v = std::getenv("UPRUSH_VERBOSE");
  return v != nullptr && std::strcmp(v, "0") != 0 && *v != '\0';
}();
std::string captured;
unsigned errors = 0;

void Write(const char* level, std::string_view line, bool print = true) {
  // Capture comes before the print test and omits the level prefix, so quiet mode still records
  // lines.
  if (capturing) {
    captured.append(line);
    captured.push_back('\n');
  }
  if (print && !quiet) std::fprintf(stderr, "%s%.*s\n", level, static_cast<int>(line.size()), line.data());
}
}  // namespace

namespace Log {
void Info(std::string_view line) { Write("", line, verbose); }
bool InfoWanted() { return verbose || capturing; }
void Warn(std::string_view line) { Write("warning: ", line); }
void Error(std::string_view line) {
  ++errors;
  Write("error: ", line);
}
unsigned ErrorCount() { return errors; }
void StartCapture() {
  capturing = true;
  captured.clear();
}
std::string StopCapture() {
  capturing = false;
  return std::move(captured);
}
void SetQuiet(bool q) { quiet = q; }
void SetVerbose(bool v) { verbose = v; }
}  // namespace Log
