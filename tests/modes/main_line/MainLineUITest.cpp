/*
 * Plays the main line's screen and its panels by taps, pushes and clock changes, and reads back
 * texts, icons, bubbles and windows. Server answers that the login must see are set before
 * `EnterGame`; the screen is opened after it. Tests about earnings take a `Ledger` just before the
 * action, compare what changed with what the screen shows, and often log in again to see that the
 * server booked the same. The fixture's helpers change the server's records and push them, since
 * the client learns of a change by the push.
 */
#include "modes/main_line/ui/MainLineUI.h"
#include "base/Format.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/profile/Tables.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/input/Autopilot.h"
#include "engine/scene/Camera.h"
#include "framework/time/TimeMgr.h"
#include "modes/main_line/MainLineLogic.h"
#include "modes/main_line/api/Values.h"
#include "modes/main_line/api/Windows.h"
#include "modes/main_line/ui/DataViewUI.h"
#include "modes/main_line/ui/OffLineRewardUI.h"
#include "modes/main_line/ui/OnHookUI.h"
#include "modes/main_line/ui/Panels.h"
#include "modes/main_line/ui/RateText.h"
#include "records/backpack/Enums.h"
#include "records/main_line/Remote.h"
#include "records/money/Remote.h"
#include "shell/player/Player.h"
#include "social/guide/api/GuideManager.h"
#include "standin/backpack/BackPackAnswers.h"
#include "standin/guide/GuideAnswers.h"
#include "standin/main_line/MainLineAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/privilege/PrivilegeAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "tests/ui/support/Drawn.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/widgets/progress/IProgress.h"
#include "ui/windows/UIMgr.h"
#include "ui/windows/View.h"
#include "ui/windows/Window.h"

#include <gmock/gmock.h>

#include <limits>

