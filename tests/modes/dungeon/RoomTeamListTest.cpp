/*
 * Drives the list editor for room 102 with simulated pointer drags and compares three things after
 * each one: the cards standing under the slot nodes, the fields the slots and groups keep, and the
 * calls recorded by the scripted services. A slot's position modulo 3 is its lane, and the lane is
 * its index in the editor's groups. The fixture enters the game, the hub and the room before it
 * adds the editor, because the editor hangs under the room's view. Drags pass through the input
 * queue and are played out before a check runs, while pushes from other players are raised
 * directly as logic events. Answers that a test needs to differ from the defaults are installed
 * just before the drag they apply to.
 */
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/text/Label.h"
#include "engine/input/Autopilot.h"
#include "engine/input/Input.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "modes/dungeon/Tables.h"
#include "modes/dungeon/ui/panels/AllHerosSurportUI.h"
#include "modes/dungeon/ui/panels/DiXiaChengTeamEditorUI.h"
#include "modes/dungeon/ui/panels/HeadCardSlots.h"
#include "modes/dungeon/ui/panels/MatchRoomSlotUI.h"
#include "modes/dungeon/ui/panels/TeamItemUI.h"
#include "modes/dungeon/ui/room/TeamEditorUI_DiXiaCheng.h"
#include "records/dungeon/ChallengeRoomData.h"
#include "records/hero/DBHero.h"
#include "tests/modes/dungeon/DungeonTest.h"

namespace game::dungeon {
namespace {

using hero_widgets::IHeroHeadCard;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* ListEditorPath = "UI/DiXiaCheng/DiXiaChengTeamEditorUI";

/// The list editor over the room editor of room 102, which the player entered at position 1: his lane holds the
/// slots 1, 4 and 7, Oren's lane 0 holds his three heroes.
class RoomTeamListTest : public DungeonTest {
protected:
    // The order matters: Host() looks up the room's view, which needs the room to be entered. A
    // fatal failure here makes gtest skip the test body, so the tests use `editor` without
    // checking it.
    void SetUp() override {
        EnterGame();
        OpenHub();
        ASSERT_TRUE(EnterRoom102());
        Host();
    }
    // Also called again by a test that has destroyed the editor, to have the list built anew from
    // changed data; `editor` then points to the new instance.
    void Host() {
        const Ref<TeamEditorUI_DiXiaCheng> room = UIMgr::singleton()->FindView<TeamEditorUI_DiXiaCheng>();
        ASSERT_TRUE(room);
        const Ref<Node> made = room->AddGameInstance(ListEditorPath, room->node());
        ASSERT_TRUE(made);
        editor = made->Get<DiXiaChengTeamEditorUI>();
        ASSERT_TRUE(editor);
        Settle();
    }

