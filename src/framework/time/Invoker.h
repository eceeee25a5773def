#pragma once

#include "base/Callback.h"
#include "base/List.h"
#include "framework/collections/PriorityQueue.h"
#include "framework/time/TimeInfo.h"

namespace game {

/// Delayed and repeating calls that run only while their owner steps them, at a known point of its frame.
class Invoker {
public:
    class IntervalHand : public Object {
    public:
        IntervalHand(double intervalTime, int maxTimes)
            : intervalTime(intervalTime), curTime(intervalTime), maxTimes(maxTimes) {}

        /// It does not run again.
        void NotifyDestroy() { willDestroy = true; }

        Event<> OnInterval;
        bool willDestroy = false;

    private:
        friend Invoker;

        void Step(double seconds);

        const double intervalTime;
        double curTime;
        int maxTimes;
    };

    /// Runs `fun` after `time` seconds, or inside this call when that is 0 or less. It cannot be cancelled.
    void Invoke(float time, Action<> fun);

    /// Runs at most once per frame; what a frame overshoots the interval by is dropped. A `maxTimes` of 0 or less
    /// means without end. A failure of `fun` reaches the caller of TryUpdate.
    Ref<IntervalHand> IntervalInvoke(float intervalTime, int maxTimes, Action<> fun);
    Ref<IntervalHand> IntervalInvoke(float intervalTime, Action<> fun);

    void TryUpdate(const FrameTimer& ft);
    /// Nothing that is pending runs.
    void Clrea();

private:
    struct Invoke_s {
        /// The earlier call ranks higher.
        bool operator<(const Invoke_s& other) const { return other.mExcTime < mExcTime; }

        double mExcTime;
        Action<> mFun;
    };

    PriorityQueue<Invoke_s> mInvokes;
    List<Ref<IntervalHand>> Intervals;
};

} // namespace game
