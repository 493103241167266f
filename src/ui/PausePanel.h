#pragma once
// The pause panel: resume (the run goes on after a 3 s count-down), restart and home.
#include "engine/Component.h"

class Button;
class EffectKeyholeControl;
class Text;

class PausePanel : public Component {
 public:
  GameObject* pausePannelUI = nullptr;
  Button* pauseRetryButton = nullptr;
  Button* pauseHomeButton = nullptr;
  Button* pauseExitButton = nullptr;
  Text* pauseCurrentStageText = nullptr;
  Text* pauseCurrentGoalText = nullptr;
  EffectKeyholeControl* keyholeControl = nullptr;

  void OnClickPauseOpenButton();
  void OnClickPauseCloseButton();
  void OnClickPauseRestartButton();
  void OnClickPauseHomeButton();
  void PauseMenuButtonControl(bool isState);

 private:
  void IngamePauseLabelControl();
  void PauseMenuClose();
  // The back key and the application pause can both ask in one frame; only the first counts.
  bool ToggledThisFrame();
  Coroutine HidePanelLater();
  uint64_t lastToggleFrame_ = ~0ull;
};
