#pragma once
// Shows the banner, interstitials and rewarded videos and pays the rewards. So far only the
// kind of pending reward, which the run core keeps.
#include "engine/Component.h"

// What the pending rewarded video pays for.
enum class RewardsAdsType {
  Init_None = 0,
  IngameRevive = 1,
  StartMenu_Free_dia = 2,
  StartMenu_Free_gold = 3,
  Free_UpGrade = 4,
};

class GameAdManager : public Component {
 public:
  static inline GameAdManager* instance = nullptr;

  void Awake() override;
  void OnDestroy() override;
  // The engine ending frees objects without OnDestroy; the instance must not outlive them.
  ~GameAdManager() override;

  // Shows the rewarded video for ControlLogic.AdsType (or pays at once); false when none is ready.
  bool RewardAdsShow();
  // Counts a finished run; an interstitial shows every so often.
  void IncreasePlayCount();
};
