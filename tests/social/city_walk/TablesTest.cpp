#include "social/city_walk/Tables.h"
#include "economy/backpack/api/BackPackPublicPlugin.h"
#include "social/city_walk/Values.h"
#include "tables/TableMgr.h"
#include "tables/binding/Columns.h"
#include "tests/social/city_walk/CityWalkTest.h"
#include "tests/tables/TrustingChecks.h"

namespace game::city_walk {
namespace {

using testing::ElementsAre;
using ItemType = backpack::BackPackEnum::ItemType;

struct IdRow : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override { c.FieldTitle(id, "id"); }

    int id = 0;
};

using TablesTest = CityWalkTest;

TEST_F(TablesTest, GiftsAreTheBackpacksItemsOfTheirKind) {
    SetTable("item_gift",
             "id|gift_type|qlty|iconset|iconimg|frameset|frameimg|price|RMB_price|stack|useTarget|love|"
             "access_type\n101|1|2|GiftIcon|flower|||20|1|9999|0|20|1\n105|2|3|GiftIcon|book|||30|1|0|0|30|1\n");
    SetTable("en/item_gift_s", "id|name|tips|usepath|getpath|gift_name\n101|Posy|a b$c d$e|||Flowers\n"
                               "105|Book|no sign here|||Books\n");
    StartClient();
    const Ref<backpack::BackPackPublicPlugin> backpack = backpack::BackPackPublicPlugin::singleton();
    const Ref<backpack::IITemTemplate> posy = backpack->GetItemTemplate(ItemType::Item_Gift, 101);
    ASSERT_TRUE(posy);
    EXPECT_EQ(posy->iconPath(), IconPath("GiftIcon", "flower"));
    EXPECT_EQ(posy->I_model(), 0);
    EXPECT_EQ(posy->I_iconsetB(), "");
    EXPECT_FALSE(backpack->GetItemTemplate(ItemType::Item_Gift, 999));

    const Ref<backpack::IITemSTemplate> texts = backpack->GetItemSTemplate(ItemType::Item_Gift, 101);
    EXPECT_EQ(texts->I_tips(), "ab");
    EXPECT_EQ(texts->I_funcTips(), "cd");
    EXPECT_EQ(item_gift_s_Table::Find(101)->giftTypeName, "Flowers");
    EXPECT_EQ(item_gift_s_Table::Find(105)->tips, "nosignhere");
    EXPECT_EQ(item_gift_s_Table::Find(105)->funcTips, "");

    // The tables' check pass reports the row that cannot stack, once, and keeps it.
    const Ref<TableMgr> tables = TableMgr::singleton();
    tables->WillLoadPublic<Table<IdRow>>("piece"); // the heroes' own check needs it
    ASSERT_TRUE(tables->LoadTables());
    tables->assertContont = New<TrustingChecks>();
    tables->Check();
    log.ExpectError("礼物：表配置错误: stack 数量必须大于0");
    EXPECT_TRUE(item_gift_Table::Find(105));
}

TEST_F(TablesTest, PlacesAndSpotsAreIndexedInFileOrder) {
    StartClient();
    List<int> order;
    for (const Ref<scene_meet_ITEM>& place : scene_meet_Table::singleton()->SceneMeetOrderList)
        order.Add(place->id);
    EXPECT_EQ(order, (List<int>{1, 2, 3, 4, 5, 6})); // the theatre and the residence share an order

    const Ref<meet_place_Table> spots = meet_place_Table::singleton();
    EXPECT_EQ(*spots->GetActions(1, eCityEvent::Delicious_food), (List<int>{1, 2}));
    EXPECT_EQ(*spots->GetActions(1, eCityEvent::Appointment), (List<int>{3, 4}));
    EXPECT_FALSE(spots->GetActions(1, eCityEvent::Gossip));
    EXPECT_FALSE(spots->GetActions(9, eCityEvent::Appointment));

    const Ref<social_Table> social = social_Table::singleton();
    EXPECT_EQ(social->GetHeroEventsByType(1003, eCityEvent::Listen_for)->Count(), 1);
    EXPECT_TRUE((*social->GetHeroEventsByType(1026, eCityEvent::Appointment)).IsEmpty());
    EXPECT_FALSE(social->GetHeroEventsByType(1200, eCityEvent::Gossip));
    EXPECT_EQ(social_Table::Find(3101)->type, eCityEvent::Gossip);

    EXPECT_EQ(*content_Table::singleton()->FoodsDic.Find(6), List<int>{106});
    EXPECT_FALSE(content_Table::singleton()->FoodsDic.Find(10));
    const Ref<evaluate_ITEM> grades = evaluate_Table::Find(1001);
    EXPECT_EQ(grades->foodtypes.Count(), 6);
    EXPECT_EQ(grades->datingtypes.Count(), 3);
    EXPECT_EQ(evaluate_talk_reward_Table::Find(1001)->favour_value_dating, (List<int>{60, 45, 30, 15}));
}

TEST_F(TablesTest, ListsByPrefixTakeEveryColumnOfThePrefixInColumnOrder) {
    SetTable("evaluate", "id|foodtype2|note|foodtype1|datingtype1\n7|4|x|3|1\n");
    StartClient();
    EXPECT_EQ(evaluate_Table::Find(7)->foodtypes, (List<int>{4, 3}));
    EXPECT_EQ(evaluate_Table::Find(7)->datingtypes, List<int>{1});
}

TEST_F(TablesTest, AnswersWithoutATalkAreDroppedAndTheRestMatchTheirTitlesByPosition) {
    StartClient();
    const Ref<option_ITEM> answers = option_Table::Find(3); // the second group has no talk
    ASSERT_EQ(answers->OptionItems.Count(), 3);
    EXPECT_EQ(answers->GetOptionItemDataByIndex(1).heartUpValue, 5);
    const Ref<option_s_ITEM> titles = option_s_Table::Find(3);
    EXPECT_EQ(titles->GetTitleByIndex(1), "Shall we go?");
    EXPECT_EQ(titles->GetTitleByIndex(3), "");
    EXPECT_FALSE(titles->GetTitleByIndex(-1));
    EXPECT_FALSE(titles->GetTitleByIndex(4));
    EXPECT_EQ(option_Table::Find(1)->OptionItems.Count(), 2);
}

TEST_F(TablesTest, TheConditionsArraysFollowTheirColumns) {
    StartClient();
    const Ref<social_condition_ITEM> weekends = social_condition_Table::Find(2);
    EXPECT_EQ(weekends->week, (List<int>{1, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(weekends->timeSection, (List<int>{0, 1, 1, 0, 0}));
    EXPECT_EQ(weekends->place, (List<int>{0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(weekends->favour, (List<int>{1, 1, 0, 0}));
    EXPECT_EQ(weekends->mood.Count(), 5);
}

TEST_F(TablesTest, WithoutTheValueTableEveryValueIsItsDefault) {
    const Values defaults;
    EXPECT_EQ(defaults.TongXunCostArray, (List<int>{25, 50, 75, 150, 300}));
    EXPECT_EQ(defaults.HeroPeriodIDs, (List<int>{9, 18, 10}));
    EXPECT_EQ(defaults.FingerResultLose_HeartUpValue, 50);
    EXPECT_EQ(defaults.FingerResultWin_RelationValue, 100);
    EXPECT_EQ(defaults.CityWalk_RefreshID, 1);

    SetValues({{2053, "30"}, {2046, "4"}, {2078, "2"}});
    StartClient();
    EXPECT_EQ(Values::Get().TongXunCostArray, (List<int>{30, 50, 75, 150, 300}));
    EXPECT_EQ(Values::Get().CityWalk_RefreshID, 27);
    EXPECT_EQ(New<CityWalkPublicDatas>()->FigerEnergy, 8);
}

} // namespace
} // namespace game::city_walk
