/*
 * Keeps one-shot calls in a queue ordered by due time and repeating ones in a list; TryUpdate runs
 * the due calls first, then steps the list.
 */
#include "framework/time/Invoker.h"

#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"

namespace game {

// `curTime` is the time left. With an interval of 1.0 and frames of 0.4 it goes 1.0, 0.6, 0.2; the
// third frame fires and sets it back to 1.0.
void Invoker::IntervalHand::Step(double seconds) {
    if (willDestroy)
        return;
    if (curTime > seconds) {
        curTime -= seconds;
        return;
    }
    // Counted before the call, so the last run already sees `willDestroy` set.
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
        mInvokes.Push({TimeMgr::singleton()->totalSecondD() + time, std::move(fun)});
}

Ref<Invoker::IntervalHand> Invoker::IntervalInvoke(float intervalTime, int maxTimes, Action<> fun) {
    const auto hand = New<IntervalHand>(intervalTime, maxTimes);
    hand->OnInterval.Add(hand, std::move(fun));
    return Intervals.Add(hand);
}

Ref<Invoker::IntervalHand> Invoker::IntervalInvoke(float intervalTime, Action<> fun) {
    return IntervalInvoke(intervalTime, -1, std::move(fun));
}

void Invoker::TryUpdate(const FrameTimer& ft) {
    while (mInvokes.Count() > 0 && mInvokes.Top().mExcTime <= ft.t.totalSecondD) {
        try {
            // Popped before it runs, so a call that throws is not tried again.
            mInvokes.Pop().mFun();
        } catch (const std::exception& error) {
            MyLog::LogError("invok error!{0}", error);
        }
    }
    // By index: a callback may add hands, which start with the next frame, or clear them all.
    for (int i = 0, count = Intervals.Count(); i < count && Intervals.HasIndex(i); ++i)
        Ref(Intervals[i])->Step(ft.deltaTimeD);
    // Removal waits until the loop is over, so that no hand is skipped.
    Intervals.RemoveAll([](const Ref<IntervalHand>& hand) { return hand->willDestroy; });
}

void Invoker::Clrea() {
    mInvokes.Clear();
    Intervals.Clear();
}

} // namespace game
