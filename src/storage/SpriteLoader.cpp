/*
 * Keeps one loader registered in the static instance pointer and fills its sprite pointers when it
 * wakes. Until Awake has run on that loader, its getters return nullptr.
 */
#include "storage/SpriteLoader.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"

void SpriteLoader::Awake() {
  // A second loader destroys its own object and returns before it can replace the registered one
  // or load anything.
  if (instance != nullptr && instance != this) {
    GameObject::Destroy(gameObject());
    return;
  }
  instance = this;
  SceneManager::DontDestroyOnLoad(gameObject());
  LoadSprites();
}

void SpriteLoader::OnDestroy() {
  // The check matters when a duplicate is destroyed: it must not clear the pointer to the loader
  // still in use.
  if (instance == this) instance = nullptr;
}

void SpriteLoader::LoadSprites() {
  const std::string icons = ICON_PATH;
  const std::string elements = ELEMENT_PATH;
  const std::string maps = MAP_PATH;
  musicMuteSpr = Resources::LoadSprite(icons + "music_mute");
  musicOnSpr = Resources::LoadSprite(icons + "music_on");
  soundMuteSpr = Resources::LoadSprite(icons + "sound_mute");
  soundOnSpr = Resources::LoadSprite(icons + "sound_on");
  diaSpr = Resources::LoadSprite(icons + "crystal");
  goldSpr = Resources::LoadSprite(icons + "coin_dummy");
  sliderRed = Resources::LoadSprite(elements + "Big bar color 01");
  // The file numbers run red, blue, green, yellow, which differs from the order of the getters.
  sliderBlue = Resources::LoadSprite(elements + "Big bar color 02");
  sliderGreen = Resources::LoadSprite(elements + "Big bar color 03");
  sliderYellow = Resources::LoadSprite(elements + "Big bar color 04");
  for (int n = 0; n < MAP_COUNT; ++n) {
    const size_t i = static_cast<size_t>(n);
    stage1Map[i] = Resources::LoadSprite(maps + "stage1/floor_");
    stage2Map[i] = Resources::LoadSprite(maps + "stage2/st2-map" + std::to_string(n + 1));
    // File numbers start at 1 and indexes at 0, so GetStage3Map(0) returns "st3-map1" and index 3
    // returns "st3-map4".
    stage3Map[i] = Resources::LoadSprite(maps + "stage3/st3-map" + std::to_string(n + 1));
  }
}
