#pragma once
// The heart of the run: the run state and its per-state handlers, the run counters, the run
// modes (fever, combo, bonus time, boost, slow, revive), the selected stage, the dated
// cool-down store, today's daily quests and the choice of background music.
#include <array>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/tween/Tween.h"
#include "services/GameAdManager.h"

class Animator;
class CameraShakeLogic;
class FloorControl;
class GameUIControl;
class PatternHandler;
class QuestData;
class SpriteRenderer;
class StageData;

class ControlLogic : public Component {
 public:
  enum class GameState { Init = 0, Ready = 1, Play = 2, Pause = 3, Revive = 4, Wait = 5, GameOver = 6, Clear = 7, BONUS_STAGE = 8 };
  static constexpr int kGameStateCount = 9;
  enum class ReviveType { Reward_Revive = 0, UseDia_SuperRevive = 1 };
  using UpdateLogics = void (ControlLogic::*)();

  static inline ControlLogic* instance = nullptr;

  // Run state.
  GameState gamestate = GameState::Init;
  std::array<UpdateLogics, kGameStateCount> logics{};
  std::string currentStageid;
  std::shared_ptr<StageData> stageData;
  std::array<std::shared_ptr<QuestData>, 6> dailyQuest;

  // Counters.
  std::array<int, 5> bonusAlphabetArray{};
  int hp = 50, maxHp = 0;
  float gt = 0;
  float distance = 0;
  int killingScore = 0;
  int earnCoin = 0;
  bool isComboTime = false;
  float comboTime = 1.5f;
  int comboNumber = 0;
  bool isCollisionImmune = false;
  bool isFeverImmune = false;
  float feverNumber = 0;
  bool isBonusTime = false;
  float bonusTime = 10;
  bool isStartBonusCountDown = false;
  float bonusBoostDelayCount = 3;
  bool isEarnSpeedUp = false;
  float spT = 0;
  bool isSlowMode = false;
  float slowT = 0;
  bool isReviveImmune = false;
  float stateT = 3;
  bool isBlockSwipe = false;
  RewardsAdsType AdsType = RewardsAdsType::Init_None;
  bool isChangeMusic = false;

  // Set by the scene.
  GameObject* map = nullptr;
  GameObject* player = nullptr;
  SpriteRenderer* playerSprite = nullptr;
  FloorControl* floorParent = nullptr;
  CameraShakeLogic* cameraShakeControler = nullptr;
  GameUIControl* canvasUI = nullptr;
  GameObject* speedUpEffectParticle = nullptr;
  GameObject* playerFireEffect = nullptr;
  GameObject* playerSmokeEffect = nullptr;
  PatternHandler* patternHandler = nullptr;

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnDestroy() override;
  // The engine ending frees objects without OnDestroy; the instance must not outlive them.
  ~ControlLogic() override;
  void OnApplicationQuit() override;

  // State.
  void SetState(GameState st) { gamestate = st; }
  GameState State() const { return gamestate; }

  // Stage.
  const std::string& CurrentStageId() const { return currentStageid; }
  int GetStageNumber() const;
  void SelectStage(int number);
  void StageInit(bool forceInit);
  void ChangeMap();

  // Counters.
  int HP() const { return hp; }
  int MaxHP() const { return maxHp; }
  void SetGameHp(int value);
  void AddHp(int value);
  float Distance() const { return distance; }
  void SetDistance(float t) { distance = t; }
  bool IsTopDistance();
  int KillingScore() const { return killingScore; }
  void IncreaseKillingScore() { ++killingScore; }
  void InitKillingScore() { killingScore = 0; }
  bool IsKillingScoreNewRecord();
  int EarnCoin() const { return earnCoin; }
  void IncreaseEarnCoin();
  void InitEarnCoin() { earnCoin = 0; }
  int Combo() const { return comboNumber; }
  float ComboTime() const { return comboTime; }
  bool IsComboTime() const { return isComboTime; }
  void IncreaseComboNumber() { ++comboNumber; }
  void InitCombo();
  void CollisionObstacle(int dmg);
  void BlockingSwipe() { isBlockSwipe = true; }
  void UnblockSwipe() { isBlockSwipe = false; }
  bool IsBlockSwiped() const { return isBlockSwipe; }
  void ShakeCamera();

