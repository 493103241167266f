/*
 * Dumps both audio tables as JSON objects that map an operation to its full resource path, for
 * example "PlayLoadingIntro" to "AudioAssets/BGM/intro". It reads the static tables only, so no
 * manager has to exist.
 */
#include "audio/AudioCatalogueJson.h"

#include <string>

#include "audio/AudioMasterManager.h"
#include "audio/AudioSFXManager.h"
#include "engine/JsonWriter.h"

namespace {
void Entry(JsonWriter& json, const char* operation, const char* folder, const char* name) {
  json.Key(operation).String(std::string(folder) + name);
}
}  // namespace

void WriteAudioCatalogue(JsonWriter& json) {
  json.Key("audio").BeginObject();
  json.Key("music").BeginObject();
  for (const auto& t : AudioMasterManager::Tracks()) Entry(json, t.operation, AudioMasterManager::BGM_PATH, t.name);
  json.EndObject();
  json.Key("effects").BeginObject();
  for (const auto& e : AudioSFXManager::Effects()) Entry(json, e.operation, AudioSFXManager::SFX_PATH, e.name);
  json.EndObject();
  json.EndObject();
}
