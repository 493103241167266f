// The animator: transitions on each kind of parameter, triggers, clip ends, events and
// what it shows.
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "support/EngineFixture.h"

namespace {
// Tests the Animator against small controllers built in code. Character's states are reached by
// int, bool, float and trigger conditions, and AnimatorTest plays them through engine frames: a
// test sets parameters, lets frames pass, then reads the state, the frame or the renderer's
// sprite. AnimatorEvents calls Advance by hand instead, because its event counts depend on exact
// step lengths. The animator gets the address of its controller and reads it while playing, so a
// test can still edit a state after the animator exists.
Sprite sprites[8];

// Frames are indices into sprites, so they must be 0 to 7, and a test tells which frame is showing
// by comparing addresses. At the default rate a frame lasts 0.1 s, which is six engine frames.
AnimationClip Clip(std::string name, std::vector<int> frames, bool loop, float rate = 10) {
  AnimationClip c;
  c.name = std::move(name);
  for (int f : frames) c.frames.push_back(&sprites[f]);
  c.loop = loop;
  c.frameRate = rate;
  return c;
}

// A controller like the game's characters: an integer "state", flags and a trigger.
struct Character {
  AnimatorController c;
  int idle, walk, hit, fever, low, jump, slow;
  Character() {
    c.AddParameter("state", AnimatorParameterType::Int);
    c.AddParameter("isFever", AnimatorParameterType::Bool);
    c.AddParameter("speed", AnimatorParameterType::Float, 1);
    c.AddParameter("Start", AnimatorParameterType::Trigger);
    c.AddParameter("life", AnimatorParameterType::Int, 100);
    idle = c.AddState("idle", Clip("idle", {0, 1}, true));
    walk = c.AddState("walk", Clip("walk", {2, 3}, true));
    hit = c.AddState("hit", Clip("hit", {4}, true));
    fever = c.AddState("fever", Clip("fever", {5}, true));
    low = c.AddState("low", Clip("low", {6}, true));
    jump = c.AddState("jump", Clip("jump", {7, 6}, false));
    slow = c.AddState("slow", Clip("slow", {1}, true));
    // Applies from whichever state is current. No transition leads out of hit, so a test that
    // enters it stays there unless it adds one or resets the controller.
    c.AddAnyStateTransition(hit, {AnimatorCondition::IntEquals("state", 2)});
    c.AddTransition(idle, walk, {AnimatorCondition::IntEquals("state", 1)});
    c.AddTransition(walk, idle, {AnimatorCondition::IntNotEqual("state", 1)});
    c.AddTransition(idle, fever, {AnimatorCondition::Bool("isFever", true)});
    c.AddTransition(fever, idle, {AnimatorCondition::Bool("isFever", false)});
    c.AddTransition(idle, low, {AnimatorCondition::Less("life", 20)});
    // Greater than 19 is the exact opposite of less than 20 for an integer. A life of 19 enters
    // low and 20 leaves it, so the two states cannot flip back and forth on one value.
    c.AddTransition(low, idle, {AnimatorCondition::Greater("life", 19)});
    c.AddTransition(idle, slow, {AnimatorCondition::Less("speed", 0.5f)});
    // Jump needs no transition back: its clip does not loop, and when it ends the animator returns
    // to idle unless the state is set to Hold.
    c.AddTransition(idle, jump, {AnimatorCondition::Trigger("Start")});
  }
};

class AnimatorTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    go = GameObject::Create("character");
    renderer = go->AddComponent<SpriteRenderer>();
    animator = go->AddComponent<Animator>(&ch.c);
    RunFrames(1);  // started; from here each frame is 1/60 s
  }
  // Rounds to the nearest frame, so 0.15 s gives 9 frames even if the float product falls slightly
  // below 9.
  void Run(float seconds) { RunFrames(static_cast<int>(std::lround(seconds * 60))); }

  Character ch;
  GameObject* go = nullptr;
  SpriteRenderer* renderer = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateShowingItsFirstFrame) {
  EXPECT_EQ(animator->currentStateName(), "idle");
  EXPECT_EQ(renderer->sprite, &sprites[0]);
  EXPECT_EQ(animator->GetFloat("speed"), 1);
  EXPECT_EQ(animator->GetInteger("life"), 100);
  // Also when the renderer comes after the animator.
  GameObject* late = GameObject::Create("late");
  late->AddComponent<Animator>(&ch.c);
  auto* lateRenderer = late->AddComponent<SpriteRenderer>();
  RunFrames(1);
  EXPECT_EQ(lateRenderer->sprite, &sprites[0]);
}

