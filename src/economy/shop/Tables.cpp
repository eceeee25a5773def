/*
 * Binds the columns of the shop tables to row fields, turns raw cells into lists, reward sets and
 * maps, and answers lookups across the tables. A row gets its cells through CollectCustomFields,
 * Init then derives the ready-made values from them, and CheckImp reports ids that lead nowhere.
 * Rows refer to each other by id through the static Find of each table, so an answer that crosses
 * tables depends on the other table being loaded. On the server, Init also builds the running
 * weights from which toShopItem draws a discount.
 */
#include "economy/shop/Tables.h"

#include "base/Format.h"
#include "economy/money/api/MoneyPublicPlugin.h"
#include "economy/reward/api/Rewards.h"
#include "economy/shop/api/ShopRules.h"
#include "framework/BaseRandom.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "tables/AssertContont.h"
#include "tables/CellLists.h"
#include "tables/TableMgr.h"
#include "tables/binding/Columns.h"

#include <cstdint>

namespace game::shop {
namespace {

constexpr int RealMoney = 33;

// Ids without a row in "shop_rule" are passed over, so a list of unknown shops gives false, as an
// empty one does.
bool ListsShopOfType(const List<int>& shopIds, Shop_Enum type) {
    for (const int shopId : shopIds)
        if (const Ref<shop_table_item> shop = shop_table::Find(shopId); shop && shop->Type() == type)
            return true;
    return false;
}

} // namespace

void shopDiscount_table_item::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(discount, "discount");
    c.FieldTitle(weight, "weight");
}

// The strings are the column titles of the sheet and need not match the field names:
// condition_value is read from "conditionVal".
void shop_table_item::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(type, "type");
    c.FieldTitle(name, "name");
    c.FieldTitle(refresh_id, "refresh_id");
    c.FieldTitle(money_id, "money_id");
    c.FieldTitle(money_show_id, "money_show_id");
    c.FieldTitle(shop_shelf_id, "shop_shelf_id");
    c.FieldTitle(shelf_num, "shelf_num");
    c.FieldTitle(israndom, "israndom");
    c.FieldTitle(talk_id, "talk_id");
    c.FieldTitle(discount_num, "discount_num");
    c.FieldTitle(tab_res, "tab_res");
    c.FieldTitle(grid_res, "grid_res");
    c.FieldTitle(buytip_res, "buytip_res");
    c.FieldTitle(condition, "condition");
    c.FieldTitle(condition_value, "conditionVal");
    c.FieldTitle(condition_value1, "conditionVal1");
    c.FieldTitle(sort, "sort");
    c.FieldTitle(actid, "actid");
}

void shop_table_item::CheckImp(AssertContont& check) {
    // A static shop keeps its goods, so a random shelf would never be drawn again.
    if (refresh_id < 0 && bRandomShelf())
        MyLog::LogError("table shop error:item {0} static shop cannot use random shelf", id);
    if (check.initType() != TableInitType::Server)
        return;
    // Ids of 0 or less name no shelf and are skipped, which also lets an empty cell pass, since
    // the splitter gives it one id 0.
    for (const int shelf : CommonUtils::SplitArrayInt(shop_shelf_id.str()))
        if (shelf > 0)
            check.True(shopGridRule_table::Find(shelf) != nullptr,
                       Format("商品表 {0}，商店{1}中货架{2}不存在", TableMgr::DataError(), id, shelf));
}

void shop_table_s_item::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(act_text, "act_text");
}

void shopGridRule_table_item::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(item_type, "item_type");
    c.FieldTitle(item_rarity, "item_rarity");
    c.FieldTitle(shop_item_id, "shop_item_id");
}

// A row may leave shop_item_id at 0; just an id above 0 has to exist among the goods.
void shopGridRule_table_item::CheckImp(AssertContont& check) {
    if (check.initType() == TableInitType::Server && shop_item_id > 0)
        check.True(shopItem_table::Find(shop_item_id) != nullptr,
                   Format("商品貨架表 {0} 货架{1}商品{2}不存在", TableMgr::DataError(), id, shop_item_id));
}

