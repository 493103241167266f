#include "engine/Log.h"

#include <cstdio>

namespace {
bool capturing = false;
bool quiet = false;
std::string captured;

void Write(const char* level, std::string_view line) {
  if (capturing) {
    captured.append(line);
    captured.push_back('\n');
  }
  if (!quiet) std::fprintf(stderr, "%s%.*s\n", level, static_cast<int>(line.size()), line.data());
}
}  // namespace

namespace Log {
void Info(std::string_view line) { Write("", line); }
void Warn(std::string_view line) { Write("warning: ", line); }
void Error(std::string_view line) { Write("error: ", line); }
void StartCapture() {
  capturing = true;
  captured.clear();
}
std::string StopCapture() {
  capturing = false;
  return std::move(captured);
}
void SetQuiet(bool q) { quiet = q; }
}  // namespace Log
