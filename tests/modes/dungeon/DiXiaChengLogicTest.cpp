/*
 * Checks the dungeon's logic mostly without its windows: the test calls the logic or pushes a
 * server message, then reads the room sets, the tips and boxes, and the calls that went out. The
 * tests that enter a room first watch stage 1, which fills the sets with the rooms they look up.
 * Time is stepped by the tests, so rooms that open and close, waves and expiring invitations come
 * at known moments. The last test needs no game at all and reads tuning values from small tables
 * written in place.
 */
#include "modes/dungeon/Tables.h"
#include "modes/dungeon/Values.h"
#include "tables/values/Value_Table.h"
#include "tests/modes/dungeon/DungeonTest.h"
#include "tests/support/Expect.h"
#include "tests/ui/support/ScreenUser.h"

namespace game::dungeon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DiXiaChengLogicTest : public DungeonTest {
protected:
    void SetUp() override { EnterGame(); }

    // Sets the current stage before asking for its rooms, as entering a stage on the screen would
    // leave it.
    void Watch(int stage) {
        Logic()->NowStageID = stage;
        Await(Logic()->C_StartGetWatchRooms(stage));
    }
    // Gives the room numbers in the order the watch set holds them, so the tests also see where a
    // new room is put.
    List<int> Watched() const {
        List<int> ids;
        for (const Ref<RoomData>& room : Logic()->watchRoomsSet->WatchRooms)
            ids.Add(room->room_id);
        return ids;
    }
};

TEST_F(DiXiaChengLogicTest, TheSelectionSetsTheCentreAndTheStagesWithoutTheTutorial) {
    EXPECT_EQ(Logic()->centerServer, standin::DungeonAnswers::CenterApp);
    ASSERT_TRUE(Logic()->achievementData);
    List<int> stages;
    for (const Ref<offstage_ITEM>& row : Logic()->FubenIdList)
        stages.Add(row->ID);
    // The table has a tutorial stage too, with an id from the tuning values. It must not turn up
    // among the stages offered.
    EXPECT_THAT(stages, ElementsAre(1, 2, 3));
    EXPECT_EQ(Logic()->challengeRoomsSet->GetChallengeRoomCount(), 0);
    EXPECT_EQ(OffStageTable::singleton()->FubenWellen, 3);
}

TEST_F(DiXiaChengLogicTest, WavesLastHalfAsLongInCreatedRoomsAndBossRewardsSplitAtHashes) {
    const Ref<offstage_ITEM> gate = OffStageTable::Find(3);
    ASSERT_TRUE(gate);
    EXPECT_EQ(gate->Wellens[0].GetLastTime(false), 301);
    // Half of 301 is 150.5, and the whole seconds are kept: 150.
    EXPECT_EQ(gate->Wellens[0].GetLastTime(true), 150);
    // Each wave is halved and rounded by itself before the sum, which makes 450 for the three.
    EXPECT_EQ(gate->GetTotalTime(true), 150 + 150 + 150);
    EXPECT_THAT(OffStageTable::Find(1)->bossShowRewardList, ElementsAre(101, 102));
}

TEST_F(DiXiaChengLogicTest, WatchingFollowsThePushesOfTheClock) {
    Watch(1);
    EXPECT_THAT(Watched(), ElementsAre(101, 102, 103, 201));
    // Whoever sits in a room has placed heroes, Nia in her own room too.
    for (const int room : {101, 102, 103, 201})
        EXPECT_GT(Logic()->allRoomsSet->GetAllBattleValueByRoomID(RoomOf(room)), 0) << room;
    // The test server changes its rooms 5, 10 and 15 seconds into the watch. The extra half second
    // puts each look clearly behind its event: at 5.5 room 103 has its third player, at 10.5 room
    // 104 is open, at 15.5 room 103 is gone.
    StepSeconds(5.5);
    EXPECT_EQ(Logic()->allRoomsSet->GetPlayersCountInRoom(RoomOf(103)), 3);
    StepSeconds(5);
    EXPECT_THAT(Watched(), ElementsAre(101, 102, 103, 201, 104));
    // Read while room 103 still exists, since the server drops it on closing and its id could not
    // be looked up afterwards.
    const Guid gone = RoomOf(103);
    StepSeconds(5);
    EXPECT_THAT(Watched(), ElementsAre(101, 102, 201, 104));
    // A closed room must leave the set of all rooms as well as the watch list.
    EXPECT_FALSE(Logic()->allRoomsSet->GetRoomByID(gone));
}

