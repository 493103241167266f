/*
 * Draws the run by polling ControlLogic every frame and copying its state into bars, labels and
 * badges. Update handles Escape, then acts on the game state: Init resets the widgets and loads
 * the records to beat, Play refreshes the display, Pause shows the resume count-down, and Wait and
 * GameOver drive the revive and result panels. LateUpdate then places the speech bubble over the
 * runner. One-shot effects arrive through GameUIControl, and several hide themselves by coroutine.
 * The order of the Play steps matters, because some hide what later ones show again.
 */
#include "ui/IngameHud.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <cstring>

#include "audio/AudioSFXManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/ads/AdService.h"
#include "run/ControlLogic.h"
#include "run/Environment.h"
#include "storage/GameRecordManager.h"
#include "engine/PlayerPrefs.h"
#include "storage/SpriteLoader.h"
#include "effects/DistanceOver.h"
#include "ui/GameUIControl.h"
#include "ui/HudWidgets.h"
#include "ui/PausePanel.h"
#include "ui/ResultPanel.h"
#include "ui/RevivePanel.h"

using HudWidgets::SetLabel;
using HudWidgets::Show;
using HudWidgets::Shown;
using GameState = ControlLogic::GameState;

namespace {
// The game's message lists.
constexpr const char* feverString[] = {"피버 타임!", "가즈아!!!", "하하하하!!", "손가락을 멈추지 말라고!", "This is Game!",
                                       "슈..퍼 부스터!!"};
constexpr const char* slowString[] = {"아.. 느려졌어.", "앗..!", "느.려.졌.다."};
constexpr const char* deadString[] = {"꾸에엑.", "난 더이상 무리야!", "배고파서 못가겠어.."};
constexpr const char* speedString[] = {"빠른 속도!!!", "막지 말라고!", "이게 게임이지!", "하하하하하하하!",
                                       "내가 월드 클래스라고!"};
constexpr const char* reviveString[] = {"부활을 축하드려요!", "더 멀리갈수 있겠는데요?", "더 달려보세요!"};
constexpr const char* startDialogString[] = {"최대한 멀리 이동하자!", "최대한 많은 인싸를 잡고 멀리가세요!"};
constexpr const char* kReviveSpeech = "2초간 무적이라구!";
constexpr const char* kKillingScoreKey = "KILLING_SCORE";

constexpr float kSpeechSeconds = 2.5f;
constexpr float kSpeechFontSize = 22 * 1.8f;  // the bubble's font, scaled to the 1080-wide screen
constexpr float kCountDownFontSize = 30 * 3.0f;
constexpr float kPauseExitHideAt = 0.2f;
// From the runner's centre to the bubble's lower edge; the tail spans most of the gap.
constexpr float kSpeechAbovePlayer = 120;
// The bubble stays whole on the screen when the runner steers to an edge; its tail moves along
// its lower edge instead, keeping this far from the rounded corners.
constexpr float kSpeechMinX = 230, kSpeechMaxX = 850;
constexpr float kSpeechTailInset = 50;
// The cursor turns at 60 but is pulled toward 150. Easing slows down near its target, so aiming at
// the turning point itself would leave the cursor creeping and hardly ever turning.
constexpr float kCursorSwing = 60, kCursorTarget = 150;
constexpr float kComboPop = 1.3f, kComboPopSeconds = 0.1f;
constexpr float kFeverCutSeconds = 1.0f, kHitSeconds = 0.4f, kBoostOffSeconds = 0.3f;
constexpr float kLowHpShare = 0.2f, kAnimatorOffFrom = 0.95f, kAnimatorOffTo = 0.98f;
constexpr float kDimAlpha = 0.3f;
constexpr int kMilestone = 100;
// Room for the longest bubble message, so a message first met mid-run does not grow the text.
constexpr size_t kSpeechCapacity = 96;
constexpr int kRecordedStages = 5;  // the record file keeps a best distance for five stages

template <size_t N>
const char* Pick(const char* const (&list)[N]) {
  // Relies on Range leaving out its upper bound, since N is one past the last entry.
  return list[Random::Range(0, static_cast<int>(N))];
}

SpriteLoader* Sprites() { return SpriteLoader::instance; }
AudioSFXManager* Sfx() { return AudioSFXManager::instance; }
}  // namespace

