#pragma once
// The saved state as the dump shows it: inventory, records and preferences.
class JsonWriter;

namespace StateDump {
void WriteInventory(JsonWriter& json);
void WriteRecords(JsonWriter& json);
void WritePrefs(JsonWriter& json);
}  // namespace StateDump
