/*
 * Follows a team room from the hub through creating or joining, placing heroes, removing a player
 * and leaving. The fixture opens the hub, and its helpers bring the player into a room either as
 * owner in lane 0 or as member in lane 1. The tests press the room's buttons or push server
 * messages, then compare the windows, the logic's room data and the calls the server received.
 * Heroes can be placed only after a room was entered, and the other players come in answer to the
 * first one placed.
 */
#include "battle/team/api/SlotBoxes.h"
#include "modes/dungeon/ui/main/DiXiaChengMainUI.h"
#include "modes/dungeon/ui/room/TeamEditorUI_DiXiaCheng.h"
#include "modes/dungeon/ui/room/TeamOrganizeUI_DiXiaCheng.h"
#include "tests/modes/dungeon/DungeonTest.h"
#include "tests/ui/support/ScreenUser.h"

namespace game::dungeon {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// The hub open on its stages; rooms are created on the Ash Gate and joined on the Old Mine.
class CreatedRoomTest : public DungeonTest {
protected:
    void SetUp() override {
        EnterGame();
        main = OpenHub();
        ASSERT_TRUE(main);
    }
    // The list comes some frames after the stage is entered, so the create button is waited for
    // before a test may tap it.
    void ShowRooms(int stage) {
        main->EnterStage(stage);
        StepUntil([] { return IsShown("rooms/Create"); });
        Settle();
    }
    /// Creates a room on the Ash Gate through its button; the player owns it and sits at position 0.
    Guid Create() {
        ShowRooms(3);
        Tap("rooms/Create");
        // Waits for both halves of the change, the room open and the hub closed, as the two
        // windows may overlap for some frames.
        StepUntil([] { return IsOpen(RoomMainUIName) && !IsOpen(DiXiaChengMainName); });
        Settle();
        // The id is that of the room being edited. It is empty if the entry failed, which the
        // caller has to check.
        return Logic()->EditRoomID;
    }
    void Join(int roomId) {
        ShowRooms(1);
        // Enters through the logic and not through a button, as a matched room. A failed ASSERT
        // ends only this helper, and the calling test goes on.
        ASSERT_TRUE(Await(Logic()->C_EnterWatchRoom(RoomOf(roomId), RoomForTeamType::MatchRoom)));
        StepUntil([] { return IsOpen(RoomMainUIName) && !IsOpen(DiXiaChengMainName); });
        Settle();
    }
    /// The player's first heroes into the own lane, from the front.
    void Place(Guid room, int lane, int count) {
        // The lane must be the player's own and the count at most 3. Lane 1 with three heroes
        // fills slots 1, 4 and 7.
        const List<Guid> heroes = OwnHeroes();
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(Await(Logic()->C_AddHero(room, heroes[i], lane + 3 * i)));
        Settle();
    }
    static Ref<TeamEditorUI_DiXiaCheng> Editor() { return UIMgr::singleton()->FindView<TeamEditorUI_DiXiaCheng>(); }
    int Players(Guid room) const { return Logic()->allRoomsSet->GetPlayersCountInRoom(room); }