// ---------------------------------------------------------------- frame

void IngameHud::Update() {
  // The key is handled first, so the state switch below works with whatever state the key press
  // left behind.
  EscapeInRun();
  UpdateCallBack();
}

void IngameHud::LateUpdate() { SpeechFollowPlayer(); }

void IngameHud::SpeechFollowPlayer() {
  const Camera* cam = Camera::main();
  const ControlLogic* logic = ControlLogic::instance;
  // A hidden bubble costs nothing beyond this check. The position is worked out again on each
  // frame it is visible.
  if (!Shown(playerspeechObject) || cam == nullptr || logic == nullptr || logic->player == nullptr) return;
  auto* rt = playerspeechObject->GetComponent<RectTransform>();
  if (rt == nullptr) return;
  // Where the runner is drawn (between fixed steps), not where it stands, so the tail stays on it.
  const Vector3 p = cam->DrawnScreenPoint(logic->player->transform());
  // With the runner at x = 100 the bubble's centre stops at 230, leaving the runner 130 to its
  // left. The tail makes up that difference below.
  const float x = std::clamp(p.x, kSpeechMinX, kSpeechMaxX);
  rt->anchoredPosition = {x, p.y + kSpeechAbovePlayer};
  // Kept on the body when the bubble stops at a screen edge, pointing as near the runner as it can.
  if (speechTail != nullptr) {
    // For a 400-wide bubble the reach is 200 - 50 = 150, so an offset of -130 is kept and -180
    // becomes -150. The floor of 0 matters for bubbles narrower than 100: std::clamp needs its
    // lower bound not to exceed the upper.
    const float reach = std::max(0.0f, rt->sizeDelta.x / 2 - kSpeechTailInset);
    speechTail->anchoredPosition.x = std::clamp(p.x - x, -reach, reach);
  }
}

void IngameHud::EscapeInRun() {
  GameUIControl* ui = GameUIControl::instance;
  ControlLogic* logic = ControlLogic::instance;
  // While an ad covers the screen, Escape must not open or close the pause panel behind it.
  if (!Input::GetKeyDown(KeyCode::Escape) || ui == nullptr || logic == nullptr || AdService::CoversScreen()) return;
  if (ui->currentOpenMenu != GameUIControl::OpenMenu::Ingame) return;
  // Escape toggles between Play and Pause only. In the other states, such as the revive offer or
  // the results, the key does nothing here.
  if (logic->gamestate == GameState::Pause)
    ui->OnClickPauseCloseButton();
  else if (logic->gamestate == GameState::Play)
    ui->OnClickPauseOpenButton();
}

void IngameHud::OnApplicationPause(bool paused) {
  GameUIControl* ui = GameUIControl::instance;
  ControlLogic* logic = ControlLogic::instance;
  // Acts only when the app goes to the background. Coming back does not resume the run; the player
  // has to close the pause panel.
  if (!paused || ui == nullptr || logic == nullptr) return;
  if (ui->currentOpenMenu == GameUIControl::OpenMenu::Ingame && logic->gamestate == GameState::Play)
    ui->OnClickPauseOpenButton();
}

