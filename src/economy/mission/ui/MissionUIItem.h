#pragma once

// A mission in a list of the mission window: its name, the condition that it asks for, how far it has come, its
// rewards, and one of four states: locked (not appeared), go (under way), claim (complete) or claimed. The cell polls
// its condition every frame, and redraws only when the count or the target has changed.

#include "economy/mission/api/MissionTemplates.h"
#include "ui/core/UIItemWidget.h"
#include "ui/widgets/lists/ILoopItem.h"

namespace game {
class AButton;
class Slider;
} // namespace game

namespace game::mission {

class MissionUIItem final : public UIItemWidget, public ILoopItem {
public:
    static constexpr const char* Path = "UI/Mission/MissionUIItem";

    static void Describe(Class<MissionUIItem>& c);

    void SetData(const Value& data, int index) override;
    /// Takes the main type of the window around it; without one nothing happens.
    void Init(const Ref<IMissionTemplate>& row);
    void Refresh();
    void RefreshEvent(eMissionMainType type, int id);
    void GotoBtn();
    void GetRewardBtn();

    Ref<Label> NameText;
    Ref<Label> desc;
    Ref<AButton> gotoBtn;
    Ref<Node> gotoObj;
    Ref<Node> gotObj;
    Ref<Node> getObj;
    Ref<Node> lockObj;
    Ref<Slider> slideObj;
    Ref<Label> slideCountText;
    /// One for each main type; see Index.
    List<Ref<Node>> activeCountObjs;
    List<Ref<Label>> CountTexts;
    Ref<Node> RewardContent;

    MissionEnum::eMissionMainType eMissionMainType = {};
    Ref<IMissionTemplate> template_;
    Ref<IMissionSTemplate> templates;
    int64_t cur_count = 0;
    int64_t reach_count = 1;
    bool m_bGot = false;
    bool m_bReach = false;
    bool m_bApear = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    /// 0 daily, 1 time-limited, 2 achievement, 3 weekly, 4 any other.
    int Index() const;
    void ShowCondition();
    void ShowState();
    void ShowRewards();
    /// The live count and target of the count condition, or 1 or 0 of 1.
    std::pair<int64_t, int64_t> Progress() const;
    void ShowTimeLeft();
};

} // namespace game::mission