void shopItem_table_item::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(shop_id, "shop_id");
    c.FieldTitle(money_id, "money_id");
    c.FieldTitle(price, "price");
    c.FieldTitle(item_rarity, "item_rarity");
    c.FieldTitle(ratio, "ratio");
    c.FieldTitle(playlv_down, "playlv_down");
    c.FieldTitle(playlv_up, "playlv_up");
    c.FieldTitle(refresh_id, "refresh_id");
    c.FieldTitle(limit_num, "limit_num");
    c.FieldTitle(shop_discount_id, "shop_discount_id");
    c.FieldTitle(icon, "icon");
    // Slots without a type above 0 are left out, so a row need not fill all its reward columns.
    c.ClassTitles(rewardTemplates, c.CountColumns("r", "p1"), [&](RewardTemplate& slot, int n) {
         c.FieldTitle(slot.type, {"r{0}", n});
         c.FieldTitle(slot.id, {"r{0}_p1", n});
         c.FieldTitle(slot.count, {"r{0}_p2", n});
         c.FieldTitle(slot.quality, {"r{0}_p3", n});
         c.FieldTitle(slot.effect, {"r{0}_p4", n});
     }).SetAddCondition([](const auto& slot) { return slot->type > 0; });
    c.FieldTitle(lifeTime, "lifeTime");
    c.FieldTitle(if_statistical, "if_statistical");
    c.FieldTitle(condition, "condition");
    c.FieldTitle(conditionVal, "conditionVal");
    c.ClassTitles(rewardGiveBackTemplates, c.CountColumns("giveBack", "p1"), [&](RewardTemplate& slot, int n) {
         c.FieldTitle(slot.type, {"giveBack{0}", n});
         c.FieldTitle(slot.id, {"giveBack{0}_p1", n});
         c.FieldTitle(slot.count, {"giveBack{0}_p2", n});
     }).SetAddCondition([](const auto& slot) { return slot->type > 0; });
}

// The template lists only carry the cells as far as this method and are empty afterwards; read
// rewardSet and rewardsGiveBack instead.
void shopItem_table_item::Init(TableInitType initType) {
    TableItem::Init(initType);
    rewardSet = New<RewardSet>();
    for (const Ref<RewardTemplate>& slot : rewardTemplates)
        rewardSet->AddReward(reward::MakeByResource(slot->type, slot->id, slot->count, -1, slot->effect));
    rewardTemplates.Clear();
    // With another init type no discount is prepared and rewardsGiveBack stays null, so
    // giveBackRewards() has to be tested before use there.
    if (initType == TableInitType::Server) {
        CreateDiscount();
        rewardsGiveBack = New<RewardSet>();
        for (const Ref<RewardTemplate>& slot : rewardGiveBackTemplates)
            rewardsGiveBack->AddReward(reward::MakeByResource(slot->type, slot->id, slot->count, -1));
    }
    rewardGiveBackTemplates.Clear();
}

void shopItem_table_item::CheckImp(AssertContont& check) {
    for (const Reward& reward : *rewardSet)
        reward::CheckResource(reward, check, "商店表 " + TableMgr::DataError());
    // Real money is exempt from the lookup among the game's currencies.
    if (money_id != RealMoney)
        check.True(money::MoneyPublicPlugin::CheckHaveMoney(money_id),
                   Format("商店{0} 货币:{1} 不存在", TableMgr::DataError(), money_id));
}

bool shopItem_table_item::CanbeFoundInShop(Shop_Enum type) const {
    return ListsShopOfType(CommonUtils::SplitArrayInt(shop_id.str()), type);
}

// Looks for the id in the cell itself and, unlike the overload by type, does not need the shop to
// have a row.
bool shopItem_table_item::CanbeFoundInShop(int shopId) const {
    return CommonUtils::SplitArrayInt(shop_id.str()).Contains(shopId);
}

// Without a discount table an empty one stands in: each id listed in the cell is then logged as
// missing, and the goods end up with no discounts.
void shopItem_table_item::CreateDiscount() {
    if (const Ref<shopDiscount_table> discounts = shopDiscount_table::singleton())
        CreateDiscount(*discounts);
    else
        CreateDiscount(*New<Table<shopDiscount_table_item>>());
}

// Starts from an empty map, so it can be called again with another table. Weights 10, 0 and 30
// leave two entries, under the keys 10 and 40, and a sum of 40.
void shopItem_table_item::CreateDiscount(Table<shopDiscount_table_item>& discounts) {
    dicDiscount.clear();
    discountWeightSum = 0;
    // An empty cell lists no discount, where the splitter gives it one id 0.
    const List<int> ids = shop_discount_id.empty() ? List<int>() : CommonUtils::SplitArrayInt(shop_discount_id.str());
    for (const int discountId : ids) {
        const Ref<shopDiscount_table_item> row = discounts.GetItemByID(discountId);
        if (!row) {
            MyLog::LogError("商店折扣表id-{0}-不存在", discountId);
            continue;
        }
        // A weight below 0 counts as none, and such a row is left out as one of 0 is: summed, it would take the
        // others' share and leave a total that no draw can be made from.
        if (row->weight <= 0) {
            MyLog::LogError("商店折扣表id-{0}-权重不能为0", discountId);
            continue;
        }
        // Summed in 64 bits, so that weights past an int's range still draw each by its share.
        discountWeightSum += row->weight;
        // The key is the sum including this row. As each weight added is above 0, the keys
        // strictly rise and no entry replaces an earlier one.
        dicDiscount[discountWeightSum] = row->discount;
    }
}

