#pragma once

#include "base/Dict.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/offline_report/Enums.h"
#include "records/player/PlayerLogicDataBase.h"
#include "records/reward/StateReward.h"

namespace game::offline_report {

/// How long the player was away and what each system earned meanwhile.
class OffLineReportData : public Object {
public:
    static void Describe(Class<OffLineReportData>& c);

    double time = 0;
    Dict<OffLineReprotSystem, List<Ref<StateReward>>> AllRewards;
};

/// The saved block of the offline report, which saves nothing.
class OffLineReportPublicDatas : public PlayerLogicDataBase {
public:
    static void Describe(Class<OffLineReportPublicDatas>& c);
};

} // namespace game::offline_report
