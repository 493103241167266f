#pragma once
// Routes each frame's touches to the widget owning the topmost touchable graphic under
// each finger (press, drag, release); the game still sees every touch through Input.
#include "engine/Math.h"

class Graphic;
class PointerHandler;

class EventSystem {
 public:
  // Hooks the event system into the current engine's frame and forgets old touches.
  static void Install();
  // The frame hook: reads this frame's touches and dispatches them.
  static void Process();

  // Whether a touch of this frame is over a graphic that catches touches.
  static bool IsPointerOverUI();
  static bool IsPointerOverUI(int fingerId);
  // The graphic drawn last among those under the point that catch touches, or nullptr.
  static Graphic* Raycast(Vector2 canvasPoint);
  // The nearest handler on the graphic's object or above it that takes presses (or drags).
  static PointerHandler* FindHandler(const Graphic* hit, bool press);

  // A widget going away drops every touch that holds it.
  static void Forget(const PointerHandler* handler);
};
