// The advertising banner and the screens' top margin, through the real main scene and the
// local stand-in: the banner is the standard size at the top, the rows hung from the top
// follow its height down and back, nothing else moves, and the top rows stay touchable.
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "services/ServicesFixture.h"
#include "ui/IngameHud.h"

namespace {
constexpr float kScreenHeight = 1920;

struct Spot {
  std::string name;
  Rect rect;  // in canvas space
};

class BannerMarginTest : public ServicesTest {
 protected:
  static Rect CanvasRect(const GameObject* go) {
    const RectTransform* rt = go->GetComponent<RectTransform>();
    const Vector2 c = rt->CanvasCenter();
    const Vector2 s = rt->size();
    return {c.x - s.x / 2, c.y - s.y / 2, s.x, s.y};
  }
  static bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
  }
  // Any object of the main scene or of the kept ones, shown or not.
  GameObject* Any(const std::string& name) const {
    for (const Scene* scene : {engine_->activeScene(), engine_->persistentScene()})
      for (const auto& go : scene->objects())
        if (go->name == name && !go->destroyed()) return go.get();
    return nullptr;
  }
  GameObject* Banner() const { return Any("adBanner"); }

  // Where these objects are now, by name.
  std::vector<Spot> Where(const std::vector<const char*>& names) const {
    std::vector<Spot> out;
    for (const char* n : names) {
      GameObject* go = Any(n);
      EXPECT_NE(go, nullptr) << n;
      if (go != nullptr) out.push_back({n, CanvasRect(go)});
    }
    return out;
  }
  // Each object has moved straight down by `by` from where it was.
  void ExpectMovedDown(const std::vector<Spot>& before, float by) const {
    for (const Spot& s : before) {
      const Rect now = CanvasRect(Any(s.name));
      EXPECT_FLOAT_EQ(now.x, s.rect.x) << s.name;
      EXPECT_NEAR(now.y, s.rect.y - by, 0.01f) << s.name;
      EXPECT_FLOAT_EQ(now.height, s.rect.height) << s.name;
    }
  }

  // Hung from the top of the screen: the menus' top bar (gold and diamond counters), the tab
  // headers, and the run's counters, pause button, bars, letters, message box and combo.
  const std::vector<const char*> kTopRows = {"topTabMenu",       "directionUI", "scoreUI",   "earnCoinUI",
                                             "pauseButton",      "lifeSliderObject", "feverBar", "bonusParent",
                                             "startDialogPannel", "comboObject"};
  // Laid out from the bottom or the middle of the screen.
  const std::vector<const char*> kStill = {"bottomTabMenu", "menuBackground", "startPannel", "stageSelectPannel",
                                           "playerspeechObject", "revivePannel", "gameoverPannel"};
};

TEST_F(BannerMarginTest, TheBannerIsTheStandardSizeCentredAtTheTopAndItsPlaceIsKeptFromItsRequest) {
  // The main scene asks for the banner at its start; the stand-in takes half a second, and
  // its place is kept from the first frame so that nothing moves when it arrives.
  LoadMainScene();
  ASSERT_NE(LocalAdService::instance, nullptr);
  EXPECT_FALSE(LocalAdService::instance->BannerShowing());
  const float inset = AdService::CurrentTopInset();
  // 320 x 50 points on a 412-point-wide phone, where the 1080-unit canvas spans the width.
  EXPECT_NEAR(inset, 50.0f * 1080 / 412, 0.5f) << "the banner's place while it still loads";
  ui->AllOpenStartMenu();
  Frames(1);
  const std::vector<Spot> rows = Where(kTopRows), still = Where(kStill), content = Where({"menuContent"});

  Seconds(1);
  ASSERT_TRUE(LocalAdService::instance->BannerShowing());
  const Rect banner = CanvasRect(Banner());
  EXPECT_NEAR(banner.width, 320.0f * 1080 / 412, 0.5f);
  EXPECT_FLOAT_EQ(banner.height, inset);
  EXPECT_FLOAT_EQ(banner.x + banner.width / 2, 540) << "centred";
  EXPECT_FLOAT_EQ(banner.yMax(), kScreenHeight) << "at the top";
  ExpectMovedDown(rows, 0);
  ExpectMovedDown(still, 0);
  ExpectMovedDown(content, 0);
  for (const Spot& row : rows) EXPECT_LE(row.rect.yMax(), banner.y + 0.01f) << row.name << " is clear of the banner";

  // Gone: the rows go up into its place; the tabs' area keeps its bottom and takes the strip.
  GameAdManager::instance->HideBanner();
  Frames(1);
  EXPECT_EQ(AdService::CurrentTopInset(), 0.0f);
  ExpectMovedDown(rows, -inset);
  ExpectMovedDown(still, 0);
  const Rect area = CanvasRect(Any("menuContent"));
  EXPECT_FLOAT_EQ(area.y, content[0].rect.y);
  EXPECT_NEAR(area.yMax(), content[0].rect.yMax() + inset, 0.01f);

  GameAdManager::instance->ShowBanner();  // a new request: its place comes back at once
  Frames(1);
  ExpectMovedDown(rows, 0);
  Seconds(1);
  ASSERT_TRUE(LocalAdService::instance->BannerShowing());
  ExpectMovedDown(rows, 0);
}

