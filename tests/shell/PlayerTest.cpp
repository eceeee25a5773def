#include "framework/time/TimeMgr.h"
#include "records/common/AsyncValue.h"
#include "records/player/Remote.h"
#include "records/sign_in/SignInPublicDatas.h"
#include "shell/player/PlayerLogicPublic.h"
#include "shell/plugins/FeaturePlugin.h"
#include "shell/services/PeriodMgr.h"
#include "shell/services/StatisticsMgr.h"
#include "standin/server/Answers.h"
#include "tests/framework/support/Trace.h"
#include "tests/shell/support/GameTest.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace game {
namespace {

constexpr Guid FirstId{"00000000-0000-0000-0000-000000000001"};
constexpr Guid SecondId{"00000000-0000-0000-0000-000000000002"};

struct ITraced {
    virtual ~ITraced() = default;
};

// Implemented by none of the logics here, so that a lookup for it has to miss.
struct INobody {
    virtual ~INobody() = default;
};

using Block = sign_in::SignInPublicDatas;

struct TracedLogic : PlayerLogicPublic, ITraced, ISelectPlayer {
    // Tells whether the saved data was there by the time of Awake: the server saves a Block under
    // FirstId alone, so FirstLogic traces "Awake+data" and SecondLogic plain "Awake".
    void Awake() override { trace.Add(db ? "Awake+data" : "Awake"); }
    void Load() override { trace.Add("Load"); }
    void SelectEnd() override { trace.Add("SelectEnd"); }
    void OnStart() override { trace.Add("OnStart"); }
    void OnLogin() override { trace.Add("OnLogin"); }
    void OnDestroy() override { trace.Add("OnDestroy"); }
    // The event is written without a space, as in "Refresh10x1", because a test below splits the
    // trace at white space into events.
    void OnRefreshData(int id, int count) override { trace.Add(Format("Refresh{0}x{1}", id, count)); }
    void OnPeriodStart(int id, int times) override { trace.Add(Format("Start{0}x{1}", id, times)); }
    void OnPeriodEnd(int id) override { trace.Add(Format("End{0}", id)); }

    Trace trace;
    SavedData<Block> db{this};
};

struct FirstLogic : TracedLogic {
    void BindPushes(PushTable& pushes) override {
        pushes.On<&FirstLogic::Pushed>(IAsycnPlayerStateClient::ChangeState);
    }
    void Pushed() { trace.Add("push"); }
};

// Binds no push, so its trace lacks the "push" that FirstLogic has between Load and SelectEnd.
struct SecondLogic : PlayerLogicPublicSingleton<SecondLogic, TracedLogic> {};

struct SamplePlugin : FeaturePlugin {
    Task<> Create() override {
        RegTemplate<FirstLogic>(FirstId);
        RegTemplate<SecondLogic>(SecondId);
        return {};
    }
};

struct SampleAnswers : standin::Answers {
    explicit SampleAnswers(standin::GameServer& server) : Answers(server) {}

    // Sent while the selection is still under way, which is how the first test can see that a push
    // reaches a logic before its OnLogin.
    void PushOnSelection() override { gate.Push(IAsycnPlayerStateClient::ChangeState, {}, {}, nullptr); }

    const Ref<Block> db = Save<Block>(FirstId);
};

class PlayerTest : public GameTest {
protected:
    PlayerTest() {
        AddPlugin<SamplePlugin>();
        server.Add<SampleAnswers>();
        EnterGame();
    }

