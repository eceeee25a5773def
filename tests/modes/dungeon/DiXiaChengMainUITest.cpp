#include "modes/dungeon/ui/main/DiXiaChengMainUI.h"
#include "base/Class.h"
#include "base/Format.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/text/Label.h"
#include "modes/dungeon/ui/main/FuBenTeamRootUI.h"
#include "modes/dungeon/ui/main/StageUI.h"
#include "modes/dungeon/ui/main/WatchingRoomItem.h"
#include "modes/map/api/IMapUI.h"
#include "modes/map/ui/MapUI.h"
#include "modes/map/ui/PlayerInMap.h"
#include "net/targets/PushTable.h"
#include "records/money/Enums.h"
#include "shell/player/Player.h"
#include "social/guide/ui/GuideGameObject.h"
#include "tests/modes/dungeon/DungeonTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/ui/support/Drawn.h"
#include "tests/ui/support/ScreenUser.h"
#include "ui/windows/View.h"
#include "ui/windows/Window.h"

namespace game::dungeon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DiXiaChengMainUITest : public DungeonTest {
protected:
    void SetUp() override {
        EnterGame();
        main = OpenHub();
        ASSERT_TRUE(main);
    }
    std::vector<std::string> StageNames() const {
        std::vector<std::string> names;
        for (const Ref<StageUI>& stage : main->Stages())
            names.push_back(stage->nameTxt->text());
        return names;
    }

    /// The names of the room list's items, in their order.
    static std::vector<std::string> Listed() {
        std::vector<std::string> names;
        for (const Ref<Node>& item : NodeAt("rooms/roomList")->children())
            names.push_back(item->name());
        return names;
    }
    /// A room of the first stage, made by the server's matching, that the stand-in does not hold.
    Ref<RoomData> NewRoom(int roomId) const {
        const Ref<RoomData> room = New<RoomData>();
        room->netGuid = ObjectNetGuid::make(answers->Room(101)->netGuid.app_id, Guid::NewGuid());
        room->tid = 1;
        room->room_id = roomId;
        for (int i = 0; i < Values::MaxCardInRoom; ++i)
            room->heroes.Add({});
        return room;
    }
    /// Runs the logic's handler of a push here and now, as the client runs one that it has received: two in a row are
    /// handled in one frame, where two through the link may come a frame apart.
    template <class... Args>
    static void Receive(const Method<void(Args...)>& push, const std::type_identity_t<Args>&... arguments) {
        PushTable pushes;
        static_cast<INetReciver&>(*Logic()).BindPushes(pushes);
        const auto bound = std::ranges::find(pushes.entries(), &push, &PushTable::Entry::method);
        ASSERT_NE(bound, pushes.entries().end());
        const auto box = [](const auto& argument) {
            Value boxed = Value::Default(TypeOf<std::decay_t<decltype(argument)>>());
            *static_cast<std::decay_t<decltype(argument)>*>(boxed.data()) = argument;
            return boxed;
        };
        const Value boxed[] = {box(arguments)...};
        bound->handler({Logic().get(), boxed, nullptr});
    }

    Ref<DiXiaChengMainUI> main;
};

TEST_F(DiXiaChengMainUITest, TheStagesComeBySortWithTheVaultLockedAndItsLevelLineRed) {
    EXPECT_EQ(gate.CountOf(IDiXiaChengService::RequestGetEnterOffstageInfo), 1);
    EXPECT_THAT(StageNames(), ElementsAre("Old Mine", "Sunken Vault", "Ash Gate"));
    const Ref<StageUI> vault = main->Stages()[1];
    EXPECT_TRUE(vault->locked());
    EXPECT_FALSE(main->Stages()[0]->locked());
    EXPECT_THAT(vault->LevelTxt->text(), HasSubstr("F57C57"));
    EXPECT_THAT(vault->LevelTxt->text(), HasSubstr("40"));
    EXPECT_EQ(main->CanChallengeTeamCount->text(), "0/2");
    EXPECT_EQ(main->LeftChallengeCount->text(), "3/3");
    // The locked card does nothing.
    vault->OnClickSelectStageBtn();
    Settle();
    EXPECT_TRUE(Logic()->BeginTarget().empty() || Logic()->BeginTarget() != "Vault");
    Screenshot("DiXiaChengMain");
}

