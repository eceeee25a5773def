#include "framework/time/Invoker.h"

#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"

namespace game {

void Invoker::IntervalHand::Step(double seconds) {
    if (willDestroy)
        return;
    if (curTime > seconds) {
        curTime -= seconds;
        return;
    }
    if (maxTimes > 0 && --maxTimes == 0)
        willDestroy = true;
    OnInterval.Raise();
    curTime = intervalTime;
}

void Invoker::Invoke(float time, Action<> fun) {
    if (!fun)
        return;
    if (time <= 0)
        fun();
    else
        invokes.Push({TimeMgr::singleton()->totalSecondD() + time, std::move(fun)});
}

Ref<Invoker::IntervalHand> Invoker::IntervalInvoke(float intervalTime, int maxTimes, Action<> fun) {
    const auto hand = New<IntervalHand>(intervalTime, maxTimes);
    hand->OnInterval.Add(hand, std::move(fun));
    return intervals.Add(hand);
}

Ref<Invoker::IntervalHand> Invoker::IntervalInvoke(float intervalTime, Action<> fun) {
    return IntervalInvoke(intervalTime, -1, std::move(fun));
}

void Invoker::TryUpdate(const FrameTimer& ft) {
    while (invokes.Count() > 0 && invokes.Top().excTime <= ft.t.totalSecondD) {
        try {
            invokes.Pop().fun();
        } catch (const std::exception& error) {
            MyLog::LogError("invok error!{0}", error);
        }
    }
    // By index: a callback may add hands, which start with the next frame, or clear them all.
    for (int i = 0, count = intervals.Count(); i < count && intervals.HasIndex(i); ++i)
        Ref(intervals[i])->Step(ft.deltaTimeD);
    intervals.RemoveAll([](const Ref<IntervalHand>& hand) { return hand->willDestroy; });
}

void Invoker::Clrea() {
    invokes.Clear();
    intervals.Clear();
}

} // namespace game
