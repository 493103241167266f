#pragma once
// The real main scene with the run started and the track cleared, so a test can put one
// pooled entity where it wants (on the runner, ahead of it) and let the real contacts act.
#include "effects/EffectController.h"
#include "engine/Physics2D.h"
#include "run/RunSceneFixture.h"
#include "world/MemoryPool.h"

class EntitySceneTest : public RunSceneTest {
 protected:
  // Loads the scene in this stage ("i-1" ...), starts the run and clears the track.
  void StartInStage(const char* stage) {
    PlayerPrefs::SetString(Environment::Stage, stage);
    LoadMainScene();
    StartRun();
    Clear();
  }
  void Clear() {
    MemoryPool::instance->GameOverForceInit(false);
    EffectController::instance->InitEffect();
  }
  Vector3 PlayerAt() const { return logic->player->transform().position(); }
  // Hands out the object for a cell code, as the spawner does, at an offset from the runner.
  GameObject* Place(int code, Vector3 offset = {0, 0, 0}) {
    GameObject* go = MemoryPool::instance->GetPool(code);
    EXPECT_NE(go, nullptr);
    go->transform().SetPosition(PlayerAt() + offset);
    go->SetActive(true);
    return go;
  }
  // Places it far away, then on the runner: the next fixed step begins the contact.
  GameObject* Touch(int code) {
    GameObject* go = Place(code);
    Steps(1);
    return go;
  }
  // Sparks shown since the track was cleared (the ring's next slot; the test art has no
  // frames, so a spark hides again at once).
  int SparksShown() const { return EffectController::instance->hitStarIndex; }
  // The first label ring entry showing; nullptr when none.
  const GameObject* LastLabel() const {
    const EffectController& fx = *EffectController::instance;
    const int i = (fx.effectLabelIndex + EffectController::MAX_INDEX - 1) % EffectController::MAX_INDEX;
    GameObject* go = fx.effectLabel[static_cast<size_t>(i)];
    return go->activeSelf() ? go : nullptr;
  }
};