    static std::string Traced() { return GetPlayerLogic<FirstLogic>()->trace.Take(); }
};

TEST_F(PlayerTest, LogicsGetTheirDataAndPushesBeforeTheyLogIn) {
    Player::Me()->Active();
    EXPECT_EQ(Traced(), "Awake+data Load push SelectEnd OnStart OnLogin");
    EXPECT_EQ(SecondLogic::singleton()->trace.Take(), "Awake Load SelectEnd OnStart OnLogin");

    gate.Push(IPlayerClientNet::PeriodStart, 4, 2);
    gate.Push(IPlayerClientNet::PeriodEnd, 4);
    Settle();
    EXPECT_EQ(Traced(), "Start4x2 End4");
}

TEST_F(PlayerTest, LooksUpByClassOrInterface) {
    const Ref<FirstLogic> first = GetPlayerLogic<FirstLogic>();
    EXPECT_EQ(GetPlayerLogic<ITraced>().get(), first.get());
    EXPECT_EQ(first->GetPlayerLogic<SecondLogic>(), SecondLogic::singleton());
    EXPECT_FALSE(FindPlayerLogic<INobody>());
    // Find answers a miss with an empty reference, whereas Get raises MissingKey.
    EXPECT_ERROR(GetPlayerLogic<INobody>(), MissingKey);

    const auto templates = PlayerTemplateClientMgr::singleton();
    // An id already taken and an empty id are both refused, and neither attempt may leave
    // TracedLogic registered, which the lookup after them checks.
    EXPECT_ERROR(templates->RegTemplate<TracedLogic>(FirstId), DuplicateKey);
    EXPECT_ERROR(templates->RegTemplate<TracedLogic>(Guid()), Argument);
    EXPECT_FALSE(templates->FindTemplate(typeid(TracedLogic)));

    Player::ClearMe();
    EXPECT_FALSE(FindPlayerLogic<FirstLogic>());
    EXPECT_FALSE(SecondLogic::singleton());
}

TEST_F(PlayerTest, ASecondSelectionReplacesThePlayerAndDoublesNoEvent) {
    const Ref<FirstLogic> old = GetPlayerLogic<FirstLogic>();
    // Drops the events of the first selection, so that the old logic's trace can hold nothing but
    // its OnDestroy after the second.
    Traced();
    EnterGame();
    EXPECT_EQ(old->trace.Take(), "OnDestroy");
    Traced();
    StepSeconds(2); // the weekend opens

    constexpr int WeekendEvenings = 3;
    Trace periods;
    PeriodMgr::singleton()->onTimerStartEnvent.Add(periods.owner, [&](int id, bool restart, int times) {
        if (id == WeekendEvenings)
            periods.Add(Format("start:{0}:{1}", restart, times));
    });
    PeriodMgr::singleton()->onTimerEndEnvent.Add(periods.owner, [&](int id) {
        if (id == WeekendEvenings)
            periods.Add("end");
    });
    SetClock(DateTime(2024, 3, 10, 19, 30, 0));
    EXPECT_EQ(periods.Take(), "start:False:1");
    SetClock(DateTime(2024, 3, 10, 21, 30, 0));
    EXPECT_EQ(periods.Take(), "end");
    // Six in the evening, then the arena's reset, by the client's own clock; and the server's periods as it passes
    // them, noon's two ending and the weekend evening's run starting, its first since the selection as the client's
    // timer counts it, then its end. The pushes come over the link, so where they fall among the client's own
    // refreshes is the link's to decide; each side keeps its own order.
    std::istringstream traced(Traced());
    const std::vector<std::string> events{std::istream_iterator<std::string>(traced), {}};
    EXPECT_THAT(events,
                testing::UnorderedElementsAre("Refresh10x1", "End1", "Start3x1", "End18", "End3", "Refresh30x1"));
    // Gives the place of an event in the list. Only pairs from the same side are compared below,
    // as the order between the two sides is not fixed.
    const auto at = [&](const char* event) { return std::find(events.begin(), events.end(), event); };
    EXPECT_LT(at("Refresh10x1"), at("Refresh30x1"));
    EXPECT_LT(at("Start3x1"), at("End3"));
}

TEST_F(PlayerTest, AppliesAPushedChange) {
    const Ref<PlayerInfo> info = Player::Me()->baseInfo()->Clone();
    int changes = 0;
    info->onChangeValue.Add(info, [&] { ++changes; });
    // Three outcomes: a fitting value is applied and answers true, a type with nothing to change
    // answers false, and a value of the wrong class raises BadCast. Only the first may raise the
    // event, hence one change in all.
    EXPECT_TRUE(info->ChangeValue(eAsyncPlayerStateType::HistoryMaxBattleValue, AsyncValueInt64::make(9)));
    EXPECT_FALSE(info->ChangeValue(eAsyncPlayerStateType::Normal, AsyncValueInt::make(1)));
    EXPECT_ERROR(info->ChangeValue(eAsyncPlayerStateType::Level, AsyncValueBool::make(true)), BadCast);
    EXPECT_EQ(info->rankingBattleValue.maxBattleValue, 9);
    EXPECT_EQ(info->rankingBattleValue.Second, TimeMgr::singleton()->totalSecond());
    EXPECT_EQ(changes, 1);
}

TEST_F(PlayerTest, TheServerShowsTipsWithItsOwnArguments) {
    // The numbers pick arguments by place, not by order of appearance: {1} is "Bo" and {0} is
    // "Ann".
    gate.Push(IPublicClient::ShowTipValueMsg, "{1} beats {0}", {"Ann", "Bo"});
    Settle();
    EXPECT_THAT(Tips(), testing::ElementsAre("Bo beats Ann"));
}

struct Tracker : StatisticBehavior {
    using StatisticBehavior::TrackEvent;
    void TrackEvent(const std::string& name, const ExtraData&) override { trace.Add(name); }
    Trace trace;
};

TEST_F(PlayerTest, TheServerTracksEventsByTheChannelsNames) {
    const Ref<Tracker> tracker = New<Tracker>();
    StatisticsMgr::singleton()->StatisticsSDK = tracker;
    // The same push is sent under two channels, yet one "share" is expected in all, so one of the
    // two must track nothing.
    for (const int channel : {0, 2}) {
        config().channelID = channel;
        gate.Push(IPublicClient::SendTrackEvent, StatisticsTrackEvent::SHARE);
        Settle();
    }
    EXPECT_EQ(tracker->trace.Take(), "share");
}

} // namespace
} // namespace game
