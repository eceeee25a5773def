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

namespace game::arena {
namespace {

using testing::ElementsAre;

class ArenaLogicTest : public ArenaTest {
protected:
    void SetUp() override { EnterGame(); }

    static std::vector<int> Places(const List<ArenaPlayerData>& players) {
        std::vector<int> places;
        for (const ArenaPlayerData& player : players)
            places.push_back(player.ranking);
        return places;
    }
    void Watch() {
        Logic()->UpdateChallengePlayerEvent.Add(
            owner, [this](const List<ArenaPlayerData>& players) { shown.push_back(Places(players)); });
    }

    std::vector<std::vector<int>> shown;
    const Ref<Object> owner = New<Object>();
};

TEST_F(ArenaLogicTest, TheInitPushSetsThePlaceLikesAndMotto) {
    EXPECT_EQ(Logic()->Ranking(), 12);
    EXPECT_EQ(Logic()->leftDianZanCount, 20);
    EXPECT_EQ(Logic()->historicHighRenQi(), 20);
    EXPECT_EQ(Logic()->myTalkContent, "Come and try");
    EXPECT_FALSE(Logic()->DianZanDic);
}

TEST_F(ArenaLogicTest, OpponentsAreFetchedAtMostOnceASecondAndAnEmptyAnswerKeepsThemOnlyForTheButton) {
    Watch();
    Logic()->C_RefreshChallengePlayers();
    Settle();
    Logic()->C_RefreshChallengePlayers();
    Settle();
    EXPECT_EQ(gate.CountOf(IArenaServer::RefreshChallengePlayers), 1);
    EXPECT_EQ(BoxShown(), 0);
    Logic()->C_RequestChallengePlayers();
    Settle();
    EXPECT_EQ(gate.CountOf(IArenaServer::RefreshChallengePlayers), 1);
    EXPECT_EQ(BoxShown(), 500);
    EXPECT_THAT(shown,
                ElementsAre(ElementsAre(3, 9, 7, 10, 11), ElementsAre(3, 9, 7, 10, 11), ElementsAre(3, 9, 7, 10, 11)));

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
    Logic()->challenegLimitSecond = ArenaLogic::ClockSecond() + 1;
    Logic()->C_StartBattleLockedPlayer(3, At(3));
    Settle();
    EXPECT_TRUE(log.Saw("challeneg Limit Time"));
    EXPECT_EQ(gate.CountOf(IArenaServer::StartBattleLockPlayer), 0);

    Logic()->challenegLimitSecond = -1;
    Logic()->C_StartBattleLockedPlayer(12, At(12));
    Settle();
    log.ExpectError("can not fight self");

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
    for (Guid& hero : team->HeroIDArr())
        hero = Guid();
    Logic()->C_StartBattleLockedPlayer(3, At(3));
    Settle();
    EXPECT_EQ(BoxShown(), 506);
    Tap("MessageBox/OK");
    Logic()->C_StartBattleConfirm(At(10));
    Settle();
    EXPECT_EQ(BoxShown(), 506);
    EXPECT_EQ(gate.CountOf(IArenaServer::StartBattleLockPlayer), 0);
    EXPECT_EQ(gate.CountOf(IArenaServer::StartBattlePlayerConfirm), 0);
}

TEST_F(ArenaLogicTest, AChallengeAtTheLimitSecondProceedsAndALossSetsTheNewLimit) {
    Logic()->challenegLimitSecond = ArenaLogic::ClockSecond();
    Logic()->C_StartBattleLockedPlayer(7, At(7));
    Settle();
    EXPECT_THAT(gate.CallsOf(IArenaServer::StartBattleLockPlayer), ElementsAre(std::tuple{7, At(7)}));
    EXPECT_EQ(Logic()->challenegLimitSecond, ArenaLogic::ClockSecond() + standin::ArenaAnswers::LossPenaltySeconds);
    ASSERT_TRUE(Logic()->currentBattleRecordData);
    EXPECT_FALSE(Logic()->currentBattleRecordData->isChallengeSuccess);
}

TEST_F(ArenaLogicTest, ChangedOpponentsBelowThePlayerOnlyOfferToGoBackAndThoseAboveAskToConfirm) {
    answers->opponents = {3, 9, 7, 10, 11, 15};
    Logic()->C_RefreshChallengePlayers();
    Settle();
    int returns = 0;
    Logic()->ChallengeReturm.Add(owner, [&] { ++returns; });

    Logic()->C_StartBattleLockedPlayer(11, At(11));
    Settle();
    EXPECT_EQ(BoxShown(), 503);
    EXPECT_EQ(Logic()->playersSet->Find(At(11))->ranking, 15);
    Tap("MessageBox/OK");
    EXPECT_EQ(returns, 0);
    EXPECT_EQ(gate.CountOf(IArenaServer::StartBattlePlayerConfirm), 0);

    Logic()->C_StartBattleLockedPlayer(11, At(11));
    Settle();
    Tap("MessageBox/Cancel");
    EXPECT_EQ(returns, 1);

    Logic()->C_StartBattleLockedPlayer(10, At(10));
    Settle();
    EXPECT_EQ(BoxShown(), 503);
    Tap("MessageBox/OK");
    EXPECT_THAT(gate.CallsOf(IArenaServer::StartBattlePlayerConfirm), ElementsAre(std::tuple{At(10)}));
}

TEST_F(ArenaLogicTest, UpdatedOpponentsReplaceTheEntryOfTheirPlaceOnly) {
    ChallengePlayersSet set;
    for (int place : {3, 12})
        set.challengePlayers.Add(ArenaPlayerData{.info = New<PlayerInfo>(), .ranking = place});
    const auto newcomer = New<PlayerInfo>();
    newcomer->name = "New";
    set.UpdateChangePlayers({ArenaPlayerData{.info = newcomer, .ranking = 12}, ArenaPlayerData{.ranking = 40}});
    EXPECT_THAT(Places(set.challengePlayers), ElementsAre(3, 12));
    EXPECT_EQ(set.challengePlayers[1].info, newcomer);
    set.SetAllPlayers(std::nullopt);
    log.ExpectError("ChallengePlayersSet-SetPlayers-players is null");
    EXPECT_EQ(set.challengePlayers.Count(), 2);
}

TEST_F(ArenaLogicTest, TheRankingTakesTheWholeListThenAppliesChangesPastAnUnknownPlayer) {
    bool done = false;
    Logic()->RequestRankingList([&] { done = true; });
    Settle();
    ASSERT_TRUE(done);
    const Ref<RankingListSet> set = Logic()->rankingListSet;
    EXPECT_EQ(set->Version(), 1u);
    ASSERT_EQ(set->rankingPlayers->Count(), 300);
    EXPECT_EQ((*set->rankingPlayers)[7].historicHighRanking, 6);

    Logic()->RequestRankingList({});
    Settle();
    EXPECT_THAT(gate.CallsOf(IArenaServer::RequestRankingList), ElementsAre(std::tuple{0u}, std::tuple{1u}));
    EXPECT_EQ(set->Version(), 2u);
    ArenaPlayerData a, c;
    ASSERT_TRUE(set->TryGetArenaPlayer(answers->Named("A"), a));
    EXPECT_EQ(a.ranking, 5);
    EXPECT_EQ(a.historicHighRanking, 5);
    EXPECT_EQ(set->rankingPlayers->Last().info->guid, answers->Named("B"));
    ASSERT_TRUE(set->TryGetArenaPlayer(answers->Named("C"), c));
    EXPECT_EQ(c.likeCount_today, 7); // one more than the six it had today
    EXPECT_EQ(set->rankingPlayers->Count(), 301);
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
    const auto placeIn = [](const RankingListSet& set, Guid guid) {
        ArenaPlayerData entry;
        return set.TryGetArenaPlayer(guid, entry) ? entry.ranking : 0;
    };
    Logic()->RequestRankingList({});
    Settle();
    EXPECT_EQ(Logic()->rankingListSet->Version(), 3u);
    EXPECT_EQ(placeIn(*Logic()->rankingListSet, Player::Me()->guid()), 3);
    EXPECT_EQ(placeIn(*Logic()->rankingListSet, beaten), 12);

    // A client that holds no list yet asks for the whole one.
    Logic()->rankingListSet = New<RankingListSet>();
    Logic()->RequestRankingList({});
    Settle();
    EXPECT_EQ(placeIn(*Logic()->rankingListSet, Player::Me()->guid()), 3);
    EXPECT_EQ(placeIn(*Logic()->rankingListSet, beaten), 12);
    EXPECT_EQ((*Logic()->rankingListSet->rankingPlayers)[2].info->guid, Player::Me()->guid());
}

// The records list a won and a lost challenge as their results said, and the replay of each is the fight that was
// fought.
TEST_F(ArenaLogicTest, AWonAndALostChallengeAreListedInTheRecordsAndReplayAsFought) {
    std::vector<std::pair<Ref<DBBattleRecordSimpleData>, Ref<battle::PlaceFightData>>> fought;
    for (const int place : {3, 7}) {
        if (place == 7)
            StepSeconds(1);
        Logic()->C_StartBattleLockedPlayer(place, At(place));
        Settle();
        ASSERT_TRUE(Logic()->currentBattleRecordData);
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
        Logic()->C_ViewBattleRecord(result->guid);
        Settle();
        const Ref<DBBattleRecordData> replayed = Logic()->recordMgr->GetRecordData(result->guid);
        ASSERT_TRUE(replayed && replayed->fightData);
        EXPECT_EQ(Serializer::ToBuff(replayed->fightData), Serializer::ToBuff(fight));
    }
    EXPECT_EQ(fought[0].first->rankingOffset, -9);
}

// The others' battle values stand above and below the player's, in the list and in the records, and follow each change
// of it at once, a return to an earlier one too.
TEST_F(ArenaLogicTest, TheOwnListedBattleValueFollowsThePlayersAndTheOthersAreTheirTeams) {
    const Ref<PlayerInfo> own = server.player->baseInfo;
    const int64_t start = own->battleValue;
    ASSERT_GT(start, 0);
    const auto teamOf = [this](int place) {
        int64_t sum = 0;
        for (const Ref<hero::HeroBattleDataExt>& hero :
             server.Get<standin::OtherPlayers>()->TeamOf(answers->At(place).info->guid))
            sum += hero ? hero->battleValue : 0;
        return sum;
    };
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
        // The first record is of the player and the one who started at 9.
        const Ref<DBBattleRecordSimpleData> record = answers->Records()->simpleDatas[0];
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
        Ledger ledger(*this);
        Logic()->C_StartBattleLockedPlayer(3, At(3));
        Settle();
        log.ExpectError("ArenaServer.StartBattleLockPlayer, ret errror");
        EXPECT_FALSE(Logic()->currentBattleRecordData);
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
    set.ResetRankingList({worse, online, renamed});
    ArenaPlayerData entry;
    ASSERT_TRUE(set.TryGetArenaPlayer(info->guid, entry));
    EXPECT_EQ(entry.ranking, 12);
    EXPECT_EQ(entry.historicHighRanking, 6);
    EXPECT_EQ(info->name.str(), "Renamed");

    set.DianZanPlayer(info->guid);
    ASSERT_TRUE(set.TryGetArenaPlayer(info->guid, entry));
    EXPECT_EQ(entry.likeCount_today, 1);
    EXPECT_FALSE(set.TryGetArenaPlayer(Guid::NewGuid(), entry));
    EXPECT_FALSE(entry.info);
}

TEST_F(ArenaLogicTest, ALikeCountsForThePlayerAndTipsTheGoldOfTheOwnBand) {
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

TEST_F(ArenaLogicTest, RecordsAreFetchedAndAReplayIsAskedForOnceUntilTheNextFetch) {
    List<Ref<DBBattleRecordSimpleData>> got;
    Logic()->UpdateBattleSimpleRecordEvent.Add(owner, [&](const auto& records) { got = records; });
    Logic()->C_GetBattleRecordDatas();
    Settle();
    ASSERT_EQ(got.Count(), 3);
    const Guid replayed = got[0]->guid;
    EXPECT_TRUE(Logic()->recordMgr->IsHaveRecordVideo(replayed));
    EXPECT_FALSE(Logic()->recordMgr->IsHaveRecordVideo(got[2]->guid));
    EXPECT_FALSE(Logic()->recordMgr->IsHaveRecordVideo(Guid::NewGuid()));

    Logic()->C_ViewBattleRecord(Guid::NewGuid());
    Settle();
    log.ExpectError("simpleRecordData is null,id:");
    EXPECT_EQ(gate.CountOf(IArenaServer::ViewBattle), 0);

    Logic()->C_ViewBattleRecord(replayed);
    Settle();
    EXPECT_EQ(gate.CountOf(IArenaServer::ViewBattle), 1);
    EXPECT_EQ(Logic()->currentBattleRecordData->guid, replayed);
    ASSERT_EQ(Logic()->recordMgr->recordData.Count(), 1);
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
    const Ref<DBArenaData> state = Logic()->initData;
    state->IsBubbleOver = false;
    Logic()->initData = nullptr;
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
    EXPECT_TRUE(state->IsBubbleOver);
    EXPECT_THAT(TextsOf("GuideUI1"), testing::Not(testing::Contains("The arena is open!")));
}

TEST(ArenaValuesTest, SearchBandsFollowTheSortedRates) {
    List<float> even{0.5f, 0.5f, 0.5f, 0.5f};
    const List<RefreshInfo> bands = BuildRefreshBands(even);
    ASSERT_EQ(bands.Count(), 3);
    EXPECT_EQ(bands[0].offsetMin, 0);
    EXPECT_EQ(bands[1].offsetMin, 1);
    EXPECT_EQ(bands[2].offsetMax, 0);

    const Values& defaults = Values::Get();
    EXPECT_EQ(defaults.MinRandomRanking, 40);
    EXPECT_EQ(defaults.BattleRecordSaveTime, 604800);
    EXPECT_EQ(defaults.GreaterRefreshPlayerCount, 3);
    EXPECT_EQ(defaults.GuideBubbleOpenArena, "");
    ASSERT_EQ(defaults.RefreshDatas.Count(), 3);
    EXPECT_EQ(defaults.RefreshDatas[2].offsetMin, 1);
    EXPECT_EQ(defaults.RefreshDatas[2].offsetMax, -1);
    ASSERT_EQ(defaults.RefreshDatasLimit.Count(), 3);
    EXPECT_FLOAT_EQ(defaults.RefreshDatasLimit[1].serchRateMax, 0.2f);
}

} // namespace
} // namespace game::arena
