// Sequences: where each part starts, the order of callbacks and completions, loops.
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/tween/TweenFixture.h"

namespace {
// Builds sequences out of short float tweens and callbacks, advances the engine with Run or
// RunFrames, and compares the recorded events with the expected list. Value makes a linear tween
// that calls Note when it completes, and Note appends the name with the time since startTime.
// Names drops the times, so most tests check order alone. The floats are the tween targets and
// show how far each part has got. Where a test builds a second sequence to compare, it clears the
// events and resets its targets first.
class TweenSequence : public TweenTest {
 protected:
  struct Event {
    std::string name;
    float at;
  };
  std::vector<Event> events;
  // Tweens write to these by reference in frames that run after Value has returned, so the targets
  // belong to the fixture and not to a local scope.
  float a = 0, b = 0, c = 0;
  // Only the placement test sets this and reads Event::at; the others compare names, so zero
  // serves them.
  float startTime = 0;

  // The start is not passed in, since the getter supplies the current value of v. The completion
  // keeps name as a bare pointer, so the text must outlive the tween; string literals do.
  Tween Value(float& v, float to, float seconds, const char* name) {
    return Tweens::Float(
               nullptr, [&v] { return v; }, [&v](float x) { v = x; }, to, seconds)
        .SetEase(Ease::Linear)
        .OnComplete([this, name] { Note(name); });
  }
  void Note(const char* name) { events.push_back({name, Time::time() - startTime}); }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const Event& e : events) out.push_back(e.name);
    return out;
  }
};

TEST_F(TweenSequence, PartsStartWhereTheyWerePlacedAndReportInTimeOrder) {
  startTime = Time::time();
  Sequence s = Tweens::Sequence();
  // Append puts a at 0 to 0.5 s and Join starts b with it at 0. The interval moves the end to 0.75
  // s, where the callback lands. Insert places c at 0.1 to 0.2 s and the other callback at 0.3 s,
  // both inside the existing span, so the duration stays 0.75 s.
  s.Append(Value(a, 1, 0.5f, "a"))
      .Join(Value(b, 1, 0.25f, "b"))
      .AppendInterval(0.25f)
      .AppendCallback([this] { Note("callback"); })
      .Insert(0.1f, Value(c, 1, 0.1f, "c"))
      .InsertCallback(0.3f, [this] { Note("at 0.3"); });
  s.OnComplete([this] { Note("sequence"); });
  EXPECT_FLOAT_EQ(s.Duration(), 0.75f);
  Run(0.05f);
  EXPECT_FLOAT_EQ(c, 0);  // not reached yet
  EXPECT_NEAR(a, 0.1f, 0.02f);
  Run(1);
  // The callback and the sequence's own completion share 0.75 s; the callback has to come first.
  const std::vector<std::string> order = {"c", "b", "at 0.3", "a", "callback", "sequence"};
  EXPECT_EQ(Names(), order);
  // Events are noted on frame boundaries, so the check allows one and a half frames of 1/60 s.
  const float expectedAt[] = {0.2f, 0.25f, 0.3f, 0.5f, 0.75f, 0.75f};
  // The comparison of names above does not stop the test when it fails, so both bounds keep the
  // index inside the two lists.
  for (size_t i = 0; i < events.size() && i < 6; ++i)
    EXPECT_NEAR(events[i].at, expectedAt[i], 1.5f / 60) << events[i].name;
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_FLOAT_EQ(b, 1);
  EXPECT_FLOAT_EQ(c, 1);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequence, AnAppendedMoveStartsWhereThePreviousOneEnded) {
  GameObject* go = GameObject::Create("a");
  Sequence s = Tweens::Sequence();
  s.Append(Tweens::LocalMove(go->transform(), {2, 0, 0}, 0.5f).SetEase(Ease::Linear))
      .Append(Tweens::LocalMove(go->transform(), {2, 4, 0}, 0.5f).SetEase(Ease::Linear));
  // This is 0.25 s into the second move, so y is halfway to 4. x stays at 2 because that move
  // takes its start when it begins; a start taken at creation, with x at 0, would give x = 1 here.
  Run(0.75f);
  EXPECT_NEAR(go->transform().localPosition.x, 2, 1e-4f);
  EXPECT_NEAR(go->transform().localPosition.y, 2, 0.1f);
  Run(0.3f);
  EXPECT_EQ(go->transform().localPosition, Vector3(2, 4, 0));
}

