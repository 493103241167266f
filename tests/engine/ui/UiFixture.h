#pragma once
// An engine with the UI event system installed, one screen canvas, and touches given in
// canvas pixels (origin bottom left) the way a finger would make them.
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "support/EngineFixture.h"

class UiTest : public EngineTest {
 protected:
  using Box = UiFactory::Box;
  void SetUp() override {
    EngineTest::SetUp();
    EventSystem::Install();
    canvas_ = UiFactory::CanvasRoot("Canvas");
  }
  Transform* root() { return &canvas_->transform(); }

  void Push(InputEvent::Type type, Vector2 p, int finger = 0) {
    backend_->Push({type, finger, p.x, kReferenceHeight - p.y});
  }
  void Down(Vector2 p, int finger = 0) { Push(InputEvent::Type::Down, p, finger); }
  void MoveTo(Vector2 p, int finger = 0) { Push(InputEvent::Type::Move, p, finger); }
  void Up(Vector2 p, int finger = 0) { Push(InputEvent::Type::Up, p, finger); }
  void Tap(Vector2 p) {
    Down(p);
    RunFrames(1);
    Up(p);
    RunFrames(2);
  }
  // Press at `from`, move in even steps, one a frame, and lift at `to`.
  void Drag(Vector2 from, Vector2 to, int steps) {
    Down(from);
    RunFrames(1);
    for (int i = 1; i <= steps; ++i) {
      MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
      RunFrames(1);
    }
    Up(to);
    RunFrames(1);
  }

  GameObject* canvas_ = nullptr;
};