namespace game::main_line {
namespace {

using money::Currency;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The game's own second, the scale on which `leftSecond`, `MainlineSceneExitSecond` and
// `FinalFetchExpSecond` are set and read. Add a number of seconds to it to get a due time.
int Now() {
    return TimeMgr::singleton()->totalSecond();
}

class MainLineUITest : public GameTest {
protected:
    Ref<MainLineLogic> Logic() { return MainLineLogic::singleton(); }
    Ref<MainLineUI> Screen() { return At<MainLineUI>("MainLineUI"); }
    Ref<OnHookUI> Field() { return Screen()->onhookUI; }
    // Takes any material set on the image as the grey one, so it suits only buttons that have no
    // material while they can be used.
    static bool IsGrey(std::string_view path) { return static_cast<bool>(At<Image>(path)->material()); }
    // Counts the icon nodes that exist under the field, those in flight included, and so can
    // differ from `IconNum`.
    int Icons() {
        return Field()->node()->GetAllBelow<GoldIcon>().Count() + Field()->node()->GetAllBelow<ExpIcon>().Count();
    }
    /// The stage 1002 with the boss due in `bossIn` seconds.
    void PushStage(int bossIn, const Ref<RewardSet>& waiting = New<RewardSet>()) {
        auto data = New<InitPushData>();
        data->levelID = 1002;
        // The field holds the second at which the boss is due, not the seconds left, hence the
        // sum.
        data->leftSecond = Now() + bossIn;
        data->rewards = waiting;
        gate.Push(IMainLineClient::InitData, data);
        Settle();
    }
    void OpenScreen() {
        // The screen is given two frames before its texts are read. Tests that look at the icons
        // of the very opening call `Open` themselves.
        Open(MainLineName);
        Step(2);
    }
    /// The bubbles that the rift and the dungeon put on the screen.
    void AddBubbles() {
        using guide::GuideEnum::BubbleType;
        // Both bubbles point at buttons of this screen. Their texts are how `IsOwn` knows them
        // again, so the two places must be changed together.
        const Ref<guide::GuideManager> guides = guide::GuideManager::singleton();
        guides->AddGuideBubble(BubbleType::ShiKongLieXi, "RiftEntry", "8 hours of the rift left today",
                               guide::GuideEnum::Direct::Right);
        guides->AddGuideBubble(BubbleType::DXCBattle, "DXCBattleBtn", "A dungeon challenge is waiting",
                               guide::GuideEnum::Direct::Right);
        StepSeconds(1);
    }
    /// Those two, without the home screen's under this screen.
    static List<Ref<Window>> Bubbles() {
        // The home screen's bubbles use the same window name, so the name alone would find too
        // many; the text decides.
        List<Ref<Window>> found;
        for (const Ref<Window>& bubble : UIMgr::singleton()->Finds("GuideUI1"))
            if (IsOwn(*bubble->view()->node()->FindBelow("m_guideBubble")))
                found.Add(bubble);
        return found;
    }
    static bool IsOwn(const Node& bubble) {
        const std::string text = bubble.GetBelow<Label>()->text();
        return text == "8 hours of the rift left today" || text == "A dungeon challenge is waiting";
    }
    // Looks at the camera of the bubble's own canvas: a bubble can exist as a window and yet not
    // be drawn.
    static bool Drawn(const Ref<Window>& bubble) { return bubble->view()->canvas()->camera()->enabled(); }
    /// What a minute on the stage pays: the rates on the screen and the bonuses beside them.
    void ExpectAMinutePaysTheRates(const Ledger::Changes& alsoChanged = {}) {
        // `stoll` stops at the first character that is no digit, so "240/min" gives 240. A rate
        // written in thousands would be misread, "600.012K/min" as 600, so this serves only stages
        // below that limit. A hidden bonus counts as 0.
        const auto perMinute = [](std::string_view rate, std::string_view bonus) {
            return std::stoll(TextOf(rate)) + (IsShown(bonus) ? std::stoll(TextOf(bonus)) : 0);
        };
        const int64_t gold = perMinute("MainLineUI/goldRate", "MainLineUI/goldBonus");
        const int64_t exp = perMinute("MainLineUI/expRate", "MainLineUI/expBonus");
        // Taken before the clock moves, since an entry that runs down with time, such as a
        // privilege, must show its loss too.
        Ledger ledger(*this);
        // The clock jumps by the minute instead of being stepped through, and 60 seconds are 12
        // whole ticks of 5, so no remainder blurs the comparison with the rates.
        SetClock(clock.LocalNow().AddSeconds(60));
        Logic()->StartGetGoldAndExp();
        Settle();
        ledger.ExpectChanged(Ledger::Changes{{"Gold", gold}, {"player exp", exp}} + alsoChanged);
        ledger.ExpectSameAfterRelogin();
    }
    /// Opens the booty panel, which fetches all that waits.
    void AskForTheBooty() {
        // The request goes out on opening the panel, not on its Collect button, so a ledger must
        // be taken before this call.
        Tap("MainLineUI/RewardBtn");
        Settle();
        EXPECT_THAT(gate.CallsOf(IMainLineServer::FetchReward), Contains(std::make_tuple(false)));
    }
    void SetFastBattles(int held, int bought) {
        const auto purse = server.Get<standin::MoneyAnswers>();
        // A reference to the server's own record: the writes below change what the server will
        // reckon with, and the push then brings the client in line.
        const Ref<money::SC_Money_Item>& record = purse->Record(Currency::MainLineFastBattleNumber);
        record->count = held;
        record->buyNum = bought;
        gate.Push(money::IMoneyClient::ChangeMoney, record);
        Settle();
    }
};

TEST_F(MainLineUITest, ShowsTheStageItsRatesAndTheBossCountdown) {
    EnterGame();
    PushStage(10);
    OpenScreen();
    StepSeconds(1);
    Screenshot("MainLine");
    EXPECT_EQ(TextOf("MainLineUI/CurrentId"), "1-2");
    EXPECT_EQ(TextOf("MainLineUI/CurrentLevel"), "Miller's Bridge");
    // The rates come from the stage's gain per tick of 5 seconds, 12 ticks a minute: 20 gold make
    // 240 and 15 experience make 180.
    EXPECT_EQ(TextOf("MainLineUI/goldRate"), "240/min");
    EXPECT_EQ(TextOf("MainLineUI/expRate"), "180/min");
    // A second or so of the ten has passed while the window opened.
    EXPECT_THAT(TextOf("MainLineUI/countdown"), testing::MatchesRegex("00:00:0[89]"));
    EXPECT_TRUE(IsGrey("MainLineUI/Boss"));
    EXPECT_FALSE(Screen()->dataView->effGO->active());

    // With the seconds already spent on opening, this passes the due time: the countdown goes, the
    // button gets its colour back and the effect that was off comes on.
    StepSeconds(10);
    EXPECT_FALSE(IsShown("MainLineUI/countdown"));
    EXPECT_FALSE(IsGrey("MainLineUI/Boss"));
    ASSERT_TRUE(Screen()->dataView->effGO);
    EXPECT_TRUE(Screen()->dataView->effGO->activeInTree());
    Screenshot("MainLineBossDue");
}

TEST_F(MainLineUITest, WritesRatesInThousandsAboveTheLimit) {
    EnterGame();
    // The argument is the gain of one tick, and the limit is the exact value 600000: 50000 x 12 is
    // still written in full, while 50001 x 12 = 600012 turns into thousands with three decimals.
    EXPECT_EQ(RateText(50000), "600000/min");
    EXPECT_EQ(RateText(50001), "600.012K/min");
}

TEST_F(MainLineUITest, CountsDownToTheNextLevelWithinADay) {
    EnterGame();
    OpenScreen();
    const Ref<MainLineUI> screen = Screen();
    // With nothing lacking, the time of the ticks would be 0 and the cases below would not test
    // the sum.
    ASSERT_GT(screen->leftExp, 0);
    // 1002 grants 15 experience a tick of 5 s.
    const int ticksAway = screen->leftExp / 15 * 5;
    for (const auto& [t, shown] : {std::pair{86400, "Over a day"}, {86399, "23:59:59"}, {0, "00:00:00"}}) {
        // Moves the last collection so that the time still to go comes to exactly `t`. If 150
        // experience were lacking, the ticks would take 50 seconds, and the collection would be
        // set to Now + t - 50. 86400 is the first value too long for the clock form; 86399 is the
        // last that fits.
        Logic()->FinalFetchExpSecond = Now() + t - ticksAway;
        screen->SetLevelUpTime();
        EXPECT_EQ(TextOf("MainLineUI/nextLevelTime"), shown) << t;
    }
}

// The countdown counts from the experience that each collection leaves: the stage's rate of 15 a tick of 5 s from
// what the player's level still lacks, after the second of the last tick paid.
TEST_F(MainLineUITest, TheNextLevelIsCountedFromTheExperienceThatEachCollectionLeaves) {
    EnterGame();
    // Reckons the countdown apart from the screen's code. With 100 experience lacking, 100 / 15 x
    // 5 is 33.3, cut to 33 seconds, which count from the last tick paid and not from now.
    const auto expected = [] {
        const Ref<PlayerInfo> me = Player::Me()->baseInfo();
        const int lacking = profile::player_lv_Table::Find(me->level)->needexp - me->exp;
        const auto ticks = static_cast<int64_t>(std::trunc(static_cast<float>(lacking) / 15.0f * 5.0f));
        const int64_t t = MainLineLogic::singleton()->FinalFetchExpSecond - Now() + ticks;
        return Format("{0:D2}:{1:D2}:{2:D2}", t / 3600, t / 60 % 60, t % 60);
    };
    const int level = Player::Me()->baseInfo()->level;
    const int before = Player::Me()->baseInfo()->exp;
    // The entry's collection of a minute away, and another of a minute on the screen.
    Logic()->MainlineSceneExitSecond = Now();
    SetClock(clock.LocalNow().AddSeconds(60));
    OpenScreen();
    ASSERT_THAT(gate.CallsOf(IMainLineServer::FetchReward), ElementsAre(std::make_tuple(true)));
    ASSERT_EQ(Player::Me()->baseInfo()->exp, before + 180);
    EXPECT_EQ(TextOf("MainLineUI/nextLevelTime"), expected()) << "after the entry's collection";

    SetClock(clock.LocalNow().AddSeconds(60));
    Logic()->StartGetGoldAndExp();
    Settle();
    // A level gained would start the experience afresh, and the comparison of 360 below would mean
    // nothing.
    ASSERT_EQ(Player::Me()->baseInfo()->level, level);
    ASSERT_EQ(Player::Me()->baseInfo()->exp, before + 360);
    EXPECT_EQ(TextOf("MainLineUI/nextLevelTime"), expected()) << "after a second collection";
}

TEST_F(MainLineUITest, LaysTheIconsLeftAndThoseOfTheTimeAwayThenCollectsThemOnce) {
    EnterGame();
    // The icons left by an earlier visit. The exit second below is the present one, so no time
    // away adds to them; seven left show as six on the field.
    Logic()->RewardLeftIcon = 7;
    Logic()->MainlineSceneExitSecond = Now();
    Open(MainLineName);
    // They lie a frame, then fly home, and are still on their way.
    EXPECT_EQ(Icons(), 6);
    // Icons on their way home no longer count as lying on the field, so the number is 0 already
    // while six nodes still exist.
    EXPECT_EQ(Field()->IconNum, 0);
    EXPECT_THAT(gate.CallsOf(IMainLineServer::FetchReward), ElementsAre(std::make_tuple(true)));
    // Long enough for the flights to end, which removes the nodes.
    StepSeconds(2);
    EXPECT_EQ(Icons(), 0);

    Tap("MainLineUI/ReturnMain");
    Settle();
    EXPECT_FALSE(IsOpen(MainLineName));
}

TEST_F(MainLineUITest, AnAbsenceOfTwelveSecondsLaysTwoPairsAndOfFourNone) {
    EnterGame();
    // Away time lays a gold and an experience icon for a whole tick of 5 seconds: 12 seconds hold
    // two ticks, so four icons, and 4 seconds hold none.
    for (const auto& [away, icons] : {std::pair{12, 4}, {4, 0}}) {
        // Cleared in both rounds, so that only the time away can lay icons and nothing from the
        // visit before is added.
        Logic()->RewardLeftIcon = 0;
        Logic()->MainlineSceneExitSecond = Now() - away;
        Open(MainLineName);
        EXPECT_EQ(Icons(), icons) << away;
        StepSeconds(2);
        Tap("MainLineUI/ReturnMain");
        Settle();
    }
}

TEST_F(MainLineUITest, TheFieldHoldsOneIconMoreThanItsLimit) {
    EnterGame();
    OpenScreen();
    // Lets the icons of the opening fly off; the exact counts below need an empty field.
    StepSeconds(2);
    const Ref<OnHookUI> field = Field();
    // Twenty-five pairs make 50. The next icon, the 51st, is still taken, and the 52nd is refused
    // without raising `IconNum`.
    for (int pair = 0; pair < 25; ++pair) {
        field->CreateGoldIcon(true);
        field->CreateExpIcon(true);
    }
    EXPECT_TRUE(field->CreateGoldIcon(true));
    EXPECT_FALSE(field->CreateExpIcon(true));
    EXPECT_EQ(field->IconNum, 51);
    Screenshot("RewardField");
}

TEST_F(MainLineUITest, AMinuteOfIdlingPaysTheRatesShown) {
    EnterGame();
    OpenScreen();
    // Without a privilege there is no bonus text, so the rates alone must account for what is
    // paid.
    EXPECT_FALSE(IsShown("MainLineUI/goldBonus"));
    ExpectAMinutePaysTheRates();
}

// Idle time earns for as long as the value table's row says, and what lies beyond it is lost; the time between two
// logins counts as well.
TEST_F(MainLineUITest, IdleTimePaysUpToTheHoursOfTheValueTable) {
    const struct {
        const char* row; // none for the sample's 8 hours
        int awayMinutes;
        int paidMinutes;
        bool relogin;
    } cases[] = {{nullptr, 10 * 60, 8 * 60, false}, {"1", 90, 60, false}, {"-1", 10, 0, false}, {nullptr, 1, 1, true}};
    for (const auto& c : cases) {
        // Named by the minutes away, which tell the cases apart in a failure.
        SCOPED_TRACE(c.awayMinutes);
        // The row is a number of hours: with "1", 90 minutes pay 60, and a negative limit pays
        // nothing. The sample's 8 hours cut 600 minutes down to 480. The last case stays well
        // inside them and tests only the new login.
        SetTable("value", c.row ? SampleWith("value", {{rows::OffLineRewardMaxTime, {{"value", c.row}}}})
                                : SampleWith("value", {}));
        EnterGame();
        OpenScreen();
        // Read before the clock moves; the expected sum is the rate per minute times the minutes
        // paid.
        const int64_t gold = std::stoll(TextOf("MainLineUI/goldRate"));
        const int64_t exp = std::stoll(TextOf("MainLineUI/expRate"));
        Ledger ledger(*this);
        // The player's level follows the experience, and allowances fill up with the time.
        for (const char* moving : {"player level", "CityWalkActionPoint", "ExplorePoint"})
            ledger.Ignore(moving);
        SetClock(clock.LocalNow().AddSeconds(c.awayMinutes * 60));
        // The time passes before the second login, so the minute must reach the player whether the
        // entry or the call below collects it.
        if (c.relogin) {
            EnterGame();
            OpenScreen();
        }
        Logic()->StartGetGoldAndExp();
        Settle();
        ledger.ExpectChanged({{"Gold", gold * c.paidMinutes}, {"player exp", exp * c.paidMinutes}});
    }
}

// The ticks of gold and of experience and the time of a fast battle are the value table's rows: a fast battle pays
// what its tip names, and idle time its ticks of each.
TEST_F(MainLineUITest, TheTicksAndTheFastBattlesTimeAreTheValueTables) {
    // An hour for the fast battle, ten seconds for a tick of gold and none for a tick of
    // experience, all different from the usual values, so that a fixed number in the code would
    // show.
    SetTable("value", SampleWith("value", {{rows::FastBattleEarningTime, {{"value", "3600"}}},
                                           {rows::AddMoneySpeedTime, {{"value", "10"}}},
                                           {rows::AddExpSpeedTime, {{"value", "0"}}}}));
    EnterGame();
    OpenScreen();
    // Gains per tick from the server's table. The rates on the screen are per minute and would not
    // serve here.
    const int64_t gold = server.Table("onhook").Int(1002, "gold");
    const int64_t exp = server.Table("onhook").Int(1002, "exp");
    Ledger ledger(*this);
    for (const char* moving : {"player level", "CityWalkActionPoint", "ExplorePoint"})
        ledger.Ignore(moving);
    // 25 s: two ticks of gold of 10 s, and of experience a tick of 1 s at least for a row of none.
    SetClock(clock.LocalNow().AddSeconds(25));
    Logic()->StartGetGoldAndExp();
    Settle();
    ledger.ExpectChanged({{"Gold", gold * 2}, {"player exp", exp * 25}});

    SetFastBattles(1, 0);
    // A new ledger, so that the idle gains above do not count again. It follows `SetFastBattles`,
    // so the -1 below is the battle spent and not the change made by the test.
    Ledger fast(*this);
    fast.Ignore("player level");
    Tap("MainLineUI/FastBattle");
    EXPECT_THAT(TextOf("MainLineUI/earningDesc"), testing::HasSubstr("60"));
    Tap("MainLineUI/BuyFastBattle");
    Settle();
    // The hour of 3600 seconds holds 360 ticks of gold at 10 seconds. Experience, ticking each
    // second, comes 3600 times.
    EXPECT_EQ(TextOf("MainLineUI/fastGold"), std::to_string(gold * 360));
    fast.ExpectChanged(Ledger::Shown("MainLineUI/fastGrids") + Ledger::Changes{{"Gold", gold * 360},
                                                                               {"player exp", exp * 3600},
                                                                               {"MainLineFastBattleNumber", -1}});
}

TEST_F(MainLineUITest, AMinuteOfIdlingPaysTheIdleIncomePrivilegesBonusAsShown) {
    // Given before the login, so that the player enters with the bonus in force and the screen
    // opens with its texts.
    server.Get<standin::PrivilegeAnswers>()->Give(2);
    EnterGame();
    OpenScreen();
    EXPECT_EQ(TextOf("MainLineUI/goldBonus"), "120/min") << "a factor of 1.5 on 240/min";
    EXPECT_EQ(TextOf("MainLineUI/expBonus"), "90/min");
    Screenshot("MainLineIdleBonus");
    // The privilege itself runs down: its entry in the ledger falls by the 60 seconds that the
    // clock moves.
    ExpectAMinutePaysTheRates({{"privilege 2", -60}});
}

TEST_F(MainLineUITest, ACollectionTipsWhatCameAndTakesGoldAndExperienceFromWhatWaits) {
    EnterGame();
    auto waiting = New<RewardSet>();
    waiting->Add(Reward{eRewardType::Money, 0, static_cast<int>(Currency::Gold), 600});
    waiting->Add(Reward{eRewardType::BackPack, 3, 1001, 300}); // experience
    waiting->Add(Reward{eRewardType::BackPack, 2, 2001, 3});
    PushStage(30, waiting);
    // Answers in place of the server's usual reckoning, with less than what waits: 300 of 600 gold
    // and 120 of 300 experience.
    gate.On(IMainLineServer::FetchReward, [](bool) {
        auto back = New<FetchRewardsBackData>();
        back->status = true;
        back->goldCount = 300;
        back->expCount = 120;
        return back;
    });
    Logic()->StartGetGoldAndExp();
    Settle();
    EXPECT_THAT(Tips(), Contains("Collected 300 gold and 120 experience."));
    // Gold and experience leave the waiting set whole, not by the amounts collected, since no
    // remainder of either is left beside the item 2001.
    ASSERT_EQ(Logic()->awardSet()->Count(), 1);
    EXPECT_EQ((*Logic()->awardSet())[0].id, 2001);
}

TEST_F(MainLineUITest, ACollectionTipStaysThroughTheNextTap) {
    EnterGame();
    PushStage(30);
    OpenScreen();
    // A fixed answer makes the tip's text certain, whatever time has passed since the login.
    gate.On(IMainLineServer::FetchReward, [](bool) {
        auto back = New<FetchRewardsBackData>();
        back->status = true;
        back->goldCount = 40;
        back->expCount = 20;
        return back;
    });
    Logic()->StartGetGoldAndExp();
    Settle();
    ASSERT_THAT(Tips(), Contains("Collected 40 gold and 20 experience."));
    StepSeconds(1);
    EXPECT_THAT(Tips(), Contains("Collected 40 gold and 20 experience.")) << "while the player reads it";
    // The tap must reach the button and open its panel while the tip is still up: the tip neither
    // takes the tap nor goes because of it.
    Tap("MainLineUI/FastBattle");
    EXPECT_TRUE(IsShown("MainLineUI/BuyFastBattle"));
    EXPECT_THAT(Tips(), Contains("Collected 40 gold and 20 experience.")) << "over the fast battle's window";
}

TEST_F(MainLineUITest, IconsLeaveOneAfterTheOtherAndTheBarsRunAfterTheFirstExperienceLands) {
    EnterGame();
    OpenScreen();
    StepSeconds(2);
    const Ref<OnHookUI> field = Field();
    // The delay between one icon's start and the next, so the three gold icons set out at 0, 0.2
    // and 0.4 seconds. The looks below fall between these times, at 0.1, 0.3 and 0.5.
    field->IconFlyOffsetTime = 0.2f;
    List<Ref<GoldIcon>> golds;
    for (int pair = 0; pair < 3; ++pair) {
        golds.Add(field->CreateGoldIcon(true));
        field->CreateExpIcon(true);
    }
    // The places must be noted before `RecoveryAllReward` sends the icons off, as the movement is
    // measured from them.
    List<Vector3> lying;
    for (const Ref<GoldIcon>& icon : golds)
        lying.Add(icon->node()->localPosition());
    field->RecoveryAllReward(true);
    const std::string gold = TextOf("MainLineUI/MoneyItemRoot/moneyCount");
    // The money grows while the icons fly. The text must go on showing the old sum until the first
    // experience icon has landed.
    server.Get<standin::MoneyAnswers>()->Add(Currency::Gold, 1000);
    // The idle shake moves them a little too.
    const auto moved = [&](int i) { return Distance(golds[i]->node()->localPosition(), lying[i]) > 15; };
    StepSeconds(0.1);
    EXPECT_TRUE(moved(0));
    EXPECT_FALSE(moved(1));
    StepSeconds(0.2);
    EXPECT_TRUE(moved(1));
    EXPECT_FALSE(moved(2));
    StepSeconds(0.2);
    EXPECT_TRUE(moved(2));
    // Brings the time since the start to 0.5 + 0.55 = 1.05 seconds, just short of the release at
    // 1.1.
    StepSeconds(0.55);
    EXPECT_EQ(TextOf("MainLineUI/MoneyItemRoot/moneyCount"), gold) << "held at 1.05 s";
    StepSeconds(2);
    EXPECT_NE(TextOf("MainLineUI/MoneyItemRoot/moneyCount"), gold) << "released at 1.1 s";
}

TEST_F(MainLineUITest, AHeldFastBattleIsSpentWithoutAskingAndFillsTheRewardPanel) {
    EnterGame();
    OpenScreen();
    SetFastBattles(1, 0);
    // Taken after the battle was put into the purse, so that the ledger sees it spent but not
    // granted.
    Ledger ledger(*this);
    Tap("MainLineUI/FastBattle");
    Screenshot("FastBattle");
    // A held fast battle is the price itself, one piece. The count below it is about purchases,
    // and none has been made.
    EXPECT_EQ(TextOf("MainLineUI/cost/amount"), "1");
    EXPECT_EQ(TextOf("MainLineUI/left"), "10/10");
    Tap("MainLineUI/BuyFastBattle");
    Settle();
    EXPECT_EQ(gate.CountOf(IMainLineServer::FetchFastBattleReward), 1);
    EXPECT_FALSE(MessageBoxMgr::singleton()->GetCurMessageBox());
    // The battle pays 1440 ticks of 5 seconds, two hours of idling: 1440 x 15 experience make
    // 21600, and 1440 x 20 gold make the 28800 below.
    EXPECT_THAT(Tips(), Contains("Fast battle won: 21600 experience gained."));
    EXPECT_TRUE(IsShown("MainLineUI/fastReward"));
    EXPECT_EQ(TextOf("MainLineUI/fastGold"), "28800");
    EXPECT_EQ(NodeAt("MainLineUI/fastReward")->FindBelow("content")->childCount(), 2) << "the two items it found";
    EXPECT_FALSE(IsShown("MainLineUI/fastBattle"));
    EXPECT_EQ(gate.CountOf(IMainLineServer::CheckFastBattle), 1);
    Screenshot("FastBattleWon");
    // It pays what its panel shows, for the fast battle that it spent.
    ledger.ExpectChanged(Ledger::Shown("MainLineUI/fastGrids") +
                         Ledger::Changes{{"Gold", std::stoll(TextOf("MainLineUI/fastGold"))},
                                         {"player exp", std::stoll(TextOf("MainLineUI/fastExp"))},
                                         {"player level", Player::Me()->baseInfo()->level - 30},
                                         {"MainLineFastBattleNumber", -1}});
    // The sums above come from the panel's own texts; the new login shows that the server holds
    // the same.
    ledger.ExpectSameAfterRelogin();
}

// The fast battle of the sample player brings a level: its banner and the tips come with the reward panel, whose title
// and figures stay in sight.
TEST_F(MainLineUITest, TheFastBattlesItemsAndFiguresStayClearOfTheLevelUpBannerAndTheTips) {
    EnterGame();
    OpenScreen();
    SetFastBattles(1, 0);
    Tap("MainLineUI/FastBattle");
    Tap("MainLineUI/BuyFastBattle");
    // The level-up banner comes some frames after the answer. Measuring earlier would miss it and
    // its ribbon.
    StepUntil([] { return IsShown("PlayerLevelUp/Medal/ANumberImgUI"); });
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        // The size changes under the open windows, which must lay themselves out again within the
        // two frames that follow.
        backend.size = size;
        Step(2);
        SCOPED_TRACE(size.x);
        NamedBoxes boxes;
        for (const char* path :
             {"MainLineUI/fastReward/ribbon", "MainLineUI/fastGold", "MainLineUI/fastExp",
              "MainLineUI/fastGrids/content", "PlayerLevelUp/Medal", "PlayerLevelUp/Ribbon", "MessageTip"})
            if (const std::optional<Rect> box = DrawnRectOf(*NodeAt(path)))
                boxes.emplace_back(path, *box);
        // A node that is not drawn gives no box and is left out, so the count makes sure that all
        // seven took part; otherwise a missing banner would pass as one that overlaps nothing.
        EXPECT_EQ(boxes.size(), 7u);
        // The medal lies on the end of its ribbon.
        EXPECT_THAT(OverlapsAmong(boxes), ElementsAre("PlayerLevelUp/Medal / PlayerLevelUp/Ribbon"));
        Screenshot(Format("FastBattleLevelUp{0}", size.x));
    }
}

TEST_F(MainLineUITest, TheBubblesStayClearOfTheLevelBarAndTheButtons) {
    EnterGame();
    OpenScreen();
    AddBubbles();
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        // Half a second at the new size, so that the bubbles have followed their buttons before
        // they are measured.
        StepSeconds(0.5);
        SCOPED_TRACE(size.x);
        NamedBoxes boxes;
        for (const char* path : {"MainLineUI/lvTxt", "MainLineUI/expRoot", "MainLineUI/nextLevel", "MainLineUI/Modes",
                                 "MainLineUI/dataView"})
            if (const std::optional<Rect> box = DrawnRectOf(*NodeAt(path)))
                boxes.emplace_back(path, *box);
        for (const Ref<Node>& bubble : autopilot::FindAll("GuideUI1/m_guideBubble"))
            if (const std::optional<Rect> box = DrawnRectOf(*bubble); box && IsOwn(*bubble))
                boxes.emplace_back("bubble " + bubble->GetBelow<Label>()->text(), *box);
        // Five parts of the screen and the two bubbles. Fewer would mean that something was not
        // drawn and so not compared.
        EXPECT_EQ(boxes.size(), 7u);
        // The names of the places that the map shows where it rests.
        const Rect view = ScreenRectOf(*NodeAt("MainLineUI/mapWindow/view"));
        // Names lying outside the map's window are left out, as they cannot be seen. At least two
        // must remain, or the comparison would say nothing about the map.
        int places = 0;
        for (const Ref<Label>& name : NodeAt("MainLineUI/mainLinePlaces")->GetAllBelow<Label>())
            if (const std::optional<Rect> box = DrawnRectOf(*name->node()); box && box->Overlaps(view)) {
                boxes.emplace_back(name->text(), *box);
                ++places;
            }
        EXPECT_GE(places, 2);
        EXPECT_THAT(OverlapsAmong(boxes), testing::IsEmpty());
        EXPECT_THAT(OffTheScreen(boxes), testing::IsEmpty());
        Screenshot(Format("MainLineBubbles{0}", size.x));
    }
}

