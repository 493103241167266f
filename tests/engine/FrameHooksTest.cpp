// Which per-frame hooks the passes visit a component for (only those its class overrides, found
// from the class itself) and that skipping the rest keeps the registry's order across many
// slots, through switching off and on, objects added during a pass and scene changes.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace {
std::vector<std::string>* journal = nullptr;
void Note(int id, const char* hook) {
  if (journal) journal->push_back(std::to_string(id) + hook);
}

class Plain : public Component {};
class Numbered : public Component {
 public:
  int id = 0;
};
class UpdateOnly : public Numbered {
 public:
  void Update() override { Note(id, "U"); }
};
class LateOnly : public Numbered {
 public:
  void LateUpdate() override { Note(id, "L"); }
};
class FixedBase : public Numbered {
 public:
  void FixedUpdate() override { Note(id, "F"); }
};
// Inherits its FixedUpdate and adds an Update of its own.
class FixedAndUpdate : public FixedBase {
 public:
  void Update() override { Note(id, "U"); }
};
class OnlyStart : public Component {
 public:
  void Start() override {}
};

using C = Component;
struct HookCase {
  const char* name;
  uint8_t hooks;
  uint8_t expected;
};
const HookCase kHookCases[] = {
    {"no hooks", C::HooksOf<Plain>(), 0},
    {"Start is not a per-frame hook", C::HooksOf<OnlyStart>(), 0},
    {"Update", C::HooksOf<UpdateOnly>(), C::kUpdateHook},
    {"LateUpdate", C::HooksOf<LateOnly>(), C::kLateUpdateHook},
    {"FixedUpdate from the base class", C::HooksOf<FixedAndUpdate>(), C::kFixedUpdateHook | C::kUpdateHook},
};

TEST(FrameHooksTest, HooksComeFromTheClassAndItsBases) {
  for (const HookCase& c : kHookCases) EXPECT_EQ(c.hooks, c.expected) << c.name;
}

class FrameHooksEngineTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    journal = &log;
  }
  void TearDown() override {
    journal = nullptr;
    EngineTest::TearDown();
  }
  template <class T>
  T* Add(int id) {
    auto* c = GameObject::Create("o" + std::to_string(id))->AddComponent<T>();
    c->id = id;
    return c;
  }
  std::vector<std::string> log;
};

// 300 components (several words of slots) of mixed classes: each hook runs, in creation
// order, exactly for the classes that have it.
TEST_F(FrameHooksEngineTest, EveryHookRunsInCreationOrderForTheClassesThatHaveIt) {
  std::vector<std::string> fixed, update, late;
  for (int i = 0; i < 300; ++i) {
    switch (i % 5) {
      case 0: Add<UpdateOnly>(i), update.push_back(std::to_string(i) + "U"); break;
      case 1: Add<LateOnly>(i), late.push_back(std::to_string(i) + "L"); break;
      case 2:
        Add<FixedAndUpdate>(i);
        fixed.push_back(std::to_string(i) + "F");
        update.push_back(std::to_string(i) + "U");
        break;
      default: GameObject::Create("plain")->AddComponent<Plain>(); break;
    }
  }
  RunFrames(1);  // Start
  log.clear();
  // A frame of 1/60 s after steps of 1/50 s: run frames until one holds a fixed step.
  while (engine_->profile().fixedSteps == 0 || log.empty()) {
    log.clear();
    engine_->Frame();
  }
  std::vector<std::string> expected = fixed;
  expected.insert(expected.end(), update.begin(), update.end());
  expected.insert(expected.end(), late.begin(), late.end());
  EXPECT_EQ(log, expected);
}

