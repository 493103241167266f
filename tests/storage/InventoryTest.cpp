/*
 * Checks the inventory's whole life: loading save001.dat, migrating from save000.dat, changing
 * amounts within limits, and saving. InventoryFile builds the stored form from plain values, and
 * the first Instance() call after a reset reads whatever files are there. Files and armed write
 * failures must therefore be in place before Inv() or Restart() is called. The tests compare both
 * getters and raw bytes, since a save has to keep the seed and the field layout. Failed saves must
 * leave the old file whole and the amounts in memory.
 */
#include "storage/Inventory.h"

#include <gtest/gtest.h>

#include <climits>

#include "../engine/DataDirFixture.h"
#include "engine/BinaryReader.h"
#include "engine/BinaryWriter.h"

namespace {
// An inventory file as the game writes it, from plain (decoded) values.
struct InventoryFile {
  // Stored as it is in the first field and added to each field after it.
  int32_t seed = 0;
  int32_t upgradeCount = 0;
  int32_t gold = 0;
  int32_t diamonds = 0;
  // The file has room for 100 types although the catalogue fills 31. Values at the spare indexes
  // are loaded and saved too.
  std::array<int32_t, 100> levels{};
  std::array<int32_t, 100> have{};
  // Each slot names an item type and holds no amount; amounts are in have. A slot left at 0 names
  // UPGRADE_HP.
  std::array<int32_t, 12> slots{};

  std::vector<uint8_t> Bytes() const {
    BinaryWriter out;
    const auto put = [&](int32_t v) {
      // The sum is done unsigned because a large seed overflows, which is undefined for signed
      // ints. With seed INT_MAX, 500 is stored as -2147483149, and taking the seed away wraps back
      // to 500.
      out.WriteInt32(static_cast<int32_t>(static_cast<uint32_t>(v) + static_cast<uint32_t>(seed)));
    };
    // This order fixes the byte offsets: seed 0, upgrade count 4, gold 8, diamonds 12, levels 16,
    // have 416, slots 816, end 864.
    out.WriteInt32(seed);
    put(upgradeCount);
    put(gold);
    put(diamonds);
    for (int32_t v : levels) put(v);
    for (int32_t v : have) put(v);
    for (int32_t v : slots) put(v);
    return out.Bytes();
  }
};

// Reads one stored field without decoding it; the caller takes the seed into account.
int32_t IntAt(const std::vector<uint8_t>& bytes, size_t offset) {
  BinaryReader in(std::span<const uint8_t>(bytes).subspan(offset));
  return in.ReadInt32();
}

constexpr auto kHp = ItemType::UPGRADE_HP;
}  // namespace

class InventoryTest : public DataDirTest {
 protected:
  static Inventory& Inv() { return Inventory::Instance(); }
  // Forgets the live inventory, as a restart of the game does.
  static Inventory& Restart() {
    // Any later read goes through a new load from disk, so unsaved changes are gone. References
    // taken earlier should not be used again.
    Inventory::ResetForTests();
    return Inventory::Instance();
  }
};

TEST_F(InventoryTest, FirstStartIsEmptyAndWritesNothing) {
  Inventory& inv = Inv();
  EXPECT_EQ(inv.GetCoin(), 0);
  EXPECT_EQ(inv.GetDiamond(), 0);
  EXPECT_EQ(inv.GetUpgradeCount(), 0);
  EXPECT_FALSE(inv.IsUpgraded());
  for (int i = 0; i < Inventory::MAX_KINDS_OF_ITEM; ++i) {
    EXPECT_EQ(inv.GetItemLevel(static_cast<ItemType>(i)), 0);
    EXPECT_EQ(inv.GetItemHave(static_cast<ItemType>(i)), 0);
  }
  // A new inventory draws its seed from 0 to 99; seeds read from a file may lie outside that.
  EXPECT_GE(inv.Seed(), 0);
  EXPECT_LT(inv.Seed(), 100);
  EXPECT_FALSE(FileSystem::Exists(Path("save001.dat")));

  ASSERT_TRUE(inv.SaveInventory());
  const std::vector<uint8_t> bytes = ReadFile("save001.dat");
  ASSERT_EQ(bytes.size(), 864u + SaveFile::TRAILER_SIZE);
  // With all values at 0, each of the 216 stored ints equals the seed, the seed field included.
  for (size_t offset = 0; offset < 864; offset += 4) ASSERT_EQ(IntAt(bytes, offset), inv.Seed()) << offset;
}