struct TransitionCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything; they work on
  // the animator passed in.
  void (*set)(Animator*);
  const char* expected;
};

TEST_F(AnimatorTest, EachKindOfConditionLeadsToItsState) {
  const TransitionCase cases[] = {
      {"int equals", [](Animator* a) { a->SetInteger("state", 1); }, "walk"},
      {"int equals, other value", [](Animator* a) { a->SetInteger("state", 3); }, "idle"},
      {"any state on int", [](Animator* a) { a->SetInteger("state", 2); }, "hit"},
      {"bool true", [](Animator* a) { a->SetBool("isFever", true); }, "fever"},
      {"int less", [](Animator* a) { a->SetInteger("life", 19); }, "low"},
      {"int not less", [](Animator* a) { a->SetInteger("life", 20); }, "idle"},
      {"float less", [](Animator* a) { a->SetFloat("speed", 0.4f); }, "slow"},
      {"float not less", [](Animator* a) { a->SetFloat("speed", 0.5f); }, "idle"},
      {"trigger", [](Animator* a) { a->SetTrigger("Start"); }, "jump"},
  };
  for (const TransitionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Hit and slow have no way back to idle, so without this reset the rows after them would start
    // in the wrong state.
    animator->SetController(&ch.c);  // fresh state and values
    c.set(animator);
    RunFrames(1);
    EXPECT_EQ(animator->currentStateName(), c.expected);
  }
}

TEST_F(AnimatorTest, ConditionsGoingBackReturnToIdle) {
  animator->SetBool("isFever", true);
  RunFrames(1);
  animator->SetBool("isFever", false);
  RunFrames(1);
  EXPECT_EQ(animator->currentStateName(), "idle");
  animator->SetInteger("life", 5);
  RunFrames(1);
  EXPECT_EQ(animator->currentStateName(), "low");
  animator->SetInteger("life", 50);
  RunFrames(1);
  EXPECT_EQ(animator->currentStateName(), "idle");
}

TEST_F(AnimatorTest, AnAnyStateTransitionDoesNotRestartItsOwnState) {
  Character other;
  // Three frames make a restart visible. The condition state = 2 stays true on each of the 9
  // frames run; re-entering hit every time would hold the clip at frame 0, while playing on for
  // about 0.15 s reaches frame 1.
  other.c.state(other.hit).clip = Clip("hit", {4, 5, 6}, true);
  animator->SetController(&other.c);
  animator->SetInteger("state", 2);
  Run(0.15f);
  EXPECT_EQ(animator->currentStateName(), "hit");
  EXPECT_EQ(animator->currentFrame(), 1);  // it plays on rather than staying on frame 0
  EXPECT_EQ(renderer->sprite, &sprites[5]);
}

