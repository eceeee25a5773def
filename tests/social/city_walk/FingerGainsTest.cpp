#include "economy/money/api/IMoneyLogic.h"
#include "economy/reward/api/Windows.h"
#include "engine/canvas/controls/Slider.h"
#include "heroes/hero/api/HeroData.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "shell/player/Player.h"
#include "social/city_walk/Values.h"
#include "social/city_walk/ui/finger/CityWalkFingerPlayMgrUI.h"
#include "standin/hero/HeroAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "tests/engine/shots/Shot.h"
#include "tests/shell/support/Ledger.h"
#include "tests/social/city_walk/CityWalkUITest.h"
#include "ui/text/ClientString.h"

#include <algorithm>
#include <climits>

namespace game::city_walk {
namespace {

using testing::ElementsAre;
using Currency = standin::MoneyAnswers::Currency;

// The finger game's end panel shows gains that the server has already given: the stand-in gives them in its answer
// to the round that takes the last heart of either side, or to a give-up, before the client shows them.

class FingerGainsTest : public CityWalkUITest {
protected:
    const Ref<standin::HeroAnswers> heroes = server.Get<standin::HeroAnswers>();

    static Ref<CityWalkFingerPlayMgrUI> Game() {
        return As<CityWalkFingerPlayMgrUI>(UIMgr::singleton()->Find(FingerPlayMgrName)->view());
    }
    /// Visits Isolt and starts a game, past its opening talk.
    Ref<CityWalkActionMainUI> StartGame() {
        const Ref<CityWalkActionMainUI> visit = Visit(Isolt);
        Tap("ActionRoot/Finger");
        StepUntil([] { return IsOpen(FingerPlayMgrName); });
        Tap("TalkUI/Skip");
        Step(3);
        return visit;
    }
    /// Plays rounds to those results against the hands that the stand-in draws ('W' a win, 'T' a tie, 'L' a loss),
    /// tapping on after each round but the last.
    void Play(std::string_view results) {
        for (size_t round = 0; round < results.size(); ++round) {
            Tap(Format("PlayerPoseRoot/{0}", PoseFor(results[round])));
            StepSeconds(3);
            if (round + 1 < results.size()) {
                Game()->Click();
                StepSeconds(0.5);
            }
        }
    }
    void AwaitTalk(const std::string& line) {
        StepUntil([&] { return IsShown("TalkUI/msg") && TextOf("TalkUI/msg") == line; });
    }
    /// Isolt's heart-up, all of it, as the client holds it.
    static int64_t HeartUp() {
        const Ref<hero::HeroHeartUpData> heart = FindPlayerLogic<hero::IHeroLogic>()->GetHeartUpData(Isolt);
        return heart ? heart->sumValue : 0;
    }
    /// The number after the sign of a gain's text, "+100".
    int64_t GainIn(std::string_view path) {
        const std::string text = TextOf(path);
        EXPECT_EQ(text.substr(0, 1), "+") << path;
        return std::stoll(text.substr(1));
    }
};

/// How a game ends, from Isolt's relation before it: the results of the rounds played against her hands, and whether
/// the player gives up after them.
struct Ending {
    const char* name;
    const char* results;
    bool giveUp;
    bool won;
    int relation;
    const char* stageEffect; // the relation-stage tip's effect; none where the favour reaches no new stage
};

class FingerEndingTest : public FingerGainsTest, public testing::WithParamInterface<Ending> {};

TEST_P(FingerEndingTest, MovesFavourAndHeartUpByWhatTheRewardWindowShows) {
    const Ending& c = GetParam();
    heroes->SetRelation(Isolt, c.relation);
    EnterGame();
    const Ref<CityWalkActionMainUI> visit = StartGame();
    Ledger ledger(*this);
    const int64_t heartBefore = HeartUp();
    Play(c.results);
    const Ref<CityWalkFingerPlayMgrUI> game = Game();
    if (c.giveUp) {
        Tap("RenShuBtn");
        AwaitTalk("Ha! Better luck next time.");
    } else {
        ASSERT_EQ(game->State(), c.won ? 5 : 6);
        game->Click();
        AwaitTalk(c.won ? "You win this time!" : "Ha! Better luck next time.");
    }
    // Nothing more is asked of the server than the game's end: it has given the gains already.
    Tap("TalkUI/Skip");
    StepUntil([] { return IsOpen(CityWalkActionRewardUIName); });
    const int64_t favour = GainIn("relationAddValueTxt");
    const int64_t heart = GainIn("HeartUpValueTxt");
    const Values& values = Values::Get();
    EXPECT_EQ(favour, c.won ? values.FingerResultWin_RelationValue : values.FingerResultLose_RelationValue);
    EXPECT_EQ(heart, c.won ? values.FingerResultWin_HeartUpValue : values.FingerResultLose_HeartUpValue);
    EXPECT_EQ(HeartUp() - heartBefore, heart);
    EXPECT_FALSE(IsShown("ActionPointRoot"));
    EXPECT_FALSE(IsShown("relationValueLevelTxt"));

    // The favour line moves in, then a new stage shows its tip, until the heart-up's timed close.
    StepSeconds(0.45);
    ASSERT_TRUE(IsOpen(CityWalkActionRewardUIName));
    EXPECT_EQ(IsShown("CityWalkActionRewardUI/TipObj"), c.stageEffect != nullptr);
    if (c.stageEffect) {
        EXPECT_TRUE(IsShown("hanGanDuTipObj"));
        EXPECT_EQ(TextOf("TipTxt"), ClientText(5017));
        const Ref<Node> effects = NodeAt("haoGanDuEffectRoot");
        ASSERT_EQ(effects->childCount(), 1);
        EXPECT_EQ(effects->children()[0]->name(), c.stageEffect);
    }
    // Shot at once: the window closes 0.8 s after it opened, sooner than a shot's usual rest.
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Step(2);
        SaveShot(Format("CityWalkFinger{0}{1}x{2}", c.name, size.x, size.y));
    }
    EXPECT_TRUE(IsOpen(CityWalkActionRewardUIName));
    EXPECT_EQ(IsShown("ResultWinObj"), c.won);
    EXPECT_EQ(IsShown("ResultLoseObj"), !c.won);

