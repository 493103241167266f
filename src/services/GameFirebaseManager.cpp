/*
 * Turns moments of play into analytics events. Awake sets up the message handlers and then runs
 * OnGameStartInit, which resets startTime and playcount and sends the day count. The play-time and
 * play-count senders read those two fields, so their values are relative to that call. Only the
 * first-start date is stored, under D_DAY in PlayerPrefs; time and count begin anew with the next
 * OnGameStartInit.
 */
#include "services/GameFirebaseManager.h"

#include <cstdio>
#include <string>

#include "engine/KeptInstance.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/analytics/MessagingService.h"

namespace {
constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerMinute = 60;

AnalyticsService& Analytics() { return AnalyticsService::Installed(); }
}  // namespace

void GameFirebaseManager::Awake() {
  if (!ClaimKeptInstance(instance, this)) return;
  // The answer is ignored, so the steps below run whether or not the dependencies are available.
  Analytics().CheckAndFixDependencies([](bool /*available*/) {});
  ListenToMessages(true);
  OnGameStartInit();
}

GameFirebaseManager::~GameFirebaseManager() { ReleaseKeptInstance(instance, this); }

void GameFirebaseManager::OnDestroy() {
  if (instance != this) return;
  ListenToMessages(false);
  instance = nullptr;
}

void GameFirebaseManager::ListenToMessages(bool on) {
  MessagingService& m = MessagingService::Installed();
  // Empty handlers replace the earlier ones. The handlers set further down capture nothing, so
  // they hold no pointer to this object.
  if (!on) {
    m.SetTokenReceived({});
    m.SetMessageReceived({});
    return;
  }
  // The token is the device's secret: it is neither logged nor kept.
  m.SetTokenReceived([](const std::string& /*token*/) { Log::Info("Received Registration Token: "); });
  m.SetMessageReceived(
      [](const std::string& from, const std::string& /*body*/) { Log::Info("Received a new message from: " + from); });
}

void GameFirebaseManager::OnGameStartInit() {
  startTime = DateTime::Now();
  playcount = 0;
  D_DaySend();
}

void GameFirebaseManager::D_DaySend() {
  const std::string first = PlayerPrefs::GetString(D_DAY);
  const DateTime now = DateTime::Now();
  if (first.empty()) {
    // Saved at once, because later starts measure from this date; if it were lost, the next start
    // would count as the first again.
    PlayerPrefs::SetString(D_DAY, now.ToString());
    PlayerPrefs::Save();
    Analytics().LogEvent("D_0", "D_0", int64_t{0});
    return;
  }
  DateTime since;
  if (!DateTime::TryParse(first, since)) {
    // A damaged date would report a day count from year 1; better no event than a false one.
    Log::Warn("analytics: the first-start date is unreadable; no day-count event sent");
    return;
  }
  // Counts full 24-hour spans, not calendar dates: 172799 seconds give 1 and 172800 give 2. A
  // first start at 23:00 followed by one at 08:00 the next morning therefore still reports D_0.
  int64_t days = static_cast<int64_t>(since.SecondsUntil(now)) / kSecondsPerDay;
  if (days < 0) days = 0;  // the clock was set back
  const std::string name = "D_" + std::to_string(days);
  Analytics().LogEvent(name, name, days);
}

std::string GameFirebaseManager::GetTime() const {
  int64_t s = static_cast<int64_t>(startTime.SecondsUntil(DateTime::Now()));
  if (s < 0) s = 0;
  // With whole days dropped, 90061 seconds become 3661 and print as "010101". Each part then fits
  // two digits, so the buffer needs six characters and the terminator.
  s %= kSecondsPerDay;
  char text[8];
  std::snprintf(text, sizeof text, "%02d%02d%02d", static_cast<int>(s / kSecondsPerHour),
                static_cast<int>(s % kSecondsPerHour / kSecondsPerMinute), static_cast<int>(s % kSecondsPerMinute));
  return text;
}

std::string GameFirebaseManager::GetId(EventPlace place) {
  switch (place) {
    case EventPlace::MAIN: return "MAIN";
    case EventPlace::SHOP: return "SHOP";
    case EventPlace::UPGRADE: return "UPG";
    case EventPlace::IN_GAME: return "ING";
    case EventPlace::ALL: return "ALL";
  }
  return "";
}

void GameFirebaseManager::SendEventPlayTime(std::string_view eventName, EventPlace place) {
  // The place id goes in as the parameter name and the time as its value. The string from GetTime
  // lives until the whole call ends, so the view of it stays valid while LogEvent runs.
  Analytics().LogEvent(eventName, GetId(place), std::string_view(GetTime()));
}

// The count is raised by IncreasePlayTime, which despite its name adds one to playcount and
// touches no time.
void GameFirebaseManager::SendPlayCount(std::string_view eventName, EventPlace place) {
  Analytics().LogEvent(eventName, GetId(place), int64_t{playcount});
}

void GameFirebaseManager::SendPurchasePlayTimeEvent(std::string_view eventName, std::string_view itemID) {
  Analytics().LogEvent(eventName, itemID, std::string_view(GetTime()));
}

void GameFirebaseManager::SendPurchasePlayCountEvent(std::string_view eventName, std::string_view itemID) {
  Analytics().LogEvent(eventName, itemID, int64_t{playcount});
}

void GameFirebaseManager::SendAppExitEvent(std::string_view eventName, std::string_view param, int value) {
  Analytics().LogEvent(eventName, param, int64_t{value});
}

void GameFirebaseManager::SendEventGameOverResult(std::string_view eventName, std::string_view param, int value) {
  Analytics().LogEvent(eventName, param, int64_t{value});
}

void GameFirebaseManager::LogEventValue(std::string_view eventName, std::string_view paramName, int intValue) {
  Analytics().LogEvent(eventName, paramName, int64_t{intValue});
}

void GameFirebaseManager::LogEventString(std::string_view eventName, std::string_view paramName, std::string_view eventValue) {
  Analytics().LogEvent(eventName, paramName, eventValue);
}

void GameFirebaseManager::LogTutorialBegin() { Analytics().LogEvent(AnalyticsService::kEventTutorialBegin); }
void GameFirebaseManager::LogTutorialEnd() { Analytics().LogEvent(AnalyticsService::kEventTutorialComplete); }
