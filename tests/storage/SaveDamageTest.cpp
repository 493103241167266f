// Damage to a save file is never taken silently: every truncation and every single-bit flip
// of the inventory, the record file and the preference file loads either the last saved
// state (the damage missed every field) or the one saved before it, from NAME.bak, with a
// warning; the damaged file is kept aside, never overwritten.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>

#include "../engine/DataDirFixture.h"
#include "engine/SaveStatus.h"

namespace {
enum class Outcome { Last, Previous, Other };

struct Tally {
  int cases = 0, last = 0, previous = 0;
  void Add(Outcome o) {
    ++cases;
    last += o == Outcome::Last;
    previous += o == Outcome::Previous;
  }
};

// One store: how to save a state numbered 1 or 2 and which one a fresh start reads back.
struct Store {
  const char* file;
  size_t defined;  // the bytes the format defines; a check trailer follows
  std::function<void(int)> save;
  std::function<int()> load;  // 1, 2, or 0 for anything else
};

class SaveDamageTest : public DataDirTest {
 protected:
  static std::vector<Store> Stores() {
    return {
        {"save001.dat", Inventory::FILE_SIZE,
         [](int n) {
           Inventory::Instance().SetCoin(111 * n);
           Inventory::Instance().SetItemLevel(ItemType::UPGRADE_SPEED, n);
           ASSERT_TRUE(Inventory::Instance().SaveInventory());
         },
         [] {
           const int gold = Inventory::Instance().GetCoin();
           const int level = Inventory::Instance().GetItemLevel(ItemType::UPGRADE_SPEED);
           return gold == 111 && level == 1 ? 1 : gold == 222 && level == 2 ? 2 : 0;
         }},
        {"save1.dat", GameRecordManager::FILE_SIZE,
         [](int n) {
           GameRecordManager::Instance().AddRecordDistance(100.0f);
           GameRecordManager::Instance().SaveRecordForStageDistance(4, 7.0f * static_cast<float>(n));
           ASSERT_TRUE(GameRecordManager::Instance().SaveRecord());
         },
         [] {
           const float total = GameRecordManager::Instance().GetRecordDistance();
           const float best = GameRecordManager::Instance().GetStageDistance(4);
           return total == 100.0f && best == 7.0f ? 1 : total == 200.0f && best == 14.0f ? 2 : 0;
         }},
        {"prefs.dat", 0,
         [](int n) {
           PlayerPrefs::SetInt("OPEN_EVENT", 10);
           PlayerPrefs::SetString("StageData", n == 1 ? "i-1" : "i-2");
           ASSERT_TRUE(PlayerPrefs::Save());
         },
         [] {
           if (PlayerPrefs::GetInt("OPEN_EVENT") != 10) return 0;  // the one-time gift stays taken
           const std::string stage = PlayerPrefs::GetString("StageData");
           return stage == "i-1" ? 1 : stage == "i-2" ? 2 : 0;
         }},
    };
  }

  // Writes `damaged` over the store's file (its NAME.bak holds state 1) and starts again.
  Outcome StartWith(const Store& s, const std::vector<uint8_t>& damaged, std::string& log) {
    for (const std::string& name : FilesStartingWith(std::string(s.file) + ".corrupt.")) std::filesystem::remove(Path(name));
    Put(std::string(s.file) + ".bak", first_);
    Put(s.file, damaged);
    ForgetAll();
    SaveStatus::ResetForTests();
    Log::StartCapture();
    const int got = s.load();
    log = Log::StopCapture();
    return got == 2 ? Outcome::Last : got == 1 ? Outcome::Previous : Outcome::Other;
  }