TEST_F(AnimatorTest, ATriggerIsUsedOnceAndWaitsUntilATransitionNeedsIt) {
  animator->SetInteger("state", 1);
  RunFrames(1);
  animator->SetTrigger("Start");  // walking has no transition on it: it stays set
  Run(0.5f);
  EXPECT_EQ(animator->currentStateName(), "walk");
  // GetBool also reads triggers, which shows that the unused one is still set after half a second
  // of walking.
  EXPECT_TRUE(animator->GetBool("Start"));
  animator->SetInteger("state", 0);
  RunFrames(2);  // walk -> idle, then idle -> jump using the trigger
  EXPECT_EQ(animator->currentStateName(), "jump");
  EXPECT_FALSE(animator->GetBool("Start"));
  // The jump clip (2 frames at 10 a second) ends and goes back to idle, and stays there.
  Run(0.3f);
  // The clip lasts 0.2 s and 0.3 s has passed. The trigger was used up on entering jump, so idle
  // has no reason to jump again during the next half second.
  EXPECT_EQ(animator->currentStateName(), "idle");
  Run(0.5f);
  EXPECT_EQ(animator->currentStateName(), "idle");
  // ResetTrigger takes back a trigger not yet used.
  animator->SetInteger("state", 1);
  RunFrames(1);
  animator->SetTrigger("Start");
  animator->ResetTrigger("Start");
  animator->SetInteger("state", 0);
  Run(0.2f);
  EXPECT_EQ(animator->currentStateName(), "idle");
}

TEST_F(AnimatorTest, AnExitTimeTransitionWaitsForTheClipToPlayThrough) {
  Character other;
  other.c.AddTransition(other.hit, other.idle, {}, 1.0f);  // back to idle after one pass of "hit"
  other.c.state(other.hit).clip = Clip("hit", {4, 5}, true);
  animator->SetController(&other.c);
  // Play enters hit without touching the parameter. Because state is still 0, the any-state
  // transition does not pull the animator back once the exit time has sent it to idle. One pass
  // takes 0.2 s, so it is in hit at 0.15 s and in idle at 0.25 s.
  animator->Play("hit");
  Run(0.15f);
  EXPECT_EQ(animator->currentStateName(), "hit");
  Run(0.1f);
  EXPECT_EQ(animator->currentStateName(), "idle");
}

TEST_F(AnimatorTest, EnteringAStateRunsItsActionsOncePerEntry) {
  Character other;
  int fevers = 0;
  other.c.state(other.fever).onEnter = [&fevers](Animator& a) {
    ++fevers;
    a.transform().localScale = {2, 2, 1};
  };
  std::vector<std::string> entered;
  // Set before SetController so that it also hears the entry into the default state, the first
  // "idle" in the expected list.
  animator->onStateEnter = [&](std::string_view n) { entered.emplace_back(n); };
  animator->SetController(&other.c);
  animator->SetBool("isFever", true);
  Run(0.5f);
  animator->SetBool("isFever", false);
  Run(0.1f);
  EXPECT_EQ(fevers, 1);
  // Leaving fever does not undo what its entry action did to the transform.
  EXPECT_EQ(go->transform().localScale, Vector3(2, 2, 1));
  EXPECT_EQ(entered, (std::vector<std::string>{"idle", "fever", "idle"}));
}

TEST_F(AnimatorTest, ANonLoopingClipHoldsItsLastFrameWhenToldTo) {
  // Changes the controller the animator already holds. The clip is over after 0.2 s, so at 0.5 s
  // the animator would otherwise be back in idle.
  ch.c.state(ch.jump).end = StateEnd::Hold;
  animator->Play("jump");
  Run(0.5f);
  EXPECT_EQ(animator->currentStateName(), "jump");
  EXPECT_EQ(animator->currentFrame(), 1);
  EXPECT_EQ(renderer->sprite, &sprites[6]);
}

