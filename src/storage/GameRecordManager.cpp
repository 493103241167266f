/*
 * Keeps the distance records and quest states in memory in encoded form and moves them to and from
 * the save file. Operations on single values run Guard first, which compares the seal with a fresh
 * checksum and reloads the file on a mismatch; those that change a value end with Seal. Loading
 * goes through Parse and then Seal, saving through Serialize. Parse, Serialize and Checksum have
 * to cover the same fields.
 */
#include "storage/GameRecordManager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/BinaryReader.h"
#include "engine/BinaryWriter.h"
#include "engine/FileSystem.h"
#include "engine/JsonWriter.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SaveStatus.h"
#include "engine/SaveFile.h"
#include "storage/TamperSeal.h"

namespace {
std::unique_ptr<GameRecordManager> instance;

// A value read from the file that is not a usable distance or state (not a number,
// infinite, or below 0) counts as 0.
bool Usable(float decoded) { return std::isfinite(decoded) && decoded >= 0.0f; }

template <typename Array>
float& At(Array& array, int index) {
  if (index < 0 || static_cast<size_t>(index) >= array.size()) throw std::out_of_range("record index out of range");
  return array[static_cast<size_t>(index)];
}
}  // namespace

GameRecordManager& GameRecordManager::Instance() {
  // The constructor is private, so std::make_unique cannot be used here.
  if (!instance) instance.reset(new GameRecordManager());
  return *instance;
}

void GameRecordManager::ResetForTests() { instance.reset(); }

GameRecordManager::GameRecordManager() { LoadRecord(); }

std::string GameRecordManager::GetSaveFilePath() const {
  return FileSystem::PersistentDataPath() + "/save" + std::to_string(internal_record_version) + ".dat";
}

// Runs over the encoded values and the seed. A new stored field has to be added here, or changes
// to it go unnoticed by Guard.
uint32_t GameRecordManager::Checksum() const {
  TamperSeal s;
  s.Add(seed);
  s.Add(distance);
  for (float v : stageDistance) s.Add(v);
  for (float v : dailyQuests) s.Add(v);
  for (float v : weekQuests) s.Add(v);
  for (float v : mainQuests) s.Add(v);
  return s.Value();
}

// Has to run before a change, because the Seal after it would otherwise accept a foreign value as
// the store's own.
void GameRecordManager::Guard() {
  if (seal == Checksum()) return;
  Log::Warn("record values were changed from outside the game; reloading the saved records");
  LoadRecord();
}

float GameRecordManager::GetRecordDistance() {
  Guard();
  return Decrypt(distance);
}

void GameRecordManager::AddRecordDistance(float f) {
  Guard();
  if (!std::isfinite(f)) return;
  // A negative amount lowers the total, but not below 0. With seed 40 and a total of 12 the field
  // holds 52; adding 5 makes it 57.
  distance = Encrypt(std::max(Decrypt(distance) + f, 0.0f));
  Seal();
}

float GameRecordManager::GetStageDistance(int stage) {
  Guard();
  return Decrypt(At(stageDistance, stage));
}

// Replaces the stored value without comparing it with the old one. A bad stage index throws before
// anything is written, so the seal still fits.
void GameRecordManager::SaveRecordForStageDistance(int stage, float dis) {
  Guard();
  if (!std::isfinite(dis)) dis = 0.0f;
  At(stageDistance, stage) = Encrypt(std::max(dis, 0.0f));
  Seal();
}

void GameRecordManager::InitDailyQuest() {
  Guard();
  dailyQuests.fill(Encrypt(0.0f));
  Seal();
}

void GameRecordManager::InitWeekQuest() {
  Guard();
  weekQuests.fill(Encrypt(0.0f));
  Seal();
}

// The shorter span sets how many states are written; the remaining ones keep their values.
// Negative and non-finite input is stored as 0.
void GameRecordManager::SaveStates(std::span<float> into, std::span<const float> from) {
  Guard();
  const size_t count = std::min(into.size(), from.size());
  for (size_t i = 0; i < count; ++i) into[i] = Encrypt(std::isfinite(from[i]) ? std::max(from[i], 0.0f) : 0.0f);
  Seal();
}

