#pragma once

#include "base/List.h"
#include "base/Ref.h"
#include "records/main_line/Enums.h"
#include "records/reward/Reward.h"
#include "records/reward/RewardSet.h"

namespace game::battle {
class PlaceFightData;
}

namespace game::main_line {

/// The main line as the server stores it: the stage, and the clocks of the idle gains.
class DBMainData : public Object {
public:
    static void Describe(Class<DBMainData>& c);

    int MainID = 0;
    int leftSecond = 0;
    int finalAddMoneyTime = 0;
    int finalAddExpTime = 0;
    int finalAddDropTime = 0;
    bool isCurrentLevelVictory = false;
    int offLineTimeSecond_drop = 0;
    int offLineTimeSecond_goldAndExp = 0;
    List<Reward> TempRewards;
    Ref<RewardSet> WillFetchRewards;
    bool IsFastBubbleOver = false;
    int OnhookStartSecond = 0;
    int OnHookID_eFirstVersion = 1;
    bool IsHandleOverFirstVersion = false;
};

/// The main line's state at login.
class InitPushData : public Object {
public:
    static void Describe(Class<InitPushData>& c);

    std::string ToString() const override;

    Ref<RewardSet> rewards;
    int levelID = 0;
    int leftSecond = 0;
    bool isCurrentLevelVictory = false;
    bool IsFastBattleBubbleOver = false;
    int oldOnhookID = 0;
};

/// Whether and where the player may move on.
class MainLineLevelData : public Object {
public:
    static void Describe(Class<MainLineLevelData>& c);

    bool isAllowed = false;
    int NewLevelID = 0;
    int leftsecond = 0;
};

/// The reply to starting a fight.
class MainLineFightData : public Object {
public:
    static void Describe(Class<MainLineFightData>& c);

    MainLineFightStatus status = MainLineFightStatus::NotAllow;
    Ref<battle::PlaceFightData> fightData;
    Ref<RewardSet> dropData;
    Ref<MainLineLevelData> mainLineLevelData;
};

/// The reply to fetching the idle gains or those of a fast battle.
class FetchRewardsBackData : public Object {
public:
    static void Describe(Class<FetchRewardsBackData>& c);

    bool status = false;
    int goldCount = 0;
    int expCount = 0;
    Ref<RewardSet> rewards = New<RewardSet>();
};

/// Heroes chosen at random for the team.
class MainTeamData : public Object {
public:
    static void Describe(Class<MainTeamData>& c);

    bool status = false;
    List<int> randomHeros;
};

} // namespace game::main_line
