#include "battle/replay/idle/SeatShowFight.h"
#include "framework/time/TimeMgr.h"
#include "modes/rift/Tables.h"
#include "modes/rift/Values.h"
#include "modes/rift/idle/SKLXFightManager.h"
#include "records/common/PointType.h"
#include "standin/friends/FriendAnswers.h"
#include "tables/TableMgr.h"
#include "tables/binding/Columns.h"
#include "tests/modes/rift/RiftTest.h"
#include "tests/tables/TrustingChecks.h"
#include "ui/red_points/RedPointManager.h"

namespace game::rift {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RiftLogicTest : public RiftTest {
protected:
    static int Now() { return TimeMgr::singleton()->totalSecond(); }
    /// A held seat of the first small room, as the stand-in gives it, taken at `start`.
    Ref<ShiKongLieXiRewardItem> Hold(int start) {
        // The item returned is the one stored in `dbData->rewardItem`, so a test that changes it
        // through the returned reference changes the logic's own seat. The seat lasts 180 minutes,
        // 10800 seconds, and its safe time ends after the first 3600.
        const auto item = New<ShiKongLieXiRewardItem>();
        item->roomGuid = Room(1);
        item->fractureID = 1;
        item->startTime = start;
        item->endTime = start + 180 * 60;
        item->safeTime = start + 3600;
        item->pos = 3;
        Logic()->dbData->rewardItem = item;
        return item;
    }
};

TEST_F(RiftLogicTest, FreshRecordsHoldNoSeatAndTheirOperationsClearWhatTheyShould) {
    const auto data = New<ShiKongLieXiData>();
    EXPECT_TRUE(IsEmpty(data->rewardItem));
    EXPECT_TRUE(data->helpData->invitePlyList.IsEmpty());
    EXPECT_TRUE(data->IsFirstEnterShiKongLieXi && data->IsFirstEnterRoom && data->IsFirstChallenge);

    RoomSlotData slot;
    slot.playerInfo = New<PlayerInfo>();
    slot.teamBattleValue = 5;
    Reset(slot);
    EXPECT_FALSE(slot.playerInfo);
    EXPECT_EQ(slot.teamBattleValue, 0);

    // `OpenUI` must run first: it fills `openUIRewardSet`, here with the single reward added
    // before it. What arrives while the window is open goes to `openUIAfterRewardSet`, and
    // `FetchReward` then drops the shown set and leaves `rewardSet` with as many entries as that
    // later set.
    DropRewardTimeResult rewards;
    rewards.rewardSet->AddRewardList({Reward()});
    OpenUI(rewards);
    EXPECT_EQ(rewards.openUIRewardSet->Count(), 1);
    rewards.openUIAfterRewardSet->AddRewardList({Reward(), Reward()});
    FetchReward(rewards);
    EXPECT_FALSE(rewards.openUIRewardSet);
    EXPECT_EQ(rewards.rewardSet->Count(), rewards.openUIAfterRewardSet->Count());
}

TEST_F(RiftLogicTest, AnInvitationIsValidUntilItsTimeIsOut) {
    EnterGame();
    InviteData invite;
    // The limit itself is already too late: an invitation aged `InviteLoseTime - 1` seconds is
    // valid, and one aged exactly `InviteLoseTime` is not.
    invite.inviteTime = Now() - Values::Get().InviteLoseTime + 1;
    EXPECT_TRUE(HasValid(invite));
    invite.inviteTime = Now() - Values::Get().InviteLoseTime;
    EXPECT_FALSE(HasValid(invite));
}

TEST_F(RiftLogicTest, TheTablesBindTheirColumns) {
    EnterGame();
    const Ref<fracture_ITEM> small = fracture_Table::Find(1);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->Seat, 4);
    EXPECT_EQ(small->pos_name, "small");
    EXPECT_THAT(small->MonsterIDs(), ElementsAre(2001, 2002));
    // The count is asserted rather than expected, so that a short list ends the test before index
    // 1 is read.
    ASSERT_EQ(small->showRewards.Count(), 2);
    EXPECT_EQ(small->showRewards[1].rewardCountMax, 5);
    const Ref<Map_ITEM> map = Map_Table::Find(2);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->menuCondition, 101);
    EXPECT_EQ(map->PvPPortalInfos.Count(), 3);
    EXPECT_EQ(map->SamplePortalInfo.Portal, 3);
    EXPECT_EQ(MapCount(), 2);
    EXPECT_EQ(Values::Get().privilegeAddTime, 120 * 60);
    EXPECT_EQ(Values::Get().UseTimeCardNum, 2);
}

