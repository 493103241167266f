// uprush in a browser: mounts the saved data, builds the engine on the web backend and lets
// requestAnimationFrame drive one engine frame per screen refresh.
#include <emscripten/emscripten.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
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
constexpr const char* kDataDir = "/data";     // on IndexedDB, see web/glue.js
constexpr const char* kAssetDir = "/assets";  // the preloaded asset package

std::unique_ptr<WebBackend> backend;
std::unique_ptr<Engine> engine;

// The page address's query as command-line flags: "?seed=5&autopilot" is --seed 5 --autopilot.
Options QueryOptions() {
  char query[512];
  uprush_web_query(query, sizeof query);
  std::vector<std::string> args;
  std::string item;
  const auto flush = [&] {
    if (item.empty()) return;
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
  return options;
}

void RunFrame() {
  engine->Frame();
  if (!engine->quitRequested()) return;
  // A page cannot close itself: the game stops and its data is written out.
  engine->Quit();
  emscripten_cancel_main_loop();
  uprush_web_sync_data();
}

void StartGame() {
  Resources::SetRoot(kAssetDir);
  const Options options = QueryOptions();
  Random::InitState(options.seed ? *options.seed
                                 : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  backend = std::make_unique<WebBackend>();
  engine = std::make_unique<Engine>(*backend);
  engine->LoadSceneNow(GameSetup::RegisterScenes());
  if (options.autopilot) GameSetup::EnableAutopilot();
  // 0 frames per second: paced by requestAnimationFrame.
  emscripten_set_main_loop(&RunFrame, 0, 0);
}
}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE void uprush_web_start() {
  FileSystem::SetPersistentDataPath(kDataDir);
  StartGame();
}

// The saves could not be read back from the browser's storage: playing on is fine, saving
// over them is not.
EMSCRIPTEN_KEEPALIVE void uprush_web_start_without_saves() {
  FileSystem::RunWithoutSaving(kDataDir, "saved data could not be read from the browser's storage");
  StartGame();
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
}

int main() {
  uprush_web_mount_data(kDataDir);
  return 0;
}
