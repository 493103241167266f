#pragma once
// The UI canvas's controller: the in-run HUD, the game-over, revive and pause screens and the
// menus. So far it holds what the run core reads and the one-shot effects it asks for.
#include "engine/Component.h"

class GameUIControl : public Component {
 public:
  enum class OpenMenu { Home = 0, Upgrade = 1, Shop = 2, Setting = 3, Ingame = 4 };

  static inline GameUIControl* instance = nullptr;

  OpenMenu currentOpenMenu = OpenMenu::Home;
  // The revive offer has been shown in this run (cleared while the run waits to start).
  bool isReviveShowed = false;

  void Awake() override;
  void OnDestroy() override;
  // The engine ending frees objects without OnDestroy; the instance must not outlive them.
  ~GameUIControl() override;

  OpenMenu CurrentMenu() const { return currentOpenMenu; }
  bool IsRevived() const { return isReviveShowed; }

  // In-run screens (issue 7)
  // The in-run components on the run's canvas, set by the scene.
  class IngameHud* ingameHud = nullptr;
  class RevivePanel* revivePanel = nullptr;
  class ResultPanel* resultPanel = nullptr;
  class PausePanel* pausePanel = nullptr;

  // One-shot effects the run asks for.
  void OnClickGameStartButton();
  void ShowPlayerSpeechBubble(const char* state);
  void ShowComboSet();
  void ShowRageFeverObject();
  void ShowHitBackground();
  void BackgroundEffectBoostOn();
  void BackgroundEffectBoostOff();
  void ShowBonusEffectPannel();
  void HideBonusEffectPannel();
  void ReviveShowStartDialog();
  void HideReviveUI();
  void ReviveAniamtion();
  // The transitions and the menus switch these while the screen is dark.
  void ShowStartDialogUI();
  void HideStartDialogUI();
  void HideGameOverPannel();
  void HideIngameUI();
  // Pause and resume (the pause button, the back key, the application going to the background).
  void OnClickPauseOpenButton();
  void OnClickPauseCloseButton();
  // The run's score: kills x 5 plus the whole metres.
  static int GetGameScore(float dis, int kill);
  // End of in-run screens (issue 7)
};
