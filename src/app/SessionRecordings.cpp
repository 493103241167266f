/*
 * Manages the replay files and the game files around them in the data folder. A live recording is
 * kept by renaming it to a time-stamped name, after which the oldest kept ones are deleted;
 * KeepLeftover and Keep share that path and differ in the time they stamp. StartingFiles reads the
 * game's own files into memory, and WriteStartingFiles puts such a list back into a folder.
 * KeepLeftover takes whatever lies at the live path, so it has to run before the new session
 * begins recording there.
 */
#include "app/SessionRecordings.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "platform/analytics/LocalAnalyticsService.h"

namespace fs = std::filesystem;

namespace {
// Files the game writes but never reads back, and anything larger than game data.
constexpr uintmax_t kMaxStartingFileBytes = 4u * 1024u * 1024u;

// Searching backwards from position 0 can match only at the start, so the rest of the string is
// not scanned.
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
bool EndsWith(const std::string& s, const char* suffix) {
  const size_t n = std::char_traits<char>::length(suffix);
  // The length test comes first because a name shorter than the suffix would make the subtraction
  // wrap around.
  return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// replay-YYYYMMDD-HHMMSS.txt from a file's last change, with -2, -3 ... when that is taken.
std::string KeptName(const std::string& dataDir, std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string name = std::string("replay-") + stamp + ".txt";
  for (int n = 2; fs::exists(dataDir + "/" + name) && n < 100; ++n) name = std::string("replay-") + stamp + "-" + std::to_string(n) + ".txt";
  return name;
}

// Only the newest few stay.
void Prune(const std::string& dataDir) {
  struct Kept {
    fs::file_time_type when;
    std::string path;
  };
  std::vector<Kept> kept;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(dataDir, ec)) {
    const std::string name = e.path().filename().string();
    // The live recording does not begin with "replay-", so it is neither counted nor deleted here.
    if (!StartsWith(name, "replay-") || !EndsWith(name, ".txt")) continue;
    kept.push_back({e.last_write_time(ec), e.path().string()});
  }
  if (kept.size() <= SessionRecordings::kKept) return;
  std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) {
    // Newest first; equal times fall back to the path, so the order does not depend on how the
    // folder was listed.
    return a.when != b.when ? a.when > b.when : a.path > b.path;
  });
  // With seven files and kKept at 5, indexes 5 and 6 go.
  for (size_t i = SessionRecordings::kKept; i < kept.size(); ++i) fs::remove(kept[i].path, ec);
}

// Pruning follows the rename so that the new file is counted among the kept ones. When the rename
// fails, for example because there is no live recording, nothing is pruned and the result is "".
std::string KeepAs(const std::string& dataDir, std::time_t when) {
  const std::string live = SessionRecordings::LivePath(dataDir);
  const std::string kept = dataDir + "/" + KeptName(dataDir, when);
  std::error_code ec;
  fs::rename(live, kept, ec);
  if (ec) return "";
  Prune(dataDir);
  return kept;
}
}  // namespace

std::string SessionRecordings::LivePath(const std::string& dataDir) { return dataDir + "/" + kLiveName; }

bool SessionRecordings::IsReplayFile(const std::string& name) {
  // The live name needs its own test, as it ends in ".txt" but lacks the "replay-" prefix.
  return name == kLiveName || (StartsWith(name, "replay-") && EndsWith(name, ".txt"));
}

void SessionRecordings::KeepLeftover(const std::string& dataDir) {
  struct stat st {};
  if (::stat(LivePath(dataDir).c_str(), &st) != 0) return;
  // Stamped with the file's last change, so the name tells when the old session last wrote, not
  // when this one started.
  const std::string kept = KeepAs(dataDir, st.st_mtime);
  if (!kept.empty()) Log::Warn("the last session did not end cleanly; its replay is kept at " + kept);
}

std::string SessionRecordings::Keep(const std::string& dataDir) { return KeepAs(dataDir, std::time(nullptr)); }

std::vector<ReplayDataFile> SessionRecordings::StartingFiles(const std::string& dataDir) {
  std::vector<ReplayDataFile> files;
  std::error_code ec;
  // Only the folder's top level is listed. With the error code given, a folder that cannot be
  // opened yields no entries instead of an exception.
  for (const fs::directory_entry& e : fs::directory_iterator(dataDir, ec)) {
    const std::string name = e.path().filename().string();
    // Replays, the analytics log (written, never read), files set aside as unreadable, locks.
    if (IsReplayFile(name) || name == LocalAnalyticsService::kFileName || name == LocalAnalyticsService::kOldFileName ||
        name.find(".corrupt.") != std::string::npos || EndsWith(name, ".lock"))
      continue;
    // A failed size query returns the largest possible value, so such a file is skipped too. A
    // file of exactly 4 MB is taken.
    if (!e.is_regular_file(ec) || e.file_size(ec) > kMaxStartingFileBytes) continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string s = bytes.str();
    files.push_back({name, std::vector<uint8_t>(s.begin(), s.end())});
  }
  // Directory order is unspecified; sorting gives the same list for the same files.
  std::sort(files.begin(), files.end(), [](const ReplayDataFile& a, const ReplayDataFile& b) { return a.name < b.name; });
  return files;
}

bool SessionRecordings::EmptyOrMissing(const std::string& dir, std::string& found) {
  std::error_code ec;
  if (!fs::exists(dir, ec)) return true;
  for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) {
    // The first entry settles the answer, so the loop body runs at most once.
    found = e.path().filename().string();
    return false;
  }
  return true;
}

bool SessionRecordings::WriteStartingFiles(const std::string& dir, const std::vector<ReplayDataFile>& files,
                                           std::string& error) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  for (const ReplayDataFile& f : files) {
    const std::string path = dir + "/" + f.name;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(f.bytes.data()), static_cast<std::streamsize>(f.bytes.size()));
    // Closing flushes the buffered bytes, so the test below also catches a write that fails only
    // then, such as on a full disk. Files written before the failure stay.
    out.close();
    if (!out) {
      error = "cannot write " + path;
      return false;
    }
  }
  return true;
}
