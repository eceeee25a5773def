#include "base/Format.h"
#include "battle/team/api/ITeam.h"
#include "battle/team/api/ITeamLogic.h"
#include "modes/tower/api/TowerRules.h"
#include "modes/tower/api/ValueRows.h"
#include "modes/tower/scene/TowerSceneManager.h"
#include "records/hero/HeroPercentPros.h"
#include "records/mail/Remote.h"
#include "records/money/Remote.h"
#include "records/team/DBTeam.h"
#include "shell/player/Player.h"
#include "standin/mail/MailAnswers.h"
#include "standin/team/TeamAnswers.h"
#include "tests/modes/tower/TowerTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"

#include <limits>
#include <map>
#include <string>

namespace game::tower {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The tower's screen offers the fight of the current level only within the round's limit, below the last level, and
// with a hero of the tower team who has not fallen; the stand-in fights no other. The rows that go through the screen
// press its fight button where it offers one, and what it holds back is then sent directly: the stand-in takes the
// one and refuses the other, and books nothing for it.

struct Asking {
    const char* name;
    bool granted = false;
    /// The current level on both ends, and whether the round has no limit. The round ends at 10, the tower at 12.
    int level = 7;
    bool noRoundLimit = false;
    /// Whether every hero of the team has fallen, or the team is empty.
    bool allFallen = false;
    bool emptyTeam = false;
    /// Whether the ask is the screen's fight button.
    bool viaScreen = false;
};

class TowerAnswersTest : public TowerTest, public testing::WithParamInterface<Asking> {};

TEST_P(TowerAnswersTest, IsRefusedUnlessTheRulesAllowIt) {
    const Asking& c = GetParam();
    answers->state->levelID = {c.level};
    answers->state->ignoreRoundLimit = c.noRoundLimit;
    for (int level = 1; level < c.level; ++level)
        if (!answers->cleared.Contains(level))
            answers->cleared.Add(level);
    const Ref<hero::HeroPercentPros> hp = answers->state->babelData->heroPros;
    for (const char name : {'A', 'B', 'C'})
        hp->UpdatePercent(Hero(name), hero::EPercentType::HP, c.allFallen ? 0 : 1);
    OpenTower();
    Tap("BabelUI/jump/Close");
    StepUntil([] { return TowerSceneManager::singleton()->CanClickModel(); });
    if (c.emptyTeam) {
        for (Guid& hero : server.Get<standin::TeamAnswers>()->Find(standin::TowerAnswers::TeamID)->TeamHero)
            hero = Guid();
        for (Guid& hero :
             Logic()->FindPlayerLogic<team::ITeamLogic>()->GetTeam(team::TeamMapType::BabelMain)->HeroIDArr())
            hero = Guid();
    }
    Ledger ledger(*this);
    bool fought = false;
    if (c.viaScreen) {
        EXPECT_EQ(IsShown("BabelUI/Fight"), c.granted || c.allFallen || c.emptyTeam);
        if (IsShown("BabelUI/Fight")) {
            Tap("BabelUI/Fight");
            if (c.granted) {
                StepUntil([] { return IsOpen("BattlePreview"); });
                Step(10);
                Tap("PreviewWarUI/FightBtn");
                Tap("MessageBox/Cancel");
            }
            Settle();
        }
        EXPECT_EQ(gate.CountOf(IBabelServer::StartBattle), c.granted ? 1 : 0);
        fought = answers->cleared.Contains(c.level) || answers->monsterHp.Find(c.level);
    }
    if (!c.viaScreen || !c.granted) {
        const Ref<BabelBattleResult> result =
            Await<Ref<BabelBattleResult>>(Player::Me()->SendR(IBabelServer::StartBattle, c.level));
        fought = result && result->fightData;
    }
    EXPECT_EQ(fought, c.granted);
    if (!c.granted)
        ledger.ExpectChanged();
    log.TakeErrors();
}

INSTANTIATE_TEST_SUITE_P(
    Requests, TowerAnswersTest,
    testing::Values(
        Asking{.name = "TheCurrentLevel", .granted = true},
        Asking{.name = "TheRoundsLastLevel", .granted = true, .level = 10},
        Asking{.name = "BeyondTheRound", .level = 11},
        Asking{.name = "BeyondTheRoundWithoutItsLimit", .granted = true, .level = 11, .noRoundLimit = true},
        Asking{.name = "TheTowersLastLevel", .level = 12, .noRoundLimit = true},
        Asking{.name = "WithEveryHeroFallen", .allFallen = true}, Asking{.name = "WithAnEmptyTeam", .emptyTeam = true},
        Asking{.name = "TheCurrentLevelFromTheScreen", .granted = true, .viaScreen = true},
        Asking{.name = "BeyondTheRoundFromTheScreen", .level = 11, .viaScreen = true},
        Asking{.name = "TheTowersLastLevelFromTheScreen", .level = 12, .noRoundLimit = true, .viaScreen = true},
        Asking{.name = "WithEveryHeroFallenFromTheScreen", .allFallen = true, .viaScreen = true},
        Asking{.name = "WithAnEmptyTeamFromTheScreen", .emptyTeam = true, .viaScreen = true}),
    [](const testing::TestParamInfo<Asking>& info) { return std::string(info.param.name); });

// A week's first entry jumps past the first levels when the best climb of a week lies above the jump's count (20, or
// the value row's): the stand-in starts the week there and pays the levels skipped, and the tower's window shows them
// on its panel. Each row turns the week and opens the tower from the hub, so that what the window shows is what the
// stand-in paid; a value row that is no number leaves 20 on both ends.
struct WeekStart {
    const char* name;
    int best = 0;
    bool jumps = false;
    /// The value row's cell, where it is not the sample's 20, and the count then in force.
    const char* countCell = nullptr;
    int count = 20;
};

class TowerWeekJumpTest : public TowerTest, public testing::WithParamInterface<WeekStart> {};

TEST_P(TowerWeekJumpTest, StartsPastTheFirstLevelsOnlyAboveTheJumpsCount) {
    const WeekStart& c = GetParam();
    EXPECT_EQ(WeekJumps(c.best, c.count), c.jumps);
    if (c.countCell)
        SetTable("value", SampleWith("value", {{rows::jumpLevelCount, {{"value", c.countCell}}}}));
    answers->state->HighTowerLevelCount = c.best;
    EnterGame();
    answers->OnRefresh(rows::StartRefreshOtherwise);
    Settle();
    Ledger ledger(*this);
    Tap("MainUI/Trials");
    StepUntil([] { return IsOpen("MainUI_LiLian"); });
    Tap("MainUI_LiLian/Tower");
    StepUntil([] { return IsOpen(BabelName); });
    Step(10);
    EXPECT_EQ(gate.CountOf(IBabelServer::IsFirstEnterBabel), 1);
    EXPECT_EQ(IsShown("BabelUI/jump"), c.jumps);
    EXPECT_EQ(Logic()->towerData->LevelID, c.jumps ? 7 : 1);
    EXPECT_EQ(Logic()->towerData->myRankingMsg->levelCount, c.jumps ? 6 : 0);
    if (c.jumps) {
        EXPECT_EQ(TextOf("BabelUI/best"), Format("{0}", c.best));
        EXPECT_FALSE(Ledger::Shown("BabelUI/jump").empty());
        ledger.ExpectChanged(Ledger::Shown("BabelUI/jump"));
    } else {
        ledger.ExpectChanged();
    }
    log.TakeErrors(); // a value row that is no number
}

INSTANTIATE_TEST_SUITE_P(
    Weeks, TowerWeekJumpTest,
    testing::Values(WeekStart{.name = "AboveTheCount", .best = 21, .jumps = true},
                    WeekStart{.name = "AtTheCount", .best = 20}, WeekStart{.name = "BelowIt", .best = 6},
                    WeekStart{.name = "AboveTheRowsCount", .best = 6, .jumps = true, .countCell = "5", .count = 5},
                    WeekStart{.name = "AtTheCountOfAnUnreadableRow", .best = 20, .countCell = "x"},
                    WeekStart{.name = "AboveTheCountOfAnUnreadableRow", .best = 21, .jumps = true, .countCell = "x"}),
    [](const testing::TestParamInfo<WeekStart>& info) { return std::string(info.param.name); });

// A floor's chest and the week's jump pay reward rows; one that would not be booked whole for room (a stack past the
// largest int) is refused before anything is paid or marked, save a cell that no table can book, which the chest and
// the jump leave out as every grant does. Floor 5's chest
// (row 3605) stays waiting on both ends, its refusal logged; the jump over floors 1 to 6 (row 3601 the first's) stays
// owed, the tower opening without its panel, and the next entry once the row is mended pays it whole.
enum class TowerGrant { Floor, WeekJump };

struct UnbookedTowerRow {
    const char* name;
    TowerGrant road;
    std::map<int, std::map<std::string, std::string>> cells;
};

class TowerEntryTest : public TowerTest {
protected:
    void EnterTower() {
        Tap("MainUI/Trials");
        StepUntil([] { return IsOpen("MainUI_LiLian"); });
        Tap("MainUI_LiLian/Tower");
        StepUntil([] { return IsOpen(BabelName); });
        Step(10);
    }
};

class TowerUnbookedTest : public TowerEntryTest, public testing::WithParamInterface<UnbookedTowerRow> {};

TEST_P(TowerUnbookedTest, IsRefusedAndStaysOwed) {
    const UnbookedTowerRow& c = GetParam();
    SetTable("reward", SampleWith("reward", c.cells));
    answers->jumped = c.road == TowerGrant::WeekJump;
    EnterGame();
    Ledger ledger(*this);
    EnterTower();
    EXPECT_EQ(gate.CountOf(IBabelServer::IsFirstEnterBabel), 1);
    if (c.road == TowerGrant::Floor) {
        // This week's jump has been paid: the first entry shows its panel, empty.
        ASSERT_TRUE(IsShown("BabelUI/jump"));
        Tap("BabelUI/jump/Close");
        StepUntil([] { return TowerSceneManager::singleton()->CanClickModel(); });
        Tap("BabelUI/icon0Reward");
        Settle();
        EXPECT_THAT(gate.CallsOf(IBabelServer::FetchReward), ElementsAre(std::tuple{5}));
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("get Reward false,levelID:5")));
        EXPECT_TRUE(IsShown("BabelUI/icon0Reward"));
    } else {
        EXPECT_FALSE(IsShown("BabelUI/jump"));
    }
    EXPECT_TRUE(Tips().empty());
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
    EXPECT_THAT(Logic()->towerData->notReceiveRewardLevels, ElementsAre(5));
    EXPECT_THAT(answers->state->notReceiveRewardLevels, ElementsAre(5));
    EXPECT_EQ(answers->jumped, c.road == TowerGrant::WeekJump);
    if (c.road == TowerGrant::WeekJump) {
        SetTable("reward", SampleWith("reward", {}));
        EnterTower();
        EXPECT_TRUE(IsShown("BabelUI/jump"));
        const Ledger::Changes skipped{{"SystemYB", 1020}, {"HonorCoin", 510}};
        EXPECT_EQ(Ledger::Shown("BabelUI/jump"), skipped);
        ledger.ExpectChanged(skipped);
        EXPECT_FALSE(answers->jumped);
    }
}

