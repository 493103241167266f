/*
 * Runs the game as a state machine: in the in-game view, Update calls the handler that gamestate
 * selects, and the fixed step advances the bonus, health, fever and combo timers while the state
 * is Play. Longer effects are coroutines that count fixed steps and watch the same flags as the
 * timers, which is how fever, boost, slow and bonus time displace one another. When health runs
 * out the state becomes Wait or GameOver, and a revive leads back to Play. Awake has to run before
 * Update, since it fills the handler table.
 */
#include "run/ControlLogic.h"

#include <charconv>

#include "audio/AudioMasterManager.h"
#include "audio/AudioSFXManager.h"
#include "effects/EffectController.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/PlayerPrefs.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "progression/QuestProperties.h"
#include "progression/StageProperties.h"
#include "run/CameraShakeLogic.h"
#include "run/Environment.h"
#include "services/GameFirebaseManager.h"
#include "storage/GameRecordManager.h"
#include "storage/Inventory.h"
#include "ui/GameUIControl.h"
#include "world/FloorControl.h"
#include "world/MemoryPool.h"
#include "world/PatternHandler.h"

namespace {
constexpr const char* kDistanceScoreKey = "DISTANCE_SCORE";
constexpr const char* kKillingScoreKey = "KILLING_SCORE";
constexpr const char* kDefaultStage = "i-1";
// Both prefixes are joined with the item id, so an id "x" is stored under "st_x" and "et_x".
constexpr const char* kStartTimePrefix = "st_";
constexpr const char* kEndTimePrefix = "et_";

// Run tuning the game states in its rules but gives no name.
constexpr int kTargetFrameRate = 60;
constexpr float kComboWindow = 1.5f;
constexpr float kFeverFull = 99.0f;
// From empty, the gauge needs 99 / 8, about 12.4 seconds of Play, to fill.
constexpr float kFeverFillPerSecond = 8.0f;
constexpr float kFeverDrainPerSecond = 25.0f;
// Lies above kFeverFull, so the first fever tick after the revive starts fever at once.
constexpr float kFeverAfterSuperRevive = 100.0f;
constexpr float kPlayerScale = 1.3f;
constexpr float kFeverScale = 2.0f;
constexpr float kScaleSeconds = 0.4f;
constexpr float kBonusSeconds = 10.0f;
constexpr float kBonusFeverDelay = 3.0f;
constexpr float kBonusAnnounceStart = 2.0f;
constexpr float kBonusAnnounceEnd = 0.1f;
constexpr float kSlowSeconds = 3.0f;
constexpr float kPauseExitSeconds = 3.0f;
constexpr float kHitImmuneSeconds = 1.0f;
constexpr float kReviveBlinkSeconds = 0.04f;
constexpr float kReviveImmuneSum = 1.0f;
const Vector3 kPlayerStart{0, -2, 0};
constexpr float kInitCameraAbovePlayer = 2.0f;
constexpr float kCameraZ = -10.0f;

// Physics layers of the run's entities; they must not touch each other.
constexpr int kLayerA = 8, kLayerB = 9, kLayerC = 10;

// These read the current instance on each call. It may be null, so callers test the result before
// using it.
AudioSFXManager* Sfx() { return AudioSFXManager::instance; }
AudioMasterManager* Music() { return AudioMasterManager::instance; }
GameUIControl* Ui() { return GameUIControl::instance; }

void SetShown(GameObject* go, bool shown) {
  if (go != nullptr) go->SetActive(shown);
}
}  // namespace

// ---------------------------------------------------------------- lifecycle

void ControlLogic::Awake() {
  // Cached before RunReset below, whose animation calls do nothing while this pointer is null.
  if (player != nullptr) playerAnimator_ = player->GetComponent<Animator>();
  StageInit(false);
  Application::SetTargetFrameRate(kTargetFrameRate);
  instance = this;
  // Indexed by the numeric value of GameState, so the order here must follow the enum. A new state
  // needs its handler at the same position.
  logics = {&ControlLogic::LogicInit,     &ControlLogic::LogicReady, &ControlLogic::LogicPlay,
            &ControlLogic::LogicClear,    &ControlLogic::ReviveState, &ControlLogic::WaitState,
            &ControlLogic::LogicGameOver, &ControlLogic::LogicClear, &ControlLogic::LogicBonusTime};
  RunReset();
  DailyQuesetInit();
}

