// Replays: a recorded session, played back from the file alone (its saves, clock, seed,
// options, frame lengths and input), must end in exactly the state the session ended in;
// a damaged, cut or foreign recording is refused cleanly or plays up to its cut.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/ReplayFormat.h"
#include "app/ReplayPlayer.h"
#include "app/ReplayRecorder.h"
#include "app/SessionRecordings.h"

namespace fs = std::filesystem;

namespace {
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

bool Have(const char* tool) {
  return std::system((std::string("command -v ") + tool + " > /dev/null 2>&1").c_str()) == 0;
}

class ReplayRun : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/uprush-replay-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(dir_);
  }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

  // Runs the game with `args` (SDL_AUDIODRIVER=dummy); the exit status, output in `out`.
  int Run(const std::string& args, std::string& out, const std::string& prefix = "") const {
    const std::string log = Path("out.txt");
    const std::string cmd = "SDL_AUDIODRIVER=dummy " + prefix + std::string(UPRUSH_BINARY) + " " + args + " > " + log + " 2>&1";
    const int raw = std::system(cmd.c_str());
    out = ReadFile(log);
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  int PlayBack(const std::string& file, const std::string& dataDir, const std::string& dump, std::string& out) const {
    return Run("--headless --replay " + file + " --data-dir " + dataDir + " --dump " + dump, out);
  }

  std::string dir_;
};

const char* kSessionScript =
    "0.1 click startButton\n0.2 click OnClickStageSelectOpen\n0.3 click stageSelectButton\n"
    "4.5 down 540 1500\n4.6 move 700 1500\n4.8 move 300 1500\n5.0 up\n6.0 down 540 900\n6.1 up\n"
    "7.0 pause-app\n7.5 resume-app\n";

// ---------------------------------------------------------------- the format

ReplayHeader SampleHeader() {
  ReplayHeader h;
  h.version = "1.0.0";
  h.window = true;
  h.seed = 18446744073709551615ull;
  h.clockStart = "2026-12-26 05:38:43";
  h.deviceClock = true;
  h.windowWidth = 540;
  h.windowHeight = 960;
  h.autopilot = true;
  h.ads = "slow";
  h.store = "offline";
  h.script = "# a comment\n1 down 10 20\n\n2 up\n";
  h.files = {{"prefs.dat", {1, 2, 3, 255}}, {"save1.dat", {}}, {"x.dat", {0}}};
  return h;
}

std::string SampleReplay() {
  std::string text = ReplayFormat::HeaderText(SampleHeader());
  char line[128];
  uint32_t crc = 0;
  auto add = [&](size_t n) {
    text.append(line, n);
    crc = ReplayFormat::Crc32(crc, line, n);
  };
  add(ReplayFormat::FrameLine(line, sizeof line, 1, 0.0));
  add(ReplayFormat::FrameLine(line, sizeof line, 2, 0.1 + 0.2));
  add(ReplayFormat::EventLine(line, sizeof line, {InputEvent::Type::Down, 1, 540.25f, 1e-7f}));
  add(ReplayFormat::EventLine(line, sizeof line, {InputEvent::Type::Back}));
  text.append(line, ReplayFormat::CheckLine(line, sizeof line, crc));
  crc = 0;
  add(ReplayFormat::FrameLine(line, sizeof line, 3, 1.0 / 3.0));
  add(ReplayFormat::EventLine(line, sizeof line, {InputEvent::Type::Quit}));
  return text;
}

