// The currency burst's use of its pieces and one piece's flight, on a bare engine.
#include "effects/EarnCurrencyControl.h"
#include "effects/EarnCurrencyEffect.h"
#include "effects/EffectController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace {
// Builds a small canvas with a destination label and a burst that owns 21 hidden pieces, then
// checks which pieces a request switches on. The tests call ShowCurrency, read the active indexes
// and hide the pieces again between requests, while the burst keeps its own position in the list.
// The last test lets time run to follow a single piece to the label.
class EarnCurrencyTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* canvas = GameObject::Create("canvas");
    canvas->AddComponent<RectTransform>()->StretchToParent();
    canvas->AddComponent<Canvas>();
    destination = GameObject::Create("coinLabel", canvas);
    destination->AddComponent<RectTransform>()->anchoredPosition = {0, 800};
    GameObject* root = GameObject::Create("burst", canvas);
    root->AddComponent<RectTransform>();
    burst = root->AddComponent<EarnCurrencyEffect>();
    // Coins and diamonds share one target here, so the currency type does not change where a piece
    // flies.
    burst->coinLabel = burst->diamondLabel = destination;
    for (int i = 0; i < 21; ++i) {
      GameObject* piece = GameObject::Create("piece", root);
      piece->AddComponent<RectTransform>();
      piece->AddComponent<Image>();
      piece->AddComponent<EarnCurrencyControl>();
      // Pieces start hidden, so an active one was switched on by a burst.
      piece->SetActive(false);
      burst->child.push_back(piece);
    }
  }
  std::vector<int> Active() const {
    std::vector<int> out;
    for (size_t i = 0; i < burst->child.size(); ++i)
      if (burst->child[i]->activeSelf()) out.push_back(static_cast<int>(i));
    return out;
  }
  // Hides the pieces without touching startCount, so the next request shows where the burst
  // continues.
  void HideAll() {
    for (GameObject* c : burst->child) c->SetActive(false);
  }
  // The upper bound is left out: Range(0, 3) gives 0, 1, 2, and equal bounds give an empty list.
  static std::vector<int> Range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i < to; ++i) v.push_back(i);
    return v;
  }
  EarnCurrencyEffect* burst = nullptr;
  GameObject* destination = nullptr;
};

TEST_F(EarnCurrencyTest, ABurstIsLimitedToOneLessThanThePiecesAndStartsOverAtTheEnd) {
  // 100 are asked for and 21 exist, so 20 are shown, children 0 to 19, and child 20 stays hidden.
  burst->ShowCurrency(EarnCurrencyEffect::CurrencyType::Coin, 100);
  EXPECT_EQ(Active(), Range(0, 20));
  EXPECT_EQ(burst->startCount, 20);
  HideAll();
  burst->ShowCurrency(EarnCurrencyEffect::CurrencyType::Coin, 3);
  EXPECT_EQ(Active(), Range(0, 3)) << "the end would reach 20: from child 0 again";
}

TEST_F(EarnCurrencyTest, DiamondBurstsOfEightTakeTheNextPiecesUntilTheyWouldReachTheEnd) {
  // The first two bursts end at 8 and 16. A third would need 16 + 8 = 24 pieces, more than the 21
  // there are, so it starts again at 0.
  for (const std::vector<int>& want : {Range(0, 8), Range(8, 16), Range(0, 8)}) {
    burst->ShowCurrency(EarnCurrencyEffect::CurrencyType::Dia, 8);
    EXPECT_EQ(Active(), want);
    EXPECT_EQ(burst->child[static_cast<size_t>(want[0])]->GetComponent<EarnCurrencyControl>()->currencyType,
              EarnCurrencyControl::CurrencyType::Dia);
    HideAll();
  }
}

TEST_F(EarnCurrencyTest, APieceBurstsOutThenHomesInAndHidesOnArrival) {
  burst->ShowCurrency(EarnCurrencyEffect::CurrencyType::Coin, 1);
  GameObject* piece = burst->child[0];
  RunSeconds(0.05f);
  // After 0.05 s the piece has not yet left its start, and the comparison is exact.
  EXPECT_EQ(piece->GetComponent<RectTransform>()->anchoredPosition, (Vector2{0, 0}));
  // Three seconds is an upper bound for the whole trip to the label at (0, 800), not the moment of
  // arrival.
  RunSeconds(3);
  EXPECT_FALSE(piece->activeSelf());
}

}  // namespace
