// uprush in a browser: mounts the saved data, builds the engine on the web backend and lets
// requestAnimationFrame drive one engine frame per screen refresh.
#include <emscripten/emscripten.h>

#include <chrono>
#include <memory>

#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "platform/web/WebBackend.h"
#include "platform/web/WebGlue.h"
#include "scenes/GameSetup.h"
#include "storage/Inventory.h"

namespace {
constexpr const char* kDataDir = "/data";     // on IndexedDB, see web/glue.js
constexpr const char* kAssetDir = "/assets";  // the preloaded asset package

std::unique_ptr<WebBackend> backend;
std::unique_ptr<Engine> engine;

// Time spent in engine frames since the last read, for the browser test's report.
double frameMsSum = 0, frameMsMax = 0;
int framesTimed = 0;

void RunFrame() {
  const double begin = emscripten_get_now();
  engine->Frame();
  const double ms = emscripten_get_now() - begin;
  frameMsSum += ms;
  frameMsMax = ms > frameMsMax ? ms : frameMsMax;
  ++framesTimed;
  if (!engine->quitRequested()) return;
  // A page cannot close itself: the game stops and its data is written out.
  engine->Quit();
  emscripten_cancel_main_loop();
  uprush_web_sync_data();
}
}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE void uprush_web_start() {
  FileSystem::SetPersistentDataPath(kDataDir);
  Resources::SetRoot(kAssetDir);
  Random::InitState(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  backend = std::make_unique<WebBackend>();
  engine = std::make_unique<Engine>(*backend);
  engine->LoadSceneNow(GameSetup::RegisterScenes());
  // 0 frames per second: paced by requestAnimationFrame.
  emscripten_set_main_loop(&RunFrame, 0, 0);
}

// Hooks for the browser test: the saved gold and a preference, written and read back
// through the game's own save files.
EMSCRIPTEN_KEEPALIVE int uprush_web_test_set_gold(int gold) {
  Inventory& inv = Inventory::Instance();
  inv.SetCoin(gold);
  return inv.SaveInventory() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int uprush_web_test_gold() { return Inventory::Instance().GetCoin(); }
EMSCRIPTEN_KEEPALIVE int uprush_web_test_set_pref(const char* key, int value) {
  PlayerPrefs::SetInt(key, value);
  return PlayerPrefs::Save() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int uprush_web_test_pref(const char* key) { return PlayerPrefs::GetInt(key); }
// Mean (which = 0) or longest (1) engine frame in milliseconds since the last reset (2).
EMSCRIPTEN_KEEPALIVE double uprush_web_test_frame_ms(int which) {
  if (which == 0) return framesTimed > 0 ? frameMsSum / framesTimed : 0.0;
  if (which == 1) return frameMsMax;
  frameMsSum = frameMsMax = 0;
  framesTimed = 0;
  return 0.0;
}
}

int main() {
  uprush_web_mount_data(kDataDir);
  return 0;
}
