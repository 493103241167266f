// The intro's hand-over to the home screen as a player sees it, in the real window under a
// virtual X display: screenshots a few frames apart from the end of the loading to the home
// screen must change gradually (a fade), never all at once. The same session's frame trace
// shows the window writes one line per presented frame, with no runner until the main scene.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "e2e/WindowRun.h"
#include "support/JsonTree.h"

namespace {
const std::string kHere = std::string(__FILE__).substr(0, std::string(__FILE__).rfind('/'));
// The start button is pressed at 0.5 s; the loading ends about 1.6 s later and the home screen
// has settled by 4.5 s (later on a busy machine, where frames are slow and the curtain, which
// moves a little each frame, takes longer).
constexpr float kFirstShot = 1.6f, kShotEvery = 0.1f, kSeconds = 6.8f;
constexpr int kShots = 51;
// Mean channel difference between two shots: a cut from the intro to home is about 100, a
// fade step well under half that.
constexpr double kHardCut = 45;

using e2e::Have;
using e2e::ReadFile;

TEST(HandOver, TheIntroFadesIntoTheHomeScreenWithoutAHardCut) {
  if (!Have("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (Debian packages xvfb xauth)";
  if (!Have("python3")) GTEST_SKIP() << "python3 is not installed (it reads the screenshots)";
  char tmpl[] = "/tmp/uprush-handover-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl;
  std::ofstream(dir + "/script.txt") << "0.5 click startButton\n";
  std::string cmd = "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 timeout 120 xvfb-run -a -s \"-screen 0 "
                    "1280x1024x24\" " +
                    std::string(UPRUSH_BINARY) + " --seed 1 --window 540x960 --data-dir " + dir + "/data --script " + dir +
                    "/script.txt --seconds " + std::to_string(kSeconds) + " --frame-trace " + dir + "/frames.jsonl";
  std::string shots;
  for (int i = 0; i < kShots; ++i) {
    const std::string png = dir + "/" + std::to_string(i) + ".png";
    cmd += " --screenshot " + std::to_string(kFirstShot + kShotEvery * static_cast<float>(i)) + " " + png;
    shots += " " + png;
  }
  const int raw = std::system((cmd + " > " + dir + "/out.txt 2>&1").c_str());
  ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << ReadFile(dir + "/out.txt");
  ASSERT_EQ(std::system(("python3 " + kHere + "/frame_diff.py" + shots + " > " + dir + "/diff.txt").c_str()), 0);

  std::istringstream diffs(ReadFile(dir + "/diff.txt"));
  std::vector<double> steps;
  for (double d; diffs >> d;) steps.push_back(d);
  ASSERT_EQ(steps.size(), static_cast<size_t>(kShots - 1));
  double largest = 0, total = 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_LT(steps[i], kHardCut) << "a hard cut between shots " << i << " and " << i + 1 << " in " << dir;
    largest = std::max(largest, steps[i]);
    total += steps[i];
  }
  EXPECT_GT(total, 2 * kHardCut) << "the screen went from the intro to home in these shots";

  // The window's frame trace: every presented frame, the runner only once the main scene is up.
  std::istringstream lines(ReadFile(dir + "/frames.jsonl"));
  long frames = 0, withRunner = 0;
  bool runnerBeforeIntroEnds = false;
  for (std::string line; std::getline(lines, line);) {
    const JsonTree j = JsonTree::Parse(line);
    ASSERT_FALSE(j.missing()) << line;
    EXPECT_EQ(j.At("frame").Int(), ++frames);
    const bool runner = j.At("player").kind() == JsonTree::Kind::Object;
    withRunner += runner;
    runnerBeforeIntroEnds |= runner && j.At("time").number() < kFirstShot;
  }
  EXPECT_GT(frames, 10);
  EXPECT_GT(withRunner, 0) << "the main scene's runner is traced";
  EXPECT_FALSE(runnerBeforeIntroEnds) << "the intro has no runner";
  if (!HasFailure()) std::system(("rm -rf " + dir).c_str());
  std::printf("largest change between shots: %.1f\n", largest);
}
}  // namespace
