/*
 * Exercises file handling in the temporary folder of DataDirTest: atomic writes that are made to
 * fail part way, reading, deleting and setting files aside, and the choice of the default data
 * folder. The write test arms a failure, attempts to replace a file and then checks both the old
 * content and the folder listing.
 */
#include "engine/FileSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "DataDirFixture.h"

using FileSystemTest = DataDirTest;

TEST_F(FileSystemTest, AtomicWriteFailingAtAnyPointLeavesOldFileWhole) {
  const std::vector<uint8_t> old(864, 0xAB);
  const std::vector<uint8_t> next(864, 0x11);
  // For 864 bytes these points fail before the first byte, after one, near the middle and one byte
  // short of the end.
  for (long failAt : {0L, 1L, 431L, 863L}) {
    WriteFile("save001.dat", old);
    FileSystem::FailNextWriteAfterForTests(failAt);
    EXPECT_FALSE(FileSystem::WriteAtomic(Path("save001.dat"), next)) << failAt;
    EXPECT_EQ(ReadFile("save001.dat"), old) << failAt;
    EXPECT_EQ(FilesStartingWith("save001.dat.tmp").size(), 0u);
  }
  // The hook is used up: the next write goes through.
  EXPECT_TRUE(FileSystem::WriteAtomic(Path("save001.dat"), next));
  EXPECT_EQ(ReadFile("save001.dat"), next);
}

TEST_F(FileSystemTest, WriteReadDeleteAndKeepAside) {
  EXPECT_FALSE(FileSystem::Exists(Path("a.dat")));
  std::vector<uint8_t> bytes;
  EXPECT_FALSE(FileSystem::ReadAll(Path("a.dat"), bytes));
  WriteFile("a.dat", {});
  // An empty file reads successfully with no bytes, unlike the missing file above, which fails.
  EXPECT_TRUE(FileSystem::ReadAll(Path("a.dat"), bytes));
  EXPECT_TRUE(bytes.empty());

  WriteFile("a.dat", {1, 2, 3});
  const std::string first = FileSystem::KeepAside(Path("a.dat"));
  // Setting the file aside moved it away, so this creates the same name anew and the second call
  // has to find another free name.
  WriteFile("a.dat", {4});
  const std::string second = FileSystem::KeepAside(Path("a.dat"));
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  EXPECT_NE(first, second);  // two in the same second do not overwrite each other
  EXPECT_EQ(first.rfind(Path("a.dat.corrupt."), 0), 0u);
  EXPECT_FALSE(FileSystem::Exists(Path("a.dat")));
  EXPECT_TRUE(FileSystem::ReadAll(first, bytes));
  EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2, 3}));

  EXPECT_TRUE(FileSystem::Delete(first));
  EXPECT_FALSE(FileSystem::Delete(first));
  EXPECT_EQ(FileSystem::KeepAside(Path("missing.dat")), "");
}

TEST_F(FileSystemTest, DefaultDataDirFollowsXdg) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  // Copied because the pointer from getenv may no longer be valid after setenv.
  const std::string saved = oldXdg != nullptr ? oldXdg : "";
  ::setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
  EXPECT_EQ(FileSystem::DefaultDataDir(), "/tmp/xdg-test/uprush");
  ::unsetenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (home != nullptr) {
    EXPECT_EQ(FileSystem::DefaultDataDir(), std::string(home) + "/.local/share/uprush");
  }
  // If the variable was not set at the start, the unsetenv above has already restored that state.
  if (oldXdg != nullptr) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
}
