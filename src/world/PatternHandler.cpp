/*
 * Turns pattern cell codes into pooled objects placed above the player, using four slots that each
 * hold a pattern and a pivot height. FixedUpdate follows the game state: Init lays all four slots
 * at the opening pivots, and play relays a slot once the player's height reaches its pivot. Bonus
 * time runs on a second set of pivots, copied from the ordinary ones when it begins. Patterns are
 * drawn from the shared MapPattern queue, which Start fills before any slot is laid.
 */
#include "world/PatternHandler.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "run/ControlLogic.h"
#include "run/Environment.h"
#include "world/MapPattern.h"
#include "world/MemoryPool.h"

namespace {
constexpr int kStagesWithSets = 3;
// Each relay lays a slot's next pattern this far above its last one; bonus time moves the
// ordinary pivots up by kBonusPivotOffset so ordinary patterns resume above the coins.
constexpr float kRelayDistance = 40.0f;
constexpr float kBonusPivotOffset = 100.0f;
// Lay geometry: column c at x = 0.5 c - 2; rows one unit apart.
constexpr float kColumnWidth = 0.5f;
constexpr float kLeftColumnX = -2.0f;
constexpr float kLayRowOffset = -0.5f;    // ordinary lay: row r at pivot + r - 0.5
constexpr float kBonusRowOffset = -1.0f;  // bonus lay: row r at pivot + r - 1
constexpr float kFeverRowOffset = 5.5f;   // fever lay: row r at player + r + 5.5
constexpr float kBonusLayLead = 20.0f;    // bonus coins are laid 20 units ahead

// Column 0 gives -2, column 4 gives 0 and column 8 gives 2.
float ColumnX(int c) {
  return kColumnWidth * static_cast<float>(c) + kLeftColumnX;
}

// The position is set before activation, so the object never becomes active at its old place.
void Place(GameObject* go, float x, float y) {
  go->transform().SetPosition({x, y, 0});
  go->SetActive(true);
}
}  // namespace

namespace {
int StageNumber() {
  return ControlLogic::instance != nullptr ? ControlLogic::instance->GetStageNumber()
                                           : MapPattern::CurrentStageNumber();
}
bool HasOwnSet(int stage) {
  return stage >= 1 && stage <= kStagesWithSets;
}
}  // namespace

int PatternHandler::PatternStage() {
  const int stage = StageNumber();
  // Stage 2 gives set 1, while stage 5 falls back to set 0.
  return HasOwnSet(stage) ? stage - 1 : 0;
}

// A stage without a set of its own plays stage 1's, its openings first.
void PatternHandler::FallBackOpenings() {
  MapPattern& catalogue = MapPattern::Instance();
  if (catalogue.Size() == 0 && !HasOwnSet(StageNumber())) catalogue._stage1DefaultPattern();
}
float PatternHandler::PlayerY() {
  const ControlLogic* logic = ControlLogic::instance;
  return logic != nullptr && logic->player != nullptr ? logic->player->transform().position().y : 0.0f;
}

void PatternHandler::Start() {
  // Must come before the recycling, because the openings are queued only while the queue is still
  // empty.
  FallBackOpenings();
  MapPattern::Instance().RecyclePattern(PatternStage());
  StartPattern();
  FeverPoolInit();
}

void PatternHandler::StartPattern() {
  MapPattern& catalogue = MapPattern::Instance();
  if (catalogue.Size() == 0) catalogue.RecyclePattern(PatternStage());
  for (int n = 0; n < patIndex; ++n) pattern[static_cast<size_t>(n)] = catalogue.Take();
}

void PatternHandler::FeverPoolInit() {
  const auto& fever = MapPattern::Instance().feverPatternArray();
  // The slots here number 20, so the catalogue's fever array must not be longer.
  for (size_t i = 0; i < fever.size(); ++i) feverPattern[i] = fever[i];
  InitFeverMob();
}

void PatternHandler::InitFeverMob() {
  if (MemoryPool::instance != nullptr) MemoryPool::instance->FeverPoolHide();
}

void PatternHandler::FixedUpdate() {
  if (Environment::Instance().currentView == Environment::GameScreen::MenuUI) return;
  const ControlLogic* logic = ControlLogic::instance;
  if (logic == nullptr) return;
  switch (logic->gamestate) {
    case ControlLogic::GameState::Init:
      // The pivots are reset on every Init step, but InitPattern lays only on the first unless
      // forced.
      loopPivotY = kOpeningPivots;
      InitPattern();
      break;
    case ControlLogic::GameState::Play:
    case ControlLogic::GameState::BONUS_STAGE:
      LoopPattern();
      break;
    case ControlLogic::GameState::GameOver:
      // Lets the next Init lay the slots again without a forced init.
      isPatternInit = false;
      break;
    default:
      break;
  }
}