void IngameHud::UpdateCallBack() {
  ControlLogic* logic = ControlLogic::instance;
  GameUIControl* ui = GameUIControl::instance;
  if (logic == nullptr || ui == nullptr) return;
  // The menu view wins over the game state: the HUD is hidden on every frame of it. Show skips
  // objects that are already off, which keeps the repetition cheap.
  if (Environment::Instance().currentView == Environment::GameScreen::MenuUI) {
    HideIngameUI();
    return;
  }
  switch (logic->gamestate) {
    case GameState::Init:
      // Init can last many frames and all of this runs on each of them, so every step here has to
      // bear repeating.
      OnInitUI();
      CursorMovement();
      if (directionLabel != nullptr) directionLabel->text.assign("0 m");
      if (scoreLabel != nullptr) scoreLabel->text.assign(" ");
      // These counters stay hidden until the Play steps that fill them switch them on.
      Show(directionUI, false);
      Show(earnCoinUI, false);
      Show(scoreUI, false);
      if (feverBar != nullptr) {
        Show(feverBar->gameObject(), true);
        feverBar->SetValue(0);
      }
      // The records are read during Init only, so the badges compare against the bests from before
      // the run, even if a new best is saved later.
      InitNewBade();
      break;
    case GameState::Play:
      // Compares before UpdatePlayerDistanceMoved has set this frame's distance, so the badge can
      // lag the label by one frame.
      IngameNewBadgeControl();
      ShowStartDialog();
      CursorHide();
      ComboUIContorller();
      FeverUIController();
      // Keep the order health, letters, bonus slider: the health step hides the letters in bonus
      // time, and the slider step settles which of the two bars is visible.
      IngamePlayerHpBarControl();
      UpdateBonusAlphabet();
      UpdateBonusSlider();
      UpdatePlayerDistanceMoved();
      UpdateEarnCoinUI();
      UpdateKillingScoreUI();
      ShowPauseButton();
      DistanceEffect();
      break;
    case GameState::Pause: ShowStateChangeSpeechBuble(); break;
    case GameState::Wait:
      // Both calls are repeated on every frame of the wait, as the count-down needs.
      if (ui->revivePanel != nullptr) {
        ui->revivePanel->ShowReviveUI();
        ui->revivePanel->ReviveCountDownCotrol();
      }
      break;
    case GameState::GameOver:
      if (ui->resultPanel != nullptr) {
        ui->resultPanel->GameOverSkipControl();
        ui->resultPanel->ShowGameOverPannel();
      }
      break;
    default: break;
  }
}

// ---------------------------------------------------------------- Init

void IngameHud::OnInitUI() {
  // Used without a null check because UpdateCallBack has already made it. A new caller would have
  // to do the same.
  GameUIControl* ui = GameUIControl::instance;
  ui->isReviveShowed = false;
  HideHPbar();
  HideLowHpEffect();
  HideComboSet();
  HideBonusSlider();
  // Not a leftover repeat: HideBonusSlider turns the health bar back on if the bonus slider was
  // showing, so the bar has to be hidden again after it.
  HideHPbar();
  HideBonusAlphabet();
  if (ui->pausePanel != nullptr) ui->pausePanel->PauseMenuButtonControl(true);
  HidePauseButton();
  // Undoes IngamePlayerHpBarControl, which switches this animator off during a run.
  if (lifeSliderAnimator != nullptr) lifeSliderAnimator->SetEnabled(true);
  Show(startDialogPannel, false);
  // Draws a new message on each Init frame while the panel is hidden. The last one drawn is what
  // the player reads.
  InitStartDialog();
  if (ui->resultPanel != nullptr) ui->resultPanel->InitGameOverUI();
  if (ui->resultPanel != nullptr) ui->resultPanel->ClearRunFlags();
  if (ui->revivePanel != nullptr) ui->revivePanel->ClearRunFlags();
  if (speechLabel != nullptr) speechLabel->text.reserve(kSpeechCapacity);
  // Otherwise a run that ended on the 100 m banner would suppress the same banner in the next run.
  lastDistanceBanner_ = 0;
  // A fade-out stopped with its object (a scene change) must not hold the next one back.
  if (!Shown(boostBackground)) boostHiding_ = false;
}

void IngameHud::InitStartDialog() {
  if (startDialogLabel != nullptr) startDialogLabel->text.assign(Pick(startDialogString));
}

