/*
 * Plays the dungeon's room scenes from the player's side: watching and entering rooms, being
 * punished for too many entries, and receiving, accepting and sending invitations. The server's
 * side is played by answers, which holds the rooms and players, and by gate, which pushes messages
 * to the client and records the calls it sends. Fixtures that need special rooms or friends put
 * them on the server before EnterGame. Since windows and messages take several steps to arrive,
 * the tests wait for a state with StepUntil and usually Settle before they check it.
 */
#include "battle/team/api/Windows.h"
#include "engine/canvas/text/Label.h"
#include "modes/dungeon/BossPreviewLogic.h"
#include "modes/dungeon/ui/main/DiXiaChengMainUI.h"
#include "modes/dungeon/ui/room/RoomDialogs.h"
#include "modes/dungeon/ui/room/TeamEditorUI_DiXiaCheng.h"
#include "social/friends/api/IFriendLogic.h"
#include "standin/friends/FriendAnswers.h"
#include "tests/modes/dungeon/DungeonTest.h"
#include "tests/ui/support/ScreenUser.h"
#include "ui/scenes/SceneMgr.h"
#include "ui/widgets/buttons/AButton.h"

namespace game::dungeon {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// The player in the hub, watching the Old Mine's rooms.
class WatchAndInviteTest : public DungeonTest {
protected:
    // The stage is set before its rooms are requested, and the request is awaited, so each test
    // starts with the rooms of stage 1 already known to the client.
    void SetUp() override {
        EnterGame();
        OpenHub();
        Logic()->NowStageID = 1;
        Await(Logic()->C_StartGetWatchRooms(1));
    }
    // A fatal assertion ends only this helper, not the test that called it. The checks after the
    // call then run without the room.
    void Enter(int roomId) {
        ASSERT_TRUE(Await(Logic()->C_EnterWatchRoom(RoomOf(roomId), RoomForTeamType::MatchRoom)));
        StepUntil([] { return IsOpen(RoomMainUIName); });
        Settle();
    }
    /// The names of the calls sent so far, in order.
    std::vector<std::string> Sent() const {
        std::vector<std::string> names;
        // Calls other than these two are kept as empty strings, so the list has one entry for each
        // call received. Callers filter out what they do not need.
        for (const standin::Gate::ReceivedCall& call : gate.calls)
            names.push_back(call.call->Is(IDiXiaChengService::ExitRoom)                   ? "ExitRoom"
                            : call.call->Is(IDiXiaChengService::AcceptAndEnterInviteRoom) ? "AcceptAndEnterInviteRoom"
                                                                                          : "");
        return names;
    }
    static Ref<TeamEditorUI_DiXiaCheng> Editor() { return UIMgr::singleton()->FindView<TeamEditorUI_DiXiaCheng>(); }
    static bool Shown(const Ref<AButton>& button) { return button && button->node()->activeInTree(); }
    // Pushes Nia's invitation to room 202 with a time stamp age seconds in the past: 30 stands for
    // an invitation sent half a minute ago.
    void Invite(int age) {
        gate.Push(IDiXiaChengClient::Invited, answers->Room(202)->netGuid, answers->Player("Nia")->netID(),
                  std::string("Nia"), 3, DiXiaChengLogic::Now() - age);
        Settle();
    }
};

TEST_F(WatchAndInviteTest, AnEntryPastTheLimitIsPunishedAndTheWindowCountsDownUntilItCloses) {
    // From the start of a second, so that the refused entry below comes within the punishment's first second.
    const int before = DiXiaChengLogic::Now();
    StepUntil([before] { return DiXiaChengLogic::Now() != before; });
    const int start = DiXiaChengLogic::Now();
    Enter(102);
    // The server counted five entries: this sixth one starts the punishment here.
    EXPECT_EQ(Logic()->EnterWatchRoomCount, 6);
    const int until = Logic()->punishEnterRoomSecond;
    EXPECT_EQ(until, start + Values::Get().PunishEnterWatchRoomTimes);
    // The player leaves the room first, so that a room window seen after the refused entry could
    // only come from that entry.
    Logic()->C_ExitRoom(RoomOf(102));
    StepUntil([] { return !IsOpen(RoomMainUIName) && IsOpen(DiXiaChengMainName); });
    Settle();

    EXPECT_FALSE(Await(Logic()->C_EnterWatchRoom(RoomOf(103), RoomForTeamType::MatchRoom)));
    StepUntil([] { return IsOpen(EnterRoomPunishName); });
    EXPECT_FALSE(IsOpen(RoomMainUIName));
    // A refused entry neither extends the punishment nor raises the count: the end time and the 6
    // stay as they were.
    EXPECT_EQ(Logic()->punishEnterRoomSecond, until);
    EXPECT_EQ(Logic()->EnterWatchRoomCount, 6);
    const Ref<EnterRoomPunishUI> window = UIMgr::singleton()->FindView<EnterRoomPunishUI>();
    ASSERT_TRUE(window);
    const int opened = DiXiaChengLogic::Now();
    // A little over one second, so that the countdown has moved on by one whole second.
    StepSeconds(1.05);
    // The window opened in the second in which the punishment began, so until - opened - 1 is its
    // full length less one second. A length of 300 leaves 299, shown as 04:59.
    EXPECT_THAT(window->punishLeftTimeTxt->text(), HasSubstr(TeamEditorUI_DiXiaCheng::TimeText(until - opened - 1)));
    EXPECT_EQ(opened, start);
    EXPECT_THAT(window->punishLeftTimeTxt->text(), HasSubstr("04:59"));
    Screenshot("EnterRoomPunish");
    // It stays up to the last second and closes once that has passed.
    int lastOpen = until - DiXiaChengLogic::Now();
    // The limit of 310 steps is more than the 299 seconds left, so a window that never closes ends
    // the loop and fails below instead of hanging. The remaining time is read before each step, so
    // lastOpen keeps the last value at which the window was still up, for example 0, with -1 after
    // the closing step.
    for (int i = 0; i < 310 && IsOpen(EnterRoomPunishName); ++i) {
        lastOpen = until - DiXiaChengLogic::Now();
        StepSeconds(1);
    }
    EXPECT_LE(lastOpen, 1);
    EXPECT_LT(until - DiXiaChengLogic::Now(), 0);
    EXPECT_FALSE(IsOpen(EnterRoomPunishName));
}

TEST_F(WatchAndInviteTest, StoppingTheWatchTellsTheRoomCentreAndForgetsTheWatchedRooms) {
    const List<Guid> watched = {RoomOf(101), RoomOf(102), RoomOf(103), RoomOf(201)};
    // The rooms must be known beforehand, or their absence after the stop would prove nothing.
    for (const Guid& room : watched)
        ASSERT_TRUE(Logic()->allRoomsSet->GetRoomByID(room));
    Logic()->C_ExitAllWatchRooms();
    Settle();
    const auto sent = gate.calls.FindAll(
        [](const standin::Gate::ReceivedCall& call) { return call.call->Is(IRoomCenter::ExitAllWatchRooms); });
    ASSERT_EQ(sent.Count(), 1);
    // The call has to be addressed to the room centre's app, so the target is checked along with
    // the call.
    EXPECT_EQ(sent.First().appId, std::optional<int>(standin::DungeonAnswers::CenterApp));
    EXPECT_TRUE(Logic()->watchRoomsSet->WatchRooms.IsEmpty());
    for (const Guid& room : watched)
        EXPECT_FALSE(Logic()->allRoomsSet->GetRoomByID(room));
    // The room centre no longer pushes its changes.
    StepSeconds(11);
    // A push arriving in the seconds just stepped would have filled the set again.
    EXPECT_TRUE(Logic()->watchRoomsSet->WatchRooms.IsEmpty());
}

TEST_F(WatchAndInviteTest, AcceptingInARoomLeavesItFirstAndOpensHersAtTheSecondSeatWithTheGetReadyButton) {
    Enter(102);
    // Drops the calls made while entering room 102, so that only those caused by the invitation
    // are left to check.
    gate.calls.Clear();
    Invite(30);
    ASSERT_EQ(BoxShown(), 351);
    EXPECT_THAT(TextsOf("MessageBox"), Contains("Nia invites you to Ash Gate. Join?"));
    Screenshot("DiXiaChengInvited");
    Tap("MessageBox/OK");
    // An open room window is not enough: the editor must exist and carry a room's guid, since the
    // checks below read both.
    StepUntil([] { return IsOpen(RoomMainUIName) && Editor() && Editor()->roomGuid != Guid(); });
    Settle();
    std::vector<std::string> order = Sent();
    // Removes the other calls, the empty names among them, without disturbing the order of the two
    // that matter.
    std::erase_if(order,
                  [](const std::string& name) { return name != "ExitRoom" && name != "AcceptAndEnterInviteRoom"; });
    // Room 102 must be left before room 202 is accepted, and each call is sent once, with the guid
    // of its own room.
    EXPECT_THAT(order, ElementsAre("ExitRoom", "AcceptAndEnterInviteRoom"));
    EXPECT_THAT(gate.CallsOf(IDiXiaChengService::ExitRoom), ElementsAre(std::tuple{answers->Room(102)->netGuid}));
    EXPECT_THAT(gate.CallsOf(IDiXiaChengService::AcceptAndEnterInviteRoom),
                ElementsAre(std::tuple{answers->Room(202)->netGuid}));

    const Guid hers = RoomOf(202);
    EXPECT_EQ(Logic()->EditRoomID, hers);
    EXPECT_EQ(Logic()->TeamRoomType, RoomForTeamType::CreateRoom);
    // Seats count from 0, so position 1 is the second seat.
    EXPECT_EQ(Logic()->allRoomsSet->GetPlayer(hers, server.player->baseInfo->guid)->PosInRoom, 1);
    EXPECT_GT(Logic()->allRoomsSet->GetAllBattleValueByRoomID(hers), 0) << "Nia has placed her heroes";
    const Ref<TeamEditorUI_DiXiaCheng> editor = Editor();
    EXPECT_EQ(editor->roomGuid, hers);
    // As a guest in her room the player gets the button to report ready, and the one that starts
    // the battle stays hidden.
    EXPECT_TRUE(Shown(editor->prepareBattleBtn));
    EXPECT_FALSE(Shown(editor->goToBattleBtn));
    EXPECT_FALSE(IsOpen(DiXiaChengMainName));
    Screenshot("DiXiaChengInvitedRoom");
}

// An invitation accepted in the shop closes it with every window above the hub, not through its Back: opened again
// from the hub, the shop still comes back whole, on its first shop with the title bar and the tabs of its group.
TEST_F(WatchAndInviteTest, TheShopClosedByAnAcceptedInvitationOpensAgainWhole) {
    UIMgr::singleton()->CloseAllExpectMainUI(); // the player back in the hub
    StepUntil([] { return !IsOpen(DiXiaChengMainName) && !IsOpen("MainLine"); });
    Tap("MainUI/Shop");
    StepUntil([] { return IsOpen("ShopUI"); });
    Settle();
    // Moves away from the shop that opens first, so that finding the first shop again later is a
    // real reset and not just the state left behind.
    Tap("Honor");
    Settle();
    Invite(30);
    ASSERT_EQ(BoxShown(), 351);
    Tap("MessageBox/OK");
    StepUntil([] { return IsOpen(RoomMainUIName) && Editor() && Editor()->roomGuid != Guid(); });
    Settle();
    // The shop went away without its Back being pressed, which is the condition the rest of the
    // test builds on.
    EXPECT_FALSE(IsOpen("ShopUI"));

    Tap("TeamEditor_DiXiaCheng/Back");
    StepUntil([] { return IsOpen(DiXiaChengMainName) && !IsOpen(RoomMainUIName); });
    Settle();
    PressBack(); // to the main line, and from there to the hub
    StepUntil([] { return !IsOpen(DiXiaChengMainName) && IsOpen("MainLine"); });
    Settle();
    Tap("MainLineUI/ReturnMain");
    StepUntil([] { return !IsOpen("MainLine"); });
    Settle();
    Tap("MainUI/Shop");
    StepUntil([] { return IsOpen("ShopUI"); });
    StepSeconds(1.5); // the keeper's line types itself out
    EXPECT_TRUE(IsShown("ShopUI/Back")) << "the title bar";
    EXPECT_TRUE(IsShown("ShopUI/Honor")) << "the group's tabs";
    EXPECT_EQ(TextOf("ShopUI/npcTalk"), "Rare wares today, traveller. Look closely.") << "the market's keeper";
    // One wide screen and one of 4:3. After each change of size two steps run before the picture
    // is taken, so the layout can follow.
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Step(2);
        Screenshot(Format("ShopUI.AfterAnInvitation{0}x{1}", size.x, size.y));
    }
}

