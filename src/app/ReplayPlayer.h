#pragma once
// Plays a replay file back: hands out the recorded device clock frame by frame and the input
// events that arrived in each frame, until the recording runs out.
#include <string>
#include <vector>

#include "app/ReplayFormat.h"

class ReplayPlayer {
 public:
  // Reads and checks `path`; a replay from another game version, or one that does not read
  // or check, is refused with a one-line reason in `error`.
  bool Load(const std::string& path, const std::string& gameVersion, std::string& error);
  // For tests: the replay as already parsed.
  void Use(Replay replay);

  const ReplayHeader& header() const { return replay_.header; }
  const Replay& replay() const { return replay_; }
  bool done() const { return next_ >= replay_.frames.size(); }
  // The next frame's device time; moves on to that frame.
  double NextFrame();
  // Appends the current frame's events.
  void AppendEvents(std::vector<InputEvent>& out) const;

 private:
  Replay replay_;
  size_t next_ = 0;
  size_t current_ = 0;
};
