// Heap allocations per frame of a whole game played by the autopilot through the real scenes,
// headless: warmed up by its first run, then counted frame by frame over later runs. Frames
// that build or save (a scene change, a change of the run's state, a screen transition
// starting or ending, a file written, a button pressed outside play) are counted apart from
// the steady ones, as tests/hardening/SteadyFrameAllocationTest does. UPRUSH_BENCH_TRACE=1 prints the
// call stack of every allocation, sorted by play / menu / set-apart frames.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "CountingAllocator.h"
#include "effects/ScreenEffects.h"
#include "engine/Coroutine.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "platform/headless/HeadlessBackend.h"
#include "run/ControlLogic.h"
#include "run/RunAutopilot.h"
#include "scenes/GameSetup.h"

namespace {
constexpr double kMeasuredSeconds = 300.0;

double BenchGameSeconds() { return Engine::exists() ? static_cast<double>(Engine::Current().time()) : 0.0; }

// Heap allocations including coroutine frames, which their own pool takes straight from malloc.
long Allocations() { return BenchAllocationCount() + static_cast<long>(CoroutineFramesAllocated()); }

int State() {
  const ControlLogic* logic = ControlLogic::instance;
  return logic != nullptr ? static_cast<int>(logic->gamestate) : -1;
}
bool InPlay(int state) { return state == static_cast<int>(ControlLogic::GameState::Play); }

bool presses = false;
bool PressCounted(std::string_view name) {
  const bool pressed = RunAutopilotNavigator::PressByName(name);
  presses = presses || pressed;
  return pressed;
}

struct FrameMarks {
  const Scene* scene;
  int state;
  bool transition;
  unsigned writes;
  static FrameMarks Now() {
    return {Engine::Current().activeScene(), State(), ScreenEffects::effectActive, FileSystem::writesStarted()};
  }
};

struct Tally {
  long frames = 0, allocations = 0, allocating = 0, steadyAllocating = 0;
};
}  // namespace

static void BM_WholeRunAllocations(benchmark::State& state) {
  const std::string dir = "/tmp/uprush_bench_run_" + std::to_string(::getpid());
  FileSystem::SetPersistentDataPath(dir);
  DateTime::SetFixedClock(DateTime(2026, 12, 23, 9, 0, 0), &BenchGameSeconds);
  Random::InitState(1);
  Log::SetQuiet(true);
  const bool trace = std::getenv("UPRUSH_BENCH_TRACE") != nullptr;
  for (auto _ : state) {
    HeadlessBackend backend;
    auto engine = std::make_unique<Engine>(backend);
    GameSetup::UseServiceStandIns("ok", "ok");
    engine->LoadSceneNow(GameSetup::RegisterScenes());
    RunAutopilot pilot(1, &PressCounted);
    engine->AddInputSource(&pilot);
    // The first run, to its results and into the next run, warms everything.
    while (State() != static_cast<int>(ControlLogic::GameState::GameOver)) engine->Frame();
    while (!InPlay(State())) engine->Frame();
    Tally play, menu;
    const double end = engine->time() + kMeasuredSeconds;
    while (engine->time() < end) {
      const FrameMarks before = FrameMarks::Now();
      presses = false;
      if (trace) BenchTraceAllocations(true);
      const long allocationsBefore = Allocations();
      engine->Frame();
      const long n = Allocations() - allocationsBefore;
      const FrameMarks after = FrameMarks::Now();
      const bool inPlay = InPlay(before.state) && InPlay(after.state);
      const bool setApart = before.scene != after.scene || before.state != after.state ||
                            before.transition != after.transition || before.writes != after.writes ||
                            (!inPlay && presses);
      if (trace) BenchFileTracedAllocations(setApart ? 2 : inPlay ? 0 : 1);
      Tally& t = inPlay ? play : menu;
      ++t.frames;
      t.allocations += n;
      t.allocating += n > 0;
      t.steadyAllocating += n > 0 && !setApart;
    }
    if (trace) BenchTraceAllocations(false);
    state.counters["play_frames"] = static_cast<double>(play.frames);
    state.counters["allocs_per_play_frame"] = play.frames ? static_cast<double>(play.allocations) / play.frames : 0.0;
    state.counters["play_frames_allocating"] = static_cast<double>(play.allocating);
    state.counters["steady_play_frames_allocating"] = static_cast<double>(play.steadyAllocating);
    state.counters["menu_frames"] = static_cast<double>(menu.frames);
    state.counters["allocs_per_menu_frame"] = menu.frames ? static_cast<double>(menu.allocations) / menu.frames : 0.0;
    state.counters["menu_frames_allocating"] = static_cast<double>(menu.allocating);
    state.counters["steady_menu_frames_allocating"] = static_cast<double>(menu.steadyAllocating);
    engine->Quit();
  }
  if (trace) {
    const char* const tags[] = {"play", "menu", "set apart"};
    BenchPrintAllocationSites(tags);
  }
  Log::SetQuiet(false);
}
BENCHMARK(BM_WholeRunAllocations)->Unit(benchmark::kMillisecond)->Iterations(1);
