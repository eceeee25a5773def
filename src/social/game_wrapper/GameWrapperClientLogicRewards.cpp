#include "social/game_wrapper/GameWrapperClientLogic.h"

#include "economy/backpack/api/BackPackPublicPlugin.h"
#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/backpack/api/IItemGrid.h"
#include "economy/reward/api/IRewardLogic.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "ui/core/Setters.h"

namespace game::game_wrapper {
namespace {

using backpack::ItemType;

/// The item that stands for the player's experience.
constexpr int PlayerExpItem = 1001;

} // namespace

void GameWrapperClientLogic::HookRewards() {
    if (const auto sources = FindPlayerLogic<goods_source::IGoodsSourceLogic>())
        sources->RegisterGoodsTypeLogic(goods_source::GoodsType::Reward, this);
    if (const auto rewards = FindPlayerLogic<reward::IRewardPublicLogic>())
        for (const eRewardType type : {eRewardType::PlayerProperty, eRewardType::Diamond})
            rewards->RegisterRewardPublic(type, this);
}

Ref<ICountableGrid> GameWrapperClientLogic::CreateReward(const Reward& reward, const Ref<Node>& root, bool showNum,
                                                         bool) {
    if (reward.mainType == eRewardType::PlayerProperty) {
        const auto bag = FindPlayerLogic<backpack::IBackPackLogic>();
        const Ref<backpack::IItemGrid> grid =
            bag ? bag->CreatGrid(bag->GeBackPackItem(PlayerExpItem, reward.count, ItemType::Item_Exp), root) : nullptr;
        if (!grid) {
            LogError("CreateRewardGrid-PlayerProperty not exist.reward id is {0}", PlayerExpItem);
            return nullptr;
        }
        grid->SetCountVisible(showNum);
        return grid;
    }
    return nullptr;
}

std::optional<reward::SimpleRewardData> GameWrapperClientLogic::GetSimpleRewardData(const Reward&) {
    return std::nullopt;
}

void GameWrapperClientLogic::LoadImg(const Reward& reward, const Ref<Image>& img) {
    if (reward.mainType == eRewardType::PlayerProperty)
        if (const auto row =
                backpack::BackPackPublicPlugin::singleton()->GetItemTemplate(ItemType::Item_Exp, PlayerExpItem))
            SetPicture(img, row->iconPath());
}

void GameWrapperClientLogic::RegisterGoodsTypeTemplate(goods_source::GoodsType goodsType, goods_source::SourceType,
                                                       int ID) {
    const auto sources = FindPlayerLogic<goods_source::IGoodsSourceLogic>();
    Ref<RewardSet> set;
    if (!sources || !reward::RewardPublicPlugin::GetRewardsByID(ID, set) || !set)
        return;
    const Ref<backpack::BackPackPublicPlugin> items = backpack::BackPackPublicPlugin::singleton();
    for (const Reward& item : set->rewards) {
        if (item.mainType != eRewardType::BackPack)
            continue;
        if (const auto row = items->GetItemTemplate(ItemType{item.subType}, item.id))
            sources->RegisterGoodsTemplate(goodsType, ID, item.subType, item.id, row->I_access_type());
    }
}

} // namespace game::game_wrapper
