// Once the game has played a run, a frame that only carries on takes nothing from the heap:
// a run in play, the menus and the results standing. The autopilot plays the real scenes
// headless. Frames that build or save are set apart, each for a stated reason:
//  - the active scene changed or a load is under way (a scene is being built);
//  - the run's state changed (start, death, revive offer, results: panels and records);
//  - a screen transition started or ended (it builds its pieces on the overlay canvas then);
//  - a file was written (a save serialises and names its files);
//  - outside play, the autopilot pressed a button (a press opens panels, starts a run or buys).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "effects/ScreenEffects.h"
#include "platform/headless/HeadlessBackend.h"
#include "run/ControlLogic.h"
#include "run/RunAutopilot.h"
#include "scenes/GameSetup.h"
#include "storage/GameRecordManager.h"
#include "storage/Inventory.h"
#include "support/CountingAllocator.h"

namespace {
// Game time measured after the warm-up run: several runs, their results and the menus between.
constexpr double kMeasuredSeconds = 240.0;

double GameSeconds() { return Engine::exists() ? static_cast<double>(Engine::Current().time()) : 0.0; }

// Heap allocations including coroutine frames, which their own pool takes straight from malloc.
long Allocations() { return TestAllocationCount() + static_cast<long>(CoroutineFramesAllocated()); }

bool presses = false;  // set by the autopilot's hand when it presses a button this frame
bool PressCounted(std::string_view name) {
  const bool pressed = RunAutopilotNavigator::PressByName(name);
  presses = presses || pressed;
  return pressed;
}

int State();
bool InPlay(int state) { return state == static_cast<int>(ControlLogic::GameState::Play); }

// What a frame may change that sets it apart.
struct FrameMarks {
  const Scene* scene = nullptr;
  int state = -1;
  bool transition = false;
  unsigned writes = 0;
  static FrameMarks Now() {
    return {Engine::Current().activeScene(), State(), ScreenEffects::effectActive, FileSystem::writesStarted()};
  }
};

struct Tally {
  long frames = 0, setApart = 0, allocating = 0, allocations = 0;
  std::string firstAllocating;  // when and where, for the failure message
};

int State() {
  const ControlLogic* logic = ControlLogic::instance;
  return logic != nullptr ? static_cast<int>(logic->gamestate) : -1;
}

void WarmUp(Engine& engine) {
  while (State() != static_cast<int>(ControlLogic::GameState::GameOver)) engine.Frame();
  while (!InPlay(State())) engine.Frame();
}

class SteadyFrameAllocationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = ::testing::TempDir() + "uprush_steady_" + std::to_string(::getpid());
    FileSystem::SetPersistentDataPath(dir_);
    for (const char* f : {"/save001.dat", "/save1.dat", "/prefs.dat"}) std::remove((dir_ + f).c_str());
    PlayerPrefs::ResetForTests();
    Inventory::ResetForTests();
    GameRecordManager::ResetForTests();
    DateTime::SetFixedClock(DateTime(2026, 12, 23, 9, 0, 0), &GameSeconds);
    Random::InitState(1);
    Log::SetQuiet(true);
  }
  void TearDown() override {
    Log::SetQuiet(false);
    DateTime::UseRealClock();
  }
  std::string dir_;
};

TEST_F(SteadyFrameAllocationTest, PlayMenuAndResultFramesAllocateNothingOnceWarm) {
  if (!kAllocationsCounted) GTEST_SKIP() << "allocation counting needs the plain allocator";
  HeadlessBackend backend;
  auto engine = std::make_unique<Engine>(backend);
  GameSetup::UseServiceStandIns("ok", "ok");
  engine->LoadSceneNow(GameSetup::RegisterScenes());
  RunAutopilot pilot(1, &PressCounted);
  engine->AddInputSource(&pilot);
  // The first run, to its results and into the next run, fills the pools, the text buffers and
  // every list to its working size.
  WarmUp(*engine);

  Tally play, menu;
  const double end = engine->time() + kMeasuredSeconds;
  while (engine->time() < end) {
    const FrameMarks before = FrameMarks::Now();
    presses = false;
    const long allocationsBefore = Allocations();
    engine->Frame();
    const long n = Allocations() - allocationsBefore;
    const FrameMarks after = FrameMarks::Now();
    const bool inPlay = InPlay(before.state) && InPlay(after.state);
    Tally& t = inPlay ? play : menu;
    ++t.frames;
    const bool setApart = before.scene != after.scene || before.state != after.state ||
                          before.transition != after.transition || before.writes != after.writes ||
                          (!inPlay && presses);
    if (setApart) {
      ++t.setApart;
      continue;
    }
    if (n == 0) continue;
    ++t.allocating;
    t.allocations += n;
    if (t.firstAllocating.empty())
      t.firstAllocating = "frame " + std::to_string(engine->frameCount()) + " at " + std::to_string(engine->time()) +
                          " s, state " + std::to_string(after.state) + ": " + std::to_string(n) + " allocations";
  }
  engine->Quit();
  std::printf("[ steady   ] play: %ld frames (%ld set apart), menu and results: %ld frames (%ld set apart)\n",
              play.frames, play.setApart, menu.frames, menu.setApart);
  EXPECT_GT(play.frames - play.setApart, 5000) << "too little play measured";
  EXPECT_GT(menu.frames - menu.setApart, 300) << "too little of the menus measured";
  EXPECT_EQ(play.allocating, 0) << play.allocations << " allocations; first " << play.firstAllocating
                                << " (uprush_bench with UPRUSH_BENCH_TRACE=1 shows where)";
  EXPECT_EQ(menu.allocating, 0) << menu.allocations << " allocations; first " << menu.firstAllocating
                                << " (uprush_bench with UPRUSH_BENCH_TRACE=1 shows where)";
}
}  // namespace