void IngameHud::CursorMovement() {
  if (cursorImage == nullptr) return;
  Show(cursorImage, true);
  auto* rt = cursorImage->GetComponent<RectTransform>();
  if (rt == nullptr) return;
  // A reference, so the lines below move the cursor itself.
  Vector2& p = rt->anchoredPosition;
  // Turning round takes one frame without movement. The new direction applies from the next call.
  if (isLeftMove && p.x <= -kCursorSwing) {
    isLeftMove = false;
    return;
  }
  if (!isLeftMove && p.x >= kCursorSwing) {
    isLeftMove = true;
    return;
  }
  const float target = isLeftMove ? -kCursorTarget : kCursorTarget;
  // The share of the remaining way covered per call: a 0.02 s step gives 0.04, so from the middle
  // the cursor first moves 6 of the 150 units. The cap at 1 keeps a very long step from
  // overshooting the target.
  const float f = std::min(1.0f, 2 * Time::fixedDeltaTime());
  p.x += (target - p.x) * f;
}

void IngameHud::InitNewBade() {
  ControlLogic* logic = ControlLogic::instance;
  // A stage the records do not keep (a bad stored id) has no best distance yet.
  const int stage = logic->GetStageNumber() - 1;
  // Stage numbers start at 1 and record slots at 0: stage 5 reads slot 4, and stage 6 falls
  // outside and gets 0.
  bestDistance = (stage >= 0 && stage < kRecordedStages) ? GameRecordManager::Instance().GetStageDistance(stage) : 0;
  bestKillingScore = PlayerPrefs::GetInt(kKillingScoreKey, 0);
  Show(distanceNewBadge, false);
  Show(killingScoreNewBadge, false);
}

// ---------------------------------------------------------------- Play

void IngameHud::IngameNewBadgeControl() {
  const ControlLogic* logic = ControlLogic::instance;
  // Equalling the record is enough to light the badge, so with no record yet it shows from
  // distance 0.
  Show(distanceNewBadge, logic->distance >= bestDistance);
  Show(killingScoreNewBadge, logic->killingScore >= bestKillingScore);
}

void IngameHud::ComboUIContorller() {
  const ControlLogic* logic = ControlLogic::instance;
  if (!logic->isComboTime) {
    HideComboSet();
    return;
  }
  if (comboBar == nullptr) return;
  comboBar->SetValue(logic->comboTime);
  // The colour follows the value the slider holds after being set, not comboTime itself.
  const float v = comboBar->value();
  if (comboBarImage == nullptr) return;
  // Full is blue, 0.7 up to 1 green, above 0.3 yellow and the rest red. The edges differ: exactly
  // 0.7 is green, but exactly 0.3 is already red.
  if (v >= 1)
    comboBarImage->sprite = Blue();
  else if (v >= 0.7f)
    comboBarImage->sprite = Green();
  else if (v > 0.3f)
    comboBarImage->sprite = Yellow();
  else
    comboBarImage->sprite = Red();
}

void IngameHud::FeverUIController() {
  const ControlLogic* logic = ControlLogic::instance;
  if (feverBar != nullptr) feverBar->SetValue(logic->feverNumber);
  if (feverBarImage != nullptr) feverBarImage->sprite = logic->isFeverImmune ? Red() : Yellow();
}

