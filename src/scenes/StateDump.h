#pragma once
// The state as the dump and the trace show it: the screen being shown, the run, and the
// saved state (inventory, records and preferences).
class JsonWriter;

namespace StateDump {
// "currentView" and "currentOpenMenu", as keys of the open object.
void WriteViews(JsonWriter& json);
// Every counter and flag of the run, the player's place and speed and the stage; null
// while no run controller exists.
void WriteRun(JsonWriter& json);
void WriteInventory(JsonWriter& json);
void WriteRecords(JsonWriter& json);
void WritePrefs(JsonWriter& json);
}  // namespace StateDump
