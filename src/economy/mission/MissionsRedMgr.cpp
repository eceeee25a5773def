/*
 * Answers whether an achievement category should show its badge, remembering the costly part of
 * the answer. InitItem files the rows by category and splits off those that no listed event can
 * change. HasMissionRedByType asks MissionLogic about the rows and stores the outcome for the
 * event-driven ones. ChangeEventType and ClearAll drop the stored outcomes, so the next question
 * walks the rows again.
 */
#include "economy/mission/MissionsRedMgr.h"

#include "economy/mission/MissionLogic.h"
#include "social/statistics/api/Tables.h"

namespace game::mission {

using statistics::eConditionType;

// The set is built on the first call and shared by later ones. A kind belongs here only if its
// changes reach ChangeEventType; otherwise a stored answer would go stale.
const Set<eConditionType>& MissionsRedMgr::mainKeyList() {
    static const Set<eConditionType> kinds = [] {
        Set<eConditionType> set;
        for (const eConditionType kind : {eConditionType::PassOracleIDStarNum,
                                          eConditionType::ArenaRank,
                                          eConditionType::HeroHolyCoreLevel,
                                          eConditionType::HolyCoreLevelHeroNum,
                                          eConditionType::HeroQuality,
                                          eConditionType::HeroLevel,
                                          eConditionType::HeroStar,
                                          eConditionType::HeroBattlePower,
                                          eConditionType::HeroQualityNum,
                                          eConditionType::HeroLevelNum,
                                          eConditionType::HeroStarNum,
                                          eConditionType::HeroBattlePowerNum,
                                          eConditionType::TeamHeroGodFamilyNum,
                                          eConditionType::TeamHeroQualityNum,
                                          eConditionType::TeamHeroLevelNum,
                                          eConditionType::AppointMissionQualityNum,
                                          eConditionType::HeroQualityAwakenNum,
                                          eConditionType::HeroQualityBreakThroughNum,
                                          eConditionType::HolyMarkQualityNum,
                                          eConditionType::FactorLevelHeroNum,
                                          eConditionType::HeroFavorNum,
                                          eConditionType::TrainMaxEmblemNum,
                                          eConditionType::CityWalkHeroQingTing})
            set.Add(kind);
        return set;
    }();
    return kinds;
}

// One matching condition is enough. Conditions whose row or counter cannot be found are skipped.
bool MissionsRedMgr::IsAddChange(const IMissionTemplate& template_) {
    for (const int id : template_.I_reach_condition()) {
        const Ref<statistics::Achievement_condition_ITEM> row = statistics::Achievement_condition_Table::Find(id);
        if (!row)
            continue;
        eConditionType kind = row->key();
        // A condition on a counter is judged by the counter's own type, found through the first
        // subkey. With no subkey or with -1 the kind stays FromStatistics, which is not in the
        // set, so it does not match.
        if (kind == eConditionType::FromStatistics && !row->subkeys.IsEmpty() && row->subkeys[0] != -1) {
            const Ref<statistics::statistics_ITEM> counter = statistics::statistics_Table::Find(row->subkeys[0]);
            if (!counter)
                continue;
            kind = counter->type();
        }
        if (mainKeyList().Contains(kind))
            return true;
    }
    return false;
}

// Each row goes into allList, and the unflagged ones into fixedList as well, so they can be asked
// without the rest. The row must not be null; the outer InitItem checks that.
void MissionsRedMgr::MissionTypeData::InitItem(const Ref<IMissionTemplate>& template_) {
    const bool flagged = IsAddChange(*template_);
    if (flagged)
        HasEventChangeData = true;
    else
        fixedList.Add(template_);
    allList.Add({template_, flagged});
}

void MissionsRedMgr::InitItem(const Ref<IMissionTemplate>& item) {
    if (!item || item->eMissionMainType() != eMissionMainType::AchieveMent)
        return;
    Ref<MissionTypeData>& data = achieveMentDataDic.GetOrAdd(item->I_type());
    if (!data)
        data = New<MissionTypeData>();
    data->InitItem(item);
}

// The stored answer is not tied to the missionData passed in, so a change there, such as a claim,
// needs ClearAll before the next question.
bool MissionsRedMgr::HasMissionRedByType(const MissionLogic& logic, int type, const Ref<MissionData>& missionData) {
    const Ref<MissionTypeData> data = achieveMentDataDic.Get(type);
    if (!data)
        return false;
    // The stored result covers the flagged rows only. If it is true the badge shows at once; if
    // false, just the others are asked: with 5 rows of which 2 are flagged, that is 3 checks.
    if (data->HasEventChangeData && data->hasData) {
        if (data->result)
            return true;
        for (const Ref<IMissionTemplate>& item : data->fixedList)
            if (logic.IsShowRed(missionData, item))
                return true;
        return false;
    }
    for (const MissionItemData& entry : data->allList)
        if (logic.IsShowRed(missionData, entry.item)) {
            // Only a flagged row settles the stored result. When an unflagged row shows first,
            // flagged rows further on have not been asked, so nothing may be stored.
            if (entry.HasEventChangeData) {
                data->hasData = true;
                data->result = true;
            }
            return true;
        }
    // Getting here means that no row showed, flagged ones included, so false is a complete answer
    // for them.
    if (data->HasEventChangeData) {
        data->hasData = true;
        data->result = false;
    }
    return false;
}

// Dropping hasData is enough, because result is read only while it is set and is written again
// along with it.
void MissionsRedMgr::ClearAll() {
    for (const auto& [type, data] : achieveMentDataDic)
        data->hasData = false;
}

// Which category waits on which kind is not recorded, so one listed event clears them all. Other
// kinds need nothing, as rows without a listed kind are asked each time.
void MissionsRedMgr::ChangeEventType(eConditionType type) {
    if (mainKeyList().Contains(type))
        ClearAll();
}

} // namespace game::mission
