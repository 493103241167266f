#pragma once
// The replay file, a plain text format: a header (game version, seed, clock, window, the
// options that change the game, the script and the starting data files embedded) and a
// body with every frame's device clock and every input event in the frame it arrived in.
// docs/replays.md describes it line by line.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Backend.h"

struct ReplayDataFile {
  std::string name;  // as it stands in the data folder
  std::vector<uint8_t> bytes;
};

struct ReplayHeader {
  std::string version;
  bool window = false;          // recorded in the window (else headless)
  uint64_t seed = 0;
  std::string clockStart;       // "YYYY-MM-DD HH:MM:SS"
  bool deviceClock = false;     // dates follow the device clock rather than game time
  int windowWidth = 0, windowHeight = 0;
  bool autopilot = false;
  std::string ads = "ok", store = "ok";
  std::string script;           // the --script text, empty when there was none
  std::vector<ReplayDataFile> files;
  std::string limit = "open";   // rewritten when the recording stops at its length limit
};

struct ReplayFrame {
  double now = 0;  // the device clock at the start of the frame, in seconds
  uint32_t firstEvent = 0, eventCount = 0;
};

struct Replay {
  ReplayHeader header;
  std::vector<ReplayFrame> frames;
  std::vector<InputEvent> events;
  bool ended = false;     // the session closed its recording itself
  int checkedLines = 0;   // body lines covered by a check line
};

class ReplayFormat {
 public:
  static constexpr const char* kMagic = "uprush-replay 1";
  // Width of the limit line, so that it can be rewritten in place.
  static constexpr size_t kLimitLineWidth = 64;

  // Every header line up to and with the check line, then the limit line.
  static std::string HeaderText(const ReplayHeader& header);
  // Byte offset of the limit line inside HeaderText's result.
  static size_t LimitLineOffset(const std::string& headerText);
  static std::string LimitLine(const std::string& limit);

  // One body line into `buf` (with its newline); returns its length. No allocation.
  static size_t FrameLine(char* buf, size_t size, uint64_t frame, double now);
  static size_t EventLine(char* buf, size_t size, const InputEvent& e);
  static size_t CheckLine(char* buf, size_t size, uint32_t crc);

  // Reads a whole replay. A line cut short at the end of the file is dropped (a crash cuts
  // there); anything else that does not read or check is refused with "line N: why".
  static bool Parse(const std::string& text, Replay& out, std::string& error);

  static uint32_t Crc32(uint32_t crc, const char* data, size_t size);
  static std::string Base64(std::span<const uint8_t> bytes);
  static bool FromBase64(std::string_view text, std::vector<uint8_t>& out);
};
