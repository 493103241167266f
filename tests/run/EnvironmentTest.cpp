/*
 * Checks that settings and upgrade values read through Environment match what PlayerPrefs and
 * Inventory hold. Settings are written through to disk at once, which the tests prove by
 * forgetting all loaded state and asking for the instance again. Upgrade values are worked out
 * from the current item level on each call, so a level change shows up without a reload.
 */
#include "run/Environment.h"

#include <gtest/gtest.h>

#include "../engine/DataDirFixture.h"

class EnvironmentTest : public DataDirTest {
 protected:
  // A restart of the game: every store is read from disk again.
  static Environment& Restart() {
    ForgetAll();
    return Environment::Instance();
  }
};

TEST_F(EnvironmentTest, SettingsLiveInThePreferenceStore) {
  Environment& env = Environment::Instance();
  EXPECT_TRUE(env.IsMusicOn());
  EXPECT_TRUE(env.IsSoundOn());
  EXPECT_TRUE(env.IsGraphicHighSpec());
  EXPECT_EQ(env.currentView, Environment::GameScreen::MenuUI);
  EXPECT_FALSE(env.IsForceInit());

  env.IsMusicOn(false);
  env.IsGraphicHighSpec(false);
  // The stored number is the reverse of the switch: 1 means off and 0 means on. The default of -1
  // tells a missing key from a stored value.
  EXPECT_EQ(PlayerPrefs::GetInt("MUSIC_KEY", -1), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("GRAPHIC_KEY", -1), 1);
  Environment& after = Restart();  // saved at once, so a restart reads it back
  EXPECT_FALSE(after.IsMusicOn());
  EXPECT_FALSE(after.IsGraphicHighSpec());
  EXPECT_TRUE(after.IsSoundOn());
  after.IsMusicOn(true);
  EXPECT_EQ(PlayerPrefs::GetInt("MUSIC_KEY", -1), 0);

  PlayerPrefs::SetInt("SOUND_KEY", 2);  // anything but 1 is on
  EXPECT_TRUE(after.IsSoundOn());
  PlayerPrefs::SetInt("SOUND_KEY", 1);
  EXPECT_FALSE(after.IsSoundOn());
}

TEST_F(EnvironmentTest, LeadButtonIsRecordedOnce) {
  Environment& env = Environment::Instance();
  EXPECT_FALSE(env.IsClickedLeadButton());
  env.ClickedLeadButton();
  EXPECT_TRUE(env.IsClickedLeadButton());
  EXPECT_EQ(PlayerPrefs::GetInt("CLICK_LEAD_BTN"), 2);
  // A marker value: if the second press wrote anything, the 5 would turn back into 2.
  PlayerPrefs::SetInt("CLICK_LEAD_BTN", 5);
  env.ClickedLeadButton();  // already pressed: nothing is written
  EXPECT_EQ(PlayerPrefs::GetInt("CLICK_LEAD_BTN"), 5);
  PlayerPrefs::SetInt("CLICK_LEAD_BTN", 2);
  // SetInt changes memory alone, so the value has to be saved by hand before the restart.
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_TRUE(Restart().IsClickedLeadButton());
}

TEST_F(EnvironmentTest, UpgradeValuesFollowTheInventoryLive) {
  Environment& env = Environment::Instance();
  Inventory& inv = Inventory::Instance();
  inv.SetItemLevel(ItemType::UPGRADE_DEBUFF_TIME, 10);
  // Each level is worth 0.1, so level 10 gives 1.0 and, for speed, level 30 gives 3.0. Potions
  // count a whole point per level.
  EXPECT_FLOAT_EQ(env.GetUpgadeDebufftime(), 1.0f);
  EXPECT_EQ(env.GetUpgradeBoostTime(), 0.0f);
  inv.SetItemLevel(ItemType::UPGRADE_HP_RECOVERY, 7);
  EXPECT_EQ(env.GetUpgadePotion(), 7);
  inv.SetItemLevel(ItemType::UPGRADE_SPEED, 30);
  EXPECT_FLOAT_EQ(env.GetUpgradeSpeed(), 3.0f);
  // Goes up one level from 0, giving 0.1.
  inv.UpgradeItem(ItemType::UPGRADE_SCORE);
  inv.UpgradeItem(ItemType::UPGRADE_FEVER_TIME);
  EXPECT_FLOAT_EQ(env.GetUpgradeBonusScore(), 0.1f);
  EXPECT_FLOAT_EQ(env.GetUpgradeFevertime(), 0.1f);
}
