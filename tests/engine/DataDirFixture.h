/*
 * Gives each test its own temporary data folder and resets the static stores around it, so nothing
 * saved or cached by one test reaches the next. SetUp creates the folder before the stores are
 * reset and the random generator is seeded; TearDown resets them again, cancels a pending write
 * failure and deletes the folder. The helpers work on names relative to that folder.
 */
#pragma once
// A fresh persistent-data folder per test, with every store forgotten before and after,
// plus small helpers to write fixture files and look at what is on disk.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/SaveFile.h"
#include "engine/Random.h"
#include "run/Environment.h"
#include "storage/GameRecordManager.h"
#include "storage/Inventory.h"
#include "storage/ItemData.h"
#include "storage/Localization.h"

class DataDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    // The process id keeps test programs running side by side apart, and the counter separates
    // tests within one process.
    dir = (std::filesystem::temp_directory_path() /
           ("uprush-storage-" + std::to_string(getpid()) + "-" + std::to_string(counter++)))
              .string();
    // Process ids get reused, so a folder left by an earlier run could have this name.
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(FileSystem::SetPersistentDataPath(dir));
    ForgetAll();
    Random::InitState(20261223);
    Log::SetQuiet(true);
  }

  void TearDown() override {
    ForgetAll();
    Log::SetQuiet(false);
    FileSystem::FailNextWriteAfterForTests(-1);
    // The mode is restored first because files cannot be removed from a folder without write
    // permission. The error_code overload keeps a failed removal from throwing.
    std::error_code ignored;
    ::chmod(dir.c_str(), 0755);
    std::filesystem::remove_all(dir, ignored);
  }

  static void ForgetAll() {
    PlayerPrefs::ResetForTests();
    Inventory::ResetForTests();
    GameRecordManager::ResetForTests();
    Environment::ResetForTests();
    ItemData::ResetForTests();
    Localization::ResetForTests();
  }

  std::string Path(const std::string& name) const { return dir + "/" + name; }

  void WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) const {
    // A failed ASSERT returns from this helper only; the calling test carries on.
    ASSERT_TRUE(FileSystem::WriteAtomic(Path(name), bytes));
  }

  // Returns an empty vector for a missing file as well as for an empty one, since the result of
  // ReadAll is dropped.
  std::vector<uint8_t> ReadFile(const std::string& name) const {
    std::vector<uint8_t> bytes;
    FileSystem::ReadAll(Path(name), bytes);
    return bytes;
  }

  // Files in the folder whose names start with `prefix`.
  std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    return names;
  }

  // Makes the data folder unwritable. Root ignores file modes, so then a system folder
  // nobody can write stands in for it.
  void UseReadOnlyFolder() {
    ::chmod(dir.c_str(), 0555);
    Log::StartCapture();
    // An ordinary user is refused here and that log is kept. Root gets through, so that log is
    // thrown away and the refusal is captured from the system folder instead.
    if (!FileSystem::SetPersistentDataPath(dir)) {
      readOnlyLog = Log::StopCapture();
      return;
    }
    Log::StopCapture();
    Log::StartCapture();
    ASSERT_FALSE(FileSystem::SetPersistentDataPath("/proc/self"));
    readOnlyLog = Log::StopCapture();
  }

  static std::vector<uint8_t> RandomBytes(size_t size, uint64_t seed) {
    // Reseeds the shared generator, so later random draws in the same test follow from this seed
    // too.
    Random::InitState(seed);
    std::vector<uint8_t> bytes(size);
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(Random::NextUInt());
    return bytes;
  }

  static int CountLines(const std::string& text) {
    // Counts line ends, so a last line without one is left out: "a\nb" gives 1.
    int n = 0;
    for (char c : text) n += c == '\n';
    return n;
  }

  std::string dir;
  std::string readOnlyLog;
};
