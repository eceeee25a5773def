#pragma once

#include "base/List.h"
#include "base/NullableString.h"
#include "base/Ref.h"
#include "records/activity/BaseActivity.h"
#include "records/activity/DBActivity.h"

namespace game::summon {

/// One round of a ten-draw activity.
class GetCardTenRoundUnit : public Object {
public:
    static void Describe(Class<GetCardTenRoundUnit>& c);

    int roundIndex = 1;
    int cutOff = -1;
    int rewardID = -1;
    bool isShowInMain = false;
};

/// An activity that offers rounds of ten summons.
class GetCardTenActivity : public activity::BaseActivity {
public:
    static void Describe(Class<GetCardTenActivity>& c);

    /// Also copies the rounds, into new units, when the source is a ten-draw activity too.
    void Clone(const activity::BaseActivity& source) override;

    bool showAsForever = false;
    int templateID = 0;
    int roundCount = 8;
    List<Ref<GetCardTenRoundUnit>> roundUnitList;
    NullableString titleImage = "";
};

/// The stored form of GetCardTenRoundUnit.
class GetCardTenRoundUnitDB : public Object {
public:
    static void Describe(Class<GetCardTenRoundUnitDB>& c);

    int roundIndex = 1;
    int cutOff = -1;
    int rewardID = -1;
    bool isShowInMain = false;
};

/// The stored form of GetCardTenActivity.
class DBGetCardTen : public activity::DBActivity {
public:
    static void Describe(Class<DBGetCardTen>& c);

    bool showAsForever = false;
    int templateID = 0;
    int roundCount = 8;
    List<Ref<GetCardTenRoundUnitDB>> roundUnitList;
    NullableString titleImage = "";
};

} // namespace game::summon
