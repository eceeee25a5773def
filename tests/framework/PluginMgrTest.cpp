/*
 * Checks in which order a plugin manager puts its plugins and how it runs them through their
 * steps. The first half declares plugins that differ in what they request, and Order turns the
 * outcome of MakeAllPlugins into a string: the names in order or the error's message. The second
 * half runs two scripted plugins, which trace their steps and can wait or fail on demand, through
 * each pass. It shows which passes a failure ends and which go on.
 */
#include "framework/plugin/PluginMgr.h"

#include "framework/time/TimeMgr.h"
#include "tests/framework/support/FrameworkTest.h"
#include "tests/framework/support/Trace.h"

namespace game {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;

// An empty pack leaves the fold without a call, hence maybe_unused. Derived plugins inherit
// RequestPlugin and so ask for the same.
template <class... Requested>
struct Needs : Object, IPlugin {
    static void RequestPlugin([[maybe_unused]] PluginRequests& requests) { (requests.Add<Requested>(), ...); }
};

struct Free : Needs<> {};
struct Other : Needs<> {};
struct User : Needs<Free> {};
struct UserClient : User {};
struct FreeClient : Free {};
struct FreeTest : FreeClient {};
struct Chain : Needs<User, Other> {};
struct Selfish : Needs<Selfish> {};
// Naming struct Pong in the argument declares it, so the two can ask for each other. The body of
// RequestPlugin is instantiated only when it is used, where both are complete.
struct Ping : Needs<struct Pong> {};
struct Pong : Needs<Ping> {};
struct Rock : Needs<struct Paper> {};
struct Paper : Needs<struct Scissors> {};
struct Scissors : Needs<Rock> {};
struct Dreamer : Needs<ISingleton> {};

/// The order of the plugins, or why there is none.
template <class... Plugins>
std::string Order() {
    const auto manager = New<PluginMgrBase>();
    (manager->AddPlugin<Plugins>(), ...);
    try {
        manager->MakeAllPlugins();
    } catch (const Error& error) {
        EXPECT_FALSE(manager->hasInit());
        return error.message();
    }
    Trace names;
    for (const Ref<IPlugin>& plugin : manager->plugins())
        names.Add(plugin.ToString());
    return names.Take();
}

TEST(PluginOrder, FollowsRequests) {
    EXPECT_EQ((Order<User, Other, Free>()), "Free Other User");
    EXPECT_EQ((Order<Other, Free, User, Free>()), "Other Free User");
    // Only Chain is added; what it requests, directly or through User, is brought in.
    EXPECT_EQ((Order<Chain>()), "Free Other User Chain");
    // An added subclass takes the place of the requested base, so no plain Free or User appears.
    // Below, FreeTest also displaces the FreeClient added beside it.
    EXPECT_EQ((Order<Chain, UserClient, FreeClient>()), "Other FreeClient UserClient Chain");
    EXPECT_EQ((Order<User, FreeClient, FreeTest>()), "FreeTest User");
}

TEST(PluginOrder, RefusesWhatCannotBeOrdered) {
    EXPECT_THAT((Order<Selfish>()), ContainsRegex("Selfish] and plugin .*Selfish] depend has hoop"));
    EXPECT_THAT((Order<Ping, Pong>()), ContainsRegex("Ping] and plugin .*Pong] depend has hoop"));
    // The loop runs through two plugins that were not added, and the message names the pair that
    // closes it.
    EXPECT_THAT((Order<Rock>()), ContainsRegex("Scissors] and plugin .*Rock] depend has hoop"));
    EXPECT_THAT((Order<Dreamer>()), ContainsRegex("ISingleton] is requested"));
}

struct Scripted : Object, IPlugin {
    // The name is taken by value, since a coroutine that waits can outlive the argument it was
    // called with.
    Task<> Step(std::string step) {
        trace->Add(ClassName() + "." + step);
        // Clears the delay before waiting, so just the first step after setting it is slow.
        if (delay > 0)
            co_await TimeMgr::singleton()->TimeAsync(std::exchange(delay, 0));
        if (failing)
            Boom();
    }
    Task<> ReadyResources() override { return Step("ready"); }
    Task<> Create() override { return Step("create"); }
    Task<> Start() override { return Step("start"); }
    // Update returns no task, so Result brings a failure out as an exception here.
    void Update(const FrameTimer&) override { Step("update").Result(); }
    Task<> Exit(bool) override { return Step("exit"); }
    Task<> Destroy() override { return Step("destroy"); }

    std::shared_ptr<Trace> trace;
    double delay = 0;
    bool failing = false;
};
struct A : Scripted {};
struct B : Scripted {};

struct PluginPasses : FrameworkTest {
    PluginPasses() {
        plugins->AddPlugin<A>();
        plugins->AddPlugin<B>();
        EXPECT_FALSE(plugins->GetPlugin<A>());
        plugins->MakeAllPlugins();
        a = plugins->GetPlugin<A>();
        b = plugins->GetPlugin<B>();
        a->trace = b->trace = trace;
    }

    std::shared_ptr<Trace> trace = std::make_shared<Trace>();
    Ref<PluginMgr> plugins = PluginMgr::singleton();
    Ref<Scripted> a;
    Ref<Scripted> b;
};

TEST_F(PluginPasses, ASlowStepIsReportedEveryThirtySeconds) {
    plugins->onCreate.Add(trace->owner, trace->Adds("done"));
    a->delay = 65;
    // 65 s of waiting pass the marks at 30 and 60, which gives two warnings, both with the text
    // for 30.
    app->BlockingMainThreadWaitTask(plugins->Create());
    EXPECT_EQ(trace->Take(), "A.create B.create done");
    const auto warning = ContainsRegex("^plugin .*A.Create time out :30$");
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(warning, warning));
    EXPECT_TRUE(Is<DozivPlugin>(plugins->plugins().First()));
}

TEST_F(PluginPasses, AFailureEndsCreateAndStart) {
    a->failing = true;
    a->delay = 1;
    EXPECT_ERROR(app->BlockingMainThreadWaitTask(plugins->Create()), General);
    EXPECT_ERROR(plugins->Start().Result(), General);
    // After the failed Start a frame updates no plugin, so the trace gets no further entry.
    Frame();
    EXPECT_EQ(trace->Take(), "A.create A.start");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(ContainsRegex("A create error:.*boom"), ContainsRegex("A start error:")));
    a->failing = false;
}

TEST_F(PluginPasses, TheReversePassesSkipAFailure) {
    b->failing = true;
    plugins->ReadyResources().Result();
    plugins->Exit(true).Result();
    plugins->Destroy().Result();
    EXPECT_EQ(trace->Take(), "B.ready A.ready B.exit A.exit B.destroy A.destroy");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(ContainsRegex("B ReadyResources error:"),
                                              ContainsRegex("B Exit.True. error:"), ContainsRegex("B Destroy error:")));
    b->failing = false;
}

TEST_F(PluginPasses, AFailingUpdateStopsLaterPluginsAndLaterPasses) {
    plugins->Start().Result();
    a->failing = true;
    // A fails in both frames: a failure keeps B from its update but not A from the next one. Once
    // the app will exit, ReadyResources and Create run no step.
    Frame();
    Frame();
    EXPECT_TRUE(app->willExit());
    plugins->ReadyResources().Result();
    plugins->Create().Result();
    EXPECT_EQ(trace->Take(), "A.start B.start A.update A.update");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(ContainsRegex("A Update error:"), ContainsRegex("A Update error:")));
    a->failing = false;
}

} // namespace
} // namespace game
