#pragma once
// Sends usage events to the analytics service, each with one parameter (a place or item
// with the play time or play count since start, or a number), sends the day-count event
// at start, and listens to push messages. One manager lives across scene loads; a second
// copy removes itself.
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/DateTime.h"

class GameFirebaseManager : public Component {
 public:
  enum class EventPlace { MAIN = 0, SHOP = 1, UPGRADE = 2, IN_GAME = 3, ALL = 4 };
  static constexpr const char* D_DAY = "D_DAY";

  static inline GameFirebaseManager* instance = nullptr;

  // Local time at which counting began, and runs started from the stage select since.
  DateTime startTime;
  int playcount = 0;

  void Awake() override;
  void OnDestroy() override;
  // The engine ending frees objects without OnDestroy; the instance must not outlive them.
  ~GameFirebaseManager() override;

  void SendEventPlayTime(std::string_view eventName, EventPlace place);
  void SendPlayCount(std::string_view eventName, EventPlace place);
  void SendPurchasePlayTimeEvent(std::string_view eventName, std::string_view itemID);
  void SendPurchasePlayCountEvent(std::string_view eventName, std::string_view itemID);
  void SendAppExitEvent(std::string_view eventName, std::string_view param, int value);
  void SendEventGameOverResult(std::string_view eventName, std::string_view param, int value);
  void LogEventValue(std::string_view eventName, std::string_view paramName, int intValue);
  void LogEventString(std::string_view eventName, std::string_view paramName, std::string_view eventValue);
  void LogTutorialBegin();
  void LogTutorialEnd();
  void IncreasePlayTime() { ++playcount; }

  // Time since startTime as "hhmmss" (whole days dropped).
  std::string GetTime() const;
  static std::string GetId(EventPlace place);

  void OnGameStartInit();
  // "D_0" on the first start ever, otherwise "D_n" with the whole days since then.
  void D_DaySend();

 private:
  void ListenToMessages(bool on);
};
