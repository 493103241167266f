#include "services/GameAdManager.h"

void GameAdManager::Awake() {
  // TODO(#9): keep one manager across scene loads and load the advertisements.
  instance = this;
}

GameAdManager::~GameAdManager() {
  if (instance == this) instance = nullptr;
}

void GameAdManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

bool GameAdManager::RewardAdsShow() {
  // TODO(#9): show the loaded rewarded video and pay the reward when it is earned.
  return false;
}

void GameAdManager::IncreasePlayCount() {
  // TODO(#9): count the run and show an interstitial every so often.
}
