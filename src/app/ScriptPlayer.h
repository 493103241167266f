#pragma once
// Plays a --script file: timed touches, back key, clicks on named buttons, application
// pause/resume and quit, in file order, at game times. A click waits (up to 10 s of game
// time) for an active, interactable button of that name; events after it wait with it.
#include <string>
#include <vector>

#include "engine/Engine.h"

struct ScriptEvent {
  enum class Kind { Down, Move, Up, Back, Click, PauseApp, ResumeApp, Quit } kind;
  float time = 0;
  float x = 0, y = 0;
  std::string name;
  int line = 0;
};

// Presses the button named `name` if one is active and interactable; false otherwise.
using ClickFunction = bool (*)(const std::string& name);

class ScriptPlayer : public InputSource {
 public:
  static constexpr float kClickWaitSeconds = 10.0f;

  // Parses script text; on error returns false with "line N: reason" in `error`.
  static bool Parse(const std::string& text, std::vector<ScriptEvent>& out, std::string& error);
  // A script is a regular file of at most kMaxScriptBytes: a device, a pipe or a folder is
  // refused at once (never read until it ends or blocks). False with the reason otherwise.
  static constexpr size_t kMaxScriptBytes = 16u << 20;
  static bool ReadFile(const std::string& path, std::string& text, std::string& error);

  ScriptPlayer(std::vector<ScriptEvent> events, ClickFunction click) : events_(std::move(events)), click_(click) {}
  void Poll(std::vector<InputEvent>& out) override;
  bool failed() const { return failed_; }
  const std::string& failure() const { return failure_; }
  bool finished() const { return next_ >= events_.size(); }

 private:
  std::vector<ScriptEvent> events_;
  ClickFunction click_;
  size_t next_ = 0;
  float clickWaitStart_ = -1;
  float lastX_ = 0, lastY_ = 0;
  bool failed_ = false;
  std::string failure_;
};
