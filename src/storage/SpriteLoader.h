#pragma once
// Loads, once, the sprites several screens swap at run time (sound and music toggles,
// currency icons, the four bar fills, the stage map pictures) and hands them out. Lives
// across scene loads; a second loader met later removes itself.
#include <array>

#include "engine/Component.h"

struct Sprite;

class SpriteLoader : public Component {
 public:
  static constexpr const char* ICON_PATH = "UISprite/Icons/";
  static constexpr const char* ELEMENT_PATH = "Simple Pixel Gui #1/Pre made/Small elements/All elements/";
  static constexpr const char* MAP_PATH = "Map/";
  static constexpr int MAP_COUNT = 4;

  static inline SpriteLoader* instance = nullptr;

  void Awake() override;
  void OnDestroy() override;

  const Sprite* SoundMuteSpr() const { return soundMuteSpr; }
  const Sprite* SoundOnSpr() const { return soundOnSpr; }
  const Sprite* MusicMuteSpr() const { return musicMuteSpr; }
  const Sprite* MusicOnSpr() const { return musicOnSpr; }
  const Sprite* DiaSpr() const { return diaSpr; }
  const Sprite* GoldSpr() const { return goldSpr; }
  const Sprite* SliderRed() const { return sliderRed; }
  const Sprite* SliderGreen() const { return sliderGreen; }
  const Sprite* SliderBlue() const { return sliderBlue; }
  const Sprite* SliderYellow() const { return sliderYellow; }
  const Sprite* GetStage1Map(int number) const { return Pick(stage1Map, number); }
  const Sprite* GetStage2Map(int number) const { return Pick(stage2Map, number); }
  const Sprite* GetStage3Map(int number) const { return Pick(stage3Map, number); }
  // The fourth stage's maps are never loaded.
  const Sprite* GetStage4Map(int /*number*/) const { return nullptr; }

 private:
  using Maps = std::array<const Sprite*, MAP_COUNT>;
  static const Sprite* Pick(const Maps& maps, int number) {
    return number < 0 || number >= MAP_COUNT ? nullptr : maps[static_cast<size_t>(number)];
  }
  void LoadSprites();

  const Sprite* soundMuteSpr = nullptr;
  const Sprite* soundOnSpr = nullptr;
  const Sprite* musicOnSpr = nullptr;
  const Sprite* musicMuteSpr = nullptr;
  const Sprite* diaSpr = nullptr;
  const Sprite* goldSpr = nullptr;
  const Sprite* sliderRed = nullptr;
  const Sprite* sliderGreen = nullptr;
  const Sprite* sliderBlue = nullptr;
  const Sprite* sliderYellow = nullptr;
  Maps stage1Map{};
  Maps stage2Map{};
  Maps stage3Map{};
};
