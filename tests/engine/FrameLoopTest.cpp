// The order of a frame, the fixed-step clock and component lifecycle.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Time.h"
#include "support/EngineFixture.h"

namespace {
std::vector<std::string>* journal = nullptr;

class Recorder : public Component {
 public:
  explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) {
    if (journal) journal->push_back(tag_ + ":" + what);
  }
  std::string tag_;
};

// The three ways a component stops running and comes back: its object, its parent, its own switch.
struct SwitchWay {
  const char* name;
  void (*off)(Component*, GameObject* parent);
  void (*on)(Component*, GameObject* parent);
};
const SwitchWay kSwitchWays[] = {
    {"object", [](Component* c, GameObject*) { c->gameObject()->SetActive(false); },
     [](Component* c, GameObject*) { c->gameObject()->SetActive(true); }},
    {"parent", [](Component*, GameObject* p) { p->SetActive(false); },
     [](Component*, GameObject* p) { p->SetActive(true); }},
    {"switch", [](Component* c, GameObject*) { c->SetEnabled(false); },
     [](Component* c, GameObject*) { c->SetEnabled(true); }},
};

class FrameLoopTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    journal = &log_;
  }
  void TearDown() override {
    journal = nullptr;
    EngineTest::TearDown();
  }
  std::vector<std::string> log_;
};

TEST_F(FrameLoopTest, CallbacksRunInFrameOrder) {
  GameObject* go = GameObject::Create("a");
  go->AddComponent<Recorder>("a");
  // Frame 1 has no elapsed time; frame 2 is 1/60 s in: no fixed step is due until 0.02 s.
  RunFrames(3);
  const std::vector<std::string> expected = {
      "a:Awake",  "a:OnEnable", "a:Start",       "a:Update", "a:LateUpdate", "a:Update",
      "a:LateUpdate", "a:FixedUpdate", "a:Update", "a:LateUpdate"};
  EXPECT_EQ(log_, expected);
}

TEST_F(FrameLoopTest, AwakeWaitsUntilABuiltTreeIsWhole) {
  engine_->BeginDeferAwake();
  GameObject* parent = GameObject::Create("p");
  parent->AddComponent<Recorder>("p");
  GameObject* child = GameObject::Create("c", parent);
  child->AddComponent<Recorder>("c");
  EXPECT_TRUE(log_.empty());
  engine_->EndDeferAwake();
  const std::vector<std::string> expected = {"p:Awake", "p:OnEnable", "c:Awake", "c:OnEnable"};
  EXPECT_EQ(log_, expected);
}

TEST_F(FrameLoopTest, InactiveObjectAwakesOnFirstActivation) {
  engine_->BeginDeferAwake();
  GameObject* go = GameObject::Create("x");
  go->AddComponent<Recorder>("x");
  go->SetActive(false);
  engine_->EndDeferAwake();
  EXPECT_TRUE(log_.empty());
  go->SetActive(true);
  go->SetActive(false);
  const std::vector<std::string> expected = {"x:Awake", "x:OnEnable", "x:OnDisable"};
  EXPECT_EQ(log_, expected);
}

// A component switched off before its first frame waits for Start. However it comes back (its
// object, its parent or its own switch), Start runs once, in that frame, before its first
// Update; two coming back in the same frame start in the order they were first added.
TEST_F(FrameLoopTest, AComponentWaitingForStartStartsWhenItComesBack) {
  for (const SwitchWay& k : kSwitchWays) {
    SCOPED_TRACE(k.name);
    log_.clear();
    GameObject* parent = GameObject::Create("p");
    Component* first = GameObject::Create("first", parent)->AddComponent<Recorder>("first");
    Component* second = GameObject::Create("second", parent)->AddComponent<Recorder>("second");
    k.off(first, parent);
    k.off(second, parent);
    RunFrames(30);  // long parked while other frames run
    log_.clear();
    k.on(second, parent);
    k.on(first, parent);
    RunFrames(1);
    std::vector<std::string> starts;
    for (const std::string& line : log_)
      if (line.find(":Start") != std::string::npos || line.find(":Update") != std::string::npos) starts.push_back(line);
    const std::vector<std::string> expected = {"first:Start", "second:Start", "first:Update", "second:Update"};
    EXPECT_EQ(starts, expected);
    RunFrames(2);
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "first:Start"), 1);
    GameObject::Destroy(parent);
    RunFrames(1);
  }
}

