// The services' identifiers: built-in values, replaced from services.cfg, and never
// written to the log in full.
#include "services/ServicesFixture.h"

namespace {
// WriteConfig has to run before the first Get() or scene load in a test, because the file is read
// then.
class ServiceSettingsTest : public ServicesTest {
 protected:
  void WriteConfig(const std::string& text) const {
    ASSERT_TRUE(FileSystem::WriteAtomic(DataFile(ServiceSettings::kFileName),
                                        {reinterpret_cast<const uint8_t*>(text.data()), text.size()}));
  }
};

TEST_F(ServiceSettingsTest, TheBuiltInAdUnitsAreTheGamesOwn) {
  const ServiceSettings& s = ServiceSettings::Get();
  EXPECT_EQ(s.rewardUnitId, Environment::ANDROID_REWARD_AD_ID);
  EXPECT_EQ(s.interstitialUnitId, Environment::ANDROID_INTERSTITIAL_AD_ID);
  EXPECT_EQ(s.bannerUnitId, Environment::ANDROID_BANNER_AD_ID);
  for (const std::string& id : s.achievementIds) EXPECT_FALSE(id.empty());
}

TEST_F(ServiceSettingsTest, AFileInTheDataFolderReplacesValuesAndUnknownLinesAreNamedByNumberOnly) {
  WriteConfig(
      "# release ids\n"
      "ads.reward = ca-secret-rewarded-777\n"
      "games.board.stage2=CgkSecretBoard\n"
      "games.achievement.7 = CgkSecretAch\n"
      "games.achievement.8 = CgkTooFar\n"
      "mystery-line-with-CgkLeak\n");
  // Started before Get(), since that call reads the file and logs the bad lines.
  Log::StartCapture();
  const ServiceSettings& s = ServiceSettings::Get();
  const std::string log = Log::StopCapture();
  EXPECT_EQ(s.rewardUnitId, "ca-secret-rewarded-777");
  EXPECT_EQ(s.stage2BoardId, "CgkSecretBoard");
  EXPECT_EQ(s.achievementIds[7], "CgkSecretAch");
  EXPECT_EQ(s.bannerUnitId, Environment::ANDROID_BANNER_AD_ID) << "lines not given keep the built-in value";
  EXPECT_NE(log.find("line 5"), std::string::npos);
  EXPECT_NE(log.find("line 6"), std::string::npos);
  // The prefix appears in accepted and rejected lines alike, so one search covers both.
  EXPECT_EQ(log.find("Cgk"), std::string::npos);
}

TEST_F(ServiceSettingsTest, TheAdvertisingManagerLogsItsUnitsMasked) {
  WriteConfig("ads.reward = ca-secret-rewarded-777\n");
  Log::StartCapture();
  LoadWithServices();
  const std::string log = Log::StopCapture();
  EXPECT_EQ(ads->rewardID, "ca-secret-rewarded-777");
  EXPECT_EQ(log.find("ca-secret-rewarded-777"), std::string::npos);
  EXPECT_EQ(log.find(Environment::ANDROID_BANNER_AD_ID), std::string::npos);
  // The first four characters stay, followed by the full length, here 22. An empty id reads
  // "(none)".
  EXPECT_EQ(ServiceSettings::Masked("ca-secret-rewarded-777"), "ca-s...(22)");
  EXPECT_EQ(ServiceSettings::Masked(""), "(none)");
}

// The flag is set after AddComponent returns, so the manager has to choose its units later than
// that, within the one frame the test runs.
void BuildDebugAds(Scene&) { GameObject::Create("GameAdManager")->AddComponent<GameAdManager>()->DEBUG_MODE = true; }

TEST_F(ServiceSettingsTest, DebugModeSetInTheSceneUsesTheNetworksTestUnits) {
  // Built by hand, as the usual load brings up the main scene, whose manager is not in debug mode.
  backend_ = std::make_unique<HeadlessBackend>();
  engine_ = std::make_unique<Engine>(*backend_);
  SceneManager::Register(7, "DebugAds", &BuildDebugAds);
  engine_->LoadSceneNow(7);
  Frames(1);
  ASSERT_NE(GameAdManager::instance, nullptr);
  for (const auto f : {AdFormat::Rewarded, AdFormat::Interstitial})
    EXPECT_EQ(f == AdFormat::Rewarded ? GameAdManager::instance->rewardID : GameAdManager::instance->intersID,
              LocalAdService::instance->TestUnitId(f));
  EXPECT_EQ(GameAdManager::instance->bannerID, LocalAdService::instance->TestUnitId(AdFormat::Banner));
}

TEST_F(ServiceSettingsTest, ASecondAdvertisingManagerRemovesItself) {
  LoadWithServices();
  GameObject::Create("GameAdManager2")->AddComponent<GameAdManager>();
  // The second manager needs a moment to notice the first and remove itself; the instance must
  // still be the first one.
  Frames(2);
  EXPECT_EQ(GameAdManager::instance, ads);
  EXPECT_EQ(GameObject::Find("GameAdManager2"), nullptr);
}
}  // namespace
