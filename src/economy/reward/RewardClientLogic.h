#pragma once

#include "base/Dict.h"
#include "economy/reward/api/IRewardLogic.h"
#include "shell/player/PlayerLogicPublic.h"

namespace game::reward {

/// The queue of pop-ups (RewardClientLogic.cpp) and the factory of cells (RewardClientLogicGrids.cpp).
class RewardClientLogic final : public PlayerLogicPublicSingleton<RewardClientLogic>, public IRewardLogic {
public:
    static constexpr std::string_view repeatError = "Game.Rewards.RewardClientLogic repeat s_singleton error!";

    void ShowRewardList(Ref<RewardData> reward) override;
    void ShowRewardList(const Ref<RewardSet>& rewards, eRewardDisplayType kind) override;
    /// Queued even when it is empty, and shown after all plain pop-ups.
    void ShowRewardListGroup(Ref<RewardGroupData> reward);
    void CheckCachedReward() override;

    void RegisterRewardPublic(eRewardType type, const Ref<IRewardPublicClient>& rewardPublic) override;
    Ref<IRewardPublicClient> GetRewardPublic(eRewardType type) const override;
    Ref<RewardSet> GetRewardSet(const List<int>& ids) const override;

    Ref<ICountableGrid> CreateRewardGrid(const Reward& reward, const Ref<Node>& gridTarget, bool showNum,
                                         bool showDetail = false) override;
    Grids CreateRewardGrids(const Ref<RewardSet>& rewardSet, const Ref<Node>& gridTarget, bool showNum) override;
    Grids CreateRewardGrids(const List<int>& ids, const Ref<Node>& gridTarget, bool showNum) override;
    Grids CreateRewardGrids(const Ref<RewardGroupSet>& rewards, const Ref<Node>& gridTarget, bool showNum) override;
    Grids CreateRootRewardGrid(int id, const Ref<Node>& gridTarget) override;
    Grids CreateSimpleRewardGrid(const List<int>& ids, const Ref<Node>& gridTarget) override;
    Ref<ICountableGrid> CreateCustomRewardGrid(const Reward& reward, const Ref<Node>& gridTarget,
                                               const CustomRewardMaker& customFunc) override;

    Ref<Node> CreateRewardShow(const Reward& reward, const Ref<Node>& gridTarget, Action<> click,
                               const Ref<ResourceSet>& resource) override;
    /// The template that marks the cells of such a group, or the empty text.
    static std::string GetRewardGroupTip(eRewardGroupType group);
    /// Plays the reward's effect over a cell that has none yet.
    static void CreateRewardEffects(const Reward& reward, const Ref<Node>& cell);

private:
    void BindPushes(PushTable& pushes) override;

    void ScheduleCheck();
    bool IsShowing() const;
    Task<> CheckRewardImpl();
    Ref<RewardGroupData> TakeNext();

    Ref<ICountableGrid> CreateSimpleCell(const Reward& reward, const Ref<Node>& gridTarget);

    Dict<eRewardType, Weak<IRewardPublicClient>> rewardPublicDic;
    Dict<eRewardDisplayType, Ref<RewardData>> cachedReward;
    Dict<eRewardDisplayType, Ref<RewardGroupData>> cachedRewardGroup;
    bool frameRewardGet = false; // a check is due: in the next frame, or when the pop-up has gone
    bool awaitsWindow = false;   // the next pop-up waits for the last one to go
};

} // namespace game::reward