// The player holds 21 moonpetals (2003).
const std::map<std::string, std::string> MoonpetalsToTheLargestInt{
    {"r2", "2"}, {"r2_p1", "2003"}, {"r2_p2", "2147483647"}};
// Either fits beside the 21 held, but not both: the jump weighs its levels together.
const std::map<std::string, std::string> MoonpetalsToHalfTheLargestInt{
    {"r2", "2"}, {"r2_p1", "2003"}, {"r2_p2", "1100000000"}};

INSTANTIATE_TEST_SUITE_P(
    Grants, TowerUnbookedTest,
    testing::Values(UnbookedTowerRow{"AFloorPastTheLargestInt", TowerGrant::Floor, {{3605, MoonpetalsToTheLargestInt}}},
                    UnbookedTowerRow{
                        "AWeekJumpPastTheLargestInt", TowerGrant::WeekJump, {{3601, MoonpetalsToTheLargestInt}}},
                    UnbookedTowerRow{"AWeekJumpPastTheLargestIntOnlyWithItsLevelsTogether",
                                     TowerGrant::WeekJump,
                                     {{3601, MoonpetalsToHalfTheLargestInt}, {3602, MoonpetalsToHalfTheLargestInt}}}),
    [](const testing::TestParamInfo<UnbookedTowerRow>& info) { return std::string(info.param.name); });

