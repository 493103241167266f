/*
 * Eases the pet toward a point below its target on each fixed step, and sets its skill from its
 * kind when it is enabled.
 */
#include "run/Pet.h"

#include "engine/Time.h"

namespace {
// The pet trails this far below its target.
constexpr float kTrailBelow = 1.0f;
}  // namespace

void Pet::OnEnable() { SetUpPet(); }

void Pet::SetUpPet() {
  switch (petType) {
    case PetType::dog: petSkill = SpecialSkillType::AutoCollect; break;
    case PetType::cat: petSkill = SpecialSkillType::BonusGold; break;
    case PetType::elf: petSkill = SpecialSkillType::Revive; break;
  }
}

void Pet::FixedUpdate() {
  if (target == nullptr) return;
  const Vector3 t = target->transform().localPosition;
  const Vector3 goal{t.x, t.y - kTrailBelow, 0};
  Vector3& p = transform().localPosition;
  // Closes a share of the remaining gap: with a 0.02 s step and offset 5 that is a tenth, so 1.0
  // becomes 0.9.
  p = p + (goal - p) * Time::fixedDeltaTime() * speedOffset;
}
