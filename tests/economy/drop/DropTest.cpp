/*
 * Follows a drop through its two rolls: a drop row picks template ids, and each template then
 * rolls its lines into rewards. Rows are built in the test and added to their tables where
 * something looks them up by id. Random results are checked either as the set of outcomes seen
 * over many rolls or by comparing two rolls under one seed. The later tests use the same rows for
 * previews, grid cells and the sources offered for an item.
 */
#include "economy/backpack/api/BackPackPublicPlugin.h"
#include "economy/drop/Tables.h"
#include "economy/drop/api/IDropLogic.h"
#include "economy/goods_source/api/IGoodsSourceLogic.h"
#include "framework/BaseRandom.h"
#include "standin/battle/BattleAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/tables/TrustingChecks.h"
#include "ui/windows/View.h"

#include <set>

namespace game::drop {

using backpack::ItemQualityEnum;
using backpack::ItemType;
using Outcomes = std::set<std::string>;

// Values of the type cell, used by drop rows and template rows alike: one entry picked by weight,
// or each entry tried by itself.
constexpr int Weighted = 1, Independent = 2;
// Of the sample tables.
constexpr int GoldAndMaterials = 1, IronOre = 2001, Timber = 2002, Normal = 2;

class DropTest : public GameTest {
protected:
    // The logic belongs to the player, so the game is entered before each test body runs.
    DropTest() { EnterGame(); }

    static Ref<IDropLogic> logic() { return GetPlayerLogic<IDropLogic>(); }

    // Builds a row without adding it to the table. In dropStr the entries are parted by # and each
    // is a template id and its chance, parted by |. The cells are filled before Init, as a loaded
    // row's would be.
    static Ref<drop_ITEM> Drop(int type, int chanceall, const std::string& dropStr) {
        const auto row = New<drop_ITEM>();
        row->type = type;
        row->chanceall = chanceall;
        row->dropStr = dropStr;
        row->Init(TableInitType::Client);
        return row;
    }

    /// Each line is type, id, chance, min and max.
    static Ref<droptemple_ITEM> Template(int type, const List<std::array<int, 5>>& lines) {
        const auto row = New<droptemple_ITEM>();
        row->type = type;
        for (const auto& cells : lines) {
            DropTemplateItem& line = *row->templateItems.Add(New<DropTemplateItem>());
            // tuple_cat turns the array into a tuple, which is then assigned to the five fields in
            // the order of the cells.
            std::tie(line.itemType, line.itemID, line.chance, line.min, line.max) = std::tuple_cat(cells);
        }
        row->Init(TableInitType::Client);
        return row;
    }

    template <class T>
    static std::string Listed(const List<T>& results) {
        // In a reward's text the last two numbers are the id and the count: 1,2,1,3 is three of
        // item 1.
        std::string text;
        for (const T& result : results)
            text += (text.empty() ? "" : " ") + ToText(result);
        return text;
    }

