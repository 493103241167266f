#include "services/GameFirebaseManager.h"

void GameFirebaseManager::Awake() {
  // TODO(#9): keep one manager across scene loads and start counting play time.
  instance = this;
}

GameFirebaseManager::~GameFirebaseManager() {
  if (instance == this) instance = nullptr;
}

void GameFirebaseManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void GameFirebaseManager::SendEventPlayTime(std::string_view /*eventName*/, EventPlace /*place*/) {
  // TODO(#9): send the event with the play time since start.
}
void GameFirebaseManager::SendPlayCount(std::string_view /*eventName*/, EventPlace /*place*/) {
  // TODO(#9): send the event with the play count.
}
void GameFirebaseManager::SendAppExitEvent(std::string_view /*eventName*/, std::string_view /*param*/, int /*value*/) {
  // TODO(#9): send the event with this value.
}

void GameFirebaseManager::SendEventGameOverResult(std::string_view /*eventName*/, std::string_view /*param*/,
                                                  int /*value*/) {
  // TODO(#9): send the event with this value.
}
