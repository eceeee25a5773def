/*
 * Draws rewards that need the player's logics, mainly heroes and player experience, and records
 * which items a reward set can yield. HookRewards registers this object with the reward logic for
 * three reward types and with the goods-source logic for reward sets, and those features then call
 * back into the methods below. A hero reward is drawn through a temporary hero built from the
 * reward, and experience through a backpack item that represents it. A null or empty result tells
 * the caller that nothing was made here.
 */
#include "social/game_wrapper/GameWrapperClientLogic.h"

#include "economy/backpack/api/BackPackPublicPlugin.h"
#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/backpack/api/IItemGrid.h"
#include "economy/reward/api/IRewardLogic.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "economy/summon/api/IGetCardClientLogic.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "records/hero/AllHeroDatasInfo.h"
#include "records/hero/DBHero.h"
#include "tables/rows/heroes/HeroTable.h"
#include "ui/core/Setters.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game::game_wrapper {
namespace {

using backpack::ItemType;

/// The item that stands for the player's experience.
constexpr int PlayerExpItem = 1001;
/// "{0} rises to {1}! Now {3}, no longer {2}."
constexpr int QualityRaised = 904;

/// A stand-in of the rewarded hero at star 1 with the reward's quality.
Ref<hero::IHero> RewardedHero(const Reward& reward) {
    const auto heroes = GetPlayerLogic<hero::IHeroLogic>();
    // The record is built from the reward alone, so the picture shows the reward's quality even if
    // the player owns the same hero at another quality or star.
    const auto record = New<hero::DBHero>();
    record->cardId = reward.id;
    record->quality = reward.quality;
    record->starLevel = 1;
    return heroes->GetTempHero(record);
}

/// A tap on the head shows the hero's tip.
void ShowTipOnClick(const Ref<hero_widgets::IHeroHeadCard>& card) {
    card->onClick.Add(card, [](const Ref<hero_widgets::IHeroHeadCard>& tapped) {
        GetPlayerLogic<hero::IHeroLogic>()->ShowHeroTips(tapped);
    });
}

} // namespace

void GameWrapperClientLogic::HookRewards() {
    GetPlayerLogic<goods_source::IGoodsSourceLogic>()->RegisterGoodsTypeLogic(goods_source::GoodsType::Reward, this);
    const auto rewards = GetPlayerLogic<reward::IRewardPublicLogic>();
    for (const eRewardType type : {eRewardType::Hero, eRewardType::PlayerProperty, eRewardType::Diamond})
        rewards->RegisterRewardPublic(type, this);
}

// Makes a cell under root for experience or for a hero. The count's visibility is applied to the
// experience cell alone, since the hero branch ignores showNum.
Ref<ICountableGrid> GameWrapperClientLogic::CreateReward(const Reward& reward, const Ref<Node>& root, bool showNum,
                                                         bool) {
    if (reward.mainType == eRewardType::PlayerProperty) {
        const auto bag = GetPlayerLogic<backpack::IBackPackLogic>();
        // The reward's amount travels as the item's count: 500 experience becomes item 1001 with
        // count 500.
        const Ref<backpack::IItemGrid> grid =
            bag->CreatGrid(bag->GeBackPackItem(PlayerExpItem, reward.count, ItemType::Item_Exp), root);
        if (!grid) {
            LogError("CreateRewardGrid-PlayerProperty not exist.reward id is {0}", PlayerExpItem);
            return nullptr;
        }
        grid->SetCountVisible(showNum);
        return grid;
    }
    if (reward.mainType == eRewardType::Hero) {
        const Ref<hero::IHero> shown = RewardedHero(reward);
        // The window above lends its resources; outside a window the nearest widget does.
        const Ref<UIItemWidget> owner = root ? root->GetAbove<UIItemWidget>() : nullptr;
        // The head card needs both the temporary hero and a widget above root to lend resources. A
        // null root therefore ends in the error below and not in a card without an owner.
        const Ref<hero_widgets::IHeroHeadCard> card =
            shown && owner ? shown->CreateHeadCard(root, owner->resources(), false) : nullptr;
        if (!card) {
            LogError("CreateRewardGrid-Hero not exist.reward id is {0}", reward.id);
            return nullptr;
        }
        ShowTipOnClick(card);
        return card;
    }
    // Other types, Diamond among them, end here with null and without a log entry.
    return nullptr;
}

