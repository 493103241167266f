// Tweens and the objects they work on: kill by object, kill all, freed and inactive
// objects, the engine hooks and the pool.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/tween/TweenFixture.h"

namespace {
// Checks when tweens end other than by running out: killed by object or all at once, or because
// their object was freed, switched off or left behind by a scene change. The tests start tweens,
// disturb them part way, then run past the time they would have finished and check that no late
// callback or write came through. TweenManager's counts show what is still running and whether the
// pool had to grow.
class TweenLifetime : public TweenTest {};

TEST_F(TweenLifetime, FirstTweenInstallsTheEngineHooks) {
  // Holds because each test has a fresh engine and no tween has been made yet.
  EXPECT_EQ(engine_->tweenHook(), nullptr);
  GameObject* go = GameObject::Create("a");
  Tweens::Scale(go->transform(), 2, 1);
  EXPECT_EQ(engine_->tweenHook(), &TweenManager::UpdateAll);
  EXPECT_EQ(engine_->tweenResetHook(), &TweenManager::KillAll);
  // The reset hook discards what is running.
  engine_->tweenResetHook()();
  EXPECT_EQ(TweenManager::activeCount(), 0);
}

TEST_F(TweenLifetime, KillByObjectTakesItsTweensAndSequencesHoldingOne) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  int done = 0;
  Tweens::Scale(a->transform(), 2, 1);
  Tweens::LocalMove(a->transform(), {1, 0, 0}, 1).OnComplete([&] { ++done; });
  Sequence s = Tweens::Sequence();
  s.AppendInterval(0.2f).Append(Tweens::LocalRotate(a->transform(), 90, 1));
  Tween other = Tweens::Scale(b->transform(), 3, 1);
  // Two tweens on a, the sequence, and the one on b. The rotation inside the sequence is not
  // counted on its own.
  EXPECT_EQ(TweenManager::activeCount(), 4);
  // The sequence counts as one of the three: it holds a tween on a, so it is ended as a whole,
  // including its interval.
  EXPECT_EQ(TweenManager::Kill(a), 3);
  EXPECT_FALSE(s.IsActive());
  EXPECT_TRUE(other.IsActive());
  Run(1.1f);
  EXPECT_EQ(a->transform().localScale, Vector3::one());
  EXPECT_EQ(done, 0);
  EXPECT_EQ(b->transform().localScale, Vector3(3, 3, 3));

  // With complete, they end on their targets and report.
  Tweens::LocalMove(a->transform(), {5, 0, 0}, 1).OnComplete([&] { ++done; });
  RunFrames(2);
  // The move has run for two of its 60 frames; passing true puts it on its target and calls
  // OnComplete before Kill returns.
  EXPECT_EQ(TweenManager::Kill(a, true), 1);
  EXPECT_EQ(a->transform().localPosition, Vector3(5, 0, 0));
  EXPECT_EQ(done, 1);
}

TEST_F(TweenLifetime, KillAllDiscardsRunningWaitingAndJustMadeTweensWithoutCompleting) {
  GameObject* go = GameObject::Create("a");
  int done = 0;
  Tween running = Tweens::Scale(go->transform(), 2, 1).OnComplete([&] { ++done; });
  Tween waiting = Tweens::LocalMove(go->transform(), {1, 1, 0}, 1).SetDelay(5).OnComplete([&] { ++done; });
  Sequence s = Tweens::Sequence();
  s.Append(Tweens::LocalRotate(go->transform(), 45, 1)).AppendCallback([&] { ++done; });
  RunFrames(3);
  // Made after the last frame, so it has not been updated yet when KillAll comes.
  Tween fresh = Tweens::Scale(go->transform(), 9, 1).OnComplete([&] { ++done; });
  TweenManager::KillAll();
  EXPECT_EQ(TweenManager::activeCount(), 0);
  // The cast gives the list a single element type, which the loop needs in order to deduce it.
  for (const Tween& t : {running, waiting, static_cast<Tween>(s), fresh}) EXPECT_FALSE(t.valid());
  const Vector3 scale = go->transform().localScale;
  // Long enough for the waiting tween's 5 s delay and 1 s of movement, so a survivor would have
  // reached its target.
  Run(6);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(go->transform().localScale, scale);
  EXPECT_EQ(go->transform().localPosition, Vector3::zero());
}

