/*
 * Gathers dialog lines in three parallel vectors and turns them into one shared DialogData. Both
 * AddDialog forms end in the one-argument form, which pushes to all three vectors, so index i
 * means the same line in each.
 */
#include "progression/DialogDataBuilder.h"

DialogDataBuilder DialogDataBuilder::New() { return DialogDataBuilder{}; }

DialogDataBuilder& DialogDataBuilder::AddDialog(const std::string& character,
                                                const std::string& image,
                                                const std::string& message) {
  defaultCharacter_ = character;
  defaultImage_ = image;
  return AddDialog(message);
}

DialogDataBuilder& DialogDataBuilder::AddDialog(const std::string& message) {
  messages_.push_back(message);
  images_.push_back(defaultImage_);
  characters_.push_back(defaultCharacter_);
  return *this;
}

std::shared_ptr<DialogData> DialogDataBuilder::BuildAndDestroySelf(StageClearCondition condition,
                                                                   float progress) {
  std::vector<DialogElement> elements;
  elements.reserve(messages_.size());
  for (std::size_t i = 0; i < messages_.size(); ++i)
    elements.emplace_back(characters_[i], images_[i], messages_[i]);
  // The default speaker and image are not cleared, so a line added after a build without a speaker
  // still gets them.
  messages_.clear();
  images_.clear();
  characters_.clear();
  return std::make_shared<DialogData>(std::move(elements), condition, progress);
}

std::shared_ptr<DialogData> DialogDataBuilder::BuildAndDestroySelfWithNoCond() {
  return BuildAndDestroySelf(StageClearCondition::INFINITE, 0.0f);
}
