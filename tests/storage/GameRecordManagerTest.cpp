/*
 * Checks how distance and quest records load from save1.dat, stay within limits in memory and go
 * back to disk. Tests build a file in the stored form, where a leading seed is added to each later
 * field, then let the first Instance() call load it. GameRecordManager is a singleton, so a test
 * that changes the file must call Restart() before the new bytes are seen. The later tests cover
 * damaged files, edited memory and failed writes, which must leave the last good file unchanged.
 */
#include "storage/GameRecordManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "../engine/DataDirFixture.h"
#include "engine/BinaryReader.h"
#include "engine/BinaryWriter.h"

namespace {
// A record file from plain values: seed, total, 5 stage bests, 6 + 8 + 10 quest states.
std::vector<uint8_t> RecordFile(int32_t seed, float total, std::vector<float> rest = {}) {
  // The count is forced to 29 (5 stage bests and 24 quest states): missing values become 0 and
  // extra ones are cut. With the seed and the total this gives 4 + 4 + 29 x 4 = 124 bytes.
  rest.resize(29, 0.0f);
  BinaryWriter out;
  out.WriteInt32(seed);
  out.WriteFloat(total + static_cast<float>(seed));
  for (float v : rest) out.WriteFloat(v + static_cast<float>(seed));
  return out.Bytes();
}

float FloatAt(const std::vector<uint8_t>& bytes, size_t offset) {
  BinaryReader in(std::span<const uint8_t>(bytes).subspan(offset));
  return in.ReadFloat();
}
}  // namespace

class GameRecordManagerTest : public DataDirTest {
 protected:
  static GameRecordManager& Records() { return GameRecordManager::Instance(); }
  // Drops the live instance so that the next one reads save1.dat again. Use the returned
  // reference, not one taken before the call.
  static GameRecordManager& Restart() {
    GameRecordManager::ResetForTests();
    return GameRecordManager::Instance();
  }
};

TEST_F(GameRecordManagerTest, FirstStartIsZeroAndWritesNothing) {
  GameRecordManager& r = Records();
  EXPECT_EQ(r.GetRecordDistance(), 0.0f);
  for (int i = 0; i < GameRecordManager::DISTANCE_SIZE; ++i) EXPECT_EQ(r.GetStageDistance(i), 0.0f);
  // Loading and reading create no file; the first SaveRecord() does.
  EXPECT_FALSE(FileSystem::Exists(Path("save1.dat")));
  EXPECT_EQ(r.GetSaveFilePath(), Path("save1.dat"));
  ASSERT_TRUE(r.SaveRecord());
  EXPECT_EQ(ReadFile("save1.dat").size(), 124u + SaveFile::TRAILER_SIZE);
}

TEST_F(GameRecordManagerTest, FileDecodesBySeedAndRoundTripsByteForByte) {
  std::vector<float> rest;
  // Each index gets its own value, so a field read from the wrong place shows. Indexes 0 to 4 are
  // stage bests, 5 to 10 daily, 11 to 18 weekly and 19 to 28 main quest states.
  for (int i = 0; i < 29; ++i) rest.push_back(static_cast<float>(i) * 1.25f + 0.1f);
  const std::vector<uint8_t> bytes = RecordFile(12, 4000.5f, rest);
  ASSERT_EQ(FloatAt(bytes, 4), 4012.5f);  // the total-distance field as stored
  WriteFile("save1.dat", bytes);

  GameRecordManager& r = Records();
  EXPECT_EQ(r.GetRecordDistance(), 4000.5f);
  // Adding and taking away the seed rounds values such as 1.35, so these compare approximately.
  // 4000.5 survives exactly.
  EXPECT_FLOAT_EQ(r.GetStageDistance(1), 1.35f);
  EXPECT_FLOAT_EQ(r.GetDailyQuestState(0), 5 * 1.25f + 0.1f);
  // Weekly state 7 is index 11 + 7 = 18, which holds 18 x 1.25 + 0.1 = 22.6.
  EXPECT_FLOAT_EQ(r.GetWeekQuestState(7), 18 * 1.25f + 0.1f);
  EXPECT_FLOAT_EQ(r.GetMainQuestState(9), 28 * 1.25f + 0.1f);
  ASSERT_TRUE(r.SaveRecord());
  // The input had no trailer and still loaded. The save keeps the file's seed, so the first 124
  // bytes come out the same.
  EXPECT_EQ(ReadFile("save1.dat"), SaveFile::WithTrailer(bytes));  // with its check trailer

  r.AddRecordDistance(99.5f);
  r.SaveRecordForStageDistance(0, 812.25f);
  ASSERT_TRUE(r.SaveRecord());
  GameRecordManager& again = Restart();
  EXPECT_EQ(again.GetRecordDistance(), 4100.0f);
  EXPECT_EQ(again.GetStageDistance(0), 812.25f);
}