TEST_F(TweenLifetime, KillAllFromInsideACompletionIsSafe) {
  GameObject* go = GameObject::Create("a");
  int later = 0;
  Tweens::Scale(go->transform(), 2, 0.1f).OnComplete([] { TweenManager::KillAll(); });
  Tweens::Scale(go->transform(), 3, 0.5f).OnComplete([&] { ++later; });
  Sequence s = Tweens::Sequence();
  // The first callback kills the sequence that is calling it, and the second must then not run.
  s.AppendCallback([] { TweenManager::KillAll(); }).AppendCallback([&] { ++later; });
  Run(1);
  EXPECT_EQ(later, 0);
  EXPECT_EQ(TweenManager::activeCount(), 0);
  // The pool works as before.
  Tween t = Tweens::Scale(go->transform(), 4, 0.1f);
  Run(0.2f);
  EXPECT_EQ(go->transform().localScale, Vector3(4, 4, 4));
  EXPECT_FALSE(t.IsActive());
}

// Writes through its own object's renderer: would touch freed memory if the tween outlived it.
TEST_F(TweenLifetime, TweensOfAFreedObjectEndWithIt) {
  GameObject* go = GameObject::Create("enemy");
  auto* sprite = go->AddComponent<SpriteRenderer>();
  GameObject* keeper = GameObject::Create("keeper");
  int calls = 0, done = 0;
  Tween jump = Tweens::Jump(go->transform(), {5, 1, 0}, 2, 2, 1).OnComplete([&] { ++done; });
  // The lambdas hold a bare pointer to the sprite, which the tween cannot check by itself. Passing
  // go ties the tween to the object that owns the sprite.
  Tweens::Float(
      go, [sprite] { return sprite->color.a; },
      [sprite, &calls](float v) {
        sprite->color.a = v;
        ++calls;
      },
      0, 1);
  Sequence s = Tweens::Sequence();
  // The sequence begins on keeper, which lives on, but a later part fades the freed sprite. That
  // one part is enough to end the whole sequence.
  s.Append(Tweens::Scale(keeper->transform(), 2, 0.2f)).Append(Tweens::Fade(sprite, 0, 1));
  Run(0.1f);
  GameObject::Destroy(go);
  RunFrames(1);  // freed at the end of this frame
  const int callsAtFree = calls;
  EXPECT_FALSE(jump.IsActive());
  EXPECT_FALSE(s.IsActive());
  Run(1.5f);
  EXPECT_EQ(calls, callsAtFree);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(TweenManager::activeCount(), 0);
}

TEST_F(TweenLifetime, ALinkedSequenceEndsWithItsObject) {
  GameObject* panel = GameObject::Create("panel");
  GameObject* other = GameObject::Create("other");
  int calls = 0;
  Sequence s = Tweens::Sequence();
  s.AppendInterval(0.5f).AppendCallback([&calls] { ++calls; }).Append(Tweens::Scale(other->transform(), 2, 0.5f));
  // The sequence's own tween works on other, so this link is its sole tie to panel.
  s.SetLink(panel);
  Run(0.25f);
  panel->SetActive(false);  // paused with its object
  // The callback was due 0.25 s into this second. It stays silent, yet the sequence is still
  // active, so it is paused and not killed.
  Run(1);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(s.IsActive());
  GameObject::Destroy(panel);
  RunFrames(1);
  EXPECT_FALSE(s.IsActive());
  Run(1);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(other->transform().localScale, Vector3::one());
}

TEST_F(TweenLifetime, LoadingASceneEndsTheTweensOfTheOldOne) {
  engine_->RegisterScene(0, "next", [](Scene&) {});
  GameObject* go = GameObject::Create("old");
  Tween t = Tweens::LocalMove(go->transform(), {1, 0, 0}, 1);
  // The load is made from inside a completion at 0.1 s, while the move still has most of its
  // second to run.
  Tweens::Scale(go->transform(), 2, 0.1f).OnComplete([] { Engine::Current().LoadSceneNow(0); });
  Run(1.2f);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(TweenManager::activeCount(), 0);
}

