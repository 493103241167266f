// A scripted headless session must end in exactly the same state every time, on every
// machine: same seed, same clock, same script, same dump. The recorded hash catches a
// change in behaviour; when the game changes on purpose, update it from the message.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "engine/FileSystem.h"
#include "engine/PlayerPrefs.h"
#include "platform/headless/HeadlessBackend.h"
#include "run/Environment.h"
#include "storage/GameRecordManager.h"
#include "storage/Inventory.h"
#include "world/MapPattern.h"

namespace {
// Recorded from a clean run of the session below.
constexpr uint64_t kRecordedHash = 8754452474077021515ull;

uint64_t Fnv1a(const std::string& s) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string RunSession(const std::string& tag) {
  const std::string dir = ::testing::TempDir() + "uprush_det_" + std::to_string(::getpid()) + "_" + tag;
  std::remove((dir + "/save001.dat").c_str());
  std::remove((dir + "/save1.dat").c_str());
  std::remove((dir + "/prefs.dat").c_str());
  PlayerPrefs::ResetForTests();
  Inventory::ResetForTests();
  GameRecordManager::ResetForTests();
  // The pattern queue and the run settings live for the process, as a new session's would not.
  MapPattern::ResetForTests();
  Environment::ResetForTests();
  const std::string script = dir + ".script";
  // Through the intro and the stage select into a run, then play it.
  std::ofstream(script) << "0.1 click startButton\n0.2 click OnClickStageSelectOpen\n0.3 click stageSelectButton\n"
                           "4.5 down 540 1500\n4.6 move 700 1500\n4.8 move 300 1500\n5.0 up\n"
                           "6.0 down 540 900\n6.1 up\n7.0 pause-app\n7.5 resume-app\n";
  Options o;
  std::string error;
  const std::string dump = dir + ".json";
  EXPECT_TRUE(ParseCommandLine({"--headless", "--seed", "7", "--clock", "2026-12-23 09:00:00", "--data-dir", dir,
                                "--script", script, "--seconds", "12", "--dump", dump},
                               o, error))
      << error;
  HeadlessBackend backend;
  EXPECT_EQ(RunGame(o, backend), 0);
  return ReadFile(dump);
}

TEST(Determinism, AScriptedSessionAlwaysEndsInTheSameState) {
  const std::string first = RunSession("a");
  const std::string second = RunSession("b");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, second);
  const uint64_t hash = Fnv1a(first);
  if (kRecordedHash != 0) {
    EXPECT_EQ(hash, kRecordedHash) << "the session ended differently; if the game changed on purpose, set kRecordedHash to "
                                   << hash << "ull\n" << first;
  } else {
    GTEST_SKIP() << "no hash recorded yet; set kRecordedHash to " << hash << "ull";
  }
}
}  // namespace
