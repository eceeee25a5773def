/*
 * Checks the ranking by battle value, from the list the client holds to the people it names. The
 * client keeps a version with its list and sends it with each refresh; the server answers with the
 * whole list or with changes, which are applied to the players already held. Several tests then
 * set this ranking beside those of the arena, the tower and the wheel war and beside friends and
 * guilds, to prove that one name means one person with one record. The last ones look at the
 * activity that opens and closes the ranking, arranged on the server before the player enters.
 */
#include "framework/entity/Entity.h"
#include "framework/time/Clock.h"
#include "modes/arena/ArenaLogic.h"
#include "modes/power_ranking/BattleValueRankingClientLogic.h"
#include "modes/power_ranking/Tables.h"
#include "modes/power_ranking/Values.h"
#include "modes/tower/BabelLogic.h"
#include "modes/wheel_war/WheelWarClientLogic.h"
#include "records/hero/DBHero.h"
#include "records/power_ranking/Remote.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/friends/FriendAnswers.h"
#include "standin/guild/GuildAnswers.h"
#include "standin/players/OtherPlayers.h"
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
    // Arrange runs before the player enters, so whatever a derived fixture changes there is what
    // the client gets on entering. It is called from here and not from a constructor, where the
    // override of a derived class would not be reached.
    void SetUp() override {
        Arrange();
        EnterGame();
    }
    /// What the server runs before the player enters.
    virtual void Arrange() {}
    static Ref<BattleValueRankingClientLogic> Logic() { return BattleValueRankingClientLogic::singleton(); }

    const Ref<standin::PowerRankingAnswers> answers = server.Get<standin::PowerRankingAnswers>();
};

// Builds one change as the server sends it: whose it is, which figure it concerns and the new
// value.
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
    // The answer comes later than the call, so nothing of the list may be read before this.
    Settle();
    EXPECT_EQ(mgr->held.Version, 7u);
    ASSERT_EQ(mgr->rankingPlayers->Count(), 300);
    // Index 4 is place 5: GetPos counts from 1 and gives -1 for someone not listed. The reference
    // is kept, which later shows whether changes are written into this very player.
    const Ref<RankingPlayer> fifth = (*mgr->rankingPlayers)[4];
    EXPECT_EQ(mgr->GetPos(fifth->info->guid), 5);
    EXPECT_EQ(mgr->GetPos(Player::Me()->guid()), answers->OwnPlace());
    EXPECT_EQ(mgr->GetPos(Guid::NewGuid()), -1);

    // Nothing new: the list stays as it is.
    Logic()->RefreshRanking({});
    Settle();
    EXPECT_EQ(mgr->held.Version, 7u);

    // The fifth's team grows: the next refresh brings its new best, which its team makes, and nobody moves.
    const Ref<standin::OtherPlayers> others = server.Get<standin::OtherPlayers>();
    const int64_t before = fifth->info->rankingBattleValue.maxBattleValue;
    // The team is strengthened on the server only. The client's record must still hold the old
    // value until the next refresh.
    const int64_t grown = others->Strengthen(fifth->info->guid);
    ASSERT_GT(grown, before);
    Logic()->RefreshRanking({});
    Settle();
    // The versions sent: 0 with no list held, then 7 twice, as the second refresh brought nothing
    // new and left the version alone.
    EXPECT_THAT(gate.CallsOf(IBattleValueRankingServer::RequestRankingList),
                ElementsAre(std::tuple{0u}, std::tuple{7u}, std::tuple{7u}));
    EXPECT_EQ(mgr->held.Version, 8u);
    // Read through the reference taken before the change, so it holds only if the player was
    // patched in place; a list built anew would leave this object with its old value.
    EXPECT_EQ(fifth->info->rankingBattleValue.maxBattleValue, grown);
    int64_t sum = 0;
    // A team may have empty slots, which count as 0.
    for (const Ref<hero::HeroBattleDataExt>& hero : others->TeamOf(fifth->info->guid))
        sum += hero ? hero->battleValue : 0;
    EXPECT_EQ(sum, grown);
    EXPECT_EQ(mgr->GetPos(fifth->info->guid), 5);
}

