/*
 * Supplies the engine's time and input from the device or from a replay player, and copies them to
 * a recorder if one is set. Now opens a frame and fixes the time DeviceSeconds returns until the
 * next call. It has to run before PollEvents, because a recorded event belongs to the frame line
 * before it.
 */
#include "app/ReplayBackend.h"

#include "app/ReplayPlayer.h"
#include "app/ReplayRecorder.h"

namespace {
const ReplayBackend* active = nullptr;
}  // namespace

ReplayBackend::ReplayBackend(Backend& device) : device_(device) {
  ignored_.reserve(64);
  active = this;
}

ReplayBackend::~ReplayBackend() {
  // A newer instance may have taken over, and its registration must stay.
  if (active == this) active = nullptr;
}

double ReplayBackend::DeviceSeconds() { return active != nullptr ? active->now_ : 0.0; }

double ReplayBackend::Now() {
  // The device clock still runs while replaying: the headless one counts its frames by it.
  const double real = device_.Now();
  now_ = player_ != nullptr ? player_->NextFrame() : real;
  if (recorder_ != nullptr) recorder_->Frame(now_);
  return now_;
}

void ReplayBackend::PollEvents(std::vector<InputEvent>& out) {
  if (player_ != nullptr) {
    ignored_.clear();
    device_.PollEvents(ignored_);
    // The real events are dropped while replaying, except that closing the window is remembered.
    for (const InputEvent& e : ignored_)
      if (e.type == InputEvent::Type::Quit) closed_ = true;
    player_->AppendEvents(out);
    return;
  }
  // The caller's list may already hold events; recording starts after them.
  const size_t first = out.size();
  device_.PollEvents(out);
  if (recorder_ == nullptr) return;
  for (size_t i = first; i < out.size(); ++i) recorder_->Event(out[i]);
}