    Ref<hero::IHero> Own(int resID) const { return Logic()->heroes()->FindHeroByResID(resID); }
    // Unchecked index, so `pos` must be a valid slot position, 0 to 8 in these tests.
    Ref<MatchRoomSlotUI> Slot(int pos) const { return editor->slotsArr[pos]; }
    // Looks among the children of the slot's node, not at the slot's fields, so a test can catch
    // the two disagreeing. Null when the slot is empty.
    Ref<IHeroHeadCard> CardIn(int pos) const { return CardAmongChildren(Slot(pos)->node()); }
    // Searches the list's own collection whether or not the card is visible. A placed hero's card
    // is still found here, merely hidden; null means the list was built without the hero.
    Ref<IHeroHeadCard> ListCard(int resID) const {
        return editor->surportUI->myHeros.Find(
            [&](const Ref<IHeroHeadCard>& card) { return card->hero() && card->hero()->resID() == resID; });
    }
    // Cards are held by interface, and the node is reached through the component behind it. The
    // cast result is used unchecked, so the card must not be null.
    static Ref<Node> NodeOf(const Ref<IHeroHeadCard>& card) { return As<Component>(card)->node(); }
    /// The pointer takes the card and lets it go at `to`.
    void DragCard(const Ref<IHeroHeadCard>& card, Vector2 to) {
        // There may be no point to tap on the card; the drag is then given up with a failure.
        const std::optional<Vector2> from = autopilot::TapPoint(NodeOf(card));
        ASSERT_TRUE(from);
        autopilot::Drag(*from, to);
        // The drag is a series of queued input events. Checking before the queue is empty would
        // see the card in mid-drag.
        StepUntil([] { return !Input::Current().HasPendingEvents(); });
        Settle();
    }
    // A fatal assertion in this helper ends the helper, not the test that called it.
    void DragCardTo(const Ref<IHeroHeadCard>& card, int pos) {
        const std::optional<Vector2> to = autopilot::TapPoint(Slot(pos)->node());
        ASSERT_TRUE(to);
        DragCard(card, *to);
    }
    /// Places the hero from the list into the slot.
    void Place(int resID, int pos) {
        // Needs a hero that is in the list and a slot in the own lane (1, 4 or 7), with AddHero
        // answering favourably; the assertion after the drag reports a placement that did not
        // happen.
        DragCardTo(ListCard(resID), pos);
        ASSERT_EQ(Slot(pos)->heroGuid, Own(resID)->guid());
    }
    // Tells whether the card is visible, not whether it exists. The hero must have a card in the
    // list, or there is no node to ask.
    bool Listed(int resID) const { return NodeOf(ListCard(resID))->activeInTree(); }

