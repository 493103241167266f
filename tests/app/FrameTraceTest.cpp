// Steering as the eye sees it: a scripted drag at a steady speed, played on screens of
// several refresh rates, read back from the per-frame trace. Equal moves of the finger must
// give equal sideways steps of the drawn runner, never one backwards, and its run up the
// track must be drawn in steady steps too, with no frame that stalls or leaps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "engine/PlayerPrefs.h"
#include "platform/headless/HeadlessBackend.h"
#include "run/Environment.h"
#include "storage/GameRecordManager.h"
#include "storage/Inventory.h"
#include "support/JsonTree.h"
#include "world/MapPattern.h"

namespace {
// The run is ready to start by then (intro, stage select, keyhole); the drag follows.
constexpr double kDragStart = 4.5;
constexpr double kSettle = 0.4;  // the run starts on the touch; its first moments are not judged
constexpr double kSegmentSeconds = 0.6;
constexpr double kPixelsPerSecond = 300;
constexpr double kTopSpeed = 9;  // units a second: fever in bonus time
// Right, left twice as long, right again: the runner stays inside the band.
constexpr int kSegmentDirection[] = {1, -1, -1, 1};

struct DrawnFrame {
  double time = 0, alpha = 0, x = 0, y = 0;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

double DragEnd() { return kDragStart + kSettle + kSegmentSeconds * std::size(kSegmentDirection); }

// The direction of the drag in the frame presented at this time (0 outside the drag).
int DirectionAt(double time) {
  const double t = time - kDragStart - kSettle;
  if (t < 0 || time > DragEnd()) return 0;
  const size_t segment = std::min(static_cast<size_t>(t / kSegmentSeconds), std::size(kSegmentDirection) - 1);
  return kSegmentDirection[segment];
}

// Frames are judged by number, so that the drag's turns fall on the same frames in the script
// and in the trace (whose times are single precision).
int DirectionOfFrame(long frame, double fps) { return DirectionAt(static_cast<double>(frame) / fps); }
long FrameAt(double time, double fps) { return std::lround(time * fps); }

// One finger move per frame, timed half-way between frames so each frame sees exactly one.
std::string DragScript(double fps) {
  std::ostringstream s;
  s << "0.1 click startButton\n0.2 click OnClickStageSelectOpen\n0.3 click stageSelectButton\n";
  double x = 540;
  s << kDragStart << " down " << x << " 1500\n";
  const double step = kPixelsPerSecond / fps;
  for (long k = std::lround(kDragStart * fps) + 1; (static_cast<double>(k) + 0.5) / fps < DragEnd(); ++k) {
    const double t = (static_cast<double>(k) + 0.5) / fps;
    const int dir = DirectionOfFrame(k + 1, fps);
    if (dir == 0) continue;
    x += dir * step;
    char line[64];
    std::snprintf(line, sizeof line, "%.6f move %.4f 1500\n", t, x);
    s << line;
  }
  s << DragEnd() + 0.1 << " up\n";
  return s.str();
}

std::vector<DrawnFrame> TraceDrag(double fps, const std::string& tag) {
  const std::string dir = ::testing::TempDir() + "uprush_ftrace_" + std::to_string(::getpid()) + "_" + tag;
  for (const char* f : {"/save001.dat", "/save1.dat", "/prefs.dat"}) std::remove((dir + f).c_str());
  PlayerPrefs::ResetForTests();
  Inventory::ResetForTests();
  GameRecordManager::ResetForTests();
  MapPattern::ResetForTests();
  Environment::ResetForTests();
  const std::string script = dir + ".script", trace = dir + ".frames";
  std::ofstream(script) << DragScript(fps);
  Options o;
  std::string error;
  EXPECT_TRUE(ParseCommandLine({"--headless", "--seed", "11", "--data-dir", dir, "--script", script, "--seconds",
                                std::to_string(DragEnd() + 0.5), "--frame-trace", trace},
                               o, error))
      << error;
  HeadlessBackend backend;
  backend.SetFrameRate(fps);
  EXPECT_EQ(RunGame(o, backend), 0);

  std::vector<DrawnFrame> frames;
  std::istringstream lines(ReadFile(trace));
  long expectedFrame = 1;
  for (std::string line; std::getline(lines, line); ++expectedFrame) {
    const JsonTree j = JsonTree::Parse(line);
    EXPECT_FALSE(j.missing()) << "not one JSON object: " << line;
    EXPECT_EQ(j.At("frame").Int(), expectedFrame) << "one line per presented frame";
    if (j.At("player").kind() != JsonTree::Kind::Object) continue;  // the intro has no runner
    frames.push_back({j.At("time").number(), j.At("alpha").number(), j.At("player.x").number(),
                      j.At("player.y").number()});
  }
  return frames;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

TEST(FrameTrace, ASteadyDragIsDrawnInSteadyStepsAtEveryRefreshRate) {
  for (const double fps : {60.0, 120.0, 144.0, 90.0, 30.0}) {
    SCOPED_TRACE(std::to_string(fps) + " frames a second");
    const std::vector<DrawnFrame> frames = TraceDrag(fps, std::to_string(static_cast<int>(fps)));
    std::vector<double> sideways;
    struct Step {
      double time, dx, dy;
      int dir;
    };
    std::vector<Step> steps;
    for (size_t i = 1; i < frames.size(); ++i) {
      const int dir = DirectionOfFrame(FrameAt(frames[i].time, fps), fps);
      // A frame where the drag turns carries one move of each way at most; judge the others.
      if (dir == 0 || DirectionOfFrame(FrameAt(frames[i - 1].time, fps), fps) != dir) continue;
      steps.push_back({frames[i].time, frames[i].x - frames[i - 1].x, frames[i].y - frames[i - 1].y, dir});
      sideways.push_back(std::fabs(steps.back().dx));
    }
    ASSERT_GT(steps.size(), static_cast<size_t>(fps * 2)) << "the drag was traced";
    const double side = Median(sideways);
    ASSERT_GT(side, 0) << "the runner follows the finger";
    int bad = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
      const Step& s = steps[i];
      const bool sidewaysOk = s.dx * s.dir > 0 && std::fabs(std::fabs(s.dx) - side) < side * 0.02;
      // Up the track: always on, never more than the top speed allows in a frame, and a change
      // of speed eases over a frame or two instead of a leap or a stall.
      const double before = i > 0 && s.time - steps[i - 1].time < 1.5 / fps ? steps[i - 1].dy : s.dy;
      const bool forwardOk = s.dy > 0 && s.dy <= kTopSpeed / fps * 1.02 &&
                             std::fabs(s.dy - before) <= 0.5 * std::max(s.dy, before) + 1e-6;
      if (!sidewaysOk || !forwardOk) {
        if (++bad <= 5)
          ADD_FAILURE() << "at " << s.time << " s the drawn runner stepped (" << s.dx << ", " << s.dy
                        << ") after (" << before << ") for a drag of " << s.dir * side << " a frame";
      }
    }
    EXPECT_EQ(bad, 0) << "of " << steps.size() << " frames";
  }
}

TEST(FrameTrace, TheFlagIsDocumentedAndNeedsAFile) {
  Options o;
  std::string error;
  EXPECT_FALSE(ParseCommandLine({"--frame-trace"}, o, error));
  EXPECT_NE(error.find("--frame-trace"), std::string::npos);
  EXPECT_TRUE(ParseCommandLine({"--frame-trace", "f.jsonl"}, o, error));
  EXPECT_EQ(o.frameTraceFile, "f.jsonl");
  EXPECT_NE(std::string(UsageText()).find("--frame-trace FILE"), std::string::npos);
}
}  // namespace
