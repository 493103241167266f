#pragma once
// Touches and keys as the game reads them. Positions are in pixels of the 1080 x 1920
// reference screen with the origin at the bottom left (y up), like the world. A press
// and release inside one frame still shows as Began in one frame and Ended in the next.
#include <array>
#include <vector>

#include "engine/Backend.h"
#include "engine/Math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode { Escape };

class Input {
 public:
  Input();
  static int touchCount();
  static Touch GetTouch(int index);
  static bool GetKeyDown(KeyCode key);
  // Mouse-style view of finger 0 for code that prefers it.
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mousePosition();

  // Engine side: fold this frame's raw events into touches. Returns the app events.
  void BeginFrame(std::vector<InputEvent>& events, std::vector<InputEvent>& appEvents);
  void Reset();

 private:
  static constexpr int kMaxFingers = 4;
  struct Finger {
    bool down = false;        // held this frame
    bool active = false;      // reported this frame
    Vector2 position, previous;
    TouchPhase phase = TouchPhase::Ended;
    bool endPending = false;  // released in the same frame it began
  };
  std::array<Finger, kMaxFingers> fingers_{};
  std::array<Touch, kMaxFingers> touches_{};
  int touchCount_ = 0;
  bool backDown_ = false;
  std::vector<InputEvent> carry_;  // events held back to the next frame
};
