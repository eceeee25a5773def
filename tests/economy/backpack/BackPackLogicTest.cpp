/*
 * Checks the bag's rules without opening a window: counts, announcements, sort order, template
 * lookup, row checks and reward sets. Tests that need a filled bag stock the server's answers,
 * enter the game, push changes through the gate and call Settle before they look at the result.
 * Tests of templates, rows and rewards only start the client. Where an error is expected, the test
 * takes it from the log and compares its text.
 */
#include "economy/backpack/Tables.h"
#include "economy/backpack/api/BackpackRewards.h"
#include "economy/reward/api/Rewards.h"
#include "tables/AssertContont.h"
#include "tables/TableMgr.h"
#include "tests/economy/backpack/BackPackTest.h"
#include "tests/tables/TrustingChecks.h"

namespace game::backpack {
namespace {

using BackPackLogicTest = BackPackTest;
using testing::ElementsAre;
using testing::HasSubstr;

// Keeps the list's order and gives one id per stack, so ElementsAre can check sorting and would
// show a duplicate.
std::vector<int> IdsOf(const Items& items) {
    std::vector<int> ids;
    for (const Ref<IItem>& item : items)
        ids.push_back(item->I_templateID());
    return ids;
}

TEST_F(BackPackLogicTest, CountsOverStacksAndKeepsAnEmptyOneListed) {
    const Guid five = Stock(Item_Normal, Letter, 5);
    const Guid seven = Stock(Item_Normal, Letter, 7);
    EnterGame();
    EXPECT_EQ(bag()->GetItemCount(Letter, Item_Normal), 12);
    // The kind is part of the lookup: the same id under Item_Use finds none of the twelve.
    EXPECT_EQ(bag()->GetItemCount(Letter, Item_Use), 0);

    // A count of zero is not a removal: the total drops from 12 to 5, yet two stacks stay listed
    // until RemoveItem names each by its Guid.
    gate.Push(IBackPackClient::ChangeItemCount, seven, 0);
    Settle();
    EXPECT_EQ(bag()->GetItemCount(Letter, Item_Normal), 5);
    EXPECT_EQ(bag()->GetBackPackChildTypeItems(Item_Normal, ItemChildType::XinWu).Count(), 2);

    gate.Push(IBackPackClient::RemoveItem, five);
    gate.Push(IBackPackClient::RemoveItem, seven);
    Settle();
    EXPECT_THAT(IdsOf(bag()->GetItems(Letter, Item_Normal)), IsEmpty());
    EXPECT_THAT(IdsOf(bag()->GetBackPackTypeItems(Item_Normal)), IsEmpty());
    EXPECT_THAT(IdsOf(bag()->GetBackPackChildTypeItems(Item_Normal, ItemChildType::XinWu)), IsEmpty());
}

TEST_F(BackPackLogicTest, AnnouncesChangesInOrderEvenWhenAListenerFails) {
    const Ref<ItemData> ore = answers->Stock(Item_Normal, IronOre, 1);
    EnterGame();
    std::vector<std::string> heard;
    bag()->addItemEvent.Add(bag(), [&] {
        heard.push_back("add");
        // Thrown after the note is taken, so "add" is heard. The error must end up in the log and
        // not keep the later announcements from their listeners.
        throw Error("a careless listener");
    });
    bag()->changeItemCountEvent.Add(bag(), [&] { heard.push_back("count"); });
    bag()->ItemsChange.Add(bag(), [&] { heard.push_back("items"); });
    bag()->changeItemEvent.Add(bag(), [&] { heard.push_back("change"); });

    gate.Push(IBackPackClient::AddItem, ore); // held already
    // No stack has this Guid, so the push must neither disturb the bag nor raise an error.
    gate.Push(IBackPackClient::RemoveItem, Guid::NewGuid());
    // The UUID stays the same while the template changes, so the one held entry has to turn into
    // Timber. A second entry would show here if adding the held ore had doubled it.
    ore->templateID = Timber;
    gate.Push(IBackPackClient::ChangeItem, ore);
    Settle();
    EXPECT_THAT(heard, ElementsAre("add", "count", "items", "change"));
    EXPECT_THAT(IdsOf(bag()->GetBackPackTypeItems(Item_Normal)), ElementsAre(Timber));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("a careless listener")));
}

