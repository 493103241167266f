/*
 * Turns each event into one JSON line, appends it to a size-limited file and keeps it in a short
 * in-memory list. The LogEvent overloads differ only in the value they put between Begin() and
 * End(); Write() then counts, stores and remembers the result. A failed file write does not stop
 * the counting or the in-memory copy.
 */
#include "platform/analytics/LocalAnalyticsService.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/DateTime.h"
#include "engine/FileSystem.h"
#include "engine/JsonWriter.h"
#include "engine/Log.h"

namespace {
// Events kept in memory for the dump.
constexpr size_t kRecentEvents = 64;

std::unique_ptr<LocalAnalyticsService>& Slot() {
  static std::unique_ptr<LocalAnalyticsService> service;
  return service;
}

// Stops right after the "value" key, so the caller must write exactly one value before calling
// End().
JsonWriter& Begin(JsonWriter& json, std::string_view name, std::string_view param) {
  json.BeginObject().Key("event").String(name).Key("param").String(param).Key("value");
  return json;
}

std::string End(JsonWriter& json) {
  json.Key("time").String(DateTime::Now().ToString()).EndObject();
  return json.Take();
}
}  // namespace

LocalAnalyticsService& LocalAnalyticsService::Instance() {
  if (!Slot()) Slot() = std::make_unique<LocalAnalyticsService>();
  return *Slot();
}

// Destroys the service, so references taken from Instance() earlier become invalid; the next
// Instance() starts with a zero count. The file on disk stays.
void LocalAnalyticsService::Restart() { Slot().reset(); }

std::string LocalAnalyticsService::FilePath() { return FileSystem::PersistentDataPath() + "/" + kFileName; }

void LocalAnalyticsService::CheckAndFixDependencies(const std::function<void(bool available)>& done) {
  if (done) done(true);
}

void LocalAnalyticsService::LogEvent(std::string_view name, std::string_view param, std::string_view value) {
  JsonWriter json;
  Begin(json, name, param).String(value);
  Write(name, End(json));
}

void LocalAnalyticsService::LogEvent(std::string_view name, std::string_view param, int64_t value) {
  JsonWriter json;
  Begin(json, name, param).Int(value);
  Write(name, End(json));
}

void LocalAnalyticsService::LogEvent(std::string_view name) {
  JsonWriter json;
  // The keys stay the same as for other events: param is an empty text and value is null.
  Begin(json, name, "").Null();
  Write(name, End(json));
}

void LocalAnalyticsService::Write(std::string_view name, std::string line) {
  ++count_;
  // Must come before the move below, which empties the line.
  Append(line);
  if (recent_.size() == kRecentEvents) recent_.erase(recent_.begin());
  recent_.push_back({std::move(line), std::string(name)});
}

void LocalAnalyticsService::Append(const std::string& line) {
  if (!FileSystem::IsWritable()) return;
  const std::string path = FilePath();
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(path, ec);
  // The extra 1 is the line break: a file of 1,048,500 bytes takes a 75-byte line (1,048,576 in
  // total) but is rotated before a 76-byte one. A missing file sets ec and skips this.
  if (!ec && size + line.size() + 1 > kMaxFileBytes) {
    std::filesystem::rename(path, FileSystem::PersistentDataPath() + "/" + kOldFileName, ec);
    // If the rename fails, the full file is dropped so that it cannot keep growing past the limit.
    if (ec) std::filesystem::remove(path, ec);
  }
  std::FILE* f = std::fopen(path.c_str(), "ab");
  if (f == nullptr) return;
  // The close is checked too, because buffered bytes may reach the disk only then.
  const bool ok = std::fwrite(line.data(), 1, line.size(), f) == line.size() && std::fputc('\n', f) != EOF;
  if (std::fclose(f) != 0 || !ok) Log::Warn("analytics: an event could not be written to " + path);
}

void LocalAnalyticsService::WriteJson(JsonWriter& json) const {
  json.BeginObject().Key("events").Int(count_).Key("recent").BeginArray();
  for (const Entry& e : recent_) json.String(e.event);
  json.EndArray().EndObject();
}
