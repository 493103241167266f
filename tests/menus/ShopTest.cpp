// The shop through its entries: a gold pack bought with diamonds and the not-enough path,
// the free gold count-down, the one-time lead button and the ad-removal offers.
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menus/MenuSceneFixture.h"
#include "ui/ShopPurchaseButton.h"

namespace {
using Menu = GameUIControl::OpenMenu;

// Runs the shop through presses on named entries in the real menu scene and reads the outcome back
// from the inventory, the stored preferences and the labels and panels held by ui. OpenShop is the
// common start; tests that need something owned or stored before the shop appears call OpenMenus,
// set it, and then press the shop button themselves. The inventory and the preferences are shared
// singletons, so a test that loops over cases calls Fresh before the next one.
class ShopTest : public MenuSceneTest {
 protected:
  void OpenShop() {
    OpenMenus();
    ASSERT_TRUE(Click("shopButton"));
  }
};

TEST_F(ShopTest, GoldOneNeedsTenDiamonds) {
  struct Case {
    int diamonds;
    int goldAfter, diamondsAfter;
    bool dialog;
  };
  // Ten diamonds are exactly the price: 10 - 10 leaves 0 and 1200 gold is paid. With 9, one short,
  // nothing is charged or paid and the dialog opens.
  for (const Case c : {Case{10, 1200, 0, false}, Case{9, 0, 9, true}}) {
    OpenShop();
    Inventory::Instance().SetDiamonds(c.diamonds);
    ASSERT_TRUE(Click("GOLD_1")) << c.diamonds;
    EXPECT_EQ(Inventory::Instance().GetCoin(), c.goldAfter) << c.diamonds;
    EXPECT_EQ(Inventory::Instance().GetDiamond(), c.diamondsAfter) << c.diamonds;
    EXPECT_EQ(TextOf(ui->coinLabel), std::to_string(c.goldAfter));
    EXPECT_EQ(Shown(ui->coinLessPannel), c.dialog) << c.diamonds;
    if (c.dialog) {
      EXPECT_EQ(TextOf(ui->coinLessPannel->GetComponentInChildren<Text>()), "다이아가 부족합니다.");
    }
    // Without a fresh state the 1200 gold of the first case would still be there when the second
    // expects 0.
    Fresh();
  }
}

TEST_F(ShopTest, GoldPackPricesShowTheirDiamonds) {
  OpenShop();
  std::vector<ShopPurchaseButton*> entries;
  ui->shopMenu->GetComponentsInChildren<ShopPurchaseButton>(entries, true);
  std::vector<std::string> gold;
  for (ShopPurchaseButton* e : entries)
    if (ShopPurchaseButton::IsGoldPack(e->itemType)) gold.push_back(TextOf(e->priceLabel));
  // The comparison includes the order in which the entries are collected, so moving a gold pack in
  // the menu fails here as well as changing a price.
  EXPECT_EQ(gold, (std::vector<std::string>{"10", "65", "110", "235", "550"}));
}

TEST_F(ShopTest, TheFreeGoldButtonCountsDownFiveMinutesThenComesBack) {
  OpenShop();
  ASSERT_TRUE(ui->shopFreeCoinButton->interactable);
  EXPECT_EQ(TextOf(ui->shopFreeCoinLabel), "");
  // Setting the cool time directly starts the count-down without playing an advertisement; 300 s
  // is the 05:00 read below.
  ControlLogic::instance->SetItemCoolTimeSetup(Environment::FREE_GOLD, 300);  // the reward was paid
  Frames(1);
  EXPECT_FALSE(ui->shopFreeCoinButton->interactable);
  const std::string first = TextOf(ui->shopFreeCoinLabel);
  // A second may tick over between setting the end time and drawing the label, so both readings
  // are accepted.
  EXPECT_TRUE(first == "05:00" || first == "04:59") << first;
  EXPECT_FALSE(Shown(ui->shopCoinAdsSet));
  EXPECT_TRUE(ui->shopFreeDiaButton->interactable) << "the diamond offer is its own";
  Seconds(150);
  // About 150 of 300 s remain, near 02:30; comparing just the minutes leaves room for a second's
  // drift.
  EXPECT_EQ(TextOf(ui->shopFreeCoinLabel).substr(0, 3), "02:");
  // 150 + 151 = 301 s, one second past the end.
  Seconds(151);
  EXPECT_TRUE(ui->shopFreeCoinButton->interactable);
  EXPECT_EQ(TextOf(ui->shopFreeCoinLabel), "") << "the advertisement mark shows the offer";
  EXPECT_TRUE(Shown(ui->shopCoinAdsSet));
  EXPECT_EQ(ControlLogic::instance->GetEndTime(Environment::FREE_GOLD), "");
}

TEST_F(ShopTest, AnEndTimeInThePastFreesTheButtonAtOnce) {
  OpenMenus();
  // The end time is stored before the shop is opened, so the first display has to find it already
  // expired.
  PlayerPrefs::SetString("et_FR_DIA", "2020-01-01 00:00:00");
  ASSERT_TRUE(Click("shopButton"));
  EXPECT_TRUE(ui->shopFreeDiaButton->interactable);
  EXPECT_EQ(TextOf(ui->shopFreeDiaLabel), "ADS");
}

TEST_F(ShopTest, TheLeadButtonGivesFiftyDiamondsOnceAndRevealsThePackage) {
  OpenShop();
  EXPECT_TRUE(Shown(ui->bannerItem));
  EXPECT_FALSE(Shown(ui->adsPackage));
  ASSERT_TRUE(Click("leadButton"));
  EXPECT_EQ(Inventory::Instance().GetDiamond(), 50);
  EXPECT_EQ(PlayerPrefs::GetInt("CLICK_LEAD_BTN"), 2);
  EXPECT_TRUE(Shown(ui->nukeEffect));
  EXPECT_FALSE(Click("leadButton"));
  // The effect shows right after the press; the entries are swapped some time later.
  Seconds(2);
  EXPECT_FALSE(Shown(ui->adsItem));
  EXPECT_TRUE(Shown(ui->adsPackage));
  // The hidden button already refuses a click, so the handler is called directly to test its own
  // check: 50 stays 50, not 100.
  ui->OnClickAdsPackageLeadButton();  // reached again: the gift is not paid twice
  EXPECT_EQ(Inventory::Instance().GetDiamond(), 50);

  Restart();
  ASSERT_TRUE(Click("shopButton"));
  EXPECT_FALSE(Shown(ui->bannerItem)) << "the single offers never come back";
  EXPECT_TRUE(Shown(ui->adsPackage));
}

TEST_F(ShopTest, OwningTheBannerRemovalHidesOnlyThatEntryAndTheOwnedPackageShowsBought) {
  OpenMenus();
  Inventory::Instance().SetItemHave(ItemType::IAP_NO_BANNER, 1);
  ASSERT_TRUE(Click("shopButton"));
  EXPECT_FALSE(Shown(ui->bannerItem));
  EXPECT_TRUE(Shown(ui->interItem));
  EXPECT_TRUE(Shown(ui->rewardItem));
  // Ownership changes while the shop is open, so the entries have to be refreshed by hand in the
  // next line.
  Inventory::Instance().SetItemHave(ItemType::IAP_NOADS_PACKAGE, 1);
  ui->AdsPackageControl();
  EXPECT_TRUE(Shown(ui->adsPackage));
  EXPECT_EQ(TextOf(ui->packagePrice), "구매완료");
  EXPECT_FALSE(Click("adsPackage"));
}

TEST_F(ShopTest, TheTopBarCountersLeadToTheirShopSections) {
  OpenMenus();
  ASSERT_TRUE(Click("OnClickTopMenuDiaButton"));
  EXPECT_EQ(ui->currentOpenMenu, Menu::Shop);
  Frames(1);
  GameObject* content = ui->shopContents->transform().children()[0]->gameObject();
  const float afterDia = content->GetComponent<RectTransform>()->anchoredPosition.y;
  ASSERT_TRUE(Click("homeButton"));
  ASSERT_TRUE(Click("OnClickTopMenuGoldButton"));
  Frames(1);
  const float afterGold = content->GetComponent<RectTransform>()->anchoredPosition.y;
  EXPECT_GT(afterDia, 0);
  // A larger y means the content has been scrolled further down.
  EXPECT_GT(afterGold, afterDia) << "the gold packs lie below the diamond packs";
}
}  // namespace
