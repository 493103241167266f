#pragma once
// Writes the music tracks and the sound-effect table into the catalogue dump, as the key
// "audio" of the JSON object currently open in `json`.
class JsonWriter;

void WriteAudioCatalogue(JsonWriter& json);
