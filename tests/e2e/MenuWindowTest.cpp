// The menus as the window shows them, under a virtual X display: the opening gift's diamonds
// are seen flying over the home screen and gone once they land. Screenshots are taken every
// few frames and measured by region (png_region.py).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "e2e/WindowRun.h"

namespace {
const std::string kHere = std::string(__FILE__).substr(0, std::string(__FILE__).rfind('/'));

using e2e::Have;
using e2e::ReadFile;

class MenuWindow : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (!Have("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (Debian packages xvfb xauth)";
    if (!Have("python3")) GTEST_SKIP() << "python3 is not installed (it reads the screenshots)";
    char tmpl[] = "/tmp/uprush-menus-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    if (!dir_.empty() && !HasFailure()) std::system(("rm -rf " + dir_).c_str());
  }

  // Plays `script` in the window, with a screenshot every `step` seconds from `from` to `to`.
  bool Play(const std::string& script, float seconds, float from, float to, float step) {
    { std::ofstream(dir_ + "/script.txt") << script; }
    // The virtual screen is made big enough for the window.
    const std::string screen = std::string(GetParam()).find("1080") == 0 ? "1280x2048x24" : "1280x1024x24";
    std::string cmd = "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 timeout 150 xvfb-run -a -s \"-screen 0 " +
                      screen + "\" " + std::string(UPRUSH_BINARY) + " --seed 1 --window " + GetParam() +
                      " --data-dir " + dir_ + "/data --script " + dir_ + "/script.txt --seconds " +
                      std::to_string(seconds);
    shots_.clear();
    for (float t = from; t <= to + 1e-4f; t += step) {
      const std::string png = dir_ + "/shot" + std::to_string(shots_.size()) + ".png";
      cmd += " --screenshot " + std::to_string(t) + " " + png;
      shots_.push_back(png);
    }
    cmd += " > " + dir_ + "/out.txt 2>&1";
    const int raw = std::system(cmd.c_str());
    return WIFEXITED(raw) && WEXITSTATUS(raw) == 0;
  }

  // png_region.py's share for one screenshot and region.
  double Share(const std::string& png, const char* box, const char* what) {
    const std::string out = dir_ + "/region.txt";
    const std::string cmd = "python3 " + kHere + "/png_region.py " + png + " " + box + " " + what + " > " + out;
    if (std::system(cmd.c_str()) != 0) return -1;
    return std::stod(ReadFile(out));
  }

  std::string dir_;
  std::vector<std::string> shots_;
};

// Between the top bar and the start button: where the pieces burst and fly up.
constexpr const char* kFlightBand = "0 0.16 1 0.6";

TEST_P(MenuWindow, TheOpeningGiftsDiamondsAreSeenFlyingOverTheHomeScreen) {
  ASSERT_TRUE(Play("0.5 click startButton\n5 click openeventButton\n6 click OnClickEventItemGet\n", 9.5f, 5.0f, 9.4f,
                   0.1f))
      << ReadFile(dir_ + "/out.txt");
  std::vector<double> cyan;
  for (const std::string& s : shots_) cyan.push_back(Share(s, kFlightBand, "cyan"));
  ASSERT_EQ(cyan.size(), shots_.size());
  EXPECT_LT(cyan.front(), 0.0002) << "no diamond on the home screen before the gift";
  double most = 0;
  size_t at = 0;
  for (size_t i = 0; i < cyan.size(); ++i)
    if (cyan[i] > most) {
      most = cyan[i];
      at = i;
    }
  EXPECT_GT(most, 0.0005) << "the diamonds fly over the menus";
  EXPECT_LT(cyan.back(), 0.0002) << "and are gone once they land";
  // A flight is in motion: the band changes between the shots around the busiest one.
  if (at > 0 && at + 1 < cyan.size()) {
    EXPECT_NE(cyan[at - 1], cyan[at + 1]);
  }
}

// The large window draws slowly under the software renderer; the small one keeps the suite quick.
INSTANTIATE_TEST_SUITE_P(WindowSizes, MenuWindow, ::testing::Values("540x960"),
                         [](const ::testing::TestParamInfo<const char*>& p) {
                           return std::string(p.param).find("1080") == 0 ? "large" : "small";
                         });
}  // namespace
