#include "scenes/GameSetup.h"

#include "engine/JsonWriter.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "progression/ProgressionCatalogueJson.h"
#include "scenes/FirstScene.h"
#include "scenes/StateDump.h"
#include "storage/CatalogueJson.h"

namespace GameSetup {
int RegisterScenes() {
  SceneManager::Register(0, "First", &FirstScene::Build);
  return 0;
}

void WriteDumpSections(JsonWriter& json) {
  json.Key("inventory");
  StateDump::WriteInventory(json);
  json.Key("records");
  StateDump::WriteRecords(json);
  json.Key("prefs");
  StateDump::WritePrefs(json);
}

void WriteTraceRun(JsonWriter& json) { json.BeginObject().EndObject(); }

void WriteCatalogue(JsonWriter& json) {
  WriteStorageCatalogue(json);
  WriteProgressionCatalogue(json);
}

void EnableAutopilot() {}

bool ClickButton(const std::string& name) {
  Button* b = Button::FindActiveByName(name);
  return b != nullptr && b->Press();
}
}  // namespace GameSetup
