/*
 * Keeps a clock that moves once per frame and runs deferred work on it. The Update forms end in
 * Step, which moves the clock and the run time, then runs the next-frame actions, then fires due
 * events, so callbacks already see the new frame's time. One event queue is compared with the run
 * time, the other with the server-aligned clock. The awaitable waits rest on these queues: a
 * callback holds the TaskSource and completes it when it runs.
 */
#include "framework/time/TimeMgr.h"

#include "base/Numeric.h"
#include "framework/log/MyLog.h"
#include "framework/threads/MainThreadLogic.h"
#include "framework/time/Clock.h"

#include <cmath>

namespace game {

namespace {

std::string_view KindName(DateTimeKind kind) {
    return kind == DateTimeKind::Utc ? "Utc" : kind == DateTimeKind::Local ? "Local" : "Unspecified";
}

/// Like Task::Then, but a task that ends on another thread comes back through the main-thread queue, which the frame
/// drains before the context.
void ThenInMainThreadQueue(const Task<>& task, Action<> callback) {
    // The queue is current only while Then registers the callback; the caller's context is put
    // back afterwards. Without a MainThreadLogic the caller's context serves.
    const Ref<TaskContext> context = TaskContext::Current();
    if (const Ref<TaskContext> queue = MainThreadLogic::singleton())
        TaskContext::SetCurrent(queue);
    task.Then(std::move(callback));
    TaskContext::SetCurrent(context);
}

} // namespace

class TimeBaseMgr::EventInfo : public Object, public IEventHandle {
public:
    EventInfo(double interval, int eventCount, OnTimeEvent callback)
        : mSecondPerEvent(interval), mNextEventSecondScale(interval > 0 ? 1 / interval : 0), eventCount(eventCount),
          callback(std::move(callback)) {}

    // The queue entry stays until it is due; Fire then sees the zero count and FireDue drops it.
    void Cancle() override {
        eventCount = 0;
        callback = nullptr;
    }