TEST_F(DiXiaChengLogicTest, ASecondRefreshWithinTheCoolDownSendsNothing) {
    Watch(1);
    Await(Logic()->C_RefreshWatchRooms(1));
    Await(Logic()->C_RefreshWatchRooms(1));
    // Both calls return, but only the first reaches the server. The second ends in the tip.
    EXPECT_EQ(gate.CountOf(IDiXiaChengService::RefreshWatchRooms), 1);
    EXPECT_THAT(ScreenUser::Tips(), testing::Contains(HasSubstr("wait a moment")));
    // The first refresh brings Nia's invitation.
    Settle();
    EXPECT_EQ(BoxShown(), 351);
    Tap("MessageBox/Cancel");
    Settle();
}

TEST_F(DiXiaChengLogicTest, TheMatchSkipsTheFullRoomAndTheEntryStartsThePunishment) {
    Watch(1);
    Await(Logic()->MatchRandom());
    Settle();
    // The first entry meets the full room and is refused, which gives the tip below. The match
    // then goes on by itself to room 102.
    EXPECT_EQ(gate.CountOf(IDiXiaChengService::EnterRoom), 2);
    EXPECT_EQ(Logic()->EditRoomID, RoomOf(102));
    EXPECT_EQ(Logic()->EnterWatchRoomCount, 6);
    // The punishment is kept as the moment it ends and not as a remaining time, so it is compared
    // with the present second plus the table's length.
    EXPECT_EQ(Logic()->punishEnterRoomSecond, DiXiaChengLogic::Now() + Values::Get().PunishEnterWatchRoomTimes);
    EXPECT_THAT(ScreenUser::Tips(), testing::Contains(HasSubstr("The room is full")));
}

// An entry answered without the room's slots says so and goes on; the room takes the answer's slots, none, in place of
// those it had, and the editor opens on empty slots.
TEST_F(DiXiaChengLogicTest, AnEntryAnsweredWithoutSlotsLeavesTheRoomWithoutSlots) {
    Watch(1);
    const Guid room = RoomOf(102);
    const int slots = Logic()->allRoomsSet->GetRoomByID(room)->heroes.Count();
    // Without slots beforehand, the count of 0 after the entry would prove nothing.
    ASSERT_GT(slots, 0);
    // Replaces the server's answer with one that seats the player at position 1 but carries no
    // slots.
    gate.On(IDiXiaChengService::EnterRoom, [](Guid) {
        const auto reply = New<EnterWatchRoomData>();
        reply->PosInRoom = 1;
        return reply;
    });
    // The entry still counts as a success. The missing slots are only logged.
    ASSERT_TRUE(Await(Logic()->C_EnterWatchRoom(room, RoomForTeamType::MatchRoom)));
    log.ExpectError(Format("slot is null;RoomGuid:{0}", room));
    EXPECT_EQ(Logic()->allRoomsSet->GetRoomByID(room)->heroes.Count(), 0);
    EXPECT_EQ(Logic()->allRoomsSet->GetAllBattleValueByRoomID(room), 0);
    EXPECT_EQ(Logic()->EditRoomID, room);
    // A room without slots takes no hero.
    Logic()->allRoomsSet->AddHero(room, ObjectNetGuid::empty(), nullptr, 1);
    EXPECT_EQ(Logic()->allRoomsSet->GetRoomByID(room)->heroes.Count(), 0);
    Settle();
    Screenshot("RoomEditorWithoutSlots");
    // Changes the screen to 4:3 while the editor is open and gives it half a second to lay itself
    // out anew.
    backend.size = {1024, 768};
    StepSeconds(0.5);
    Screenshot("RoomEditorWithoutSlots_4x3");
}

TEST_F(DiXiaChengLogicTest, PlacingOutsideTheLaneOrAtNineSendsNothing) {
    Watch(1);
    ASSERT_TRUE(Await(Logic()->C_EnterWatchRoom(RoomOf(102), RoomForTeamType::MatchRoom)));
    const Guid room = RoomOf(102);
    const Guid hero = OwnHeroes().First();
    // The player sits at position 1: slots 1, 4 and 7.
    EXPECT_FALSE(Await(Logic()->C_AddHero(room, hero, 9)));
    log.ExpectError("pos is not ok;pos:9");
    // Slot 0 exists but belongs to lane 0 (0 % 3 = 0), while the player's lane is 1. Slot 4 below
    // fits, as 4 % 3 = 1.
    EXPECT_FALSE(Await(Logic()->C_AddHero(room, hero, 0)));
    log.ExpectError("the hero is not in my row");
    EXPECT_EQ(gate.CountOf(IDiXiaChengService::AddHero), 0);
    EXPECT_TRUE(Await(Logic()->C_AddHero(room, hero, 4)));
    // The caller passes the plain Guid, and the logic sends the room's full net id in its place.
    // This is also the only call, so the two refused placings sent none.
    EXPECT_THAT(gate.CallsOf(IDiXiaChengService::AddHero),
                ElementsAre(std::tuple{answers->Room(102)->netGuid, hero, 4}));
    EXPECT_EQ(Logic()->allRoomsSet->GetMyHerosCount(room), 1);
    Settle();
    // Tamsin joins, places her three and applies.
    EXPECT_EQ(Logic()->allRoomsSet->GetPlayersCountInRoom(room), 3);
    EXPECT_EQ(Logic()->allRoomsSet->GetPlayer(room, answers->Player("Tamsin")->guid)->state, eState::Apply);
}

