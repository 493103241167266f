// The run as the command line's --dump and --trace show it: every counter and flag, the
// player's place and speed and the stage, and the two views at the top level.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "run/RunSceneFixture.h"

namespace {
// Plays a whole session in process, from parsed command line options through RunGame, and then
// reads back the two files it wrote. The dump is searched for the state at the end, the trace for
// how the run looked step by step. Both are matched as raw text, so key order and the absence of
// spaces are part of what is checked.
class RunDumpTest : public RunSceneTest {
 protected:
  // A file that cannot be opened gives an empty string, so a dump that was never written fails the
  // searches below.
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
};

TEST_F(RunDumpTest, AnAutopilotRunDumpsAndTracesTheRun) {
  const std::string dump = ::testing::TempDir() + "uprush_run_dump.json";
  const std::string trace = ::testing::TempDir() + "uprush_run_trace.jsonl";
  Options o;
  std::string error;
  // The intro and the stage select lead into the run; the autopilot plays it.
  const std::string script = ::testing::TempDir() + "uprush_run_dump.script";
  // The stream is a temporary that closes at the end of this statement, so the script is complete
  // on disk before RunGame starts.
  std::ofstream(script) << "0.1 click startButton\n0.2 click OnClickStageSelectOpen\n0.3 click stageSelectButton\n";
  // Progress left by an earlier execution could change the opening or the stage, so the data
  // folder goes first.
  std::filesystem::remove_all(::testing::TempDir() + "uprush_run_dump_data");
  ASSERT_TRUE(ParseCommandLine({"--headless", "--autopilot", "--seed", "9", "--seconds", "9", "--data-dir",
                                ::testing::TempDir() + "uprush_run_dump_data", "--script", script, "--dump", dump,
                                "--trace", trace},
                               o, error))
      << error;
  HeadlessBackend backend;
  ASSERT_EQ(RunGame(o, backend), 0);
  const std::string d = Read(dump);
  EXPECT_NE(d.find(R"("scene":1,"currentView":"Ingame","currentOpenMenu":"Ingame","run":{"gamestate":"Play","stage":"i-1")"),
            std::string::npos)
      << d;
  for (const char* key : {"hp", "maxHp", "gt", "distance", "killingScore", "earnCoin", "comboNumber", "isComboTime",
                          "comboTime", "feverNumber", "isFeverImmune", "isBonusTime", "bonusTime",
                          "isStartBonusCountDown", "bonusBoostDelayCount", "bonusAlphabetArray", "isEarnSpeedUp", "spT",
                          "isSlowMode", "slowT", "isReviveImmune", "isCollisionImmune", "stateT", "isBlockSwipe",
                          "AdsType", "isChangeMusic", "speed", "player"})
    EXPECT_NE(d.find("\"" + std::string(key) + "\":"), std::string::npos) << key;
  // After 9 seconds the gauge has not had the 12.4 seconds it needs to fill by itself, so the
  // speed is still the normal 3.5.
  EXPECT_NE(d.find(R"("speed":3.5,"player":{"x":)"), std::string::npos);

  const std::string t = Read(trace);
  int lines = 0;
  for (char ch : t) lines += ch == '\n';
  // 9 seconds at 0.02 a step make 450 steps, counted from the first step of the intro and not from
  // the start of the run.
  EXPECT_EQ(lines, 450) << "one line per fixed step";
  EXPECT_NE(t.find(R"({"step":1,"time":0.02,"run":null)"), std::string::npos) << t.substr(0, 300);
  EXPECT_NE(t.find(R"("run":{"gamestate":"Init")"), std::string::npos) << "the run starts after the menus";
}
}  // namespace
