#include "ui/CoolTime.h"

#include <algorithm>
#include <cstdio>

#include "engine/DateTime.h"
#include "engine/PlayerPrefs.h"
#include "run/Environment.h"
#include "services/GameAdManager.h"

namespace {
// The run core stores the end of a cool-down under this prefix and the id.
constexpr const char* kStartTimePrefix = "st_";
constexpr const char* kEndTimePrefix = "et_";
constexpr double kStoredTimeSlack = 1.0;
}  // namespace

std::string CoolTime::EndTime(const std::string& code) { return PlayerPrefs::GetString(kEndTimePrefix + code); }

void CoolTime::Clear(const std::string& code) {
  PlayerPrefs::SetString(kStartTimePrefix + code, "");
  PlayerPrefs::SetString(kEndTimePrefix + code, "");
  PlayerPrefs::Save();
}

double CoolTime::LengthOf(const std::string& code) {
  if (code == Environment::FREE_GOLD || code == Environment::FREE_DIA) return GameAdManager::Minute5;
  if (code == Environment::One_Day_Upgrade) return GameAdManager::Hour6;
  return 0;
}

double CoolTime::SecondsLeft(const std::string& code) {
  const std::string end = PlayerPrefs::GetString(kEndTimePrefix + code);
  DateTime t;
  if (end.empty() || !DateTime::TryParse(end, t)) return 0;
  const DateTime now = DateTime::Now();
  const double left = now.SecondsUntil(t);
  if (left <= 0) return 0;
  const double length = LengthOf(code);
  if (length <= 0) return left;
  // The stored times are whole seconds: a second over is only their rounding.
  if (left <= length + kStoredTimeSlack) return std::min(left, length);
  // The clock went back (or the stored end lies beyond reach): start the cool-down again now.
  PlayerPrefs::SetString(kStartTimePrefix + code, now.ToString());
  PlayerPrefs::SetString(kEndTimePrefix + code, now.AddSeconds(length).ToString());
  PlayerPrefs::Save();
  return length;
}

bool CoolTime::IsAvailable(const std::string& code) { return SecondsLeft(code) <= 0; }

void CoolTime::Format(double seconds, bool withHours, std::string& out) {
  const long total = seconds > 0 ? static_cast<long>(seconds) : 0;
  char buf[64];
  if (withHours || total >= 3600)
    std::snprintf(buf, sizeof buf, "%02ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
  else
    std::snprintf(buf, sizeof buf, "%02ld:%02ld", total / 60 % 60, total % 60);
  out = buf;
}
