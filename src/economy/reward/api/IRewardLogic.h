#pragma once

// How features show rewards: in the pop-up, or as cells in a window of their own.
//
//     ClearChildren(prizes);
//     GetPlayerLogic<IRewardLogic>()->CreateRewardGrids(List{row->rewardId}, prizes, true);
//
// Cells are made by the display handler of each reward's main type, and belong to `gridTarget`. A reward whose type has
// no handler, and an id without a row, get no cell.

#include "economy/reward/api/RewardHandlers.h"
#include "records/reward/RewardData.h"

namespace game::reward {

constexpr Guid RewardLogicId{"8A9BAF2D-D779-45F4-B7E9-A6E4EDF8EC7F"};

using Grids = List<Ref<ICountableGrid>>;

class IRewardPublicLogic {
public:
    virtual ~IRewardPublicLogic() = default;

    /// Replaces an earlier handler. It is held weakly, being as a rule another logic of the player.
    virtual void RegisterRewardPublic(eRewardType type, const Ref<IRewardPublicClient>& rewardPublic) = 0;
    virtual Ref<IRewardPublicClient> GetRewardPublic(eRewardType type) const = 0;
};

class IRewardLogic : public IRewardPublicLogic {
public:
    /// Queues a pop-up, as the server's push does. Pop-ups open one at a time, from the next frame on; those of one
    /// kind that wait together become one, in the set of the first. Without rewards there is only a tip.
    virtual void ShowRewardList(Ref<RewardData> reward) = 0;
    /// The same for a bare set, which is copied.
    virtual void ShowRewardList(const Ref<RewardSet>& rewards, eRewardDisplayType kind) = 0;
    /// Opens the next pop-up, or raises the event below. For whoever holds up or ends a pop-up.
    virtual void CheckCachedReward() = 0;

    /// The sum of those rows of the reward table.
    virtual Ref<RewardSet> GetRewardSet(const List<int>& ids) const = 0;

    virtual Ref<ICountableGrid> CreateRewardGrid(const Reward& reward, const Ref<Node>& gridTarget, bool showNum,
                                                 bool showDetail = false) = 0;
    virtual Grids CreateRewardGrids(const Ref<RewardSet>& rewardSet, const Ref<Node>& gridTarget, bool showNum) = 0;
    virtual Grids CreateRewardGrids(const List<int>& ids, const Ref<Node>& gridTarget, bool showNum) = 0;
    /// The cells of a privilege group carry its mark.
    virtual Grids CreateRewardGrids(const Ref<RewardGroupSet>& rewards, const Ref<Node>& gridTarget, bool showNum) = 0;
    /// A row as its `showtype` says: one box (an IRewardGrid), a cell for each reward, or one for the first.
    virtual Grids CreateRootRewardGrid(int id, const Ref<Node>& gridTarget) = 0;
    /// Plain icons with their counts.
    virtual Grids CreateSimpleRewardGrid(const List<int>& ids, const Ref<Node>& gridTarget) = 0;
    /// The cell on the object that `customFunc` makes.
    virtual Ref<ICountableGrid> CreateCustomRewardGrid(const Reward& reward, const Ref<Node>& gridTarget,
                                                       const CustomRewardMaker& customFunc) = 0;
    /// The large presentation, for the types that have one; null for the others.
    virtual Ref<Node> CreateRewardShow(const Reward& reward, const Ref<Node>& gridTarget, Action<> click,
                                       const Ref<ResourceSet>& resource) = 0;

    /// The last pop-up has gone, and none waits.
    Event<> onAllRewardShowCloseEvent;
};

} // namespace game::reward
