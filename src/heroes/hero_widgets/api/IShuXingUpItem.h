#pragma once

// The row that compares an attribute now and after a growth step ("UI/Hero/ShuXingUpItem"). The weapon screens call
// these three members; the hero screens also fill it from quality and star rows.

#include "battle/rules/properties/ProTypeItem.h"
#include "heroes/hero/api/HeroTables.h"

#include <string>

namespace game::hero_widgets {

class IShuXingUpItem {
public:
    virtual ~IShuXingUpItem() = default;

    /// Quality rows, for awakening.
    virtual void Init(battle::ProType proType, int heroID, const hero::rarity_a_ITEM& cur,
                      const hero::rarity_a_ITEM& next, bool isMax, bool isPercentage) = 0;
    /// Star rows, for the breakthrough.
    virtual void Init(battle::ProType proType, int heroID, const hero::star_a_ITEM& cur, const hero::star_a_ITEM& next,
                      bool isMax) = 0;

    /// `proName` is a client string, or 0 to keep the label; the change shows only when it rises.
    virtual void SpecialInit(int proName, int cur, int next, bool isMax) = 0;
    /// The same, showing a fall too; a negative `next` shows the current value alone.
    virtual void SpecialInitShowDown(int proName, int cur, int next, bool isMax) = 0;
    virtual void SetProName(battle::ProType proType) = 0;
};

/// The label of a growth attribute: the four growth texts, or an attribute's name with "加成" for its percents; empty
/// for any other type.
std::string GetHeroGrowValueTextID(battle::ProType proType);

} // namespace game::hero_widgets
