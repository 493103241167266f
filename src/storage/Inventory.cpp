/*
 * Holds the player's coins, diamonds, item levels, item counts and slots in encoded form, applies
 * purchases and upgrades to them, and keeps them in a versioned save file. Setters follow one
 * pattern: Guard reloads the file if the seal no longer fits, the value changes, then Seal records
 * the new state. Loaded bytes pass through Parse, ClampLoadedValues and Seal in that order. The
 * first Instance call also carries a version 0 save over to the current version before the normal
 * load.
 */
#include "storage/Inventory.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/BinaryReader.h"
#include "engine/BinaryWriter.h"
#include "engine/FileSystem.h"
#include "engine/JsonWriter.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SaveStatus.h"
#include "storage/ItemData.h"
#include "engine/SaveFile.h"
#include "storage/TamperSeal.h"

namespace {
std::unique_ptr<Inventory> instance;

// Sums that could pass the 32-bit range stop at its ends instead of wrapping.
int SaturatedSum(int a, int b) {
  // The addition is done in 64 bits because overflow of a signed int is undefined: 2147483647 + 1
  // gives 2147483647 here.
  const int64_t sum = static_cast<int64_t>(a) + b;
  return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int ToInt32Saturated(double value) {
  // NaN has to be caught first: clamp would let it through, and converting it to int is undefined.
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp(value, static_cast<double>(std::numeric_limits<int>::min()),
                                     static_cast<double>(std::numeric_limits<int>::max())));
}

// A band covers counts up to and including lastCount. The search takes the first band that fits,
// so the table must stay in ascending order.
struct PriceBand {
  int lastCount;
  int multiplier;
};
constexpr PriceBand kUpgradeBands[] = {{10, 50}, {20, 100}, {30, 150}, {40, 200}, {50, 300}};
constexpr int kLastBandMultiplier = 500;
}  // namespace

Inventory& Inventory::Instance() {
  if (!instance) {
    // Created without loading, so that the migration can check for the files first. If the
    // migrated values could not be written, they exist in memory alone, and the load below is
    // skipped because it would replace them.
    instance.reset(new Inventory(CURRENT_INVENTORY_VERSION, false));
    instance->isUpgraded = instance->UpgradeInventory();
    if (!instance->keptMigrationInMemory) instance->LoadOrInitInventory();
  }
  return *instance;
}

void Inventory::ResetForTests() { instance.reset(); }

Inventory::Inventory(int version, bool load) : internal_inventory_version(version) {
  // Seals the starting fields, so a Guard that runs before any load finds a match.
  Seal();
  if (load) LoadOrInitInventory();
}

std::string Inventory::GetSaveFileName(int version) {
  char name[32];
  // The version is padded to three digits: version 0 gives "/save000.dat". This also keeps the
  // name apart from the records file, save1.dat.
  std::snprintf(name, sizeof name, "/save%03d.dat", version);
  return FileSystem::PersistentDataPath() + name;
}

size_t Inventory::Index(ItemType type) {
  const auto i = static_cast<int32_t>(type);
  if (i < 0 || i >= MAX_KINDS_OF_ITEM) throw std::out_of_range("item type out of range: " + std::to_string(i));
  return static_cast<size_t>(i);
}

size_t Inventory::SlotIndex(int slotNumber) {
  if (slotNumber < 0 || slotNumber >= MAX_ITEM_SLOT)
    throw std::out_of_range("item slot must be 0-11, got " + std::to_string(slotNumber));
  return static_cast<size_t>(slotNumber);
}

// Includes lootCoins, although that value is not saved. The held upgrade charge is not included,
// so changing it needs no new Seal.
uint32_t Inventory::Checksum() const {
  TamperSeal s;
  s.Add(seed);
  s.Add(upgradeCount);
  s.Add(coin_1);
  s.Add(diamond);
  for (int32_t v : itemLevel) s.Add(v);
  for (int32_t v : itemHave) s.Add(v);
  for (int32_t v : itemSlot) s.Add(v);
  s.Add(lootCoins);
  return s.Value();
}

