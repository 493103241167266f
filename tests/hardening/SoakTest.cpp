// The autopilot plays a long unattended session through the real scenes: it retries after
// every game over and moves through the three stages. Nothing may log an error, memory and the
// engine's live counts may not grow after the first run, and every save file must reload to
// what the game held at the end.
//
// The normal suite plays UPRUSH_SOAK_MINUTES of game time (10 unless set); `make soak` plays 60.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/GameObject.h"
#include "engine/JsonWriter.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "platform/headless/HeadlessBackend.h"
#include "run/ControlLogic.h"
#include "run/RunAutopilot.h"
#include "scenes/GameSetup.h"
#include "storage/GameRecordManager.h"
#include "storage/Inventory.h"

namespace {
// Enough total distance for stages 2 and 3 to be open from the start.
constexpr float kUnlockDistance = 100000.0f;
constexpr int kDefaultMinutes = 10;
// The heap may wobble by this much between runs (strings, the analytics ring settling).
constexpr long kHeapSlackBytes = 512 * 1024;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

double SoakGameSeconds() { return Engine::exists() ? static_cast<double>(Engine::Current().time()) : 0.0; }

int SoakMinutes() {
  const char* env = std::getenv("UPRUSH_SOAK_MINUTES");
  const int m = env != nullptr ? std::atoi(env) : 0;
  return m > 0 ? m : kDefaultMinutes;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// What is alive after a run: objects and components in both scenes, coroutines, tweens, heap.
struct LiveCounts {
  size_t objects = 0, components = 0, coroutines = 0, tweens = 0, tweenPool = 0;
  long heap = 0;
  int stage = 0;
};

void CountScene(const Scene* scene, LiveCounts& c) {
  if (scene == nullptr) return;
  for (const auto& o : scene->objects()) {
    ++c.objects;
    c.components += o->components().size();
  }
}

LiveCounts Measure(Engine& engine) {
  LiveCounts c;
  CountScene(engine.activeScene(), c);
  CountScene(engine.persistentScene(), c);
  c.coroutines = engine.coroutines().running();
  c.tweens = static_cast<size_t>(TweenManager::activeCount());
  c.tweenPool = TweenManager::poolSize();
  c.heap = static_cast<long>(mallinfo2().uordblks);
  return c;
}

// Standard error goes to a file while the session plays, to be read for error lines after.
class StderrToFile {
 public:
  explicit StderrToFile(const std::string& path) : path_(path) {
    std::fflush(stderr);
    saved_ = ::dup(2);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(fd, 2);
    ::close(fd);
  }
  ~StderrToFile() { Restore(); }
  std::string Restore() {
    if (saved_ >= 0) {
      std::fflush(stderr);
      ::dup2(saved_, 2);
      ::close(saved_);
      saved_ = -1;
    }
    return ReadFile(path_);
  }

 private:
  std::string path_;
  int saved_ = -1;
};

std::vector<std::string> LinesStartingWith(const std::string& text, const std::string& prefix) {
  std::vector<std::string> found;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(prefix, 0) == 0) found.push_back(line);
  return found;
}

template <class T>
std::string JsonOf(T& saved) {
  JsonWriter json;
  json.BeginObject();
  saved.WriteJson(json);
  json.EndObject();
  return json.Take();
}

std::string PrefsJson() {
  JsonWriter json;
  json.BeginObject();
  PlayerPrefs::WriteJson(json);
  json.EndObject();
  return json.Take();
}

class SoakTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = ::testing::TempDir() + "uprush_soak_" + std::to_string(::getpid());
    FileSystem::SetPersistentDataPath(dir_);
    for (const char* f : {"/save001.dat", "/save1.dat", "/prefs.dat"}) std::remove((dir_ + f).c_str());
    PlayerPrefs::ResetForTests();
    Inventory::ResetForTests();
    GameRecordManager::ResetForTests();
    GameRecordManager::Instance().AddRecordDistance(kUnlockDistance);
    ASSERT_TRUE(GameRecordManager::Instance().SaveRecord());
    GameRecordManager::ResetForTests();
    DateTime::SetFixedClock(DateTime(2026, 12, 23, 9, 0, 0), &SoakGameSeconds);
    Random::InitState(2026);
  }
  void TearDown() override { DateTime::UseRealClock(); }
  std::string dir_;
};

