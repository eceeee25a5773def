#pragma once

#include "base/Dict.h"
#include "framework/Singleton.h"
#include "framework/calendar/TimerBase.h"

namespace game {

/// Binds calendar timers to the ids of the period table, and raises their transitions with that id.
class ResTimerMgr : public Singleton<ResTimerMgr> {
public:
    using TimerEvent = Event<const Ref<TimerBase>&, int>;

    class PeriodResTimerEventResponder : public ITimerEventResponder {
    public:
        PeriodResTimerEventResponder(ResTimerMgr* manager, int resId) : mgr(manager), mResID(resId) {}

        int res_id() const { return mResID; }

        void OnStart() override;
        void OnInterval() override;
        void OnStop() override;
        void OnDestroy() override;

    private:
        void Raise(TimerEvent ResTimerMgr::* event) const;

        const Weak<ResTimerMgr> mgr;
        const int mResID;
    };

    /// Logs and throws when the id is taken.
    Ref<PeriodResTimerEventResponder> Add(int resId, const Ref<TimerBase>& timer);
    /// Forgets the id, but its timer's transitions are still raised.
    void Remove(int resId) { _timers.Remove(resId); }

    Ref<TimerBase> FindTimerByResID(int resId) const;
    bool IsTimerRunning(int resId) const;
    List<Ref<PeriodResTimerEventResponder>> resTimers() const { return _timers.Values(); }

    TimerEvent OnTimerStart;
    TimerEvent OnTimerEnd;
    TimerEvent OnTimerInterval;
    TimerEvent OnTimerDestroy;

private:
    Dict<int, Ref<PeriodResTimerEventResponder>> _timers;
};

} // namespace game