TEST_F(FrameHooksEngineTest, SwitchedOffAndOnAgainEachHookComesBackInItsPlace) {
  std::vector<Numbered*> all;
  for (int i = 0; i < 130; ++i) all.push_back(i % 2 ? static_cast<Numbered*>(Add<UpdateOnly>(i)) : Add<LateOnly>(i));
  RunFrames(2);
  for (Numbered* c : all) c->gameObject()->SetActive(false);
  log.clear();
  RunFrames(3);
  EXPECT_TRUE(log.empty());
  all[129]->SetEnabled(false);
  for (Numbered* c : all) c->gameObject()->SetActive(true);
  all[64]->SetEnabled(false);
  all[129]->SetEnabled(true);
  RunFrames(1);
  std::vector<std::string> expected;
  for (int i = 1; i < 130; i += 2) expected.push_back(std::to_string(i) + "U");
  for (int i = 0; i < 130; i += 2)
    if (i != 64) expected.push_back(std::to_string(i) + "L");
  EXPECT_EQ(log, expected);
}

// Adds a component while the Update pass runs; it starts next frame and runs from then on.
class Spawner : public Numbered {
 public:
  void Update() override {
    Note(id, "U");
    if (!spawned) {
      spawned = true;
      auto* c = GameObject::Create("late")->AddComponent<UpdateOnly>();
      c->id = id + 1000;
    }
  }
  bool spawned = false;
};

TEST_F(FrameHooksEngineTest, AComponentAddedDuringAPassRunsFromTheNextFrame) {
  Add<Spawner>(1);
  Add<UpdateOnly>(2);
  RunFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"1U", "2U"}));
  log.clear();
  RunFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"1U", "2U", "1001U"}));
}

TEST_F(FrameHooksEngineTest, DestroyedComponentsLeaveTheOthersInOrder) {
  std::vector<UpdateOnly*> all;
  for (int i = 0; i < 100; ++i) all.push_back(Add<UpdateOnly>(i));
  RunFrames(1);
  for (int i = 0; i < 100; i += 3) GameObject::Destroy(all[static_cast<size_t>(i)]->gameObject());
  RunFrames(1);
  log.clear();
  Add<UpdateOnly>(500);
  RunFrames(1);
  std::vector<std::string> expected;
  for (int i = 0; i < 100; ++i)
    if (i % 3 != 0) expected.push_back(std::to_string(i) + "U");
  expected.push_back("500U");
  EXPECT_EQ(log, expected);
}

// A scene of 70 components, numbered from `sceneBase`.
int sceneBase = 0;
void BuildNumbered(Scene&) {
  for (int i = 0; i < 70; ++i) {
    auto* c = GameObject::Create("n")->AddComponent<UpdateOnly>();
    c->id = sceneBase + i;
  }
}

// A scene change closes up the old scene's slots: the kept object and the new scene's run,
// in that order, and nothing of the old scene.
TEST_F(FrameHooksEngineTest, AfterASceneChangeTheKeptObjectAndTheNewSceneRunInOrder) {
  engine_->RegisterScene(0, "a", &BuildNumbered);
  engine_->RegisterScene(1, "b", &BuildNumbered);
  sceneBase = 100;
  engine_->LoadSceneNow(0);
  UpdateOnly* kept = Add<UpdateOnly>(1);
  engine_->KeepAcrossLoads(kept->gameObject());
  RunFrames(1);
  sceneBase = 200;
  engine_->LoadScene(1);
  RunFrames(2);
  log.clear();
  RunFrames(1);
  std::vector<std::string> expected{"1U"};
  for (int i = 0; i < 70; ++i) expected.push_back(std::to_string(200 + i) + "U");
  EXPECT_EQ(log, expected);
}

Sprite boxSprite{"box", -1, 64, 64};

TEST_F(FrameHooksEngineTest, WithoutADrawListWantedNothingIsDrawnUntilItIsWantedAgain) {
  GameObject::Create("cam")->AddComponent<Camera>();
  GameObject::Create("s")->AddComponent<SpriteRenderer>()->sprite = &boxSprite;
  RunFrames(1);
  const size_t drawn = engine_->lastFrame().size();
  EXPECT_GE(drawn, 2u);  // background and sprite
  engine_->SetDrawListWanted(false);
  RunFrames(1);
  EXPECT_EQ(engine_->lastFrame().size(), 0u);
  EXPECT_EQ(backend_->lastDrawCount(), 0u);
  engine_->SetDrawListWanted(true);
  RunFrames(1);
  EXPECT_EQ(engine_->lastFrame().size(), drawn);
}
}  // namespace
