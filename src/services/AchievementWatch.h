#pragma once
// Decides when the online games service hears of an achievement: the first start, stage 2
// opening, 100 / 3,000 / 5,000 enemies struck over all runs, 1,000 / 10,000 / 42,195 m run
// over all runs. Each is reported once, when the player is signed in, and the mark is kept in
// the preference store, so a later start does not report it again. Kills over all runs are
// kept there too (the records keep only distances).
#include <cstdint>

#include "engine/Component.h"

class AchievementWatch : public Component {
 public:
  // Bit k set: achievement kind k has been reported.
  static constexpr const char* REPORTED_KEY = "ACHIEVEMENT_REPORTED";
  // Enemies struck over all finished runs.
  static constexpr const char* TOTAL_KILL_KEY = "TOTAL_KILLING_SCORE";

  void Start() override;
  void Update() override;

  // What counts now, including the run under way.
  int TotalKills() const;
  float TotalDistance() const;

 private:
  void CountFinishedRun();
  bool Reached(int kind) const;
  void Report(int kind);
  bool InRunThatCounts() const;

  uint32_t reported_ = 0;
  int storedKills_ = 0;
  float stageTwoDistance_ = 0;
  bool runCounted_ = false;
};