// A jump still owed when the week turns is not lost to the new week's: its levels' rewards come by the mail of the
// floors left, with floor 5's chest, and the new week's first entry pays its own jump. Honour coins held at the 64-bit
// top refuse the first jump's 510; the mail is taken once they are spent.
TEST_F(TowerEntryTest, AJumpStillOwedAtTheWeeksTurnComesByMail) {
    using Currency = money::MoneyEnum::TypeEnum;
    const auto purse = server.Get<standin::MoneyAnswers>();
    purse->Record(Currency::HonorCoin)->count = std::numeric_limits<int64_t>::max();
    answers->jumped = true;
    EnterGame();
    EnterTower();
    ASSERT_FALSE(IsShown("BabelUI/jump"));
    ASSERT_TRUE(answers->jumped);
    answers->OnRefresh(rows::EndRefreshOtherwise);
    answers->OnRefresh(rows::StartRefreshOtherwise);
    Settle();
    purse->Record(Currency::HonorCoin)->count = 0;
    gate.Push(money::IMoneyClient::ChangeMoney, purse->Record(Currency::HonorCoin));
    Settle();
    Ref<mail::SendClientMail> floors;
    for (const auto& [guid, sent] : server.Get<standin::MailAnswers>()->mails)
        if (sent->data->title.str() == "The tower's floors")
            floors = sent;
    ASSERT_TRUE(floors);
    Ledger ledger(*this);
    EXPECT_EQ(Await<int>(Player::Me()->SendR(mail::IMailServer::GetEmailReward, floors->guid)), 0);
    Settle();
    ledger.ExpectChanged({{"SystemYB", 1020 + 200}, {"HonorCoin", 510 + 100}});
    ledger.ExpectSameAfterRelogin();
    Ledger week(*this);
    EnterTower();
    ASSERT_TRUE(IsShown("BabelUI/jump"));
    week.ExpectChanged({{"SystemYB", 1020}, {"HonorCoin", 510}});
    EXPECT_FALSE(answers->jumped);
}

} // namespace
} // namespace game::tower
