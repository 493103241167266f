// Sliders follow the finger within their range and drive their fill; toggles flip on
// a tap and show their check graphic only while on.
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace {
using Box = UiFactory::Box;

// The slider is built as a bar and then made touchable. A position x on the track stands for (x -
// 290) / 500 * 10, and the changes it announces are collected in order.
class UiSliderTest : public UiTest {
 protected:
  // A 500 px track centred on the screen (x 290..790) with a range of 0..10.
  void SetUp() override {
    UiTest::SetUp();
    slider_ = UiFactory::Bar(root(), "slider", Box::At({0, 0}, {500, 40}), Color(0, 0, 0, 1), Color(1, 0, 0, 1), 10);
    // A touch needs both: the picture has to be hit by the raycast, and the slider has to accept
    // the press.
    slider_->interactable = true;
    slider_->GetComponent<Image>()->raycastTarget = true;
    slider_->onValueChanged.AddListener([this](float v) { heard_.push_back(v); });
    RunFrames(1);
  }
  Slider* slider_ = nullptr;
  std::vector<float> heard_;
};

TEST_F(UiSliderTest, FollowsTheFingerAndClampsToItsRange) {
  struct Case {
    const char* name;
    float downX, upX;
    float value;
  };
  // The value follows the release point: 665 is 375 px along, which gives 7.5. Points beyond the
  // track, such as 1000 or 20, give the ends of the range.
  const Case cases[] = {
      {"press at the middle", 540, 540, 5},
      {"press at the left end", 290, 290, 0},
      {"drag to the right quarter", 540, 665, 7.5f},
      {"drag past the right end", 540, 1000, 10},
      {"drag past the left end", 700, 20, 0},
      {"drag off the track vertically keeps x", 415, 415, 2.5f},
  };
  for (const Case& c : cases) {
    // The finger lifts at y 1400, far above the 40 px high track. Once pressed, the slider keeps
    // following x alone.
    Drag({c.downX, 960}, {c.upX, 1400}, 5);
    EXPECT_NEAR(slider_->value(), c.value, 1e-4f) << c.name;
    EXPECT_NEAR(slider_->fillRect->anchorMax.x, c.value / 10, 1e-4f) << c.name;
  }
}

TEST_F(UiSliderTest, ValueSetByCodeIsClampedAndHeardOnlyWhenItChanges) {
  struct Case {
    float set, value;
  };
  // Applied in order on one slider: the second 3 is no change and stays silent, 15 becomes 10, -2
  // becomes 0, and NaN leaves it at 0 without an event.
  for (const Case c : {Case{3, 3}, Case{3, 3}, Case{15, 10}, Case{-2, 0}, Case{NAN, 0}}) {
    slider_->SetValue(c.set);
    EXPECT_EQ(slider_->value(), c.value) << c.set;
  }
  EXPECT_EQ(heard_, (std::vector<float>{3, 10, 0}));
  slider_->SetValueWithoutNotify(4);
  EXPECT_EQ(heard_.size(), 3u);
  EXPECT_FLOAT_EQ(slider_->normalizedValue(), 0.4f);
  // Shrinking the range clamps the value it reports.
  slider_->maxValue = 2;
  // The limit is a plain field and the stored 4 now lies above it, so the value is clamped when
  // read. The fill catches up on the next frame.
  EXPECT_EQ(slider_->value(), 2);
  RunFrames(1);
  EXPECT_FLOAT_EQ(slider_->fillRect->anchorMax.x, 1);
}

// Rounding applies both to values set by code and to those from a finger: x 560 is 270 px along,
// 5.4, and becomes 5.
TEST_F(UiSliderTest, WholeNumbersRound) {
  slider_->wholeNumbers = true;
  slider_->SetValue(3.6f);
  EXPECT_EQ(slider_->value(), 4);
  Drag({540, 960}, {560, 960}, 2);  // 5.4
  EXPECT_EQ(slider_->value(), 5);
}

// The lock concerns touches only. The value set by code beforehand must survive the drag.
TEST_F(UiSliderTest, NonInteractableSliderIgnoresTouches) {
  slider_->SetValue(2);
  slider_->interactable = false;
  Drag({540, 960}, {790, 960}, 5);
  EXPECT_EQ(slider_->value(), 2);
}

TEST_F(UiSliderTest, ReversedAndVerticalDirectionsFillFromTheirStart) {
  slider_->SetValue(2.5f);
  slider_->direction = Slider::Direction::RightToLeft;
  RunFrames(1);
  // Filled from the right, 2.5 out of 10 covers the last quarter of the track, 0.75..1.
  EXPECT_FLOAT_EQ(slider_->fillRect->anchorMin.x, 0.75f);
  EXPECT_FLOAT_EQ(slider_->fillRect->anchorMax.x, 1);
  Drag({415, 960}, {415, 960}, 1);  // a quarter from the left is three quarters of the way
  EXPECT_NEAR(slider_->value(), 7.5f, 1e-4f);
  slider_->direction = Slider::Direction::BottomToTop;
  RunFrames(1);
  // The value 7.5 carries over to the new direction. The fill's x anchor must return to full
  // width, or the old direction's partial fill would remain.
  EXPECT_FLOAT_EQ(slider_->fillRect->anchorMax.y, 0.75f);
  EXPECT_FLOAT_EQ(slider_->fillRect->anchorMax.x, 1);
}

// The check picture is a child of the toggle and is handed over as its graphic, so its enabled
// state tells whether the toggle shows itself as on.
class UiToggleTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Image* back = UiFactory::Picture(root(), "toggle", Box::At({0, 0}, {100, 100}), nullptr);
    toggle_ = back->gameObject()->AddComponent<Toggle>();
    check_ = UiFactory::Picture(&back->transform(), "check", Box::Stretch(), nullptr, Color(0, 1, 0, 1));
    toggle_->graphic = check_;
    toggle_->onValueChanged.AddListener([this](bool on) { heard_.push_back(on); });
    RunFrames(1);
  }
  Toggle* toggle_ = nullptr;
  Image* check_ = nullptr;
  std::vector<bool> heard_;
};

TEST_F(UiToggleTest, TapsFlipItAndTheCheckShowsOnlyWhileOn) {
  EXPECT_TRUE(toggle_->isOn());
  Tap({540, 960});
  EXPECT_FALSE(toggle_->isOn());
  EXPECT_FALSE(check_->isActiveAndEnabled());
  Tap({540, 960});
  EXPECT_TRUE(toggle_->isOn());
  EXPECT_TRUE(check_->isActiveAndEnabled());
  EXPECT_EQ(heard_, (std::vector<bool>{false, true}));
  // Taps beside it, or while it is locked, change nothing.
  Tap({300, 960});
  toggle_->interactable = false;
  Tap({540, 960});
  // Calling Press directly respects the lock too, and its result says that nothing was flipped.
  EXPECT_FALSE(toggle_->Press());
  EXPECT_TRUE(toggle_->isOn());
  EXPECT_EQ(heard_.size(), 2u);
}

// The silent setter still has to update the check graphic. Because it really turned the toggle
// off, the last call is a change and is the only one heard.
TEST_F(UiToggleTest, SetByCodeNotifiesOnlyOnChange) {
  toggle_->SetIsOn(true);
  toggle_->SetIsOnWithoutNotify(false);
  EXPECT_FALSE(check_->isActiveAndEnabled());
  toggle_->SetIsOn(true);
  EXPECT_EQ(heard_, (std::vector<bool>{true}));
}
}  // namespace
