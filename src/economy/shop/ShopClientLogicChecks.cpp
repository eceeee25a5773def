/*
 * Answers yes-or-no questions about shops, shop groups and goods: whether they may be shown, and
 * whether the player's heroes have a use for them. Conditions from the shop tables go through
 * CheckCondition to the game wrapper logic. The hero checks read herosOnTeam, a snapshot taken by
 * RefreshHeros, so that method has to run before them and again after the team changes.
 */
#include "base/Parse.h"
#include "battle/team/api/ITeamLogic.h"
#include "economy/activity/api/IActivityClientLogic.h"
#include "economy/backpack/api/BackPackPublicPlugin.h"
#include "economy/shop/ShopClientLogic.h"
#include "economy/shop/ShopMgr.h"
#include "economy/shop/Tables.h"
#include "economy/shop/ui/UIShopTabs.h"
#include "heroes/hero/api/IHero.h"
#include "social/game_wrapper/api/IGameWrapperPublicLogic.h"

namespace game::shop {

constexpr int EquipmentFactor = 5, EquipmentFactorFragment = 8; // sub types of backpack items with hero details

bool ShopClientLogic::CheckShopOpen(int shopid) const {
    const Ref<shop_table_item> row = shop_table::Find(shopid);
    if (!row) {
        LogError("{0} CheckShopOpen shop_table_item id= {1} is null", ToString(), shopid);
        return false;
    }
    // A condition below 1 means that the shop has none. Meeting the condition is not enough, since
    // ShopMgr must also hold data for the shop.
    if (row->condition >= 1 && !CheckCondition(row->condition, row->condition_value, row->condition_value1))
        return false;
    return ShopMgr::singleton()->GetShopData(shopid) != nullptr;
}

// A shop type without an IShopPublicClient extension counts as available.
bool ShopClientLogic::CheckShopAvailable(Shop_Enum type) const {
    if (const Ref<IShopPublicClient> extension = As<IShopPublicClient>(GetShopPublic(type)))
        return extension->ShopAvailable(type);
    return true;
}

bool ShopClientLogic::CheckShopGroupCondition(UIShopGroup& group) const {
    const Ref<shopGroup_table_item> row = shopGroup_table::Find(group.groupId);
    // The activity check comes first because it also stores the activity in the group. Groups
    // without a row or a time limit skip it and depend on their toggle alone.
    if (row && row->bLimitTime() && !CheckShopActivity(group))
        return false;
    return group.CheckToggleVisible(false);
}

// The first activity whose data parses to the group id decides, even if a later one matches too.
// For group 12, data "12" matches, while empty text, "abc" and "13" are passed over. The match is
// written to group.activity whether or not it is in the Processing state.
bool ShopClientLogic::CheckShopActivity(UIShopGroup& group) const {
    const auto activities = GetPlayerLogic<activity::IActivityPublicLogic>();
    for (const Ref<activity::BaseActivity>& running :
         activities->GetActivitiesByType(activity::ActivityEnum::TimeLimitShop)) {
        int groupId = 0;
        if (running->data.str().empty() || !TryParseInt(running->data.str(), groupId) || groupId != group.groupId)
            continue;
        group.activity = running;
        return running->state == activity::ActivityState::Processing;
    }
    return false;
}

bool ShopClientLogic::CheckCondition(int condition, int val, int val1) const {
    return GetPlayerLogic<game_wrapper::IGameWrapperPublicLogic>()->ConditionMatch(
        game_wrapper::eGameCondition{condition}, val, val1);
}

void ShopClientLogic::RefreshHeros() {
    const Ref<team::ITeamLogic> teams = teamLogic.Lock();
    // Without a team logic the list becomes empty, so no goods are recommended, rather than
    // keeping heroes from an earlier call.
    herosOnTeam = teams ? teams->GetAllTeamHeros() : List<Ref<hero::IHero>>();
}

// Goods are recommended when at least one hero in the snapshot can equip the main item. Rewards
// other than backpack items are ruled out before the template lookup.
bool ShopClientLogic::CheckRecommand(const ShopItem& pic) const {
    if (pic.mainItem.mainType != eRewardType::BackPack)
        return false;
    const Ref<backpack::BackPackPublicPlugin> backpacks = backpack::BackPackPublicPlugin::singleton();
    const Ref<backpack::IITemTemplate> item =
        backpacks ? backpacks->GetItemTemplate(backpack::ItemType{pic.mainItem.subType}, pic.mainItem.id) : nullptr;
    return item && !GetHeroNeed(item).IsEmpty();
}

List<Ref<hero::IHero>> ShopClientLogic::GetHeroNeed(const Ref<backpack::IITemTemplate>& itemTemplate) const {
    List<Ref<hero::IHero>> need;
    if (!itemTemplate)
        return need;
    for (const Ref<hero::IHero>& hero : herosOnTeam)
        if (hero && hero->CanEquip(itemTemplate))
            need.Add(hero);
    return need;
}

bool ShopClientLogic::CheckNeedDetail(const Ref<IShopTemplate>& shopTemplate) const {
    if (!shopTemplate)
        return false;
    const Reward main = shopTemplate->mainItem();
    return main.mainType == eRewardType::BackPack &&
           (main.subType == EquipmentFactor || main.subType == EquipmentFactorFragment);
}

} // namespace game::shop
