#pragma once
// The revive offer shown once per run when health first runs out: a 5.5 s count-down and a
// revive for a rewarded video or 50 diamonds, with the not-enough-diamonds panel and the
// in-run diamond shop.
#include "engine/Component.h"

class Slider;
class Text;

class RevivePanel : public Component {
 public:
  static constexpr float REVIVE_TIME = 5.5f;
  static constexpr int REVIVE_DIAMONDS = 50;

  GameObject* revivePannel = nullptr;
  Text* reviveTimeLabel = nullptr;
  Slider* reviveTimeSilderBar = nullptr;
  GameObject* reviveAnimationObject = nullptr;
  GameObject* dialessPannel = nullptr;
  GameObject* ingameShopPannel = nullptr;

  float revivef = REVIVE_TIME;
  float audioT = 0;
  bool isStopReviveState = false;

  // Each frame while the run waits on the offer.
  void ShowReviveUI();
  void ReviveCountDownCotrol();
  void ClearRunFlags();

  void OnClickReviveUseRewardVideoAds();
  void OnClickReviveUseDiamond();
  void OnClickExitRevivePannel();
  void OnCloseDiaLessPannel();
  void OnClickOpenIngamePurchaseDiaShop();
  void OnCloseIngamePurchaseShop();
  // A diamond pack of the in-run shop was pressed (the entry itself hands it to the store,
  // which pays only on a completed purchase).
  void OnClickIngamePurchaseDia();
  void StopReviveTimeTick();
  void ContinueReviveTimeTick();
  void HideReviveUI();
  void ReviveAniamtion();

 private:
  Coroutine HideAnimationLater();
};