TEST_F(RiftLogicTest, TheFirstEntryCallbackIsTheOnlyOneKept) {
    EnterGame();
    StepSeconds(2);
    int first = 0, second = 0;
    Logic()->EnterShiKongLieXi([&] { ++first; });
    Logic()->EnterShiKongLieXi([&] { ++second; });
    // Both calls come before any step, so the second finds the first entry still under way. The
    // callback of the first is kept and runs for both requests, which is why `first` reaches 2
    // while `second` stays at 0.
    StepUntil([&] { return first == 2; });
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(Logic()->dbData->IsFirstEnterShiKongLieXi);
}

TEST_F(RiftLogicTest, AnUnopenedPeriodShowsTheMapsOwnGroup) {
    // Replaces the server's answer with one that carries only the unopened state and no rooms, so
    // the rooms checked below must have been built by the client.
    gate.On(IShiKongLieXiCenterPlayer::EnterGroup, [](int, Guid, bool) {
        const auto answer = New<AllRoomDataResult>();
        answer->roomData->state = eShiKongLieXiResult::UnopenedActivity;
        return answer;
    });
    EnterGame();
    Ref<AllRoomData> shown;
    // The handler writes to the local `shown`, so the event must not fire after this test's scope
    // has ended. `Await` lets the entry finish before `shown` is read.
    Logic()->EnterGroupSuccEvent.Add(Logic(), [&](const Ref<AllRoomData>& rooms) { shown = rooms; });
    Await(Logic()->Enter(false, 1, false, false));
    ASSERT_TRUE(shown);
    EXPECT_EQ(Logic()->playerRoomData->state, eShiKongLieXiResult::UnopenedActivity);
    // One low room, then two small rooms and a middle one, none of them with a guid.
    EXPECT_EQ(shown->lowRooms.Count(), 1);
    ASSERT_EQ(shown->group->rooms.Count(), 3);
    EXPECT_EQ(shown->group->rooms[2]->res_id, 2);
    EXPECT_TRUE(shown->group->rooms[0]->guid.IsEmpty());
    // The group made for display is not kept in `allMapData`, so it can't be taken later for rooms
    // the server sent.
    EXPECT_FALSE(Logic()->allMapData.ContainsKey(1));
}

// The bubble follows the logic's own steps (its start, the pushes, a challenge, the final rewards), not the calendar:
// the period that the calendar starts after the login brings it only with the server's hours that follow.
TEST_F(RiftLogicTest, TheBubbleComesWithTheHoursPushedAfterTheLogin) {
    EnterGame();
    ASSERT_FALSE(Logic()->ActivityIsOpen()) << "the calendar starts its periods with its first tick";
    EXPECT_FALSE(Logic()->curShowGuideBubbleState);
    StepUntil([] { return Logic()->ActivityIsOpen(); });
    EXPECT_FALSE(Logic()->curShowGuideBubbleState) << "not on the calendar's start";
    StepSeconds(3);
    EXPECT_TRUE(Logic()->curShowGuideBubbleState) << "eight hours left and no seat held";
}