TEST_F(WatchAndInviteTest, AsTheInviteListsDelegateTheOwnerInvitesOnlineFriendsToHisRoom) {
    // Builds the state by hand from the server's player, so the online flag can be chosen freely
    // for the same friend.
    const auto friendOf = [this](const char* name, bool online) {
        PlayerInfoState state;
        state.info = answers->Player(name);
        state.isOnLine = online;
        return state;
    };
    Logic()->InviteFriend(friendOf("Mara", true));
    // Without a room of his own the player has nothing to invite to: the client logs an error and
    // sends no call.
    log.ExpectError("MyRoom is null");
    EXPECT_EQ(gate.CountOf(IDiXiaChengService::InviteFriend), 0);

    // C_CreateRoom takes no stage as an argument, so the stage has to be set beforehand.
    Logic()->NowStageID = 3;
    Await(Logic()->C_CreateRoom());
    StepUntil([] { return IsOpen(RoomMainUIName); });
    const Guid mine = Logic()->MyRoom;
    ASSERT_FALSE(mine.IsEmpty());
    Logic()->InviteFriend(friendOf("Mara", false));
    Settle();
    EXPECT_THAT(Tips(), Contains("That friend is offline."));
    // An offline friend is turned away on the client with a tip, before any call is sent.
    EXPECT_EQ(gate.CountOf(IDiXiaChengService::InviteFriend), 0);
    Logic()->InviteFriend(friendOf("Mara", true));
    Settle();
    // Just one call in all, so neither of the two earlier attempts was sent late.
    EXPECT_THAT(gate.CallsOf(IDiXiaChengService::InviteFriend),
                ElementsAre(std::tuple{mine, answers->Player("Mara")->netID()}));
    EXPECT_THAT(Tips(), Contains("Invitation sent."));
}

