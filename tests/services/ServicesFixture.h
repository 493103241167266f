#pragma once
// The real main scene with the service stand-ins behind the managers: a fixed clock that
// tests can move, the stand-ins' behaviour reset for each test, and helpers that press
// the stand-ins' buttons as a player would.
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/SceneManager.h"
#include "platform/ads/LocalAdService.h"
#include "platform/analytics/LocalAnalyticsService.h"
#include "platform/analytics/LocalMessagingService.h"
#include "platform/games/LocalGamesService.h"
#include "platform/store/LocalStoreService.h"
#include "run/RunSceneFixture.h"
#include "services/GameAdManager.h"
#include "services/GameFirebaseManager.h"
#include "services/GameGpgsManager.h"
#include "services/IAPManager.h"
#include "services/ServiceSettings.h"

class ServicesTest : public RunSceneTest {
 protected:
  void SetUp() override {
    RunSceneTest::SetUp();
    clockOffset = 0;
    DateTime::SetFixedClock(kClockStart, &Elapsed);
    ForgetServices();
  }

  void TearDown() override {
    RunSceneTest::TearDown();
    ForgetServices();
    DateTime::UseRealClock();
  }

  static void ForgetServices() {
    LocalAdService::SetBehaviour(AdBehaviour::Ok);
    LocalStoreService::SetBehaviour(StoreBehaviour::Ok);
    LocalGamesService::SetSignInWorks(true);
    LocalAnalyticsService::Restart();
    LocalMessagingService::ResetForTests();
    ServiceSettings::ResetForTests();
  }

  // Loads the main scene and waits until the stand-ins have answered their first loads.
  void LoadWithServices() {
    LoadMainScene();
    Seconds(1);
    ads = GameAdManager::instance;
    adService = LocalAdService::instance;
    store = LocalStoreService::instance;
    shop = Find("shopMenu")->GetComponent<IAPManager>();
    ASSERT_NE(ads, nullptr);
    ASSERT_NE(adService, nullptr);
    ASSERT_NE(store, nullptr);
  }

  // Loads the main scene again, as going back from the intro would; the step recorder
  // must not read the objects that went with the old scene.
  void ReloadMainScene(int frames) {
    logic = nullptr;
    SceneManager::LoadScene(1);
    Frames(frames);
    logic = ControlLogic::instance;
    manager = Find("ControlManager")->GetComponent<ControlManager>();
    camera = Find("Main Camera");
    pet = Find("pet");
    ui = GameUIControl::instance;
  }

  static bool Click(const std::string& name) { return GameSetup::ClickButton(name); }

  // Grants an ad-removal item as a delivered purchase leaves it.
  static void Own(ItemType type) { Inventory::Instance().SetItemHave(type, 1); }

  std::string DataFile(const std::string& name) const { return FileSystem::PersistentDataPath() + "/" + name; }

  static std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<uint8_t> bytes;
    FileSystem::ReadAll(path, bytes);
    std::vector<std::string> lines;
    std::string line;
    for (uint8_t b : bytes) {
      if (b == '\n') {
        lines.push_back(line);
        line.clear();
      } else {
        line.push_back(static_cast<char>(b));
      }
    }
    return lines;
  }

  static inline const DateTime kClockStart{2026, 12, 23, 10, 0, 0};
  // Seconds added to the clock on top of game time (moves the date without running frames).
  static inline double clockOffset = 0;
  static double Elapsed() { return clockOffset + (Engine::exists() ? Engine::Current().time() : 0.0); }

  GameAdManager* ads = nullptr;
  LocalAdService* adService = nullptr;
  LocalStoreService* store = nullptr;
  IAPManager* shop = nullptr;
};
