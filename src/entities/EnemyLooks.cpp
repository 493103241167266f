/*
 * Builds and keeps the animation controllers for each pairing of stage look and enemy kind. Get
 * asks ClipLoader whether the art has changed, rebuilds all 18 controllers if so, and returns the
 * requested stage's row of raw pointers. The store keeps ownership, so callers may copy a row but
 * must not delete its entries.
 */
#include "entities/EnemyLooks.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/anim/AnimatorController.h"
#include "entities/ClipLoader.h"

namespace {
// Frame rates of the enemy clips.
constexpr float kIdleFps = 3;
constexpr float kWalkFps = 8;
constexpr float kHitFps = 8;

// Indexed by EnemyLooks::Stage, as the next table is by EnemyType, so a reordered enum needs the
// same change here.
constexpr const char* kStageFolders[EnemyLooks::kStageCount] = {"school", "gangnam", "gangnamNight"};
constexpr const char* kKindFolders[kEnemyTypeCount] = {"Nomal", "Tank", "Girl", "Couple", "Driver", "Drunk"};

struct Store {
  uint64_t builtAt = 0;
  std::vector<std::unique_ptr<AnimatorController>> owned;  // every set ever built (see ArtChanged)
  std::array<EnemyLooks::Set, EnemyLooks::kStageCount> sets{};
};

Store& store() {
  static Store s;
  return s;
}

// Stage 1 and kind 1 give "Prefabs/Enemy/Nomal/gangnam/Tank/", to which LoadClip adds the clip
// name.
std::string Folder(int stage, int kind) {
  return std::string("Prefabs/Enemy/Nomal/") + kStageFolders[stage] + "/" + kKindFolders[kind] + "/";
}

AnimationClip LoadClip(const std::string& folder, const char* clip, float fps, bool loop) {
  return ClipLoader::Load(folder + clip, fps, loop);
}

std::unique_ptr<AnimatorController> Build(int stage, int kind) {
  const std::string folder = Folder(stage, kind);
  auto ac = std::make_unique<AnimatorController>();
  ac->AddParameter(EnemyLooks::kStateParameter, AnimatorParameterType::Int, 0);
  const int idle = ac->AddState("idle", LoadClip(folder, "idle", kIdleFps, true));
  const int walk = ac->AddState("walk", LoadClip(folder, "walk", kWalkFps, true));
  const int hit = ac->AddState("hit", LoadClip(folder, "hit", kHitFps, false), StateEnd::Hold);
  // The position is the parameter value that selects the state from any other: 0 idle, 1 walk, 2
  // hit. The hit clip does not loop and holds at its end.
  const int targets[] = {idle, walk, hit};
  for (int value = 0; value < 3; ++value)
    ac->AddAnyStateTransition(targets[value], {AnimatorCondition::IntEquals(EnemyLooks::kStateParameter, value)});
  return ac;
}
}  // namespace

const EnemyLooks::Set& EnemyLooks::Get(Stage stage) {
  Store& s = store();
  if (ClipLoader::ArtChanged(s.builtAt)) {
    for (int st = 0; st < kStageCount; ++st)
      for (int k = 0; k < kEnemyTypeCount; ++k) {
        // Earlier controllers stay in owned, so enemies that copied the old pointers can still use
        // them after a rebuild.
        s.owned.push_back(Build(st, k));
        s.sets[static_cast<size_t>(st)][static_cast<size_t>(k)] = s.owned.back().get();
      }
  }
  return s.sets[static_cast<size_t>(stage)];
}
