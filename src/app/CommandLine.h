#pragma once
// The uprush command line: what to run (window or headless), where data lives, and the
// inputs and outputs that let the game drive itself for tests, bots and bug reports.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Screenshot {
  float time = 0;
  std::string file;
  bool taken = false;
};

struct Options {
  bool headless = false;
  bool help = false;
  std::optional<uint32_t> seed;
  std::string dataDir;
  std::string clock;            // "YYYY-MM-DD HH:MM:SS", start of a fixed clock
  std::string scriptFile;
  bool autopilot = false;
  bool verbose = false;
  std::optional<float> seconds;
  std::optional<uint64_t> frames;
  std::string dumpFile;
  std::string traceFile;
  std::string frameTraceFile;   // one line per presented frame: what was drawn where
  std::string profileFile;      // frame-time and start-up figures written at exit
  std::string catalogueFile;
  std::string recordFile;       // write a replay of the session here
  std::string replayFile;       // play this recorded session back
  std::vector<Screenshot> screenshots;
  std::string ads = "ok";       // advertising stand-in behaviour: ok, slow, fail
  std::string store = "ok";     // store stand-in behaviour: ok, offline
  int windowWidth = 540;
  int windowHeight = 960;
};

// Fills `out`; on a bad flag or value returns false with a one-line reason in `error`.
bool ParseCommandLine(const std::vector<std::string>& args, Options& out, std::string& error);
const char* UsageText();
