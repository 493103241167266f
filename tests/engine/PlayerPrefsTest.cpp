/*
 * Checks the preference store against real files in the folder that the fixture provides. Values
 * live in memory until Save writes prefs.dat, and ResetForTests drops the memory so that the next
 * read comes from the file. A test of what is on disk must therefore reset before reading, while
 * one that reads without a reset checks the values in memory.
 */
#include "engine/PlayerPrefs.h"

#include <gtest/gtest.h>

#include "DataDirFixture.h"

using PlayerPrefsTest = DataDirTest;

TEST_F(PlayerPrefsTest, ValuesSurviveSaveAndRestart) {
  // The explicit length carries the string past its embedded nul, where construction from a plain
  // char pointer would stop.
  const std::string awkward = std::string("줄\n바꿈 \"따옴표\" \0 nul", 26);
  PlayerPrefs::SetInt("MUSIC_KEY", 1);
  // This is the lowest int, written as a subtraction because 2147483648 does not fit in an int.
  PlayerPrefs::SetInt("negative", -2147483647 - 1);
  PlayerPrefs::SetFloat("DISTANCE_SCORE", 4000.5f);
  PlayerPrefs::SetString("StageData", "i-2");
  PlayerPrefs::SetString("awkward", awkward);
  PlayerPrefs::SetString("", "empty key");
  ASSERT_TRUE(PlayerPrefs::Save());

  PlayerPrefs::ResetForTests();
  EXPECT_EQ(PlayerPrefs::GetInt("MUSIC_KEY"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("negative"), -2147483647 - 1);
  EXPECT_EQ(PlayerPrefs::GetFloat("DISTANCE_SCORE"), 4000.5f);
  EXPECT_EQ(PlayerPrefs::GetString("StageData"), "i-2");
  EXPECT_EQ(PlayerPrefs::GetString("awkward"), awkward);
  EXPECT_EQ(PlayerPrefs::GetString(""), "empty key");
}

TEST_F(PlayerPrefsTest, MissingKeysAndOtherTypesReadAsDefaults) {
  // The text looks like a number on purpose: GetInt must return the default 3 below, not convert
  // it to 5.
  PlayerPrefs::SetString("text", "5");
  EXPECT_EQ(PlayerPrefs::GetInt("nothing"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("nothing", 7), 7);
  EXPECT_EQ(PlayerPrefs::GetFloat("nothing"), 0.0f);
  EXPECT_EQ(PlayerPrefs::GetString("nothing"), "");
  EXPECT_EQ(PlayerPrefs::GetString("nothing", "x"), "x");
  EXPECT_EQ(PlayerPrefs::GetInt("text", 3), 3);  // a string is not an int
  EXPECT_TRUE(PlayerPrefs::HasKey("text"));
  PlayerPrefs::SetInt("text", 9);  // a key holds one value of one type
  EXPECT_EQ(PlayerPrefs::GetString("text"), "");
  EXPECT_EQ(PlayerPrefs::GetInt("text"), 9);
  PlayerPrefs::DeleteKey("text");
  EXPECT_FALSE(PlayerPrefs::HasKey("text"));
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::DeleteAll();
  EXPECT_TRUE(PlayerPrefs::Keys().empty());
}

TEST_F(PlayerPrefsTest, DamagedFileIsKeptAsideAndStoreStartsEmpty) {
  PlayerPrefs::SetInt("OPEN_EVENT", 10);
  PlayerPrefs::SetString("D_DAY", "2026-12-23 09:00:00");
  ASSERT_TRUE(PlayerPrefs::Save());
  const std::vector<uint8_t> good = ReadFile("prefs.dat");

  // Each variant breaks the good file in a small way: one bit flipped, one byte missing, one byte
  // extra. An empty file and random bytes complete the list.
  std::vector<uint8_t> flipped = good;
  flipped[flipped.size() / 2] ^= 0x01;
  std::vector<uint8_t> cut(good.begin(), good.end() - 1);
  std::vector<uint8_t> longer = good;
  longer.push_back(0);
  const std::vector<std::vector<uint8_t>> damaged = {{}, flipped, cut, longer, RandomBytes(300, 5)};
  for (const auto& bytes : damaged) {
    // Wiping the folder each round makes sure that the single set-aside file counted below belongs
    // to this round.
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(FileSystem::SetPersistentDataPath(dir));
    WriteFile("prefs.dat", bytes);
    // The reset comes after the damaged file is in place, and the capture starts before the first
    // read, because that read loads the file and logs the message.
    PlayerPrefs::ResetForTests();
    Log::StartCapture();
    EXPECT_EQ(PlayerPrefs::GetInt("OPEN_EVENT"), 0) << bytes.size();
    EXPECT_TRUE(PlayerPrefs::Keys().empty());
    EXPECT_NE(Log::StopCapture().find("kept aside"), std::string::npos);

    const auto aside = FilesStartingWith("prefs.dat.corrupt.");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), bytes);  // the player's copy is not lost
    // The damaged file was moved, not copied, so it no longer stands in the way of a new one.
    EXPECT_FALSE(FileSystem::Exists(Path("prefs.dat")));
  }
}

TEST_F(PlayerPrefsTest, SaveThatFailsHalfWayKeepsOldFileAndMemory) {
  PlayerPrefs::SetInt("KILLING_SCORE", 17);
  ASSERT_TRUE(PlayerPrefs::Save());
  const std::vector<uint8_t> old = ReadFile("prefs.dat");

  PlayerPrefs::SetInt("KILLING_SCORE", 18);
  PlayerPrefs::SetString("StageData", "i-3");
  // The next write breaks off part-way. The old file must stay byte for byte the same, with no
  // temporary file left behind.
  FileSystem::FailNextWriteAfterForTests(10);
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_EQ(ReadFile("prefs.dat"), old);
  // Memory keeps the unsaved 18, so a later Save could still store it; only the reset below brings
  // back 17 from disk.
  EXPECT_EQ(PlayerPrefs::GetInt("KILLING_SCORE"), 18);
  EXPECT_EQ(FilesStartingWith("prefs.dat.tmp").size(), 0u);

  PlayerPrefs::ResetForTests();
  EXPECT_EQ(PlayerPrefs::GetInt("KILLING_SCORE"), 17);
}

TEST_F(PlayerPrefsTest, UnwritableFolderLogsOnceAndKeepsValues) {
  UseReadOnlyFolder();
  EXPECT_EQ(CountLines(readOnlyLog), 1);
  EXPECT_FALSE(FileSystem::IsWritable());
  Log::StartCapture();
  PlayerPrefs::SetInt("MUSIC_KEY", 1);
  EXPECT_FALSE(PlayerPrefs::Save());
  PlayerPrefs::SetInt("SOUND_KEY", 1);
  EXPECT_FALSE(PlayerPrefs::Save());
  // Two saves failed but one line is logged, so a game that saves often does not flood the log.
  EXPECT_EQ(CountLines(Log::StopCapture()), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("MUSIC_KEY"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("SOUND_KEY"), 1);
}

TEST_F(PlayerPrefsTest, FolderThatCannotBeCreatedIsReported) {
  // A plain file stands where the parent folder would be, so no folder can be created below it.
  WriteFile("plain-file", {1, 2, 3});
  Log::StartCapture();
  EXPECT_FALSE(FileSystem::SetPersistentDataPath(Path("plain-file") + "/sub"));
  EXPECT_EQ(CountLines(Log::StopCapture()), 1);
  PlayerPrefs::SetInt("x", 1);
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_EQ(PlayerPrefs::GetInt("x"), 1);
}
