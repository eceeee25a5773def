/*
 * Tracks the player's rank, which comes either from the OnRiskerChange push or from
 * UpdatePlayerRiskerLevel. Conditions are judged by the statistics logic through IsMet, which the
 * portrait checks share.
 */
#include "economy/profile/PlayerUserLogic.h"
#include "economy/profile/Tables.h"
#include "social/statistics/api/IStatisticsLogic.h"
#include "ui/core/Instances.h"

namespace game::profile {

bool PlayerUserLogic::IsMet(int condition) const {
    return GetPlayerLogic<statistics::IStatisticsLogic>()->CheckFinish(condition);
}

void PlayerUserLogic::OnRiskerChange(int id) {
    risk = id;
    OnRiskerChangeEvent.Raise(id);
}

Ref<risker_ITEM> PlayerUserLogic::CheckRisk() const {
    return risk < 1 ? nullptr : risker_Table::Find(risk);
}

bool PlayerUserLogic::CheckPlayerRisk(int riskID) const {
    if (const Ref<risker_ITEM> rank = risker_Table::Find(riskID))
        return IsMet(rank->condition);
    MyLog::LogError("risker_Table_item {0} is null", riskID);
    return true;
}

void PlayerUserLogic::UpdatePlayerRiskerLevel() {
    const Ref<risker_Table> ranks = risker_Table::singleton();
    // Ranks run from the lowest, so the first hit from the end is the highest. With three ranks of
    // which the first two are met, index 2 fails and index 1 is taken. If none is met, risk keeps
    // its value.
    for (int index = ranks->items().Count() - 1; index >= 0; --index) {
        if (const Ref<risker_ITEM> rank = ranks->GetItemByIndex(index); IsMet(rank->condition)) {
            risk = rank->id;
            return;
        }
    }
}

Ref<Node> PlayerUserLogic::CreatePlayerRisker(const Ref<Node>& parent) {
    return CreateInstance("UI/Risker/UIRiskerButton", parent);
}

} // namespace game::profile
