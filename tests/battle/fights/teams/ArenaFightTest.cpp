// The arena's challenges, fought by the stand-in from the arena team and the defence that the pre-battle window shows.

#include "battle/replay/field/PlaceFightManager.h"
#include "battle/team/api/Windows.h"
#include "economy/money/api/IMoneyLogic.h"
#include "modes/arena/ArenaLogic.h"
#include "modes/arena/api/Windows.h"
#include "records/arena/Remote.h"
#include "records/hero/DBHero.h"
#include "standin/arena/ArenaAnswers.h"
#include "standin/players/OtherPlayers.h"
#include "standin/reward/RewardAnswers.h"
#include "tests/battle/fights/teams/FightTest.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/windows/UIMgr.h"

#include <set>

namespace game::arena {
namespace {

using battle::FightResult;
namespace MoneyEnum = ::game::money::MoneyEnum;
using testing::Contains;

constexpr int WinReward = 101001;
constexpr int LossReward = 101015;
constexpr int StageKey = 1416; // of the value table: the arena's stage

class ArenaFightTest : public FightTest {
protected:
    void OpenArena() {
        EnterGame();
        Tap("MainUI/ArenaEntry");
        StepUntil([] { return IsOpen("MainUI_Arena"); });
        Tap("MainUI_Arena/Enter");
        StepUntil([] { return IsOpen(ArenaMainName); });
        Step(10);
    }
    /// Taps the opponent on the stage and waits for the pre-battle window to show its defence.
    void Preview(const char* opponent) {
        Tap(opponent);
        StepUntil([] { return IsOpen("BattlePreview"); });
        Step(10);
    }
    int64_t Money(MoneyEnum::TypeEnum type) {
        return Player::Me()->GetPlayerLogic<::game::money::IMoneyLogic>()->GetMoneyCount(type);
    }
    /// What the reward row adds to each currency.
    std::map<MoneyEnum::TypeEnum, int64_t> Pays(int rewardId) {
        std::map<MoneyEnum::TypeEnum, int64_t> pays;
        for (const Reward& reward : server.Get<standin::RewardAnswers>()->RewardsOf(rewardId))
            if (reward.mainType == eRewardType::Money)
                pays[MoneyEnum::TypeEnum(reward.id)] += reward.count;
        return pays;
    }
    static Ref<ArenaLogic> Logic() { return ArenaLogic::singleton(); }
    Guid At(int place) { return answers->GuidAt(place); }