// A panel that pops up inside the screen covers the bubbles of what lies under it, as it covers the buttons.
// A bubble is drawn by a camera of its target's window's depth, the same while a panel of that window is open.
TEST_F(MainLineUITest, ABubbleIsDrawnAtTheDepthOfItsTargetsWindow) {
    EnterGame();
    OpenScreen();
    AddBubbles();
    ASSERT_EQ(Bubbles().Count(), 2);
    // The bubbles must match this depth before and while the panel is open, so it is read once,
    // ahead of both.
    const float depth = UIMgr::singleton()->FindView<View>("MainLine")->canvas()->camera()->depth();
    for (const Ref<Window>& bubble : Bubbles()) {
        EXPECT_TRUE(Drawn(bubble));
        EXPECT_EQ(bubble->view()->canvas()->camera()->depth(), depth);
    }

    // The panel belongs to the same window, so opening it may neither switch the bubbles' cameras
    // off nor move them to another depth.
    Tap("MainLineUI/FastBattle");
    Step(2);
    for (const Ref<Window>& bubble : Bubbles()) {
        EXPECT_TRUE(Drawn(bubble));
        EXPECT_EQ(bubble->view()->canvas()->camera()->depth(), depth);
    }
    Screenshot("MainLineBubblesWithAPanel");
    Tap("MainLineUI/fastBattle/Close");
    Step(2);
    EXPECT_EQ(Bubbles().Count(), 2);
}