// Has to run before a change is made, as the Seal that follows would otherwise take over a foreign
// value. The reload also drops unsaved changes and the stage coins.
void Inventory::Guard() {
  if (seal == Checksum()) return;
  Log::Warn("inventory values were changed from outside the game; reloading the saved inventory");
  LoadOrInitInventory();
}

// Reading.

int Inventory::GetCoin() {
  return Decrypt(coin_1);
}

int Inventory::GetDiamond() {
  return Decrypt(diamond);
}

int Inventory::GetUpgradeCount() {
  return Decrypt(upgradeCount);
}

int Inventory::GetItemLevel(ItemType type) {
  return Decrypt(itemLevel[Index(type)]);
}

int Inventory::GetItemHave(ItemType type) {
  return Decrypt(itemHave[Index(type)]);
}

bool Inventory::IsItemHave(ItemType type) { return GetItemHave(type) > 0; }

int Inventory::GetStageCoin() {
  return Decrypt(lootCoins);
}

ItemType Inventory::GetItemTypeInSlot(int slotNumber) {
  return static_cast<ItemType>(Decrypt(itemSlot[SlotIndex(slotNumber)]));
}

const ItemInfo& Inventory::GetItemInfoInSlot(int slotNumber) { return GetItemInfo(GetItemTypeInSlot(slotNumber)); }

// Gives the lowest slot holding the type, or -1 when no slot does.
int Inventory::IsItemInSlot(ItemType type) {
  for (int i = 0; i < MAX_ITEM_SLOT; ++i)
    if (Decrypt(itemSlot[static_cast<size_t>(i)]) == static_cast<int32_t>(type)) return i;
  return -1;
}

// Changing.

void Inventory::SetCoin(int value) {
  Guard();
  coin_1 = Encrypt(std::max(value, 0));
  Seal();
}

void Inventory::SetDiamonds(int value) {
  Guard();
  diamond = Encrypt(std::max(value, 0));
  Seal();
}

void Inventory::AddCoin(int value) {
  Guard();
  // A negative value takes coins away, and SetCoin stops at 0: 5 coins with -8 added leave 0.
  SetCoin(SaturatedSum(GetCoin(), value)); }

void Inventory::AddDia(int value) {
  Guard();
  SetDiamonds(SaturatedSum(GetDiamond(), value)); }

void Inventory::SetUpgradeCount(int v) {
  Guard();
  // The lowest count that can be set is 1, the first one with a price: UpgradePriceForCount(1) is
  // 50.
  upgradeCount = Encrypt(std::max(v, 1));
  Seal();
}

void Inventory::IncreaseUpgradeCount() {
  Guard();
  upgradeCount = Encrypt(SaturatedSum(Decrypt(upgradeCount), 1));
  Seal();
}

void Inventory::SetItemLevel(ItemType type, int value) {
  Guard();
  // Index throws for a type out of range before anything is stored, so the seal stays valid.
  itemLevel[Index(type)] = Encrypt(std::min(value, MAX_ITEM_LEVEL));
  Seal();
}

void Inventory::AddItemLevel(ItemType type, int value) {
  Guard();
  SetItemLevel(type, SaturatedSum(GetItemLevel(type), value)); }

void Inventory::SetItemHave(ItemType type, int have) {
  Guard();
  itemHave[Index(type)] = Encrypt(have);
  Seal();
}

void Inventory::SetItemHave(int type, int have) { SetItemHave(static_cast<ItemType>(type), have); }

void Inventory::AddItemHave(ItemType type, int value) {
  Guard();
  SetItemHave(type, SaturatedSum(GetItemHave(type), value)); }

// Raises the level without taking coins; the count is set to 1 rather than increased.
void Inventory::UpgradeItem(ItemType t) {
  AddItemLevel(t, 1);
  SetItemHave(t, 1);
}

bool Inventory::PurchaseOrUpgradeItem(ItemType type, int value) {
  Guard();
  const ItemInfo& info = GetItemInfo(type);
  // Worked out before the level rises, because the price depends on the current level.
  const int price = GetPreferredPrice(type);
  // Nothing has changed yet at this point, so a refused purchase leaves the inventory as it was.
  if (GetCoin() < price) return false;
  SetCoin(GetCoin() - price);
  if (info.ItemUseType() == ItemUseType::Consume) {
    AddItemHave(type, value);
  } else {
    // Items that are not consumed are owned once, so buying one again raises its level and leaves
    // the count at 1.
    AddItemLevel(type, value);
    SetItemHave(type, 1);
  }
  return true;
}

