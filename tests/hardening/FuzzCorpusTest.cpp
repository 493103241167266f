// Replays the committed fuzzing corpus (seeds and every input a harness once failed on)
// through the harnesses' own checks, so that a fixed fault stays fixed in every build.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../../fuzz/FuzzChecks.h"
#include "../engine/DataDirFixture.h"

namespace {
const std::string kCorpus = std::string(UPRUSH_ASSET_DIR) + "/../fuzz/corpus/";

std::vector<std::filesystem::path> CorpusFiles(const std::string& harness) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(kCorpus + harness))
    if (entry.is_regular_file()) files.push_back(entry.path());
  return files;
}
}  // namespace

using HardeningFuzzCorpusTest = DataDirTest;

TEST_F(HardeningFuzzCorpusTest, EveryCommittedInputPassesItsHarnessChecks) {
  struct Harness {
    const char* name;
    std::function<std::string(FuzzChecks::Bytes)> check;
  };
  const Harness harnesses[] = {
      {"inventory", &FuzzChecks::CheckInventory},
      {"records", &FuzzChecks::CheckRecords},
      {"prefs",
       [](FuzzChecks::Bytes b) { return FuzzChecks::CheckPrefs(b) + FuzzChecks::CheckPrefs(FuzzChecks::WithCrc(b)); }},
      {"script", &FuzzChecks::CheckScript},
  };
  for (const Harness& h : harnesses) {
    const auto files = CorpusFiles(h.name);
    EXPECT_FALSE(files.empty()) << h.name;
    for (const auto& file : files) {
      std::vector<uint8_t> bytes;
      ASSERT_TRUE(FileSystem::ReadAll(file.string(), bytes)) << file;
      EXPECT_EQ(h.check(bytes), "") << file;
    }
  }
}

TEST_F(HardeningFuzzCorpusTest, SeedsWrittenByTheGameLoadAsTheyWere) {
  // The seeds are real save files: each loads, and the inventory one keeps its gold.
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(FileSystem::ReadAll(kCorpus + "inventory/played.dat", bytes));
  ASSERT_TRUE(Inventory::Instance().LoadFromBytesForFuzzing(bytes));
  EXPECT_EQ(Inventory::Instance().GetCoin(), 15230);
  ASSERT_TRUE(FileSystem::ReadAll(kCorpus + "records/played.dat", bytes));
  ASSERT_TRUE(GameRecordManager::Instance().LoadFromBytesForFuzzing(bytes));
  EXPECT_EQ(GameRecordManager::Instance().GetStageDistance(0), 3855.0f);
  ASSERT_TRUE(FileSystem::ReadAll(kCorpus + "prefs/played.dat", bytes));
  ASSERT_TRUE(PlayerPrefs::LoadFromBytesForFuzzing(bytes));
  EXPECT_EQ(PlayerPrefs::GetString("StageData"), "i-2");
}
