#pragma once

// The shop tables: shops, their shelves and goods, the tabs that group them, weighted discounts and the price ladders
// of card-point goods, and the store products of real-money goods per platform. Lists in a cell are split on '#'.

#include "base/Dict.h"
#include "base/NullableString.h"
#include "economy/shop/api/ShopRules.h"
#include "economy/shop/api/ShopTemplates.h"
#include "records/shop/ShopData.h"
#include "tables/SingletonTable.h"
#include "tables/rows/rewards/reward_ITEM.h"

#include <cstdint>
#include <map>
#include <vector>

namespace game::shop {

/// "shop_discount": one discount that an item may be generated with.
struct shopDiscount_table_item : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    float discount = 0; // the share of the price that the buyer pays, in percent
    int weight = 0;
};

/// "shop_rule": one shop.
struct shop_table_item : TableItem, IShop {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void CheckImp(AssertContont& check) override;

    Shop_Enum Type() const override { return Shop_Enum{type}; }
    bool bRandomShelf() const { return israndom > 0; }
    bool bSort() const { return sort > 0; }

    int id = 0;
    int type = 0;
    int name = 0;          // the tab's text
    int refresh_id = 0;    // negative: the shop never refreshes
    int money_id = 0;      // of a manual refresh; 0 or less: none
    int money_show_id = 0; // shown in the top bar before gold and diamonds
    NullableString shop_shelf_id;
    int shelf_num = 0;
    int israndom = 0;
    int talk_id = 0; // the keeper's talk
    int discount_num = 0;
    NullableString tab_res;
    NullableString grid_res;   // the template of the goods' cells
    NullableString buytip_res; // not blank: a confirmed purchase opens the buy window first
    int condition = 0;         // below 1: always open
    int condition_value = 0;
    int condition_value1 = 0;
    int sort = 0;
    int actid = 0; // above 0: the shop belongs to an activity
};

/// "shop_rule_s".
struct shop_table_s_item : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    NullableString act_text;
};

/// "shop_shelf": the server fills a shop's shelves from these.
struct shopGridRule_table_item : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void CheckImp(AssertContont& check) override;

    int RuleValue() const { return item_type * 256 + item_rarity; }

    int id = 0;
    int item_type = 0;
    int item_rarity = 0;
    int shop_item_id = 0;
};

/// "shop_item": goods that a shop may sell.
struct shopItem_table_item : TableItem, IShopTemplate {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;
    void CheckImp(AssertContont& check) override;

    std::string I_mIcon() const override { return icon.str(); }
    int I_price() const override { return price; }
    int I_limit() const override { return limit_num; }
    money::Currency I_moneyType() const override { return money::Currency{money_id}; }
    int I_templateId() const override { return id; }
    Reward mainItem() const override { return (*rewardSet)[0]; }
    Ref<RewardSet> rewards() const override { return rewardSet; }
    bool CanbeFoundInShop(Shop_Enum type) const override;
    int I_conditionId() const override { return conditionVal; }

    bool I_statistical() const { return if_statistical > 0; }
    int I_condition() const { return condition; }
    Ref<RewardSet> giveBackRewards() const { return rewardsGiveBack; }
    bool CanbeFoundInShop(int shopId) const;
    /// Only the server draws discounts: from the rows of "shop_discount", or from another table of them.
    void CreateDiscount();
    void CreateDiscount(Table<shopDiscount_table_item>& discounts);
    float CalculateDiscount() const;
    Ref<ShopDBItem> toShopItem(bool discount) const;

    int id = 0;
    NullableString shop_id; // the shops that may sell it
    int money_id = 0;
    int price = 0;
    int item_rarity = 0;
    int ratio = 0;
    int playlv_down = 0;
    int playlv_up = 0;
    int refresh_id = 0;
    int limit_num = 0;
    NullableString shop_discount_id;
    NullableString icon;
    List<Ref<RewardTemplate>> rewardTemplates;
    int lifeTime = 0;
    int if_statistical = 0;
    int condition = 0;
    int conditionVal = 0;
    List<Ref<RewardTemplate>> rewardGiveBackTemplates;

    Ref<RewardSet> rewardSet = New<RewardSet>();
    Ref<RewardSet> rewardsGiveBack;
    std::map<int64_t, float> dicDiscount; // by running weight
    int64_t discountWeightSum = 0;
};

