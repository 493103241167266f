/*
 * Feeds arbitrary bytes to the inventory, records, preference and script loaders and tests rules
 * that must hold for every input. The three store checks load the bytes, save the result, load
 * that save again and demand the same bytes, so a value lost or altered on the way shows up. The
 * script check only parses and then inspects the events. The stores are shared by the whole
 * process, so their state is examined after a refused load too. A harness calls Prepare once
 * before its first check and passes each result to Report, which aborts on a non-empty message.
 */
#pragma once
// What the fuzzing harnesses check on one input, shared with the test that replays the
// committed corpus: each check returns "" when the loader behaved, else what went wrong.
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "app/ScriptPlayer.h"
#include "engine/BinaryReader.h"
#include "engine/FileSystem.h"
#include "engine/JsonWriter.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/SaveFile.h"
#include "storage/GameRecordManager.h"
#include "storage/Inventory.h"
#include "storage/ItemTypes.h"

// Each check returns at the first broken rule, so a message names one problem even when the input
// causes several.
class FuzzChecks {
 public:
  using Bytes = std::span<const uint8_t>;

  // The preference file ends in a CRC-32 of everything before it (the usual polynomial);
  // the harness appends one so that random bodies get past the check.
  static uint32_t Crc32(Bytes bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (uint8_t b : bytes) {
      crc ^= b;
      // The subtraction gives all ones when the low bit is set and zero otherwise, so the
      // polynomial is applied without a branch. Unsigned wrap-around makes this well defined.
      // Empty input leaves the start value untouched, and its complement is 0.
      for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
  }

  static std::vector<uint8_t> WithCrc(Bytes bytes) {
    std::vector<uint8_t> out(bytes.begin(), bytes.end());
    const uint32_t crc = Crc32(bytes);
    // The lowest byte goes first: 0x11223344 is appended as 44 33 22 11.
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(crc >> shift));
    return out;
  }

  static std::string CheckInventory(Bytes bytes) {
    Inventory& inv = Inventory::Instance();
    const bool loaded = inv.LoadFromBytesForFuzzing(bytes);
    // The expected verdict is worked out apart from the loader, and a mismatch fails either way: a
    // bad file accepted or a good one refused. The size test comes first, so the trailer is looked
    // at only when a full body is present.
    const bool usable = bytes.size() >= Inventory::FILE_SIZE && SaveFile::TrailerMatches(bytes, Inventory::FILE_SIZE);
    if (loaded != usable) return Say("inventory: loaded", loaded, bytes.size());
    // Runs after a refused load as well, because the game would go on with whatever the store then
    // holds.
    if (std::string p = InventoryInRange(inv); !p.empty()) return p;
    const std::vector<uint8_t> saved = inv.SaveToBytesForFuzzing();
    if (saved.size() != Inventory::FILE_SIZE + SaveFile::TRAILER_SIZE) return "inventory: saved " + std::to_string(saved.size()) + " bytes";
    // Only a loaded file is known to have FILE_SIZE bytes, which the field by field comparison
    // reads without checking.
    if (loaded) {
      if (std::string p = InventoryKeptAsWritten(bytes, saved); !p.empty()) return p;
    }
    if (!inv.LoadFromBytesForFuzzing(saved) || inv.SaveToBytesForFuzzing() != saved)
      return "inventory: its own file does not read back unchanged";
    // This changes the amounts, so it has to follow the byte comparisons. The range test is then
    // repeated on the result.
    ExerciseInventory(inv);
    return InventoryInRange(inv);
  }

