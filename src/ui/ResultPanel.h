#pragma once
// The end of a run: saves the records, raises the stage-unlock notice, pays the run's coins,
// then counts the results up row by row (a touch shows them at once) and offers retry and home.
#include <string>

#include "engine/Component.h"

class Button;
class EffectKeyholeControl;
class Image;
class Text;

class ResultPanel : public Component {
 public:
  enum class OVER_UI { DIS_UI = 0, KILL_UI = 1, EARN_COIN_UI = 2, Final_Score = 3, SHOW_BUTTON = 4 };

  GameObject* gameoverPannel = nullptr;
  GameObject* resultDirectionObject = nullptr;
  GameObject* resultVazirKillObject = nullptr;
  GameObject* resultEarnCoinObject = nullptr;
  GameObject* resultScoreGameObject = nullptr;
  Text* resultDirectionLabel = nullptr;
  Text* resultVazirKillLabel = nullptr;
  Text* resultEarnCoinLabel = nullptr;
  Text* resultScorePointLabel = nullptr;
  GameObject* resultDirNewBadge = nullptr;
  GameObject* resultKillNewBadge = nullptr;
  GameObject* resultSkillEffectObject = nullptr;
  Button* resultRetryBtn = nullptr;
  Button* resultHomeBtn = nullptr;
  GameObject* stageUnlockPannel = nullptr;
  Text* unlockStageName = nullptr;
  Image* unlockMapIamge = nullptr;
  EffectKeyholeControl* keyholeControl = nullptr;

  bool isShowedGameOverPannel = false;
  bool isSkipGameOverTouch = false;
  OVER_UI gameoverUI = OVER_UI::DIS_UI;
  float countAudioF = 0;

  // Each frame while the run is over.
  void GameOverSkipControl();
  void ShowGameOverPannel();
  void ClearRunFlags();
  void InitGameOverUI();
  void HideGameOverPannel();
  void OpenStageUnlock(const std::string& stageId);
  void OnCloseStageUnlcokPannel();
  void OnClickGameOverRestartButton();
  void OnClickGameOverHomeButton();
  void GameOverUISkip();

 private:
  void SaveRecords();
  void StageUnlockCheck();
  void GameOverUIObjectActive(OVER_UI ui);
  GameObject* Row(OVER_UI ui) const;
  void DistanceBadgeControl();
  void KillingScoreBadgeControl();
  void SendResults();
  // The total and the selected stage's best go to the online leaderboards.
  void ReportLeaderboards();
  // The count-up beep: every 0.05 s of fixed steps.
  void Tick();
  // One count-up step of a row; false once the counter has passed the value.
  bool CountUp(float value, float& counter, float step, Text* label);
  bool CountUp(int value, int& counter, int step, Text* label);
  void EndRow(OVER_UI next);
  void ShowButtons();
  Coroutine ResultSequence();
  Coroutine ScoreBonusSequence(int r);

  uint64_t sequenceGeneration_ = 0;
};
