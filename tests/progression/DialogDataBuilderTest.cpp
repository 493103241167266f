/*
 * Checks that a dialog builder hands its collected lines to the finished dialog in the order they
 * were added, and can then be used again. The lines are read back through ConsumeDialog, which
 * moves on by one line at each call.
 */
#include <gtest/gtest.h>

#include "progression/DialogDataBuilder.h"

namespace {
TEST(DialogDataBuilderTest, BuildKeepsLineOrderAndEmptiesTheBuilder) {
  auto builder = DialogDataBuilder::New();
  // The one-argument form takes speaker and picture from the line before, so "second" is expected
  // with "teacher" and "t.png".
  builder.AddDialog("teacher", "t.png", "first")
      .AddDialog("second")
      .AddDialog("runner", "r.png", "third");
  auto dialog = builder.BuildAndDestroySelf(StageClearCondition::STORY, 2.5f);
  ASSERT_EQ(dialog->Elements().size(), 3u);
  const struct {
    const char* character;
    const char* image;
    const char* message;
  } expected[] = {
      {"teacher", "t.png", "first"}, {"teacher", "t.png", "second"}, {"runner", "r.png", "third"}};
  for (const auto& line : expected) {
    const DialogElement* element = dialog->ConsumeDialog();
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->Character(), line.character);
    EXPECT_EQ(element->Image(), line.image);
    EXPECT_EQ(element->Message(), line.message);
  }
  // Asked twice because reading past the end must keep giving null, not start over.
  EXPECT_EQ(dialog->ConsumeDialog(), nullptr);
  EXPECT_EQ(dialog->ConsumeDialog(), nullptr);
  EXPECT_EQ(dialog->Condition(), StageClearCondition::STORY);
  EXPECT_FLOAT_EQ(dialog->Progress(), 2.5f);

  EXPECT_EQ(builder.LineCount(), 0u);
  auto empty = builder.BuildAndDestroySelfWithNoCond();
  EXPECT_TRUE(empty->Elements().empty());
  EXPECT_EQ(empty->Condition(), StageClearCondition::INFINITE);
  EXPECT_FLOAT_EQ(empty->Progress(), 0.0f);
  EXPECT_EQ(empty->ConsumeDialog(), nullptr);
}

TEST(DialogDataBuilderTest, DefaultsSurviveABuild) {
  auto builder = DialogDataBuilder::New();
  builder.AddDialog("teacher", "t.png", "one").BuildAndDestroySelfWithNoCond();
  // The build above took the lines but not the remembered speaker and picture, so a message alone
  // still gets both.
  auto next = builder.AddDialog("two").BuildAndDestroySelfWithNoCond();
  ASSERT_EQ(next->Elements().size(), 1u);
  EXPECT_EQ(next->Elements()[0].Character(), "teacher");
  EXPECT_EQ(next->Elements()[0].Image(), "t.png");
}
}  // namespace