TEST_F(InventoryTest, FileDecodesBySeedAndRoundTripsByteForByte) {
  InventoryFile file;
  file.seed = 37;
  file.upgradeCount = 12;
  file.gold = 500;
  file.diamonds = 40;
  for (int i = 0; i < 100; ++i) {
    // The patterns differ between levels and have, so swapped arrays or shifted indexes show up in
    // the getters.
    file.levels[static_cast<size_t>(i)] = i % 31;
    file.have[static_cast<size_t>(i)] = (i * 7) % 5;
  }
  file.slots[3] = 23;
  const std::vector<uint8_t> bytes = file.Bytes();
  ASSERT_EQ(IntAt(bytes, 8), 537);  // the gold field as stored
  WriteFile("save001.dat", bytes);

  Inventory& inv = Inv();
  EXPECT_EQ(inv.GetCoin(), 500);
  EXPECT_EQ(inv.GetDiamond(), 40);
  EXPECT_EQ(inv.GetUpgradeCount(), 12);
  EXPECT_EQ(inv.GetItemLevel(ItemType::PET_CAT), 29 % 31);
  // GOLD_2 is type 24, and 24 x 7 = 168 leaves 3 when divided by 5.
  EXPECT_EQ(inv.GetItemHave(ItemType::GOLD_2), (24 * 7) % 5);
  EXPECT_EQ(inv.GetItemTypeInSlot(3), ItemType::GOLD_1);
  // The lookup also works from type to slot, with -1 for a type that no slot names.
  EXPECT_EQ(inv.IsItemInSlot(ItemType::GOLD_1), 3);
  EXPECT_EQ(inv.IsItemInSlot(ItemType::PET_DOG), -1);
  ASSERT_TRUE(inv.SaveInventory());
  EXPECT_EQ(ReadFile("save001.dat"), SaveFile::WithTrailer(bytes));  // with its check trailer

  inv.AddCoin(25);
  ASSERT_TRUE(inv.SaveInventory());
  // The seed stays the same across saves, so the gold field now holds 37 + 525 = 562.
  EXPECT_EQ(IntAt(ReadFile("save001.dat"), 8), 37 + 525);
  EXPECT_EQ(Restart().GetCoin(), 525);
}

TEST_F(InventoryTest, SeedOutsideUsualRangeDecodesAsWritten) {
  // The int limits make nearly every field wrap, so loading, changing and saving must all use
  // wrapping arithmetic.
  for (int32_t seed : {-5, 100, 1000000, INT_MAX, INT_MIN}) {
    InventoryFile file;
    file.seed = seed;
    file.gold = 500;
    file.levels[0] = 3;
    const std::vector<uint8_t> bytes = file.Bytes();
    WriteFile("save001.dat", bytes);
    Inventory& inv = Restart();
    EXPECT_EQ(inv.GetCoin(), 500) << seed;
    EXPECT_EQ(inv.GetItemLevel(kHp), 3) << seed;
    inv.AddCoin(1);
    EXPECT_EQ(inv.GetCoin(), 501) << seed;
    // Undoes the added coin so that the saved bytes can be compared with the original file.
    inv.AddCoin(-1);
    ASSERT_TRUE(inv.SaveInventory());
    EXPECT_EQ(ReadFile("save001.dat"), SaveFile::WithTrailer(bytes)) << seed;
  }
}

TEST_F(InventoryTest, ShortEmptyLongAndRandomFiles) {
  InventoryFile file;
  file.seed = 3;
  file.gold = 77;
  const std::vector<uint8_t> good = file.Bytes();
  std::vector<uint8_t> longer = good;
  // The padding is not a valid trailer, yet the file still loads from its first 864 bytes.
  longer.resize(10000, 0xEE);

  struct Case {
    std::vector<uint8_t> bytes;
    bool fresh;
  };
  // The second case lacks only its last byte, which pins the size check to exactly 864.
  const std::vector<Case> cases = {{{}, true},
                                   {std::vector<uint8_t>(good.begin(), good.end() - 1), true},
                                   {good, false},
                                   {longer, false}};
  for (const Case& c : cases) {
    std::filesystem::remove_all(dir);
    // The folder was just deleted, so the path is set up again before a file is written into it.
    ASSERT_TRUE(FileSystem::SetPersistentDataPath(dir));
    WriteFile("save001.dat", c.bytes);
    Inventory& inv = Restart();
    EXPECT_EQ(inv.GetCoin(), c.fresh ? 0 : 77) << c.bytes.size();
    const auto aside = FilesStartingWith("save001.dat.corrupt.");
    EXPECT_EQ(aside.size(), c.fresh ? 1u : 0u) << c.bytes.size();
    if (c.fresh) {
      ASSERT_EQ(aside.size(), 1u);
      EXPECT_EQ(ReadFile(aside[0]), c.bytes);  // the unreadable copy is kept, not overwritten
    }
    ASSERT_TRUE(inv.SaveInventory());
    EXPECT_EQ(ReadFile("save001.dat").size(), 864u + SaveFile::TRAILER_SIZE);
  }

  for (uint64_t seed = 1; seed <= 20; ++seed) {
    // The length is right, so these bytes are decoded and not set aside. Negative amounts and
    // levels above 99 must be brought into range while loading.
    WriteFile("save001.dat", RandomBytes(864, seed));
    Inventory& inv = Restart();
    EXPECT_GE(inv.GetCoin(), 0);
    EXPECT_GE(inv.GetDiamond(), 0);
    for (int i = 0; i < Inventory::MAX_KINDS_OF_ITEM; ++i) {
      const int level = inv.GetItemLevel(static_cast<ItemType>(i));
      ASSERT_TRUE(level >= 0 && level <= 99) << level;
      ASSERT_GE(inv.GetItemHave(static_cast<ItemType>(i)), 0);
    }
    // A slot read from random bytes may hold a number that is no item type. Consuming from it may
    // fail but must not throw.
    for (int slot = 0; slot < Inventory::MAX_ITEM_SLOT; ++slot) inv.ConsumeItem(slot, 1);  // any slot value
    inv.GetItemPriceText(kHp);
    EXPECT_TRUE(inv.SaveInventory());
  }
}