    Ref<DiXiaChengTeamEditorUI> editor;
};

TEST_F(RoomTeamListTest, GroupsFollowTheLanesAndTheListShowsTheOwnHeroesStrongestFirst) {
    // Oren's heroes stand in his group, which is locked for others.
    const Ref<TeamItemUI> oren = editor->teams[0];
    // Group 0 takes every third slot from 0: 0, 3, 6. Group 1 below likewise starts at 1: 1, 4, 7.
    EXPECT_EQ(oren->slotsArray, (List<Ref<MatchRoomSlotUI>>{Slot(0), Slot(3), Slot(6)}));
    EXPECT_TRUE(oren->IsLocked);
    EXPECT_EQ(oren->plyGuid, answers->Player("Oren")->guid);
    for (int pos : {0, 3, 6}) {
        EXPECT_TRUE(CardIn(pos)) << pos;
        EXPECT_EQ(Slot(pos)->plyGuid, oren->plyGuid) << pos;
        EXPECT_GT(Slot(pos)->BattleValue, 0) << pos;
    }
    for (int pos : {1, 2, 4, 5, 7, 8})
        EXPECT_FALSE(CardIn(pos)) << pos;
    // Being in the room does not claim a group: the player's own one has no owner until his first
    // hero is placed.
    EXPECT_TRUE(editor->teams[1]->plyGuid.IsEmpty());
    EXPECT_FALSE(editor->teams[1]->IsLocked);
    EXPECT_EQ(editor->teams[1]->slotsArray, (List<Ref<MatchRoomSlotUI>>{Slot(1), Slot(4), Slot(7)}));

    // The expected total comes from the room data, so the label is checked against the logic and
    // not against a fixed figure.
    const int64_t total = Logic()->allRoomsSet->GetAllBattleValueByRoomID(RoomOf(102));
    EXPECT_GT(total, 0);
    EXPECT_EQ(editor->AllBattleValueText->text(), "Battle value " + std::to_string(total));
    // Each group's value against the stage's minimum of 1000, red below it.
    EXPECT_EQ(editor->teams[1]->TeamBattleValueTxt->text(), "0/1000");
    // An empty group counts 0, and 0 is below 1000.
    EXPECT_EQ(editor->teams[1]->TeamBattleValueTxt->color(), Color::Red);
    // Oren's group reaches it, in black on the light box behind the figure.
    EXPECT_THAT(editor->teams[0]->TeamBattleValueTxt->text(), testing::EndsWith("/1000"));
    EXPECT_EQ(editor->teams[0]->TeamBattleValueTxt->color(), Color::Black);
    EXPECT_EQ(editor->surportUI->ConfirmBtnTxt->text(), "Get ready");

    // Every own hero, as the list's children in the order of battle value.
    const List<Ref<hero::IHero>> mine = Logic()->heroes()->GetMyHeros();
    ASSERT_EQ(editor->surportUI->myHeros.Count(), mine.Count());
    // Starts at the largest value so that the first card passes; after that each card may equal
    // the one before it but not exceed it.
    int64_t previous = INT64_MAX;
    // Walks the node's children because their order is the order on screen, which the collection's
    // count alone does not prove.
    for (const Ref<Node>& child : editor->surportUI->node()->children()) {
        const Ref<IHeroHeadCard> card = child->Get<IHeroHeadCard>();
        ASSERT_TRUE(card);
        EXPECT_LE(card->hero()->BattleValue(), previous);
        previous = card->hero()->BattleValue();
        EXPECT_TRUE(child->activeInTree());
    }
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Screenshot(Format("DiXiaChengTeamEditorUI{0}x{1}", size.x, size.y));
    }
}

TEST_F(RoomTeamListTest, TheListLeavesOutTheHeroesOfRoomsOnHook) {
    // A room that holds nothing but one hero's guid is enough to have that hero left out.
    const Ref<ChallengeRoomData> onHook = New<ChallengeRoomData>();
    onHook->myHeros.Add(Own(1002)->guid());
    Logic()->challengeRoomsSet->AllChallengeRooms.Add(onHook);
    // The list was already built in SetUp, so the editor is removed and made again to take the new
    // room into account.
    editor->node()->Destroy();
    Host();
    // Here the card itself is missing, unlike a placed hero's, which stays in the list hidden.
    EXPECT_FALSE(ListCard(1002));
    EXPECT_TRUE(ListCard(1007));
    EXPECT_EQ(editor->surportUI->myHeros.Count(), Logic()->heroes()->GetMyHeros().Count() - 1);
}

TEST_F(RoomTeamListTest, OnlyTheOwnLaneTakesDrops) {
    // The remainder picks the lane: 1, 4 and 7 give 1 and accept, the other six refuse.
    for (int pos = 0; pos < Values::MaxCardInRoom; ++pos)
        EXPECT_EQ(Slot(pos)->canDrogDown(nullptr), pos % 3 == 1) << pos;
    // A list card dropped on Oren's lane comes back and nothing is sent.
    DragCardTo(ListCard(1006), 5);
    // Slot 5 gives 5 % 3 = 2, outside the own lane, so the drop is turned down before any request
    // goes out.
    EXPECT_EQ(gate.CountOf(IDiXiaChengService::AddHero), 0);
    EXPECT_FALSE(CardIn(5));
    EXPECT_TRUE(Listed(1006));
    EXPECT_EQ(NodeOf(ListCard(1006))->parent(), editor->surportUI->node());
}

TEST_F(RoomTeamListTest, AListCardOnAnOwnSlotPlacesTheHeroAndTakesTheFreeGroup) {
    DragCardTo(ListCard(1006), 4);
    EXPECT_THAT(gate.CallsOf(IDiXiaChengService::AddHero),
                ElementsAre(std::tuple{answers->Room(102)->netGuid, Own(1006)->guid(), 4}));
    // This is a separate card from the list's one, which is hidden at the same time.
    const Ref<IHeroHeadCard> placed = CardIn(4);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->hero()->guid(), Own(1006)->guid());
    // The card's home must be the slot now, not the list.
    EXPECT_EQ(placed->OriParent(), Slot(4)->node());
    EXPECT_EQ(Slot(4)->heroGuid, Own(1006)->guid());
    EXPECT_EQ(Slot(4)->plyGuid, Logic()->ownGuid());
    EXPECT_EQ(Slot(4)->BattleValue, Own(1006)->BattleValue());
    EXPECT_EQ(editor->teams[1]->plyGuid, Logic()->ownGuid());
    // The placement locks the groups, and the list no longer offers the hero.
    EXPECT_TRUE(editor->isPlayerLockedTeam);
    EXPECT_FALSE(Listed(1006));
    EXPECT_TRUE(Listed(1007));
    EXPECT_THAT(editor->teams[1]->TeamBattleValueTxt->text(), HasSubstr("/1000"));
    // Tamsin came with the first hero: her cards arrive in her lane.
    for (int pos : {2, 5, 8})
        EXPECT_TRUE(CardIn(pos)) << pos;
    EXPECT_EQ(editor->teams[2]->plyGuid, answers->Player("Tamsin")->guid);
    Screenshot("DiXiaChengTeamEditorUIPlaced");
}

