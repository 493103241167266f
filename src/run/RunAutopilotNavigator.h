#pragma once
// The autopilot's hand on the menus: it presses buttons by name, as a person reading the screen
// would, to get from the intro into a run, take or refuse the revive offer, read the results
// and retry, and every few runs go home and pick the next open stage.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"

class RunAutopilotNavigator {
 public:
  // Presses the active, interactable button with this name; true when it was pressed.
  using Click = std::function<bool(std::string_view)>;
  RunAutopilotNavigator(Click click, std::function<uint32_t()> random);

  // One frame away from the track: at most one press (or one touch) after a short pause.
  void Act(std::vector<InputEvent>& out);
  // Runs started so far and the stage it means to play next (zero-based).
  int runsStarted() const { return runsStarted_; }
  int targetStage() const { return targetStage_; }
  // How many runs it plays in one stage before going home for the next.
  void SetRunsPerStage(int runs) { runsPerStage_ = runs > 0 ? runs : 1; }

  // The default press: the same path as a script's click.
  static bool PressByName(std::string_view name);

 private:
  bool Decide(std::vector<InputEvent>& out);
  bool CloseDialogs();
  bool AnswerRevive();
  bool ReadResults(std::vector<InputEvent>& out);
  bool ChooseStage();
  bool Press(const char* name);
  void Pause();

  Click click_;
  std::function<uint32_t()> random_;
  int waitFrames_ = 0;
  int runsStarted_ = 0;
  int runsInStage_ = 0;
  int runsPerStage_ = 3;
  int targetStage_ = 0;
  bool touchedResults_ = false;
  bool goingHome_ = false;
  bool sawEvent_ = false;
};
