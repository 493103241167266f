/*
 * Joins the game to its host through free functions that mostly forward to scene, dump and service
 * code. The one thing kept here is the list of autopilots, which owns the objects the engine polls
 * by plain pointer. The dump writers add to a JSON object that the caller has already opened.
 */
#include "scenes/GameSetup.h"

#include <memory>
#include <vector>

#include "audio/AudioCatalogueJson.h"
#include "engine/Engine.h"
#include "engine/JsonWriter.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "entities/EntityTally.h"
#include "platform/ads/LocalAdService.h"
#include "platform/analytics/LocalAnalyticsService.h"
#include "platform/store/LocalStoreService.h"
#include "progression/ProgressionCatalogueJson.h"
#include "engine/GameObject.h"
#include "run/ControlLogic.h"
#include "run/RunAutopilot.h"
#include "run/Environment.h"
#include "scenes/IntroScene.h"
#include "scenes/MainScene.h"
#include "scenes/StateDump.h"
#include "services/ServicesDump.h"
#include "storage/CatalogueJson.h"
#include "world/PatternCatalogueJson.h"

namespace {
// Engines keep plain pointers to their input sources, so every autopilot lives to the end.
std::vector<std::unique_ptr<RunAutopilot>> autopilots;
}  // namespace

namespace GameSetup {
int RegisterScenes() {
  SceneManager::Register(Environment::START_SCENE_NUMBER, "Intro", &IntroScene::Build);
  SceneManager::Register(Environment::MAIN_SCENE_NUMBER, "Main", &MainScene::Build);
  return Environment::START_SCENE_NUMBER;
}

// Each Key names the value written straight after it, so those pairs must stay together;
// WriteViews and WriteSections are given no key here and have to supply their own.
void WriteDumpSections(JsonWriter& json) {
  StateDump::WriteViews(json);
  json.Key("run");
  StateDump::WriteRun(json);
  json.Key("inventory");
  StateDump::WriteInventory(json);
  json.Key("records");
  StateDump::WriteRecords(json);
  json.Key("prefs");
  StateDump::WritePrefs(json);
  json.Key("entities");
  EntityTally::WriteJson(json);
  ServicesDump::WriteSections(json);
}

void WriteTraceRun(JsonWriter& json) { StateDump::WriteRun(json); }

// Points into the player object itself, so fetch it again rather than keep it across a scene load.
const Transform* PlayerTransform() {
  const ControlLogic* logic = ControlLogic::instance;
  return logic != nullptr && logic->player != nullptr ? &logic->player->transform() : nullptr;
}

void WriteCatalogue(JsonWriter& json) {
  WriteStorageCatalogue(json);
  WriteProgressionCatalogue(json);
  WritePatternCatalogue(json);
  WriteAudioCatalogue(json);
}

// Each call adds another autopilot and takes one number from the game's stream, which shifts the
// draws after it.
void EnableAutopilot() {
  // Seeded from the game's stream once, so --seed fixes it too.
  autopilots.push_back(std::make_unique<RunAutopilot>(Random::NextUInt()));
  // Growing the vector moves only the unique_ptrs, not the autopilots, so pointers handed out
  // earlier stay valid.
  Engine::Current().AddInputSource(autopilots.back().get());
}

void UseServiceStandIns(const std::string& ads, const std::string& store) {
  LocalAdService::SetBehaviour(AdBehaviourFromName(ads));
  LocalStoreService::SetBehaviour(StoreBehaviourFromName(store));
  LocalAnalyticsService::Restart();
}

// False both when no active button has the name and when the button turns the press down.
bool ClickButton(const std::string& name) {
  Button* b = Button::FindActiveByName(name);
  return b != nullptr && b->Press();
}
}  // namespace GameSetup