    /// Everything that a roll gives, where nothing is rarer than one in six.
    static Outcomes OutcomesOf(auto roll) {
        // With a chance of one in six, 300 rolls miss an outcome with probability (5/6)^300, about
        // 2 in 10^24, so the set can be compared exactly.
        Outcomes seen;
        for (int i = 0; i < 300; ++i)
            seen.insert(Listed(roll()));
        return seen;
    }
};

TEST_F(DropTest, ADropPicksOneTemplateByWeightOrEachByItsChance) {
    // Each case has the outcomes that rolls may give and the full listing, which also holds
    // entries of chance 0. In the first, 103 is listed but not rolled, and the spaces around 102
    // do no harm. In the second, one of the two malformed entries counts as template 0 and the
    // other is left out. In the third, the weights add up to 0 and a roll gives nothing.
    const struct {
        Ref<drop_ITEM> row;
        Outcomes rolls;
        std::string listing;
    } cases[] = {
        {Drop(Weighted, 0, "101|1# 102 |1#103|0"), {"101", "102"}, "101 102 103"},
        {Drop(Weighted, 0, "101|1#x|1#1|2|3"), {"101", "0"}, "101 0"},
        {Drop(Weighted, 0, "101|0"), {""}, "101"},
        {Drop(Independent, 2, "101|2#x|2#102|0"), {"101", "101 102"}, "101 102"},
    };
    for (const auto& [row, rolls, listing] : cases) {
        EXPECT_EQ(OutcomesOf([&] { return row->GetDropTemples(); }), rolls) << row->dropStr;
        EXPECT_EQ(Listed(row->GetDropAllTemples()), listing) << row->dropStr;
    }
}

TEST_F(DropTest, ATemplateRollsItsLinesAndTheirCounts) {
    // The line with id 0 takes no part in spite of its weight of 50, or an empty outcome would
    // turn up. The last line has its min above its max and gives the min, 9.
    const auto pick = Template(Weighted, {{Normal, 1, 1, 2, 3}, {Normal, 0, 50, 1, 1}, {Normal, 2, 1, 9, 4}});
    EXPECT_EQ(OutcomesOf([&] { return GetDropItems(*pick); }), (Outcomes{"1,2,1,2", "1,2,1,3", "1,2,2,9"}));

    // One quality and one level have a chance above 0, so the roll can end in just one pair.
    // Timber is given level data for it below, which makes the result certain.
    const auto special = New<dropsepcial_ITEM>();
    special->id = 900;
    special->itemtype = Normal;
    special->quality_changce = {0, -5, 1};
    special->itemlv_changce = {0, 1};
    special->Init(TableInitType::Client);
    dropsepcial_Table::singleton()->Add(special);
    backpack::BackPackPublicPlugin::singleton()->AddItemLevelData(ItemType::Item_Normal, Timber, 2, 3);

    // A line of type -1 names a dropsepcial row instead of an item. Its count of 2 gives two
    // separate rewards of one piece, row 901 does not exist and gives nothing, and GetDropAllItems
    // leaves such lines out.
    const auto all = Template(Independent, {{Normal, 1, 0, 0, 5}, {-1, special->id, 0, 2, 2}, {-1, 901, 0, 1, 1}});
    EXPECT_EQ(Listed(GetDropItems(*all)), "1,2,1,1 1,2,2002,1 1,2,2002,1");
    EXPECT_EQ(Listed(GetDropAllItems(*all)), "1,2,1,1");
}

// The stand-in rolls a fight's drop by these same rolls over the same rows, under the fight's seed: what it draws is
// what the client's rows give under that seed, draw for draw, for drops that pick by weight and by each chance.
TEST_F(DropTest, TheServersDropIsTheSharedRollUnderItsSeed) {
    const Ref<standin::BattleAnswers> battles = server.Get<standin::BattleAnswers>();
    Outcomes seen;
    for (int seed = 1; seed <= 20; ++seed)
        for (const int dropId : {1, 2, 3, 6}) {
            List<Reward> shared;
            {
                // The block ends the seeded state before RollDrop starts from the same seed. Draws
                // must also keep their order: the templates are picked first, then each one's
                // items are rolled.
                const BaseRandom::Seeded seeded(seed);
                for (const int templateId : DropTable::Find(dropId)->GetDropTemples())
                    shared.AddRange(GetDropItems(*DropTemplateTable::Find(templateId)));
            }
            EXPECT_EQ(Listed(battles->RollDrop(dropId, seed)), Listed(shared))
                << "drop " << dropId << ", seed " << seed;
            seen.insert(Listed(shared));
        }
    // If the seed had no effect, four drops could give four different results at most.
    EXPECT_GT(seen.size(), 8u) << "the seeds draw different drops";
}

TEST_F(DropTest, TheServersChecksPassTheSampleRowsAndFindBadOnes) {
    TrustingChecks checks;
    checks.SetInitType(TableInitType::Server);
    DropTable::singleton()->Check(checks);
    DropTemplateTable::singleton()->Check(checks);
    dropsepcial_Table::singleton()->Check(checks);
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());

    // Three faults are planted: an item id and a dropsepcial id that have no row, and below them a
    // drop that names the missing template 901. TakeErrors has emptied the log, so just these
    // errors are compared, in the order of the checks.
    const auto bad = Template(Independent, {{Normal, 999999, 0, 1, 1}, {-1, 901, 0, 1, 1}});
    bad->id = 900;
    DropTemplateTable::singleton()->Add(bad);
    DropTemplateTable::singleton()->Check(checks);
    Drop(Weighted, 0, "901|1")->Check(checks);
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("itemid:999999"), testing::HasSubstr("dropsepcial"),
                                     testing::HasSubstr("droptemple")));
}

