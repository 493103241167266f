// The effect controller's rings in the real main scene: where each effect shows, which slot
// the next one takes, and what the graphics setting leaves out.
#include "effects/EarnEffectLabel.h"
#include "effects/EffectController.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "run/RunSceneFixture.h"

namespace {
class EffectRingsTest : public RunSceneTest {
 protected:
  void SetUp() override {
    RunSceneTest::SetUp();
    LoadMainScene();
    fx = EffectController::instance;
    ASSERT_NE(fx, nullptr);
  }
  EffectController* fx = nullptr;
};

TEST_F(EffectRingsTest, ALabelShowsItsTextAtTheItemsScreenPointAndHidesAfterASecond) {
  const Vector3 item{1, 3, 0};
  fx->ShowEarnItemInfo("부스터", item, Color::Hex(0xF5B800));
  GameObject* go = fx->effectLabel[0];
  ASSERT_TRUE(go->activeSelf());
  auto* label = go->GetComponent<EarnEffectLabel>();
  EXPECT_EQ(label->label->text, "부스터");
  Frames(1);
  const Vector3 screen = Camera::main()->WorldToScreenPoint(item + Vector3{0, 1, 0});
  const Vector2 centre = go->GetComponent<RectTransform>()->CanvasCenter();
  EXPECT_NEAR(centre.x, screen.x, 1.0f);
  EXPECT_NEAR(centre.y, screen.y, 1.0f);
  Seconds(1.1f);
  EXPECT_FALSE(go->activeSelf());
}
}  // namespace
