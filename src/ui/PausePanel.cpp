/*
 * Moves a run into and out of the pause state and keeps the panel in step with it. Opening works
 * only from Play and closing only from Pause, and the HUD's isPauseToPlayChangeState marks a
 * resume that is under way. Restart and home end the run instead: they leave it through
 * ControlLogic, set Init and hand over to the keyhole effect. On each way out the buttons go dead
 * at once, while a coroutine hides the panel later.
 */
#include "ui/PausePanel.h"

#include "audio/AudioSFXManager.h"
#include "effects/EffectKeyholeControl.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/StageData.h"
#include "run/ControlLogic.h"
#include "services/GameAdManager.h"
#include "storage/Localization.h"
#include "ui/GameUIControl.h"
#include "ui/HudWidgets.h"
#include "ui/IngameHud.h"
#include "world/MemoryPool.h"

using HudWidgets::Show;
using GameState = ControlLogic::GameState;

namespace {
// Serves both the shrinking on resume and the delayed hiding, so the panel disappears as the
// shrink ends.
constexpr float kHideSeconds = 0.5f;
constexpr float kPopFrom = 0.8f, kPopSeconds = 0.2f;
constexpr const char* kGoalText = "모든 인싸를 처치하고\n 최대한 멀리 이동";

AudioSFXManager* Sfx() { return AudioSFXManager::instance; }
ControlLogic* Logic() { return ControlLogic::instance; }
IngameHud* Hud() { return GameUIControl::instance != nullptr ? GameUIControl::instance->ingameHud : nullptr; }
}  // namespace

// Asking also claims the frame: the first call in a frame gets false and later ones get true. The
// callers therefore test it last, so that a request refused for its game state does not use up the
// frame.
bool PausePanel::ToggledThisFrame() {
  if (lastToggleFrame_ == Time::frameCount()) return true;
  lastToggleFrame_ = Time::frameCount();
  return false;
}

void PausePanel::OnClickPauseOpenButton() {
  if (Logic() == nullptr || Logic()->gamestate != GameState::Play || ToggledThisFrame()) return;
  if (Sfx() != nullptr) Sfx()->PlaySFXPauseIn();
  if (Hud() != nullptr && Hud()->pauseButton != nullptr) Hud()->pauseButton->interactable = false;
  IngamePauseLabelControl();
  Show(pausePannelUI, true);
  if (pausePannelUI != nullptr) {
    // The start size is set each time because resume leaves the panel at 0.8, while restart and
    // home leave it at 1.
    pausePannelUI->transform().localScale = {kPopFrom, kPopFrom, 1};
    Tweens::Scale(pausePannelUI->transform(), 1.0f, kPopSeconds);
  }
  Logic()->SetState(GameState::Pause);
  PauseMenuButtonControl(true);
  if (Hud() != nullptr) Hud()->isPauseToPlayChangeState = false;
}

void PausePanel::OnClickPauseCloseButton() {
  if (Logic() == nullptr || Logic()->gamestate != GameState::Pause || ToggledThisFrame()) return;
  // Once the count-down runs, the run is already on its way back.
  if (Hud() != nullptr && Hud()->isPauseToPlayChangeState) return;
  if (Sfx() != nullptr) Sfx()->PlaySFXPauseOut();
  if (pausePannelUI != nullptr) Tweens::Scale(pausePannelUI->transform(), kPopFrom, kHideSeconds);
  Logic()->ChangeStatePauseAndPlay();
  PauseMenuButtonControl(false);
  StartCoroutine(HidePanelLater());
  // Set after the change has been requested; until it is cleared, further close requests stop at
  // the check above. Opening the panel clears it.
  if (Hud() != nullptr) Hud()->isPauseToPlayChangeState = true;
}

void PausePanel::OnClickPauseRestartButton() {
  if (Sfx() != nullptr) Sfx()->PlaySFXBtn3();
  Logic()->LeaveRun();
  Logic()->BlockingSwipe();
  PauseMenuClose();
  Logic()->SetState(GameState::Init);
  if (keyholeControl != nullptr) {
    // The effect gets the pressed button as its target, or null when there is none, so that a
    // target from an earlier use does not linger.
    keyholeControl->target = pauseRetryButton != nullptr ? pauseRetryButton->gameObject() : nullptr;
    keyholeControl->KeyHoleEnter();
  }
  if (MemoryPool::instance != nullptr) MemoryPool::instance->GameOverForceInit(true);
  if (GameAdManager::instance != nullptr) GameAdManager::instance->IncreasePlayCount();
}

void PausePanel::OnClickPauseHomeButton() {
  if (Sfx() != nullptr) Sfx()->PlaySFXBtn3();
  if (GameUIControl::instance != nullptr) GameUIControl::instance->currentOpenMenu = GameUIControl::OpenMenu::Home;
  Logic()->LeaveRun();
  Logic()->BlockingSwipe();
  PauseMenuClose();
  Logic()->SetState(GameState::Init);
  if (keyholeControl != nullptr) {
    keyholeControl->target = pauseHomeButton != nullptr ? pauseHomeButton->gameObject() : nullptr;
    if (Sfx() != nullptr) Sfx()->PlaySFXstageKeyHole();
    // Started on keyholeControl, so the coroutine belongs to the effect and not to this panel.
    keyholeControl->StartCoroutine(keyholeControl->KeyHoleGoHomeCorutine());
  }
  if (MemoryPool::instance != nullptr) MemoryPool::instance->GameOverForceInit(true);
  if (GameAdManager::instance != nullptr) GameAdManager::instance->IncreasePlayCount();
}

void PausePanel::PauseMenuButtonControl(bool isState) {
  for (Button* b : {pauseRetryButton, pauseHomeButton, pauseExitButton})
    if (b != nullptr) b->interactable = isState;
}

// Relies on the caller having checked that ControlLogic exists. Without stage data the stage title
// keeps its former text.
void PausePanel::IngamePauseLabelControl() {
  ControlLogic* logic = Logic();
  if (pauseCurrentStageText != nullptr && logic->stageData)
    pauseCurrentStageText->text = Localization::Instance().GetString(logic->stageData->StageTitleString());
  if (pauseCurrentGoalText != nullptr) pauseCurrentGoalText->text = kGoalText;
}

void PausePanel::PauseMenuClose() {
  StartCoroutine(HidePanelLater());
  PauseMenuButtonControl(false);
}

Coroutine PausePanel::HidePanelLater() {
  co_await WaitSeconds{kHideSeconds};
  Show(pausePannelUI, false);
}
