#pragma once
// Record and replay for one run of the game: --replay reads a recording and gives the run its
// seed, clock, options, script and starting data folder; otherwise the run records itself
// (into --record FILE, or into the data folder, where it is kept only if the session went
// wrong). The engine runs on backend(), which feeds or notes the clock and the input.
#include <cstdint>
#include <string>

#include "app/CommandLine.h"
#include "app/ReplayBackend.h"
#include "app/ReplayPlayer.h"
#include "app/ReplayRecorder.h"

class ReplaySession {
 public:
  explicit ReplaySession(Backend& device) : backend_(device) {}

  // --replay: reads and checks the file, then fills `o` from its header. False (exit
  // status 2) after printing why.
  bool Load(Options& o);
  bool replaying() const { return replaying_; }
  const std::string& recordedScript() const { return player_.header().script; }
  const std::string& recordedClock() const { return player_.header().clockStart; }
  bool recordedDeviceClock() const { return player_.header().deviceClock; }
  uint64_t recordedSeed() const { return player_.header().seed; }

  // Replaying: the data folder must be empty or missing and gets the recorded files.
  // Recording: a recording left by a crash is kept. False (exit 2) after printing why.
  bool PrepareDataFolder(const Options& o, const std::string& dataDir);
  // Starts the recording: what the session starts from goes into the header. False (exit 2)
  // after printing why when --record FILE cannot be written.
  bool StartRecording(const Options& o, uint64_t seed, const std::string& clockStart, bool deviceClock,
                      const std::string& script);

  // Writes out the recording so far; returns its path ("" when nothing is recorded).
  std::string Flush();
  Backend& backend() { return backend_; }
  // The replay has played its last frame, or its window was closed.
  bool finished() const { return replaying_ && (player_.done() || backend_.closedDuringReplay()); }
  // The session is over: closes the recording; the data folder's own is dropped after a clean
  // session and kept after one that failed or logged an error.
  void End(int status);

 private:
  ReplayBackend backend_;
  ReplayPlayer player_;
  ReplayRecorder recorder_;
  bool replaying_ = false;
  bool ownRecording_ = false;  // the data folder's, not --record's
  std::string dataDir_;
  unsigned errorsAtStart_ = 0;
};
