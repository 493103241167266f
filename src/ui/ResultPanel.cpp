/*
 * Ends a run: books its distance and gold, then plays the result rows one after another.
 * ShowGameOverPannel saves first and only then starts ResultSequence, so the reports sent from
 * there read records that already include this run. The sequence is a state machine on gameoverUI:
 * a row is revealed, counted up and closed with its exact value, and after the last one the
 * buttons appear. A touch sets a flag that the sequence polls, and GameOverUISkip then fills in
 * everything at once. ClearRunFlags has to be called before the next run can show its results.
 */
#include "ui/ResultPanel.h"

#include "engine/SaveTransaction.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "audio/AudioSFXManager.h"
#include "effects/EffectKeyholeControl.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "platform/ads/AdService.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/StageData.h"
#include "progression/StageProperties.h"
#include "run/ControlLogic.h"
#include "run/Environment.h"
#include "services/GameAdManager.h"
#include "services/GameFirebaseManager.h"
#include "services/GameGpgsManager.h"
#include "storage/GameRecordManager.h"
#include "storage/Inventory.h"
#include "storage/Localization.h"
#include "storage/SpriteLoader.h"
#include "ui/GameUIControl.h"
#include "ui/HudWidgets.h"
#include "ui/IngameHud.h"
#include "world/MemoryPool.h"

using HudWidgets::SetLabel;
using HudWidgets::Show;
using HudWidgets::Shown;
using OVER_UI = ResultPanel::OVER_UI;

namespace {
constexpr float kBeepEvery = 0.05f;
constexpr float kDistanceStep = 5.1f;
constexpr int kKillStep = 11, kCoinStep = 3, kScoreStep = 11;
constexpr float kRowShowSeconds = 1.0f, kReportSeconds = 1.0f;
constexpr float kSkillMarkDelay = 0.3f, kSkillBonusDelay = 0.5f, kButtonsDelay = 0.8f;
constexpr int kUnlockStageIndex = 1;  // stage "i-2"
constexpr int kRecordedStages = 5;    // the record file keeps a best distance for five stages

AudioSFXManager* Sfx() { return AudioSFXManager::instance; }
ControlLogic* Logic() { return ControlLogic::instance; }

// The fraction is cut off: with a factor of 0.1, a score of 255 earns 25 more.
int BonusScore(int r) {
  return static_cast<int>(Environment::Instance().GetUpgradeBonusScore() * static_cast<float>(r));
}
bool HasScoreUpgrade() { return Inventory::Instance().GetItemLevel(ItemType::UPGRADE_SCORE) > 0; }
}  // namespace

// Clearing the first flag also ends a ResultSequence that is still running, at its next pass.
void ResultPanel::ClearRunFlags() {
  isShowedGameOverPannel = false;
  isSkipGameOverTouch = false;
}

// Only notes the touch. ResultSequence looks at the flag between its waits, so a touch during a
// row's one-second reveal takes effect when that second is over.
void ResultPanel::GameOverSkipControl() {
  if (AdService::CoversScreen()) return;  // the touch is the advertisement's
  for (int i = 0; i < Input::touchCount(); ++i)
    if (Input::GetTouch(i).phase == TouchPhase::Began) isSkipGameOverTouch = true;
}

void ResultPanel::ShowGameOverPannel() {
  // Lets the run's gold be paid in once, even if this is called again while the results are up.
  if (isShowedGameOverPannel) return;
  GameUIControl* ui = GameUIControl::instance;
  if (ui != nullptr && ui->ingameHud != nullptr) ui->ingameHud->HideLowHpEffect();
  if (Sfx() != nullptr) Sfx()->PlaySFXGameOverBegin();
  isShowedGameOverPannel = true;
  {
    SaveTransaction runEnd;  // distance, records and the run's gold are saved together
    SaveRecords();
    StageUnlockCheck();
    Show(gameoverPannel, true);
    Inventory& inv = Inventory::Instance();
    inv.SetCoin(inv.GetCoin() + Logic()->earnCoin);
    inv.SaveInventory();
  }
  // Raised before the start, so the new sequence takes the new number and one left from an earlier
  // run sees the difference and stops.
  ++sequenceGeneration_;
  StartCoroutine(ResultSequence());
}

void ResultPanel::SaveRecords() {
  GameRecordManager& rec = GameRecordManager::Instance();
  const float d = Logic()->distance;
  // Stage numbers count from 1 and record slots from 0: stage 5 uses slot 4, while 0 or 6 has no
  // slot.
  const int s = Logic()->GetStageNumber();
  // A stage the records do not keep (a bad stored id) still adds to the total.
  const bool kept = s - 1 >= 0 && s - 1 < kRecordedStages;
  // Only a strictly longer distance replaces the stage's best; the total below grows with each
  // run.
  if (kept && d > rec.GetStageDistance(s - 1)) rec.SaveRecordForStageDistance(s - 1, d);
  rec.AddRecordDistance(d);
  rec.SaveRecord();
}

