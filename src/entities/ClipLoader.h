#pragma once
// Loads a flip-book clip from numbered frame files ("<path>_0", "<path>_1", ... until one is
// missing), and tells when the art was reloaded so shared controllers can be built again.
#include <cstdint>
#include <string>

#include "engine/anim/AnimationClip.h"

class ClipLoader {
 public:
  static AnimationClip Load(const std::string& path, float fps, bool loop);
  // The same, with one empty frame after the last that fires `event` (an effect hides there).
  static AnimationClip LoadWithEndEvent(const std::string& path, float fps, const char* event);
  // True when controllers built at `builtAt` may point at sprites that were freed since
  // (objects were freed, as when an engine or scene ends); updates `builtAt`. Controllers
  // replaced after this must be kept alive: objects still holding them may not have gone.
  static bool ArtChanged(uint64_t& builtAt);
};