void IngameHud::IngamePlayerHpBarControl() {
  const ControlLogic* logic = ControlLogic::instance;
  if (logic->isBonusTime) {
    HideHPbar();
    Show(bonusParent, false);
    return;
  }
  ShowHpBar();
  // The floor of 1 keeps the share below from dividing by zero before a maximum is set.
  const int hp = logic->hp, maxHp = std::max(logic->maxHp, 1);
  if (hpTimer != nullptr) {
    // The range is set before the value, so the value is placed on the current maximum.
    hpTimer->maxValue = static_cast<float>(maxHp);
    hpTimer->SetValue(static_cast<float>(hp));
  }
  if (lifeIcon != nullptr) lifeIcon->SetInteger("life", hp);
  const float share = static_cast<float>(hp) / static_cast<float>(maxHp);
  // Health slightly below full, such as 97 of 100, stops the animator. It stays off until OnInitUI
  // enables it again.
  if (share >= kAnimatorOffFrom && share <= kAnimatorOffTo && lifeSliderAnimator != nullptr &&
      lifeSliderAnimator->enabled())
    lifeSliderAnimator->SetEnabled(false);
  // Strictly below a fifth: with a maximum of 100, 19 raises the alert and 20 does not.
  if (static_cast<float>(hp) < kLowHpShare * static_cast<float>(maxHp)) {
    // The hidden overlay doubles as the "not yet warned" flag. The sound plays once on entering
    // low health, and recovering hides the overlay and arms it again.
    if (!Shown(lowEffectObject)) {
      if (Sfx() != nullptr) Sfx()->PlaySFXLowHPAlert();
      Show(lowEffectObject, true);
    }
  } else {
    HideLowHpEffect();
  }
}

// Also in bonus time: the health step hides the letters with the health bar, and this step,
// which comes after it, shows them again.
void IngameHud::UpdateBonusAlphabet() {
  const ControlLogic* logic = ControlLogic::instance;
  Show(bonusParent, true);
  for (int i = 0; i < 5; ++i) {
    Image* img = alphabetImage[static_cast<size_t>(i)];
    if (img == nullptr) continue;
    if (logic->GetAlphaArray(i) == 1) {
      img->sprite = bonusImageRender[static_cast<size_t>(i)];
      img->color.a = 1;
    } else {
      // The dim picture is optional. Without one the letter keeps its current sprite and is only
      // faded.
      if (bonusImageDim[static_cast<size_t>(i)] != nullptr) img->sprite = bonusImageDim[static_cast<size_t>(i)];
      img->color.a = kDimAlpha;
    }
  }
}

void IngameHud::UpdateBonusSlider() {
  const ControlLogic* logic = ControlLogic::instance;
  if (!logic->isBonusTime) {
    HideBonusSlider();
    return;
  }
  ShowBonusSlider();
  if (bonusSlider != nullptr) bonusSlider->SetValue(logic->bonusTime);
}

void IngameHud::UpdatePlayerDistanceMoved() {
  ControlLogic* logic = ControlLogic::instance;
  // More than display: this hands the runner's y position to ControlLogic as the run's distance,
  // which the badges and milestone banners then read. Skipping this step would stall them too.
  if (logic->player != nullptr) logic->SetDistance(logic->player->transform().localPosition.y);
  Show(directionUI, true);
  // Only the label is held at zero; the stored distance is left alone.
  if (logic->distance < 0)
    SetLabel(directionLabel, "0 m");
  else
    SetLabel(directionLabel, "%.1f m", static_cast<double>(logic->distance));
}

void IngameHud::UpdateEarnCoinUI() {
  Show(earnCoinUI, true);
  SetLabel(earnCoinLabel, "%d", ControlLogic::instance->earnCoin);
}

void IngameHud::UpdateKillingScoreUI() {
  const int kills = ControlLogic::instance->killingScore;
  // The kill counter stays off the screen until the first kill.
  if (kills <= 0) {
    Show(scoreUI, false);
    return;
  }
  Show(scoreUI, true);
  SetLabel(scoreLabel, "%d", kills);
}

void IngameHud::DistanceEffect() {
  if (distanceEffect == nullptr) return;
  // The fraction is cut, so anything from 300.0 up to just below 301 counts as the 300 milestone.
  const int d = static_cast<int>(ControlLogic::instance->distance);
  if (d <= 0 || d % kMilestone != 0 || distanceEffect->gameObject()->activeSelf()) return;
  // One banner per milestone, even while the whole part stays on it for several frames.
  if (d == lastDistanceBanner_) return;
  lastDistanceBanner_ = d;
  // "{0}m 돌파!" filled with the distance, formatted without touching the heap.
  char text[32];
  // At most ten digits plus the suffix and terminator, which fits the buffer.
  std::snprintf(text, sizeof text, "%dm 돌파!", d);
  distanceEffect->ShowDialog(text);
}