bool Inventory::ConsumeItem(ItemType type, int value) {
  const int slot = IsItemInSlot(type);
  // The slot test comes first because the other overload throws on -1.
  return slot >= 0 && ConsumeItem(slot, value);
}

bool Inventory::ConsumeItem(int slotNumber, int /*value*/) {
  Guard();
  // The slot keeps its type even when the last unit is used; the count test below then refuses
  // further use.
  const ItemType type = GetItemTypeInSlot(slotNumber);
  const auto index = static_cast<int32_t>(type);
  // Loading does not limit slot values, so the type is tested before the catalogue is asked for
  // it.
  if (index < 0 || index >= ITEM_TYPE_COUNT) return false;  // a slot value with no catalogue entry
  if (GetItemInfo(type).ItemUseType() == ItemUseType::NonConsume || GetItemHave(type) <= 0) return false;
  SetItemHave(type, GetItemHave(type) - 1);
  return true;
}

void Inventory::InitStageCoin() {
  Guard();
  // Stage coins live in memory alone: Serialize leaves them out and Parse starts them at 0.
  lootCoins = Encrypt(0);
  Seal();
}

void Inventory::AddStageGetCoin(int c) {
  Guard();
  lootCoins = Encrypt(SaturatedSum(Decrypt(lootCoins), c));
  Seal();
}

// Catalogue-facing.

const ItemInfo& Inventory::GetItemInfo(ItemType type) const { return ItemData::Instance().GetItem(type); }

std::string Inventory::GetItemTitle(int index) const { return GetItemInfo(static_cast<ItemType>(index)).ItemName(); }

std::string Inventory::GetItemDescription(int index) const {
  return GetItemInfo(static_cast<ItemType>(index)).Description();
}

std::string Inventory::GetItemParseDescription(ItemType t, int level) const {
  return GetItemInfo(t).GetDescriptionWithLevel(t, level);
}

// Returns the description for the item's current level, not a number. Types outside the upgrade
// range give an empty string.
std::string Inventory::GetItemPriceText(ItemType type) {
  const auto i = static_cast<int32_t>(type);
  if (i < static_cast<int32_t>(ItemType::UPGRADE_HP) || i > static_cast<int32_t>(ItemType::UPGRADE_HP_RECOVERY))
    return "";
  return GetItemParseDescription(type, GetItemLevel(type));
}

// The price grows in one of two ways. With Price 100 and Upgrade 50, level 3 costs 100 + 50 * 3 =
// 250; with Upgrade -1 it doubles per level, so level 3 costs 100 * 8 = 800. Results beyond the
// int range stop at its end.
int Inventory::GetPreferredPrice(ItemType type) {
  const ItemInfo& info = GetItemInfo(type);
  const int level = GetItemLevel(type);
  if (info.Upgrade() != -1)
    return ToInt32Saturated(static_cast<double>(info.Price()) + static_cast<double>(info.Upgrade()) * level);
  return ToInt32Saturated(static_cast<double>(info.Price()) * std::pow(2.0, level));
}

// The band's multiplier applies to the whole count, so the price jumps at a band's edge: count 10
// costs 10 * 50 = 500, count 11 costs 11 * 100 = 1100, and count 51 costs 51 * 500 = 25500.
int Inventory::UpgradePriceForCount(int count) {
  if (count <= 0) return 0;
  int multiplier = kLastBandMultiplier;
  for (const PriceBand& band : kUpgradeBands) {
    if (count <= band.lastCount) {
      multiplier = band.multiplier;
      break;
    }
  }
  return ToInt32Saturated(static_cast<double>(count) * multiplier);
}

int Inventory::GetUpgradePrice() { return UpgradePriceForCount(GetUpgradeCount()); }

// Storage.

