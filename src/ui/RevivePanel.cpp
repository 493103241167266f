#include "ui/RevivePanel.h"

#include "audio/AudioSFXManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "run/ControlLogic.h"
#include "services/GameAdManager.h"
#include "services/GameFirebaseManager.h"
#include "storage/Inventory.h"
#include "ui/GameUIControl.h"
#include "ui/HudWidgets.h"

using HudWidgets::Show;

namespace {
constexpr float kTimeoutAt = 0.1f;
constexpr float kBeepEvery = 1.0f;
constexpr float kSliderStart = 5.0f;
constexpr float kReviveAnimationSeconds = 1.0f;
// The offer counts down 0.02 (one fixed step) a frame at 60 frames a second: 1.2 of its units
// a second of game time, so 5.5 down to 0.1 lasts 4.5 s at any refresh rate.
constexpr float kOfferUnitsPerSecond = 0.02f * 60.0f;
constexpr const char* kReviveEvent = "ING_REV_DIA_PT";

AudioSFXManager* Sfx() { return AudioSFXManager::instance; }

void SendReviveEvent() {
  if (GameFirebaseManager::instance != nullptr)
    GameFirebaseManager::instance->SendEventPlayTime(kReviveEvent, GameFirebaseManager::EventPlace::IN_GAME);
}
}  // namespace

void RevivePanel::ClearRunFlags() {
  isStopReviveState = false;
  revivef = REVIVE_TIME;
  audioT = 0;
}

void RevivePanel::ShowReviveUI() {
  GameUIControl* ui = GameUIControl::instance;
  if (ui == nullptr || ui->isReviveShowed) return;
  if (Sfx() != nullptr) Sfx()->PlaySFXReviveMenuIn();
  ui->isReviveShowed = true;
  Show(revivePannel, true);
  if (reviveTimeSilderBar != nullptr) reviveTimeSilderBar->SetValue(kSliderStart);
  revivef = REVIVE_TIME;
}

void RevivePanel::ReviveCountDownCotrol() {
  if (!isStopReviveState) {
    if (revivef <= kTimeoutAt) {
      revivef = REVIVE_TIME;
      if (ControlLogic::instance != nullptr) ControlLogic::instance->SetState(ControlLogic::GameState::GameOver);
      Show(revivePannel, false);
      audioT = 0;
    } else {
      if (audioT >= kBeepEvery) {
        if (Sfx() != nullptr) Sfx()->PlaySFXCountDown();
        audioT = 0;
      }
      // Counted in game time, so the offer lasts as long on any screen (and holds still
      // while the game is paused under a full-screen advertisement).
      const float step = Time::deltaTime() * kOfferUnitsPerSecond;
      revivef -= step;
      audioT += step;
    }
  }
  HudWidgets::SetLabel(reviveTimeLabel, "%.0f", static_cast<double>(revivef));
  if (reviveTimeSilderBar != nullptr) reviveTimeSilderBar->SetValue(revivef);
}

void RevivePanel::StopReviveTimeTick() {
  isStopReviveState = true;
  revivef = REVIVE_TIME;
}

void RevivePanel::ContinueReviveTimeTick() { isStopReviveState = false; }

void RevivePanel::OnClickReviveUseRewardVideoAds() {
  audioT = 0;
  // The count-down holds while the video shows; when none can be shown, or it is closed before
  // its end, the advertising manager lets it go on from where it was.
  isStopReviveState = true;
  if (ControlLogic::instance != nullptr) ControlLogic::instance->AdsType = RewardsAdsType::IngameRevive;
  if (GameAdManager::instance != nullptr)
    GameAdManager::instance->RewardAdsShow();
  else
    ContinueReviveTimeTick();
  SendReviveEvent();
}

void RevivePanel::OnClickReviveUseDiamond() {
  if (Sfx() != nullptr) Sfx()->PlaySFXBtn3();
  StopReviveTimeTick();
  audioT = 0;
  Inventory& inv = Inventory::Instance();
  if (inv.GetDiamond() < REVIVE_DIAMONDS) {
    Show(dialessPannel, true);
    return;
  }
  if (ControlLogic::instance != nullptr)
    ControlLogic::instance->PlayerReviveInGameOver(ControlLogic::ReviveType::UseDia_SuperRevive);
  inv.SetDiamonds(inv.GetDiamond() - REVIVE_DIAMONDS);
  inv.SaveInventory();
  SendReviveEvent();
}

void RevivePanel::OnClickExitRevivePannel() {
  if (Sfx() != nullptr) Sfx()->PlaySFXCancel();
  Show(revivePannel, false);
  if (ControlLogic::instance != nullptr) ControlLogic::instance->SetState(ControlLogic::GameState::GameOver);
}

void RevivePanel::OnCloseDiaLessPannel() {
  if (Sfx() != nullptr) Sfx()->PlaySFXCancel();
  Show(dialessPannel, false);
  ContinueReviveTimeTick();
}

void RevivePanel::OnClickOpenIngamePurchaseDiaShop() {
  if (Sfx() != nullptr) Sfx()->PlaySFXBtn3();
  Show(dialessPannel, false);
  Show(ingameShopPannel, true);
}

void RevivePanel::OnCloseIngamePurchaseShop() {
  if (Sfx() != nullptr) Sfx()->PlaySFXCancel();
  Show(ingameShopPannel, false);
  ContinueReviveTimeTick();
}

void RevivePanel::OnClickIngamePurchaseDia() {
  if (Sfx() != nullptr) Sfx()->PlaySFXBtn3();
}

void RevivePanel::HideReviveUI() { Show(revivePannel, false); }

void RevivePanel::ReviveAniamtion() {
  Show(reviveAnimationObject, true);
  StartCoroutine(HideAnimationLater());
}

Coroutine RevivePanel::HideAnimationLater() {
  co_await WaitSeconds{kReviveAnimationSeconds};
  Show(reviveAnimationObject, false);
}