ControlLogic::~ControlLogic() {
  // Cleared only while it still points here; otherwise destroying an old object would wipe out a
  // newer one that has registered itself.
  if (instance == this) instance = nullptr;
}

void ControlLogic::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void ControlLogic::Update() {
  if (Environment::Instance().currentView == Environment::GameScreen::Ingame) {
    (this->*logics[static_cast<size_t>(gamestate)])();
    return;
  }
  StartMenuInitPlayer();
}

void ControlLogic::LateUpdate() { AudioControl(); }

void ControlLogic::FixedUpdate() {
  if (Environment::Instance().currentView != Environment::GameScreen::Ingame) return;
  FixedUpdateCallBack();
}

void ControlLogic::FixedUpdateCallBack() {
  Physics2D::IgnoreLayerCollision(kLayerA, kLayerA);
  Physics2D::IgnoreLayerCollision(kLayerA, kLayerB);
  Physics2D::IgnoreLayerCollision(kLayerA, kLayerC);
  Physics2D::IgnoreLayerCollision(kLayerB, kLayerC);
  // The collision rules above hold in every in-game state. The timers below stand still outside
  // Play.
  if (gamestate != GameState::Play) return;
  // Goes first because it can start bonus time: isBonusTime is then already set, and the health
  // and fever ticks of the same step skip their work.
  BonusTimeControler();
  HpTimeTick();
  FeverControl();
  ComboDecay();
}

void ControlLogic::ComboDecay() {
  if (!isComboTime) return;
  // Tested before subtracting, so the combo is dropped on the step after the time has run out.
  if (comboTime <= 0) {
    isComboTime = false;
    comboNumber = 0;
  } else {
    comboTime -= Time::fixedDeltaTime();
  }
}

void ControlLogic::OnApplicationQuit() {
  GameFirebaseManager* fb = GameFirebaseManager::instance;
  if (fb == nullptr) return;
  using Place = GameFirebaseManager::EventPlace;
  fb->SendEventPlayTime("ALL_PT", Place::ALL);
  fb->SendPlayCount("ALL_PC", Place::ALL);
  fb->SendAppExitEvent("ALL_USER_DIA", "USER_DIA", Inventory::Instance().GetDiamond());
  fb->SendAppExitEvent("ALL_USER_GOLD", "USER_GOLD", Inventory::Instance().GetCoin());
  // The cast drops the fraction: a record of 1234.9 is sent as 1234.
  fb->SendAppExitEvent("ALL_USER_REC", "USER_RECORD", static_cast<int>(GameRecordManager::Instance().GetRecordDistance()));
}

// ---------------------------------------------------------------- per-state handlers

void ControlLogic::LogicInit() {
  // Reading the stage builds its data afresh; once per wait for a start is enough, since the
  // stored stage changes only through SelectStage, which reads it again itself.
  if (!stageReadInInit_) {
    StageInit(true);
    stageReadInInit_ = true;
  }
  if (!isTweenResetting_) {
    isTweenResetting_ = true;
    KillAllTweens();
  }
  // The camera is placed directly here instead of being eased. With the player at the start height
  // of -2 it stands at height 0.
  if (Camera* cam = Camera::main(); cam != nullptr && player != nullptr)
    cam->transform().localPosition = {0, player->transform().localPosition.y + kInitCameraAbovePlayer, kCameraZ};
  RunReset();
  isTweenResetting_ = false;
}

// Runs every frame while this state lasts, so each step here has to bear repetition.
void ControlLogic::LogicGameOver() {
  stageReadInInit_ = false;
  RevertSpeedBuff();
  RevertSlowMode();
  isComboTime = false;
  comboNumber = 0;
  InitFeverTime();
  if (MemoryPool::instance != nullptr) MemoryPool::instance->BonusTimeInit();
  InitBonusAlphabet();
}

void ControlLogic::StartMenuInitPlayer() {
  stageReadInInit_ = false;
  // A height of 0 marks the player as already placed for the menu, so the move and the animation
  // change are not repeated each frame.
  if (player == nullptr || player->transform().localPosition.y == 0) return;
  player->transform().localPosition = {0, 0, 0};
  PlayerStopTumble();
}

// ---------------------------------------------------------------- run reset and start

