/*
 * Coroutine tasks are followed here from the wait on a source, through its result, failure or
 * disappearance, to the release of whatever the wait kept alive. Window's member coroutines await
 * a reply and store it in the object, which shows both that they resumed and that the object was
 * still there. Leak reports and weak references then show when the pinned objects go. Further
 * tests cover resumption through a context, the reuse of memory blocks, and the compile-time check
 * on coroutine parameters.
 */
#include "base/Task.h"
#include "base/KeptBlocks.h"
#include "tests/support/Expect.h"

#include <set>
#include <thread>

namespace game {
namespace {

struct Window : Object {
    void Destroy() { MarkDestroyed(); }
    Task<int> Ask(Task<int> reply) { co_return answer = co_await reply; }
    // Ask also writes answer, so the field holds 4 on the way and ends as 4 + 4 = 8 when the reply
    // is 4.
    Task<> AskTwice(Task<int> reply) { answer = co_await Ask(reply) + co_await Ask(reply); }

    int answer = 0;
    TaskSource<int> ownSource;
};

Task<> Fail() {
    Throw(ErrorKind::General, "lost");
    co_return;
}

TEST(Task, ResumesEveryWaiterInlineEvenAfterItsObjectWasDestroyed) {
    const TaskSource<int> reply;
    auto closed = New<Window>();
    const Weak<Window> watch = closed;
    const Task<int> late = closed->Ask(reply.task());
    closed->Destroy();
    // This drops the last named reference. The suspended Ask keeps the window until it has stored
    // its answer, after which the weak reference locks to null.
    closed = nullptr;
    const auto open = New<Window>();
    open->AskTwice(reply.task());

    reply.SetResult(4);
    EXPECT_EQ(late.Result(), 4);
    EXPECT_EQ(open->answer, 8);
    EXPECT_TRUE(watch.Lock().IsNull());
    EXPECT_ERROR(reply.SetResult(5), InvalidOperation);
}

TEST(Task, AWaitThatCannotEndFreesWhatItPinned) {
    const LeakCheck check;
    Task<int> orphan;
    {
        const TaskSource<int> reply;
        orphan = reply.task();
        // The window is a temporary, so from here on the waiting coroutine is what keeps it alive,
        // and the report is not empty.
        New<Window>()->AskTwice(orphan);
        EXPECT_NE(check.Report(), "");
    }
    EXPECT_EQ(check.Report(), "");
    // The source is already gone, so this wait cannot end. It stays incomplete, yet its window
    // must be freed at once and not kept for a result.
    EXPECT_FALSE(New<Window>()->AskTwice(orphan).IsCompleted());
    EXPECT_EQ(check.Report(), "");
}

TEST(Task, StartingAgainDestroysWaitsThatPinTheirOwnSource) {
    const LeakCheck check;
    const TaskSource<int> survivor;
    {
        const auto window = New<Window>();
        // This forms a cycle: the window owns the source, and the coroutine waiting on that source
        // pins the window. Dropping references cannot undo it, so DestroyWaitingTasks has to.
        window->AskTwice(window->ownSource.task());
        window->AskTwice(survivor.task());
    }
    DestroyWaitingTasks();
    EXPECT_EQ(check.Report(), "");
    // The waiter was destroyed above, so the result must find nothing left to resume.
    survivor.SetResult(1);
}

TEST(Task, AFailureIsLoggedOnlyWhenNobodyTookIt) {
    LogWatch log;
    // Reading Result hands the failure to the caller, which counts as taking it. The bare Fail()
    // below drops its task unread, so that one reaches the log.
    EXPECT_ERROR(WhenAll({Task<>(), Fail()}).Result(), General);
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
    Fail();
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("lost")));
}

TEST(Task, WhenAnyGivesTheFirstToEnd) {
    const TaskSource<> slow;
    const TaskSource<std::string> quick;
    // The result is the position in the list: quick is at index 1, and slow ending later does not
    // change it.
    const Task<int> first = WhenAny({slow.task(), quick.task()});
    quick.SetResult("done");
    slow.SetResult();
    EXPECT_EQ(first.Result(), 1);
}

