/*
 * Runs each transition as a coroutine on a fixed timetable: close the hole, switch the menus while
 * the screen is covered, then open it again. The four request methods start a coroutine only while
 * running_ is zero; the coroutines themselves do not check, so callers should go through the
 * requests. The timing rests on the waits alone, as nothing here asks the keyhole whether it has
 * finished.
 */
#include "effects/EffectKeyholeControl.h"

#include <cmath>

#include "audio/AudioSFXManager.h"
#include "effects/Keyhole.h"
#include "engine/GameObject.h"
#include "run/ControlLogic.h"
#include "run/Environment.h"
#include "ui/GameUIControl.h"

namespace {
constexpr float kKeyholeSeconds = 0.5f;
// Counted from the start of closing, so it must stay longer than kKeyholeSeconds: 0.5 s of closing
// leaves 0.5 s of dark before the menus change.
constexpr float kDarkBeforeSwitch = 1.0f;
constexpr float kDarkAfterSwitch = 0.5f;
constexpr float kOpenSettle = 0.5f;
const Color kBlack{0, 0, 0, 1};
// The hole's side moves by D x sqrt(2) times the curve: a curve that ends at 1 / sqrt(2) closes
// the hole exactly when the transition ends and opens it to the full cover over the whole time.
const float kCurveEnd = 1 / std::sqrt(2.0f);

void KeyholeSound() {
  if (AudioSFXManager::instance != nullptr) AudioSFXManager::instance->PlaySFXstageKeyHole();
}
}  // namespace

EffectKeyholeControl::EffectKeyholeControl()
    : keyhole(&Keyhole::Create), curve(AnimationCurve::EaseInOut(0, 0, 1, kCurveEnd)) {}

void EffectKeyholeControl::Close() {
  // The curve goes in by address, so it is a member that outlives this call rather than a local.
  // The last argument is what tells closing from opening.
  ScreenEffects::Keyhole(keyhole, target != nullptr ? &target->transform() : nullptr, kBlack, kKeyholeSeconds, &curve,
                         this, true);
}

void EffectKeyholeControl::Open() {
  ScreenEffects::Keyhole(keyhole, target != nullptr ? &target->transform() : nullptr, kBlack, kKeyholeSeconds, &curve,
                         this, false);
}

void EffectKeyholeControl::CloseStartMenu() {
  if (GameUIControl* ui = GameUIControl::instance) {
    ui->AllCloseStartMenu();
    ui->ShowStartDialogUI();
  }
}

void EffectKeyholeControl::GoHome() {
  GameUIControl* ui = GameUIControl::instance;
  if (ui != nullptr) ui->ChangeScene(GameUIControl::OpenMenu::Home);
  // Set even without a GameUIControl, so the view still reads as the menu.
  Environment::Instance().currentView = Environment::GameScreen::MenuUI;
  if (ui != nullptr) ui->AllOpenStartMenu();
}

void EffectKeyholeControl::KeyHoleEnter() {
  if (!running()) StartCoroutine(KeyHoleEnterCorutine());
}
void EffectKeyholeControl::KeyholeGameOverScreen() {
  if (!running()) StartCoroutine(KeyholeGameOverCorutine());
}
void EffectKeyholeControl::KeyholeGoHomeScreen() {
  if (!running()) StartCoroutine(KeyHoleGoHomeCorutine());
}
void EffectKeyholeControl::KeyholeGameOverGoHomeScreen() {
  if (!running()) StartCoroutine(KeyHoleGameOverGoHomeCorutine());
}

Coroutine EffectKeyholeControl::KeyHoleEnterCorutine() {
  // Lives in the coroutine's frame, so the count drops when the sequence ends and also when the
  // frame is destroyed early.
  const Running busy(running_);
  KeyholeSound();
  Close();
  co_await WaitSeconds{kDarkBeforeSwitch};
  CloseStartMenu();
  co_await WaitSeconds{kDarkAfterSwitch};
  Open();
  co_await WaitSeconds{kOpenSettle};
  // Swipes come back only after the 0.5 s opening, about 2 s after the start.
  if (ControlLogic::instance != nullptr) ControlLogic::instance->UnblockSwipe();
}

Coroutine EffectKeyholeControl::KeyholeGameOverCorutine() {
  const Running busy(running_);
  KeyholeSound();
  Close();
  co_await WaitSeconds{kDarkBeforeSwitch};
  CloseStartMenu();
  co_await WaitSeconds{kDarkAfterSwitch};
  Open();
  // Follows Open with no wait between them, so the panel goes in the same step in which the
  // opening starts.
  if (GameUIControl::instance != nullptr) GameUIControl::instance->HideGameOverPannel();
  co_await WaitSeconds{kOpenSettle};
  if (ControlLogic::instance != nullptr) ControlLogic::instance->UnblockSwipe();
}

Coroutine EffectKeyholeControl::KeyHoleGoHomeCorutine() {
  const Running home(goingHome_);
  {
    // The inner scope ends as soon as the opening starts, 1.5 s in, so a new transition can be
    // requested during the last 0.5 s while goingHome() still holds.
    const Running busy(running_);
    Close();
    co_await WaitSeconds{kDarkBeforeSwitch};
    GoHome();
    co_await WaitSeconds{kDarkAfterSwitch};
    Open();
  }
  co_await WaitSeconds{kOpenSettle};
}

Coroutine EffectKeyholeControl::KeyHoleGameOverGoHomeCorutine() {
  const Running home(goingHome_);
  {
    const Running busy(running_);
    Close();
    co_await WaitSeconds{kDarkBeforeSwitch};
    // Hidden while the hole is closed, so the player does not see the panel vanish.
    if (GameUIControl::instance != nullptr) GameUIControl::instance->HideGameOverPannel();
    GoHome();
    co_await WaitSeconds{kDarkAfterSwitch};
    Open();
  }
  co_await WaitSeconds{kOpenSettle};
}
