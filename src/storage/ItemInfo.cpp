/*
 * Stores one catalogue entry and words the effect of a given level of it. The level becomes an
 * argument for a Localization template chosen by the entry's own type.
 */
#include "storage/ItemInfo.h"

#include "storage/Localization.h"

// The leading :: reaches the enums, because inside the class the same names mean the accessors.
ItemInfo::ItemInfo(::ItemType type_, ::ItemUseType useType_, int level, std::string name, std::string description_,
                   std::string summary, ::ItemPurchaseType purchaseType_)
    : type(type_),
      useType(useType_),
      purchaseType(purchaseType_),
      itemLevel(level),
      itemName(std::move(name)),
      description(std::move(description_)),
      summaryString(std::move(summary)) {}

std::string ItemInfo::TenthsText(int level) {
  return Localization::ArgumentText(static_cast<float>(level) * 0.1f);
}

// HP and recovery insert the level as a whole number, the other upgrades insert tenths: level 12
// reads "12" for HP and "1.2" for speed.
std::string ItemInfo::GetDescriptionWithLevel(::ItemType /*t*/, int level) const {
  Localization& loc = Localization::Instance();
  switch (type) {
    case ::ItemType::UPGRADE_HP: return loc.GetString("itm-hp-deslev", level);
    case ::ItemType::UPGRADE_SPEED: return loc.GetString("itm-speed-deslev", TenthsText(level));
    case ::ItemType::UPGRADE_BOOST_TIME: return loc.GetString("itm-boost-deslev", TenthsText(level));
    case ::ItemType::UPGRADE_FEVER_TIME: return loc.GetString("itm-fever-deslev", TenthsText(level));
    case ::ItemType::UPGRADE_DEBUFF_TIME: return loc.GetString("itm-debuff-deslev", TenthsText(level));
    case ::ItemType::UPGRADE_SCORE: return loc.GetString("itm-score-deslev", TenthsText(level));
    case ::ItemType::UPGRADE_HP_RECOVERY: return loc.GetString("itm-recovery-deslev", level);
    default: return description;
  }
}
