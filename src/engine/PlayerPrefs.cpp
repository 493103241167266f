/*
 * Keeps named values of three types in one process-wide map and mirrors them to a checksummed
 * binary file. The getters, setters and Save call EnsureLoaded first, so the file is read on first
 * use and changes stay in memory until Save. Serialize and Parse are two sides of one layout and
 * have to change together. Load passes Parse to SaveFile as a callback, and SaveFile decides
 * whether the main file or its backup supplies the bytes.
 */
#include "engine/PlayerPrefs.h"

#include <cstring>
#include <map>
#include <variant>

#include "engine/BinaryReader.h"
#include "engine/BinaryWriter.h"
#include "engine/FileSystem.h"
#include "engine/JsonWriter.h"
#include "engine/Log.h"
#include "engine/Crc32.h"
#include "engine/SaveFile.h"
#include "engine/SaveStatus.h"

// File layout, little-endian: "UPRP", version, entry count, entries (type byte, key length,
// key bytes, value), then a CRC-32 of everything before it. Strings are length-prefixed.
namespace {
constexpr char kMagic[4] = {'U', 'P', 'R', 'P'};
constexpr uint32_t kVersion = 1;
constexpr uint32_t kMaxTextLength = 1u << 20;
// These tags must equal the positions of int, float and std::string in Value, because Serialize
// writes value.index() as the type byte. Reordering the variant would make existing files read
// back with the wrong types.
constexpr uint8_t kTypeInt = 0;
constexpr uint8_t kTypeFloat = 1;
constexpr uint8_t kTypeString = 2;

using Value = std::variant<int, float, std::string>;
// The ordered map gives Keys, WriteJson and the saved file the same sorted order. std::less<> lets
// StringIs look up a string_view without building a std::string.
std::map<std::string, Value, std::less<>> values;
bool loaded = false;
constexpr const char* kStore = "preferences";

void EnsureLoaded() {
  if (!loaded) PlayerPrefs::Load();
}

// The length is checked against both the cap and the bytes left before resize, so a corrupt length
// cannot cause a huge allocation.
bool ReadText(BinaryReader& in, std::string& out) {
  const uint32_t length = in.ReadUInt32();
  if (!in.ok() || length > kMaxTextLength || length > in.Remaining()) return false;
  out.resize(length);
  return in.ReadBytes(out.data(), length);
}

bool ReadEntry(BinaryReader& in, std::map<std::string, Value, std::less<>>& into) {
  uint8_t type = 0;
  std::string key;
  if (!in.ReadBytes(&type, 1) || !ReadText(in, key)) return false;
  Value value;
  if (type == kTypeInt) value = in.ReadInt32();
  else if (type == kTypeFloat) value = in.ReadFloat();
  else if (type == kTypeString) {
    std::string text;
    if (!ReadText(in, text)) return false;
    value = std::move(text);
  } else return false;
  // emplace refuses a key that is already present, so a file holding the same key twice is
  // rejected as a whole.
  return in.ok() && into.emplace(std::move(key), std::move(value)).second;
}

// Parses a whole file; false when anything about it is wrong.
bool Parse(std::span<const uint8_t> bytes, std::map<std::string, Value, std::less<>>& into) {
  // The smallest valid file is an empty store: 4 bytes of magic, 4 of version, 4 of entry count
  // and 4 of CRC make 16. The check also keeps the subtraction below from wrapping.
  if (bytes.size() < 16) return false;
  const size_t body = bytes.size() - 4;
  BinaryReader crcReader(bytes.subspan(body));
  if (crcReader.ReadUInt32() != Crc32(bytes.data(), body)) return false;
  // This reader ends where the CRC begins, so no entry can consume checksum bytes as data.
  BinaryReader in(std::span<const uint8_t>(bytes.data(), body));
  char magic[4];
  if (!in.ReadBytes(magic, 4) || std::memcmp(magic, kMagic, 4) != 0) return false;
  if (in.ReadUInt32() != kVersion) return false;
  const uint32_t count = in.ReadUInt32();
  for (uint32_t i = 0; in.ok() && i < count; ++i)
    if (!ReadEntry(in, into)) return false;
  // Bytes left over after the last counted entry make the file invalid, even when the checksum
  // matches.
  return in.ok() && in.Remaining() == 0;
}

void WriteText(BinaryWriter& out, std::string_view text) {
  out.WriteUInt32(static_cast<uint32_t>(text.size()));
  out.WriteBytes(text.data(), text.size());
}

// Builds the file image from the map. One int stored under "hp" takes 11 bytes (type 1, key length
// 4, key 2, value 4), so a store with just that entry is 12 + 11 + 4 = 27 bytes.
std::vector<uint8_t> Serialize() {
  BinaryWriter out;
  out.WriteBytes(kMagic, 4);
  out.WriteUInt32(kVersion);
  out.WriteUInt32(static_cast<uint32_t>(values.size()));
  for (const auto& [key, value] : values) {
    const uint8_t type = static_cast<uint8_t>(value.index());
    out.WriteBytes(&type, 1);
    WriteText(out, key);
    if (const int* i = std::get_if<int>(&value)) out.WriteInt32(*i);
    else if (const float* f = std::get_if<float>(&value)) out.WriteFloat(*f);
    else WriteText(out, std::get<std::string>(value));
  }
  std::vector<uint8_t> bytes = out.Bytes();
  const uint32_t crc = Crc32(bytes.data(), bytes.size());
  // Appends the CRC lowest byte first, as ReadUInt32 in Parse expects: 0x11223344 becomes 44 33 22
  // 11.
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(crc >> shift));
  return bytes;
}