/// Room 105 on the Old Mine with its first wave over: its boss may be fought.
class InvitedInBattleTest : public DungeonTest {
protected:
    // The started room and the lost boss fight are arranged before the player enters. The offline
    // reward is then fetched and awaited, so its answer is in before a test begins.
    void SetUp() override {
        const List<Guid> heroes = OwnHeroes();
        room = answers->AddStartedRoom(105, 1, {"Oren", "Guard Bot"}, {heroes[0], heroes[1], heroes[2]}, -1);
        LoseFirstBossOfEachRoom();
        EnterGame();
        Await(Logic()->C_FetchOffLineReward(room->netGuid.guid));
    }

    // The object that answers handed out for room 105. Tests take the room's guid from it.
    Ref<ChallengeRoomSimpleData> room;
};

TEST_F(InvitedInBattleTest, AnInvitationDuringTheBossFightWaitsForTheSceneAfterIt) {
    Await(Logic()->EnterChallengeRoom(room->netGuid.guid, [](Guid) {}, false, true));
    StepUntil([] { return IsOpen(team::BattlePreviewName); });
    Settle();
    Logic()->bossPreview->StartFight();
    StepUntil([] { return SceneMgr::IsIn(SceneMgr::SceneType::BattleScene); });
    // Sent while the battle scene is up. From here on, BoxShown() must stay 0 until the main scene
    // is back.
    gate.Push(IDiXiaChengClient::Invited, answers->Room(202)->netGuid, answers->Player("Nia")->netID(),
              std::string("Nia"), 3, DiXiaChengLogic::Now());
    Settle();
    EXPECT_EQ(BoxShown(), 0);
    StepUntil([] { return IsOpen(DiXiaChengChallengeFailName); });
    // The fail window still belongs to the battle, so the invitation keeps waiting here too.
    EXPECT_EQ(BoxShown(), 0);
    Tap("GiveUp");
    // Waits for the scene and the box together, since the box is expected only once the main scene
    // has returned.
    StepUntil([] { return SceneMgr::IsIn(SceneMgr::SceneType::MainScene) && BoxShown() != 0; });
    EXPECT_EQ(BoxShown(), 351);
    Tap("MessageBox/Cancel");
    Settle();
    // Cancelling is an answer as well: the server is told of the refusal once.
    EXPECT_EQ(gate.CountOf(IDiXiaChengService::RefuseFriendInvited), 1);
}