// Draws afresh on each call and changes nothing in the row. Goods with no usable discount row give
// 0.
float shopItem_table_item::CalculateDiscount() const {
    if (dicDiscount.empty())
        return 0;
    // A total past an int's range draws from two numbers of the generator.
    const int64_t drawn =
        discountWeightSum <= INT32_MAX
            ? BaseRandom::Next(0, static_cast<int>(discountWeightSum))
            : ((static_cast<int64_t>(BaseRandom::Next()) << 31) | BaseRandom::Next()) % discountWeightSum;
    // The map runs in rising key order, so the first key above the drawn number is the one whose
    // share it fell into. With the keys 10 and 40, a drawn 9 takes the first discount, and 10 or
    // 39 the second. The comparison must stay strict, or 10 would go to the first and give it one
    // number too many.
    for (const auto& [weight, discount] : dicDiscount)
        if (weight > drawn)
            return discount;
    return 0;
}

// Makes a new record on each call, stamped with the current time and with its purchases derived
// from limit_num. It assigns no GUID. The discount is drawn once here and stored, so the price
// does not change with later draws.
Ref<ShopDBItem> shopItem_table_item::toShopItem(bool discount) const {
    const Ref<ShopDBItem> item = New<ShopDBItem>();
    item->templateid = id;
    item->createTime = TimeMgr::singleton()->Now();
    item->canBuyCount = NewGoodsPurchases(limit_num);
    if (discount)
        item->discount = CalculateDiscount();
    return item;
}

void shopItem_s_table_item::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(desc, "desc");
    c.FieldTitle(name, "name");
}

void shopGroup_table_item::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(name, "name");
    c.FieldTitle(type, "type");
    c.FieldTitle(tab_res, "tab_res");
    c.FieldTitle(time_type, "time_type");
}

void shopGroup_s_table_item::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(group, "group");
}

// Split once here, because HasShop, CheckImp and GetShopTables all walk the list.
void shopGroup_s_table_item::Init(TableInitType initType) {
    TableItem::Init(initType);
    shopIds = CommonUtils::SplitArrayInt(group.str());
}

void shopGroup_s_table_item::CheckImp(AssertContont& check) {
    if (check.initType() != TableInitType::Server)
        return;
    for (const int shopId : shopIds)
        check.True(shop_table::Find(shopId) != nullptr,
                   Format("商店标签组表 {0} ShopTable Item {1} is null", TableMgr::DataError(), shopId));
}

bool shopGroup_s_table_item::HasShop(Shop_Enum type) const {
    return ListsShopOfType(shopIds, type);
}

void shopRoot_table_item::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(name, "name");
    c.FieldTitle(group, "group");
    c.FieldTitle(tab_res, "tab_res");
}

void shopRoot_table_item::Init(TableInitType initType) {
    TableItem::Init(initType);
    groupIds = CommonUtils::SplitArrayInt(group.str());
}

// Steps without a price above 0 are left out; the others form the ladder that Steps() hands to the
// rules.
void shop_chip_table_item::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "ID");
    c.ClassTitles(shopChipTemplate, c.CountColumns("price"), [&](ShopChip& chip, int n) {
         c.FieldTitle(chip.chipCost, {"price{0}", n});
         c.FieldTitle(chip.chipCount, {"quantity{0}", n});
     }).SetAddCondition([](const auto& chip) { return chip->chipCost > 0; });
}

namespace {

// Builds a new object, so the caller may change it without touching the table. Its chipCount holds
// the purchases left at the price, not the step's upper bound; no price gives null.
Ref<ShopChip> ChipOf(const std::optional<LadderPrice>& price) {
    if (!price)
        return nullptr;
    const Ref<ShopChip> chip = New<ShopChip>();
    chip->chipCost = price->cost;
    chip->chipCount = price->left;
    return chip;
}

} // namespace

// Built anew on each call, in the order of the row's steps. Here chipCount is still the upper
// bound of a step.
std::vector<LadderStep> shop_chip_table_item::Steps() const {
    std::vector<LadderStep> steps;
    for (const Ref<ShopChip>& tier : shopChipTemplate)
        steps.push_back({.upTo = tier->chipCount, .cost = tier->chipCost});
    return steps;
}

