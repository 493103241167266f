#pragma once
// A flip-book clip: sprites shown one after another at a frame rate, once or looping, with
// named events that fire when given frames come up. Null frames show nothing new, so a clip
// of null frames is a plain timeline of events (a panel's motion done by tweens).
#include <string>
#include <vector>

struct Sprite;

struct AnimationEventKey {
  int frame = 0;
  std::string name;
};

struct AnimationClip {
  std::string name;
  std::vector<const Sprite*> frames;
  float frameRate = 12;
  bool loop = true;
  std::vector<AnimationEventKey> events;

  int frameCount() const { return static_cast<int>(frames.size()); }
  // Seconds for one pass; a clip without frames lasts one frame's time.
  float length() const;
};