/// Two rooms on hook: as many as the player may hold.
class TeamLimitTest : public DungeonTest {};

TEST_F(TeamLimitTest, AtTheOnHookLimitAStageIsNotEnteredAndTheTipNamesTheLimit) {
    // The two rooms take three different heroes each, so at least six are needed and none stands
    // in two teams.
    const List<Guid> heroes = OwnHeroes();
    answers->AddStartedRoom(105, 1, {"Oren", "Guard Bot"}, {heroes[0], heroes[1], heroes[2]}, 20);
    answers->AddStartedRoom(106, 3, {"Lio", "Guard Bot"}, {heroes[3], heroes[4], heroes[5]}, 200);
    EnterGame();
    Open(DiXiaChengMainName);
    StepUntil([] { return IsOpen(DiXiaChengMainName); });
    Settle();
    const Ref<DiXiaChengMainUI> main = UIMgr::singleton()->FindView<DiXiaChengMainUI>();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->CanChallengeTeamCount->text(), "2/2");
    main->EnterStage(2);
    Settle();
    EXPECT_THAT(Tips(), testing::Contains(HasSubstr("You may hold 2 teams")));
    // The stage is turned down before anything happens: its rooms are not requested, and the
    // current stage does not become 2.
    EXPECT_EQ(gate.CountOf(IDiXiaChengService::WatchRooms), 0);
    EXPECT_NE(Logic()->NowStageID, 2);
}

