// Timed sequences: each kind of wait, several at once, nesting, and stopping.
#include <vector>

#include "engine/Component.h"
#include "engine/Time.h"
#include "support/EngineFixture.h"

namespace {
// Starts small coroutines on a host component, runs a set number of frames and checks when each
// one resumed. The coroutines write frame or step numbers into a Probe owned by the test, which
// then compares them with the expected sequence. The fixture runs one frame before each test, so a
// coroutine started at once begins in frame 1 and its first NextFrame resumes in frame 2. Later
// tests cover stopping, refusal to start on an inactive object, and reuse of coroutine memory.
class Host : public Component {};

// Coroutines hold their Probe by reference across waits, so it must outlive any sequence that can
// still resume.
struct Probe {
  std::vector<uint64_t> frames;  // frame at each resume
  std::vector<uint64_t> steps;   // fixed step at each resume
  bool finished = false;
};

Coroutine FixedTicks(Probe& p, int n) {
  for (int i = 0; i < n; ++i) {
    co_await WaitFixed();
    p.steps.push_back(Time::fixedStepCount());
  }
  p.finished = true;
}

// With n at 0 the loop is skipped and finished is set without a wait; ManyRunAtOnceIndependently
// relies on this for its first entry.
Coroutine FrameTicks(Probe& p, int n) {
  for (int i = 0; i < n; ++i) {
    co_await NextFrame();
    p.frames.push_back(Time::frameCount());
  }
  p.finished = true;
}

Coroutine Sleep(Probe& p, float s) {
  co_await WaitSeconds(s);
  p.frames.push_back(Time::frameCount());
  p.finished = true;
}

// The thousands mark the place that wrote the entry and the rest is the frame, so 2002 means after
// the wait, in frame 2.
Coroutine Inner(Probe& p) {
  p.frames.push_back(1000 + Time::frameCount());
  co_await NextFrame();
  p.frames.push_back(2000 + Time::frameCount());
}

Coroutine Outer(Probe& p) {
  co_await Inner(p);
  p.frames.push_back(3000 + Time::frameCount());
  p.finished = true;
}

class CoroutineTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    go_ = GameObject::Create("host");
    host_ = go_->AddComponent<Host>();
    RunFrames(1);  // frame 1 starts the clock
  }
  GameObject* go_ = nullptr;
  Host* host_ = nullptr;
};

TEST_F(CoroutineTest, FixedWaitsResumeOncePerStep) {
  Probe p;
  host_->StartCoroutine(FixedTicks(p, 5));
  RunFrames(6);  // 0.1 s: five steps
  EXPECT_TRUE(p.finished);
  EXPECT_EQ(p.steps, (std::vector<uint64_t>{1, 2, 3, 4, 5}));
}

TEST_F(CoroutineTest, FrameWaitsResumeTheNextFrame) {
  Probe p;
  host_->StartCoroutine(FrameTicks(p, 3));
  EXPECT_TRUE(p.frames.empty());
  RunFrames(3);
  EXPECT_EQ(p.frames, (std::vector<uint64_t>{2, 3, 4}));
}

TEST_F(CoroutineTest, SecondsWaitsCountGameTime) {
  struct Case {
    float seconds;
    uint64_t frame;  // frame in which it resumes (started during frame 1)
  };
  // At 60 frames a second 0.5 s is 30 frames, hence frame 31 when started in frame 1. Later cases
  // start in later frames, so the check compares frames waited, and it allows one frame either
  // way.
  for (const Case c : {Case{0.0f, 2}, Case{1.0f / 60.0f, 2}, Case{0.5f, 31}, Case{1.0f, 61}}) {
    Probe p;
    const uint64_t start = Time::frameCount();
    host_->StartCoroutine(Sleep(p, c.seconds));
    RunFrames(70);
    ASSERT_EQ(p.frames.size(), 1u) << c.seconds;
    EXPECT_NEAR(static_cast<double>(p.frames[0] - start), static_cast<double>(c.frame - 1), 1.0) << c.seconds;
  }
}

