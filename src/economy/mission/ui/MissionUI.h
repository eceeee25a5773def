#pragma once

// The window "Mission": a tab for each main type of mission, and the page of the type that is chosen. Every claim goes
// through the mission logic; the window redraws its open page when the logic says that the missions changed.

#include "economy/mission/api/MissionTemplates.h"
#include "ui/windows/View.h"

namespace game {
class TabList;
}

namespace game::mission {

class MissionDetail;

class MissionUI final : public View {
public:
    static constexpr const char* UIName = "Mission";
    static constexpr const char* Path = "UI/Mission/MissionUI";

    static void Describe(Class<MissionUI>& c);

    void ReturnMission();
    /// Opens the pages of that main type with that sub type, and closes the others.
    void OpenMissionMenu(eMissionMainType type, int subType);
    /// The main type's tab.
    void OnClickMenu(int index);
    void RefreshMission();
    void GotRewards(int id, Action<> showRewardEvent);
    /// The back key hides the node before it closes the window.
    void RegisterReturnInstance(const Ref<IUIItemReturnInstance>& item);

    List<Ref<MissionDetail>> missionDetails;
    Ref<Node> topMoneyUIRoot;
    Ref<TabList> tabList;
    eMissionMainType mainType = {};

private:
    void CreateImp() override;
    void CreateImp(const Value&) override { CreateImp(); }
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace game::mission
