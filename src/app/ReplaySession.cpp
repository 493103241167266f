/*
 * Ties one run to either a replay or a recording, a choice made in Load and kept in replaying_.
 * The calls go in order: Load, PrepareDataFolder, StartRecording, and End when the run is over.
 * Load overwrites the options and points the backend at the player; PrepareDataFolder sets the
 * folder the later steps use; StartRecording points the backend at the recorder instead.
 */
#include "app/ReplaySession.h"

#include <cstdio>

#include "app/SessionRecordings.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace {
bool Refuse(const std::string& file, const std::string& why) {
  std::fprintf(stderr, "uprush: cannot replay %s: %s\n", file.c_str(), why.c_str());
  return false;
}
}  // namespace

bool ReplaySession::Load(Options& o) {
  // Taken before the early return, because End compares against it in recording runs too.
  errorsAtStart_ = Log::ErrorCount();
  if (o.replayFile.empty()) return true;
  // The recording decides everything that changes the game.
  const char* clash = !o.scriptFile.empty() ? "--script"
                      : o.autopilot        ? "--autopilot"
                      : o.seed             ? "--seed"
                      : !o.clock.empty()   ? "--clock"
                      : !o.recordFile.empty() ? "--record"
                                              : nullptr;
  if (clash != nullptr) return Refuse(o.replayFile, std::string("a replay brings its own seed, clock, script and options; drop ") + clash);
  std::string error;
  if (!player_.Load(o.replayFile, Application::version(), error)) return Refuse(o.replayFile, error);
  const ReplayHeader& h = player_.header();
  o.autopilot = h.autopilot;
  o.ads = h.ads;
  o.store = h.store;
  replaying_ = true;
  backend_.PlayFrom(&player_);
  const std::string frames = std::to_string(player_.replay().frames.size());
  // The limit comes first: a recording stopped there has no end line either, so the other test
  // would call it cut short.
  if (h.limit != "open")
    Log::Warn("the replay " + o.replayFile + " holds the first hour of a longer session; it plays up to frame " + frames);
  else if (!player_.replay().ended)
    Log::Warn("the replay " + o.replayFile + " was cut short; it plays up to frame " + frames);
  return true;
}

bool ReplaySession::PrepareDataFolder(const Options& o, const std::string& dataDir) {
  dataDir_ = dataDir;
  if (!replaying_) {
    if (!o.catalogueFile.empty()) return true;
    // Goes before StartRecording, which opens the live path for writing and replaces what is
    // there.
    SessionRecordings::KeepLeftover(dataDir);
    return true;
  }
  std::string found;
  // Never over a player's saves: a replay starts from the files it carries, and only from them.
  if (!SessionRecordings::EmptyOrMissing(dataDir, found))
    return Refuse(o.replayFile, "the data folder " + dataDir + " must be empty or missing, and it holds " + found +
                                    " (give an empty one with --data-dir)");
  std::string error;
  if (!SessionRecordings::WriteStartingFiles(dataDir, player_.header().files, error)) return Refuse(o.replayFile, error);
  return true;
}

bool ReplaySession::StartRecording(const Options& o, uint64_t seed, const std::string& clockStart, bool deviceClock,
                                   const std::string& script) {
  if (replaying_ || !o.catalogueFile.empty()) return true;
  ReplayHeader h;
  h.version = Application::version();
  h.window = !backend_.headless();
  h.seed = seed;
  h.clockStart = clockStart;
  h.deviceClock = deviceClock;
  h.windowWidth = h.window ? o.windowWidth : 0;
  h.windowHeight = h.window ? o.windowHeight : 0;
  h.autopilot = o.autopilot;
  h.ads = o.ads;
  h.store = o.store;
  h.script = script;
  h.files = SessionRecordings::StartingFiles(dataDir_);
  ownRecording_ = o.recordFile.empty();
  // The run's own recording is optional, so a file system that cannot be written just means none;
  // a --record path is still tried and its failure reported.
  if (ownRecording_ && !FileSystem::IsWritable()) return true;
  const std::string path = ownRecording_ ? SessionRecordings::LivePath(dataDir_) : o.recordFile;
  std::string error;
  if (!recorder_.Open(path, h, error)) {
    if (ownRecording_) return true;  // the game runs on without its own recording
    std::fprintf(stderr, "uprush: --record: %s\n", error.c_str());
    return false;
  }
  backend_.RecordInto(&recorder_);
  return true;
}

void ReplaySession::End(int status) {
  // At the limit the recorder has closed its file by itself, yet the run's own file still has to
  // be deleted or kept below.
  if (!recorder_.open() && !recorder_.stoppedAtLimit()) return;
  backend_.RecordInto(nullptr);
  recorder_.Finish();
  if (!ownRecording_) return;
  // With 2 errors counted at Load and 3 now, the recording is kept even if status is 0.
  const bool wentWrong = status != 0 || Log::ErrorCount() != errorsAtStart_;
  if (!wentWrong) {
    FileSystem::Delete(SessionRecordings::LivePath(dataDir_));
    return;
  }
  const std::string kept = SessionRecordings::Keep(dataDir_);
  if (!kept.empty()) Log::Warn("this session's replay is kept at " + kept);
}

std::string ReplaySession::Flush() {
  // A recording stopped at the limit is already closed, so its path is returned with nothing left
  // to flush.
  if (!recorder_.open()) return recorder_.stoppedAtLimit() ? recorder_.path() : "";
  recorder_.Flush();
  return recorder_.path();
}