void ControlLogic::RunReset() {
  InitPlayer();
  InitEffect();
  isComboTime = false;
  comboNumber = 0;
  InitFeverTime();
  RevertSpeedBuff();
  // Both values get the same sum, so a run begins at full health. Each UPGRADE_HP level adds one
  // point, which is also one more second before the health tick empties it.
  maxHp = hp = Environment::DEFAULT_PLAYER_HP + Inventory::Instance().GetItemLevel(ItemType::UPGRADE_HP);
  earnCoin = 0;
  killingScore = 0;
  isBonusTime = false;
  InitBonusAlphabet();
  isStartBonusCountDown = false;
  SetPlayerColor(Color::white());
  isReviveImmune = false;
}

void ControlLogic::InitPlayer() {
  if (player != nullptr) player->transform().localPosition = kPlayerStart;
  SetPlayerAnimBool("isFever", false);
  PlayerStopTumble();
}

void ControlLogic::InitEffect() {
  if (EffectController::instance != nullptr) EffectController::instance->InitEffect();
}

void ControlLogic::OnGameStart() {
  stageReadInInit_ = false;
  if (Ui() != nullptr) Ui()->currentOpenMenu = GameUIControl::OpenMenu::Ingame;
  if (floorParent != nullptr) floorParent->ForceFloorInit();
  PlayerStartTumble();
  // From the next fixed step on, the health, fever, combo and bonus timers advance.
  gamestate = GameState::Play;
  if (Sfx() != nullptr) Sfx()->PlaySFX(Sfx()->sfx_start_first_click);
  if (Ui() != nullptr) Ui()->OnClickGameStartButton();
}

void ControlLogic::LeaveRun() {
  // Every sequence of this component belongs to the run: hit and revive immunity with its
  // blink, the pause-exit count-down, the bonus lead-in, boost, slow and the revive.
  StopAllCoroutines();
  // The stopped sequences' handles are dropped, so the next boost or slow does not try to stop an
  // old one.
  boostRoutine_ = slowRoutine_ = 0;
  // Bonus coins still on the track belong to the bonus time that was left.
  if (MemoryPool::instance != nullptr) MemoryPool::instance->BonusTimeInit();
  // Stopping BonusDelay halfway would leave bonus time on with its count-down never released,
  // since BonusTimeControler waits for the flag that sequence sets. The whole bonus state is
  // therefore put back by hand.
  isBonusTime = false;
  bonusTime = kBonusSeconds;
  isStartBonusCountDown = false;
  bonusBoostDelayCount = kBonusFeverDelay;
  isChangeMusic = false;
  InitBonusAlphabet();
  if (Ui() != nullptr) Ui()->HideBonusEffectPannel();
  InitFeverTime();
  RevertSpeedBuff();
  spT = 0;
  RevertSlowMode();
  slowT = 0;
  // The sequences that would have cleared these two flags were stopped above. Without these lines
  // the player would stay immune in the next run.
  isReviveImmune = false;
  isCollisionImmune = false;
  SetPlayerColor(Color::white());
  InitCombo();
  stateT = kPauseExitSeconds;
}

void ControlLogic::ChangeStatePauseAndPlay() { StartCoroutine(StateChange()); }

Coroutine ControlLogic::StateChange() {
  for (;;) {
    // Counts three seconds in fixed steps, 150 of them at 0.02 s, before play resumes. The count
    // is refilled on the way out so the next pause starts from the full time.
    if (stateT <= 0) {
      gamestate = GameState::Play;
      stateT = kPauseExitSeconds;
      co_return;
    }
    stateT -= Time::fixedDeltaTime();
    co_await WaitFixed();
  }
}

// ---------------------------------------------------------------- stage

int ControlLogic::GetStageNumber() const {
  // Skips the two characters of "i-" and reads the digits after them: "i-3" gives 3. An id that is
  // too short or has no digits there gives 0, because from_chars leaves n untouched when it fails.
  if (currentStageid.size() <= 2) return 0;
  int n = 0;
  const char* first = currentStageid.data() + 2;
  std::from_chars(first, currentStageid.data() + currentStageid.size(), n);
  return n;
}

void ControlLogic::SelectStage(int number) {
  // The argument counts from 0 while ids count from 1, so 0 stores "i-1".
  PlayerPrefs::SetString(Environment::Stage, "i-" + std::to_string(number + 1));
  PlayerPrefs::Save();
  StageInit(true);
}

void ControlLogic::StageInit(bool forceInit) {
  if (stageData && !forceInit) return;
  std::string id = PlayerPrefs::GetString(Environment::Stage);
  if (id.empty()) id = kDefaultStage;
  currentStageid = std::move(id);
  // An id without a catalogue stage, such as "i-6", leaves stageData null while currentStageid
  // keeps the text. GetStageNumber then still answers 6, and users of stageData must expect null.
  stageData = StageProperties::Instance().BuildStageData(currentStageid);
}

