/*
 * Runs one whole session, from options to exit status. RunGame first settles the replay, clock,
 * script, data folder and seed, then opens its output files, builds the engine and steps it frame
 * by frame until something asks it to stop. The reports are written after the loop from the
 * engine's final state. Set-up order matters: the replay is loaded first because its recorded
 * clock, script and seed take the place of the options, and the recording starts once those
 * choices are known.
 */
#include "app/GameApp.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "app/FrameStats.h"
#include "app/FrameTrace.h"
#include "app/ReplaySession.h"
#include "app/ScriptPlayer.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/SaveStatus.h"
#include "engine/JsonWriter.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "scenes/GameSetup.h"

namespace {
// Kept at file level because the fixed-step hook is a plain function with nowhere to carry state.
std::FILE* traceFile = nullptr;
std::string traceLine;

// The clock is set up before the engine is built, so a date asked for in between falls at the
// start time.
double GameSeconds() { return Engine::exists() ? static_cast<double>(Engine::Current().time()) : 0.0; }

void WriteTraceLine() {
  JsonWriter json;
  json.BeginObject();
  json.Key("step").Int(static_cast<int64_t>(Time::fixedStepCount()));
  json.Key("time").Float(Time::fixedTime());
  json.Key("run");
  GameSetup::WriteTraceRun(json);
  json.EndObject();
  traceLine = json.Take();
  traceLine.push_back('\n');
  std::fwrite(traceLine.data(), 1, traceLine.size(), traceFile);
}

bool WriteTextFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text << '\n';
  // Closed before the test, because buffered text may reach the disk only now and a full disk
  // would otherwise go unnoticed.
  out.close();
  if (!out) {
    std::fprintf(stderr, "uprush: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

std::string DumpState(Engine& engine) {
  JsonWriter json;
  json.BeginObject();
  json.Key("time").Float(engine.time());
  json.Key("frame").Int(static_cast<int64_t>(engine.frameCount()));
  json.Key("step").Int(static_cast<int64_t>(engine.fixedStepCount()));
  json.Key("scene").Int(engine.activeScene() ? engine.activeScene()->buildIndex() : -1);
  GameSetup::WriteDumpSections(json);
  json.EndObject();
  return json.Take();
}

int WriteCatalogueFile(const std::string& path) {
  JsonWriter json;
  json.BeginObject();
  GameSetup::WriteCatalogue(json);
  json.EndObject();
  return WriteTextFile(path, json.Take()) ? 0 : 1;
}

// Dates come from a fixed clock wherever the run must be repeatable: game time from a given
// start in headless runs and with --clock; in the window the real date at start plus the device
// clock, which a replay feeds back, so a replay sees the same dates.
struct ClockChoice {
  std::string start;
  bool device = false;
};

// A replay's recorded clock comes first, then --clock, then a constant date for headless runs or
// the present date for a window. The constant date lets two headless runs with the same seed see
// the same dates.
bool SetUpClock(const Options& o, const ReplaySession& replay, ClockChoice& chosen) {
  if (replay.replaying()) {
    chosen = {replay.recordedClock(), replay.recordedDeviceClock()};
  } else if (!o.clock.empty()) {
    chosen = {o.clock, false};
  } else {
    chosen = o.headless ? ClockChoice{"2026-01-01 09:00:00", false} : ClockChoice{DateTime::Now().ToString(), true};
  }
  DateTime start;
  if (!DateTime::TryParse(chosen.start, start)) {
    std::fprintf(stderr, "uprush: --clock needs \"YYYY-MM-DD HH:MM:SS\", not '%s'\n%s", o.clock.c_str(), UsageText());
    return false;
  }
  // The source supplies the seconds that pass after the start: the device clock for a live window
  // or its replay, game time otherwise.
  DateTime::SetFixedClock(start, chosen.device ? &ReplayBackend::DeviceSeconds : &GameSeconds);
  return true;
}

// `text` is handed back as well as the parsed events because a recording stores the script itself.
// With no script the text stays empty and is parsed all the same. Messages name the replay file
// when the script came from there.
bool LoadScript(const Options& o, const ReplaySession& replay, std::string& text, std::vector<ScriptEvent>& events) {
  std::string source = o.scriptFile;
  std::string error;
  if (replay.replaying()) {
    text = replay.recordedScript();
    source = o.replayFile;
  } else if (!o.scriptFile.empty() && !ScriptPlayer::ReadFile(o.scriptFile, text, error)) {
    std::fprintf(stderr, "uprush: %s: %s\n", SaveStatus::Printable(o.scriptFile).c_str(), error.c_str());
    return false;
  }
  if (!ScriptPlayer::Parse(text, events, error)) {
    std::fprintf(stderr, "uprush: %s: %s\n", SaveStatus::Printable(source).c_str(), error.c_str());
    return false;
  }
  return true;
}

void TakeScreenshots(Options& o, Engine& engine) {
  for (Screenshot& s : o.screenshots) {
    if (s.taken || engine.time() < s.time) continue;
    // Marked before saving, so a failed save gives one warning and is not tried again on each
    // later frame.
    s.taken = true;
    if (!engine.backend().SaveScreenshot(s.file)) Log::Warn("screenshot not saved: " + s.file);
  }
}

// Whichever limit is reached first ends the game. The test follows a frame, so at least one runs
// even with a limit of zero.
bool TimeIsUp(const Options& o, const Engine& engine) {
  if (o.seconds && engine.time() >= *o.seconds) return true;
  if (o.frames && engine.frameCount() >= *o.frames) return true;
  return false;
}

// Keeps a window from spinning faster than the target rate when vsync is missing.
void PaceFrame(std::chrono::steady_clock::time_point& next, int fps) {
  using namespace std::chrono;
  const auto period = duration_cast<steady_clock::duration>(duration<double>(1.0 / (fps > 0 ? fps : 60)));
  // The deadline moves on from the previous deadline and not from now, so a small oversleep is
  // made up in the next frame and does not add up.
  next += period;
  const auto now = steady_clock::now();
  if (next > now) {
    std::this_thread::sleep_until(next);
  } else if (now - next > period * 4) {
    // More than four periods late, about 67 ms at 60 frames a second, the lost time is dropped;
    // otherwise the loop would race through frames to catch up.
    next = now;
  }
}
}  // namespace

int RunGame(const Options& optionsIn, Backend& device) {
  // A copy of our own, because TakeScreenshots marks its entries as taken.
  Options o = optionsIn;
  if (o.verbose) Log::SetVerbose(true);
  ReplaySession replay(device);
  if (!replay.Load(o)) return 2;
  ClockChoice clock;
  if (!SetUpClock(o, replay, clock)) return 2;
  std::string scriptText;
  std::vector<ScriptEvent> events;
  if (!LoadScript(o, replay, scriptText, events)) return 2;
  const std::string dataDir = o.dataDir.empty() ? FileSystem::DefaultDataDir() : o.dataDir;
  if (!replay.PrepareDataFolder(o, dataDir)) return 2;
  FileSystem::SetPersistentDataPath(dataDir);
  // A replay's seed wins over --seed, and with neither the clock's tick count is used. The value
  // is kept so that the recording can store it.
  const uint64_t seed = replay.replaying() ? replay.recordedSeed()
                        : o.seed           ? *o.seed
                                           : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  Random::InitState(seed);
  // Leaves before an engine is built or a trace file opened.
  if (!o.catalogueFile.empty()) return WriteCatalogueFile(o.catalogueFile);
  if (!o.traceFile.empty()) {
    traceFile = std::fopen(o.traceFile.c_str(), "wb");
    if (traceFile == nullptr) {
      std::fprintf(stderr, "uprush: cannot write %s\n", o.traceFile.c_str());
      return 2;
    }
  }
  FrameTrace frameTrace;
  if (!o.frameTraceFile.empty() && !frameTrace.Open(o.frameTraceFile)) return 2;
  // Comes after the other checks, so a bad clock or script, or a trace file that cannot be opened,
  // ends the run before a recording starts.
  if (!replay.StartRecording(o, seed, clock.start, clock.device, scriptText)) return 2;

  // Either way the engine talks to the replay's backend. `replay` is declared before `engine` and
  // so outlives it.
  Backend& backend = replay.backend();
  FrameStats stats(!o.profileFile.empty());
  Engine engine(backend);
  ScriptPlayer script(std::move(events), &GameSetup::ClickButton);
  engine.AddInputSource(&script);
  if (traceFile != nullptr) engine.SetFixedStepHook(&WriteTraceLine);
  // Headless, only a screenshot or the frame trace looks at the drawing.
  engine.SetDrawListWanted(!backend.headless() || !o.screenshots.empty() || !o.frameTraceFile.empty());
  // Chosen before the first scene loads, so its start code already meets the requested behaviour.
  GameSetup::UseServiceStandIns(o.ads, o.store);
  engine.LoadSceneNow(GameSetup::RegisterScenes());
  if (o.autopilot) GameSetup::EnableAutopilot();

  int status = 0;
  auto next = std::chrono::steady_clock::now();
  while (!engine.quitRequested() && !replay.finished()) {
    engine.Frame();
    stats.Record(engine);
    frameTrace.Write(engine);
    TakeScreenshots(o, engine);
    // Tested after the traces and screenshots, so the frame in which the click failed is still in
    // them.
    if (script.failed()) {
      std::fprintf(stderr, "uprush: %s: %s\n", o.replayFile.empty() ? o.scriptFile.c_str() : o.replayFile.c_str(),
                   script.failure().c_str());
      status = 3;
      break;
    }
    if (TimeIsUp(o, engine)) break;
    // Headless runs skip the wait and go as fast as they can.
    if (!backend.headless()) PaceFrame(next, engine.targetFrameRate);
  }
  engine.Quit();
  if (traceFile != nullptr) {
    std::fclose(traceFile);
    // The pointer outlives this call, so it must not keep pointing at a closed file.
    traceFile = nullptr;
  }
  if (!o.profileFile.empty() && !stats.Write(o.profileFile, engine)) {
    std::fprintf(stderr, "uprush: cannot write %s\n", o.profileFile.c_str());
    // An earlier status is kept: a failed script click stays 3 even if the report cannot be
    // written either.
    status = status ? status : 1;
  }
  if (!o.dumpFile.empty() && !WriteTextFile(o.dumpFile, DumpState(engine))) status = status ? status : 1;
  replay.End(status);
  return status;
}
