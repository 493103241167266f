/*
 * Tracks which stores are currently failing, so that each problem is logged and shown once until
 * Recovered clears it. With no notifier registered, the latest kind is held and delivered by
 * SetNotifier.
 */
#include "engine/SaveStatus.h"

#include <cstdio>
#include <set>

#include "engine/Log.h"

namespace {
std::set<std::string, std::less<>> failing;
SaveStatus::Notifier notifier = nullptr;
// A report made before any screen could show it (at start), shown once one can.
bool held = false;
SaveStatus::Kind heldKind = SaveStatus::Kind::SaveFailed;
}  // namespace

void SaveStatus::SetNotifier(Notifier n) {
  notifier = n;
  if (notifier == nullptr || !held) return;
  // Cleared before the call, so the held notice is delivered only once.
  held = false;
  notifier(heldKind);
}

bool SaveStatus::Report(std::string_view store, std::string_view message, Kind kind) {
  if (failing.contains(store)) return false;
  failing.emplace(store);
  Log::Warn(Printable(message));
  if (notifier != nullptr) {
    notifier(kind);
  } else {
    held = true;
    heldKind = kind;
  }
  return true;
}

void SaveStatus::Recovered(std::string_view store) {
  const auto it = failing.find(store);
  if (it != failing.end()) failing.erase(it);
}

bool SaveStatus::HasProblem(std::string_view store) { return failing.contains(store); }

std::string SaveStatus::Printable(std::string_view text, size_t limit) {
  std::string out;
  for (const char c : text) {
    // The limit is tested before each character, so an escape may overrun it: at 199 of 200 bytes,
    // a newline adds four and gives 203 before the dots.
    if (out.size() >= limit) {
      out += "...";
      break;
    }
    // As a signed char, UTF-8 bytes from 0x80 up would be negative and be escaped as control
    // characters.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", u);
      out += buf;
    } else {
      out += c;
    }
  }
  return out;
}

void SaveStatus::ResetForTests() {
  failing.clear();
  held = false;
}
