/*
 * Turns a constant table of stages into locked StageData objects. A name is first mapped to a slot
 * number, the number is range-checked, and the slot's creator function runs the table row through
 * the builder. Texts are looked up at that moment, so a stage carries the strings Localization
 * returned when it was built.
 */
#include "progression/StageProperties.h"

#include <string>

#include "engine/Log.h"
#include "progression/StageDataBuilder.h"
#include "storage/Localization.h"

namespace {
// One row of the catalogue, in creation order.
struct StageRow {
  const char* id;
  StageClearCondition condition;
  float threshold;
  // The four keys are passed to Localization in Create; the row holds no display text itself.
  const char* titleKey;
  const char* subtitleKey;
  const char* missionKey;
  const char* commentKey;
  const char* nextId;
};

// The position in this table is the stage index, so "i-1" is 0 and "i-5" is 4. Keep it in step
// with kStageNames and the creator list.
constexpr StageRow kStages[] = {
    {"i-1", StageClearCondition::INFINITE, 0.0f, "ttl-inf-01", "stl-inf-01", "mis-tuto-01",
     "cmt-tuto-01", "i-2"},
    {"i-2", StageClearCondition::INFINITE, 3855.0f, "ttl-inf-02", "stl-inf-02", "mis-tuto-02",
     "cmt-tuto-02", "i-3"},
    {"i-3", StageClearCondition::INFINITE, 95000.0f, "ttl-inf-03", "stl-inf-03", "mis-inf-03",
     "cmt-inf-03", "i-4"},
    {"i-4", StageClearCondition::INFINITE, 205000.0f, "ttl-inf-04", "stl-inf-04", "mis-inf-04",
     "cmt-inf-04", "i-5"},
    {"i-5", StageClearCondition::CHALLENGE, 1.0f, "ttl-inf-04", "stl-inf-04", "mis-inf-04",
     "cmt-inf-04", "i-6"},
};

// Ids that name a catalogue slot; "i-6" names the slot after the last stage.
constexpr std::string_view kStageNames[] = {"i-1", "i-2", "i-3", "i-4", "i-5", "i-6"};

std::shared_ptr<StageData> Create(const StageRow& row) {
  Localization& loc = Localization::Instance();
  return StageDataBuilder::New()
      .SetCurrentStageId(row.id)
      .AddClearCondition(row.condition, row.threshold)
      .SetTitleString(loc.GetString(row.titleKey))
      .SetSubtitleString(loc.GetString(row.subtitleKey))
      .SetMissionString(loc.GetString(row.missionKey))
      .SetMissionCommentString(loc.GetString(row.commentKey))
      .SetNextStageId(row.nextId)
      .GetDataWithInitAndLockProperties();
}

// Gives each row a plain function without parameters, which is what the Creator pointer type can
// hold.
template <int N>
std::shared_ptr<StageData> CreateStage() {
  return Create(kStages[N]);
}
}  // namespace

StageProperties& StageProperties::Instance() {
  static StageProperties instance;
  return instance;
}

StageProperties::StageProperties()
    : stageDataCreators{&CreateStage<0>, &CreateStage<1>, &CreateStage<2>, &CreateStage<3>,
                        &CreateStage<4>} {
  static_assert(std::size(kStages) == stageMax, "one creation function per catalogue row");
}

std::shared_ptr<StageData> StageProperties::BuildStageData(int uidStage) const {
  if (uidStage < 0 || uidStage >= stageMax) {
    Log::Info("uidStage is not valid uidStage: " + std::to_string(uidStage));
    return nullptr;
  }
  return stageDataCreators[static_cast<std::size_t>(uidStage)]();
}

std::shared_ptr<StageData> StageProperties::BuildStageData(std::string_view stageName) const {
  for (std::size_t i = 0; i < std::size(kStageNames); ++i) {
    // "i-3" matches at 2 and builds row 2. "i-6" matches at 5, which the index overload logs and
    // answers with nullptr.
    if (kStageNames[i] == stageName) return BuildStageData(static_cast<int>(i));
  }
  Log::Info("stageName is not valid stageName: " + std::string(stageName));
  return nullptr;
}

std::shared_ptr<StageData> StageProperties::BuildStageData(const char* stageName) const {
  // A string_view must not be built from a null pointer, so null becomes an empty view, which
  // matches no id.
  return BuildStageData(stageName ? std::string_view(stageName) : std::string_view());
}
