#pragma once
// Short builders for scene code: a canvas, a bare rectangle, panels, images, labels,
// labelled buttons and read-only bars, each a named object under a parent.
#include <functional>
#include <string>

#include "engine/DrawList.h"
#include "engine/Math.h"
#include "engine/Resources.h"

class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollSnap;
class Slider;
class Text;
class Transform;

class UiFactory {
 public:
  // Where a widget sits in its parent: anchors, anchored position, size and pivot.
  struct Box {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 position{0, 0};
    Vector2 size{100, 100};
    Vector2 pivot{0.5f, 0.5f};
    // A fixed size at an anchor point.
    static Box At(Vector2 position, Vector2 size, Vector2 anchor = {0.5f, 0.5f});
    // Stretched between two anchor points with no margin.
    static Box Stretch(Vector2 anchorMin = {0, 0}, Vector2 anchorMax = {1, 1});
  };

  // A screen canvas covering the reference screen.
  static GameObject* CanvasRoot(std::string name, int sortingOrder = 0);
  static RectTransform* Node(Transform* parent, std::string name, const Box& box);
  // A stretched image between two anchor points (a flat colour without a sprite).
  static Image* Panel(Transform* parent, std::string name, Vector2 anchorMin, Vector2 anchorMax, Color color,
                      const Sprite* sprite = nullptr);
  static Image* Picture(Transform* parent, std::string name, const Box& box, const Sprite* sprite,
                        Color color = Color::white());
  // Labels do not catch touches, so they never block what is under them.
  static Text* Label(Transform* parent, std::string name, const Box& box, std::string text, float fontSize,
                     TextAlign align = TextAlign::MiddleCenter, Color color = Color::white());
  // A button with an image (the target graphic) and a child label named "Text".
  static Button* ButtonWithLabel(Transform* parent, std::string name, const Box& box, std::string label,
                                 float fontSize, const Sprite* sprite, std::function<void()> onClick = {});
  // A read-only bar: a background image and a fill image child driven by the value.
  // A snapping view catching touches over its whole box, with `panels` empty panels
  // (children of its content, named "Panel0", "Panel1", ...) to fill.
  static ScrollSnap* SnapView(Transform* parent, std::string name, const Box& box, int panels);
  static Slider* Bar(Transform* parent, std::string name, const Box& box, Color back, Color fill, float maxValue = 1);
};
