// The camera follow and the pet follow, step by step through the real main scene.
#include <cmath>

#include "run/CameraShakeLogic.h"
#include "run/RunSceneFixture.h"

namespace {
class CameraAndPetTest : public RunSceneTest {};

TEST_F(CameraAndPetTest, TheCameraEasesTowardFiveUnitsAboveThePlayerWhileRunning) {
  LoadMainScene();
  const uint64_t before = StartRun();
  Seconds(3);
  int checked = 0;
  for (size_t i = 1; i < records_.size(); ++i) {
    const StepRecord& prev = records_[i - 1];
    const StepRecord& r = records_[i];
    // Skips the records up to the first step after the start, so that prev is already a step of
    // the run.
    if (r.step <= before + 1 || r.state != GameState::Play) continue;
    // A fraction 2 x fixed step of the remaining way, toward the player's new place.
    const float f = 2.0f * Engine::kFixedDeltaTime;
    // Works from the previous camera height and the player's height after this step. With a
    // 0.02-second step f is 0.04, so a camera 5 units short of its goal rises by 0.2.
    const float want = prev.camera.y + (r.player.y + 5.0f - prev.camera.y) * f;
    EXPECT_NEAR(r.camera.y, want, 1e-4f) << "step " << r.step;
    EXPECT_EQ(r.camera.x, 0.0f);
    EXPECT_EQ(r.camera.z, -10.0f);
    ++checked;
  }
  // Guards against a loop that skipped every record; 3 seconds hold about 150 steps.
  EXPECT_GT(checked, 100);
  // Each step covers a fraction of the gap while the player keeps climbing, so the camera trails
  // its goal.
  EXPECT_LT(camera->transform().localPosition.y, logic->player->transform().localPosition.y + 5.0f);
}

TEST_F(CameraAndPetTest, TheCameraStaysPutWhenTheRunIsNotLive) {
  for (GameState st : {GameState::Pause, GameState::Wait, GameState::GameOver}) {
    LoadMainScene();
    StartRun();
    Seconds(1);
    logic->SetState(st);
    // Lets the new state take effect before the position is sampled.
    Frames(1);
    const Vector3 cam = camera->transform().localPosition;
    Seconds(1);
    EXPECT_EQ(camera->transform().localPosition, cam) << static_cast<int>(st);
    Fresh();
  }
}

TEST_F(CameraAndPetTest, ShakesLeaveTheCameraUpright) {
  LoadMainScene();
  StartRun();
  logic->CollisionObstacle(15);
  Seconds(0.5f);
  EXPECT_EQ(camera->transform().localRotation, 0.0f);
}

TEST_F(CameraAndPetTest, ThePetClosesAFifthOfTheFixedStepTimesFiveEachStepWithoutOvershooting) {
  LoadMainScene();
  // Starts the pet well below its goal, so it has to climb and the check against overshooting
  // means something.
  pet->transform().localPosition = {-3, -10, 0};
  const uint64_t from = engine_->fixedStepCount();
  Seconds(2);
  int checked = 0;
  for (size_t i = 1; i < records_.size(); ++i) {
    const StepRecord& prev = records_[i - 1];
    const StepRecord& r = records_[i];
    // Tests prev rather than r, because the jump made by hand above would otherwise count as a
    // step.
    if (prev.step <= from) continue;
    // The pet aims one unit below the player.
    const Vector3 goal{r.player.x, r.player.y - 1.0f, 0};
    // 10 % of the remaining way at a 0.02-second step.
    EXPECT_NEAR(r.pet.x, prev.pet.x + (goal.x - prev.pet.x) * 0.1f, 1e-4f);
    EXPECT_NEAR(r.pet.y, prev.pet.y + (goal.y - prev.pet.y) * 0.1f, 1e-4f);
    EXPECT_LE(r.pet.y, goal.y) << "never overshoots";
    ++checked;
  }
  EXPECT_GT(checked, 50);
}

TEST_F(CameraAndPetTest, ThePetSkillFollowsItsKind) {
  LoadMainScene();
  Pet* p = pet->GetComponent<Pet>();
  struct Case {
    Pet::PetType type;
    Pet::SpecialSkillType skill;
  };
  // elf comes last on purpose: it leaves Revive behind, which the unknown kind below must not
  // change.
  for (const Case c : {Case{Pet::PetType::dog, Pet::SpecialSkillType::AutoCollect},
                       Case{Pet::PetType::cat, Pet::SpecialSkillType::BonusGold},
                       Case{Pet::PetType::elf, Pet::SpecialSkillType::Revive}}) {
    p->petType = c.type;
    p->SetUpPet();
    EXPECT_EQ(p->petSkill, c.skill);
  }
  p->petType = static_cast<Pet::PetType>(7);
  p->SetUpPet();
  EXPECT_EQ(p->petSkill, Pet::SpecialSkillType::Revive) << "an unknown kind leaves the skill alone";
}
}  // namespace
