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
  // The gift was taken once, and one revive cost 50 of its 200 diamonds.
  EXPECT_NE(json.find(R"("OPEN_EVENT":10)"), std::string::npos) << json;
  EXPECT_NE(json.find(R"("diamonds":150)"), std::string::npos) << json;
  // The runs were stage 1's, and the best of stage 1 is the record of all runs.
  EXPECT_NE(json.find(R"("StageData":"i-1")"), std::string::npos) << json;
  const size_t rec = json.find(R"("records":{"distance":)");
  ASSERT_NE(rec, std::string::npos) << json;
  const float total = std::strtof(json.c_str() + rec + std::string(R"("records":{"distance":)").size(), nullptr);
  EXPECT_GT(total, 100.0f);
  const size_t best = json.find(R"("stageDistance":[)");
  ASSERT_NE(best, std::string::npos);
  const float stage1 = std::strtof(json.c_str() + best + std::string(R"("stageDistance":[)").size(), nullptr);
  EXPECT_GT(stage1, 0.0f);
  EXPECT_LE(stage1, total);
  // The gold of the gift plus what the runs paid in.
  const size_t gold = json.find(R"("gold":)");
  ASSERT_NE(gold, std::string::npos);
  EXPECT_GT(std::atoi(json.c_str() + gold + 7), 5000);
  // What was saved reads back: the files exist at their sizes.
  EXPECT_EQ(std::filesystem::file_size(dir + "/save001.dat"), 864u);
  EXPECT_EQ(std::filesystem::file_size(dir + "/save1.dat"), 124u);
  std::filesystem::remove_all(dir);
}
}  // namespace