TEST_F(GameRecordManagerTest, Clamps) {
  GameRecordManager& r = Records();
  r.AddRecordDistance(5.0f);
  // 5 - 10 would be -5; the total stops at 0.
  r.AddRecordDistance(-10.0f);
  EXPECT_EQ(r.GetRecordDistance(), 0.0f);
  // A NaN let into the total would stay in every later sum, so the total must still be a plain 0
  // after both calls.
  r.AddRecordDistance(std::numeric_limits<float>::quiet_NaN());
  r.AddRecordDistance(std::numeric_limits<float>::infinity());
  EXPECT_EQ(r.GetRecordDistance(), 0.0f);
  r.SaveRecordForStageDistance(1, -3.0f);
  EXPECT_EQ(r.GetStageDistance(1), 0.0f);
  // Stage indexes run from 0 to 4, and both reading and writing outside them throw.
  EXPECT_THROW(r.GetStageDistance(5), std::out_of_range);
  EXPECT_THROW(r.SaveRecordForStageDistance(-1, 3.0f), std::out_of_range);

  const float daily[] = {1, -2, 3, 4, 5, 6, 7, 8};  // longer than the six daily states
  // The two surplus entries are dropped and -2 is stored as 0, while the last daily state still
  // gets its 6.
  r.SaveDailyQuestState(daily);
  EXPECT_EQ(r.GetDailyQuestState(1), 0.0f);
  EXPECT_EQ(r.GetDailyQuestState(5), 6.0f);
  EXPECT_THROW(r.GetDailyQuestState(6), std::out_of_range);
  const float week[] = {2};
  r.SaveWeekQuestState(week);
  EXPECT_EQ(r.GetWeekQuestState(0), 2.0f);
  r.InitDailyQuest();
  r.InitWeekQuest();
  EXPECT_EQ(r.GetDailyQuestState(5), 0.0f);
  EXPECT_EQ(r.GetWeekQuestState(0), 0.0f);
}

TEST_F(GameRecordManagerTest, ShortEmptyLongAndRandomFiles) {
  const std::vector<uint8_t> good = RecordFile(40, 321.5f);
  std::vector<uint8_t> longer = good;
  longer.resize(10000, 0x7F);
  struct Case {
    std::vector<uint8_t> bytes;
    bool fresh;
  };
  // Empty and one byte short both count as unreadable. Exactly 124 bytes loads, and so does a
  // longer file, whose extra bytes are ignored.
  const std::vector<Case> cases = {{{}, true},
                                   {std::vector<uint8_t>(good.begin(), good.end() - 1), true},
                                   {good, false},
                                   {longer, false}};
  for (const Case& c : cases) {
    // Emptying the folder each round makes sure that a set-aside copy found below comes from this
    // case.
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(FileSystem::SetPersistentDataPath(dir));
    WriteFile("save1.dat", c.bytes);
    GameRecordManager& r = Restart();
    EXPECT_EQ(r.GetRecordDistance(), c.fresh ? 0.0f : 321.5f) << c.bytes.size();
    const auto aside = FilesStartingWith("save1.dat.corrupt.");
    ASSERT_EQ(aside.size(), c.fresh ? 1u : 0u) << c.bytes.size();
    if (c.fresh) {
      EXPECT_EQ(ReadFile(aside[0]), c.bytes);
    }
    ASSERT_TRUE(r.SaveRecord());
    EXPECT_EQ(ReadFile("save1.dat").size(), 124u + SaveFile::TRAILER_SIZE);
  }
  // Random files of the right length pass the size check but can decode to NaN, infinite or
  // negative numbers. Loading must turn these into finite values of at least 0.
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    WriteFile("save1.dat", RandomBytes(124, seed));
    GameRecordManager& r = Restart();
    const float total = r.GetRecordDistance();
    EXPECT_TRUE(std::isfinite(total) && total >= 0.0f) << total;
    for (int i = 0; i < GameRecordManager::DISTANCE_SIZE; ++i) {
      const float best = r.GetStageDistance(i);
      EXPECT_TRUE(std::isfinite(best) && best >= 0.0f) << best;
    }
    r.AddRecordDistance(10.0f);
    EXPECT_TRUE(r.SaveRecord());
  }
}

