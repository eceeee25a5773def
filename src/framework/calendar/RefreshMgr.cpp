#include "framework/calendar/RefreshMgr.h"

namespace game {

void RefreshMgr::Add(int resId, Ref<ITimeItem> timeItem) {
    loopItems.Add(resId, New<LoopItem>(resId, std::move(timeItem)));
}

void RefreshMgr::Update(const FrameTimer& ft) {
    if (!lastReported || lastReported->totalSecondL == ft.t.totalSecondL)
        return;
    bool reported = false;
    for (const auto& [id, item] : loopItems) {
        if (const int64_t count = item->GetCycleCount(ft.t, *lastReported)) {
            reported = true;
            onRefresh.Raise(id, static_cast<int>(count), ft.t.totalSecondL);
        }
    }
    if (reported)
        lastReported = ft.t;
}

} // namespace game
