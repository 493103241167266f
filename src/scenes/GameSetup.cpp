#include "scenes/GameSetup.h"

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/JsonWriter.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "progression/ProgressionCatalogueJson.h"
#include "run/RunAutopilot.h"
#include "scenes/MainScene.h"
#include "scenes/StateDump.h"
#include "storage/CatalogueJson.h"

namespace {
// Engines keep plain pointers to their input sources, so every autopilot lives to the end.
std::vector<std::unique_ptr<RunAutopilot>> autopilots;
}  // namespace

namespace GameSetup {
int RegisterScenes() {
  SceneManager::Register(1, "Main", &MainScene::Build);
  // The main scene comes first until the intro scene exists.
  return 1;
}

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
}

void WriteTraceRun(JsonWriter& json) { StateDump::WriteRun(json); }

void WriteCatalogue(JsonWriter& json) {
  WriteStorageCatalogue(json);
  WriteProgressionCatalogue(json);
}

void EnableAutopilot() {
  // Seeded from the game's stream once, so --seed fixes it too.
  autopilots.push_back(std::make_unique<RunAutopilot>(Random::NextUInt()));
  Engine::Current().AddInputSource(autopilots.back().get());
}

bool ClickButton(const std::string& name) {
  Button* b = Button::FindActiveByName(name);
  return b != nullptr && b->Press();
}
}  // namespace GameSetup