TEST_F(RiftLogicTest, HoursLeftCountWholeHoursOfTheDailyCap) {
    EnterGame();
    // The results fit a cap of 8 hours less the whole hours used: 3599 seconds are 0 hours and
    // leave 8, 3600 are 1 and leave 7. 30000 seconds lie above the cap of 28800 and leave 0, not a
    // negative number.
    for (const auto& [used, left] : {std::pair{3599, 8}, {3600, 7}, {30000, 0}}) {
        Logic()->dbData->alreadyUseTime = used;
        EXPECT_EQ(Logic()->GetLeftTime(), left) << used;
    }
}

TEST_F(RiftLogicTest, TheRedPointLightsWhenARewardTickIsDue) {
    EnterGame();
    const int now = Now();
    struct Case {
        int rewardAgo, dropAgo, drop2Ago;
        bool lit;
    };
    // The ticks fall due at 1800, 60 and 3600 seconds. The second case stays one second below each
    // limit and lights nothing; the others reach exactly one limit, which shows that any single
    // tick is enough.
    for (const Case& c :
         {Case{1800, 0, 0, true}, Case{1799, 59, 3599, false}, Case{0, 60, 0, true}, Case{0, 0, 3600, true}}) {
        const Ref<ShiKongLieXiRewardItem> held = Hold(now);
        SetDropTime(*held, now - c.rewardAgo, now - c.dropAgo, now - c.drop2Ago);
        EXPECT_EQ(Logic()->HasAwaitReward(), c.lit) << c.rewardAgo << " " << c.dropAgo << " " << c.drop2Ago;
    }
    // While the room is open only waiting rewards count.
    Logic()->shiKongLieXiRoomUIIsOpen = true;
    EXPECT_FALSE(Logic()->HasAwaitReward());
    Logic()->shiKongLieXiRoomUIIsOpen = false;
    Logic()->dbData->rewardItem = nullptr;
    EXPECT_FALSE(Logic()->HasAwaitReward());
}

TEST_F(RiftLogicTest, ThePrivilegeTimeOnlyShrinksTheSeatsShare) {
    EnterGame();
    const Ref<ShiKongLieXiRewardItem> held = Hold(Now());
    held->remainPrivilegeTime = 2000;
    Logic()->dbData->toDayPrivilegeTime = 7000;
    // The day's time falls from 7000 to 6000, and the seat's share loses the same 1000, from 2000
    // to 1000. The rise back to 7000 gives nothing back to the share.
    Logic()->SyncToDayPrivilegeTime(6000, 5, nullptr);
    EXPECT_EQ(held->remainPrivilegeTime, 1000);
    Logic()->SyncToDayPrivilegeTime(7000, 5, nullptr);
    EXPECT_EQ(held->remainPrivilegeTime, 1000);
    EXPECT_EQ(Logic()->dbData->privilegeStartTime, 5);
}

TEST_F(RiftLogicTest, UsedTimeForAnotherRoomKeepsTheSeatButForgetsItsRoom) {
    EnterGame();
    // The calendar starts its periods with its first tick.
    StepSeconds(2);
    Hold(Now());
    // `Hold` fills only the seat record, so the remembered room is set by hand to make its
    // clearing visible.
    Logic()->preRoomGuid = Room(1);
    // Time reported for room 2 while the seat is in room 1 logs an error and clears `preRoomGuid`,
    // yet the 7200 seconds are still taken over and the seat stays.
    Logic()->RefreshUseTime(Room(2), 7200);
    log.ExpectError("ShiKongLieXiLogic roomid roomid=");
    EXPECT_TRUE(Logic()->IsOnHook());
    EXPECT_TRUE(Logic()->preRoomGuid.IsEmpty());
    EXPECT_EQ(Logic()->dbData->alreadyUseTime, 7200);
    // 28800 seconds are the full 8 hours, so this report, now for the seat's own room, ends the
    // seat.
    Logic()->RefreshUseTime(Room(1), 28800);
    EXPECT_FALSE(Logic()->IsOnHook());
    EXPECT_EQ(Logic()->GetLeftTime(), 0);
    EXPECT_FALSE(Logic()->curShowGuideBubbleState);
    // Hours left without a seat bring the bubble; none left take it away.
    Logic()->RefreshUseTime(Guid(), 3600);
    EXPECT_TRUE(Logic()->curShowGuideBubbleState);
    Logic()->RefreshUseTime(Guid(), 28800);
    EXPECT_FALSE(Logic()->curShowGuideBubbleState);
}