// The player's own new best goes out as a change too, so that the list held is the one the server would send whole.
TEST_F(PowerRankingTest, ThePlayersOwnNewBestIsAChangeOfTheList) {
    const Ref<RankingMgr> mgr = Logic()->rankingMgr;
    Logic()->RefreshRanking({});
    Settle();
    const uint64_t first = mgr->held.Version;
    const Guid me = Player::Me()->guid();
    // Searches the list held for the player's own row; -1 means that he isn't on it.
    const auto heldBest = [&] {
        for (const Ref<RankingPlayer>& row : *mgr->rankingPlayers)
            if (row->info->guid == me)
                return row->info->rankingBattleValue.maxBattleValue;
        return int64_t{-1};
    };
    ASSERT_GT(heldBest(), 0) << "the player is listed";
    const int64_t best = server.player->baseInfo->rankingBattleValue.maxBattleValue + 1000;
    // Set on the server's record alone. The step after it gives the server a chance to notice
    // before the client asks again.
    server.player->baseInfo->rankingBattleValue.maxBattleValue = best;
    Step();
    Logic()->RefreshRanking({});
    Settle();
    // One new best raises the version by exactly one.
    EXPECT_EQ(mgr->held.Version, first + 1);
    EXPECT_EQ(heldBest(), best);
}

// A name that the rankings, the friends and the guilds show is one player's, with one record.
TEST_F(PowerRankingTest, ANameOfTheRankingsTheFriendsAndTheGuildsIsOnePlayer) {
    Logic()->RefreshRanking({});
    arena::ArenaLogic::singleton()->RequestRankingList({});
    Settle();
    // Collects under each name every guid it was seen with. The same person on several lists adds
    // the same guid again, which the set swallows; two people who share a name leave two entries.
    std::map<std::string, std::set<Guid>> named;
    for (const Ref<RankingPlayer>& player : *Logic()->rankingMgr->rankingPlayers)
        named[player->info->name.str()].insert(player->info->guid);
    for (const arena::ArenaPlayerData& entry : *arena::ArenaLogic::singleton()->rankingListSet->rankingPlayers)
        named[entry.info->name.str()].insert(entry.info->guid);
    for (const char* name : {"Aster", "Briar", "Cobalt", "Dune", "Elm", "Ember", "Fennel", "Garnet", "Heath", "Gale"})
        named[name].insert(server.Get<standin::FriendAnswers>()->Player(name)->guid);
    for (const char* name : {"Juno", "Lark", "Fern"})
        named[name].insert(server.Get<standin::GuildAnswers>()->Player(name)->guid);
    // The power ranking has 300 players and so at most 300 names. More than that shows that the
    // other sources really added people, and that the check below is not made on the ranking
    // alone.
    ASSERT_GT(named.size(), 300u);
    for (const auto& [name, guids] : named)
        EXPECT_EQ(guids.size(), 1u) << name;
}

// The guilds' members are people of the server, ranked as themselves, and nobody the ranking lists is a numbered
// stand-in or a robot: every name is a person's.
TEST_F(PowerRankingTest, TheGuildsMembersAreRankedAsThemselvesAndNoNameIsNumberedOrARobots) {
    Logic()->RefreshRanking({});
    Settle();
    // Records as the ranking sent them, by guid, to be held against the server's own records
    // below.
    std::map<Guid, Ref<PlayerInfo>> listed;
    for (const Ref<RankingPlayer>& player : *Logic()->rankingMgr->rankingPlayers) {
        const std::string name = player->info->name.str();
        EXPECT_EQ(name.find_first_of("0123456789_"), std::string::npos) << name;
        EXPECT_NE(name, "Guard Bot");
        listed[player->info->guid] = player->info;
    }
    const Ref<standin::GuildAnswers> guilds = server.Get<standin::GuildAnswers>();
    int found = 0;
    for (const char* guild : {"HighTide", "ElmCourt"})
        for (const Ref<guild::UnionMemberData>& member : guilds->Guild(guild)->members) {
            const Ref<PlayerInfo> record = server.Get<standin::OtherPlayers>()->Find(member->plyNetID.guid);
            ASSERT_TRUE(record);
            EXPECT_EQ(record->name.str().find_first_of("0123456789_"), std::string::npos) << record->name.str();
            // A member need not be good enough to be listed, so only those found are compared. The
            // record and its name are checked for every member.
            if (const auto at = listed.find(member->plyNetID.guid); at != listed.end()) {
                EXPECT_EQ(at->second->name.str(), record->name.str());
                EXPECT_EQ(at->second->level, record->level);
                EXPECT_EQ(at->second->rankingBattleValue.maxBattleValue, record->rankingBattleValue.maxBattleValue);
                ++found;
            }
        }
    // Without this the test would pass even if no member were ranked at all.
    EXPECT_GT(found, 0);
}

