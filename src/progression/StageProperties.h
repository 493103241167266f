#pragma once
// The stage catalogue: builds a fresh, locked StageData for a stage on demand, by index
// (0-4) or by id ("i-1" ...). A stage that does not exist is logged and gives nullptr.
#include <array>
#include <memory>
#include <string_view>

#include "progression/StageData.h"

class StageProperties {
 public:
  static StageProperties& Instance();

  int StageMax() const { return stageMax; }

  // Each call builds a new object holding the total distance of that moment.
  std::shared_ptr<StageData> BuildStageData(int uidStage) const;
  std::shared_ptr<StageData> BuildStageData(std::string_view stageName) const;
  // A null text is logged like any unknown id.
  std::shared_ptr<StageData> BuildStageData(const char* stageName) const;

 private:
  using Creator = std::shared_ptr<StageData> (*)();
  static constexpr int stageMax = 5;

  StageProperties();

  std::array<Creator, stageMax> stageDataCreators;
};