TEST_F(MainLineUITest, AFreeFastBattleBuysAtOnceAPricedOneAsksAndAPoorPlayerIsSentToTheShop) {
    EnterGame();
    OpenScreen();
    // None held and none bought today: the first purchase costs nothing, so no question may come
    // up.
    SetFastBattles(0, 0);
    Tap("MainLineUI/FastBattle");
    EXPECT_EQ(TextOf("MainLineUI/cost/amount"), "Free");
    Tap("MainLineUI/BuyFastBattle");
    Settle();
    EXPECT_EQ(gate.CountOf(IMainLineServer::FetchFastBattleReward), 1);
    EXPECT_FALSE(MessageBoxMgr::singleton()->GetCurMessageBox());
    // Closes the reward panel, so that the next round can tap the screen's buttons.
    Tap("MainLineUI/fastRewardOk");

    // One bought today makes this the second purchase, at 20 diamonds. The request count must stay
    // at 1 until the question is answered with OK.
    SetFastBattles(0, 1);
    Tap("MainLineUI/FastBattle");
    EXPECT_EQ(TextOf("MainLineUI/cost/amount"), "20");
    Tap("MainLineUI/BuyFastBattle");
    Settle();
    EXPECT_EQ(gate.CountOf(IMainLineServer::FetchFastBattleReward), 1);
    ASSERT_TRUE(MessageBoxMgr::singleton()->GetCurMessageBox());
    EXPECT_THAT(TextsOf("MessageBox"), Contains("Spend 20 diamonds on a fast battle?"));
    Tap("MessageBox/OK");
    Settle();
    EXPECT_EQ(gate.CountOf(IMainLineServer::FetchFastBattleReward), 2);
    Tap("MainLineUI/fastRewardOk");

    // Diamonds are held as two currencies, and both are drawn down, so that neither can pay the
    // price.
    server.Get<standin::MoneyAnswers>()->Add(Currency::RechargeYB, -100000);
    server.Get<standin::MoneyAnswers>()->Add(Currency::SystemYB, -100000);
    SetFastBattles(0, 2);
    Tap("MainLineUI/FastBattle");
    Tap("MainLineUI/BuyFastBattle");
    Settle();
    EXPECT_THAT(TextsOf("MessageBox"), Contains("You do not have enough diamonds. Visit the shop?"));
    // Still the two requests from before: the missing diamonds are noticed on the client, which
    // asks about the shop instead of sending.
    EXPECT_EQ(gate.CountOf(IMainLineServer::FetchFastBattleReward), 2);
}