void ControlLogic::ChangeMap() {
  if (floorParent != nullptr) floorParent->ChangeMapStage();
}

// ---------------------------------------------------------------- counters

void ControlLogic::SetGameHp(int value) { hp = maxHp = value; }

// Capped at the maximum: 9 of 10 plus 3 gives 10.
void ControlLogic::AddHp(int value) { hp = std::min(hp + value, maxHp); }

bool ControlLogic::IsTopDistance() {
  // Asking also stores: a distance equal to or above the record is written and reported as a new
  // one. A second call with the same distance therefore returns true again.
  if (PlayerPrefs::GetFloat(kDistanceScoreKey, 0) > distance) return false;
  PlayerPrefs::SetFloat(kDistanceScoreKey, distance);
  PlayerPrefs::Save();
  return true;
}

bool ControlLogic::IsKillingScoreNewRecord() {
  // Works like IsTopDistance, a tie included, so 0 kills against an empty store count as a record.
  if (killingScore < PlayerPrefs::GetInt(kKillingScoreKey, 0)) return false;
  PlayerPrefs::SetInt(kKillingScoreKey, killingScore);
  PlayerPrefs::Save();
  return true;
}

void ControlLogic::IncreaseEarnCoin() {
  const int s = GetStageNumber();
  // Stages 1, 2 and 3 pay 1, 3 and 5 per coin; every other number, including 0 for an unreadable
  // id, pays 1.
  earnCoin += (s >= 1 && s <= 3) ? 2 * s - 1 : 1;
}

void ControlLogic::InitCombo() {
  isComboTime = false;
  comboNumber = 0;
}

void ControlLogic::HpTimeTick() {
  // Neither the one-per-second loss nor the end of the run can happen during bonus time or revive
  // immunity. A hit that empties health then takes effect once they are over.
  if (isBonusTime || isReviveImmune) return;
  // Tests for below zero as well, since CollisionObstacle subtracts damage without a lower limit.
  if (hp <= 0) {
    feverNumber = 0;
    InitFeverTime();
    // Wait is chosen while the UI has not flagged the revive offer as shown, and also when there
    // is no UI. Once the flag is set, running out of health ends in GameOver.
    gamestate = (Ui() != nullptr && Ui()->isReviveShowed) ? GameState::GameOver : GameState::Wait;
    return;
  }
  // gt gathers fixed steps up to one second, then a point is taken and the gathering starts again.
  if (gt >= 1) {
    hp -= 1;
    gt = 0;
  } else {
    gt += Time::fixedDeltaTime();
  }
}

void ControlLogic::CollisionObstacle(int dmg) {
  if (isCollisionImmune) return;
  if (Sfx() != nullptr) Sfx()->PlaySFX(Sfx()->sfx_player_hit);
  hp -= dmg;
  // Blocks further damage until CollisionImmuneDamage clears it a second later, so touching
  // several obstacles at once costs health once.
  isCollisionImmune = true;
  if (Ui() != nullptr) Ui()->ShowHitBackground();
  ShakeCamera();
  StartCoroutine(CollisionImmuneDamage());
}

Coroutine ControlLogic::CollisionImmuneDamage() {
  float t = 0;
  for (;;) {
    if (t >= kHitImmuneSeconds) {
      isCollisionImmune = false;
      co_return;
    }
    t += Time::fixedDeltaTime();
    co_await WaitFixed();
  }
}

void ControlLogic::ShakeCamera() {
  if (cameraShakeControler != nullptr) cameraShakeControler->CameraShake();
}

// ---------------------------------------------------------------- cool-down store

void ControlLogic::SetItemCoolTimeSetup(const std::string& id, double offset) {
  if (offset <= 0) {
    InitTime(id);
    return;
  }
  // Start and end are both derived from this one text. Reading the clock twice could make the
  // stored span differ from offset.
  const std::string t = DateTime::Now().ToString();
  SetStartTimeSetup(id, t);
  SetEndTimeSetup(id, t, offset);
}

void ControlLogic::InitTime(const std::string& id) {
  PlayerPrefs::SetString(kStartTimePrefix + id, "");
  PlayerPrefs::SetString(kEndTimePrefix + id, "");
  PlayerPrefs::Save();
}

