#pragma once

#include "base/Ref.h"
#include "records/statistics/ConditionActionData.h"

namespace game::statistics {

/// The heroes whose stars and quality pass two comparisons.
class HeroStartQualityActionData : public ConditionActionData {
public:
    static void Describe(Class<HeroStartQualityActionData>& c);

    Ref<ConditionValueFuncData> startFunc;
    Ref<ConditionValueFuncData> qualityFunc;
};

/// Awakenings of heroes whose quality passes a comparison.
class HeroQualityAwakenNumActionData : public ConditionActionData {
public:
    static void Describe(Class<HeroQualityAwakenNumActionData>& c);

    Ref<ConditionValueFuncData> quality;
};

/// Breakthroughs of heroes whose quality passes a comparison.
class HeroQualityBreakThroughNumActionData : public ConditionActionData {
public:
    static void Describe(Class<HeroQualityBreakThroughNumActionData>& c);

    Ref<ConditionValueFuncData> quality;
};

/// Summons.
class SummonHeroTimesActionData : public ConditionActionData {
public:
    static void Describe(Class<SummonHeroTimesActionData>& c);
};

/// Summons from one banner.
class DesignatedSummonHeroTimesActionData : public ConditionActionData {
public:
    static void Describe(Class<DesignatedSummonHeroTimesActionData>& c);

    int id = 0;
};

/// Divinations.
class DivineTimesActionData : public ConditionActionData {
public:
    static void Describe(Class<DivineTimesActionData>& c);
};

/// Holy marks made.
class MakeHolyMarkNumActionData : public ConditionActionData {
public:
    static void Describe(Class<MakeHolyMarkNumActionData>& c);
};

/// Holy marks refined.
class RefineHolyMarkTimesActionData : public ConditionActionData {
public:
    static void Describe(Class<RefineHolyMarkTimesActionData>& c);
};

/// Factors combined.
class SynthetiseFactorTimesActionData : public ConditionActionData {
public:
    static void Describe(Class<SynthetiseFactorTimesActionData>& c);
};

/// Devices activated.
class ActiveDeviceCountActionData : public ConditionActionData {
public:
    static void Describe(Class<ActiveDeviceCountActionData>& c);
};

/// Devices at their highest level.
class MaxLevelDeviceCountActionData : public ConditionActionData {
public:
    static void Describe(Class<MaxLevelDeviceCountActionData>& c);
};

/// Whether some personality has reached a level.
class GoldGridMeetLvActionData : public ConditionActionData {
public:
    static void Describe(Class<GoldGridMeetLvActionData>& c);

    int lv = 0;
};

/// Upgrades of personalities.
class GoldGridUpgradeCountActionData : public ConditionActionData {
public:
    static void Describe(Class<GoldGridUpgradeCountActionData>& c);
};

/// Runes combined.
class RuneComData : public ConditionActionData {
public:
    static void Describe(Class<RuneComData>& c);
};

/// Upgrades of weapons to a level.
class WeaponUpLevelData : public ConditionActionData {
public:
    static void Describe(Class<WeaponUpLevelData>& c);

    int level = 0;
};

} // namespace game::statistics
