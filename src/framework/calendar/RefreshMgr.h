#pragma once

#include "base/Dict.h"
#include "base/Event.h"
#include "framework/Singleton.h"
#include "framework/calendar/RefreshRules.h"
#include "framework/entity/Componant.h"

namespace game {

/// A refresh rule under its id.
class LoopItem : public Object {
public:
    LoopItem(int id, Ref<ITimeItem> timeItem) : id(id), timeItem(std::move(timeItem)) {}

    int64_t GetCycleCount(const TimeInfo& tNow, const TimeInfo& tLast) const {
        return timeItem->GetCycleCount(tNow, tLast);
    }

    const int id;
    const Ref<ITimeItem> timeItem;
};

/// Tells its listeners how many refresh points of each rule have passed since it last reported any. When a listener
/// throws, the next frame reports the same refreshes again, to all of them.
class RefreshMgr : public ReplaceableSingleton<RefreshMgr, Componant>, public IUpdate {
public:
    /// Refresh points before this time are never reported.
    void Start(DateTime startTime) { m_lastUpdateTime = TimeInfo(startTime); }
    /// None before Start.
    const std::optional<TimeInfo>& lastUpdateTime() const { return m_lastUpdateTime; }

    /// Throws when the id is taken.
    void Add(int resId, Ref<ITimeItem> timeItem);
    Ref<LoopItem> LoopItemMap(int id) const { return m_LoopItemMap.Get(id); }

    void Update(const FrameTimer& ft) override;

    /// (id, refresh count, the current second). The count is negative when the clock was set back.
    Event<int, int, int64_t> onRefresh;

private:
    Dict<int, Ref<LoopItem>> m_LoopItemMap;
    std::optional<TimeInfo> m_lastUpdateTime;
};

} // namespace game
