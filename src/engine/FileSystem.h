#pragma once
// File access for the game: the persistent-data folder (held by one copy of the game at a
// time), whole-file reads that tell a missing or forbidden file from a damaged one, atomic
// writes (a save never leaves a torn file) with the previous generation kept as NAME.bak,
// and commits that write several files as one through a journal.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class FileSystem {
 public:
  // Uses `dir` as the persistent-data folder, creating it if missing, and takes its lock. A
  // folder that cannot be created or written, or that another running copy of the game
  // holds, is reported once; the game then runs on without saving. A commit left behind by
  // a crash is finished here, before any store reads its file. Returns whether the game
  // may save.
  static bool SetPersistentDataPath(const std::string& dir);
  // The folder set above, or DefaultDataDir() when none was set.
  static const std::string& PersistentDataPath();
  static bool IsWritable();
  // Uses `dir` but never writes it this session (its saves could not be read back), and
  // tells the player why.
  static void RunWithoutSaving(const std::string& dir, const std::string& why);
  // Another running copy holds the data folder.
  static bool InUseByAnotherCopy();
  // $XDG_DATA_HOME/uprush, else ~/.local/share/uprush.
  static std::string DefaultDataDir();

  static bool Exists(const std::string& path);
  enum class ReadResult { Ok, Missing, Denied, Failed };
  // Reads the whole file; `out` is empty unless Ok. Denied is a permission problem, not
  // damage: the file must be left as it is.
  static ReadResult Read(const std::string& path, std::vector<uint8_t>& out);
  static bool ReadAll(const std::string& path, std::vector<uint8_t>& out) { return Read(path, out) == ReadResult::Ok; }

  // Writes a temporary file in the same folder, flushes it to disk and renames it over
  // `path` (over a symlink's target, in the target's folder). On any failure the temporary
  // is removed and the old file stays whole. With `keepBackup` the file being replaced is
  // first kept as path + ".bak". Inside a commit the write is only staged.
  static bool WriteAtomic(const std::string& path, std::span<const uint8_t> bytes, bool keepBackup = false);
  static std::string BackupPath(const std::string& path) { return path + ".bak"; }
  // How many atomic writes have been started so far (allocation checks set save frames apart).
  static unsigned writesStarted();
  // Renames an unreadable file to path + ".corrupt." + a time stamp so that the next save
  // does not destroy it. Returns the new path, or "" when it could not be moved.
  static std::string KeepAside(const std::string& path);
  // Removes the file; true when a file was removed.
  static bool Delete(const std::string& path);
  // This session never writes `path` (a file the game may not read must not be replaced).
  static void BlockWrites(const std::string& path);
  static bool WritesBlocked(const std::string& path);

  // Commits: between BeginCommit and EndCommit (nested pairs join the outer one) the writes
  // of files in the data folder are staged; EndCommit writes a journal holding all of them,
  // then each file, then removes the journal. A start that finds the journal writes its
  // files again, so a crash at any point leaves all of the commit or none of it.
  static void BeginCommit();
  // False when any file could not be written (a journal left on disk is finished later).
  static bool EndCommit();
  static std::string JournalPath();

  // Test hooks. The next WriteAtomic stops after writing `bytes` bytes and fails, as a full
  // disk would (negative: off).
  static void FailNextWriteAfterForTests(long bytes);
  // Counts every file operation of the writes (open, write, flush, close, rename, remove);
  // at operation number `n` (1-based) a Fail fault makes that one operation fail, a Kill
  // fault makes it and every later one do nothing, as if the process had died there.
  enum class Fault { Fail, Kill };
  static void InjectFaultForTests(long n, Fault fault);
  static long OperationsForTests();
  // Every write of `path` fails from now on, as on a full disk (ResetForTests ends it).
  static void FailWritesToForTests(const std::string& path);
  static void ResetForTests();
};
