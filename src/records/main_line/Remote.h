#pragma once

#include "records/main_line/MainLineData.h"
#include "records/remote/Method.h"

namespace game::main_line {

struct IMainLineServer {
    static constexpr RemoteInterface info{"Game.MainLines.IMainLineServer", "31AC49B6-AFE4-4489-8D08-2879FBFC63AD"};

    static constexpr Method<Task<Ref<MainLineFightData>>()> StartFight{info, 1, "StartFight"};
    /// Collects what was earned while idle.
    static constexpr Method<Ref<FetchRewardsBackData>(bool onlyMoneyAndExp)> FetchReward{info, 2, "FetchReward"};
    static constexpr Method<Ref<FetchRewardsBackData>()> FetchFastBattleReward{info, 6, "FetchFastBattleReward",
                                                                               remote::LimitedTo(SystemOpenTypeID{30})};
    static constexpr Method<bool(int onhookID)> JumpToOnHookStage_GM{info, 7, "JumpToOnHookStage_GM", remote::GmOnly};
    /// The fast-battle tip was shown.
    static constexpr Method<void()> CheckFastBattle{info, 8, "CheckFastBattle"};

    using Methods = MethodList<StartFight, FetchReward, FetchFastBattleReward, JumpToOnHookStage_GM, CheckFastBattle>;
};

struct IMainLineClient {
    static constexpr RemoteInterface info{"Game.MainLines.IMainLineClient", "68CCEF8F-DC1E-4993-B8A9-B310FB081EF7"};

    static constexpr Method<void(Ref<InitPushData> data)> InitData{info, 1, "InitData"};
    /// The current idle level and the time it has left.
    static constexpr Method<void(int levelID, int leftSecond)> NowMainData{info, 2, "NowMainData"};
    static constexpr Method<void(Ref<MainLineLevelData> data)> ResetLeveldata{info, 3, "ResetLeveldata"};
    /// When experience was last collected.
    static constexpr Method<void(int second)> UpdateFinalFetchExpSecond{info, 4, "UpdateFinalFetchExpSecond"};

    using Methods = MethodList<InitData, NowMainData, ResetLeveldata, UpdateFinalFetchExpSecond>;
};

} // namespace game::main_line