TEST_F(GameRecordManagerTest, SeedOutsideUsualRangeDecodesAsWritten) {
  // The decoded seed is used as it stands, even outside the range for new files. 1048576 + 64
  // still fits a float exactly, so the exact comparison holds.
  for (int32_t seed : {-7, 250, 1 << 20}) {
    WriteFile("save1.dat", RecordFile(seed, 64.0f));
    EXPECT_EQ(Restart().GetRecordDistance(), 64.0f) << seed;
  }
}

TEST_F(GameRecordManagerTest, ValueChangedBehindItsBackIsNotSaved) {
  GameRecordManager& r = Records();
  r.AddRecordDistance(100.0f);
  ASSERT_TRUE(r.SaveRecord());
  const std::vector<uint8_t> saved = ReadFile("save1.dat");
  r.AddRecordDistance(50.0f);
  // The value is encoded with the live seed and would decode to a believable 1000000, so decoding
  // alone cannot reveal the edit.
  r.PokeStoredDistanceForTests(r.Encrypt(1e6f));
  EXPECT_FALSE(r.SaveRecord());
  EXPECT_EQ(ReadFile("save1.dat"), saved);
  // The refused save also goes back to the file's total: neither the edit nor the unsaved 50
  // remains.
  EXPECT_EQ(r.GetRecordDistance(), 100.0f);

  r.PokeStoredDistanceForTests(r.Encrypt(1e6f));
  EXPECT_EQ(r.GetRecordDistance(), 100.0f);  // reads do not hand out the edited value either
}

TEST_F(GameRecordManagerTest, SaveFailuresKeepOldFileAndMemory) {
  GameRecordManager& r = Records();
  r.AddRecordDistance(10.0f);
  ASSERT_TRUE(r.SaveRecord());
  const std::vector<uint8_t> saved = ReadFile("save1.dat");
  r.AddRecordDistance(5.0f);
  Log::StartCapture();
  // The write breaks off after 60 bytes, less than half of the record, yet the old file must stay
  // whole. Only one write is affected, so the save further down succeeds.
  FileSystem::FailNextWriteAfterForTests(60);
  EXPECT_FALSE(r.SaveRecord());
  EXPECT_EQ(ReadFile("save1.dat"), saved);
  EXPECT_EQ(r.GetRecordDistance(), 15.0f);
  EXPECT_EQ(CountLines(Log::StopCapture()), 1);

  ASSERT_TRUE(r.SaveRecord());  // a success re-arms the warning
  UseReadOnlyFolder();
  Log::StartCapture();
  EXPECT_FALSE(r.SaveRecord());
  EXPECT_FALSE(r.SaveRecord());
  EXPECT_EQ(CountLines(Log::StopCapture()), 1);  // one line however often it fails
  EXPECT_EQ(r.GetRecordDistance(), 15.0f);
}

TEST_F(GameRecordManagerTest, LivesBesideTheInventoryFile) {
  Inventory& inv = Inventory::Instance();
  inv.SetCoin(70);
  GameRecordManager& r = Records();
  r.AddRecordDistance(30.0f);
  ASSERT_TRUE(inv.SaveInventory());
  ASSERT_TRUE(r.SaveRecord());
  EXPECT_EQ(ReadFile("save001.dat").size(), 864u + SaveFile::TRAILER_SIZE);
  EXPECT_EQ(ReadFile("save1.dat").size(), 124u + SaveFile::TRAILER_SIZE);
  // Each singleton is reset by itself and reads its own file, so neither save may overwrite the
  // other's.
  Inventory::ResetForTests();
  EXPECT_EQ(Inventory::Instance().GetCoin(), 70);
  EXPECT_EQ(Restart().GetRecordDistance(), 30.0f);
}
