/*
 * Walks a dialog's lines once: the read position only moves forward, so a finished dialog keeps
 * returning null.
 */
#include "progression/DialogData.h"

#include <utility>

DialogData::DialogData(std::vector<DialogElement> elements, StageClearCondition condition,
                       float progress)
    : elements_(std::move(elements)), condition_(condition), progress_(progress) {}

const DialogElement* DialogData::ConsumeDialog() {
  if (readPosition_ >= elements_.size()) return nullptr;
  return &elements_[readPosition_++];
}
