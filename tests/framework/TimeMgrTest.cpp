/*
 * Drives the time manager, the invoker and the command set through frames of chosen lengths and
 * compares what ran in each. Callbacks write to the shared trace, and Frames turns each step into
 * one word, so an expected string reads as a timeline beside the list of steps. Setting the
 * server's time or the device's clock shifts the time shown, while durations follow the time that
 * has really elapsed. Several tests go on from the moment an earlier step reached, so their steps
 * cannot be reordered.
 */
#include "framework/time/TimeMgr.h"

#include "base/Format.h"
#include "framework/commands/CommandSet.h"
#include "framework/time/Invoker.h"
#include "tests/framework/support/FrameworkTest.h"
#include "tests/framework/support/Trace.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

struct TimeTest : FrameworkTest {
    /// One word for each frame: what it added to the trace, or "-".
    std::string Frames(std::initializer_list<double> steps, const Action<const FrameTimer&>& alsoRun = {}) {
        Trace frames;
        for (const double seconds : steps) {
            // Frame is an argument, so the frame has run before alsoRun gets its timer. With the
            // default, empty action only the frame runs.
            Invoke(alsoRun, Frame(seconds));
            std::string words = trace.Take();
            // Several words of one frame are joined, "a b" to "a+b", so that a space separates
            // frames only.
            std::ranges::replace(words, ' ', '+');
            frames.Add(words.empty() ? "-" : words);
        }
        return frames.Take();
    }
    auto AddsCount() {
        return [this](const Ref<IEventHandle>&, int count) { trace.Add(ToString(count)); };
    }

    Trace trace;
    Ref<TimeMgr> time = TimeMgr::singleton();
};

// The time lies 1.5 seconds before the epoch, and whole seconds are cut towards zero, giving -1
// and not -2. AddSeconds counts from that whole second: -1 + 3 gives 00:00:02. In the last check
// only 2 ticks pass, yet iElapse is 1, because each end is cut to milliseconds before the
// subtraction.
TEST(TimeInfo, CountsFromTheEpochAndTruncates) {
    const TimeInfo before(DateTime(2017, 12, 31, 23, 59, 58, 500));
    EXPECT_EQ(before.totalSecondL, -1);
    EXPECT_EQ(before.totalMillisecond, -1500);
    EXPECT_EQ(before.AddSeconds(3).Now, DateTime(2018, 1, 1, 0, 0, 2));
    EXPECT_EQ(FrameTimer(TimeInfo(TimeInfo::Epoch.AddTicks(9'999)), TimeInfo(TimeInfo::Epoch.AddTicks(10'001))).iElapse,
              1);
}

TEST_F(TimeTest, TheServersTimeShowsFromTheNextFrame) {
    const DateTime before = time->Now();
    time->SetTime(DateTime(2030, 1, 1));
    EXPECT_EQ(time->Now(), before);
    EXPECT_EQ(Frame(2).t.Now, DateTime(2030, 1, 1, 0, 0, 2));
}

TEST_F(TimeTest, AligningTheClockNeitherFiresEventsEarlyNorHoldsThemBack) {
    time->AddEvent(10, AddsCount());
    for (const double hours : {8.0, -8.0}) {
        time->SetTime(time->Now().AddHours(hours));
        // The steps reach 1, 9, 10 and 20 seconds, so the event fires in the third and fourth
        // frame. Each pass ends exactly on a firing, which lets the second one expect the same
        // words.
        EXPECT_EQ(Frames({1, 8, 1, 10}), "- - 1 1") << hours;
    }
    const int run = time->runSecond();
    time->SetTime(time->Now().AddHours(3));
    Frame(2);
    EXPECT_EQ(time->runSecond(), run + 2);
    // The shifts of 8 and -8 hours cancel out, so only the last three hours separate this total
    // from the running time.
    EXPECT_EQ(time->totalSecond(), run + 3 * 3600 + 2);
}

TEST_F(TimeTest, SettingTheDevicesClockMovesTheTimeButNoDuration) {
    // A user's setting, or a change to or from summer time, during a session.
    time->AddEvent(10, AddsCount());
    const Task<bool> wait = time->TimeAsync(25);
    const Task<bool> condition = time->ConditionAsync([] { return false; }, 22, 1);
    DateTime start = time->Now();
    // Each pass lasts 10 seconds, as FrameAt adds no elapsed time. The three together make 30,
    // past the 25 and 22 seconds of the two waits.
    for (const double hours : {-2.0, 24.0, 1.0}) {
        EXPECT_EQ(FrameAt(time->Now().AddHours(hours)).t.Now, start.AddHours(hours));
        EXPECT_EQ(Frames({1, 8, 1}), "- - 1") << hours;
        start = time->Now();
    }
    EXPECT_TRUE(wait.IsCompleted());
    EXPECT_TRUE(condition.IsCompleted());
}

