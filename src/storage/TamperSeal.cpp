/*
 * Draws the process's one seal key on first use from clock ticks and a stack address, never zero.
 */
#include "storage/TamperSeal.h"

#include <chrono>

uint32_t TamperSeal::Key() {
  static const uint32_t key = [] {
    const auto now = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const auto where = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(&now));
    return static_cast<uint32_t>((now ^ (now >> 32) ^ where) | 1u);
  }();
  return key;
}
