#pragma once
// The services' part of the state dump: "analytics" (events sent and the latest names)
// and "ads" (what is on screen and how often each kind was shown).
class JsonWriter;

namespace ServicesDump {
// Writes both keys into the open object.
void WriteSections(JsonWriter& json);
}  // namespace ServicesDump
