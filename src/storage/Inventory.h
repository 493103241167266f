#pragma once
// What the player owns: gold, diamonds, the upgrade count, a level and a holding per item
// type and twelve item slots, kept in save001.dat (864 bytes) as value + seed.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "storage/ItemInfo.h"
#include "storage/ItemTypes.h"

class JsonWriter;

class Inventory {
 public:
  static constexpr int MAX_KINDS_OF_ITEM = 100;
  static constexpr int MAX_ITEM_SLOT = 12;
  static constexpr int CURRENT_INVENTORY_VERSION = 1;
  static constexpr int MAX_ITEM_LEVEL = 99;
  static constexpr size_t FILE_SIZE = 864;

  // The live inventory: on first access migrates a version-0 file if needed, then loads.
  static Inventory& Instance();
  // Forgets the live inventory; the next Instance() reads the files again.
  static void ResetForTests();

  // Every operation first checks that the stored values were changed only by the
  // inventory's own operations; if not, it reloads from the file (changes since the last
  // load are lost) and logs a warning.
  int GetCoin();
  int GetDiamond();
  int GetUpgradeCount();
  int GetItemLevel(ItemType type);
  int GetItemHave(ItemType type);
  bool IsItemHave(ItemType type);
  int GetStageCoin();
  // Slot must be 0-11 (std::out_of_range otherwise).
  ItemType GetItemTypeInSlot(int slotNumber);
  const ItemInfo& GetItemInfoInSlot(int slotNumber);
  // First slot holding `type`, or -1.
  int IsItemInSlot(ItemType type);
  bool IsUpgraded() const { return isUpgraded; }

  void SetCoin(int value);
  void SetDiamonds(int value);
  void AddCoin(int value);
  void AddDia(int value);
  void SetUpgradeCount(int v);
  void IncreaseUpgradeCount();
  void SetItemLevel(ItemType type, int value);
  void AddItemLevel(ItemType type, int value);
  void SetItemHave(ItemType type, int have);
  void SetItemHave(int type, int have);
  void AddItemHave(ItemType type, int value);
  void UpgradeItem(ItemType t);
  bool PurchaseOrUpgradeItem(ItemType type, int value);
  bool ConsumeItem(ItemType type, int value);
  bool ConsumeItem(int slotNumber, int value);
  void InitStageCoin();
  void AddStageGetCoin(int c);

  // Catalogue-facing operations.
  const ItemInfo& GetItemInfo(ItemType type) const;
  std::string GetItemTitle(int index) const;
  std::string GetItemDescription(int index) const;
  std::string GetItemParseDescription(ItemType t, int level) const;
  std::string GetItemPriceText(ItemType type);
  int GetPreferredPrice(ItemType type);
  int GetUpgradePrice();
  // The upgrade menu's price for an upgrade count (0 free, then banded multipliers).
  static int UpgradePriceForCount(int count);

  // Storage. SaveInventory writes atomically; false when nothing was written.
  bool SaveInventory();
  // The paid upgrade takes its gold and raises the count at the press but gives its level
  // only after the roulette: until ReleaseUpgradeCharge, saves write the inventory without
  // that charge, so a crash during the roulette never keeps the gold without the level.
  void HoldUpgradeCharge(int price);
  void ReleaseUpgradeCharge();
  void LoadOrInitInventory();
  void InitInventory();
  bool UpgradeInventory();
  std::string GetSaveFileName() const { return GetSaveFileName(internal_inventory_version); }
  static std::string GetSaveFileName(int version);
  void ClearInventory();
  bool RemoveSaveFile();
  // For the fuzzing harness: loads file bytes the way LoadOrInitInventory loads the file
  // (false, with a fresh inventory, when they are not a usable file), and the bytes
  // SaveInventory would write.
  bool LoadFromBytesForFuzzing(std::span<const uint8_t> bytes);
  std::vector<uint8_t> SaveToBytesForFuzzing() const { return Serialize(); }

  int32_t Encrypt(int32_t value) const {
    return static_cast<int32_t>(static_cast<uint32_t>(value) + static_cast<uint32_t>(seed));
  }
  int32_t Decrypt(int32_t value) const {
    return static_cast<int32_t>(static_cast<uint32_t>(value) - static_cast<uint32_t>(seed));
  }
  int Seed() const { return seed; }
  // The state dump's "inventory" object: gold, diamonds, upgradeCount, and itemLevel and
  // itemHave for the 31 catalogue types.
  void WriteJson(JsonWriter& json);

  // Test hook standing in for a memory editor: overwrites the stored (encoded) gold field.
  void PokeStoredCoinForTests(int32_t stored) { coin_1 = stored; }
  // An inventory of another file version, loaded from its file (the migration uses it).
  explicit Inventory(int version) : Inventory(version, true) {}

 private:
  Inventory(int version, bool load);
  uint32_t Checksum() const;
  void Seal() { seal = Checksum(); }
  void Guard();
  static size_t Index(ItemType type);
  static size_t SlotIndex(int slotNumber);
  bool Parse(std::span<const uint8_t> bytes);
  void ClampLoadedValues();
  bool ApplyFileBytes(std::span<const uint8_t> bytes);
  std::vector<uint8_t> Serialize() const;
  void CopyMigratedValues(Inventory& old);
  int DecodedLevel(size_t index) const { return Decrypt(itemLevel[index]); }

  int32_t seed = 0;
  int32_t upgradeCount = 0;
  int32_t coin_1 = 0;
  int32_t diamond = 0;
  std::array<int32_t, MAX_KINDS_OF_ITEM> itemLevel{};
  std::array<int32_t, MAX_KINDS_OF_ITEM> itemHave{};
  std::array<int32_t, MAX_ITEM_SLOT> itemSlot{};
  int32_t lootCoins = 0;
  int internal_inventory_version = CURRENT_INVENTORY_VERSION;
  bool isUpgraded = false;
  bool keptMigrationInMemory = false;
  uint32_t seal = 0;
  int heldCoin_ = 0;
  int heldCount_ = 0;
};
