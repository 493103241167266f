// --profile writes the frame-time and start-up report at exit, with every figure filled in
// once the game has reached the home screen.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "engine/PlayerPrefs.h"
#include "platform/headless/HeadlessBackend.h"
#include "storage/GameRecordManager.h"
#include "storage/Inventory.h"

namespace {
// Plays one seeded, headless autopilot session of 8 seconds inside the test process, then reads
// the JSON file named by --profile back as plain text and searches it for the expected figures.
TEST(ProfileReport, AnAutopilotSessionWritesEveryFigure) {
  const std::string dir = ::testing::TempDir() + "uprush_profile_" + std::to_string(::getpid());
  const std::string report = dir + ".json";
  // State reached through static calls outlives a single test, so it is reset before RunGame
  // starts from the new data folder.
  PlayerPrefs::ResetForTests();
  Inventory::ResetForTests();
  GameRecordManager::ResetForTests();
  Options o;
  std::string error;
  ASSERT_TRUE(ParseCommandLine({"--headless", "--autopilot", "--seed", "3", "--data-dir", dir, "--seconds", "8",
                                "--profile", report},
                               o, error))
      << error;
  HeadlessBackend backend;
  ASSERT_EQ(RunGame(o, backend), 0);
  std::ifstream in(report);
  std::stringstream text;
  text << in.rdbuf();
  const std::string json = text.str();
  // 481 is 8 * 60 + 1: sixty frames for each of the 8 seconds and one more.
  EXPECT_NE(json.find("\"frames\":481"), std::string::npos) << json;
  for (const char* key : {"gameSecondsPerWallSecond", "updateMeanUs", "updateP99Us", "drawMeanUs", "drawP99Us",
                          "peakRssKiB", "firstFrameMs"})
    EXPECT_NE(json.find(std::string("\"") + key + "\":"), std::string::npos) << key;
  // Here the value matters, not just the key: -1 stands for a home screen that was not reached.
  EXPECT_EQ(json.find("\"homeScreenMs\":-1"), std::string::npos) << "the autopilot never reached the home screen\n" << json;
}
}  // namespace