TEST(ReplayFormat, HeaderFramesAndEventsReadBackExactly) {
  Replay r;
  std::string error;
  ASSERT_TRUE(ReplayFormat::Parse(SampleReplay(), r, error)) << error;
  const ReplayHeader want = SampleHeader();
  EXPECT_EQ(r.header.seed, want.seed);
  EXPECT_EQ(r.header.clockStart, want.clockStart);
  EXPECT_TRUE(r.header.deviceClock && r.header.window && r.header.autopilot);
  EXPECT_EQ(r.header.ads, "slow");
  EXPECT_EQ(r.header.store, "offline");
  EXPECT_EQ(r.header.script, want.script);
  ASSERT_EQ(r.header.files.size(), 3u);
  EXPECT_EQ(r.header.files[0].bytes, want.files[0].bytes);
  EXPECT_TRUE(r.header.files[1].bytes.empty());
  EXPECT_EQ(r.header.files[2].bytes, want.files[2].bytes);
  ASSERT_EQ(r.frames.size(), 3u);
  EXPECT_EQ(r.frames[1].now, 0.1 + 0.2);  // bit for bit, not rounded
  EXPECT_EQ(r.frames[2].now, 1.0 / 3.0);
  ASSERT_EQ(r.events.size(), 3u);
  EXPECT_EQ(r.events[0].finger, 1);
  EXPECT_EQ(r.events[0].x, 540.25f);
  EXPECT_EQ(r.events[0].y, 1e-7f);
  EXPECT_EQ(r.frames[1].eventCount, 2u);
  EXPECT_EQ(r.frames[2].eventCount, 1u);
  EXPECT_FALSE(r.ended);
}

TEST(ReplayFormat, Base64RoundTripsEveryLength) {
  for (size_t n = 0; n < 8; ++n) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < n; ++i) bytes.push_back(static_cast<uint8_t>(250 + i));
    std::vector<uint8_t> back;
    ASSERT_TRUE(ReplayFormat::FromBase64(ReplayFormat::Base64(bytes), back)) << n;
    EXPECT_EQ(back, bytes);
  }
  std::vector<uint8_t> out;
  for (const char* bad : {"A", "AB=C", "====", "A===", "AB*C", "AA==AAAA"}) EXPECT_FALSE(ReplayFormat::FromBase64(bad, out)) << bad;
}

// Damage anywhere is refused with the line it was found on; a cut at any point either reads
// (up to the cut) or is refused, never read wrongly.
TEST(ReplayFormat, DamagedLinesAreRefusedAndCutsReadUpToTheCut) {
  const std::string good = SampleReplay();
  struct Damage {
    const char* from;
    const char* to;
  };
  const Damage damages[] = {
      {"seed 18446744073709551615", "seed 18446744073709551614"},  // caught by the header check
      {"AQID/w==", "AQID/x=="},                                  // an embedded file
      {"uprush-replay 1", "uprush-replay 2"},
      {"f 2 ", "f 4 "},                                          // a frame missing
      {"down 1 540.25", "down 1 540.26"},                        // caught by the body check
      {"back\n", "bacc\n"},
  };
  for (const Damage& d : damages) {
    std::string text = good;
    const size_t at = text.find(d.from);
    ASSERT_NE(at, std::string::npos) << d.from;
    text.replace(at, std::string(d.from).size(), d.to);
    Replay r;
    std::string error;
    EXPECT_FALSE(ReplayFormat::Parse(text, r, error)) << d.to;
    EXPECT_FALSE(error.empty());
  }
  Replay full;
  std::string error;
  ASSERT_TRUE(ReplayFormat::Parse(good, full, error));
  const size_t bodyStart = good.find("\nf 1 ") + 1;
  for (size_t cut = 0; cut < good.size(); ++cut) {
    Replay r;
    std::string why;
    const bool read = ReplayFormat::Parse(good.substr(0, cut), r, why);
    if (cut < bodyStart) {
      EXPECT_FALSE(read) << "a header cut at byte " << cut << " must be refused";
      continue;
    }
    ASSERT_TRUE(read) << "cut at byte " << cut << ": " << why;
    ASSERT_LE(r.frames.size(), full.frames.size());
    for (size_t i = 0; i < r.frames.size(); ++i) EXPECT_EQ(r.frames[i].now, full.frames[i].now);
    for (size_t i = 0; i < r.events.size(); ++i) EXPECT_EQ(r.events[i].type, full.events[i].type);
  }
}

TEST(ReplayFormat, AnotherGameVersionIsRefused) {
  char tmpl[] = "/tmp/uprush-replay-vXXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string file = std::string(tmpl) + "/r.txt";
  WriteFile(file, SampleReplay());
  ReplayPlayer player;
  std::string error;
  EXPECT_TRUE(player.Load(file, "1.0.0", error)) << error;
  EXPECT_FALSE(player.Load(file, "1.0.1", error));
  EXPECT_NE(error.find("recorded by uprush 1.0.0"), std::string::npos) << error;
  fs::remove_all(tmpl);
}

// ---------------------------------------------------------------- the recorder

