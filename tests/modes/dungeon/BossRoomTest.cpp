/*
 * Puts a started room with a waiting boss on the test server, walks the client into the boss
 * screen and checks what it shows and sends. SetUp leaves each test on the open screen with its
 * team panel at hand. The tests then act by pointer, tap or direct call and compare three places:
 * the cards and labels drawn, the client's own room data, and the calls that reached the server.
 * Slots run 0 to 8, three lanes across and three rows deep, so slot = lane + 3 * row. Lane 1, for
 * example, holds 1, 4 and 7.
 */
#include "battle/rules/properties/PlaceFightEnum.h"
#include "battle/stage/fighters/RoleSimple.h"
#include "battle/team/api/Windows.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/text/Label.h"
#include "heroes/hero/api/BattleProperty.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "modes/dungeon/Tables.h"
#include "modes/dungeon/ui/boss/BossRoomUI.h"
#include "modes/dungeon/ui/panels/BossChallengeRoomSlotUI.h"
#include "modes/dungeon/ui/panels/TeamEditorForBossChallengeUI.h"
#include "records/hero/DBHero.h"
#include "tests/modes/dungeon/DungeonTest.h"
#include "ui/text/ClientString.h"

namespace game::dungeon {
namespace {

using testing::ElementsAre;

/// "BossRoomMain" over room 105 on the Old Mine, its boss ready: Oren in lane 0 and Guard Bot in lane 1 with heroes
/// of level 30, the player in lane 2; slot 4 (Guard Bot's middle) is empty.
class BossRoomTest : public DungeonTest {
protected:
    // The server's room must be complete before EnterGame, because the client enters with what the
    // server holds then. The offline reward is fetched before the room is entered, and the boss
    // screen opens only once the battle preview stands.
    void SetUp() override {
        const List<Guid> heroes = OwnHeroes();
        room = answers->AddStartedRoom(105, 1, {"Oren", "Guard Bot"}, {heroes[0], heroes[1], heroes[2]}, -1);
        LoseFirstBossOfEachRoom();
        answers->startedRooms[RoomGuid()]->heroes[4] = {};
        EnterGame();
        Await(Logic()->C_FetchOffLineReward(RoomGuid()));
        Await(Logic()->EnterChallengeRoom(RoomGuid(), {}, false, true));
        StepUntil([] { return IsOpen(team::BattlePreviewName); });
        UIMgr::singleton()->OpenAsync(BossRoomMainName);
        StepUntil([] { return IsOpen(BossRoomMainName); });
        Settle();
        panel = At<TeamEditorForBossChallengeUI>("BossRoomMain/Heroes");
    }
    Guid RoomGuid() const { return room->netGuid.guid; }
    // Looks up the client's room anew on each call, so after a swap it gives the slots as they now
    // are. The member room is the server's summary and serves here only for its id.
    const List<RoomData::Slot>& Slots() const { return Logic()->allRoomsSet->GetRoomByID(RoomGuid())->heroes; }
    Ref<BossChallengeRoomSlotUI> Slot(int i) const { return panel->herosSlot[i]; }
    /// The hero whose card the slot shows; empty without a card.
    Guid CardIn(int i) const {
        // Both the card and its hero may be null, and either case gives the empty Guid that a test
        // compares an empty slot with.
        const Ref<hero_widgets::IHeroHeadCard> card = Slot(i)->Card();
        return card && card->hero() ? card->hero()->guid() : Guid();
    }
    /// Drags the card of one slot with the pointer and lets it go over the other.
    void DragCard(int from, int to) {
        // The drag is relative: the pointer moves by the distance between the two slots' centres
        // on the screen, so a card gripped at its middle is let go over the middle of the target.
        const Vector2 by = ScreenRectOf(*Slot(to)->node()).center() - ScreenRectOf(*Slot(from)->node()).center();
        Drag("BossRoomMain/Slot" + std::to_string(from), by);
        Settle();
    }
    std::vector<std::string> TeamValues() const {
        std::vector<std::string> texts;
        for (const Ref<Label>& label : panel->TeamBattleValueTxt)
            texts.push_back(label->text());
        return texts;
    }
    // Puts a number through the same client text the labels use, so that the comparison covers the
    // format as well as the sum.
    static std::string Value(int64_t value) { return ClientText(502, value); }
    /// The battle value of the hero in that slot, as the room has it.
    int64_t Own(int i) const { return Slots()[i].hero->battleValue; }