// The sprite held by this component is the fallback for when there is no loader at all. The other
// three colours work the same way.
const Sprite* IngameHud::Red() const { return Sprites() != nullptr ? Sprites()->SliderRed() : sliderRed; }
const Sprite* IngameHud::Green() const { return Sprites() != nullptr ? Sprites()->SliderGreen() : sliderGreen; }
const Sprite* IngameHud::Blue() const { return Sprites() != nullptr ? Sprites()->SliderBlue() : sliderBlue; }
const Sprite* IngameHud::Yellow() const { return Sprites() != nullptr ? Sprites()->SliderYellow() : sliderYellow; }

// ---------------------------------------------------------------- Pause

void IngameHud::ShowStateChangeSpeechBuble() {
  if (!isPauseToPlayChangeState) return;
  const float t = ControlLogic::instance->PauseExitTime();
  // The count-down ends a little before zero. Clearing the flag makes this the last call that
  // touches the bubble, so it is hidden once and then left free for speech.
  if (t <= kPauseExitHideAt) {
    isPauseToPlayChangeState = false;
    Show(playerspeechObject, false);
    Show(pauseInfoPannel, false);
    return;
  }
  Show(playerspeechObject, true);
  if (speechLabel != nullptr) {
    // Count-down and speech share one label. ShowPlayerSpeechBubble sets its own size and colour
    // again, so nothing has to be restored here.
    speechLabel->fontSize = kCountDownFontSize;
    speechLabel->color = {0.9f, 0.1f, 0.1f, 1};
  }
  // Rounds to the nearest whole second: 2.6 shows as 3 and 2.4 as 2.
  SetLabel(speechLabel, "%.0f", static_cast<double>(t));
  Show(pauseInfoPannel, true);
}

// ---------------------------------------------------------------- one-shot effects

void IngameHud::OnClickGameStartButton() {
  // A second click finds the panel already hidden and is ignored.
  if (!Shown(startPannel)) return;
  Show(startPannel, false);
  // Escape and the pause on leaving the app both require this menu value, so neither works until
  // it is set.
  if (GameUIControl::instance != nullptr) GameUIControl::instance->currentOpenMenu = GameUIControl::OpenMenu::Ingame;
}

void IngameHud::ShowPlayerSpeechBubble(const char* state) {
  // Restarts the clock even when a bubble is already up, so a new message gets its full 2.5 s from
  // the running hide sequence.
  speechT = 0;
  if (speechLabel != nullptr) {
    speechLabel->fontSize = kSpeechFontSize;
    speechLabel->color = {0, 0, 0, 1};
    const char* text = nullptr;
    // Matched by content, so state must not be null. An unknown state leaves text null and the
    // label keeps its previous message.
    if (std::strcmp(state, Environment::FEVER_STATE) == 0) text = Pick(feverString);
    else if (std::strcmp(state, Environment::DEAD_STATE) == 0) text = Pick(deadString);
    else if (std::strcmp(state, Environment::SLOW_STATE) == 0) text = Pick(slowString);
    else if (std::strcmp(state, Environment::SPEED_UP) == 0) text = Pick(speedString);
    else if (std::strcmp(state, Environment::REVIVE_STATE) == 0) text = kReviveSpeech;
    if (text != nullptr) speechLabel->text.assign(text);
  }
  Show(playerspeechObject, true);
  // One hide sequence at a time: a second one would halve the bubble's time.
  if (speechRunning_) return;
  speechRunning_ = true;
  StartCoroutine(SpeechHideSequence());
}