// The vault also asks for campaign stage 1001 (chapter 1, stage 1), which lies behind the player's 1002, and for the
// rank Scout (level 10), which the player of level 30 holds. The mine asks for nothing.
TEST_F(DiXiaChengMainUITest, TheUnlockLinesNameTheCampaignStageAndTheRankAndAreGreenWhenMet) {
    const Ref<StageUI> mine = main->Stages()[0];
    const Ref<StageUI> vault = main->Stages()[1];
    EXPECT_EQ(vault->unlock_StageTxt->text(), "<color=#75D3B1>Clear campaign stage 1-1</color>");
    EXPECT_EQ(vault->unlock_RiskerTxt->text(), "<color=#75D3B1>Reach rank Scout</color>");
    EXPECT_TRUE(vault->unlock_StageTxt->node()->activeInTree() && vault->unlock_RiskerTxt->node()->activeInTree());
    for (const Ref<Label>& line : {mine->LevelTxt, mine->unlock_StageTxt, mine->unlock_RiskerTxt})
        EXPECT_FALSE(line->node()->activeInTree());
    EXPECT_TRUE(vault->StageIsOk(1001));
    EXPECT_FALSE(vault->StageIsOk(1002)) << "the stage the player stands on is not passed";
    for (const auto& [stage, name] : {std::pair{1003, "1-3"}, std::pair{1005, "2-2"}})
        EXPECT_EQ(vault->GetStageName(stage), name);
    EXPECT_EQ(vault->GetRiskName(5), "Champion");
    EXPECT_EQ(vault->GetRiskName(77), "");
    Screenshot("DiXiaChengMain_UnlockLines");
}

// The figure stands where the map puts it unless the place it went to last names one of the dungeon's stages: the
// main line's own place is none of them, and the window chooses no stage in its stead.
TEST_F(DiXiaChengMainUITest, TheFigureStartsOnTheStageItWentToLastOrElseWhereTheMapPutsIt) {
    const auto figureOn = [this] {
        const Ref<map::MapUI> map = As<map::MapUI>(main->Map());
        if (map && map->player)
            for (const char* place : {"Mine", "Vault", "Gate"})
                if (Distance(map->player->node()->localPosition(), map->GetPostByName(place)) < 1)
                    return std::string(place);
        return std::string("none");
    };
    for (const std::string& handedOver : {std::string(""), std::string("Stonewatch Ford")}) {
        SCOPED_TRACE(handedOver);
        UIMgr::singleton()->Close(DiXiaChengMainName);
        Step(2);
        Logic()->SetBeginTarget(handedOver);
        main = OpenHub();
        ASSERT_TRUE(main);
        Step(2);
        EXPECT_EQ(Logic()->BeginTarget(), handedOver);
        EXPECT_EQ(figureOn(), "none");
        EXPECT_LT(Distance(As<map::MapUI>(main->Map())->player->node()->localPosition(), Vector3{}), 1);
    }
    UIMgr::singleton()->Close(DiXiaChengMainName);
    Step(2);
    Logic()->SetBeginTarget("Gate");
    main = OpenHub();
    Step(2);
    EXPECT_EQ(figureOn(), "Gate");
}