TEST_F(DropTest, APreviewListsEverythingAndItsSetMergesIt) {
    constexpr int Currency = 1, Hero = 50;
    const auto goods =
        Template(Independent, {{Normal, IronOre, 0, 2, 2}, {Hero, 1001, 0, 1, 1}, {Currency, 1, 0, 5, 5}});
    goods->id = 900;
    DropTemplateTable::singleton()->Add(goods);
    // Template 900 is named twice, to be merged, and 901 has no row and adds nothing.
    const auto drop = Drop(Independent, 100, "900|1#901|1#900|1");
    drop->id = 900;
    DropTable::singleton()->Add(drop);

    EXPECT_EQ(logic()->GetDrop(900)->items.Count(), 2);
    // Both passes over template 900 add up: 5 + 5 = 10 of currency 1 and 2 + 2 = 4 iron ore. The
    // hero is not among the rewards.
    EXPECT_EQ(Listed(logic()->GetDropRewardSet(900)->rewards), "0,-1,1,10 1,2,2001,4");
    EXPECT_FALSE(logic()->GetDropRewardSet(901));
}

TEST_F(DropTest, CellsMergeByKindTemplateAndQualityAndLeaveTheRecordsAlone) {
    Assets::Get().AddFile("UI/Host.xml", "<Node><Canvas/><SimpleView/></Node>");
    UIMgr::singleton()->RegUI(UIConfig("Host", "UI/Host"));
    Open("Host");
    // Fragments borrow the templates of normal items, so one template id can stand for two kinds
    // of item below.
    backpack::BackPackPublicPlugin::singleton()->RegisterItemTemplates(
        ItemType::Item_Fragment,
        [](int id) { return backpack::BackPackPublicPlugin::singleton()->GetItemTemplate(ItemType::Item_Normal, id); },
        [](int) { return nullptr; });

    const auto drop = New<DropNetData>();
    DropNetMoney& gold = *drop->moneys.Add(New<DropNetMoney>());
    gold.type = money::Currency::Gold;
    gold.templateID = 1;
    gold.count = 50;
    for (const auto& [kind, quality] : {std::pair(ItemType::Item_Normal, ItemQualityEnum::Blue),
                                        {ItemType::Item_Normal, ItemQualityEnum::Purple},
                                        {ItemType::Item_Fragment, ItemQualityEnum::Blue}}) {
        DropNetItem& item = *drop->items.Add(New<DropNetItem>());
        item.itemType = kind;
        item.quality = quality;
        item.templateID = IronOre;
        item.count = 3;
    }

    // The same record is passed twice, so 50 + 50 = 100 and 3 + 3 = 6 for each of the three items.
    // The second round would show larger numbers if merging had written its sums into the records.
    for (int showing = 0; showing < 2; ++showing) {
        ClearChildren(NodeAt("Host"));
        const DropGrids cells = logic()->AddGropGrids(List{drop, drop}, NodeAt("Host"), true, {90, 90});
        EXPECT_THAT(TextsOf("Host"), testing::ElementsAre("100", "6", "6", "6"));
        EXPECT_EQ(cells.itemGrids.Last()->GetTransform()->size(), Vector2(90, 90));
    }
}

TEST_F(DropTest, ASourceOfADropIsOfferedForItsItems) {
    using namespace goods_source;
    const auto sources = GetPlayerLogic<IGoodsSourceLogic>();
    // The source is linked to the drop, not to an item, so the logic has to find the items by way
    // of the drop's templates. Last is read because the sample may have registered sources before
    // it.
    sources->RegisterSourceTemplate(GoodsType::Drop, SourceType::DiXiaCheng, 900, "Mine", GoldAndMaterials, nullptr);
    for (const int item : {IronOre, Timber})
        EXPECT_EQ(sources->GetGoodsSourceData(Normal, item)->items[GoodsType::Drop].Last()->desc, "Mine");
}

} // namespace game::drop
