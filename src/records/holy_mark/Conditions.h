#pragma once

#include "base/Ref.h"
#include "records/backpack/IItem.h"
#include "records/statistics/ConditionActionData.h"

namespace game::holy_mark {

/// The core level of one hero.
class HeroHolyCoreLevelActionData : public statistics::ConditionActionData {
public:
    static void Describe(Class<HeroHolyCoreLevelActionData>& c);

    int resID = 0;
};

/// The heroes whose core level passes a comparison.
class HolyCoreLevelHeroNumActionData : public statistics::ConditionActionData {
public:
    static void Describe(Class<HolyCoreLevelHeroNumActionData>& c);

    Ref<statistics::ConditionValueFuncData> level;
};

/// The holy marks whose quality passes a comparison.
class HolyMarkQualityNumActionData : public statistics::ConditionActionData {
public:
    static void Describe(Class<HolyMarkQualityNumActionData>& c);

    /// Whether a bag item counts: a holy mark whose quality passes.
    bool CheckConditionData(const Ref<backpack::IItem>& item) const {
        return item && item->I_itemType() == backpack::BackPackEnum::ItemType::Item_HolyMark && quality &&
               quality->Check(static_cast<int64_t>(item->I_quality()));
    }

    Ref<statistics::ConditionValueFuncData> quality;
};

} // namespace game::holy_mark