TEST_F(RiftLogicTest, TheOfflineTextSaysWhyASeatEnded) {
    EnterGame();
    const Ref<ShiKongLieXiRewardItem> held = Hold(Now() - 100);
    // A seat whose end is the current second has not ended yet and gives no text; one second past
    // it does.
    held->endTime = Now();
    EXPECT_EQ(Await(Logic()->GetOfflineDesc()), "");
    held->endTime = Now() - 1;
    held->offlineType = EOfflineType::NoTime;
    EXPECT_EQ(Await(Logic()->GetOfflineDesc()), "The seat's time ran out.");
    held->offlineType = EOfflineType::None;
    EXPECT_EQ(Await(Logic()->GetOfflineDesc()), "The seat has ended.");
    // An ended seat can still give an empty text: this type is silent, while `None` falls back to
    // the general sentence.
    held->offlineType = EOfflineType::ServerReSart;
    EXPECT_EQ(Await(Logic()->GetOfflineDesc()), "");
}

TEST_F(RiftLogicTest, TwoChallengesInOneFrameSendOne) {
    EnterGame();
    StepSeconds(2);
    // No step lies between the two calls, so they share a frame. The second is dropped with a log
    // line even though it names another seat.
    Logic()->Challenge(1, Room(1), 3, Guid(), false);
    Logic()->Challenge(1, Room(1), 2, Guid(), false);
    Settle();
    EXPECT_EQ(gate.CountOf(IShiKongLieXiServer::Challenge), 1);
    EXPECT_TRUE(log.Saw("ShiKongLieXi  Challenge ThisFrameTouch=true"));
}

TEST_F(RiftLogicTest, AHelperCannotBeChallengedAndAWinUsesHimUp) {
    EnterGame();
    StepSeconds(2);
    const ObjectNetGuid friendOf = server.Get<standin::FriendAnswers>()->NetId("Aster");
    const Guid helper = friendOf.guid;
    answers->PushAgreed(friendOf); // the server fights only with a helper who agreed
    Settle();
    // The refusal happens on the client: the tip appears and the server's `Challenge` is never
    // called.
    Logic()->Challenge(1, Room(1), 1, helper, true);
    Settle();
    EXPECT_THAT(Tips(), ElementsAre(HasSubstr("helper holds")));
    EXPECT_EQ(gate.CountOf(IShiKongLieXiServer::Challenge), 0);
    // Starts a new frame, since the second of two challenges in one frame would not be sent.
    Step();
    Logic()->Challenge(1, Room(1), 3, Guid(), false);
    // The win shows as a held seat. By then the helper has been cleared, and the room and position
    // of the challenge have been recorded.
    StepUntil([] { return Logic()->IsOnHook(); });
    EXPECT_TRUE(Logic()->dbData->helpData->helpMePly.guid.IsEmpty());
    EXPECT_EQ(Logic()->preRoomGuid, Room(1));
    EXPECT_EQ(Logic()->playerRoomData->pos, 3);
}

