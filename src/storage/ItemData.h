#pragma once
// The read-only item catalogue: one ItemInfo per ItemType value, texts looked up once
// when the catalogue is built.
#include <array>

#include "storage/ItemInfo.h"

class ItemData {
 public:
  static ItemData& Instance();
  // The entry of `type`; only values 0-30 are valid (std::out_of_range otherwise).
  const ItemInfo& GetItem(ItemType type) const;
  const std::array<ItemInfo, ITEM_TYPE_COUNT>& Items() const { return items; }

  // Forgets the catalogue; the next Instance() builds it again.
  static void ResetForTests();

 private:
  ItemData();
  std::array<ItemInfo, ITEM_TYPE_COUNT> items;
};
