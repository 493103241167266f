#pragma once
// Turns text keys into the game's display texts (one Korean table). A key without an
// entry yields the key itself; with arguments the entry is a template with {0}, {1}, ...
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Localization {
 public:
  static Localization& Instance();

  // The entry for `key` (or `key` when there is none), as stored: no formatting.
  std::string GetString(std::string_view key);
  // The entry used as a template: {n} becomes the text of the n-th argument. A key without
  // an entry yields the key, unformatted.
  template <typename... Args>
    requires(sizeof...(Args) > 0)
  std::string GetString(std::string_view key, const Args&... args) {
    const std::string texts[] = {ArgumentText(args)...};
    return GetString(key, std::span<const std::string>(texts));
  }
  std::string GetString(std::string_view key, std::span<const std::string> args);
  std::string GetString(std::string_view key, const std::vector<std::string>& args) {
    return GetString(key, std::span<const std::string>(args));
  }

  // Builds a fresh table for a language code ("en" gives the empty English table, every
  // other code the Korean one).
  static void InitLocalization(std::string_view code);
  static void InitKorean();
  static void InitEnglish();
  static void InitJapanese();
  static void InitDefault();

  // The table in insertion order (built on first use).
  static const std::vector<std::pair<std::string, std::string>>& Entries();
  // Fills {n} placeholders; placeholders without an argument stay as written.
  static std::string Format(std::string_view templateText, std::span<const std::string> args);

  // How an argument reads in a text: integers in decimal, floats with at most 7
  // significant digits (0.7, 1, 3), doubles with at most 15.
  static std::string ArgumentText(std::integral auto value) {
    if constexpr (std::same_as<decltype(value), bool>) return value ? "True" : "False";
    else return std::to_string(value);
  }
  static std::string ArgumentText(float value);
  static std::string ArgumentText(double value);
  static std::string ArgumentText(std::string_view value) { return std::string(value); }
  static std::string ArgumentText(const std::string& value) { return value; }
  static std::string ArgumentText(const char* value) { return value; }

  static std::string langcode;
  // Forgets the table; the next lookup builds it again.
  static void ResetForTests();

 private:
  static void Add(std::string key, std::string text);
};
