#pragma once
// The player's distance records (total distance, best distance per stage) and the quest
// states, kept in save1.dat (124 bytes) with every value stored as value + seed.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class JsonWriter;

class GameRecordManager {
 public:
  static constexpr int DISTANCE_SIZE = 5;
  static constexpr int DAILY_QUEST_SIZE = 6;
  static constexpr int WEEK_QUEST_SIZE = 8;
  static constexpr int MAIN_QUEST_SIZE = 10;
  static constexpr size_t FILE_SIZE = 124;

  // The store, created and loaded from disk on first access.
  static GameRecordManager& Instance();

  // Every operation first checks that the stored values were changed only by the store's
  // own operations; if not, the values are reloaded from the file (changes since the last
  // load are lost) and a warning is logged.

  float GetRecordDistance();
  void AddRecordDistance(float f);
  float GetStageDistance(int stage);
  void SaveRecordForStageDistance(int stage, float dis);

  void InitDailyQuest();
  void InitWeekQuest();
  void SaveDailyQuestState(std::span<const float> daily);
  void SaveWeekQuestState(std::span<const float> week);
  void SaveMainQuestState(std::span<const float> main);
  float GetDailyQuestState(int index);
  float GetWeekQuestState(int index);
  float GetMainQuestState(int index);

  // Writes save1.dat atomically; false when nothing was written (tampering found, or the
  // folder cannot be written).
  bool SaveRecord();
  void LoadRecord();
  void InitRecord();
  std::string GetSaveFilePath() const;
  // For the fuzzing harness: loads file bytes the way LoadRecord loads the file (false,
  // with fresh records, when they are not a usable file), and the bytes SaveRecord writes.
  bool LoadFromBytesForFuzzing(std::span<const uint8_t> bytes);
  std::vector<uint8_t> SaveToBytesForFuzzing() const { return Serialize(); }

  // 32-bit wrapping, as the file format expects.
  int32_t Encrypt(int32_t value) const {
    return static_cast<int32_t>(static_cast<uint32_t>(value) + static_cast<uint32_t>(seed));
  }
  int32_t Decrypt(int32_t value) const {
    return static_cast<int32_t>(static_cast<uint32_t>(value) - static_cast<uint32_t>(seed));
  }
  float Encrypt(float value) const { return value + static_cast<float>(seed); }
  float Decrypt(float value) const { return value - static_cast<float>(seed); }

  int Seed() const { return seed; }
  // The state dump's "records" object: distance and the five stage bests.
  void WriteJson(JsonWriter& json);
  // Forgets the store; the next Instance() reads the file again.
  static void ResetForTests();
  // Test hook standing in for a memory editor: overwrites the stored total distance field.
  void PokeStoredDistanceForTests(float stored) { distance = stored; }

 private:
  GameRecordManager();
  uint32_t Checksum() const;
  void Seal() { seal = Checksum(); }
  // Reloads from disk when a stored value was changed behind the store's back.
  void Guard();
  std::vector<uint8_t> Serialize() const;
  bool Parse(std::span<const uint8_t> bytes);
  void SaveStates(std::span<float> into, std::span<const float> from);

  int32_t seed = 0;
  float distance = 0.0f;
  std::array<float, DISTANCE_SIZE> stageDistance{};
  std::array<float, DAILY_QUEST_SIZE> dailyQuests{};
  std::array<float, WEEK_QUEST_SIZE> weekQuests{};
  std::array<float, MAIN_QUEST_SIZE> mainQuests{};
  int internal_record_version = 1;
  uint32_t seal = 0;
};