TEST_F(RiftLogicTest, AnInvitationAsksOnceAndTheSecondFindsNoHelpsLeft) {
    EnterGame();
    answers->PushInvitation("Briar");
    StepUntil([] { return BoxShown() == 443; });
    EXPECT_THAT(TextOf("MessageBox/mMsg"), HasSubstr("Helps left today: 1/1"));
    Tap("MessageBox/OK");
    StepUntil([] { return !Tips().empty(); });
    // Briar, who asks, is the friend Briar: one player, with one record.
    EXPECT_THAT(gate.CallsOf(IShiKongLieXiServer::AgreeInvite),
                ElementsAre(std::tuple{server.Get<standin::FriendAnswers>()->Player("Briar")->netID()}));
    EXPECT_THAT(Tips(), ElementsAre("You help Briar."));
    // The question still appears with no helps left. The limit is applied on OK, where a tip takes
    // the place of a second `AgreeInvite`.
    answers->PushInvitation("Clove");
    StepUntil([] { return BoxShown() == 443; });
    Tap("MessageBox/OK");
    Settle();
    EXPECT_THAT(Tips(), testing::Contains("You have no helps left to give today."));
    EXPECT_EQ(gate.CountOf(IShiKongLieXiServer::AgreeInvite), 1);
}

TEST_F(RiftLogicTest, ARefusedEntryStillMovesTheHeldSeatsRoomAndLowersTheFirstEntry) {
    EnterGame();
    StepSeconds(2);
    Hold(Now());
    // Raised by hand, so that the false value checked below must come from `Enter`.
    Logic()->dbData->IsFirstEnterShiKongLieXi = true;
    const Guid moved = Guid::NewGuid();
    // A refusal that also carries a new room id. The id has to be taken over before the entry is
    // given up, or the held seat would go on pointing at its old room.
    gate.On(IShiKongLieXiCenterPlayer::EnterGroup, [moved](int, Guid, bool) {
        const auto answer = New<AllRoomDataResult>();
        answer->roomData->state = eShiKongLieXiResult::Fighting;
        answer->newRoomId = moved;
        return answer;
    });
    Await(Logic()->Enter(false, 1, true, false));
    EXPECT_THAT(Tips(), ElementsAre("The map could not be entered."));
    EXPECT_EQ(Logic()->dbData->rewardItem->roomGuid, moved);
    EXPECT_EQ(Logic()->preRoomGuid, moved);
    EXPECT_FALSE(Logic()->dbData->IsFirstEnterShiKongLieXi);
    EXPECT_EQ(gate.CountOf(IShiKongLieXiCenterPlayer::EnterRoom), 0);
    EXPECT_FALSE(IsOpen(ShiKongLieXiName));
}

TEST_F(RiftLogicTest, TheIdleShowsSlotsSplitIntoTwoCamps) {
    struct Case {
        int slots;
        std::vector<int> roles, camps;
    };
    // Six slots split evenly. With five, slot 2 has role 10 but belongs to camp 1, so a camp must
    // be asked for by slot and can't be read from the role number.
    for (const Case& c :
         {Case{6, {1, 2, 3, 10, 11, 12}, {1, 1, 1, 2, 2, 2}}, Case{5, {1, 2, 10, 11, 12}, {1, 1, 1, 2, 2}}}) {
        std::vector<int> roles, camps;
        for (int i = 0; i < c.slots; ++i) {
            roles.push_back(replay::seat::RoleIdOf(i, c.slots));
            camps.push_back(replay::seat::CampOf(i, c.slots));
        }
        EXPECT_EQ(roles, c.roles);
        EXPECT_EQ(camps, c.camps);
    }
    // Slot 2 of 5 stands facing right and turns left after its attacks.
    EXPECT_FALSE(replay::seat::FacesLeftAtStart(2, 5));
    // This function takes a role id, unlike `FacesLeftAtStart`, which takes a slot; slot 2 of 5 is
    // passed as role 10.
    EXPECT_TRUE(replay::seat::FacesLeftAfterAttack(replay::seat::RoleIdOf(2, 5), 5));

    // The 0 marks slot 1 as empty. In the first call the order 1, 3, 2, 0 loses the empty slot 1
    // and the attacker 0, who already leads, which gives 0, 3, 2. In the second call 0 against
    // -0.5 brings no companions, so the attacker goes alone. An empty slot as attacker gives an
    // empty group.
    const List<int> heroes{1001, 0, 1003, 1004};
    EXPECT_THAT(replay::seat::AttackGroup(0, heroes, 0.9, 1, {1, 3, 2, 0}), ElementsAre(0, 3, 2));
    EXPECT_THAT(replay::seat::AttackGroup(0, heroes, 0, -0.5f, {3, 2}), ElementsAre(0));
    EXPECT_TRUE(replay::seat::AttackGroup(1, heroes, 0, 1, {3}).IsEmpty());
}

