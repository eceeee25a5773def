// Runes and holy marks that the player wins or is given: each is a record of its feature, which the client's rune
// bag and holy mark list gain, and which the victory band shows.

#include "economy/backpack/api/IItemGrid.h"
#include "engine/scene/Node.h"
#include "heroes/holy_mark/HolyMarkLogic.h"
#include "heroes/weapons/WeaponLogic.h"
#include "modes/main_line/MainLineLogic.h"
#include "records/holy_mark/HolyMarkData.h"
#include "records/weapon/WeaponData.h"
#include "standin/battle/BattleAnswers.h"
#include "standin/main_line/MainLineAnswers.h"
#include "standin/reward/RewardAnswers.h"
#include "standin/weapon/WeaponAnswers.h"
#include "tests/battle/fights/FightTest.h"

#include <set>

#include <gmock/gmock.h>

namespace game {
namespace {

using backpack::ItemType;
using holy_mark::DBHolyMarkData;
using weapon::RuneItem;

constexpr int RareFindLevel = 1003; // whose boss is stage 6, which drops a random rune and a random holy mark
constexpr int RareFindStage = 6;
constexpr int PurpleMark = 10104;
constexpr int StackedRune = 10303; // the sample bag holds a stack of 7 and two worn ones

class RandomItemDropTest : public FightTest {
protected:
    RandomItemDropTest() { server.Get<standin::MainLineAnswers>()->bossDelay = 0; }

