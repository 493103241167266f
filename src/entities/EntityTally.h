#pragma once
// Counts what the runner met on the track since the main scene was built (strikes, hits,
// pickups), for the run dump and for reading a long autopilot run at a glance.
class JsonWriter;

class EntityTally {
 public:
  enum Kind { EnemyStruck, ObstacleHit, ObstacleSmashed, Heal, Boost, Slow, Nullified, Letter, Coin, kKindCount };
  static void Count(Kind k) { ++counts_[k]; }
  static int Get(Kind k) { return counts_[k]; }
  static void Reset();
  static void WriteJson(JsonWriter& json);

 private:
  static inline int counts_[kKindCount] = {};
};
