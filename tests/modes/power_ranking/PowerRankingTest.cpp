#include "framework/entity/Entity.h"
#include "framework/time/Clock.h"
#include "modes/arena/ArenaLogic.h"
#include "modes/power_ranking/BattleValueRankingClientLogic.h"
#include "modes/power_ranking/Tables.h"
#include "modes/power_ranking/Values.h"
#include "records/power_ranking/Remote.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/friends/FriendAnswers.h"
#include "standin/guild/GuildAnswers.h"
#include "standin/power_ranking/PowerRankingAnswers.h"
#include "tests/shell/support/GameTest.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace game::power_ranking {
namespace {

using testing::ElementsAre;

class PowerRankingTest : public GameTest {
protected:
    void SetUp() override {
        Arrange();
        EnterGame();
    }
    /// What the server runs before the player enters.
    virtual void Arrange() {}
    static Ref<BattleValueRankingClientLogic> Logic() { return BattleValueRankingClientLogic::singleton(); }

    const Ref<standin::PowerRankingAnswers> answers = server.Get<standin::PowerRankingAnswers>();
};

Ref<RankingPlayerInfoChange> Best(Guid guid, eAsyncPlayerStateType type, int64_t value) {
    const auto change = New<RankingPlayerInfoChange>();
    change->plyGuid = guid;
    change->stateType = type;
    change->changeV = AsyncValueInt64::make(value);
    return change;
}

TEST_F(PowerRankingTest, TheWholeListTakesItsVersionAndChangesPatchPlayersInPlace) {
    const Ref<RankingMgr> mgr = Logic()->rankingMgr;
    Logic()->RefreshRanking({});
    Settle();
    EXPECT_EQ(mgr->held.Version, 7u);
    ASSERT_EQ(mgr->rankingPlayers->Count(), 300);
    const Ref<RankingPlayer> fifth = (*mgr->rankingPlayers)[4];
    EXPECT_EQ(mgr->GetPos(fifth->info->guid), 5);
    EXPECT_EQ(mgr->GetPos(Player::Me()->guid()), standin::PowerRankingAnswers::OwnPlace);
    EXPECT_EQ(mgr->GetPos(Guid::NewGuid()), -1);

    Logic()->RefreshRanking({});
    Settle();
    EXPECT_THAT(gate.CallsOf(IBattleValueRankingServer::RequestRankingList),
                ElementsAre(std::tuple{0u}, std::tuple{7u}));
    EXPECT_EQ(mgr->held.Version, 8u);
    EXPECT_EQ(fifth->info->rankingBattleValue.maxBattleValue, standin::PowerRankingAnswers::NewBest);
    EXPECT_EQ(mgr->GetPos(fifth->info->guid), 5);
}

// A name that the rankings, the friends and the guilds show is one player's, with one record.
TEST_F(PowerRankingTest, ANameOfTheRankingsTheFriendsAndTheGuildsIsOnePlayer) {
    Logic()->RefreshRanking({});
    arena::ArenaLogic::singleton()->RequestRankingList({});
    Settle();
    std::map<std::string, std::set<Guid>> named;
    for (const Ref<RankingPlayer>& player : *Logic()->rankingMgr->rankingPlayers)
        named[player->info->name.str()].insert(player->info->guid);
    for (const arena::ArenaPlayerData& entry : *arena::ArenaLogic::singleton()->rankingListSet->rankingPlayers)
        named[entry.info->name.str()].insert(entry.info->guid);
    for (const char* name : {"Aster", "Briar", "Cobalt", "Dune", "Elm", "Ember", "Fennel", "Garnet", "Heath", "Gale"})
        named[name].insert(server.Get<standin::FriendAnswers>()->Player(name)->guid);
    for (const char* name : {"Juno", "Lark", "Fern"})
        named[name].insert(server.Get<standin::GuildAnswers>()->Player(name)->guid);
    ASSERT_GT(named.size(), 300u);
    for (const auto& [name, guids] : named)
        EXPECT_EQ(guids.size(), 1u) << name;
}

TEST_F(PowerRankingTest, UnknownPlayersOtherKindsAndOnlineStateAreSkipped) {
    RankingMgr mgr;
    const auto player = New<RankingPlayer>();
    player->info = New<PlayerInfo>();
    player->info->guid = Guid::NewGuid();
    mgr.ResetRankingList({Best(player->info->guid, eAsyncPlayerStateType::BattleValue, 5)});
    log.ExpectError("RankingListSet-ResetRankingList :rankingPlayers is null");

    mgr.InitRankingList({player});
    mgr.ResetRankingList({Best(Guid::NewGuid(), eAsyncPlayerStateType::BattleValue, 1), AsyncValueInt::make(3),
                          Best(player->info->guid, eAsyncPlayerStateType::OnLine, 9),
                          Best(player->info->guid, eAsyncPlayerStateType::BattleValue, 77)});
    EXPECT_EQ(player->info->battleValue, 77);
    EXPECT_EQ(mgr.TryGetArenaPlayer(player->info->guid), player);
}

TEST_F(PowerRankingTest, ASecondLogicComplainsAndTakesOverUntilItIsCleared) {
    const Ref<BattleValueRankingClientLogic> first = Logic();
    ASSERT_TRUE(first);
    const auto second = first->entity()->AddComponent<BattleValueRankingClientLogic>();
    log.ExpectError("Game.BattleValueRanking.BattleValueRankingClientLogic repeat s_singleton error!");
    EXPECT_EQ(Logic(), second);
    second->ClearSingleton();
    EXPECT_FALSE(Logic());
    second->DestroyImmediately();

    // Once cleared, the next one takes the place without a word.
    const auto third = first->entity()->AddComponent<BattleValueRankingClientLogic>();
    EXPECT_EQ(Logic(), third);
    third->DestroyImmediately();
}

class WithoutTheActivityTest : public PowerRankingTest {
protected:
    void Arrange() override { server.Get<standin::ActivityAnswers>()->activities.Clear(); }
};

TEST_F(WithoutTheActivityTest, TheRankingCountsAsClosed) {
    EXPECT_TRUE(Logic()->IsActivityClose());
    EXPECT_TRUE(log.Saw("ActivityEnum.BattleValueRanking activity is null"));
    EXPECT_EQ(Values::Get().mailID, 100);
    EXPECT_EQ(Values::Get().ranking_show_top_count, 300);
}

/// The week's ranking activity, its end and its closing moved by the days given (from now).
struct ActivityCase {
    const char* state;
    double endDays, closeDays;
    bool closed;
};

class TheActivityTest : public PowerRankingTest, public testing::WithParamInterface<ActivityCase> {
protected:
    void Arrange() override {
        const DateTime now = Clock::Current().LocalNow();
        List<Ref<activity::BaseActivity>> all = standin::ActivityAnswers::Samples(now);
        all.RemoveAll([](const Ref<activity::BaseActivity>& activity) {
            return activity->type != activity::ActivityEnum::BattleValueRanking;
        });
        ASSERT_EQ(all.Count(), 1);
        all[0]->endTime = now.AddDays(GetParam().endDays);
        all[0]->closeTime = now.AddDays(GetParam().closeDays);
        server.Get<standin::ActivityAnswers>()->activities = all;
    }
};

TEST_P(TheActivityTest, CountsAsClosedOnlyOnceItCloses) {
    EXPECT_EQ(Logic()->IsActivityClose(), GetParam().closed);
    if (!GetParam().closed)
        EXPECT_FALSE(log.Saw("ActivityEnum.BattleValueRanking activity is null"));
}

INSTANTIATE_TEST_SUITE_P(States, TheActivityTest,
                         testing::Values(ActivityCase{"Processing", 7, 8, false}, ActivityCase{"End", -1, 1, false},
                                         ActivityCase{"Close", -2, -1, true}),
                         [](const testing::TestParamInfo<ActivityCase>& info) { return info.param.state; });

TEST_F(PowerRankingTest, BandsOfTheSampleTableHoldTheirPlaces) {
    const Ref<shiverranking_Table> table = shiverranking_Table::singleton();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->FindRewardByPlace(3)->Mini, 5);
    EXPECT_EQ(table->FindRewardByPlace(320)->Mini, 300);
    EXPECT_EQ(table->FindRewardByPlace(0)->Mini, 1);
}

} // namespace
} // namespace game::power_ranking