    // The gauge runs to the new heart-up; the first heart level, passed, pays its keepsake.
    StepUntil([] { return IsOpen(reward::RewardUIName); });
    Step(10);
    const Ref<hero::HeroHeartUpData> now = FindPlayerLogic<hero::IHeroLogic>()->GetHeartUpData(Isolt);
    ASSERT_TRUE(now);
    EXPECT_FLOAT_EQ(visit->HeartUpVSlider->value(), static_cast<float>(now->levelValue) / now->levelLimit);
    EXPECT_EQ(TextOf("heartUpValuesTxt"), Format("{0}/{1}", now->levelValue, now->levelLimit));
    ledger.ExpectChanged(Ledger::Changes{{Format("hero {0} favour", Isolt), favour}} +
                         Ledger::Shown("RewardUI/GridTarget"));
    ledger.ExpectSameAfterRelogin();
    EXPECT_EQ(HeartUp() - heartBefore, heart);
}

// The game won has a tie and a loss among its five wins. Her relation levels
// need 100, 200, 300 and 400: stage 3 begins at 600. Her first heart level needs 50, which a won game's 100 and a lost
// one's 50 both pass.
INSTANTIATE_TEST_SUITE_P(Endings, FingerEndingTest,
                         testing::Values(Ending{"Won", "WTLWWWW", false, true, 0},
                                         Ending{"Lost", "LLL", false, false, 590, "Ui_HaoGanXinLai_Ty_01"},
                                         Ending{"GivenUp", "WT", true, false, 0}),
                         [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

/// Isolt's favour and heart-up, each held this far below the largest int as a game is given up; its loss adds 100
/// favour and 50 heart-up.
struct NearTheBound {
    const char* name;
    int favourBelow;
    int heartBelow;
};

class FingerGainBoundTest : public FingerGainsTest, public testing::WithParamInterface<NearTheBound> {
protected:
    void HoldHeart(int value) {
        for (const Ref<hero::HeartUpValueData>& held : heroes->heroes->HeroHeartUpValueMsges)
            if (held->heroId == Isolt)
                held->heartUpValue = value;
    }
};

TEST_P(FingerGainBoundTest, StopsTheTotalsAtTheLargestInt) {
    const NearTheBound& c = GetParam();
    const Values& values = Values::Get();
    heroes->SetRelation(Isolt, INT_MAX - c.favourBelow);
    HoldHeart(INT_MAX - c.heartBelow);
    EnterGame();
    StartGame();
    Ledger ledger(*this);
    Tap("RenShuBtn");
    AwaitTalk("Ha! Better luck next time.");
    Tap("TalkUI/Skip");
    StepUntil([] { return IsOpen(CityWalkActionRewardUIName); });
    StepSeconds(3);

    const int favour = std::min(c.favourBelow, values.FingerResultLose_RelationValue);
    ledger.ExpectChanged(favour ? Ledger::Changes{{Format("hero {0} favour", Isolt), favour}} : Ledger::Changes{});
    EXPECT_EQ(heroes->RelationValue(Isolt), INT_MAX);
    EXPECT_EQ(HeartUp(), INT_MAX);
    ledger.ExpectSameAfterRelogin();
    EXPECT_EQ(HeartUp(), INT_MAX);
}

INSTANTIATE_TEST_SUITE_P(Held, FingerGainBoundTest,
                         testing::Values(NearTheBound{"ReachesIt", 100, 50}, NearTheBound{"WouldPassIt", 99, 49},
                                         NearTheBound{"AtIt", 0, 0}),
                         [](const testing::TestParamInfo<NearTheBound>& info) { return std::string(info.param.name); });

TEST_F(FingerGainsTest, ARoundWithoutAnAnswerKeepsTheHandsHiddenAndGivingUpStillPaysTheLoss) {
    EnterGame();
    StartGame();
    Ledger ledger(*this);
    gate.AnswerWithoutValue(ICityWalkServer::FingerPlayWithHero);
    Tap("PlayerPoseRoot/Paper");
    StepSeconds(3);
    const Ref<CityWalkFingerPlayMgrUI> game = Game();
    EXPECT_EQ(game->State(), 2);
    EXPECT_FALSE(IsShown("PlayerPoseRoot"));
    EXPECT_FALSE(IsShown("playResultRoot"));
    EXPECT_EQ(Logic()->GetPublicData()->eventRun->fingerData->leftRewardBoxCount, 5);
    ledger.ExpectChanged();

    ASSERT_TRUE(IsShown("RenShuBtn"));
    Tap("RenShuBtn");
    AwaitTalk("Ha! Better luck next time.");
    Tap("TalkUI/Skip");
    EXPECT_EQ(gate.CountOf(ICityWalkServer::RenShu), 1);
    StepUntil([] { return IsOpen(CityWalkActionRewardUIName); });
    Step(2);
    EXPECT_TRUE(IsShown("ResultLoseObj"));
    EXPECT_EQ(TextOf("ResultLoseScoreTxt"), "0:0");
    const int64_t favour = GainIn("relationAddValueTxt");
    StepUntil([] { return IsOpen(reward::RewardUIName); });
    Step(10);
    ledger.ExpectChanged(Ledger::Changes{{Format("hero {0} favour", Isolt), favour}} +
                         Ledger::Shown("RewardUI/GridTarget"));
}

TEST_F(FingerGainsTest, AGiveUpWithoutAnAnswerLeavesTheWindowAsItWas) {
    EnterGame();
    StartGame();
    Play("W");
    const Ref<CityWalkFingerPlayMgrUI> game = Game();
    game->Click();
    StepSeconds(0.5);
    Ledger ledger(*this);
    gate.AnswerWithoutValue(ICityWalkServer::RenShu);
    Tap("RenShuBtn");
    AwaitTalk("Ha! Better luck next time.");
    Tap("TalkUI/Skip");
    StepSeconds(2);
    EXPECT_EQ(gate.CountOf(ICityWalkServer::RenShu), 1);
    EXPECT_EQ(game->State(), 1);
    EXPECT_TRUE(IsShown("PlayerPoseRoot"));
    EXPECT_FALSE(IsShown("ResultLoseObj"));
    EXPECT_FALSE(IsOpen(CityWalkActionRewardUIName));
    // The hero's game is over on this end, as the give-up began it.
    EXPECT_FALSE(Hero(Isolt)->HasEvent(eCityEvent::FingerPlay));
    ledger.ExpectChanged();
}

// A game takes the energy that the menu counted as it begins; the next hero's menu then greys the game, and the server
// refuses it by the same rule.
TEST_F(FingerGainsTest, AGameTakesTheEnergyThatTheMenuCountedAndTheNextIsRefused) {
    EnterGame();
    Ledger ledger(*this);
    Visit(Isolt);
    ASSERT_EQ(TextOf("Finger/fingerCount"), "x1");
    Tap("ActionRoot/Finger");
    StepUntil([] { return IsOpen(FingerPlayMgrName); });
    Tap("TalkUI/Skip");
    ledger.ExpectChanged({{"finger energy", -Values::Get().CaiQuan_XingDongLi_Limit}});

    // Left by its close button before its end, the game is not given back.
    Tap("FingerPlayMgr/Close");
    Step(3);
    EXPECT_FALSE(IsOpen(FingerPlayMgrName));
    UIMgr::singleton()->Close(CityWalkActionMainUIName);
    Step(3);
    Visit(Odo);
    EXPECT_EQ(TextOf("Finger/fingerCount"), "x0");
    EXPECT_TRUE(NodeAt("ActionRoot/Finger")->GetBelow<Image>()->material());
    Tap("ActionRoot/Finger");
    EXPECT_EQ(Tips().back(), "Not enough energy for the finger game.");
    EXPECT_EQ(gate.CountOf(ICityWalkServer::EnterHeroEvent), 1);
    EXPECT_FALSE(Await<bool>(Player::Me()->SendR(ICityWalkServer::EnterHeroEvent, eCityEvent::FingerPlay, Odo, -1)));
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

// A login in the middle of a game starts the client without one, and the stand-in forgets it too: it neither plays on
// nor pays a give-up for it, and its energy stays spent. The next game takes its own energy and starts with every heart
// at both ends, so that both end it on the same round.
TEST_F(FingerGainsTest, AGameLeftByALoginEndsAtBothEndsAndTheNextStartsWhole) {
    const Values& values = Values::Get();
    answers->db->FigerEnergy = 2 * values.CaiQuan_XingDongLi_Limit;
    EnterGame();
    Ledger ledger(*this);
    StartGame();
    Play("L"); // a heart of the player's taken
    Game()->Click();
    StepSeconds(0.5);
    ASSERT_EQ(Logic()->GetPublicData()->eventRun->fingerData->leftPlayCount, values.FingerPlayMaxFailedCount - 1);
    ledger.ExpectChanged({{"finger energy", -values.CaiQuan_XingDongLi_Limit}});

    Relogin();
    EnterGame();
    EXPECT_FALSE(Logic()->GetPublicData()->eventRun);
    EXPECT_TRUE(Hero(Isolt)->HasEvent(eCityEvent::FingerPlay));
    EXPECT_FALSE(Await<Ref<FingerPlayResultData>>(
        Player::Me()->SendR(ICityWalkServer::FingerPlayWithHero, Isolt, FingerPlayPose::Paper)));
    EXPECT_FALSE(Await<bool>(Player::Me()->SendR(ICityWalkServer::RenShu)));
    ledger.ExpectChanged();

    StartGame();
    ledger.ExpectChanged({{"finger energy", -values.CaiQuan_XingDongLi_Limit}});
    const Ref<RunningFingerEvent> running = Logic()->GetPublicData()->eventRun->fingerData;
    ASSERT_EQ(running->leftPlayCount, values.FingerPlayMaxFailedCount);
    // Three losses take the player's hearts, and the last answer brings the loss's gains.
    Play("LLL");
    EXPECT_EQ(Game()->State(), 6);
    EXPECT_EQ(running->leftPlayCount, 0);
    ledger.ExpectChanged({{Format("hero {0} favour", Isolt), values.FingerResultLose_RelationValue},
                          {"Item_Normal 2043", +1}}); // the keepsake of the heart level that the loss passes
    ledger.ExpectSameAfterRelogin();
    EXPECT_FALSE(Hero(Isolt)->HasEvent(eCityEvent::FingerPlay));
}

// After a give-up the poses stay on screen; one tapped then is refused, as the game is over at both ends, and the
// window waits as after any round without an answer, with the lose panel, until its close button.
TEST_F(FingerGainsTest, APoseAfterAGiveUpIsRefusedAndTheCloseButtonLeaves) {
    EnterGame();
    StartGame();
    Play("W");
    Game()->Click();
    StepSeconds(0.5);
    Tap("RenShuBtn");
    AwaitTalk("Ha! Better luck next time.");
    Tap("TalkUI/Skip");
    StepUntil([] { return IsOpen("AttributeUpUI"); });
    Tap("AttributeUpUI/Node");
    StepUntil([] { return IsOpen(reward::RewardUIName); });
    Tap("RewardUI/Close");
    Step(3);
    const Ref<CityWalkFingerPlayMgrUI> game = Game();
    ASSERT_EQ(game->State(), 9);
    ASSERT_TRUE(IsShown("PlayerPoseRoot"));
    Ledger ledger(*this);

    Tap("PlayerPoseRoot/Rock");
    StepSeconds(3);
    EXPECT_EQ(gate.CountOf(ICityWalkServer::FingerPlayWithHero), 2);
    EXPECT_EQ(game->State(), 2);
    EXPECT_FALSE(IsShown("PlayerPoseRoot"));
    EXPECT_TRUE(IsShown("ResultLoseObj"));
    EXPECT_EQ(TextOf("ResultLoseScoreTxt"), "0:0");
    ledger.ExpectChanged();
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Step(2);
        SaveShot(Format("CityWalkFingerPoseRefused{0}x{1}", size.x, size.y));
    }
    Tap("FingerPlayMgr/Close");
    Step(3);
    EXPECT_FALSE(IsOpen(FingerPlayMgrName));
    // The hero's game is over after a relogin too.
    ledger.ExpectSameAfterRelogin();
    EXPECT_FALSE(Hero(Isolt)->HasEvent(eCityEvent::FingerPlay));
}

/// A round asked of the stand-in, which the client's window would send only for the game's hero.
struct Request {
    const char* name;
    int heroID;
};

class FingerRequestTest : public CityWalkTest, public testing::WithParamInterface<Request> {};
using FingerToolTest = CityWalkTest;

// A round is played only for the game's hero while both sides have hearts; a pose that is none is refused on the
// way, by the enumeration's codec.
TEST_P(FingerRequestTest, IsRefusedOutsideTheGameUnderWay) {
    const Request& c = GetParam();
    constexpr int Isolt = 1002;
    EnterGame();
    EXPECT_FALSE(Await<bool>(Player::Me()->SendR(ICityWalkServer::RenShu))) << "no game under way";
    EXPECT_FALSE(Await<Ref<FingerPlayResultData>>(
        Player::Me()->SendR(ICityWalkServer::FingerPlayWithHero, Isolt, FingerPlayPose::Rock)));
    ASSERT_TRUE(Await<bool>(Player::Me()->SendR(ICityWalkServer::EnterHeroEvent, eCityEvent::FingerPlay, Isolt, -1)));
    Ledger ledger(*this);
    const Ref<FingerPlayResultData> round = Await<Ref<FingerPlayResultData>>(
        Player::Me()->SendR(ICityWalkServer::FingerPlayWithHero, c.heroID, FingerPlayPose::Paper));
    EXPECT_EQ(bool(round), c.heroID == Isolt);
    ledger.ExpectChanged();
    // Refused or played, the game goes on: giving it up pays the loss, once.
    EXPECT_TRUE(Await<bool>(Player::Me()->SendR(ICityWalkServer::RenShu)));
    EXPECT_FALSE(Await<bool>(Player::Me()->SendR(ICityWalkServer::RenShu)));
    EXPECT_FALSE(Await<Ref<FingerPlayResultData>>(
        Player::Me()->SendR(ICityWalkServer::FingerPlayWithHero, Isolt, FingerPlayPose::Rock)));
    ledger.ExpectChanged({{Format("hero {0} favour", Isolt), Values::Get().FingerResultLose_RelationValue},
                          {"Item_Normal 2043", +1}}); // the keepsake of the heart level that the loss passes
}

// The lock-one-finger tool is spent only in a round still to be played of the game under way, once a round.
TEST_F(FingerToolTest, IsSpentOnceARoundOfTheGameUnderWay) {
    constexpr int Isolt = 1002;
    const Ref<standin::MoneyAnswers> purse = server.Get<standin::MoneyAnswers>();
    purse->Add(Currency::FingerPlayBanOnePose, 3 - purse->Record(Currency::FingerPlayBanOnePose)->count);
    EnterGame();
    Ledger ledger(*this);
    const auto tool = [this](int heroID, FingerPlayTools kind) {
        return bool(
            Await<Ref<UseFingerToolsResult>>(Player::Me()->SendR(ICityWalkServer::UseFingerPlayTools, heroID, kind)));
    };
    EXPECT_FALSE(tool(Isolt, FingerPlayTools::LockOneFinger)) << "no game under way";
    ASSERT_TRUE(Await<bool>(Player::Me()->SendR(ICityWalkServer::EnterHeroEvent, eCityEvent::FingerPlay, Isolt, -1)));
    ledger.ExpectChanged({{"finger energy", -Values::Get().CaiQuan_XingDongLi_Limit}});
    EXPECT_FALSE(tool(Brann, FingerPlayTools::LockOneFinger)) << "another hero's";
    EXPECT_FALSE(tool(Isolt, FingerPlayTools::None)) << "no tool";
    EXPECT_TRUE(tool(Isolt, FingerPlayTools::LockOneFinger));
    EXPECT_FALSE(tool(Isolt, FingerPlayTools::LockOneFinger)) << "a second in one round";
    ledger.ExpectChanged({{"FingerPlayBanOnePose", -1}});

    ASSERT_TRUE(Await<Ref<FingerPlayResultData>>(
        Player::Me()->SendR(ICityWalkServer::FingerPlayWithHero, Isolt, FingerPlayPose::Paper)));
    EXPECT_TRUE(tool(Isolt, FingerPlayTools::LockOneFinger)) << "the next round's";
    ASSERT_TRUE(Await<bool>(Player::Me()->SendR(ICityWalkServer::RenShu)));
    EXPECT_FALSE(tool(Isolt, FingerPlayTools::LockOneFinger)) << "the game given up";
    ledger.ExpectChanged({{"FingerPlayBanOnePose", -1},
                          {Format("hero {0} favour", Isolt), Values::Get().FingerResultLose_RelationValue},
                          {"Item_Normal 2043", +1}});
    ledger.ExpectSameAfterRelogin();
}

// The hero's hand of each round is drawn before the tool is asked: the tool names a pose that the round's answer then
// does not show. Ties keep the game going.
TEST_F(FingerToolTest, NamesAPoseThatTheHandDrawnForTheRoundIsNot) {
    constexpr int Isolt = 1002;
    const Ref<standin::MoneyAnswers> purse = server.Get<standin::MoneyAnswers>();
    purse->Add(Currency::FingerPlayBanOnePose, 10);
    EnterGame();
    ASSERT_TRUE(Await<bool>(Player::Me()->SendR(ICityWalkServer::EnterHeroEvent, eCityEvent::FingerPlay, Isolt, -1)));
    for (int round = 0; round < 6; ++round) {
        const std::optional<FingerPlayPose> hand = answers->HandToCome();
        ASSERT_TRUE(hand);
        const Ref<UseFingerToolsResult> tool = Await<Ref<UseFingerToolsResult>>(
            Player::Me()->SendR(ICityWalkServer::UseFingerPlayTools, Isolt, FingerPlayTools::LockOneFinger));
        ASSERT_TRUE(tool);
        EXPECT_NE(tool->relationPos, *hand) << round;
        const Ref<FingerPlayResultData> played =
            Await<Ref<FingerPlayResultData>>(Player::Me()->SendR(ICityWalkServer::FingerPlayWithHero, Isolt, *hand));
        ASSERT_TRUE(played);
        EXPECT_EQ(played->heroFinger, *hand) << round;
        EXPECT_EQ(played->playResult, PlayResult::Tied) << round;
    }
}

/// The weights of the same hand again and of another, and whether the hero's hands then stay or change.
struct HandWeights {
    const char* name;
    const char* same;
    const char* different;
    bool stays;
};

class FingerHandTest : public CityWalkTest, public testing::WithParamInterface<HandWeights> {};

TEST_P(FingerHandTest, FollowsTheWeightsOfTheValues) {
    const HandWeights& c = GetParam();
    constexpr int Isolt = 1002;
    SetValues({{rows::FingerPlaySamePoseValue, c.same}, {rows::FingerPlayDifferentPoseValue, c.different}});
    EnterGame();
    ASSERT_TRUE(Await<bool>(Player::Me()->SendR(ICityWalkServer::EnterHeroEvent, eCityEvent::FingerPlay, Isolt, -1)));
    std::optional<FingerPlayPose> before;
    for (int round = 0; round < 8; ++round) {
        const FingerPlayPose hand = *answers->HandToCome();
        if (before)
            EXPECT_EQ(hand == *before, c.stays) << round;
        before = hand;
        ASSERT_TRUE(
            Await<Ref<FingerPlayResultData>>(Player::Me()->SendR(ICityWalkServer::FingerPlayWithHero, Isolt, hand)));
    }
}

INSTANTIATE_TEST_SUITE_P(Weights, FingerHandTest,
                         testing::Values(HandWeights{"TheSameAlone", "100", "0", true},
                                         HandWeights{"AnotherAlone", "0", "100", false}),
                         [](const testing::TestParamInfo<HandWeights>& info) { return std::string(info.param.name); });

/// What the player holds of the lock-one-finger tool before its refresh at midnight, the count that it comes back to,
/// and what the player holds after.
struct ToolBack {
    const char* name;
    int held;
    const char* count;
    int after;
};

class FingerToolRefreshTest : public CityWalkTest, public testing::WithParamInterface<ToolBack> {};

TEST_P(FingerToolRefreshTest, FillsUpToItsCountAtItsRefresh) {
    const ToolBack& c = GetParam();
    SetValues({{rows::FingerPlayToolHuiFuCount, c.count}});
    const Ref<standin::MoneyAnswers> purse = server.Get<standin::MoneyAnswers>();
    SetClock({2024, 3, 10, 23, 59, 50});
    purse->Add(Currency::FingerPlayBanOnePose, c.held - purse->Record(Currency::FingerPlayBanOnePose)->count);
    EnterGame();
    // Midnight moves other counts too: the tool's is read at both ends.
    const auto held = [] {
        return FindPlayerLogic<money::IMoneyLogic>()->GetMoneyCount(Currency::FingerPlayBanOnePose);
    };
    ASSERT_EQ(held(), c.held);
    SetClock({2024, 3, 11, 0, 0, 1});
    Step(3);
    EXPECT_EQ(held(), c.after);
    EXPECT_EQ(purse->Record(Currency::FingerPlayBanOnePose)->count, c.after);
    // Coming round to the refresh again after the clock is set back gives nothing more.
    SetClock({2024, 3, 10, 23, 59, 50});
    Step(3);
    SetClock({2024, 3, 11, 0, 0, 2});
    purse->Add(Currency::FingerPlayBanOnePose, -purse->Record(Currency::FingerPlayBanOnePose)->count);
    Step(3);
    EXPECT_EQ(held(), 0);
    Relogin();
    EnterGame();
    EXPECT_EQ(held(), 0);
}

INSTANTIATE_TEST_SUITE_P(Held, FingerToolRefreshTest,
                         testing::Values(ToolBack{"NoneGetsOne", 0, "1", 1}, ToolBack{"OneKeepsIt", 1, "1", 1},
                                         ToolBack{"BoughtOnesStay", 3, "1", 3},
                                         ToolBack{"ACountOfTwoFillsToTwo", 1, "2", 2}),
                         [](const testing::TestParamInfo<ToolBack>& info) { return std::string(info.param.name); });

/// The finger energy held as a game is asked for, and whether it pays.
struct Energy {
    const char* name;
    int held;
    bool starts;
};

class FingerEnergyRequestTest : public CityWalkTest, public testing::WithParamInterface<Energy> {};

TEST_P(FingerEnergyRequestTest, StartsAGameOnlyWhileItPaysAndTakesIt) {
    const Energy& c = GetParam();
    constexpr int Isolt = 1002;
    answers->db->FigerEnergy = c.held;
    EnterGame();
    Ledger ledger(*this);
    EXPECT_EQ(Await<bool>(Player::Me()->SendR(ICityWalkServer::EnterHeroEvent, eCityEvent::FingerPlay, Isolt, -1)),
              c.starts);
    ledger.ExpectChanged(c.starts ? Ledger::Changes{{"finger energy", -Values::Get().CaiQuan_XingDongLi_Limit}}
                                  : Ledger::Changes{});
    ledger.ExpectSameAfterRelogin();
}

class FingerEnergyLoginTest : public CityWalkTest, public testing::WithParamInterface<int> {};

TEST_P(FingerEnergyLoginTest, ArrivesAsTheServerHoldsIt) {
    // The saved block leaves an energy of 0 out, and a new block starts at a game's worth: a player who has spent it
    // all must not get a game back at the login, nor at the next.
    answers->db->FigerEnergy = GetParam();
    EnterGame();
    EXPECT_EQ(Logic()->GetPublicData()->FigerEnergy, GetParam());
    Relogin();
    EnterGame();
    EXPECT_EQ(Logic()->GetPublicData()->FigerEnergy, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Held, FingerEnergyLoginTest, testing::Values(0, 1, 6, 13));

INSTANTIATE_TEST_SUITE_P(Held, FingerEnergyRequestTest,
                         testing::Values(Energy{"OneShort", 5, false}, Energy{"AGamesWorth", 6, true},
                                         Energy{"TwoGamesAndMore", 13, true}),
                         [](const testing::TestParamInfo<Energy>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Rounds, FingerRequestTest,
                         testing::Values(Request{"Played", 1002}, Request{"AnotherHero", 1001}),
                         [](const testing::TestParamInfo<Request>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game::city_walk
