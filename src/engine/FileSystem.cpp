/*
 * Saves and loads whole files so that a write cut short leaves the old content or the new one.
 * WriteAtomic sends files of the data folder through Commit, which puts a journal on disk before
 * it touches several files, and sends other paths straight to WriteNow; both end in WriteFileNow,
 * which fills a temporary and renames it. The state lives in unlocked process-wide variables, so
 * calls from several threads must not overlap. SetPersistentDataPath decides whether saving is
 * allowed, takes the lock and finishes a leftover journal; it runs with the default folder if
 * PersistentDataPath is asked first.
 */
#include "engine/FileSystem.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/BinaryReader.h"
#include "engine/BinaryWriter.h"
#include "engine/Crc32.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/SaveStatus.h"

namespace {
constexpr const char* kJournalName = "commit.journal";
[[maybe_unused]] constexpr const char* kLockName = ".lock";  // not used in the browser, which has no locks
constexpr char kJournalMagic[4] = {'U', 'P', 'R', 'J'};
constexpr uint32_t kJournalVersion = 1;
constexpr uint32_t kMaxJournalEntries = 64;
// 16 MiB, or 16,777,216 bytes. Read refuses a larger file before allocating for it.
constexpr size_t kMaxFileBytes = 16u << 20;

std::string dataPath;
bool dataPathSet = false;
// False as well when the folder could be written but another copy holds it; WriteAtomic then
// refuses files of the data folder.
bool writable = false;
bool inUse = false;
int lockFd = -1;
std::string lockedDir;
// Compared as plain text, so a path must be spelled the same way when it is blocked and when it is
// written.
std::set<std::string> blocked;
std::set<std::string> failingForTests;

long failAfterBytes = -1;
// Makes temporary names unique within the process and doubles as the count that writesStarted
// returns.
unsigned tempCounter = 0;
long operations = 0;
// Matched against `operations`, which counts from 1, so -1 never triggers.
long faultAt = -1;
FileSystem::Fault faultKind = FileSystem::Fault::Fail;
bool killed = false;

// One file of a commit: its name in the data folder and its new content.
struct Staged {
  std::string name;
  std::vector<uint8_t> bytes;
  bool keepBackup = false;
};
int commitDepth = 0;
std::vector<Staged> staged;
// Files of a journal still on disk (a commit that could not finish): every later commit
// carries them along, so the journal always holds the newest content of what it lists.
std::vector<Staged> outstanding;

// Counts one file operation; false when the test fault says it fails (or the process died).
bool Step() {
  // After a Kill fault nothing may touch the disk again, cleanup included, so a test sees the
  // folder as a dead process would leave it.
  if (killed) return false;
  ++operations;
  if (operations != faultAt) return true;
  if (faultKind == FileSystem::Fault::Kill) killed = true;
  return false;
}

// "/d/save/a.dat" gives "/d/save", "/a.dat" gives "/" and "a.dat" gives ".", so the result can
// always be opened as a folder.
std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Creates and removes a probe file: the only sure test that saving will work.
bool CanWriteIn(const std::string& dir) {
  // The pid keeps two copies from removing each other's probe, as this runs before the lock is
  // taken.
  const std::string probe = dir + "/.write-probe-" + std::to_string(::getpid());
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

bool WriteFully(int fd, const uint8_t* data, size_t size) {
  size_t done = 0;
  // write may accept fewer bytes than asked, so the loop goes on from `done` until the whole
  // buffer is out.
  while (done < size) {
    size_t chunk = size - done;
    if (failAfterBytes >= 0) {
      // With a limit of 100 and 250 bytes to write, the first chunk is cut to 100; the next pass
      // finds nothing allowed and fails, leaving a partial temporary as a full disk would.
      const size_t allowed = static_cast<size_t>(failAfterBytes) > done ? static_cast<size_t>(failAfterBytes) - done : 0;
      if (allowed == 0) return false;
      if (chunk > allowed) chunk = allowed;
    }
    const ssize_t n = ::write(fd, data + done, chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return failAfterBytes < 0 || static_cast<size_t>(failAfterBytes) >= size;
}

// Temporaries are named "<file>.tmp.<pid>.<n>"; the pid, or 0 when `name` is not one.
long TemporaryOwner(const std::string& name) {
  const auto at = name.rfind(".tmp.");
  if (at == std::string::npos) return 0;
  // For "a.dat.tmp.1234.7" the tail is "1234.7" and the dot is at 4, which gives pid 1234.
  const std::string tail = name.substr(at + 5);
  const auto dot = tail.find('.');
  // Both numbers must be present, and at most nine digits of pid keep strtol within range.
  if (dot == std::string::npos || dot == 0 || dot + 1 == tail.size() || dot > 9) return 0;
  for (size_t i = 0; i < tail.size(); ++i)
    if (i != dot && (tail[i] < '0' || tail[i] > '9')) return 0;
  return std::strtol(tail.substr(0, dot).c_str(), nullptr, 10);
}

// Signal 0 delivers nothing and only tests for the process. Only ESRCH proves it is gone; a
// refusal for lack of permission means that it exists.
bool ProcessRuns(long pid) { return pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH; }

// A save cut short (the game killed before its rename) leaves its temporary behind; the
// next start removes those of processes that no longer run (a running copy's are its own).
void RemoveDeadTemporaries(const std::string& dir) {
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    std::error_code entryError;
    const long owner = TemporaryOwner(it->path().filename().string());
    // The owner must be positive, because kill treats pid 0 as the caller's whole process group.
    if (owner > 0 && !ProcessRuns(owner) && it->is_regular_file(entryError)) ::unlink(it->path().c_str());
  }
}

// Makes the rename itself durable; a failure here does not undo the save.
void SyncFolder(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The file a write replaces: a symlink's target (resolved against the link's folder), so
// the save goes through the link instead of replacing it with a plain file.
std::string WriteTarget(const std::string& path) {
  std::filesystem::path p = path;
  std::error_code ec;
  // The hop limit ends a loop of links pointing at each other. is_symlink does not follow the
  // link, so one whose target does not exist yet is resolved too.
  for (int hops = 0; hops < 40 && std::filesystem::is_symlink(p, ec); ++hops) {
    const std::filesystem::path target = std::filesystem::read_symlink(p, ec);
    if (ec) return path;
    // A link /data/a.dat holding "../real/a.dat" becomes /data/../real/a.dat and then /real/a.dat.
    p = (target.is_absolute() ? target : p.parent_path() / target).lexically_normal();
  }
  return p.string();
}

// Expects a path already resolved by WriteTarget, since rename would replace a link itself. A
// complete run counts four operations: open, write, flush and rename. With a Fail fault at 4 the
// temporary is complete, but it is removed and the old file stays.
bool WriteFileNow(const std::string& path, std::span<const uint8_t> bytes) {
  if (failingForTests.contains(path)) return false;
  // The temporary sits beside the target because rename is atomic only within one file system.
  const std::string temp = path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(++tempCounter);
  if (!Step()) return false;
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  if (fd < 0) return false;
  bool ok = Step() && WriteFully(fd, bytes.data(), bytes.size());
  // The test limit serves a single write; with keepBackup and a readable old file, that is the
  // write of the backup.
  failAfterBytes = -1;
  // The data must reach the disk before the rename, or a power cut could leave the new name
  // pointing at missing content.
  ok = ok && Step() && ::fsync(fd) == 0;
  // close stands on the left so that it runs even after an earlier failure; otherwise the
  // descriptor would leak.
  ok = (::close(fd) == 0) && ok;
  ok = ok && Step() && std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    if (!killed) ::unlink(temp.c_str());
    return false;
  }
  SyncFolder(FolderOf(path));
  return true;
}

// The file being replaced becomes NAME.bak, written whole before the new file goes in.
bool KeepPreviousGeneration(const std::string& path) {
  std::vector<uint8_t> old;
  if (FileSystem::Read(path, old) != FileSystem::ReadResult::Ok) return true;
  return WriteFileNow(WriteTarget(FileSystem::BackupPath(path)), old);
}

// The backup goes first, and if it cannot be written the new content is refused too, so the last
// good generation is not lost.
bool WriteNow(const std::string& path, std::span<const uint8_t> bytes, bool keepBackup) {
  if (killed || FileSystem::WritesBlocked(path)) return false;
  if (keepBackup && !KeepPreviousGeneration(path)) return false;
  return WriteFileNow(WriteTarget(path), bytes);
}

bool RemoveNow(const std::string& path) {
  if (!Step()) return false;
  return ::unlink(path.c_str()) == 0;
}

// Layout: magic, version and entry count, then for each entry a backup flag, name length, name,
// size and content, and at the end a CRC of everything before it, low byte first. DecodeJournal
// reads the same order, so a change here needs one there and a new kJournalVersion.
std::vector<uint8_t> EncodeJournal(const std::vector<Staged>& entries) {
  BinaryWriter out;
  out.WriteBytes(kJournalMagic, 4);
  out.WriteUInt32(kJournalVersion);
  out.WriteUInt32(static_cast<uint32_t>(entries.size()));
  for (const Staged& e : entries) {
    const uint8_t backup = e.keepBackup ? 1 : 0;
    out.WriteBytes(&backup, 1);
    out.WriteUInt32(static_cast<uint32_t>(e.name.size()));
    out.WriteBytes(e.name.data(), e.name.size());
    out.WriteUInt32(static_cast<uint32_t>(e.bytes.size()));
    out.WriteBytes(e.bytes.data(), e.bytes.size());
  }
  std::vector<uint8_t> bytes = out.Bytes();
  const uint32_t crc = Crc32(bytes.data(), bytes.size());
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(crc >> shift));
  return bytes;
}

// A name the journal may write: one plain file of the data folder.
bool PlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

// Returns true only if the whole journal is sound. On false `out` may already hold some entries,
// which the caller must drop.
bool DecodeJournal(std::span<const uint8_t> bytes, std::vector<Staged>& out) {
  // An empty journal takes 16 bytes: magic, version, count and CRC at 4 each.
  if (bytes.size() < 16) return false;
  const size_t body = bytes.size() - 4;
  BinaryReader crc(bytes.subspan(body));
  // Checking the CRC first rejects a torn or altered journal before its lengths are used.
  if (crc.ReadUInt32() != Crc32(bytes.data(), body)) return false;
  BinaryReader in(bytes.first(body));
  char magic[4];
  if (!in.ReadBytes(magic, 4) || std::memcmp(magic, kJournalMagic, 4) != 0) return false;
  if (in.ReadUInt32() != kJournalVersion) return false;
  const uint32_t count = in.ReadUInt32();
  if (!in.ok() || count > kMaxJournalEntries) return false;
  for (uint32_t i = 0; i < count; ++i) {
    Staged e;
    uint8_t backup = 0;
    if (!in.ReadBytes(&backup, 1)) return false;
    e.keepBackup = backup != 0;
    const uint32_t nameLength = in.ReadUInt32();
    // Lengths are compared with the bytes left before resizing, so a bad length cannot cause a
    // huge allocation.
    if (!in.ok() || nameLength > 255 || nameLength > in.Remaining()) return false;
    e.name.resize(nameLength);
    // PlainName keeps an entry such as "../x" from being written outside the data folder.
    if (!in.ReadBytes(e.name.data(), nameLength) || !PlainName(e.name)) return false;
    const uint32_t size = in.ReadUInt32();
    if (!in.ok() || size > in.Remaining()) return false;
    e.bytes.resize(size);
    if (size > 0 && !in.ReadBytes(e.bytes.data(), size)) return false;
    out.push_back(std::move(e));
  }
  // Bytes left over after the last entry also make the journal invalid.
  return in.ok() && in.Remaining() == 0;
}

// The last write of a name wins but keeps the first one's place: a, b, then a again gives the new
// a followed by b. The file is then written once, so its backup holds the content from before the
// commit, not an intermediate one.
void Merge(std::vector<Staged>& into, Staged entry) {
  for (Staged& e : into)
    if (e.name == entry.name) {
      e = std::move(entry);
      return;
    }
  into.push_back(std::move(entry));
}

std::string InData(const std::string& name) { return dataPath + "/" + name; }

// Writes every file of `entries` (skipping one that already holds its content, so that
// finishing a journal does not push the previous generation out of NAME.bak).
bool WriteEntries(const std::vector<Staged>& entries) {
  bool ok = true;
  for (const Staged& e : entries) {
    std::vector<uint8_t> now;
    if (FileSystem::Read(InData(e.name), now) == FileSystem::ReadResult::Ok && now == e.bytes) continue;
    // WriteNow stands before `&& ok` so that one failed file does not keep the rest from being
    // written.
    ok = WriteNow(InData(e.name), e.bytes, e.keepBackup) && ok;
    if (killed) return false;
  }
  return ok;
}

// Returns true once every file is in place and the journal is gone. A commit of two new files
// without backups counts 13 operations: 4 for the journal, 4 for each file and 1 for the removal.
bool Commit(std::vector<Staged> entries) {
  std::vector<Staged> all = outstanding;
  // New entries go over the outstanding ones. If the journal still lists an old a.dat and a newer
  // one were written past it, the next start would put the old content back.
  for (Staged& e : entries) Merge(all, std::move(e));
  if (all.empty()) return true;
  // One file needs no journal, because its rename is already all or nothing.
  if (all.size() == 1 && outstanding.empty()) return WriteNow(InData(all[0].name), all[0].bytes, all[0].keepBackup);
  // If this fails no listed file has been touched, and any earlier journal still matches
  // `outstanding`.
  if (!WriteNow(FileSystem::JournalPath(), EncodeJournal(all), false)) return false;
  // Set only once the journal is on disk. If a later step fails, the list stays and the next
  // commit, even an empty one, tries these files again.
  outstanding = std::move(all);
  if (!WriteEntries(outstanding) || !RemoveNow(FileSystem::JournalPath())) return false;
  outstanding.clear();
  return true;
}

// A journal on disk is a commit a crash cut short: its files are written again.
void FinishLeftCommit() {
  outstanding.clear();
  std::vector<uint8_t> bytes;
  if (FileSystem::Read(FileSystem::JournalPath(), bytes) != FileSystem::ReadResult::Ok) return;
  std::vector<Staged> entries;
  if (!DecodeJournal(bytes, entries)) {
    SaveStatus::Report("journal", "an unfinished save could not be read and was kept aside");
    FileSystem::KeepAside(FileSystem::JournalPath());
    return;
  }
  Log::Info("finishing a save that was cut short");
  outstanding = std::move(entries);
  // If a file still cannot be written, both the journal and `outstanding` stay for the next
  // commit.
  if (WriteEntries(outstanding) && RemoveNow(FileSystem::JournalPath())) outstanding.clear();
}

void ReleaseLock() {
  if (lockFd >= 0) ::close(lockFd);
  lockFd = -1;
  lockedDir.clear();
}

// Held while the game runs: a second copy on the same folder must not save over the first.
bool TakeLock(const std::string& dir) {
#ifdef __EMSCRIPTEN__
  (void)dir;
  return true;
#else
  // Setting the same folder again keeps the lock, leaving no gap in which another copy could take
  // it.
  if (lockFd >= 0 && lockedDir == dir) return true;
  ReleaseLock();
  // Close-on-exec keeps a child process from inheriting the descriptor and holding the lock after
  // the game ends.
  const int fd = ::open((dir + "/" + kLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return true;  // an unwritable folder is reported on its own
  // LOCK_NB fails at once instead of waiting for the other copy. The system drops the lock when
  // the process ends, so a leftover lock file does no harm.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  lockFd = fd;
  lockedDir = dir;
  return true;
#endif
}
}  // namespace

// May be called again to change folders: an open commit, its staged writes and all blocked paths
// are dropped.
bool FileSystem::SetPersistentDataPath(const std::string& dir) {
  // A file-size limit must make a write fail like a full disk, not end the game.
  static const bool sizeSignalIgnored = [] { return ::signal(SIGXFSZ, SIG_IGN) != SIG_ERR; }();
  (void)sizeSignalIgnored;
  dataPath = dir;
  // Set before FinishLeftCommit, whose JournalPath call would otherwise enter this function again
  // through PersistentDataPath.
  dataPathSet = true;
  staged.clear();
  commitDepth = 0;
  blocked.clear();
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // The error of create_directories is not needed, as this test decides whether the folder is
  // usable.
  writable = std::filesystem::is_directory(dir, ec) && CanWriteIn(dir);
  inUse = false;
  if (!writable) {
    ReleaseLock();
    outstanding.clear();
    SaveStatus::Report("folder", "data folder cannot be written, progress will not be saved: " + dir);
    return false;
  }
  if (!TakeLock(dir)) {
    inUse = true;
    writable = false;
    outstanding.clear();
    SaveStatus::Report("folder", "another copy of the game is using the data folder, progress will not be saved: " + dir,
                       SaveStatus::Kind::InUse);
    return false;
  }
  // Cleanup and replay change the folder, so they come after the lock.
  RemoveDeadTemporaries(dir);
  FinishLeftCommit();
  return true;
}

const std::string& FileSystem::PersistentDataPath() {
  if (!dataPathSet) SetPersistentDataPath(DefaultDataDir());
  return dataPath;
}

bool FileSystem::IsWritable() {
  // Makes sure a folder has been chosen, since `writable` means nothing before that.
  PersistentDataPath();
  return writable;
}

bool FileSystem::InUseByAnotherCopy() { return inUse; }

void FileSystem::RunWithoutSaving(const std::string& dir, const std::string& why) {
  SetPersistentDataPath(dir);
  // Must follow the call above, which sets `writable` again for a usable folder.
  writable = false;
  outstanding.clear();
  SaveStatus::Report("folder", why + ", progress will not be saved", SaveStatus::Kind::CannotRead);
}

std::string FileSystem::DefaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, because its meaning would change with the working
  // directory.
  if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/uprush";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/share/uprush";
  return "./uprush-data";
}

bool FileSystem::Exists(const std::string& path) {
  struct stat st {};
  // stat follows links, so a link to a regular file counts, while a folder does not.
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

FileSystem::ReadResult FileSystem::Read(const std::string& path, std::vector<uint8_t>& out) {
  out.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? ReadResult::Missing : (errno == EACCES || errno == EPERM) ? ReadResult::Denied
                                                                                               : ReadResult::Failed;
  struct stat st {};
  // Opening a folder for reading can succeed, so the type is checked here.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<size_t>(st.st_size) > kMaxFileBytes) {
    ::close(fd);
    return ReadResult::Failed;
  }
  out.resize(static_cast<size_t>(st.st_size));
  size_t done = 0;
  while (done < out.size()) {
    const ssize_t n = ::read(fd, out.data() + done, out.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // An end before the expected size means the file shrank while being read; the partial content
    // is thrown away below.
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  ::close(fd);
  if (done != out.size()) {
    out.clear();
    return ReadResult::Failed;
  }
  return ReadResult::Ok;
}

unsigned FileSystem::writesStarted() { return tempCounter; }

// True means written, or only staged inside a commit, in which case a disk failure shows up in
// EndCommit.
bool FileSystem::WriteAtomic(const std::string& path, std::span<const uint8_t> bytes, bool keepBackup) {
  if (WritesBlocked(path)) return false;
  // With dataPath "/d/save", "/d/save/a.dat" joins commits, while "/d/save/sub/a.dat" is written
  // at once even between BeginCommit and EndCommit.
  const bool inData = dataPathSet && FolderOf(path) == dataPath && PlainName(NameOf(path));
  if (!inData) return WriteNow(path, bytes, keepBackup);
  if (!writable) return false;  // a folder held by another copy, or not to be saved over
  // The bytes are copied because the caller's buffer may be gone by the time the commit runs.
  Staged entry{NameOf(path), std::vector<uint8_t>(bytes.begin(), bytes.end()), keepBackup};
  if (commitDepth > 0) {
    Merge(staged, std::move(entry));
    return true;
  }
  std::vector<Staged> one;
  one.push_back(std::move(entry));
  return Commit(std::move(one));
}

std::string FileSystem::KeepAside(const std::string& path) {
  std::string stamp = DateTime::Now().ToString();
  for (char& c : stamp) {
    if (c == ' ') c = '_';
    if (c == ':') c = '-';
  }
  std::string target = path + ".corrupt." + stamp;
  // A second file set aside under the same stamp gets "-1", the next "-2", so earlier ones are not
  // overwritten.
  for (int n = 1; Exists(target) && n < 1000; ++n) target = path + ".corrupt." + stamp + "-" + std::to_string(n);
  if (std::rename(path.c_str(), target.c_str()) != 0) {
    Log::Warn(SaveStatus::Printable("could not keep the unreadable file aside: " + path));
    return "";
  }
  Log::Warn(SaveStatus::Printable("unreadable file kept aside as " + target));
  return target;
}

// Acts at once, even inside a commit, and returns false for a file that does not exist.
bool FileSystem::Delete(const std::string& path) {
  if (WritesBlocked(path)) return false;
  return RemoveNow(path);
}

void FileSystem::BlockWrites(const std::string& path) { blocked.insert(path); }
bool FileSystem::WritesBlocked(const std::string& path) { return blocked.contains(path); }

void FileSystem::BeginCommit() { ++commitDepth; }

bool FileSystem::EndCommit() {
  if (commitDepth <= 0) return true;
  // Only the outermost call writes; an inner one returns true before anything has reached the
  // disk.
  if (--commitDepth > 0) return true;
  std::vector<Staged> entries = std::move(staged);
  staged.clear();
  return Commit(std::move(entries));
}

std::string FileSystem::JournalPath() { return PersistentDataPath() + "/" + kJournalName; }

void FileSystem::FailNextWriteAfterForTests(long bytes) { failAfterBytes = bytes; }

// Restarts the count and revives a killed process, so `n` is relative to this call.
void FileSystem::InjectFaultForTests(long n, Fault fault) {
  operations = 0;
  faultAt = n;
  faultKind = fault;
  killed = false;
}

long FileSystem::OperationsForTests() { return operations; }

void FileSystem::FailWritesToForTests(const std::string& path) { failingForTests.insert(path); }

// Leaves the data folder, its lock and the blocked paths as they are; SetPersistentDataPath renews
// those.
void FileSystem::ResetForTests() {
  InjectFaultForTests(-1, Fault::Fail);
  failAfterBytes = -1;
  staged.clear();
  commitDepth = 0;
  outstanding.clear();
  failingForTests.clear();
}