// Presents a hero that has just arrived, in one of three ways. A new hero gets the draw message,
// which is the returned node. A known hero whose quality rose gets a message box and null is
// returned. A known hero without a rise gets nothing. The click action is handed on in the first
// case alone, so a caller must not wait for it after a null result.
Ref<Node> GameWrapperClientLogic::RewardShow(const Reward& reward, const Ref<Node>& root, Action<> click,
                                             const Ref<ResourceSet>& resource) {
    if (reward.mainType != eRewardType::Hero)
        return nullptr;
    const auto heroes = GetPlayerLogic<hero::IHeroLogic>();
    const Ref<hero::RewardResult> arrival = heroes->GetAddRewardRestlt(reward.id);
    if (!arrival) {
        LogError("GameWrapperClientLogic RewardShow GetAddRewardRestlt==null,id={0}", reward.id);
        return nullptr;
    }
    if (arrival->isNew)
        return GetPlayerLogic<summon::IGetCardClientLogic>()->CreateGetCardMsg(root, reward.id, std::move(click),
                                                                               resource, reward.quality);
    // Equal or lower quality passes by silently: 3 to 4 opens the box, 4 to 4 does not.
    if (arrival->oldQuery < arrival->newQuery) {
        // The table is checked first, so an id without a hero row never reaches the temporary
        // hero.
        const Ref<hero::IHero> shown = HeroTable::Find(reward.id) ? RewardedHero(reward) : nullptr;
        if (!shown) {
            LogError("GameWrapperClientLogic RewardShow not find _Heros id={0}", reward.id);
            return nullptr;
        }
        const std::string raised = heroes->GetQueryStrById(arrival->newQuery);
        // The arguments follow the placeholders: {0} the hero's name, {1} the new quality, {2} the
        // old one, {3} the new one again. That is why the same text is passed twice.
        MessageBoxMgr::singleton()->ShowReplaceMsgBox(QualityRaised, false, shown->name(), raised,
                                                      heroes->GetQueryStrById(arrival->oldQuery), raised);
    }
    return nullptr;
}

Ref<Node> GameWrapperClientLogic::CreateCustomReward(const Reward& reward, const Ref<Node>& root,
                                                     const reward::CustomRewardMaker& createAction) {
    if (reward.mainType != eRewardType::Hero || !createAction)
        return nullptr;
    const Ref<Node> made = createAction(reward, root);
    // The caller's maker decides what is built. If a head card is found in the result it gains the
    // tip on tap; a node without one is returned as it is.
    if (const Ref<hero_widgets::IHeroHeadCard> card = made ? made->GetBelow<hero_widgets::IHeroHeadCard>() : nullptr)
        ShowTipOnClick(card);
    return made;
}

// Always empty, whatever the reward, so no simple data comes from this object.
std::optional<reward::SimpleRewardData> GameWrapperClientLogic::GetSimpleRewardData(const Reward&) {
    return std::nullopt;
}

// Leaves the image untouched when the type is neither of these two, or when the item row or the
// temporary hero cannot be found.
void GameWrapperClientLogic::LoadImg(const Reward& reward, const Ref<Image>& img) {
    if (reward.mainType == eRewardType::PlayerProperty)
        if (const auto row =
                backpack::BackPackPublicPlugin::singleton()->GetItemTemplate(ItemType::Item_Exp, PlayerExpItem))
            SetPicture(img, row->iconPath());
    if (reward.mainType == eRewardType::Hero)
        if (const Ref<hero::IHero> shown = RewardedHero(reward))
            shown->LoadImg(reward.id, img);
}

// Opens the reward set with this ID and registers its backpack items one by one, each with the
// set's ID as the source. A set 12 that holds items 7 and 8 yields two entries, both pointing back
// to 12. An unknown set registers nothing.
void GameWrapperClientLogic::RegisterGoodsTypeTemplate(goods_source::GoodsType goodsType, goods_source::SourceType,
                                                       int ID) {
    const auto sources = GetPlayerLogic<goods_source::IGoodsSourceLogic>();
    Ref<RewardSet> set;
    if (!reward::RewardPublicPlugin::GetRewardsByID(ID, set) || !set)
        return;
    const Ref<backpack::BackPackPublicPlugin> items = backpack::BackPackPublicPlugin::singleton();
    for (const Reward& item : set->rewards) {
        // Heroes, currencies and other types have no backpack template to look up, so they are
        // passed over.
        if (item.mainType != eRewardType::BackPack)
            continue;
        if (const auto row = items->GetItemTemplate(ItemType{item.subType}, item.id))
            sources->RegisterGoodsTemplate(goodsType, ID, item.subType, item.id, row->I_access_type());
    }
}

} // namespace game::game_wrapper