Ref<ShopChip> shop_chip_table_item::GetShopChip(int count) const {
    return ChipOf(PriceAt(Steps(), count));
}

Ref<ShopChip> shop_chip_table_item::GetFinalShopChip() const {
    return ChipOf(FinalPrice(Steps()));
}

// Matches only the exact bound of a step. With bounds of 5, 10 and 20, a count of 5 gives the step
// of 10, while 7 gives null. So does 20, because the loop stops before the last step; that also
// covers ladders of one step or none. The result is the table's own object, whose chipCount is the
// bound, so it must not be changed.
Ref<ShopChip> shop_chip_table_item::ReachNextChip(int count) const {
    for (int i = 0; i + 1 < shopChipTemplate.Count(); ++i)
        if (shopChipTemplate[i]->chipCount == count)
            return shopChipTemplate[i + 1];
    return nullptr;
}

void shopPlatform_table_item::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(itemId, "itemId");
    c.FieldTitle(needFetch, "needFetch");
    c.ClassTitles(shopPlatTemplate, c.CountColumns("sp", "id"), [&](shopPlatformItem& plat, int n) {
         c.FieldTitle(plat.platformId, {"sp{0}_id", n});
         c.FieldTitle(plat.desc, {"sp{0}_identify", n});
     }).SetAddCondition([](const auto& plat) { return plat->platformId > 0; });
}

// HasPlat and GetPlatIdentify read this map, not the list, so they find nothing before Init has
// run.
void shopPlatform_table_item::Init(TableInitType initType) {
    TableItem::Init(initType);
    for (const Ref<shopPlatformItem>& plat : shopPlatTemplate)
        dicShopIdentify.Set(plat->platformId, plat->desc.str());
}

// No value means that the row does not list the platform; a listed platform gives its stored text,
// even if that is blank.
std::optional<std::string> shopPlatform_table_item::GetPlatIdentify(int plat) const {
    if (const std::string* product = dicShopIdentify.Find(plat))
        return *product;
    return std::nullopt;
}

// Walks the rows in table order, and each test by type splits the row's shop cell again, so keep
// it out of code that runs every frame. Only the id of the main reward is compared, not its type.
Ref<shopItem_table_item> shopItem_table::GetShopTable(Shop_Enum shopEnum, int id) {
    if (const Ref<shopItem_table> table = singleton())
        for (const Ref<shopItem_table_item>& row : table->items())
            if (row->CanbeFoundInShop(shopEnum) && row->mainItem().id == id)
                return row;
    return nullptr;
}

// The localized rows do not name their shops, so the goods row is found first and its id is looked
// up here. Null if either row is missing.
Ref<shopItem_s_table_item> shopItem_s_table::GetShopTable(Shop_Enum shopEnum, int id) {
    const Ref<shopItem_table_item> row = shopItem_table::GetShopTable(shopEnum, id);
    return row ? Find(row->id) : nullptr;
}

// Ids without a shop row are skipped. Groups listing 1#2 and 2#3 give the shops 1, 2 and 3.
List<Ref<shop_table_item>> shopGroup_s_table::GetShopTables() {
    List<Ref<shop_table_item>> shops;
    if (const Ref<shopGroup_s_table> table = singleton())
        for (const Ref<shopGroup_s_table_item>& group : table->items())
            for (const int shopId : group->shopIds)
                if (const Ref<shop_table_item> shop = shop_table::Find(shopId); shop && !shops.Contains(shop))
                    shops.Add(shop);
    return shops;
}

// Both conditions must hold in the same row: if the first row of the goods lacks the platform, the
// search goes on to a later one.
Ref<shopPlatform_table_item> shopPlatform_table::GetShopPlatformIdentifier(int itemId, int curPlat) {
    if (const Ref<shopPlatform_table> table = singleton())
        for (const Ref<shopPlatform_table_item>& row : table->items())
            if (row->itemId == itemId && row->HasPlat(curPlat))
                return row;
    return nullptr;
}

// Rows that are not marked for fetching, or that have no product on this platform, add nothing.
// Repeats are kept, so two rows with the same product list it twice.
List<std::string> shopPlatform_table::GetShopItemForPlatform(int curPlat) {
    List<std::string> products;
    if (const Ref<shopPlatform_table> table = singleton())
        for (const Ref<shopPlatform_table_item>& row : table->items())
            if (row->NeedFetch())
                if (const std::optional<std::string> product = row->GetPlatIdentify(curPlat))
                    products.Add(*product);
    return products;
}

} // namespace game::shop
