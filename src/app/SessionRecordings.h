#pragma once
// The replays a session leaves in the data folder: every session records itself into
// session-replay.txt; a clean exit drops it, a session that went wrong (an error line, a failed
// check, a crash) keeps it as replay-YYYYMMDD-HHMMSS.txt, at most five of them.
#include <string>
#include <vector>

#include "app/ReplayFormat.h"

class SessionRecordings {
 public:
  static constexpr const char* kLiveName = "session-replay.txt";
  static constexpr size_t kKept = 5;

  static std::string LivePath(const std::string& dataDir);
  // A recording the last session left behind (it crashed) is kept; says so in one log line.
  static void KeepLeftover(const std::string& dataDir);
  // Keeps this session's recording now; returns where it went ("" when it could not).
  static std::string Keep(const std::string& dataDir);
  // Whether a file of the data folder is ours (replays) rather than the game's.
  static bool IsReplayFile(const std::string& name);
  // The game's files in the data folder as they stand now, for a replay's header.
  static std::vector<ReplayDataFile> StartingFiles(const std::string& dataDir);
  // False with the name of something inside when `dir` exists and is not empty.
  static bool EmptyOrMissing(const std::string& dir, std::string& found);
  static bool WriteStartingFiles(const std::string& dir, const std::vector<ReplayDataFile>& files, std::string& error);
};
