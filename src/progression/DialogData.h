#pragma once
// A scripted dialog of a stage: its lines in order, the condition and progress at which it
// plays, and a read position that hands the lines out one by one.
//
// ConsumeDialog gives a pointer into this object (nullptr once every line was read).
#include <cstddef>
#include <vector>

#include "progression/DialogElement.h"
#include "progression/StageClearCondition.h"

class DialogData {
 public:
  DialogData(std::vector<DialogElement> elements, StageClearCondition condition, float progress);

  const std::vector<DialogElement>& Elements() const { return elements_; }
  StageClearCondition Condition() const { return condition_; }
  float Progress() const { return progress_; }

  // The line at the read position, advancing it; nullptr once all lines are consumed.
  const DialogElement* ConsumeDialog();

 private:
  std::vector<DialogElement> elements_;
  StageClearCondition condition_;
  float progress_;
  std::size_t readPosition_ = 0;
};
