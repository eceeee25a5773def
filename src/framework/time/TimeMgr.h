#pragma once

// The client's one clock: the device's local time plus an offset that aligns it with the server. It moves once per
// frame, so all code sees one time per frame, and it runs what was put off:
//
//     TimeMgr::singleton()->AddOnceEvent(0.5, Bind<&TipUI::Hide>(this));
//     co_await TimeMgr::singleton()->TimeAsync(2);
//
// A callback that throws is logged and the frame goes on. Main thread only, except where a member says otherwise.

#include "base/Callback.h"
#include "base/Task.h"
#include "framework/Singleton.h"
#include "framework/collections/PriorityQueue.h"
#include "framework/time/TimeInfo.h"

namespace game {

class IEventHandle {
public:
    virtual ~IEventHandle() = default;
    /// The event is not called again, and lets go of its callback.
    virtual void Cancle() = 0;
};

/// The callback of a timed event: a function of (handle, number of intervals that passed), of the handle alone, or of
/// nothing. The handle is a `const Ref<IEventHandle>&`.
struct OnTimeEvent {
    OnTimeEvent(std::nullptr_t = nullptr) {}

    template <class Function>
        requires(!std::is_same_v<Function, OnTimeEvent>)
    OnTimeEvent(Function function) : type(&typeid(Function)) {
        if constexpr (std::is_constructible_v<bool, Function>)
            if (!static_cast<bool>(function))
                return;
        call = [function = std::move(function)](const Ref<IEventHandle>& handle, int count) mutable {
            if constexpr (std::is_invocable_v<Function&, const Ref<IEventHandle>&, int>)
                function(handle, count);
            else
                detail::CallHandler<void>(function, handle);
        };
    }

    Action<const Ref<IEventHandle>&, int> call;
    const std::type_info* type = nullptr;
};

class TimeBaseMgr : public Object {
public:
    static constexpr int Endless = -1;
    static constexpr DateTime cStartTime = TimeInfo::Epoch;
    static constexpr TimeInfo cStartTimeInfo{};

    TimeBaseMgr();
    ~TimeBaseMgr() override;

    const TimeInfo& curTime() const { return mCurTime; }
    const TimeInfo& lastTime() const { return mLastTime; }
    DateTime Now() const { return mCurTime.Now; }
    /// Any thread.
    int totalSecond() const { return currentSecond; }
    int64_t totalSecondL() const { return mCurTime.totalSecondL; }
    double totalSecondD() const { return mCurTime.totalSecondD; }
    /// The run time: the clock at the start, moved on by the device's steady clock (Clock::Elapsed), never by the
    /// device's wall clock or its alignment with the server's. Timed events, time-outs and every duration are
    /// measured on it, so that the alignment at login, hours away on a device whose clock is off, a user who sets the
    /// device's clock, or a change to or from summer time neither fires them at once nor holds them back. Any thread.
    int runSecond() const { return currentRunSecond; }
    double runSecondD() const { return mRunTime.totalSecondD; }

    static TimeInfo makeTimeInfo(DateTime time) { return TimeInfo(time); }
    static TimeInfo makeTimeInfoBySecond(int64_t second) { return TimeInfo::FromSecond(second); }
    static FrameTimer makeFrameTime(const TimeInfo& earlier, const TimeInfo& later) { return {earlier, later}; }
    /// The time at this very moment rather than at the start of the frame.
    TimeInfo makeTimeInfoByNow() const;
    /// Aligns the clock with the server's, from the next frame on.
    void SetTime(DateTime serverNow);

    /// One frame: moves the clock, runs the next-frame actions, then fires the due events. The first form reads the
    /// device's clocks; the others step both the clock and the run time by the given step, whatever the real time.
    FrameTimer Update();
    FrameTimer Update(double addSecond);
    FrameTimer Update(const TimeInfo& cur);

    void NextFrame(Action<> action);

    /// First due one interval from this frame's time (its run time, see runSecond). An event fires at most once per
    /// frame, however late it is, and stays on its grid. A repeating one runs until it is cancelled, also when its
    /// callback's owner is gone.
    Ref<IEventHandle> AddEvent(double seconds, int eventCount, OnTimeEvent callback);
    Ref<IEventHandle> AddEvent(double seconds, OnTimeEvent callback);
    Ref<IEventHandle> AddOnceEvent(double seconds, OnTimeEvent callback);
    /// Due in the first frame whose time is `when` or later, on the clock as aligned by then: for what happens at a
    /// time of the server's, such as a mail's expiry, and may be timed before the clock is aligned at login.
    Ref<IEventHandle> AddOnceEventAt(DateTime when, OnTimeEvent callback);

    Task<bool> NextFrameAsync();
    Task<bool> TimeAsync(double seconds);
    /// Polls until the condition holds or more than `time_out` whole seconds have passed (never, if that is below 1),
    /// and gives the condition's last answer.
    Task<bool> ConditionAsync(std::function<bool()> condition, int time_out, double check_interval);
    /// True when the task ends first, also by failing; false when the time-out does (never, if that is 0 or less).
    Task<bool> WaitAsync(const Task<>& task, double time_out);

    /// Any thread.
    std::atomic<int64_t> total_frames = 0;

protected:
    /// Forgets all actions and events, which abandons the waits.
    void DropPending();

private:
    class EventInfo;

    struct Pending {
        double mNextEventSecond;
        Ref<EventInfo> event;
    };
    struct EventInfoCom {
        int operator()(const Pending& x, const Pending& y) const {
            return DefaultComparer()(y.mNextEventSecond, x.mNextEventSecond);
        }
    };

    using Events = PriorityQueue<Pending, EventInfoCom>;

    FrameTimer Step(const TimeInfo& cur, const TimeInfo& run);
    void RunNextFrameActions();
    void FireDueEvents();
    void FireDue(Events& events, double now);

    TimeSpan mTimeOffset;
    // The run time less the steady clock, at the last frame that read both.
    TimeSpan mRunLessSteady;
    TimeInfo mCurTime;
    TimeInfo mLastTime;
    TimeInfo mRunTime;
    std::atomic<int> currentSecond;
    std::atomic<int> currentRunSecond;
    std::optional<Task<bool>> nextFrameTask;
    std::vector<Action<>> mNextFrameRuns;
    // Due on the run time, and on the clock.
    Events mCurstomEvents;
    Events mClockEvents;
    // Empty between frames; kept for their capacity.
    std::vector<Action<>> mTempNextFrameRuns;
    std::vector<Pending> tempEvents;
};

class TimeMgr : public Singleton<TimeMgr, TimeBaseMgr> {
public:
    void ClearSingleton() override;
};

} // namespace game
