#pragma once
// A fresh engine on the headless backend for each test, and helpers to run frames.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "platform/headless/HeadlessBackend.h"

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    backend_ = std::make_unique<HeadlessBackend>();
    engine_ = std::make_unique<Engine>(*backend_);
  }
  void TearDown() override {
    engine_.reset();
    backend_.reset();
  }
  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) engine_->Frame();
  }
  // Runs frames until at least this much game time has passed.
  void RunSeconds(float s) {
    const float end = engine_->time() + s;
    while (engine_->time() < end) engine_->Frame();
  }
  void Pointer(InputEvent::Type type, float x, float y) { backend_->Push({type, 0, x, y}); }

  std::unique_ptr<HeadlessBackend> backend_;
  std::unique_ptr<Engine> engine_;
};