TEST_F(TweenSequence, RestartLoopsReplayCallbacksAndYoyoEndsAtTheStart) {
  struct Case {
    LoopType type;
    float endValue;
  };
  for (const Case k : {Case{LoopType::Restart, 1}, Case{LoopType::Yoyo, 0}}) {
    SCOPED_TRACE(k.type == LoopType::Yoyo ? "yoyo" : "restart");
    // Both loop types run in one fixture, so the record and the target are reset for each.
    events.clear();
    a = 0;
    Sequence s = Tweens::Sequence();
    s.AppendCallback([this] { Note("begin"); }).Append(Value(a, 1, 0.3f, "a"));
    s.SetLoops(2, k.type).OnComplete([this] { Note("done"); });
    // One pass lasts 0.3 s, so 0.4 s is a third of the way into the second pass.
    Run(0.4f);
    // In the second loop: a restart loop begins again from 0, a yoyo loop runs back.
    EXPECT_NEAR(a, k.type == LoopType::Yoyo ? 2 / 3.0f : 1 / 3.0f, 0.06f);
    Run(0.35f);
    EXPECT_FLOAT_EQ(a, k.endValue);
    // Callbacks fire going forward only; every part completes once per forward pass.
    const std::vector<std::string> restart = {"begin", "a", "begin", "a", "done"};
    // The pass back to 0 notes neither "begin" nor "a", yet the sequence still completes once when
    // it is over.
    const std::vector<std::string> yoyo = {"begin", "a", "done"};
    EXPECT_EQ(Names(), k.type == LoopType::Yoyo ? yoyo : restart);
  }
}

TEST_F(TweenSequence, SequencesNest) {
  Sequence inner = Tweens::Sequence();
  inner.Append(Value(a, 1, 0.2f, "a")).Append(Value(b, 1, 0.2f, "b"));
  Sequence outer = Tweens::Sequence();
  // The inner sequence is placed as one 0.4 s part: a runs from 0.1 to 0.3 s, b from 0.3 to 0.5 s
  // and c from 0.5 to 0.6 s. At 0.35 s b has done 0.05 of its 0.2 s, a quarter.
  outer.AppendInterval(0.1f).Append(inner).Append(Value(c, 1, 0.1f, "c"));
  EXPECT_FLOAT_EQ(outer.Duration(), 0.6f);
  Run(0.35f);
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_NEAR(b, 0.25f, 0.05f);
  Run(0.4f);
  EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(TweenSequence, StartedTweensAndStartedSequencesCannotBeJoined) {
  Tween running = Value(a, 1, 1, "running");
  // One frame is enough for the tween to count as started.
  RunFrames(1);
  Sequence s = Tweens::Sequence();
  Log::SetQuiet(true);
  Log::StartCapture();
  s.Append(running);  // refused: it is already playing on its own
  EXPECT_NE(Log::StopCapture().find("only tweens that have not started"), std::string::npos);
  EXPECT_FLOAT_EQ(s.Duration(), 0);
  // The refused tween is left untouched and still completes once by itself.
  Run(1.1f);
  EXPECT_EQ(Names(), (std::vector<std::string>{"running"}));
  // A sequence that has started takes nothing more, not even callbacks.
  Sequence late = Tweens::Sequence();
  late.AppendInterval(1);
  RunFrames(2);
  late.AppendCallback([this] { Note("late"); });
  Log::SetQuiet(false);
  // Runs past the end of the 1 s interval, so an accepted callback would have been noted by now.
  Run(1.2f);
  EXPECT_EQ(Names(), (std::vector<std::string>{"running"}));
}

TEST_F(TweenSequence, KillingThePartOrTheWholeSequence) {
  Tween partA = Value(a, 1, 0.2f, "a");
  Sequence s = Tweens::Sequence();
  s.Append(partA).Append(Value(b, 1, 0.2f, "b")).OnComplete([this] { Note("sequence"); });
  // Killed before its first frame, a never leaves 0 and its completion is not noted.
  partA.Kill();  // the part alone: the rest carries on
  Run(0.5f);
  EXPECT_FLOAT_EQ(a, 0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"b", "sequence"}));

  events.clear();
  a = b = 0;
  Sequence t = Tweens::Sequence();
  t.Append(Value(a, 1, 0.2f, "a")).AppendCallback([this] { Note("callback"); }).Append(Value(b, 1, 0.2f, "b"));
  t.OnComplete([this] { Note("sequence"); });
  // Here a is halfway and b has not begun, so the kill has to finish one part and run another from
  // its start.
  Run(0.1f);
  t.Kill(true);  // everything left runs to its end, in order
  EXPECT_EQ(Names(), (std::vector<std::string>{"a", "callback", "b", "sequence"}));
  EXPECT_FLOAT_EQ(b, 1);
}
}  // namespace