struct InactiveCase {
  WhenInactive behaviour;
  bool activeAfter;
  float xAfter;  // after 0.25 s active, 0.5 s inactive, 0.25 s active again; 1 s linear to x = 1
};

TEST_F(TweenLifetime, InactiveObjectsPauseKillOrKeepTheirTweens) {
  const InactiveCase cases[] = {
      {WhenInactive::Pause, true, 0.5f}, {WhenInactive::Kill, false, 0.25f}, {WhenInactive::Run, true, 1.0f}};
  for (const InactiveCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.behaviour));
    GameObject* parent = GameObject::Create("parent");
    GameObject* go = GameObject::Create("child", parent);
    Tween t = Tweens::LocalMove(go->transform(), {1, 0, 0}, 1).SetEase(Ease::Linear).SetInactiveBehaviour(c.behaviour);
    Run(0.25f);
    parent->SetActive(false);  // the parent switches the child off
    Run(0.5f);
    parent->SetActive(true);
    Run(0.25f);
    // Pause counts the two active stretches, 0.25 + 0.25 = 0.5. Kill leaves x where it was at
    // 0.25. Run also counts the 0.5 s spent inactive and arrives at 1.
    EXPECT_NEAR(go->transform().localPosition.x, c.xAfter, 0.03f);
    EXPECT_EQ(t.IsActive(), c.activeAfter);
    GameObject::Destroy(parent);
    RunFrames(1);
  }
}

TEST_F(TweenLifetime, StartingTweensInPlayReusesThePool) {
  GameObject* go = GameObject::Create("a");
  auto* sprite = go->AddComponent<SpriteRenderer>();
  float v = 0;
  int done = 0;
  auto burst = [&] {
    for (int i = 0; i < 40; ++i) {
      Tweens::LocalMove(go->transform(), {1, 2, 0}, 0.1f).OnComplete([&done] { ++done; });
      Tweens::Fade(sprite, 0.5f, 0.1f).SetLoops(2, LoopType::Yoyo);
      Tweens::Float(
          go, [&v] { return v; }, [&v](float x) { v = x; }, 1, 0.1f);
    }
    Sequence s = Tweens::Sequence();
    s.Append(Tweens::Scale(go->transform(), 2, 0.05f)).AppendInterval(0.01f).AppendCallback([&done] { ++done; });
    // Longer than the slowest tween, the fade with two loops of 0.1 s, so a burst has finished and
    // its pool entries are free before the next one starts.
    Run(0.3f);
  };
  for (int i = 0; i < 3; ++i) burst();  // warm-up
  // Taken after the warm-up, which may grow the pool; the 20 bursts that follow must fit in what
  // is there.
  const size_t growth = TweenManager::poolGrowth(), size = TweenManager::poolSize();
  for (int i = 0; i < 20; ++i) burst();
  EXPECT_EQ(TweenManager::poolGrowth(), growth);
  EXPECT_EQ(TweenManager::poolSize(), size);
  // A burst completes 40 moves and one sequence callback, which makes 41, and 23 bursts have run.
  EXPECT_EQ(done, 23 * 41);
}

TEST_F(TweenLifetime, APoolThatRunsOutGrowsAndStillWorks) {
  GameObject* go = GameObject::Create("a");
  const size_t before = TweenManager::poolSize();
  std::vector<Tween> many;
  // No frame runs while these are made, so none can give its place back, and asking for 10 more
  // than the pool holds forces it to grow. Handles given out before the growth must still work
  // afterwards.
  for (size_t i = 0; i < before + 10; ++i) many.push_back(Tweens::LocalMove(go->transform(), {1, 0, 0}, 0.1f));
  EXPECT_GT(TweenManager::poolSize(), before);
  EXPECT_GT(TweenManager::poolGrowth(), 0u);
  Run(0.2f);
  for (const Tween& t : many) EXPECT_FALSE(t.IsActive());
}
}  // namespace
