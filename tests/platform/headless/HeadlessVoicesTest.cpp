// The headless backend plays for hours in soaks and bots: a finished voice is used again and
// the record of what played keeps only its newest entries, so neither grows with time.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "platform/headless/HeadlessBackend.h"

namespace {
class HeadlessVoicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = ::testing::TempDir() + "uprush_voice_" + std::to_string(::getpid()) + ".raw";
    std::ofstream(file_) << "not a wav: one second long";
    backend_.Now();
    clip_ = backend_.LoadClip(file_);
    ASSERT_GE(clip_, 0);
  }
  void TearDown() override { std::remove(file_.c_str()); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) backend_.Now();
  }
  HeadlessBackend backend_;
  std::string file_;
  int clip_ = -1;
};

TEST_F(HeadlessVoicesTest, AFinishedOrStoppedVoiceIsUsedAgainAPlayingOneIsNot) {
  const int first = backend_.PlayClip(clip_, false, 1);
  const int looping = backend_.PlayClip(clip_, true, 1);
  EXPECT_NE(first, looping);
  Frames(30);
  EXPECT_NE(backend_.PlayClip(clip_, false, 1), first) << "a voice half way through was taken";
  Frames(61);  // the first one-second voice has ended; the loop plays on
  EXPECT_FALSE(backend_.VoicePlaying(first));
  EXPECT_TRUE(backend_.VoicePlaying(looping));
  const int again = backend_.PlayClip(clip_, false, 1);
  EXPECT_EQ(again, first);
  EXPECT_TRUE(backend_.VoicePlaying(again));
  backend_.StopVoice(looping);
  EXPECT_EQ(backend_.PlayClip(clip_, false, 1), looping);
}

TEST_F(HeadlessVoicesTest, AnHourOfSoundsKeepsTheVoicesAndTheRecordSmall) {
  int highest = 0;
  for (int i = 0; i < 60 * 60 * 10; ++i) {  // ten short sounds a second for an hour
    highest = std::max(highest, backend_.PlayClip(clip_, false, 1));
    Frames(6);
  }
  EXPECT_LE(highest, 12);
  EXPECT_LE(backend_.played().size(), 4096u);
  EXPECT_EQ(backend_.played().back(), file_);
}
}  // namespace
