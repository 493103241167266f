#pragma once
// A tween made of other tweens on one timeline: appended one after another, joined to run
// together, inserted at given times, with intervals and callbacks in between. Tweens
// added to a sequence are driven by it alone; add them before they start.
#include <functional>

#include "engine/tween/Tween.h"

class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(Tween t) : Tween(t) {}

  // Starts `t` when everything appended so far has ended.
  Sequence& Append(Tween t);
  // Starts `t` together with the last appended tween.
  Sequence& Join(Tween t);
  // Starts `t` at this many seconds into the sequence.
  Sequence& Insert(float atSeconds, Tween t);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> action);
  Sequence& InsertCallback(float atSeconds, std::function<void()> action);
};