void ResultPanel::StageUnlockCheck() {
  std::shared_ptr<StageData> data = StageProperties::Instance().BuildStageData(kUnlockStageIndex);
  // Opens for a cleared stage whose unlock has not been shown yet; the call after the opening
  // records that it now has been.
  if (!data || !data->IsCleard() || data->IsShowUnlockPannel()) return;
  OpenStageUnlock(data->CurrentStageId());
  data->ShowUnlockPannel();
}

void ResultPanel::OpenStageUnlock(const std::string& stageId) {
  std::shared_ptr<StageData> data = StageProperties::Instance().BuildStageData(stageId);
  if (unlockStageName != nullptr && data) unlockStageName->text = Localization::Instance().GetString(data->StageTitleString());
  const SpriteLoader* sprites = SpriteLoader::instance;
  if (unlockMapIamge != nullptr && sprites != nullptr && stageId.size() > 2) {
    // Skips the two characters before the number, so "i-2" gives 2 and the second stage's map.
    // Text without a number gives 0, which has no map, and the picture then stays as it was.
    const int n = std::atoi(stageId.c_str() + 2);
    const Sprite* map = n == 1 ? sprites->GetStage1Map(0) : n == 2 ? sprites->GetStage2Map(0)
                                                          : n == 3 ? sprites->GetStage3Map(0) : nullptr;
    if (map != nullptr) unlockMapIamge->sprite = map;
  }
  Show(stageUnlockPannel, true);
}

void ResultPanel::OnCloseStageUnlcokPannel() {
  if (Shown(stageUnlockPannel)) Show(stageUnlockPannel, false);
  if (Sfx() != nullptr) Sfx()->PlaySFXBtn3();
}

// ---------------------------------------------------------------- results sequence

GameObject* ResultPanel::Row(OVER_UI ui) const {
  switch (ui) {
    case OVER_UI::DIS_UI: return resultDirectionObject;
    case OVER_UI::KILL_UI: return resultVazirKillObject;
    case OVER_UI::EARN_COIN_UI: return resultEarnCoinObject;
    case OVER_UI::Final_Score: return resultScoreGameObject;
    case OVER_UI::SHOW_BUTTON: return nullptr;
  }
  return nullptr;
}

void ResultPanel::GameOverUIObjectActive(OVER_UI ui) { Show(Row(ui), true); }

void ResultPanel::Tick() {
  countAudioF += Time::fixedDeltaTime();
  if (countAudioF >= kBeepEvery) {
    if (Sfx() != nullptr) Sfx()->PlaySFXBeep();
    countAudioF = 0;
  }
}

// The gold is what this run earned, whereas the diamonds are the balance in the inventory. The
// distance loses its fraction: 1234.9 is sent as 1234.
void ResultPanel::SendResults() {
  const ControlLogic* logic = Logic();
  GameFirebaseManager* fb = GameFirebaseManager::instance;
  if (fb != nullptr) {
    char p[32];
    std::snprintf(p, sizeof p, "STAGE_%d", logic->GetStageNumber());
    fb->SendEventGameOverResult("ING_EARN_GOLD", p, logic->earnCoin);
    fb->SendEventGameOverResult("ING_CUR_DIA", p, Inventory::Instance().GetDiamond());
    fb->SendEventGameOverResult("ING_EARN_RECORD", p, static_cast<int>(logic->distance));
  }
  ReportLeaderboards();
}

void ResultPanel::ReportLeaderboards() {
  GameGpgsManager* games = GameGpgsManager::instance;
  if (games == nullptr) return;
  GameRecordManager& records = GameRecordManager::Instance();
  games->ReportScore(static_cast<int>(records.GetRecordDistance()), Environment::STAGE_ALL_LEADER_BOARD_ID);
  const int panel = GameUIControl::instance != nullptr ? GameUIControl::instance->SelectedPanel() : 0;
  const int best = static_cast<int>(records.GetStageDistance(panel));
  games->ReportScore(best, Environment::STAGE_ALL_LEADER_BOARD_ID);
  if (panel == 0) games->ReportScore(best, Environment::STAGE_CLASS_LEADER_BOARD_ID);
  if (panel == 1) games->ReportScore(best, Environment::STAGE_STREET_LEADER_BOARD_ID);
}

// Shows the counter, then advances it; false means the counter has passed the value. A distance of
// 12 shows 0.0, 5.1 and 10.2, and the next call returns false at 15.3. The label therefore stops
// short of the value, and the caller has to write the exact one.
bool ResultPanel::CountUp(float value, float& counter, float step, Text* label) {
  if (value < counter) return false;
  SetLabel(label, "%.1fm", static_cast<double>(counter));
  counter += step;
  Tick();
  return true;
}