/// "shop_item_s".
struct shopItem_s_table_item : TableItem, IShopSTemplate {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    std::string I_name() const override { return name.str(); }
    std::string I_desc() const override { return desc.str(); }
    int I_mtemplateId() const { return id; }

    int id = 0;
    NullableString desc;
    NullableString name;
};

/// "shop_group": a group tab.
struct shopGroup_table_item : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    Shop_Group_Enum Type() const { return Shop_Group_Enum{type}; }
    /// Shown only while its activity runs.
    bool bLimitTime() const { return time_type == 2; }

    int id = 0;
    int name = 0;
    int type = 0;
    NullableString tab_res;
    int time_type = 0;
};

/// "shop_group_s": the shops of a group tab.
struct shopGroup_s_table_item : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;
    void CheckImp(AssertContont& check) override;

    bool HasShop(Shop_Enum type) const;

    int id = 0;
    NullableString group;
    List<int> shopIds;
};

/// "shop_root": a top-level tab.
struct shopRoot_table_item : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;

    int id = 0;
    int name = 0;
    NullableString group;
    NullableString tab_res; // under "UI/Dynamic/Shop/"
    List<int> groupIds;
};

/// One step of a price ladder.
struct ShopChip : Object {
    int chipCount = 0; // purchases up to which the price holds; after GetShopChip, those left at it
    int chipCost = 0;
};

/// "shop_chip": the price ladder of card-point goods.
struct shop_chip_table_item : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    /// The price after `count` purchases, with the purchases left at it (at most 99, -1 at the last step).
    /// The steps as the rules of ShopRules.h take them.
    std::vector<LadderStep> Steps() const;
    Ref<ShopChip> GetShopChip(int count) const;
    Ref<ShopChip> GetFinalShopChip() const;
    /// The step that `count` purchases have just reached, unless it was the last.
    Ref<ShopChip> ReachNextChip(int count) const;

    int id = 0;
    List<Ref<ShopChip>> shopChipTemplate;
};

/// One platform's product of goods.
struct shopPlatformItem : Object {
    int platformId = 0;
    NullableString desc; // the store's product id
};

/// "shop_platform".
struct shopPlatform_table_item : TableItem, IShopPlatform {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;

    std::optional<std::string> GetIdentifierByPlatid(int shopPlatId) const override {
        return GetPlatIdentify(shopPlatId);
    }
    int I_mtemplateId() const { return id; }
    bool NeedFetch() const { return needFetch == 1; }
    bool HasPlat(int plat) const { return dicShopIdentify.ContainsKey(plat); }
    std::optional<std::string> GetPlatIdentify(int plat) const;

    int id = 0;
    int itemId = 0;
    int needFetch = 0;
    List<Ref<shopPlatformItem>> shopPlatTemplate;
    Dict<int, std::string> dicShopIdentify;
};

struct shopDiscount_table : SingletonTable<shopDiscount_table, shopDiscount_table_item> {};
struct shop_table : SingletonTable<shop_table, shop_table_item> {};
struct shop_s_table : SingletonTable<shop_s_table, shop_table_s_item> {};
struct shopGridRule_table : SingletonTable<shopGridRule_table, shopGridRule_table_item> {};

struct shopItem_table : SingletonTable<shopItem_table, shopItem_table_item> {
    /// The first row that a shop of the type may sell and whose main reward has that id.
    static Ref<shopItem_table_item> GetShopTable(Shop_Enum shopEnum, int id);
};

struct shopItem_s_table : SingletonTable<shopItem_s_table, shopItem_s_table_item> {
    static Ref<shopItem_s_table_item> GetShopTable(Shop_Enum shopEnum, int id);
};

struct shopGroup_table : SingletonTable<shopGroup_table, shopGroup_table_item> {};

struct shopGroup_s_table : SingletonTable<shopGroup_s_table, shopGroup_s_table_item> {
    /// The shops that some group lists, once each, in the order of their first mention.
    static List<Ref<shop_table_item>> GetShopTables();
};

struct shopRoot_table : SingletonTable<shopRoot_table, shopRoot_table_item> {};
struct shop_chip_table : SingletonTable<shop_chip_table, shop_chip_table_item> {};

struct shopPlatform_table : SingletonTable<shopPlatform_table, shopPlatform_table_item> {
    /// The first row of the goods that the platform sells.
    static Ref<shopPlatform_table_item> GetShopPlatformIdentifier(int itemId, int curPlat);
    /// The products whose store prices are fetched at login.
    static List<std::string> GetShopItemForPlatform(int curPlat);
};

} // namespace game::shop
