#pragma once

#include "base/Dict.h"
#include "base/Guid.h"
#include "engine/math/Color.h"
#include "ui/windows/View.h"

namespace game {
class ASlider;
class Image;
class Label;
} // namespace game

namespace game::privilege {
struct PrivilegeChangeData;
}

namespace game::money {
class SC_Money_Item;
}

namespace game::dispatch {

class AppointMissionItemUI;
class AppointOptionUI;

/// The mission list, with the quest level and its switch, the resets, the privilege counter and the hero model; and
/// in the same window the hero-selection panel, of which one is shown at a time. Every rebuild reads the logic's
/// missions afresh.
class AppointMissionUI final : public View {
public:
    static void Describe(Class<AppointMissionUI>& c);

    void RefreshAppointMission();
    void RefreshResetNums();
    void RefreshAppointMissionItem();
    void CheckIsResetTip();
    void UpdateQuestLevel();
    void RefreshPrivilegeNum();
    /// Back from the selection panel to the list.
    void ReturnAppointMission();
    /// From the list to the selection panel.
    void ReturnAppointOption();
    /// Opens the first listed mission at that position.
    void JumpMissionItem(int pos);

    Ref<Label> content;
    Ref<Label> resetGo;
    Ref<Node> missionRoot;
    Ref<Node> appointMissionRoot;
    Ref<Label> times;
    Ref<Label> maxCount;
    Dict<Guid, Ref<AppointMissionItemUI>> DicMissionItemObj;
    Ref<Node> appointOption;
    Ref<Label> missionName;
    Ref<Label> battleLmt;
    Ref<Label> nowbattleLmt;
    Ref<Label> offsetbattleLmt;
    Ref<Label> specialCon;
    Ref<Label> NoMissions;
    Ref<Node> privilegeGo;
    Ref<Label> curPrivilegeNum;
    Ref<Label> maxPrivilegeNum;
    Ref<Node> playerRoot;
    Ref<Node> buyResetNum;
    Ref<Image> missionLv;
    Ref<Node> oneKeyFetchRewardBtn;
    Ref<Node> resetMissionBtn;
    Ref<Node> topMontyUI;
    Ref<ASlider> aSlider;
    Ref<Node> upLevelBtn;
    Ref<Node> downLevelBtn;
    /// The requirement's colour as the template gives it; the panel puts it back while no chosen hero fits.
    Color NotHasSpColor;

private:
    void OnCreate() override;
    void CreateImp() override { ImpData(); }
    void CreateImp(const Value&) override { ImpData(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnEvent(const std::string& sevent, const Value& obj) override;

    void ImpData();
    Task<> CreateModel();
    void OnPrivilegeChange(const privilege::PrivilegeChangeData&) { RefreshPrivilegeNum(); }
    void OnMoneyChange(const Ref<money::SC_Money_Item>&) { RefreshResetNums(); }
    void ReturnMain();
    void AutoGetAllReward();
    void ResetBtnOnClick();
    Task<> BuyResetNum();
    void SendChangeLv(bool up);
    void ClickModel(const Ref<Node>& obj);
    void TestClick(const std::string& v);
    bool ListShown() const;

    Ref<AppointOptionUI> optionUI() const;
};

} // namespace game::dispatch