TEST_F(DiXiaChengMainUITest, ACardWalksTheFigureToItsPlaceWhoseArrivalListsTheRooms) {
    const Ref<map::MapUI> map = As<map::MapUI>(main->Map());
    ASSERT_TRUE(map && map->player);
    const Vector3 mine = map->GetPostByName("Mine");
    // From the gate, which it went to before.
    Step();
    map->player->node()->SetLocalPosition(map->GetPostByName("Gate"));
    const float walk = Distance(map->player->node()->localPosition(), mine) / 200;
    ASSERT_GT(walk, 0.5f);
    main->Stages()[0]->OnClickSelectStageBtn();
    EXPECT_EQ(Logic()->BeginTarget(), "Mine");
    // The figure runs at 200 map units a second; the map locks once it is there, and unlocks back on the stages.
    StepSeconds(walk * 0.85f);
    EXPECT_NE(map->player->node()->localPosition(), mine);
    EXPECT_EQ(gate.CountOf(IDiXiaChengService::WatchRooms), 0);
    EXPECT_TRUE(map->DragEnable);
    StepSeconds(walk * 0.15f + 0.1f);
    EXPECT_EQ(map->player->node()->localPosition(), mine);
    StepUntil([this] { return IsShown("rooms") && gate.CountOf(IDiXiaChengService::WatchRooms) > 0; });
    Settle();
    EXPECT_FALSE(map->DragEnable || map->ClickEnable);
    EXPECT_THAT(gate.CallsOf(IDiXiaChengService::WatchRooms), ElementsAre(std::tuple{1}));
    EXPECT_EQ(Logic()->NowStageID, 1);
    // Nia's own room is not listed; the rest go by their players, most first.
    std::vector<std::string> numbers = TextsOf("rooms/roomList");
    std::erase_if(numbers, [](const std::string& text) { return !text.starts_with("Room "); });
    EXPECT_THAT(numbers, ElementsAre("Room 101", "Room 103", "Room 102"));
    Screenshot("DiXiaChengRooms");
    // Room 101 is full: its three heads stand side by side, each clear of the next.
    const auto expectSeatedRooms = [] {
        for (const Ref<WatchingRoomItem>& room : NodeAt("rooms/roomList")->GetAllBelow<WatchingRoomItem>()) {
            NamedBoxes seats;
            for (const Ref<Node>& seat : room->playerHeadImgRoot->children())
                seats.emplace_back(Format("seat {0}", seats.size()), DrawnRectOf(*seat).value());
            EXPECT_THAT(OverlapsAmong(seats), testing::IsEmpty()) << room->roomID->text();
            // Whoever sits in a room has placed heroes, and the room's power is theirs.
            EXPECT_GT(std::stoll(room->battleValueTxt->text()), 0) << room->roomID->text();
        }
    };
    expectSeatedRooms();
    StepSeconds(10.5);
    EXPECT_THAT(TextsOf("rooms/roomList"), testing::Contains("Room 104"));
    // A room that opens while the player watches comes with its member's heroes too.
    expectSeatedRooms();
    main->RoomToChaterWithoutApply();
    EXPECT_TRUE(map->DragEnable && map->ClickEnable);
}

TEST_F(DiXiaChengMainUITest, AnEmptyEntryInTheRoomListLeavesTheRoomsListedInTheirOrder) {
    gate.On(IDiXiaChengService::WatchRooms, [this](int) {
        return List<Ref<RoomData>>{answers->Room(102), nullptr, answers->Room(101), answers->Room(103)};
    });
    main->Stages()[0]->OnClickSelectStageBtn();
    StepUntil([this] { return IsShown("rooms") && gate.CountOf(IDiXiaChengService::WatchRooms) > 0; });
    Settle();
    std::vector<std::string> numbers = TextsOf("rooms/roomList");
    std::erase_if(numbers, [](const std::string& text) { return !text.starts_with("Room "); });
    EXPECT_THAT(numbers, ElementsAre("Room 101", "Room 103", "Room 102"));
    EXPECT_FALSE(IsShown("rooms/noRoom"));
    // A list of empty entries alone holds no room.
    const Ref<FuBenTeamRootUI> panel = NodeAt("rooms")->Get<FuBenTeamRootUI>();
    ASSERT_TRUE(panel);
    const List<Ref<RoomData>> empty{nullptr};
    panel->ShowWatchRooms(&empty);
    Step();
    EXPECT_TRUE(IsShown("rooms/noRoom"));
}

// A room opens and another closes in one frame, as a slow device handles the pushes that waited for it: the list that
// the opening rebuilt has an item for the closing room, which goes with its room before its first frame, without a
// word. A room that the client never knew is told of.
TEST_F(DiXiaChengMainUITest, ARoomThatClosesBeforeItsItemsFirstFrameGoesWithoutAWord) {
    main->EnterStage(1);
    StepUntil([this] { return IsShown("rooms") && gate.CountOf(IDiXiaChengService::WatchRooms) > 0; });
    Settle();
    ASSERT_THAT(Listed(), ElementsAre("Room101", "Room103", "Room102"));
    Receive(IDiXiaChengClient::AddWatchRoom, NewRoom(104));
    Receive(IDiXiaChengClient::ExitWatch, RoomOf(103));
    StepExactly(1);
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
    EXPECT_THAT(Listed(), ElementsAre("Room101", "Room102", "Room104"));
    std::vector<std::string> numbers = TextsOf("rooms/roomList");
    std::erase_if(numbers, [](const std::string& text) { return !text.starts_with("Room "); });
    EXPECT_THAT(numbers, ElementsAre("Room 101", "Room 102", "Room 104"));

    const Ref<FuBenTeamRootUI> panel = NodeAt("rooms")->Get<FuBenTeamRootUI>();
    ASSERT_TRUE(panel);
    const List<Ref<RoomData>> unknown{NewRoom(105)};
    panel->ShowWatchRooms(&unknown);
    StepExactly(1);
    log.ExpectError(Format("DiXiaChengLogic not find room:{0}", unknown[0]->netGuid.guid));
}