// A fast battle whose price the stand-in meets as no number is refused with the line that names its cell: it would
// read as 0, a fast battle for nothing. Nothing is paid or given, and so after a relogin.
TEST_F(MainLineUITest, AFastBattleOfAPriceOfNoNumberIsRefused) {
    EnterGame();
    OpenScreen();
    SetFastBattles(0, 1);
    // Changes the server's table alone. The client keeps its own row, so the panel still offers
    // the battle at 20 and the refusal has to come from the server.
    server.SetTable("money", TableFile(SampleWith("money", {{34, {{"buyMoneyCount2", "abc"}}}})));
    Ledger ledger(*this);
    Tap("MainLineUI/FastBattle");
    EXPECT_EQ(TextOf("MainLineUI/cost/amount"), "20");
    Tap("MainLineUI/BuyFastBattle");
    Settle();
    Tap("MessageBox/OK");
    Settle();
    // The request did go out, once; what is refused is its booking, with the logged line as the
    // reason.
    EXPECT_EQ(gate.CountOf(IMainLineServer::FetchFastBattleReward), 1);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("table money, row 34, column buyMoneyCount2: abc is no number; what reads it is refused"));
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

TEST_F(MainLineUITest, AtThePurchaseLimitTheButtonIsGreyAndTips) {
    EnterGame();
    OpenScreen();
    // One is held, yet ten have been bought, and the limit of purchases decides: the battle held
    // does not open the button.
    SetFastBattles(1, 10);
    Tap("MainLineUI/FastBattle");
    EXPECT_TRUE(IsGrey("MainLineUI/BuyFastBattle"));
    EXPECT_EQ(TextOf("MainLineUI/left"), "0/10");
    // Grey does not mean dead: the tap is still taken and answered by a tip, but nothing is sent.
    Tap("MainLineUI/BuyFastBattle");
    Settle();
    EXPECT_THAT(Tips(), Contains("No fast battles are left today."));
    EXPECT_EQ(gate.CountOf(IMainLineServer::FetchFastBattleReward), 0);
}