// Passes skip what was found switched off; one switched back on part-way through a pass (here
// by an Update that runs before it) still gets that pass, as if it had been on all along.
TEST_F(FrameLoopTest, AComponentSwitchedBackOnMidPassRunsInThatPass) {
  struct Switcher : public Component {
    void (*action)(Component*, GameObject*) = nullptr;
    Component* target = nullptr;
    GameObject* parent = nullptr;
    void Update() override {
      if (action != nullptr) action(target, parent);
      action = nullptr;
    }
  };
  for (const SwitchWay& k : kSwitchWays) {
    SCOPED_TRACE(k.name);
    auto* switcher = GameObject::Create("switcher")->AddComponent<Switcher>();
    GameObject* parent = GameObject::Create("p");
    Component* x = GameObject::Create("x", parent)->AddComponent<Recorder>("x");
    RunFrames(2);
    k.off(x, parent);
    RunFrames(3);  // passes have found it off
    switcher->action = k.on;
    switcher->target = x;
    switcher->parent = parent;
    log_.clear();
    RunFrames(1);
    EXPECT_NE(std::find(log_.begin(), log_.end(), "x:Update"), log_.end());
    EXPECT_NE(std::find(log_.begin(), log_.end(), "x:LateUpdate"), log_.end());
    GameObject::Destroy(parent);
    GameObject::Destroy(switcher->gameObject());
    RunFrames(1);
  }
}

// Scene changes close up the freed slots of the component registry between frames: the passes
// keep creation order, and a component freed afterwards is really gone from them.
TEST_F(FrameLoopTest, AfterSceneChangesThePassesKeepCreationOrder) {
  engine_->RegisterScene(0, "a", [](Scene&) {
    for (const char* tag : {"s1", "s2", "s3"}) GameObject::Create(tag)->AddComponent<Recorder>(tag);
  });
  GameObject* keep = GameObject::Create("keep");
  keep->AddComponent<Recorder>("keep");
  engine_->KeepAcrossLoads(keep);
  for (int i = 0; i < 4; ++i) {
    engine_->LoadScene(0);
    RunFrames(2);
  }
  GameObject::Create("late")->AddComponent<Recorder>("late");
  GameObject::Destroy(GameObject::Find("s2"));
  RunFrames(1);
  log_.clear();
  RunFrames(1);
  std::vector<std::string> updates;
  for (const std::string& line : log_)
    if (line.ends_with(":Update")) updates.push_back(line);
  const std::vector<std::string> expected = {"keep:Update", "s1:Update", "s3:Update", "late:Update"};
  EXPECT_EQ(updates, expected);
}

TEST_F(FrameLoopTest, DeactivatingAParentDisablesChildren) {
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c", parent);
  child->AddComponent<Recorder>("c");
  log_.clear();
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  parent->SetActive(true);
  const std::vector<std::string> expected = {"c:OnDisable", "c:OnEnable"};
  EXPECT_EQ(log_, expected);
}

TEST_F(FrameLoopTest, DestroyHappensAtTheEndOfTheFrame) {
  GameObject* go = GameObject::Create("d");
  go->AddComponent<Recorder>("d");
  RunFrames(1);
  log_.clear();
  GameObject::Destroy(go);
  EXPECT_TRUE(log_.empty());
  RunFrames(1);
  // It still takes part in the frame it was destroyed in.
  const std::vector<std::string> expected = {"d:Update", "d:LateUpdate", "d:OnDisable", "d:OnDestroy"};
  EXPECT_EQ(log_, expected);
  EXPECT_EQ(GameObject::Find("d"), nullptr);
}

TEST_F(FrameLoopTest, AnObjectDestroyedBeforeItsFirstFrameNeverStarts) {
  GameObject* go = GameObject::Create("gone");
  go->AddComponent<Recorder>("g");
  GameObject::Destroy(go);
  RunFrames(2);
  const std::vector<std::string> expected = {"g:Awake", "g:OnEnable", "g:OnDisable", "g:OnDestroy"};
  EXPECT_EQ(log_, expected);
}

// Counts the fixed steps that happen in each frame.
class StepCounter : public Component {
 public:
  int steps = 0;
  float summed = 0;
  void FixedUpdate() override {
    ++steps;
    summed += Time::deltaTime();
  }
};

TEST_F(FrameLoopTest, FiveFixedStepsEverySixFramesAtSixtyHertz) {
  auto* counter = GameObject::Create("s")->AddComponent<StepCounter>();
  RunFrames(1);  // the first frame starts the clock
  struct Case {
    int frames;
    int steps;
  };
  for (const Case c : {Case{6, 5}, Case{60, 50}, Case{600, 500}}) {
    const int before = counter->steps;
    RunFrames(c.frames);
    EXPECT_EQ(counter->steps - before, c.steps) << c.frames << " frames";
  }
}

TEST_F(FrameLoopTest, FiftyFixedStepsSumToJustBelowOneInSinglePrecision) {
  float sum = 0;
  for (int i = 0; i < 50; ++i) sum += Time::fixedDeltaTime();
  EXPECT_LT(sum, 1.0f);
  EXPECT_GT(sum, 0.9999f);
  // The step that reaches 1.0 is the 51st.
  sum += Time::fixedDeltaTime();
  EXPECT_GE(sum, 1.0f);
}
}  // namespace
