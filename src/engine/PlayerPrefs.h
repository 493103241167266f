#pragma once
// The preference store: named ints, floats and strings kept in "prefs.dat" in the
// persistent-data folder. Missing keys read as 0, 0.0f, "" or the given default.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class JsonWriter;

class PlayerPrefs {
 public:
  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static void SetString(const std::string& key, std::string_view value);
  static std::string GetString(const std::string& key, std::string_view defaultValue = "");
  // Whether GetString(key) would read exactly `value`, without copying it (per-frame checks).
  static bool StringIs(std::string_view key, std::string_view value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  // Writes the whole store atomically. A failure is logged once and the values stay in
  // memory; returns whether the file was written.
  static bool Save();
  // (Re)reads the file. Called on first use; an unreadable file is kept aside and the
  // store starts empty.
  static void Load();

  // Every key in sorted order, and the store as one JSON object (for state dumps).
  static std::vector<std::string> Keys();
  static void WriteJson(JsonWriter& json);

  static std::string FilePath();
  // For the fuzzing harness: replaces the store with what file bytes hold, as Load does
  // (false, and an empty store, when they are not a usable file), and the bytes Save writes.
  static bool LoadFromBytesForFuzzing(std::span<const uint8_t> bytes);
  static std::vector<uint8_t> SaveToBytesForFuzzing();
  // Forgets everything in memory; the next use reads the file again.
  static void ResetForTests();
};
