#include "records/hero/DBHero.h"
#include "shell/player/Player.h"
#include "tests/modes/dungeon/DungeonTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"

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