void ControlLogic::SetStartTimeSetup(const std::string& id, const std::string& t) {
  PlayerPrefs::SetString(kStartTimePrefix + id, t);
  PlayerPrefs::Save();
}

void ControlLogic::SetEndTimeSetup(const std::string& id, const std::string& t, double offset) {
  DateTime start;
  // An unreadable start text falls back to the present moment, so an end time is stored in either
  // case.
  if (!DateTime::TryParse(t, start)) start = DateTime::Now();
  PlayerPrefs::SetString(kEndTimePrefix + id, start.AddSeconds(offset).ToString());
  PlayerPrefs::Save();
}

std::string ControlLogic::GetStartTime(const std::string& id) const { return PlayerPrefs::GetString(kStartTimePrefix + id); }
std::string ControlLogic::GetEndTime(const std::string& id) const { return PlayerPrefs::GetString(kEndTimePrefix + id); }

void ControlLogic::DailyQuesetInit() {
  for (size_t i = 0; i < dailyQuest.size(); ++i)
    dailyQuest[i] = QuestProperties::Instance().DailyQuestDataBuild(static_cast<int>(i));
}

// ---------------------------------------------------------------- player animation

void ControlLogic::PlayerStartTumble() { SetPlayerAnimInt("state", 1); }
void ControlLogic::PlayerStopTumble() { SetPlayerAnimInt("state", 0); }

// ---------------------------------------------------------------- fever

void ControlLogic::FeverControl() {
  // The gauge stands still in bonus time, whose fever look is ended by EndBonusTime and not by
  // draining.
  if (isBonusTime) return;
  const float dt = Time::fixedDeltaTime();
  // The same gauge counts both ways: it fills while fever is off and drains while it is on. A
  // drain of 25 per second empties 99 in about 4 seconds; an upgrade value of 5 lowers it to 20
  // and stretches that to about 5.
  if (isFeverImmune) {
    if (feverNumber <= 0)
      InitFeverTime();
    else
      feverNumber -= dt * (kFeverDrainPerSecond - Environment::Instance().GetUpgradeFevertime());
  } else if (feverNumber >= kFeverFull) {
    // Fever replaces a running boost. SpeedUpSequence notices isFeverImmune at its next step and
    // ends by itself.
    isEarnSpeedUp = false;
    StartFeverTime();
    if (Ui() != nullptr) Ui()->ShowRageFeverObject();
  } else {
    feverNumber += dt * kFeverFillPerSecond;
  }
  SetPlayerAnimBool("isSlowMode", false);
}

void ControlLogic::ShowFeverLook() {
  if (Sfx() != nullptr) Sfx()->PlaySFX(Sfx()->sfx_boostActive);
  if (Ui() != nullptr) Ui()->ShowPlayerSpeechBubble(Environment::FEVER_STATE);
  SetShown(playerFireEffect, true);
  SetShown(playerSmokeEffect, true);
  // This flag turns FeverControl from filling to draining and makes running boost and slow
  // sequences stop.
  isFeverImmune = true;
  SetShown(speedUpEffectParticle, true);
  ScalePlayerTo(kFeverScale);
  SetPlayerAnimBool("isFever", true);
}

void ControlLogic::StartFeverTime() {
  ShowFeverLook();
  if (Ui() != nullptr) Ui()->BackgroundEffectBoostOn();
  if (patternHandler != nullptr) patternHandler->FeverTimeMobSpawn();
  isSlowMode = false;
  slowT = 0;
}

void ControlLogic::BonusFeverTime() {
  // Shares the look with StartFeverTime but leaves out the background effect and the fever mobs.
  ShowFeverLook();
  isSlowMode = false;
  slowT = 0;
}

void ControlLogic::InitFeverTime() {
  // Serves both as the end of fever and as a plain reset, so it also runs when no fever is on and
  // empties a partly filled gauge.
  SetShown(playerFireEffect, false);
  SetShown(playerSmokeEffect, false);
  ScalePlayerTo(kPlayerScale);
  isFeverImmune = false;
  feverNumber = 0;
  SetPlayerAnimBool("isFever", false);
  SetShown(speedUpEffectParticle, false);
  if (Ui() != nullptr) Ui()->BackgroundEffectBoostOff();
}

// ---------------------------------------------------------------- combo

void ControlLogic::StartComboTime() {
  comboNumber += 1;
  // Every strike restarts the full window, so a combo lasts as long as strikes come less than
  // about 1.5 seconds apart.
  comboTime = kComboWindow;
  isComboTime = true;
  if (Ui() != nullptr) Ui()->ShowComboSet();
}

