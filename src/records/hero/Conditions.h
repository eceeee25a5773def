#pragma once

#include "base/Ref.h"
#include "records/statistics/ConditionActionData.h"

namespace game::hero {

/// The heroes whose relation level passes a comparison.
class CityWalkRelationActionData : public statistics::ConditionActionData {
public:
    static void Describe(Class<CityWalkRelationActionData>& c);

    Ref<statistics::ConditionValueFuncData> relationValue;
};

/// The battle value of one hero.
class HeroBattlePowerActionData : public statistics::ConditionActionData {
public:
    static void Describe(Class<HeroBattlePowerActionData>& c);

    int resID = 0;
};

/// The heroes whose battle value passes a comparison.
class HeroBattlePowerNumActionData : public statistics::ConditionActionData {
public:
    static void Describe(Class<HeroBattlePowerNumActionData>& c);

    Ref<statistics::ConditionValueFuncData> battlePower;
};

/// The level of one hero.
class HeroLevelActionData : public statistics::ConditionActionData {
public:
    static void Describe(Class<HeroLevelActionData>& c);

    int resID = 0;
};

/// The heroes whose level passes a comparison.
class HeroLevelNumActionData : public statistics::ConditionActionData {
public:
    static void Describe(Class<HeroLevelNumActionData>& c);

    Ref<statistics::ConditionValueFuncData> level;
};

/// The heroes owned.
class HeroNumActionData : public statistics::ConditionActionData {
public:
    static void Describe(Class<HeroNumActionData>& c);
};

/// The quality of one hero.
class HeroQualityActionData : public statistics::ConditionActionData {
public:
    static void Describe(Class<HeroQualityActionData>& c);

    int resID = 0;
};

/// The heroes whose quality passes a comparison.
class HeroQualityNumActionData : public statistics::ConditionActionData {
public:
    static void Describe(Class<HeroQualityNumActionData>& c);

    Ref<statistics::ConditionValueFuncData> quality;
};

/// The stars of one hero.
class HeroStarActionData : public statistics::ConditionActionData {
public:
    static void Describe(Class<HeroStarActionData>& c);

    int resID = 0;
};

/// The heroes whose stars pass a comparison.
class HeroStarNumActionData : public statistics::ConditionActionData {
public:
    static void Describe(Class<HeroStarNumActionData>& c);

    Ref<statistics::ConditionValueFuncData> starLevel;
};

} // namespace game::hero