    /// Moves `due` past `now`, and tells whether firings are left.
    bool Fire(double now, double& due) {
        if (eventCount == 0)
            return false;
        // With interval 2, due 10 and now 15, floor(2.5) + 1 gives 3 intervals, so the callback
        // gets 3 and the next due time is 16. If just 2 firings were left, the count is 2 and the
        // event ends. An interval of 0 has scale 0 and so counts 1.
        const double intervals = std::floor((now - due) * mNextEventSecondScale) + 1;
        const int count = ToInt(std::min<double>(intervals, eventCount > 0 ? eventCount : INT32_MAX));
        due += mSecondPerEvent * count;
        if (eventCount > 0)
            eventCount -= count;

        // Held here, so that the callback may cancel its own event.
        OnTimeEvent running = std::exchange(callback, nullptr);
        try {
            if (running.call)
                running.call(this, count);
        } catch (const std::exception& error) {
            MyLog::LogError("time exc error!{0},{1}", FullTypeName(*running.type), error);
        }
        // A cancel from within the callback has zeroed the count, so the callback is let go
        // instead of being put back.
        if (eventCount != 0)
            callback = std::move(running);
        return eventCount != 0;
    }

private:
    const double mSecondPerEvent;
    const double mNextEventSecondScale;
    int eventCount;
    OnTimeEvent callback;
};

// mTimeOffset must stay declared ahead of mCurTime, because makeTimeInfoByNow reads it while
// mCurTime is being initialised.
TimeBaseMgr::TimeBaseMgr()
    : mCurTime(makeTimeInfoByNow()), mLastTime(mCurTime), mRunTime(mCurTime), currentSecond(mCurTime.totalSecond),
      currentRunSecond(mRunTime.totalSecond) {
    // If the run time starts at 09:00:05 with 5 seconds elapsed, this is 09:00:00, and 8 seconds
    // elapsed later gives 09:00:08.
    mRunLessSteady = mRunTime.Now - DateTime(Clock::Current().Elapsed().ticks());
}

TimeBaseMgr::~TimeBaseMgr() = default;

TimeInfo TimeBaseMgr::makeTimeInfoByNow() const {
    return TimeInfo(Clock::Current().LocalNow() + mTimeOffset);
}

void TimeBaseMgr::SetTime(DateTime serverNow) {
    MyLog::Log("SetTime {0}:{1}", KindName(serverNow.kind()), serverNow);
    // Measured against the raw device time, so a repeated call replaces the offset rather than
    // adding to it.
    mTimeOffset = serverNow - Clock::Current().LocalNow();
}

FrameTimer TimeBaseMgr::Update() {
    // A step of the wall clock, or of its alignment, shows in this frame's time and stays out of its run time.
    const TimeInfo run(DateTime(Clock::Current().Elapsed().ticks()) + mRunLessSteady);
    return Step(makeTimeInfoByNow(), run);
}

FrameTimer TimeBaseMgr::Update(double addSecond) {
    return Update(TimeInfo(mCurTime.Now.AddSeconds(addSecond)));
}

FrameTimer TimeBaseMgr::Update(const TimeInfo& cur) {
    return Step(cur, TimeInfo(mRunTime.Now + (cur.Now - mCurTime.Now)));
}

FrameTimer TimeBaseMgr::Step(const TimeInfo& cur, const TimeInfo& run) {
    const FrameTimer frame(mCurTime, cur);
    mLastTime = std::exchange(mCurTime, frame.t);
    mRunTime = run;
    currentSecond = mCurTime.totalSecond;
    currentRunSecond = mRunTime.totalSecond;
    ++total_frames;
    RunNextFrameActions();
    FireDueEvents();
    return frame;
}

void TimeBaseMgr::RunNextFrameActions() {
    if (mNextFrameRuns.empty())
        return;
    // Actions queued by a running action land in the other list and wait for the next frame.
    std::vector<Action<>> runs = std::exchange(mNextFrameRuns, std::move(mTempNextFrameRuns));
    for (const Action<>& action : runs) {
        try {
            action();
        } catch (const std::exception& error) {
            MyLog::LogError("mNextFrameRuns error:act:{0},msg:{1}", CallbackName(action), error);
        }
    }
    runs.clear();
    mTempNextFrameRuns = std::move(runs);
}

void TimeBaseMgr::FireDueEvents() {
    FireDue(mCurstomEvents, mRunTime.totalSecondD);
    FireDue(mClockEvents, mCurTime.totalSecondD);
}

void TimeBaseMgr::FireDue(Events& events, double now) {
    std::vector<Pending> again = std::move(tempEvents);
    while (events.Count() > 0 && events.Top().mNextEventSecond <= now) {
        Pending pending = events.Pop();
        if (pending.event->Fire(now, pending.mNextEventSecond))
            again.push_back(std::move(pending));
    }
    // Pushed back only after the loop: an event with interval 0 keeps its due time, and would be
    // popped again without end.
    for (Pending& pending : again)
        events.Push(std::move(pending));
    again.clear();
    tempEvents = std::move(again);
}

void TimeBaseMgr::NextFrame(Action<> action) {
    MainThreadLogic::CheckMainThread();
    if (action)
        mNextFrameRuns.push_back(std::move(action));
}

Ref<IEventHandle> TimeBaseMgr::AddEvent(double seconds, int eventCount, OnTimeEvent callback) {
    MainThreadLogic::CheckMainThread();
    const auto event = New<EventInfo>(seconds, eventCount, std::move(callback));
    mCurstomEvents.Push({mRunTime.totalSecondD + seconds, event});
    return event;
}

Ref<IEventHandle> TimeBaseMgr::AddEvent(double seconds, OnTimeEvent callback) {
    return AddEvent(seconds, Endless, std::move(callback));
}

Ref<IEventHandle> TimeBaseMgr::AddOnceEvent(double seconds, OnTimeEvent callback) {
    return AddEvent(seconds, 1, std::move(callback));
}

Ref<IEventHandle> TimeBaseMgr::AddOnceEventAt(DateTime when, OnTimeEvent callback) {
    MainThreadLogic::CheckMainThread();
    const auto event = New<EventInfo>(0, 1, std::move(callback));
    mClockEvents.Push({TimeInfo(when).totalSecondD, event});
    return event;
}

Task<bool> TimeBaseMgr::NextFrameAsync() {
    if (!nextFrameTask) {
        const TaskSource<bool> source;
        nextFrameTask = source.task();
        NextFrame([this, source] {
            // Reset before the result is set, so that code resumed by it and asking again gets a
            // new task, not this finished one.
            nextFrameTask.reset();
            source.SetResult(true);
        });
    }
    return *nextFrameTask;
}

Task<bool> TimeBaseMgr::TimeAsync(double seconds) {
    const TaskSource<bool> source;
    AddOnceEvent(seconds, [source] { source.SetResult(true); });
    return source.task();
}

Task<bool> TimeBaseMgr::ConditionAsync(std::function<bool()> condition, int time_out, double check_interval) {
    if (condition())
        return Task<bool>::FromResult(true);
    const TaskSource<bool> source;
    // With a time-out of 3 started at second 100 the limit is 103, and the wait gives up at the
    // first poll that reads 104 or more.
    const int64_t lastSecond = time_out >= 1 ? mRunTime.totalSecondL + time_out : INT64_MAX;
    AddEvent(check_interval, [this, source, condition, lastSecond](const Ref<IEventHandle>& handle) {
        const bool holds = condition();
        if (holds || mRunTime.totalSecondL > lastSecond) {
            handle->Cancle();
            source.SetResult(holds || condition());
        }
    });
    return source.task();
}

Task<bool> TimeBaseMgr::WaitAsync(const Task<>& task, double time_out) {
    if (task.IsCompleted())
        return Task<bool>::FromResult(true);
    const TaskSource<bool> source;
    Weak<IEventHandle> timeOutEvent;
    // The task may have ended while its continuation is still queued, so the time-out asks it
    // rather than answering false. Whichever callback comes second finds the result set, hence
    // TrySetResult.
    if (time_out > 0)
        timeOutEvent = AddOnceEvent(time_out, [source, task] { source.TrySetResult(task.IsCompleted()); });
    ThenInMainThreadQueue(task, [source, timeOutEvent] {
        if (timeOutEvent)
            timeOutEvent->Cancle();
        source.TrySetResult(true);
    });
    return source.task();
}

void TimeBaseMgr::DropPending() {
    // What a dropped callback held may schedule more as it dies.
    while (mCurstomEvents.Count() > 0 || mClockEvents.Count() > 0 || !mNextFrameRuns.empty()) {
        nextFrameTask.reset();
        // The member is emptied before the old actions are destroyed, so one that schedules more
        // as it dies adds to a fresh list, which the outer loop then clears.
        std::exchange(mNextFrameRuns, {});
        for (Events* events : {&mCurstomEvents, &mClockEvents})
            while (events->Count() > 0)
                events->Pop().event->Cancle();
    }
}

void TimeMgr::ClearSingleton() {
    DropPending();
    Singleton::ClearSingleton();
}

} // namespace game
