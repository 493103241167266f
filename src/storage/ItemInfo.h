#pragma once
// One entry of the item catalogue: what the item is, how it is used and paid for, its
// display texts, and the text that describes a given level of it.
#include <string>

#include "storage/ItemTypes.h"

class ItemInfo {
 public:
  ItemInfo() = default;
  // Price and step are not given here and stay 0.
  ItemInfo(::ItemType type, ::ItemUseType useType, int level, std::string name, std::string description,
           std::string summary, ::ItemPurchaseType purchaseType);

  ::ItemType ItemType() const { return type; }
  ::ItemUseType ItemUseType() const { return useType; }
  ::ItemPurchaseType ItemPurchaseType() const { return purchaseType; }
  int Price() const { return price; }
  int Upgrade() const { return upgrade; }
  int ItemLevel() const { return itemLevel; }
  const std::string& ItemName() const { return itemName; }
  const std::string& Description() const { return description; }
  const std::string& SummaryString() const { return summaryString; }
  const std::string& TagString() const { return tagString; }
  void TagString(std::string tag) { tagString = std::move(tag); }

  // The description of `level` for this entry's own type (the first argument is not used):
  // "체력 +7", "이동 속도 0.7 추가", ...; the plain description for non-upgrades.
  std::string GetDescriptionWithLevel(::ItemType t, int level) const;

  // Text of level x 0.1 in single precision with at most 7 significant digits (0.7, 1, 3).
  static std::string TenthsText(int level);

  ::ItemType type = ::ItemType::UPGRADE_HP;
  ::ItemUseType useType = ::ItemUseType::NonConsume;
  ::ItemPurchaseType purchaseType = ::ItemPurchaseType::Coin;
  int price = 0;
  int upgrade = 0;  // price step per level; -1 doubles the price per level
  int itemLevel = 0;
  std::string itemName;
  std::string description;
  std::string summaryString;
  std::string priceString;

 private:
  std::string tagString;
};