TEST_F(SoakTest, TheAutopilotPlaysUnattendedAcrossTheStagesWithoutLeaksOrErrors) {
  const double seconds = 60.0 * SoakMinutes();
  StderrToFile capture(dir_ + "_stderr.txt");
  HeadlessBackend backend;
  auto engine = std::make_unique<Engine>(backend);
  GameSetup::UseServiceStandIns("ok", "ok");
  engine->LoadSceneNow(GameSetup::RegisterScenes());
  RunAutopilot pilot(99);
  pilot.navigator().SetRunsPerStage(1);
  engine->AddInputSource(&pilot);

  std::vector<LiveCounts> afterRuns;
  bool over = false;
  while (engine->time() < seconds) {
    engine->Frame();
    // Counted once a run's results stand complete on the screen.
    const ControlLogic* logic = ControlLogic::instance;
    const bool nowOver = logic != nullptr && Button::FindActiveByName("resultRetryBtn") != nullptr;
    if (nowOver && !over) {
      afterRuns.push_back(Measure(*engine));
      afterRuns.back().stage = logic->GetStageNumber();
    }
    over = nowOver;
  }
  const std::string inventory = JsonOf(Inventory::Instance());
  const std::string records = JsonOf(GameRecordManager::Instance());
  const std::string prefs = PrefsJson();
  engine->Quit();
  engine.reset();
  const std::string log = capture.Restore();

  EXPECT_EQ(LinesStartingWith(log, "error: "), std::vector<std::string>{});
  ASSERT_GE(afterRuns.size(), 3u) << "too few runs ended in " << seconds << " s";
  bool played[3] = {};
  for (const LiveCounts& c : afterRuns) {
    EXPECT_TRUE(c.stage >= 1 && c.stage <= 3) << "a locked stage was played: " << c.stage;
    played[std::clamp(c.stage - 1, 0, 2)] = true;  // stage numbers count from 1
  }  // stage numbers count from 1
  EXPECT_TRUE(played[0] && played[1] && played[2]) << "not every stage was played";
  // The first run warms pools and caches; nothing may grow after it. Tweens and coroutines in
  // flight vary with what the run ended on, so for them the quietest moment of the later runs
  // may not be busier than the first run's: what leaks never comes back down.
  const LiveCounts& first = afterRuns.front();
  size_t quietTweens = first.tweens, quietCoroutines = first.coroutines;
  for (size_t i = 1; i < afterRuns.size(); ++i) {
    const LiveCounts& c = afterRuns[i];
    SCOPED_TRACE("run " + std::to_string(i + 1));
    std::printf("[soak] run %zu stage %d: %zu objects, %zu components, %zu coroutines, %zu tweens (pool %zu), heap %ld B\n",
                i + 1, c.stage, c.objects, c.components, c.coroutines, c.tweens, c.tweenPool, c.heap);
    EXPECT_LE(c.objects, first.objects);
    EXPECT_LE(c.components, first.components);
    EXPECT_LE(c.tweenPool, first.tweenPool);
    if (!kSanitized) {
      EXPECT_LE(c.heap, first.heap + kHeapSlackBytes);
    }
    quietTweens = std::min(quietTweens, c.tweens);
    quietCoroutines = std::min(quietCoroutines, c.coroutines);
  }
  EXPECT_LE(quietTweens, first.tweens);
  EXPECT_LE(quietCoroutines, first.coroutines);
  std::printf("[soak] %.0f s of game time, %zu runs, heap after the first run %ld B, after the last %ld B\n", seconds,
              afterRuns.size(), first.heap, afterRuns.back().heap);

  // Every save file reloads to what the game held, without complaint.
  StderrToFile reloadCapture(dir_ + "_reload.txt");
  PlayerPrefs::ResetForTests();
  Inventory::ResetForTests();
  GameRecordManager::ResetForTests();
  EXPECT_EQ(JsonOf(Inventory::Instance()), inventory);
  EXPECT_EQ(JsonOf(GameRecordManager::Instance()), records);
  EXPECT_EQ(PrefsJson(), prefs);
  const std::string reloadLog = reloadCapture.Restore();
  EXPECT_EQ(LinesStartingWith(reloadLog, "warning: "), std::vector<std::string>{});
  EXPECT_EQ(LinesStartingWith(reloadLog, "error: "), std::vector<std::string>{});
}
}  // namespace
