#include "battle/replay/BattleLogic.h"
#include "battle/team/api/ITeam.h"
#include "battle/team/api/ITeamLogic.h"
#include "modes/arena/Tables.h"
#include "modes/arena/Values.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/codec/Serializer.h"
#include "records/hero/DBHero.h"
#include "standin/players/OtherPlayers.h"
#include "tests/modes/arena/ArenaTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"

#include <limits>
#include <set>

namespace game::arena {
namespace {

using testing::ElementsAre;

// SetUp has already entered the game when a test body begins. A test that changes something the
// client learns only on entry must therefore call EnterGame() again.
class ArenaLogicTest : public ArenaTest {
protected:
    void SetUp() override { EnterGame(); }

    // Keeps the order of the list, so one ElementsAre on the result checks who is listed and in
    // which order.
    static std::vector<int> Places(const List<ArenaPlayerData>& players) {
        std::vector<int> places;
        for (const ArenaPlayerData& player : players)
            places.push_back(player.ranking);
        return places;
    }
    // Has to be called before the requests under test, as only updates raised after it are
    // recorded.
    void Watch() {
        Logic()->UpdateChallengePlayerEvent.Add(
            owner, [this](const List<ArenaPlayerData>& players) { shown.push_back(Places(players)); });
    }

    // One inner list for each update raised, so the outer length also tells how often the event
    // fired.
    std::vector<std::vector<int>> shown;
    // The event handlers are added under this object, which lives as long as the fixture whose
    // members they write to.
    const Ref<Object> owner = New<Object>();
};

TEST_F(ArenaLogicTest, TheInitPushSetsThePlaceLikesAndMotto) {
    EXPECT_EQ(Logic()->Ranking(), 12);
    EXPECT_EQ(Logic()->leftDianZanCount, 20);
    // A new player's block as the server first makes it: no defence team yet, every like of the day to give.
    ASSERT_TRUE(Logic()->initData);
    EXPECT_EQ(Logic()->initData->DefenseTeamID, -1);
    EXPECT_EQ(Logic()->initData->leftDianZanCount, 20);
    EXPECT_EQ(Logic()->historicHighRenQi(), 20);
    EXPECT_EQ(Logic()->myTalkContent, "Come and try");
    // Not yet made on entry, rather than made and empty. Reading it before the first like needs a
    // check for that.
    EXPECT_FALSE(Logic()->DianZanDic);
}

TEST_F(ArenaLogicTest, OpponentsAreFetchedAtMostOnceASecondAndAnEmptyAnswerKeepsThemOnlyForTheButton) {
    Watch();
    // The clock is not stepped between the first three calls, so they share one second and only
    // the first reaches the server.
    Logic()->C_RefreshChallengePlayers();
    Settle();
    Logic()->C_RefreshChallengePlayers();
    Settle();
    EXPECT_EQ(gate.CountOf(IArenaServer::RefreshChallengePlayers), 1);
    EXPECT_EQ(BoxShown(), 0);
    // The button's call is held back by the same second, but unlike the plain refresh it tells the
    // user so with a box.
    Logic()->C_RequestChallengePlayers();
    Settle();
    EXPECT_EQ(gate.CountOf(IArenaServer::RefreshChallengePlayers), 1);
    EXPECT_EQ(BoxShown(), 500);
    // Three updates out of a single fetch: a call that is held back still raises the event, with
    // the list the client already has.
    EXPECT_THAT(shown,
                ElementsAre(ElementsAre(3, 9, 7, 10, 11), ElementsAre(3, 9, 7, 10, 11), ElementsAre(3, 9, 7, 10, 11)));

    // From here the server answers with no opponents. The button's request keeps the five old
    // ones, while the plain refresh below takes the empty list over.
    answers->opponents.Clear();
    StepSeconds(1);
    Logic()->C_RequestChallengePlayers();
    Settle();
    EXPECT_EQ(gate.CountOf(IArenaServer::RefreshChallengePlayers), 2);
    EXPECT_THAT(Places(Logic()->playersSet->challengePlayers), ElementsAre(3, 9, 7, 10, 11));
    Logic()->C_RefreshChallengePlayers();
    Settle();
    EXPECT_EQ(gate.CountOf(IArenaServer::RefreshChallengePlayers), 3);
    EXPECT_TRUE(Logic()->playersSet->challengePlayers.IsEmpty());
}

TEST_F(ArenaLogicTest, AChallengeIsRefusedDuringTheWaitWithoutChallengesWithoutATeamAndAgainstOneself) {
    // One second ahead of the clock is the smallest wait that still refuses. A limit equal to the
    // clock lets the challenge through, as a later test shows.
    Logic()->challenegLimitSecond = ArenaLogic::ClockSecond() + 1;
    Logic()->C_StartBattleLockedPlayer(3, At(3));
    Settle();
    EXPECT_TRUE(log.Saw("challeneg Limit Time"));
    EXPECT_EQ(gate.CountOf(IArenaServer::StartBattleLockPlayer), 0);

    // Lies below the clock's seconds, so the wait no longer refuses and the next check, the one
    // against oneself, is reached.
    Logic()->challenegLimitSecond = -1;
    // 12 is the player's own place, set by the push on entry.
    Logic()->C_StartBattleLockedPlayer(12, At(12));
    Settle();
    log.ExpectError("can not fight self");

    // The client takes its count of challenges on entry, so without entering again it would go on
    // with the old count and send the request.
    SetChallenges(0);
    EnterGame();
    Logic()->C_StartBattleLockedPlayer(3, At(3));
    Settle();
    EXPECT_EQ(BoxShown(), 505);
    EXPECT_EQ(gate.CountOf(IArenaServer::StartBattleLockPlayer), 0);
}

TEST_F(ArenaLogicTest, AnArenaTeamWithoutHeroesIsToldToTakeOneAndNothingIsSent) {
    const Ref<team::ITeam> team = Logic()->FindPlayerLogic<team::ITeamLogic>()->GetTeam(team::TeamMapType::ArenaMain);
    ASSERT_TRUE(team);
    // Taken by reference, so the blank ids are written into the team itself. The team still exists
    // and merely has no heroes, which is the case under test.
    for (Guid& hero : team->HeroIDArr())
        hero = Guid();
    Logic()->C_StartBattleLockedPlayer(3, At(3));
    Settle();
    EXPECT_EQ(BoxShown(), 506);
    // Closes the first box, so that the 506 checked next can only come from the confirming call.
    Tap("MessageBox/OK");
    // Confirming is a second way into a fight, and it has to make the same check of the team as
    // the first.
    Logic()->C_StartBattleConfirm(At(10));
    Settle();
    EXPECT_EQ(BoxShown(), 506);
    EXPECT_EQ(gate.CountOf(IArenaServer::StartBattleLockPlayer), 0);
    EXPECT_EQ(gate.CountOf(IArenaServer::StartBattlePlayerConfirm), 0);
}

TEST_F(ArenaLogicTest, AChallengeAtTheLimitSecondProceedsAndALossSetsTheNewLimit) {
    // The boundary itself: the wait is over once the clock reaches the limit, not one second after
    // it.
    Logic()->challenegLimitSecond = ArenaLogic::ClockSecond();
    Logic()->C_StartBattleLockedPlayer(7, At(7));
    Settle();
    EXPECT_THAT(gate.CallsOf(IArenaServer::StartBattleLockPlayer), ElementsAre(std::tuple{7, At(7)}));
    // With the clock at 1000, for example, the loss would set the limit to 1010.
    EXPECT_EQ(Logic()->challenegLimitSecond, ArenaLogic::ClockSecond() + 10) << "the value table's wait after a loss";
    // A lost fight still leaves a record, whereas a refused challenge leaves none. The two must be
    // told apart by the record, not by the win flag alone.
    ASSERT_TRUE(Logic()->currentBattleRecordData);
    EXPECT_FALSE(Logic()->currentBattleRecordData->isChallengeSuccess);
}

// The server's wait after a loss is the value table's row, which the answer carries: none below 0, the row's default
// without a number, and no later than the last second that the answer holds.
TEST_F(ArenaLogicTest, ALossWaitsTheSecondsOfTheValueTablesRow) {
    const struct {
        const char* row;
        // The seconds expected on top of the clock. -1 is no wait but marks the row whose sum does
        // not fit, where the greatest int is expected instead.
        int64_t wait;
    } cases[] = {{"754", 754}, {"0", 0}, {"-5", 0}, {"ten", 10}, {"2147483647", -1}};
    // Traced with the clock at 1000: "754" gives 1754, "0" and "-5" both give 1000, "ten" falls
    // back to 10 and gives 1010. For "2147483647" the sum would be 1000 past the greatest int, so
    // the limit stops at that int.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        SetTable("value", SampleWith("value", {{rows::ChallengeFaildWaitTime, {{"value", c.row}}}}));
        // Both sides keep a limit of their own. If either kept the one from the previous row, the
        // next challenge would be refused and no new wait would be set.
        Logic()->challenegLimitSecond = answers->challengeLimitSecond = -1;
        Logic()->C_StartBattleLockedPlayer(7, At(7));
        Settle();
        ASSERT_TRUE(Logic()->currentBattleRecordData);
        EXPECT_FALSE(Logic()->currentBattleRecordData->isChallengeSuccess);
        EXPECT_EQ(Logic()->challenegLimitSecond,
                  c.wait < 0 ? std::numeric_limits<int>::max() : ArenaLogic::ClockSecond() + c.wait);
        // The client must hold the server's own second. If the two drifted apart, the client would
        // send challenges that the server refuses, or hold back ones it would take.
        EXPECT_EQ(answers->challengeLimitSecond, Logic()->challenegLimitSecond);
    }
}

// Since the opponents came, 15 has beaten 11, who stands at 15 now, and 10 has beaten 8.
TEST_F(ArenaLogicTest, ChangedOpponentsBelowThePlayerOnlyOfferToGoBackAndThoseAboveAskToConfirm) {
    answers->opponents = {3, 9, 7, 10, 11, 15};
    Logic()->C_RefreshChallengePlayers();
    Settle();
    int returns = 0;
    Logic()->ChallengeReturm.Add(owner, [&] { ++returns; });

    // At(11) goes on naming the player who began at 11, even after this swap. That is why the
    // calls below find him at 15.
    ASSERT_TRUE(answers->Overtake(15, 11));
    Logic()->C_StartBattleLockedPlayer(11, At(11));
    Settle();
    // He now stands at 15, below the player's 12, so there is nothing to gain from him. OK then
    // merely closes the box, and only Cancel raises the event to go back.
    EXPECT_EQ(BoxShown(), 503);
    // The client's entry has already moved to 15, so the answer's changed players are merged into
    // the list before the user chooses.
    EXPECT_EQ(Logic()->playersSet->Find(At(11))->ranking, 15);
    Tap("MessageBox/OK");
    EXPECT_EQ(returns, 0);
    EXPECT_EQ(gate.CountOf(IArenaServer::StartBattlePlayerConfirm), 0);

    // Again names place 11, not the 15 that the list now holds. The server therefore finds the
    // opponents changed once more and the box returns, this time for Cancel.
    Logic()->C_StartBattleLockedPlayer(11, At(11));
    Settle();
    Tap("MessageBox/Cancel");
    EXPECT_EQ(returns, 1);

    // The opposite case: the chosen one moves from 10 to 8, which is still above the player's 12,
    // so OK goes on to the fight.
    ASSERT_TRUE(answers->Overtake(10, 8));
    Logic()->C_StartBattleLockedPlayer(10, At(10));
    Settle();
    EXPECT_EQ(BoxShown(), 503);
    Tap("MessageBox/OK");
    // Exactly one confirmation in the whole test, and it carries the player's id without a place,
    // so a further move cannot make it name someone else.
    EXPECT_THAT(gate.CallsOf(IArenaServer::StartBattlePlayerConfirm), ElementsAre(std::tuple{At(10)}));
}

TEST_F(ArenaLogicTest, UpdatedOpponentsReplaceTheEntryOfTheirPlaceOnly) {
    ChallengePlayersSet set;
    for (int place : {3, 12})
        set.challengePlayers.Add(ArenaPlayerData{.info = New<PlayerInfo>(), .ranking = place});
    const auto newcomer = New<PlayerInfo>();
    newcomer->name = "New";
    // Entries are matched by place. The one for 12 replaces the second entry, and the one for 40
    // matches none and is dropped rather than added.
    set.UpdateChangePlayers({ArenaPlayerData{.info = newcomer, .ranking = 12}, ArenaPlayerData{.ranking = 40}});
    EXPECT_THAT(Places(set.challengePlayers), ElementsAre(3, 12));
    EXPECT_EQ(set.challengePlayers[1].info, newcomer);
    // A missing list is logged as an error and leaves the entries as they were. It is not the same
    // as an empty list, which clears them.
    set.SetAllPlayers(std::nullopt);
    log.ExpectError("ChallengePlayersSet-SetPlayers-players is null");
    EXPECT_EQ(set.challengePlayers.Count(), 2);
}

// The lock names the place as the client's list shows it. Only where its player stands there no longer are the
// opponents changed, and the answer holds who stands at that place now and the chosen one at his new place; a place
// out of the ranking is refused. Nothing is spent unless a fight is fought.
TEST_F(ArenaLogicTest, ALockFindsTheOpponentsChangedOnlyWhereThePlayerNoLongerStandsAtThatPlace) {
    const Guid fallen = At(11), risen = At(15);
    ASSERT_TRUE(answers->Overtake(15, 11));
    EXPECT_FALSE(answers->Overtake(11, 15)) << "not above";
    EXPECT_FALSE(answers->Overtake(301, 300)) << "past the last";
    EXPECT_FALSE(answers->Overtake(12, 3)) << "the player's own challenges are fought";
    // Held plays a challenge against the player from the given place. Places 0 and 301 are outside
    // the ranking and 12 is the player's own, so none of the three can start one.
    EXPECT_FALSE(answers->Held(0) || answers->Held(301) || answers->Held(12));
    // Goes straight to the server, so that neither the client's checks nor its list of opponents
    // can stop or alter the request.
    const auto lock = [this](int pos, Guid guid) {
        return Await(Player::Me()->SendR(IArenaServer::StartBattleLockPlayer, pos, guid).task());
    };
    const auto guidsAndPlaces = [](const List<ArenaPlayerData>& entries) {
        std::vector<std::pair<Guid, int>> found;
        for (const ArenaPlayerData& entry : entries)
            found.emplace_back(entry.info->guid, entry.ranking);
        return found;
    };
    // The count before any lock, compared after the changed and the refused ones to show that they
    // cost no challenge.
    const int challenges =
        server.Get<standin::MoneyAnswers>()->Record(money::MoneyEnum::TypeEnum::ArenaChallengeCount)->count;
    // The client would still show the fallen one at 11. The server finds the risen one there, so
    // it answers with him at 11 and the fallen one at 15, and starts no fight.
    const StartBattleResult changed = lock(11, fallen);
    EXPECT_TRUE(changed.isChange);
    EXPECT_FALSE(changed.error || changed.fightData);
    EXPECT_THAT(guidsAndPlaces(changed.changePlayerDatas), ElementsAre(std::pair{risen, 11}, std::pair{fallen, 15}));
    // An id that stands nowhere in the ranking has no new place to report, so the answer holds
    // only the one who stands at 4.
    const StartBattleResult gone = lock(4, Guid::NewGuid());
    EXPECT_TRUE(gone.isChange);
    EXPECT_THAT(guidsAndPlaces(gone.changePlayerDatas), ElementsAre(std::pair{At(4), 4}));
    // The nearest places outside the ranking on either side, which runs from 1 to 300.
    for (const int pos : {0, 301}) {
        const StartBattleResult refused = lock(pos, At(3));
        EXPECT_TRUE(refused.error) << pos;
        EXPECT_FALSE(refused.isChange || refused.fightData) << pos;
    }
    EXPECT_EQ(server.Get<standin::MoneyAnswers>()->Record(money::MoneyEnum::TypeEnum::ArenaChallengeCount)->count,
              challenges);

    // Where each stands now, nobody has moved: the one risen to 11 and one whom nobody passed are fought.
    for (const auto& [pos, guid] : {std::pair{11, risen}, std::pair{7, At(7)}}) {
        answers->challengeLimitSecond = -1; // past the wait of a lost one
        const StartBattleResult fought = lock(pos, guid);
        EXPECT_FALSE(fought.isChange) << pos;
        EXPECT_TRUE(fought.fightData) << pos;
    }
}

// A ranking held by the client, once it has taken every batch since its version, is the one the server holds: after
// the player's win and like, another player's win, a stronger team, the likes of today cleared and a new motto.
TEST_F(ArenaLogicTest, TheRankingAsChangesSinceItsVersionIsTheWholeListOfTheServer) {
    Logic()->RequestRankingList({});
    Settle();
    // Held across all the fetches below, so the changes must be applied to this same set. A client
    // that put a new one in its place would leave this one at the old version.
    const Ref<RankingListSet> set = Logic()->rankingListSet;
    ASSERT_EQ(set->rankingPlayers->Count(), 300);
    const uint64_t first = set->Version();
    const auto fetch = [this] {
        Logic()->RequestRankingList({});
        Settle();
    };
    // The order matters for the places checked at the end: the win puts the player at 3, and the
    // later swap of 20 and 14 does not touch that place.
    const std::vector<std::pair<std::string, std::function<void()>>> steps{
        {"a won challenge", [this] { ASSERT_TRUE(Fought(3)->isChallengeSuccess); }},
        {"a like",
         [this] {
             Logic()->DianZan(At(4));
             Settle();
         }},
        {"another's won challenge", [this] { ASSERT_TRUE(answers->Overtake(20, 14)); }},
        {"a stronger team", [this] { server.Get<standin::OtherPlayers>()->Strengthen(answers->At(5).info->guid); }},
        {"a stronger own team",
         [this] {
             // Changes the value at its source only. The step that follows gives the server the
             // chance to notice it and make a batch of it.
             server.player->baseInfo->battleValue += 100;
             Step();
         }},
        {"the likes' refresh", [this] { answers->ResetLikes(); }},
        {"a new motto",
         [this] {
             ASSERT_TRUE(
                 Await(Player::Me()->SendR(IArenaServer::SetArenaRankingTalk, std::string("Stand firm")).task()));
         }},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        step();
        Step();
        fetch();
        ASSERT_TRUE(set->rankingPlayers);
        EXPECT_EQ(set->rankingPlayers->Count(), 300);
    }
    // Seven steps, so the version has to be past first + 6, that is at least first + 7.
    EXPECT_GT(set->Version(), first + steps.size() - 1) << "each step was a batch";
    // Includes the latest version itself: a client that is up to date is also answered with
    // changes, not with the whole list.
    for (uint64_t version = first; version <= set->Version(); ++version)
        EXPECT_TRUE(Await(Player::Me()->SendR(IArenaServer::RequestRankingList, version).task())->change) << version;
    EXPECT_FALSE(Await(Player::Me()->SendR(IArenaServer::RequestRankingList, set->Version() + 1).task())->change)
        << "a version past the latest gets the whole list";

    // Version 0 stands for a client that holds nothing, and so it gets the whole list to compare
    // with.
    const auto whole = Await(Player::Me()->SendR(IArenaServer::RequestRankingList, uint64_t{0}).task());
    ASSERT_TRUE(whole);
    EXPECT_FALSE(whole->change);
    EXPECT_EQ(whole->version, set->Version());
    ASSERT_EQ(whole->players.Count(), set->rankingPlayers->Count());
    std::set<int> places;
    for (const ArenaPlayerData& expected : whole->players) {
        // Rows are looked up by id and not by index, so the comparison does not depend on the
        // order in which the changes left the held list.
        ArenaPlayerData held;
        ASSERT_TRUE(set->TryGetArenaPlayer(expected.info->guid, held)) << expected.ranking;
        SCOPED_TRACE(expected.ranking);
        EXPECT_EQ(held.ranking, expected.ranking);
        EXPECT_EQ(held.historicHighRanking, expected.historicHighRanking);
        EXPECT_EQ(held.battleValue, expected.battleValue);
        EXPECT_EQ(held.likeCount_today, expected.likeCount_today);
        EXPECT_EQ(held.likeCount_Sum, expected.likeCount_Sum);
        EXPECT_EQ(held.talkContent.str(), expected.talkContent.str());
        places.insert(held.ranking);
    }
    // A set drops duplicates, so 300 different places in 300 rows mean that no two players share
    // one and none is left empty.
    EXPECT_EQ(places.size(), 300u) << "one row at each place";
    ArenaPlayerData strong;
    ASSERT_TRUE(set->TryGetArenaPlayer(At(5), strong));
    EXPECT_EQ(strong.battleValue, answers->At(5).info->battleValue);
    ArenaPlayerData mine;
    ASSERT_TRUE(set->TryGetArenaPlayer(Player::Me()->guid(), mine));
    EXPECT_EQ(mine.ranking, 3);
    EXPECT_EQ(mine.battleValue, server.player->baseInfo->battleValue);
}

// The deltas apply in order: a move to a better place raises the best too, a newcomer is added last, and one that
// names a player whom the list does not hold is passed over, so that those after it still apply.
TEST_F(ArenaLogicTest, RankingChangesPassOverAPlayerTheListDoesNotHold) {
    const auto player = [](int place, int best) {
        const auto info = New<PlayerInfo>();
        info->guid = Guid::NewGuid();
        return ArenaPlayerData{.info = info, .ranking = place, .likeCount_today = 6, .historicHighRanking = best};
    };
    const ArenaPlayerData a = player(8, 6), c = player(9, 9), b = player(300, 300);
    RankingListSet set;
    set.InitRankingList({a, c});
    // Builds one delta for a single value of a single player. The value is the new one, not the
    // difference to the old.
    const auto change = [](Guid guid, eArenaValue type, int value) {
        const auto made = New<AsyncArenaChangeValue>();
        made->plyGuid = guid;
        made->type = type;
        made->changeV = AsyncValueInt::make(value);
        return made;
    };
    const auto added = New<AsyncArenaAddPlayer>();
    added->player = b;
    // Traced: the first moves from 8 to 5, which is better than his best of 6, so the best becomes
    // 5 too. The unknown id is skipped. The last sets the likes from 6 to 7, where adding would
    // have given 13.
    set.ResetRankingList({change(a.info->guid, eArenaValue::Ranking, 5), added,
                          change(Guid::NewGuid(), eArenaValue::LikeCount, 1),
                          change(c.info->guid, eArenaValue::LikeCount, 7)});
    ArenaPlayerData held;
    ASSERT_TRUE(set.TryGetArenaPlayer(a.info->guid, held));
    EXPECT_EQ(held.ranking, 5);
    EXPECT_EQ(held.historicHighRanking, 5);
    ASSERT_EQ(set.rankingPlayers->Count(), 3);
    EXPECT_EQ(set.rankingPlayers->Last().info->guid, b.info->guid);
    ASSERT_TRUE(set.TryGetArenaPlayer(c.info->guid, held));
    EXPECT_EQ(held.likeCount_today, 7) << "past the unknown player";
}

// After the win over place 3, a ranking fetched as changes since its version, and one fetched whole, list the player
// third and the beaten one twelfth, as the push of the new place says.
TEST_F(ArenaLogicTest, AWonChallengeMovesBothPlacesInTheRankingWholeOrAsChanges) {
    const Guid beaten = At(3);
    Logic()->RequestRankingList({});
    Settle();
    Logic()->C_StartBattleLockedPlayer(3, beaten);
    Settle();
    StepSeconds(1);
    ASSERT_TRUE(Logic()->currentBattleRecordData);
    ASSERT_TRUE(Logic()->currentBattleRecordData->isChallengeSuccess);
    EXPECT_EQ(Logic()->Ranking(), 3);
    // Gives 0 for a player who is not listed. No one stands at that place, so a missing row fails
    // the comparison instead of passing by chance.
    const auto placeIn = [](const RankingListSet& set, Guid guid) {
        ArenaPlayerData entry;
        return set.TryGetArenaPlayer(guid, entry) ? entry.ranking : 0;
    };
    Logic()->RequestRankingList({});
    Settle();
    EXPECT_EQ(placeIn(*Logic()->rankingListSet, Player::Me()->guid()), 3);
    EXPECT_EQ(placeIn(*Logic()->rankingListSet, beaten), 12);

    // A client that holds no list yet asks for the whole one.
    Logic()->rankingListSet = New<RankingListSet>();
    Logic()->RequestRankingList({});
    Settle();
    EXPECT_EQ(placeIn(*Logic()->rankingListSet, Player::Me()->guid()), 3);
    EXPECT_EQ(placeIn(*Logic()->rankingListSet, beaten), 12);
    // Index 2 is the third row, so the whole list arrives in the order of the places. Looking up
    // by id alone would not show that.
    EXPECT_EQ((*Logic()->rankingListSet->rankingPlayers)[2].info->guid, Player::Me()->guid());
}

// The records list a won and a lost challenge as their results said, and the replay of each is the fight that was
// fought.
TEST_F(ArenaLogicTest, AWonAndALostChallengeAreListedInTheRecordsAndReplayAsFought) {
    std::vector<std::pair<Ref<DBBattleRecordSimpleData>, Ref<battle::PlaceFightData>>> fought;
    // The challenge of 3 is won and that of 7 is lost, as the asserts below the loop make sure, so
    // both outcomes go through the same checks.
    for (const int place : {3, 7}) {
        if (place == 7)
            StepSeconds(1);
        Logic()->C_StartBattleLockedPlayer(place, At(place));
        Settle();
        ASSERT_TRUE(Logic()->currentBattleRecordData);
        // Both are picked up at once, because the next fight replaces the client's current record
        // and the current fight data.
        fought.emplace_back(Logic()->currentBattleRecordData, replay::BattleLogic::singleton()->baseFightData);
    }
    ASSERT_EQ(Logic()->Ranking(), 3);
    ASSERT_TRUE(fought[0].first->isChallengeSuccess);
    ASSERT_FALSE(fought[1].first->isChallengeSuccess);

    Logic()->C_GetBattleRecordDatas();
    Settle();
    for (const auto& [result, fight] : fought) {
        SCOPED_TRACE(result->isChallengeSuccess ? "won" : "lost");
        const Ref<DBBattleRecordSimpleData> listed = Logic()->recordMgr->GetSimpleRecordDta(result->guid);
        ASSERT_TRUE(listed);
        EXPECT_EQ(listed->isChallengeSuccess, result->isChallengeSuccess);
        EXPECT_EQ(listed->rankingOffset, result->rankingOffset);
        EXPECT_EQ(listed->Attacker.ranking, result->Attacker.ranking);
        EXPECT_EQ(listed->Defenser.info->guid, result->Defenser.info->guid);
        EXPECT_TRUE(Logic()->recordMgr->IsHaveRecordVideo(result->guid));
        // Viewing brings in the full record with its fight data, while the list fetched above
        // holds only the simple ones.
        Logic()->C_ViewBattleRecord(result->guid);
        Settle();
        const Ref<DBBattleRecordData> replayed = Logic()->recordMgr->GetRecordData(result->guid);
        ASSERT_TRUE(replayed && replayed->fightData);
        // Compares the serialized bytes, so any difference in the written data counts, even though
        // the two are separate objects.
        EXPECT_EQ(Serializer::ToBuff(replayed->fightData), Serializer::ToBuff(fight));
    }
    // The new place less the old one: 3 - 12 = -9. A climb is therefore negative.
    EXPECT_EQ(fought[0].first->rankingOffset, -9);
}

// The others' battle values stand above and below the player's, in the list and in the records, and follow each change
// of it at once, a return to an earlier one too.
TEST_F(ArenaLogicTest, TheOwnListedBattleValueFollowsThePlayersAndTheOthersAreTheirTeams) {
    const Ref<PlayerInfo> own = server.player->baseInfo;
    const int64_t start = own->battleValue;
    ASSERT_GT(start, 0);
    // Adds up the team that the other player would fight with. A slot without a hero is null and
    // counts as 0.
    const auto teamOf = [this](int place) {
        int64_t sum = 0;
        for (const Ref<hero::HeroBattleDataExt>& hero :
             server.Get<standin::OtherPlayers>()->TeamOf(answers->At(place).info->guid))
            sum += hero ? hero->battleValue : 0;
        return sum;
    };
    ASSERT_TRUE(answers->Held(9));
    // Ends on the starting value again, so that an update which follows only growth, or only
    // values not seen before, would fail. The step of 7 checks that a small change is not passed
    // over.
    for (const int64_t power : {start, start * 3, start * 3 + 7, start}) {
        SCOPED_TRACE(power);
        own->battleValue = power;
        Step();
        EXPECT_EQ(answers->At(standin::ArenaAnswers::OwnPlace).battleValue, power);
        for (const int place : {1, 7, 24}) {
            EXPECT_GT(teamOf(place), 0) << place;
            EXPECT_EQ(answers->At(place).battleValue, teamOf(place)) << place;
            EXPECT_EQ(answers->At(place).info->battleValue, teamOf(place)) << place;
        }
        // The record of the one who started at 9 and challenged the player.
        const Ref<DBBattleRecordSimpleData> record = answers->Records()->simpleDatas[0];
        // Compares the sum of both sides, so the check does not depend on which side of the record
        // the player is on.
        EXPECT_EQ(record->Attacker.battleValue + record->Defenser.battleValue, power + teamOf(9));
    }
}

// The server refuses what the client's own checks would: a challenge during the wait after a lost one, and one with
// none left today (whose tip the purse adds). Each is a result that says so, and books nothing.
TEST_F(ArenaLogicTest, TheServerRefusesAChallengeDuringTheWaitAndWithoutChallengesLeft) {
    const std::vector<std::pair<std::string, std::function<void()>>> cases{
        {"during the wait", [this] { answers->challengeLimitSecond = standin::ArenaAnswers::Now() + 60; }},
        {"none left",
         [this] {
             answers->challengeLimitSecond = -1;
             SetChallenges(0); // the client still counts five
         }},
    };
    for (const auto& [name, arrange] : cases) {
        SCOPED_TRACE(name);
        arrange();
        // Made after the case is arranged, so that taking away the challenges is not itself
        // counted as a change.
        Ledger ledger(*this);
        Logic()->C_StartBattleLockedPlayer(3, At(3));
        Settle();
        log.ExpectError("ArenaServer.StartBattleLockPlayer, ret errror");
        EXPECT_FALSE(Logic()->currentBattleRecordData);
        // Called without any expected change, so it asserts that the refusal left the booked
        // amounts as they were.
        ledger.ExpectChanged();
        EXPECT_EQ(Logic()->Ranking(), 12);
    }
    EXPECT_THAT(Tips(), testing::Contains("Not enough Arena Tickets."));
}

TEST_F(ArenaLogicTest, RankingChangesApplyInPlaceAndAWorsePlaceKeepsTheBest) {
    RankingListSet set;
    const auto info = New<PlayerInfo>();
    info->guid = Guid::NewGuid();
    set.InitRankingList({ArenaPlayerData{.info = info, .ranking = 8, .historicHighRanking = 6}});
    // The type is left at its default, which the result shows to be the ranking: the value 12
    // lands in the place.
    const auto worse = New<AsyncArenaChangeValue>();
    worse->plyGuid = info->guid;
    worse->changeV = AsyncValueInt::make(12);
    const auto online = New<AsyncRankingPlayerSimpleValue>();
    online->plyGuid = info->guid;
    online->stateType = eAsyncPlayerStateType::OnLine;
    online->changeV = AsyncValueBool::make(true);
    const auto renamed = New<AsyncRankingPlayerSimpleValue>();
    renamed->plyGuid = info->guid;
    renamed->stateType = eAsyncPlayerStateType::Name;
    renamed->changeV = AsyncValueString::make("Renamed");
    // A larger number is a worse place, so moving from 8 to 12 leaves the best at 6. The three
    // changes are of two kinds and still go through one list.
    set.ResetRankingList({worse, online, renamed});
    ArenaPlayerData entry;
    ASSERT_TRUE(set.TryGetArenaPlayer(info->guid, entry));
    EXPECT_EQ(entry.ranking, 12);
    EXPECT_EQ(entry.historicHighRanking, 6);
    // Read from the test's own `info`: the rename is written into the shared player object, so
    // whoever holds it sees the new name.
    EXPECT_EQ(info->name.str(), "Renamed");

    set.DianZanPlayer(info->guid);
    ASSERT_TRUE(set.TryGetArenaPlayer(info->guid, entry));
    EXPECT_EQ(entry.likeCount_today, 1);
    // A failed lookup also clears the entry that the lookup before it had filled. Callers must not
    // count on the old contents after a miss.
    EXPECT_FALSE(set.TryGetArenaPlayer(Guid::NewGuid(), entry));
    EXPECT_FALSE(entry.info);
}

TEST_F(ArenaLogicTest, ALikeCountsForThePlayerAndTipsTheGoldOfTheOwnBand) {
    // The list has to be held before the like, since the like is also counted in the row checked
    // below.
    Logic()->RequestRankingList({});
    Settle();
    int raised = 0;
    Logic()->DianZanScussessEvent.Add(owner, [&] { ++raised; });
    Logic()->DianZan(At(4));
    Settle();
    EXPECT_EQ(Logic()->leftDianZanCount, 19);
    EXPECT_EQ(Logic()->DianZanDic->Get(At(4), 0), 1);
    ArenaPlayerData liked;
    Logic()->rankingListSet->TryGetArenaPlayer(At(4), liked);
    EXPECT_EQ(liked.likeCount_today, 8);
    EXPECT_EQ(raised, 1);
    EXPECT_THAT(Tips(), ElementsAre("Liked! You earned 20 gold."));
}

// A record is kept for the days of the arena's values, to the second, and then goes with its replay.
TEST_F(ArenaLogicTest, ARecordIsKeptForTheDaysOfTheValues) {
    // The row gives days: 2 days are 2 * 86400 = 172800 seconds.
    SetTable("value", SampleWith("value", {{rows::BattleRecordSaveTime, {{"value", "2"}}}}));
    List<Ref<DBBattleRecordSimpleData>> got;
    Logic()->UpdateBattleSimpleRecordEvent.Add(owner, [&](const auto& records) { got = records; });
    const DateTime start = clock.LocalNow();
    ASSERT_TRUE(Fought(3));
    const auto fetch = [&](double seconds) {
        // Counted from the start each time, not from the last fetch, so the two offsets below do
        // not add up.
        SetClock(start.AddSeconds(seconds));
        Logic()->C_GetBattleRecordDatas();
        Settle();
        return got.Count();
    };
    EXPECT_EQ(fetch(2 * 86400), 1);
    // Kept before the next fetch, which replaces `got` with a list that no longer has this record.
    const Guid replayed = got[0]->guid;
    EXPECT_EQ(fetch(2 * 86400 + 2), 0);
    EXPECT_FALSE(answers->Records()->simpleDataStateDic.ContainsKey(replayed));
}

// The records start empty. A challenge adds its record with its replay, a defence one without.
TEST_F(ArenaLogicTest, RecordsAreFetchedAndAReplayIsAskedForOnceUntilTheNextFetch) {
    // Starts with one null entry on purpose. An empty list would look the same whether or not the
    // event was raised; this way only an answer can empty it.
    List<Ref<DBBattleRecordSimpleData>> got{nullptr};
    Logic()->UpdateBattleSimpleRecordEvent.Add(owner, [&](const auto& records) { got = records; });
    Logic()->C_GetBattleRecordDatas();
    Settle();
    EXPECT_TRUE(got.IsEmpty());
    ASSERT_TRUE(Fought(3));
    ASSERT_TRUE(answers->Held(14));
    Logic()->C_GetBattleRecordDatas();
    Settle();
    ASSERT_EQ(got.Count(), 2);
    // The player's own challenge came first, so it is at index 0 and the defence after it at 1.
    const Guid replayed = got[0]->guid;
    EXPECT_TRUE(Logic()->recordMgr->IsHaveRecordVideo(replayed));
    EXPECT_FALSE(Logic()->recordMgr->IsHaveRecordVideo(got[1]->guid));
    EXPECT_FALSE(Logic()->recordMgr->IsHaveRecordVideo(Guid::NewGuid()));

    // An id that is in no listed record is stopped on the client with a logged error, so the count
    // of sent requests stays at 0.
    Logic()->C_ViewBattleRecord(Guid::NewGuid());
    Settle();
    log.ExpectError("simpleRecordData is null,id:");
    EXPECT_EQ(gate.CountOf(IArenaServer::ViewBattle), 0);

    Logic()->C_ViewBattleRecord(replayed);
    Settle();
    EXPECT_EQ(gate.CountOf(IArenaServer::ViewBattle), 1);
    EXPECT_EQ(Logic()->currentBattleRecordData->guid, replayed);
    ASSERT_EQ(Logic()->recordMgr->recordData.Count(), 1);
    // Adding a record that is already held must not list it twice.
    Logic()->recordMgr->AddRecordData(Logic()->recordMgr->recordData[0]);
    EXPECT_EQ(Logic()->recordMgr->recordData.Count(), 1);

    // Watched again from the held copy; a new fetch lets it go.
    Logic()->C_ViewBattleRecord(replayed);
    Settle();
    EXPECT_EQ(gate.CountOf(IArenaServer::ViewBattle), 1);
    Logic()->C_GetBattleRecordDatas();
    Settle();
    EXPECT_TRUE(Logic()->recordMgr->recordData.IsEmpty());
    Logic()->C_ViewBattleRecord(replayed);
    Settle();
    EXPECT_EQ(gate.CountOf(IArenaServer::ViewBattle), 2);
}

TEST_F(ArenaLogicTest, WithoutTheArenaStateTheBubbleIsLeftAloneAndWithItClosingDismissesIt) {
    // Keeps the state alive while the logic holds none, so that the same object can be put back
    // and its flag read at the end.
    const Ref<DBArenaData> state = Logic()->initData;
    state->IsBubbleOver = false;
    Logic()->initData = nullptr;
    // Both calls must put up with a missing state. The steps after them leave time for a bubble to
    // appear, so that its absence means something.
    Logic()->OpenBubble();
    Logic()->CloseArenaBubble();
    Step(5);
    EXPECT_THAT(TextsOf("GuideUI1"), testing::Not(testing::Contains("The arena is open!")));
    Logic()->initData = state;
    Logic()->OpenBubble();
    Step(5);
    EXPECT_THAT(TextsOf("GuideUI1"), testing::Contains("The arena is open!"));
    Logic()->CloseArenaBubble();
    Step(5);
    // Closing also marks the state, in addition to taking the text off the screen.
    EXPECT_TRUE(state->IsBubbleOver);
    EXPECT_THAT(TextsOf("GuideUI1"), testing::Not(testing::Contains("The arena is open!")));
}

// Works without the fixture: no game is entered, as the bands and the default values need neither
// client nor server.
TEST(ArenaValuesTest, SearchBandsFollowTheSortedRates) {
    // Four rates make three bands, one between each two neighbours. Equal rates are the extreme
    // case, where a band has no width.
    List<float> even{0.5f, 0.5f, 0.5f, 0.5f};
    const List<RefreshInfo> bands = BuildRefreshBands(even);
    ASSERT_EQ(bands.Count(), 3);
    EXPECT_EQ(bands[0].offsetMin, 0);
    EXPECT_EQ(bands[1].offsetMin, 1);
    EXPECT_EQ(bands[2].offsetMax, 0);

    const Values& defaults = Values::Get();
    EXPECT_EQ(defaults.MinRandomRanking, 40);
    // Held in seconds: 7 * 86400 = 604800, although the table's row counts in days.
    EXPECT_EQ(defaults.BattleRecordSaveTime, 604800);
    EXPECT_EQ(defaults.GreaterRefreshPlayerCount, 3);
    EXPECT_EQ(defaults.GuideBubbleOpenArena, "");
    ASSERT_EQ(defaults.RefreshDatas.Count(), 3);
    EXPECT_EQ(defaults.RefreshDatas[2].offsetMin, 1);
    EXPECT_EQ(defaults.RefreshDatas[2].offsetMax, -1);
    ASSERT_EQ(defaults.RefreshDatasLimit.Count(), 3);
    // Compared with a tolerance, since 0.2 has no exact binary form.
    EXPECT_FLOAT_EQ(defaults.RefreshDatasLimit[1].serchRateMax, 0.2f);
}

} // namespace
} // namespace game::arena
