#pragma once
// Routes touches to the UI each frame: finds the topmost touchable graphic under each
// finger and sends press, drag and release to the widget that owns it. Touches still
// reach the game through Input as well.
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