TEST_F(DiXiaChengLogicTest, TheGoToBattleStateFollowsTheLaneAndTheRoomKind) {
    Watch(1);
    ASSERT_TRUE(Await(Logic()->C_EnterWatchRoom(RoomOf(102), RoomForTeamType::MatchRoom)));
    const Guid room = RoomOf(102);
    // Seated but without a hero in the lane, the player cannot get ready yet.
    EXPECT_EQ(Logic()->GetGoToBattleState(room), EGoToBattleState::Prepare_HeroNotEnough);
    const List<Guid> heroes = OwnHeroes();
    // Fills the lane from the front: 1 + 3 * i gives 1, 4 and 7.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Await(Logic()->C_AddHero(room, heroes[i], 1 + 3 * i)));
    EXPECT_EQ(Logic()->GetGoToBattleState(room), EGoToBattleState::Battle_OK);
    // Lets the other players' joining and applying arrive first, because the room starts only when
    // all three have applied.
    Settle();
    Await(Logic()->C_Apply(room));
    Settle();
    // All three applied: the room is on hook, and the player left it without a notice.
    EXPECT_TRUE(Logic()->isStageOnHook(1));
    // The server takes the player out when the room starts, so the client must not ask to leave as
    // well.
    EXPECT_EQ(gate.CountOf(IDiXiaChengService::ExitRoom), 0);
    EXPECT_TRUE(Logic()->EditRoomID.IsEmpty());
    // The three heroes now fight on hook and are barred from other teams.
    EXPECT_EQ(Logic()->GetCanNotBattleHeros(Guid()).Count(), 3);
}

TEST_F(DiXiaChengLogicTest, AKickedOutPlayerLeavesLocallyWithATip) {
    Watch(1);
    ASSERT_TRUE(Await(Logic()->C_EnterWatchRoom(RoomOf(102), RoomForTeamType::MatchRoom)));
    int exits = 0;
    const Ref<Object> owner = New<Object>();
    // Adds 1 only for an exit from position 1, the player's own, so another player's leaving would
    // not count.
    Logic()->SomeOneExitRoom.Add(owner, [&](Guid, int pos, Guid) { exits += pos == 1; });
    gate.Push(IDiXiaChengClient::ExitRoom, RoomOf(102), server.player->baseInfo->guid, ExitRoomType::KickOut);
    Settle();
    EXPECT_TRUE(Logic()->EditRoomID.IsEmpty());
    EXPECT_EQ(exits, 1);
    // The server has already removed the player. Sending ExitRoom in answer would leave a room he
    // is no longer in.
    EXPECT_EQ(gate.CountOf(IDiXiaChengService::ExitRoom), 0);
    EXPECT_THAT(ScreenUser::Tips(), testing::Contains(HasSubstr("removed from the room")));
}

TEST_F(DiXiaChengLogicTest, AnInvitationOlderThanThirtySecondsIsDropped) {
    const ObjectNetGuid room = answers->Room(202)->netGuid;
    const ObjectNetGuid nia = answers->Player("Nia")->netID();
    // An age of 31 seconds is one too many, while the 30 of the second push still counts: the
    // limit itself is included.
    gate.Push(IDiXiaChengClient::Invited, room, nia, std::string("Nia"), 3, DiXiaChengLogic::Now() - 31);
    Settle();
    EXPECT_EQ(BoxShown(), 0);
    gate.Push(IDiXiaChengClient::Invited, room, nia, std::string("Nia"), 3, DiXiaChengLogic::Now() - 30);
    Settle();
    EXPECT_EQ(BoxShown(), 351);
    Tap("MessageBox/Cancel");
    Settle();
    // Cancel refuses with the room's id and the inviter's net id. There is one refusal for two
    // invitations, so the expired one was dropped without an answer.
    EXPECT_THAT(gate.CallsOf(IDiXiaChengService::RefuseFriendInvited), ElementsAre(std::tuple{room.guid, nia}));
}

