#pragma once

#include "base/Ref.h"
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

    Ref<statistics::ConditionValueFuncData> quality;
};

} // namespace game::holy_mark