TEST_F(CoroutineTest, ManyRunAtOnceIndependently) {
  // Sized once and never grown, so the references held by the coroutines stay valid.
  std::vector<Probe> probes(30);
  for (int i = 0; i < 30; ++i) host_->StartCoroutine(i % 2 ? FixedTicks(probes[i], i) : FrameTicks(probes[i], i));
  // The longest entry waits for 29 fixed steps of 0.02 s, 0.58 s or about 35 frames, so 40 frames
  // finish them all.
  RunFrames(40);
  for (int i = 0; i < 30; ++i) {
    EXPECT_TRUE(probes[i].finished) << i;
    EXPECT_EQ(static_cast<int>(i % 2 ? probes[i].steps.size() : probes[i].frames.size()), i);
  }
  EXPECT_EQ(engine_->coroutines().running(), 0u);
}

TEST_F(CoroutineTest, NestedSequenceRunsToItsEndFirst) {
  Probe p;
  host_->StartCoroutine(Outer(p));
  RunFrames(2);
  EXPECT_TRUE(p.finished);
  // Inner starts within StartCoroutine in frame 1 and resumes in frame 2; Outer then carries on in
  // that same frame, not one later.
  EXPECT_EQ(p.frames, (std::vector<uint64_t>{1001, 2002, 3002}));
}

TEST_F(CoroutineTest, StopsWhenItsObjectIsDeactivatedOrDestroyed) {
  enum class How { Deactivate, DeactivateParent, Destroy, DisableComponent, StopAll };
  for (How how : {How::Deactivate, How::DeactivateParent, How::Destroy, How::DisableComponent, How::StopAll}) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    Host* h = child->AddComponent<Host>();
    Probe p;
    h->StartCoroutine(FrameTicks(p, 100));
    RunFrames(2);
    switch (how) {
      case How::Deactivate: child->SetActive(false); break;
      case How::DeactivateParent: parent->SetActive(false); break;
      case How::Destroy: GameObject::Destroy(parent); break;
      case How::DisableComponent: h->SetEnabled(false); break;
      case How::StopAll: h->StopAllCoroutines(); break;
    }
    // Taken after the switch-off, so any later growth comes from a resume that happened in spite
    // of it.
    const size_t before = p.frames.size();
    RunFrames(5);
    // A destroyed object still finishes the frame it was destroyed in.
    EXPECT_EQ(p.frames.size(), before + (how == How::Destroy ? 1 : 0)) << static_cast<int>(how);
    // Destroy is left out because its objects are gone after the frames above and their pointers
    // must not be used.
    if (how != How::Destroy) {
      // Switching back on does not bring a stopped sequence back.
      child->SetActive(true);
      parent->SetActive(true);
      h->SetEnabled(true);
      RunFrames(2);
      EXPECT_EQ(p.frames.size(), before) << static_cast<int>(how);
      GameObject::Destroy(parent);
      RunFrames(1);
    }
  }
}

Coroutine SwitchSelfOff(GameObject* go, Probe& p) {
  co_await NextFrame();
  go->SetActive(false);  // the running sequence ends at its next wait
  // Still runs, since switching the object off does not cut the coroutine short between waits. The
  // 999 after the next wait must never appear, which leaves one entry.
  p.frames.push_back(Time::frameCount());
  co_await NextFrame();
  p.frames.push_back(999);
}

TEST_F(CoroutineTest, ASequenceMaySwitchOffItsOwnObject) {
  Probe p;
  host_->StartCoroutine(SwitchSelfOff(go_, p));
  RunFrames(4);
  ASSERT_EQ(p.frames.size(), 1u);
  EXPECT_EQ(engine_->coroutines().running(), 0u);
}

TEST_F(CoroutineTest, NothingStartsOnAnInactiveObject) {
  Probe p;
  go_->SetActive(false);
  // A returned 0 means that no coroutine was started.
  EXPECT_EQ(host_->StartCoroutine(FrameTicks(p, 1)), 0u);
  EXPECT_EQ(engine_->coroutines().running(), 0u);
}

TEST_F(CoroutineTest, FramesAreReusedOnceWarm) {
  Probe warm;
  host_->StartCoroutine(FixedTicks(warm, 1));
  // The first coroutine has to finish here, so that its memory is free for reuse before the count
  // is taken.
  RunFrames(3);
  const size_t before = CoroutineFramesAllocated();
  for (int i = 0; i < 50; ++i) {
    Probe p;
    host_->StartCoroutine(FixedTicks(p, 1));
    // Two frames last about 0.033 s, longer than a 0.02 s step, so each coroutine ends before its
    // Probe goes out of scope and before the next one starts.
    RunFrames(2);
  }
  EXPECT_EQ(CoroutineFramesAllocated(), before);
}
}  // namespace