  static std::string CheckRecords(Bytes bytes) {
    GameRecordManager& rec = GameRecordManager::Instance();
    const bool loaded = rec.LoadFromBytesForFuzzing(bytes);
    // Same rule as for the inventory: a full body and a matching trailer, no more and no less,
    // decide whether the file loads.
    const bool usable =
        bytes.size() >= GameRecordManager::FILE_SIZE && SaveFile::TrailerMatches(bytes, GameRecordManager::FILE_SIZE);
    if (loaded != usable) return Say("records: loaded", loaded, bytes.size());
    if (std::string p = RecordsUsable(rec); !p.empty()) return p;
    const std::vector<uint8_t> saved = rec.SaveToBytesForFuzzing();
    if (saved.size() != GameRecordManager::FILE_SIZE + SaveFile::TRAILER_SIZE)
      return "records: saved " + std::to_string(saved.size()) + " bytes";
    if (loaded) {
      // Must run before the reload below, since it decodes the input with the store's current
      // state.
      if (std::string p = RecordsKeptAsWritten(rec, bytes, saved); !p.empty()) return p;
    }
    if (!rec.LoadFromBytesForFuzzing(saved) || rec.SaveToBytesForFuzzing() != saved)
      return "records: their own file does not read back unchanged";
    // Ordinary updates on top of fuzzed values: the sums must stay finite and non-negative, which
    // the last line tests. The JSON text itself is dropped.
    rec.AddRecordDistance(120.5f);
    rec.SaveRecordForStageDistance(1, 3855.0f);
    JsonWriter json;
    rec.WriteJson(json);
    return RecordsUsable(rec);
  }

  static std::string CheckPrefs(Bytes bytes) {
    const bool loaded = PlayerPrefs::LoadFromBytesForFuzzing(bytes);
    if (!loaded && !PlayerPrefs::Keys().empty()) return "prefs: a refused file left keys behind";
    // Taken before the store loads its own save, so the lists on both sides of the round trip can
    // be compared.
    const std::vector<std::string> keys = PlayerPrefs::Keys();
    const std::vector<uint8_t> saved = PlayerPrefs::SaveToBytesForFuzzing();
    if (!PlayerPrefs::LoadFromBytesForFuzzing(saved)) return "prefs: its own file is refused";
    if (PlayerPrefs::Keys() != keys) return "prefs: keys changed on the way through a save";
    if (PlayerPrefs::SaveToBytesForFuzzing() != saved) return "prefs: its own file does not read back unchanged";
    // The order of the tests matters: FileKeysSorted cuts off four bytes and trusts the lengths in
    // the file, so it may only see a file that loaded. Files with unsorted or repeated keys are
    // exempt, as saving may reorder them.
    if (loaded && FileKeysSorted(bytes) && !std::ranges::equal(saved, bytes))
      return "prefs: a file in the game's own order was rewritten differently";
    // Each key is read as all three types whatever type it was stored with. The values are
    // ignored; the calls only have to return.
    for (const std::string& key : keys) {
      PlayerPrefs::GetInt(key);
      PlayerPrefs::GetFloat(key);
      PlayerPrefs::GetString(key);
    }
    JsonWriter json;
    PlayerPrefs::WriteJson(json);
    return "";
  }

  static std::string CheckScript(Bytes bytes) {
    const std::string text(bytes.begin(), bytes.end());
    std::vector<ScriptEvent> events;
    std::string error;
    if (!ScriptPlayer::Parse(text, events, error)) {
      // Searching backwards from position 0 can match only at the start, so this is a prefix test.
      if (error.rfind("line ", 0) != 0) return "script: error does not name the line: " + error;
      return "";
    }
    // Starting at 0 demands line numbers from 1 up. Equal numbers fail too, so one line can yield
    // at most one event, while gaps left by blank or comment lines are fine.
    int lastLine = 0;
    for (const ScriptEvent& e : events) {
      if (!std::isfinite(e.time) || e.time < 0) return "script: bad time on line " + std::to_string(e.line);
      if (e.line <= lastLine) return "script: lines out of order at " + std::to_string(e.line);
      lastLine = e.line;
      const bool point = e.kind == ScriptEvent::Kind::Down || e.kind == ScriptEvent::Kind::Move;
      // Written as a negated range so that a NaN coordinate, for which every comparison is false,
      // is reported too. The edges 1080 and 1920 are allowed.
      if (point && !(e.x >= 0 && e.x <= 1080 && e.y >= 0 && e.y <= 1920))
        return "script: point off the screen on line " + std::to_string(e.line);
      // Spaces, tabs and line ends separate words and # starts a comment, so a name containing one
      // means the line was split wrongly.
      if (e.kind == ScriptEvent::Kind::Click && (e.name.empty() || e.name.find_first_of(" \t\n#") != std::string::npos))
        return "script: bad button name on line " + std::to_string(e.line);
    }
    return "";
  }