TEST_F(MainLineUITest, TheBootyCollectsEverythingThatWaitsAndListsIt) {
    EnterGame();
    OpenScreen();
    Ledger ledger(*this);
    // The server books the booty with this step, so the ledger has to come before it; the Collect
    // tap further down comes after the booking.
    AskForTheBooty();
    EXPECT_EQ(Screen()->bootyUI->GridTarget->children().Count(), 2);
    Screenshot("Booty");
    // Read while the panel is open, as the grids show the items only until Collect closes it.
    const Ledger::Changes booty = Ledger::Shown("MainLineUI/bootyGrids");
    Tap("MainLineUI/Collect");
    Settle();
    EXPECT_THAT(Tips(), Contains("The booty is yours."));
    EXPECT_THAT(Tips(), Contains("Collected 600 gold and 300 experience."));
    // What the panel and its tip show, which the server booked as the panel opened.
    ledger.ExpectChanged(booty + Ledger::Changes{{"Gold", 600}, {"player exp", 300}});
    // The back key below closes the panel, not the tips over it.
    WaitOutTips();
    // With nothing left waiting, the button that opens the booty is gone.
    EXPECT_FALSE(IsShown("MainLineUI/RewardBtn"));
    Tap("MainLineUI/Earnings");
    EXPECT_THAT(TextsOf("MainLineUI/earnings"), Contains("Miller's Bridge"));
    // The back key must close the topmost panel only: the earnings go and the main line stays
    // open.
    PressBack();
    EXPECT_FALSE(IsShown("MainLineUI/earnings"));
    EXPECT_TRUE(IsOpen(MainLineName));
    ledger.ExpectSameAfterRelogin();
}