TEST_F(BannerMarginTest, ABannerThatFailsToLoadGivesItsPlaceBack) {
  LocalAdService::SetBehaviour(AdBehaviour::Fail);
  LoadMainScene();
  EXPECT_GT(AdService::CurrentTopInset(), 0.0f) << "kept while it loads";
  Seconds(1);
  EXPECT_FALSE(LocalAdService::instance->BannerShowing());
  EXPECT_EQ(AdService::CurrentTopInset(), 0.0f);
  LocalAdService::SetBehaviour(AdBehaviour::Ok);
}

TEST_F(BannerMarginTest, BuyingTheBannerAwayTakesTheMarginAwayAtTheLatestOnTheNextStart) {
  struct Case {
    const char* name;
    ItemType bought;
    bool goneAtOnce;  // the package removes the banner on delivery; the banner item alone does not
  };
  for (const Case& c : {Case{"the banner item", ItemType::IAP_NO_BANNER, false},
                        Case{"the package", ItemType::IAP_NOADS_PACKAGE, true}}) {
    SCOPED_TRACE(c.name);
    LoadMainScene();
    const std::vector<Spot> laidOut = Where(kTopRows);  // already under the banner's place
    const float inset = AdService::CurrentTopInset();
    Seconds(1);
    shop = Find("IAPManager")->GetComponent<IAPManager>();
    ASSERT_GT(AdService::CurrentTopInset(), 0.0f);
    ASSERT_TRUE(shop->BuyProduct(c.bought));
    ASSERT_TRUE(Click("storeBuyButton"));
    Frames(1);
    EXPECT_EQ(AdService::CurrentTopInset() == 0.0f, c.goneAtOnce);
    ReloadMainScene(3);
    Seconds(1);
    EXPECT_FALSE(LocalAdService::instance->BannerShowing()) << "the next start of the main scene shows no banner";
    EXPECT_EQ(AdService::CurrentTopInset(), 0.0f);
    ExpectMovedDown(laidOut, -inset);
    Fresh();
  }
}

TEST_F(BannerMarginTest, WithABannerThePauseButtonAndTheCountersAreClearOfItAndThePauseButtonWorks) {
  LoadMainScene();
  TouchNothingOnTheTrack();
  StartRun();
  Seconds(1);
  ASSERT_TRUE(LocalAdService::instance->BannerShowing());
  const Rect banner = CanvasRect(Banner());
  for (const char* row : {"directionUI", "scoreUI", "earnCoinUI", "pauseButton"})
    EXPECT_FALSE(Overlap(CanvasRect(Any(row)), banner)) << row;

  // The banner catches the touches on it, so the button must be pressed beside it.
  const Vector2 middle{banner.x + banner.width / 2, banner.y + banner.height / 2};
  const Graphic* hit = EventSystem::Raycast(middle);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->gameObject()->name, "adBanner");
  const Vector2 pause = Any("pauseButton")->GetComponent<RectTransform>()->CanvasCenter();
  const Graphic* onPause = EventSystem::Raycast(pause);
  ASSERT_NE(onPause, nullptr);
  EXPECT_EQ(onPause->gameObject()->name, "pauseButton");
  // A finger lifted where it went down, as a press is.
  Down(pause.x, kScreenHeight - pause.y);
  Frames(1);
  backend_->Push({InputEvent::Type::Up, 0, pause.x, kScreenHeight - pause.y});
  Frames(1);
  EXPECT_EQ(logic->gamestate, GameState::Pause);
}
}  // namespace