TEST(Task, EndedOrAbandonedElsewhereItComesHomeThroughTheContext) {
    struct Mailbox : TaskContext {
        void Post(std::function<void()> action) override { posted.push_back(std::move(action)); }
        std::vector<std::function<void()>> posted;
    };
    const auto mailbox = New<Mailbox>();
    // The context must be current before the coroutines start waiting, so that their continuation
    // is posted to this mailbox.
    TaskContext::SetCurrent(mailbox);
    const auto answered = New<Window>();
    Weak<Window> ignored;
    std::optional<TaskSource<int>> reply(std::in_place);
    std::optional<TaskSource<int>> silence(std::in_place);
    answered->Ask(reply->task());
    {
        const auto window = New<Window>();
        window->Ask(silence->task());
        ignored = window;
    }
    // Both the result and the loss of a source happen on another thread. The join makes the posted
    // list ready to read here, with neither window touched yet: the answer is still 0 and the
    // ignored window still lives.
    std::thread([&] {
        reply->SetResult(3);
        silence.reset();
    }).join();
    EXPECT_EQ(answered->answer, 0);
    EXPECT_TRUE(ignored);

    // The list is moved out first, so an action that posts again cannot disturb the loop.
    for (const auto& action : std::exchange(mailbox->posted, {}))
        action();
    EXPECT_EQ(answered->answer, 3);
    EXPECT_FALSE(ignored);
    // Without this reset, later tests on this thread would post to a mailbox that nobody empties.
    TaskContext::SetCurrent(nullptr);
}

/// Where the frame of the coroutine that awaits it lies.
struct FrameOf {
    void*& address;

    // Answering false makes the compiler-generated code call await_suspend, which is where the
    // frame's handle is available.
    bool await_ready() const { return false; }
    bool await_suspend(std::coroutine_handle<> frame) const {
        address = frame.address();
        // Returning false resumes the coroutine at once, so taking the address causes no real
        // wait.
        return false;
    }
    void await_resume() const {}
};

// Each start of Doubled overwrites this, so a test must read it before starting another.
void* lastFrame = nullptr;

Task<int> Doubled(Task<int> input) {
    co_await FrameOf{lastFrame};
    co_return 2 * co_await input;
}

/// Where a task's state lies.
class StateOf : public Task<> {
public:
    explicit StateOf(const Task<>& task) : Task<>(task) {}
    // Deriving from Task gives access to its state. The copy made by the constructor shares that
    // state, so the address is the one the original task uses.
    const void* address() const { return state.get(); }
};

TEST(Task, AnEndedTasksFrameAndStateServeTheNextOneAndAHeldEndedTaskKeepsItsOwn) {
    // Every source first: their states take kept blocks too.
    const TaskSource<int> first, second, third;
    Task<int> ended = Doubled(first.task());
    void* const endedFrame = lastFrame;
    const void* const endedState = StateOf(ended).address();
    first.SetResult(4);
    ASSERT_EQ(ended.Result(), 8);

    // Its frame is gone with its end; its state stays while the task is held.
    Task<int> running = Doubled(second.task());
    if (kept::Keeping)
        EXPECT_EQ(lastFrame, endedFrame);
    EXPECT_NE(StateOf(running).address(), endedState);
    EXPECT_FALSE(running.IsCompleted());
    bool called = false;
    // The task has already ended, so the callback runs inside Then itself.
    ended.Then([&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_NE(ended, running);

    second.SetResult(5);
    EXPECT_EQ(running.Result(), 10);
    EXPECT_EQ(ended.Result(), 8);

    // Once nothing holds it, both serve again.
    const std::set<const void*> runningBlocks{lastFrame, StateOf(running).address()};
    // The addresses were saved as a set because the next task may use the two blocks in swapped
    // roles: the old frame's block for its state and the other way round.
    running = {};
    const Task<int> next = Doubled(third.task());
    if (kept::Keeping)
        EXPECT_EQ((std::set<const void*>{lastFrame, StateOf(next).address()}), runningBlocks);
    EXPECT_FALSE(next.IsCompleted());
    third.SetResult(1);
    EXPECT_EQ(next.Result(), 2);
    EXPECT_EQ(ended.Result(), 8);
}

// Every coroutine is checked against this at compile time.
constexpr auto capturingLambda = [captured = 1] { return captured; };
// The Window& stands for the object a member coroutine runs on. It passes because the type is an
// Object, which the coroutine can keep alive; other references are refused below.
static_assert(SafeCoroutineParameters<Window&, std::string, Ref<Window>>);
static_assert(!SafeCoroutineParameters<decltype(capturingLambda)&>);
static_assert(!SafeCoroutineParameters<const std::string&>);
static_assert(!SafeCoroutineParameters<Window&, const Ref<Window>&>);
static_assert(!SafeCoroutineParameters<Window&, std::string_view>);
static_assert(!SafeCoroutineParameters<std::span<int>>);
static_assert(!SafeCoroutineParameters<Window*>);
static_assert(!SafeCoroutineParameters<const std::string_view>);
static_assert(!SafeCoroutineParameters<std::initializer_list<int>>);
// The check looks inside containers and optionals, so a view cannot hide two levels down.
static_assert(!SafeCoroutineParameters<List<std::optional<std::string_view>>>);
static_assert(SafeCoroutineParameters<const List<std::optional<std::string>>>);

} // namespace
} // namespace game