// What the booty and the fast battle give is weighed whole, gold with the items: with iron ore held at the largest
// int the three ore cannot be booked, and with gold held at the 64-bit top neither can the gold. Either road then
// takes and gives nothing, gold and experience included: the booty still waits, and the fast battle is neither spent
// nor bought (the day's second, at 20 diamonds), its panel still open, after a relogin as well.
enum class Grant { Booty, FastBattle };

// One case: which road is taken, what is full, and the fast battles that the player starts with.
struct UnbookedEarnings {
    // Becomes the suffix of the test's name, so it must be made of letters, digits or underscores
    // and differ from the other cases.
    const char* name;
    Grant road;
    // Chooses what is at its largest: gold when true, the iron ore among the items when false.
    bool goldAtTheTop = false;
    /// The fast battles held and bought today.
    int held = 1;
    // With none held and one bought, the battle is the day's second purchase and must first be
    // agreed to at 20 diamonds.
    int bought = 0;
};

// Adds nothing to the screen's fixture but the parameter, so its helpers serve here too.
class MainLineUnbookedTest : public MainLineUITest, public testing::WithParamInterface<UnbookedEarnings> {};

TEST_P(MainLineUnbookedTest, TakesNothingAndGivesNothing) {
    const UnbookedEarnings& c = GetParam();
    if (c.goldAtTheTop) {
        // Set before the login, as is the ore below, so client and server agree on the full amount
        // from the start.
        server.Get<standin::MoneyAnswers>()->Record(Currency::Gold)->count = std::numeric_limits<int64_t>::max();
    } else {
        constexpr int IronOre = 2001;
        const auto bag = server.Get<standin::BackPackAnswers>();
        const auto normal = backpack::BackPackEnum::ItemType::Item_Normal;
        // The player may have ore already; then its record is raised, as stocking is for a bag
        // without any.
        if (const Ref<backpack::ItemData> ore = bag->GivenTo(normal, IronOre))
            ore->count = std::numeric_limits<int>::max();
        else
            bag->Stock(normal, IronOre, std::numeric_limits<int>::max());
    }
    EnterGame();
    OpenScreen();
    SetFastBattles(c.held, c.bought);
    Ledger ledger(*this);
    if (c.road == Grant::Booty) {
        AskForTheBooty();
        // The panel opens but lists nothing, since nothing was given.
        EXPECT_EQ(Screen()->bootyUI->GridTarget->children().Count(), 0);
    } else {
        Tap("MainLineUI/FastBattle");
        Tap("MainLineUI/BuyFastBattle");
        Settle();
        // Only the case that has to buy its battle meets the question; a held one is sent at once.
        if (c.held == 0) {
            ASSERT_THAT(TextsOf("MessageBox"), Contains("Spend 20 diamonds on a fast battle?"));
            Tap("MessageBox/OK");
            Settle();
        }
        // The request must have gone out, or an untouched ledger would prove nothing.
        EXPECT_EQ(gate.CountOf(IMainLineServer::FetchFastBattleReward), 1);
        EXPECT_THAT(Tips(), Not(Contains("Fast battle won: 21600 experience gained.")));
        EXPECT_FALSE(IsShown("MainLineUI/fastReward"));
        EXPECT_TRUE(IsShown("MainLineUI/fastBattle"));
    }
    ledger.ExpectChanged({});
    ledger.ExpectSameAfterRelogin();
    const Ref<standin::MainLineAnswers> answers = server.Get<standin::MainLineAnswers>();
    // Read after the new login, from the server's own answers: the two items, the gold and the
    // experience wait in full, whichever road was tried.
    EXPECT_EQ(answers->waitingItems->Count(), 2);
    EXPECT_EQ(answers->waitingGold, 600);
    EXPECT_EQ(answers->waitingExp, 300);
    // Neither count may have moved: a refused battle costs no held one and does not count as a
    // purchase of the day.
    const Ref<money::SC_Money_Item>& held =
        server.Get<standin::MoneyAnswers>()->Record(Currency::MainLineFastBattleNumber);
    EXPECT_EQ(held->count, c.held);
    EXPECT_EQ(held->buyNum, c.bought);
}

