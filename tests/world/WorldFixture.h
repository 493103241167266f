#pragma once
// A fresh engine with the object pools built in an empty scene, the stores forgotten.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "run/Environment.h"
#include "support/EngineFixture.h"
#include "world/MapPattern.h"
#include "world/MemoryPool.h"

class PoolTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Log::SetQuiet(true);
    Environment::ResetForTests();
    MapPattern::ResetForTests();
    poolObject = GameObject::Create("MemoryPool");
    pool = poolObject->AddComponent<MemoryPool>();
    RunFrames(1);
  }
  void TearDown() override {
    EngineTest::TearDown();
    MapPattern::ResetForTests();
    Environment::ResetForTests();
    Log::SetQuiet(false);
  }

  GameObject* poolObject = nullptr;
  MemoryPool* pool = nullptr;
};
