// The home scroller on canvas pictures, the menus' floor drift left visible, the upgrade tab's
// two bubbles, and the stage-unlock card moving in time with its sounds.
#include <algorithm>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "menus/MenuSceneFixture.h"
#include "storage/ItemTypes.h"
#include "ui/ResultPanel.h"
#include "ui/StageUnlockPannelEvent.h"
#include "world/HomeMenuControl.h"

namespace {
// Maps two opposite corners of the node's own rect through its canvas matrix and rebuilds the rect
// with min and abs, so a node flipped by a negative scale still gives a positive width and height.
// Only two corners are mapped, so it suits nodes that are moved or scaled, not rotated.
Rect CanvasRect(const GameObject* go) {
  const auto* rt = go->GetComponent<RectTransform>();
  const Rect r = rt->rect();
  const Affine2D m = rt->CanvasMatrix();
  const Vector2 a = m.Apply({r.x, r.y}), b = m.Apply({r.xMax(), r.yMax()});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}
// The comparisons are strict, so rects that only share an edge do not overlap: one that ends at x
// = 100 and one that starts at x = 100 give false.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

class HomeAndCardsTest : public MenuSceneTest {
 protected:
};

TEST_F(HomeAndCardsTest, TheHomeScrollerMovesCanvasPicturesByTheirAnchoredPlaces) {
  OpenMenus();
  Transform* canvas = &ui->startMenu->transform();
  auto* home = GameObject::Create("homeScroller", canvas)->AddComponent<HomeMenuControl>();
  RectTransform* low = UiFactory::Node(canvas, "home_0", UiFactory::Box::At({0, -2450}, {1080, 1990}));
  RectTransform* high = UiFactory::Node(canvas, "home_1", UiFactory::Box::At({0, 1530}, {1080, 1990}));
  // The scroller is built by hand, so it has no pictures until they are set here. No frame runs
  // between this and the checks, which leaves the direct call below as the only thing that moves
  // them.
  home->maps = {low->gameObject(), high->gameObject()};
  home->MapScrolling();
  EXPECT_EQ(low->anchoredPosition, (Vector2{0, 7500})) << "the picture at the bottom starts again at the top";
  // One call moves a picture down by one fixed step's share of mapSpeed. The low picture, by
  // contrast, lands on exactly 7500, with no step taken off in the call that wraps it.
  EXPECT_FLOAT_EQ(high->anchoredPosition.y, 1530 - home->mapSpeed * Time::fixedDeltaTime());

  RectTransform* runner = UiFactory::Node(canvas, "homePlayer", UiFactory::Box::At({0, -520}, {200, 200}));
  RectTransform* target = UiFactory::Node(canvas, "homeTarget", UiFactory::Box::At({0, 520}, {10, 10}));
  home->player = runner->gameObject();
  home->target = target->gameObject();
  home->GoTumble();
  Seconds(1);
  // The way from -520 to the target is 1040 units. After one second the runner must be above -220
  // and still below 520, so it is caught in flight and a jump straight to the target fails too.
  EXPECT_GT(runner->anchoredPosition.y, -520 + 300) << "the runner tumbles up towards the target";
  EXPECT_LT(runner->anchoredPosition.y, 520);
}

TEST_F(HomeAndCardsTest, NoOpaquePictureHidesTheFloorDriftBehindTheHomeMenu) {
  OpenMenus();
  // Everything on the menu canvas that covers the whole screen is see-through.
  std::vector<Image*> images;
  ui->startMenu->GetComponentsInChildren<Image>(images, false);
  for (const Image* img : images) {
    const Rect r = CanvasRect(img->gameObject());
    // Only the size on the canvas is compared, 1080 by 1920 or more, not the position. The alpha
    // tested next is the image's tint, whatever its sprite holds.
    if (r.width >= 1080 && r.height >= 1920) {
      EXPECT_LT(img->color.a, 1.0f) << img->gameObject()->name;
    }
  }
}

TEST_F(HomeAndCardsTest, EachItemsSecondTouchAreaOpensThePlayerInfoBubbleAtThatItem) {
  OpenMenus();
  ASSERT_TRUE(Click("upgradeButton"));
  UpgradeMenu* up = Upgrades();
  // Takes the first, a middle and the last of the seven items, which are numbered 0 to 6.
  for (int i : {0, 3, 6}) {
    ASSERT_TRUE(Click("playerInfoArea" + std::to_string(i))) << i;
    Seconds(0.2f);
    EXPECT_TRUE(Shown(up->playerInfoSpeechObject)) << i;
    EXPECT_EQ(up->infoSpeechShowIndex, i);
    EXPECT_EQ(TextOf(up->playerspeechTitle), Inventory::Instance().GetItemTitle(i));
    const Vector2 item = up->upgradeLists[static_cast<size_t>(i)]->rectTransform()->anchoredPosition;
    const Vector2 at = up->playerInfoSpeechObject->GetComponent<RectTransform>()->anchoredPosition;
    // The bubble sits at a fixed step from its item, compared exactly and in anchored coordinates:
    // an item at (100, 300) puts it at (90, 320).
    EXPECT_EQ(at, (item + Vector2{-10, 20})) << i;
  }
}

TEST_F(HomeAndCardsTest, AnItemsBubbleSitsOverItsItemPointingAtItAndLeavesTheUpgradeLabelClear) {
  // The levels are set before the scene loads, so the upgrade tab opens with all seven items at
  // level 1.
  for (int i = 0; i < 7; ++i) Inventory::Instance().SetItemLevel(static_cast<ItemType>(i), 1);
  OpenMenus();
  ASSERT_TRUE(Click("upgradeButton"));
  UpgradeMenu* up = Upgrades();
  // Measured once for all seven items, which relies on the label staying where it is while bubbles
  // open and move.
  const Rect label = CanvasRect(Obj("upgradeBtn")->GetComponentInChildren<Text>(true)->gameObject());
  const Rect screen{0, 0, 1080, 1920};
  for (int i = 0; i < 7; ++i) {
    ASSERT_TRUE(Click("upgradeLists" + std::to_string(i))) << i;
    Seconds(0.2f);
    ASSERT_TRUE(Shown(up->speechObject)) << i;
    // The three rects are taken again for each item, after the short wait, because the same bubble
    // and tail serve all the items and move with every click.
    const Rect bubble = CanvasRect(up->speechObject);
    const Rect item = CanvasRect(up->upgradeLists[static_cast<size_t>(i)]->gameObject());
    const Rect tail = CanvasRect(up->speechTail->gameObject());
    EXPECT_FALSE(Overlap(bubble, label)) << "item " << i << " covers the 강화하기 label";
    EXPECT_FALSE(Overlap(bubble, item)) << "item " << i << " is covered by its own bubble";
    // Only the left and right screen edges are checked. The two overlap checks above cover the
    // height that matters here.
    EXPECT_GE(bubble.x, screen.x) << i;
    EXPECT_LE(bubble.xMax(), screen.xMax()) << i;
    // The tail's tip rests on the item's top edge, over the item.
    EXPECT_NEAR(tail.y, item.yMax(), 10.0f) << i;
    // The tail is compared with the item, not with the bubble, so a bubble that is shifted
    // sideways to stay on the screen must still point at the middle of its item.
    EXPECT_NEAR(tail.center().x, item.center().x, 1.0f) << i;
  }
}

TEST_F(HomeAndCardsTest, TheUnlockCardsLockDropsShakesAndOpensWithItsSounds) {
  OpenMenus();
  auto* card = ui->stageUnlockPannel->GetComponent<StageUnlockPannelEvent>();
  ASSERT_NE(card, nullptr);
  ASSERT_NE(card->locker, nullptr);
  Image* lock = card->locker;
  // The resting height is read before the card is shown, because the animation lifts the lock off
  // this place and the later checks measure from it.
  const float rest = lock->rectTransform()->anchoredPosition.y;
  ui->stageUnlockPannel->SetActive(true);
  Frames(1);
  EXPECT_EQ(Sfx("sfx_locker_prev"), 1);
  EXPECT_LT(card->card->transform().localScale.x, 1.0f) << "the card pops in";
  EXPECT_FALSE(Shown(lock->gameObject())) << "no lock before its sound";
  // Each stage is awaited by its sound and not by a fixed time, so picture and sound are compared
  // in the same frame. The limit of 120 frames turns a sound that never plays into a failure
  // instead of an endless wait.
  ASSERT_TRUE(FramesUntil([&] { return Sfx("sfx_locker") == 1; }, 120));
  EXPECT_TRUE(Shown(lock->gameObject()));
  EXPECT_GT(lock->rectTransform()->anchoredPosition.y, rest + 100) << "the lock starts above the map";
  ASSERT_TRUE(FramesUntil([&] { return Sfx("sfx_locker_shake") == 1; }, 120));
  EXPECT_NEAR(lock->rectTransform()->anchoredPosition.y, rest, 0.5f) << "it has landed by the shake";
  EXPECT_FLOAT_EQ(card->card->transform().localScale.x, 1.0f);
  // A few frames into the shake the angle must differ from zero. The check reads a single frame,
  // so the number of frames matters if the rattle's timing changes.
  Frames(6);
  EXPECT_NE(lock->transform().localRotation, 0.0f) << "it rattles";
  EXPECT_LT(card->mapImage->color.r, 0.5f) << "the map waits dimmed under the lock";
  ASSERT_TRUE(FramesUntil([&] { return Sfx("sfx_stage_unlock_done") == 1; }, 120));
  Seconds(0.5f);
  EXPECT_LT(lock->color.a, 0.05f) << "the opened lock fades away";
  EXPECT_GT(lock->transform().localScale.x, 1.2f);
  EXPECT_FLOAT_EQ(card->mapImage->color.r, 1.0f) << "the map lights up";

  // Shown again, it plays from the start.
  ui->stageUnlockPannel->SetActive(false);
  // One frame passes with the card hidden, so that hiding and showing are not both done within a
  // single frame.
  Frames(1);
  ui->stageUnlockPannel->SetActive(true);
  // The play count runs on from the first showing, hence 2 and not 1. The two checks after it
  // prove that the faded colour and the landed position were both put back for the second showing.
  ASSERT_TRUE(FramesUntil([&] { return Sfx("sfx_locker") == 2; }, 120));
  EXPECT_GT(lock->color.a, 0.99f);
  EXPECT_GT(lock->rectTransform()->anchoredPosition.y, rest + 100);
}
}  // namespace
