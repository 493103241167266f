#include "ui/CoolTime.h"

#include <cstdio>

#include "engine/DateTime.h"
#include "engine/PlayerPrefs.h"

namespace {
// The run core stores the end of a cool-down under this prefix and the id.
constexpr const char* kStartTimePrefix = "st_";
constexpr const char* kEndTimePrefix = "et_";
}  // namespace

std::string CoolTime::EndTime(const std::string& code) { return PlayerPrefs::GetString(kEndTimePrefix + code); }

void CoolTime::Clear(const std::string& code) {
  PlayerPrefs::SetString(kStartTimePrefix + code, "");
  PlayerPrefs::SetString(kEndTimePrefix + code, "");
  PlayerPrefs::Save();
}

double CoolTime::SecondsLeft(const std::string& code) {
  const std::string end = PlayerPrefs::GetString(kEndTimePrefix + code);
  DateTime t;
  if (end.empty() || !DateTime::TryParse(end, t)) return 0;
  return DateTime::Now().SecondsUntil(t);
}

bool CoolTime::IsAvailable(const std::string& code) { return SecondsLeft(code) <= 0; }

void CoolTime::Format(double seconds, bool withHours, std::string& out) {
  const long total = seconds > 0 ? static_cast<long>(seconds) : 0;
  char buf[64];
  if (withHours)
    std::snprintf(buf, sizeof buf, "%02ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
  else
    std::snprintf(buf, sizeof buf, "%02ld:%02ld", total / 60 % 60, total % 60);
  out = buf;
}
