/*
 * Reads the reward bands and indexes them by their last place, `Mini`, for lookup by place.
 */
#include "modes/power_ranking/Tables.h"

#include "base/Format.h"
#include "shell/helpers/ranking/PlaceBands.h"
#include "tables/binding/Columns.h"

namespace game::power_ranking {

void shiverranking_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(Mini, "Mini");
    c.FieldTitle(rewardID, "rewardID");
}

void shiverranking_Table::InitImp(TableInitType initType) {
    Table::InitImp(initType);
    // Emptied first, so that rows of an earlier initialisation do not count as duplicates.
    ArenaRankingsRewards.clear();
    for (const Ref<shiverranking_ITEM>& row : items())
        if (!ArenaRankingsRewards.emplace(row->Mini, row).second)
            Throw(ErrorKind::DuplicateKey,
                  Format("An item with the same key has already been added. Key: {0}", row->Mini));
}

// With `Mini` 1, 3 and 10, place 2 gets the row of 3 and place 50 the row of 10.
Ref<shiverranking_ITEM> shiverranking_Table::FindRewardByPlace(int place) const {
    return FindBandByPlace(ArenaRankingsRewards, place);
}

} // namespace game::power_ranking