// ---------------------------------------------------------------- bonus time

void ControlLogic::EarnBonusAlphabet(int type) {
  if (type < Environment::CODE_ALPHA_B || type > Environment::CODE_ALPHA_S) return;
  // Stores a mark, not a count: picking up the same letter twice still adds 1 to the sum that
  // BonusTimeControler checks.
  bonusAlphabetArray[static_cast<size_t>(type - Environment::CODE_ALPHA_B)] = 1;
}

int ControlLogic::GetAlphaArray(int number) const {
  if (number < 0 || number >= static_cast<int>(bonusAlphabetArray.size())) return 0;
  return bonusAlphabetArray[static_cast<size_t>(number)];
}

void ControlLogic::BonusTimeControler() {
  if (!isBonusTime) {
    int sum = 0;
    for (int f : bonusAlphabetArray) sum += f;
    if (sum == 5) StartBonusTime();
    return;
  }
  if (bonusTime <= 0) {
    EndBonusTime();
    return;
  }
  // Bonus time passes through three phases: BonusDelay's lead-in of about 1.9 seconds, then the 3
  // seconds of bonusBoostDelayCount, then the 10 seconds of bonusTime. That makes about 15 seconds
  // in all.
  if (!isStartBonusCountDown) return;
  if (bonusBoostDelayCount <= 0)
    bonusTime -= Time::fixedDeltaTime();
  else
    bonusBoostDelayCount -= Time::fixedDeltaTime();
}

void ControlLogic::StartBonusTime() {
  if (floorParent != nullptr) floorParent->ChangeBonusMap();
  isBonusTime = true;
  bonusTime = kBonusSeconds;
  // Fever, boost and slow end before the bonus begins; BonusDelay puts the fever look back on
  // after the lead-in.
  InitFeverTime();
  RevertSpeedBuff();
  RevertSlowMode();
  if (Ui() != nullptr) Ui()->ShowBonusEffectPannel();
  if (MemoryPool::instance != nullptr) MemoryPool::instance->BonusTimeMemoyChange();
  StartCoroutine(BonusDelay());
}

Coroutine ControlLogic::BonusDelay() {
  const float dt = Time::fixedDeltaTime();
  // Counts from 2.0 down to 0.1, so the panel stays for about 1.9 seconds.
  float t = kBonusAnnounceStart - dt;
  for (;;) {
    if (t <= kBonusAnnounceEnd) {
      isStartBonusCountDown = true;
      if (Ui() != nullptr) Ui()->HideBonusEffectPannel();
      BonusFeverTime();
      co_return;
    }
    t -= dt;
    co_await WaitFixed();
  }
}

void ControlLogic::EndBonusTime() {
  if (floorParent != nullptr) floorParent->RevertMap();
  isBonusTime = false;
  if (MemoryPool::instance != nullptr) MemoryPool::instance->BonusTimeInit();
  // The letters must be cleared here. With all five still marked, the next fixed step would start
  // another bonus time.
  InitBonusAlphabet();
  isStartBonusCountDown = false;
  InitFeverTime();
  // Lets AudioControl switch to the bonus music again the next time.
  isChangeMusic = false;
  if (Music() != nullptr) Music()->StopAudio();
  IngameBgmPlayer(GetStageNumber());
  if (Sfx() != nullptr) Sfx()->PlaySFX(Sfx()->sfx_bonus_out);
  bonusBoostDelayCount = kBonusFeverDelay;
}

// ---------------------------------------------------------------- boost and slow

void ControlLogic::EarnSpeedUpItem() {
  isSlowMode = false;
  slowT = 0;
  if (Ui() != nullptr) {
    Ui()->ShowPlayerSpeechBubble(Environment::SPEED_UP);
    Ui()->BackgroundEffectBoostOn();
  }
  SetShown(speedUpEffectParticle, true);
  // Fever outranks a boost: the item shows its effects, but no boost time is started.
  if (isFeverImmune) {
    isEarnSpeedUp = false;
    spT = 0;
    return;
  }
  // A second item during a boost restarts its time instead of adding to it, and the running
  // sequence carries on with the new count.
  if (isEarnSpeedUp) {
    spT = 0;
    return;
  }
  if (Sfx() != nullptr) Sfx()->PlaySFX(Sfx()->sfx_booster_activator);
  // Set before the sequence starts, so a sequence that ends at its first step leaves it off.
  isEarnSpeedUp = true;
  // A boost ended early by RevertSpeedBuff can leave its sequence still counting. Two sequences
  // would both add to spT and halve the boost, so the old one is stopped first.
  StopCoroutine(boostRoutine_);
  spT = 0;
  boostRoutine_ = StartCoroutine(SpeedUpSequence());
}