// Past its limit a recording keeps its first stretch whole, says so in its header and
// writes nothing more.
TEST(ReplayRecorder, StopsAtItsLimitWithANoteInTheHeader) {
  char tmpl[] = "/tmp/uprush-replay-lXXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string file = std::string(tmpl) + "/r.txt";
  ReplayRecorder::SetLimitForTests(10.0);
  {
    ReplayRecorder rec;
    std::string error;
    ASSERT_TRUE(rec.Open(file, SampleHeader(), error)) << error;
    for (int i = 0; i < 1000; ++i) {
      rec.Frame(i * 0.02);
      rec.Event({InputEvent::Type::Move, 0, static_cast<float>(i), 5});
    }
    EXPECT_TRUE(rec.stoppedAtLimit());
    EXPECT_FALSE(rec.open());
  }
  ReplayRecorder::SetLimitForTests(ReplayRecorder::kLimitSeconds);
  Replay r;
  std::string error;
  ASSERT_TRUE(ReplayFormat::Parse(ReadFile(file), r, error)) << error;
  EXPECT_EQ(r.frames.size(), 501u);  // 0 s to 10 s inclusive
  EXPECT_EQ(r.frames.back().now, 500 * 0.02);
  EXPECT_EQ(r.events.size(), 501u);
  EXPECT_EQ(r.header.limit, "stopped after one hour at frame 501");
  EXPECT_EQ(r.checkedLines, 1002);  // everything kept is covered by a check
  fs::remove_all(tmpl);
}

// ---------------------------------------------------------------- whole sessions

TEST_F(ReplayRun, AHeadlessSessionFromEarlierSavesReplaysToTheSameDump) {
  WriteFile(Path("s.txt"), kSessionScript);
  std::string out;
  // A session that starts from saves of an earlier one.
  ASSERT_EQ(Run("--headless --seed 7 --data-dir " + Path("d") + " --script " + Path("s.txt") + " --seconds 6", out), 0) << out;
  ASSERT_EQ(Run("--headless --seed 9 --data-dir " + Path("d") + " --script " + Path("s.txt") +
                    " --seconds 12 --record " + Path("r.txt") + " --dump " + Path("a.json"),
                out),
            0)
      << out;
  EXPECT_FALSE(fs::exists(Path("d/") + SessionRecordings::kLiveName)) << "a clean session drops its own recording";
  ASSERT_EQ(PlayBack(Path("r.txt"), Path("b"), Path("b.json"), out), 0) << out;
  EXPECT_EQ(ReadFile(Path("b.json")), ReadFile(Path("a.json")));

}

TEST_F(ReplayRun, ARecordingCutAtALineReplaysAsTheSessionStoppedThere) {
  WriteFile(Path("s.txt"), kSessionScript);
  std::string out;
  const std::string base = "--headless --seed 9 --script " + Path("s.txt");
  ASSERT_EQ(Run(base + " --data-dir " + Path("d") + " --seconds 8 --record " + Path("r.txt"), out), 0) << out;
  const std::string rec = ReadFile(Path("r.txt"));
  for (int frames : {1, 61, 250, 420}) {
    const std::string tag = std::to_string(frames);
    ASSERT_EQ(Run(base + " --data-dir " + Path("s" + tag) + " --frames " + tag + " --dump " + Path("s" + tag + ".json"), out), 0);
    const size_t next = rec.find("\nf " + std::to_string(frames + 1) + " ");
    ASSERT_NE(next, std::string::npos);
    WriteFile(Path("cut.txt"), rec.substr(0, next + 4));  // and half of the next line
    ASSERT_EQ(PlayBack(Path("cut.txt"), Path("c" + tag), Path("c" + tag + ".json"), out), 0) << out;
    EXPECT_NE(out.find("cut short"), std::string::npos) << out;
    EXPECT_EQ(ReadFile(Path("c" + tag + ".json")), ReadFile(Path("s" + tag + ".json"))) << "cut after frame " << frames;
  }
  // Cut inside the header: refused, exit status 2, nothing written into the data folder.
  WriteFile(Path("cut.txt"), rec.substr(0, rec.find("\nheader ")));
  EXPECT_EQ(PlayBack(Path("cut.txt"), Path("h"), Path("h.json"), out), 2);
  EXPECT_NE(out.find("cannot replay"), std::string::npos) << out;
  EXPECT_FALSE(fs::exists(Path("h")));
}