// Every other player whom a ranking names is the roster's, with one name, level and battle value on every list; the
// ranking by battle value orders them all by it, the arena's strongest where their values put them; nobody's figures
// move with the player's.
TEST_F(PowerRankingTest, EveryRankingNamesOnePersonWithOneLevelAndValueWhichThePowerRankingOrders) {
    arena::ArenaLogic::singleton()->RequestRankingList({});
    tower::BabelLogic::singleton()->RequestRanking(false, {});
    tower::BabelLogic::singleton()->RequestRanking(true, {});
    Settle();
    // Awaited directly, as this ranking comes back as a result and isn't read from a logic's
    // state.
    const Ref<wheel_war::ScoreRankingResult> league =
        Await(wheel_war::WheelWarClientLogic::singleton()->ReqScoreRanking());
    ASSERT_TRUE(league);
    // The player grows before the ranking by battle value is asked for.
    server.player->baseInfo->battleValue += 5000;
    Logic()->RefreshRanking({});
    Settle();

    struct Seen {
        std::string name;
        int level;
        int64_t value;
        std::string where;
    };
    std::map<Guid, Seen> people;
    std::map<std::string, std::set<Guid>> byName;
    const Guid me = Player::Me()->guid();
    // Notes a person when first seen and compares every later sighting with that one. A null
    // record ends only this call of the lambda, not the test.
    const auto see = [&](const Ref<PlayerInfo>& info, const std::string& where) {
        ASSERT_TRUE(info);
        // The player himself is left out because his value has changed between the lists.
        if (info->guid == me)
            return;
        const Seen now{info->name.str(), info->level, info->battleValue, where};
        // An insertion that finds the guid already there changes nothing, so known keeps the first
        // sighting and where it was made, which the message names.
        const auto [known, added] = people.emplace(info->guid, now);
        EXPECT_TRUE(added || (known->second.name == now.name && known->second.level == now.level &&
                              known->second.value == now.value))
            << now.name << " of " << where << " is " << known->second.name << " of " << known->second.where;
        byName[now.name].insert(info->guid);
        for (const char* made : {"Climber", "Contender", "Challenger", "Rival"})
            EXPECT_FALSE(now.name.starts_with(made)) << now.name << " of " << where;
    };
    const List<Ref<RankingPlayer>>& power = *Logic()->rankingMgr->rankingPlayers;
    for (const Ref<RankingPlayer>& player : power)
        see(player->info, "the power ranking");
    List<Guid> arenaPlayers;
    for (const arena::ArenaPlayerData& entry : *arena::ArenaLogic::singleton()->rankingListSet->rankingPlayers) {
        see(entry.info, "the arena");
        // Robots are compared like everyone else, but they aren't collected for the check against
        // the power ranking at the end.
        if (!entry.isAI)
            arenaPlayers.Add(entry.info->guid);
    }
    const Ref<tower::TowerRankingListMgr> climbs = tower::BabelLogic::singleton()->rankingListMgr;
    for (const Ref<tower::TowerRanking>& list : {climbs->ranking, climbs->ranking_Zone}) {
        ASSERT_TRUE(list);
        ASSERT_GT(list->count(), 0);
        for (int pos = 0; pos < list->count(); ++pos) {
            Ref<tower::RankingPlayerSwap> row;
            // Fills row for a position counted from 0, and says whether there was one.
            ASSERT_TRUE(list->TryGetObjectByPos(pos, row));
            see(row->plyInfo(), "the tower");
        }
    }
    ASSERT_EQ(league->rankingPlayerInfos.Count(), 12);
    for (const Ref<wheel_war::RankingPlayerInfo>& entry : league->rankingPlayerInfos)
        see(entry->playerInfo, "the wheel war");
    // The reverse of the check in see: there one guid had to keep one name, here one name has to
    // belong to one guid.
    for (const auto& [name, guids] : byName)
        EXPECT_EQ(guids.size(), 1u) << name;

    // By value, the player where the grown value puts him; whoever of the arena or the tower is worth the last
    // place's value or more is listed.
    ASSERT_EQ(power.Count(), 300);
    // Compares neighbours, which is enough to prove the whole order. Equal values may stand in
    // either order.
    for (int i = 1; i < power.Count(); ++i)
        EXPECT_GE(power[i - 1]->info->rankingBattleValue.maxBattleValue,
                  power[i]->info->rankingBattleValue.maxBattleValue);
    EXPECT_EQ(Logic()->rankingMgr->GetPos(me), answers->OwnPlace());
    // Whoever is worth more than this must be on the list. A player worth exactly as much may have
    // lost a tie for the last place, so equality proves nothing.
    const int64_t last = power.Last()->info->rankingBattleValue.maxBattleValue;
    // Should the arena list the player himself, people has no entry for him, and the lookup makes
    // one with value 0 that is passed over. His place was checked above.
    for (const Guid guid : arenaPlayers)
        if (people[guid].value > last)
            EXPECT_GT(Logic()->rankingMgr->GetPos(guid), 0) << people[guid].name;
}

