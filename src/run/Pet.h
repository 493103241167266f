#pragma once
// A companion sprite that trails the player, with its kind and special skill. Only the
// dog's coin magnet does anything in the run, and the coins apply it themselves.
#include "engine/Component.h"

class Slider;
class SpriteRenderer;

class Pet : public Component {
 public:
  enum class PetType { dog = 0, cat = 1, elf = 2 };
  enum class SpecialSkillType { AutoCollect = 0, Revive = 1, SuperBooster = 2, BonusGold = 3, OneShotOneKill = 4 };

  PetType petType = PetType::dog;
  SpecialSkillType petSkill = SpecialSkillType::AutoCollect;
  GameObject* target = nullptr;
  Slider* cooltimeBar = nullptr;
  SpriteRenderer* imageRender = nullptr;
  float speedOffset = 5.0f;

  void OnEnable() override;
  void FixedUpdate() override;

  void SetUpPet();
};