void PatternHandler::InitPattern() {
  Environment& env = Environment::Instance();
  if (!env.IsForceInit() && isPatternInit) return;
  if (env.IsForceInit()) {
    MapPattern::Instance().StageChangeInit(PatternStage());
    FallBackOpenings();
    // A forced init redraws every slot from the reset queue; otherwise the patterns already in the
    // slots are laid.
    for (int n = 0; n < patIndex; ++n) PatternShuffle(n);
  }
  isBonusPivotInit = false;
  isPatternInit = true;
  env.IsForceInit(false);
  for (int n = 0; n < patIndex; ++n) Lay(pattern[static_cast<size_t>(n)], loopPivotY[static_cast<size_t>(n)]);
}

void PatternHandler::LoopPattern() {
  const ControlLogic* logic = ControlLogic::instance;
  if (logic == nullptr) return;
  for (int n = 0; n < patIndex; ++n) {
    const auto s = static_cast<size_t>(n);
    const float y = PlayerY();
    if (logic->IsBonusTime()) {
      if (!isBonusPivotInit) {
        isBonusPivotInit = true;
        // The copy must precede the shift, or the first coins would start 100 units too high.
        CopyPivotPosition();
        IncreasePivotOffset();
      }
      if (bonusPivotY[s] <= y - kBonusLayLead) BonusChangePattern(n);
    } else if (loopPivotY[s] <= y) {
      MemoryPool* pools = MemoryPool::instance;
      if (pools != nullptr && pools->IsRevertBonusTime()) {
        pools->IsRevertBonusTime(false);
        // Rearmed when the first ordinary slot comes due after bonus time, so the next bonus time
        // copies fresh pivots.
        isBonusPivotInit = false;
      }
      PatternShuffle(n);
      CallPattern(n);
    }
  }
}

void PatternHandler::PatternShuffle(int number) {
  MapPattern& catalogue = MapPattern::Instance();
  // Refilled when one pattern is left; an empty queue (a stage without openings) too.
  if (catalogue.Size() <= 1) catalogue.RecyclePattern(PatternStage());
  // If nothing can be drawn, the slot keeps its previous pattern.
  if (const MyPattern* next = catalogue.Take()) pattern[static_cast<size_t>(number)] = next;
}

void PatternHandler::CallPattern(int number) {
  const auto s = static_cast<size_t>(number);
  // A slot at pivot 2 moves to 42, and its rows then lie from 42.5 to 50.5.
  loopPivotY[s] += kRelayDistance;
  Lay(pattern[s], loopPivotY[s]);
}

void PatternHandler::Lay(const MyPattern* p, float pivot) {
  MemoryPool* pools = MemoryPool::instance;
  if (p == nullptr || pools == nullptr) return;
  for (int c = 0; c < MyPattern::kSize; ++c) {
    // The whole column is fetched before any of it is activated, so no GetPool call sees an object
    // this column has just switched on. A null leaves its cell empty.
    std::array<GameObject*, MyPattern::kSize> column{};
    for (int r = 1; r <= MyPattern::kSize; ++r) column[static_cast<size_t>(r - 1)] = pools->GetPool(p->Cell(r, c));
    for (int r = 1; r <= MyPattern::kSize; ++r)
      if (GameObject* go = column[static_cast<size_t>(r - 1)])
        Place(go, ColumnX(c), pivot + static_cast<float>(r) + kLayRowOffset);
  }
}

void PatternHandler::BonusChangePattern(int number) {
  const auto s = static_cast<size_t>(number);
  // Moved before the null checks, so a slot that cannot be laid does not come due again at the
  // same pivot. With the player at 80, a pivot of 60 becomes 100 and the coins lie from 100 to
  // 108. The slot's pattern is reused, not redrawn.
  bonusPivotY[s] += kRelayDistance;
  MemoryPool* pools = MemoryPool::instance;
  const MyPattern* p = pattern[s];
  if (p == nullptr || pools == nullptr) return;
  for (int c = 0; c < MyPattern::kSize; ++c)
    for (int r = 1; r <= MyPattern::kSize; ++r)
      if (GameObject* go = pools->GetBonusCoinPool(p->Cell(r, c)))
        Place(go, ColumnX(c), bonusPivotY[s] + static_cast<float>(r) + kBonusRowOffset);
}

void PatternHandler::CopyPivotPosition() {
  // Each bonus slot takes the pivot of the next ordinary slot, and the last wraps round to the
  // first.
  bonusPivotY[0] = loopPivotY[1];
  bonusPivotY[1] = loopPivotY[2];
  bonusPivotY[2] = loopPivotY[3];
  bonusPivotY[3] = loopPivotY[0];
}

void PatternHandler::IncreasePivotOffset() {
  for (float& y : loopPivotY) y += kBonusPivotOffset;
}

void PatternHandler::FeverTimeMobSpawn() {
  MemoryPool* pools = MemoryPool::instance;
  // The random range must stay within the 20 entries of feverPattern.
  const MyPattern* p = feverPattern[static_cast<size_t>(Random::Range(0, MapPattern::kSetSize))];
  if (p == nullptr || pools == nullptr) return;
  for (int c = 0; c < MyPattern::kSize; ++c)
    for (int r = 1; r <= MyPattern::kSize; ++r)
      if (GameObject* go = pools->GetPool(p->Cell(r, c)))
        Place(go, ColumnX(c), PlayerY() + static_cast<float>(r) + kFeverRowOffset);
}