Coroutine IngameHud::SpeechHideSequence() {
  for (;;) {
    // Counts fixed steps: at 0.02 s a step, about 125 of them pass before the bubble goes.
    // ShowPlayerSpeechBubble may set speechT back to 0 between two steps.
    speechT += Time::fixedDeltaTime();
    if (speechT >= kSpeechSeconds) {
      speechT = 0;
      Show(playerspeechObject, false);
      // Lets the next message start a sequence of its own. Left set, later bubbles would never be
      // hidden by the timer.
      speechRunning_ = false;
      co_return;
    }
    co_await WaitFixed();
  }
}

// go is held across the wait, so the object has to outlive it.
Coroutine IngameHud::HideLater(GameObject* go, float seconds) {
  co_await WaitSeconds{seconds};
  Show(go, false);
}

void IngameHud::ShowComboSet() {
  const ControlLogic* logic = ControlLogic::instance;
  if (comboObject == nullptr || logic == nullptr) return;
  // Back to normal size first, so each pop starts from 1 instead of from where the previous one
  // got to.
  comboObject->transform().localScale = {1, 1, 1};
  Show(comboObject, true);
  Tweens::Scale(comboObject->transform(), kComboPop, kComboPopSeconds);
  SetLabel(comboLabel, "COMBO %d", logic->comboNumber);
  ComboColoring();
}

void IngameHud::ComboColoring() {
  const int n = ControlLogic::instance->comboNumber;
  const bool high = Environment::Instance().IsGraphicHighSpec();
  // Starts an effect only on high-spec graphics and only if it is not already running, so its
  // sound is not repeated with every further hit. Other devices get the colour alone.
  auto effect = [&](size_t i) {
    if (!high || comboEffect[i] == nullptr || comboEffect[i]->activeSelf()) return;
    comboEffect[i]->SetActive(true);
    if (Sfx() != nullptr) Sfx()->PlaySFXComboActive();
  };
  Color c{1, 1, 1, 1};
  // Up to 48 white, 98 green, 148 cyan, 198 yellow, 248 magenta, and red from 249. Effects started
  // in one tier keep running through the higher ones and are cleared only here, when a combo is
  // back at 48 or less.
  if (n <= 48) {
    for (GameObject* e : comboEffect) Show(e, false);
  } else if (n <= 98) {
    c = {0, 1, 0, 1};
    effect(0);
    effect(1);
  } else if (n <= 148) {
    c = {0, 1, 1, 1};
  } else if (n <= 198) {
    c = {1, 0.92f, 0.016f, 1};
    effect(2);
  } else if (n <= 248) {
    c = {1, 0, 1, 1};
  } else {
    c = {1, 0, 0, 1};
    effect(3);
  }
  if (comboLabel != nullptr) comboLabel->color = c;
}

void IngameHud::ShowRageFeverObject() {
  Show(rageFeverCutObject, true);
  HideRageFeverObject();
}

// Starts the one-second timer rather than hiding at once, which is why ShowRageFeverObject can
// call it right after showing the picture.
void IngameHud::HideRageFeverObject() { StartCoroutine(HideLater(rageFeverCutObject, kFeverCutSeconds)); }

void IngameHud::ShowHitBackground() {
  Show(hitBackground, true);
  StartCoroutine(HideLater(hitBackground, kHitSeconds));
}

void IngameHud::BackgroundEffectBoostOn() {
  if (boostBackground == nullptr || Shown(boostBackground)) return;
  Show(boostBackground, true);
  if (auto* img = boostBackground->GetComponent<Image>()) {
    // Made transparent before the fade, so the background does not flash at full strength on its
    // first frame.
    img->color.a = 0;
    Tweens::Fade(img, 1, kBoostOffSeconds);
  }
}

void IngameHud::BackgroundEffectBoostOff() {
  // The results ask every frame; one fade-out at a time is enough.
  if (!Shown(boostBackground) || boostHiding_) return;
  boostHiding_ = true;
  if (auto* img = boostBackground->GetComponent<Image>()) Tweens::Fade(img, 0, kBoostOffSeconds);
  StartCoroutine(HideBoostLater());
}

