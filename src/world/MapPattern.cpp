/*
 * Builds all pattern sets once and feeds them out through a first-in, first-out queue. Catalogue
 * owns the built patterns for the life of the process; the queue and the fever and bonus arrays
 * hold only pointers into it. The first Instance() call queues the current stage's openings, later
 * calls append whole sets behind them, and Take removes from the front. StageChangeInit is the one
 * call that drops what is still waiting.
 */
#include "world/MapPattern.h"

#include <charconv>
#include <memory>
#include <string>

#include "engine/PlayerPrefs.h"
#include "run/ControlLogic.h"
#include "run/Environment.h"

namespace {
// Room for the openings and two whole stage sets before the ring has to grow.
constexpr size_t kInitialQueueCapacity = 128;

std::unique_ptr<MapPattern>& Slot() {
  static std::unique_ptr<MapPattern> instance;
  return instance;
}

}  // namespace

// The stored id carries its number after two characters: "i-12" gives 12. An id of two characters
// or fewer, or one without digits there, gives 0, for which _DefaultPattern queues nothing.
int MapPattern::CurrentStageNumber() {
  if (ControlLogic::instance != nullptr) return ControlLogic::instance->GetStageNumber();
  std::string id = PlayerPrefs::GetString(Environment::Stage);
  if (id.empty()) id = "i-1";
  int n = 0;
  if (id.size() > 2) std::from_chars(id.data() + 2, id.data() + id.size(), n);
  return n;
}

namespace {
std::span<const PatternGrid> Grids(MapPattern::PatternSet set) {
  using S = MapPattern::PatternSet;
  switch (set) {
    case S::Stage1Default:
      return PatternSets::Stage1Default();
    case S::Stage2Default:
      return PatternSets::Stage2Default();
    case S::Stage3Default:
      return PatternSets::Stage3Default();
    case S::Stage1:
      return PatternSets::Stage1();
    case S::Stage2:
      return PatternSets::Stage2();
    case S::Stage3:
      return PatternSets::Stage3();
    case S::Fever:
      return PatternSets::Fever();
    case S::Bonus:
      return PatternSets::Bonus();
  }
  return {};
}
}  // namespace

MapPattern& MapPattern::Instance() {
  auto& slot = Slot();
  // The constructor is private, so std::make_unique could not call it.
  if (!slot) slot.reset(new MapPattern());
  return *slot;
}

void MapPattern::ResetForTests() {
  Slot().reset();
}

MapPattern::MapPattern() {
  // The ring needs its size before anything is pushed: Push takes a remainder by that size and
  // grows by doubling, which would leave 0 at 0.
  ring_.resize(kInitialQueueCapacity);
  if (!isLocked) {
    isLocked = true;
    _DefaultPattern();
  }
  FeverPatternInit();
}

std::span<const MyPattern> MapPattern::Catalogue(PatternSet set) {
  // Every vector is complete before a pointer into it is handed out, so the addresses stay valid.
  // ResetForTests does not touch this; a new instance points at the same patterns. The loop relies
  // on the enum values running from 0 to kPatternSetCount - 1.
  static const auto built = [] {
    std::array<std::vector<MyPattern>, kPatternSetCount> sets;
    for (int s = 0; s < kPatternSetCount; ++s)
      for (const PatternGrid& g : Grids(static_cast<PatternSet>(s)))
        sets[static_cast<size_t>(s)].push_back(MyPattern::FromScreenGrid(g));
    return sets;
  }();
  return built[static_cast<size_t>(set)];
}

const char* MapPattern::SetName(PatternSet set) {
  static constexpr const char* kNames[kPatternSetCount] = {"stage1Default", "stage2Default", "stage3Default", "stage1",
                                                           "stage2",        "stage3",        "fever",         "bonus"};
  return kNames[static_cast<size_t>(set)];
}

void MapPattern::_DefaultPattern() {
  switch (CurrentStageNumber()) {
    case 1:
      _stage1DefaultPattern();
      break;
    case 2:
      _stage2DefaultPattern();
      break;
    case 3:
      _stage3DefaultPattern();
      break;
    default:
      break;
  }
}

// Forcing appends the openings behind whatever is queued; it does not empty the queue. Without
// force nothing happens once the constructor has set isLocked.
void MapPattern::DefaultStagePatternInit(bool forceInit) {
  if (forceInit) {
    _DefaultPattern();
    return;
  }
  if (isLocked) return;
  isLocked = true;
  _DefaultPattern();
}

void MapPattern::SetStagePatternInit(int stage) {
  switch (stage) {
    case 0:
      Stage1Pattern();
      break;
    case 1:
      Stage2Pattern();
      break;
    case 2:
      Stage3Pattern();
      break;
    default:
      break;
  }
}

// The catalogue's patterns never change, so refilling a set points at the same built grids.
void MapPattern::FeverPatternInit() {
  FillSet(PatternSet::Fever, feverPatterns_);
}

void MapPattern::BonusPatternInit() {
  FillSet(PatternSet::Bonus, bonusPatterns_);
}

void MapPattern::FillSet(PatternSet set, std::array<const MyPattern*, kSetSize>& out) {
  std::span<const MyPattern> patterns = Catalogue(set);
  // A set of 7 patterns would leave slots 7 to 9 at nullptr; patterns past the tenth are ignored.
  for (size_t i = 0; i < out.size(); ++i) out[i] = i < patterns.size() ? &patterns[i] : nullptr;
}

void MapPattern::RecyclePattern(int stage) {
  SetStagePatternInit(stage);
  FeverPatternInit();
  BonusPatternInit();
}

void MapPattern::StageChangeInit(int /*stage*/) {
  // Resetting the two counters is enough: Peek and Take go by count_, so old pointers left in the
  // ring cannot be reached.
  head_ = 0;
  count_ = 0;
  _DefaultPattern();
}

void MapPattern::Append(PatternSet set) {
  for (const MyPattern& p : Catalogue(set)) Push(&p);
}

void MapPattern::Push(const MyPattern* p) {
  if (static_cast<size_t>(count_) == ring_.size()) {
    // Unroll the ring into a bigger one, front first.
    std::vector<const MyPattern*> bigger(ring_.size() * 2);
    // Peek still reads the old ring through the old head_, so the swap and the reset of head_ must
    // come after this copy.
    for (int i = 0; i < count_; ++i) bigger[static_cast<size_t>(i)] = Peek(i);
    ring_.swap(bigger);
    head_ = 0;
  }
  // The index wraps: with head_ 126, count_ 3 and 128 slots, the new entry goes to slot 1.
  ring_[(static_cast<size_t>(head_) + static_cast<size_t>(count_)) % ring_.size()] = p;
  ++count_;
}

const MyPattern* MapPattern::Peek(int i) const {
  if (i < 0 || i >= count_) return nullptr;
  return ring_[(static_cast<size_t>(head_) + static_cast<size_t>(i)) % ring_.size()];
}

const MyPattern* MapPattern::Take() {
  if (count_ == 0) return nullptr;
  const MyPattern* p = ring_[static_cast<size_t>(head_)];
  head_ = static_cast<int>((static_cast<size_t>(head_) + 1) % ring_.size());
  --count_;
  return p;
}
