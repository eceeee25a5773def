#pragma once

// The server decides every real drop. The client shows its result, and previews what a drop can yield.

#include "economy/backpack/api/IItemGrid.h"
#include "economy/drop/api/DropData.h"
#include "economy/money/api/IMoneyLogic.h"

namespace game::drop {

/// The cells of one display. They belong to their parent.
struct DropGrids {
    List<Ref<money::IMoneyGrid>> moneyGrids;
    List<Ref<backpack::IItemGrid>> itemGrids;
};

class IDropLogic {
public:
    virtual ~IDropLogic() = default;

    /// Every currency and item of a row of the drop table, unmerged. The counts are drawn anew from their ranges at
    /// each call. Null without a row.
    virtual Ref<DropData> GetDrop(int id) const = 0;
    /// The same, merged.
    virtual Ref<RewardSet> GetDropRewardSet(int id) const = 0;

    /// One cell for each currency of all the drops, then one for each item. A `wh` of zero keeps their size.
    virtual DropGrids AddGropGrids(const List<Ref<DropNetData>>& drops, const Ref<Node>& parent, bool showNum,
                                   Vector2 wh = {}) = 0;
    virtual DropGrids AddGropGrids(const List<Ref<DropData>>& drops, const Ref<Node>& parent, bool showNum,
                                   Vector2 wh = {}) = 0;
};

} // namespace game::drop
