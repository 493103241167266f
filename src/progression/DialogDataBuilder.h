#pragma once
// Collects the lines of a stage dialog and turns them into one DialogData. A line added
// without a speaker reuses the speaker and picture of the line before it.
//
// Built dialogs are handed out as std::shared_ptr, like the stage data that queues them.
#include <memory>
#include <string>
#include <vector>

#include "progression/DialogData.h"
#include "progression/StageClearCondition.h"

class DialogDataBuilder {
 public:
  static DialogDataBuilder New();

  // Appends a line and makes its character and image the defaults for later lines.
  DialogDataBuilder& AddDialog(const std::string& character, const std::string& image,
                               const std::string& message);
  // Appends a line spoken by the current default character with the default image.
  DialogDataBuilder& AddDialog(const std::string& message);

  // One element per line, in order; the builder's lines are emptied afterwards.
  std::shared_ptr<DialogData> BuildAndDestroySelf(StageClearCondition condition, float progress);
  // The same with INFINITE and progress 0.
  std::shared_ptr<DialogData> BuildAndDestroySelfWithNoCond();

  std::size_t LineCount() const { return messages_.size(); }

 private:
  std::vector<std::string> messages_;
  std::vector<std::string> images_;
  std::vector<std::string> characters_;
  std::string defaultImage_;
  std::string defaultCharacter_;
};