INSTANTIATE_TEST_SUITE_P(Roads, MainLineUnbookedTest,
                         testing::Values(UnbookedEarnings{"ABooty", Grant::Booty},
                                         UnbookedEarnings{"ABootyPastTheLargestGold", Grant::Booty, true},
                                         UnbookedEarnings{"AFastBattle", Grant::FastBattle},
                                         UnbookedEarnings{"AFastBattlePastTheLargestGold", Grant::FastBattle, true},
                                         UnbookedEarnings{"ABoughtFastBattle", Grant::FastBattle, false, 0, 1}),
                         [](const testing::TestParamInfo<UnbookedEarnings>& info) {
                             // gtest needs a `std::string` here, so the name is copied from the
                             // case's plain text.
                             return std::string(info.param.name);
                         });

TEST_F(MainLineUITest, OpeningAfterAVictoryWithoutADialogueMovesOnAndClearsTheBeatenStage) {
    EnterGame();
    const Ref<MainLineLogic> logic = Logic();
    // Puts the logic in the state that a won fight leaves behind, with 1001 as the beaten stage.
    // It must be set before the screen opens, because the opening is what looks at it.
    logic->pro_HookStage = OnhookTable::Find(1001);
    bool entered = false;
    // The handler writes to a local by reference; that holds here because the event is expected
    // during `OpenScreen`, within the test.
    logic->OnFightVictroyEnterMainline.Add(logic, [&] { entered = true; });
    OpenScreen();
    EXPECT_TRUE(entered);
    EXPECT_FALSE(logic->pro_HookStage);
}

TEST_F(MainLineUITest, TheRecordingViewHidesTheControlsAndOneTapBringsThemBack) {
    EnterGame();
    OpenScreen();
    bool whole = false;
    // Added before the first hide, so that the flag tells whether the tap on the hidden screen
    // reports the return of the controls.
    Logic()->OnShowMainlineUIEvent.Add(Logic(), [&] { whole = true; });
    Logic()->HideMainlineUI_GreenBG();
    Step();
    EXPECT_FALSE(IsShown("MainLineUI/stage"));
    EXPECT_FALSE(IsShown("MainLineUI/Modes"));
    EXPECT_FALSE(IsShown("MainLineUI/field"));
    EXPECT_TRUE(IsShown("MainLineUI/GreenBg"));
    // The second way of hiding, called on top of the first: it brings the field back and takes the
    // green away, so the two views differ in just these parts.
    Logic()->HideMainlineUI();
    Step();
    EXPECT_TRUE(IsShown("MainLineUI/field"));
    EXPECT_FALSE(IsShown("MainLineUI/GreenBg"));
    Tap("MainLineUI/GMShowUIClick");
    EXPECT_TRUE(whole);
    EXPECT_FALSE(IsShown("MainLineUI/GMShowUIClick"));
    // The second hide found the panel hidden already, so it stays hidden.
    EXPECT_FALSE(IsShown("MainLineUI/stage"));
}

TEST_F(MainLineUITest, TheOfflineWindowListsWhatWaitsAndCountsAsSeen) {
    EnterGame();
    Logic()->RewardLeftIcon = 5;
    // Noted before the window opens, because opening sets the exit second; no time may pass
    // between the two.
    const int opened = Now();
    Open(OffLineRewardName);
    // The two items of the login push.
    EXPECT_EQ(At<OffLineRewardUI>("OffLineRewardUI")->GridTarget->children().Count(), 2);
    // Seeing the list counts as having been on the main line: no icons are left and the time away
    // starts anew, so a later opening of the screen does not lay the same gains again.
    EXPECT_EQ(Logic()->RewardLeftIcon, 0);
    EXPECT_EQ(Logic()->MainlineSceneExitSecond, opened);
    Screenshot("OffLineReward");
    Tap("OffLineRewardUI/Collect");
    Settle();
    EXPECT_FALSE(IsOpen(OffLineRewardName));
}

TEST_F(MainLineUITest, TheBossButtonTipsUntilItsTime) {
    EnterGame();
    OpenScreen();
    // The button can be tapped while grey, with the countdown still running; the answer is a tip
    // and no request.
    Tap("MainLineUI/Boss");
    Settle();
    EXPECT_THAT(Tips(), Contains("The boss is not ready to be challenged yet."));
    EXPECT_EQ(gate.CountOf(IMainLineServer::StartFight), 0);
}

} // namespace
} // namespace game::main_line

namespace game::main_line {
namespace {

TEST_F(MainLineUITest, ANewPlayerBeginsOnTheFirstStage) {
    // Must come before the login, which picks the stage by it: other players of these tests begin
    // on 1002, this one on 1001.
    server.Get<standin::GuideAnswers>()->guideId = standin::GuideAnswers::NotStarted;
    EnterGame();
    EXPECT_EQ(Logic()->OnHookStageID(), 1001);
}

} // namespace
} // namespace game::main_line