TEST_F(RoomTeamListTest, AListCardOnAnOccupiedSlotReplacesTheHeroOnlyWhenTheServerAccepts) {
    Place(1006, 4);
    // Replaces the default answer, so it has to come after Place(), which needs an acceptance. A
    // reply with nothing filled in counts as a refusal.
    gate.On(IDiXiaChengService::AddHero, [](ObjectNetGuid, Guid, int) { return New<AddHeroData>(); });
    DragCardTo(ListCard(1007), 4);
    log.ExpectError("添加英雄失败- 英雄列表代替已有");
    EXPECT_EQ(Slot(4)->heroGuid, Own(1006)->guid());
    EXPECT_TRUE(Listed(1007));
    EXPECT_FALSE(Listed(1006));

    // The reply is built from the hero that was asked for, with the success flag set and the
    // battle hero filled in.
    gate.On(IDiXiaChengService::AddHero, [](ObjectNetGuid, Guid hero, int) {
        const Ref<AddHeroData> reply = New<AddHeroData>();
        reply->isScuss = true;
        reply->battleHero = New<hero::HeroBattleDataExt>();
        reply->battleHero->dbHero = Logic()->heroes()->GetHero(hero)->dbHero();
        return reply;
    });
    DragCardTo(ListCard(1007), 4);
    EXPECT_EQ(Slot(4)->heroGuid, Own(1007)->guid());
    EXPECT_EQ(CardIn(4)->hero()->guid(), Own(1007)->guid());
    // One child means the replaced card was taken out and not left beneath the new one.
    EXPECT_EQ(Slot(4)->node()->childCount(), 1);
    EXPECT_FALSE(Listed(1007));
    EXPECT_TRUE(Listed(1006));
}

TEST_F(RoomTeamListTest, AMoveInTheOwnLaneAsksTheRoomCentreAndARefusalLeavesBothSlots) {
    Place(1006, 4);
    Place(1007, 7);
    // The card objects are kept so that the checks below can tell moved cards from newly made
    // ones.
    const Ref<IHeroHeadCard> front = CardIn(4);
    const Ref<IHeroHeadCard> back = CardIn(7);
    // Read before the swap, since afterwards each value must be found in the other slot.
    const int64_t frontValue = Slot(4)->BattleValue;
    const int64_t backValue = Slot(7)->BattleValue;

    gate.On(IRoomCenter::ChangeCardPos, [](Guid, int, int) { return false; });
    DragCardTo(front, 7);
    log.ExpectError("C_ChangeCardPos-change pos Error");
    // The arguments are the room, the position left and the position wanted.
    EXPECT_THAT(gate.CallsOf(IRoomCenter::ChangeCardPos), ElementsAre(std::tuple{RoomOf(102), 4, 7}));
    EXPECT_EQ(CardIn(4), front);
    EXPECT_EQ(CardIn(7), back);
    EXPECT_EQ(Slot(4)->heroGuid, Own(1006)->guid());

    gate.On(IRoomCenter::ChangeCardPos, [](Guid, int, int) { return true; });
    DragCardTo(front, 7);
    EXPECT_EQ(CardIn(7), front);
    EXPECT_EQ(CardIn(4), back);
    EXPECT_EQ(front->OriParent(), Slot(7)->node());
    EXPECT_EQ(back->OriParent(), Slot(4)->node());
    EXPECT_EQ(Slot(7)->heroGuid, Own(1006)->guid());
    EXPECT_EQ(Slot(4)->heroGuid, Own(1007)->guid());
    // The battle values travel with their cards.
    EXPECT_EQ(Slot(7)->BattleValue, frontValue);
    EXPECT_EQ(Slot(4)->BattleValue, backValue);

    // Onto an empty own slot the card moves with its fields; onto its own slot it only goes back.
    DragCardTo(back, 1);
    EXPECT_EQ(CardIn(1), back);
    EXPECT_FALSE(CardIn(4));
    EXPECT_EQ(Slot(1)->heroGuid, Own(1007)->guid());
    EXPECT_EQ(Slot(1)->plyGuid, Logic()->ownGuid());
    // The slot left behind must be cleared, or it would still count a hero that has moved on.
    EXPECT_TRUE(Slot(4)->heroGuid.IsEmpty());
    EXPECT_EQ(Slot(4)->BattleValue, 0);
    // Earlier drags have already sent requests, so the count is compared with this snapshot and
    // not with zero.
    const int sent = gate.CountOf(IRoomCenter::ChangeCardPos);
    DragCardTo(back, 1);
    EXPECT_EQ(gate.CountOf(IRoomCenter::ChangeCardPos), sent);
    EXPECT_EQ(CardIn(1), back);
}

