#pragma once

// The reward bands of the ranking by battle value.

#include "tables/SingletonTable.h"

#include <map>

namespace game::power_ranking {

/// A band of places: from the previous row's `Mini` + 1 (or 1) to its own.
struct shiverranking_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int Mini = 0;
    int rewardID = 0;
};

class shiverranking_Table : public SingletonTable<shiverranking_Table, shiverranking_ITEM> {
public:
    /// The band that holds `place`; places beyond the last band get the last band.
    Ref<shiverranking_ITEM> FindRewardByPlace(int place) const;

    std::map<int, Ref<shiverranking_ITEM>> ArenaRankingsRewards;

protected:
    void InitImp(TableInitType initType) override;
};

} // namespace game::power_ranking
