/*
 * Turns queued input events into one touch state per frame, which the static getters read from the
 * current engine's Input. BeginFrame must run once per frame before the getters: it ages each
 * finger's phase, applies the events and packs the active fingers into touches_. A finger shows at
 * most one press or release per frame, and further ones wait in carry_ so that a quick tap is not
 * lost.
 */
#include "engine/Input.h"

#include "engine/Engine.h"

namespace {
// Room for the presses and releases held back to the next frame.
constexpr size_t kCarryReserve = 16;

Input& Current() { return Engine::Current().input(); }
}  // namespace

int Input::touchCount() { return Current().touchCount_; }

Touch Input::GetTouch(int index) {
  const Input& in = Current();
  // An index out of range gives a default Touch instead of reading an old entry.
  if (index < 0 || index >= in.touchCount_) return {};
  return in.touches_[static_cast<size_t>(index)];
}

bool Input::GetKeyDown(KeyCode key) { return key == KeyCode::Escape && Current().backDown_; }

bool Input::GetMouseButtonDown(int button) {
  // Touch 0 is the active finger with the lowest number.
  return button == 0 && touchCount() > 0 && GetTouch(0).phase == TouchPhase::Began;
}
bool Input::GetMouseButton(int button) {
  if (button != 0 || touchCount() == 0) return false;
  const TouchPhase p = GetTouch(0).phase;
  return p != TouchPhase::Ended && p != TouchPhase::Canceled;
}
bool Input::GetMouseButtonUp(int button) {
  return button == 0 && touchCount() > 0 && GetTouch(0).phase == TouchPhase::Ended;
}
// Keeps the last position after the finger is lifted.
Vector2 Input::mousePosition() { return Current().fingers_[0].position; }

// A second press or release in one frame waits for the next; the first such frame must not
// find the waiting list without room.
Input::Input() { carry_.reserve(kCarryReserve); }

// touches_ needs no clearing, as touchCount_ guards its old entries.
void Input::Reset() {
  fingers_ = {};
  touchCount_ = 0;
  backDown_ = false;
  carry_.clear();
}

void Input::BeginFrame(std::vector<InputEvent>& events, std::vector<InputEvent>& appEvents) {
  backDown_ = false;
  // Marks fingers whose press or release has been used up for this frame.
  std::array<bool, kMaxFingers> changed{};
  for (size_t i = 0; i < fingers_.size(); ++i) {
    Finger& f = fingers_[i];
    f.previous = f.position;
    f.active = false;
    if (f.endPending) {
      changed[i] = true;  // this frame reports the release held back last frame
      f.endPending = false;
      f.down = false;
      f.phase = TouchPhase::Ended;
      f.active = true;
    } else if (f.down) {
      f.phase = TouchPhase::Stationary;
      f.active = true;
    }
  }
  // Events held back last frame go first.
  if (!carry_.empty()) {
    // They are older than the new events, and a press placed after its own release would leave the
    // finger stuck down.
    events.insert(events.begin(), carry_.begin(), carry_.end());
    carry_.clear();
  }
  for (size_t i = 0; i < events.size(); ++i) {
    const InputEvent& e = events[i];
    const bool pointer = e.type == InputEvent::Type::Down || e.type == InputEvent::Type::Move ||
                         e.type == InputEvent::Type::Up;
    if (!pointer) {
      if (e.type == InputEvent::Type::Back) backDown_ = true;
      appEvents.push_back(e);
      continue;
    }
    if (e.finger < 0 || e.finger >= kMaxFingers) continue;
    Finger& f = fingers_[static_cast<size_t>(e.finger)];
    // Flips the y axis: 0 in the event becomes kReferenceHeight, so y grows upwards.
    const Vector2 pos{e.x, kReferenceHeight - e.y};
    if (e.type == InputEvent::Type::Move) {
      // After a quick release the finger stays where it was lifted.
      if (f.down && !f.endPending) f.position = pos;
      continue;
    }
    // A release in the same frame as its press passes, as it only sets endPending. For down, up,
    // down in one frame, frame 1 reports Began, frame 2 Ended, and the second press is held back
    // twice and begins in frame 3.
    if (changed[static_cast<size_t>(e.finger)] &&
        !(e.type == InputEvent::Type::Up && f.phase == TouchPhase::Began && !f.endPending)) {
      carry_.push_back(e);  // a second press or release waits for the next frame
      continue;
    }
    // A press of a finger already down, or a release of one that is up, changes nothing.
    if (e.type == InputEvent::Type::Down && !f.down) {
      f.down = true;
      f.active = true;
      // Equal positions keep a new touch from reporting a jump from where the finger was last
      // lifted.
      f.position = f.previous = pos;
      f.phase = TouchPhase::Began;
      changed[static_cast<size_t>(e.finger)] = true;
    } else if (e.type == InputEvent::Type::Up && f.down) {
      f.position = pos;
      if (f.phase == TouchPhase::Began) {
        f.endPending = true;  // report Began now, Ended next frame
      } else {
        f.down = false;
        f.phase = TouchPhase::Ended;
      }
      changed[static_cast<size_t>(e.finger)] = true;
    }
  }
  // The caller's list is used up here; whatever must survive is in carry_ or appEvents.
  events.clear();
  touchCount_ = 0;
  for (int i = 0; i < kMaxFingers; ++i) {
    Finger& f = fingers_[static_cast<size_t>(i)];
    if (!f.active) continue;
    // Decided after all events, so several moves in a frame give one Moved with their total delta,
    // and Began or Ended is not overwritten.
    if (f.phase == TouchPhase::Stationary && !(f.position == f.previous)) f.phase = TouchPhase::Moved;
    touches_[static_cast<size_t>(touchCount_++)] = {i, f.position, f.position - f.previous, f.phase};
  }
}