void GameRecordManager::SaveDailyQuestState(std::span<const float> daily) { SaveStates(dailyQuests, daily); }
void GameRecordManager::SaveWeekQuestState(std::span<const float> week) { SaveStates(weekQuests, week); }
void GameRecordManager::SaveMainQuestState(std::span<const float> main) { SaveStates(mainQuests, main); }

float GameRecordManager::GetDailyQuestState(int index) {
  Guard();
  return Decrypt(At(dailyQuests, index));
}

float GameRecordManager::GetWeekQuestState(int index) {
  Guard();
  return Decrypt(At(weekQuests, index));
}

float GameRecordManager::GetMainQuestState(int index) {
  Guard();
  return Decrypt(At(mainQuests, index));
}

void GameRecordManager::InitRecord() {
  // The seed comes first, since each Encrypt below uses it.
  seed = Random::Range(0, 100);
  distance = Encrypt(0.0f);
  stageDistance.fill(Encrypt(0.0f));
  dailyQuests.fill(Encrypt(0.0f));
  weekQuests.fill(Encrypt(0.0f));
  mainQuests.fill(Encrypt(0.0f));
  Seal();
}

// Fills the fields directly and leaves the seal outdated, so callers must call Seal on success.
// FILE_SIZE is the seed, the total and 5 + 6 + 8 + 10 further values: 31 numbers of 4 bytes, 124
// in all.
bool GameRecordManager::Parse(std::span<const uint8_t> bytes) {
  if (bytes.size() < FILE_SIZE || !SaveFile::TrailerMatches(bytes, FILE_SIZE)) return false;
  BinaryReader in(bytes);
  seed = in.ReadInt32();
  const auto read = [&](float& field) {
    field = in.ReadFloat();
    // The test is on the decoded value: with seed 40 a stored 30 means -10 and becomes 40, which
    // decodes to 0.
    if (!Usable(Decrypt(field))) field = Encrypt(0.0f);
  };
  read(distance);
  for (float& v : stageDistance) read(v);
  for (float& v : dailyQuests) read(v);
  for (float& v : weekQuests) read(v);
  for (float& v : mainQuests) read(v);
  return in.ok();
}

void GameRecordManager::LoadRecord() {
  const auto outcome = SaveFile::Load(GetSaveFilePath(), "records", [this](std::span<const uint8_t> bytes) {
    if (!Parse(bytes)) return false;
    Seal();
    return true;
  });
  // Fresh records are set up for these two outcomes; for others the fields stay as they are.
  if (outcome == SaveFile::Outcome::Fresh || outcome == SaveFile::Outcome::Denied) InitRecord();
}

bool GameRecordManager::LoadFromBytesForFuzzing(std::span<const uint8_t> bytes) {
  if (Parse(bytes)) {
    Seal();
    return true;
  }
  InitRecord();
  return false;
}

std::vector<uint8_t> GameRecordManager::Serialize() const {
  BinaryWriter out;
  out.WriteInt32(seed);
  out.WriteFloat(distance);
  for (float v : stageDistance) out.WriteFloat(v);
  for (float v : dailyQuests) out.WriteFloat(v);
  for (float v : weekQuests) out.WriteFloat(v);
  for (float v : mainQuests) out.WriteFloat(v);
  return SaveFile::WithTrailer(out.Bytes());
}

bool GameRecordManager::SaveRecord() {
  // Compares the seal itself instead of calling Guard, because the caller has to learn that
  // nothing was written.
  if (seal != Checksum()) {
    Log::Warn("record values were changed from outside the game; not saving, reloading the saved records");
    LoadRecord();
    return false;
  }
  if (FileSystem::WriteAtomic(GetSaveFilePath(), Serialize(), true)) {
    // Uses the same key as the Report below, so a later success answers an earlier failure.
    SaveStatus::Recovered("records save");
    return true;
  }
  SaveStatus::Report("records save", "records could not be saved to " + GetSaveFilePath());
  return false;
}

void GameRecordManager::WriteJson(JsonWriter& json) {
  json.BeginObject();
  json.Key("distance").Float(GetRecordDistance());
  json.Key("stageDistance").BeginArray();
  for (int i = 0; i < DISTANCE_SIZE; ++i) json.Float(GetStageDistance(i));
  json.EndArray();
  json.EndObject();
}