    Ref<DiXiaChengMainUI> main;
};

TEST_F(CreatedRoomTest, CreatingSendsTheStageThenEntersAndTheOthersComeAfterTheFirstHero) {
    const Guid room = Create();
    ASSERT_FALSE(room.IsEmpty());
    EXPECT_THAT(gate.CallsOf(IDiXiaChengService::CreateRoom), ElementsAre(std::tuple{3}));
    EXPECT_THAT(gate.CallsOf(IDiXiaChengService::EnterRoom), ElementsAre(std::tuple{room}));
    EXPECT_EQ(Logic()->MyRoom, room);
    EXPECT_EQ(Logic()->TeamRoomType, RoomForTeamType::CreateRoom);
    EXPECT_EQ(Logic()->allRoomsSet->GetPlayer(room, server.player->baseInfo->guid)->PosInRoom, 0);
    // A room of one's own is not counted toward the entry punishment.
    EXPECT_EQ(Logic()->EnterWatchRoomCount, 0);
    // The owner is alone until the first hero is placed. That brings in the other two, Guard Bot
    // at position 2.
    EXPECT_EQ(Players(room), 1);
    Place(room, 0, 1);
    EXPECT_EQ(Players(room), 3);
    EXPECT_EQ(Logic()->allRoomsSet->GetPlayerAtPosInRoom(room, 2), answers->Player("Guard Bot")->guid);
    Screenshot("DiXiaChengCreatedRoom");
}

TEST_F(CreatedRoomTest, RemovingTheSecondSeatAsksWithItsNameAndKicksThroughTheRoomCentre) {
    const Guid room = Create();
    Place(room, 0, 3);
    Editor()->OnClickKickPlayerByPos2();
    Settle();
    ASSERT_EQ(BoxShown(), 346);
    EXPECT_THAT(TextsOf("MessageBox"), Contains("Remove Guard Bot from the room?"));
    Tap("MessageBox/Cancel");
    Settle();
    // Cancelling must send nothing, so the one kick counted further down can only come from the
    // second try.
    EXPECT_EQ(gate.CountOf(IRoomCenter::Kickout), 0);

    Editor()->OnClickKickPlayerByPos2();
    Settle();
    Tap("MessageBox/OK");
    Settle();
    // The whole calls are picked out here because CallsOf gives only the arguments, and the app a
    // call was addressed to matters too: a kick goes to the centre's app.
    const auto kicks =
        gate.calls.FindAll([](const standin::Gate::ReceivedCall& call) { return call.call->Is(IRoomCenter::Kickout); });
    ASSERT_EQ(kicks.Count(), 1);
    EXPECT_EQ(kicks.First().appId, std::optional<int>(standin::DungeonAnswers::CenterApp));
    EXPECT_THAT(gate.CallsOf(IRoomCenter::Kickout),
                ElementsAre(std::tuple{room, answers->Player("Guard Bot")->netID()}));
    EXPECT_EQ(Players(room), 2);
    EXPECT_TRUE(Logic()->allRoomsSet->GetPlayerAtPosInRoom(room, 2).IsEmpty());

    // Only Mara is ready now: the owner may not start, and the tip names the players the room needs.
    Editor()->Apply();
    Settle();
    EXPECT_THAT(Tips(), Contains("The room needs 3 players who are ready."));
    // The refusal happens in the client: the tip appears and no request leaves.
    EXPECT_EQ(gate.CountOf(IDiXiaChengService::Applay), 0);
    EXPECT_TRUE(IsOpen(RoomMainUIName));
}

TEST_F(CreatedRoomTest, TamsinComesWithTheFirstHeroAndHerLeavingTakesHerModelsAndLaneName) {
    Join(102);
    // Gives one text per lane and an empty one where the label is hidden, so a lane that loses its
    // player shows up as a change from name to empty.
    const auto names = [] {
        std::vector<std::string> shown;
        for (int lane = 0; lane < 3; ++lane)
            shown.push_back(IsShown("Name" + std::to_string(lane)) ? TextsOf("Name" + std::to_string(lane)).front()
                                                                   : std::string());
        return shown;
    };
    const auto model = [](int slot) { return Editor()->teamOrganizeUI->GetBox(slot)->IsHaveHero(); };
    const std::string me = server.player->baseInfo->name.str();
    EXPECT_THAT(names(), ElementsAre("Oren", me, ""));
    Place(RoomOf(102), 1, 1);
    EXPECT_THAT(names(), ElementsAre("Oren", me, "Tamsin"));
    // Tamsin sits at position 2, whose lane is 2, 5 and 8.
    for (int slot : {2, 5, 8})
        EXPECT_TRUE(model(slot)) << slot;
    Screenshot("DiXiaChengRoomNames");
    // The server reports her leaving, without the player having done anything.
    gate.Push(IDiXiaChengClient::ExitRoom, RoomOf(102), answers->Player("Tamsin")->guid, ExitRoomType::Normal);
    Settle();
    for (int slot : {2, 5, 8})
        EXPECT_FALSE(model(slot)) << slot;
    // Oren's model in lane 0 must outlast the clearing of lane 2.
    EXPECT_TRUE(model(0));
    EXPECT_THAT(names(), ElementsAre("Oren", me, ""));
    EXPECT_TRUE(IsOpen(RoomMainUIName));
}

// One way of leaving. The text in what becomes part of the test's name, so it may hold only
// letters, digits and underscores and must differ from case to case.
struct Leaving {
    const char* what;
    bool create;
    int heroes;
    int box; // 0: none
};

class LeavingTest : public CreatedRoomTest, public testing::WithParamInterface<Leaving> {};

TEST_P(LeavingTest, AsksFirstOnlyWhenTheRoomWouldLoseSomethingAndOkLeavesForTheStages) {
    const Leaving& c = GetParam();
    Guid room;
    if (c.create) {
        room = Create();
    } else {
        Join(102);
        room = RoomOf(102);
    }
    // The owner sits in lane 0, while a player who joins room 102 gets lane 1.
    if (c.heroes > 0)
        Place(room, c.create ? 0 : 1, c.heroes);
    // Drops the calls made while entering and placing, so the counts below cover the leaving
    // alone.
    gate.calls.Clear();
    Tap("TeamEditor_DiXiaCheng/Back");
    Settle();
    EXPECT_EQ(BoxShown(), c.box);
    // Where a box is due, Back is pressed twice: Cancel must keep the player in the room without a
    // call, and OK must then leave. The single ExitRoom counted below therefore belongs to OK.
    if (c.box != 0) {
        Tap("MessageBox/Cancel");
        Settle();
        EXPECT_EQ(gate.CountOf(IDiXiaChengService::ExitRoom), 0);
        EXPECT_TRUE(IsOpen(RoomMainUIName));
        Tap("TeamEditor_DiXiaCheng/Back");
        Settle();
        Tap("MessageBox/OK");
    }
    StepUntil([] { return IsOpen(DiXiaChengMainName) && !IsOpen(RoomMainUIName); });
    Settle();
    EXPECT_EQ(gate.CountOf(IDiXiaChengService::ExitRoom), 1);
    EXPECT_TRUE(Logic()->EditRoomID.IsEmpty());
    EXPECT_TRUE(Logic()->MyRoom.IsEmpty());
    EXPECT_FALSE(Logic()->allRoomsSet->GetPlayer(room, server.player->baseInfo->guid));
}

// The owner is asked even without heroes, with a box of his own. A member is asked only with
// heroes placed, and otherwise Back leaves at once.
INSTANTIATE_TEST_SUITE_P(Rooms, LeavingTest,
                         testing::Values(Leaving{"TheOwner", true, 0, 347}, Leaving{"AMemberWithHeroes", false, 1, 330},
                                         Leaving{"AMemberWithoutHeroes", false, 0, 0}),
                         [](const testing::TestParamInfo<Leaving>& info) { return std::string(info.param.what); });

} // namespace
} // namespace game::dungeon