TEST_F(InventoryTest, Clamps) {
  Inventory& inv = Inv();
  inv.SetCoin(-5);
  EXPECT_EQ(inv.GetCoin(), 0);
  inv.SetCoin(30);
  // The upgrade count is 0, so the price is 0 and this adds -100 to 30, which stops at 0.
  inv.AddCoin(-inv.GetUpgradePrice() - 100);
  EXPECT_EQ(inv.GetCoin(), 0);
  inv.SetCoin(INT_MAX - 1);
  inv.AddCoin(10);
  EXPECT_EQ(inv.GetCoin(), INT_MAX);  // no wrap into a negative amount
  inv.AddDia(-3);
  EXPECT_EQ(inv.GetDiamond(), 0);
  inv.SetItemLevel(kHp, 97);
  // 97 + 5 = 102 is cut to 99, the same limit that SetItemLevel applies to 150.
  inv.AddItemLevel(kHp, 5);
  EXPECT_EQ(inv.GetItemLevel(kHp), 99);
  inv.SetItemLevel(kHp, 150);
  EXPECT_EQ(inv.GetItemLevel(kHp), 99);
  // A new inventory counts 0 upgrades, but a count that is set is raised to at least 1.
  inv.SetUpgradeCount(0);
  EXPECT_EQ(inv.GetUpgradeCount(), 1);
  inv.IncreaseUpgradeCount();
  EXPECT_EQ(inv.GetUpgradeCount(), 2);
  // One upgrade raises the level and the owned amount together, both from 0 to 1.
  inv.UpgradeItem(ItemType::UPGRADE_SPEED);
  EXPECT_EQ(inv.GetItemLevel(ItemType::UPGRADE_SPEED), 1);
  EXPECT_EQ(inv.GetItemHave(ItemType::UPGRADE_SPEED), 1);
  // Coins collected in a stage add up in a counter of their own until InitStageCoin() clears it.
  inv.AddStageGetCoin(5);
  inv.AddStageGetCoin(3);
  EXPECT_EQ(inv.GetStageCoin(), 8);
  inv.InitStageCoin();
  EXPECT_EQ(inv.GetStageCoin(), 0);
  EXPECT_THROW(inv.GetItemTypeInSlot(12), std::out_of_range);
  EXPECT_THROW(inv.GetItemTypeInSlot(-1), std::out_of_range);
  // 100 is the first index past the stored arrays.
  EXPECT_THROW(inv.GetItemLevel(static_cast<ItemType>(100)), std::out_of_range);
}