// The smallest row a table can hold: it binds the id column and nothing else, enough for tables
// that are only asked whether an id exists.
struct IdRow : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override { c.FieldTitle(id, "id"); }

    int id = 0;
};

// The check pass reports each room kind or monster that a row names and the tables lack, and each count out of its
// range, and goes on loading. A cell of 0 names none (an unused monster cell, an unused kind of rooms), so it is not
// looked up: the sample's rows have such cells and pass.
TEST_F(RiftLogicTest, TheChecksReportWhatARowNamesAndTheTablesLackButNotItsEmptyCells) {
    // Row 2 carries the faults, a `Seat` of -1 and the unknown monster 9999; rows 1 and 3 exist so
    // that the maps have room kinds to name.
    SetTable("fracture", "ID|Seat|Monster01|Monster02|Monster03|Monster04|Monster05|IncomeId|pos_name|pos_contour|"
                         "MapID|rewardID_efficiency|Dropid1_efficiency|Dropid2_efficiency\n"
                         "1|4|2001|0|0|0|0|1|small|RoomItemSmall|1|0|0|0\n"
                         "2|-1|2001|9999|0|0|0|1|small|RoomItemSmall|1|0|0|0\n"
                         "3|6|2002|0|0|0|0|1|middle|RoomItemMiddle|1|0|0|0\n");
    // Map 1 names the kinds 1, 2 and 3, which exist, and leaves `Portal3` at 0. Map 2 names the
    // missing kinds 8 and 77 and has 0, -1, -1 and 0 in its player and time columns.
    SetTable("rift", "ID|Condition|Number1|Portal1|Number2|Portal2|Number3|Portal3|Number4|Portal4|normal_players|"
                     "min_players|Safety_time|Total_time|BgImg|sceneBg\n1|0|2|1|1|2|0|0|1|3|10|0|60|180||\n"
                     "2|0|1|8|0|0|0|0|1|77|0|-1|-1|0||\n");
    StartClient();
    const Ref<TableMgr> tables = TableMgr::singleton();
    // The table has to be announced before `LoadTables`, which loads it together with the others.
    tables->WillLoadPublic<Table<IdRow>>("piece"); // the heroes' own check needs it
    ASSERT_TRUE(tables->LoadTables());
    tables->assertContont = New<TrustingChecks>();
    tables->Check();
    // One pass yields all eight messages, two for room kind 2 and six for map 2, so a fault found
    // early does not hide later ones.
    log.ExpectError("时空裂隙:表配置错误: Seat 数量必须大于0");
    log.ExpectError("时空裂隙:表配置错误:字段:Monster02数据:9999在monster_ITEM表不存在！");
    log.ExpectError("时空裂隙:表配置错误:字段: Portal1数据:8在fracture_ITEM表不存在！");
    log.ExpectError("时空裂隙:表配置错误:字段: Portal4数据:77在fracture_ITEM表不存在！");
    log.ExpectError("时空裂隙:表配置错误: normal_players 必须大于1");
    log.ExpectError("时空裂隙:表配置错误: min_players 必须大于0");
    log.ExpectError("时空裂隙:表配置错误: Safety_time 必须大于0");
    log.ExpectError("时空裂隙:表配置错误: Total_time 必须大于1");
    // The faulty rows stay in their tables: the checks report them but do not remove them.
    EXPECT_TRUE(fracture_Table::Find(2));
    EXPECT_TRUE(Map_Table::Find(2));
}

} // namespace
} // namespace game::rift
