#pragma once

// The arena's robots by place, and its reward bands by place.

#include "tables/SingletonTable.h"

#include <map>

namespace game::arena {

struct Arenarobot_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void CheckImp(AssertContont& check) override;

    int id = 0;
    int rank = 0;
    int zhanli_Mini = 0;
    int zhanli_Maxi = 0;
    int zhenrong = 0;
    int level = 0;
};

/// A band of places: from the previous row's `Mini` + 1 (or 1) to its own.
struct ranking_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int Mini = 0;
    int rewardID = 0;
    /// The gold that a like earns a player of this band.
    int like_goldnum = 0;
    int popularity_rewardID = 0;
};

class ArenarobotTable : public SingletonTable<ArenarobotTable, Arenarobot_ITEM> {
public:
    std::map<int, Ref<Arenarobot_ITEM>> Arenarobots;

protected:
    void InitImp(TableInitType initType) override;
    void CheckImp(AssertContont& check) override;
};

class RankingTable : public SingletonTable<RankingTable, ranking_ITEM> {
public:
    /// The band that holds `place`; places beyond the last band get the last band.
    Ref<ranking_ITEM> FindRewardByPlace(int place) const;

    std::map<int, Ref<ranking_ITEM>> ArenaRankingsRewards;

protected:
    void InitImp(TableInitType initType) override;
    void CheckImp(AssertContont& check) override;
};

} // namespace game::arena
