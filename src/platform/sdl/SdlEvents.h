#pragma once
// Turns SDL's window, mouse, touch and key events into the engine's input events: the
// left mouse button and each touch become fingers in reference pixels, Escape and the
// Android back key become Back, and minimising or losing focus pauses the app once.
#include <SDL.h>

#include <array>
#include <vector>

#include "engine/Backend.h"
#include "platform/sdl/Letterbox.h"

class SdlEvents {
 public:
  static constexpr int kMaxFingers = 4;  // as many as the engine tracks

  // Appends what one SDL event means to the game; `box` maps window pixels.
  void Translate(const SDL_Event& e, const Letterbox& box, int windowWidth, int windowHeight,
                 std::vector<InputEvent>& out);

 private:
  struct Finger {
    bool held = false;
    SDL_FingerID id = 0;
    float x = 0, y = 0;  // last reference position, for the release
  };
  void Mouse(const SDL_Event& e, const Letterbox& box, std::vector<InputEvent>& out);
  void Touch(const SDL_Event& e, const Letterbox& box, int windowWidth, int windowHeight,
             std::vector<InputEvent>& out);
  void Window(const SDL_Event& e, std::vector<InputEvent>& out);
  void Pause(std::vector<InputEvent>& out);
  void Resume(std::vector<InputEvent>& out);
  void Quit(std::vector<InputEvent>& out);
  int SlotOf(SDL_FingerID id) const;
  int FreeSlot() const;
  static void Emit(InputEvent::Type type, int finger, float x, float y, std::vector<InputEvent>& out);

  std::array<Finger, kMaxFingers> touches_{};
  bool mouseHeld_ = false;
  float mouseX_ = 0, mouseY_ = 0;
  bool paused_ = false;
  bool quitSent_ = false;
};