TEST_F(AnimatorTest, FramesFollowTimeAndSpeedAndReachUiHooks) {
  std::vector<const Sprite*> shown;
  // Installed after idle has shown its sprite, so the list begins with the first sprite of walk.
  animator->onSprite = [&](const Sprite* s) { shown.push_back(s); };
  animator->SetInteger("state", 1);  // walk: sprites 2, 3 at 10 a second
  Run(0.15f);
  EXPECT_EQ(renderer->sprite, &sprites[3]);
  Run(0.1f);
  EXPECT_EQ(renderer->sprite, &sprites[2]);
  // The hook runs when the sprite changes, not on each frame: 15 frames passed, but there are
  // three entries, for frame 0, frame 1 and the wrap back to frame 0.
  EXPECT_EQ(shown, (std::vector<const Sprite*>{&sprites[2], &sprites[3], &sprites[2]}));
  animator->speed = 2;
  Run(0.05f);  // 0.35 s of clip time: frame 1
  EXPECT_EQ(renderer->sprite, &sprites[3]);
  animator->speed = 0;
  const Sprite* frozen = renderer->sprite;
  Run(0.5f);
  EXPECT_EQ(renderer->sprite, frozen);
}

TEST_F(AnimatorTest, SwitchingOffGoesBackToTheDefaultUnlessKept) {
  animator->SetInteger("state", 1);
  RunFrames(1);
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(animator->currentStateName(), "idle");
  // The parameters go back to their defaults together with the state. If state were still 1, idle
  // would move on to walk at the next frame.
  EXPECT_EQ(animator->GetInteger("state"), 0);

  animator->keepStateOnDisable = true;
  animator->SetInteger("state", 1);
  RunFrames(1);
  animator->SetEnabled(false);
  Run(0.5f);
  animator->SetEnabled(true);
  EXPECT_EQ(animator->currentStateName(), "walk");
  EXPECT_EQ(animator->GetInteger("state"), 1);
}

TEST_F(AnimatorTest, UnknownNamesAreReportedOnceAndChangeNothing) {
  Log::SetQuiet(true);
  Log::StartCapture();
  animator->SetInteger("nope", 3);
  animator->SetBool("nope", true);
  animator->Play("nowhere");
  const std::string log = Log::StopCapture();
  Log::SetQuiet(false);
  EXPECT_NE(log.find("no parameter \"nope\""), std::string::npos);
  // Looks for a second report after the first one. SetInteger and SetBool used the same unknown
  // name, so the two calls must give a single message.
  EXPECT_EQ(log.find("no parameter", log.find("no parameter") + 1), std::string::npos);
  EXPECT_NE(log.find("no state \"nowhere\""), std::string::npos);
  EXPECT_EQ(animator->GetInteger("nope"), 0);
  EXPECT_EQ(animator->currentStateName(), "idle");
}

// An event listener of the kind game components are.
class Listener : public Component, public AnimationEventReceiver {
 public:
  std::vector<std::string> heard;
  // Stores a copy as a string, since the view passed in does not own its text.
  void OnAnimationEvent(std::string_view name) override { heard.emplace_back(name); }
};

class AnimatorEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    backend = std::make_unique<HeadlessBackend>();
    engine = std::make_unique<Engine>(*backend);
    AnimationClip run = Clip("run", {0, 1, 2, 3}, true);
    run.events = {{0, "begin"}, {2, "step"}};
    AnimationClip once = Clip("once", {4, 5, 6}, false);
    once.events = {{2, "last"}};
    c.AddParameter("go", AnimatorParameterType::Trigger);
    c.AddState("run", run);
    onceState = c.AddState("once", once, StateEnd::Hold);
    go = GameObject::Create("a");
    listener = go->AddComponent<Listener>();
    animator = go->AddComponent<Animator>(&c);
    // Events reach a test by two routes, the listener component and this hook, so the lists can be
    // compared for content and order.
    animator->onEvent = [this](std::string_view n) { viaHook.emplace_back(n); };
  }
  // Driven by hand (no frames run), so each step is exact.
  void Steps(int n, float dt) {
    for (int i = 0; i < n; ++i) animator->Advance(dt);
  }
  int Count(const char* name) const {
    int k = 0;
    for (const auto& h : listener->heard) k += h == name ? 1 : 0;
    return k;
  }

  // The engine is built on the backend, so the backend is declared first: members are destroyed in
  // reverse order, and the engine goes before it.
  std::unique_ptr<HeadlessBackend> backend;
  std::unique_ptr<Engine> engine;
  AnimatorController c;
  int onceState = 0;
  GameObject* go = nullptr;
  Listener* listener = nullptr;
  Animator* animator = nullptr;
  std::vector<std::string> viaHook;
};

