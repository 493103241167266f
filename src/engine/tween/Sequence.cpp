/*
 * Forwards each step of building a timeline to TweenManager, which links the tween in and works
 * out its start time. Every method returns the sequence, so calls chain even when a tween was
 * refused.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenManager.h"

Sequence& Sequence::Append(Tween t) {
  TweenManager::AddToSequence(*this, t, 0, true, false);
  return *this;
}

Sequence& Sequence::Join(Tween t) {
  TweenManager::AddToSequence(*this, t, 0, false, true);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween t) {
  TweenManager::AddToSequence(*this, t, atSeconds < 0 ? 0 : atSeconds, false, false);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  TweenManager::AppendInterval(*this, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> action) {
  Tween c = TweenManager::Create(TweenKind::Callback, nullptr, nullptr, 0, nullptr, 0);
  c.OnComplete(std::move(action));
  // A refused callback is killed here, since left alone it would run as a tween of its own at the
  // next update.
  if (!TweenManager::AddToSequence(*this, c, 0, true, false)) c.Kill();
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> action) {
  Tween c = TweenManager::Create(TweenKind::Callback, nullptr, nullptr, 0, nullptr, 0);
  c.OnComplete(std::move(action));
  if (!TweenManager::AddToSequence(*this, c, atSeconds < 0 ? 0 : atSeconds, false, false)) c.Kill();
  return *this;
}
