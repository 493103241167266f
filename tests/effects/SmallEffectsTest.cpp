// The small self-driven effect components: the loading effect's sound by kind and the
// distance banner's show and hide.
#include "effects/DistanceOver.h"
#include "effects/LoadingEffect.h"
#include "engine/ui/Text.h"
#include "run/RunSceneFixture.h"

namespace {
// Drives two effect components inside a loaded main scene and checks what they leave behind:
// sounds counted by asset path, and a banner's active flag and label text.
class SmallEffectsTest : public RunSceneTest {};

TEST_F(SmallEffectsTest, ALoadingEffectPlaysItsKindsSoundEachTimeItIsSwitchedOn) {
  LoadMainScene();
  struct Case {
    LoadingEffect::Type type;
    int nukes, hits;
  };
  for (const Case c : {Case{LoadingEffect::Type::None, 0, 0}, Case{LoadingEffect::Type::Nuke, 2, 0},
                       Case{LoadingEffect::Type::HitEffect, 0, 2}}) {
    GameObject* go = GameObject::Create("loading");
    // Off before the component is added, so both passes of the loop below are real changes from
    // off to on.
    go->SetActive(false);
    go->AddComponent<LoadingEffect>()->effectType = c.type;
    // Baselines, because an earlier case may already have played the same clip; only the
    // difference is compared.
    const int nukes = PlayedCount("AudioAssets/SFX/sfx_nuke"), hits = PlayedCount("AudioAssets/SFX/hit_1");
    for (int i = 0; i < 2; ++i) {
      go->SetActive(true);
      go->SetActive(false);
    }
    EXPECT_EQ(PlayedCount("AudioAssets/SFX/sfx_nuke") - nukes, c.nukes) << static_cast<int>(c.type);
    EXPECT_EQ(PlayedCount("AudioAssets/SFX/hit_1") - hits, c.hits) << static_cast<int>(c.type);
  }
}

TEST_F(SmallEffectsTest, TheDistanceBannerShowsItsTextUntilHidden) {
  LoadMainScene();
  GameObject* go = GameObject::Create("distanceOver");
  auto* banner = go->AddComponent<DistanceOver>();
  banner->label = GameObject::Create("label", go)->AddComponent<Text>();
  // Starts off, so the active check after ShowDialog passes only if that call switched the object
  // on.
  go->SetActive(false);
  banner->ShowDialog("100m 돌파!");
  EXPECT_TRUE(go->activeSelf());
  EXPECT_EQ(banner->label->text, "100m 돌파!");
  banner->HideEffect();
  EXPECT_FALSE(go->activeSelf());
}
}  // namespace