void Inventory::InitInventory() {
  // Drawn before anything is encoded, since the values below must match this seed.
  seed = Random::Range(0, 100);
  upgradeCount = coin_1 = diamond = lootCoins = Encrypt(0);
  itemLevel.fill(Encrypt(0));
  itemHave.fill(Encrypt(0));
  itemSlot.fill(Encrypt(0));
  Seal();
}

// Reads the fields in the order Serialize writes them. It neither checks ranges nor renews the
// seal; ApplyFileBytes does both afterwards.
bool Inventory::Parse(std::span<const uint8_t> bytes) {
  if (bytes.size() < FILE_SIZE || !SaveFile::TrailerMatches(bytes, FILE_SIZE)) return false;
  BinaryReader in(bytes);
  seed = in.ReadInt32();
  upgradeCount = in.ReadInt32();
  coin_1 = in.ReadInt32();
  diamond = in.ReadInt32();
  for (int32_t& v : itemLevel) v = in.ReadInt32();
  for (int32_t& v : itemHave) v = in.ReadInt32();
  for (int32_t& v : itemSlot) v = in.ReadInt32();
  // Encoded again after the new seed is read, as the old encoded value belongs to the old seed.
  lootCoins = Encrypt(0);
  return in.ok();
}

// Values the inventory itself would never hold (a damaged or foreign file) are brought
// back into range; a file the game wrote reads back unchanged.
void Inventory::ClampLoadedValues() {
  // Works on the decoded value and rewrites the field only when it is out of range: a count of -3
  // becomes 0.
  const auto clampField = [&](int32_t& field, int lo, int hi) {
    const int v = Decrypt(field);
    if (v < lo || v > hi) field = Encrypt(std::clamp(v, lo, hi));
  };
  constexpr int kMax = std::numeric_limits<int>::max();
  clampField(coin_1, 0, kMax);
  clampField(diamond, 0, kMax);
  clampField(upgradeCount, 0, kMax);
  for (int32_t& v : itemLevel) clampField(v, 0, MAX_ITEM_LEVEL);
  for (int32_t& v : itemHave) clampField(v, 0, kMax);
}

void Inventory::LoadOrInitInventory() {
  // The held charge belongs to the values being replaced. If it stayed, the next save would add
  // back coins that the loaded inventory never paid.
  heldCoin_ = heldCount_ = 0;
  const auto outcome = SaveFile::Load(GetSaveFileName(), "inventory",
                                      [this](std::span<const uint8_t> bytes) { return ApplyFileBytes(bytes); });
  if (outcome == SaveFile::Outcome::Fresh || outcome == SaveFile::Outcome::Denied) InitInventory();
}

bool Inventory::ApplyFileBytes(std::span<const uint8_t> bytes) {
  if (!Parse(bytes)) return false;
  // Comes before Seal because it may change fields, and the seal must cover the final values.
  ClampLoadedValues();
  Seal();
  return true;
}

bool Inventory::LoadFromBytesForFuzzing(std::span<const uint8_t> bytes) {
  if (ApplyFileBytes(bytes)) return true;
  InitInventory();
  return false;
}

// With 1000 coins and count 10, holding a charge of 500 leaves 500 coins and count 11 in memory,
// while the file still gets 1000 and 10. If the game ends before the release, the player has
// neither paid nor advanced.
std::vector<uint8_t> Inventory::Serialize() const {
  BinaryWriter out;
  out.WriteInt32(seed);
  // A paid upgrade still rolling is written as before its press (see HoldUpgradeCharge).
  out.WriteInt32(Encrypt(SaturatedSum(Decrypt(upgradeCount), -heldCount_)));
  out.WriteInt32(Encrypt(SaturatedSum(Decrypt(coin_1), heldCoin_)));
  out.WriteInt32(diamond);
  for (int32_t v : itemLevel) out.WriteInt32(v);
  for (int32_t v : itemHave) out.WriteInt32(v);
  for (int32_t v : itemSlot) out.WriteInt32(v);
  return SaveFile::WithTrailer(out.Bytes());
}

void Inventory::HoldUpgradeCharge(int price) {
  const int before = GetCoin();
  AddCoin(-price);
  IncreaseUpgradeCount();
  // Holds what was really taken, not the price: with 300 coins and a price of 500 the balance
  // stops at 0 and 300 is held. Holding the price would write more coins than there were.
  heldCoin_ = SaturatedSum(heldCoin_, before - GetCoin());
  heldCount_ += 1;
}

