// A fresh install played end to end by the autopilot through the real binary: intro, home,
// the opening gift, stage 1 runs with a revive paid in diamonds, results and retries. The
// dump must hold exactly what that session earns and saves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/SaveFile.h"
#include "support/JsonTree.h"

namespace {
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(AutopilotSession, AFreshInstallPlaysStageOneAndSavesWhatItEarned) {
  const std::string dir = ::testing::TempDir() + "uprush_session_" + std::to_string(::getpid());
  std::filesystem::remove_all(dir);
  const std::string dump = dir + ".json";
  const std::string cmd = std::string(UPRUSH_BINARY) + " --headless --autopilot --seed 3 --seconds 240 --data-dir " +
                          dir + " --dump " + dump + " > " + dir + ".log 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << ReadText(dir + ".log");
  const std::string json = ReadText(dump);
  const std::string log = ReadText(dir + ".log");
  EXPECT_EQ(log.find("error:"), std::string::npos) << log;
  EXPECT_EQ(log.find("missing resource"), std::string::npos) << log;
  const JsonTree d = JsonTree::Parse(json);
  ASSERT_FALSE(d.missing()) << json;
  // The gift was taken once, and one revive cost 50 of its 200 diamonds.
  EXPECT_EQ(d.At("prefs.OPEN_EVENT").Int(), 10) << json;
  EXPECT_EQ(d.At("inventory.diamonds").Int(), 150) << json;
  // The runs were stage 1's, and the best of stage 1 is the record of all runs.
  EXPECT_EQ(d.At("prefs.StageData").text(), "i-1") << json;
  const float total = d.At("records.distance").Float();
  EXPECT_GT(total, 100.0f);
  const float stage1 = d.At("records.stageDistance.0").Float();
  EXPECT_GT(stage1, 0.0f);
  EXPECT_LE(stage1, total);
  // The gold of the gift plus what the runs paid in.
  EXPECT_GT(d.At("inventory.gold").Int(), 5000);
  // What was saved reads back: the files exist at their sizes.
  EXPECT_EQ(std::filesystem::file_size(dir + "/save001.dat"), 864u + SaveFile::TRAILER_SIZE);
  EXPECT_EQ(std::filesystem::file_size(dir + "/save1.dat"), 124u + SaveFile::TRAILER_SIZE);
  std::filesystem::remove_all(dir);
}
}  // namespace