TEST_F(RoomTeamListTest, OthersLockedCardsStayAndACardDraggedOutOfTheEditorLeavesTheRoom) {
    const Ref<IHeroHeadCard> orens = CardIn(0);
    EXPECT_FALSE(editor->teams[0]->CanDragUP(As<IDragItem>(orens)));
    DragCardTo(orens, 4);
    EXPECT_EQ(CardIn(0), orens);
    // The drag never starts, so not even a refused request is sent.
    EXPECT_EQ(gate.CountOf(IRoomCenter::ChangeCardPos), 0);

    Place(1006, 4);
    const Ref<IHeroHeadCard> placed = CardIn(4);
    EXPECT_TRUE(editor->teams[1]->CanDragUP(As<IDragItem>(placed)));
    // Released inside the editor but on no slot, the card goes back.
    DragCard(placed, *autopilot::TapPoint(NodeAt("HeroList")));
    EXPECT_EQ(CardIn(4), placed);
    EXPECT_EQ(gate.CountOf(IRoomCenter::RemoveCard), 0);

    // Outside the editor (on the title bar above it): the room centre hears of it, and the card is gone at once.
    const Rect shown = ScreenRectOf(*editor->node());
    // Screen y grows upwards here: 24 past the top edge is above the editor.
    DragCard(placed, {shown.center().x, shown.top() + 24});
    EXPECT_THAT(gate.CallsOf(IRoomCenter::RemoveCard), ElementsAre(std::tuple{RoomOf(102), 4}));
    EXPECT_FALSE(CardIn(4));
    // The room data must release the hero too, not just the slot.
    EXPECT_FALSE(Logic()->allRoomsSet->isHeroUsed(RoomOf(102), Own(1006)->guid()));
    EXPECT_TRUE(Listed(1006));
}

