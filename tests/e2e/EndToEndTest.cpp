// The game as a player sees it: the real desktop binary under a virtual X display plays
// session.txt (intro, home, stage select, a run, the revive offer, the results), saves
// screenshots on the way, and the check fails on a blank screenshot, on any error line
// (a text that could not be rasterised, a font that would not load), on a label whose text does
// not fit its box and on any resource the game asked for and did not find. SDL's disk audio
// driver records the mixed sound of the session, and the check fails on any sample at full
// scale (a crack in the speaker) and on a second of silence once the music has begun.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "e2e/WindowRun.h"

namespace {
const std::string kHere = std::string(__FILE__).substr(0, std::string(__FILE__).rfind('/'));
constexpr float kSessionSeconds = 52.0f;
// The disk audio driver's format: signed 16-bit little-endian stereo at 44.1 kHz.
constexpr size_t kMixFrameRate = 44100;
constexpr size_t kMixChannels = 2;
// Music plays without a break from the home screen through the run; the seconds are those of
// the recording (wall time), so a slow build stretches the game-over stretch after it.
constexpr double kMusicFromSeconds = 2.0;
constexpr double kMusicToSeconds = 40.0;
constexpr double kSilentDb = -40.0;        // a second this quiet has no music in it

struct Shot {
  const char* name;
  float time;
  const char* gamestate;  // what the run must be doing when it is taken ("" outside a run)
};

// Times fit session.txt: the intro loads for about 2.5 s and hands over to the home screen
// in about 2 s more, the runner falls at about 45.6 s and the offer is declined at 47.5 s.
const Shot kShots[] = {
    {"intro", 1.5f, ""},    {"home", 5.2f, ""},          {"stage-select", 6.6f, ""},
    {"run", 14.0f, "Play"}, {"revive", 46.8f, "Wait"}, {"results", 51.5f, "GameOver"},
};

using e2e::Have;
using e2e::ReadFile;

// What the recorded mix holds: samples at full scale and the seconds without music.
struct MixStats {
  size_t seconds = 0, fullScale = 0;
  std::vector<size_t> silentSeconds;
};

MixStats MeasureMix(const std::string& raw) {
  MixStats m;
  const size_t count = raw.size() / 2;
  const size_t perSecond = kMixFrameRate * kMixChannels;
  m.seconds = count / perSecond;
  double sum = 0;
  for (size_t i = 0; i < count; ++i) {
    int16_t s = 0;
    std::memcpy(&s, raw.data() + 2 * i, 2);
    m.fullScale += s == INT16_MAX || s == INT16_MIN;
    sum += static_cast<double>(s) * s;
    if ((i + 1) % perSecond != 0) continue;
    const double db = 20 * std::log10(std::max(1.0, std::sqrt(sum / perSecond)) / 32768.0);
    const size_t second = i / perSecond;
    const auto at = static_cast<double>(second);
    if (at >= kMusicFromSeconds && at < kMusicToSeconds && db < kSilentDb) m.silentSeconds.push_back(second);
    sum = 0;
  }
  return m;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// The game state of the last trace step at or before `time` ("" before the run exists).
std::string StateAt(const std::vector<std::string>& trace, float time) {
  std::string state;
  for (const std::string& line : trace) {
    const size_t t = line.find("\"time\":");
    if (t == std::string::npos || std::strtof(line.c_str() + t + 7, nullptr) > time) break;
    const size_t g = line.find("\"gamestate\":\"");
    state = g == std::string::npos ? "" : line.substr(g + 13, line.find('"', g + 13) - g - 13);
  }
  return state;
}

class EndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!Have("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (Debian packages xvfb xauth)";
    if (!Have("python3")) GTEST_SKIP() << "python3 is not installed (it reads the screenshots)";
    char tmpl[] = "/tmp/uprush-e2e-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    // UPRUSH_E2E_KEEP=1 keeps the screenshots of a passing run (for docs/screens).
    if (dir_.empty() || HasFailure() || std::getenv("UPRUSH_E2E_KEEP") != nullptr) return;
    std::system(("rm -rf " + dir_).c_str());
  }

  // Runs the session; returns the exit status and leaves the output in dir_/out.txt. In the
  // sanitizer build the X and GL libraries keep allocations to the end, so leak reports are off
  // for this child (the unit tests check our own leaks); any other sanitizer error still fails.
  int RunSession() {
    std::string cmd = "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + dir_ + "/mix.raw ASAN_OPTIONS=detect_leaks=0 timeout 150 xvfb-run -a -s \"-screen 0 "
                      "1280x1024x24\" " +
                      std::string(UPRUSH_BINARY) + " --seed 1 --window 540x960 --data-dir " + dir_ + "/data --script " +
                      kHere + "/session.txt --seconds " + std::to_string(kSessionSeconds) + " --verbose --trace " + dir_ +
                      "/trace.jsonl";
    for (const Shot& s : kShots) cmd += " --screenshot " + std::to_string(s.time) + " " + dir_ + "/" + s.name + ".png";
    cmd += " > " + dir_ + "/out.txt 2>&1";
    const int raw = std::system(cmd.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }

  // "WIDTH HEIGHT SPREAD COLOURS" of a screenshot, from png_stats.py.
  bool Measure(const std::string& png, int& w, int& h, float& spread, int& colours) {
    const std::string out = dir_ + "/stats.txt";
    if (std::system(("python3 " + kHere + "/png_stats.py " + png + " > " + out + " 2>&1").c_str()) != 0) return false;
    std::istringstream in(ReadFile(out));
    return static_cast<bool>(in >> w >> h >> spread >> colours);
  }

  std::string dir_;
};

TEST_F(EndToEnd, ScriptedSessionShowsEveryScreenWithNothingMissing) {
  const int status = RunSession();
  const std::string output = ReadFile(dir_ + "/out.txt");
  ASSERT_EQ(status, 0) << "the session did not finish cleanly (3: a scripted click found no button); output:\n"
                       << output;

  for (const std::string& line : Lines(output)) {
    EXPECT_EQ(line.find("missing resource:"), std::string::npos) << line;
    EXPECT_EQ(line.find("text overflow:"), std::string::npos) << line;
    EXPECT_NE(line.rfind("error:", 0), 0u) << line;
    EXPECT_EQ(line.find("sound mix:"), std::string::npos) << line;  // the mixer saturated
  }

  // Text comes from the glyph atlas: a page or two for the whole session, however often the
  // counters change (the backend's closing line says how many it made).
  bool counted = false;
  for (const std::string& line : Lines(output)) {
    const size_t at = line.find(" text textures created");
    if (line.rfind("text: ", 0) != 0 || at == std::string::npos) continue;
    counted = true;
    const size_t from = line.rfind(' ', at - 1) + 1;
    EXPECT_LE(std::stoi(line.substr(from, at - from)), 2) << line;
  }
  EXPECT_TRUE(counted) << "no count of text textures in the output";

  const MixStats mix = MeasureMix(ReadFile(dir_ + "/mix.raw"));
  EXPECT_GT(mix.seconds, static_cast<size_t>(kSessionSeconds * 0.8f)) << "the session's sound was not recorded";
  EXPECT_EQ(mix.fullScale, 0u) << "samples at full scale in the recorded mix";
  for (const size_t second : mix.silentSeconds) ADD_FAILURE() << "no music in second " << second << " of the mix";

  const std::vector<std::string> trace = Lines(ReadFile(dir_ + "/trace.jsonl"));
  for (const Shot& s : kShots) {
    SCOPED_TRACE(s.name);
    const std::string png = dir_ + "/" + s.name + ".png";
    int w = 0, h = 0, colours = 0;
    float spread = 0;
    ASSERT_TRUE(Measure(png, w, h, spread, colours)) << "no readable screenshot " << png << "\n" << output;
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    // Every screen has art, text and panels: a frame of one colour (or a plain fill with a
    // few edge pixels) is a screen that failed to draw.
    EXPECT_GT(spread, 12.0f) << png;
    EXPECT_GT(colours, 64) << png;
    if (*s.gamestate != '\0') {
      EXPECT_EQ(StateAt(trace, s.time), s.gamestate) << "at " << s.time << " s";
    }
  }
}
}  // namespace