  // Run flow.
  void OnGameStart();
  // The run is left (retry or home, from the pause panel or the results): every sequence it
  // started stops and every mode ends, so nothing of it reaches the next run or the menus.
  void LeaveRun();
  void ChangeStatePauseAndPlay();
  float PauseExitTime() const { return stateT; }

  // Cool-down store: start and end times under "st_" + id and "et_" + id.
  void SetItemCoolTimeSetup(const std::string& id, double offset);
  void InitTime(const std::string& id);
  void SetStartTimeSetup(const std::string& id, const std::string& t);
  void SetEndTimeSetup(const std::string& id, const std::string& t, double offset);
  std::string GetStartTime(const std::string& id) const;
  std::string GetEndTime(const std::string& id) const;

  void DailyQuesetInit();

  // Player animation.
  void PlayerStartTumble();
  void PlayerStopTumble();

  // Fever.
  float FeverNumber() const { return feverNumber; }
  bool IsFeverImmune() const { return isFeverImmune; }
  void InitFeverTime();
  void StartFeverTime();
  void BonusFeverTime();
  void FeverControl();

  // Combo.
  void StartComboTime();

  // Bonus letters and bonus time.
  void EarnBonusAlphabet(int type);
  int GetAlphaArray(int number) const;
  void InitBonusAlphabet() { bonusAlphabetArray.fill(0); }
  bool IsBonusTime() const { return isBonusTime; }
  float BonusTime() const { return bonusTime; }
  void BonusTimeControler();

  // Boost and slow.
  void EarnSpeedUpItem();
  void RevertSpeedBuff();
  bool IsEarnSpeedUp() const { return isEarnSpeedUp; }
  void EarnSlowItem();
  void RevertSlowMode();
  bool IsSlowMode() const { return isSlowMode; }

  // Revive.
  void PlayerReviveInGameOver(ReviveType type);
  bool IsReviveImmune() const { return isReviveImmune; }

  void HpTimeTick();

 private:
  // Per-state handlers.
  void LogicInit();
  void LogicReady() {}
  void LogicPlay() {}
  void LogicClear() {}
  void ReviveState() {}
  void WaitState() {}
  void LogicGameOver();
  void LogicBonusTime() {}

  void FixedUpdateCallBack();
  void ComboDecay();
  void RunReset();
  void InitPlayer();
  void InitEffect();
  void StartMenuInitPlayer();
  void StartBonusTime();
  void EndBonusTime();
  void AudioControl();
  void IngameBgmPlayer(int stage);
  void MenuBgmPlayer();
  void ShowFeverLook();

  Coroutine CollisionImmuneDamage();
  Coroutine StateChange();
  Coroutine BonusDelay();
  Coroutine SpeedUpSequence();
  Coroutine SlowSequence();
  Coroutine ReviveSequence(ReviveType type);
  Coroutine ReviveImmuneSequence();

  // The engine pieces the run drives: animator parameters and tweens.
  void SetPlayerAnimInt(const char* name, int value);
  void SetPlayerAnimBool(const char* name, bool value);
  void ScalePlayerTo(float scale);
  void KillAllTweens();
  void SetPlayerColor(Color c);

  bool isTweenResetting_ = false;  // the tween-reset guard
  bool stageReadInInit_ = false;   // the stage was read again since the run last waited to start
  // The running boost and slow sequences, so that a stale one never runs beside a new one.
  CoroutineId boostRoutine_ = 0;
  CoroutineId slowRoutine_ = 0;
  Animator* playerAnimator_ = nullptr;
  Tween scaleTween_;
  float playerScaleTarget_ = 0;
};
