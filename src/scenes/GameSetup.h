#pragma once
// What the app needs from the game, in one place: registering the scenes, the sections
// of the state dump and the trace, the catalogue dump, the autopilot, the service stand-ins and scripted clicks.
#include <string>

class JsonWriter;
class Transform;

namespace GameSetup {
// Registers every scene builder and template; returns the index of the first scene.
int RegisterScenes();
// Writes the game's sections of the final state ("run", "inventory", ...) into the open object.
void WriteDumpSections(JsonWriter& json);
// Writes the "run" object of one trace line.
void WriteTraceRun(JsonWriter& json);
// The runner of the loaded main scene, or null (the intro, between scenes).
const Transform* PlayerTransform();
// Writes the catalogues into the open object.
void WriteCatalogue(JsonWriter& json);
// Turns on the self-steering player.
void EnableAutopilot();
// How the local advertising and store stand-ins behave ("ok", "slow", "fail"; "ok",
// "offline"), before the first scene loads; the session's analytics start afresh.
void UseServiceStandIns(const std::string& ads, const std::string& store);
// Presses the active, interactable button with this object name.
bool ClickButton(const std::string& name);
}  // namespace GameSetup
