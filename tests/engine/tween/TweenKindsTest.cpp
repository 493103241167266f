// Every kind of tween reaches its end value, passes the right middle, and leaves its start
// value alone until it starts.
#include <array>
#include <functional>
#include <string>

#include "engine/SpriteRenderer.h"
#include "engine/tween/TweenFixture.h"
#include "engine/ui/RectTransform.h"

namespace {
using Values = std::array<float, 4>;

// Takes the kinds of tween through one shared timetable. For each row the test builds a subject
// under a parent, calls prepare, reads the value, starts the tween with a delay, and reads again
// during the delay, half way and after the end. Values of different shapes are packed into four
// floats so that one loop can compare them. The remaining tests cover what a row cannot express:
// relative and From tweens, when the start value is taken, shakes and null subjects.
struct KindCase {
  std::string name;
  std::function<void(GameObject*)> prepare;  // puts the start value in place
  std::function<Tween(GameObject*)> start;   // 0.5 s, linear
  std::function<Values(GameObject*)> read;
  Values middle;  // after 0.25 s
  Values end;
};

// The unused fourth slot is 0 here and in the expected values, so it compares equal.
Values V3(Vector3 v) { return {v.x, v.y, v.z, 0}; }
Values C4(Color c) { return {c.r, c.g, c.b, c.a}; }
// Brings an angle into -180 to 180, so 350 reads as -10 and 370 as 10. A rotation across 0 can
// then be checked whichever of the equal angles the transform holds.
float Wrapped(float degrees) { return std::remainder(degrees, 360.0f); }

class TweenKinds : public TweenTest {};

TEST_F(TweenKinds, EachKindPassesItsMiddleAndEndsOnTarget) {
  const float kTime = 0.5f;
  float slider = 0;
  const std::vector<KindCase> cases = {
      {"move (world, under a moved parent)",
       [](GameObject* go) {
         // The parent's offset separates world from local. The child starts at world x = 10 and
         // must reach world 12, which is local 2; writing 12 as the local position would put it at
         // world 22.
         go->transform().parent()->localPosition = {10, 0, 0};
       },
       [&](GameObject* go) {
         return Tweens::Move(go->transform(), {12, 4, 0}, kTime);
       },
       [](GameObject* go) { return V3(go->transform().position()); },
       {11, 2, 0, 0},
       {12, 4, 0, 0}},
      {"local move",
       [](GameObject* go) {
         go->transform().localPosition = {1, 1, 0};
       },
       [&](GameObject* go) {
         return Tweens::LocalMove(go->transform(), {3, -1, 0}, kTime);
       },
       [](GameObject* go) { return V3(go->transform().localPosition); },
       {2, 0, 0, 0},
       {3, -1, 0, 0}},
      {"anchored move",
       [](GameObject* go) {
         go->GetComponent<RectTransform>()->anchoredPosition = {100, 0};
       },
       [&](GameObject* go) {
         return Tweens::AnchorMove(go->GetComponent<RectTransform>(), {300, -200}, kTime);
       },
       [](GameObject* go) {
         const Vector2 p = go->GetComponent<RectTransform>()->anchoredPosition;
         return Values{p.x, p.y, 0, 0};
       },
       {200, -100, 0, 0},
       {300, -200, 0, 0}},
      {"jump: one hop 2 high",
       [](GameObject*) {},
       [&](GameObject* go) {
         // Half way through a single hop is its top: x is 2 of 4 and the height is the full 2.
         return Tweens::Jump(go->transform(), {4, 0, 0}, 2, 1, kTime);
       },
       [](GameObject* go) { return V3(go->transform().position()); },
       {2, 2, 0, 0},
       {4, 0, 0, 0}},
      {"jump: two hops land half way",
       [](GameObject*) {},
       [&](GameObject* go) {
         // With two hops, half way is the landing between them. The hop adds no height there,
         // which leaves y at 1, half of the straight climb to 2.
         return Tweens::Jump(go->transform(), {4, 2, 0}, 3, 2, kTime);
       },
       [](GameObject* go) { return V3(go->transform().position()); },
       {2, 1, 0, 0},
       {4, 2, 0, 0}},
      {"scale",
       [](GameObject*) {},
       [&](GameObject* go) {
         return Tweens::Scale(go->transform(), {2, 3, 1}, kTime);
       },
       [](GameObject* go) { return V3(go->transform().localScale); },
       {1.5f, 2, 1, 0},
       {2, 3, 1, 0}},
      {"uniform scale",
       [](GameObject*) {},
       [&](GameObject* go) { return Tweens::Scale(go->transform(), 5, kTime); },
       [](GameObject* go) { return V3(go->transform().localScale); },
       {3, 3, 3, 0},
       {5, 5, 5, 0}},
      {"rotate the short way across 0",
       [](GameObject* go) { go->transform().localRotation = 350; },
       [&](GameObject* go) { return Tweens::Rotate(go->transform(), 10, kTime); },
       [](GameObject* go) {
         return Values{Wrapped(go->transform().rotation()), 0, 0, 0};
       },
       {0, 0, 0, 0},
       {10, 0, 0, 0}},
      {"local rotate a whole turn",
       [](GameObject*) {},
       [&](GameObject* go) { return Tweens::LocalRotate(go->transform(), 360, kTime, RotateMode::Full); },
       [](GameObject* go) {
         // Read without Wrapped, which would turn a full 360 into 0 and make the end look like the
         // start.
         return Values{go->transform().localRotation, 0, 0, 0};
       },
       {180, 0, 0, 0},
       {360, 0, 0, 0}},
      {"three turns",
       [](GameObject*) {},
       [&](GameObject* go) { return Tweens::LocalRotate(go->transform(), 1080, kTime, RotateMode::Full); },
       [](GameObject* go) {
         return Values{go->transform().localRotation, 0, 0, 0};
       },
       {540, 0, 0, 0},
       {1080, 0, 0, 0}},
      {"float through getter and setter",
       [&](GameObject*) { slider = 10; },
       [&](GameObject* go) {
         // The getter and setter refer to the local slider, so this tween must be finished before
         // the test returns. The row's object is passed as the tween's subject although the value
         // does not belong to it.
         return Tweens::Float(
             go, [&] { return slider; }, [&](float v) { slider = v; }, 30, kTime);
       },
       [&](GameObject*) {
         return Values{slider, 0, 0, 0};
       },
       {20, 0, 0, 0},
       {30, 0, 0, 0}},
      {"sprite colour",
       [](GameObject* go) {
         go->GetComponent<SpriteRenderer>()->color = {1, 0, 0, 1};
       },
       [&](GameObject* go) {
         return Tweens::Color(go->GetComponent<SpriteRenderer>(), {0, 1, 0, 0}, kTime);
       },
       [](GameObject* go) { return C4(go->GetComponent<SpriteRenderer>()->color); },
       {0.5f, 0.5f, 0, 0.5f},
       {0, 1, 0, 0}},
      {"graphic colour",
       [](GameObject* go) {
         go->GetComponent<TestGraphic>()->color = {0, 0, 0, 1};
       },
       [&](GameObject* go) {
         return Tweens::Color(go->GetComponent<TestGraphic>(), {1, 1, 1, 1}, kTime);
       },
       [](GameObject* go) { return C4(go->GetComponent<TestGraphic>()->color); },
       {0.5f, 0.5f, 0.5f, 1},
       {1, 1, 1, 1}},
      {"graphic fade keeps the colour",
       [](GameObject* go) {
         // The colour channels differ from one another so that a fade writing anything but alpha
         // would show.
         go->GetComponent<TestGraphic>()->color = {1, 0.5f, 0, 1};
       },
       [&](GameObject* go) { return Tweens::Fade(go->GetComponent<TestGraphic>(), 0, kTime); },
       [](GameObject* go) { return C4(go->GetComponent<TestGraphic>()->color); },
       {1, 0.5f, 0, 0.5f},
       {1, 0.5f, 0, 0}},
      {"sprite fade",
       [](GameObject* go) {
         go->GetComponent<SpriteRenderer>()->color = {1, 1, 1, 0};
       },
       [&](GameObject* go) { return Tweens::Fade(go->GetComponent<SpriteRenderer>(), 1, kTime); },
       [](GameObject* go) { return C4(go->GetComponent<SpriteRenderer>()->color); },
       {1, 1, 1, 0.5f},
       {1, 1, 1, 1}},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* parent = GameObject::Create("parent");
    GameObject* go = GameObject::Create("subject", parent);
    // Each subject gets the components used by any row, so a row can pick the one it needs.
    go->AddComponent<RectTransform>();
    go->AddComponent<SpriteRenderer>();
    go->AddComponent<TestGraphic>();
    c.prepare(go);
    const Values before = c.read(go);
    Tween t = c.start(go);
    // Options set after the tween is made still count, because no frame has run in between. Linear
    // easing makes the value at half time the plain average of start and end.
    t.SetEase(Ease::Linear).SetDelay(0.1f);
    Run(0.1f);  // the delay: nothing moves
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(c.read(go)[i], before[i], 1e-4f) << "during delay, value " << i;
    Run(0.25f);
    // The tolerance grows with the end value and keeps a fixed part for targets of 0. For 1080
    // degrees it is about 2.2, far less than the 36 degrees that tween turns in one frame, so
    // being a frame off still fails.
    for (int i = 0; i < 4; ++i)
      EXPECT_NEAR(c.read(go)[i], c.middle[i], 2e-3f * (1 + std::fabs(c.end[i]))) << "middle, value " << i;
    // Fifteen frames of the tween are left and 18 are run, so the end does not depend on how the
    // frame times add up.
    Run(0.3f);
    for (int i = 0; i < 4; ++i)
      EXPECT_NEAR(c.read(go)[i], c.end[i], 1e-4f * (1 + std::fabs(c.end[i]))) << "end, value " << i;
    EXPECT_FALSE(t.IsActive());
    // Destroying the parent takes the subject with it, and the frame after lets both be freed
    // before the next row.
    GameObject::Destroy(parent);
    RunFrames(1);
  }
}

TEST_F(TweenKinds, RelativeAndFromCountFromTheStartValue) {
  GameObject* go = GameObject::Create("a");
  go->transform().localPosition = {1, 2, 0};
  // Relative adds the given value to the start: (1, 2) + (1, 1) = (2, 3).
  Tweens::LocalMove(go->transform(), {1, 1, 0}, 0.2f).SetRelative();
  Run(0.3f);
  EXPECT_EQ(go->transform().localPosition, Vector3(2, 3, 0));

  // From: jumps to the given value and comes back to where it was.
  Tweens::Scale(go->transform(), 3, 0.2f).From().SetEase(Ease::Linear);
  RunFrames(1);
  // One frame is 1/12 of 0.2 s, so the scale has come down from 3 by 2/12, to about 2.83.
  EXPECT_NEAR(go->transform().localScale.x, 3 - 2 * (1.0f / 60 / 0.2f), 1e-3f);
  Run(0.3f);
  EXPECT_EQ(go->transform().localScale, Vector3::one());

  // Relative From: starts offset from the current value.
  Tweens::LocalRotate(go->transform(), 90, 0.2f).From().SetRelative();
  RunFrames(1);
  // No ease is set here, so the test accepts a range just below the starting offset of 90 rather
  // than an exact value.
  EXPECT_GT(go->transform().localRotation, 70);
  EXPECT_LT(go->transform().localRotation, 90);
  Run(0.3f);
  EXPECT_FLOAT_EQ(go->transform().localRotation, 0);
}

TEST_F(TweenKinds, StartValueIsTakenWhenTheTweenStartsNotWhenItIsMade) {
  GameObject* go = GameObject::Create("a");
  Tweens::LocalMove(go->transform(), {10, 0, 0}, 0.2f).SetDelay(0.2f).SetEase(Ease::Linear);
  Run(0.1f);
  go->transform().localPosition = {6, 0, 0};  // moved by the game before the tween starts
  // This uses up the last 0.1 s of delay and half of the tween, so x is midway from 6 to 10. A
  // start value taken when the tween was made would give 5 instead.
  Run(0.1f + 0.1f);
  EXPECT_NEAR(go->transform().localPosition.x, 8, 0.15f);
  Run(0.2f);
  EXPECT_FLOAT_EQ(go->transform().localPosition.x, 10);
}

TEST_F(TweenKinds, ShakeStaysWithinStrengthFadesAndEndsWhereItStarted) {
  GameObject* go = GameObject::Create("camera");
  go->transform().localRotation = 5;
  const float strength = 20, duration = 1;
  Tween t = Tweens::ShakeRotation(go->transform(), duration, strength, 10, 90, true);
  float biggest = 0, lateBiggest = 0;
  int signChanges = 0;
  float last = 0;
  for (int f = 0; f < 60; ++f) {
    RunFrames(1);
    const float off = go->transform().localRotation - 5;
    EXPECT_LE(std::fabs(off), strength + 1e-3f);
    biggest = std::max(biggest, std::fabs(off));
    if (f > 48) lateBiggest = std::max(lateBiggest, std::fabs(off));
    // A negative product means the offset has changed sides. Because last skips offsets of 0, a
    // swing that lands exactly on 0 is still counted, and counted once.
    if (off * last < 0) ++signChanges;
    if (off != 0) last = off;
  }
  // One frame beyond the 60 of the loop, so rounding in the summed frame times cannot leave the
  // shake unfinished.
  RunFrames(1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FLOAT_EQ(go->transform().localRotation, 5);
  EXPECT_GT(biggest, strength * 0.4f);
  EXPECT_LT(lateBiggest, strength * 0.3f);  // faded out
  EXPECT_GE(signChanges, 6);                // it swings back and forth, about ten times a second
}

TEST_F(TweenKinds, ShakeWithoutRandomnessSwingsTheFullStrength) {
  GameObject* go = GameObject::Create("camera");
  Tweens::ShakeRotation(go->transform(), 1, 10, 4, 0, false);
  float biggest = 0;
  for (int f = 0; f < 60; ++f) {
    RunFrames(1);
    biggest = std::max(biggest, std::fabs(go->transform().localRotation));
  }
  // With randomness 0 and no fading, the swing must come within 0.5 of the full 10. The object
  // starts at 0, so its rotation is the offset itself.
  EXPECT_NEAR(biggest, 10, 0.5f);
}

TEST_F(TweenKinds, NullSubjectsGiveAnEmptyHandle) {
  Tween a = Tweens::AnchorMove(nullptr, {1, 1}, 1);
  // The cast picks the overload, since Fade also takes a Graphic and a bare nullptr would fit
  // both.
  Tween b = Tweens::Fade(static_cast<SpriteRenderer*>(nullptr), 0, 1);
  EXPECT_FALSE(a.valid());
  EXPECT_FALSE(b.IsActive());
  a.SetEase(Ease::InQuad).SetLoops(3).Kill(true);  // harmless
  EXPECT_EQ(TweenManager::activeCount(), 0);
}
}  // namespace
