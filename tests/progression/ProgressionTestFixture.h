#pragma once
// A fresh persistent-data folder, preference store and record store for each test, so that
// unlock keys and the total distance never leak from one test into another.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/FileSystem.h"
#include "engine/PlayerPrefs.h"
#include "storage/GameRecordManager.h"

class ProgressionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    dataDir_ = std::filesystem::temp_directory_path() /
               ("uprush-progression-" + std::to_string(getpid()) + "-" +
                std::to_string(counter++));
    std::filesystem::remove_all(dataDir_);
    ASSERT_TRUE(FileSystem::SetPersistentDataPath(dataDir_.string()));
    PlayerPrefs::ResetForTests();
    GameRecordManager::ResetForTests();
  }

  void TearDown() override {
    PlayerPrefs::ResetForTests();
    GameRecordManager::ResetForTests();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
  }

  // Sets the player's total distance over all runs, as the record store reports it.
  static void SetTotalDistance(float metres) {
    GameRecordManager& records = GameRecordManager::Instance();
    records.AddRecordDistance(metres - records.GetRecordDistance());
  }

 private:
  std::filesystem::path dataDir_;
};