  // The harnesses keep the stores in a fresh folder of their own and stay quiet.
  static void Prepare() {
    // mkdtemp writes the final name over the X's, so this must be a writable array. Being static,
    // it is still there for the exit handler, which uses it without a capture.
    static char dir[] = "/tmp/uprush-fuzz-XXXXXX";
    if (::mkdtemp(dir) == nullptr) std::abort();
    FileSystem::SetPersistentDataPath(dir);
    std::atexit([] { ::rmdir(dir); });  // the loaders never write into it
    Log::SetQuiet(true);
  }

  // The harnesses stop on the first problem so that libFuzzer keeps the input.
  static void Report(const std::string& problem) {
    if (problem.empty()) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", problem.c_str());
    std::abort();
  }

 private:
  // Gives for example "inventory: loaded=true for 12 bytes".
  static std::string Say(const std::string& what, bool flag, size_t size) {
    return what + "=" + (flag ? "true" : "false") + " for " + std::to_string(size) + " bytes";
  }

  // The index counts 4-byte fields, so index 3 reads bytes 12 to 15. The caller must make sure
  // they exist, as subspan does not check.
  static int32_t Field(Bytes bytes, size_t index) {
    BinaryReader in(bytes.subspan(index * 4, 4));
    return in.ReadInt32();
  }

  static std::string InventoryInRange(Inventory& inv) {
    if (inv.GetCoin() < 0 || inv.GetDiamond() < 0 || inv.GetUpgradeCount() < 0) return "inventory: negative amount";
    for (int i = 0; i < Inventory::MAX_KINDS_OF_ITEM; ++i) {
      const auto t = static_cast<ItemType>(i);
      if (inv.GetItemLevel(t) < 0 || inv.GetItemLevel(t) > Inventory::MAX_ITEM_LEVEL)
        return "inventory: level out of range for type " + std::to_string(i);
      if (inv.GetItemHave(t) < 0) return "inventory: negative holding for type " + std::to_string(i);
    }
    return "";
  }

  // A field holding a value the inventory itself could hold is written back as it was read.
  static std::string InventoryKeptAsWritten(Bytes bytes, const std::vector<uint8_t>& saved) {
    const Bytes out(saved);
    const uint32_t seed = static_cast<uint32_t>(Field(bytes, 0));
    for (size_t f = 0; f < Inventory::FILE_SIZE / 4; ++f) {
      // Stored values are offset by the seed: seed 100 and stored 142 give 42. Subtracting as
      // unsigned lets extreme pairs wrap instead of overflowing a signed int: 0x80000001 minus
      // 0x7FFFFFFF gives 2.
      const int32_t v = static_cast<int32_t>(static_cast<uint32_t>(Field(bytes, f)) - seed);
      // Field 0 is the seed, 1 to 3 are amounts, 4 to 103 levels, 104 to 203 amounts again. The
      // seed and everything from 204 on must survive whatever they hold; a level above
      // MAX_ITEM_LEVEL or a negative amount is exempt, since the loader may correct it.
      const bool level = f >= 4 && f < 104;
      const bool amount = (f >= 1 && f < 4) || (f >= 104 && f < 204);
      const bool inRange =
          f == 0 || f >= 204 || (level && v >= 0 && v <= Inventory::MAX_ITEM_LEVEL) || (amount && v >= 0);
      if (inRange && Field(out, f) != Field(bytes, f))
        return "inventory: field " + std::to_string(f) + " changed on save";
    }
    return "";
  }

