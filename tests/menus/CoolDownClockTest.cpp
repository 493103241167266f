// The free rewards' cool-downs (5 minutes for gold and diamonds, 6 hours for the upgrade)
// whatever the device clock did: set back, a cool-down never shows or lasts more than its own
// length; set forward, it is over at once. A time of an hour or more shows its hours.
#include "menus/MenuSceneFixture.h"
#include "platform/ads/LocalAdService.h"
#include "ui/CoolTime.h"

namespace {
class CoolDownClockTest : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    offset = 0;
    DateTime::SetFixedClock(DateTime(2026, 12, 23, 12, 0, 0), &Clock);
  }
  // The device clock: game time plus whatever the player set it by.
  static inline double offset = 0;
  static double Clock() { return offset + static_cast<double>(Time::time()); }

  // The free gold paid the way a player gets it: the video watched to its end.
  void WatchFreeGoldVideo() {
    ASSERT_TRUE(Click("shopButton"));
    ASSERT_TRUE(FramesUntil([&] { return ui->shopFreeCoinButton->interactable; }, 120));
    Seconds(1);  // the video has loaded
    ASSERT_TRUE(Click("shopFreeCoinButton"));
    LocalAdService* ads = LocalAdService::instance;
    ASSERT_TRUE(ads->RewardedShowing());
    ASSERT_TRUE(FramesUntil([&] { return ads->RewardSecondsLeft() == 0; }, 900));
    ASSERT_TRUE(Click("adCloseButton"));
    ASSERT_TRUE(Click("OnClickCloseEarnPannel"));
  }
  // Seconds of game time until the free gold button can be pressed again.
  double SecondsUntilFreeGold(double limit) {
    const float from = Time::time();
    FramesUntil([&] { return ui->shopFreeCoinButton->interactable; }, static_cast<int>(limit * 60) + 60);
    return static_cast<double>(Time::time() - from);
  }
};

TEST_F(CoolDownClockTest, AClockSetBackBetweenTwoStartsNeverStretchesTheFiveMinutes) {
  struct Case {
    double shift;    // seconds the clock moved while the game was closed
    double waitMax;  // the longest the button may stay locked after the restart
  };
  for (const Case c : {Case{-3 * 3600.0 - 5 * 60.0, 300.5}, Case{-400 * 24 * 3600.0, 300.5}, Case{-30, 300.5},
                       Case{24 * 3600.0, 0.1}}) {
    SCOPED_TRACE(c.shift);
    Fresh();
    offset = 0;
    OpenMenus();
    WatchFreeGoldVideo();
    ASSERT_FALSE(ui->shopFreeCoinButton->interactable);
    offset += c.shift;
    Restart();
    ASSERT_TRUE(Click("shopButton"));
    const std::string label = TextOf(ui->shopFreeCoinLabel);
    if (c.waitMax > 1) {
      EXPECT_LE(label, "05:00") << "never more than five minutes";
      EXPECT_EQ(label.size(), 5u) << label;
    }
    const double waited = SecondsUntilFreeGold(c.waitMax + 5);
    EXPECT_LE(waited, c.waitMax);
    EXPECT_TRUE(ui->shopFreeCoinButton->interactable);
  }
}

TEST_F(CoolDownClockTest, TheSixHourUpgradeCoolDownShowsAtMostSixHoursAfterTheClockGoesBack) {
  OpenMenus();
  ASSERT_TRUE(Click("upgradeButton"));
  ControlLogic::instance->SetItemCoolTimeSetup(Environment::One_Day_Upgrade, 21600);  // the free upgrade was paid
  Frames(2);
  offset -= 2 * 3600.0;  // the clock is set back two hours while the tab shows
  Frames(2);
  const std::string shown = TextOf(Upgrades()->limitlabel);
  EXPECT_TRUE(shown == "06:00:00" || shown == "05:59:59") << shown;
  EXPECT_LE(CoolTime::SecondsLeft(Environment::One_Day_Upgrade), 21600.0);
  offset += 6 * 3600.0 + 1;
  Frames(2);
  EXPECT_TRUE(Upgrades()->specialButton->interactable) << "six hours later it is offered again";
}

TEST_F(CoolDownClockTest, ATimeOfAnHourOrMoreShowsItsHours) {
  std::string out;
  struct Case {
    double seconds;
    bool withHours;
    const char* shown;
  };
  for (const Case c : {Case{3 * 3600 + 5 * 60, false, "03:05:00"}, Case{299, false, "04:59"}, Case{3599, false, "59:59"},
                       Case{3600, false, "01:00:00"}, Case{-20, false, "00:00"}, Case{21599, true, "05:59:59"}}) {
    CoolTime::Format(c.seconds, c.withHours, out);
    EXPECT_EQ(out, c.shown) << c.seconds;
  }
}
}  // namespace