/// Beside the player's friends, one whom the server does not know: his state comes, without a player.
class StrangerFriendTest : public DungeonTest {
protected:
    void SetUp() override {
        // A reference to the server's own list, so the friend added below is part of what the
        // server holds when the player enters.
        List<Ref<friends::FriendNetData>>& mates = server.Get<standin::FriendAnswers>()->state->friendList;
        // The first friend lends his appID below, so an empty list must stop here. A fatal failure
        // in SetUp also keeps the test body from running.
        ASSERT_FALSE(mates.IsEmpty());
        const auto stranger = New<friends::FriendNetData>();
        stranger->guid = Guid::Parse("00000099-0000-4000-b000-000000000001");
        stranger->appID = mates.First()->appID;
        mates.Add(stranger);
        EnterGame();
    }
};

// A state that came is an answer, also one without a player: only a state that did not come goes unlisted.
TEST_F(StrangerFriendTest, AStateWithoutAPlayerStillGetsItsEntryAndItsRow) {
    // Counted on the client after login, with the stranger included, so both the answer and the
    // dialog are measured against the full list.
    const int friends = GetPlayerLogic<friends::IFriendLogic>()->friendList().Count();
    const std::optional<List<PlayerInfoState>> players = Await(Logic()->GetInvitePlayer());
    ASSERT_TRUE(players);
    EXPECT_EQ(players->Count(), friends);
    // Exactly one entry has no player. It is kept with an empty info rather than dropped, so code
    // that reads these states must check info first.
    EXPECT_EQ(std::ranges::count_if(*players, [](const PlayerInfoState& p) { return !p.info; }), 1);

    Open(DiXiaChengFriendsInviteName);
    StepUntil([] { return IsOpen(DiXiaChengFriendsInviteName); });
    Settle();
    const Ref<DiXiaChengFriendsInviteUI> dialog = UIMgr::singleton()->FindView<DiXiaChengFriendsInviteUI>();
    ASSERT_TRUE(dialog);
    // One row for each friend: the entry without a player must not be skipped when the dialog
    // fills its list.
    EXPECT_EQ(dialog->friendsRoot->children().Count(), friends);
}

} // namespace
} // namespace game::dungeon