TEST_F(InventoryTest, PurchasesAndConsumables) {
  InventoryFile file;
  file.seed = 11;
  file.gold = 10;
  // Two slots name the same type but share one amount of 2 in have, so consuming through either
  // draws on the same units.
  file.slots[0] = static_cast<int32_t>(ItemType::GOLD_1);
  file.slots[1] = static_cast<int32_t>(ItemType::GOLD_1);
  file.have[static_cast<size_t>(ItemType::GOLD_1)] = 2;
  WriteFile("save001.dat", file.Bytes());
  Inventory& inv = Inv();

  // The purchase adds a unit and leaves the 10 gold alone; payment is not taken here.
  EXPECT_TRUE(inv.PurchaseOrUpgradeItem(ItemType::IAP_DIA_100, 1));
  EXPECT_EQ(inv.GetItemHave(ItemType::IAP_DIA_100), 1);
  EXPECT_EQ(inv.GetCoin(), 10);
  // A pet is not a consumable, so buying it raises its level as well as its amount.
  EXPECT_TRUE(inv.PurchaseOrUpgradeItem(ItemType::PET_DOG, 1));
  EXPECT_EQ(inv.GetItemLevel(ItemType::PET_DOG), 1);
  EXPECT_EQ(inv.GetItemHave(ItemType::PET_DOG), 1);
  EXPECT_TRUE(inv.IsItemHave(ItemType::PET_DOG));

  EXPECT_TRUE(inv.ConsumeItem(ItemType::GOLD_1, 5));  // exactly one unit, whatever the count says
  EXPECT_EQ(inv.GetItemHave(ItemType::GOLD_1), 1);
  EXPECT_TRUE(inv.ConsumeItem(ItemType::GOLD_1, 1));
  EXPECT_FALSE(inv.ConsumeItem(ItemType::GOLD_1, 1));  // none left
  EXPECT_EQ(inv.GetItemHave(ItemType::GOLD_1), 0);
  EXPECT_FALSE(inv.ConsumeItem(ItemType::IAP_DIA_100, 1));  // not in a slot
  EXPECT_FALSE(inv.ConsumeItem(2, 1));                      // slot 2 holds UPGRADE_HP, not consumable
  // Using up the last unit does not empty the slot; it still names GOLD_1.
  EXPECT_EQ(inv.GetItemInfoInSlot(0).ItemType(), ItemType::GOLD_1);
}

TEST_F(InventoryTest, MigrationFromVersionZero) {
  InventoryFile old;
  old.seed = 64;
  old.upgradeCount = 0;
  old.gold = 1234;
  old.diamonds = 56;
  // Types 0 to 6 get levels 10 to 16, which the migration must drop to 0 while it keeps the other
  // levels.
  for (int i = 0; i < 7; ++i) old.levels[static_cast<size_t>(i)] = 10 + i;
  old.levels[static_cast<size_t>(ItemType::PET_DOG)] = 120;  // capped at 99 on the way
  old.have[static_cast<size_t>(ItemType::UPGRADE_HP)] = 1;
  old.have[static_cast<size_t>(ItemType::IAP_NO_BANNER)] = 1;
  // Index 50 has no catalogue entry, and its amount is still carried over.
  old.have[50] = 9;
  old.slots[0] = 5;
  WriteFile("save000.dat", old.Bytes());

  Inventory& inv = Inv();
  // The flag is set by the load that migrated. That same load writes save001.dat, and the old file
  // stays in place.
  EXPECT_TRUE(inv.IsUpgraded());
  EXPECT_EQ(ReadFile("save001.dat").size(), 864u + SaveFile::TRAILER_SIZE);
  EXPECT_TRUE(FileSystem::Exists(Path("save000.dat")));
  EXPECT_EQ(inv.GetCoin(), 1234);
  EXPECT_EQ(inv.GetDiamond(), 56);
  EXPECT_EQ(inv.GetUpgradeCount(), 1);  // at least 1 after the copy
  for (int i = 0; i < 7; ++i) EXPECT_EQ(inv.GetItemLevel(static_cast<ItemType>(i)), 0) << i;
  EXPECT_EQ(inv.GetItemLevel(ItemType::PET_DOG), 99);
  EXPECT_EQ(inv.GetItemHave(ItemType::UPGRADE_HP), 1);
  EXPECT_EQ(inv.GetItemHave(ItemType::IAP_NO_BANNER), 1);
  EXPECT_EQ(inv.GetItemHave(static_cast<ItemType>(50)), 9);
  EXPECT_EQ(inv.GetItemTypeInSlot(0), ItemType::UPGRADE_HP);  // slots are not copied

  inv.AddCoin(1);
  ASSERT_TRUE(inv.SaveInventory());
  Inventory& again = Restart();
  // The current file now exists, so the old one is not read again. Otherwise the added coin would
  // be lost and the gold back at 1234.
  EXPECT_FALSE(again.IsUpgraded());  // migrated once only
  EXPECT_EQ(again.GetCoin(), 1235);
}

