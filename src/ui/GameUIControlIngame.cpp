// The run half of the UI canvas controller: it hands each request to the in-run component
// that draws it (HUD, revive offer, results, pause panel).
#include "ui/GameUIControl.h"
#include "ui/IngameHud.h"
#include "ui/PausePanel.h"
#include "ui/ResultPanel.h"
#include "ui/RevivePanel.h"

// A request forwarded here is dropped when its panel is not set, so callers need no check of their
// own. This one takes effect only while the HUD's start panel is showing.
void GameUIControl::OnClickGameStartButton() {
  if (ingameHud != nullptr) ingameHud->OnClickGameStartButton();
}
// The HUD compares state as text, so it must not be null. A state the HUD does not know still
// shows the bubble, with whatever the label last held.
void GameUIControl::ShowPlayerSpeechBubble(const char* state) {
  if (ingameHud != nullptr) ingameHud->ShowPlayerSpeechBubble(state);
}
void GameUIControl::ShowComboSet() {
  if (ingameHud != nullptr) ingameHud->ShowComboSet();
}
void GameUIControl::ShowRageFeverObject() {
  if (ingameHud != nullptr) ingameHud->ShowRageFeverObject();
}
void GameUIControl::ShowHitBackground() {
  if (ingameHud != nullptr) ingameHud->ShowHitBackground();
}
void GameUIControl::BackgroundEffectBoostOn() {
  if (ingameHud != nullptr) ingameHud->BackgroundEffectBoostOn();
}
void GameUIControl::BackgroundEffectBoostOff() {
  if (ingameHud != nullptr) ingameHud->BackgroundEffectBoostOff();
}
void GameUIControl::ShowBonusEffectPannel() {
  if (ingameHud != nullptr) ingameHud->ShowBonusEffectPannel();
}
void GameUIControl::HideBonusEffectPannel() {
  if (ingameHud != nullptr) ingameHud->HideBonusEffectPannel();
}
// Handled by the HUD rather than the revive panel, because the message reuses the start dialog's
// label and panel.
void GameUIControl::ReviveShowStartDialog() {
  if (ingameHud != nullptr) ingameHud->ReviveShowStartDialog();
}
void GameUIControl::HideReviveUI() {
  if (revivePanel != nullptr) revivePanel->HideReviveUI();
}
void GameUIControl::ReviveAniamtion() {
  if (revivePanel != nullptr) revivePanel->ReviveAniamtion();
}
void GameUIControl::ShowStartDialogUI() {
  if (ingameHud != nullptr) ingameHud->ShowStartDialogUI();
}
void GameUIControl::HideStartDialogUI() {
  if (ingameHud != nullptr) ingameHud->HideStartDialogUI();
}
void GameUIControl::HideGameOverPannel() {
  if (resultPanel != nullptr) resultPanel->HideGameOverPannel();
}
void GameUIControl::HideIngameUI() {
  if (ingameHud != nullptr) ingameHud->HideIngameUI();
}
void GameUIControl::OnClickPauseOpenButton() {
  if (pausePanel != nullptr) pausePanel->OnClickPauseOpenButton();
}
void GameUIControl::OnClickPauseCloseButton() {
  if (pausePanel != nullptr) pausePanel->OnClickPauseCloseButton();
}
// Five points a kill plus the whole part of the distance: 7 kills at 123.9 give 35 + 123 = 158.
// The cast cuts toward zero, so a fraction never rounds up.
int GameUIControl::GetGameScore(float dis, int kill) { return kill * 5 + static_cast<int>(dis); }
