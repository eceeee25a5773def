#include "battle/team/api/HeroPicker.h"
#include "battle/team/api/SlotBoxes.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/input/Autopilot.h"
#include "engine/input/Input.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "modes/dungeon/ui/main/DiXiaChengMainUI.h"
#include "modes/dungeon/ui/main/StageUI.h"
#include "modes/dungeon/ui/panels/AllHerosSurportUI.h"
#include "modes/dungeon/ui/panels/DiXiaChengTeamEditorUI.h"
#include "modes/dungeon/ui/panels/HeadCardSlots.h"
#include "modes/dungeon/ui/panels/MatchRoomSlotUI.h"
#include "modes/dungeon/ui/panels/TeamItemUI.h"
#include "modes/dungeon/ui/room/PlayerHeadImgSlot.h"
#include "modes/dungeon/ui/room/TeamEditorUI_DiXiaCheng.h"
#include "modes/dungeon/ui/room/TeamOrganizeUI_DiXiaCheng.h"
#include "records/hero/DBHero.h"
#include "shell/player/Player.h"
#include "tests/modes/dungeon/DungeonTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "tests/ui/support/ScreenUser.h"

namespace game::dungeon {
namespace {

// The room editor places, moves and takes back heroes only in the row of the player's place, places before the player
// has confirmed and not a hero on hook in another room, and only the owner of a room sends another player out; the
// requests go to the stand-in directly. The player sits at place 1 of room 102 (slots 1, 4 and 7), beside Oren at
// place 0. A refused request leaves every slot and every player as they were.

enum class Ask { Place, Move, Remove, SendOrenOut, CreateARoomOnStage };

struct Placing {
    const char* name;
    /// Slot and index of the player's hero; a move's other slot.
    int pos;
    int hero = 0;
    /// Before: a hero placed in slot 1, the player's team confirmed, the first heroes on hook in room 105.
    bool placedBefore = false;
    bool confirmed = false;
    bool onHook = false;
    bool placed = false;
    Ask ask = Ask::Place;
    int to = 0;
    /// The system that stage 3 waits for, in place of the sample's.
    const char* stage3Condition = nullptr;
};

class DungeonAnswersTest : public DungeonTest, public testing::WithParamInterface<Placing> {
protected:
    Ref<AddHeroData> Add(Guid hero, int pos) {
        return Await<Ref<AddHeroData>>(
            Player::Me()->SendR(IDiXiaChengService::AddHero, answers->Room(102)->netGuid, hero, pos));
    }
    /// Each slot's hero, then each player, then every room.
    std::vector<Guid> Slots() const {
        std::vector<Guid> slots;
        for (const RoomData::Slot& slot : answers->Room(102)->heroes)
            slots.push_back(slot.hero ? slot.hero->guid() : Guid());
        for (const Ref<PlayerRoomData>& seat : answers->Room(102)->players)
            slots.push_back(seat->plyInfo->guid);
        for (const Ref<RoomData>& room : answers->rooms)
            slots.push_back(room->netGuid.guid);
        return slots;
    }
    bool Send(const Placing& c, Guid hero) {
        const Guid room = RoomOf(102);
        switch (c.ask) {
        case Ask::Move:
            return Await<bool>(Player::Me()->SendR(IRoomCenter::ChangeCardPos, room, c.pos, c.to));
        case Ask::Remove:
            Player::Me()->SendR(IRoomCenter::RemoveCard, room, c.pos);
            Settle();
            return !answers->Room(102)->heroes[c.pos].hero;
        case Ask::CreateARoomOnStage:
            return Await<Ref<RoomData>>(Player::Me()->SendR(IDiXiaChengService::CreateRoom, c.pos)) != nullptr;
        case Ask::SendOrenOut:
            return Await<bool>(Player::Me()->SendR(IRoomCenter::Kickout, room, answers->Player("Oren")->netID()));
        default:
            return Add(hero, c.pos)->isScuss;
        }
    }
};

TEST_P(DungeonAnswersTest, IsRefusedUnlessTheRulesAllowIt) {
    const Placing& c = GetParam();
    if (c.stage3Condition)
        SetTable("offstage", SampleWith("offstage", {{3, {{"Condition", c.stage3Condition}}}}));
    if (c.onHook)
        answers->AddSampleStartedRoom(600);
    EnterGame();
    ASSERT_TRUE(Await<Ref<EnterWatchRoomData>>(Player::Me()->SendR(IDiXiaChengService::EnterRoom, RoomOf(102))));
    const Guid hero = OwnHeroes()[c.hero];
    if (c.placedBefore)
        ASSERT_TRUE(Add(hero, 1)->isScuss);
    if (c.confirmed)
        for (const Ref<PlayerRoomData>& seat : answers->Room(102)->players)
            if (seat->plyInfo->guid == server.player->baseInfo->guid)
                seat->state = eState::Confirm;
    Settle();
    Ledger ledger(*this);
    const std::vector<Guid> before = Slots();
    EXPECT_EQ(Send(c, hero), c.placed);
    if (c.placed) {
        EXPECT_NE(Slots(), before);
        return;
    }
    EXPECT_EQ(Slots(), before);
    ledger.ExpectChanged();
}

// Room 105 holds the player's first three heroes on hook.
INSTANTIATE_TEST_SUITE_P(
    Requests, DungeonAnswersTest,
    testing::Values(Placing{"IntoAnotherPlayersRow", 0}, Placing{"InASecondSlot", 4, 0, true},
                    Placing{"AfterConfirming", 4, 0, false, true},
                    Placing{"OnHookInAnotherRoom", 1, 0, false, false, true},
                    Placing{"IntoTheOwnRow", 7, 0, false, false, false, true},
                    Placing{"BesideAHeroOnHook", 1, 3, false, false, true, true},
                    Placing{"MovingAnotherPlayersHeroes", 0, 0, false, false, false, false, Ask::Move, 3},
                    Placing{"MovingIntoAnotherPlayersRow", 1, 0, true, false, false, false, Ask::Move, 0},
                    Placing{"MovingInTheOwnRow", 1, 0, true, false, false, true, Ask::Move, 4},
                    Placing{"TakingBackAnotherPlayersHero", 0, 0, false, false, false, false, Ask::Remove},
                    Placing{"TakingBackTheOwnHero", 1, 0, true, false, false, true, Ask::Remove},
                    Placing{"SendingAPlayerOutOfARoomNotTheOwn", 0, 0, false, false, false, false, Ask::SendOrenOut},
                    // Stage 2 waits for its system; stage 3 is open.
                    Placing{.name = "CreatingARoomOnAStageNotOpen", .pos = 2, .ask = Ask::CreateARoomOnStage},
                    Placing{
                        .name = "CreatingARoomOnAnOpenStage", .pos = 3, .placed = true, .ask = Ask::CreateARoomOnStage},
                    Placing{.name = "CreatingARoomOnAStageOfNoSystem",
                            .pos = 3,
                            .placed = true,
                            .ask = Ask::CreateARoomOnStage,
                            .stage3Condition = "-1"}),
    [](const testing::TestParamInfo<Placing>& info) { return std::string(info.param.name); });

// The rows that go through the room editor pick a hero and tap a slot of the formation, where the editor offers it:
// the stand-in places what the editor sends, and refuses, sent directly, what it holds back. The player sits at place
// 1 of room 102, as the editor shows it.

struct Editing {
    const char* name;
    /// The slot tapped, with the back hero 1006 in hand.
    int slot;
    bool placed = false;
    /// Whether the player has confirmed the team, on both ends.
    bool confirmed = false;
};

class DungeonEditorAnswersTest : public DungeonTest, public testing::WithParamInterface<Editing> {};

TEST_P(DungeonEditorAnswersTest, IsRefusedUnlessTheRulesAllowIt) {
    const Editing& c = GetParam();
    EnterGame();
    OpenHub();
    const Ref<TeamEditorUI_DiXiaCheng> editor = EnterRoom102();
    ASSERT_TRUE(editor);
    if (c.confirmed) {
        for (const Ref<PlayerRoomData>& seat : answers->Room(102)->players)
            if (seat->plyInfo->guid == server.player->baseInfo->guid)
                seat->state = eState::Confirm;
        Logic()->allRoomsSet->GetPlayer(RoomOf(102), Logic()->ownGuid())->state = eState::Confirm;
    }
    const Ref<hero::IHero> hero = Logic()->heroes()->FindHeroByResID(1006);
    ASSERT_TRUE(hero);
    const Ref<hero_widgets::HeroHeadData> card = editor->heroBackPack->FindCard(hero->guid());
    ASSERT_TRUE(card);
    editor->SetHighLightCard(card);
    editor->HighLightCardAct(true, 1006);
    Ledger ledger(*this);
    editor->BoxClick(editor->teamOrganizeUI->GetBox(c.slot));
    Settle();
    EXPECT_EQ(gate.CountOf(IDiXiaChengService::AddHero), c.placed ? 1 : 0);
    bool placed =
        answers->Room(102)->heroes[c.slot].hero && answers->Room(102)->heroes[c.slot].hero->guid() == hero->guid();
    if (!c.placed)
        placed = Await<Ref<AddHeroData>>(Player::Me()->SendR(IDiXiaChengService::AddHero, answers->Room(102)->netGuid,
                                                             hero->guid(), c.slot))
                     ->isScuss;
    EXPECT_EQ(placed, c.placed);
    if (!c.placed)
        ledger.ExpectChanged();
    log.TakeErrors();
}

// Slots 4 and 7 are the back slots of the player's lane; 3 is Oren's.
INSTANTIATE_TEST_SUITE_P(Requests, DungeonEditorAnswersTest,
                         testing::Values(Editing{"IntoTheOwnLane", 4, true}, Editing{"IntoAnotherPlayersLane", 3},
                                         Editing{"AfterConfirming", 4, false, true}),
                         [](const testing::TestParamInfo<Editing>& info) { return std::string(info.param.name); });

// The rows that go through the map tap a stage's card and the create button of its room list, where the card offers
// them: the stand-in makes the room the button asks for, and refuses, sent directly, one on the locked vault, whose
// card does nothing.

struct Creating {
    const char* name;
    int stage;
    bool created = false;
};

class DungeonStageAnswersTest : public DungeonTest, public testing::WithParamInterface<Creating> {};

TEST_P(DungeonStageAnswersTest, IsRefusedUnlessTheRulesAllowIt) {
    const Creating& c = GetParam();
    EnterGame();
    const Ref<DiXiaChengMainUI> main = OpenHub();
    ASSERT_TRUE(main);
    const Ref<StageUI> card =
        main->Stages().Find([&](const Ref<StageUI>& stage) { return stage->StageID() == c.stage; });
    ASSERT_TRUE(card);
    const int rooms = answers->rooms.Count();
    Ledger ledger(*this);
    card->OnClickSelectStageBtn();
    if (c.created) {
        StepUntil([] { return IsShown("rooms/Create"); });
        Tap("rooms/Create");
        StepUntil([] { return IsOpen(RoomMainUIName); });
    }
    Settle();
    EXPECT_EQ(gate.CountOf(IDiXiaChengService::CreateRoom), c.created ? 1 : 0);
    if (c.created) {
        ASSERT_EQ(answers->rooms.Count(), rooms + 1);
        EXPECT_EQ(answers->rooms.Last()->tid, c.stage);
        return;
    }
    // The figure would have reached the stage by now, had the card sent it.
    StepSeconds(10);
    EXPECT_FALSE(IsShown("rooms/Create"));
    EXPECT_FALSE(Await<Ref<RoomData>>(Player::Me()->SendR(IDiXiaChengService::CreateRoom, c.stage)));
    EXPECT_EQ(answers->rooms.Count(), rooms);
    ledger.ExpectChanged();
}

// Stage 2, the vault, waits for its system; stage 3, the Ash Gate, is open.
INSTANTIATE_TEST_SUITE_P(Requests, DungeonStageAnswersTest,
                         testing::Values(Creating{"OnAnOpenStageFromTheMap", 3, true},
                                         Creating{"OnAStageNotOpenFromTheMap", 2}),
                         [](const testing::TestParamInfo<Creating>& info) { return std::string(info.param.name); });

// The rows that go through the room editor look for the remove mark of the player at place 2: the owner of a room he
// made on the Ash Gate is offered it, and the stand-in sends Guard Bot out when he taps it, while in Oren's room 102
// the mark on Tamsin is hidden, and the stand-in refuses the request sent directly.

struct SendingOut {
    const char* name;
    bool owner = false;
};

class DungeonSendOutAnswersTest : public DungeonTest, public testing::WithParamInterface<SendingOut> {};

TEST_P(DungeonSendOutAnswersTest, IsRefusedUnlessTheRulesAllowIt) {
    const SendingOut& c = GetParam();
    EnterGame();
    const Ref<DiXiaChengMainUI> main = OpenHub();
    ASSERT_TRUE(main);
    Guid room;
    if (c.owner) {
        main->EnterStage(3);
        StepUntil([] { return IsShown("rooms/Create"); });
        Tap("rooms/Create");
        StepUntil([] { return IsOpen(RoomMainUIName) && !IsOpen(DiXiaChengMainName); });
        room = Logic()->EditRoomID;
    } else {
        ASSERT_TRUE(EnterRoom102());
        room = RoomOf(102);
    }
    // The first hero brings the room's others: Guard Bot to the made room, Tamsin to room 102.
    ASSERT_TRUE(Await(Logic()->C_AddHero(room, OwnHeroes()[0], c.owner ? 0 : 1)));
    Settle();
    const Ref<TeamEditorUI_DiXiaCheng> editor = UIMgr::singleton()->FindView<TeamEditorUI_DiXiaCheng>();
    ASSERT_TRUE(editor);
    const Guid other = Logic()->allRoomsSet->GetPlayerAtPosInRoom(room, 2);
    ASSERT_FALSE(other.IsEmpty());
    EXPECT_EQ(editor->playerHeads[2]->deleteMark->active(), c.owner);
    const int players = Logic()->allRoomsSet->GetPlayersCountInRoom(room);
    Ledger ledger(*this);
    if (c.owner) {
        editor->OnClickKickPlayerByPos2();
        Settle();
        Tap("MessageBox/OK");
        Settle();
        EXPECT_EQ(gate.CountOf(IRoomCenter::Kickout), 1);
        EXPECT_EQ(Logic()->allRoomsSet->GetPlayersCountInRoom(room), players - 1);
        return;
    }
    const Ref<PlayerRoomData> seat = Logic()->allRoomsSet->GetPlayer(room, other);
    ASSERT_TRUE(seat);
    EXPECT_FALSE(Await<bool>(Player::Me()->SendR(IRoomCenter::Kickout, room, seat->netID())));
    Settle();
    EXPECT_EQ(Logic()->allRoomsSet->GetPlayersCountInRoom(room), players);
    ledger.ExpectChanged();
}

INSTANTIATE_TEST_SUITE_P(Requests, DungeonSendOutAnswersTest,
                         testing::Values(SendingOut{"FromTheOwnRoomsEditor", true},
                                         SendingOut{"FromAnotherPlayersRoomsEditor"}),
                         [](const testing::TestParamInfo<SendingOut>& info) { return std::string(info.param.name); });

// The rows that go through the room editor drag the back hero 1006, placed from the editor in slot 4, where the editor
// lets it down: the stand-in moves it to slot 7 of the player's row when the editor sends it, and refuses, sent
// directly, the move into Oren's back slot 3, where the editor does not let it down.

struct Moving {
    const char* name;
    int to;
    bool moved = false;
};

class DungeonMoveAnswersTest : public DungeonTest, public testing::WithParamInterface<Moving> {};

TEST_P(DungeonMoveAnswersTest, IsRefusedUnlessTheRulesAllowIt) {
    const Moving& c = GetParam();
    EnterGame();
    OpenHub();
    const Ref<TeamEditorUI_DiXiaCheng> editor = EnterRoom102();
    ASSERT_TRUE(editor);
    const Ref<hero::IHero> back = Logic()->heroes()->FindHeroByResID(1006);
    ASSERT_TRUE(back);
    const Guid hero = back->guid();
    editor->SetHighLightCard(editor->heroBackPack->FindCard(hero));
    editor->BoxClick(editor->teamOrganizeUI->GetBox(4));
    Settle();
    ASSERT_TRUE(answers->Room(102)->heroes[4].hero);
    EXPECT_EQ(editor->CanDragDown(4, c.to), c.moved);
    Ledger ledger(*this);
    if (c.moved) {
        editor->ModelDragScussess(4, c.to);
        Settle();
        EXPECT_EQ(gate.CountOf(IRoomCenter::ChangeCardPos), 1);
        ASSERT_TRUE(answers->Room(102)->heroes[c.to].hero);
        EXPECT_EQ(answers->Room(102)->heroes[c.to].hero->guid(), hero);
        EXPECT_FALSE(answers->Room(102)->heroes[4].hero);
        return;
    }
    const auto there = answers->Room(102)->heroes[c.to].hero;
    EXPECT_FALSE(Await<bool>(Player::Me()->SendR(IRoomCenter::ChangeCardPos, RoomOf(102), 4, c.to)));
    Settle();
    ASSERT_TRUE(answers->Room(102)->heroes[4].hero);
    EXPECT_EQ(answers->Room(102)->heroes[4].hero->guid(), hero);
    EXPECT_EQ(answers->Room(102)->heroes[c.to].hero, there);
    ledger.ExpectChanged();
}

INSTANTIATE_TEST_SUITE_P(Requests, DungeonMoveAnswersTest,
                         testing::Values(Moving{"InTheOwnRowFromTheEditor", 7, true},
                                         Moving{"IntoAnotherPlayersRowFromTheEditor", 3}),
                         [](const testing::TestParamInfo<Moving>& info) { return std::string(info.param.name); });

// The rows that go through the room's team list take a card out of it, where the list lets it go: the stand-in takes
// back the hero 1006 that the player placed in slot 4 when the card is dragged out of the list, and refuses, sent
// directly, Oren's hero in slot 0, whose card the list holds.

struct TakingBack {
    const char* name;
    int slot;
    bool taken = false;
};

class DungeonTakeBackAnswersTest : public DungeonTest, public testing::WithParamInterface<TakingBack> {};

TEST_P(DungeonTakeBackAnswersTest, IsRefusedUnlessTheRulesAllowIt) {
    const TakingBack& c = GetParam();
    EnterGame();
    OpenHub();
    const Ref<TeamEditorUI_DiXiaCheng> room = EnterRoom102();
    ASSERT_TRUE(room);
    const Ref<Node> made = room->AddGameInstance("UI/DiXiaCheng/DiXiaChengTeamEditorUI", room->node());
    ASSERT_TRUE(made);
    const Ref<DiXiaChengTeamEditorUI> list = made->Get<DiXiaChengTeamEditorUI>();
    ASSERT_TRUE(list);
    Settle();
    const auto drag = [this](const Ref<hero_widgets::IHeroHeadCard>& card, Vector2 to) {
        const std::optional<Vector2> from = autopilot::TapPoint(As<Component>(card)->node());
        ASSERT_TRUE(from);
        autopilot::Drag(*from, to);
        StepUntil([] { return !Input::Current().HasPendingEvents(); });
        Settle();
    };
    const Guid hero = Logic()->heroes()->FindHeroByResID(1006)->guid();
    drag(list->surportUI->myHeros.Find([&](const Ref<hero_widgets::IHeroHeadCard>& card) {
        return card->hero() && card->hero()->guid() == hero;
    }),
         *autopilot::TapPoint(list->slotsArr[4]->node()));
    ASSERT_TRUE(answers->Room(102)->heroes[4].hero);
    const Ref<hero_widgets::IHeroHeadCard> card = CardAmongChildren(list->slotsArr[c.slot]->node());
    ASSERT_TRUE(card);
    const auto before = answers->Room(102)->heroes[c.slot].hero;
    ASSERT_TRUE(before);
    EXPECT_EQ(list->teams[c.slot % RoomPlayers]->CanDragUP(As<IDragItem>(card)), c.taken);
    Ledger ledger(*this);
    if (c.taken) {
        // Out of the list, on the title bar above it.
        const Rect shown = ScreenRectOf(*list->node());
        drag(card, {shown.center().x, shown.top() + 24});
        EXPECT_EQ(gate.CountOf(IRoomCenter::RemoveCard), 1);
        EXPECT_FALSE(answers->Room(102)->heroes[c.slot].hero);
        return;
    }
    Player::Me()->SendR(IRoomCenter::RemoveCard, RoomOf(102), c.slot);
    Settle();
    EXPECT_EQ(answers->Room(102)->heroes[c.slot].hero, before);
    ledger.ExpectChanged();
}

INSTANTIATE_TEST_SUITE_P(Requests, DungeonTakeBackAnswersTest,
                         testing::Values(TakingBack{"TheOwnHeroFromTheTeamList", 4, true},
                                         TakingBack{"AnotherPlayersHeroFromTheTeamList", 0}),
                         [](const testing::TestParamInfo<TakingBack>& info) { return std::string(info.param.name); });

// The stand-in counts the system rooms entered as the client does: the count starts again once the punishment has
// passed and 300 s after the last counted entry, and the entry past five within it starts the punishment.

struct Entering {
    const char* name;
    /// Seconds waited after five entries, before two more.
    int waited;
    EnterWatchRoomAlert last;
};

class DungeonEntryAnswersTest : public DungeonTest, public testing::WithParamInterface<Entering> {};

TEST_P(DungeonEntryAnswersTest, IsRefusedUnlessTheRulesAllowIt) {
    const Entering& c = GetParam();
    EnterGame();
    const auto enter = [this] {
        const Ref<EnterWatchRoomData> reply =
            Await<Ref<EnterWatchRoomData>>(Player::Me()->SendR(IDiXiaChengService::EnterRoom, RoomOf(102)));
        Player::Me()->SendR(IDiXiaChengService::ExitRoom, answers->Room(102)->netGuid);
        Settle();
        return reply ? reply->state : EnterWatchRoomAlert::RoomDestroy;
    };
    // Five entries were counted lately: the next one starts the punishment, which then passes.
    ASSERT_EQ(enter(), EnterWatchRoomAlert::Allow);
    ASSERT_EQ(enter(), EnterWatchRoomAlert::Punish);
    StepSeconds(Values::Get().PunishEnterWatchRoomTimes + 1);
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(enter(), EnterWatchRoomAlert::Allow) << i;
    StepSeconds(c.waited);
    EXPECT_EQ(enter(), EnterWatchRoomAlert::Allow);
    EXPECT_EQ(enter(), c.last);
}

INSTANTIATE_TEST_SUITE_P(Requests, DungeonEntryAnswersTest,
                         testing::Values(Entering{"WithinTheCount", 290, EnterWatchRoomAlert::Punish},
                                         Entering{"OnceTheCountLapsed", 301, EnterWatchRoomAlert::Allow}),
                         [](const testing::TestParamInfo<Entering>& info) { return std::string(info.param.name); });

// Before a boss the player may change the heroes of its row in the room on hook, to its own heroes, each in one slot
// and none on hook in another room. Room 105 holds the player's first three heroes in slots 2, 5 and 8, beside Oren
// and Guard Bot; room 106 the fifth, alone.

struct Updating {
    const char* name;
    /// Index of the player's hero sent for slots 2, 5 and 8; -1 for a hero not the player's.
    int heroes[3];
    bool updated = false;
};

class DungeonHeroUpdateTest : public DungeonTest, public testing::WithParamInterface<Updating> {};

TEST_P(DungeonHeroUpdateTest, IsRefusedUnlessTheRulesAllowIt) {
    const Updating& c = GetParam();
    answers->AddSampleStartedRoom(600);
    const List<Guid> own = OwnHeroes();
    answers->AddStartedRoom(106, 1, {}, {own[4]}, 600);
    EnterGame();
    const Guid room = answers->started[0]->netGuid.guid;
    Dict<int, Ref<hero::HeroBattleDataExt>> sent;
    for (int i = 0; i < 3; ++i) {
        const auto hero = New<hero::HeroBattleDataExt>();
        hero->dbHero = New<hero::DBHero>();
        hero->dbHero->guid = c.heroes[i] < 0 ? Guid::NewGuid() : own[c.heroes[i]];
        sent.Set(2 + 3 * i, hero);
    }
    const auto slots = [&] {
        std::vector<Guid> held;
        for (const RoomData::Slot& slot : answers->startedRooms.Get(room)->heroes)
            held.push_back(slot.hero ? slot.hero->guid() : Guid());
        return held;
    };
    const std::vector<Guid> before = slots();
    Ledger ledger(*this);
    const auto state =
        Await<DiXiaChengUpdateRoomHerosState>(Player::Me()->SendR(IDiXiaChengService::UpdateRoomHeroData, room, sent));
    EXPECT_EQ(state == DiXiaChengUpdateRoomHerosState::Success, c.updated);
    if (c.updated) {
        EXPECT_EQ(slots()[2], own[c.heroes[0]]);
        return;
    }
    EXPECT_EQ(slots(), before);
    ledger.ExpectChanged();
}

INSTANTIATE_TEST_SUITE_P(Requests, DungeonHeroUpdateTest,
                         testing::Values(Updating{"WithAHeroTwice", {0, 0, 2}},
                                         Updating{"WithAHeroNotThePlayers", {-1, 1, 2}},
                                         Updating{"WithAHeroOnHookInAnotherRoom", {4, 1, 2}},
                                         Updating{"WithTheOwnHeroes", {3, 1, 2}, true}),
                         [](const testing::TestParamInfo<Updating>& info) { return std::string(info.param.name); });

} // namespace
} // namespace game::dungeon
