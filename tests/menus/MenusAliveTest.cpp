// The menus as a player sees them move: flights land on the counters they stand for, the quest
// board's icons, dot and rows follow every claim, the shop's jumps and prices, and the stage
// select's lines following its panels from the start of each glide.
#include <cmath>
#include <string>

#include "effects/CoinEarnEffect.h"
#include "effects/EarnCurrencyEffect.h"
#include "effects/EffectController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollSnap.h"
#include "menus/MenuSceneFixture.h"
#include "progression/QuestData.h"
#include "progression/QuestItem.h"
#include "progression/QuestManager.h"
#include "storage/ItemTypes.h"
#include "ui/IngameHud.h"
#include "ui/ShopPurchaseButton.h"
#include "ui/UserActionDotControl.h"

namespace {
using Menu = GameUIControl::OpenMenu;

// Canvas coordinates let nodes under different parents be compared directly. The object must have
// a RectTransform, as the result of the lookup is used unchecked.
Vector2 CentreOf(const GameObject* go) { return go->GetComponent<RectTransform>()->CanvasCenter(); }

// The helpers look their objects up on every call and keep nothing, because Restart builds a new
// scene and a pointer taken before it would no longer be valid.
class MenusAliveTest : public MenuSceneTest {
 protected:
  EffectController* Fx() const { return EffectController::instance; }
  QuestItem* Row(int i) const {
    return ui->questBoard->GetComponent<QuestManager>()->dailyQuests[static_cast<size_t>(i)]->GetComponent<QuestItem>();
  }
  // Adds the quest's whole target as progress in one go, under the quest's own condition, so a
  // fresh quest is cleared without playing for it.
  void Finish(int quest) {
    QuestData& q = *ControlLogic::instance->dailyQuest[static_cast<size_t>(quest)];
    q.IncreaseProgress(q.GetQuestClearCondition(), q.GetClearCondition());
  }
  GameObject* QuestDot() const { return ui->startMenu->GetComponent<UserActionDotControl>()->questBoardDot; }
  // The first child of the shop's window is the list that slides inside it, so its anchored y
  // tells how far the shop is scrolled.
  RectTransform* ShopList() const {
    return ui->shopContents->transform().children()[0]->gameObject()->GetComponent<RectTransform>();
  }
  // How far a shop section's top lies below the top of the shop's window.
  float SectionBelowTop(const char* name) const {
    const RectTransform* view = ui->shopContents->GetComponent<RectTransform>();
    const float top = view->CanvasMatrix().Apply({0, view->rect().yMax()}).y;
    const RectTransform* s = Obj(name)->GetComponent<RectTransform>();
    // The section's local origin is taken as its top edge, so the section needs its pivot there.
    // Zero means level with the window's top and a positive result lies below it: a top of 1500
    // and an origin at 1200 give 300.
    return top - s->CanvasMatrix().Apply({0, 0}).y;
  }
  Text* PriceOf(ItemType t) const { return Obj(ItemTypeName(t))->GetComponent<ShopPurchaseButton>()->priceLabel; }
};

TEST_F(MenusAliveTest, EffectsDrawAboveTheMenusAndTheRunsHudButUnderTheTransitions) {
  OpenMenus();
  const int effects = Fx()->coinCanvas->GetComponent<Canvas>()->sortingOrder;
  EXPECT_GT(effects, ui->startMenu->GetComponent<Canvas>()->sortingOrder) << "flights show over every menu screen";
  EXPECT_GT(effects, Obj("IngameCanvas")->GetComponent<Canvas>()->sortingOrder);
  // The effects canvas has to stay between two bounds: above the menu and run canvases checked
  // before, and below 900. Raising its order past that would draw flights over the transitions.
  EXPECT_LT(effects, 900) << "under the service stand-ins and the keyhole overlay";
  // The drag mark is on that canvas too: a world sprite lies under every canvas.
  EXPECT_NE(Fx()->dragObject->GetComponent<RectTransform>(), nullptr);
  EXPECT_EQ(Fx()->dragObject->transform().parent(), &Fx()->coinCanvas->transform());
  Fx()->DragEffectShow({300, 700});
  EXPECT_LT(Vector2::Distance(CentreOf(Fx()->dragObject), {300, 700}), 0.5f);
}

TEST_F(MenusAliveTest, ARunsPickedCoinFliesToTheCoinCounterNotTheDistance) {
  OpenMenus();
  ASSERT_TRUE(Click("OnClickStageSelectOpen"));
  ASSERT_TRUE(EnterChosenStage());
  Tap();
  GameObject* counter = ui->ingameHud->earnCoinUI;
  // Checked before the flight, so that if the coin misses the counter later on, the flight is at
  // fault and not the target.
  ASSERT_LT(Vector2::Distance(CentreOf(Fx()->coinTargetObject), CentreOf(counter)), 0.5f);
  Fx()->EarnCoinEffect(logic->player->transform().position());
  // After the call coinEarnIndex names the coin that was just sent off. The next line confirms
  // that this entry is really in use.
  GameObject* coin = Fx()->coinCollectEffect[static_cast<size_t>(Fx()->coinEarnIndex)];
  ASSERT_TRUE(coin->activeSelf());
  Seconds(CoinEarnEffect::kFlySeconds + 0.05f);
  EXPECT_LT(Vector2::Distance(CentreOf(coin), CentreOf(counter)), 2.0f) << "the coin counter, top right";
  EXPECT_GT(Vector2::Distance(CentreOf(coin), CentreOf(ui->ingameHud->directionUI)), 300.0f);
}

TEST_F(MenusAliveTest, GrantedCurrencyLandsOnTheTopMenusCounters) {
  OpenMenus();
  auto* burst = Fx()->EarnCoinEffectObject->GetComponent<EarnCurrencyEffect>();
  for (int type : {0, 1}) {
    const Text* label = type == 1 ? ui->diamondLabel : ui->coinLabel;
    Fx()->DiffusionCurrency(type, 1);
    // startCount - 1 is the piece started last. With an amount of 1 it is the one to follow to its
    // landing.
    GameObject* piece = burst->child[static_cast<size_t>(burst->startCount - 1)];
    ASSERT_TRUE(piece->activeSelf());
    Vector2 last = CentreOf(piece);
    ASSERT_TRUE(FramesUntil([&] {
      // The place is noted only while the piece is active, since it is switched off on arrival.
      // What remains in last is where the player last saw it, and that is compared with the
      // counter.
      if (piece->activeSelf()) last = CentreOf(piece);
      return !piece->activeSelf();
    }, 600));
    EXPECT_LT(Vector2::Distance(last, CentreOf(label->gameObject())), 60.0f) << type;
  }
}

TEST_F(MenusAliveTest, QuestBoardShowsDiamondsAlertsAndRefreshesEveryRowOnAClaim) {
  OpenMenus();
  // Pictures of their own, as the headless test data has no image files.
  static const Sprite gold{"gold"}, diamond{"diamond"};
  // The rows keep only pointers to these sprites. Being static, the sprites outlive the scene,
  // which is taken down after the test's own locals are gone.
  for (int i = 0; i < 6; ++i) {
    Row(i)->goldRewardSprite = &gold;
    Row(i)->diamondRewardSprite = &diamond;
  }
  ASSERT_TRUE(Click("OnClickShowQuestboard"));
  int diamondRows = 0;
  for (int i = 0; i < 6; ++i) {
    const bool diamonds = Row(i)->rewardType == Environment::QuestRewardType::Diamond;
    diamondRows += diamonds ? 1 : 0;
    EXPECT_EQ(Row(i)->rewardIcon->sprite, diamonds ? &diamond : &gold) << i;
  }
  EXPECT_EQ(diamondRows, 3) << "the claim, revive and upgrade quests pay diamonds";
  ASSERT_TRUE(Click("OnClickCloseQuestBoard"));
  EXPECT_FALSE(Shown(QuestDot())) << "nothing to claim yet";

  // Four claims finish the claim quest of row 0, which pays diamonds.
  for (int i = 1; i <= 4; ++i) Finish(i);
  // The progress was added straight to the quest data, so a frame has to pass before the dot can
  // show it.
  Frames(1);
  EXPECT_TRUE(Shown(QuestDot())) << "a reward is ready";
  ASSERT_TRUE(Click("OnClickShowQuestboard"));
  EXPECT_EQ(TextOf(Row(0)->earnLabel), "진행중");
  // Each of these claims adds one to row 0's own count, so the four bring it from 0 to 4/4 while
  // the board stays open.
  for (int i = 1; i <= 4; ++i) ASSERT_TRUE(Click("earnBtn" + std::to_string(i))) << i;
  EXPECT_EQ(TextOf(Row(0)->earnLabel), "받기") << "the claim quest's row follows the fourth claim at once";
  EXPECT_EQ(TextOf(Row(0)->sliderLabel), "4/4");
  // Read after the four claims on purpose: three of the six rows pay diamonds, so at least one of
  // rows 1 to 4 does too. Taken earlier, the difference would be more than row 0's 200.
  const int dia = Inventory::Instance().GetDiamond();
  ASSERT_TRUE(Click("earnBtn0"));
  EXPECT_EQ(Inventory::Instance().GetDiamond() - dia, 200);
  ASSERT_TRUE(Click("OnClickCloseQuestBoard"));
  EXPECT_FALSE(Shown(QuestDot())) << "every reward taken";
  // The restart drops what is held in memory and keeps the files, so the dot can stay off only if
  // the claims were stored.
  Restart();
  Frames(1);
  EXPECT_FALSE(Shown(QuestDot())) << "taken rewards stay taken";
}

TEST_F(MenusAliveTest, TheTopBarPlusButtonsBringTheirSectionIntoViewEveryTime) {
  OpenMenus();
  ASSERT_TRUE(Click("OnClickTopMenuDiaButton"));
  const float dia = ShopList()->anchoredPosition.y;
  EXPECT_NEAR(SectionBelowTop("DiaSection"), 0, 0.5f) << "the diamond packs at the top";
  ASSERT_TRUE(Click("OnClickTopMenuGoldButton"));
  const float gold = ShopList()->anchoredPosition.y;
  // A larger y means the list is scrolled further down, so the gold section comes after the
  // diamond packs.
  EXPECT_GT(gold, dia);
  const RectTransform* view = ui->shopContents->GetComponent<RectTransform>();
  EXPECT_GE(SectionBelowTop("GoldSection"), -0.5f);
  // The section's offset plus 950 must fit the window's height: with the section right at the top,
  // the window has to be at least 950 high.
  EXPECT_LE(SectionBelowTop("GoldSection") + 950, view->rect().height + 0.5f) << "the whole gold section shows";
  // Repeats the jumps both from an open shop, gold after diamonds, and after a visit to the home
  // tab. Each must end at the same scroll place as the first time, so no offset may add up from
  // one jump to the next.
  for (int round = 0; round < 3; ++round) {
    ASSERT_TRUE(Click("OnClickTopMenuDiaButton"));
    EXPECT_FLOAT_EQ(ShopList()->anchoredPosition.y, dia) << round;
    ASSERT_TRUE(Click("OnClickTopMenuGoldButton"));
    EXPECT_FLOAT_EQ(ShopList()->anchoredPosition.y, gold) << round;
    ASSERT_TRUE(Click("homeButton"));
  }
  ASSERT_TRUE(Click("shopButton"));  // the shop tab opens at the top of the list
  EXPECT_NEAR(SectionBelowTop("FreeSection"), 0, 0.5f) << "the top of the list";
}

TEST_F(MenusAliveTest, StorePricesArriveOnAnOpenShopAndTheBestPictureGoesWithItsSection) {
  OpenMenus();
  ASSERT_TRUE(Click("shopButton"));
  const std::string before = TextOf(PriceOf(ItemType::IAP_DIA_100));
  Seconds(0.6f);
  const std::string price = ShopPurchaseButton::StorePrice(ItemType::IAP_DIA_100);
  // Makes the next check mean something: as the price differs from the label's first text, a label
  // that matches it must have changed while the shop was open.
  ASSERT_NE(price, before) << "the store answered after the shop opened";
  EXPECT_EQ(TextOf(PriceOf(ItemType::IAP_DIA_100)), price);
  EXPECT_EQ(TextOf(ui->leadButtonLabel), ShopPurchaseButton::StorePrice(ItemType::IAP_NOADS_PACKAGE));

  ASSERT_TRUE(Click("leadButton"));
  EXPECT_TRUE(Shown(ui->nukeEffect));
  Seconds(3);
  EXPECT_FALSE(Shown(ui->adsItem));
  EXPECT_FALSE(Shown(ui->nukeEffect)) << "the BEST mark hides with the single offers";
  EXPECT_TRUE(Shown(ui->adsPackage));
}

TEST_F(MenusAliveTest, StageSelectLinesFollowTheGlideFromItsStartAndAnEarlyArrowCounts) {
  OpenMenus();
  // Both in one frame: the arrow arrives as the popup opens.
  ui->OnClickStageSelectOpen();
  ui->OnClickNextStage();
  Frames(1);
  // The glide must still be running here. Once it was over, the checks below would pass even if
  // the lines had waited for its end.
  ASSERT_TRUE(ui->scroll->moving());
  // Screens count from 0, so 1 is stage 2.
  EXPECT_EQ(ui->scroll->currentScreen(), 1);
  EXPECT_FALSE(Shown(ui->stageSelectButton)) << "stage 2 is locked from the first frame of the glide";
  EXPECT_TRUE(Shown(ui->stageDisablePannel));
  EXPECT_EQ(TextOf(ui->currentStageRecordTitle), "스테이지2 최고기록");
  EXPECT_EQ(TextOf(ui->stageSelectTitleObjectLabel), "2.대학로");
  FramesUntil([this] { return !ui->scroll->moving(); }, 300);
  EXPECT_EQ(ui->scroll->currentScreen(), 1) << "the early arrow took effect";

  ASSERT_TRUE(Click("leftArrow"));
  // Click has run a single frame, so this too is seen at the start of the glide and not at its
  // end.
  EXPECT_TRUE(Shown(ui->stageSelectButton)) << "stage 1 is playable as soon as the glide back begins";
  EXPECT_EQ(TextOf(ui->currentStageRecordTitle), "스테이지1 최고기록");
}
}  // namespace
