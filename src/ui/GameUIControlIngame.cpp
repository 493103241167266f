// The run half of the UI canvas controller: HUD, revive, game-over, results and pause.
#include "ui/GameUIControl.h"

void GameUIControl::OnClickGameStartButton() {
  // TODO(#7): hide the start panel and set currentOpenMenu to Ingame.
}
void GameUIControl::ShowPlayerSpeechBubble(const char* /*state*/) {
  // TODO(#7): show the player's speech bubble for this state.
}
void GameUIControl::ShowComboSet() {
  // TODO(#7): show and colour the combo counter.
}
void GameUIControl::ShowRageFeverObject() {
  // TODO(#7): show the fever cut-in for 1 s.
}
void GameUIControl::ShowHitBackground() {
  // TODO(#7): show the hit background for 0.4 s.
}
void GameUIControl::BackgroundEffectBoostOn() {
  // TODO(#7): show the boost background.
}
void GameUIControl::BackgroundEffectBoostOff() {
  // TODO(#7): hide the boost background.
}
void GameUIControl::ShowBonusEffectPannel() {
  // TODO(#7): show the bonus announcement.
}
void GameUIControl::HideBonusEffectPannel() {
  // TODO(#7): hide the bonus announcement.
}
void GameUIControl::ReviveShowStartDialog() {
  // TODO(#7): show a random revive message in the start dialog.
}
void GameUIControl::HideReviveUI() {
  // TODO(#7): hide the revive panel.
}
void GameUIControl::ReviveAniamtion() {
  // TODO(#7): show the revive animation for 1 s.
}