TEST_F(RoomTeamListTest, PushesOfOtherPlayersFillTheirGroupsOnly) {
    const Guid tamsin = answers->Player("Tamsin")->guid;
    const auto hero = [](int resID) {
        const Ref<hero::HeroBattleDataExt> ext = New<hero::HeroBattleDataExt>();
        ext->dbHero = Logic()->heroes()->GetTempHero(resID)->dbHero();
        // A fixed figure, so that the slot's value below can be recognised as the one from the
        // push.
        ext->battleValue = 321;
        return ext;
    };
    // Oren's group belongs to him: a card of Tamsin's for slot 3 is not shown.
    const Ref<IHeroHeadCard> orens = CardIn(3);
    Logic()->AddCardEvent.Raise(RoomOf(102), tamsin, hero(1001), 3);
    // The same card object as before: the push neither replaced nor rebuilt it.
    EXPECT_EQ(CardIn(3), orens);
    EXPECT_EQ(Slot(3)->plyGuid, answers->Player("Oren")->guid);
    // A free group becomes hers.
    Logic()->AddCardEvent.Raise(RoomOf(102), tamsin, hero(1001), 5);
    ASSERT_TRUE(CardIn(5));
    EXPECT_EQ(Slot(5)->BattleValue, 321);
    EXPECT_EQ(editor->teams[2]->plyGuid, tamsin);
    // Both 5 and 8 are in lane 2, so the move stays inside her group.
    Logic()->ChangeCardPosEvent.Raise(RoomOf(102), 5, 8);
    EXPECT_FALSE(CardIn(5));
    EXPECT_TRUE(CardIn(8));
    Logic()->RemoveCardEvent.Raise(RoomOf(102), 8);
    EXPECT_FALSE(CardIn(8));
    EXPECT_TRUE(Slot(8)->heroGuid.IsEmpty());
    // Her leaving frees the group.
    Logic()->SomeOneExitRoom.Raise(RoomOf(102), 2, tamsin);
    EXPECT_TRUE(editor->teams[2]->plyGuid.IsEmpty());
}

TEST_F(RoomTeamListTest, ApplyNeedsTheStageMinimum) {
    // No hero is placed yet, so the player's value is below the stage's minimum.
    editor->surportUI->Apply();
    Settle();
    EXPECT_THAT(Tips(), testing::Contains(HasSubstr("battle value is too low")));
    Place(1006, 4);
    const int64_t own = Logic()->allRoomsSet->GetBattleValueForPlayerInRoom(RoomOf(102), Logic()->ownGuid(),
                                                                            Logic()->ownNetID(), Logic()->heroes());
    // This is the table's own row, edited in place to set the limit around the player's value; the
    // old minimum is kept to be put back.
    const Ref<offstage_ITEM> stage = OffStageTable::Find(1);
    const int minimum = stage->MinBattleValue;
    // One short of the minimum: the tip, and nothing asked.
    stage->MinBattleValue = static_cast<int>(own) + 1;
    editor->surportUI->Apply();
    Settle();
    EXPECT_THAT(Tips(), testing::Contains(HasSubstr("battle value is too low")));
    // The missing-heroes tip comes from a later check, so its absence shows that the application
    // stopped at the battle value.
    EXPECT_THAT(Tips(), testing::Not(testing::Contains(HasSubstr("Place 3 heroes"))));
    // Exactly the minimum: the dungeon logic takes the application (and asks for the missing heroes).
    stage->MinBattleValue = static_cast<int>(own);
    StepSeconds(5);
    editor->surportUI->Apply();
    Settle();
    EXPECT_THAT(Tips(), testing::Contains(HasSubstr("Place 3 heroes")));
    // Put back before the final application, which has to meet the real minimum.
    stage->MinBattleValue = minimum;

    Place(1007, 7);
    Place(1002, 1);
    editor->surportUI->Apply();
    Settle();
    // Counts over the whole test, so it also proves that the three earlier attempts sent nothing.
    EXPECT_EQ(gate.CountOf(IDiXiaChengService::Applay), 1);
}

TEST_F(RoomTeamListTest, LeavingWithoutHeroesExitsAtOnce) {
    editor->surportUI->Leave();
    Settle();
    // Zero stands for no box on screen.
    EXPECT_EQ(BoxShown(), 0);
    EXPECT_EQ(gate.CountOf(IDiXiaChengService::ExitRoom), 1);
}

TEST_F(RoomTeamListTest, LeavingWithHeroesAsksFirst) {
    Place(1006, 4);
    editor->surportUI->Leave();
    Settle();
    EXPECT_EQ(BoxShown(), AllHerosSurportUI::LeaveWithHeroesBox);
    // Showing the question must not send the exit; the player has not answered yet.
    EXPECT_EQ(gate.CountOf(IDiXiaChengService::ExitRoom), 0);
}

} // namespace
} // namespace game::dungeon
