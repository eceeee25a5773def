#pragma once

#include "base/Dict.h"
#include "base/Ref.h"
#include "records/player/PlayerLogicDataBase.h"

#include <cstdint>

namespace game::statistics {

/// A counter that the server keeps.
class StatisticsItemData : public Object {
public:
    static void Describe(Class<StatisticsItemData>& c);

    int statisticsID = 0;
    int64_t count = 0;
};

/// The saved counters.
class StatisticsDatas : public PlayerLogicDataBase {
public:
    static void Describe(Class<StatisticsDatas>& c);

    Dict<uint32_t, Ref<StatisticsItemData>> allStatistics;
};

/// The saved block of the conditions that span features, which save nothing.
class StatisticsWrapperPublicDatas : public PlayerLogicDataBase {
public:
    static void Describe(Class<StatisticsWrapperPublicDatas>& c);
};

} // namespace game::statistics