TEST_F(ReplayRun, RefusesADataFolderWithSavesAForeignVersionAndClashingOptions) {
  std::string out;
  ASSERT_EQ(Run("--headless --seed 3 --data-dir " + Path("d") + " --seconds 3 --record " + Path("r.txt"), out), 0) << out;
  const std::string before = ReadFile(Path("d/prefs.dat"));
  EXPECT_EQ(PlayBack(Path("r.txt"), Path("d"), Path("x.json"), out), 2);
  EXPECT_NE(out.find("must be empty or missing"), std::string::npos) << out;
  EXPECT_EQ(ReadFile(Path("d/prefs.dat")), before) << "a refused replay leaves the saves alone";
  EXPECT_FALSE(fs::exists(Path("x.json")));

  std::string text = ReadFile(Path("r.txt"));
  text.replace(text.find("version 1.0.0"), 13, "version 0.9.0");
  WriteFile(Path("old.txt"), text);
  EXPECT_EQ(PlayBack(Path("old.txt"), Path("e"), Path("x.json"), out), 2);
  EXPECT_NE(out.find("recorded by uprush 0.9.0"), std::string::npos) << out;

  EXPECT_EQ(Run("--headless --replay " + Path("r.txt") + " --seed 4 --data-dir " + Path("f"), out), 2);
  EXPECT_NE(out.find("drop --seed"), std::string::npos) << out;
}

// A session that logs an error line keeps its own recording, which replays to its dump; the
// next start keeps a crashed session's recording; at most five are kept.
TEST_F(ReplayRun, ASessionThatWentWrongKeepsItsReplay) {
  WriteFile(Path("s.txt"), kSessionScript);
  std::string out;
  // The offline store stand-in makes the store log an error line.
  ASSERT_EQ(Run("--headless --store offline --data-dir " + Path("d") + " --script " + Path("s.txt") + " --seconds 9 --dump " +
                    Path("a.json"),
                out),
            0)
      << out;
  ASSERT_NE(out.find("error: "), std::string::npos) << out;
  std::vector<std::string> kept;
  for (const auto& e : fs::directory_iterator(Path("d")))
    if (SessionRecordings::IsReplayFile(e.path().filename().string())) kept.push_back(e.path().string());
  ASSERT_EQ(kept.size(), 1u) << out;
  EXPECT_NE(kept[0].find("/replay-"), std::string::npos);
  EXPECT_NE(out.find("replay is kept at " + kept[0]), std::string::npos) << out;
  ASSERT_EQ(PlayBack(kept[0], Path("b"), Path("b.json"), out), 0) << out;
  EXPECT_EQ(ReadFile(Path("b.json")), ReadFile(Path("a.json")));

  // A crash leaves the live recording behind: the next start keeps it, drops the oldest
  // beyond five and says where it went.
  for (int i = 0; i < 5; ++i) {
    const std::string old = Path("d/replay-2020010" + std::to_string(i + 1) + "-000000.txt");
    WriteFile(old, "old");
    fs::last_write_time(old, fs::file_time_type::clock::now() - std::chrono::hours(100 - i));
  }
  WriteFile(Path("d/") + SessionRecordings::kLiveName, ReadFile(kept[0]).substr(0, 5000));
  ASSERT_EQ(Run("--headless --data-dir " + Path("d") + " --seconds 1", out), 0) << out;
  EXPECT_NE(out.find("the last session did not end cleanly; its replay is kept at " + Path("d/replay-")), std::string::npos) << out;
  EXPECT_FALSE(fs::exists(Path("d/") + SessionRecordings::kLiveName));
  EXPECT_FALSE(fs::exists(Path("d/replay-20200101-000000.txt"))) << "the oldest goes";
  EXPECT_FALSE(fs::exists(Path("d/replay-20200102-000000.txt")));
  EXPECT_TRUE(fs::exists(Path("d/replay-20200103-000000.txt")));
  EXPECT_TRUE(fs::exists(kept[0]));
}

