/*
 * Routes each SDL event by type to a handler that may append input events to the caller's list.
 * Mouse and Touch share finger 0 through mouseHeld_ and touches_, so whichever presses first owns
 * it until release. Pause ends the presses still held before it reports the pause, which is why a
 * press keeps its last position. Two latches, paused_ and quitSent_, swallow repeats when SDL
 * reports one change through several events.
 */
#include "platform/sdl/SdlEvents.h"

void SdlEvents::Translate(const SDL_Event& e, const Letterbox& box, int windowWidth, int windowHeight,
                          std::vector<InputEvent>& out) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      Mouse(e, box, out);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      Touch(e, box, windowWidth, windowHeight, out);
      break;
    case SDL_KEYDOWN:
      // A held key keeps sending key-down events with repeat set; only the first counts, so one
      // long press gives one Back.
      if (e.key.repeat == 0 &&
          (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK))
        Emit(InputEvent::Type::Back, 0, 0, 0, out);
      break;
    case SDL_WINDOWEVENT:
      Window(e, out);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      Pause(out);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      Resume(out);
      break;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      Quit(out);
      break;
    default:
      break;
  }
}

void SdlEvents::Mouse(const SDL_Event& e, const Letterbox& box, std::vector<InputEvent>& out) {
  // Touch screens also report themselves as a mouse; those arrive as fingers already.
  if (e.type == SDL_MOUSEMOTION) {
    // Movement matters only during a press, so hovering adds nothing.
    if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseHeld_) return;
    const Vector2 p = box.ToReference(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
    // Kept for Pause, which has to send an Up without an event to take coordinates from.
    mouseX_ = p.x;
    mouseY_ = p.y;
    Emit(InputEvent::Type::Move, 0, p.x, p.y, out);
    return;
  }
  if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
  const Vector2 p = box.ToReference(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
  if (e.type == SDL_MOUSEBUTTONDOWN) {
    if (mouseHeld_ || touches_[0].held) return;  // finger 0 is taken by a touch
    mouseHeld_ = true;
    mouseX_ = p.x;
    mouseY_ = p.y;
    Emit(InputEvent::Type::Down, 0, p.x, p.y, out);
  } else if (mouseHeld_) {
    // Reached only for a press that was accepted: one refused above, or already ended by Pause,
    // gets no Up here.
    mouseHeld_ = false;
    Emit(InputEvent::Type::Up, 0, p.x, p.y, out);
  }
}

void SdlEvents::Touch(const SDL_Event& e, const Letterbox& box, int windowWidth, int windowHeight,
                      std::vector<InputEvent>& out) {
  // SDL gives finger positions as fractions of the window, so 0.5 across a window 540 wide is
  // pixel 270 before the letterbox mapping.
  const Vector2 p = box.ToReference(e.tfinger.x * static_cast<float>(windowWidth),
                                    e.tfinger.y * static_cast<float>(windowHeight));
  if (e.type == SDL_FINGERDOWN) {
    const int slot = FreeSlot();
    if (slot < 0) return;  // more fingers than the game follows
    touches_[static_cast<size_t>(slot)] = {true, e.tfinger.fingerId, p.x, p.y};
    Emit(InputEvent::Type::Down, slot, p.x, p.y, out);
    return;
  }
  // No slot means the finger was never followed, or Pause has already released it; the rest of its
  // events are dropped.
  const int slot = SlotOf(e.tfinger.fingerId);
  if (slot < 0) return;
  Finger& f = touches_[static_cast<size_t>(slot)];
  f.x = p.x;
  f.y = p.y;
  if (e.type == SDL_FINGERUP) f.held = false;
  Emit(e.type == SDL_FINGERUP ? InputEvent::Type::Up : InputEvent::Type::Move, slot, p.x, p.y, out);
}

void SdlEvents::Window(const SDL_Event& e, std::vector<InputEvent>& out) {
  switch (e.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      Pause(out);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      Resume(out);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      Quit(out);
      break;
    default:
      break;
  }
}

// Minimising can bring both a minimised and a focus-lost event, and paused_ lets only the first
// through. The Up events go out before PauseApp, so held fingers are released by the time the
// pause arrives.
void SdlEvents::Pause(std::vector<InputEvent>& out) {
  if (paused_) return;
  paused_ = true;
  // A press cannot end while the window is away, so end it now rather than leave it stuck.
  if (mouseHeld_) {
    mouseHeld_ = false;
    Emit(InputEvent::Type::Up, 0, mouseX_, mouseY_, out);
  }
  for (size_t i = 0; i < touches_.size(); ++i) {
    if (!touches_[i].held) continue;
    touches_[i].held = false;
    Emit(InputEvent::Type::Up, static_cast<int>(i), touches_[i].x, touches_[i].y, out);
  }
  Emit(InputEvent::Type::PauseApp, 0, 0, 0, out);
}

// Needs an earlier Pause, so the focus gained when the window first opens adds nothing.
void SdlEvents::Resume(std::vector<InputEvent>& out) {
  if (!paused_) return;
  paused_ = false;
  Emit(InputEvent::Type::ResumeApp, 0, 0, 0, out);
}

// Closing the last window makes SDL send SDL_QUIT as well as the close event; quitSent_ is never
// cleared, so Quit goes out once.
void SdlEvents::Quit(std::vector<InputEvent>& out) {
  if (quitSent_) return;
  quitSent_ = true;
  Emit(InputEvent::Type::Quit, 0, 0, 0, out);
}

// A released slot keeps its old id, so an id counts only while the slot is held.
int SdlEvents::SlotOf(SDL_FingerID id) const {
  for (size_t i = 0; i < touches_.size(); ++i)
    if (touches_[i].held && touches_[i].id == id) return static_cast<int>(i);
  return -1;
}

// Takes the lowest free slot, which becomes the finger number in the events. With the mouse held,
// the first touch gets slot 1 and only three touches fit.
int SdlEvents::FreeSlot() const {
  for (size_t i = 0; i < touches_.size(); ++i) {
    if (i == 0 && mouseHeld_) continue;  // the mouse is finger 0
    if (!touches_[i].held) return static_cast<int>(i);
  }
  return -1;
}

void SdlEvents::Emit(InputEvent::Type type, int finger, float x, float y, std::vector<InputEvent>& out) {
  InputEvent ev{type};
  ev.finger = finger;
  ev.x = x;
  ev.y = y;
  out.push_back(ev);
}
