// Heap allocations per frame of a whole game played by the autopilot through the real scenes,
// headless: warmed up by its first run, then counted frame by frame over later runs.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "CountingAllocator.h"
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

bool InPlay() {
  const ControlLogic* logic = ControlLogic::instance;
  return logic != nullptr && logic->gamestate == ControlLogic::GameState::Play;
}
}  // namespace

static void BM_WholeRunAllocations(benchmark::State& state) {
  const std::string dir = "/tmp/uprush_bench_run_" + std::to_string(::getpid());
  FileSystem::SetPersistentDataPath(dir);
  DateTime::SetFixedClock(DateTime(2026, 12, 23, 9, 0, 0), &BenchGameSeconds);
  Random::InitState(1);
  Log::SetQuiet(true);
  for (auto _ : state) {
    HeadlessBackend backend;
    auto engine = std::make_unique<Engine>(backend);
    GameSetup::UseServiceStandIns("ok", "ok");
    engine->LoadSceneNow(GameSetup::RegisterScenes());
    RunAutopilot pilot(1);
    engine->AddInputSource(&pilot);
    while (pilot.navigator().runsStarted() < 2) engine->Frame();  // the first run warms everything
    long playFrames = 0, playAllocs = 0, playFramesAllocating = 0, otherFrames = 0, otherAllocs = 0;
    const double end = engine->time() + kMeasuredSeconds;
    const bool trace = std::getenv("UPRUSH_BENCH_TRACE") != nullptr;
    while (engine->time() < end) {
      const bool play = InPlay();
      if (trace) BenchTraceAllocations(true, play ? 0 : 1);
      const long before = Allocations();
      engine->Frame();
      const long n = Allocations() - before;
      if (trace) BenchTraceAllocations(false, 0);
      if (play) {
        ++playFrames;
        playAllocs += n;
        playFramesAllocating += n > 0;
      } else {
        ++otherFrames;
        otherAllocs += n;
      }
    }
    state.counters["play_frames"] = static_cast<double>(playFrames);
    state.counters["allocs_per_play_frame"] = playFrames ? static_cast<double>(playAllocs) / playFrames : 0.0;
    state.counters["play_frames_allocating"] = static_cast<double>(playFramesAllocating);
    state.counters["allocs_per_menu_frame"] = otherFrames ? static_cast<double>(otherAllocs) / otherFrames : 0.0;
    engine->Quit();
  }
  if (std::getenv("UPRUSH_BENCH_TRACE") != nullptr) {
    const char* const tags[] = {"play", "menu"};
    BenchPrintAllocationSites(tags);
  }
  Log::SetQuiet(false);
}
BENCHMARK(BM_WholeRunAllocations)->Unit(benchmark::kMillisecond)->Iterations(1);
