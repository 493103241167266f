#pragma once
// File access for the game: the persistent-data folder, whole-file reads, atomic writes
// (a save never leaves a torn file) and keeping an unreadable file aside.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class FileSystem {
 public:
  // Uses `dir` as the persistent-data folder, creating it if missing. A folder that cannot
  // be created or written is reported once; the game then runs on without saving.
  // Returns whether the folder is writable.
  static bool SetPersistentDataPath(const std::string& dir);
  // The folder set above, or DefaultDataDir() when none was set.
  static const std::string& PersistentDataPath();
  static bool IsWritable();
  // $XDG_DATA_HOME/uprush, else ~/.local/share/uprush.
  static std::string DefaultDataDir();

  static bool Exists(const std::string& path);
  // Reads the whole file; false (and `out` empty) when it cannot be read.
  static bool ReadAll(const std::string& path, std::vector<uint8_t>& out);
  // Writes a temporary file in the same folder, flushes it to disk and renames it over
  // `path`. On any failure the temporary is removed and the old file stays whole.
  static bool WriteAtomic(const std::string& path, std::span<const uint8_t> bytes);
  // How many atomic writes have been started so far (allocation checks set save frames apart).
  static unsigned writesStarted();
  // Renames an unreadable file to path + ".corrupt." + a time stamp so that the next save
  // does not destroy it. Returns the new path, or "" when it could not be moved.
  static std::string KeepAside(const std::string& path);
  // Removes the file; true when a file was removed.
  static bool Delete(const std::string& path);

  // Test hook: the next WriteAtomic stops after writing `bytes` bytes and fails, as a full
  // disk or a crash would. A negative value switches the hook off.
  static void FailNextWriteAfterForTests(long bytes);
};