  // Calls the operations play would use on a possibly odd inventory. Results are ignored: what
  // counts is that the calls return and that the caller's range test still passes.
  static void ExerciseInventory(Inventory& inv) {
    for (int slot = 0; slot < Inventory::MAX_ITEM_SLOT; ++slot) {
      inv.GetItemTypeInSlot(slot);
      inv.ConsumeItem(slot, 1);
    }
    for (int i = 0; i < ITEM_TYPE_COUNT; ++i) {
      const auto t = static_cast<ItemType>(i);
      inv.IsItemInSlot(t);
      inv.GetItemPriceText(t);
      inv.GetPreferredPrice(t);
      inv.PurchaseOrUpgradeItem(t, 1);
    }
    inv.GetUpgradePrice();
    // Added plainly, INT_MAX on top of any coins would exceed an int, and INT_MIN would take most
    // balances below zero. The following range test shows whether the store coped.
    inv.AddCoin(INT_MAX);
    inv.AddDia(INT_MIN);
    inv.IncreaseUpgradeCount();
    JsonWriter json;
    inv.WriteJson(json);
  }

  static std::string RecordsUsable(GameRecordManager& rec) {
    // The sign test alone would let NaN and positive infinity through, hence the finite test.
    const auto bad = [](float v) { return !std::isfinite(v) || v < 0; };
    if (bad(rec.GetRecordDistance())) return "records: unusable total distance";
    for (int i = 0; i < GameRecordManager::DISTANCE_SIZE; ++i)
      if (bad(rec.GetStageDistance(i))) return "records: unusable stage distance " + std::to_string(i);
    for (int i = 0; i < GameRecordManager::DAILY_QUEST_SIZE; ++i)
      if (bad(rec.GetDailyQuestState(i))) return "records: unusable daily quest " + std::to_string(i);
    for (int i = 0; i < GameRecordManager::WEEK_QUEST_SIZE; ++i)
      if (bad(rec.GetWeekQuestState(i))) return "records: unusable week quest " + std::to_string(i);
    for (int i = 0; i < GameRecordManager::MAIN_QUEST_SIZE; ++i)
      if (bad(rec.GetMainQuestState(i))) return "records: unusable main quest " + std::to_string(i);
    return "";
  }

  // A usable stored value is written back bit for bit.
  static std::string RecordsKeptAsWritten(GameRecordManager& rec, Bytes bytes, const std::vector<uint8_t>& saved) {
    const Bytes out(saved);
    if (Field(out, 0) != Field(bytes, 0)) return "records: seed changed on save";
    for (size_t f = 1; f < GameRecordManager::FILE_SIZE / 4; ++f) {
      // bit_cast reads the same 32 bits as a float without converting the number. Decrypt belongs
      // to the store, so the store must still hold the state loaded from these bytes.
      const float decoded = rec.Decrypt(std::bit_cast<float>(Field(bytes, f)));
      // Comparing the fields as integers catches changes that float equality hides, such as 0.0
      // becoming -0.0.
      if (std::isfinite(decoded) && decoded >= 0 && Field(out, f) != Field(bytes, f))
        return "records: field " + std::to_string(f) + " changed on save";
    }
    return "";
  }

  // Whether the entries of a well-formed preference file come in sorted key order.
  static bool FileKeysSorted(Bytes bytes) {
    // Leaves out the CRC. What remains is a 4-byte magic, one skipped word, the entry count, then
    // entries of a type byte, a length-prefixed key and a value.
    BinaryReader in(bytes.subspan(0, bytes.size() - 4));
    char magic[4];
    in.ReadBytes(magic, 4);
    in.ReadUInt32();
    const uint32_t count = in.ReadUInt32();
    std::string last;
    for (uint32_t i = 0; i < count && in.ok(); ++i) {
      uint8_t type = 0;
      in.ReadBytes(&type, 1);
      std::string key(in.ReadUInt32(), '\0');
      in.ReadBytes(key.data(), key.size());
      // A repeated key counts as unsorted, because a store with unique keys could not write it
      // twice.
      if (i > 0 && key <= last) return false;
      last = key;
      // Type 2 carries a length and its text; every other type is a fixed 4-byte value.
      if (type == 2) {
        std::string text(in.ReadUInt32(), '\0');
        in.ReadBytes(text.data(), text.size());
      } else {
        in.ReadUInt32();
      }
    }
    // If a read failed, the answer is false and CheckPrefs skips its byte comparison.
    return in.ok();
  }
};