bool ResultPanel::CountUp(int value, int& counter, int step, Text* label) {
  if (value < counter) return false;
  SetLabel(label, "%d", counter);
  counter += step;
  Tick();
  return true;
}

// Does not touch the row counters: the caller resets its own, since the whole-number rows share
// one and would otherwise start from the previous row's end.
void ResultPanel::EndRow(OVER_UI next) {
  if (Sfx() != nullptr) Sfx()->PlaySFXGameoverMenuIn();
  gameoverUI = next;
  countAudioF = 0;
}

Coroutine ResultPanel::ResultSequence() {
  const uint64_t generation = sequenceGeneration_;
  SendResults();
  co_await WaitSeconds{kReportSeconds};
  gameoverUI = OVER_UI::DIS_UI;
  float c = 0;
  int n = 0;
  const ControlLogic* logic = Logic();
  for (;;) {
    // Checked on each pass, because the run may have been reset or a newer sequence started during
    // a wait.
    if (generation != sequenceGeneration_ || !isShowedGameOverPannel) co_return;
    // Comes before the row handling, so a skip also works while the buttons are still pending.
    if (isSkipGameOverTouch) {
      GameOverUISkip();
      co_return;
    }
    // A hidden row is how the sequence knows it has not been revealed yet. SHOW_BUTTON has no row
    // and must stay out of this test, or it would never get to the switch.
    if (gameoverUI != OVER_UI::SHOW_BUTTON && !Shown(Row(gameoverUI))) {
      GameOverUIObjectActive(gameoverUI);
      co_await WaitSeconds{kRowShowSeconds};
      continue;
    }
    switch (gameoverUI) {
      case OVER_UI::DIS_UI:
        if (CountUp(logic->distance, c, kDistanceStep, resultDirectionLabel)) break;
        EndRow(OVER_UI::KILL_UI);
        c = 0;
        SetLabel(resultDirectionLabel, "%.1fm", static_cast<double>(logic->distance));
        DistanceBadgeControl();
        break;
      case OVER_UI::KILL_UI:
        if (CountUp(logic->killingScore, n, kKillStep, resultVazirKillLabel)) break;
        EndRow(OVER_UI::EARN_COIN_UI);
        n = 0;
        SetLabel(resultVazirKillLabel, "%d", logic->killingScore);
        KillingScoreBadgeControl();
        break;
      case OVER_UI::EARN_COIN_UI:
        if (CountUp(logic->earnCoin, n, kCoinStep, resultEarnCoinLabel)) break;
        EndRow(OVER_UI::Final_Score);
        n = 0;
        SetLabel(resultEarnCoinLabel, "%d", logic->earnCoin);
        break;
      case OVER_UI::Final_Score: {
        // Worked out afresh on each pass, so the bonus added further down never feeds into the
        // count.
        int r = GameUIControl::GetGameScore(logic->distance, logic->killingScore);
        if (CountUp(r, n, kScoreStep, resultScorePointLabel)) break;
        if (Sfx() != nullptr) Sfx()->PlaySFXGameoverMenuIn();
        // With the upgrade the plain score stands for 0.3 s, then the mark appears, and 0.5 s
        // later the raised score replaces it.
        if (HasScoreUpgrade()) {
          SetLabel(resultScorePointLabel, "%d", r);
          co_await WaitSeconds{kSkillMarkDelay};
          Show(resultSkillEffectObject, true);
          co_await WaitSeconds{kSkillBonusDelay};
          r += BonusScore(r);
        }
        gameoverUI = OVER_UI::SHOW_BUTTON;
        n = 0;
        countAudioF = 0;
        SetLabel(resultScorePointLabel, "%d", r);
        co_await WaitSeconds{kButtonsDelay};
        // Goes back to the top of the loop, not just out of the switch, so a touch made during the
        // wait is still seen before the buttons are shown.
        continue;
      }
      case OVER_UI::SHOW_BUTTON:
        ShowButtons();
        co_return;
    }
    co_await WaitFixed();
  }
}

void ResultPanel::ShowButtons() {
  if (Sfx() != nullptr) Sfx()->PlaySFXGameoverMenuIn();
  countAudioF = 0;
  if (resultRetryBtn != nullptr) Show(resultRetryBtn->gameObject(), true);
  if (resultHomeBtn != nullptr) Show(resultHomeBtn->gameObject(), true);
  // Back to the first row, where the next result starts.
  gameoverUI = OVER_UI::DIS_UI;
}