  // A plain write (no flush to disk: thousands of cases must run in seconds).
  void Put(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  // The two generations of the store's file, as the game writes them.
  void SaveTwice(const Store& s) {
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(FileSystem::SetPersistentDataPath(dir));
    ForgetAll();
    s.save(1);
    first_ = ReadFile(s.file);
    s.save(2);
    second_ = ReadFile(s.file);
    ASSERT_EQ(ReadFile(std::string(s.file) + ".bak"), first_) << "the previous generation is kept";
  }

  // Which outcome a damaged copy must have: a copy whose defined fields and trailer are
  // intact, or whose trailer is cut or unrecognisable (an older file) with intact fields,
  // loads as it is; anything else is damage and loads the previous generation.
  Outcome Expected(const Store& s, const std::vector<uint8_t>& damaged) const {
    if (s.defined == 0) return damaged == second_ ? Outcome::Last : Outcome::Previous;
    if (damaged.size() < s.defined) return Outcome::Previous;
    if (!std::equal(damaged.begin(), damaged.begin() + static_cast<long>(s.defined), second_.begin()))
      return Outcome::Previous;
    return SaveFile::TrailerMatches(damaged, s.defined) ? Outcome::Last : Outcome::Previous;
  }

  void Check(const Store& s, const std::vector<uint8_t>& damaged, const std::string& what, Tally& tally) {
    std::string log;
    const Outcome got = StartWith(s, damaged, log);
    const Outcome want = Expected(s, damaged);
    tally.Add(got);
    ASSERT_EQ(got, want) << s.file << " " << what;
    if (got != Outcome::Previous) return;
    EXPECT_NE(log.find("previous saved state"), std::string::npos) << s.file << " " << what << ": " << log;
    const auto aside = FilesStartingWith(std::string(s.file) + ".corrupt.");
    ASSERT_EQ(aside.size(), 1u) << s.file << " " << what;
    EXPECT_EQ(ReadFile(aside[0]), damaged) << "kept aside as it was";
  }

  std::vector<uint8_t> first_, second_;
};

TEST_F(SaveDamageTest, EveryTruncationAndEverySingleBitFlipLoadsTheLastOrThePreviousSavedState) {
  for (const Store& s : Stores()) {
    SaveTwice(s);
    Tally cuts, flips;
    for (size_t length = 0; length < second_.size(); ++length)
      Check(s, std::vector<uint8_t>(second_.begin(), second_.begin() + static_cast<long>(length)),
            "cut to " + std::to_string(length) + " bytes", cuts);
    for (size_t bit = 0; bit < second_.size() * 8; ++bit) {
      std::vector<uint8_t> damaged = second_;
      damaged[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
      Check(s, damaged, "bit " + std::to_string(bit) + " flipped", flips);
    }
    if (HasFatalFailure()) return;
    std::printf("%s (%zu bytes): %d truncations (%d last, %d previous), %d bit flips (%d last, %d previous)\n", s.file,
                second_.size(), cuts.cases, cuts.last, cuts.previous, flips.cases, flips.last, flips.previous);
  }
}

// A file written before the check trailer existed (exactly the defined bytes) loads as
// it always did.
TEST_F(SaveDamageTest, AFileWithoutATrailerLoadsAsBefore) {
  for (const Store& s : Stores()) {
    if (s.defined == 0) continue;
    SaveTwice(s);
    std::string log;
    const std::vector<uint8_t> old(second_.begin(), second_.begin() + static_cast<long>(s.defined));
    EXPECT_EQ(StartWith(s, old, log), Outcome::Last) << s.file;
    EXPECT_TRUE(FilesStartingWith(std::string(s.file) + ".corrupt.").empty());
  }
}

// A lost file (deleted while its backup stayed) loads the backup, with a warning.
TEST_F(SaveDamageTest, ALostFileLoadsItsPreviousGeneration) {
  for (const Store& s : Stores()) {
    SaveTwice(s);
    ASSERT_TRUE(FileSystem::Delete(Path(s.file)));
    ForgetAll();
    SaveStatus::ResetForTests();
    Log::StartCapture();
    EXPECT_EQ(s.load(), 1) << s.file;
    EXPECT_NE(Log::StopCapture().find("was missing"), std::string::npos) << s.file;
  }
}
}  // namespace
