#pragma once
// Base of the pickups on the track (potions, speed-up, slow, bonus letters): collectable once
// per hand-out, made collectable again and put away 4 units behind the runner.
#include "engine/Component.h"
#include "engine/Math.h"

class BoxCollider2D;

class GameItem : public Component {
 public:
  enum class ItemType { None = 0, SpeedUp_Item = 1, Hp_Potion = 2, Slow_Item = 3, Fever_Item = 4, Alphabet = 5 };

  ItemType itemtype = ItemType::None;
  // Children set on the template: the image, its shadow and the twinkle.
  GameObject* imageSprite = nullptr;
  GameObject* shadowSprite = nullptr;
  GameObject* particle = nullptr;

  void Init();
  void CollisionEnable();
  void CollisionDisable();

  void Awake() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D* other) override;

 protected:
  virtual void UpdateCallback() {}
  virtual void OnInit() {}
  virtual void Collision() {}
  // The floating label over the item.
  void ShowLabel(const char* text, Color color) const;

 private:
  void Show(bool on);
  BoxCollider2D* box_ = nullptr;
};