// A session killed outright (no flush, no end line) leaves a recording that replays exactly up
// to where it was cut, and loses at most about a second.
TEST_F(ReplayRun, AKilledSessionReplaysUpToWhereItWasCut) {
  std::string out;
  const std::string base = "--headless --seed 5 --autopilot --seconds 100000 --data-dir ";
  const std::string game = "SDL_AUDIODRIVER=dummy " + std::string(UPRUSH_BINARY) + " " + base + Path("d");
  std::system((game + " > /dev/null 2>&1 & pid=$!; sleep 2; kill -KILL $pid; wait $pid").c_str());
  const std::string live = Path("d/") + SessionRecordings::kLiveName;
  ASSERT_TRUE(fs::exists(live));
  Replay r;
  std::string error;
  ASSERT_TRUE(ReplayFormat::Parse(ReadFile(live), r, error)) << error;
  EXPECT_FALSE(r.ended);
  ASSERT_GT(r.frames.size(), 60u) << "two seconds of headless play should have reached the disk";
  const size_t frames = r.frames.size();
  // The comparison: the same session stopped after as many frames.
  ASSERT_EQ(Run(base + Path("s") + " --frames " + std::to_string(frames) + " --dump " + Path("s.json"), out), 0) << out;
  ASSERT_EQ(PlayBack(live, Path("b"), Path("b.json"), out), 0) << out;
  EXPECT_EQ(ReadFile(Path("b.json")), ReadFile(Path("s.json")));
}

// The window, with real and varying frame lengths, a script, the autopilot and real pointer
// events (xdotool, when installed): its replay headless and in the window end in the same dump.
TEST_F(ReplayRun, AWindowSessionReplaysBitForBitHeadlessAndInTheWindow) {
  if (!Have("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (Debian packages xvfb xauth)";
  const bool pointer = Have("xdotool");
  WriteFile(Path("s.txt"), "9.0 pause-app\n9.4 resume-app\n11 back\n11.5 back\n");
  const std::string game = std::string(UPRUSH_BINARY) + " --window 540x960 --data-dir " + Path("d") + " --script " +
                           Path("s.txt") + " --autopilot --seconds 14 --record " + Path("r.txt") + " --dump " + Path("a.json");
  // Pointer presses on the home screen and in the run, as a person's mouse would make them.
  const std::string mouse = pointer ? "sleep 3; for i in 1 2 3; do xdotool mousemove 640 500 mousedown 1 mousemove 600 520 "
                                      "mouseup 1; sleep 2; done; "
                                    : "";
  // In the sanitizer build the X and GL libraries keep allocations to the end, so leak
  // reports are off for the window (as in the end-to-end test); other sanitizer errors count.
  WriteFile(Path("w.sh"), "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 " + game + " & pid=$!; " + mouse + "wait $pid\n");
  std::string out;
  ASSERT_EQ(Run("", out, "xvfb-run -a -s '-screen 0 1280x1024x24' sh " + Path("w.sh") + " #"), 0) << out;
  const std::string rec = ReadFile(Path("r.txt"));
  ASSERT_NE(rec.find("recorded window"), std::string::npos);
  if (pointer) {
    EXPECT_NE(rec.find("\ndown 0 "), std::string::npos) << "the mouse presses were not recorded";
  }
  Replay r;
  std::string error;
  ASSERT_TRUE(ReplayFormat::Parse(rec, r, error)) << error;
  ASSERT_TRUE(r.ended);
  double shortest = 1, longest = 0;
  for (size_t i = 1; i < r.frames.size(); ++i) {
    shortest = std::min(shortest, r.frames[i].now - r.frames[i - 1].now);
    longest = std::max(longest, r.frames[i].now - r.frames[i - 1].now);
  }
  EXPECT_LT(shortest * 1.5, longest) << "window frames should vary in length";

  ASSERT_EQ(PlayBack(Path("r.txt"), Path("b"), Path("b.json"), out), 0) << out;
  EXPECT_EQ(ReadFile(Path("b.json")), ReadFile(Path("a.json")));
  ASSERT_EQ(Run("--window 540x960 --replay " + Path("r.txt") + " --data-dir " + Path("c") + " --dump " + Path("c.json"), out,
                "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x1024x24' "),
            0)
      << out;
  EXPECT_EQ(ReadFile(Path("c.json")), ReadFile(Path("a.json")));
}
}  // namespace
