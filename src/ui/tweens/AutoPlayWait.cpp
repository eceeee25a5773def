/*
 * Counts down a short wait that runs only while UILoadingMgr exists and has no loading, and that
 * IsClear can cut short.
 */
#include "ui/tweens/AutoPlayWait.h"

#include "engine/scene/GameTime.h"
#include "ui/behaviours/FPSGameObject.h"
#include "ui/loading/UILoadingMgr.h"

namespace game {

namespace {

bool IsScreenFree() {
    const auto loading = UILoadingMgr::singleton();
    return loading && !loading->HasLoading();
}

} // namespace

void AutoPlayWait::Begin() {
    startEffect = true;
    m_noShowTime = NoShowTime;
}

bool AutoPlayWait::IsClear() {
    const auto monitor = FPSGameObject::singleton();
    return IsScreenFree() && monitor && monitor->FPS() >= ShowTweenMinFrame;
}

// Does not end the wait itself; the caller has to call End.
bool AutoPlayWait::Step() {
    if (!startEffect || !IsScreenFree())
        return false;
    // At 0.016 s a frame, the 0.06 s are used up in the fourth.
    m_noShowTime -= GameTime::delta();
    return m_noShowTime <= 0 || IsClear();
}

} // namespace game
