#pragma once
// Writes the storage catalogues (items, upgrade prices, text table) into a JSON dump.
class JsonWriter;

// Adds the keys "items", "upgradePrices" and "texts" to the JSON object being written.
void WriteStorageCatalogue(JsonWriter& json);
