/*
 * Builds the cells that show rewards, by handing each reward to the display handler registered for
 * its main type. The list versions come down to one cell per reward: ids are first summed into a
 * RewardSet, and groups are walked set by set. Simple cells share one prefab and ask the handler
 * just for image and count, while custom cells and reward shows are left to the handler entirely.
 * A main type without a live handler yields null for a single cell and no entry in a list.
 */
#include "economy/reward/RewardClientLogic.h"
#include "economy/reward/Tables.h"
#include "economy/reward/api/RewardListSort.h"
#include "economy/reward/ui/RewardGrid.h"
#include "economy/reward/ui/SimpleRewardGrid.h"
#include "ui/core/Instances.h"
#include "ui/effects/UINodeEffects.h"

namespace game::reward {

namespace {

// The `showtype` of a row; any other shows its first reward.
constexpr int AsOneBox = 0;
constexpr int AsEachReward = 1;

/// Effects are drawn for a cell of this size.
constexpr float EffectCellSize = 100;

// Keeps nulls out of the lists, so a list can be shorter than its rewards: three rewards, one of
// them without a handler, give two cells. Don't match cells to rewards by index.
void AddIfMade(Grids& cells, const Ref<ICountableGrid>& cell) {
    if (cell)
        cells.Add(cell);
}

} // namespace

// Only a weak reference is kept, so the registering module must hold its handler itself. Once the
// handler is gone, GetRewardPublic returns null as if it had not been registered. A second
// registration for a type replaces the first.
void RewardClientLogic::RegisterRewardPublic(eRewardType type, const Ref<IRewardPublicClient>& rewardPublic) {
    rewardPublicDic.Set(type, rewardPublic);
}

Ref<IRewardPublicClient> RewardClientLogic::GetRewardPublic(eRewardType type) const {
    return rewardPublicDic.Get(type).Lock();
}

// Returns a new set, never null, which the caller may change. An id without a row adds nothing,
// and an id listed twice is added twice.
Ref<RewardSet> RewardClientLogic::GetRewardSet(const List<int>& ids) const {
    const auto sum = New<RewardSet>();
    for (const int id : ids)
        sum->AddRewardSet(RewardPublicPlugin::GetRewardsByID(id));
    return sum;
}

Ref<ICountableGrid> RewardClientLogic::CreateRewardGrid(const Reward& reward, const Ref<Node>& gridTarget, bool showNum,
                                                        bool showDetail) {
    const Ref<IRewardPublicClient> display = GetRewardPublic(reward.mainType);
    const Ref<ICountableGrid> cell = display ? display->CreateReward(reward, gridTarget, showNum, showDetail) : nullptr;
    if (const Ref<Node> node = cell ? cell->GetTransform() : nullptr) {
        // Attaches the reward to the node itself, so that code holding just the node can find out
        // what it shows.
        node->Add<RewardDataBinder>()->data = reward;
        CreateRewardEffects(reward, node);
    }
    return cell;
}

void RewardClientLogic::CreateRewardEffects(const Reward& reward, const Ref<Node>& cell) {
    // A cell that already has the component keeps its first effect, even if it is called with
    // another reward.
    if (reward.effect.empty() || cell->Get<UINodeEffects>())
        return;
    const auto effects = cell->Add<UINodeEffects>();
    EffectAddData& entry = effects->m_effectCustoms.First();
    // Stretches the effect to the cell on each axis: a cell of 150 by 80 gets the scale 1.5 by
    // 0.8. The size is read once, so the cell should have its final size by now.
    entry.m_effectScale = {cell->size().x / EffectCellSize, cell->size().y / EffectCellSize, 1};
    entry.m_parent = cell;
    entry.path = Format("Effect/{0}", reward.effect);
    effects->m_auto = true;
}

Grids RewardClientLogic::CreateRewardGrids(const Ref<RewardSet>& rewardSet, const Ref<Node>& gridTarget, bool showNum) {
    Grids cells;
    if (rewardSet)
        for (const Reward& reward : *rewardSet)
            AddIfMade(cells, CreateRewardGrid(reward, gridTarget, showNum));
    return cells;
}

Grids RewardClientLogic::CreateRewardGrids(const List<int>& ids, const Ref<Node>& gridTarget, bool showNum) {
    return CreateRewardGrids(GetRewardSet(ids), gridTarget, showNum);
}

// Unlike the other lists, each cell is also marked with its group's tip. The inner call has
// already dropped nulls, so every cell here can be used directly.
Grids RewardClientLogic::CreateRewardGrids(const Ref<RewardGroupSet>& rewards, const Ref<Node>& gridTarget,
                                           bool showNum) {
    Grids cells;
    if (rewards)
        for (const Ref<RewardGroup>& group : *rewards)
            for (const Ref<ICountableGrid>& cell : CreateRewardGrids(group->rewards, gridTarget, showNum))
                cells.Add(cell)->SetIconTip(GetRewardGroupTip(group->group));
    return cells;
}

std::string RewardClientLogic::GetRewardGroupTip(eRewardGroupType group) {
    return group == eRewardGroupType::Privilege ? "UI/Reward/privilegeTip" : "";
}

// An unknown id gives an empty list. For a known one, `showtype` 1 makes a cell for each reward, 0
// makes one box for the row, and any other value, such as 2, makes a cell for the first reward
// alone.
Grids RewardClientLogic::CreateRootRewardGrid(int id, const Ref<Node>& gridTarget) {
    const Ref<reward_ITEM> row = RewardTable::Find(id);
    if (!row)
        return {};
    if (row->showtype == AsEachReward)
        return CreateRewardGrids(row->rewards, gridTarget, true);

    Grids cells;
    if (row->showtype != AsOneBox) {
        // Relies on the row having at least one reward.
        AddIfMade(cells, CreateRewardGrid((*row->rewards)[0], gridTarget, true));
    } else if (const auto box = CreateWidget<RewardGrid>("UI/Reward/RewardGrid", gridTarget)) {
        // The box gets the id of the row and not its rewards, so it looks up the content itself.
        box->SetData(id);
        cells.Add(box);
    }
    return cells;
}

Grids RewardClientLogic::CreateSimpleRewardGrid(const List<int>& ids, const Ref<Node>& gridTarget) {
    const Ref<RewardSet> rewards = GetRewardSet(ids);
    Grids cells;
    for (const Reward& reward : *rewards)
        AddIfMade(cells, CreateSimpleCell(reward, gridTarget));
    return cells;
}

// A missing handler returns null silently, as in CreateRewardGrid; the later failures are logged,
// because there the prefab or the handler's data is at fault. Neither a RewardDataBinder nor an
// effect is added to these cells.
Ref<ICountableGrid> RewardClientLogic::CreateSimpleCell(const Reward& reward, const Ref<Node>& gridTarget) {
    const Ref<IRewardPublicClient> display = GetRewardPublic(reward.mainType);
    if (!display)
        return nullptr;
    // Logs and yields a null that converts to the return type, so each check below can leave in
    // one statement.
    const auto fail = [this](std::string_view format) {
        MyLog::LogError(format, ToString());
        return nullptr;
    };
    const Ref<Node> itemObj = CreateInstance("UI/Reward/SimpleRewardGrid", gridTarget);
    if (!itemObj)
        return fail("{0}:CreateSimpleRewardGrid-Gameobject-itemObj is null");
    const auto cell = itemObj->Get<SimpleRewardGrid>();
    if (!cell)
        return fail("{0}:CreateSimpleRewardGrid-itemObj上不存在SimpleRewardGrid");
    const std::optional<SimpleRewardData> data = display->GetSimpleRewardData(reward);
    if (!data)
        return fail("{0}:CreateSimpleRewardGrid-无法获取物品信息");
    cell->SetData(data->img, data->iconset, data->count);
    return cell;
}

// Also null when the handler made a node that carries no ICountableGrid.
Ref<ICountableGrid> RewardClientLogic::CreateCustomRewardGrid(const Reward& reward, const Ref<Node>& gridTarget,
                                                              const CustomRewardMaker& customFunc) {
    const Ref<IRewardPublicClient> display = GetRewardPublic(reward.mainType);
    const Ref<Node> made = display ? display->CreateCustomReward(reward, gridTarget, customFunc) : nullptr;
    return made ? made->Get<ICountableGrid>() : nullptr;
}

Ref<Node> RewardClientLogic::CreateRewardShow(const Reward& reward, const Ref<Node>& gridTarget, Action<> click,
                                              const Ref<ResourceSet>& resource) {
    const Ref<IRewardPublicClient> display = GetRewardPublic(reward.mainType);
    // Without a handler `click` is dropped and will not be called.
    return display ? display->RewardShow(reward, gridTarget, std::move(click), resource) : nullptr;
}

} // namespace game::reward
