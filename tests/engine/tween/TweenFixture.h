#pragma once
// A fresh engine per test plus helpers to run tween time in whole 60 Hz frames.
#include <cmath>

#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "support/EngineFixture.h"

class TweenTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RunFrames(1);  // starts the clock: every later frame is 1/60 s
  }
  // Runs frames covering this much game time (rounded to whole frames).
  void Run(float seconds) { RunFrames(static_cast<int>(std::lround(seconds * 60.0f))); }
};

// The smallest drawable UI element, for colour tweens.
class TestGraphic : public Graphic {
 public:
  void Emit(DrawList&, const Affine2D&, const Rect&, float) const override {}
};