TEST_F(DiXiaChengLogicTest, ChallengeRoomsCountForTheOfflineReportAndTheGuideStage) {
    const Ref<ChallengeRoomSimpleData> simple = New<ChallengeRoomSimpleData>();
    simple->netGuid = ObjectNetGuid::make(9, Guid::NewGuid());
    simple->tid = 1;
    simple->wave = New<WaveInfo>();
    simple->wave->state = eChallengeState::Offline;
    // The wave began 29 seconds ago and still runs, so the report must list the room but not as
    // complete. Stepping 1.5 seconds brings it to 30.5, past the end of the wave, and no further
    // push is needed for that.
    simple->wave->start_wave_time = DiXiaChengLogic::Now() - 29;
    gate.Push(IDiXiaChengClient::AddChallengeRoom, simple);
    Settle();
    ASSERT_EQ(Logic()->GetOfflineReport().Count(), 1);
    EXPECT_EQ(Logic()->GetOfflineReport().First().resID, 1);
    EXPECT_FALSE(Logic()->GetOfflineReport().First().isComplete);
    StepSeconds(1.5);
    EXPECT_TRUE(Logic()->GetOfflineReport().First().isComplete);
    EXPECT_TRUE(Logic()->IsChallengeRoomCanFatchRewardOrChallengeBoss());
    // A finish for another wave changes nothing.
    gate.Push(IDiXiaChengClient::FinishOnhook, simple->netGuid.guid, 2);
    Settle();
    log.ExpectError("wave_index 不匹配");
    EXPECT_EQ(Logic()->challengeRoomsSet->GetRoomWaveInfoByID(simple->netGuid.guid)->wave_index, 0);
}

// Without their rows the values are the fallbacks the server counts with too; a row that is no number costs only
// itself.
TEST(DungeonValuesTest, MissingOrBadRowsGiveEachItsOwnFallback) {
    LogWatch log;
    // Builds a table from the two header lines and the given rows, then reads the values from it.
    // Each call starts from a new table, so nothing carries over from one read to the next.
    const auto read = [](const std::string& rows) {
        const Ref<Value_Table> table = New<Value_Table>();
        table->ReadFromString("Table/value", "number\ttext\nid\tvalue\n" + rows);
        table->Init(TableInitType::Client);
        return Values(TuningValues<Values>(table.get()));
    };
    const Values empty = read("");
    // Pairs each number field with its fallback through a pointer to member, so that a single loop
    // can check them all. A new number field needs its own line here to be covered.
    const std::pair<int Values::*, int> fallbacks[] = {
        {&Values::ChallenegeBossTimesLimit, 1},
        {&Values::ChallengeBossDemond, 30},
        {&Values::RefreshCD, 1},
        {&Values::ExitWatchRoomCountLimit, 5},
        {&Values::ExitWatchRoomLimitTime, 300},
        {&Values::PunishEnterWatchRoomTimes, 300},
        {&Values::Refresh_id, 3},
        {&Values::PlayerCreateRoomTimeOut, 1800},
        {&Values::PlayerEditerTeamTimeout, 300},
        {&Values::PlayerWatchRoomTimeOut, 1200},
        {&Values::OnePlayerWatchRoomCount, 4},
        {&Values::OnePlayerSlotWatchCount, 3},
        {&Values::InviteLimitTime, 30},
        {&Values::CreateRoomStartOnHookPlayerCountLimit, 3},
        {&Values::ApplyRoomWaitTimeout, 600},
        {&Values::min_room_id, 1},
        {&Values::PlayerGuideModeWatchRoomTimeOut, 604800},
        {&Values::ApplyRoomGuideModeWaitTimeout, 604800},
        {&Values::guideRoomResID, 99},
        {&Values::firstPosRobotTimeLower, 50},
        {&Values::firstPosRobotTimeUpper, 60},
        {&Values::secondPosRobotTimeLower, 110},
        {&Values::secondPosRobotTimeUpper, 120},
        {&Values::systemOpenID, 19},
        {&Values::GuideID, 11},
        {&Values::Guide_frontHero, 1026},
        {&Values::Guide_MidHero, 1041},
        {&Values::Guide_BackHero, 1029},
        {&Values::guideRoomRefStageID, 1},
        {&Values::PlayerEditerTeamGuideTimeout, 604800},
    };
    // The counter names the failing entry by its place in the list from 0: RefreshCD, for
    // instance, is value 2.
    for (int n = 0; const auto& [field, fallback] : fallbacks)
        EXPECT_EQ(empty.*field, fallback) << "value " << n++;
    EXPECT_EQ(empty.guideBubbleUIName + empty.teamCountBubbleUIName + empty.battleBubbleUIName, "");
    // Takes out what the first read logged, so that it does not mix with the errors of the second.
    log.TakeErrors();

    // Three rows of different kinds: 1103 holds no number, so RefreshCD falls back to 1; 1104 is
    // good and gives 7 in place of the fallback 5; 1137 is a text. The bad row comes first, which
    // shows that reading goes on behind it.
    const Values bad = read("1103\tx\n1104\t7\n1137\tBattle\n");
    EXPECT_EQ(bad.RefreshCD, 1);
    EXPECT_EQ(bad.ExitWatchRoomCountLimit, 7);
    EXPECT_EQ(bad.battleBubbleUIName, "Battle");
    log.TakeErrors();
}

} // namespace
} // namespace game::dungeon
