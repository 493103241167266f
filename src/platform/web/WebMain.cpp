// uprush in a browser: mounts the saved data, builds the engine on the web backend and lets
// requestAnimationFrame drive one engine frame per screen refresh. Every session records
// itself (see app/ReplaySession.h); "?replay=FILE" on the page address plays a recording back
// into a folder in memory, never over the saves.
#include <emscripten/emscripten.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ReplaySession.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/SaveStatus.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "platform/web/WebBackend.h"
#include "platform/web/WebGlue.h"
#include "scenes/GameSetup.h"

namespace {
constexpr const char* kDataDir = "/data";               // on IndexedDB, see web/glue.js
constexpr const char* kAssetDir = "/assets";            // the preloaded asset package
constexpr const char* kReplayDataDir = "/replay-data";  // in memory: a replay's own saves
constexpr const char* kReplayInput = "/replay-input.txt";  // where the page puts ?replay's file

std::unique_ptr<WebBackend> backend;
std::unique_ptr<ReplaySession> session;
std::unique_ptr<Engine> engine;
std::string recordingPath;

// The page address's query as command-line flags: "?seed=5&autopilot" is --seed 5 --autopilot.
Options QueryOptions() {
  char query[512];
  uprush_web_query(query, sizeof query);
  std::vector<std::string> args;
  std::string item;
  const auto flush = [&] {
    // A bare "record" only shows the page's download button: every session records itself.
    if (item.empty() || item == "record") {
      item.clear();
      return;
    }
    const size_t eq = item.find('=');
    args.push_back("--" + item.substr(0, eq));
    if (eq != std::string::npos) args.push_back(item.substr(eq + 1));
    item.clear();
  };
  for (const char* c = query[0] == '?' ? query + 1 : query; *c != '\0'; ++c) {
    if (*c == '&')
      flush();
    else
      item.push_back(*c);
  }
  flush();
  Options options;
  std::string error;
  if (!ParseCommandLine(args, options, error)) {
    Log::Warn("the page address asks for something the game does not know: " + error);
    return {};
  }
  // The page fetched the file to replay; a recording is a file in the saved data folder.
  if (!options.replayFile.empty()) options.replayFile = kReplayInput;
  if (!options.recordFile.empty()) {
    const size_t slash = options.recordFile.rfind('/');
    options.recordFile = std::string(kDataDir) + "/" + options.recordFile.substr(slash == std::string::npos ? 0 : slash + 1);
  }
  return options;
}

bool savesReadBack = true;

// Sets up a recording or a replay as the desktop game does; a refused replay starts the game.
Options StartSession() {
  Options options = QueryOptions();
  session = std::make_unique<ReplaySession>(*backend);
  if (!session->Load(options) ||
      !session->PrepareDataFolder(options, session->replaying() ? kReplayDataDir : kDataDir)) {
    options = Options{};
    session = std::make_unique<ReplaySession>(*backend);
    session->Load(options);
    session->PrepareDataFolder(options, kDataDir);
  }
  FileSystem::SetPersistentDataPath(session->replaying() ? kReplayDataDir : kDataDir);
  // Saves that could not be read back are not saved over: the game plays on without saving.
  if (!savesReadBack && !session->replaying())
    FileSystem::RunWithoutSaving(kDataDir, "saved data could not be read from the browser's storage");
  // Dates: the real date at start plus the device clock, which a replay feeds back.
  const std::string clock = session->replaying() ? session->recordedClock() : DateTime::Now().ToString();
  DateTime start;
  DateTime::TryParse(clock, start);
  DateTime::SetFixedClock(start, &ReplayBackend::DeviceSeconds);
  const uint64_t seed = session->replaying() ? session->recordedSeed()
                        : options.seed ? *options.seed
                                       : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  Random::InitState(seed);
  session->StartRecording(options, seed, clock, true, "");
  return options;
}

void Stop() {
  engine->Quit();
  session->End(0);
  emscripten_cancel_main_loop();
  uprush_web_sync_data();
}

void RunFrame() {
  // A replay holds still on its last frame, so the page shows (and a test reads) where it ended.
  if (session->finished()) {
    emscripten_cancel_main_loop();
    uprush_web_replay_done();
    return;
  }
  engine->Frame();
  // A page cannot close itself: the game stops and its data is written out.
  if (engine->quitRequested()) Stop();
}
}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE void uprush_web_start() {
  Resources::SetRoot(kAssetDir);
  backend = std::make_unique<WebBackend>();
  const Options options = StartSession();
  engine = std::make_unique<Engine>(session->backend());
  GameSetup::UseServiceStandIns(options.ads, options.store);
  engine->LoadSceneNow(GameSetup::RegisterScenes());
  if (options.autopilot) GameSetup::EnableAutopilot();
  // 0 frames per second: paced by requestAnimationFrame.
  emscripten_set_main_loop(&RunFrame, 0, 0);
}

// The page could not read the saves back from the browser's storage.
EMSCRIPTEN_KEEPALIVE void uprush_web_start_without_saves() {
  savesReadBack = false;
  uprush_web_start();
}

// Whether the last write of the data folder to the browser's storage worked.
EMSCRIPTEN_KEEPALIVE void uprush_web_saves_stored(int stored) {
  if (stored != 0)
    SaveStatus::Recovered("browser storage");
  else
    SaveStatus::Report("browser storage", "saves could not be written to the browser's storage");
}

// Runs one frame at once. A hidden page gets no animation frames, so the page calls this
// when it is hidden: the game hears of the pause (and can save) now, not on return.
EMSCRIPTEN_KEEPALIVE void uprush_web_run_frame_now() {
  if (engine && !engine->quitRequested()) RunFrame();
}

// Where this session's recording is, with everything so far written out (the page's download).
EMSCRIPTEN_KEEPALIVE const char* uprush_web_replay_file() {
  if (!session) return "";
  recordingPath = session->Flush();
  return recordingPath.c_str();
}
}

int main() {
  uprush_web_mount_data(kDataDir);
  return 0;
}