// Gives nullptr both for a missing key and for one holding another type, so GetInt on a float
// entry returns the default instead of converting. The pointer refers into the map and is good
// only until that entry is changed or removed.
template <typename T>
const T* Find(const std::string& key) {
  EnsureLoaded();
  const auto it = values.find(key);
  return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}
}  // namespace

std::string PlayerPrefs::FilePath() { return FileSystem::PersistentDataPath() + "/prefs.dat"; }

// A damaged or lost file falls back to its previous generation, so that one-time gifts
// stay taken; a file the game may not read is left alone.
void PlayerPrefs::Load() {
  // Set before reading, so a failed read also counts as loaded: the store then stays empty in
  // memory and is not read again on every access.
  loaded = true;
  values.clear();
  SaveFile::Load(FilePath(), kStore, [](std::span<const uint8_t> bytes) {
    // Parsing fills a separate map, because Parse may fail after accepting some entries. The live
    // store is replaced only by a complete result, and SaveFile can call this again with the
    // backup's bytes.
    std::map<std::string, Value, std::less<>> read;
    if (!Parse(bytes, read)) return false;
    values = std::move(read);
    return true;
  });
}

bool PlayerPrefs::Save() {
  // Without this, a Save before any other access would write an empty store over the existing
  // preferences.
  EnsureLoaded();
  const std::vector<uint8_t> bytes = Serialize();
  if (FileSystem::WriteAtomic(FilePath(), bytes, true)) {
    SaveStatus::Recovered("preferences save");
    return true;
  }
  SaveStatus::Report("preferences save", "preferences could not be saved to " + FilePath());
  return false;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
  EnsureLoaded();
  // Assignment replaces the type along with the value, so a key that held a string becomes an int.
  values[key] = value;
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  const int* v = Find<int>(key);
  return v != nullptr ? *v : defaultValue;
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
  EnsureLoaded();
  values[key] = value;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  const float* v = Find<float>(key);
  return v != nullptr ? *v : defaultValue;
}

void PlayerPrefs::SetString(const std::string& key, std::string_view value) {
  EnsureLoaded();
  values[key] = std::string(value);
}

std::string PlayerPrefs::GetString(const std::string& key, std::string_view defaultValue) {
  const std::string* v = Find<std::string>(key);
  return v != nullptr ? *v : std::string(defaultValue);
}

bool PlayerPrefs::StringIs(std::string_view key, std::string_view value) {
  EnsureLoaded();
  const auto it = values.find(key);
  // A missing key or a value of another type compares as empty text, which matches what GetString
  // returns with its default argument.
  const std::string* v = it == values.end() ? nullptr : std::get_if<std::string>(&it->second);
  return (v != nullptr ? std::string_view(*v) : std::string_view()) == value;
}

bool PlayerPrefs::HasKey(const std::string& key) {
  EnsureLoaded();
  return values.contains(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
  EnsureLoaded();
  values.erase(key);
}

void PlayerPrefs::DeleteAll() {
  // Loading first looks wasteful but sets the loaded flag. Otherwise the next access would read
  // the file and bring the deleted entries back.
  EnsureLoaded();
  values.clear();
}

std::vector<std::string> PlayerPrefs::Keys() {
  EnsureLoaded();
  std::vector<std::string> keys;
  for (const auto& entry : values) keys.push_back(entry.first);
  return keys;
}

void PlayerPrefs::WriteJson(JsonWriter& json) {
  EnsureLoaded();
  json.BeginObject();
  for (const auto& [key, value] : values) {
    json.Key(key);
    if (const int* i = std::get_if<int>(&value)) json.Int(*i);
    else if (const float* f = std::get_if<float>(&value)) json.Float(*f);
    else json.String(std::get<std::string>(value));
  }
  json.EndObject();
}

bool PlayerPrefs::LoadFromBytesForFuzzing(std::span<const uint8_t> bytes) {
  loaded = true;
  values.clear();
  std::map<std::string, Value, std::less<>> read;
  if (!Parse(bytes, read)) return false;
  values = std::move(read);
  return true;
}

std::vector<uint8_t> PlayerPrefs::SaveToBytesForFuzzing() {
  EnsureLoaded();
  return Serialize();
}

void PlayerPrefs::ResetForTests() {
  values.clear();
  loaded = false;
}
