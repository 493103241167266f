#pragma once
// The analytics service played locally: each event becomes one JSON line with the keys
// event, param, value and time in analytics.jsonl in the data folder (the file is rotated
// to analytics.1.jsonl before it would pass 1 MB), and the latest events are kept for the
// state dump.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics/AnalyticsService.h"

class JsonWriter;

class LocalAnalyticsService : public AnalyticsService {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  static constexpr const char* kOldFileName = "analytics.1.jsonl";
  static constexpr uintmax_t kMaxFileBytes = 1024 * 1024;

  static LocalAnalyticsService& Instance();
  // Forgets the events kept in memory: a new session begins (each run of the game, tests).
  static void Restart();

  void CheckAndFixDependencies(const std::function<void(bool available)>& done) override;
  void LogEvent(std::string_view name, std::string_view param, std::string_view value) override;
  void LogEvent(std::string_view name, std::string_view param, int64_t value) override;
  void LogEvent(std::string_view name) override;

  // One event as it was written.
  struct Entry {
    std::string line;  // the JSON line without its line break
    std::string event;
  };
  const std::vector<Entry>& Recent() const { return recent_; }
  int64_t EventCount() const { return count_; }
  // "analytics": the number of events and the latest ones.
  void WriteJson(JsonWriter& json) const;
  static std::string FilePath();

 private:
  void Write(std::string_view name, std::string line);
  void Append(const std::string& line);

  std::vector<Entry> recent_;
  int64_t count_ = 0;
};
