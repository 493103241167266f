#pragma once
// A tiny PCM WAV (8-bit mono, 100 samples a second) of silence, so tests can give the game
// sound files of a known length without real audio.
#include <algorithm>
#include <cstdint>
#include <vector>

inline std::vector<uint8_t> SilentWav(float seconds) {
  const uint32_t rate = 100;
  const auto data = static_cast<uint32_t>(seconds * static_cast<float>(rate));
  std::vector<uint8_t> b(44 + data, 0);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
  };
  std::copy_n("RIFF", 4, b.begin());
  put32(4, 36 + data);
  std::copy_n("WAVEfmt ", 8, b.begin() + 8);
  put32(16, 16);
  b[20] = 1;
  b[22] = 1;
  put32(24, rate);
  put32(28, rate);
  b[32] = 1;
  b[34] = 8;
  std::copy_n("data", 4, b.begin() + 36);
  put32(40, data);
  return b;
}