TEST_F(TimeTest, AnEventAtATimeOfTheServersFiresWhenTheAlignedClockShowsIt) {
    // Timed before the login, on the device's clock; the server's clock is years and then hours away.
    time->AddOnceEventAt(DateTime(2030, 1, 2), trace.Adds("midnight"));
    EXPECT_EQ(Frames({3600}), "-");
    time->SetTime(DateTime(2030, 1, 1, 23, 58, 0));
    // Two minutes are left until midnight: 1 + 118 is a second short, and the third step reaches
    // it.
    EXPECT_EQ(Frames({1, 118, 1, 60}), "- - midnight -");

    time->AddOnceEventAt(time->Now().AddHours(2), trace.Adds("two"));
    time->AddEvent(7200, 1, trace.Adds("run"));
    time->SetTime(time->Now().AddHours(-6));
    // "run" is a duration and comes after 7200 seconds in spite of the shift. "two" is a time on
    // the clock, which was set back six hours, so it takes 2 + 6 hours: 7200 + 21599 + 1 seconds.
    EXPECT_EQ(Frames({7199, 1, 6 * 3600 - 1, 1}), "- run - two");
    time->AddOnceEventAt(time->Now(), trace.Adds("now"));
    time->AddOnceEventAt(time->Now().AddDays(-1), trace.Adds("past"));
    // Times already reached fire in the next frame, the earlier time first, whatever the order of
    // adding.
    EXPECT_EQ(Frames({0, 0}), "past+now -");
}

TEST_F(TimeTest, ALateEventFiresOnceAndStaysOnItsGrid) {
    const auto endless = time->AddEvent(2, AddsCount());
    // At 7.5 seconds three periods of 2 have passed, so one call gets the count 3. The next call
    // is due at 8, not at 9.5, and a step backwards fires nothing.
    EXPECT_EQ(Frames({1.5, 6, 0.25, 0.25, -4}), "- 3 - 1 -");
    endless->Cancle();
    time->AddEvent(1, 2, AddsCount());
    // Six periods have passed, but the count is capped at the two runs allowed.
    EXPECT_EQ(Frames({6, 6}), "2 -");
    // An interval of 0 means once a frame, however long the frame is, until the handler cancels
    // its own event.
    time->AddEvent(0, [this, left = 2](const Ref<IEventHandle>& handle) mutable {
        if (--left == 0)
            handle->Cancle();
        trace.Add(ToString(left));
    });
    EXPECT_EQ(Frames({0, 9, 0}), "1 0 -");
}

TEST_F(TimeTest, FailuresAreLoggedAndNewActionsWaitAFrame) {
    time->NextFrame(Boom);
    time->NextFrame([this] { time->NextFrame(trace.Adds("nested")); });
    time->AddEvent(0.5, 2, Boom);
    time->AddOnceEvent(0.1, nullptr);
    time->AddOnceEvent(0.6, trace.Adds("event"));
    EXPECT_EQ(Frames({0.75, 0.75}), "event nested");
    // The failing event is due at 0.5 and 1.0 seconds, one error in each frame. The event with a
    // null action adds no error.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("mNextFrameRuns error:act:"), StartsWith("time exc error!"),
                                              StartsWith("time exc error!")));
}

TEST_F(TimeTest, CallersOfOneFrameShareTheNextFrameTask) {
    const Task<bool> first = time->NextFrameAsync();
    EXPECT_EQ(first, time->NextFrameAsync());
    Task<bool> second;
    // This runs inside the frame that completes the first task, so the new task must belong to the
    // frame after it.
    first.Then([&] { second = time->NextFrameAsync(); });
    Frame();
    EXPECT_TRUE(first.Result());
    EXPECT_FALSE(second.IsCompleted());
    Frame();
    EXPECT_TRUE(second.Result());
}