TEST_F(PowerRankingTest, UnknownPlayersOtherKindsAndOnlineStateAreSkipped) {
    RankingMgr mgr;
    const auto player = New<RankingPlayer>();
    player->info = New<PlayerInfo>();
    player->info->guid = Guid::NewGuid();
    // No list has been set yet, so the change is only reported. The manager must live through
    // this, as the same one is used again below.
    mgr.ResetRankingList({Best(player->info->guid, eAsyncPlayerStateType::BattleValue, 5)});
    log.ExpectError("RankingListSet-ResetRankingList :rankingPlayers is null");

    mgr.InitRankingList({player});
    // Four entries of which one counts: an unknown guid, a value that is no player's change, an
    // online state and at last a battle value. The 9 would show up if the kind were ignored, and a
    // stop at the first odd entry would keep the 77 out.
    mgr.ResetRankingList({Best(Guid::NewGuid(), eAsyncPlayerStateType::BattleValue, 1), AsyncValueInt::make(3),
                          Best(player->info->guid, eAsyncPlayerStateType::OnLine, 9),
                          Best(player->info->guid, eAsyncPlayerStateType::BattleValue, 77)});
    EXPECT_EQ(player->info->battleValue, 77);
    EXPECT_EQ(mgr.TryGetArenaPlayer(player->info->guid), player);
}

TEST_F(PowerRankingTest, ASecondLogicComplainsAndTakesOverUntilItIsCleared) {
    const Ref<BattleValueRankingClientLogic> first = Logic();
    ASSERT_TRUE(first);
    // A second component on the same entity replaces the first as the singleton, and the log gets
    // its complaint.
    const auto second = first->entity()->AddComponent<BattleValueRankingClientLogic>();
    log.ExpectError("Game.BattleValueRanking.BattleValueRankingClientLogic repeat s_singleton error!");
    EXPECT_EQ(Logic(), second);
    second->ClearSingleton();
    // Clearing leaves the place empty. The first logic still exists but does not move back into
    // it.
    EXPECT_FALSE(Logic());
    second->DestroyImmediately();

    // Once cleared, the next one takes the place without a word.
    const auto third = first->entity()->AddComponent<BattleValueRankingClientLogic>();
    EXPECT_EQ(Logic(), third);
    third->DestroyImmediately();
}

class WithoutTheActivityTest : public PowerRankingTest {
protected:
    // The server runs no activity at all, which the ranking has to treat as closed rather than
    // fail on.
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
        // Keeps only the ranking's activity, so that its times can be moved without the others
        // playing a part. The count is asserted next because index 0 is used after it.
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
    // Between its end and its closing the ranking still counts as open: in the case End the end
    // lies a day back, yet the result is false. Only a closing time in the past makes it true.
    EXPECT_EQ(Logic()->IsActivityClose(), GetParam().closed);
    // An open result must come from the activity itself, so the log must not say that none was
    // found.
    if (!GetParam().closed)
        EXPECT_FALSE(log.Saw("ActivityEnum.BattleValueRanking activity is null"));
}

// The last argument turns the state into the end of the test's name, such as .../End. Such names
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(States, TheActivityTest,
                         testing::Values(ActivityCase{"Processing", 7, 8, false}, ActivityCase{"End", -1, 1, false},
                                         ActivityCase{"Close", -2, -1, true}),
                         [](const testing::TestParamInfo<ActivityCase>& info) { return info.param.state; });

TEST_F(PowerRankingTest, BandsOfTheSampleTableHoldTheirPlaces) {
    const Ref<shiverranking_Table> table = shiverranking_Table::singleton();
    ASSERT_TRUE(table);
    // Places outside the 300 of the list find a row too: 320 gets the one whose Mini is 300, and 0
    // the one whose Mini is 1.
    EXPECT_EQ(table->FindRewardByPlace(3)->Mini, 5);
    EXPECT_EQ(table->FindRewardByPlace(320)->Mini, 300);
    EXPECT_EQ(table->FindRewardByPlace(0)->Mini, 1);
}

} // namespace
} // namespace game::power_ranking
