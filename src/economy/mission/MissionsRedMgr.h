#pragma once

// The badges of the achievement categories. A category whose rows wait on heroes, teams, marks and the like keeps its
// answer until one of those changes (`mainKeyList`), a claim, or a period boundary; its other rows are asked anew.

#include "base/Dict.h"
#include "base/Set.h"
#include "economy/mission/api/MissionTemplates.h"
#include "framework/Singleton.h"
#include "records/mission/MissionData.h"
#include "records/statistics/Enums.h"

namespace game::mission {

class MissionLogic;

class MissionsRedMgr final : public Singleton<MissionsRedMgr> {
public:
    struct MissionItemData {
        Ref<IMissionTemplate> item;
        bool HasEventChangeData = false;
    };

    struct MissionTypeData : Object {
        void InitItem(const Ref<IMissionTemplate>& template_);

        List<MissionItemData> allList;
        List<Ref<IMissionTemplate>> fixedList;
        bool HasEventChangeData = false;
        bool hasData = false;
        bool result = false;
    };

    /// The kinds of condition whose changes come as events.
    static const Set<statistics::eConditionType>& mainKeyList();
    /// Whether a reach condition of the row is of such a kind.
    static bool IsAddChange(const IMissionTemplate& template_);

    /// Files an achievement row under its category; other rows are ignored.
    void InitItem(const Ref<IMissionTemplate>& item);
    bool HasMissionRedByType(const MissionLogic& logic, int type, const Ref<MissionData>& missionData);
    void ClearAll();
    void ChangeEventType(statistics::eConditionType type);

    Dict<int, Ref<MissionTypeData>> achieveMentDataDic;
};

} // namespace game::mission