// The list follows the pushes while it is hidden too, and its items wait there for their first frame: a room that
// closed meanwhile is not shown when the player comes back to the stage.
TEST_F(DiXiaChengMainUITest, ARoomThatClosedWhileTheListWasHiddenIsNotShownOnTheWayBack) {
    main->EnterStage(1);
    StepUntil([this] { return IsShown("rooms") && gate.CountOf(IDiXiaChengService::WatchRooms) > 0; });
    Settle();
    main->RoomToChaterWithoutApply();
    Step();
    ASSERT_FALSE(IsShown("rooms"));
    // Ten seconds into the watch the stand-in opens room 104, and five seconds later it closes 103.
    StepSeconds(15.5);
    ASSERT_FALSE(answers->Room(103));
    main->EnterStage(1);
    StepExactly(1);
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
    EXPECT_THAT(Listed(), ElementsAre("Room101", "Room102", "Room104"));
}

TEST_F(DiXiaChengMainUITest, WithoutChallengesAStageIsNotEntered) {
    server.Get<standin::MoneyAnswers>()->Add(money::MoneyEnum::TypeEnum::DiXiaChengChallengeCount, -3);
    Settle();
    EXPECT_EQ(main->LeftChallengeCount->text(), "0/3");
    main->EnterStage(1);
    Settle();
    EXPECT_THAT(Tips(), testing::Contains(HasSubstr("no dungeon challenges")));
    EXPECT_EQ(gate.CountOf(IDiXiaChengService::WatchRooms), 0);
    // The stand-in refuses a room of it entered all the same, and counts no entry.
    {
        Ledger ledger(*this);
        const Ref<EnterWatchRoomData> refused =
            Await<Ref<EnterWatchRoomData>>(Player::Me()->SendR(IDiXiaChengService::EnterRoom, RoomOf(102)));
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->state, EnterWatchRoomAlert::ChallengeCountNotEnough);
        EXPECT_FALSE(answers->Room(102)->players.Exists(
            [&](const Ref<PlayerRoomData>& p) { return p->plyInfo->guid == server.player->baseInfo->guid; }));
        ledger.ExpectChanged();
    }
    // Midnight restores them up to the cap that the label shows.
    SetClock(ManualClock::DefaultStart().date().AddDays(1).AddMinutes(1));
    Settle();
    EXPECT_EQ(main->LeftChallengeCount->text(), "3/3");
}

TEST_F(DiXiaChengMainUITest, TheTeamCountBubbleComesWithTheEntryInfoAndTheBoxAsksBeforeAStage) {
    EXPECT_THAT(TextsOf("GuideUI1"), testing::Contains(HasSubstr("Teams on hook fight on")));
    const Ref<StageEnterConfirmUI> box = main->node()->GetBelow<StageEnterConfirmUI>(Search::All);
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->node()->activeInTree());
    box->Init("Old Mine", 1);
    box->node()->SetActive(true);
    Settle();
    EXPECT_THAT(TextsOf("enterConfirm"),
                testing::AllOf(testing::Contains("Old Mine"), testing::Contains(HasSubstr("uses a challenge"))));
    Screenshot("StageEnterConfirm");
    Tap("enterConfirm/Cancel");
    Settle();
    EXPECT_FALSE(box->node()->activeInTree());
    EXPECT_EQ(gate.CountOf(IDiXiaChengService::WatchRooms), 0);
    box->node()->SetActive(true);
    Settle();
    Tap("enterConfirm/Confirm");
    StepUntil([this] { return gate.CountOf(IDiXiaChengService::WatchRooms) > 0; });
    EXPECT_THAT(gate.CallsOf(IDiXiaChengService::WatchRooms), ElementsAre(std::tuple{1}));
    EXPECT_FALSE(box->node()->activeInTree());
}

