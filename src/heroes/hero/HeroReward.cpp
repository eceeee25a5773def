/*
 * Validates a hero reward's id and quality against the hero table.
 */
#include "heroes/hero/HeroReward.h"

#include "base/Format.h"
#include "tables/rows/heroes/HeroTable.h"

namespace game::hero {

void HeroReward::CheckRewardVaild(const Reward& re, const Verdict& callback) const {
    const Ref<hero_ITEM> row = HeroTable::Find(re.id);
    std::string error;
    // The missing-row test comes first because the next branch reads the row; a quality below 1
    // skips the range check.
    if (!row)
        error = Format("英雄卡牌，id:{0} 不存在", re.id);
    else if (re.quality >= 1 && (re.quality < row->rarity || re.quality > row->rarity_max))
        error = Format("英雄卡牌，id:{0} 不可设置的品质", re.id);
    if (callback)
        callback(error.empty(), error);
}

} // namespace game::hero
