// The snapping panel view (buttons, drags and swipes, events, bounds) and the plain
// scrolling list (clamping and normalized position).
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"

namespace {
using Box = UiFactory::Box;
using Log = std::vector<std::string>;

// Clicks and both snap events go into one log, so a test can check their order as well as their
// number, and an unwanted click shows up too.
class UiScrollSnapTest : public UiTest {
 protected:
  // A 600 x 800 view centred on the screen (x 240..840) over three panels; panel 0 holds
  // a button at its centre.
  void SetUp() override {
    UiTest::SetUp();
    snap_ = UiFactory::SnapView(root(), "view", Box::At({0, 0}, {600, 800}), 3);
    UiFactory::ButtonWithLabel(snap_->content->transform().GetChild(0), "go", Box::At({0, 0}, {200, 100}), "go", 30,
                               nullptr, [this] { log_.push_back("click"); });
    snap_->onChangeBegin.AddListener([this](int p) { log_.push_back("begin " + std::to_string(p)); });
    snap_->onSettled.AddListener([this](int p) { log_.push_back("settled " + std::to_string(p)); });
  }
  // Long enough for a glide to finish. The tests read the resting position and the settled event
  // only after it.
  void Settle() { RunSeconds(2); }
  // Panels are 600 wide and the content moves left to show later ones, so panel p rests at -600 *
  // p: 0, -600 or -1200.
  float ContentX() const { return snap_->content->anchoredPosition.x; }
  ScrollSnap* snap_ = nullptr;
  Log log_;
};

TEST_F(UiScrollSnapTest, LaysOutPanelsAndStartsOnTheStartingPanelQuietly) {
  // Set before the first frame of the test, which is when the view takes it up. The jump to that
  // panel raises neither event.
  snap_->startingScreen = 2;
  RunFrames(1);
  EXPECT_EQ(snap_->panelCount(), 3);
  EXPECT_EQ(snap_->currentScreen(), 2);
  EXPECT_FLOAT_EQ(ContentX(), -1200);
  // Panel 2 now fills the view.
  const Vector2 c = snap_->content->transform().GetChild(2)->gameObject()->GetComponent<RectTransform>()->CanvasCenter();
  EXPECT_FLOAT_EQ(c.x, 540);
  EXPECT_TRUE(log_.empty());
}

// The begin event names the panel being left and the settled event the one reached. A request that
// changes nothing, at either end or out of range, must raise neither of them.
TEST_F(UiScrollSnapTest, ButtonsGlideToPanelsWithBeginAndSettledEvents) {
  struct Step {
    const char* name;
    void (*act)(ScrollSnap&);
    int panel;
    Log events;
  };
  // The steps share one view, and each starts on the panel the step before left, so their order
  // matters. In the second, the target goes 1 to 2, back to 1 and to 2 again before any frame
  // runs, which counts as a single move with one begin.
  const Step steps[] = {
      {"next", [](ScrollSnap& s) { s.NextScreen(); }, 1, {"begin 0", "settled 1"}},
      {"next twice while gliding", [](ScrollSnap& s) { s.NextScreen(); s.PreviousScreen(); s.NextScreen(); }, 2,
       {"begin 1", "settled 2"}},
      {"next at the last panel", [](ScrollSnap& s) { s.NextScreen(); }, 2, {}},
      {"go to the current panel", [](ScrollSnap& s) { s.GoToScreen(2); }, 2, {}},
      {"go to a panel that is not there", [](ScrollSnap& s) { s.GoToScreen(3); s.GoToScreen(-1); }, 2, {}},
      {"go to the first", [](ScrollSnap& s) { s.GoToScreen(0); }, 0, {"begin 2", "settled 0"}},
      {"previous at the first panel", [](ScrollSnap& s) { s.PreviousScreen(); }, 0, {}},
      {"previous", [](ScrollSnap& s) { s.GoToScreen(1); }, 1, {"begin 0", "settled 1"}},
  };
  RunFrames(1);
  for (const Step& st : steps) {
    log_.clear();
    st.act(*snap_);
    // Two frames are enough to be under way but not to arrive. The current screen must already be
    // the target by then, while the content is still travelling.
    if (!st.events.empty()) {
      RunFrames(2);
      EXPECT_TRUE(snap_->moving()) << st.name;
      EXPECT_EQ(snap_->currentScreen(), st.panel) << st.name;  // the panel it heads for
    }
    Settle();
    EXPECT_EQ(snap_->currentScreen(), st.panel) << st.name;
    EXPECT_FALSE(snap_->moving()) << st.name;
    EXPECT_FLOAT_EQ(ContentX(), -600.0f * static_cast<float>(st.panel)) << st.name;
    EXPECT_EQ(log_, st.events) << st.name;
  }
}

// A slow drag settles on the nearest panel, while a quick swipe turns one panel in its direction
// however short it is. Both stay within the first and last panel.
TEST_F(UiScrollSnapTest, DragsAndSwipesSnapToAPanel) {
  struct Case {
    const char* name;
    int from;
    float dx;
    int steps;  // one move a frame: few steps make a quick swipe
    int panel;
  };
  // For the slow ones divide by the panel width: -400 / 600 is 0.67 of a panel and goes to 1, -200
  // is 0.33 and falls back to 0, -1000 is 1.67 and goes to 2. The quick -100 is only 0.17 of a
  // panel but still turns one.
  const Case cases[] = {
      {"slow drag past half a panel", 0, -400, 60, 1},
      {"slow drag short of half falls back", 0, -200, 60, 0},
      {"slow drag across two panels", 0, -1000, 60, 2},
      {"quick swipe left turns one panel", 0, -100, 3, 1},
      {"quick swipe right turns one panel back", 2, 100, 3, 1},
      {"long quick swipe still turns only one", 0, -500, 4, 1},
      {"swipe right at the first panel stays", 0, 150, 3, 0},
      {"swipe left at the last panel stays", 2, -150, 3, 2},
      {"drag beyond the last panel stops at it", 2, -500, 60, 2},
  };
  RunFrames(1);
  for (const Case& c : cases) {
    // Each case starts at rest on its own panel, and the log is emptied after the jump so that it
    // holds the drag's events alone.
    snap_->SetScreenImmediate(c.from);
    log_.clear();
    // The finger goes down inside the view but below panel 0's button, which covers y 910..1010,
    // so the button takes no part.
    Drag({700, 800}, {700 + c.dx, 800}, c.steps);
    // Checked before settling as well: a drag cannot pull the content past its ends even for a
    // moment.
    EXPECT_GE(ContentX(), -1200) << c.name;
    EXPECT_LE(ContentX(), 0) << c.name;
    Settle();
    EXPECT_EQ(snap_->currentScreen(), c.panel) << c.name;
    EXPECT_FLOAT_EQ(ContentX(), -600.0f * static_cast<float>(c.panel)) << c.name;
    // Events come in pairs even when the view returns to the panel it started on, as in the drag
    // that falls back: begin 0, settled 0.
    const Log want = {"begin " + std::to_string(c.from), "settled " + std::to_string(c.panel)};
    EXPECT_EQ(log_, want) << c.name;
  }
}

TEST_F(UiScrollSnapTest, ContentFollowsTheFingerWhileHeld) {
  RunFrames(1);
  Down({700, 800});
  RunFrames(1);
  // The content offset equals the finger's whole travel from where it went down: at 650 it is -50,
  // at 300 it is -400. No distance is lost before the drag takes hold.
  for (const float x : {650.0f, 500.0f, 300.0f}) {
    MoveTo({x, 800});
    RunFrames(1);
    EXPECT_FLOAT_EQ(ContentX(), x - 700) << x;
  }
  EXPECT_EQ(snap_->currentScreen(), 1);  // nearest while dragged
  // A held view counts as moving even while the finger rests, since it has not settled on a panel.
  EXPECT_TRUE(snap_->moving());
  Up({300, 800});
  Settle();
  EXPECT_EQ(snap_->currentScreen(), 1);
}

// The same press on the button means a click or a scroll depending on whether the finger travels.
// Once it scrolls, the button must stay silent.
TEST_F(UiScrollSnapTest, APanelButtonClicksOnATapButADragScrollsInstead) {
  RunFrames(1);
  Tap({540, 960});
  EXPECT_EQ(log_, (Log{"click"}));
  log_.clear();
  Drag({540, 960}, {140, 960}, 60);
  Settle();
  EXPECT_EQ(log_, (Log{"begin 0", "settled 1"}));
}

// A hidden view gets no more frames to finish its glide, so deactivating it must complete the move
// at once. The position and the settled event are therefore checked without running a frame.
TEST_F(UiScrollSnapTest, HiddenWhileGlidingItLandsAndSettles) {
  RunFrames(1);
  snap_->NextScreen();
  RunFrames(2);
  snap_->gameObject()->SetActive(false);
  EXPECT_FLOAT_EQ(ContentX(), -600);
  EXPECT_EQ(log_, (Log{"begin 0", "settled 1"}));
}

// With the time scale at 0 the glide can advance only on unscaled time, which menus shown over a
// paused game depend on.
TEST_F(UiScrollSnapTest, GlidesWhileTheGameIsPaused) {
  RunFrames(1);
  engine_->SetTimeScale(0);
  snap_->NextScreen();
  RunFrames(120);
  EXPECT_FLOAT_EQ(ContentX(), -600);
  EXPECT_FALSE(snap_->moving());
}

// The view covers y 760..1160 and the list can travel 1000 - 400 = 600. Anchored y is 0 at the top
// and 600 at the bottom, while the normalized position runs the other way, from 1 down to 0.
class UiScrollRectTest : public UiTest {
 protected:
  // A 400 x 400 view centred on the screen over a 1000 px tall list hanging from its top.
  void SetUp() override {
    UiTest::SetUp();
    Image* view = UiFactory::Picture(root(), "view", Box::At({0, 0}, {400, 400}), nullptr, Color::clear());
    // Both anchors lie on the view's top edge, so the width follows the view and the size's y is
    // the full height. With the pivot on that edge too, scrolling down the list is a growing
    // positive y.
    Box list = Box::Stretch({0, 1}, {1, 1});
    list.size = {0, 1000};
    list.pivot = {0.5f, 1};
    content_ = UiFactory::Node(&view->transform(), "content", list);
    UiFactory::Picture(&content_->transform(), "items", Box::Stretch(), nullptr, Color::clear());
    scroll_ = view->gameObject()->AddComponent<ScrollRect>();
    scroll_->content = content_;
    scroll_->inertia = false;  // positions are read right after the finger lifts
    RunFrames(1);
  }
  RectTransform* content_ = nullptr;
  ScrollRect* scroll_ = nullptr;
};

TEST_F(UiScrollRectTest, DragsWithinTheContentsEnds) {
  struct Case {
    const char* name;
    float dy;  // finger movement, up is positive
    float y;   // content's anchored y afterwards
    float normalized;
  };
  // Each case goes on from the position the last one left. Normalized is 1 - y / 600: y 300 gives
  // 0.5 and y 200 gives 2/3.
  const Case cases[] = {
      {"starts at the top", 0, 0, 1},
      {"drag up shows lower items", 300, 300, 0.5f},
      {"drag down part way back", -100, 200, 2.0f / 3},
      {"drag far up stops at the bottom end", 2000, 600, 0},
      {"drag far down stops at the top end", -2000, 0, 1},
  };
  for (const Case& c : cases) {
    // The first case makes no touch at all, so it reads the untouched starting position.
    if (c.dy != 0) Drag({540, 900}, {540, 900 + c.dy}, 10);
    EXPECT_NEAR(content_->anchoredPosition.y, c.y, 1e-3f) << c.name;
    EXPECT_NEAR(scroll_->verticalNormalizedPosition(), c.normalized, 1e-4f) << c.name;
    EXPECT_FLOAT_EQ(content_->anchoredPosition.x, 0) << c.name;  // vertical only
  }
}

TEST_F(UiScrollRectTest, PositionSetByCodeIsClamped) {
  struct Case {
    float set, y;
  };
  // The value is clamped to 0..1 first and then turned into (1 - value) * 600: 0.25 gives 450, and
  // -3 counts as 0 and gives 600.
  for (const Case c : {Case{0.25f, 450}, Case{1, 0}, Case{0, 600}, Case{-3, 600}, Case{4, 0}}) {
    scroll_->SetVerticalNormalizedPosition(c.set);
    EXPECT_NEAR(content_->anchoredPosition.y, c.y, 1e-3f) << c.set;
  }
  // Moved past an end directly, it is pulled back before drawing.
  content_->anchoredPosition.y = 900;
  // Writing the field directly bypasses the setter's clamp, so the correction comes with the next
  // frame.
  RunFrames(1);
  EXPECT_NEAR(content_->anchoredPosition.y, 600, 1e-3f);
}

// With 300 px of content in a 400 px view there is nothing to travel. The normalized position is
// then 0, although the list sits at its top.
TEST_F(UiScrollRectTest, ContentShorterThanTheViewStaysAtTheTop) {
  content_->sizeDelta.y = 300;
  Drag({540, 900}, {540, 1100}, 5);
  EXPECT_NEAR(content_->anchoredPosition.y, 0, 1e-3f);
  EXPECT_EQ(scroll_->verticalNormalizedPosition(), 0);
}

TEST_F(UiScrollRectTest, ScaledViewMovesContentByTheFingersDistanceOnScreen) {
  scroll_->transform().localScale = {2, 2, 1};
  Drag({540, 900}, {540, 1100}, 5);  // 200 screen px is 100 of the view's own
  EXPECT_NEAR(content_->anchoredPosition.y, 100, 1e-3f);
}
TEST_F(UiScrollRectTest, HorizontalListClampsAtBothEnds) {
  scroll_->vertical = false;
  scroll_->horizontal = true;
  // The list is turned on its side: anchored to the left edge with its pivot there, x runs from 0
  // at the left end to -600 at the right. Horizontal normalized is 0 at the left, so -300 reads
  // 0.5.
  content_->anchorMin = {0, 0};
  content_->anchorMax = {0, 1};
  content_->pivot = {0, 0.5f};
  content_->sizeDelta = {1000, 0};
  content_->anchoredPosition = {0, 0};
  RunFrames(1);
  EXPECT_EQ(scroll_->horizontalNormalizedPosition(), 0);
  Drag({700, 960}, {400, 960}, 10);  // finger left shows what lies to the right
  EXPECT_NEAR(content_->anchoredPosition.x, -300, 1e-3f);
  EXPECT_NEAR(scroll_->horizontalNormalizedPosition(), 0.5f, 1e-4f);
  // From -300 the finger asks for -1000 and gets -600. The next drag adds 600 and lands exactly on
  // 0, so the excess was not remembered.
  Drag({700, 960}, {0, 960}, 10);
  EXPECT_NEAR(content_->anchoredPosition.x, -600, 1e-3f);
  Drag({400, 960}, {1000, 960}, 10);
  EXPECT_NEAR(content_->anchoredPosition.x, 0, 1e-3f);
  EXPECT_NEAR(content_->anchoredPosition.y, 0, 1e-3f);
}
// Three releases with inertia on: a flick that coasts, a finger that rests before lifting, and a
// flick that runs into the end.
TEST_F(UiScrollRectTest, AFlickCoastsOnSlowsDownAndStopsAtTheEnd) {
  scroll_->inertia = true;
  Drag({540, 900}, {540, 1000}, 4);  // 100 px in a few frames
  const float released = content_->anchoredPosition.y;
  RunFrames(10);
  const float coasted = content_->anchoredPosition.y;
  EXPECT_GT(coasted, released + 10);
  const float speed = scroll_->velocity().y;
  RunFrames(10);
  EXPECT_LT(scroll_->velocity().y, speed);
  RunSeconds(10);
  // Exactly zero, so the speed must be cut off at some point and not merely fade towards it.
  EXPECT_EQ(scroll_->velocity().y, 0);
  EXPECT_LE(content_->anchoredPosition.y, 600 + 1e-3f);

  // A finger that stops before lifting leaves the list where it is.
  scroll_->SetVerticalNormalizedPosition(1);
  Down({540, 900});
  RunFrames(1);
  MoveTo({540, 1000});
  RunFrames(1);
  // The finger rests for these frames while still down, so the speed of the earlier move has to
  // die away before the release.
  RunFrames(60);
  Up({540, 1000});
  RunFrames(1);
  const float held = content_->anchoredPosition.y;
  RunFrames(30);
  EXPECT_NEAR(content_->anchoredPosition.y, held, 1.0f);

  // A flick far past the end stops at the end.
  scroll_->SetVerticalNormalizedPosition(0.5f);
  // At y 300 the unmasked list spans 460..1460, so a press at 600 still hits it below the view's
  // own edge. The 800 px of travel is more than the 300 left.
  Drag({540, 600}, {540, 1400}, 3);
  RunSeconds(3);
  EXPECT_NEAR(content_->anchoredPosition.y, 600, 1e-3f);
  EXPECT_EQ(scroll_->velocity().y, 0);
}
TEST_F(UiScrollRectTest, RowsScrolledOutOfAMaskedViewCannotBePressed) {
  struct Case {
    bool masked;
    float scrolled;
    bool clicks;
  };
  auto* mask = scroll_->gameObject()->AddComponent<RectMask>();
  // The row's centre is 50 below the list's top, at 1110. Scrolled by 300 it sits at 1410, above
  // the view's top edge at 1160, and only then does the mask make a difference.
  for (const Case c : {Case{false, 0, true}, Case{true, 0, true}, Case{false, 300, true}, Case{true, 300, false}}) {
    int clicks = 0;
    Box top = Box::At({0, -50}, {200, 100}, {0.5f, 1});
    Button* row = UiFactory::ButtonWithLabel(&content_->transform(), "row", top, "row", 30, nullptr, [&clicks] { ++clicks; });
    mask->SetEnabled(c.masked);
    content_->anchoredPosition.y = c.scrolled;
    RunFrames(1);
    Tap({540, 1110 + c.scrolled});
    EXPECT_EQ(clicks == 1, c.clicks) << c.masked << " " << c.scrolled;
    // The row's callback refers to this pass's counter, and the next row may take the same place,
    // so this one is removed before the pass ends.
    GameObject::Destroy(row->gameObject());
    RunFrames(1);
  }
}
}  // namespace