Coroutine ControlLogic::SpeedUpSequence() {
  // Read once at the start, so an upgrade changes the next boost and not the running one.
  const float d = Environment::DefaultBoostTime + Environment::Instance().GetUpgradeBoostTime();
  for (;;) {
    // Leaves without RevertSpeedBuff, since the particles and background it switches off are now
    // used by fever.
    if (isFeverImmune) {
      spT = 0;
      co_return;
    }
    spT += Time::fixedDeltaTime();
    if (spT >= d) {
      spT = 0;
      RevertSpeedBuff();
      co_return;
    }
    co_await WaitFixed();
  }
}

void ControlLogic::RevertSpeedBuff() {
  SetShown(speedUpEffectParticle, false);
  isEarnSpeedUp = false;
  if (Ui() != nullptr) Ui()->BackgroundEffectBoostOff();
}

void ControlLogic::EarnSlowItem() {
  if (Sfx() != nullptr) Sfx()->PlaySFX(Sfx()->sfx_slow_Item_earn);
  // Slow is the weakest of the effects: during bonus time, fever or a boost the item makes its
  // sound and has no other effect.
  if (isBonusTime || isFeverImmune || isEarnSpeedUp) {
    isSlowMode = false;
    slowT = 0;
    return;
  }
  if (Ui() != nullptr) Ui()->ShowPlayerSpeechBubble(Environment::SLOW_STATE);
  SetPlayerAnimBool("isSlowMode", true);
  if (isSlowMode) {
    slowT = 0;
    return;
  }
  // Set before the sequence starts, so a slow that ends at its first step leaves it off.
  isSlowMode = true;
  StopCoroutine(slowRoutine_);
  slowT = 0;
  slowRoutine_ = StartCoroutine(SlowSequence());
}

Coroutine ControlLogic::SlowSequence() {
  // The upgrade shortens the slow: a value of 1 leaves 2 seconds, and 3 or more ends it at the
  // first step.
  const float d = kSlowSeconds - Environment::Instance().GetUpgadeDebufftime();
  for (;;) {
    // The effect that took over has already cleared isSlowMode, so the sequence just resets its
    // count and leaves.
    if (isFeverImmune || isBonusTime || isEarnSpeedUp) {
      slowT = 0;
      co_return;
    }
    slowT += Time::fixedDeltaTime();
    if (slowT >= d) {
      slowT = 0;
      RevertSlowMode();
      co_return;
    }
    co_await WaitFixed();
  }
}

void ControlLogic::RevertSlowMode() {
  isSlowMode = false;
  SetPlayerAnimBool("isSlowMode", false);
}

// ---------------------------------------------------------------- revive

void ControlLogic::PlayerReviveInGameOver(ReviveType type) {
  if (Ui() != nullptr) Ui()->HideReviveUI();
  // Started beside the revive itself, so the immunity already holds while the animation plays and
  // the state is not yet Play.
  StartCoroutine(ReviveImmuneSequence());
  StartCoroutine(ReviveSequence(type));
}

Coroutine ControlLogic::ReviveSequence(ReviveType type) {
  if (Ui() != nullptr) Ui()->ReviveAniamtion();
  if (Sfx() != nullptr) Sfx()->PlaySFXReviveAnimation();
  co_await WaitSeconds(1.0f);
  const int m = maxHp;
  if (type == ReviveType::UseDia_SuperRevive) {
    if (Sfx() != nullptr) Sfx()->PlaySFXReviveCurrency();
    if (EffectController::instance != nullptr) EffectController::instance->SuperThunder();
  }
  if (Ui() != nullptr) Ui()->ReviveShowStartDialog();
  co_await WaitSeconds(0.5f);
  if (type == ReviveType::Reward_Revive) {
    // Half the maximum, rounded down, plus one: 7 gives 4. The extra point makes the gain at least
    // 1 even with a maximum of 1, and AddHp keeps the sum within the maximum.
    AddHp(m / 2 + 1);
  } else {
    // Full health, also when a hit took health below 0 before the offer.
    hp = maxHp;
    feverNumber = kFeverAfterSuperRevive;
  }
  PlayerStartTumble();
  co_await WaitSeconds(1.0f);
  // Comes last, about 2.5 seconds after the start, so health and fever do not tick while the
  // revive is being shown.
  gamestate = GameState::Play;
}