// Has to end with the same texts, badges and bonus as the full sequence. It computes everything
// from the run's totals and not from the labels, so skipping after the bonus was already shown
// does not add it twice.
void ResultPanel::GameOverUISkip() {
  ControlLogic* logic = Logic();
  for (OVER_UI r : {OVER_UI::DIS_UI, OVER_UI::KILL_UI, OVER_UI::EARN_COIN_UI, OVER_UI::Final_Score})
    GameOverUIObjectActive(r);
  SetLabel(resultDirectionLabel, "%.1fm", static_cast<double>(logic->distance));
  SetLabel(resultVazirKillLabel, "%d", logic->killingScore);
  SetLabel(resultEarnCoinLabel, "%d", logic->earnCoin);
  int score = GameUIControl::GetGameScore(logic->distance, logic->killingScore);
  if (HasScoreUpgrade()) {
    score += BonusScore(score);
    Show(resultSkillEffectObject, true);
  }
  SetLabel(resultScorePointLabel, "%d", score);
  if (resultHomeBtn != nullptr) Show(resultHomeBtn->gameObject(), true);
  if (resultRetryBtn != nullptr) Show(resultRetryBtn->gameObject(), true);
  DistanceBadgeControl();
  KillingScoreBadgeControl();
  gameoverUI = OVER_UI::DIS_UI;
  if (Sfx() != nullptr) Sfx()->PlaySFXGameoverMenuIn();
}

void ResultPanel::DistanceBadgeControl() { Show(resultDirNewBadge, Logic()->IsTopDistance()); }
void ResultPanel::KillingScoreBadgeControl() { Show(resultKillNewBadge, Logic()->IsKillingScoreNewRecord()); }

// ---------------------------------------------------------------- reset and buttons

void ResultPanel::InitGameOverUI() {
  // Needed for more than looks: a row left visible would make the next sequence skip its reveal
  // and start counting at once.
  for (OVER_UI r : {OVER_UI::DIS_UI, OVER_UI::KILL_UI, OVER_UI::EARN_COIN_UI, OVER_UI::Final_Score})
    Show(Row(r), false);
  if (resultRetryBtn != nullptr) Show(resultRetryBtn->gameObject(), false);
  if (resultHomeBtn != nullptr) Show(resultHomeBtn->gameObject(), false);
  Show(resultDirNewBadge, false);
  Show(resultKillNewBadge, false);
  Show(resultSkillEffectObject, false);
  for (Text* t : {resultDirectionLabel, resultVazirKillLabel, resultEarnCoinLabel, resultScorePointLabel})
    if (t != nullptr) t->text.clear();
}

// Resets the widgets only; the run flags stay until ClearRunFlags.
void ResultPanel::HideGameOverPannel() {
  Show(gameoverPannel, false);
  InitGameOverUI();
}

// Needs a ControlLogic. The run is left and swipes are blocked before the state goes to Init and
// the keyhole effect starts from the pressed button.
void ResultPanel::OnClickGameOverRestartButton() {
  if (Sfx() != nullptr) Sfx()->PlaySFXBtn3();
  Logic()->LeaveRun();
  Logic()->BlockingSwipe();
  Logic()->SetState(ControlLogic::GameState::Init);
  if (keyholeControl != nullptr) {
    keyholeControl->target = resultRetryBtn != nullptr ? resultRetryBtn->gameObject() : nullptr;
    keyholeControl->KeyholeGameOverScreen();
  }
  if (Sfx() != nullptr) Sfx()->PlaySFXstageKeyHole();
  if (MemoryPool::instance != nullptr) MemoryPool::instance->GameOverForceInit(true);
  if (GameAdManager::instance != nullptr) GameAdManager::instance->IncreasePlayCount();
}

void ResultPanel::OnClickGameOverHomeButton() {
  if (Sfx() != nullptr) Sfx()->PlaySFXBtn3();
  // Chosen before the run is left, so the home menu is already the current one when the state
  // changes.
  if (GameUIControl::instance != nullptr) GameUIControl::instance->currentOpenMenu = GameUIControl::OpenMenu::Home;
  Logic()->LeaveRun();
  Logic()->BlockingSwipe();
  Logic()->SetState(ControlLogic::GameState::Init);
  if (keyholeControl != nullptr) {
    keyholeControl->target = resultHomeBtn != nullptr ? resultHomeBtn->gameObject() : nullptr;
    keyholeControl->StartCoroutine(keyholeControl->KeyHoleGameOverGoHomeCorutine());
  }
  if (Sfx() != nullptr) Sfx()->PlaySFXstageKeyHole();
  if (MemoryPool::instance != nullptr) MemoryPool::instance->GameOverForceInit(true);
  // A finished run counts as a play whether the player restarts or goes home.
  if (GameAdManager::instance != nullptr) GameAdManager::instance->IncreasePlayCount();
}
