#pragma once

#include "base/Guid.h"
#include "ui/windows/WindowData.h"

namespace game::power_ranking {

constexpr Guid BattleValueRankingLogicId{"A62F820A-928A-43FE-B423-F7C485761DC7"};

/// The ranking by battle value, or its reward table.
constexpr const char* BattleValueRankingUIName = "BattleValueRankingUI";

class BattleValueRankingUIData : public WindowData {
public:
    static void Describe(Class<BattleValueRankingUIData>& c) { c.Base<WindowData>(); }

    /// The reward table rather than the ranking.
    bool IsRewardUI = false;
};

} // namespace game::power_ranking
