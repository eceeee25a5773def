#pragma once

#include "base/Dict.h"
#include "economy/mission/api/MissionTemplates.h"
#include "shell/plugins/FeaturePlugin.h"

#include <functional>

namespace game::mission {

/// The mission rows by kind. Daily and Week read the same files; TimeLimit has no boxes.
class MissionPublicPlugin : public Singleton<MissionPublicPlugin, FeaturePlugin> {
public:
    using TemplateLookup = std::function<Ref<IMissionTemplate>(int)>;
    using TextLookup = std::function<Ref<IMissionSTemplate>(int)>;
    using BoxLookup = std::function<Ref<IMissionActiveCountTemplate>(int)>;

    static void RequestPlugin(PluginRequests& requests);

    void RegisterMissionTemplates(eMissionMainType type, TemplateLookup func, TextLookup func1);
    void RegisterMissionActiveCountTemplates(eMissionMainType type, BoxLookup func);

    // Null for an unknown id. The first two log a kind without a lookup; the names stay quiet.
    static Ref<IMissionTemplate> GetMissionTemplate(eMissionMainType type, int id);
    static Ref<IMissionActiveCountTemplate> GetMissionActiveCountTemplate(eMissionMainType type, int id);
    static Ref<IMissionSTemplate> GetMissionSTemplate(eMissionMainType type, int id);

    static bool HasMission(eMissionMainType type);
    static bool HasMissionItem(eMissionMainType type, int id);
    static bool HasMissionActiveCount(eMissionMainType type);
    static bool HasMissionActiveCountItem(eMissionMainType type, int id);

    /// A mission runs while one of its conditions does, so one without conditions never runs.
    static bool IsTimeLimitRunning(const Ref<IMissionTemplate>& item);
    static bool IsTimeLimitRunning(eMissionMainType type, int id) {
        return IsTimeLimitRunning(GetMissionTemplate(type, id));
    }
    /// Every condition of the mission has a value here, so the server need not keep one.
    static bool MissionHasStatisticData(const Ref<IMissionTemplate>& item);
    static bool MissionHasStatisticData(eMissionMainType type, int id) {
        return MissionHasStatisticData(GetMissionTemplate(type, id));
    }

    Task<> ReadyResources() override;
    Task<> Create() override;

private:
    Dict<eMissionMainType, TemplateLookup> missionTemplatesFunc;
    Dict<eMissionMainType, TextLookup> missionSTemplatesFunc;
    Dict<eMissionMainType, BoxLookup> missionActiveCountTemplates;
};

} // namespace game::mission
