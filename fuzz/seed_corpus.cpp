// Writes the seed corpus: a few files made by the game's own save code, plus sample
// scripts. Usage: fuzz_seed_corpus OUT_DIR (creates OUT_DIR/<harness>/...).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "storage/GameRecordManager.h"
#include "storage/Inventory.h"

namespace {
// Set once in main before any seed is written; every output path starts with it.
std::string outDir;

// Creates the harness folder when needed and replaces older seeds, so the program can be rerun. A
// failed copy throws, which ends the program.
void Keep(const std::string& harness, const std::string& name, const std::string& from) {
  std::filesystem::create_directories(outDir + "/" + harness);
  std::filesystem::copy_file(from, outDir + "/" + harness + "/" + name,
                             std::filesystem::copy_options::overwrite_existing);
}

void KeepText(const std::string& name, const std::string& text) {
  std::filesystem::create_directories(outDir + "/script");
  // Binary mode keeps line ends as written, and the temporary stream closes, and so flushes, at
  // the end of the statement.
  std::ofstream(outDir + "/script/" + name, std::ios::binary) << text;
}

// Resets all three stores, so the "fresh" and "empty" seeds do not depend on earlier state.
void Forget() {
  Inventory::ResetForTests();
  GameRecordManager::ResetForTests();
  PlayerPrefs::ResetForTests();
}

void Inventories() {
  Inventory& fresh = Inventory::Instance();
  fresh.SaveInventory();
  // Copied at once, because the second save below goes to the same file.
  Keep("inventory", "fresh.dat", fresh.GetSaveFileName());
  fresh.SetCoin(15230);
  fresh.SetDiamonds(42);
  fresh.SetUpgradeCount(7);
  fresh.UpgradeItem(ItemType::UPGRADE_HP);
  fresh.SetItemLevel(ItemType::PET_DOG, 99);
  fresh.SetItemHave(ItemType::GOLD_1, 3);
  fresh.SaveInventory();
  Keep("inventory", "played.dat", fresh.GetSaveFileName());
}

void Records() {
  GameRecordManager& rec = GameRecordManager::Instance();
  rec.SaveRecord();
  Keep("records", "fresh.dat", rec.GetSaveFilePath());
  rec.AddRecordDistance(12000.25f);
  rec.SaveRecordForStageDistance(0, 3855.0f);
  rec.SaveRecordForStageDistance(1, 820.5f);
  const float daily[] = {1, 0, 3, 0, 0, 2};
  rec.SaveDailyQuestState(daily);
  rec.SaveRecord();
  Keep("records", "played.dat", rec.GetSaveFilePath());
}

// The preference harness appends a matching CRC itself: bodies without one reach the parser.
void KeepPrefsBody(const std::string& name) {
  std::vector<uint8_t> bytes;
  FileSystem::ReadAll(PlayerPrefs::FilePath(), bytes);
  // Cuts off the 4-byte CRC, so a 60-byte file leaves a 56-byte body. Needs the file that Prefs
  // has just saved.
  bytes.resize(bytes.size() - 4);
  // Creates no folder: the earlier Keep calls for "prefs" have already made it.
  std::ofstream(outDir + "/prefs/" + name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void Prefs() {
  PlayerPrefs::Save();
  Keep("prefs", "empty.dat", PlayerPrefs::FilePath());
  // Integers, a float and strings together cover both value layouts, fixed-size and
  // length-prefixed.
  PlayerPrefs::SetInt("MUSIC_KEY", 1);
  PlayerPrefs::SetInt("SOUND_KEY", 0);
  PlayerPrefs::SetFloat("DISTANCE_SCORE", 4000.5f);
  PlayerPrefs::SetString("StageData", "i-2");
  PlayerPrefs::SetString("D_DAY", "2026-12-23 09:00:00");
  PlayerPrefs::Save();
  Keep("prefs", "played.dat", PlayerPrefs::FilePath());
  KeepPrefsBody("played-body.dat");
}

void Scripts() {
  KeepText("every-event.txt",
           "# every kind of event\n0.5 down 540 960\n0.6 move 600 960   # trailing\n0.7 up\n\n1 back\n"
           "1.5 click startButton\n2 pause-app\n2.5 resume-app\n3 quit\n");
  // The two points are opposite corners of the allowed range, 0 0 and 1080 1920.
  KeepText("touches.txt", "0 down 0 0\n0.016 move 1080 1920\n0.033 up\n10.5 click btnRetry\n");
  // The first line is valid and the second has no number for its time, which leads the harness
  // into the error message check.
  KeepText("bad-line.txt", "0 down 1 2\nabc up\n");
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
    return 2;
  }
  outDir = argv[1];
  const std::string data = std::filesystem::temp_directory_path() / "uprush-seed-corpus";
  // Clears leftovers of an interrupted run, so no store can pick up an old save.
  std::filesystem::remove_all(data);
  Log::SetQuiet(true);
  FileSystem::SetPersistentDataPath(data);
  // A fixed seed makes draws from Random repeat between runs. It is set, like the data path,
  // before the stores are first used.
  Random::InitState(20261223);
  Forget();
  Inventories();
  Records();
  Prefs();
  Scripts();
  Forget();
  std::filesystem::remove_all(data);
  return 0;
}
