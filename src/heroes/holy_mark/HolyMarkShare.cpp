/*
 * Sums the attributes of the marks in a hero's slots and then adds the resonances of its holy
 * core. It keeps no state and finds marks only through the given lookup.
 */
#include "heroes/holy_mark/api/HolyMarkShare.h"

#include "heroes/holy_mark/HolyMarkPublic.h"
#include "tables/rows/heroes/HeroTable.h"

namespace game::holy_mark {

int HolyCoreSystemID() {
    return HolyMarkPublic::SYSTEMIDCORE;
}

hero::PropertySet HolyMarkShare(int heroId, Guid heroGuid, const Ref<HolyMarkData>& record, const MarkOf& markOf,
                                bool coreOpen) {
    hero::PropertySet pros;
    const Ref<hero_ITEM> row = HeroTable::Find(heroId);
    if (!row)
        return pros;
    if (record)
        for (const auto& [slot, guid] : record->holyMarkSlots)
            if (const Ref<DBHolyMarkData> mark = markOf(guid))
                HolyMarkPublic::ComputeHolyMarkPros(mark, pros);
    const std::optional<List<int>> active = HolyMarkPublic::ActiveCoreResonance(row->holycore, record);
    // No result means that the core's level has no row; the marks' sum then stands alone.
    if (std::optional<hero::PropertySet> withCore =
            HolyMarkPublic::ComputeHolyCorePros(coreOpen, heroId, heroGuid, record, active, pros))
        pros = std::move(*withCore);
    return pros;
}

} // namespace game::holy_mark