TEST_F(BackPackLogicTest, SortsByTheChosenKeyFirstAndLetsWideValuesSpill) {
    Stock(Item_Normal, StarShard, 2);
    Stock(Item_Normal, Timber, 3);
    Stock(Item_Use, SupplyCrate, 1);
    const Guid ore = Stock(Item_Normal, IronOre, 40);
    EnterGame();
    // Collects both kinds afresh on each call, so it also sees counts pushed later.
    const auto sorted = [](SortType first) {
        return IdsOf(bag()->GetSortItems(bag()->GetTypeItems({Item_Normal, Item_Use}, {}), first));
    };
    EXPECT_THAT(sorted(SortType::Type), ElementsAre(SupplyCrate, StarShard, Timber, IronOre));
    EXPECT_THAT(sorted(SortType::Quality), ElementsAre(StarShard, SupplyCrate, Timber, IronOre));
    EXPECT_THAT(sorted(SortType::Count), ElementsAre(IronOre, Timber, StarShard, SupplyCrate));

    // Levels come from listeners through a callback that may be called more than once. Timber gets
    // 5 and then 0, and the later 0 must not cost it the first place.
    bag()->GetLevelEvent.Add(bag(), [](const Ref<IItem>& item, const Action<int>& report) {
        report(item->I_templateID() == Timber ? 5 : 0);
        report(0);
    });
    EXPECT_EQ(sorted(SortType::Level).front(), Timber);

    // 9000 is 8192 + 808: the carry lifts the ore to Timber's quality, where the remaining 808
    // beats Timber's 3. Star Shard still stays ahead.
    gate.Push(IBackPackClient::ChangeItemCount, ore, 9000); // more than 13 bits: worth one quality
    Settle();
    EXPECT_THAT(sorted(SortType::Type), ElementsAre(SupplyCrate, StarShard, IronOre, Timber));
}

TEST_F(BackPackLogicTest, FindsTemplatesByKindChildTypeAndLevel) {
    StartClient();
    const Ref<BackPackPublicPlugin> templates = BackPackPublicPlugin::singleton();
    EXPECT_FALSE(templates->GetItemTemplate(Item_Use, IronOre));
    EXPECT_FALSE(templates->GetItemTemplate(ItemType{}, IronOre));
    EXPECT_EQ(templates->GetNormalItemChildSTemplates(ItemChildType::HolyMark).Count(), 3);

    // Timber, added without a fourth argument, is found under 2, and the ore under the 4 given for
    // it. Each pair asked for holds one template at most, so the random pick is certain, and a
    // pair with none gives null.
    templates->AddItemLevelData(Item_Normal, Timber, 3);
    templates->AddItemLevelData(Item_Normal, IronOre, 3, 4);
    EXPECT_EQ(templates->GetRandomItem(Item_Normal, 2, 3)->I_id(), Timber);
    EXPECT_EQ(templates->GetRandomItem(Item_Normal, 4, 3)->I_id(), IronOre);
    EXPECT_FALSE(templates->GetRandomItem(Item_Normal, 2, 4));

    const Ref<item_s_ITEM> texts = New<item_s_ITEM>();
    // Init cuts at the dollar signs and drops the spaces; the third piece shows up in neither
    // text.
    texts->tips = "one two $ three four $ five";
    texts->Init(TableInitType::Client);
    EXPECT_EQ(std::pair(texts->I_tips(), texts->I_funcTips()),
              (std::pair<std::string, std::string>("onetwo", "threefour")));
}

