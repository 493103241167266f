#pragma once
// Sends usage events to the analytics service. So far only the events the run core sends
// when the application quits.
#include <string_view>

#include "engine/Component.h"

class GameFirebaseManager : public Component {
 public:
  enum class EventPlace { MAIN = 0, SHOP = 1, UPGRADE = 2, IN_GAME = 3, ALL = 4 };

  static inline GameFirebaseManager* instance = nullptr;

  void Awake() override;
  void OnDestroy() override;
  // The engine ending frees objects without OnDestroy; the instance must not outlive them.
  ~GameFirebaseManager() override;

  void SendEventPlayTime(std::string_view eventName, EventPlace place);
  void SendPlayCount(std::string_view eventName, EventPlace place);
  void SendAppExitEvent(std::string_view eventName, std::string_view param, int value);
  void SendEventGameOverResult(std::string_view eventName, std::string_view param, int value);
};
