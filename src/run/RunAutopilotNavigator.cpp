#include "run/RunAutopilotNavigator.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollSnap.h"
#include "run/ControlLogic.h"
#include "run/Environment.h"
#include "storage/Inventory.h"
#include "ui/GameUIControl.h"
#include "ui/ResultPanel.h"
#include "ui/UiSwitch.h"

namespace {
// A person's pause between reading a screen and pressing.
constexpr int kPauseFramesMin = 15;
constexpr int kPauseFramesMax = 45;
// A revive by diamonds costs this much (the offer's own price).
constexpr int kReviveDiamonds = 50;
// Where it taps to hurry the results (reference pixels).
constexpr float kTapX = 540.0f, kTapY = 1200.0f;

// Panels that only need closing, in the order a person would dismiss them.
constexpr const char* kClosers[] = {
    "adCloseButton",            "OnCloseStageUnlcokPannel", "OnClickCloseEarnPannel", "OnClickUpgradeDonePannelClose",
    "OnCloseDiaLessPannel",     "OnCloseLessPannel",      "OnCloseIngamePurchaseShop",
    "OnClickCloseQuestBoard",   "pauseExitButton",
};
}  // namespace

RunAutopilotNavigator::RunAutopilotNavigator(Click click, std::function<uint32_t()> random)
    : click_(std::move(click)), random_(std::move(random)) {
  Pause();
}

bool RunAutopilotNavigator::PressByName(std::string_view name) {
  Button* b = Button::FindActiveByName(name);
  return b != nullptr && b->Press();
}

void RunAutopilotNavigator::Act(std::vector<InputEvent>& out) {
  if (--waitFrames_ > 0) return;
  if (Decide(out)) Pause();
}

void RunAutopilotNavigator::Pause() {
  waitFrames_ = kPauseFramesMin + static_cast<int>(random_() % (kPauseFramesMax - kPauseFramesMin));
}

bool RunAutopilotNavigator::Press(const char* name) { return click_ && click_(name); }

bool RunAutopilotNavigator::Decide(std::vector<InputEvent>& out) {
  if (CloseDialogs() || AnswerRevive() || ReadResults(out)) return true;
  if (Press("OnClickEventItemGet") || Press("CloseOpenEventPannel")) return true;
  if (Press("startButton")) return true;  // the intro
  if (Environment::Instance().currentView != Environment::GameScreen::MenuUI) return false;
  // Once a session it looks at the event gift on the home screen.
  if (!sawEvent_ && Press("openeventButton")) return sawEvent_ = true;
  return ChooseStage();
}

bool RunAutopilotNavigator::CloseDialogs() {
  for (const char* name : kClosers)
    if (Press(name)) return true;
  return false;
}

bool RunAutopilotNavigator::AnswerRevive() {
  if (Button::FindActiveByName("OnClickExitRevivePannel") == nullptr) return false;
  if (Inventory::Instance().GetDiamond() >= kReviveDiamonds && Press("OnClickReviveUseDiamond")) return true;
  return Press("OnClickExitRevivePannel");
}

bool RunAutopilotNavigator::ReadResults(std::vector<InputEvent>& out) {
  if (Button::FindActiveByName("resultRetryBtn") != nullptr) {
    touchedResults_ = false;
    if (++runsInStage_ >= runsPerStage_) {
      runsInStage_ = 0;
      goingHome_ = true;
      return Press("resultHomeBtn");
    }
    ++runsStarted_;
    return Press("resultRetryBtn");
  }
  // While the rows count up, every other run it taps once to see them all at once.
  const GameUIControl* ui = GameUIControl::instance;
  const ResultPanel* results = ui != nullptr ? ui->resultPanel : nullptr;
  if (results == nullptr || !results->isShowedGameOverPannel || touchedResults_) return false;
  touchedResults_ = true;
  if (runsStarted_ % 2 == 0) return false;
  out.push_back({InputEvent::Type::Down, 0, kTapX, kTapY});
  out.push_back({InputEvent::Type::Up, 0, kTapX, kTapY});
  return true;
}

bool RunAutopilotNavigator::ChooseStage() {
  GameUIControl* ui = GameUIControl::instance;
  if (ui == nullptr || !UiSwitch::Shown(ui->stageSelectPannel)) return Press("OnClickStageSelectOpen");
  if (goingHome_) {
    goingHome_ = false;
    ++targetStage_;
  }
  // It reads a panel once it has stopped gliding: only then does it show its lock.
  if (ui->scroll != nullptr && ui->scroll->moving()) return false;
  const int shown = ui->SelectedPanel();
  if (shown < targetStage_ && Press("rightArrow")) return true;
  if (shown > targetStage_ && Press("leftArrow")) return true;
  if (shown != targetStage_) {
    targetStage_ = shown;  // no further panel: play what is shown
  }
  if (Press("stageSelectButton")) {
    ++runsStarted_;
    return true;
  }
  // A locked stage: start again from the first.
  targetStage_ = 0;
  return shown != 0 && Press("leftArrow");
}