// A use-item row takes its price currency and its use from columns of other titles, has no second icon whatever the
// file holds, and is checked for its stack only when the tables are read for the server.
TEST_F(BackPackLogicTest, UseItemRowsReadTheirOwnColumnsAndAreCheckedForTheServer) {
    // Row 10001 has a distinct value in each column that is read back, such as 20 against 4 for
    // the two prices, so a mix-up would show. Row 10002 has a stack of 0 for the check below.
    SetTable("item_use", "id|qlty|model|price|RMB_price|stack|iconset|iconimg|iconsetB|iconimgB|frameset|frameimg|"
                         "access_type|use_type|p1|p2|p3|p4|p5\n"
                         "10001|3|0|20|4|9|Item|box|Item|box_b|||1|2|3001|2|0|0|0\n"
                         "10002|2|0|20|4|0|Item|box|||||1|1|3001|0|0|0|0\n");
    StartClient();
    const Ref<item_use_ITEM> chest = item_use_Table::Find(10001);
    ASSERT_TRUE(chest);
    EXPECT_EQ(std::tuple(chest->I_price(), chest->I_rmb_price(), chest->useType(), chest->rewardId(), chest->p2),
              std::tuple(20, 4, ItemUseType::ChooseReward, 3001, 2.0f));
    EXPECT_EQ(std::pair(chest->I_iconsetB(), chest->I_iconimgB()), (std::pair<std::string, std::string>("", "")));
    EXPECT_EQ(chest->I_itemChildType(), ItemChildType::None);

    const Ref<TableMgr> tables = TableMgr::singleton();
    tables->assertContont = New<TrustingChecks>();
    for (const TableInitType side : {TableInitType::Client, TableInitType::Server}) {
        // The side has to be set before the reload, since it decides which checks run. Two passes
        // leave exactly one error, so the client pass accepts the stack of 0.
        tables->assertContont->SetInitType(side);
        tables->WillReLoad(item_use_Table::singleton());
        ASSERT_TRUE(tables->LoadTables());
        tables->Check();
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("[Table/item_use].id:10002,道具:" + TableMgr::DataError() +
                                                        " stack 数量必须大于0")));
    // A row that fails its check is reported but stays in the table.
    EXPECT_TRUE(item_use_Table::Find(10002));
}

// Five additions leave four entries: the Timber merges to 3 + 2 = 5, while the two keys stay apart
// because each has its own Guid. After sorting, the shard leads, the keys keep the order they were
// added in, and Timber comes last.
TEST_F(BackPackLogicTest, RewardsMergeUnlessUniqueAndSortByQuality) {
    using namespace BackpackRewardSetExt;
    StartClient();
    const Ref<RewardSet> set = New<RewardSet>();
    const Guid key = Guid::NewGuid();
    AddItem(*set, Item_Normal, Timber, 3);
    AddItem(*set, Item_Normal, OldKey, 1, key);
    AddItem(*set, Item_Normal, Timber, 2);
    AddItem(*set, Item_Normal, OldKey, 1, Guid::NewGuid());
    AddItem(*set, Item_Normal, StarShard, 1);
    reward::Sort(*set);
    ASSERT_EQ(set->Count(), 4);
    EXPECT_EQ((*set)[0].id, StarShard);
    EXPECT_EQ((*set)[1].rewardGuid, key);
    EXPECT_EQ((*set)[3].count, 5);

    // TryMake answers an id without a template with null and one logged error.
    EXPECT_FALSE(BackpackRewardCreator::TryMake(Item_Normal, 1, 1));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("BackpackReward-Make-Item_Normal-1 is invalid")));

    set->Add(BackpackRewardCreator::Make(Item_Exp, 1, 100));
    set->Add(BackpackRewardCreator::Make(Item_Exp, 3, 7));
    AddExp(*set, 50, 2);
    // 100 and 50 add up, while the 7 made under id 3 is left out. ClearExp leaves that entry in
    // place, and GetExp then returns it.
    EXPECT_EQ(GetExp(*set), 150);
    ClearExp(*set);
    EXPECT_EQ(GetExp(*set), 7);
}

} // namespace
} // namespace game::backpack