// The bubble about the teams on hook points at their count, whose widget the value row names, and stays on the
// screen beside the other counters, on a 16:9 and a 4:3 screen.
TEST_F(DiXiaChengMainUITest, TheTeamCountBubblePointsAtTheCountOfTheTeamsOnHook) {
    Ref<guide::GuideGameObject> target;
    for (const Ref<guide::GuideGameObject>& named : main->node()->GetAllBelow<guide::GuideGameObject>(Search::All))
        if (named->m_onlyName == Values::Get().teamCountBubbleUIName)
            target = named;
    ASSERT_TRUE(target);
    EXPECT_EQ(target->node(), main->CanChallengeTeamCount->node());
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        SCOPED_TRACE(Format("{0}x{1}", size.x, size.y));
        backend.size = size;
        Step(3);
        Ref<Node> arrow;
        for (const Ref<Window>& window : UIMgr::singleton()->Finds("GuideUI1"))
            if (const Ref<View> view = window->view(); view && view->node()->activeInTree())
                if (const Ref<Node> up = view->node()->FindBelow("bubbleUp"); up && up->activeInTree())
                    arrow = up;
        ASSERT_TRUE(arrow && arrow->activeInTree());
        // The arrow's tip stands under the count's characters, its panel on the screen and off the other counters.
        const Rect count = *DrawnRectOf(*main->CanChallengeTeamCount->node());
        const Vector2 tip = ScreenRectOf(*arrow).center();
        EXPECT_GE(tip.x, count.x);
        EXPECT_LE(tip.x, count.right());
        EXPECT_LE(tip.y, count.y);
        EXPECT_GE(tip.y, count.y - 10);
        const Rect speech = *DrawnRectOf(*arrow->children()[0]);
        EXPECT_THAT(OffTheScreen({{"bubble", speech}}), testing::IsEmpty());
        for (const Ref<Node>& other : {main->LeftChallengeCount->node(), main->node()->FindBelow("risker")})
            if (const std::optional<Rect> drawn = DrawnRectOf(*other))
                EXPECT_FALSE(speech.Overlaps(*drawn)) << other->name();
        Screenshot(Format("DiXiaChengMainTeamsBubble{0}x{1}", static_cast<int>(size.x), static_cast<int>(size.y)));
    }
}

} // namespace
} // namespace game::dungeon

namespace game::dungeon {
namespace {

class DungeonEntryTest : public DungeonTest {};

/// The tutorial room stands for the first stage; once its wave is over the first-steps place on the map points at it.
TEST_F(DungeonEntryTest, AReadyTutorialRoomPutsUpItsBubbleOnTheMapWithinASecond) {
    const List<Guid> heroes = OwnHeroes();
    answers->AddStartedRoom(106, Values::Get().guideRoomResID, {"Oren", "Guard Bot"}, {heroes[0], heroes[1], heroes[2]},
                            1); // its first wave ends in a second
    EnterGame();
    Open(DiXiaChengMainName);
    StepUntil([] { return IsOpen(DiXiaChengMainName); });
    Settle();
    const auto bubbles = [] { return IsOpen("GuideUI1") ? TextsOf("GuideUI1") : std::vector<std::string>{}; };
    EXPECT_THAT(bubbles(), testing::Not(testing::Contains("Your first-steps room is ready")));
    StepSeconds(2.5);
    EXPECT_THAT(bubbles(), testing::Contains("Your first-steps room is ready"));
    Screenshot("DiXiaChengTutorialBubble");
}

TEST_F(DungeonEntryTest, TheMainLinesEntryOpensTheDungeonOnItsOwnPlace) {
    EnterGame();
    Open("MainLine");
    StepUntil([] { return IsOpen("MainLine"); });
    Settle();
    Screenshot("MainLineWithDungeon");
    Tap("actions/Dungeon");
    StepUntil([] { return IsOpen(DiXiaChengMainName); });
    Settle();
    EXPECT_FALSE(IsOpen("MainLine"));
    EXPECT_FALSE(Logic()->BeginTarget().empty());
}

} // namespace
} // namespace game::dungeon
