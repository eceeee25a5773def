#pragma once

#include "base/Ref.h"
#include "records/statistics/ConditionActionData.h"

namespace game::team {

/// The battle value of a team.
class TeamBattlePowerActionData : public statistics::ConditionActionData {
public:
    static void Describe(Class<TeamBattlePowerActionData>& c);
};

/// Whether a team has enough heroes of one family of gods.
class TeamHeroGodFamilyNumActionData : public statistics::ConditionActionData {
public:
    static void Describe(Class<TeamHeroGodFamilyNumActionData>& c);

    int from = 0;
    Ref<statistics::ConditionValueFuncData> countFunc;
};

/// Whether a team has enough heroes whose level passes a comparison.
class TeamHeroLevelNumActionData : public statistics::ConditionActionData {
public:
    static void Describe(Class<TeamHeroLevelNumActionData>& c);

    Ref<statistics::ConditionValueFuncData> levelFunc;
    Ref<statistics::ConditionValueFuncData> countFunc;
};

/// Whether a team has enough heroes whose quality passes a comparison.
class TeamHeroQualityNumActionData : public statistics::ConditionActionData {
public:
    static void Describe(Class<TeamHeroQualityNumActionData>& c);

    Ref<statistics::ConditionValueFuncData> qualityFunc;
    Ref<statistics::ConditionValueFuncData> countFunc;
};

/// Whether a team has enough heroes whose stars pass a comparison.
class TeamHeroStarNumActionData : public statistics::ConditionActionData {
public:
    static void Describe(Class<TeamHeroStarNumActionData>& c);

    Ref<statistics::ConditionValueFuncData> starLevelFunc;
    Ref<statistics::ConditionValueFuncData> countFunc;
};

} // namespace game::team
