#pragma once
// Writes the pattern catalogue for the catalogue dump: key "patterns", one list per set.
class JsonWriter;

// Inside an open object: "patterns": {set name: [pattern: [row1 ... row9: [nine codes]]]}.
void WritePatternCatalogue(JsonWriter& w);
