#pragma once
// Writes the stage catalogue and the daily quests into the catalogue dump, as the keys
// "stages" and "dailyQuests" of the JSON object currently open in `json`.
class JsonWriter;

void WriteProgressionCatalogue(JsonWriter& json);
