/*
 * Asks every rule how many refresh points lie between the last reported time and now, and raises
 * onRefresh for each count that is not zero. Nothing happens before Start.
 */
#include "framework/calendar/RefreshMgr.h"

namespace game {

void RefreshMgr::Add(int resId, Ref<ITimeItem> timeItem) {
    m_LoopItemMap.Add(resId, New<LoopItem>(resId, std::move(timeItem)));
}

void RefreshMgr::Update(const FrameTimer& ft) {
    if (!m_lastUpdateTime || m_lastUpdateTime->totalSecondL == ft.t.totalSecondL)
        return;
    bool reported = false;
    for (const auto& [id, item] : m_LoopItemMap) {
        if (const int64_t count = item->GetCycleCount(ft.t, *m_lastUpdateTime)) {
            reported = true;
            onRefresh.Raise(id, static_cast<int>(count), ft.t.totalSecondL);
        }
    }
    // Moves on only after a report. Until then the counts run from the older time, so no point is
    // lost between frames.
    if (reported)
        m_lastUpdateTime = ft.t;
}

} // namespace game