Coroutine ControlLogic::ReviveImmuneSequence() {
  float t = 0;
  if (Ui() != nullptr) Ui()->ShowPlayerSpeechBubble(Environment::REVIVE_STATE);
  while (t <= kReviveImmuneSum) {
    // Holds the immunity without using up its time until the state is Play again.
    if (gamestate != GameState::Play) {
      isReviveImmune = true;
      co_await WaitFixed();
      continue;
    }
    // Adds one fixed step per blink, although a blink takes two waits of 0.04 s and a step. At
    // 0.02 s the count of 1.0 is thus reached after some fifty blinks, about five seconds of real
    // immunity.
    t += Time::fixedDeltaTime();
    SetPlayerColor({0, 0, 0, 0.5f});
    co_await WaitSeconds(kReviveBlinkSeconds);
    SetPlayerColor({0, 0, 0, 1});
    co_await WaitSeconds(kReviveBlinkSeconds);
    isReviveImmune = true;
    co_await WaitFixed();
  }
  SetPlayerColor(Color::white());
  isReviveImmune = false;
}

// ---------------------------------------------------------------- music

void ControlLogic::AudioControl() {
  AudioMasterManager* music = Music();
  if (music == nullptr) return;
  if (Ui() != nullptr && Ui()->currentOpenMenu == GameUIControl::OpenMenu::Ingame) {
    // isChangeMusic lets this run once per bonus time; without it the music would restart every
    // frame.
    if (isBonusTime && !isChangeMusic) {
      isChangeMusic = true;
      music->StopAudio();
      music->PlayBonusTimeBGM();
      if (Sfx() != nullptr) Sfx()->PlaySFX(Sfx()->sfx_bonusTime);
    }
    // Asks first whether music is playing, because this runs each frame and should not restart a
    // track.
    if (!isBonusTime && !music->isBGMPlayed()) IngameBgmPlayer(GetStageNumber());
    return;
  }
  if (!music->isBGMPlayed()) MenuBgmPlayer();
}

void ControlLogic::IngameBgmPlayer(int stage) {
  AudioMasterManager* music = Music();
  if (music == nullptr) return;
  if (stage == 1) music->PlayBGM(music->stage1_bgm);
  if (stage == 2) music->PlayBGM(music->stage2_bgm);
}

void ControlLogic::MenuBgmPlayer() {
  AudioMasterManager* music = Music();
  if (Ui() == nullptr) return;
  switch (Ui()->currentOpenMenu) {
    case GameUIControl::OpenMenu::Home: music->PlayBGM(music->default_menu_bgm); break;
    case GameUIControl::OpenMenu::Upgrade: music->PlayBGM(music->upgrade_menu_bgm); break;
    case GameUIControl::OpenMenu::Shop: music->PlayBGM(music->shop_menu_bgm); break;
    case GameUIControl::OpenMenu::Setting: music->PlayBGM(music->setting_menu_bgm); break;
    // AudioControl deals with this menu itself and returns before it would call this method.
    case GameUIControl::OpenMenu::Ingame: break;
  }
}

// ---------------------------------------------------------------- engine pieces

void ControlLogic::SetPlayerAnimInt(const char* name, int value) {
  if (playerAnimator_ != nullptr) playerAnimator_->SetInteger(name, value);
}

void ControlLogic::SetPlayerAnimBool(const char* name, bool value) {
  if (playerAnimator_ != nullptr) playerAnimator_->SetBool(name, value);
}

void ControlLogic::ScalePlayerTo(float scale) {
  if (player == nullptr) return;
  const Vector3 to{scale, scale, 1};
  // The resets ask for the same scale every frame: one tween toward it is enough.
  if (scaleTween_.IsActive() ? playerScaleTarget_ == scale : player->transform().localScale == to) return;
  // A tween toward another scale is ended first, so that, for example, growing to 2.0 and
  // shrinking to 1.3 do not pull on the player together.
  scaleTween_.Kill();
  playerScaleTarget_ = scale;
  scaleTween_ = Tweens::Scale(player->transform(), to, kScaleSeconds);
}

void ControlLogic::KillAllTweens() { TweenManager::KillAll(); }

void ControlLogic::SetPlayerColor(Color c) {
  if (playerSprite != nullptr) playerSprite->color = c;
}