// Does not save by itself; the next SaveInventory writes the charge and the raised count.
void Inventory::ReleaseUpgradeCharge() { heldCoin_ = heldCount_ = 0; }

bool Inventory::SaveInventory() {
  // Checked here rather than through Guard, so that the caller gets false when the values were
  // reloaded instead of written.
  if (seal != Checksum()) {
    Log::Warn("inventory values were changed from outside the game; not saving, reloading the saved inventory");
    LoadOrInitInventory();
    return false;
  }
  if (FileSystem::WriteAtomic(GetSaveFileName(), Serialize(), true)) {
    SaveStatus::Recovered("inventory save");
    return true;
  }
  SaveStatus::Report("inventory save", "inventory could not be saved to " + GetSaveFileName());
  return false;
}

// Goes through getters and setters because the two inventories have their own seeds, so an encoded
// value from one would not decode properly in the other.
void Inventory::CopyMigratedValues(Inventory& old) {
  for (int i = 0; i < MAX_KINDS_OF_ITEM; ++i) {
    const auto type = static_cast<ItemType>(i);
    SetItemHave(type, old.GetItemHave(type));
    SetItemLevel(type, old.GetItemLevel(type));
  }
  SetUpgradeCount(old.GetUpgradeCount());
  SetCoin(old.GetCoin());
  SetDiamonds(old.GetDiamond());
  // Upgrade levels are not carried over to the new version.
  for (int i = static_cast<int>(ItemType::UPGRADE_HP); i <= static_cast<int>(ItemType::UPGRADE_HP_RECOVERY); ++i)
    SetItemLevel(static_cast<ItemType>(i), 0);
}

bool Inventory::UpgradeInventory() {
  // Once the current file exists the migration does not run again, so newer progress is not
  // overwritten by the version 0 save.
  if (!FileSystem::Exists(GetSaveFileName(0)) || FileSystem::Exists(GetSaveFileName(CURRENT_INVENTORY_VERSION)))
    return false;
  Inventory old(0);
  Inventory migrated(CURRENT_INVENTORY_VERSION);
  migrated.CopyMigratedValues(old);
  if (!migrated.SaveInventory()) {
    // The new file could not be written: keep the migrated values rather than lose them.
    seed = migrated.seed;
    // Encoded fields can be copied as they are here, because the seed came over with them.
    upgradeCount = migrated.upgradeCount;
    coin_1 = migrated.coin_1;
    diamond = migrated.diamond;
    itemLevel = migrated.itemLevel;
    itemHave = migrated.itemHave;
    itemSlot = migrated.itemSlot;
    lootCoins = migrated.lootCoins;
    // The fields were assigned without setters, so the seal has to be renewed or the next Guard
    // would discard them.
    Seal();
    keptMigrationInMemory = true;
  }
  // True means a migration took place, even if its file could not be written;
  // keptMigrationInMemory tells the two cases apart.
  return true;
}

// Deletes the file but leaves the values in memory, so a later SaveInventory writes them out
// again.
void Inventory::ClearInventory() { FileSystem::Delete(GetSaveFileName()); }

// False both when there was no file and when it could not be deleted.
bool Inventory::RemoveSaveFile() {
  const std::string path = GetSaveFileName();
  return FileSystem::Exists(path) && FileSystem::Delete(path);
}

void Inventory::WriteJson(JsonWriter& json) {
  json.BeginObject();
  json.Key("gold").Int(GetCoin());
  json.Key("diamonds").Int(GetDiamond());
  json.Key("upgradeCount").Int(GetUpgradeCount());
  json.Key("itemLevel").BeginArray();
  // The position in this array and the next is the item type's number.
  for (int i = 0; i < ITEM_TYPE_COUNT; ++i) json.Int(GetItemLevel(static_cast<ItemType>(i)));
  json.EndArray();
  json.Key("itemHave").BeginArray();
  for (int i = 0; i < ITEM_TYPE_COUNT; ++i) json.Int(GetItemHave(static_cast<ItemType>(i)));
  json.EndArray();
  json.EndObject();
}