TEST_F(InventoryTest, NoMigrationWhenCurrentFileExistsOrOldIsMissing) {
  InventoryFile old;
  old.gold = 999;
  InventoryFile current;
  current.seed = 2;
  current.gold = 5;
  WriteFile("save000.dat", old.Bytes());
  WriteFile("save001.dat", current.Bytes());
  // The current file wins even though the old one is there with more gold.
  EXPECT_FALSE(Inv().IsUpgraded());
  EXPECT_EQ(Inv().GetCoin(), 5);

  FileSystem::Delete(Path("save000.dat"));
  FileSystem::Delete(Path("save001.dat"));
  // With neither file present the start is a fresh one, which again writes nothing by itself.
  EXPECT_FALSE(Restart().IsUpgraded());
  EXPECT_FALSE(FileSystem::Exists(Path("save001.dat")));
}

TEST_F(InventoryTest, MigrationIntoUnwritableFolderKeepsValuesInMemory) {
  InventoryFile old;
  old.seed = 8;
  old.gold = 4321;
  WriteFile("save000.dat", old.Bytes());
  // Must be armed before Inv(), because the migration and its save run inside the first Instance()
  // call.
  FileSystem::FailNextWriteAfterForTests(0);
  Inventory& inv = Inv();
  EXPECT_TRUE(inv.IsUpgraded());
  EXPECT_FALSE(FileSystem::Exists(Path("save001.dat")));
  EXPECT_EQ(inv.GetCoin(), 4321);
}

TEST_F(InventoryTest, SaveThatFailsHalfWayLeavesOldFileWhole) {
  Inventory& inv = Inv();
  inv.SetCoin(100);
  ASSERT_TRUE(inv.SaveInventory());
  const std::vector<uint8_t> old = ReadFile("save001.dat");
  inv.SetCoin(200);
  // 432 bytes is half of the 864-byte record, so a save written straight over the old file would
  // leave it damaged.
  FileSystem::FailNextWriteAfterForTests(432);
  EXPECT_FALSE(inv.SaveInventory());
  EXPECT_EQ(ReadFile("save001.dat"), old);
  EXPECT_EQ(inv.GetCoin(), 200);  // nothing lost in memory
  // Only one write was set to fail. The retry saves the 200 without it being set again.
  EXPECT_TRUE(inv.SaveInventory());
  EXPECT_EQ(Restart().GetCoin(), 200);
}

TEST_F(InventoryTest, UnwritableFolderSavesFailQuietly) {
  UseReadOnlyFolder();
  Inventory& inv = Inv();
  inv.AddCoin(50);
  Log::StartCapture();
  EXPECT_FALSE(inv.SaveInventory());
  EXPECT_FALSE(inv.SaveInventory());
  // Repeated failures log a single line, so saving often in a read-only folder does not flood the
  // log.
  EXPECT_EQ(CountLines(Log::StopCapture()), 1);
  EXPECT_EQ(inv.GetCoin(), 50);
}

TEST_F(InventoryTest, ValueChangedBehindItsBackIsNotSavedNorKept) {
  Inventory& inv = Inv();
  inv.SetCoin(100);
  ASSERT_TRUE(inv.SaveInventory());
  const std::vector<uint8_t> saved = ReadFile("save001.dat");

  inv.SetCoin(150);  // a legitimate change since the last load, lost by the reload
  // Encoded with the live seed, so the edit looks like a proper amount and has to be noticed in
  // another way.
  inv.PokeStoredCoinForTests(inv.Encrypt(999999));
  Log::StartCapture();
  EXPECT_FALSE(inv.SaveInventory());
  EXPECT_NE(Log::StopCapture().find("changed from outside"), std::string::npos);
  EXPECT_EQ(ReadFile("save001.dat"), saved);
  // Back to the 100 on disk, neither 150 nor 999999.
  EXPECT_EQ(inv.GetCoin(), 100);

  // An own operation after the edit does not make the edited value legitimate.
  inv.PokeStoredCoinForTests(inv.Encrypt(999999));
  // The edit has to be caught before the 5 is added. The result is 100 + 5, not 999999 + 5.
  inv.AddCoin(5);
  EXPECT_EQ(inv.GetCoin(), 105);
}

TEST_F(InventoryTest, RemoveSaveFile) {
  Inventory& inv = Inv();
  // With no file yet there is nothing to remove, which is reported as false.
  EXPECT_FALSE(inv.RemoveSaveFile());
  ASSERT_TRUE(inv.SaveInventory());
  EXPECT_TRUE(inv.RemoveSaveFile());
  EXPECT_FALSE(FileSystem::Exists(inv.GetSaveFileName()));
  ASSERT_TRUE(inv.SaveInventory());
  // Clearing deletes the save file too, not just the values in memory.
  inv.ClearInventory();
  EXPECT_FALSE(FileSystem::Exists(inv.GetSaveFileName()));
  EXPECT_EQ(Inventory::GetSaveFileName(0), Path("save000.dat"));
}