TEST_F(TimeTest, WaitsEndByTheirCauseOrTheirTimeOut) {
    const auto watch = [this](std::string name, Task<bool> task) {
        task.Then([=, this] { trace.Add(name + ToString(task.Result())); });
    };
    bool ready = false;
    const TaskSource<> source;
    watch("short", time->ConditionAsync([&] { return ready; }, 3, 1));
    watch("patient", time->ConditionAsync([&] { return ready; }, 0, 1));
    watch("raced", time->WaitAsync(source.task(), 2));
    watch("won", time->WaitAsync(source.task(), 20));
    watch("endless", time->WaitAsync(source.task(), 0));
    // A time-out of 0 means none. "raced" gives up at 2 seconds, while "short", which checks its
    // condition every second, ends in the frame at 4.
    EXPECT_EQ(Frames({1, 1, 1, 1, 5}), "- racedFalse - shortFalse -");
    ready = true;
    source.SetError(std::make_exception_ptr(Error("counts as ended")));
    // An error ends the source just as a result does, so these waits report true. The time-out of
    // "won" passes in the last step without a second word.
    EXPECT_EQ(Frames({1, 20}), "wonTrue+endlessTrue+patientTrue -");
    EXPECT_TRUE(source.task().error());
}

TEST_F(TimeTest, InvokerRunsDelayedCallsInTheirOrderAndDropsRemainders) {
    Invoker invoker;
    const auto step = [&](const FrameTimer& ft) { invoker.TryUpdate(ft); };
    invoker.Invoke(0.75f, trace.Adds("b"));
    invoker.Invoke(0.5f, Boom);
    invoker.Invoke(0.625f, trace.Adds("a"));
    invoker.Invoke(-1, trace.Adds("now"));
    // At 0.75 seconds all three delays are over, and they run by their delay: the failure, then a,
    // then b. The failure is logged and does not stop the others.
    EXPECT_EQ(Frames({0.25, 0.5}, step), "now a+b");
    log.ExpectError("invok error!");

    invoker.IntervalInvoke(0.5f, 2, trace.Adds("x"));
    // Three steps make 0.6, which fires and starts again from 0. If the 0.1 left over were kept,
    // the second firing would come a frame earlier. After two runs the long step finds nothing to
    // do.
    EXPECT_EQ(Frames({0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 9}, step), "- - x - - x -");

    const auto unguarded = invoker.IntervalInvoke(1, Boom);
    // Unlike a delayed call, an interval's failure reaches the caller of TryUpdate, so the action
    // must be removed before the next steps.
    EXPECT_ERROR(step(Frame(1)), General);
    unguarded->NotifyDestroy();
    // Clears the invoker from within its own update. The interval due in the same frame and the
    // delayed call must both be gone.
    invoker.IntervalInvoke(1, [&] { invoker.Clrea(); });
    invoker.IntervalInvoke(1, trace.Adds("cleared"));
    invoker.Invoke(2, trace.Adds("cleared"));
    EXPECT_EQ(Frames({1, 1}, step), "- -");
}

struct TracedCommand : BaseCommand {
    explicit TracedCommand(Trace* trace) : trace(trace) {}

    void OnStart() override { trace->Add("start"); }
    void OnUpdate(const FrameTimer&) override { trace->Add("run"); }
    void OnFinish() override { trace->Add("finish"); }
    void OnCancel() override { trace->Add("cancel"); }
    void OnEnd() override { trace->Add("end"); }

    Trace* trace;
};

TEST_F(TimeTest, CommandsWaitRunFinishAndEnd) {
    const auto set = New<CommandSet>();
    const auto first = New<TracedCommand>(&trace), second = New<TracedCommand>(&trace);
    first->delayTime = 0.5;
    first->mMaxRunTime = 1;
    first->keepTime = 0.5;
    second->dependCmd = first;
    set->Add(first);
    set->Add(second);
    // With steps of 0.4, the delay of 0.5 takes two frames. The command runs at 0.4 and 0.8,
    // finishes when 1.2 passes its limit, and is kept for two more frames. The second command
    // starts in the frame after that end and, having no limit set, still runs after 99 seconds.
    EXPECT_EQ(Frames({0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 99}, [&](const FrameTimer& ft) { set->Update(ft); }),
              "- - start+run run finish - end start+run run");
    EXPECT_EQ(first->runTime(), 1);
    EXPECT_EQ(set->Count(), 1);
    // Clearing a running command cancels and ends it without a finish.
    set->Clear();
    EXPECT_EQ(trace.Take(), "cancel end");
}

} // namespace
} // namespace game
