// Pickups and coins through the real contacts: the potion table and its cap at the maximum,
// the floating labels and their texts, letters, the coin value by stage, the gem, and the dog
// pet's magnet.
#include "effects/EarnEffectLabel.h"
#include "engine/ui/Text.h"
#include "entities/BoostItem.h"
#include "entities/Currency.h"
#include "entities/EntitySceneFixture.h"
#include "entities/EntityTally.h"
#include "entities/HealItem.h"
#include "entities/SlowItem.h"

namespace {
class PickupTest : public EntitySceneTest {
 protected:
  // Gives an empty string when no label shows, so a missing label fails the text comparison
  // instead of dereferencing a null pointer.
  std::string LabelText() const {
    const GameObject* go = LastLabel();
    return go != nullptr ? go->GetComponent<EarnEffectLabel>()->label->text : std::string();
  }
};

// Needs no scene, as HealAmount is static. In these rows level 0 gives one more than r, level 10
// doubles it and level 30 gives four times as much. For r = 5, levels 2 and 3 both give 6, so a
// level does not always add a point.
TEST(HealAmount, FollowsTheRecoveryUpgrade) {
  struct Case {
    int r, level, amount;
  };
  for (const Case c :
       {Case{5, 0, 6}, Case{5, 10, 10}, Case{5, 30, 20}, Case{10, 0, 11}, Case{10, 10, 20}, Case{10, 30, 40},
        Case{35, 0, 36}, Case{35, 10, 70}, Case{35, 30, 140}, Case{5, 2, 6}, Case{5, 3, 6}})
    EXPECT_EQ(HealItem::HealAmount(c.r, c.level), c.amount) << c.r << " at level " << c.level;
}

TEST_F(PickupTest, APotionHealsUpToTheMaximumAndShowsItsLabel) {
  struct Case {
    int code, hp, expected;
  };
  // The first row meets the cap: 45 ends at 50. The other two stay below it and show the level 0
  // amounts from the table above: 40 + 6 = 46 and 20 + 11 = 31.
  for (const Case c : {Case{Environment::CODE_ITEM_POSION_50, 45, 50}, Case{Environment::CODE_ITEM_POSION_5, 40, 46},
                       Case{Environment::CODE_ITEM_POSION_10, 20, 31}}) {
    StartInStage("i-1");
    // Health is written after StartInStage, so that loading the scene and starting the run cannot
    // replace it.
    logic->hp = c.hp;
    logic->gt = 0;
    GameObject* go = Touch(c.code);
    EXPECT_EQ(logic->hp, c.expected) << c.code << " at " << c.hp;
    // Healing must stop at the maximum and not raise it.
    EXPECT_EQ(logic->maxHp, 50);
    EXPECT_EQ(LabelText(), HealItem::kHeal);
    EXPECT_FALSE(go->GetComponent<HealItem>()->imageSprite->activeSelf()) << "taken once";
    EXPECT_EQ(PlayedCount("AudioAssets/SFX/sfx_hp_posion"), 1);
    Fresh();
  }
}

TEST_F(PickupTest, SpeedUpAndSlowSayWhetherTheyActed) {
  struct Case {
    int code;
    bool fever;
    const char* label;
  };
  // Each item runs once outside fever and once in it; the fever rows expect the nullified text of
  // the item's own class.
  for (const Case c : {Case{Environment::CODE_ITEM_BOOST_ITEM, false, BoostItem::kBoost},
                       Case{Environment::CODE_ITEM_BOOST_ITEM, true, BoostItem::kNullified},
                       Case{Environment::CODE_ITEM_SLOW_ITEM, false, SlowItem::kSlow},
                       Case{Environment::CODE_ITEM_SLOW_ITEM, true, SlowItem::kNullified}}) {
    StartInStage("i-1");
    logic->isFeverImmune = c.fever;
    Touch(c.code);
    EXPECT_EQ(LabelText(), c.label) << c.code << (c.fever ? " in fever" : "");
    EXPECT_EQ(logic->isFeverImmune, c.fever) << "a pickup ends no fever";
    if (!c.fever) {
      // Picks the flag that belongs to the item: isEarnSpeedUp for the boost code, isSlowMode for
      // the slow one. In fever these flags are not checked, only the label and the fever itself.
      EXPECT_EQ(c.code == Environment::CODE_ITEM_BOOST_ITEM ? logic->isEarnSpeedUp : logic->isSlowMode, true);
    }
    Fresh();
  }
}

TEST_F(PickupTest, LettersAreTakenOnceAndShowNoLabel) {
  StartInStage("i-1");
  GameObject* go = Touch(Environment::CODE_ALPHA_N);
  // Index 2 is the slot that the N letter fills.
  EXPECT_EQ(logic->GetAlphaArray(2), 1);
  EXPECT_EQ(LastLabel(), nullptr);
  // Clears the letter counts, so a second taking would show as 1 in the last check.
  logic->InitBonusAlphabet();
  // Two steps spent 2 units away end the old contact. Moving the letter back would then begin a
  // new one, if its collider were on.
  go->transform().SetPosition(PlayerAt() + Vector3{0, 2, 0});
  Steps(2);
  go->transform().SetPosition(PlayerAt());
  Steps(2);
  EXPECT_EQ(logic->GetAlphaArray(2), 0) << "its collider is off until handed out again";
}

TEST_F(PickupTest, ACoinAddsByStage) {
  struct Case {
    const char* stage;
    int coins;
  };
  // "i-4" pays 1 like "i-1", so the value does not simply keep growing with the stage number.
  for (const Case c : {Case{"i-1", 1}, Case{"i-2", 3}, Case{"i-3", 5}, Case{"i-4", 1}}) {
    StartInStage(c.stage);
    GameObject* go = Touch(Environment::CODE_COIN);
    EXPECT_EQ(logic->earnCoin, c.coins) << c.stage;
    EXPECT_FALSE(go->GetComponent<Currency>()->sprite->activeSelf());
    EXPECT_EQ(EffectController::instance->coinEarnIndex, 1) << "a coin flight after InitEffect uses slot 1";
    Fresh();
  }
}

TEST_F(PickupTest, AGemIsTouchedWithoutEffect) {
  StartInStage("i-3");
  GameObject* go = Place(Environment::CODE_COIN);
  // Turns a pooled coin into a gem after it is placed but before the step that makes the contact.
  // In "i-3" a coin would pay 5, so a gem handled as a coin would show in earnCoin.
  go->GetComponent<Currency>()->gameCurrency = Currency::CurrencyType::Gem;
  Steps(1);
  EXPECT_EQ(logic->earnCoin, 0);
  EXPECT_TRUE(go->GetComponent<Currency>()->sprite->activeSelf());
}

TEST_F(PickupTest, OnlyWithTheDogACoinAheadGlidesInAndIsCaught) {
  for (bool dog : {false, true}) {
    // Ownership is set before the scene loads, and set to 0 explicitly for the first pass so that
    // no earlier value decides the result.
    Inventory::Instance().SetItemHave(ItemType::PET_DOG, dog ? 1 : 0);
    StartInStage("i-1");
    // The coin starts 1 unit to the side and 1.9 ahead. A pull toward the runner therefore shows
    // as a falling x, which the runner's forward movement cannot cause.
    GameObject* go = Place(Environment::CODE_COIN, {1.0f, 1.9f, 0});  // beside the runner's lane
    const Vector3 start = go->transform().position();
    Steps(3);
    if (!dog) {
      EXPECT_EQ(go->transform().position().x, start.x) << "without the dog coins never move";
      EXPECT_EQ(logic->earnCoin, 0);
    } else {
      EXPECT_LT(go->transform().position().x, start.x) << "it glides toward the runner";
      // Three steps only prove that the glide has begun; the catch gets up to 120 frames, and the
      // wait ends as soon as the coin is counted.
      ASSERT_TRUE(FramesUntil([&] { return logic->earnCoin == 1; }, 120)) << "and is caught";
    }
    Fresh();
  }
}
}  // namespace