    static Ref<holy_mark::HolyMarkLogic> Marks() { return holy_mark::HolyMarkLogic::singleton(); }
    static Ref<weapon::WeaponLogic> Runes() { return weapon::WeaponLogic::singleton(); }
    /// The marks of the client's holy mark list, by GUID.
    static std::map<Guid, Ref<DBHolyMarkData>> MarkList() {
        std::map<Guid, Ref<DBHolyMarkData>> marks;
        for (const auto& view : Marks()->GetHolyMarkSortDic(-1))
            marks[view->dBHolyMarkData->UUID] = view->dBHolyMarkData;
        return marks;
    }
    static const Reward* OfKind(const RewardSet& rewards, ItemType kind) {
        for (const Reward& reward : rewards.rewards)
            if (reward.mainType == eRewardType::BackPack && reward.subType == static_cast<int>(kind))
                return &reward;
        return nullptr;
    }
    /// A new mark as the stand-in rolls it: alone in its piece, in the bag, of its template's rarity, with as many
    /// lines as that gives, each of another kind.
    void ExpectRolled(const DBHolyMarkData& mark, int templateId) {
        const standin::SampleTable& rows = server.Table("holymark");
        EXPECT_EQ(mark.templateID, templateId);
        EXPECT_EQ(mark.count, 1);
        EXPECT_TRUE(mark.heroGuid.IsEmpty());
        EXPECT_EQ(static_cast<int>(mark.quality), rows.Int(templateId, "rarity"));
        const int lines[] = {1, 1, 1, 2, 4};
        ASSERT_EQ(mark.prosList.Count(), lines[rows.Int(templateId, "rarity") - 1]) << "mark " << templateId;
        std::set<int> kinds;
        for (const auto& line : mark.prosList) {
            kinds.insert(line->subattr_id);
            EXPECT_LE(server.Table("subattr_color").Int(line->subattr_color_id, "rarity"),
                      rows.Int(templateId, "rarity"));
        }
        EXPECT_EQ(kinds.size(), static_cast<size_t>(mark.prosList.Count()));
    }
};

TEST_F(RandomItemDropTest, AWonFightsRandomRuneAndHolyMarkArriveAsTheirRecordsAndTheVictoryBandShowsThem) {
    const auto battles = server.Get<standin::BattleAnswers>();
    server.Get<standin::MainLineAnswers>()->levelID = RareFindLevel;
    // The first seed whose drops hold both; the fight takes that seed.
    int seed = standin::BattleAnswers::FirstSeed;
    const auto both = [&](int tried) {
        RewardSet drops;
        drops.rewards = battles->RollDrops(RareFindStage, tried);
        return OfKind(drops, ItemType::Item_Rune) && OfKind(drops, ItemType::Item_HolyMark);
    };
    while (!both(seed))
        ++seed;
    battles->nextSeed = seed;
    EnterGame();
    const auto before = MarkList();
    std::map<int, int> runesBefore;
    for (const Ref<RuneItem>& rune : Runes()->GetAllRuneItems())
        runesBefore[rune->templateID] += rune->count;

    const auto logic = Player::Me()->GetPlayerLogic<main_line::MainLineLogic>();
    logic->EnterFight();
    Settle();
    ASSERT_TRUE(Received());
    ASSERT_EQ(Received()->winCamp, battle::FightResult::Victory);
    const Ref<RewardSet> drops = logic->fightDrops;
    ASSERT_TRUE(drops);
    const Reward* markDrop = OfKind(*drops, ItemType::Item_HolyMark);
    const Reward* runeDrop = OfKind(*drops, ItemType::Item_Rune);
    ASSERT_TRUE(markDrop && runeDrop);

    // The mark is a new record of the list, named by the drop.
    const auto after = MarkList();
    EXPECT_EQ(after.size(), before.size() + 1);
    EXPECT_FALSE(before.contains(markDrop->rewardGuid));
    ASSERT_TRUE(after.contains(markDrop->rewardGuid));
    const Ref<DBHolyMarkData> mark = after.at(markDrop->rewardGuid);
    ExpectRolled(*mark, markDrop->id);
    EXPECT_EQ(Marks()->GetHolyMarkData(mark->UUID), mark);
    // The rune is a rune of the bag, in a stack that no weapon wears.
    const List<Ref<RuneItem>> won =
        Runes()->GetAllRuneItems([&](const RuneItem& rune) { return rune.templateID == runeDrop->id; });
    int held = 0;
    for (const Ref<RuneItem>& rune : won)
        held += rune->count;
    EXPECT_EQ(held, runesBefore[runeDrop->id] + runeDrop->count);
    EXPECT_TRUE(won.Exists([](const Ref<RuneItem>& rune) { return !rune->single; }));

    // The band shows the mark itself, and the rune.
    for (int i = 0; i < 6 && !IsOpen("BattleVictoryUI"); ++i)
        StepSeconds(20);
    ASSERT_TRUE(IsOpen("BattleVictoryUI"));
    Step(3);
    Ref<backpack::IItem> shownMark, shownRune;
    for (const auto& grid : NodeAt("BattleVictoryUI/items")->GetAllBelow<backpack::IItemGrid>()) {
        const Ref<backpack::IItem> item = grid->GetData();
        if (item && item->I_itemType() == ItemType::Item_HolyMark)
            shownMark = item;
        if (item && item->I_itemType() == ItemType::Item_Rune)
            shownRune = item;
    }
    EXPECT_EQ(shownMark, Ref<backpack::IItem>(mark));
    // A stack is shown by its template and the count won.
    ASSERT_TRUE(shownRune);
    EXPECT_EQ(shownRune->I_templateID(), runeDrop->id);
    EXPECT_EQ(shownRune->I_count(), runeDrop->count);
    Screenshot("RandomItemsVictory");
    log.TakeWarnings();
}

TEST_F(RandomItemDropTest, EveryGrantOfARuneOrAHolyMarkGivesTheirRecords) {
    EnterGame();
    const auto weapons = server.Get<standin::WeaponAnswers>();
    const Ref<RuneItem> worn = weapons->R; // of the same template as the stack
    const auto before = MarkList();
    const auto rewards = server.Get<standin::RewardAnswers>();
    const Ref<RewardSet> given = rewards->Grant({
        Reward{eRewardType::BackPack, static_cast<int>(ItemType::Item_Rune), StackedRune, 2},
        Reward{eRewardType::BackPack, static_cast<int>(ItemType::Item_HolyMark), PurpleMark, 2},
        Reward{eRewardType::BackPack, static_cast<int>(ItemType::Item_HolyMark), 99999, 1},
        Reward{eRewardType::BackPack, static_cast<int>(ItemType::Item_Rune), 99999, 1},
    });
    Settle();

    // The runes join the stack, not a worn one; an unknown template gives nothing at all.
    EXPECT_EQ(weapons->stack->count, 9);
    EXPECT_EQ(worn->count, 1);
    const Ref<RuneItem> stack = Runes()->GetRune(weapons->stack->UUID);
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->count, 9);
    EXPECT_EQ(Runes()->GetRune(worn->UUID)->count, 1);
    EXPECT_FALSE(Player::Me()->GetPlayerLogic<backpack::IBackPackLogic>()->GetItemCount(99999, ItemType::Item_Rune));

    // Two marks of their own, each named by an entry of what was given.
    const auto after = MarkList();
    ASSERT_EQ(after.size(), before.size() + 2);
    ASSERT_EQ(given->Count(), 3);
    EXPECT_EQ(given->rewards[0].rewardGuid, Guid{});
    EXPECT_EQ(given->rewards[0].count, 2);
    EXPECT_NE(given->rewards[1].rewardGuid, given->rewards[2].rewardGuid);
    for (const Reward& piece : {given->rewards[1], given->rewards[2]}) {
        EXPECT_EQ(piece.count, 1);
        ASSERT_TRUE(after.contains(piece.rewardGuid));
        EXPECT_FALSE(before.contains(piece.rewardGuid));
        ExpectRolled(*after.at(piece.rewardGuid), PurpleMark);
    }
}

} // namespace
} // namespace game