Coroutine IngameHud::HideBoostLater() {
  // Waits exactly as long as the fade, so the object is switched off once it is transparent.
  // Clearing the flag afterwards allows the next fade-out.
  co_await WaitSeconds{kBoostOffSeconds};
  Show(boostBackground, false);
  boostHiding_ = false;
}

void IngameHud::ShowBonusEffectPannel() { Show(bonusEffectPannel, true); }
void IngameHud::HideBonusEffectPannel() { Show(bonusEffectPannel, false); }

void IngameHud::ReviveShowStartDialog() {
  // Show does nothing to an object that is already on. Switching the panel off first makes the
  // later call a real activation.
  Show(startDialogPannel, false);
  if (startDialogLabel != nullptr) startDialogLabel->text.assign(Pick(reviveString));
  Show(startDialogPannel, true);
}

// ---------------------------------------------------------------- show and hide

void IngameHud::HideIngameUI() {
  Show(directionUI, false);
  Show(earnCoinUI, false);
  Show(scoreUI, false);
  HideHPbar();
  HideIngamePauseButton();
  HideBonusAlphabet();
  HideBonusSlider();
  // Needed after HideBonusSlider, which brings the health bar back when it closes a visible bonus
  // slider.
  HideHPbar();
  HideComboSet();
  Show(startPannel, false);
  Show(startDialogPannel, false);
  Show(distanceNewBadge, false);
  Show(killingScoreNewBadge, false);
  Show(lowEffectObject, false);
  if (feverBar != nullptr) Show(feverBar->gameObject(), false);
  // Nothing of a run that was left stays over the menus.
  for (GameObject* go : {boostBackground, hitBackground, rageFeverCutObject, bonusEffectPannel, playerspeechObject,
                         pauseInfoPannel})
    Show(go, false);
  if (distanceEffect != nullptr) Show(distanceEffect->gameObject(), false);
}

// This is startPannel, the one OnClickGameStartButton closes. The similarly named ShowStartDialog
// opens startDialogPannel, the message shown during play.
void IngameHud::ShowStartDialogUI() { Show(startPannel, true); }
void IngameHud::HideStartDialogUI() { Show(startPannel, false); }
void IngameHud::ShowStartDialog() { Show(startDialogPannel, true); }

void IngameHud::ShowPauseButton() {
  if (pauseButton == nullptr) return;
  Show(pauseButton->gameObject(), true);
  // HidePauseButton also blocks clicks, so showing the button has to allow them again.
  pauseButton->interactable = true;
}

void IngameHud::HidePauseButton() {
  if (pauseButton == nullptr) return;
  Show(pauseButton->gameObject(), false);
  pauseButton->interactable = false;
}

// Unlike HidePauseButton, leaves the button's interactable flag as it was.
void IngameHud::HideIngamePauseButton() {
  if (pauseButton != nullptr) Show(pauseButton->gameObject(), false);
}

void IngameHud::ShowHpBar() { Show(lifeSliderObject, true); }
void IngameHud::HideHPbar() { Show(lifeSliderObject, false); }

void IngameHud::ShowBonusSlider() {
  Show(bonusObject, true);
  // The health bar and the bonus slider replace each other, so showing one hides the other.
  HideHPbar();
}

void IngameHud::HideBonusSlider() {
  // Without this check every call would turn the health bar on, even when no bonus slider was up
  // to be replaced.
  if (!Shown(bonusObject)) return;
  Show(bonusObject, false);
  ShowHpBar();
}

void IngameHud::HideComboSet() { Show(comboObject, false); }

void IngameHud::HideBonusAlphabet() {
  Show(bonusParent, false);
  // Fades the letters as well, so those lit in the last run do not come back bright.
  for (Image* img : alphabetImage) HudWidgets::SetAlpha(img, kDimAlpha);
}

void IngameHud::HideLowHpEffect() { Show(lowEffectObject, false); }
void IngameHud::CursorHide() { Show(cursorImage, false); }
