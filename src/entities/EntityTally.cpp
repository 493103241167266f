/*
 * Clears the counters and writes them as one JSON object, a key per kind.
 */
#include "entities/EntityTally.h"

#include "engine/JsonWriter.h"

namespace {
// Paired with Kind by position, so both lists must keep the same order.
constexpr const char* kNames[EntityTally::kKindCount] = {
    "enemyStruck", "obstacleHit", "obstacleSmashed", "heal", "boost", "slow", "nullified", "letter", "coin"};
}  // namespace

void EntityTally::Reset() {
  for (int& c : counts_) c = 0;
}

void EntityTally::WriteJson(JsonWriter& json) {
  json.BeginObject();
  for (int k = 0; k < kKindCount; ++k) json.Key(kNames[k]).Int(counts_[k]);
  json.EndObject();
}