    const Ref<standin::ArenaAnswers> answers = server.Get<standin::ArenaAnswers>();
};

TEST_F(ArenaFightTest, AChallengeIsTheArenaTeamAgainstTheShownDefenceOnTheArenaStageAndAWinPaysItsReward) {
    OpenArena();
    const std::map<MoneyEnum::TypeEnum, int64_t> pays = Pays(WinReward);
    ASSERT_FALSE(pays.empty());
    std::map<MoneyEnum::TypeEnum, int64_t> before;
    for (const auto& [type, count] : pays)
        before[type] = Money(type);
    Preview("ArenaMainUI/opp0");
    const std::map<int, int> shown = PreviewEnemies();
    ASSERT_EQ(shown.size(), 3u);
    Screenshot("ArenaFightPreview");
    Tap("PreviewWarUI/FightBtn");
    StepIntoFight();
    StepSeconds(4.5); // past the opening close-up, which hides the HUD
    Screenshot("ArenaFight");

    const Ref<battle::PlaceFightData> record = Received();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->sceneType, battle::PlaceSceneType::JJC);
    EXPECT_EQ(Cards(*record, 1), TeamCards(team::TeamMapType::ArenaMain));
    EXPECT_EQ(Cards(*record, 2), shown);
    EXPECT_EQ(record->winCamp, FightResult::Victory);
    // The arena's stage gives the fight its ground.
    EXPECT_EQ(record->stageID, server.Table("value").Int(StageKey, "value"));
    ASSERT_TRUE(replay::PlaceFightManager::singleton());
    EXPECT_EQ(replay::PlaceFightManager::singleton()->maps().Count(), 1) << "no ground under the fight";
    for (const auto& [type, count] : pays)
        EXPECT_EQ(Money(type), before[type] + count) << "currency " << static_cast<int>(type);
}

TEST_F(ArenaFightTest, AnOpponentsListedPowerAndFigureAreThoseOfTheDefenceThePreviewShows) {
    OpenArena();
    for (const auto& [opponent, place] :
         {std::pair{"ArenaMainUI/opp0", 3}, std::pair{"ArenaMainUI/opp1", 7}, std::pair{"ArenaMainUI/opp2", 9}}) {
        SCOPED_TRACE(place);
        const std::string listed = TextOf(std::string(opponent) + "/value");
        const Ref<PlayerInfo> player = answers->At(place).info;
        Preview(opponent);
        EXPECT_EQ(TextOf("PreviewWarUI/defenser_BV_Sum"), listed);
        EXPECT_EQ(listed, std::to_string(player->battleValue));
        // Of the level the card gives its player, and worth what a place above the player's is worth.
        EXPECT_EQ(TextOf(std::string(opponent) + "/rank"), std::to_string(place));
        for (const Ref<hero::HeroBattleDataExt>& hero : server.Get<standin::OtherPlayers>()->TeamOf(player->guid))
            if (hero)
                EXPECT_EQ(hero->dbHero->level, player->level);
        EXPECT_GT(player->battleValue, server.player->baseInfo->battleValue / 2);
        std::set<int> cards;
        for (const auto& [slot, card] : PreviewEnemies())
            cards.insert(card);
        EXPECT_TRUE(cards.contains(player->display_id)) << "the figure the arena shows is of the team";
        // The fight is fought against these heroes, as the first test shows.
        UIMgr::singleton()->Close(team::BattlePreviewName);
        StepUntil([] { return !IsOpen("BattlePreview"); });
    }
}

TEST_F(ArenaFightTest, TheStrongDefenceBeatsTheArenaTeamAndALoneFreshHeroLosesWhereTheTeamWins) {
    OpenArena();
    const int64_t honour = Money(MoneyEnum::TypeEnum::HonorCoin);
    Preview("ArenaMainUI/opp1"); // place 7
    Tap("PreviewWarUI/FightBtn");
    Settle();
    ASSERT_TRUE(Received());
    EXPECT_EQ(Received()->winCamp, FightResult::Defeat);
    EXPECT_EQ(Money(MoneyEnum::TypeEnum::HonorCoin), honour + Pays(LossReward)[MoneyEnum::TypeEnum::HonorCoin]);

    // Place 3's defence, which the whole team beats, against one hero of level 1.
    SetTeam(team::TeamMapType::ArenaMain, {HeroGuid(1005)});
    // Past the wait that the loss began, on both sides.
    Logic()->challenegLimitSecond = -1;
    answers->challengeLimitSecond = -1;
    Logic()->C_StartBattleLockedPlayer(3, At(3));
    Settle();
    ASSERT_TRUE(Received());
    EXPECT_EQ(Cards(*Received(), 1), (std::map<int, int>{{1, 1005}}));
    EXPECT_EQ(Received()->winCamp, FightResult::Defeat);
    log.TakeWarnings();
}

TEST_F(ArenaFightTest, AChallengeOfAPlayerWhoLeftOrWithAHeroNotOwnedOrNobodyIsRefusedWithoutAFight) {
    OpenArena();
    // One who has left the ranking: the opponents as they stand now, and the client's box about them.
    Logic()->C_StartBattleLockedPlayer(4, Guid::NewGuid());
    Settle();
    EXPECT_EQ(MessageBoxMgr::singleton()->GetCurMessageBox()->GetResID(), 503);
    EXPECT_FALSE(Received());
    Tap("MessageBox/Cancel");

    const int64_t challenges = Money(MoneyEnum::TypeEnum::ArenaChallengeCount);
    for (const List<Guid>& team : {List<Guid>{Guid::NewGuid()}, List<Guid>{}}) {
        SCOPED_TRACE(team.IsEmpty() ? "no hero at all" : "a hero not owned");
        SetTeam(team::TeamMapType::ArenaMain, team);
        Logic()->C_StartBattleLockedPlayer(3, At(3));
        Settle();
        log.ExpectError("ArenaServer.StartBattleLockPlayer, ret errror");
        EXPECT_FALSE(Received());
        EXPECT_EQ(Money(MoneyEnum::TypeEnum::ArenaChallengeCount), challenges);
        StepSeconds(1);
    }
}

} // namespace
} // namespace game::arena