TEST_F(AnimatorEvents, FireOncePerPassAtTheirFrame) {
  struct Case {
    int steps;
    float dt;
    int begins, stepsHeard;
  };
  // 4 frames at 10 a second: frame 0 at 0 s, frame 2 at 0.2 s, the next pass at 0.4 s.
  const Case cases[] = {{1, 0.0f, 1, 0},
                        {1, 0.19f, 1, 0},
                        {1, 0.21f, 1, 1},
                        {21, 1.0f / 60, 1, 1},
                        {57, 1.0f / 60, 3, 2},
                        {1, 0.75f, 2, 2},
                        {4, 0.25f, 3, 3},
                        // a long stall catches up two passes at most
                        {1, 2.0f, 2, 2}};
  // Worked rows: 57 steps of 1/60 s cover 0.95 s, with "begin" at 0, 0.4 and 0.8 s and "step" at
  // 0.2 and 0.6 s. Four steps of 0.25 s reach 1.0 s, which adds the "step" due exactly then. The 2
  // s stall spans five passes but reports two.
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.steps) + " steps of " + std::to_string(k.dt));
    animator->Play("run");
    // Cleared after Play, yet "begin" is still counted: the event on frame 0 comes from the first
    // Advance, even one of length 0.
    listener->heard.clear();
    viaHook.clear();
    Steps(k.steps, k.dt);
    EXPECT_EQ(Count("begin"), k.begins);
    EXPECT_EQ(Count("step"), k.stepsHeard);
    EXPECT_EQ(viaHook, listener->heard);
  }
}

TEST_F(AnimatorEvents, AnEventOnTheLastFrameOfAHeldClipFiresOnce) {
  animator->Play("once");
  // The event is due at 0.2 s, and the clip then rests on that same frame for the remaining 0.8 s
  // without firing it again.
  Steps(60, 1.0f / 60);
  EXPECT_EQ(listener->heard, std::vector<std::string>{"last"});
  EXPECT_EQ(animator->currentFrame(), 2);
}

TEST_F(AnimatorEvents, AClipOfEmptyFramesIsATimelineOfEvents) {
  AnimationClip timeline;
  timeline.frames.assign(10, nullptr);
  timeline.frameRate = 10;
  timeline.loop = false;
  timeline.events = {{3, "present"}, {9, "done"}};
  c.AddState("unlock", timeline, StateEnd::Hold);
  auto* renderer = go->AddComponent<SpriteRenderer>();
  // A marker sprite. Frames without a sprite must leave the renderer as it is, so this one is
  // still there at the end.
  renderer->sprite = &sprites[1];
  animator->Play("unlock");
  // The event on frame 3 is due at 0.3 s: 0.29 s is just short of it, and the next step reaches
  // 0.31 s.
  Steps(1, 0.29f);
  EXPECT_TRUE(listener->heard.empty());
  Steps(1, 0.02f);
  EXPECT_EQ(listener->heard, std::vector<std::string>{"present"});
  Steps(10, 0.1f);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"present", "done"}));
  EXPECT_EQ(renderer->sprite, &sprites[1]);
}

TEST_F(AnimatorEvents, AHandlerThatChangesTheStateStopsTheOldClipsEvents) {
  // Replaces the hook from SetUp, so viaHook stays empty here and the count is taken from the
  // listener.
  animator->onEvent = [this](std::string_view n) {
    if (n == "begin") animator->Play("once");
  };
  animator->Play("run");
  Steps(1, 0.25f);  // "begin" switches state before "step" at frame 2 comes up
  EXPECT_EQ(animator->currentStateName(), "once");
  EXPECT_EQ(Count("step"), 0);
}
}  // namespace