    Ref<ChallengeRoomSimpleData> room;
    Ref<TeamEditorForBossChallengeUI> panel;
};

TEST_F(BossRoomTest, TheRoomShowsTheBossTeamTheAdviceAndItsHeroesByLane) {
    const Ref<BossTeamUI> bossTeam = At<BossTeamUI>("BossRoomMain/Boss");
    // The list has one entry for each place of the boss team, and an entry of 0 or less is a place
    // without a monster.
    const std::optional<List<int>> monsters = Logic()->GetMonsters(RoomGuid());
    ASSERT_TRUE(monsters);
    ASSERT_EQ(monsters->Count(), bossTeam->monsterSlotArray.Count());
    int models = 0;
    for (int i = 0; i < monsters->Count(); ++i) {
        const Ref<stage::RoleSimple> model = bossTeam->monsterSlotArray[i]->GetBelow<stage::RoleSimple>();
        EXPECT_EQ(static_cast<bool>(model), (*monsters)[i] > 0) << i;
        if (model) {
            EXPECT_FLOAT_EQ(model->node()->localScale().x, 1.5f);
            ++models;
        }
    }
    // If each entry were empty, the loop above would pass without having seen a model. This makes
    // sure that at least one stood there.
    EXPECT_GT(models, 0);

    const Ref<BossBattleAdviceUI> advice = At<BossBattleAdviceUI>("BossRoomMain/Advice");
    EXPECT_EQ(advice->StageName->text(), OffStage_sTable::Find(1)->name);
    EXPECT_EQ(advice->BossAdvice->text(), OffStage_sTable::Find(1)->Raiders);

    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(CardIn(i), i == 4 ? Guid() : Slots()[i].hero->guid()) << i;
    // The others' heroes are valued as the shared rules value a hero of the player's own of that card, level, star
    // and quality.
    for (const int i : {0, 3, 6, 1, 7}) {
        // Slot 4 is missing from the list of slots because it has no hero, and reading its dbHero
        // would go through a null reference.
        const hero::DBHero& other = *Slots()[i].hero->dbHero;
        const battle::PropertySet pros =
            hero::BattleProperty::ComputeProsTemplate(other.cardId, other.level, other.quality, other.starLevel);
        EXPECT_EQ(Slot(i)->BattleValue, battle::PlaceFightEnum::GetCombatPower(pros)) << i;
    }
    // Guard Bot's team has two heroes left.
    const int64_t orens = Own(0) + Own(3) + Own(6);
    // Lane 1 is summed without slot 4 for the same reason: Own reads the hero without asking
    // whether there is one.
    const int64_t guardBots = Own(1) + Own(7);
    EXPECT_THAT(TeamValues(), ElementsAre(Value(orens), Value(guardBots), Value(Own(2) + Own(5) + Own(8))));
    EXPECT_EQ(panel->AllBattleValueText->text(), Value(orens + guardBots + Own(2) + Own(5) + Own(8)));
    Screenshot("DiXiaChengBossRoom");

    Tap("BossRoomMain/Fight");
    StepUntil([] { return IsOpen(ChallengeBossConfirmName); });
    Screenshot("DiXiaChengBossConfirm");
    Tap("BossFightConfirm/Confirm");
    StepUntil([] { return IsOpen(DiXiaChengChallengeFailName); });
    // The fight is asked for with the room's id alone. SetUp arranged for the first boss fight to
    // be lost, hence the wait for the fail window and not for a win.
    EXPECT_THAT(gate.CallsOf(IDiXiaChengService::StartChallengeBoss), ElementsAre(std::tuple{RoomGuid()}));
    EXPECT_FALSE(IsOpen(BossRoomMainName));
}

TEST_F(BossRoomTest, ACardOnAnOccupiedSlotSwapsOnceTheServerAgreesAndElseGoesHome) {
    const Guid mine = Slots()[2].hero->guid();
    const Guid orens = Slots()[0].hero->guid();
    // Both values are read before the drag, since afterwards the same slots answer for the other
    // hero.
    const int64_t ownValue = Slot(2)->BattleValue;
    const int64_t orensValue = Slot(0)->BattleValue;
    DragCard(2, 0);
    // Dragging from 2 to 0 sends 0 first and 2 second.
    EXPECT_THAT(gate.CallsOf(IDiXiaChengService::ChangeHeroPos), ElementsAre(std::tuple{RoomGuid(), 0, 2}));
    EXPECT_EQ(CardIn(0), mine);
    EXPECT_EQ(CardIn(2), orens);
    EXPECT_EQ(Slots()[0].hero->guid(), mine);
    EXPECT_EQ(Slot(0)->BattleValue, ownValue);
    EXPECT_EQ(Slot(2)->BattleValue, orensValue);
    // The card's home must move along with it. A card that kept its old home would fly back to the
    // wrong slot at the next drag that fails.
    EXPECT_EQ(Slot(0)->Card()->OriParent(), Slot(0)->node());
    EXPECT_EQ(Slot(2)->Card()->OriParent(), Slot(2)->node());
    // Lane sums go by slot and not by the hero's owner: the player's hero now counts for lane 0
    // and Oren's for lane 2.
    EXPECT_THAT(TeamValues(), ElementsAre(Value(Own(0) + Own(3) + Own(6)), Value(Own(1) + Own(7)),
                                          Value(orensValue + Own(5) + Own(8))));
    Screenshot("DiXiaChengBossRoomSwapped");

    // Refused by the server, onto an empty slot, or let go where there is none: the card goes home and the room stays.
    gate.Answer(IDiXiaChengService::ChangeHeroPos, false);
    // Slot 1 is occupied, so this drag does reach the server, whose refusal is what the log line
    // reports.
    DragCard(0, 1);
    EXPECT_TRUE(log.Saw("boss战-编辑队伍失败-服务器不允许"));
    DragCard(0, 4);
    Drag("BossRoomMain/Slot0", {-700, 0});
    Settle();
    // The two calls are the swap above and the refused one. The drop on empty slot 4 and the one
    // 700 to the left ended in the client.
    EXPECT_EQ(gate.CountOf(IDiXiaChengService::ChangeHeroPos), 2);
    EXPECT_EQ(CardIn(0), mine);
    EXPECT_EQ(CardIn(4), Guid());
    EXPECT_EQ(Slots()[0].hero->guid(), mine);
    EXPECT_TRUE(Slot(0)->Card()->GetTransform()->localPosition() == Vector3::Zero);
    EXPECT_EQ(Slot(0)->Card()->GetTransform()->parent(), Slot(0)->node());

    // The card takes the pointer again.
    gate.Answer(IDiXiaChengService::ChangeHeroPos, true);
    DragCard(0, 2);
    EXPECT_EQ(CardIn(2), mine);
}

TEST_F(BossRoomTest, ShortArraysDrawWhatFitsAndSayWhichFellShort) {
    panel->TeamBattleValueTxt[2]->SetText("");
    panel->TeamBattleValueTxt.RemoveLast();
    panel->UpdateBattleValues();
    // Two labels are left for three lanes, so index 2 is the first past the end. Lanes 0 and 1 are
    // still served.
    log.ExpectError("TeamBattleValueTxt.Length:2;i:2");
    EXPECT_EQ(panel->TeamBattleValueTxt[1]->text(), Value(Own(1) + Own(7)));
    panel->herosSlot.RemoveLast();
    panel->UpdateBattleValues();
    // The same for the slots: with 8 left, the last index of lane 2 (2, 5, 8) falls outside.
    log.ExpectError("herosSlot.Length:8;j:8");

    const Ref<BossTeamUI> bossTeam = At<BossTeamUI>("BossRoomMain/Boss");
    // Clears the models placed when the screen opened, so that one found at the end can only come
    // from the new PlaceMonster. The children are copied first because DestroyNow changes the list
    // being walked.
    for (const Ref<Node>& slot : bossTeam->monsterSlotArray)
        for (const Ref<Node>& model : List<Ref<Node>>(slot->children()))
            model->DestroyNow();
    const List<int> monsters = *Logic()->GetMonsters(RoomGuid());
    const int first = monsters.FindIndex([](int id) { return id > 0; });
    // Cuts the array right behind the first monster's place. With nine places and the first
    // monster at index 1, seven go from index 2 on, and 0 and 1 stay. A later monster then has no
    // place, while the first must still be put up.
    bossTeam->monsterSlotArray.RemoveRange(first + 1, bossTeam->monsterSlotArray.Count() - first - 1);
    bossTeam->PlaceMonster();
    log.ExpectError("怪物数量越界");
    EXPECT_TRUE(bossTeam->monsterSlotArray[first]->GetBelow<stage::RoleSimple>());
}

} // namespace
} // namespace game::dungeon
